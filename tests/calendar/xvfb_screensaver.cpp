// The program on real displays of 1920 x 1080 and 1024 x 768: the seascape fills the
// screen, the labels are drawn over it without backgrounds, the window is borderless
// and above the others, and it ends as a person ends it. Each size runs in a display
// of its own (this program again, under xvfb-run); screenshots go to build/screenshots.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <csignal>
#include <sys/stat.h>

#include "calendar_support.h"
#include "deck.h"
#include "displays.h"
#include "gtest/gtest.h"
#include "tests/support/two_starts.h"

using calendar_test::Near;

namespace {

const QString kProgram = QStringLiteral(SUITE_DIR "/prog/tarvelle");
const QString kShots = QStringLiteral(SUITE_DIR "/../screenshots");

QString Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void X(const QStringList& args) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
    QTest::qWait(200);
}

// A running copy of the program on the display, in a folder with the tune.
class Started {
public:
    Started() {
        const QStringList ids = two_starts::WaitForWindows(QStringLiteral("Form1"));
        if (!ids.isEmpty()) id_ = ids.first();
        QTest::qWait(1500);  // the window painted and the first clock ticks shown
    }
    QProcess& Process() { return program_.process; }
    const QString& Window() const { return id_; }
    // Already ended while the test waited for its input, or ends within `ms`
    bool EndsWithin(int ms) {
        QProcess& p = Process();
        if (p.state() != QProcess::NotRunning) p.waitForFinished(ms);
        return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    Deck deck_{Deck::Files{{QStringLiteral("muz/muzz.mid"), ShippedTune()}}};
    QTemporaryDir locks_;
    two_starts::Program program_{kProgram, deck_.Path(), locks_};
    QString id_;
};

QStringList Mouse(int x, int y) { return {QStringLiteral("mousemove"), QString::number(x), QString::number(y)}; }

// ---------------------------------------------------------------- on one display

class RealScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!displays::InOwnDisplay()) GTEST_SKIP() << "runs inside a display of its own";
        if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
        size_ = QGuiApplication::primaryScreen()->geometry().size();
    }
    QSize size_;
};

TEST_F(RealScreen, SeascapeFillsTheScreenUnderTransparentLabels) {
    Started s;
    ASSERT_FALSE(s.Window().isEmpty());
    const int w = size_.width(), h = size_.height();

    // Borderless, above the others, over the whole screen
    const QString geometry = Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), s.Window()});
    EXPECT_TRUE(geometry.contains(QStringLiteral("X=0\n")) && geometry.contains(QStringLiteral("Y=0\n"))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains(QStringLiteral("WIDTH=%1\n").arg(w))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains(QStringLiteral("HEIGHT=%1\n").arg(h))) << geometry.toStdString();
    const QString props = Output(QStringLiteral("xprop"), {QStringLiteral("-id"), s.Window()});
    EXPECT_TRUE(props.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << props.toStdString();
    const QRegularExpression noDecorations(QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0"));
    EXPECT_TRUE(props.contains(noDecorations)) << props.toStdString();

    // The background: the seascape stretched over the screen, where no control stands
    const QImage sea = QImage(tarvelle::BuiltInSeascape(size_))
                           .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // On a loaded machine the first full-screen paint can come late: grab until the
    // background and the clock stand on the screen, for at most 20 s
    const int clockTop = (8760 + 240) / 15 + ((h - 768) / 2);
    auto clockGreen = [&](const QImage& shot) {
        int green = 0;
        for (int y = clockTop; y < clockTop + 36; ++y)
            for (int x = w / 2 - 67; x < w / 2 + 67; ++x) {
                QColor c = shot.pixelColor(x, y);
                if (c.green() > 200 && c.red() < 90 && c.blue() < 90) ++green;
            }
        return green;
    };
    QImage shot;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (shot.size() == size_ && Near(shot.pixelColor(3, 3), sea.pixelColor(3, 3), 14) && clockGreen(shot) > 200) break;
        if (waited.elapsed() > 20000) break;
        QTest::qWait(250);
    }
    QDir().mkpath(kShots);
    shot.save(kShots + QStringLiteral("/tarvelle_%1x%2.png").arg(w).arg(h));
    ASSERT_EQ(shot.size(), size_);

    for (QPoint p : {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4), QPoint(w / 2, h - 10),
                     QPoint(w / 4, h * 15 / 16)})
        EXPECT_TRUE(Near(shot.pixelColor(p), sea.pixelColor(p), 14)) << p.x() << "," << p.y();

    // The title: blue letters, and between them the background, not a box of colour
    const int dy = (h - 768) / 2;
    const QRect title(w / 2 - 200, 256 + dy + 4, 400, 34);
    int blue = 0, background = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x) {
            QColor c = shot.pixelColor(x, y);
            if (c.blue() > 180 && c.red() < 90 && c.green() < 90) ++blue;
            else if (Near(c, sea.pixelColor(x, y), 14)) ++background;
        }
    const int area = title.width() * title.height();
    EXPECT_GT(blue, area / 20);
    EXPECT_GT(background, area / 2);

    // A month name and its day numbers: dark letters over the background
    const int dx = (w - 1024) / 2;
    const QRect january(48 + dx, 104 + dy, 120, 110);
    int dark = 0;
    for (int y = january.top(); y <= january.bottom(); ++y)
        for (int x = january.left(); x <= january.right(); ++x)
            if (shot.pixelColor(x, y).lightness() < 40)
                ++dark;
    EXPECT_GT(dark, 150);

    // The clock: green figures on September's Tuesday row, centred
    EXPECT_GT(clockGreen(shot), 200);
    EXPECT_EQ(s.Process().state(), QProcess::Running);
}

TEST_F(RealScreen, KeysAndClicksEndItOnlyAsTheyShould) {
    {
        Started s;
        ASSERT_FALSE(s.Window().isEmpty());
        X({QStringLiteral("windowfocus"), QStringLiteral("--sync"), s.Window()});
        // Movement, clicks on a day cell and on the title, keys that type nothing
        const int dx = (size_.width() - 1024) / 2, dy = (size_.height() - 768) / 2;
        X(Mouse(10, 10));
        X(Mouse(size_.width() - 20, size_.height() - 20));
        X(Mouse(88 + 5 + dx, 104 + 6 + dy) << QStringLiteral("click") << QStringLiteral("1"));  // January's 15
        X(Mouse(size_.width() / 2, 256 + 20 + dy) << QStringLiteral("click") << QStringLiteral("1"));
        for (const char* key : {"Left", "F5", "Shift_L", "Control_L", "Alt_L"})
            X({QStringLiteral("key"), QString::fromLatin1(key)});
        EXPECT_EQ(s.Process().state(), QProcess::Running);
        X({QStringLiteral("key"), QStringLiteral("Escape")});
        EXPECT_TRUE(s.EndsWithin(5000));
    }
    {
        Started s;
        ASSERT_FALSE(s.Window().isEmpty());
        X(Mouse(5, size_.height() - 5) << QStringLiteral("click") << QStringLiteral("1"));
        EXPECT_TRUE(s.EndsWithin(5000));
    }
    {
        // Tab types a character as Ctrl+I does: no control of the window takes the focus
        Started s;
        ASSERT_FALSE(s.Window().isEmpty());
        X({QStringLiteral("windowfocus"), QStringLiteral("--sync"), s.Window()});
        X({QStringLiteral("key"), QStringLiteral("Tab")});
        EXPECT_TRUE(s.EndsWithin(5000));
    }
}

// ---------------------------------------------------------------- a hostile folder

// A pipe in place of the picture holds nothing up: the window shows over the built-in
// seascape, a stop signal ends it, and the next start runs as the only copy.
TEST(Picture, APipeInItsPlaceHoldsNothingUp) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    Deck deck({{QStringLiteral("Data/.keep"), {}}, {QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    ASSERT_EQ(::mkfifo(QFile::encodeName(deck.Path() + QStringLiteral("/Data/1.jpg")).constData(), 0600), 0);
    QTemporaryDir locks;
    {
        two_starts::Program copy(kProgram, deck.Path(), locks);
        ASSERT_EQ(two_starts::WaitForWindows(QStringLiteral("Form1")).size(), 1);
        ASSERT_EQ(::kill(static_cast<pid_t>(copy.process.processId()), SIGTERM), 0);
        ASSERT_TRUE(copy.process.waitForFinished(5000)) << "still running";
        EXPECT_EQ(copy.process.exitCode(), 0);
    }
    two_starts::Program next(kProgram, deck.Path(), locks);
    EXPECT_EQ(two_starts::WaitForWindows(QStringLiteral("Form1")).size(), 1);
}

// ---------------------------------------------------------------- the two displays

TEST(Displays, EachSizeInADisplayOfItsOwn) {
    if (displays::InOwnDisplay()) GTEST_SKIP();
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    displays::RunEach({QStringLiteral("1920x1080"), QStringLiteral("1024x768")}, QStringLiteral("RealScreen.*"), 2);
}

}  // namespace
