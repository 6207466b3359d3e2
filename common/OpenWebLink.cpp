#include "OpenWebLink.h"

#include "SuiteSettings.h"
#include "runtime/desktop/shell.h"
#include "runtime/system/files.h"
#include "runtime/system/skip.h"

QString WebLinkPath() { return rt::AppPath() + QStringLiteral("\\TEMP.URL"); }

void OpenWebLink() {
    const QString path = WebLinkPath();
    rt::TextFile file;
    rt::Skip([&] { file.Open(path, rt::TextFile::Output); });
    rt::Skip([&] { file.PrintLine(QStringLiteral("[InternetShortcut]")); });
    rt::Skip([&] { file.PrintLine(QStringLiteral("URL=") + suite::kWebAddress); });
    rt::Skip([&] { file.Close(); });
    // The opener gets the very name written above: the file system tells cases apart
    rt::Skip([&] { rt::Shell(QStringLiteral("rundll32.exe shdocvw.dll,OpenURL ") + path); });
}

void DeleteWebLink() {
    rt::Skip([] { rt::Kill(WebLinkPath()); });
}
