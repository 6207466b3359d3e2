// Program start by a command line, and the URL opener's command.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "runtime/desktop/shell.h"
#include "runtime/system/files.h"
#include "runtime/system/skip.h"
#include "runtime/testing/testing.h"
#include "write_bytes.h"

using namespace rt;

namespace {

TEST(ProgramStart, RelativeCommandLineWithExeFallback) {
    rt::testing::Harness h;
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("prog"));
    QString exe = WriteBytes(dir, "prog/zeltan", "#!/bin/sh\n");
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    rt::SetAppPath(dir.path());
    EXPECT_NO_THROW(Shell("prog\\zeltan.exe"));
    EXPECT_THROW(Shell("prog\\calc.exe"), Error);  // missing: the statement fails
    long before = SkippedCount();
    EXPECT_FALSE(Skip([] { Shell("prog\\pelmivue.exe"); }));  // and is skipped quietly
    EXPECT_EQ(SkippedCount(), before + 1);
    rt::SetAppPath(QString());
    ASSERT_EQ(h.world.started.size(), 1u);
    EXPECT_TRUE(h.world.started[0].endsWith("/prog/zeltan"));
    EXPECT_EQ(h.world.startedIn[0], dir.path());
}

TEST(ProgramStart, RealDetachedStartOfAMissingProgramFails) {
    QTemporaryDir dir;
    rt::SetAppPath(dir.path());
    EXPECT_THROW(Shell("prog\\varlingplayer295.exe"), Error);
    rt::SetAppPath(QString());
}

// A real start, from a current folder that holds a planted prog/ of its own: the
// program below the program's folder runs, in that folder; the planted one never.
TEST(ProgramStart, StartsTheProgramsOwnInItsFolderNotThePlantedOne) {
    QTemporaryDir suite, stranger;
    const QByteArray script = "#!/bin/sh\npwd > \"$0.ran\"\n";
    for (const QTemporaryDir* d : {&suite, &stranger}) {
        QDir().mkpath(d->filePath("prog"));
        QString exe = WriteBytes(*d, "prog/tarvelle", script);
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString old = QDir::currentPath();
    QDir::setCurrent(stranger.path());
    rt::SetAppPath(suite.path());
    EXPECT_NO_THROW(Shell("prog\\tarvelle.exe"));
    rt::SetAppPath(QString());
    QDir::setCurrent(old);
    QFile ran(suite.filePath("prog/tarvelle.ran"));
    for (int i = 0; i < 200 && !(ran.exists() && ran.size() > 0); ++i) ::usleep(50'000);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly)) << "the suite's program did not run";
    EXPECT_EQ(QDir(QString::fromLocal8Bit(ran.readAll().trimmed())).canonicalPath(), QDir(suite.path()).canonicalPath());
    EXPECT_FALSE(QFile::exists(stranger.filePath("prog/tarvelle.ran")));
}

TEST(UrlOpener, ReadsTheShortcutAndOpensOnlyHttp) {
    rt::testing::Harness h;
    QTemporaryDir dir;
    QString good = WriteBytes(dir, "TEMP.URL", "[InternetShortcut]\r\nURL=https://example.org/a\r\n");
    QString bad = WriteBytes(dir, "BAD.URL", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n");
    QString none = WriteBytes(dir, "NONE.URL", "[InternetShortcut]\r\n");
    EXPECT_NO_THROW(Shell("rundll32.exe shdocvw.dll,OpenURL " + good));
    EXPECT_THROW(Shell("rundll32.exe shdocvw.dll,OpenURL " + bad), Error);
    EXPECT_THROW(Shell("rundll32.exe shdocvw.dll,OpenURL " + none), Error);
    EXPECT_THROW(Shell("rundll32.exe shdocvw.dll,OpenURL " + dir.filePath("missing.url")), Error);
    ASSERT_EQ(h.world.urls.size(), 1u);
    EXPECT_EQ(h.world.urls[0], "https://example.org/a");
}

}  // namespace
