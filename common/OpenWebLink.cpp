#include "OpenWebLink.h"

#include <QDir>
#include <QTemporaryDir>

#include "SuiteSettings.h"
#include "runtime/desktop/shell.h"
#include "runtime/desktop/url.h"
#include "runtime/forms/msgbox.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/skip.h"

const QString kNoWebBrowser = QStringLiteral("Не найдена программа для просмотра веб-страниц.");

QString WebLinkPath() { return rt::AppPath() + QStringLiteral("\\TEMP.URL"); }

namespace {

const QString kOpener = QStringLiteral("rundll32.exe shdocvw.dll,OpenURL ");

// Writes the shortcut's two lines, each step skipped when it fails; true when all ran.
bool WriteShortcut(const QString& path) {
    rt::TextFile file;
    bool written = rt::Skip([&] { file.Open(path, rt::TextFile::Output); });
    written = rt::Skip([&] { file.PrintLine(QStringLiteral("[InternetShortcut]")); }) && written;
    written = rt::Skip([&] { file.PrintLine(QStringLiteral("URL=") + suite::kWebAddress); }) && written;
    return rt::Skip([&] { file.Close(); }) && written;
}

// Hands the shortcut to the opener; where no program opens web pages, says so.
void Open(const QString& shortcut, const QString& boxTitle) {
    bool noBrowser = false;
    rt::Skip([&] {
        try {
            rt::Shell(kOpener + shortcut);
        } catch (const rt::NoWebBrowser&) {
            noBrowser = true;
            throw;
        }
    });
    if (noBrowser) rt::MsgBox(kNoWebBrowser, rt::vbOKOnly | rt::vbExclamation, boxTitle);
}

}  // namespace

void OpenWebLink(const QString& boxTitle) {
    const QString path = WebLinkPath();
    if (!WriteShortcut(path)) {
        // The program's folder cannot be written (an install the user may only read):
        // the shortcut goes to a folder of the user's alone, which goes once the opener
        // has read it
        const QString runtime = rt::UserRuntimeFolder();
        const QString base = runtime.isEmpty() ? QDir::tempPath() : runtime;  // empty when missing
        if (!base.isEmpty()) {
            QTemporaryDir own(base + QStringLiteral("/varling-link-XXXXXX"));
            const QString shortcut = own.filePath(QStringLiteral("TEMP.URL"));
            if (own.isValid() && WriteShortcut(shortcut)) {
                Open(shortcut, boxTitle);
                return;
            }
        }
    }
    // The opener gets the very name written above: the file system tells cases apart
    Open(path, boxTitle);
}

void DeleteWebLink() {
    rt::Skip([] { rt::Kill(WebLinkPath()); });
}
