// The real screensaver asked to stop by the desktop while its music plays: it ends as
// its unload ends it, and the music with it. SDL's disk driver takes the sound.
#include <QFileInfo>
#include <QThread>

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

}  // namespace
