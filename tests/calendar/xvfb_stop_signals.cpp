// The real screensaver asked to stop by the desktop while its music plays: it ends as
// its unload ends it, and the music with it. SDL's disk driver takes the sound. Asked
// to stop while its start is held up, before its window shows, it ends at once.
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <sys/stat.h>

#include "deck.h"
#include "tests/support/stop_signals.h"

namespace {

qint64 SizeOf(const QString& file) { return QFileInfo(file).size(); }

TEST(StopSignals, EachEndsTheProgramAndItsMusic) {
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    const QString captured = deck.Path() + QStringLiteral("/captured.raw");
    const qint64 second = 44100 * 4;
    stop_signals::ExpectEachEndsIt(
        QStringLiteral(SUITE_DIR "/prog/tarvelle"), deck.Path(), QStringLiteral("Form1"),
        {QStringLiteral("SDL_AUDIODRIVER=disk"), QStringLiteral("SDL_DISKAUDIOFILE=") + captured},
        [&](two_starts::Program&) {
            // Playing: the capture grows past a second (a previous start's stays as it was)
            qint64 before = 0, now = SizeOf(captured);
            for (int waited = 0; waited < 20000; waited += 200) {
                before = now;
                QThread::msleep(200);
                now = SizeOf(captured);
                if (now >= second && now > before) break;
            }
            ASSERT_GE(now, second);
            ASSERT_GT(now, before);
        });
    // Nothing plays on after the end
    const qint64 last = SizeOf(captured);
    QThread::msleep(500);
    EXPECT_EQ(SizeOf(captured), last);
}

// The kernel's word for where a process sleeps ("wait_for_partner": opening a pipe that
// has no other end yet).
QString SleepsIn(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/wchan").arg(pid));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Start-up held up before the window shows, here by the font set-up reading a pipe that
// nobody writes: each stop signal ends the program at once, cleanly, and the next start
// runs as the only copy.
TEST(StopSignals, DuringAStartHeldUpEachEndsTheProgram) {
    const QString program = QStringLiteral(SUITE_DIR "/prog/tarvelle");
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    const QString fonts = deck.Path() + QStringLiteral("/fonts.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fonts).constData(), 0600), 0);
    QTemporaryDir locks;
    for (const stop_signals::Signal& s : stop_signals::kSignals) {
        SCOPED_TRACE(s.name);
        two_starts::Program copy(program, deck.Path(), locks, {QStringLiteral("FONTCONFIG_FILE=") + fonts});
        ASSERT_TRUE(copy.process.waitForStarted(5000));
        const qint64 pid = copy.process.processId();
        for (int waited = 0; waited < 10000 && SleepsIn(pid) != QLatin1String("wait_for_partner"); waited += 50)
            QThread::msleep(50);
        ASSERT_EQ(SleepsIn(pid), QStringLiteral("wait_for_partner"));
        EXPECT_TRUE(two_starts::WindowsNamed(QStringLiteral("Form1")).isEmpty());
        ASSERT_EQ(::kill(static_cast<pid_t>(pid), s.number), 0);
        ASSERT_TRUE(copy.process.waitForFinished(5000)) << "still running";
        EXPECT_EQ(copy.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.process.exitCode(), 0);
    }
    two_starts::Program next(program, deck.Path(), locks);
    EXPECT_EQ(two_starts::WaitForWindows(QStringLiteral("Form1")).size(), 1);
}

}  // namespace
