#include "testing.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include "runtime/system/error.h"
#include "runtime/system/datetime.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/random.h"
#include "runtime/system/text.h"
#include "runtime/desktop/shell.h"
#include "runtime/desktop/url.h"
#include "runtime/forms/print.h"

namespace rt::testing {

Harness::Harness(const QDateTime& start) {
    vclock::Enable(start);
    SetMsgBoxHook([this](const MsgBoxCall& call) {
        world.boxes.push_back(call);
        if (world.answers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << call.prompt.toStdString();
            return (call.style & 7) == vbYesNo ? int(vbNo) : int(vbOK);
        }
        int a = world.answers.front();
        world.answers.pop_front();
        return a;
    });
    SetPrintHook([this](const QImage& page) {
        if (!world.printerPresent) throw Error("no printer");
        world.printed.push_back(page);
    });
    SetShellHook([this](const QString& program, const QString& folder) {
        world.started.push_back(program);
        world.startedIn.push_back(folder);
    });
    SetUrlHook([this](const QString& url) {
        if (!world.browserPresent) throw NoWebBrowser();
        world.urls.push_back(url);
    });
    SetEndHook([this] { ++world.ends; });
    SetSoundHook([this](const QString& command) { world.sounds.push_back(command); });
    SetKeyboardService(&world.keyboard);
}

namespace {
// Every form let go, with the hooks still in place: the box of a sound command that
// failed late still comes to the script. Then the copy that ran ends (a later one
// starts as a first copy) and the hooks, stand-ins and the virtual clock go.
void LetGoAndUnhook() {
    ReleaseAllForms();
    WaitForSound();
    Flush();
    ReleaseRunningCopyLocks();
    SetMsgBoxHook({});
    SetPrintHook({});
    SetShellHook({});
    SetUrlHook({});
    SetEndHook({});
    SetStopEnding({});
    SetSoundHook({});
    SetKeyboardService(nullptr);
    vclock::Disable();
}
}  // namespace

Harness::~Harness() {
    LetGoAndUnhook();
    if (!world.answers.empty()) ADD_FAILURE() << world.answers.size() << " scripted answers were not used";
}

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
const QString& StartFolder() {
    static const QString folder = QDir::currentPath();
    return folder;
}
const bool kStartFolderKept = (StartFolder(), true);
}  // namespace

void AtEachTestEnd(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAfterTest() {
    LetGoAndUnhook();
    SetClock({});
    SetAppPath(QString());
    QDir::setCurrent(StartFolder());
    SetDecimalSeparator(QChar(0));
    RandomizeWith(kFirstSeed);
    for (const auto& reset : Resets()) reset();
}

void Harness::Run(const std::function<void()>& code) { Dispatch(code); }

static QPoint Centre(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

void Click(Control& c, Qt::MouseButton b) {
    Press(c, b);
    Release(c, b);
}

void Press(Control& c, Qt::MouseButton b) { QTest::mousePress(c.Widget(), b, Qt::NoModifier, Centre(c.Widget())); }

void Release(Control& c, Qt::MouseButton b) { QTest::mouseRelease(c.Widget(), b, Qt::NoModifier, Centre(c.Widget())); }

// As the window system delivers one: press, release, double click, release.
void DoubleClick(Control& c) {
    QWidget* w = c.Widget();
    const QPoint at = Centre(w);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

void ReleaseOver(QWidget* w, Qt::MouseButton b) { QTest::mouseRelease(w, b, Qt::NoModifier, Centre(w)); }

void MoveMouse(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void ClickButton(CommandButton& b) { QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, Centre(&b)); }

void ClickCloseBox(Form& f) {
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, CaptionLayoutOf(f).closeButton.center());
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
}

void KeyUp(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods) {
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        if (ch == '\b') {
            Key(w, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
            continue;
        }
        Qt::Key key = Qt::Key_unknown;
        char16_t u = ch.toUpper().unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ') key = Qt::Key(u);
        Key(w, key, ch.isUpper() && ch.unicode() < 128 ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
    }
}

void Pick(ComboBox& c, int index) {
    Dispatch([&] {
        c.setCurrentIndex(index);
        emit c.activated(index);
    });
}

void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QColor PixelOf(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

}  // namespace rt::testing
