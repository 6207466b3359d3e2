#include "process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "error.h"

namespace rt {

namespace {

// What a copy holds for its program: a lock file, an abstract socket name, or both.
struct Held {
    QString program;
    int file = -1;
    int socket = -1;
};

std::vector<Held>& HeldLocks() {
    static std::vector<Held> held;
    return held;
}

void CloseHeld(Held& h) {
    if (h.file >= 0) ::close(h.file);
    if (h.socket >= 0) ::close(h.socket);
    h.file = h.socket = -1;
}

// Ours and closed to others' writing: nobody else can put or swap a lock in it.
bool OursAlone(const struct stat& st) { return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

// The folders a lock file may stand in, in order: the one set for tests, else the
// user's runtime folder and a folder of the user's own among the temporary files.
struct LockFolder {
    QString path;
    bool made;  // made when missing
};
std::vector<LockFolder> LockFolders() {
    const QByteArray set = qgetenv("RT_LOCK_DIR");
    if (!set.isEmpty()) return {{QFile::decodeName(set), true}};
    std::vector<LockFolder> folders;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) folders.push_back({QFile::decodeName(runtime), false});
    const QString temporary = QDir::tempPath();  // empty when it does not exist
    if (!temporary.isEmpty())
        folders.push_back({temporary + QStringLiteral("/varling-") + QString::number(::getuid()), true});
    return folders;
}

constexpr int kNoPlace = -1;  // no lock can be had in this folder
constexpr int kTaken = -2;    // another copy holds it

// Takes the program's lock file in the folder, when the folder is a folder of ours
// (not a link) and the file a plain file of ours: the held descriptor, or kNoPlace or kTaken.
int LockIn(const QString& folder, const QString& program, bool create) {
    const QByteArray path = QFile::encodeName(folder);
    if (create) ::mkdir(path.constData(), 0700);
    const int dir = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return kNoPlace;
    struct stat st;
    if (::fstat(dir, &st) != 0 || !S_ISDIR(st.st_mode) || !OursAlone(st)) {
        ::close(dir);
        return kNoPlace;
    }
    const QByteArray name = QFile::encodeName(program + QStringLiteral(".lock"));
    const int fd = ::openat(dir, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    ::close(dir);
    if (fd < 0) return kNoPlace;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        ::close(fd);
        return kNoPlace;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? kTaken : kNoPlace;
}

// Names in the abstract socket space, which any user may take: the first free one
// of these is the program's, and a name that another user took is passed over.
constexpr int kNames = kRunningCopyNames;

struct Address {
    sockaddr_un addr{};
    socklen_t size = 0;
};

Address NameOf(const QString& program, int n) {
    const QByteArray name = RunningCopyName(program, n);
    Address a;
    a.addr.sun_family = AF_UNIX;
    std::memcpy(a.addr.sun_path + 1, name.constData(), name.size());  // after the leading zero byte
    a.size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return a;
}

enum class Holder { Nobody, Us, Other };

// Who listens under the name. A name found bound may not listen yet: with `bound`,
// asked again shortly.
Holder HolderOf(const Address& a, bool bound) {
    for (int attempt = 0; attempt < (bound ? 20 : 1); ++attempt) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) return Holder::Other;
        if (::connect(s, reinterpret_cast<const sockaddr*>(&a.addr), a.size) == 0) {
            ucred peer{};
            socklen_t size = sizeof peer;
            const bool us = ::getsockopt(s, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
            ::close(s);
            return us ? Holder::Us : Holder::Other;
        }
        const int err = errno;
        ::close(s);
        if (err != ECONNREFUSED) return Holder::Other;  // a full queue tells nothing of its owner
        if (bound) ::usleep(5000);
    }
    return Holder::Nobody;
}

// Takes the program's name: the held socket, kTaken when a copy of ours holds it, or
// kNoPlace when every name is someone else's.
int TakeName(const QString& program) {
    for (int n = 0; n < kNames; ++n) {
        const Address a = NameOf(program, n);
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0) return kNoPlace;
        if (::bind(s, reinterpret_cast<const sockaddr*>(&a.addr), a.size) == 0 && ::listen(s, SOMAXCONN) == 0) {
            // A name before this one that was another user's may have been let go
            // after a copy of ours passed it and took a later one
            for (int later = n + 1; later < kNames; ++later) {
                if (HolderOf(NameOf(program, later), false) == Holder::Us) {
                    ::close(s);
                    return kTaken;
                }
            }
            return s;
        }
        const int err = errno;
        ::close(s);
        if (err != EADDRINUSE) return kNoPlace;
        if (HolderOf(a, true) == Holder::Us) return kTaken;
    }
    return kNoPlace;
}

}  // namespace

QString UserRuntimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (runtime.isEmpty() || ::lstat(runtime.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !OursAlone(st))
        return QString();
    return QFile::decodeName(runtime);
}

QByteArray RunningCopyName(const QString& program, int n) {
    const QByteArray set = qgetenv("RT_LOCK_DIR");
    const QByteArray scope =
        set.isEmpty() ? QByteArray("user") : QCryptographicHash::hash(set, QCryptographicHash::Sha1).toHex().left(16);
    QByteArray name = "varling." + QByteArray::number(::getuid()) + '.' + scope + '.' + QByteArray::number(n) + '.' +
                      program.toUtf8();
    name.truncate(int(sizeof(sockaddr_un::sun_path)) - 1);
    return name;
}

bool PrevInstance(const QString& programName) {
    // Locks this process already holds: asking again is not another copy
    for (const Held& h : HeldLocks())
        if (h.program == programName) return false;
    Held held{programName};
    for (const LockFolder& folder : LockFolders()) {
        const int r = LockIn(folder.path, programName, folder.made);
        if (r == kTaken) return true;
        if (r >= 0) {
            held.file = r;
            break;
        }
    }
    // Also a name of the program's, so that a copy started with other folders, or
    // with none usable, still finds this one
    const int name = TakeName(programName);
    if (name == kTaken) {
        CloseHeld(held);
        return true;
    }
    held.socket = name >= 0 ? name : -1;
    if (held.file < 0 && held.socket < 0)
        std::fprintf(stderr, "%s: no running-copy lock could be had; another copy is not kept out\n",
                     programName.toLocal8Bit().constData());
    HeldLocks().push_back(held);
    return false;
}

void ReleaseRunningCopyLocks() {
    for (Held& h : HeldLocks()) CloseHeld(h);
    HeldLocks().clear();
}

void End() { throw EndSignal{}; }

}  // namespace rt
