#pragma once
// Dates and times as the suite expects them: day-first dates, weeks from Monday,
// 24-hour long time. The clock can be replaced (the tests' virtual clock).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>

namespace rt {

QDateTime Now();
inline QDate Today() { return Now().date(); }
inline QTime TimeOfDay() { return Now().time(); }
// Replaces the clock; an empty function restores the system clock.
void SetClock(std::function<QDateTime()> clock);

// Short date text "dd.mm.yyyy" and the long time text "H:mm:ss".
QString ShortDateText(const QDate& d);
QString LongTimeText(const QTime& t);

}  // namespace rt
