#pragma once
// The holidays of the calendar: the marks of the month grids and the holiday of the day.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Calendar.h"
#include "runtime/system/colorref.h"

namespace tarvelle::core {

// The forms' colour value.
using Colour = rt::ColorRef;
constexpr Colour kRed = rt::RGB(255, 0, 0);
constexpr Colour kBlue = rt::RGB(0, 0, 255);
constexpr Colour kYellow = rt::RGB(255, 255, 0);

// How a month-grid mark finds its cell.
enum class MarkRule {
    Day,              // the cell that shows `day`
    SundayOfDays,     // the cell of the Sunday row that shows one of `day` to `lastDay`
    SecondSundayCell, // cell 13, tooltip only, written with the weekend colours
};

// What a click on the month's name repaints of a mark.
enum class Recolour { None, Colour, ColourAndToolTip };

struct MonthHolidayMark {
    int month;
    int day;
    int lastDay;
    MarkRule rule;
    std::optional<Colour> colour;
    std::string_view toolTip;
    Recolour recolour;
};

// The marks of the month grids, in the order the fill tries them.
extern const std::array<MonthHolidayMark, 36> MonthHolidayMarks;
// One month's marks (1 January to 12 December), in table order.
std::span<const MonthHolidayMark> MarksOfMonth(int month);
// The marks a click on the month's name repaints, in table order.
std::vector<MonthHolidayMark> RecolourRows(int month);

// A row of the holiday of the day: dates "dd.mm" of the current year, an optional colour,
// an optional caption (lines joined by CR LF) and an optional Sunday variant.
struct DayHoliday {
    std::array<std::string_view, 7> dates;
    std::optional<Colour> colour;
    std::string_view caption;          // empty: the row writes no caption
    std::optional<Colour> sundayColour;
    std::string_view sundayCaption;    // empty: no Sunday variant
};

extern const std::array<DayHoliday, 42> DayHolidayTable;

// The first row with a date equal to `today`, or nothing.
const DayHoliday* FindDayHoliday(const Date& today);

// What the holiday label takes for `today`: a colour and a caption, each when it changes.
struct DayHolidayEffect {
    std::optional<Colour> colour;
    std::optional<std::string_view> caption;
};
DayHolidayEffect DayHolidayOf(const Date& today);

}  // namespace tarvelle::core
