#include "app.h"

#include <QFontDatabase>

#include "system/error.h"
#include "system/process.h"

namespace rt {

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
    Dispatch(start);
    return app.exec();
}

}  // namespace rt
