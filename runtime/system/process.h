#pragma once
// The running-copy test and ending at once.
#include <QByteArray>
#include <QString>

namespace rt {

// True when another copy of this program runs for the same user. The first copy keeps
// its lock for its whole life; a lock left by a killed process does not count.
//
// The lock is a lock file in a folder of the user's alone ($RT_LOCK_DIR when set, else
// the user's runtime folder, else a private folder of the user's among the temporary
// files, made when missing), and beside it a name of the program's in the abstract
// socket space. A folder or lock file that is a link, another user's or open to
// others' writing is not used, and a name another user took is passed over: another
// user can neither keep a copy out nor make one refuse to start. When no lock at all
// can be had the copy runs, and says so on its error output.
bool PrevInstance(const QString& programName);

// Lets go of every lock that PrevInstance took in this process (at the end of the
// program, before it goes): a copy started after it runs.
void ReleaseRunningCopyLocks();

// The n-th name (0 first) in the abstract socket space that a copy of the program tries,
// without its leading zero byte: "varling.<uid>.<scope>.<n>.<program>", the scope
// "user" or taken from $RT_LOCK_DIR.
constexpr int kRunningCopyNames = 8;
QByteArray RunningCopyName(const QString& program, int n);

// The user's runtime folder ($XDG_RUNTIME_DIR) when it is a folder of the user's that
// nobody else can write to, else empty.
QString UserRuntimeFolder();

// Ends the program at once: no closing handler runs. Throws rt::EndSignal, which the
// event dispatch (or rt::Run) turns into the end of the process.
[[noreturn]] void End();

}  // namespace rt
