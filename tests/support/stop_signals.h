#pragma once
// A real program of the suite asked to stop by the desktop: SIGTERM, SIGINT or SIGHUP
// ends it as its close box would, at once and asking nothing, with a clean exit code;
// its running-copy lock goes with it, so the next start runs.
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

#include "two_starts.h"

namespace stop_signals {

struct Signal {
    int number;
    const char* name;
};
inline constexpr Signal kSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// Starts `program` from `folder` once for each signal, with one lock folder for all the
// starts. `title` names its window; `running` waits, once the window shows, for what
// should be going on when the signal comes (the music, say).
inline void ExpectEachEndsIt(const QString& program, const QString& folder, const QString& title,
                             const QStringList& settings = {},
                             const std::function<void(two_starts::Program&)>& running = {}) {
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << program.toStdString() << " is not built";
    QTemporaryDir locks;
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        two_starts::Program copy(program, folder, locks, settings);
        ASSERT_TRUE(copy.process.waitForStarted(5000));
        // A copy still holding the lock would make this one end as a second copy
        ASSERT_EQ(two_starts::WaitForWindows(title).size(), 1);
        if (running) running(copy);
        ASSERT_EQ(copy.process.state(), QProcess::Running);
        ASSERT_EQ(::kill(static_cast<pid_t>(copy.process.processId()), s.number), 0);
        ASSERT_TRUE(copy.process.waitForFinished(5000)) << "still running";
        EXPECT_EQ(copy.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.process.exitCode(), 0);
        EXPECT_TRUE(two_starts::WindowsNamed(title).isEmpty());
    }
}

}  // namespace stop_signals
