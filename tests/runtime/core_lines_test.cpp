// The line reader under every text file of the suite: line ends, Ctrl+Z, cut lines,
// and what is not a plain file or is far too big to be one of ours.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "runtime/system/cp1251.h"
#include "runtime/system/error.h"
#include "runtime/system/files.h"
#include "runtime/system/lines.h"
#include "runtime/system/regular_file.h"
#include "write_bytes.h"

using namespace rt;

namespace {

using Lines = std::vector<std::string>;

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

Lines LinesOf(const QString& path, std::size_t keep = kWholeLine) {
    Lines lines;
    LineReader r(Local(path));
    std::string line;
    while (r.Next(line, keep)) lines.push_back(line);
    return lines;
}

TEST(LineReader, LineEndsCtrlZAndTheLastLine) {
    struct Row {
        const char* what;
        QByteArray bytes;
        Lines lines;
    };
    const Row rows[] = {
        {"CR LF", "alfa\r\nbravo\r\n", {"alfa", "bravo"}},
        {"no final line end", "alfa\r\nbravo", {"alfa", "bravo"}},
        {"LF alone", "alfa\nbravo\n", {"alfa", "bravo"}},
        {"CR alone", "alfa\rbravo\r", {"alfa", "bravo"}},
        {"LF CR is two line ends", "alfa\n\rbravo", {"alfa", "", "bravo"}},
        {"an empty line between", "alfa\r\n\r\nbravo\r\n", {"alfa", "", "bravo"}},
        {"one empty line", "\r\n", {""}},
        {"an empty file", "", {}},
        {"Ctrl+Z ends the text", "alfa\r\nbr\x1A" "avo\r\ncharlie\r\n", {"alfa", "br"}},
        {"Ctrl+Z at a line's start", "alfa\r\n\x1A\r\nbravo", {"alfa"}},
        {"Ctrl+Z first", "\x1A" "alfa", {}},
        {"bytes that are not text", QByteArray("\0\xff\x01\x80\r\nok", 8), {std::string("\0\xff\x01\x80", 4), "ok"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QTemporaryDir dir;
        const QString path = WriteBytes(dir, "f.txt", r.bytes);
        EXPECT_EQ(LinesOf(path), r.lines);
        // The runtime's text files read by the same rules, and tell the end before it
        TextFile f(path, TextFile::Input);
        Lines read;
        while (!f.Eof()) read.push_back(ToCp1251(f.LineInput()).toStdString());
        EXPECT_EQ(read, r.lines);
        EXPECT_THROW(f.LineInput(), Error);
    }
}

// A CR LF split across the reader's buffer is one line end, and a line longer than
// the buffer comes whole.
TEST(LineReader, LinesAcrossTheBuffer) {
    QTemporaryDir dir;
    for (int length : {65535, 65536, 65537, 200000}) {
        SCOPED_TRACE(length);
        const QByteArray longLine(length, 'x');
        const Lines expected{longLine.toStdString(), "next"};
        EXPECT_EQ(LinesOf(WriteBytes(dir, "f.txt", longLine + "\r\nnext\r\n")), expected);
        EXPECT_EQ(LinesOf(WriteBytes(dir, "f.txt", longLine + "\rnext")), expected);
    }
}

TEST(LineReader, CutLinesKeepTheirStartAndTheReadingGoesOn) {
    QTemporaryDir dir;
    const QString path = WriteBytes(dir, "f.txt", QByteArray(1 << 20, 'm') + "\r\nshort\r\nlonger line\r\n");
    EXPECT_EQ(LinesOf(path, 4), (Lines{"mmmm", "shor", "long"}));
}

// What cannot be read, or is not a plain file, has no lines, at once: a pipe with no
// writer is not waited for, a device of endless bytes is not read.
TEST(LineReader, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(Local(fifo).c_str(), 0600), 0);
    const QString zero = dir.filePath("zero.txt");
    ASSERT_EQ(::symlink("/dev/zero", Local(zero).c_str()), 0);
    const QString folder = dir.filePath("folder.txt");
    ASSERT_EQ(::mkdir(Local(folder).c_str(), 0700), 0);
    const QString plain = WriteBytes(dir, "plain.txt", "ok\r\n");
    const QString link = dir.filePath("link.txt");
    ASSERT_EQ(::symlink(Local(plain).c_str(), Local(link).c_str()), 0);
    struct Row {
        const char* what;
        QString path;
        bool read;
    };
    const Row rows[] = {
        {"a pipe", fifo, false},
        {"a link to /dev/zero", zero, false},
        {"/dev/zero itself", QStringLiteral("/dev/zero"), false},
        {"a folder", folder, false},
        {"missing", dir.filePath("missing.txt"), false},
        {"in a missing folder", dir.filePath("no/such/f.txt"), false},
        {"no name", QString(), false},
        {"a link to a plain file", link, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        LineReader reader(Local(r.path));
        EXPECT_EQ(reader.IsOpen(), r.read);
        EXPECT_EQ(LinesOf(r.path), r.read ? Lines{"ok"} : Lines{});
        TextFile f;
        if (r.read) {
            f.Open(r.path, TextFile::Input);
            EXPECT_EQ(f.LineInput(), QStringLiteral("ok"));
        } else {
            EXPECT_THROW(f.Open(r.path, TextFile::Input), Error);
            EXPECT_TRUE(f.Eof());
        }
    }
}

// The opening under the line reader, the pictures and the tunes: the size is told before
// anything is read, and a file past the caller's limit is not opened at all.
TEST(RegularFile, TellsTheSizeFirstAndRefusesWhatIsPastTheLimit) {
    QTemporaryDir dir;
    const QString small = WriteBytes(dir, "small.bin", "0123456789");
    const QString big = dir.filePath("big.bin");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(2) << 30));  // sparse: nothing of it is on the disk
    }
    const QString fifo = dir.filePath("pipe.bin");
    ASSERT_EQ(::mkfifo(Local(fifo).c_str(), 0600), 0);
    struct Row {
        const char* what;
        QString path;
        std::uint64_t limit;
        bool open, tooLarge;
        std::uint64_t size;
    };
    const Row rows[] = {
        {"within the limit", small, 10, true, false, 10},
        {"one byte past it", small, 9, false, true, 10},
        {"no limit", small, RegularFile::kAnySize, true, false, 10},
        {"two gigabytes against a megabyte", big, 1 << 20, false, true, std::uint64_t(2) << 30},
        {"a pipe, not waited for", fifo, RegularFile::kAnySize, false, false, 0},
        {"missing", dir.filePath("missing.bin"), RegularFile::kAnySize, false, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        RegularFile f(Local(r.path), r.limit);
        EXPECT_EQ(f.IsOpen(), r.open);
        EXPECT_EQ(f.TooLarge(), r.tooLarge);
        EXPECT_EQ(f.Size(), r.size);
        char bytes[16] = {};
        if (!r.open) {
            EXPECT_EQ(f.Read(bytes, sizeof bytes), -1);
            continue;
        }
        // Reading at a place leaves the current place; reading on stops at the end
        EXPECT_EQ(f.ReadAt(6, bytes, 8), 4);
        EXPECT_EQ(std::string(bytes, 4), "6789");
        EXPECT_EQ(f.Read(bytes, 3), 3);
        EXPECT_EQ(std::string(bytes, 3), "012");
        EXPECT_EQ(f.Read(bytes, sizeof bytes), 7);
        EXPECT_EQ(f.Read(bytes, sizeof bytes), 0);
    }
}

// Reading stops at the size limit: what lies beyond is past the end.
TEST(LineReader, ReadingStopsAtTheSizeLimit) {
    QTemporaryDir dir;
    const int limit = static_cast<int>(kMaxTextFileBytes);
    // The first line ends exactly at the limit; the second lies beyond it
    const QString exact = WriteBytes(dir, "exact.txt", QByteArray(limit - 2, 'a') + "\r\nbeyond\r\n");
    EXPECT_EQ(LinesOf(exact, 3), (Lines{"aaa"}));
    // A file of a gigabyte of zeros and no line end: one line, of what the limit holds
    const QString big = dir.filePath("big.txt");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    LineReader reader(Local(big));
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.size(), kMaxTextFileBytes);
    EXPECT_FALSE(reader.Next(line));
    EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
