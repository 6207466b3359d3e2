#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace rt {

namespace {

bool AnyWindowExposed() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isExposed()) return true;
    return false;
}

// Sees the first paint of any window, then lets that pass of the event loop (which
// flushes the paint to the screen) end before it runs the work.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> then) : then_(std::move(then)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::instance()->removeEventFilter(this);
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace

void AfterFirstFrame(std::function<void()> then) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || AnyWindowExposed()) return then();
    auto* watch = new PaintWatch(std::move(then));
    watch->setParent(app);  // one that never sees a paint goes with the application
    app->installEventFilter(watch);
}

}  // namespace rt
