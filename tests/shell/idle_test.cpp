// The idle start of the screensaver: 300 ticks of the title window's 1-second timer
// after it loads or after the last mouse movement over its background.
#include <QFileInfo>

#include "prog_folder.h"
#include "mt.h"
#include "runtime/testing/testing.h"
#include "vizat2.h"

using rt::testing::Advance;
using rt::testing::Harness;

namespace {

// A point of the title window's background that no label or picture covers.
const QPoint kBackground(20, 60);

class IdleStart : public ::testing::Test {
protected:
    ProgFolder prog{{"tarvelle"}};
    Harness h;
    mt& f = [] () -> mt& {
        mt& t = rt::form<mt>();
        t.Show();
        return t;
    }();
    int Starts() const { return static_cast<int>(h.world.started.size()); }
};

TEST_F(IdleStart, StartsOnceThreeHundredSecondsAfterLoading) {
    Advance(299'000);
    EXPECT_EQ(Starts(), 0);
    EXPECT_EQ(f.idleTicks, 299);
    Advance(1'000);
    ASSERT_EQ(Starts(), 1);
    EXPECT_EQ(h.world.started[0], prog.Path("tarvelle"));
    EXPECT_EQ(h.world.startedIn[0], prog.Folder());  // where it finds Data/ and muz/
    EXPECT_FALSE(f.Timer1.Enabled());
    Advance(3'600'000);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(IdleStart, MovementOverTheBackgroundRestartsTheCount) {
    Advance(200'500);
    rt::testing::MoveMouse(f.Client(), kBackground);
    EXPECT_EQ(f.idleTicks, 0);
    Advance(299'000);  // 499.5 s after loading, 299 ticks after the movement
    EXPECT_EQ(Starts(), 0);
    Advance(1'000);
    EXPECT_EQ(Starts(), 1);
}

TEST_F(IdleStart, MovementOverLabelsAndPicturesDoesNotCount) {
    Advance(200'500);
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label5, &f.Label6, &f.Label8, &f.Image1, &f.Image9})
        rt::testing::MoveMouse(c->Widget(), QPoint(3, 3));
    EXPECT_EQ(f.idleTicks, 200);
    Advance(99'500);
    EXPECT_EQ(Starts(), 1);
}

// After the start the timer is off; a movement over the background switches it on
// again and the screensaver starts 300 ticks later.
TEST_F(IdleStart, MovementAfterTheStartCountsAgain) {
    Advance(300'000);
    ASSERT_EQ(Starts(), 1);
    Advance(50'000);
    rt::testing::MoveMouse(f.Client(), kBackground);
    EXPECT_TRUE(f.Timer1.Enabled());
    Advance(299'000);
    EXPECT_EQ(Starts(), 1);
    Advance(1'000);
    EXPECT_EQ(Starts(), 2);
}

// Hidden behind the task menu, the title window goes on counting.
TEST_F(IdleStart, CountsOnWhileTheMenuIsOpen) {
    rt::testing::Click(f.Label5);
    ASSERT_FALSE(f.Visible());
    Advance(300'000);
    EXPECT_EQ(Starts(), 1);
}

// Keys do not reset the count; a missing screensaver still switches the timer off.
TEST(IdleStartMissing, KeysDoNotResetAndAMissingScreensaverStopsTheTimer) {
    ProgFolder prog({});
    Harness h;
    mt& f = rt::form<mt>();
    f.Show();
    Advance(150'000);
    rt::testing::Key(&f, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    rt::testing::KeyUp(&f, Qt::Key_A);
    EXPECT_EQ(f.idleTicks, 150);
    Advance(150'000);
    EXPECT_TRUE(h.world.started.empty());
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_FALSE(f.Timer1.Enabled());
}

// Started from a folder another user can write, with a prog/ of theirs in it: the
// screensaver that starts by itself is the suite's own, started in the suite's folder,
// or none when the suite has none.
TEST(IdleStartFolder, APlantedProgFolderWhereTheSuiteWasStartedIsNeverRun) {
    struct Row {
        const char* name;
        QStringList suite;  // the suite's own programs
    };
    const Row rows[] = {{"the suite has its screensaver", {"tarvelle"}}, {"the suite has none", {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ProgFolder prog(r.suite);
        ASSERT_TRUE(QFileInfo::exists(prog.Stranger() + "/prog/tarvelle"));
        ASSERT_EQ(QDir::currentPath(), prog.Stranger());
        Harness h;
        rt::form<mt>().Show();
        Advance(300'000);
        for (const QString& started : h.world.started) EXPECT_FALSE(started.startsWith(prog.Stranger()));
        if (r.suite.isEmpty()) {
            EXPECT_TRUE(h.world.started.empty());
        } else {
            ASSERT_EQ(h.world.started.size(), 1u);
            EXPECT_EQ(h.world.started[0], prog.Path("tarvelle"));
            EXPECT_EQ(h.world.startedIn[0], prog.Folder());
        }
    }
}

// Declining the exit question leaves the count running.
TEST(IdleStartExit, NoInTheExitQuestionKeepsCounting) {
    ProgFolder prog({"tarvelle"});
    Harness h;
    mt& f = rt::form<mt>();
    f.Show();
    Advance(100'000);
    h.world.answers.push_back(rt::vbNo);
    f.close();
    Advance(200'000);
    EXPECT_EQ(h.world.started.size(), 1u);
}

}  // namespace
