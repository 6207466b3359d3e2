// The sound service's box over the screensaver on a desktop with a window manager: the
// screensaver's window owns it, so it stands above that window (which stays above the
// others) in view, and the first key goes to the box that the user sees.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "deck.h"
#include "gtest/gtest.h"
#include "tests/support/two_starts.h"
#include "tests/support/window_manager.h"

namespace {

const QString kProgram = QStringLiteral(SUITE_DIR "/prog/tarvelle");
const QString kBoxTitle = QStringLiteral("Ошибка звукового устройства");

QRect Geometry(const QString& window) {
    const QString shell = window_manager::Output(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    auto value = [&](const char* name) {
        for (const QString& line : shell.split('\n'))
            if (line.startsWith(QLatin1String(name) + '=')) return line.section('=', 1).toInt();
        return -1;
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

void Key(const char* key) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)}), 0);
}

// The box is closed by the first key; the screensaver runs on and ends on the next one.
void CloseTheBoxThenEnd(two_starts::Program& copy) {
    Key("Return");
    for (int waited = 0; waited < 5000 && !two_starts::WindowsNamed(kBoxTitle).isEmpty(); waited += 100)
        QTest::qWait(100);
    EXPECT_TRUE(two_starts::WindowsNamed(kBoxTitle).isEmpty());
    QTest::qWait(300);
    ASSERT_EQ(copy.process.state(), QProcess::Running);
    Key("Escape");
    EXPECT_TRUE(copy.process.waitForFinished(5000));
    EXPECT_EQ(copy.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.process.exitCode(), 0);
}

TEST(SoundBox, UnderAWindowManagerItStandsAboveTheScreensaverAndTakesTheFirstKey) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    window_manager::Openbox wm;
    ASSERT_TRUE(wm.Running()) << "openbox is needed";
    // A damaged tune: the service's box comes once the window is up
    Deck deck({{QStringLiteral("muz/muzz.mid"), QByteArray("MThd, but no more")}});
    QTemporaryDir locks;
    two_starts::Program copy(kProgram, deck.Path(), locks, {QStringLiteral("SDL_AUDIODRIVER=dummy")});
    const QStringList saver = two_starts::WaitForWindows(QStringLiteral("Form1"));
    ASSERT_EQ(saver.size(), 1);
    const QStringList boxes = two_starts::WaitForWindows(kBoxTitle);
    ASSERT_EQ(boxes.size(), 1);
    QTest::qWait(500);  // placed and stacked by the manager

    const quint64 saverId = saver[0].toULongLong(), boxId = boxes[0].toULongLong();
    EXPECT_EQ(window_manager::WindowIds(QStringLiteral("WM_TRANSIENT_FOR"), boxes[0]), QList<quint64>{saverId});
    const QList<quint64> stacking = window_manager::Stacking();
    ASSERT_TRUE(stacking.contains(saverId) && stacking.contains(boxId)) << stacking.size();
    EXPECT_GT(stacking.indexOf(boxId), stacking.indexOf(saverId));

    // On the screen the box's grey face shows where the box stands, not the seascape
    const QRect box = Geometry(boxes[0]);
    ASSERT_TRUE(box.isValid());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect inner = box.adjusted(4, 4, -4, -4).intersected(screen.rect());
    ASSERT_FALSE(inner.isEmpty());
    int grey = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.lightness() > 200 && c.hslSaturation() < 30) ++grey;
        }
    EXPECT_GT(grey, inner.width() * inner.height() / 2) << "box at " << box.x() << "," << box.y();

    // The first key closes the box; the screensaver runs on and takes the next one
    CloseTheBoxThenEnd(copy);
}

// A tune of 2 GiB (sparse) where memory is short, as for a desktop's screensaver under
// a limit: the service says it will not play it, and the program runs on.
TEST(SoundBox, AHugeTuneIsRefusedAndTheProgramRunsOn) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a program built with AddressSanitizer cannot start under a limit of its address space";
#endif
    window_manager::Openbox wm;
    ASSERT_TRUE(wm.Running()) << "openbox is needed";
    Deck deck({{QStringLiteral("muz/muzz.mid"), {}}});
    {
        QFile tune(deck.Path() + QStringLiteral("/muz/muzz.mid"));
        ASSERT_TRUE(tune.open(QIODevice::ReadWrite));
        ASSERT_TRUE(tune.resize(qint64(2) << 30));
    }
    QTemporaryDir locks;
    two_starts::Program copy(kProgram, deck.Path(), locks, {QStringLiteral("SDL_AUDIODRIVER=dummy")}, [] {
        const rlimit room{rlim_t(1536) << 20, rlim_t(1536) << 20};
        ::setrlimit(RLIMIT_AS, &room);
    });
    ASSERT_EQ(two_starts::WaitForWindows(QStringLiteral("Form1")).size(), 1);
    ASSERT_EQ(two_starts::WaitForWindows(kBoxTitle).size(), 1) << "exit code " << copy.process.exitCode();
    CloseTheBoxThenEnd(copy);
}

// No sound device and no driver named: the service says so and the program runs on
// (the silent driver is not taken in the device's place). The sound servers and the
// sound cards of the machine are kept out of reach, so that it has no device either.
TEST(SoundBox, NoSoundDeviceIsSaid) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    window_manager::Openbox wm;
    ASSERT_TRUE(wm.Running()) << "openbox is needed";
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}, {QStringLiteral("asound.conf"), {}}});
    const QString none = deck.Path() + QStringLiteral("/none");
    QTemporaryDir locks;
    two_starts::Program copy(kProgram, deck.Path(), locks,
                             {QStringLiteral("SDL_AUDIODRIVER="), QStringLiteral("PULSE_SERVER=unix:") + none,
                              QStringLiteral("PIPEWIRE_REMOTE=") + none,
                              QStringLiteral("ALSA_CONFIG_PATH=") + deck.Path() + QStringLiteral("/asound.conf"),
                              QStringLiteral("AUDIODEV=") + none, QStringLiteral("AUDIODEVICE=") + none});
    ASSERT_EQ(two_starts::WaitForWindows(QStringLiteral("Form1")).size(), 1);
    ASSERT_EQ(two_starts::WaitForWindows(kBoxTitle).size(), 1);
    CloseTheBoxThenEnd(copy);
}

}  // namespace
