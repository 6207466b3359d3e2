// The twelve month grids of the window: day numbers against QDate, weekend rows, today's
// mark, the date label, the timers' end and a run past midnight.
#include <gtest/gtest.h>

#include "calendar_support.h"
#include "runtime/system/datetime.h"

using namespace calendar_test;
using rt::testing::Advance;

TEST(MonthGrids, EveryMonthFrom2000To2040AgreesWithQDate) {
    for (int y = 2000; y <= 2040; ++y) {
        Calendar c(At(y, 6, 15));
        Advance(kFillMs);
        SCOPED_TRACE(y);
        ASSERT_FALSE(c.Filling());
        for (int m = 1; m <= 12; ++m) {
            const QDate first(y, m, 1);
            for (int k = 0; k < 37; ++k) {
                const QDate d = first.addDays(k - (first.dayOfWeek() - 1));
                const bool inMonth = d.month() == m;
                rt::Label& cell = c.Cell(m, k);
                ASSERT_EQ(cell.Caption(), inMonth ? QString::number(d.day()) : QString()) << m << " cell " << k;
                if (inMonth) {
                    ASSERT_EQ(k % 7 + 1, d.dayOfWeek()) << m << " cell " << k;
                }
                if (k < 35 && k % 7 >= 5) {
                    ASSERT_EQ(cell.ForeColor(), kRed) << m << " cell " << k;
                }
            }
        }
        EXPECT_EQ(c.f.Label114.Caption(), QStringLiteral("15.06.") + QString::number(y));
        EXPECT_EQ(c.f.gridYear, y);
    }
}

TEST(MonthGrids, TodaysMark) {
    struct Case {
        const char* what;
        QDateTime start;
        rt::ColorRef colour;
        const char* toolTip;  // nullptr: "Сегодня " and the date
    };
    const Case cases[] = {
        {"a weekday without a holiday", At(2026, 12, 15), kYellow, nullptr},
        {"a Saturday", At(2026, 12, 19), kRed, nullptr},
        {"a Sunday", At(2026, 12, 20), kRed, nullptr},
        {"a blue holiday on a weekday", At(2026, 12, 9), kBlue, "День Каспийского высшего военно-морского училища"},
        {"a red holiday on a weekday", At(2026, 2, 23), kRed, "День защитника Отечества"},
        {"1 January on a Monday", At(2024, 1, 1), kRed, "День тельняшки; Новый год"},
        {"29 February on a Sunday, February's last tick", At(2004, 2, 29), kYellow, nullptr},
        {"a blue holiday on a Sunday", At(2018, 5, 13), kRed, "День Черноморского флота"},
        {"the second Sunday of April", At(2026, 4, 12), kRed, "День селёдки"},
    };
    for (const auto& cs : cases) {
        Calendar c(cs.start);
        Advance(kFillMs);
        SCOPED_TRACE(cs.what);
        const QDate today = cs.start.date();
        rt::Label& cell = c.Day(today.month(), today.day());
        EXPECT_EQ(cell.Caption(), QString::number(today.day()));
        EXPECT_EQ(cell.ForeColor(), cs.colour);
        EXPECT_EQ(cell.ToolTip(), cs.toolTip ? QString::fromUtf8(cs.toolTip)
                                             : QStringLiteral("Сегодня ") + today.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_TRUE(cell.Border());
        int borders = 0;
        for (int m = 1; m <= 12; ++m)
            for (int k = 0; k < 37; ++k) borders += c.Cell(m, k).Border();
        EXPECT_EQ(borders, 1);
    }
}

TEST(MonthGrids, DateLabelWaitsForFebruarysFirstTick) {
    Calendar c(At(2026, 12, 15, 9, 30));
    EXPECT_EQ(c.f.Label114.Caption(), QString());
    Advance(1);
    EXPECT_EQ(c.f.Label114.Caption(), QStringLiteral("15.12.2026"));
}

TEST(MonthGrids, TimersRunOutAfterTheirTicks) {
    Calendar c(At(2026, 3, 1));
    Advance(35);
    EXPECT_FALSE(c.f.MonthTimer(1).Enabled());
    EXPECT_TRUE(c.f.MonthTimer(0).Enabled());
    Advance(2);
    EXPECT_FALSE(c.Filling());
    EXPECT_EQ(c.f.Counters(0).cellCounter, 37);
    EXPECT_EQ(c.f.Counters(1).cellCounter, 35);
    // February's cells after the month stay empty, its 36th and 37th too.
    for (int k = 27 + QDate(2026, 2, 1).dayOfWeek(); k < 37; ++k) EXPECT_EQ(c.Cell(2, k).Caption(), QString()) << k;
}

TEST(MonthGrids, ARunPastMidnightKeepsTheOldMarks) {
    Calendar c(At(2026, 12, 31, 23, 59, 59));
    Advance(kFillMs);
    Advance(5000);
    ASSERT_EQ(rt::Today(), QDate(2027, 1, 1));
    EXPECT_EQ(c.f.Label114.Caption(), QStringLiteral("31.12.2026"));
    EXPECT_TRUE(c.Day(12, 31).Border());
    EXPECT_EQ(c.Day(12, 31).ForeColor(), kYellow);
    EXPECT_FALSE(c.Cell(1, QDate(2026, 1, 1).dayOfWeek() - 1).Border());
    EXPECT_EQ(c.Cell(2, QDate(2026, 2, 1).dayOfWeek() + 27).Caption(), QString());  // still 2026: no 29 February
}

TEST(MonthGrids, JulysSundaysAndAprilsSecondSunday) {
    Calendar c(At(2026, 1, 1));
    Advance(kFillMs);
    EXPECT_EQ(c.Day(7, 5).ToolTip(), QStringLiteral("День морского и речного флота"));
    EXPECT_EQ(c.Day(7, 12).ToolTip(), QStringLiteral("День рыбака"));
    EXPECT_EQ(c.Day(7, 26).ToolTip(), QStringLiteral("День Военно-Морского Флота"));
    EXPECT_EQ(c.Day(7, 19).ToolTip(), QString());
    EXPECT_EQ(c.Day(7, 17).ToolTip(), QStringLiteral("День авиации ВМФ"));
    EXPECT_EQ(c.Day(7, 17).ForeColor(), kBlue);
    EXPECT_EQ(c.Cell(4, 13).Caption(), QStringLiteral("12"));
    EXPECT_EQ(c.Cell(4, 13).ToolTip(), QStringLiteral("День селёдки"));
}
