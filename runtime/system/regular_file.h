#pragma once
// Opening a file that the suite only reads (a data file, a picture, a tune): a regular
// file only, opened without waiting, so that a pipe, a device or a terminal in its
// place is neither read nor waited for; its size is known before any of it is read.
// Free of Qt so that the cores can use it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

class RegularFile {
public:
    static constexpr std::uint64_t kAnySize = UINT64_MAX;
    // Opens `path` for reading: fails when it is missing, is not a regular file, cannot
    // be read, or holds more than `maxBytes`.
    explicit RegularFile(const std::string& path, std::uint64_t maxBytes = kAnySize);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // A regular file that failed to open only because it holds more than the limit.
    bool TooLarge() const { return tooLarge_; }
    // Its size when it was opened.
    std::uint64_t Size() const { return size_; }
    // Up to `count` bytes from the current place, fewer only at the end; -1 when the
    // file cannot be read.
    std::ptrdiff_t Read(char* into, std::size_t count);
    // The same from `offset`, the current place left as it was.
    std::ptrdiff_t ReadAt(std::uint64_t offset, char* into, std::size_t count);
    // Hands the open descriptor over to the caller, who closes it; -1 when not open.
    int Release();

private:
    // Repeats readSome(bytes done) until `count` bytes, the end or an error.
    template <class ReadSome>
    std::ptrdiff_t ReadFully(std::size_t count, ReadSome readSome);
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool tooLarge_ = false;
};

}  // namespace rt
