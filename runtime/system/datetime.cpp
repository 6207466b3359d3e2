#include "datetime.h"

#include <QStringList>

#include "error.h"

namespace rt {

namespace {
std::function<QDateTime()> g_clock;
}

QDateTime Now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }

void SetClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

QDate DateLiteral(const QString& text) {
    QStringList parts = text.trimmed().split('.');
    if (parts.size() < 2 || parts.size() > 3) throw Error("type mismatch");
    bool okD = false, okM = false, okY = true;
    int d = parts[0].toInt(&okD), m = parts[1].toInt(&okM);
    int y = parts.size() == 3 ? parts[2].toInt(&okY) : Today().year();
    if (!okD || !okM || !okY) throw Error("type mismatch");
    QDate date(y, m, d);
    if (!date.isValid()) throw Error("type mismatch");
    return date;
}

int WeekdayFromMonday(const QDate& d) { return d.dayOfWeek(); }

int WeekdayFromSunday(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

QString ShortDateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString LongTimeText(const QTime& t) { return t.toString(QStringLiteral("H:mm:ss")); }

}  // namespace rt
