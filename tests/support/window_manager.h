#pragma once
// A window manager on the test's display, as on a user's desktop: openbox, started for
// the test and ended with it; and what it tells about the windows it manages.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace window_manager {

inline QString Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The window ids of a WINDOW property ("NAME(WINDOW): window id # 0x..., 0x..."), of
// the root window or of a window, in order; none when it is not set.
inline QList<quint64> WindowIds(const QString& property, const QString& window = QString()) {
    const QStringList where =
        window.isEmpty() ? QStringList{QStringLiteral("-root")} : QStringList{QStringLiteral("-id"), window};
    const QString line = Output(QStringLiteral("xprop"), where + QStringList{property});
    QList<quint64> ids;
    if (!line.contains(QStringLiteral("window id #"))) return ids;
    const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(line.section('#', 1)); it.hasNext();)
        ids.append(it.next().captured().toULongLong(nullptr, 16));
    return ids;
}

// The windows of the display, lowest first, as the manager stacks them.
inline QList<quint64> Stacking() { return WindowIds(QStringLiteral("_NET_CLIENT_LIST_STACKING")); }

class Openbox {
public:
    Openbox() {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) return;
        process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // Running once it names itself on the root window
        for (int waited = 0; waited < 10000 && !Running(); waited += 100) QTest::qWait(100);
    }
    ~Openbox() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    bool Running() const {
        return process_.state() == QProcess::Running &&
               Output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                   .contains(QStringLiteral("window id"));
    }

private:
    QProcess process_;
};

}  // namespace window_manager
