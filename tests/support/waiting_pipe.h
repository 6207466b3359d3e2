#pragma once
// A named pipe with no writer, put where a program reads a file. A reader that waits in
// open(2) for a writer would wait for good; here a writer comes after a while, opens
// and goes at once, so that the reader gets an empty file and a test of that fault
// ends with a failure instead of hanging. LetGo() tells how many readers waited.
#include <QFile>
#include <QString>
#include <atomic>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class WaitingPipe {
public:
    explicit WaitingPipe(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_) guard_ = std::thread([this, patience] { Guard(patience); });
    }
    ~WaitingPipe() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (guard_.joinable()) guard_.join();
    }
    WaitingPipe(const WaitingPipe&) = delete;
    WaitingPipe& operator=(const WaitingPipe&) = delete;

    bool Made() const { return made_; }
    // Puts the pipe in place of another name at once (a file there is replaced).
    bool MoveTo(const QString& path) {
        const QByteArray to = QFile::encodeName(path);
        std::lock_guard<std::mutex> lock(mutex_);
        if (::rename(path_.constData(), to.constData()) != 0) return false;
        path_ = to;
        return true;
    }
    int LetGo() const { return letGo_; }

private:
    void Guard(std::chrono::milliseconds patience) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return done_; })) return;
        // For a while, each reader found waiting is given a writer that goes at once
        for (int tries = 0; tries < 100 && !done_; ++tries) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                ++letGo_;
            }
            wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
        }
    }

    QByteArray path_;
    bool made_ = false;
    std::atomic<int> letGo_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread guard_;
};
