#pragma once
// Test support: scripted message boxes, print and program-start sinks, the virtual
// clock, driving controls, and a fixture that puts it all in place.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

#include "row_name.h"
#include "runtime/desktop/desktop.h"
#include "runtime/forms/app.h"
#include "runtime/forms/controls.h"
#include "runtime/forms/msgbox.h"
#include "runtime/forms/timer.h"

namespace rt::testing {

// A desktop's keyboard: its groups, the locked one, and every lock asked for. As
// set up, a Russian user's: US and Russian, Russian locked.
struct StandInKeyboard : KeyboardService {
    QStringList groups{QStringLiteral("English (US)"), QStringLiteral("Russian")};
    int locked = 1;
    std::vector<int> locks;
    QStringList GroupNames() override { return groups; }
    int LockedGroup() override { return locked; }
    void LockGroup(int group) override {
        locks.push_back(group);
        if (group >= 0 && group < groups.size()) locked = group;
    }
};

// Everything a test can see of the program's effects on the world.
struct World {
    std::deque<int> answers;             // message-box answers, in order
    std::vector<MsgBoxCall> boxes;       // every box shown
    std::vector<QImage> printed;         // every printed page
    bool printerPresent = true;          // false: printing fails as with no printer
    std::vector<QString> started;        // programs started (absolute paths)
    std::vector<QString> startedIn;      // the folder each was started in
    std::vector<QString> urls;           // addresses handed to the browser
    bool browserPresent = true;          // false: no program opens web pages
    std::vector<QString> sounds;         // sound commands, as given
    int ends = 0;                        // how often the program ended at once
    StandInKeyboard keyboard;            // the desktop's keyboard service
};

// Installs the hooks (message boxes, printer, program start, browser, ending), the
// keyboard stand-in and the virtual clock; on destruction lets every form go and removes the hooks.
class Harness {
public:
    explicit Harness(const QDateTime& start = QDateTime(QDate(2026, 12, 15), QTime(12, 0, 0)));
    ~Harness();
    World world;
    // Runs code as the event dispatch would: an EndSignal is counted in world.ends.
    void Run(const std::function<void()>& code);
};

// After every test, whether it used a Harness or not, the test program's main() puts
// back what a program starts with, so that a test program passes run whole, in any
// order: no form loaded, no running-copy lock held, the program's folder and the
// current folder as at the start, the user's decimal separator, the first seed of the
// random sequence, the system clock, no hooks. What a program's own modules keep
// (their module variables) is put back by a reset its tests add here, once:
//   static const bool reset = (rt::testing::AtEachTestEnd([] { ... }), true);
void AtEachTestEnd(std::function<void()> reset);
// Puts it all back now; main() runs it after each test.
void ResetAfterTest();

// Fires due timers over the next ms of virtual time.
inline void Advance(std::int64_t ms) { vclock::Advance(ms); }

// Mouse on controls: press and release at the centre (or at a twip position).
void Click(Control& c, Qt::MouseButton b = Qt::LeftButton);
void Press(Control& c, Qt::MouseButton b = Qt::LeftButton);
void Release(Control& c, Qt::MouseButton b = Qt::LeftButton);
void DoubleClick(Control& c);
// A press on one control released over a widget elsewhere.
void ReleaseOver(QWidget* w, Qt::MouseButton b = Qt::LeftButton);
void MoveMouse(QWidget* w, QPoint at);
void ClickButton(CommandButton& b);
// Clicks the close box of a bordered form's caption.
void ClickCloseBox(Form& f);
// Types text into a widget key by key, Cyrillic included; '\b' is Backspace.
void Type(QWidget* w, const QString& text);
void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString());
void KeyUp(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Picks a combo entry as a user would.
void Pick(ComboBox& c, int index);

// Lets deferred deletions run.
void Flush();

// A colour of a pixel of a widget as it is drawn now.
QColor PixelOf(QWidget* w, QPoint at);

}  // namespace rt::testing
