#include "CheckRunningCopy.h"

#include "runtime/system/process.h"
#include "runtime/forms/msgbox.h"

void CheckRunningCopy(const QString& programName, const QString& secondLine, const QString& title) {
    if (!rt::PrevInstance(programName)) return;
    if (!secondLine.isEmpty())
        rt::MsgBox(QStringLiteral("Гром и молния!") + QChar(10) + secondLine, rt::vbOKOnly | rt::vbExclamation, title);
    rt::End();
}
