#pragma once
// Sequential reading of a text file, line by line, free of Qt so that the cores can use
// it. A line ends at CR LF, LF or CR; the end of the file ends the last line; a Ctrl+Z
// ends the text. Only a regular file is read, opened as a RegularFile (a pipe or a
// device in its place is not read), and the reading stops at kMaxTextFileBytes, a
// size no data file of the suite comes near: what lies beyond counts as past the end.
#include <cstddef>
#include <string>
#include <vector>

#include "regular_file.h"

namespace rt {

inline constexpr std::size_t kMaxTextFileBytes = 4u << 20;
inline constexpr std::size_t kWholeLine = std::string::npos;

class LineReader {
public:
    // A file that is missing, not a regular file or cannot be read has no lines.
    explicit LineReader(const std::string& path);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Whether the file could be opened for reading.
    bool IsOpen() const { return file_.IsOpen(); }
    // The next line without its line end, cut to its first `keep` characters (the rest
    // is read past, not kept). False at the end of the text or when it cannot be read.
    bool Next(std::string& line, std::size_t keep = kWholeLine);
    // True when no line follows.
    bool AtEnd();

private:
    bool Fill();
    RegularFile file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    std::size_t read_ = 0;  // bytes read so far
    bool done_ = false;
};

}  // namespace rt
