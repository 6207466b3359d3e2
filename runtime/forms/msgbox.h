#pragma once
// Message boxes with Russian button texts. Tests answer them by a script.
#include <QString>
#include <functional>

namespace rt {

enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows the box modally and returns the answer.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

struct MsgBoxCall {
    QString prompt;
    int style;
    QString title;
};
// When set, boxes go to the hook instead of the screen (tests).
void SetMsgBoxHook(std::function<int(const MsgBoxCall&)> hook);

}  // namespace rt
