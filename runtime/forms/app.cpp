#include "app.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "classic_style.h"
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

namespace {
// Qt's own texts (menus of the text boxes, dialog buttons, the print dialog) in Russian,
// whatever the user's locale: the suite speaks Russian only.
void LoadQtTranslations(QApplication& app) {
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        delete qt;
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    InstallClassicStyle();
    LoadQtTranslations(*this);
}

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
    EndAtOnceWhileStartingUp();
    Application app(argc, argv);
    QApplication::setApplicationName(name);
    QApplication::setQuitOnLastWindowClosed(false);
    CatchStopSignals();
    Dispatch(start);
    return app.exec();
}

}  // namespace rt
