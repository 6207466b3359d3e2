#include "regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

RegularFile::RegularFile(const std::string& path, std::uint64_t maxBytes) {
    // Not waiting for a writer (a pipe) nor taking a terminal; then a regular file only
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
    if (size_ > maxBytes) {
        tooLarge_ = true;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

template <class ReadSome>
std::ptrdiff_t RegularFile::ReadFully(std::size_t count, ReadSome readSome) {
    if (fd_ < 0) return -1;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = readSome(done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::ptrdiff_t>(done);
}

std::ptrdiff_t RegularFile::Read(char* into, std::size_t count) {
    return ReadFully(count, [&](std::size_t done) { return ::read(fd_, into + done, count - done); });
}

std::ptrdiff_t RegularFile::ReadAt(std::uint64_t offset, char* into, std::size_t count) {
    return ReadFully(count, [&](std::size_t done) {
        return ::pread(fd_, into + done, count - done, static_cast<off_t>(offset + done));
    });
}

int RegularFile::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

}  // namespace rt
