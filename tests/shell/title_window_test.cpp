// The title window: exit question, running-copy warning, hidden picture, task menu,
// program starts from its pictures and label.
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "prog_folder.h"
#include "mt.h"
#include "runtime/system/files.h"
#include "runtime/testing/testing.h"

using rt::testing::ClickCloseBox;
#include "spr.h"
#include "vizat2.h"

using rt::testing::Harness;

namespace {

const QString kTitle = QStringLiteral("МТ \"Варлинг-2008\"");
const QString kQuestion = QStringLiteral("Хотите сойти с борта ?");

mt& ShownTitle() {
    mt& f = rt::form<mt>();
    f.Show();
    return f;
}


// ---------------------------------------------------------------- exit question

TEST(TitleExit, ExitPictureYesEndsTheProgram) {
    Harness h;
    mt& f = ShownTitle();
    h.world.answers.push_back(rt::vbYes);
    rt::testing::Click(f.Image4);
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].prompt, kQuestion);
    EXPECT_EQ(h.world.boxes[0].title, kTitle);
    EXPECT_EQ(h.world.boxes[0].style, rt::vbYesNo | rt::vbQuestion);
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_EQ(msgAnswer, rt::vbYes);
}

TEST(TitleExit, ExitPictureNoLeavesEverythingAsItWas) {
    Harness h;
    mt& f = ShownTitle();
    h.world.answers.push_back(rt::vbNo);
    rt::testing::Click(f.Image4);
    EXPECT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.ends, 0);
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Image4.Visible());
    EXPECT_FALSE(f.Image5.Visible());
}

// The press shows the twin; the release, wherever it happens and with whichever
// button, restores the picture before the question comes.
TEST(TitleExit, ReleaseElsewhereOrRightButtonStillAsks) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Harness h;
        mt& f = ShownTitle();
        bool pictureBackWhenAsked = false;
        rt::SetMsgBoxHook([&](const rt::MsgBoxCall& call) {
            h.world.boxes.push_back(call);
            pictureBackWhenAsked = f.Image4.Visible() && !f.Image5.Visible();
            return int(rt::vbNo);
        });
        rt::testing::Press(f.Image4, button);
        EXPECT_FALSE(f.Image4.Visible());
        EXPECT_TRUE(f.Image5.Visible());
        EXPECT_TRUE(h.world.boxes.empty());
        rt::testing::ReleaseOver(&f.Label5, button);
        EXPECT_EQ(h.world.boxes.size(), 1u) << "button " << button;
        EXPECT_TRUE(pictureBackWhenAsked);
        EXPECT_EQ(h.world.ends, 0);
    }
}

TEST(TitleExit, CloseBoxNoCancelsTheClosing) {
    Harness h;
    mt& f = ShownTitle();
    h.world.answers.push_back(rt::vbNo);
    ClickCloseBox(f);
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].prompt, kQuestion);
    EXPECT_EQ(h.world.boxes[0].title, kTitle);
    EXPECT_EQ(h.world.ends, 0);
    EXPECT_TRUE(rt::loaded<mt>());
    EXPECT_TRUE(f.Visible());
}

TEST(TitleExit, CloseBoxYesLetsTheWindowGoAndEnds) {
    Harness h;
    mt& f = ShownTitle();
    h.world.answers.push_back(rt::vbYes);
    ClickCloseBox(f);
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_FALSE(rt::loaded<mt>());
}

// Asked to stop by the desktop, with other windows open: no question, the program ends as
// after Yes and the user's keyboard group comes back.
TEST(TitleExit, StopSignalEndsWithoutAskingAndGivesTheGroupBack) {
    Harness h;
    mt& f = ShownTitle();
    rt::KeyboardFocus(true);
    ASSERT_EQ(h.world.keyboard.locked, 0);
    rt::testing::Click(f.Image3);
    rt::testing::Click(f.Label5);
    ASSERT_TRUE(rt::loaded<spr>() && rt::loaded<vizat2>());
    rt::StopRequested();
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_FALSE(rt::loaded<mt>());
    EXPECT_EQ(h.world.keyboard.locked, 1);
}

// Yes with the about box and the task menu open ends the program with all of them.
TEST(TitleExit, YesWithOtherWindowsOpenEndsAtOnce) {
    Harness h;
    mt& f = ShownTitle();
    rt::testing::Click(f.Image3);
    ASSERT_TRUE(rt::loaded<spr>());
    h.world.answers.push_back(rt::vbYes);
    rt::testing::Click(f.Image4);
    EXPECT_EQ(h.world.ends, 1);
}

// ---------------------------------------------------------------- running copy

// Another copy holds the program's lock: the second copy shows the warning and ends
// before its window is shown.
TEST(TitleRunningCopy, SecondCopyWarnsAndEnds) {
    QTemporaryDir locks;
    const QByteArray previous = qgetenv("RT_LOCK_DIR");
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    int other = ::open(QFile::encodeName(locks.path() + QStringLiteral("/vizat7.lock")).constData(),
                       O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    {
        Harness h;
        h.world.answers.push_back(rt::vbOK);
        h.Run([] { rt::form<mt>().Show(); });
        ASSERT_EQ(h.world.boxes.size(), 1u);
        EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Гром и молния!\nТаблицы уже на борту!"));
        EXPECT_EQ(h.world.boxes[0].title, kTitle);
        EXPECT_EQ(h.world.boxes[0].style, rt::vbOKOnly | rt::vbExclamation);
        EXPECT_EQ(h.world.ends, 1);
        EXPECT_FALSE(rt::form<mt>().Visible());
        EXPECT_TRUE(h.world.keyboard.locks.empty());  // the user's group untouched
    }
    ::close(other);
    qputenv("RT_LOCK_DIR", previous);
}

TEST(TitleRunningCopy, FirstCopyStartsWithoutAWord) {
    Harness h;
    h.Run([] { rt::form<mt>().Show(); });
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(h.world.ends, 0);
    EXPECT_TRUE(rt::form<mt>().Visible());
}

// ---------------------------------------------------------------- keyboard layout

// The US group is the program's while its window is active; a Yes in the exit
// question, from the picture or the close box, gives the user's group back.
TEST(TitleKeyboard, EndingGivesTheUsersGroupBack) {
    struct Case {
        const char* name;
        void (*ask)(mt&);
        int answer;
        int lockedAfter;
    };
    const Case cases[] = {
        {"exit picture, Yes", [](mt& f) { rt::testing::Click(f.Image4); }, rt::vbYes, 1},
        {"close box, Yes", [](mt& f) { ClickCloseBox(f); }, rt::vbYes, 1},
        {"exit picture, No", [](mt& f) { rt::testing::Click(f.Image4); }, rt::vbNo, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        mt& f = ShownTitle();
        rt::KeyboardFocus(true);
        EXPECT_EQ(h.world.keyboard.locked, 0) << c.name;
        h.world.answers.push_back(c.answer);
        c.ask(f);
        EXPECT_EQ(h.world.ends, c.answer == rt::vbYes ? 1 : 0) << c.name;
        EXPECT_EQ(h.world.keyboard.locked, c.lockedAfter) << c.name;
    }
}

// ---------------------------------------------------------------- hidden picture

TEST(TitleHiddenPicture, F10ShowsAndAnyKeyReleaseHides) {
    struct Case {
        Qt::Key down;
        Qt::KeyboardModifiers mods;
        Qt::Key up;
        bool shown;
    };
    const Case cases[] = {
        {Qt::Key_F10, Qt::NoModifier, Qt::Key_F10, true},
        {Qt::Key_F10, Qt::ShiftModifier, Qt::Key_F10, true},  // Shift is not looked at
        {Qt::Key_F10, Qt::NoModifier, Qt::Key_A, true},       // another key's release hides it too
        {Qt::Key_F9, Qt::NoModifier, Qt::Key_F9, false},
    };
    for (const Case& c : cases) {
        Harness h;
        mt& f = ShownTitle();
        rt::testing::Key(&f, c.down, c.mods);
        EXPECT_EQ(f.Image11.Visible(), c.shown) << "key " << c.down;
        if (c.shown) {
            EXPECT_EQ(f.Image11.Widget()->geometry().topLeft(), QPoint(0, 0));
        }
        rt::testing::KeyUp(&f, c.up);
        EXPECT_FALSE(f.Image11.Visible());
    }
}

// ---------------------------------------------------------------- task menu

TEST(TitleTaskMenu, TitleLabelHidesTheTitleAndShowsTheMenu) {
    Harness h;
    mt& f = ShownTitle();
    rt::testing::Click(f.Label5);
    EXPECT_FALSE(f.Visible());
    ASSERT_TRUE(rt::loaded<vizat2>());
    EXPECT_TRUE(rt::form<vizat2>().Visible());
    EXPECT_TRUE(h.world.boxes.empty());
}

// ---------------------------------------------------------------- program starts

TEST(TitleLauncher, PictureButtonsStartTheirProgramAndMinimise) {
    struct Case {
        const char* name;
        rt::Image mt::*picture;
        rt::Image mt::*twin;
        const char* program;
    };
    const Case cases[] = {
        {"audio player", &mt::Image1, &mt::Image7, "varlingplayer295"},
        {"photo album", &mt::Image2, &mt::Image8, "pelmivue"},
    };
    for (const Case& c : cases) {
        ProgFolder prog({c.program});
        Harness h;
        mt& f = ShownTitle();
        rt::testing::Press(f.*c.picture);
        EXPECT_TRUE((f.*c.twin).Visible()) << c.name;
        EXPECT_TRUE(h.world.started.empty());
        rt::testing::Release(f.*c.picture);
        ASSERT_EQ(h.world.started.size(), 1u) << c.name;
        EXPECT_EQ(h.world.started[0], prog.Path(c.program));
        EXPECT_TRUE((f.*c.picture).Visible());
        EXPECT_FALSE((f.*c.twin).Visible());
        EXPECT_EQ(f.WindowState(), rt::Form::Minimized) << c.name;
    }
}

// A missing outside program: nothing is said and the window is still minimised.
TEST(TitleLauncher, MissingProgramFailsQuietly) {
    ProgFolder prog({});
    Harness h;
    mt& f = ShownTitle();
    rt::testing::Click(f.Image1);
    EXPECT_TRUE(h.world.started.empty());
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(f.WindowState(), rt::Form::Minimized);
}

// The first click swaps the pictures, starts the code book and minimises; the second
// lands on the other picture and only swaps them back.
TEST(TitleLauncher, CodeBookPictureStartsOnceAndSwaps) {
    ProgFolder prog({"zeltan"});
    Harness h;
    mt& f = ShownTitle();
    rt::testing::Click(f.Image9);
    EXPECT_FALSE(f.Image9.Visible());
    EXPECT_TRUE(f.Image10.Visible());
    ASSERT_EQ(h.world.started.size(), 1u);
    EXPECT_EQ(h.world.started[0], prog.Path("zeltan"));
    EXPECT_EQ(f.WindowState(), rt::Form::Minimized);

    f.Show();
    rt::testing::Click(f.Image10);
    EXPECT_TRUE(f.Image9.Visible());
    EXPECT_FALSE(f.Image10.Visible());
    EXPECT_EQ(h.world.started.size(), 1u);
    EXPECT_EQ(f.WindowState(), rt::Form::Normal);

    rt::testing::Click(f.Image9);
    EXPECT_EQ(h.world.started.size(), 2u);
}

TEST(TitleLauncher, CodeBookSwapAndMinimiseAlsoWhenTheStartFails) {
    ProgFolder prog({});
    Harness h;
    mt& f = ShownTitle();
    rt::testing::Click(f.Image9);
    EXPECT_TRUE(h.world.started.empty());
    EXPECT_TRUE(f.Image10.Visible());
    EXPECT_EQ(f.WindowState(), rt::Form::Minimized);
}

// The web link with no program on the desktop to open web pages: the title's box says so.
TEST(TitleWebLink, WithoutAWebBrowserABoxSaysSo) {
    QTemporaryDir dir;
    rt::SetAppPath(dir.path());
    Harness h;
    h.world.browserPresent = false;
    h.world.answers.push_back(rt::vbOK);
    mt& f = ShownTitle();
    rt::testing::Click(f.Label8);
    rt::SetAppPath(QString());
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Не найдена программа для просмотра веб-страниц."));
    EXPECT_EQ(h.world.boxes[0].title, kTitle);
    EXPECT_TRUE(h.world.urls.empty());
    EXPECT_TRUE(f.Visible());
}

TEST(TitleLauncher, NoticeLabelStartsTheScreensaverWithoutMinimising) {
    ProgFolder prog({"tarvelle"});
    Harness h;
    mt& f = ShownTitle();
    rt::testing::Click(f.Label2);
    ASSERT_EQ(h.world.started.size(), 1u);
    EXPECT_EQ(h.world.started[0], prog.Path("tarvelle"));
    EXPECT_EQ(f.WindowState(), rt::Form::Normal);
    EXPECT_EQ(f.Label2.ToolTip(), QStringLiteral("Запуск календаря-заставки"));
}

}  // namespace
