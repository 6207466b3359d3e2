#pragma once
// Tests on displays of given sizes: this test program runs again inside a display of
// each size of its own (xvfb-run), where TARVELLE_SCREEN names the size.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace displays {

inline bool InOwnDisplay() { return !qEnvironmentVariableIsEmpty("TARVELLE_SCREEN"); }

// Runs the tests of `filter` in a display of each size ("1920x1080"); each run must pass
// all `tests` of them.
inline void RunEach(const QStringList& sizes, const QString& filter, int tests, int msEach = 100000) {
    for (const QString& size : sizes) {
        SCOPED_TRACE(size.toStdString());
        QProcess inner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVELLE_SCREEN"), size);
        inner.setProcessEnvironment(env);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        inner.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                                 QStringLiteral("-screen 0 %1x24").arg(size),
                                                 QCoreApplication::applicationFilePath(),
                                                 QStringLiteral("--gtest_filter=") + filter});
        ASSERT_TRUE(inner.waitForFinished(msEach));
        const QString out = QString::fromUtf8(inner.readAll());
        EXPECT_EQ(inner.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] %1 test").arg(tests))) << out.toStdString();
    }
}

}  // namespace displays
