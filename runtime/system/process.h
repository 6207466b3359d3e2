#pragma once
// Program start, the running-copy test and ending at once.
#include <QString>
#include <functional>

namespace rt {

// Starts a program by a command line: backslashes become slashes, a relative path
// is taken from the current directory, "x.exe" falls back to "x"; detached, no shell,
// no arguments added, current directory inherited. A failed start fails (rt::Error).
// "rundll32.exe shdocvw.dll,OpenURL <file>" goes to the URL opener.
void Shell(const QString& commandLine);

// True when another copy of this program runs for the same user. The first copy
// keeps its lock for its whole life; a lock left by a killed process does not count.
bool PrevInstance(const QString& programName);
// Folder of the lock files: $RT_LOCK_DIR, else the user's runtime folder.
QString LockFolder();

// Ends the program at once: no closing handler runs. Throws rt::EndSignal, which the
// event dispatch (or rt::Run) turns into the end of the process.
[[noreturn]] void End();

// Called instead of ending the process when set (tests).
void SetEndHook(std::function<void()> hook);
// What the dispatch does with an EndSignal it caught.
void EndCaught();

// Program start is handed here instead of the system when set (tests).
void SetShellHook(std::function<void(const QString& program, const QString& workDir)> hook);

}  // namespace rt
