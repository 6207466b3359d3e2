// Two starts of the real program: the second shows the running-copy warning and
// ends; the first runs on untouched.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(SUITE_DIR "/vizat7");

// The ids of the windows whose name matches exactly, by xdotool.
QStringList WindowsNamed(const QString& name) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^") + QRegularExpression::escape(name) + '$'});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList WaitForWindows(const QString& name, int ms = 10000) {
    QStringList ids;
    for (int waited = 0; waited < ms && ids.isEmpty(); waited += 100) {
        ids = WindowsNamed(name);
        if (ids.isEmpty()) QTest::qWait(100);
    }
    return ids;
}

TEST(RunningCopy, SecondStartWarnsAndEndsFirstRunsOn) {
    if (!QFileInfo(kProgram).isExecutable()) GTEST_SKIP() << "vizat7 is not built";
    QTemporaryDir locks;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RT_LOCK_DIR"), locks.path());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    const QString title = QStringLiteral("Мореходные таблицы \"Варлинг-2008\". ВИЗАТ-3Э");
    const QString boxTitle = QStringLiteral("МТ \"Варлинг-2008\"");

    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(QStringLiteral(SUITE_DIR));
    first.start(kProgram, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QStringList firstWindows = WaitForWindows(title);
    ASSERT_EQ(firstWindows.size(), 1);
    EXPECT_TRUE(WindowsNamed(boxTitle).isEmpty());

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(QStringLiteral(SUITE_DIR));
    second.start(kProgram, {});
    ASSERT_TRUE(second.waitForStarted(5000));
    const QStringList boxes = WaitForWindows(boxTitle);
    ASSERT_EQ(boxes.size(), 1);
    // Only the warning: the second copy's window is never shown
    EXPECT_EQ(WindowsNamed(title), firstWindows);
    EXPECT_EQ(second.state(), QProcess::Running);

    // OK ends the second copy
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), boxes[0]});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // The first copy runs on with its window as it was
    QTest::qWait(300);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(WindowsNamed(title), firstWindows);
    EXPECT_TRUE(WindowsNamed(boxTitle).isEmpty());

    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished(5000);
    }
}

}  // namespace
