#include "files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// What this process last wrote at each path (by the path's absolute form): a digest
// of the bytes, so that reading the path back takes only those bytes.
QMutex g_writtenLock;
QHash<QString, QByteArray>& Written() {
    static QHash<QString, QByteArray> written;
    return written;
}
QString Key(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// Opens without following a link at the last step, without waiting (a pipe) and
// without taking a terminal; -1 when the file is not a regular file of the user's.
int OpenOwnFile(const QString& path, int flags, bool singleName) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (singleName && st.st_nlink != 1)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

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
        {
            QMutexLocker lock(&g_writtenLock);
            Written().remove(Key(path_));
        }
        const int fd = OpenOwnFile(path_, O_WRONLY | O_CREAT | (mode == Append ? O_APPEND : 0), true);
        if (fd < 0 || (mode == Output && ::ftruncate(fd, 0) != 0)) {
            if (fd >= 0) ::close(fd);
            throw Error("path/file access error: " + path_.toStdString());
        }
        fd_ = fd;
    }
    open_ = true;
}

void TextFile::OpenWritten(const QString& path) {
    Close();
    path_ = NativePath(path);
    mode_ = Input;
    const int fd = OpenOwnFile(path_, O_RDONLY, false);
    if (fd < 0) throw Error("file not found: " + path_.toStdString());
    std::string text;
    char chunk[4096];
    bool whole = false;
    while (text.size() <= kMaxTextFileBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        if (n == 0) {
            whole = true;
            break;
        }
        text.append(chunk, size_t(n));
    }
    ::close(fd);
    QByteArray expected;
    {
        QMutexLocker lock(&g_writtenLock);
        expected = Written().value(Key(path_));
    }
    if (!whole || (!expected.isEmpty() && Digest(QByteArray::fromStdString(text)) != expected))
        throw Error("file not found: " + path_.toStdString());
    in_ = LineReader::FromText(std::move(text));
    open_ = true;
}

bool TextFile::Finish() {
    if (!open_) return true;
    open_ = false;
    bool ok = true;
    if (fd_ >= 0) {
        ok = WriteAll(fd_, out_);
        ok = ::close(fd_) == 0 && ok;
        fd_ = -1;
        if (ok && mode_ == Output) {
            QMutexLocker lock(&g_writtenLock);
            Written().insert(Key(path_), Digest(out_));
        }
    }
    out_.clear();
    in_.reset();
    return ok;
}

void TextFile::Close() {
    if (!Finish()) throw Error("device I/O error: " + path_.toStdString());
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
