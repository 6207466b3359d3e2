#include "lines.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rt {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr char kCtrlZ = '\x1A';
}  // namespace

LineReader::LineReader(const std::string& path) {
    // Not waiting for a writer (a pipe) nor taking a terminal; then a regular file only
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        fd_ = fd;
        buffer_.resize(kChunk);
    } else {
        if (fd >= 0) ::close(fd);
        done_ = true;
    }
}

LineReader LineReader::FromText(std::string text) {
    LineReader r;
    if (text.size() > kMaxTextFileBytes) text.resize(kMaxTextFileBytes);
    r.buffer_.assign(text.begin(), text.end());
    r.end_ = r.read_ = r.buffer_.size();
    r.inMemory_ = true;
    return r;
}

LineReader::LineReader(LineReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      inMemory_(other.inMemory_),
      buffer_(std::move(other.buffer_)),
      pos_(other.pos_),
      end_(other.end_),
      read_(other.read_),
      done_(other.done_) {
    other.done_ = true;
    other.pos_ = other.end_ = 0;
}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Refills the buffer; false when nothing more can be read (end, error, the size limit).
bool LineReader::Fill() {
    if (done_) return false;
    pos_ = end_ = 0;
    if (inMemory_) {
        done_ = true;
        return false;
    }
    const std::size_t room = std::min(buffer_.size(), kMaxTextFileBytes - read_);
    ssize_t n = 0;
    if (room > 0) {
        do n = ::read(fd_, buffer_.data(), room);
        while (n < 0 && errno == EINTR);
    }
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
