#include "LaunchProgram.h"

#include "runtime/system/skip.h"
#include "runtime/desktop/shell.h"

bool LaunchProgram(const QString& commandLine) {
    return rt::Skip([&] { rt::Shell(commandLine); });
}
