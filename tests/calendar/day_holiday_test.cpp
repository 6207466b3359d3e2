// The holiday of the day under the title: its dates, colours and Sunday variants, its
// place, a run past midnight and the click that stops it.
#include <gtest/gtest.h>

#include "calendar_support.h"
#include "runtime/system/datetime.h"

using namespace calendar_test;
using rt::testing::Advance;

namespace {
const QString kChesmaSunday = QStringLiteral(
    "День морского и речного флота!\r\nДень победы русского флота над турецким флотом в бухте Чесма !");
}

TEST(DayHoliday, CaptionAndColourOfTheDay) {
    struct Case {
        const char* what;
        QDateTime start;
        const char* caption;  // "" : the label stays empty
        rt::ColorRef colour;
    };
    const Case cases[] = {
        {"2 January has no row", At(2026, 1, 2), "", kDarkRed},
        {"29 February has no row", At(2024, 2, 29), "", kDarkRed},
        {"23 February", At(2026, 2, 23), "День защитника Отечества!", kDarkRed},
        {"27 January, blue", At(2026, 1, 27), "День снятия блокады Ленинграда!", kBlue},
        {"7 July 2026, a Tuesday", At(2026, 7, 7), "День победы русского флота\r\nнад турецким флотом в бухте Чесма !", kBlue},
        {"7 July 2024, a Sunday", At(2024, 7, 7),
         "День морского и речного флота!\r\nДень победы русского флота над турецким флотом в бухте Чесма !", kRed},
        {"10 July 2022, a Sunday", At(2022, 7, 10),
         "День рыбака!\r\nДень победы русской армии над шведами\r\nв Полтавском сражении  !", kRed},
        {"5 July 2026, a Sunday", At(2026, 7, 5), "День морского и речного флота!", kDarkRed},
        {"6 July 2026, a Monday", At(2026, 7, 6), "", kDarkRed},
        {"17 July 2022, a Sunday", At(2022, 7, 17), "День авиации ВМФ!", kDarkRed},
        {"21 July 2024, a Sunday without a row", At(2024, 7, 21), "", kDarkRed},
        {"28 July 2024, a Sunday", At(2024, 7, 28), "День Военно-Морского Флота!", kDarkRed},
        {"8 September", At(2026, 9, 8), "День Новороссийской ВМБ!\r\n День Бородинского сражения!", kDarkRed},
    };
    for (const auto& cs : cases) {
        Calendar c(cs.start);
        SCOPED_TRACE(cs.what);
        Advance(1499);
        EXPECT_EQ(c.f.Label113.Caption(), QString());
        Advance(1);
        EXPECT_EQ(c.f.Label113.Caption(), QString::fromUtf8(cs.caption));
        EXPECT_EQ(c.f.Label113.ForeColor(), cs.colour);
        Advance(1500);
        EXPECT_EQ(c.f.Label113.Caption(), QString::fromUtf8(cs.caption));
    }
}

TEST(DayHoliday, StandsLevelWithJulyAndCentredFromTheSecondTick) {
    Calendar c(At(2024, 7, 7));
    rt::Label& l = c.f.Label113;
    const double middle = tarvelle::ScreenWidth() / 2;
    Advance(1500);
    EXPECT_EQ(l.Top(), c.f.WeekdayHeader(6, 0).Top());
    EXPECT_NEAR(l.Left(), middle, 15);  // centred while still empty: the text runs right
    EXPECT_GT(l.Width(), 1000);
    Advance(1500);
    EXPECT_NEAR(l.Left() + l.Width() / 2, middle, 15);
    EXPECT_EQ(l.Top(), c.f.WeekdayHeader(6, 0).Top());
}

TEST(DayHoliday, PastMidnightANewDayWithoutARowKeepsTheOldOne) {
    struct Case { const char* what; QDateTime start; const char* caption; rt::ColorRef colour; };
    const Case cases[] = {
        {"24 into 25 December", At(2026, 12, 24, 23, 59, 57),
         "День взятия турецкой крепости Измаил русскими войсками !", kBlue},
        {"18 into 19 April", At(2026, 4, 18, 23, 59, 57),
         "День победы Александра Невского\r\nнад немецкими рыцарями на Чудском озере!", kBlue},
    };
    for (const auto& cs : cases) {
        Calendar c(cs.start);
        SCOPED_TRACE(cs.what);
        Advance(1500);
        EXPECT_EQ(c.f.Label113.Caption(), QString::fromUtf8(cs.caption));
        Advance(6000);
        ASSERT_NE(rt::Today(), cs.start.date());
        EXPECT_EQ(c.f.Label113.Caption(), QString::fromUtf8(cs.caption));
        EXPECT_EQ(c.f.Label113.ForeColor(), cs.colour);
    }
}

TEST(DayHoliday, ARowWithoutAColourKeepsThePreviousColour) {
    // 7 July 2029 is a Saturday (blue Chesma), 8 July the second Sunday.
    Calendar c(At(2029, 7, 7, 23, 59, 57));
    Advance(1500);
    EXPECT_EQ(c.f.Label113.ForeColor(), kBlue);
    Advance(3000);
    EXPECT_EQ(c.f.Label113.Caption(), QStringLiteral("День рыбака!"));
    EXPECT_EQ(c.f.Label113.ForeColor(), kBlue);
}

TEST(DayHoliday, ADayWithoutARowWaitsForTheNextDayWithOne) {
    Calendar c(At(2026, 1, 11, 23, 59, 57));
    Advance(1500);
    EXPECT_EQ(c.f.Label113.Caption(), QString());
    Advance(3000);
    EXPECT_EQ(c.f.Label113.Caption(), QStringLiteral("День Морского клуба \"Варлинг\"!"));
}

TEST(DayHoliday, AClickBeforeTheFirstTickStopsItForTheRun) {
    Calendar c(At(2024, 7, 7));
    Advance(1000);
    c.f.Label113.Click();  // the empty label has no width to click at
    EXPECT_FALSE(c.f.Timer14.Enabled());
    const rt::ColorRef picked = c.f.Label113.ForeColor();
    EXPECT_EQ(picked, rt::PaletteColor(c.f.colorIndex));
    Advance(60000);
    EXPECT_EQ(c.f.Label113.Caption(), QString());
    EXPECT_EQ(c.f.Label113.ForeColor(), picked);
}

namespace {
QRectF Place(const rt::Label& l) { return QRectF(l.Left(), l.Top(), l.Width(), l.Height()); }

// What of July's and August's grids the holiday label covers: none is "".
std::string Covered(Calendar& c) {
    const QRectF holiday = Place(c.f.Label113);
    for (int m : {6, 7}) {
        for (int r = 0; r < tarvelle::kWeekdays; ++r)
            if (holiday.intersects(Place(c.f.WeekdayHeader(m, r)))) return "header " + std::to_string(m) + "/" + std::to_string(r);
        for (int k = 0; k < tarvelle::kMonthCells; ++k)
            if (holiday.intersects(Place(c.f.MonthCells(m)[k]))) return "cell " + std::to_string(m) + "/" + std::to_string(k);
    }
    return "";
}
}  // namespace

TEST(DayHoliday, ALongCaptionIsWrittenSmallerNotOverTheGrids) {
    struct Case {
        const char* what;
        QDateTime start;
        bool smaller;
    };
    const Case cases[] = {
        {"7 July 2024, Chesma on a Sunday", At(2024, 7, 7), true},
        {"24 December, Izmail", At(2026, 12, 24), true},
        {"7 November, Moscow freed", At(2026, 11, 7), false},
        {"2 February, Stalingrad", At(2026, 2, 2), false},
        {"7 July 2026, Chesma in two lines", At(2026, 7, 7), false},
        {"23 February", At(2026, 2, 23), false},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        Calendar c(cs.start);
        Advance(3000);  // written, then centred
        const rt::Label& l = c.f.Label113;
        ASSERT_FALSE(l.Caption().isEmpty());
        EXPECT_EQ(Covered(c), "");
        EXPECT_NEAR(l.Left() + l.Width() / 2, tarvelle::ScreenWidth() / 2, 15);
        EXPECT_EQ(l.Font().family, QStringLiteral("Times New Roman"));
        EXPECT_TRUE(l.Font().bold);
        if (cs.smaller) {
            EXPECT_LT(l.Font().points, 20.25);
            EXPECT_GE(l.Font().points, 14);  // still the largest text under the title
        } else {
            EXPECT_EQ(l.Font().points, 20.25);
        }
    }
}
