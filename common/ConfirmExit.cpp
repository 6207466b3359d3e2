#include "ConfirmExit.h"

#include "runtime/forms/msgbox.h"

const QString kExitQuestion = QStringLiteral("Хотите сойти с борта ?");

int ConfirmExit(const QString& prompt, const QString& title) {
    return rt::MsgBox(prompt, rt::vbYesNo | rt::vbQuestion, title);
}
