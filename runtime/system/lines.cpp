#include "lines.h"

#include <algorithm>

namespace rt {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr char kCtrlZ = '\x1A';
}  // namespace

LineReader::LineReader(const std::string& path) : file_(path) {
    if (file_.IsOpen())
        buffer_.resize(kChunk);
    else
        done_ = true;
}

// Refills the buffer; false when nothing more can be read (end, error, the size limit).
bool LineReader::Fill() {
    if (done_) return false;
    pos_ = end_ = 0;
    const std::size_t room = std::min(buffer_.size(), kMaxTextFileBytes - read_);
    const std::ptrdiff_t n = room > 0 ? file_.Read(buffer_.data(), room) : 0;
    if (n <= 0) {
        done_ = true;
        return false;
    }
    end_ = static_cast<std::size_t>(n);
    read_ += end_;
    return true;
}

bool LineReader::AtEnd() {
    if (pos_ >= end_ && !Fill()) return true;
    if (buffer_[pos_] == kCtrlZ) {
        done_ = true;
        pos_ = end_ = 0;
        return true;
    }
    return false;
}

bool LineReader::Next(std::string& line, std::size_t keep) {
    line.clear();
    if (AtEnd()) return false;
    for (;;) {
        std::size_t i = pos_;
        while (i < end_ && buffer_[i] != '\r' && buffer_[i] != '\n' && buffer_[i] != kCtrlZ) ++i;
        if (line.size() < keep) line.append(buffer_.data() + pos_, std::min(i - pos_, keep - line.size()));
        pos_ = i;
        if (i < end_) break;
        if (!Fill()) return true;  // the last line, without a line end
    }
    const char stop = buffer_[pos_];
    if (stop == kCtrlZ) {
        done_ = true;
        pos_ = end_ = 0;
        return true;
    }
    ++pos_;
    if (stop == '\r') {
        if (pos_ >= end_ && !Fill()) return true;
        if (buffer_[pos_] == '\n') ++pos_;
    }
    return true;
}

}  // namespace rt
