#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
}  // namespace

void SetMsgBoxHook(std::function<int(const MsgBoxCall&)> hook) { g_hook = std::move(hook); }

int MsgBox(const QString& prompt, int style, const QString& title) {
    if (g_hook) return g_hook({prompt, style, title});
    QMessageBox box(Owner());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(prompt);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { const char* text; int result; QMessageBox::ButtonRole role; };
    std::vector<B> buttons;
    switch (style & 7) {
    case vbOKCancel: buttons = {{"ОК", vbOK, QMessageBox::AcceptRole}, {"Отмена", vbCancel, QMessageBox::RejectRole}}; break;
    case vbAbortRetryIgnore:
        buttons = {{"Прервать", vbAbort, QMessageBox::RejectRole}, {"Повтор", vbRetry, QMessageBox::AcceptRole},
                   {"Пропустить", vbIgnore, QMessageBox::AcceptRole}};
        break;
    case vbYesNoCancel:
        buttons = {{"Да", vbYes, QMessageBox::YesRole}, {"Нет", vbNo, QMessageBox::NoRole},
                   {"Отмена", vbCancel, QMessageBox::RejectRole}};
        break;
    case vbYesNo: buttons = {{"Да", vbYes, QMessageBox::YesRole}, {"Нет", vbNo, QMessageBox::NoRole}}; break;
    case vbRetryCancel: buttons = {{"Повтор", vbRetry, QMessageBox::AcceptRole}, {"Отмена", vbCancel, QMessageBox::RejectRole}}; break;
    default: buttons = {{"ОК", vbOK, QMessageBox::AcceptRole}}; break;
    }
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const B& b : buttons) made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.result);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [btn, result] : made)
        if (btn == clicked) return result;
    // Closed by Esc or the close box: the cancelling answer
    return (style & 7) == vbYesNo ? vbNo : ((style & 7) == vbOKOnly ? vbOK : vbCancel);
}

}  // namespace rt
