#include "datetime.h"

namespace rt {

namespace {
std::function<QDateTime()> g_clock;
}

QDateTime Now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }

void SetClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

QString ShortDateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString LongTimeText(const QTime& t) { return t.toString(QStringLiteral("H:mm:ss")); }

}  // namespace rt
