#pragma once
// Real programs of the suite on the display: started from the suite's folder with a
// lock folder of their own, found by their windows' names. Two starts of a program:
// the second shows the running-copy warning and ends after OK; the first runs on.
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace two_starts {

// The ids of the visible windows whose name matches exactly, by xdotool.
inline QStringList WindowsNamed(const QString& name) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                        QStringLiteral("^") + QRegularExpression::escape(name) + '$'});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

inline QStringList WaitForWindows(const QString& name, int ms = 10000) {
    QStringList ids;
    for (int waited = 0; waited < ms && ids.isEmpty(); waited += 100) {
        ids = WindowsNamed(name);
        if (ids.isEmpty()) QTest::qWait(100);
    }
    return ids;
}

// A started program of the suite, ended when it goes out of scope. On the display,
// unless `settings` (NAME=value each) choose otherwise; `inChild` runs in the new
// process before the program (limits, say).
class Program {
public:
    Program(const QString& path, const QString& folder, const QTemporaryDir& locks, const QStringList& settings = {},
            const std::function<void()>& inChild = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RT_LOCK_DIR"), locks.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const QString& kv : settings) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder);
        if (inChild) process.setChildProcessModifier(inChild);
        process.start(path, {});
    }
    ~Program() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QProcess process;
};

// Starts `program` twice from `folder`; `title` names its window, `boxTitle` the warning.
inline void ExpectSecondStartWarnsAndEnds(const QString& program, const QString& folder, const QString& title,
                                          const QString& boxTitle) {
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << program.toStdString() << " is not built";
    QTemporaryDir locks;
    Program first(program, folder, locks);
    ASSERT_TRUE(first.process.waitForStarted(5000));
    const QStringList firstWindows = WaitForWindows(title);
    ASSERT_EQ(firstWindows.size(), 1);
    EXPECT_TRUE(WindowsNamed(boxTitle).isEmpty());

    Program second(program, folder, locks);
    ASSERT_TRUE(second.process.waitForStarted(5000));
    const QStringList boxes = WaitForWindows(boxTitle);
    ASSERT_EQ(boxes.size(), 1);
    // Only the warning: the second copy's window is never shown
    EXPECT_EQ(WindowsNamed(title), firstWindows);
    EXPECT_EQ(second.process.state(), QProcess::Running);

    // OK ends the second copy
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), boxes[0]});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(second.process.waitForFinished(10000));
    EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process.exitCode(), 0);

    // The first copy runs on with its window as it was
    QTest::qWait(300);
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_EQ(WindowsNamed(title), firstWindows);
    EXPECT_TRUE(WindowsNamed(boxTitle).isEmpty());
}

}  // namespace two_starts
