#pragma once
// A temporary current folder with the programs that vizat7 starts under prog/, as
// the suite is laid out; programs not named are missing.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class ProgFolder {
public:
    explicit ProgFolder(const QStringList& programs) : previous_(QDir::currentPath()) {
        QDir(dir_.path()).mkpath(QStringLiteral("prog"));
        for (const QString& p : programs) {
            QFile f(Path(p));
            f.open(QIODevice::WriteOnly);
            f.write("#!/bin/sh\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QDir::setCurrent(dir_.path());
    }
    ~ProgFolder() { QDir::setCurrent(previous_); }
    // The absolute path under which a started program is recorded.
    QString Path(const QString& program) const { return dir_.path() + QStringLiteral("/prog/") + program; }

private:
    QTemporaryDir dir_;
    QString previous_;
};
