// The program itself, started as vizat7 starts it: its music is heard, and a second
// copy ends without a word.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "deck.h"
#include "gtest/gtest.h"
#include "tests/support/two_starts.h"

namespace {

const QString kProgram = QStringLiteral(SUITE_DIR "/prog/tarvelle");

const QString kOffscreen = QStringLiteral("QT_QPA_PLATFORM=offscreen");

// Whether some process holds the program's lock.
bool LockHeld(const QString& locks) {
    int fd = ::open(QFile::encodeName(locks + QStringLiteral("/tarvelle.lock")).constData(), O_RDWR);
    if (fd < 0) return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held) ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}

// Whether a started copy has come past the running-copy test (and holds the lock).
bool Locked(two_starts::Program& copy, const QTemporaryDir& locks) {
    if (!copy.process.waitForStarted(5000)) return false;
    for (int waited = 0; waited < 10000 && !LockHeld(locks.path()); waited += 50) QThread::msleep(50);
    return LockHeld(locks.path());
}

// Loudness of 16-bit stereo samples: root mean square and peak.
struct Loudness {
    double rms = 0;
    int peak = 0;
};
Loudness Measure(const QByteArray& pcm) {
    Loudness l;
    const qint64 n = pcm.size() / 2;
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    double sum = 0;
    for (qint64 i = 0; i < n; ++i) {
        sum += double(s[i]) * s[i];
        l.peak = std::max(l.peak, std::abs(int(s[i])));
    }
    l.rms = n ? std::sqrt(sum / n) : 0;
    return l;
}

// Whether a running process has mapped a library of that name.
bool Maps(qint64 pid, const char* library) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/") + library);
}

// The sound libraries, which come only to play music.
constexpr const char* kMixer = "libSDL2_mixer-2.0.so";
constexpr const char* kSynthesizer = "libfluidsynth.so";

// What the sound device was given, captured by SDL's disk driver: `seconds` of it, or
// what came within `limitMs`; `mixer`: whether the sound library was loaded then.
QByteArray Captured(const Deck& deck, double seconds, int limitMs = 20000, bool* mixer = nullptr) {
    QTemporaryDir locks;
    const QString file = deck.Path() + QStringLiteral("/captured.raw");
    two_starts::Program copy(kProgram, deck.Path(), locks,
                             {kOffscreen, QStringLiteral("SDL_AUDIODRIVER=disk"), QStringLiteral("SDL_DISKAUDIOFILE=") + file});
    EXPECT_TRUE(copy.process.waitForStarted(5000));
    const qint64 wanted = static_cast<qint64>(seconds * 44100) * 4;
    for (int waited = 0; waited < limitMs && QFileInfo(file).size() < wanted; waited += 100) QThread::msleep(100);
    EXPECT_EQ(copy.process.state(), QProcess::Running) << copy.process.readAllStandardError().toStdString();
    if (mixer) *mixer = Maps(copy.process.processId(), kMixer);
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Program, ItsMusicIsHeard) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    bool mixer = false;
    const QByteArray pcm = Captured(deck, 4, 20000, &mixer);
    EXPECT_TRUE(mixer);
    ASSERT_GE(pcm.size(), 4 * 44100 * 4);
    // The tune starts with its intro at once; its last two seconds are well above silence
    const Loudness l = Measure(pcm.right(2 * 44100 * 4));
    EXPECT_GT(l.rms, 300) << "peak " << l.peak;
    EXPECT_GT(l.peak, 2000);
}

TEST(Program, WithoutMusicTheDeviceIsNotOpened) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    Deck deck;
    EXPECT_TRUE(Captured(deck, 1.5, 2500).isEmpty());
}

// The sound library, with the synthesizer and the libraries under it, is loaded to
// play the music, not with the program.
TEST(Program, WithoutMusicTheSoundLibraryIsNotLoaded) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    Deck deck;
    QTemporaryDir locks;
    two_starts::Program copy(kProgram, deck.Path(), locks, {kOffscreen});
    ASSERT_TRUE(Locked(copy, locks));
    QThread::msleep(2500);  // past the load, when the music would have started
    ASSERT_EQ(copy.process.state(), QProcess::Running);
    EXPECT_TRUE(Maps(copy.process.processId(), "libQt6Gui.so"));  // the maps are read
    EXPECT_FALSE(Maps(copy.process.processId(), kMixer));
    EXPECT_FALSE(Maps(copy.process.processId(), kSynthesizer));
}

TEST(Program, SecondCopyEndsWithoutAWordTheFirstRunsOn) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "tarvelle is not built";
    Deck deck;
    QTemporaryDir locks;
    two_starts::Program first(kProgram, deck.Path(), locks, {kOffscreen});
    ASSERT_TRUE(Locked(first, locks));

    two_starts::Program second(kProgram, deck.Path(), locks, {kOffscreen});
    // A box would wait for an answer; the second copy ends by itself at once
    ASSERT_TRUE(second.process.waitForFinished(10000));
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);
    QThread::msleep(300);
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_TRUE(LockHeld(locks.path()));
}

}  // namespace
