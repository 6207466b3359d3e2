// The code-book readers: lines and their ends, the bounds and cuts of the look-ups,
// the items of the tables, and files that are missing or bad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "codebook.h"
#include "tests/support/ordinary_user.h"

namespace fs = std::filesystem;
using namespace codebook;

namespace {

// A folder of the test's own, removed with it.
class Folder {
public:
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "codebook-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~Folder() { fs::remove_all(path_); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string p = path_ + "/" + name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Root() const { return path_; }

private:
    std::string path_;
};

// `count` lines "filler k" with CR LF.
std::string Filler(int count) {
    std::string s;
    for (int k = 1; k <= count; ++k) s += "filler " + std::to_string(k) + "\r\n";
    return s;
}

using Lines = std::vector<std::string>;

// One look-up: the file's bytes, the key, and the meaning shown (nothing when not found).
struct LookUp {
    const char* what;
    std::string file;
    std::string key;
    std::optional<std::string> meaning;
};

// Runs each look-up on its own file and checks what it shows.
template <class Find, class Show>
void ExpectLookUps(const std::vector<LookUp>& rows, Find find, Show show) {
    for (const LookUp& r : rows) {
        SCOPED_TRACE(r.what);
        Folder dir;
        const Found found = find(dir.Write("f.txt", r.file), r.key);
        EXPECT_TRUE(found.readable);
        const auto& line = found.line;
        ASSERT_EQ(line.has_value(), r.meaning.has_value());
        if (line) {
            EXPECT_EQ(show(*line, r.key), *r.meaning);
        }
    }
}

// Every reader on one file gets nothing from it, and says whether it read the file.
void ExpectNothingRead(const std::string& path, bool readable) {
    for (const Listing& l : {ReadLines(path), ReadTableItems(path)}) {
        EXPECT_EQ(l.readable, readable);
        EXPECT_TRUE(l.pieces.empty());
    }
    for (const Found& f :
         {FindOneLetterLine(path, "alfa"), FindTwoLetterLine(path, "AB"), FindThreeCharLine(path, "AB1", kGeneralLines)}) {
        EXPECT_EQ(f.readable, readable);
        EXPECT_FALSE(f.line);
    }
}

// ---------------------------------------------------------------- lines

// The readers read by the runtime's line reader (its rules have their own tests):
// what is missing or not a plain file has no lines, nothing waits or runs on, and
// every reader tells it apart from a file that holds nothing.
TEST(CodeBookLines, WhatCannotBeReadHasNoLinesAndSaysSo) {
    Folder dir;
    fs::create_directory(dir.Path("folder.txt"));
    ASSERT_EQ(::mkfifo(dir.Path("pipe.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.Path("zero.txt"));
    for (const std::string& path : {dir.Path("missing.txt"), dir.Path("no/such/folder/1bukva.txt"), dir.Path("folder.txt"),
                                    dir.Path("pipe.txt"), dir.Path("zero.txt"), std::string()}) {
        SCOPED_TRACE(path);
        ExpectNothingRead(path, false);
    }
    // An empty file is read, and holds nothing
    ExpectNothingRead(dir.Write("empty.txt", ""), true);
}

// A file its user may not read says so as well: read as nobody when the tests run as
// root, for whom every file is open.
TEST(CodeBookLines, AFileClosedToItsUserSaysSo) {
    Folder dir;
    const std::string path = dir.Write("zeltan1.txt", "AB   Я покидаю судно\r\n");
    tests_support::AsOrdinaryUser(dir.Root(), [&] {
        ASSERT_EQ(::chmod(path.c_str(), 0), 0);
        ExpectNothingRead(path, false);
        // Open to it again, the same file is read
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        EXPECT_TRUE(FindTwoLetterLine(path, "AB").line);
    });
}

// ---------------------------------------------------------------- one-letter look-up

TEST(CodeBookOneLetter, FindsTheNameAndShowsTheMeaning) {
    const std::string meaning250(250, 'q');
    ExpectLookUps(
        {
            {"blanks after the name are removed", "bravo   Гружу опасный груз\r\n", "bravo", "Гружу опасный груз"},
            {"the meaning right after the name", "alfaУ меня водолаз\r\n", "alfa", "У меня водолаз"},
            {"X-ray as the list spells it", "X-ray Прекратите\r\n", "X-ray", "Прекратите"},
            {"lower case x-ray is another name", "x-ray Прекратите\r\n", "X-ray", std::nullopt},
            {"a capital letter is another name", "Alfa водолаз\r\n", "alfa", std::nullopt},
            {"the first of two lines wins", "echo первое\r\necho второе\r\n", "echo", "первое"},
            {"a name longer than the line", "ech\r\n", "echo", std::nullopt},
            {"the meaning is cut at 250", "kilo" + meaning250 + "tail\r\n", "kilo", meaning250},
            // The 250 characters are taken before the blanks go: ten blanks leave 240
            {"blanks count in the 250", "kilo" + std::string(10, ' ') + meaning250 + "\r\n", "kilo",
             std::string(240, 'q')},
            {"a name with nothing after it", "lima\r\n", "lima", ""},
        },
        FindOneLetterLine, [](std::string_view line, const std::string& name) { return OneLetterMeaning(line, name.size()); });
}

TEST(CodeBookOneLetter, SearchesTheFirst26LinesOnly) {
    struct Row {
        int fillersBefore;
        bool found;
    };
    for (const Row& r : {Row{25, true}, Row{26, false}}) {
        SCOPED_TRACE(r.fillersBefore);
        Folder dir;
        const std::string path = dir.Write("1bukva.txt", Filler(r.fillersBefore) + "zulu Мне нужен буксир\r\n");
        EXPECT_EQ(FindOneLetterLine(path, "zulu").line.has_value(), r.found);
        // The listing has every line
        EXPECT_EQ(ReadLines(path).pieces.size(), static_cast<std::size_t>(r.fillersBefore + 1));
    }
}

// ---------------------------------------------------------------- signal lines

TEST(CodeBookSignals, TwoLetterLookUpTrimsTheCode) {
    const std::string long350(350, 'w');
    ExpectLookUps(
        {
            {"two letters and three blanks", "AB   Я покидаю судно\r\n", "AB", "Я покидаю судно"},
            {"a meaning from column 5 shows whole", "AB  Xранить\r\n", "AB", "Xранить"},
            {"a three-character code is not the key", "AB1  один\r\nAB   два\r\n", "AB", "два"},
            {"a code after blanks", " AB  смещён\r\n", "AB", "смещён"},
            {"a key of one flag finds a one-character code", "B    одна буква\r\n", "B", "одна буква"},
            {"a lower-case code", "ab   строчные\r\n", "AB", std::nullopt},
            {"Cyrillic look-alikes", "\xC0\xC2   кириллица\r\n", "AB", std::nullopt},
            // From column 5, where a blank stands: 349 characters are left of the 350
            {"cut at 350 from column 5", "CD   " + long350 + "tail\r\n", "CD", std::string(349, 'w')},
            {"an empty file", "", "AB", std::nullopt},
        },
        FindTwoLetterLine, [](std::string_view line, const std::string& key) {
            EXPECT_EQ(LineCode(line), key);
            return TwoLetterMeaning(line, key.size());
        });
}

TEST(CodeBookSignals, ThreeCharLookUpComparesUntrimmed) {
    const std::string long350(350, 'w');
    ExpectLookUps(
        {
            {"three characters and two blanks", "AB1  Один\r\n", "AB1", "Один"},
            {"a meaning from column 5 loses its first character", "AB1 XОдин\r\n", "AB1", "Один"},
            {"blanks inside the meaning stay", "AB2  Два   три \r\n", "AB2", "Два   три "},
            {"a code after a blank", " AB1 Один\r\n", "AB1", std::nullopt},
            {"a two-letter line is not a three-character key", "AB   Два\r\n", "AB1", std::nullopt},
            {"cut at column 355", "MAA  " + long350 + "tail\r\n", "MAA", long350},
            {"a line of the code alone", "AB1\r\n", "AB1", ""},
        },
        [](const std::string& path, const std::string& key) { return FindThreeCharLine(path, key, kMedicalLines); },
        [](std::string_view line, const std::string&) { return ThreeCharMeaning(line); });
}

// A signal on the last searched line is found, one line further it is not.
TEST(CodeBookSignals, BoundsOfTheGeneralAndMedicalSections) {
    struct Row {
        const char* what;
        int bound;
    };
    for (const Row& r : {Row{"general", kGeneralLines}, Row{"medical", kMedicalLines}}) {
        SCOPED_TRACE(r.what);
        Folder dir;
        const std::string last = dir.Write("last.txt", Filler(r.bound - 1) + "ZZ9  Последний\r\nZZ8  Дальше\r\n");
        EXPECT_TRUE(FindThreeCharLine(last, "ZZ9", r.bound).line);
        EXPECT_FALSE(FindThreeCharLine(last, "ZZ8", r.bound).line);
    }
    Folder dir;
    const std::string general = dir.Write("zeltan1.txt", Filler(kGeneralLines - 1) + "ZZ   Последний\r\nZY   Дальше\r\n");
    EXPECT_TRUE(FindTwoLetterLine(general, "ZZ").line);
    EXPECT_FALSE(FindTwoLetterLine(general, "ZY").line);
}

// A look-up reads past a line of a megabyte and keeps only what it can show.
TEST(CodeBookSignals, AMegabyteLineIsReadPastAndCut) {
    Folder dir;
    const std::string path =
        dir.Write("zeltan1.txt", "AA   " + std::string(1 << 20, 'a') + "\r\nAB   Найден\r\nAC1  " + std::string(1 << 20, 'c'));
    const auto ab = FindTwoLetterLine(path, "AB").line;
    ASSERT_TRUE(ab);
    EXPECT_EQ(TwoLetterMeaning(*ab, 2), "Найден");
    const auto aa = FindTwoLetterLine(path, "AA").line;
    ASSERT_TRUE(aa);
    EXPECT_LE(aa->size(), 2 + 2 + kSignalShown);
    const auto ac1 = FindThreeCharLine(path, "AC1", kGeneralLines).line;
    ASSERT_TRUE(ac1);
    EXPECT_EQ(ThreeCharMeaning(*ac1), std::string(kSignalShown, 'c'));
}

// A listed line or item is cut to what a person reads; what follows comes whole.
TEST(CodeBookListings, AMegabyteLineOrItemIsCut) {
    Folder dir;
    const std::string path = dir.Write("1bukva.txt", std::string(1 << 20, 'a') + "\r\nbravo\r\n");
    EXPECT_EQ(ReadLines(path).pieces, (Lines{std::string(kListedLine, 'a'), "bravo"}));
    const std::string table = dir.Write("tabl1.txt", "\"" + std::string(1 << 20, 'q') + "\",c\r\nконец\r\n");
    EXPECT_EQ(ReadTableItems(table).pieces, (Lines{std::string(kListedLine, 'q'), "c", "конец"}));
}

// No more lines or items are listed than a person reads through, however many the
// file holds.
TEST(CodeBookListings, ListingsStopAtTheirLimits) {
    Folder dir;
    EXPECT_EQ(ReadLines(dir.Write("many.txt", Filler(2 * kListedLines))).pieces.size(), kListedLines);
    std::string longLines;
    for (int k = 0; k < 200; ++k) longLines += std::string(kListedLine, 'w') + "\r\n";
    EXPECT_EQ(ReadLines(dir.Write("long.txt", longLines)).pieces.size(), kListedText / kListedLine);
    std::string items;
    for (std::size_t k = 0; k < 2 * kListedLines; ++k) items += "b,";
    const Lines read = ReadTableItems(dir.Write("tabl1.txt", items + "\r\nконец\r\n")).pieces;
    EXPECT_EQ(read, Lines(kListedLines, "b"));
    // A table within the limits is listed whole
    EXPECT_EQ(ReadTableItems(dir.Write("tabl2.txt", "a,b\r\n\r\nc\r\n")).pieces, (Lines{"a", "b", "", "c"}));
}

// ---------------------------------------------------------------- tables

TEST(CodeBookTables, ItemsOfALine) {
    struct Row {
        const char* what;
        std::string line;
        Lines items;
    };
    const Row rows[] = {
        {"an empty line is one empty item", "", {""}},
        {"a single item", "Голова", {"Голова"}},
        {"two commas in a row", "a,,b", {"a", "", "b"}},
        {"a quoted item holds commas", "\"1, 2 и 3\",второй", {"1, 2 и 3", "второй"}},
        {"blanks around items go", "  a , b  ,\" c \" ", {"a", "b", " c "}},
        {"a comma at the end", "a,", {"a", ""}},
        {"a quote left open runs to the line's end", "\"a, b", {"a, b"}},
        {"what follows a closing quote is dropped", "\"a\"x,b", {"a", "b"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(SplitTableItems(r.line), r.items);
    }
}

TEST(CodeBookTables, ItemsOfAFile) {
    Folder dir;
    const std::string path = dir.Write("tabl1.txt", "ТАБЛИЦА I\r\n\r\n\"0, 1\",Ноль\r\nконец");
    EXPECT_EQ(ReadTableItems(path).pieces, (Lines{"ТАБЛИЦА I", "", "0, 1", "Ноль", "конец"}));
}

}  // namespace
