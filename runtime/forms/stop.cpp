// Stop signals on the event loop: the handler only writes a byte into a pipe, whose
// reading end a socket notifier watches on the program's one thread. Before the loop
// first runs nobody reads the pipe, and start-up may be held up (by a file, by the
// display), so until then a stop ends the program at once.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "app.h"
#include "system/process.h"

namespace rt {

namespace {

std::function<void()> g_ending;
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_startingUp{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnSignal(int) {
    // Nothing to save yet, no window shown, the user's keyboard group not taken: the
    // running-copy lock goes with the process
    if (g_startingUp.load()) ::_exit(0);
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);  // a full pipe has a request waiting already
    errno = saved;
}

void Drain() {
    char bytes[64];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
}

void CatchSignals() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}  // namespace

void EndAtOnceWhileStartingUp() {
    g_startingUp = true;
    CatchSignals();
}

void SetStopEnding(std::function<void()> ending) { g_ending = std::move(ending); }

void StopRequested() {
    static bool stopping = false;
    if (stopping) return;  // a second signal while the ending runs
    stopping = true;
    Dispatch([] {
        if (g_ending) g_ending();
        End();
    });
    stopping = false;
}

void CatchStopSignals() {
    if (g_pipe[0] >= 0 || !QCoreApplication::instance()) return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        Drain();
        StopRequested();
    });
    CatchSignals();
    // Whichever loop runs first (the program's, or a message box's during start-up)
    if (g_startingUp) QTimer::singleShot(0, QCoreApplication::instance(), [] { g_startingUp = false; });
}

}  // namespace rt
