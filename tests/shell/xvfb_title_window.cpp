// The title window on a real display, driven by the X server's own pointer and
// keyboard: picture buttons, the hidden picture and what counts as idle.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "mt.h"
#include "runtime/desktop/url.h"
#include "runtime/system/files.h"
#include "runtime/testing/testing.h"
#include "spr.h"

using rt::testing::Harness;

namespace {

// Runs xdotool, then lets the window take the events it caused.
void X(const QStringList& args) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
    QTest::qWait(150);
}

QStringList At(QWidget* w, QPoint local) {
    QPoint g = w->mapToGlobal(local);
    return {QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y())};
}
QStringList AtCentre(rt::Control& c) { return At(c.Widget(), c.Widget()->rect().center()); }

class RealTitle : public ::testing::Test {
protected:
    Harness h;
    mt& f = [] () -> mt& {
        mt& t = rt::form<mt>();
        t.Show();
        return t;
    }();
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::qWait(100);
    }
};

// The press hides the picture under the pointer; its release still reaches it.
TEST_F(RealTitle, AboutPictureClickShowsTheAboutBox) {
    X(AtCentre(f.Image3) << QStringLiteral("click") << QStringLiteral("1"));
    ASSERT_TRUE(rt::loaded<spr>());
    EXPECT_TRUE(rt::form<spr>().Visible());
    EXPECT_TRUE(f.Image3.Visible());
    EXPECT_FALSE(f.Image6.Visible());
}

TEST_F(RealTitle, ExitPictureReleasedElsewhereStillAsks) {
    for (const char* button : {"1", "3"}) {
        h.world.answers.push_back(rt::vbNo);
        X(AtCentre(f.Image4) << QStringLiteral("mousedown") << QString::fromLatin1(button));
        EXPECT_FALSE(f.Image4.Visible());
        EXPECT_TRUE(f.Image5.Visible());
        X(AtCentre(f.Label5) << QStringLiteral("mouseup") << QString::fromLatin1(button));
        EXPECT_EQ(h.world.boxes.size(), button[0] == '1' ? 1u : 2u) << "button " << button;
        EXPECT_TRUE(f.Image4.Visible());
        EXPECT_FALSE(f.Image5.Visible());
    }
    EXPECT_EQ(h.world.ends, 0);
}

// Movement over the background resets the idle count; over the title label and the
// pictures it does not.
TEST_F(RealTitle, OnlyTheBackgroundCountsAsMovement) {
    X(At(f.Client(), QPoint(20, 60)));
    rt::testing::Advance(120'000);
    ASSERT_EQ(f.idleTicks, 120);
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label5, &f.Image1, &f.Image2, &f.Label8}) {
        X(AtCentre(*c));
        X(At(c->Widget(), c->Widget()->rect().center() + QPoint(3, 2)));
    }
    EXPECT_EQ(f.idleTicks, 120);
    X(At(f.Client(), QPoint(30, 300)));
    EXPECT_EQ(f.idleTicks, 0);
}

TEST_F(RealTitle, F10HoldsTheHiddenPicture) {
    f.activateWindow();
    QTest::qWait(100);
    X({QStringLiteral("keydown"), QStringLiteral("F10")});
    EXPECT_TRUE(f.Image11.Visible());
    X({QStringLiteral("keyup"), QStringLiteral("F10")});
    EXPECT_FALSE(f.Image11.Visible());
}

// The web link on a desktop with no program to open web pages (none on the search
// path, none named): the desktop's own look-up finds nothing, and a box says so.
TEST_F(RealTitle, WebLinkWithoutABrowserSaysSo) {
    QTemporaryDir dir, empty;
    const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER"), preferred = qgetenv("DEFAULT_BROWSER");
    qputenv("PATH", QFile::encodeName(empty.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    rt::SetUrlHook({});
    rt::SetAppPath(dir.path());
    h.world.answers.push_back(rt::vbOK);
    rt::testing::Click(f.Label8);
    rt::SetAppPath(QString());
    qputenv("PATH", path);
    if (!browser.isNull()) qputenv("BROWSER", browser);
    if (!preferred.isNull()) qputenv("DEFAULT_BROWSER", preferred);
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Не найдена программа для просмотра веб-страниц."));
    EXPECT_EQ(h.world.boxes[0].title, QStringLiteral("МТ \"Варлинг-2008\""));
}

}  // namespace
