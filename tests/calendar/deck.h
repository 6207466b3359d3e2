#pragma once
// A temporary current folder for tarvelle, with the files of muz/ and Data/ a test
// names (empty ones unless given bytes), as the suite lays them out beside vizat7.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "runtime/desktop/desktop.h"

class Deck {
public:
    // (path relative to the folder, bytes)
    using Files = std::vector<std::pair<QString, QByteArray>>;
    explicit Deck(const Files& files = {}) : previous_(QDir::currentPath()) {
        for (const auto& [path, bytes] : files) Put(path, bytes);
        QDir::setCurrent(dir_.path());
    }
    // The sound service may still be reading the music
    ~Deck() {
        rt::WaitForSound();
        QDir::setCurrent(previous_);
    }
    void Put(const QString& path, const QByteArray& bytes) const {
        QDir(dir_.path()).mkpath(QFileInfo(path).path());
        QFile f(dir_.filePath(path));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The tune that the suite ships.
inline QByteArray ShippedTune() {
    QFile f(QStringLiteral(SUITE_TEST_DIR "/../calendar/data/muz/muzz.mid"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
