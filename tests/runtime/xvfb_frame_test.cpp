// A real bordered window on an X display: the frame and caption are drawn by us,
// Cyrillic and Symbol text render, and controls stand at their twip positions.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "runtime/testing/testing.h"

using namespace rt;

namespace {

class SampleWindow : public Form {
public:
    SampleWindow() {
        SetCaption(QStringLiteral("Проба рамки: широта и долгота"));
        SetSize(6960, 4500);  // 464 x 300 pixels
        SetMaxButton(false);
        SetBackColor(GetSysColor(COLOR_ACTIVEBORDER));
        Label1.SetFont({"Times New Roman", 12, true});
        Label1.SetAutoSize(true);
        Label1.Move(1500, 750);
        Label1.SetCaption(QStringLiteral("Широта, градусы"));
        Label2.SetFont({"Symbol", 12, true});
        Label2.SetAutoSize(true);
        Label2.Move(600, 750);
        Label2.SetCaption("j");
        Text1.Move(1500, 1500, 1200, 330);
        Text1.SetText(QStringLiteral("50"));
        Box.Move(3000, 2250, 1500, 900);
        Box.SetFillColor(RGB(0, 0, 255));
    }
    Label Label1{this}, Label2{this};
    TextBox Text1{this};
    Shape Box{this};
};

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

bool IsDarkBlue(QColor c) { return c.blue() > 100 && c.red() < 40 && c.green() < 40; }

TEST(RealWindow, FrameCaptionAndControlsAreDrawnWhereExpected) {
    ASSERT_NE(QGuiApplication::platformName(), QLatin1String("offscreen"));
    rt::testing::Harness h;
    SampleWindow& w = form<SampleWindow>();
    w.Move(Twips(100), Twips(80));
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    QImage s = Screen();
    const int x0 = 100, y0 = 80;
    // Outer edge: light grey then white, the caption bar dark blue while active
    EXPECT_EQ(s.pixelColor(x0 + 10, y0 + 1), QColor(255, 255, 255));
    EXPECT_EQ(s.pixelColor(x0 + 2, y0 + 150), QColor(192, 192, 192));
    EXPECT_EQ(s.pixelColor(x0 + 463, y0 + 150), QColor(0, 0, 0));  // dark shadow at the right
    if (w.Active()) {
        EXPECT_TRUE(IsDarkBlue(s.pixelColor(x0 + 300, y0 + 8)));
    }
    // The title is written in a light colour over the bar
    int light = 0;
    for (int x = x0 + 6; x < x0 + 200; ++x)
        for (int y = y0 + 6; y < y0 + 20; ++y)
            if (s.pixelColor(x, y).lightness() > 200) ++light;
    EXPECT_GT(light, 40);
    // Caption buttons: button face grey near the right end of the bar
    CaptionLayout cl = CaptionLayoutOf(w);
    EXPECT_EQ(s.pixelColor(x0 + cl.closeButton.left() + 2, y0 + cl.closeButton.bottom() - 2), QColor(192, 192, 192));
    // Client area at (4, 23); the shape at 3000, 2250 twips = (200, 150) in the client
    EXPECT_EQ(s.pixelColor(x0 + 4 + 250, y0 + 23 + 180), QColor(0, 0, 255));
    EXPECT_EQ(s.pixelColor(x0 + 4 + 195, y0 + 23 + 180), QColor(192, 192, 192));
    // The label's text starts at 1500 twips = 100 px: dark pixels there, none left of it
    int dark = 0, darkBefore = 0;
    for (int y = y0 + 23 + 50; y < y0 + 23 + 68; ++y) {
        for (int x = x0 + 4 + 100; x < x0 + 4 + 200; ++x)
            if (s.pixelColor(x, y).lightness() < 60) ++dark;
        for (int x = x0 + 4 + 80; x < x0 + 4 + 99; ++x)
            if (s.pixelColor(x, y).lightness() < 60) ++darkBefore;
    }
    EXPECT_GT(dark, 30);
    EXPECT_EQ(darkBefore, 0);
    s.copy(x0 - 10, y0 - 10, 490, 320).save(QStringLiteral("/tmp/xvfb_frame_test.png"));
}

TEST(RealWindow, CaptionColourFollowsActivation) {
    rt::testing::Harness h;
    SampleWindow& w = form<SampleWindow>();
    w.Move(Twips(100), Twips(80));
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QTest::qWait(200);
    if (!w.Active()) GTEST_SKIP() << "the display gives no focus to windows";
    EXPECT_TRUE(IsDarkBlue(Screen().pixelColor(100 + 300, 80 + 8)));
    QWidget other;
    other.setGeometry(700, 500, 200, 100);
    other.show();
    other.activateWindow();
    QTest::qWait(300);
    EXPECT_FALSE(w.Active());
    EXPECT_EQ(Screen().pixelColor(100 + 300, 80 + 8), QColor(128, 128, 128));
}

TEST(RealWindow, DraggingTheCaptionMovesTheWindow) {
    rt::testing::Harness h;
    SampleWindow& w = form<SampleWindow>();
    w.Move(Twips(100), Twips(80));
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QPoint grab(200, 10);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, grab);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(40, 30)), QPointF(w.mapToGlobal(grab + QPoint(40, 30))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, grab + QPoint(40, 30));
    QTest::qWait(200);
    // Either the window system moved it or we did; it is no longer where it was
    EXPECT_NE(w.pos(), QPoint(100, 80));
}

TEST(RealWindow, CloseButtonClosesAndMinimiseButtonMinimises) {
    rt::testing::Harness h;
    SampleWindow& w = form<SampleWindow>();
    w.Move(Twips(100), Twips(80));
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    CaptionLayout cl = CaptionLayoutOf(w);
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, cl.minButton.center());
    QTest::qWait(100);
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
    w.Show();
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, cl.closeButton.center());
    EXPECT_FALSE(loaded<SampleWindow>());
}

}  // namespace
