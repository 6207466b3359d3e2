// The fill of the month grids: day numbers in their cells, weekend rows, today's mark,
// the holiday marks, and the recolouring of a month.
#include <chrono>
#include <gtest/gtest.h>

#include "fake_grid.h"

namespace core = tarvelle::core;
namespace chr = std::chrono;
using tarvelle::test::FillMonth;
using tarvelle::test::kDesign;

namespace {

chr::year_month_day Ymd(int y, int m, int d) { return chr::year(y) / chr::month(m) / chr::day(d); }

// The cell of a day as an independent calendar places it: week column by the weekday
// of the 1st, weekday row by the day's own weekday.
int ChronoCell(int y, int m, int d) {
    const int first = int(chr::weekday(chr::sys_days(Ymd(y, m, 1))).iso_encoding()) - 1;
    return first + d - 1;
}
int ChronoRow(int y, int m, int d) { return int(chr::weekday(chr::sys_days(Ymd(y, m, d))).iso_encoding()) - 1; }

bool WeekendRow(int k) { return k < 35 && k % 7 >= 5; }

int DayOfNthSunday(int y, int m, unsigned n) {
    return int(unsigned(chr::year_month_day(chr::sys_days(chr::year(y) / chr::month(m) / chr::Sunday[n])).day()));
}
int DayOfLastSunday(int y, int m) {
    return int(unsigned(chr::year_month_day(chr::sys_days(chr::year(y) / chr::month(m) / chr::Sunday[chr::last])).day()));
}

}  // namespace

TEST(MonthGridFill, EveryMonthFrom2000To2040AgreesWithChrono) {
    for (int y = 2000; y <= 2040; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const auto f = FillMonth(m, {y, 6, 15});
            SCOPED_TRACE(testing::Message() << m << "." << y);
            ASSERT_EQ(f.ticks, m == 2 ? 35 : 37);
            ASSERT_EQ(f.grid.outside, 0);
            std::array<bool, 37> dayCell{};
            int days = 0;
            for (int d = 1; d <= 31 && Ymd(y, m, d).ok(); ++d, ++days) {
                const int k = ChronoCell(y, m, d);
                ASSERT_LT(k, 37);
                EXPECT_EQ(f.grid.cells[k].caption, std::to_string(d)) << "day " << d;
                EXPECT_EQ(k % 7, ChronoRow(y, m, d)) << "day " << d;
                dayCell[k] = true;
            }
            ASSERT_EQ(days, core::DaysInMonth(y, m));
            for (int k = 0; k < 37; ++k) {
                if (!dayCell[k]) { EXPECT_EQ(f.grid.cells[k].caption, "") << "cell " << k; }
                if (WeekendRow(k)) { EXPECT_EQ(f.grid.cells[k].colour, core::kRed) << "cell " << k; }
            }
            if (m == 4) {
                EXPECT_EQ(ChronoCell(y, 4, DayOfNthSunday(y, 4, 2)), 13);
                EXPECT_EQ(f.grid.cells[13].toolTip, "День селёдки");
            }
            if (m == 7) {
                EXPECT_EQ(f.grid.cells[ChronoCell(y, 7, DayOfNthSunday(y, 7, 1))].toolTip, "День морского и речного флота");
                EXPECT_EQ(f.grid.cells[ChronoCell(y, 7, DayOfNthSunday(y, 7, 2))].toolTip, "День рыбака");
                EXPECT_EQ(f.grid.cells[ChronoCell(y, 7, DayOfLastSunday(y, 7))].toolTip, "День Военно-Морского Флота");
            }
        }
    }
}

TEST(MonthGridFill, FebruaryHasThe29thExactlyInLeapYears) {
    const int years[] = {1900, 2000, 2004, 2023, 2024, 2026, 2032, 2100};
    for (int y : years) {
        const auto f = FillMonth(2, {y, 3, 1});
        SCOPED_TRACE(y);
        EXPECT_EQ(f.leapAsks, 35);  // February asks on each of its ticks
        const int k29 = ChronoCell(y, 2, 1) + 28;
        EXPECT_EQ(f.grid.cells[k29].caption, core::IsLeapYear(y) ? "29" : "");
        EXPECT_EQ(f.grid.cells[ChronoCell(y, 2, 28)].caption, "28");
        for (int k = k29 + 1; k < 37; ++k) { EXPECT_EQ(f.grid.cells[k].caption, "") << k; }
    }
    EXPECT_FALSE(core::IsLeapYear(1900));
    EXPECT_TRUE(core::IsLeapYear(2000));
}

TEST(MonthGridFill, FirstAndLastCellsOfTheEdgeMonths) {
    struct Case { const char* what; int year, month; int firstCell, lastCell; };
    const Case cases[] = {
        {"January 2024 begins on a Monday", 2024, 1, 0, 30},
        {"March 2026: 31 days from a Sunday", 2026, 3, 6, 36},
        {"June 2026: 30 days from a Monday", 2026, 6, 0, 29},
        {"February 2004: leap, from a Sunday", 2004, 2, 6, 34},
        {"February 2010: common, from a Monday", 2010, 2, 0, 27},
    };
    for (const auto& c : cases) {
        const auto f = FillMonth(c.month, {c.year, 12, 31});
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 37; ++k) {
            const bool day = k >= c.firstCell && k <= c.lastCell;
            EXPECT_EQ(f.grid.cells[k].caption, day ? std::to_string(k - c.firstCell + 1) : "") << k;
        }
    }
}

TEST(MonthGridFill, TodayAndHolidayMarks) {
    struct Case {
        const char* what;
        core::Date today;
        int month, day;  // the cell looked at, in today's year
        core::Colour colour;
        const char* toolTip;
        bool border;
    };
    const Case cases[] = {
        {"1 January on a Monday", {2024, 3, 10}, 1, 1, core::kRed, "День тельняшки; Новый год", false},
        {"today on a weekday, no holiday", {2026, 12, 15}, 12, 15, core::kYellow, "Сегодня 15.12.2026", true},
        {"today on a Saturday", {2026, 12, 19}, 12, 19, core::kRed, "Сегодня 19.12.2026", true},
        {"today on a Sunday", {2026, 12, 20}, 12, 20, core::kRed, "Сегодня 20.12.2026", true},
        {"today on a blue holiday, a weekday", {2026, 12, 9}, 12, 9, core::kBlue,
         "День Каспийского высшего военно-морского училища", true},
        {"today on a red holiday, a weekday", {2026, 2, 23}, 2, 23, core::kRed, "День защитника Отечества", true},
        {"29 February on a Sunday, the last tick", {2004, 2, 29}, 2, 29, core::kYellow, "Сегодня 29.02.2004", true},
        {"29 February 2032 on a Sunday", {2032, 2, 29}, 2, 29, core::kYellow, "Сегодня 29.02.2032", true},
        {"28 February on a Saturday", {2004, 2, 28}, 2, 28, core::kRed, "Сегодня 28.02.2004", true},
        {"today's day in another month", {2026, 12, 16}, 11, 16, kDesign, "", false},
        {"13 May on a Sunday", {2018, 1, 1}, 5, 13, core::kRed, "День Черноморского флота", false},
        {"5 May on a Saturday", {2018, 1, 1}, 5, 5, core::kRed, "День водолаза", false},
        {"28 May on a weekday", {2026, 1, 1}, 5, 28, core::kBlue, "День пограничника", false},
        {"20 October on a weekday", {2026, 1, 1}, 10, 20, core::kBlue, "День кока", false},
        {"1 July on a Sunday", {2018, 1, 1}, 7, 1, core::kRed, "День морского и речного флота", false},
        {"5 July 2026, the first Sunday", {2026, 1, 1}, 7, 5, core::kRed, "День морского и речного флота", false},
        {"6 July 2026, a Monday", {2026, 1, 1}, 7, 6, kDesign, "", false},
        {"7 July 2026, a Tuesday", {2026, 1, 1}, 7, 7, kDesign, "", false},
        {"12 July 2026, the second Sunday", {2026, 1, 1}, 7, 12, core::kRed, "День рыбака", false},
        {"17 July 2026, a Friday", {2026, 1, 1}, 7, 17, core::kBlue, "День авиации ВМФ", false},
        {"19 July 2026, the third Sunday", {2026, 1, 1}, 7, 19, core::kRed, "", false},
        {"26 July 2026, the last Sunday", {2026, 1, 1}, 7, 26, core::kRed, "День Военно-Морского Флота", false},
        {"25 July 2026, a Saturday", {2026, 1, 1}, 7, 25, core::kRed, "", false},
        {"12 April 2026, the second Sunday, today", {2026, 4, 12}, 4, 12, core::kRed, "День селёдки", true},
        {"13 April 2026, a Monday", {2026, 1, 1}, 4, 13, kDesign, "", false},
        {"9 August 2026, a Sunday; August has no marks", {2026, 1, 1}, 8, 9, core::kRed, "", false},
        {"10 August 2026, a Monday", {2026, 1, 1}, 8, 10, kDesign, "", false},
    };
    for (const auto& c : cases) {
        const int y = c.today.year;
        const auto f = FillMonth(c.month, c.today);
        const auto& cell = f.grid.cells[ChronoCell(y, c.month, c.day)];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cell.caption, std::to_string(c.day));
        EXPECT_EQ(cell.colour, c.colour);
        EXPECT_EQ(cell.toolTip, c.toolTip);
        EXPECT_EQ(cell.border, c.border);
    }
}

TEST(MonthGridFill, OnlyTodaysCellIsMarked) {
    const auto f = FillMonth(12, {2026, 12, 15});
    int borders = 0;
    for (const auto& cell : f.grid.cells) borders += cell.border;
    EXPECT_EQ(borders, 1);
    for (int m = 1; m <= 11; ++m)
        for (const auto& cell : FillMonth(m, {2026, 12, 15}).grid.cells) { EXPECT_FALSE(cell.border) << m; }
}

TEST(MonthGridFill, AprilAndAugustTakeNoHolidayColour) {
    for (int y = 2000; y <= 2040; ++y)
        for (int m : {4, 8})
            for (int k = 0; k < 37; ++k) {
                const auto colour = FillMonth(m, {y, 1, 1}).grid.cells[k].colour;
                EXPECT_EQ(colour, WeekendRow(k) ? core::kRed : kDesign) << m << "." << y << " cell " << k;
            }
}

namespace {

constexpr core::Colour kPicked = rt::RGB(0, 128, 128);

struct Recoloured {
    tarvelle::test::Filled filled;
    const tarvelle::test::Cell& Day(int y, int m, int d) const { return filled.grid.cells[ChronoCell(y, m, d)]; }
};

Recoloured FillThenRecolour(int month, const core::Date& today) {
    Recoloured r{FillMonth(month, today)};
    core::RecolourGrid(month, kPicked, r.filled.grid);
    return r;
}

}  // namespace

TEST(RecolourMonth, HolidaysWeekendsAndTheRest) {
    struct Case { const char* what; core::Date today; int month, day; core::Colour colour; const char* toolTip; bool border; };
    const Case cases[] = {
        {"a blue holiday on a weekday", {2026, 1, 1}, 1, 15, core::kBlue, "День Главного штаба ВМФ", false},
        {"a red holiday on a weekday", {2026, 1, 1}, 1, 7, core::kRed, "Рождество Христово", false},
        {"a blue holiday on a Sunday", {2026, 1, 1}, 1, 25, core::kRed, "День штурмана", false},
        {"a plain weekday", {2026, 1, 1}, 1, 14, kPicked, "", false},
        {"a plain Saturday", {2026, 1, 1}, 1, 3, core::kRed, "", false},
        {"23 February keeps its tooltip", {2026, 1, 1}, 2, 23, core::kRed, "День защитника Отечества", false},
        {"28 May on a weekday: no row here", {2026, 1, 1}, 5, 28, kPicked, "День пограничника", false},
        {"20 October on a weekday: no row here", {2026, 1, 1}, 10, 20, kPicked, "День кока", false},
        {"30 October on a Friday", {2026, 1, 1}, 10, 30, core::kBlue, "День моряка-надводника", false},
        {"the first Sunday of July", {2026, 1, 1}, 7, 5, core::kRed, "День морского и речного флота", false},
        {"the second Sunday of July", {2026, 1, 1}, 7, 12, core::kRed, "День рыбака", false},
        {"the last Sunday of July", {2026, 1, 1}, 7, 26, core::kRed, "День Военно-Морского Флота", false},
        {"17 July on a weekday", {2026, 1, 1}, 7, 17, core::kBlue, "День авиации ВМФ", false},
        {"the second Sunday of April", {2026, 1, 1}, 4, 12, core::kRed, "День селёдки", false},
        {"an April weekday", {2026, 1, 1}, 4, 14, kPicked, "", false},
        {"an August weekday", {2026, 1, 1}, 8, 10, kPicked, "", false},
        {"today on a plain weekday loses its yellow", {2026, 12, 15}, 12, 15, kPicked, "Сегодня 15.12.2026", true},
        {"today on a blue holiday", {2026, 12, 9}, 12, 9, core::kBlue,
         "День Каспийского высшего военно-морского училища", true},
        {"29 February 2004, today, a Sunday", {2004, 2, 29}, 2, 29, core::kRed, "Сегодня 29.02.2004", true},
    };
    for (const auto& c : cases) {
        const auto r = FillThenRecolour(c.month, c.today);
        const auto& cell = r.Day(c.today.year, c.month, c.day);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cell.caption, std::to_string(c.day));
        EXPECT_EQ(cell.colour, c.colour);
        EXPECT_EQ(cell.toolTip, c.toolTip);
        EXPECT_EQ(cell.border, c.border);
    }
}

TEST(RecolourMonth, EmptyCellsAndTheLastCellTakeTheColour) {
    // March 2026 begins on a Sunday: cells 0 to 5 empty, cell 36 holds the 31st.
    const auto r = FillThenRecolour(3, {2026, 1, 1});
    for (int k = 0; k < 5; ++k) { EXPECT_EQ(r.filled.grid.cells[k].colour, kPicked) << k; }
    EXPECT_EQ(r.filled.grid.cells[5].colour, core::kRed);
    EXPECT_EQ(r.filled.grid.cells[36].caption, "31");
    EXPECT_EQ(r.filled.grid.cells[36].colour, kPicked);
    EXPECT_EQ(r.filled.grid.cells[35].colour, kPicked);
}

TEST(RecolourMonth, AClickDuringTheFillLeavesTheFillWhole) {
    // One click after each of the first ticks, for months with and without holidays.
    for (int month : {1, 2, 4, 7, 12}) {
        for (int clickAfter = 1; clickAfter <= 5; ++clickAfter) {
            const auto plain = FillMonth(month, {2026, 1, 1});
            const auto clicked = FillMonth(month, {2026, 1, 1}, [&](int tick, tarvelle::test::FakeGrid& g) {
                if (tick == clickAfter) core::RecolourGrid(month, kPicked, g);
            });
            SCOPED_TRACE(testing::Message() << "month " << month << ", click after tick " << clickAfter);
            EXPECT_EQ(clicked.ticks, plain.ticks);
            for (int k = 0; k < 37; ++k) { EXPECT_EQ(clicked.grid.cells[k].caption, plain.grid.cells[k].caption) << k; }
        }
    }
}
