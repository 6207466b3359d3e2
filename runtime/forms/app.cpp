#include "app.h"

#include <QFontDatabase>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "desktop/desktop.h"
#include "system/error.h"
#include "system/process.h"

namespace rt {

namespace {
std::function<void()> g_endHook;
}

void SetEndHook(std::function<void()> hook) { g_endHook = std::move(hook); }

void EndCaught() {
    ReleaseKeyboardLayout();
    if (g_endHook) {
        g_endHook();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const EndSignal&) {
        EndCaught();
    } catch (const Error&) {
    }
    return true;
}

void Dispatch(const std::function<void()>& code) {
    try {
        code();
    } catch (const EndSignal&) {
        EndCaught();
    } catch (const Error&) {
    }
}

int Run(int argc, char** argv, const QString& name, const std::function<void()>& start) {
    Application app(argc, argv);
    QApplication::setApplicationName(name);
    QApplication::setQuitOnLastWindowClosed(false);
    CatchStopSignals();
    Dispatch(start);
    return app.exec();
}

}  // namespace rt
