// Checks the twenty code-book files as stored (UTF-8, LF) against the layouts the
// readers rely on. Every finding names the file, the line and the rule broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kDir = std::string(SUITE_TEST_DIR) + "/../signals/data";

const std::vector<std::string> kFiles = {
    "1bukva.txt", "zeltan1.txt", "medic.txt", "or1.txt",    "or2.txt",    "or3.txt",   "or4.txt",
    "or5.txt",    "or6.txt",     "or7.txt",   "or8.txt",    "mr1.txt",    "mr2.txt",   "tabl1.txt",
    "tabl2.txt",  "tabl3.txt",   "tablM1.txt", "tablM2.txt", "tablM3.txt"};

const std::vector<std::string> kOneLetterNames = {
    "alfa",  "bravo", "charlie", "delta",   "echo",  "foxtrot", "golf",    "hotel", "india",
    "juliett", "kilo", "lima",   "mike",    "november", "oscar", "papa",   "quebec", "romeo",
    "sierra", "tango", "uniform", "victor", "whiskey", "X-ray", "yankee", "zulu"};

constexpr std::size_t kOneLetterBound = 26;
constexpr std::size_t kGeneralBound = 1806;
constexpr std::size_t kMedicalBound = 969;
constexpr std::size_t kOneLetterCut = 250;
constexpr std::size_t kSignalCut = 350;

// windows-1251 bytes 0x80..0xBF as Unicode; 0x98 has no character. 0xC0..0xFF are U+0410..U+044F.
constexpr std::array<char32_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

bool fitsCp1251(char32_t c)
{
    if (c < 0x80)
        return true;
    if (c >= 0x0410 && c <= 0x044F)
        return true;
    return std::find(kCp1251High.begin(), kCp1251High.end(), c) != kCp1251High.end() && c != 0;
}

// A line as a sequence of code points; columns count characters, as in the program's code page.
using Text = std::u32string;

std::optional<Text> decodeUtf8(const std::string& s)
{
    Text out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            return std::nullopt;
        }
        if (s.size() - i <= static_cast<std::size_t>(extra))
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (n & 0x3F);
        }
        const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(const Text& t)
{
    std::string out;
    for (char32_t c : t) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

Text trimLeft(const Text& t)
{
    const auto p = t.find_first_not_of(U' ');
    return p == Text::npos ? Text() : t.substr(p);
}

Text trim(const Text& t)
{
    const Text l = trimLeft(t);
    const auto p = l.find_last_not_of(U' ');
    return p == Text::npos ? Text() : l.substr(0, p + 1);
}

struct Finding {
    std::string file;
    std::size_t line;  // 1-based; 0 for the file as a whole
    std::string rule;
};

std::string describe(const std::vector<Finding>& findings)
{
    std::ostringstream out;
    for (const Finding& f : findings)
        out << "\n  " << f.file << ':' << f.line << ": " << f.rule;
    return out.str();
}

// One stored file: its raw bytes and its lines decoded (a line that is no valid UTF-8 stays empty
// and is reported by the encoding check).
struct CodeBookFile {
    std::string name;
    bool present = false;
    std::string bytes;
    std::vector<Text> lines;
};

CodeBookFile load(const std::string& name)
{
    CodeBookFile f;
    f.name = name;
    std::ifstream in(kDir + "/" + name, std::ios::binary);
    if (!in)
        return f;
    f.present = true;
    std::ostringstream buf;
    buf << in.rdbuf();
    f.bytes = buf.str();
    std::string body = f.bytes;
    if (!body.empty() && body.back() == '\n')
        body.pop_back();
    if (f.bytes.empty())
        return f;
    std::size_t start = 0;
    while (true) {
        const auto end = body.find('\n', start);
        const std::string raw = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        f.lines.push_back(decodeUtf8(raw).value_or(Text()));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return f;
}

const CodeBookFile& file(const std::string& name)
{
    static std::map<std::string, CodeBookFile> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(name, load(name)).first;
    return it->second;
}

bool isFlagChar(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool isLetter(char32_t c)
{
    return c >= U'A' && c <= U'Z';
}

// A signal line's code as the look-ups see it: columns 1 to 3, a two-character code ending in a blank.
std::string codeOf(const Text& line)
{
    return encodeUtf8(trim(line.substr(0, 3)));
}

// The meaning from column 6, as both look-ups show it.
Text meaningOf(const Text& line)
{
    return line.size() > 5 ? line.substr(5) : Text();
}

// Layout of a SignalLine: a rule broken, or nothing.
std::optional<std::string> signalLayoutFault(const Text& line, bool medical)
{
    if (line.size() < 6)
        return "layout: a signal line needs a code, two blanks and a meaning from column 6";
    const char32_t a = line[0], b = line[1], c = line[2];
    if (medical) {
        if (a != U'M' || !isFlagChar(b) || !isFlagChar(c))
            return "layout: a medical code is M and two further flag characters in columns 1 to 3";
    } else {
        if (!isLetter(a) || !isLetter(b) || !(c == U' ' || isFlagChar(c)))
            return "layout: a general code is two letters and a blank or a third flag character in columns 1 to 3";
    }
    if (line[3] != U' ' || line[4] != U' ')
        return "layout: columns 4 and 5 must be blank";
    if (line[5] == U' ')
        return "layout: the meaning must begin in column 6";
    return std::nullopt;
}

// The signals of a section file, code to meaning, first occurrence within the bound.
std::map<std::string, Text> signalsOf(const CodeBookFile& f, std::size_t bound)
{
    std::map<std::string, Text> out;
    for (std::size_t i = 0; i < f.lines.size() && i < bound; ++i) {
        const Text& line = f.lines[i];
        if (line.size() < 6)
            continue;
        out.emplace(codeOf(line), meaningOf(line));
    }
    return out;
}

struct Section {
    std::string file;
    std::size_t bound;
    bool medical;
};

const Section kGeneral{"zeltan1.txt", kGeneralBound, false};
const Section kMedical{"medic.txt", kMedicalBound, true};

// The items of a table file, as the table reader splits them.
struct Items {
    std::vector<Text> items;
    std::vector<std::size_t> lines;  // the line each item comes from, 1-based
    std::vector<Finding> faults;
};

Items tableItems(const CodeBookFile& f)
{
    Items out;
    for (std::size_t n = 0; n < f.lines.size(); ++n) {
        const Text& line = f.lines[n];
        std::size_t i = 0;
        do {
            Text item;
            if (i < line.size() && line[i] == U'"') {
                const auto close = line.find(U'"', i + 1);
                if (close == Text::npos) {
                    out.faults.push_back({f.name, n + 1, "table item: a quote is never closed"});
                    break;
                }
                item = line.substr(i + 1, close - i - 1);
                i = close + 1;
                if (i < line.size() && line[i] != U',') {
                    out.faults.push_back({f.name, n + 1, "table item: text follows a closing quote"});
                    break;
                }
            } else {
                const auto comma = line.find(U',', i);
                item = line.substr(i, comma == Text::npos ? Text::npos : comma - i);
                if (item.find(U'"') != Text::npos)
                    out.faults.push_back({f.name, n + 1, "table item: a quote inside an unquoted item"});
                i = comma == Text::npos ? line.size() : comma;
            }
            out.items.push_back(item);
            out.lines.push_back(n + 1);
            if (i < line.size())
                ++i;  // the comma
            else
                break;
        } while (true);
    }
    return out;
}

struct SubjectList {
    std::string file;
    const Section* section;
};

const std::vector<SubjectList> kSubjectLists = {
    {"or1.txt", &kGeneral}, {"or2.txt", &kGeneral}, {"or3.txt", &kGeneral}, {"or4.txt", &kGeneral},
    {"or5.txt", &kGeneral}, {"or6.txt", &kGeneral}, {"or7.txt", &kGeneral}, {"or8.txt", &kGeneral},
    {"mr1.txt", &kMedical}, {"mr2.txt", &kMedical}};

// Subject entries are laid out as signal lines: the code in columns 1 to 3, two blanks, the text.
// A whole entry fits the composition list's width (Combo7 and Combo8, 7095 twips of Times 8.25 points
// less the scroll bar: about 85 characters). A longer meaning is shown with runs of its words left
// out, each run standing as kMark, which no meaning holds (so it is never taken for the "..." of a
// value to fill in).
constexpr std::size_t kSubjectWidth = 85;
constexpr std::size_t kSubjectRoom = kSubjectWidth - 5;
const Text kMark = U"[\u2026]";

std::vector<Text> wordsOf(const Text& t)
{
    std::vector<Text> out;
    std::size_t start = 0;
    while (true) {
        const auto blank = t.find(U' ', start);
        out.push_back(t.substr(start, blank == Text::npos ? Text::npos : blank - start));
        if (blank == Text::npos)
            return out;
        start = blank + 1;
    }
}

// A word as entries are compared: without the punctuation that ends it.
Text bare(Text w)
{
    while (!w.empty() && Text(U",;:.?!").find(w.back()) != Text::npos)
        w.pop_back();
    return w;
}

// Brackets (round, and «» quotes) open before each word, and after the last.
std::vector<int> depths(const std::vector<Text>& words)
{
    std::vector<int> d{0};
    for (const Text& w : words) {
        int n = d.back();
        for (char32_t c : w)
            n += (c == U'(' || c == U'\u00AB') ? 1 : (c == U')' || c == U'\u00BB') ? -1 : 0;
        d.push_back(n);
    }
    return d;
}

// Prepositions, conjunctions and particles: a piece of an entry never ends on one before a mark.
bool isFunctionWord(Text w)
{
    static const std::set<std::string> words = {
        "в",  "во",  "на",  "с",   "со",    "к",     "ко",    "о",   "об",    "обо",   "от",    "до",
        "по", "за",  "из",  "у",   "для",   "при",   "без",   "над", "под",   "через", "между", "перед",
        "и",  "или", "а",   "но",  "что",   "чтобы", "как",   "когда", "если", "ли",   "не",    "ни",
        "же", "—",   "...", "который", "которое", "которая", "которые", "которого", "которой", "котором",
        "которым", "которую"};
    while (!w.empty() && (w.front() == U'(' || w.front() == U'\u00AB'))
        w.erase(0, 1);
    for (char32_t& c : w)
        if (c >= U'\u0410' && c <= U'\u042F')
            c += 32;
    return words.count(encodeUtf8(w)) > 0;
}

// An entry's text as pieces of its meaning: the words left out, run by run.
struct Elision {
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // words a..b-1 of the meaning
};

// Whether words a..b-1 of a meaning may stand as one mark: not its first word, not its last but
// with the brackets that end it, brackets closed within the run, no function word before it.
std::optional<std::string> runFault(const std::vector<Text>& m, const std::vector<int>& d, std::size_t a,
                                    std::size_t b)
{
    if (a == 0)
        return "cut: the first word of a meaning is shown";
    bool closing = b == m.size() && d[a] == 0 && !m[a].empty() && m[a].front() == U'(';
    for (std::size_t i = a + 1; closing && i < b; ++i)
        closing = d[i] > 0;
    if (b == m.size() && !closing)
        return "cut: the last word of a meaning is shown, but with the brackets that end it";
    if (d[b] != d[a] || std::any_of(d.begin() + a + 1, d.begin() + b + 1, [&](int x) { return x < d[a]; }))
        return "cut: the words left out close the brackets they open";
    if (isFunctionWord(m[a - 1]))
        return "cut: a piece never ends on a preposition or conjunction before \"[…]\"";
    return std::nullopt;
}

// Matches an entry's words with its meaning's, each mark standing for a run of one word or more.
bool matchElision(const std::vector<Text>& t, std::size_t i, const std::vector<Text>& m, std::size_t j,
                  Elision& out)
{
    if (i == t.size())
        return j == m.size();
    if (t[i] != kMark)
        return j < m.size() && t[i] == m[j] && matchElision(t, i + 1, m, j + 1, out);
    if (i + 1 < t.size() && t[i + 1] == kMark)
        return false;
    for (std::size_t k = j + 1; k <= m.size(); ++k) {
        out.runs.emplace_back(j, k);
        if (matchElision(t, i + 1, m, k, out))
            return true;
        out.runs.pop_back();
    }
    return false;
}

// The words in which a group differs from the others of its family in a list (a base group and its
// complements, codes of the same two letters): where their common beginning and end part, less any
// brackets that end the meaning. They must be shown when they fit with the first and the last word.
std::vector<bool> familyDifference(const Text& meaning, const std::vector<Text>& family)
{
    const std::vector<Text> m = wordsOf(meaning);
    std::vector<bool> keep(m.size(), false);
    if (family.size() < 2)
        return keep;
    std::vector<std::vector<Text>> all;
    for (const Text& f : family) {
        std::vector<Text> b;
        for (const Text& w : wordsOf(f))
            b.push_back(bare(w));
        all.push_back(b);
    }
    std::size_t shortest = m.size();
    for (const auto& b : all)
        shortest = std::min(shortest, b.size());
    std::size_t p = 0;
    while (p < shortest && std::all_of(all.begin(), all.end(), [&](const auto& b) { return b[p] == all[0][p]; }))
        ++p;
    std::size_t q = 0;
    while (q < shortest - p && std::all_of(all.begin(), all.end(), [&](const auto& b) {
               return b[b.size() - 1 - q] == all[0][all[0].size() - 1 - q];
           }))
        ++q;
    std::size_t from = p, to = m.size() - q;
    if (from >= to)
        return keep;
    const std::vector<int> d = depths(m);
    if (to == m.size()) {
        std::size_t open = to - 1;
        while (open > from && d[open] > 0)
            --open;
        if (open > from && d[open] == 0 && m[open].front() == U'(' && d[to] == 0)
            to = open;
    }
    std::size_t width = to - from - 1;
    for (std::size_t i = from; i < to; ++i)
        width += m[i].size();
    if (from > 0)
        width += m[0].size() + (from > 1 ? kMark.size() + 2 : 1);
    if (to < m.size())
        width += m.back().size() + (to < m.size() - 1 ? kMark.size() + 2 : 1);
    if (width > kSubjectRoom)
        return keep;
    for (std::size_t i = from; i < to; ++i)
        keep[i] = true;
    return keep;
}

// What is wrong with an entry's text for its meaning, or nothing; keep marks the words that must show.
std::optional<std::string> subjectTextFault(const Text& text, const Text& meaning, const std::vector<bool>& keep)
{
    if (5 + meaning.size() <= kSubjectWidth)
        return text == meaning ? std::nullopt
                               : std::optional<std::string>("subject: a meaning that fits the list is shown whole");
    if (text == meaning)
        return "cut: the meaning is wider than the list and must be shortened";
    if (5 + text.size() > kSubjectWidth)
        return "cut: the shortened entry is wider than the list";
    const std::vector<Text> t = wordsOf(text), m = wordsOf(meaning);
    Elision e;
    if (!matchElision(t, 0, m, 0, e))
        return "subject: the text is its signal's meaning with runs of whole words left out, each as \"[…]\"";
    const std::vector<int> d = depths(m);
    for (const auto& [a, b] : e.runs) {
        if (const auto fault = runFault(m, d, a, b))
            return fault;
        for (std::size_t i = a; i < b; ++i)
            if (keep[i])
                return "distinct: the words in which the group differs from its family are left out (\"" +
                       encodeUtf8(m[i]) + "\")";
    }
    return std::nullopt;
}

// Lower case of Latin and Cyrillic letters, as a wide string for the patterns below.
std::wstring lowered(const Text& t)
{
    std::wstring out;
    for (char32_t c : t) {
        if (c >= U'A' && c <= U'Z')
            c += 32;
        else if (c >= U'\u0410' && c <= U'\u042F')
            c += 32;
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}

// What each row of the supplement tables says, as a pattern that a complement line of a group using
// the table (and the table's own row) must match.
const std::map<std::string, std::map<char, std::wstring>> kTableRows = {
    {"I",
     {{'1', L"флажк|рук"}, {'2', L"мегафон|громкоговорител"}, {'3', L"фонар"}, {'4', L"звуков"}}},
    {"II",
     {{'0', L"(^|[^а-я])вод(а|ы|у|ой)?([^а-я]|$)"},
      {'1', L"провизи"},
      {'2', L"топлив"},
      {'3', L"водоотлив"},
      {'4', L"противопожар"},
      {'5', L"медицин"},
      {'6', L"буксир"},
      {'7', L"спасательн"},
      {'8', L"суд(но|на),? котор"},
      {'9', L"ледокол"}}},
    {"III",
     {{'0', L"неизвестн|штил"},
      {'1', L"северо-восто"},
      {'2', L"(^|[^а-я-])восто"},
      {'3', L"юго-восто"},
      {'4', L"(^|[^а-я-])(юг|юж)(?!о-)"},
      {'5', L"юго-запад"},
      {'6', L"(^|[^а-я-])запад"},
      {'7', L"северо-запад"},
      {'8', L"(^|[^а-я-])север(?!о-)"},
      {'9', L"все(х)? направлени|любо[а-я]* направлени|переменн|неустойчив|беспорядочн"}}}};

const std::map<std::string, std::string> kTableFiles = {{"I", "tabl1.txt"}, {"II", "tabl2.txt"}, {"III", "tabl3.txt"}};

// The groups whose meaning names a supplement table: "(Таблица I)" and so on, the numeral captured.
const std::regex kTablePointer("\\(Таблица (I{1,3})\\)");

// Rows "n - text" of a table file, digit to text.
std::map<char, Text> tableRows(const std::string& name)
{
    std::map<char, Text> rows;
    for (const Text& item : tableItems(file(name)).items)
        if (item.size() > 4 && item[0] >= U'0' && item[0] <= U'9' && item.substr(1, 3) == U" - ")
            rows.emplace(static_cast<char>(item[0]), item.substr(4));
    return rows;
}

// The files whose text the user reads as sentences of the code (tables are lists of rows).
std::vector<std::string> sentenceFiles()
{
    std::vector<std::string> out = {"1bukva.txt", kGeneral.file, kMedical.file};
    for (const SubjectList& list : kSubjectLists)
        out.push_back(list.file);
    return out;
}

}  // namespace

TEST(CodeBookFiles, EveryFileIsPresentAsUtf8WithLfAndEveryCharacterFitsWindows1251)
{
    std::vector<Finding> findings;
    for (const std::string& name : kFiles) {
        const CodeBookFile& f = file(name);
        if (!f.present || f.bytes.empty()) {
            findings.push_back({name, 0, "file: missing or empty"});
            continue;
        }
        if (f.bytes.rfind("\xEF\xBB\xBF", 0) == 0)
            findings.push_back({name, 1, "encoding: no byte-order mark"});
        if (f.bytes.back() != '\n')
            findings.push_back({name, f.lines.size(), "line end: the last line ends with LF"});
        std::istringstream raw(f.bytes);
        std::string bytes;
        for (std::size_t n = 1; std::getline(raw, bytes); ++n) {
            if (!bytes.empty() && bytes.back() == '\r') {
                findings.push_back({name, n, "line end: LF only, no CR (the build adds CR LF)"});
                bytes.pop_back();
            }
            const auto text = decodeUtf8(bytes);
            if (!text) {
                findings.push_back({name, n, "encoding: not valid UTF-8"});
                continue;
            }
            for (char32_t c : *text) {
                if (c < 0x20 || c == 0x7F) {
                    findings.push_back({name, n, "character: no control characters (tabs included)"});
                    break;
                }
                if (!fitsCp1251(c)) {
                    findings.push_back({name, n, "character: U+" + [c] {
                        std::ostringstream h;
                        h << std::hex << std::uppercase << static_cast<unsigned long>(c);
                        return h.str();
                    }() + " has no place in windows-1251"});
                    break;
                }
            }
            if (!text->empty() && text->back() == U' ')
                findings.push_back({name, n, "line: no trailing blanks"});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, OneLetterLinesOneToTwentySixAreTheTwentySixNamesEachOnce)
{
    const CodeBookFile& f = file("1bukva.txt");
    ASSERT_GE(f.lines.size(), kOneLetterBound) << "1bukva.txt: fewer than 26 lines";
    std::vector<Finding> findings;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < kOneLetterBound; ++i) {
        const Text& line = f.lines[i];
        const auto blank = line.find(U' ');
        const std::string name = encodeUtf8(line.substr(0, blank));
        if (std::find(kOneLetterNames.begin(), kOneLetterNames.end(), name) == kOneLetterNames.end()) {
            findings.push_back({f.name, i + 1, "one-letter: a line begins with a name of the one-letter list, "
                                               "spelt as the list spells it, and a blank"});
            continue;
        }
        if (!seen.insert(name).second)
            findings.push_back({f.name, i + 1, "one-letter: the name " + name + " stands twice"});
        const Text meaning = blank == Text::npos ? Text() : trimLeft(line.substr(blank));
        if (meaning.empty())
            findings.push_back({f.name, i + 1, "one-letter: the name is followed by its meaning"});
        if (meaning.size() > kOneLetterCut)
            findings.push_back({f.name, i + 1, "cut: a one-letter meaning holds at most 250 characters"});
    }
    for (const std::string& name : kOneLetterNames)
        if (!seen.count(name))
            findings.push_back({f.name, 0, "one-letter: " + name + " is missing from lines 1 to 26"});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EachOneLetterNameFindsItsOwnLineFirst)
{
    // The look-up takes the first line that begins with the name, so no earlier line may begin with it.
    const CodeBookFile& f = file("1bukva.txt");
    std::vector<Finding> findings;
    for (const std::string& name : kOneLetterNames) {
        const Text key = decodeUtf8(name).value();
        for (std::size_t i = 0; i < std::min(kOneLetterBound, f.lines.size()); ++i) {
            if (f.lines[i].compare(0, key.size(), key) != 0)
                continue;
            if (f.lines[i].size() > key.size() && f.lines[i][key.size()] != U' ')
                findings.push_back({f.name, i + 1, "one-letter: this line is taken for " + name});
            break;
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, SignalLinesFollowTheLayoutWithinTheirBoundsAndCuts)
{
    std::vector<Finding> findings;
    for (const Section* s : {&kGeneral, &kMedical}) {
        const CodeBookFile& f = file(s->file);
        ASSERT_FALSE(f.lines.empty()) << s->file << ": no signals";
        if (f.lines.size() > s->bound)
            findings.push_back({s->file, s->bound + 1,
                                "bound: the look-up reads only the first " + std::to_string(s->bound) + " lines"});
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            if (const auto fault = signalLayoutFault(f.lines[i], s->medical)) {
                findings.push_back({s->file, i + 1, *fault});
                continue;
            }
            if (meaningOf(f.lines[i]).size() > kSignalCut)
                findings.push_back({s->file, i + 1, "cut: a meaning holds at most 350 characters"});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, NoCodeStandsTwiceInOneFile)
{
    std::vector<Finding> findings;
    for (const std::string& name : kFiles) {
        if (name.rfind("tabl", 0) == 0)
            continue;
        const CodeBookFile& f = file(name);
        std::map<std::string, std::size_t> first;
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            const Text& line = f.lines[i];
            std::string code;
            if (name == "1bukva.txt") {
                if (i >= kOneLetterBound)
                    break;
                code = encodeUtf8(line.substr(0, line.find(U' ')));
            } else {
                if (line.size() < 3 || !isFlagChar(line[0]))
                    continue;
                code = codeOf(line);
            }
            const auto [it, fresh] = first.emplace(code, i + 1);
            if (!fresh)
                findings.push_back({name, i + 1, "duplicate: " + code + " already stands on line " +
                                                     std::to_string(it->second)});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, GeneralSignalsStandInTheCodesAlphabeticalOrder)
{
    const CodeBookFile& f = file(kGeneral.file);
    std::vector<Finding> findings;
    for (std::size_t i = 1; i < f.lines.size(); ++i)
        if (!(f.lines[i - 1].substr(0, 3) < f.lines[i].substr(0, 3)))
            findings.push_back({f.name, i + 1, "order: codes stand in alphabetical order, a group before "
                                               "its complements"});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EverySubjectEntryDecodesInItsSectionAndReadsApartFromTheOthers)
{
    std::vector<Finding> findings;
    for (const SubjectList& list : kSubjectLists) {
        const CodeBookFile& f = file(list.file);
        const auto signals = signalsOf(file(list.section->file), list.section->bound);
        std::map<std::string, std::vector<Text>> families;  // the meanings of each two letters in the list
        for (const Text& line : f.lines)
            if (line.size() > 3 && isFlagChar(line[0]) && signals.count(codeOf(line)))
                families[codeOf(line).substr(0, 2)].push_back(signals.at(codeOf(line)));
        std::map<Text, std::string> shown;
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            const Text& line = f.lines[i];
            if (line.empty())
                continue;
            if (!isFlagChar(line[0])) {
                // A heading: none of its first three characters may be a flag, or picking it would set one.
                if (std::any_of(line.begin(), line.begin() + std::min<std::size_t>(3, line.size()), isFlagChar))
                    findings.push_back({list.file, i + 1, "subject: a heading spreads no flag"});
                continue;
            }
            const bool twoLetters = line.size() >= 3 && line[2] == U' ';
            if (line.size() < 5 || !isFlagChar(line[1]) || !(twoLetters || isFlagChar(line[2])) ||
                line[3] != U' ') {
                findings.push_back({list.file, i + 1, "subject: an entry is a code in columns 1 to 3 "
                                                      "(two letters and a blank, or three characters), "
                                                      "a blank and its text"});
                continue;
            }
            const std::string code = codeOf(line);
            const auto it = signals.find(code);
            if (it == signals.end()) {
                findings.push_back({list.file, i + 1, "subject: " + code + " does not decode in " +
                                                          list.section->file});
                continue;
            }
            if (line.size() < 6 || line[3] != U' ' || line[4] != U' ' || line[5] == U' ') {
                findings.push_back({list.file, i + 1, "subject: the text of an entry begins in column 6"});
                continue;
            }
            const Text text = line.substr(5);
            if (const auto fault = subjectTextFault(text, it->second,
                                                    familyDifference(it->second, families[code.substr(0, 2)])))
                findings.push_back({list.file, i + 1, *fault + " (" + code + " in " + list.section->file + ")"});
            // Two groups that carry one meaning cannot be told apart by it; any other two can.
            const auto [seen, fresh] = shown.emplace(text, code);
            if (!fresh && signals.at(seen->second) != it->second)
                findings.push_back({list.file, i + 1, "distinct: " + code + " reads exactly as " + seen->second});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EveryGeneralSignalCanBeComposedFromOneSubjectList)
{
    std::map<std::string, std::vector<std::string>> listedIn;
    for (const SubjectList& list : kSubjectLists) {
        if (list.section != &kGeneral)
            continue;
        for (const Text& line : file(list.file).lines)
            if (line.size() > 3 && isFlagChar(line[0]))
                listedIn[codeOf(line)].push_back(list.file);
    }
    std::vector<Finding> findings;
    const CodeBookFile& f = file(kGeneral.file);
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const auto it = listedIn.find(codeOf(f.lines[i]));
        if (it == listedIn.end())
            findings.push_back({f.name, i + 1, "subject: the signal stands in no subject list"});
        else if (it->second.size() > 1)
            findings.push_back({f.name, i + 1, "subject: the signal stands in more than one subject list"});
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, TablesAreItemsWithAHeadingFirst)
{
    std::vector<Finding> findings;
    const std::map<std::string, std::string> headings = {
        {"tabl1.txt", "Таблица дополнений I"}, {"tabl2.txt", "Таблица дополнений II"},
        {"tabl3.txt", "Таблица дополнений III"}, {"tablM1.txt", "Таблица M-I"},
        {"tablM2.txt", "Таблица M-II"},         {"tablM3.txt", "Таблица M-III"}};
    for (const auto& [name, heading] : headings) {
        const Items items = tableItems(file(name));
        findings.insert(findings.end(), items.faults.begin(), items.faults.end());
        // A row holding a comma is quoted: unquoted, its tail would show as an item of its own.
        for (std::size_t k = 0; k < items.items.size(); ++k) {
            const Text& item = items.items[k];
            const bool sameLine = k > 0 && items.lines[k - 1] == items.lines[k];
            const auto depth = depths(wordsOf(item)).back();
            if ((sameLine && !item.empty() && !(item[0] >= U'0' && item[0] <= U'9')) || depth != 0)
                findings.push_back({name, items.lines[k], "table item: \"" + encodeUtf8(item) +
                                                              "\" is the tail of a row cut at a comma"});
        }
        if (items.items.empty() || encodeUtf8(items.items.front()) != heading)
            findings.push_back({name, 1, "table: the first item is the heading \"" + heading + "\""});
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, AGroupThatNamesASupplementTableHasExactlyThatTablesComplementsSayingItsRows)
{
    // A group whose meaning names a table has one complement per row of the table and no other, and
    // each complement says what its row says; the rows themselves say what the code's table says.
    std::vector<Finding> findings;
    std::map<std::string, std::map<char, Text>> rows;
    for (const auto& [number, name] : kTableFiles) {
        rows[number] = tableRows(name);
        const auto& patterns = kTableRows.at(number);
        for (const auto& [digit, pattern] : patterns) {
            const auto row = rows[number].find(digit);
            if (row == rows[number].end())
                findings.push_back({name, 0, std::string("table: row ") + digit + " is missing"});
            else if (!std::regex_search(lowered(row->second), std::wregex(pattern)))
                findings.push_back({name, 0, std::string("table: row ") + digit + " does not say what the code's "
                                                                                 "table " + number + " says"});
        }
        for (const auto& [digit, text] : rows[number])
            if (!patterns.count(digit))
                findings.push_back({name, 0, std::string("table: the code's table has no row ") + digit});
    }

    const CodeBookFile& f = file(kGeneral.file);
    const auto signals = signalsOf(f, kGeneral.bound);
    std::map<std::string, std::size_t> lineOf;
    for (std::size_t i = 0; i < f.lines.size(); ++i)
        lineOf.emplace(codeOf(f.lines[i]), i + 1);
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const std::string code = codeOf(f.lines[i]);
        std::smatch m;
        const std::string meaning = encodeUtf8(meaningOf(f.lines[i]));
        if (code.size() != 2 || !std::regex_search(meaning, m, kTablePointer))
            continue;
        const std::string number = m[1];
        const auto& patterns = kTableRows.at(number);
        for (char d = '0'; d <= '9'; ++d) {
            const auto complement = signals.find(code + d);
            const bool expected = patterns.count(d) > 0;
            if ((complement != signals.end()) != expected) {
                findings.push_back({f.name, i + 1, "complements: " + code + d +
                                                       (expected ? " is missing for table " : " is not in table ") +
                                                       number});
                continue;
            }
            if (expected && !std::regex_search(lowered(complement->second), std::wregex(patterns.at(d))))
                findings.push_back({f.name, lineOf[code + d], "complements: " + code + d + " does not say row " + d +
                                                                   " of table " + number});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EveryTablePointerNamesATableThatExists)
{
    // General and one-letter meanings point to "(Таблица I)" to "(Таблица III)", medical ones to
    // "(Таблица M-I)" to "(Таблица M-III)"; any other mention of a table is a pointer to nothing.
    const std::wregex general(L"\\(Таблица (I|II|III)\\)");
    const std::wregex medical(L"\\(Таблица M-(I|II|III)\\)");
    const std::wregex mention(L"[Тт]аблиц");
    std::vector<Finding> findings;
    for (const std::string& name : sentenceFiles()) {
        const bool isMedical = name == kMedical.file || name == "mr1.txt" || name == "mr2.txt";
        const CodeBookFile& f = file(name);
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            const std::wstring line(f.lines[i].begin(), f.lines[i].end());
            const auto count = [&line](const std::wregex& r) {
                return std::distance(std::wsregex_iterator(line.begin(), line.end(), r), std::wsregex_iterator());
            };
            if (count(mention) != count(isMedical ? medical : general))
                findings.push_back({name, i + 1, std::string("pointer: a table is named as ") +
                                                     (isMedical ? "\"(Таблица M-I)\" to \"(Таблица M-III)\""
                                                                : "\"(Таблица I)\" to \"(Таблица III)\"") +
                                                     ", a table that exists"});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EachSupplementTableHeadingListsTheGroupsThatNameIt)
{
    // The third item of tables I to III is "(к сигналам ...)": exactly the two-letter groups whose
    // meaning names the table and the one-letter signals whose line with complements names it.
    std::map<std::string, std::set<std::string>> users;
    const CodeBookFile& general = file(kGeneral.file);
    for (const Text& line : general.lines) {
        std::smatch m;
        const std::string meaning = encodeUtf8(meaningOf(line));
        if (codeOf(line).size() == 2 && std::regex_search(meaning, m, kTablePointer))
            users[m[1]].insert(codeOf(line));
    }
    const CodeBookFile& oneLetter = file("1bukva.txt");
    for (std::size_t i = kOneLetterBound; i < oneLetter.lines.size(); ++i) {
        const Text& line = oneLetter.lines[i];
        std::smatch m;
        const std::string text = encodeUtf8(line);
        if (line.size() > 2 && isLetter(line[0]) && line[1] == U' ' && std::regex_search(text, m, kTablePointer))
            users[m[1]].insert(std::string(1, static_cast<char>(line[0])));
    }
    std::vector<Finding> findings;
    const std::regex code("[A-Z]{1,2}");
    for (const auto& [number, name] : kTableFiles) {
        const Items items = tableItems(file(name));
        const std::string heading = items.items.size() > 2 ? encodeUtf8(items.items[2]) : std::string();
        if (heading.rfind("(к сигнал", 0) != 0) {
            findings.push_back({name, 3, "table: the third item lists the groups, \"(к сигналам ...)\""});
            continue;
        }
        std::set<std::string> listed;
        for (auto it = std::sregex_iterator(heading.begin(), heading.end(), code); it != std::sregex_iterator(); ++it)
            listed.insert(it->str());
        for (const std::string& c : users[number])
            if (!listed.count(c))
                findings.push_back({name, 3, "table: " + c + " names table " + number + " but is not listed"});
        for (const std::string& c : listed)
            if (!users[number].count(c))
                findings.push_back({name, 3, "table: " + c + " is listed but does not name table " + number});
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EverySwellComplementSaysSwellNotTheSeaState)
{
    // XE and XH give the swell by the code's own scale of swell; the sea-state scale is WY's and XB's.
    const std::wregex seaState(L"рябь|волнени|зеркальн|неспокойн");
    const CodeBookFile& f = file(kGeneral.file);
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const std::string code = codeOf(f.lines[i]);
        if (code.size() != 3 || !(code.rfind("XE", 0) == 0 || code.rfind("XH", 0) == 0) || code[2] < '0' ||
            code[2] > '9')
            continue;
        const std::wstring meaning = lowered(meaningOf(f.lines[i]));
        if (meaning.find(L"зыб") == std::wstring::npos)
            findings.push_back({f.name, i + 1, "swell: " + code + " says swell (зыбь)"});
        if (std::regex_search(meaning, seaState))
            findings.push_back({f.name, i + 1, "swell: " + code + " uses the words of the sea-state scale"});
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, EveryComplementStandsBesideItsBaseGroup)
{
    const CodeBookFile& f = file(kGeneral.file);
    const auto signals = signalsOf(f, kGeneral.bound);
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const std::string code = codeOf(f.lines[i]);
        if (code.size() == 3 && !signals.count(code.substr(0, 2)))
            findings.push_back({f.name, i + 1, "base: " + code + " stands without its group " + code.substr(0, 2)});
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, MeaningsAreWrittenInTheRegisterOfTheRussianEdition)
{
    // Instructions take the imperative or "Вы должны", never "Вам следует"; a dash between words is
    // an em dash with blanks, one between numbers of a range an em dash without; the second verb
    // ending is a whole word, "терплю (терпит)", never an ending alone, "(-ет)"; a pilot boat is
    // "лоцманское судно" throughout.
    const std::wregex advice(L"(^|[^а-я])вам (не )?следует");
    const std::wregex range(L"[0-9] *[-\u2013] *[0-9]|[0-9] +\u2014 *[0-9]|[0-9]\u2014 +[0-9]");
    const std::wregex ending(L"\\(-[а-я]+\\)");
    const std::wregex pilotBoat(L"лоцманск(ий|ого|ому|им|ом) (бот|катер)");
    std::vector<Finding> findings;
    for (const std::string& name : sentenceFiles()) {
        const CodeBookFile& f = file(name);
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            if (std::regex_search(lowered(f.lines[i]), advice))
                findings.push_back({name, i + 1, "register: not \"Вам следует\": the imperative or \"Вы должны\""});
            if (f.lines[i].find(U" - ") != Text::npos)
                findings.push_back({name, i + 1, "register: a dash between words is \" \u2014 \", not a hyphen"});
            const std::wstring line = lowered(f.lines[i]);
            if (std::regex_search(line, range))
                findings.push_back({name, i + 1, "register: a range of numbers takes \"\u2014\" without blanks, \"8\u20149\""});
            if (std::regex_search(line, ending))
                findings.push_back({name, i + 1, "register: the second verb ending is a whole word, \"(терпит)\""});
            if (std::regex_search(line, pilotBoat))
                findings.push_back({name, i + 1, "register: a pilot boat is \"лоцманское судно\""});
        }
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(CodeBookFiles, NoMeaningHoldsTheSubjectListsCutMark)
{
    std::vector<Finding> findings;
    for (const Section* s : {&kGeneral, &kMedical}) {
        const CodeBookFile& f = file(s->file);
        for (std::size_t i = 0; i < f.lines.size(); ++i)
            if (meaningOf(f.lines[i]).find(kMark) != Text::npos)
                findings.push_back({s->file, i + 1, "cut: the mark \"[…]\" of a cut subject entry is no part of a meaning"});
    }
    EXPECT_TRUE(findings.empty()) << describe(findings);
}
