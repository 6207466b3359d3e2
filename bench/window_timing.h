#pragma once
// Timing programs in fresh processes: from the start to the window's first frame (the
// child reports once its first paint has gone to the screen), and a button's press to
// the repainted window. Qt only, so that a bare Qt program uses it as the suite's do.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace window_timing {

// In the child: prints "painted" and ends the process once `widget` has painted for
// the first time (after the flush of the window's backing store).
class Watch : public QObject {
public:
    explicit Watch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == widget_ && e->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    QWidget* widget_;
    bool reported_ = false;
};

// In the parent: milliseconds from the start of `program` to its report, or -1.
inline double Time(const QString& program, const QStringList& args, const QString& folder,
                   const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForReadyRead(10000) || !p.readAllStandardOutput().startsWith("painted")) {
        std::fprintf(stderr, "%s: no window painted\n%s\n", qPrintable(program), p.readAllStandardError().constData());
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(5000);
    return ms;
}

// In the child: a click on `button`, timed until its handler has run and until the
// window has been painted with what it changed.
struct Press {
    double handled = 0, painted = 0;
};

inline Press TimePress(QWidget* button) {
    Press p;
    QElapsedTimer t;
    t.start();
    // Sent as they come from the window system, without the event loop running
    const QPointF at = QRectF(button->rect()).center(), global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QCoreApplication::sendEvent(button, &release);
    p.handled = t.nsecsElapsed() / 1e6;
    // The updates it asked for, painted and flushed to the screen
    QCoreApplication::processEvents();
    p.painted = t.nsecsElapsed() / 1e6;
    return p;
}

// In the parent: the lines a child printed, each split into its numbers; none when
// the child failed.
inline std::vector<std::vector<double>> Numbers(const QString& program, const QStringList& args,
                                                const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    std::vector<std::vector<double>> lines;
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s: failed\n%s\n", qPrintable(program), p.readAllStandardError().constData());
        return lines;
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        std::vector<double> numbers;
        for (const QByteArray& n : line.split(' '))
            if (!n.isEmpty()) numbers.push_back(n.toDouble());
        if (!numbers.empty()) lines.push_back(numbers);
    }
    return lines;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace window_timing
