#include "OpenWebLink.h"

#include <QDir>
#include <QTemporaryDir>

#include "SuiteSettings.h"
#include "runtime/desktop/shell.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/skip.h"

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

}  // namespace

void OpenWebLink() {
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
                rt::Skip([&] { rt::Shell(kOpener + shortcut); });
                return;
            }
        }
    }
    // The opener gets the very name written above: the file system tells cases apart
    rt::Skip([&] { rt::Shell(kOpener + path); });
}

void DeleteWebLink() {
    rt::Skip([] { rt::Kill(WebLinkPath()); });
}
