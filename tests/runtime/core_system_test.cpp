// The system layer without widgets: numbers as text, dates, random numbers, text
// files, directory look-up, the running copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <csignal>
#include <cstdint>
#include <limits>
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
