// Stop signals of the desktop reach the program's event loop: the program's ending
// runs there, then the program ends and the user's keyboard group comes back; also
// once the sound device is open, whose library would take the signals for itself.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "runtime/testing/testing.h"
#include "tests/support/wav.h"

using rt::testing::Harness;

namespace {

struct Signal {
    int number;
    const char* name;
};
const Signal kSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// A second of a quiet tone.
QByteArray Tone() { return ToneWav(8000, 140, 116); }

struct Sound {
    const char* name;
    bool music;
};
const Sound kSounds[] = {{"silent", false}, {"music_playing", true}};

class StopSignals : public ::testing::TestWithParam<Sound> {};

TEST_P(StopSignals, EachRunsTheEndingOnTheLoopAndEnds) {
    const bool music = GetParam().music;
    if (music) qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir dir;
    const QString tune = dir.filePath(QStringLiteral("tone.wav"));
    QFile f(tune);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Tone());
    f.close();
    rt::CatchStopSignals();
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        Harness h;
        ASSERT_TRUE(rt::SelectUsKeyboardLayout());
        rt::KeyboardFocus(true);
        ASSERT_EQ(h.world.keyboard.locked, 0);
        if (music) {
            ASSERT_TRUE(rt::MciExecute(QStringLiteral("play \"") + tune + '"'));
            rt::WaitForSound();  // the device is open
        }
        int endings = 0;
        int endsSeen = -1;
        rt::SetStopEnding([&] {
            ++endings;
            endsSeen = h.world.ends;
        });
        ASSERT_EQ(std::raise(s.number), 0);
        // Nothing happens inside the signal handler: the loop runs the ending
        EXPECT_EQ(endings, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return h.world.ends > 0; }, 3000));
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(endsSeen, 0);  // the ending first, then the end
        EXPECT_EQ(h.world.ends, 1);
        EXPECT_EQ(h.world.keyboard.locked, 1);
        EXPECT_TRUE(h.world.boxes.empty());
        if (music) rt::MciExecute(QStringLiteral("stop \"") + tune + '"');
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, StopSignals, ::testing::ValuesIn(kSounds), rt::testing::RowName{});

// An ending that does not end the program: it ends anyway; without one it just ends.
TEST(StopRequest, EndsAlsoWhenTheEndingReturnsOrIsMissing) {
    Harness h;
    bool ran = false;
    rt::SetStopEnding([&] { ran = true; });
    rt::StopRequested();
    EXPECT_TRUE(ran);
    EXPECT_EQ(h.world.ends, 1);
    rt::SetStopEnding({});
    rt::StopRequested();
    EXPECT_EQ(h.world.ends, 2);
}

}  // namespace
