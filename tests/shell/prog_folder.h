#pragma once
// The suite's folder with the programs that vizat7 starts under prog/, as the suite is
// laid out (programs not named are missing), made the program's folder; and, as the
// current folder, a stranger's folder with a planted prog/ that holds every one of
// them, which must never be started.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "runtime/system/files.h"

class ProgFolder {
public:
    explicit ProgFolder(const QStringList& programs) : previous_(QDir::currentPath()) {
        for (const char* p : {"varlingplayer295", "pelmivue", "zeltan", "tarvelle", "calc"})
            Plant(planted_.path(), QString::fromLatin1(p));
        for (const QString& p : programs) Plant(dir_.path(), p);
        rt::SetAppPath(dir_.path());
        QDir::setCurrent(planted_.path());
    }
    ~ProgFolder() {
        QDir::setCurrent(previous_);
        rt::SetAppPath(QString());
    }
    // The absolute path under which a started program is recorded.
    QString Path(const QString& program) const { return dir_.path() + QStringLiteral("/prog/") + program; }
    // The suite's folder, where its programs start.
    QString Folder() const { return dir_.path(); }
    // The stranger's folder, current while this lives.
    QString Stranger() const { return planted_.path(); }

private:
    static void Plant(const QString& folder, const QString& program) {
        QDir(folder).mkpath(QStringLiteral("prog"));
        QFile f(folder + QStringLiteral("/prog/") + program);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir dir_, planted_;
    QString previous_;
};
