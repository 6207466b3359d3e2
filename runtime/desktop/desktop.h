#pragma once
// Desktop services: keyboard layout and sound commands.
#include <QString>
#include <QStringList>
#include <functional>

namespace rt {

// The keyboard service of a desktop: its layout groups and the locked one.
class KeyboardService {
public:
    virtual ~KeyboardService() = default;
    // The names of the groups in group order, such as "English (US)", "Russian".
    virtual QStringList GroupNames() = 0;
    // The locked group; -1 when it cannot be read.
    virtual int LockedGroup() = 0;
    virtual void LockGroup(int group) = 0;
};

// Makes the US English layout the program's own input layout where the desktop lets
// a program choose (X11 with a "us" layout group); elsewhere nothing happens. The
// group is locked while a window of the program is active; the user's group comes
// back when the program's windows lose the focus and when the program ends. A group
// the user picks while the program is active stays, and is the program's from then
// on. Returns true when the desktop has a US group.
bool SelectUsKeyboardLayout();
// The program's windows took (true) or lost (false) the desktop's focus: called on the
// application's state changes (and by tests).
void KeyboardFocus(bool programActive);
// Gives the user's group back: the program ends.
void ReleaseKeyboardLayout();
// A stand-in in place of the desktop's keyboard service (tests), nullptr for the
// desktop's own; the program's group is forgotten.
void SetKeyboardService(KeyboardService* service);

// A sound command: "play \"path\"" or "stop \"path\"" (WAV, MP3, MIDI). The sound
// service carries the commands out on a thread of its own, in the order they came, so
// that opening the device and loading the music never hold up the program: a command
// it cannot take (a missing file, an unknown verb) shows its message box at once and
// returns false; a file that turns out not to play shows the box a moment later, on
// the program's thread, and the program goes on without music.
bool MciExecute(const QString& command);
// Sees every command as it is given (tests).
void SetSoundHook(std::function<void(const QString& command)> hook);
// Waits until the service has carried out every command given so far (tests); the
// box of a failed one is then waiting in the program's event queue.
void WaitForSound();

}  // namespace rt
