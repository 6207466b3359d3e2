#include "msgbox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "frame/frame.h"

namespace rt {

namespace {
std::function<int(const MsgBoxCall&)> g_hook;

// The box's owner, so that a window manager keeps it above the program's window (one
// that stays on top, too) rather than under it: the box or window the user works in,
// else the program's window in view, one that stays on top first.
QWidget* Owner() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized() || !w->isWindow() || w->windowType() == Qt::ToolTip ||
            w->windowType() == Qt::Popup)
            continue;
        if (w->windowFlags() & Qt::WindowStaysOnTopHint) return w;
        if (!shown) shown = w;
    }
    return shown;
}

// The width a window manager needs for the title: its text in a bold face at the larger
// of the desktop's and the classic caption's size, beside the icon and the buttons of
// the frame (minimise, maximise and close: those a manager may draw on a box too).
int TitleRoom(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int text = std::max(QFontMetrics(bold).horizontalAdvance(title),
                              QFontMetrics(MakeFont(CaptionFontSpec())).horizontalAdvance(title));
    const int button = GetSystemMetrics(SM_CXSIZE) + 6;
    return text + 4 * button + 4 * GetSystemMetrics(SM_CXFRAME);
}

// A box at least as wide as its title needs; the button row spans the box, so its least
// width widens the box.
void FitTitle(QMessageBox& box) {
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout()) return;
    const QMargins m = box.layout()->contentsMargins();
    buttons->setMinimumWidth(std::max(0, TitleRoom(box.windowTitle()) - m.left() - m.right()));
}
}  // namespace

void SetMsgBoxHook(std::function<int(const MsgBoxCall&)> hook) { g_hook = std::move(hook); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    if (g_hook) return g_hook({prompt, style, title});
    QMessageBox box(Owner());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(prompt);
    switch (style & 0x70) {
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    default: break;
    }
    struct B { const char* text; int result; QMessageBox::ButtonRole role; };
    std::vector<B> buttons;
    if ((style & 7) == vbYesNo)
        buttons = {{"Да", vbYes, QMessageBox::YesRole}, {"Нет", vbNo, QMessageBox::NoRole}};
    else
        buttons = {{"ОК", vbOK, QMessageBox::AcceptRole}};
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const B& b : buttons) made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.result);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    FitTitle(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [btn, result] : made)
        if (btn == clicked) return result;
    // Closed by Esc or the close box: the cancelling answer
    return (style & 7) == vbYesNo ? vbNo : vbOK;
}

}  // namespace rt
