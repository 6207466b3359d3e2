// Program start by a command line, and the URL opener's command.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "runtime/desktop/shell.h"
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
    QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_NO_THROW(Shell("prog\\zeltan.exe"));
    EXPECT_THROW(Shell("prog\\calc.exe"), Error);  // missing: the statement fails
    long before = SkippedCount();
    EXPECT_FALSE(Skip([] { Shell("prog\\pelmivue.exe"); }));  // and is skipped quietly
    EXPECT_EQ(SkippedCount(), before + 1);
    QDir::setCurrent(old);
    ASSERT_EQ(h.world.started.size(), 1u);
    EXPECT_TRUE(h.world.started[0].endsWith("/prog/zeltan"));
}

TEST(ProgramStart, RealDetachedStartOfAMissingProgramFails) {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_THROW(Shell("prog\\varlingplayer295.exe"), Error);
    QDir::setCurrent(old);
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
