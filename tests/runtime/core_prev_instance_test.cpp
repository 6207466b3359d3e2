// The running-copy test: a lock per program and user, which no folder and no other
// user can take away.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "runtime/system/process.h"
#include "runtime/testing/row_name.h"

namespace {

class LockFolder : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = qgetenv("RT_LOCK_DIR");
        qputenv("RT_LOCK_DIR", QFile::encodeName(dir_.path()));
    }
    void TearDown() override { qputenv("RT_LOCK_DIR", previous_); }
    QString LockFile(const QString& name) const { return dir_.path() + '/' + name + QStringLiteral(".lock"); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// The copy that took the lock is the first copy, however often it asks again.
TEST_F(LockFolder, TheHolderIsNotItsOwnPreviousInstance) {
    EXPECT_FALSE(rt::PrevInstance(QStringLiteral("probe-a")));
    EXPECT_FALSE(rt::PrevInstance(QStringLiteral("probe-a")));
}

// Another holder of the lock (as another process would be) is a running copy; a lock
// that was let go is not.
TEST_F(LockFolder, AnotherHolderIsARunningCopy) {
    int other = ::open(QFile::encodeName(LockFile(QStringLiteral("probe-b"))).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(rt::PrevInstance(QStringLiteral("probe-b")));
    EXPECT_FALSE(rt::PrevInstance(QStringLiteral("probe-other")));
    ::close(other);
    EXPECT_FALSE(rt::PrevInstance(QStringLiteral("probe-b")));
}

}  // namespace

namespace {

// The copies run as an ordinary user: nobody when the tests run as root, who then
// plays another user; otherwise the tests' own user, and no other user can be played.
struct CopiesUser {
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    bool othersPlayed = false;
    CopiesUser() {
        if (::geteuid() != 0) return;
        if (const passwd* nobody = ::getpwnam("nobody")) {
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
            othersPlayed = true;
        }
    }
};
const CopiesUser kCopies;

// A copy of a program in a child process, as the copies' user, until it goes out of scope.
class Copy {
public:
    explicit Copy(const QString& program) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            if (::geteuid() == 0 && kCopies.othersPlayed &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kCopies.gid) != 0 || ::setuid(kCopies.uid) != 0))
                ::_exit(1);
            const char c = rt::PrevInstance(program) ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char c = 0;
        if (::read(ready[0], &c, 1) == 1) answer_ = c;
        ::close(ready[0]);
    }
    ~Copy() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // The copy's answer: 'y' another copy runs, 'n' none, 0 no answer.
    char answer() const { return answer_; }

private:
    pid_t pid_ = -1;
    char answer_ = 0;
};

struct Folders;
struct Arrangement {
    const char* name;
    bool playsAnotherUser;                  // runs only where another user can be played
    void (*arrange)(Folders&);              // sets the folders and settings up
    const char* lockFile;                   // where the first copy's lock file is ("" none)
    const char* untouched;                  // a folder the copies leave as it was ("" none)
};
void PrintTo(const Arrangement& a, std::ostream* os) { *os << a.name; }

// A folder of its own for each case, which the copies' user can reach; $RT_LOCK_DIR,
// $XDG_RUNTIME_DIR and $TMPDIR as the case sets them.
struct Folders {
    QTemporaryDir base;
    QString program = QStringLiteral("probe-%1").arg(::getpid());
    int othersLock = -1;      // a lock another user holds
    std::vector<int> squats;  // names another user holds
    QByteArray Path(const QString& relative) const { return QFile::encodeName(base.filePath(relative)); }
    QString Fallback() const { return QStringLiteral("tmp/varling-%1").arg(kCopies.uid); }
    // A folder (or file) as the copies' user has it, with the given mode.
    void Make(const QString& relative, mode_t mode, bool file = false, bool theirs = true) {
        const QByteArray p = Path(relative);
        if (file) ::close(::open(p.constData(), O_WRONLY | O_CREAT, mode));
        else ::mkdir(p.constData(), mode);
        ::chmod(p.constData(), mode);
        if (theirs && ::geteuid() == 0) (void)!::chown(p.constData(), kCopies.uid, kCopies.gid);
    }
    void Set(const char* name, const QString& relative) { qputenv(name, Path(relative)); }
};

void FolderNotWritable(Folders& f) {
    f.Make("locks", 0500);
    f.Set("RT_LOCK_DIR", "locks");
}
void FolderIsAFile(Folders& f) {
    f.Make("locks", 0600, true);
    f.Set("RT_LOCK_DIR", "locks");
}
void LockFileIsAFolder(Folders& f) {
    f.Make("locks", 0700);
    f.Make("locks/" + f.program + ".lock", 0700);
    f.Set("RT_LOCK_DIR", "locks");
}
void LockFileIsALink(Folders& f) {
    f.Make("locks", 0700);
    f.Make("elsewhere", 0700);
    f.Make("elsewhere/target", 0600, true);
    ASSERT_EQ(::symlink(f.Path("elsewhere/target").constData(), f.Path("locks/" + f.program + ".lock").constData()), 0);
    f.Set("RT_LOCK_DIR", "locks");
}
// Without a runtime folder: the fallback among the temporary files
void NoRuntimeFolder(Folders& f) {
    qunsetenv("RT_LOCK_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    f.Make("tmp", 01777, false, false);
    f.Set("TMPDIR", "tmp");
}
void FallbackMissing(Folders& f) { NoRuntimeFolder(f); }
void FallbackOpenToAll(Folders& f) {
    NoRuntimeFolder(f);
    f.Make(f.Fallback(), 0777);
}
void FallbackIsALink(Folders& f) {
    NoRuntimeFolder(f);
    f.Make("elsewhere", 0700);
    ASSERT_EQ(::symlink(f.Path("elsewhere").constData(), f.Path(f.Fallback()).constData()), 0);
}
// Another user made the fallback folder, open to all, and holds the program's lock in it
void FallbackOfAnotherUserWithItsLock(Folders& f) {
    NoRuntimeFolder(f);
    f.Make(f.Fallback(), 0777, false, false);
    const QByteArray lock = f.Path(f.Fallback() + "/" + f.program + ".lock");
    f.othersLock = ::open(lock.constData(), O_RDWR | O_CREAT, 0666);
    ::fchmod(f.othersLock, 0666);
    ASSERT_EQ(::flock(f.othersLock, LOCK_EX | LOCK_NB), 0);
}
void RuntimeFolderOpenToAll(Folders& f) {
    NoRuntimeFolder(f);
    f.Make("run", 0777);
    f.Set("XDG_RUNTIME_DIR", "run");
}
void RuntimeFolderOfAnotherUser(Folders& f) {
    NoRuntimeFolder(f);
    f.Make("run", 0700, false, false);
    f.Set("XDG_RUNTIME_DIR", "run");
}
void RuntimeFolder(Folders& f) {
    NoRuntimeFolder(f);
    f.Make("run", 0700);
    f.Set("XDG_RUNTIME_DIR", "run");
}
// Takes the copies' n-th name as this process's user, listening on it or not.
void Squat(Folders& f, int n, bool listening) {
    const QByteArray name = rt::RunningCopyName(f.program, n);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path + 1, name.constData(), name.size());
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size())), 0);
    if (listening) {
        ASSERT_EQ(::listen(s, 4), 0);
    }
    f.squats.push_back(s);
}
// No folder can be used, and another user took the copies' first names
void NamesOfAnotherUser(Folders& f) {
    FolderIsAFile(f);
    Squat(f, 0, true);
    Squat(f, 1, false);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

class Places : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"RT_LOCK_DIR", "XDG_RUNTIME_DIR", "TMPDIR"}) saved_.push_back(qgetenv(name));
        ::chmod(QFile::encodeName(f.base.path()).constData(), 0755);
    }
    void TearDown() override {
        const char* names[] = {"RT_LOCK_DIR", "XDG_RUNTIME_DIR", "TMPDIR"};
        for (int i = 0; i < 3; ++i) {
            if (saved_[i].isNull()) qunsetenv(names[i]);
            else qputenv(names[i], saved_[i]);
        }
        if (f.othersLock >= 0) ::close(f.othersLock);
        for (int s : f.squats) ::close(s);
        rt::ReleaseRunningCopyLocks();
    }
    Folders f;

private:
    std::vector<QByteArray> saved_;
};
class LockPlaces : public Places, public ::testing::WithParamInterface<Arrangement> {};

// Whatever stands where the lock goes, the first copy runs and a second one finds
// it; once the first is gone, the next copy runs again.
TEST_P(LockPlaces, OneCopyRunsAndTheSecondFindsIt) {
    const Arrangement& a = GetParam();
    if (a.playsAnotherUser && !kCopies.othersPlayed) GTEST_SKIP() << "another user is played only as root";
    a.arrange(f);
    if (HasFatalFailure()) return;
    const QString untouched = f.base.filePath(QString::fromUtf8(a.untouched).replace("<fallback>", f.Fallback()));
    const QStringList before = Entries(untouched);
    {
        Copy first(f.program);
        ASSERT_EQ(first.answer(), 'n') << "the first copy must run";
        Copy second(f.program);
        EXPECT_EQ(second.answer(), 'y') << "the second copy must find the first";
        if (*a.lockFile) {
            const QString lock = QString(QString::fromUtf8(a.lockFile)).replace("<fallback>", f.Fallback()) + "/" +
                                 f.program + ".lock";
            struct stat st;
            ASSERT_EQ(::lstat(f.Path(lock).constData(), &st), 0) << lock.toStdString();
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_uid, kCopies.uid);
            EXPECT_EQ(st.st_mode & 077, 0u);
            const int probe = ::open(f.Path(lock).constData(), O_RDONLY);
            EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the first copy holds " << lock.toStdString();
            ::close(probe);
            const QString folder = QFileInfo(lock).path();
            ASSERT_EQ(::lstat(f.Path(folder).constData(), &st), 0);
            EXPECT_EQ(st.st_uid, kCopies.uid);
            EXPECT_EQ(st.st_mode & 077, 0u) << folder.toStdString() << " is private";
        }
        if (*a.untouched) {
            EXPECT_EQ(Entries(untouched), before) << "the copies put nothing in " << untouched.toStdString();
        }
    }
    Copy next(f.program);
    EXPECT_EQ(next.answer(), 'n') << "a copy started after the first ended must run";
}

INSTANTIATE_TEST_SUITE_P(
    RunningCopy, LockPlaces,
    ::testing::Values(
        Arrangement{"lock_folder_not_writable", false, FolderNotWritable, "", "locks"},
        Arrangement{"lock_folder_is_a_file", false, FolderIsAFile, "", ""},
        Arrangement{"lock_file_is_a_folder", false, LockFileIsAFolder, "", ""},
        Arrangement{"lock_file_is_a_link", false, LockFileIsALink, "", ""},
        Arrangement{"fallback_missing_is_made_private", false, FallbackMissing, "<fallback>", ""},
        Arrangement{"fallback_open_to_all", false, FallbackOpenToAll, "", "<fallback>"},
        Arrangement{"fallback_is_a_link", false, FallbackIsALink, "", "elsewhere"},
        Arrangement{"fallback_of_another_user_who_holds_a_lock", true, FallbackOfAnotherUserWithItsLock, "",
                    "<fallback>"},
        Arrangement{"runtime_folder", false, RuntimeFolder, "run", "tmp"},
        Arrangement{"runtime_folder_open_to_all", false, RuntimeFolderOpenToAll, "<fallback>", "run"},
        Arrangement{"runtime_folder_of_another_user", true, RuntimeFolderOfAnotherUser, "<fallback>", "run"},
        Arrangement{"names_of_another_user", true, NamesOfAnotherUser, "", ""}),
    rt::testing::RowName{});

// A name that another user took and then let go, after a copy passed it for a later
// one: the copy started next finds the running one all the same.
TEST_F(Places, ANameLetGoBelowTheRunningCopysDoesNotLetASecondIn) {
    if (!kCopies.othersPlayed) GTEST_SKIP() << "another user is played only as root";
    NamesOfAnotherUser(f);
    Copy first(f.program);
    ASSERT_EQ(first.answer(), 'n');
    for (int s : f.squats) ::close(s);
    f.squats.clear();
    Copy second(f.program);
    EXPECT_EQ(second.answer(), 'y');
}

}  // namespace
