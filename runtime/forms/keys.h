#pragma once
// Key codes of the classic forms: virtual-key codes for KeyDown/KeyUp, character
// codes for KeyPress.
#include <QKeyEvent>

namespace rt {

enum VirtualKeys {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40,
    vbKeyF1 = 112, vbKeyF10 = 121, vbKeyF12 = 123,
};

// The virtual-key code of a key event (0 when it has none).
int VirtualKey(const QKeyEvent* e);
// The character code a key types (letters, digits, punctuation, Space, Enter, Esc,
// Backspace, Tab, Ctrl with a letter or with [ \ ] ^ _); 0 for keys that type none, Alt
// with any key and Ctrl with a digit or other punctuation among them. Ctrl with Alt
// (AltGr) types as the layout says. A Tab reaches a handler only where no control takes
// the focus from it.
int KeyAscii(const QKeyEvent* e);
int ShiftOf(Qt::KeyboardModifiers m);
// Alt held without Ctrl: the key is a command to the window and types nothing, in a
// text box neither.
bool IsAltCommand(const QKeyEvent* e);

}  // namespace rt
