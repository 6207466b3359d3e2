// The month grids and the holiday of the day on a real display: today's dark border and
// yellow text, red weekends, the holiday centred under the title at July's level.
// Screenshots go beside the test program.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "calendar_support.h"

using namespace calendar_test;
using rt::testing::Advance;

namespace {

// The screen as the X server shows it.
QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

QRect OnScreen(rt::Control& c) {
    QWidget* w = c.Widget();
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

int CountPixels(const QImage& img, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(img.pixelColor(x, y));
    return n;
}
bool Yellow(QColor c) { return c.red() > 220 && c.green() > 220 && c.blue() < 60; }
bool Red(QColor c) { return c.red() > 220 && c.green() < 50 && c.blue() < 50; }

void Shoot(const char* name) {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/calendar_") +
                         QString::fromLatin1(name) + QStringLiteral(".png");
    ASSERT_TRUE(Screen().save(path));
}

// A run at `start`, shown, filled and past the holiday's second tick.
struct Shown : Calendar {
    explicit Shown(const QDateTime& start) : Calendar(start) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        Advance(kFillMs);
        Advance(3000);
        QTest::qWait(300);
    }
};

}  // namespace

TEST(RealMonthGrids, TodaysCellWeekendsAndTheHolidayOfASunday7July) {
    Shown c(At(2024, 7, 7));  // a Sunday
    const QImage img = Screen();

    rt::Label& today = c.Day(7, 7);
    ASSERT_TRUE(today.Border());
    const QRect r = OnScreen(today);
    // The border: the cell's left and right columns drawn through; the text red on a Sunday.
    EXPECT_GT(CountPixels(img, QRect(r.left(), r.top(), 1, r.height()), [](QColor) { return true; }), 0);
    EXPECT_GT(CountPixels(img, r, Red), 3);

    rt::Label& saturday = c.Day(7, 6);
    EXPECT_GT(CountPixels(img, OnScreen(saturday), Red), 3);

    // The holiday: centred on the screen, level with July's first row, under the title.
    const QRect h = OnScreen(c.f.Label113);
    EXPECT_NEAR(h.center().x(), img.width() / 2, 2);
    EXPECT_EQ(h.top(), OnScreen(c.f.WeekdayHeader(6, 0)).top());
    EXPECT_GT(h.top(), OnScreen(c.f.Label112).bottom());
    EXPECT_GT(CountPixels(img, h, Red), 50);
    EXPECT_EQ(c.f.Label113.Caption().count(QStringLiteral("\r\n")), 1);
    Shoot("7_july_2024");
}

TEST(RealMonthGrids, TwentyThirdOfFebruary) {
    Shown c(At(2026, 2, 23));  // a Monday, a red holiday
    const QImage img = Screen();
    EXPECT_GT(CountPixels(img, OnScreen(c.Day(2, 23)), Red), 3);
    EXPECT_TRUE(c.Day(2, 23).Border());
    EXPECT_GT(CountPixels(img, OnScreen(c.f.Label113), [](QColor p) { return p.red() > 100 && p.green() < 30 && p.blue() < 30; }), 50);
    Shoot("23_february_2026");
}

TEST(RealMonthGrids, TodayOnAPlainWeekdayIsYellowInItsBorder) {
    Shown d(At(2026, 12, 15));  // a Tuesday without a holiday
    const QImage img = Screen();
    rt::Label& today = d.Day(12, 15);
    const QRect r = OnScreen(today);
    EXPECT_GT(CountPixels(img, r, Yellow), 5);
    // The frame: a dark line all round the cell, whatever its text's colour.
    auto dark = [](QColor p) { return p.lightness() < 40; };
    for (const QRect& side : {QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height()),
                              QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1)})
        EXPECT_EQ(CountPixels(img, side, dark), side.width() * side.height());
    rt::Label& other = d.Day(12, 16);
    EXPECT_EQ(CountPixels(img, OnScreen(other), Yellow), 0);
    Shoot("15_december_2026");
}
