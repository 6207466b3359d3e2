// The seascape under the calendar on the usual screens: the picture is stretched over
// the screen while the labels keep their design size, so each size puts other parts of
// it under them. Every text of the window must stand out from what lies under it, by the
// contrast of their luminances (as the web's accessibility rules reckon it): 4.5 : 1 for
// the small texts (black, brown and dark blue day numbers, headers, the top lines), 3 : 1
// for the red and blue of weekends and holidays (red cannot reach more than 4 : 1 on any
// ground) and for the large texts, the clock, the title, the date and the holiday.
// Today's cell is found by its dark frame, 3 : 1 against the picture around it; its
// yellow number cannot stand out where the red weekends do. Today is put in each month.
// Each size runs in a display of its own, over the built-in picture drawn for it;
// screenshots go to build/screenshots.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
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

// The contrast of a label's text against the ground under its glyphs, where the ground
// comes nearest to the text's luminance, but for a tenth of those pixels.
double ContrastUnderInk(const QImage& ground, rt::Label& label) {
    QWidget* w = label.Widget();
    QImage ink(w->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    w->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);  // a transparent label: its glyphs alone
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    const double t = Luminance(rt::ToQColor(label.ForeColor()));
    std::vector<double> worst;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) > 127 && ground.rect().contains(at + QPoint(x, y)))
                worst.push_back(Contrast(t, Luminance(ground.pixelColor(at + QPoint(x, y)))));
    if (worst.empty()) return 0;
    std::nth_element(worst.begin(), worst.begin() + worst.size() / 10, worst.end());
    return worst[worst.size() / 10];
}

// The contrast of today's frame, drawn in the window-frame colour, against the picture
// just outside it, but for a tenth of those pixels.
double FrameContrast(const QImage& ground, rt::Label& cell) {
    const QRect r = QRect(cell.Widget()->mapTo(cell.Widget()->window(), QPoint(0, 0)), cell.Widget()->size());
    const double frame = Luminance(rt::ToQColor(rt::GetSysColor(rt::COLOR_WINDOWFRAME)));
    std::vector<double> worst;
    const QRect around = r.adjusted(-2, -2, 2, 2);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!r.contains(x, y) && ground.rect().contains(x, y))
                worst.push_back(Contrast(frame, Luminance(ground.pixelColor(x, y))));
    std::nth_element(worst.begin(), worst.begin() + worst.size() / 10, worst.end());
    return worst[worst.size() / 10];
}

class OnTheSeascape : public ::testing::Test {
protected:
    void SetUp() override {
        if (!displays::InOwnDisplay()) GTEST_SKIP() << "runs inside a display of its own";
    }
};

// A day of each month, most with a holiday of the day: one, two lines, the widest line,
// blue, red on a Sunday in three lines (10 July 2022), the lowest a caption comes.
const QDate kDays[] = {{2026, 1, 27}, {2026, 2, 23}, {2026, 3, 19}, {2026, 4, 18}, {2026, 5, 9},
                       {2026, 6, 20}, {2022, 7, 10}, {2026, 8, 9},  {2026, 9, 8},  {2026, 10, 30},
                       {2026, 11, 7}, {2026, 12, 24}};

TEST_F(OnTheSeascape, EveryTextStandsOutAndTodayIsFound) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    double weakest = 100;
    for (const QDate& day : kDays) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        Calendar c(QDateTime(day, QTime(12, 0)));
        tarvelle::Form1& f = c.f;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        rt::testing::Advance(calendar_test::kFillMs);
        ASSERT_FALSE(c.Filling());
        rt::testing::Advance(3000);  // the clock and the holiday of the day have ticked
        ASSERT_EQ(f.Client()->size(), screen);
        const QImage ground = f.Surface();  // the picture as painted under the labels

        int measured = 0;
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < tarvelle::kMonthCells; ++k) {
                rt::Label& cell = f.MonthCells(m)[k];
                if (cell.Caption().isEmpty()) continue;
                if (cell.Border()) {
                    EXPECT_EQ(m + 1, day.month());
                    EXPECT_GE(FrameContrast(ground, cell), 3.0) << "today's frame";
                    continue;
                }
                const QColor text = rt::ToQColor(cell.ForeColor());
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
            EXPECT_GE(ContrastUnderInk(ground, f.MonthName(m)), 4.5) << "month " << m + 1 << "'s name";
        }
        EXPECT_EQ(measured, QDate(day.year(), 1, 1).daysInYear() - 1);

        ASSERT_FALSE(f.Label12.Caption().isEmpty());
        ASSERT_FALSE(f.Label113.Caption().isEmpty());
        struct Text { rt::Label& label; double needed; const char* what; };
        const Text texts[] = {{f.Label1, 4.5, "the top line"}, {f.Label2, 4.5, "the link"},
                              {f.Label112, 3.0, "the title"},  {f.Label113, 3.0, "the holiday"},
                              {f.Label12, 3.0, "the clock"},   {f.Label114, 3.0, "the date"}};
        for (const Text& t : texts) {
            const double contrast = ContrastUnderInk(ground, t.label);
            EXPECT_GE(contrast, t.needed) << t.what << " " << t.label.Caption().toStdString();
            std::printf("%s: %.2f : 1\n", t.what, contrast);
        }

        if (day.month() == 12) {
            QTest::qWait(300);
            QDir().mkpath(kShots);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                kShots + QStringLiteral("/tarvelle_seascape_%1x%2.png").arg(screen.width()).arg(screen.height()));
        }
    }
    std::printf("weakest day number: %.2f : 1\n", weakest);
}

TEST(Displays, EachUsualSizeInADisplayOfItsOwn) {
    if (displays::InOwnDisplay()) GTEST_SKIP();
    // The usual screens, each with the picture drawn for it
    displays::RunEach({QStringLiteral("1024x768"), QStringLiteral("1280x720"), QStringLiteral("1280x800"),
                       QStringLiteral("1280x1024"), QStringLiteral("1366x768"), QStringLiteral("1440x900"),
                       QStringLiteral("1536x864"), QStringLiteral("1600x900"), QStringLiteral("1680x1050"),
                       QStringLiteral("1920x1080"), QStringLiteral("1920x1200"), QStringLiteral("2560x1440"),
                       QStringLiteral("2560x1600"), QStringLiteral("3840x2160")},
                      QStringLiteral("OnTheSeascape.*"), 1, 180000);
}

}  // namespace
