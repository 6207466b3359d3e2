#include "Calendar.h"

#include <chrono>

namespace tarvelle::core {

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const Date& d) { return d.day >= 1 && d.day <= DaysInMonth(d.year, d.month); }

int WeekdayFromMonday(const Date& d) {
    const std::chrono::year_month_day ymd{std::chrono::year(d.year), std::chrono::month(static_cast<unsigned>(d.month)),
                                          std::chrono::day(static_cast<unsigned>(d.day))};
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(ymd)).iso_encoding());
}

int WeekdayFromSunday(const Date& d) { return WeekdayFromMonday(d) % 7 + 1; }

std::optional<Date> ReadDayMonth(std::string_view literal, int year) {
    const auto dot = literal.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= literal.size()) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        if (s.size() > 2) return std::nullopt;
        int v = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    const auto day = number(literal.substr(0, dot));
    const auto month = number(literal.substr(dot + 1));
    if (!day || !month) return std::nullopt;
    const Date d{year, *month, *day};
    if (!IsValid(d)) return std::nullopt;
    return d;
}

std::string DecimalText(int n) { return std::to_string(n); }

}  // namespace tarvelle::core
