#pragma once
// Message boxes with Russian button texts. Tests answer them by a script.
#include <QString>
#include <functional>

namespace rt {

// The button sets and icons the suite's boxes use.
enum MsgBoxStyle { vbOKOnly = 0, vbYesNo = 4, vbQuestion = 32, vbExclamation = 48 };
enum MsgBoxResult { vbOK = 1, vbYes = 6, vbNo = 7 };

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
