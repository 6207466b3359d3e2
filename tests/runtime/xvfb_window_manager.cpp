// Forms and message boxes under a window manager (openbox), as on a user's desktop: a
// window of fixed border cannot be maximised or resized by the manager, a message box
// is wide enough for the manager to write its whole title, and the focused button shows
// the classic focus rectangle and is pressed by Enter and Space. With WM_SHOTS set to a
// folder, the screen is saved there for a look.
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "runtime/forms/controls.h"
#include "runtime/forms/msgbox.h"
#include "runtime/testing/testing.h"
#include "tests/support/window_manager.h"
#include "tests/support/screen_shots.h"

#include <X11/Xlib.h>  // after Qt: its macros clash with Qt's names

namespace {

QImage Screen() { return screen_shots::Screen(300); }
void Save(const QImage& screen, const QString& name) { screen_shots::Keep(screen, "WM_SHOTS", name); }

QString Property(QWidget* w, const char* name) {
    return window_manager::Output(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                                            QString::fromLatin1(name)});
}

// "program specified minimum size: 400 by 300" and the like, from WM_NORMAL_HINTS
QSize Hint(const QString& hints, const char* which) {
    const QRegularExpression re(QStringLiteral("%1 size: (\\d+) by (\\d+)").arg(QLatin1String(which)));
    const QRegularExpressionMatch m = re.match(hints);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// What the window menu's Maximize asks of the manager.
void AskToMaximise(QWidget* w) {
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w->winId();
    e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // add
    e.xclient.data.l[1] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[2] = static_cast<long>(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[3] = 1;  // a normal program asks
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}

class ProbeForm : public rt::Form {
public:
    ProbeForm() {
        SetCaption(QStringLiteral("Проба окна"));
        SetSize(6000, 4500);  // 400 x 300 pixels
        SetMaxButton(false);
        SetBackColor(rt::GetSysColor(rt::COLOR_ACTIVEBORDER));
        Command1.Move(600, 600, 2055, 375);
        Command1.SetCaption(QStringLiteral("Вычислить А и h"));
        Command1.Click = [this] { ++clicks1; };
        Command2.Move(600, 1500, 2055, 375);
        Command2.SetCaption(QStringLiteral("Очистить форму"));
        Command2.SetGraphical(true);
        Command2.SetBackColor(rt::RGB(255, 255, 192));
        Command2.Click = [this] { ++clicks2; };
    }
    rt::CommandButton Command1{this}, Command2{this};
    int clicks1 = 0, clicks2 = 0;
};

class UnderOpenbox : public ::testing::Test {
protected:
    static void SetUpTestSuite() { wm_ = new window_manager::Openbox; }
    static void TearDownTestSuite() {
        delete wm_;
        wm_ = nullptr;
    }
    void SetUp() override {
        if (!wm_->Running()) GTEST_SKIP() << "openbox is needed";
    }
    rt::testing::Harness h;
    static window_manager::Openbox* wm_;
};
window_manager::Openbox* UnderOpenbox::wm_ = nullptr;

TEST_F(UnderOpenbox, AFixedBorderWindowCannotBeMaximisedOrResized) {
    ProbeForm& w = rt::form<ProbeForm>();
    w.Move(rt::Twips(100), rt::Twips(80));
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(500);  // managed by now
    const QString hints = Property(&w, "WM_NORMAL_HINTS");
    EXPECT_EQ(Hint(hints, "minimum"), QSize(400, 300)) << hints.toStdString();
    EXPECT_EQ(Hint(hints, "maximum"), QSize(400, 300)) << hints.toStdString();
    const QString actions = Property(&w, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(actions.contains(QLatin1String(action))) << action;
    AskToMaximise(&w);
    QTest::qWait(500);
    EXPECT_EQ(w.size(), QSize(400, 300));
    EXPECT_EQ(w.WindowState(), rt::Form::Normal);
    // A size set by the program still holds, and the hints follow it
    w.SetSize(7500, 4500);
    QTest::qWait(300);
    EXPECT_EQ(w.size(), QSize(500, 300));
    EXPECT_EQ(Hint(Property(&w, "WM_NORMAL_HINTS"), "maximum"), QSize(500, 300));
}

// The manager writes a box's title beside its own buttons in its own (bold) font: a
// box as narrow as its text cut "МТ \"Варлинг-2008\"" to "МТ \"Ва… г-2008\"".
TEST_F(UnderOpenbox, AMessageBoxIsWideEnoughForItsTitle) {
    rt::SetMsgBoxHook({});  // real boxes
    struct Row {
        const char* title;
        const char* prompt;
        int style;
    } rows[] = {
        {"МТ \"Варлинг-2008\"", "Гром и молния!\nТаблицы уже на борту!", rt::vbExclamation},
        {"Ошибка звукового устройства", "Нет звука.", rt::vbOKOnly},
        {"МТ \"Варлинг-2008\"", "Хотите сойти с борта ?", rt::vbYesNo + rt::vbQuestion},
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        const QString title = QString::fromUtf8(r.title);
        int width = 0;
        QImage shot;
        // On a loaded machine (a whole CTest run beside it) the manager can take many
        // seconds to frame the box: look again until it stands framed on the screen, for
        // at most 30 s
        int looks = 0;
        std::function<void()> look = [&] {
            QWidget* box = QApplication::activeModalWidget();
            const bool framed = box && box->isVisible() && box->frameGeometry().width() > box->width();
            if (!framed && ++looks < 120) {
                QTimer::singleShot(250, look);
                return;
            }
            if (!box) return;
            QTest::qWait(300);
            width = box->frameGeometry().width();
            shot = Screen();
            if (auto* mb = qobject_cast<QMessageBox*>(box)) mb->buttons().first()->click();
        };
        QTimer::singleShot(800, look);
        rt::MsgBox(QString::fromUtf8(r.prompt), r.style, title);
        Save(shot, QStringLiteral("box_%1").arg(r.style));
        // The title's text and the manager's icon, three buttons and their padding
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 5 * 20) << "box " << width << " px wide";
    }
}

// Every other pixel of the rectangle three pixels inside the button's edge is in the
// inverse of the face's colour.
int FocusDots(const QImage& screen, QWidget* button) {
    const QRect r(button->mapToGlobal(QPoint(3, 3)), button->size() - QSize(6, 6));
    const QColor face = button->palette().color(QPalette::Button);
    const QColor dot(255 - face.red(), 255 - face.green(), 255 - face.blue());
    int dots = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y : {r.top(), r.bottom()})
            if (screen.pixelColor(x, y) == dot) ++dots;
    return dots;
}

void Key(const char* key) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)}), 0);
    QTest::qWait(200);
}

TEST_F(UnderOpenbox, TheFocusedButtonShowsItsRectangleAndEnterOrSpacePressesIt) {
    ProbeForm& w = rt::form<ProbeForm>();
    w.Move(rt::Twips(100), rt::Twips(80));
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Command1.setFocus();
    QImage screen = Screen();
    Save(screen, QStringLiteral("focus_first"));
    const int half = (w.Command1.width() - 6) / 2;  // dots along each of the two lines
    EXPECT_GE(FocusDots(screen, &w.Command1), 2 * half - 2);
    EXPECT_LE(FocusDots(screen, &w.Command2), 2);

    Key("Return");
    EXPECT_EQ(w.clicks1, 1);
    Key("space");
    EXPECT_EQ(w.clicks1, 2);
    Key("ctrl+Return");
    EXPECT_EQ(w.clicks1, 2);
    // Tab goes on in the designed order, and the rectangle with it
    Key("Tab");
    ASSERT_TRUE(w.Command2.hasFocus());
    screen = Screen();
    Save(screen, QStringLiteral("focus_second"));
    EXPECT_LE(FocusDots(screen, &w.Command1), 2);
    EXPECT_GE(FocusDots(screen, &w.Command2), 2 * half - 2);
    Key("KP_Enter");
    EXPECT_EQ(w.clicks2, 1);
    EXPECT_EQ(w.clicks1, 2);
}

}  // namespace
