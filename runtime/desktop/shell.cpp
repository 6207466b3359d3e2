#include "shell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "system/error.h"
#include "system/files.h"
#include "url.h"

namespace rt {

namespace {
std::function<void(const QString&, const QString&)> g_shellHook;

// A relative command line names a program below the program's own folder, never one
// below whatever folder the program was started from.
QString ResolveProgram(const QString& command, const QDir& base) {
    QString p = NativePath(command.trimmed());
    if (p.isEmpty()) return QString();
    QFileInfo fi(base, p);
    if (fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
    if (p.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        QFileInfo bare(base, p.left(p.size() - 4));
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
    const QString folder = QDir(AppPath()).absolutePath();
    QString program = ResolveProgram(commandLine, QDir(folder));
    if (program.isEmpty()) throw Error("file not found: " + commandLine.toStdString());
    if (g_shellHook) {
        g_shellHook(program, folder);
        return;
    }
    if (!QProcess::startDetached(program, {}, folder)) throw Error("cannot start " + program.toStdString());
}

void SetShellHook(std::function<void(const QString&, const QString&)> hook) { g_shellHook = std::move(hook); }

}  // namespace rt
