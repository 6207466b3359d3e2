#include "process.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "desktop/url.h"
#include "error.h"
#include "files.h"

namespace rt {

namespace {
std::function<void()> g_endHook;
std::function<void(const QString&, const QString&)> g_shellHook;

QString ResolveProgram(const QString& command) {
    QString p = NativePath(command.trimmed());
    QFileInfo fi(QDir::current(), p);
    if (fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
    if (p.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        QFileInfo bare(QDir::current(), p.left(p.size() - 4));
        if (bare.isFile() && bare.isExecutable()) return bare.absoluteFilePath();
    }
    return QString();
}
}  // namespace

void Shell(const QString& commandLine) {
    static const QString kOpenUrl = QStringLiteral("rundll32.exe shdocvw.dll,OpenURL ");
    if (commandLine.startsWith(kOpenUrl, Qt::CaseInsensitive)) {
        OpenUrlShortcut(commandLine.mid(kOpenUrl.size()));
        return;
    }
    QString program = ResolveProgram(commandLine);
    if (program.isEmpty()) throw Error("file not found: " + commandLine.toStdString());
    QString cwd = QDir::currentPath();
    if (g_shellHook) {
        g_shellHook(program, cwd);
        return;
    }
    if (!QProcess::startDetached(program, {}, cwd)) throw Error("cannot start " + program.toStdString());
}

QString LockFolder() {
    QByteArray env = qgetenv("RT_LOCK_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QFileInfo(QString::fromLocal8Bit(xdg)).isWritable()) return QString::fromLocal8Bit(xdg);
    return QDir::tempPath() + QStringLiteral("/varling-") + QString::number(getuid());
}

bool PrevInstance(const QString& programName) {
    // Locks this process already holds: asking again is not another copy
    static QStringList held;
    QString folder = LockFolder();
    QDir().mkpath(folder);
    QString file = folder + '/' + programName + QStringLiteral(".lock");
    if (held.contains(file)) return false;
    QByteArray path = QFile::encodeName(file);
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;  // no place for a lock: nothing to compare with
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {  // ours now, held until exit
        held.append(file);
        return false;
    }
    int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK;
}

void End() { throw EndSignal{}; }

void SetEndHook(std::function<void()> hook) { g_endHook = std::move(hook); }

void EndCaught() {
    if (g_endHook) {
        g_endHook();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

void SetShellHook(std::function<void(const QString&, const QString&)> hook) { g_shellHook = std::move(hook); }

}  // namespace rt
