#pragma once
// The URL opener: reads an Internet shortcut and opens its address in the browser.
#include <QString>
#include <functional>

#include "system/error.h"

namespace rt {

// The desktop has no program that opens web pages.
struct NoWebBrowser : Error {
    NoWebBrowser() : Error("no program to open web pages") {}
};

// Reads the shortcut's "URL=" line before it returns, then opens the address in the
// default browser. Only http and https addresses are opened; a missing file, a
// shortcut without an address or any other scheme fails (rt::Error). The shortcut is
// read as TextFile::OpenWritten reads: a link, another's file, or a file swapped in or
// changed since this process wrote the path is not read. Where the desktop has no
// program to open web pages, NoWebBrowser.
void OpenUrlShortcut(const QString& shortcutPath);
// Addresses go here instead of the browser when set (tests); the hook may throw
// NoWebBrowser.
void SetUrlHook(std::function<void(const QString& url)> hook);

}  // namespace rt
