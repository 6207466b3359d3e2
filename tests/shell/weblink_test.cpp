// The web link: the shortcut it writes, the page the opener reaches, and what the
// programs do after it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "OpenWebLink.h"
#include "SuiteSettings.h"
#include "runtime/desktop/shell.h"
#include "runtime/desktop/url.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/skip.h"
#include "runtime/testing/testing.h"
#include "tests/support/full_disk.h"

using rt::testing::Harness;

namespace {

// The program's folder points at a folder of the test while it lives.
struct ProgramFolder {
    explicit ProgramFolder(const QString& path) { rt::SetAppPath(path); }
    ~ProgramFolder() { rt::SetAppPath(QString()); }
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// vizat7's message-box title
const QString kTitle = QStringLiteral("МТ \"Варлинг-2008\"");

QByteArray SuiteShortcut() { return "[InternetShortcut]\r\nURL=" + suite::kWebAddress.toLatin1() + "\r\n"; }

TEST(WebLink, WritesTheShortcutAndOpensThePage) {
    struct Row {
        const char* what;
        QByteArray before;  // the folder's shortcut before, none when null
    };
    const Row rows[] = {
        {"no shortcut yet", QByteArray()},
        {"an old, longer shortcut is emptied first",
         "[InternetShortcut]\r\nURL=https://old.example.org/a/long/old/address\r\nIconIndex=0\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        QTemporaryDir dir;
        ProgramFolder folder(dir.path());
        if (!r.before.isNull()) WriteAll(dir.filePath("TEMP.URL"), r.before);
        OpenWebLink(kTitle);
        // Two lines ended by CR LF; the file stays (vizat7 leaves it there)
        EXPECT_EQ(ReadAll(dir.filePath("TEMP.URL")), SuiteShortcut());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TEMP.URL"});
        // The opener found the very file written: the page is open
        EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
        EXPECT_TRUE(h.world.started.empty());
    }
}

// Whoever may write into the program's folder put a link at the shortcut's name: the
// file it points at stays as it was, and the page still opens, from a shortcut
// written elsewhere.
TEST(WebLink, ALinkAtTheShortcutIsNotFollowed) {
    struct Row {
        const char* what;
        bool target;  // the link points at an existing file of the user's
    };
    const Row rows[] = {{"to a file of the user's", true}, {"to no file yet", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        QTemporaryDir dir, home;
        const QString victim = home.filePath(".profile");
        if (r.target) WriteAll(victim, "precious\n");
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(dir.filePath("TEMP.URL")).constData()), 0);
        ProgramFolder folder(dir.path());
        OpenWebLink(kTitle);
        EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
        EXPECT_TRUE(h.world.boxes.empty());
        EXPECT_EQ(QFileInfo(dir.filePath("TEMP.URL")).symLinkTarget(), victim);
        if (r.target) EXPECT_EQ(ReadAll(victim), QByteArray("precious\n"));
        else EXPECT_FALSE(QFileInfo::exists(victim));
    }
}

// The shortcut left in vizat7's folder and then swapped for another file (another
// address) is not what the opener reads: it opens nothing.
TEST(WebLink, AShortcutSwappedAfterTheWritingIsNotOpened) {
    Harness h;
    QTemporaryDir dir;
    ProgramFolder folder(dir.path());
    OpenWebLink(kTitle);
    ASSERT_EQ(h.world.urls.size(), 1u);
    const QString other = dir.filePath("other");
    WriteAll(other, "[InternetShortcut]\r\nURL=https://elsewhere.example/\r\n");
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(WebLinkPath().replace('\\', '/')).constData()), 0);
    EXPECT_FALSE(rt::Skip([] { rt::Shell(QStringLiteral("rundll32.exe shdocvw.dll,OpenURL ") + WebLinkPath()); }));
    EXPECT_EQ(h.world.urls.size(), 1u);
}

TEST(WebLink, OpenerOpensOnlyWebAddresses) {
    struct Row {
        const char* what;
        QByteArray shortcut;
        bool opened;
    };
    const Row rows[] = {
        {"http", "[InternetShortcut]\r\nURL=http://example.org/tables\r\n", true},
        {"https", "[InternetShortcut]\r\nURL=https://example.org/\r\n", true},
        {"a local file", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n", false},
        {"a script", "[InternetShortcut]\r\nURL=javascript:alert(1)\r\n", false},
        {"another scheme", "[InternetShortcut]\r\nURL=ftp://example.org/\r\n", false},
        {"no address line", "[InternetShortcut]\r\n", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        QTemporaryDir dir;
        WriteAll(dir.filePath("TEMP.URL"), r.shortcut);
        const bool ran = rt::Skip([&] {
            rt::Shell(QStringLiteral("rundll32.exe shdocvw.dll,OpenURL ") + QDir::toNativeSeparators(dir.path()) +
                      QStringLiteral("\\TEMP.URL"));
        });
        EXPECT_EQ(ran, r.opened);
        EXPECT_EQ(h.world.urls.size(), r.opened ? 1u : 0u);
    }
}

// Runs a check as an ordinary user, for whom folders' modes hold: as nobody in a
// child process when the tests run as root.
template <class Check>
void AsOrdinaryUser(Check check) {
    if (::geteuid() != 0) {
        check();
        return;
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                std::_Exit(2);
            ::dup2(2, 1);  // what fails is told with the child's error output
            check();
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The user's runtime and temporary folders as they were, back when it goes.
struct SavedFolders {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), temporary = qgetenv("TMPDIR");
    static void Put(const char* name, const QByteArray& value) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    ~SavedFolders() {
        Put("XDG_RUNTIME_DIR", runtime);
        Put("TMPDIR", temporary);
    }
};

// Folders as the ordinary user has them: the user's runtime folder and temporary
// files of the user's own, and a program folder of root's (or the user's) that the
// user may only read.
struct ReadOnlyInstall {
    SavedFolders saved;
    QTemporaryDir base;
    QString program, runtime, temporary;
    ReadOnlyInstall() {
        ::chmod(QFile::encodeName(base.path()).constData(), 0755);
        program = base.filePath("prog");
        runtime = base.filePath("run");
        temporary = base.filePath("tmp");
        QDir().mkpath(program);
        for (const QString& own : {runtime, temporary}) {
            QDir().mkpath(own);
            ::chmod(QFile::encodeName(own).constData(), 0700);
            if (const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr)
                (void)!::chown(QFile::encodeName(own).constData(), nobody->pw_uid, nobody->pw_gid);
        }
        ::chmod(QFile::encodeName(program).constData(), 0555);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("TMPDIR", QFile::encodeName(temporary));
    }
    ~ReadOnlyInstall() { ::chmod(QFile::encodeName(program).constData(), 0755); }
};

// Every file below a folder, with the modes of the folders it lies in.
QStringList FilesBelow(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!QFileInfo(path).isFile()) continue;
        struct stat st;
        ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &st);
        found << QDir(folder).relativeFilePath(path) + QStringLiteral(" in a folder of mode %1").arg(st.st_mode & 0777, 0, 8);
    }
    return found;
}

// An install the user may only read: the shortcut is written in a private folder of
// the user's runtime folder, the page opens, and nothing stays behind; the programs'
// endings run as they do elsewhere.
TEST(WebLink, ReadOnlyProgramFolderStillOpensThePage) {
    struct Row {
        const char* what;
        bool runtimeFolder;   // the user has a runtime folder of their own
        const char* program;  // the ending after the link
    };
    const Row rows[] = {
        {"vizat7 with a runtime folder", true, "vizat7"},
        {"zeltan with a runtime folder", true, "zeltan"},
        {"tarvelle with only temporary files", false, "tarvelle"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ReadOnlyInstall install;
        if (!r.runtimeFolder) qunsetenv("XDG_RUNTIME_DIR");
        const QString kept = r.runtimeFolder ? install.runtime : install.temporary;
        AsOrdinaryUser([&] {
            Harness h;
            ProgramFolder folder(install.program);
            ASSERT_NE(::access(QFile::encodeName(install.program).constData(), W_OK), 0) << "the folder is writable";
            QStringList whenOpened;
            rt::SetUrlHook([&](const QString& url) {
                h.world.urls.push_back(url);
                whenOpened = FilesBelow(kept);
            });
            h.Run([&] {
                OpenWebLink(kTitle);
                if (QString(r.program) != "vizat7") DeleteWebLink();
                if (QString(r.program) == "tarvelle") rt::End();
            });
            EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
            // Read from a folder that only the user may enter, and gone after
            ASSERT_EQ(whenOpened.size(), 1);
            EXPECT_TRUE(whenOpened[0].endsWith("/TEMP.URL in a folder of mode 700")) << whenOpened[0].toStdString();
            EXPECT_EQ(FilesBelow(kept), QStringList());
            EXPECT_EQ(QDir(kept).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            EXPECT_EQ(QDir(install.program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            EXPECT_TRUE(h.world.boxes.empty());
            EXPECT_EQ(h.world.ends, QString(r.program) == "tarvelle" ? 1 : 0);
        });
    }
}

// A full disk under the program's folder: the writing fails, and the shortcut goes to
// the fallback folder, from where the page opens.
TEST(WebLink, AFullDiskUsesTheFallbackFolder) {
    FullDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    SavedFolders saved;
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    Harness h;
    ProgramFolder folder(disk.Path());
    QString readFrom;
    rt::SetUrlHook([&](const QString& url) {
        h.world.urls.push_back(url);
        readFrom = FilesBelow(runtime.path()).join(' ');
    });
    OpenWebLink(kTitle);
    EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
    EXPECT_TRUE(readFrom.endsWith("/TEMP.URL in a folder of mode 700")) << readFrom.toStdString();
    EXPECT_TRUE(h.world.boxes.empty());
}

// A program folder that is no folder at all: the same way round.
TEST(WebLink, ProgramFolderThroughAFileStillOpensThePage) {
    Harness h;
    QTemporaryDir dir;
    WriteAll(dir.filePath("plain"), "not a folder");
    ProgramFolder folder(dir.filePath("plain/sub"));
    OpenWebLink(kTitle);
    EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain"});
}

// Where no shortcut can be written anywhere, the opener finds none and nobody is told;
// also on a desktop without a web browser, as no page could have been opened.
TEST(WebLink, NowhereToWriteFailsQuietly) {
    for (bool browser : {true, false}) {
        SCOPED_TRACE(browser);
        Harness h;
        h.world.browserPresent = browser;
        SavedFolders saved;
        QTemporaryDir dir;
        WriteAll(dir.filePath("plain"), "not a folder");
        ProgramFolder folder(dir.filePath("plain/sub"));
        qputenv("TMPDIR", QFile::encodeName(dir.filePath("plain/tmp")));
        qunsetenv("XDG_RUNTIME_DIR");
        const long skippedBefore = rt::SkippedCount();
        OpenWebLink(kTitle);  // nothing escapes
        EXPECT_TRUE(h.world.urls.empty());
        EXPECT_TRUE(h.world.boxes.empty());
        EXPECT_GT(rt::SkippedCount(), skippedBefore);
    }
}

TEST(WebLink, EndingsOfZeltanAndTarvelle) {
    struct Row {
        const char* program;
        bool endsAtOnce;
    };
    const Row rows[] = {{"zeltan", false}, {"tarvelle", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        Harness h;
        QTemporaryDir dir;
        ProgramFolder folder(dir.path());
        h.Run([&] {
            OpenWebLink(kTitle);
            DeleteWebLink();
            if (r.endsAtOnce) rt::End();
        });
        EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});  // read before it went
        EXPECT_FALSE(QFile::exists(dir.filePath("TEMP.URL")));
        EXPECT_EQ(h.world.ends, r.endsAtOnce ? 1 : 0);
    }
}

// No program on the desktop opens web pages: a box under the program's title says so,
// and each program's ending runs as it does when the page opens.
TEST(WebLink, NoWebBrowserIsSaid) {
    struct Row {
        const char* program;
        const char* title;
        bool deletes, endsAtOnce;
    };
    const Row rows[] = {
        {"vizat7", "МТ \"Варлинг-2008\"", false, false},
        {"zeltan", "МТ \"VOD-65\"", true, false},
        {"tarvelle", "Морские праздники России", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.program);
        Harness h;
        h.world.browserPresent = false;
        h.world.answers.push_back(rt::vbOK);
        QTemporaryDir dir;
        ProgramFolder folder(dir.path());
        h.Run([&] {
            OpenWebLink(QString::fromUtf8(r.title));
            if (r.deletes) DeleteWebLink();
            if (r.endsAtOnce) rt::End();
        });
        EXPECT_TRUE(h.world.urls.empty());
        ASSERT_EQ(h.world.boxes.size(), 1u);
        EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Не найдена программа для просмотра веб-страниц."));
        EXPECT_EQ(h.world.boxes[0].title, QString::fromUtf8(r.title));
        EXPECT_EQ(h.world.boxes[0].style, rt::vbOKOnly | rt::vbExclamation);
        EXPECT_EQ(QFile::exists(dir.filePath("TEMP.URL")), !r.deletes);
        EXPECT_EQ(h.world.ends, r.endsAtOnce ? 1 : 0);
    }
}

TEST(WebLink, DeletingAMissingShortcutIsQuiet) {
    Harness h;
    QTemporaryDir dir;
    ProgramFolder folder(dir.path());
    DeleteWebLink();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(h.world.boxes.empty());
}

}  // namespace
