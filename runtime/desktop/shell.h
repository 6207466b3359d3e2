#pragma once
// Program start by a command line, and the URL opener's command.
#include <QString>
#include <functional>

namespace rt {

// Starts a program by a command line: backslashes become slashes, a relative path
// is taken from the program's own folder (AppPath), not from the current directory,
// "x.exe" falls back to "x"; detached, no shell, no arguments added, started in the
// program's folder, so that it finds the suite's data there whatever folder this
// program was started from. A failed start fails (rt::Error).
// "rundll32.exe shdocvw.dll,OpenURL <file>" goes to the URL opener.
void Shell(const QString& commandLine);

// Program start is handed here instead of the system when set (tests).
void SetShellHook(std::function<void(const QString& program, const QString& workDir)> hook);

}  // namespace rt
