#include "screen_clicks_parent.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace screen_clicks {
namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;  // its stdout
    int in = -1;          // its stdin
    ~Child() {
        if (in >= 0) ::close(in);  // the child ends on the end of its input
        if (out) std::fclose(out);
        if (pid <= 0) return;
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

bool Start(Child& c, const std::string& program, const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0) return false;
    if (::pipe(fromChild) != 0) return false;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    c.in = toChild[1];
    c.out = ::fdopen(fromChild[0], "r");
    return c.pid > 0 && c.out;
}

// The pixels of a part of the screen, as the X server holds them.
std::vector<char> Pixels(Display* d, int x, int y, int w, int h) {
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!img) return {};
    std::vector<char> bytes(img->data, img->data + std::size_t(img->bytes_per_line) * std::size_t(h));
    XDestroyImage(img);
    return bytes;
}

}  // namespace

std::vector<double> Time(const std::string& program, const std::vector<std::string>& args, int clicks) {
    Display* d = XOpenDisplay(nullptr);
    int event, error, major, minor;
    if (!d || !XTestQueryExtension(d, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "no X display with XTEST\n");
        if (d) XCloseDisplay(d);
        return {};
    }
    std::vector<double> times;
    {
        Child c;
        if (!Start(c, program, args)) return {};
        char line[256];
        for (int i = 0; i < clicks; ++i) {
            int bx, by, x, y, w, h;
            if (!std::fgets(line, sizeof line, c.out) ||
                std::sscanf(line, "ready %d %d %d %d %d %d", &bx, &by, &x, &y, &w, &h) != 6 || w <= 0 || h <= 0) {
                std::fprintf(stderr, "%s: no click served\n", program.c_str());
                times.clear();
                break;
            }
            // The pointer on the button first, and time for what hovering repaints
            XTestFakeMotionEvent(d, -1, bx, by, 0);
            XSync(d, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            const std::vector<char> before = Pixels(d, x, y, w, h);
            const Clock::time_point pressed = Clock::now();
            XTestFakeButtonEvent(d, 1, True, 0);
            XTestFakeButtonEvent(d, 1, False, 0);
            XFlush(d);
            double ms = -1;
            while (Clock::now() - pressed < std::chrono::seconds(5)) {
                if (Pixels(d, x, y, w, h) != before) {
                    ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
                    break;
                }
            }
            if (ms < 0) {
                std::fprintf(stderr, "%s: the click changed nothing on the screen\n", program.c_str());
                times.clear();
                break;
            }
            times.push_back(ms);
            if (::write(c.in, "next\n", 5) != 5) break;
        }
    }
    XCloseDisplay(d);
    return times;
}

}  // namespace screen_clicks
