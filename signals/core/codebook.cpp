#include "codebook.h"

#include <algorithm>

#include "runtime/system/trim.h"

namespace codebook {

namespace {

std::string_view Mid(std::string_view s, std::size_t from, std::size_t count) {
    if (from >= s.size()) return {};
    return s.substr(from, count);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Found FindLine(const std::string& path, int bound, std::size_t keep,
               const std::function<bool(std::string_view)>& matches) {
    rt::LineReader reader(path);
    Found found{reader.IsOpen(), std::nullopt};
    std::string line;
    for (int n = 0; n < bound && reader.Next(line, keep); ++n)
        if (matches(line)) {
            found.line = std::move(line);
            break;
        }
    return found;
}

std::string LineCode(std::string_view line) { return std::string(rt::Trim(line.substr(0, std::min<std::size_t>(3, line.size())))); }

Found FindOneLetterLine(const std::string& path, std::string_view name) {
    return FindLine(path, kOneLetterLines, name.size() + kOneLetterShown,
                    [&](std::string_view line) { return line.substr(0, std::min(name.size(), line.size())) == name; });
}

std::string OneLetterMeaning(std::string_view line, std::size_t nameLength) {
    return std::string(rt::LTrim(Mid(line, nameLength, kOneLetterShown)));
}

Found FindTwoLetterLine(const std::string& path, std::string_view key) {
    return FindLine(path, kGeneralLines, key.size() + 2 + kSignalShown,
                    [&](std::string_view line) { return LineCode(line) == key; });
}

std::string TwoLetterMeaning(std::string_view line, std::size_t keyLength) {
    return std::string(rt::LTrim(Mid(line, keyLength + 2, kSignalShown)));
}

Found FindThreeCharLine(const std::string& path, std::string_view key, int bound) {
    return FindLine(path, bound, 5 + kSignalShown,
                    [&](std::string_view line) { return line.substr(0, std::min<std::size_t>(3, line.size())) == key; });
}

std::string ThreeCharMeaning(std::string_view line) { return std::string(Mid(line, 5, kSignalShown)); }

namespace {

// Pieces gathered for the output box or a list, up to the limits of what is shown.
class Listed {
public:
    bool Full() const { return pieces_.size() >= kListedLines || chars_ >= kListedText; }
    void Add(std::string_view piece) {
        piece = piece.substr(0, kListedLine);
        chars_ += piece.size();
        pieces_.emplace_back(piece);
    }
    std::vector<std::string> Take() { return std::move(pieces_); }

private:
    std::vector<std::string> pieces_;
    std::size_t chars_ = 0;
};

// The items of a line in order, each handed to `take`, which returns false to stop.
template <class Take>
void ForEachTableItem(std::string_view line, Take take) {
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::string_view item;
        if (i < line.size() && line[i] == '"') {
            // Up to the closing quote (or the line's end); what follows it up to the
            // comma is dropped
            const std::size_t close = line.find('"', i + 1);
            const std::size_t stop = close == std::string_view::npos ? line.size() : close;
            item = line.substr(i + 1, stop - i - 1);
            i = stop;
            while (i < line.size() && line[i] != ',') ++i;
        } else {
            const std::size_t comma = std::min(line.find(',', i), line.size());
            item = line.substr(i, comma - i);
            while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
            i = comma;
        }
        if (!take(item)) return;
        if (i >= line.size()) break;
        ++i;  // the comma: an item follows, empty when nothing does
    }
}

}  // namespace

Listing ReadLines(const std::string& path) {
    Listed lines;
    rt::LineReader reader(path);
    std::string line;
    while (!lines.Full() && reader.Next(line, kListedLine)) lines.Add(line);
    return {reader.IsOpen(), lines.Take()};
}

std::vector<std::string> SplitTableItems(std::string_view line) {
    std::vector<std::string> items;
    ForEachTableItem(line, [&](std::string_view item) {
        items.emplace_back(item);
        return true;
    });
    return items;
}

Listing ReadTableItems(const std::string& path) {
    Listed items;
    rt::LineReader reader(path);
    std::string line;
    while (!items.Full() && reader.Next(line))
        ForEachTableItem(line, [&](std::string_view item) {
            if (items.Full()) return false;
            items.Add(item);
            return true;
        });
    return {reader.IsOpen(), items.Take()};
}

}  // namespace codebook
