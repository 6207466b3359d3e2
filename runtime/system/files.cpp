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
    data_.clear();
    out_.clear();
    pos_ = 0;
    if (mode == Input) {
        QFile f(path_);
        if (!f.open(QIODevice::ReadOnly)) throw Error("file not found: " + path_.toStdString());
        data_ = f.readAll();
        // A trailing Ctrl+Z ends the text as in old DOS files
        int z = data_.indexOf('\x1A');
        if (z >= 0) data_.truncate(z);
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
    data_.clear();
}

bool TextFile::Eof() const { return !open_ || mode_ != Input || pos_ >= data_.size(); }

QString TextFile::LineInput() {
    if (!open_ || mode_ != Input) throw Error("bad file mode");
    if (pos_ >= data_.size()) throw Error("input past end of file");
    int end = pos_;
    while (end < data_.size() && data_[end] != '\r' && data_[end] != '\n') ++end;
    QString line = FromCp1251(data_.mid(pos_, end - pos_));
    pos_ = end;
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return line;
}

QString TextFile::InputItem() {
    if (!open_ || mode_ != Input) throw Error("bad file mode");
    auto blank = [&](int k) { return data_[k] == ' ' || data_[k] == '\t'; };
    auto eol = [&](int k) { return data_[k] == '\r' || data_[k] == '\n'; };
    // Skip blanks and empty lines before the item
    while (pos_ < data_.size() && (blank(pos_) || eol(pos_))) ++pos_;
    if (pos_ >= data_.size()) throw Error("input past end of file");
    QByteArray item;
    if (data_[pos_] == '"') {
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"' && !eol(pos_)) item += data_[pos_++];
        if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
        while (pos_ < data_.size() && blank(pos_)) ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && !eol(pos_)) item += data_[pos_++];
        while (!item.isEmpty() && (item.endsWith(' ') || item.endsWith('\t'))) item.chop(1);
    }
    // Eat the separator: a comma, or the line's end
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else {
        if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
    return FromCp1251(item);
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
