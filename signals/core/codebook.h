#pragma once
// The code-book files: plain text read from the start, line by line or item by item,
// by the runtime's LineReader (its line ends, Ctrl+Z and limits). Texts here are
// windows-1251 bytes as the files hold them, one byte a character, so a column is a
// byte position. A file that is missing, is not a regular file or cannot be opened for
// reading has no lines, and every reader says so apart from a file that holds no match.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/system/lines.h"

namespace codebook {

// The files, in the folder Data beside the program.
inline constexpr char kOneLetterFile[] = "1bukva.txt";
inline constexpr char kGeneralFile[] = "zeltan1.txt";
inline constexpr char kMedicalFile[] = "medic.txt";
inline constexpr const char* kGeneralSubjectFiles[] = {"or1.txt", "or2.txt", "or3.txt", "or4.txt",
                                                       "or5.txt", "or6.txt", "or7.txt", "or8.txt"};
inline constexpr const char* kMedicalSubjectFiles[] = {"mr1.txt", "mr2.txt"};
inline constexpr const char* kTableFiles[] = {"tabl1.txt",  "tabl2.txt",  "tabl3.txt",
                                              "tablM1.txt", "tablM2.txt", "tablM3.txt"};

// How many lines from the start each look-up searches.
inline constexpr int kOneLetterLines = 26;
inline constexpr int kGeneralLines = 1806;
inline constexpr int kMedicalLines = 969;
// How many characters of a meaning are shown at most.
inline constexpr std::size_t kOneLetterShown = 250;
inline constexpr std::size_t kSignalShown = 350;

// What a listing, a subject list or a table shows at most, far beyond any file of the
// code book: lines (or items) cut to what a person reads, and no more of them than a
// person reads through.
inline constexpr std::size_t kListedLine = 4096;
inline constexpr std::size_t kListedLines = 10000;
inline constexpr std::size_t kListedText = 512 * 1024;  // characters of all the lines

// What a look-up got from its file: whether the file could be read, and the first line
// that matched (nothing when none did or the file could not be read).
struct Found {
    bool readable = false;
    std::optional<std::string> line;
};

// What a listing, a subject list or a table got: whether the file could be read, and
// its lines or items in order.
struct Listing {
    bool readable = false;
    std::vector<std::string> pieces;
};

// The first of the first `bound` lines that `matches`, each cut to `keep` characters.
// Reads no further than the match or the bound.
Found FindLine(const std::string& path, int bound, std::size_t keep,
               const std::function<bool(std::string_view)>& matches);

// Columns 1 to 3 of a signal line with the blanks at both ends removed.
std::string LineCode(std::string_view line);

// One-letter look-up: the first line of the first 26 whose first characters are the
// flag's name; cut to what its meaning can show.
Found FindOneLetterLine(const std::string& path, std::string_view name);
// Its meaning: from column n + 1 (n the name's length), at most 250 characters, the
// leading blanks of that piece removed.
std::string OneLetterMeaning(std::string_view line, std::size_t nameLength);

// Two-letter look-up: the first line of the first 1806 whose trimmed code is the key.
Found FindTwoLetterLine(const std::string& path, std::string_view key);
// Its meaning: from column (key length + 3), at most 350 characters, the leading blanks
// of that piece removed.
std::string TwoLetterMeaning(std::string_view line, std::size_t keyLength);

// Three-character look-up: the first line of the first `bound` whose first three
// characters, untrimmed, are the key (1806 in the general section, 969 in the medical).
Found FindThreeCharLine(const std::string& path, std::string_view key, int bound);
// Its meaning: columns 6 to 355 as they stand.
std::string ThreeCharMeaning(std::string_view line);

// Every line of the file in order, each cut to kListedLine, until kListedLines lines or
// kListedText characters are listed (listings, subject lists).
Listing ReadLines(const std::string& path);

// The items of one line of a table file: separated by commas; an item in double quotes
// may hold commas and loses its quotes; blanks around an item are dropped; an empty
// line is one empty item.
std::vector<std::string> SplitTableItems(std::string_view line);
// Every item of a table file in order, each cut to kListedLine, up to the same limits.
Listing ReadTableItems(const std::string& path);

}  // namespace codebook
