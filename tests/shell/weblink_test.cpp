// The web link: the shortcut it writes, the page the opener reaches, and what the
// programs do after it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <unistd.h>

#include "OpenWebLink.h"
#include "SuiteSettings.h"
#include "runtime/desktop/shell.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/skip.h"
#include "runtime/testing/testing.h"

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
        OpenWebLink();
        // Two lines ended by CR LF; the file stays (vizat7 leaves it there)
        EXPECT_EQ(ReadAll(dir.filePath("TEMP.URL")), SuiteShortcut());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TEMP.URL"});
        // The opener found the very file written: the page is open
        EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
        EXPECT_TRUE(h.world.started.empty());
    }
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

TEST(WebLink, UnwritableFolderFailsQuietly) {
    QTemporaryDir dir;
    const QString readOnly = dir.filePath("readonly");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    WriteAll(dir.filePath("plain"), "not a folder");
    struct Row {
        const char* what;
        QString folder;
    };
    const Row rows[] = {
        {"a read-only folder", readOnly},
        {"a folder whose path runs through a file", dir.filePath("plain/sub")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.folder == readOnly && ::access(QFile::encodeName(readOnly).constData(), W_OK) == 0) {
            std::cout << "[  NOTE    ] " << r.what << ": this user may write there anyway; row left out\n";
            continue;
        }
        Harness h;
        ProgramFolder folder(r.folder);
        const long skippedBefore = rt::SkippedCount();
        OpenWebLink();  // nothing escapes
        EXPECT_FALSE(QFile::exists(r.folder + "/TEMP.URL"));
        EXPECT_TRUE(h.world.urls.empty());   // the opener found no shortcut
        EXPECT_TRUE(h.world.boxes.empty());  // and nobody was told
        EXPECT_GT(rt::SkippedCount(), skippedBefore);
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
            OpenWebLink();
            DeleteWebLink();
            if (r.endsAtOnce) rt::End();
        });
        EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});  // read before it went
        EXPECT_FALSE(QFile::exists(dir.filePath("TEMP.URL")));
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
