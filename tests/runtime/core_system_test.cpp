// The system layer without widgets: numbers as text, dates, random numbers, text
// files, directory look-up, the running copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <csignal>
#include <cstdint>
#include <limits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/system/datetime.h"
#include "runtime/system/error.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/random.h"
#include "runtime/system/text.h"
#include "c_locale.h"
#include "runtime/testing/row_name.h"
#include "tests/support/full_disk.h"
#include "write_bytes.h"

using namespace rt;

namespace {

// Numbers read and written by the separator alone, whatever the C library's locale.
class Separator : public rt_test::UnderCLocale {
protected:
    void TearDown() override {
        SetDecimalSeparator(QChar(0));
        UnderCLocale::TearDown();
    }
};
INSTANTIATE_TEST_SUITE_P(CLocale, Separator, ::testing::ValuesIn(rt_test::kCLocales), rt::testing::RowName{});

struct ValCase {
    char sep;
    const char* text;
    double expected;
};

// Text to number by the user's decimal separator
const ValCase kVal[] = {
    {',', "0,1", 0.1}, {',', "30,5", 30.5}, {',', " 12 ", 12}, {',', "-3", -3}, {',', "1E-05", 1e-05},
    {',', "2,5e3", 2500}, {',', "+7", 7}, {',', ",5", 0.5},
    {'.', "0.1", 0.1}, {'.', "59.9", 59.9}, {'.', "1E-05", 1e-05}, {'.', "360", 360},
};

TEST_P(Separator, ValReadsTheUsersSeparator) {
    for (const ValCase& c : kVal) {
        SetDecimalSeparator(QChar(c.sep));
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text << " with " << c.sep;
    }
}

TEST_P(Separator, ValFailsOnEmptyAndNonNumericText) {
    const char* bad[] = {"", " ", "abc", "12abc", "?!", "1,2,3", "E5", "1E", "-", "0.1"};
    SetDecimalSeparator(',');
    for (const char* t : bad) EXPECT_THROW(Val(QString::fromUtf8(t)), Error) << t;
    SetDecimalSeparator('.');
    EXPECT_THROW(Val("0,1"), Error);
    EXPECT_THROW(Val(QStringLiteral("Ж")), Error);
}

struct StrCase {
    double v;
    const char* comma;
};

// The default text of a number: 15 significant digits, no trailing zeros
const StrCase kStr[] = {
    {0, "0"}, {706, "706"}, {0.1, "0,1"}, {-10.5, "-10,5"}, {22.8, "22,8"}, {1e-05, "1E-05"},
    {0.0001, "0,0001"}, {0.000123, "0,000123"}, {1.5e-07, "1,5E-07"}, {1e15, "1E+15"},
    {999999999999999, "999999999999999"}, {123456789012345678.0, "1,23456789012346E+17"},
    {0.1 + 0.2, "0,3"}, {2.0 / 3.0, "0,666666666666667"}, {70725, "70725"}, {-0.0, "0"},
};

TEST_P(Separator, StrWritesFifteenDigitsWithTheUsersSeparator) {
    SetDecimalSeparator(',');
    for (const StrCase& c : kStr) EXPECT_EQ(Str(c.v), QString::fromUtf8(c.comma)) << c.v;
    SetDecimalSeparator('.');
    EXPECT_EQ(Str(59.9), "59.9");
    EXPECT_EQ(Str(1e-05), "1E-05");
}

// What is no number is written in the classic form, with the user's separator; the
// indeterminate value (what 0 / 0 gives) apart from the other NaNs.
TEST_P(Separator, StrWritesInfinitiesAndNaNInTheClassicForm) {
    struct Row {
        std::uint64_t bits;
        const char* point;
    };
    const Row rows[] = {
        {0x7FF0000000000000, "1.#INF"},   {0xFFF0000000000000, "-1.#INF"},
        {0xFFF8000000000000, "-1.#IND"},  {0x7FF8000000000000, "1.#QNAN"},
        {0xFFF8000000000001, "-1.#QNAN"}, {0x7FFC000000000000, "1.#QNAN"},
        {0x7FF0000000000001, "1.#SNAN"},  {0xFFF4000000000000, "-1.#SNAN"},
    };
    for (const Row& r : rows) {
        const double v = std::bit_cast<double>(r.bits);
        SetDecimalSeparator('.');
        EXPECT_EQ(Str(v), QLatin1String(r.point)) << std::hex << r.bits;
        SetDecimalSeparator(',');
        EXPECT_EQ(Str(v), QString::fromLatin1(r.point).replace('.', ',')) << std::hex << r.bits;
    }
    volatile double zero = 0.0;
    SetDecimalSeparator('.');
    EXPECT_EQ(Str(1 / zero), "1.#INF");
    EXPECT_EQ(Str(-1e308 * 10 / (1 + zero)), "-1.#INF");
    // The largest finite numbers stay numbers
    EXPECT_EQ(Str(std::numeric_limits<double>::max()), "1.79769313486232E+308");
    EXPECT_EQ(Str(-std::numeric_limits<double>::max()), "-1.79769313486232E+308");
}

TEST(Dates, ShortDateAndLongTimeTexts) {
    EXPECT_EQ(ShortDateText(QDate(2026, 3, 8)), "08.03.2026");
    EXPECT_EQ(LongTimeText(QTime(9, 5, 7)), "9:05:07");
}

TEST(Random, SingleSequenceInUnitInterval) {
    RandomizeWith(12345);
    float first = Rnd();
    RandomizeWith(12345);
    EXPECT_EQ(Rnd(), first);
    for (int i = 0; i < 10000; ++i) {
        float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(TextFiles, LinesInWindows1251WithCrLf) {
    QTemporaryDir dir;
    // "Флаг А" and "Б, В" in windows-1251, CR LF endings
    QByteArray bytes("\xD4\xEB\xE0\xE3 \xC0\r\n\"\xC1, \xC2\",2\r\n\r\nlast");
    QString path = WriteBytes(dir, "a.txt", bytes);
    TextFile f(path, TextFile::Input);
    EXPECT_EQ(f.LineInput(), QStringLiteral("Флаг А"));
    EXPECT_EQ(f.LineInput(), QStringLiteral("\"Б, В\",2"));
    EXPECT_EQ(f.LineInput(), QString());  // the empty line
    EXPECT_EQ(f.LineInput(), QStringLiteral("last"));  // no line end at the very end
    EXPECT_TRUE(f.Eof());
    EXPECT_THROW(f.LineInput(), Error);
}

TEST(TextFiles, MissingFileFailsToOpenAndReadsAsEmpty) {
    TextFile f;
    EXPECT_THROW(f.Open("/nonexistent/folder/x.txt", TextFile::Input), Error);
    EXPECT_TRUE(f.Eof());  // a reading loop adds nothing
    EXPECT_THROW(f.LineInput(), Error);
}

TEST(TextFiles, WrittenLinesAreWindows1251WithCrLf) {
    QTemporaryDir dir;
    QString path = dir.filePath("out.txt");
    {
        TextFile f(path, TextFile::Output);
        f.PrintLine(QStringLiteral("[Ярлык]"));
        f.PrintLine("URL=x");
    }
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(in.readAll(), QByteArray("[\xDF\xF0\xEB\xFB\xEA]\r\nURL=x\r\n"));
}

// A file to write that is not a regular file of the user's with one name is left as
// it is, and nothing waits on it: the statement fails.
TEST(TextFiles, WritingFollowsNoLinkAndKeepsOffOtherKindsOfFile) {
    struct Row {
        const char* name;
        void (*plant)(const QTemporaryDir& dir, const QString& at);
        bool asRoot = false;  // only root can plant it
    };
    const Row rows[] = {
        {"a link to a file of the user's", [](const QTemporaryDir& d, const QString& at) {
             ASSERT_EQ(::symlink(QFile::encodeName(d.filePath("victim")).constData(), QFile::encodeName(at).constData()), 0);
         }},
        {"a link to no file yet", [](const QTemporaryDir& d, const QString& at) {
             ASSERT_EQ(::symlink(QFile::encodeName(d.filePath("made")).constData(), QFile::encodeName(at).constData()), 0);
         }},
        {"a second name of a file of the user's", [](const QTemporaryDir& d, const QString& at) {
             ASSERT_EQ(::link(QFile::encodeName(d.filePath("victim")).constData(), QFile::encodeName(at).constData()), 0);
         }},
        {"a pipe with nobody at its end", [](const QTemporaryDir&, const QString& at) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
         }},
        {"a folder", [](const QTemporaryDir&, const QString& at) { ASSERT_TRUE(QDir().mkpath(at)); }},
        {"another user's file", [](const QTemporaryDir&, const QString& at) {
             QFile f(at);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("theirs\r\n");
             f.close();
             ASSERT_EQ(::chown(QFile::encodeName(at).constData(), 65534, 65534), 0);
         }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.asRoot && ::geteuid() != 0) continue;
        QTemporaryDir dir;
        const QString victim = WriteBytes(dir, "victim", "precious\r\n");
        const QString at = dir.filePath("TEMP.URL");
        r.plant(dir, at);
        QFileInfo before(at);
        for (TextFile::Mode mode : {TextFile::Output, TextFile::Append}) {
            TextFile f;
            EXPECT_THROW(f.Open(at, mode), Error);
            EXPECT_FALSE(f.IsOpen());
        }
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::ReadOnly));
        EXPECT_EQ(v.readAll(), QByteArray("precious\r\n"));
        EXPECT_FALSE(QFile::exists(dir.filePath("made")));
        EXPECT_EQ(QFileInfo(at).size(), before.size());
    }
}

// A file read back as it was written; a file swapped in at its path, or changed since,
// is not read, though it is the user's own.
TEST(TextFiles, ReadingBackTakesOnlyWhatWasWritten) {
    struct Row {
        const char* name;
        void (*after)(const QTemporaryDir& dir, const QString& at);  // what happens between
        bool read;
    };
    const Row rows[] = {
        {"left alone", [](const QTemporaryDir&, const QString&) {}, true},
        {"another file renamed into its place", [](const QTemporaryDir& d, const QString& at) {
             const QString other = WriteBytes(d, "other", "[InternetShortcut]\r\nURL=https://elsewhere.example/\r\n");
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(at).constData()), 0);
         }, false},
        {"changed in place", [](const QTemporaryDir&, const QString& at) {
             QFile f(at);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("[InternetShortcut]\r\nURL=https://elsewhere.example/\r\n");
         }, false},
        {"a link in its place", [](const QTemporaryDir& d, const QString& at) {
             const QString same = d.filePath("same");
             ASSERT_TRUE(QFile::copy(at, same));
             ASSERT_TRUE(QFile::remove(at));
             ASSERT_EQ(::symlink(QFile::encodeName(same).constData(), QFile::encodeName(at).constData()), 0);
         }, false},
        {"written again by the program", [](const QTemporaryDir&, const QString& at) {
             TextFile f(at, TextFile::Output);
             f.PrintLine("[InternetShortcut]");
             f.PrintLine("URL=https://example.org/again");
         }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir dir;
        const QString at = dir.filePath("TEMP.URL");
        {
            TextFile f(at, TextFile::Output);
            f.PrintLine("[InternetShortcut]");
            f.PrintLine("URL=https://example.org/");
            f.Close();
        }
        r.after(dir, at);
        TextFile f;
        if (r.read) {
            ASSERT_NO_THROW(f.OpenWritten(at));
            EXPECT_EQ(f.LineInput(), "[InternetShortcut]");
            EXPECT_TRUE(f.LineInput().startsWith("URL=https://example.org/"));
            EXPECT_TRUE(f.Eof());
        } else {
            EXPECT_THROW(f.OpenWritten(at), Error);
            EXPECT_TRUE(f.Eof());
        }
    }
}

// On a full disk the writing fails the closing statement; nothing escapes the end
// of a file left open.
TEST(TextFiles, AFullDiskFailsTheClose) {
    FullDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const QString at = disk.Path() + QStringLiteral("/TEMP.URL");
    TextFile f(at, TextFile::Output);
    f.PrintLine("[InternetShortcut]");
    f.PrintLine("URL=https://example.org/");
    EXPECT_THROW(f.Close(), Error);
    EXPECT_FALSE(f.IsOpen());
    TextFile back;
    ASSERT_NO_THROW(back.OpenWritten(at));  // what could be written: nothing
    EXPECT_TRUE(back.Eof());
    {
        TextFile left(at, TextFile::Output);
        left.PrintLine("URL=https://example.org/");
    }  // a failure at the end of scope goes unsaid
}

TEST(TextFiles, BackslashPathsWork) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("Data"));
    WriteBytes(dir, "Data/1.txt", "x\r\n");
    QString winPath = dir.path() + "\\Data\\1.txt";
    TextFile f(winPath, TextFile::Input);
    EXPECT_EQ(f.LineInput(), "x");
}

TEST(Directory, FirstMatchInNameOrderAndKill) {
    QTemporaryDir dir;
    WriteBytes(dir, "muzz.wav", "");
    WriteBytes(dir, "muzz.mp3", "");
    WriteBytes(dir, "other.mid", "");
    EXPECT_EQ(Dir(dir.path() + "\\muzz.*"), "muzz.mp3");
    EXPECT_EQ(Dir(dir.path() + "/none.*"), QString());
    Kill(dir.filePath("muzz.mp3"));
    EXPECT_EQ(Dir(dir.path() + "/muzz.*"), "muzz.wav");
    EXPECT_THROW(Kill(dir.filePath("muzz.mp3")), Error);
}

TEST(RunningCopy, SecondProcessSeesTheFirstAndAKilledOneDoesNotBlock) {
    QTemporaryDir locks;
    qputenv("RT_LOCK_DIR", QFile::encodeName(locks.path()));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        // The first copy: takes the lock, says so, and waits to be killed
        bool other = PrevInstance("vizat7");
        char c = other ? 'n' : 'y';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_TRUE(PrevInstance("vizat7"));    // a second copy for the same user
    EXPECT_FALSE(PrevInstance("zeltan"));   // another program is not a copy
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(PrevInstance("vizat7"));   // the killed copy's lock is stale
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
