#include "keys.h"

#include "form.h"

namespace rt {

int VirtualKey(const QKeyEvent* e) {
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Pause: return 19;
    default: break;
    }
    // Other keys that type a character: its upper-case code
    QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32) return t[0].toUpper().unicode();
    return 0;
}

bool IsAltCommand(const QKeyEvent* e) {
    return (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::AltModifier;
}

int KeyAscii(const QKeyEvent* e) {
    if (IsAltCommand(e)) return 0;
    const Qt::KeyboardModifiers held = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Tab and Shift+Tab type their character where no control takes the focus on; with
    // Ctrl, nothing
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return held ? 0 : 9;
    default: break;
    }
    if (held == Qt::ControlModifier) {
        // Ctrl with a letter or with one of [ \ ] ^ _ types its control code (1 to 31);
        // with a digit or another key, nothing
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Underscore) return e->key() & 0x1F;
        return 0;
    }
    QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() != 127) return t[0].unicode();
    return 0;
}

int ShiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

}  // namespace rt
