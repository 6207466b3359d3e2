#include "files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "cp1251.h"
#include "error.h"

namespace rt {

namespace {
QString g_appPath;
}

QString NativePath(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    return p;
}

QString AppPath() {
    if (!g_appPath.isEmpty()) return g_appPath;
    return QCoreApplication::applicationDirPath();
}

void SetAppPath(const QString& folder) { g_appPath = folder; }

void TextFile::Open(const QString& path, Mode mode) {
    Close();
    path_ = NativePath(path);
    mode_ = mode;
    out_.clear();
    if (mode == Input) {
        auto in = std::make_unique<LineReader>(QFile::encodeName(path_).toStdString());
        if (!in->IsOpen()) throw Error("file not found: " + path_.toStdString());
        in_ = std::move(in);
    } else {
        QFile f(path_);
        QIODevice::OpenMode m = QIODevice::WriteOnly | (mode == Append ? QIODevice::Append : QIODevice::Truncate);
        if (!f.open(m)) throw Error("path/file access error: " + path_.toStdString());
    }
    open_ = true;
}

void TextFile::Close() {
    if (!open_) return;
    open_ = false;
    if (mode_ != Input && !out_.isEmpty()) {
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(out_);
    }
    out_.clear();
    in_.reset();
}

bool TextFile::Eof() const { return !open_ || mode_ != Input || in_->AtEnd(); }

QString TextFile::LineInput() {
    if (!open_ || mode_ != Input) throw Error("bad file mode");
    std::string line;
    if (!in_->Next(line)) throw Error("input past end of file");
    return FromCp1251(QByteArray::fromStdString(line));
}

void TextFile::PrintLine(const QString& text) {
    if (!open_ || mode_ == Input) throw Error("bad file mode");
    out_ += ToCp1251(text);
    out_ += "\r\n";
}

QString Dir(const QString& pattern) {
    QFileInfo fi(NativePath(pattern));
    QDir dir = fi.dir();
    QString wildcard = fi.fileName();
    QRegularExpression re(QRegularExpression::wildcardToRegularExpression(wildcard),
                          QRegularExpression::CaseInsensitiveOption);
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : names)
        if (re.match(n).hasMatch()) return n;
    return QString();
}

void Kill(const QString& path) {
    QString p = NativePath(path);
    if (!QFileInfo(p).isFile() || !QFile::remove(p)) throw Error("file not found: " + p.toStdString());
}

}  // namespace rt
