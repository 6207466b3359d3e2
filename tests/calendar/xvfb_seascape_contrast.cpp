// The seascape under the calendar on the usual screens: the picture is stretched over
// the screen while the month blocks keep their design size, so each size puts other
// parts of it under the blocks. Every day number, every weekday header and the web
// link must stand out from what lies under it, by the contrast of their luminances
// (as the web's accessibility rules reckon it): 4.5 : 1 for black, brown and dark blue
// text, 3 : 1 for the red and blue of weekends and holidays (red cannot reach more than
// 4 : 1 on any ground). Today's yellow is marked by its border. Each size runs in a
// display of its own; screenshots go to build/screenshots.
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "calendar_support.h"
#include "displays.h"
#include "gtest/gtest.h"

using calendar_test::Calendar;

namespace {

const QString kShots = QStringLiteral(SUITE_DIR "/../screenshots");

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(QColor c) { return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue()); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The contrast of text against the ground under its label, taken where the ground
// comes nearest to the text's luminance, but for a tenth of the label's pixels.
double ContrastOver(const QImage& ground, QWidget* label, QColor text) {
    const QRect r = QRect(label->mapTo(label->window(), QPoint(0, 0)), label->size()).intersected(ground.rect());
    if (r.isEmpty()) return 0;
    const double t = Luminance(text);
    std::vector<double> worst;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) worst.push_back(Contrast(t, Luminance(ground.pixelColor(x, y))));
    std::nth_element(worst.begin(), worst.begin() + worst.size() / 10, worst.end());
    return worst[worst.size() / 10];
}

double Needed(QColor text) {
    const bool coloured = text == QColor(255, 0, 0) || text == QColor(0, 0, 255);
    return coloured ? 3.0 : 4.5;
}

class OnTheSeascape : public ::testing::Test {
protected:
    void SetUp() override {
        if (!displays::InOwnDisplay()) GTEST_SKIP() << "runs inside a display of its own";
    }
};

TEST_F(OnTheSeascape, DayNumbersHeadersAndTheLinkStandOut) {
    // A day in July, as in the case found: weekends red, holidays blue, the grids full
    Calendar c(calendar_test::At(2026, 7, 15));
    tarvelle::Form1& f = c.f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    rt::testing::Advance(calendar_test::kFillMs);
    ASSERT_FALSE(c.Filling());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_EQ(f.Client()->size(), screen);
    const QImage ground = f.Surface();  // the picture as painted under the labels

    int measured = 0;
    double weakest = 100;
    for (int m = 0; m < 12; ++m) {
        for (int k = 0; k < tarvelle::kMonthCells; ++k) {
            rt::Label& cell = f.MonthCells(m)[k];
            const QColor text = rt::ToQColor(cell.ForeColor());
            if (cell.Caption().isEmpty() || text == QColor(255, 255, 0)) continue;
            const double contrast = ContrastOver(ground, cell.Widget(), text);
            weakest = std::min(weakest, contrast);
            ++measured;
            EXPECT_GE(contrast, Needed(text)) << "month " << m + 1 << ", day " << cell.Caption().toStdString();
        }
        for (int row = 0; row < tarvelle::kWeekdays; ++row) {
            rt::Label& header = f.WeekdayHeader(m, row);
            EXPECT_GE(ContrastOver(ground, header.Widget(), rt::ToQColor(header.ForeColor())), 4.5)
                << "month " << m + 1 << ", " << header.Caption().toStdString();
        }
    }
    EXPECT_EQ(measured, 365 - 1);
    EXPECT_GE(ContrastOver(ground, f.Label2.Widget(), rt::ToQColor(f.Label2.ForeColor())), 4.5) << "the link";
    std::printf("weakest day number: %.2f : 1\n", weakest);

    QTest::qWait(300);
    QDir().mkpath(kShots);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        kShots + QStringLiteral("/tarvelle_seascape_%1x%2.png").arg(screen.width()).arg(screen.height()));
}

TEST(Displays, EachUsualSizeInADisplayOfItsOwn) {
    if (displays::InOwnDisplay()) GTEST_SKIP();
    displays::RunEach({QStringLiteral("1024x768"), QStringLiteral("1280x1024"), QStringLiteral("1366x768"),
                       QStringLiteral("1440x900"), QStringLiteral("1920x1080"), QStringLiteral("2560x1440")},
                      QStringLiteral("OnTheSeascape.*"), 1, 60000);
}

}  // namespace
