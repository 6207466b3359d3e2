#pragma once
// A click as the user makes it, timed on the screen: the parent moves the X pointer onto
// the child's button and presses it through the XTEST extension, then reads the pixels
// of a watched part of the child's window back from the X server until they change. The
// child serves one click at a time:
//   child:  "ready <button x> <button y> <watched x> <watched y> <w> <h>" (root window)
//   parent: moves the pointer there, clicks, waits for the change, writes "next"
//   child:  makes the next click change the watched part again (new task typed), "ready"
// Child side: Qt only; parent side: Xlib and XTEST, so the parent is no Qt client of the
// display it measures.
#include <QApplication>
#include <QRect>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace screen_clicks {

// A part of a widget, in the widget's coordinates, on the screen.
inline QRect OnScreen(const QWidget* w, const QRect& part) { return part.translated(w->mapToGlobal(QPoint(0, 0))); }

// In the child: serves `clicks` clicks on `button`, calling `prepare(i)` before click i
// (typing its task), then ends the application; `watched` is where the click's result
// shows, on the screen.
class Server : public QObject {
public:
    Server(QWidget* button, std::function<QRect()> watched, int clicks, std::function<void(int)> prepare)
        : button_(button), watched_(std::move(watched)), clicks_(clicks), prepare_(std::move(prepare)),
          input_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&input_, &QSocketNotifier::activated, this, [this] {
            char line[64];
            if (::read(STDIN_FILENO, line, sizeof line) <= 0 || ++done_ >= clicks_) {
                QCoreApplication::quit();
                return;
            }
            Next();
        });
    }
    // Called once the window is on the screen.
    void Start() { Next(); }

private:
    void Next() {
        prepare_(done_);
        QCoreApplication::processEvents();
        const QPoint b = button_->mapToGlobal(button_->rect().center());
        const QRect w = watched_();
        std::printf("ready %d %d %d %d %d %d\n", b.x(), b.y(), w.x(), w.y(), w.width(), w.height());
        std::fflush(stdout);
    }
    QWidget* button_;
    std::function<QRect()> watched_;
    int clicks_, done_ = 0;
    std::function<void(int)> prepare_;
    QSocketNotifier input_;
};

}  // namespace screen_clicks
