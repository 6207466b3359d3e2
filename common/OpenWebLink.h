#pragma once
// The web link: writes the Internet shortcut "TEMP.URL" in the program's folder and
// hands it to the URL opener, which reads it before it returns and opens the suite's
// web page. Every step is skipped when it fails. Where the program's folder cannot be
// written, the shortcut is written in a new folder of the user's alone (in the user's
// runtime folder, else among the temporary files), handed to the opener from there
// and deleted with its folder; only when that fails too is the opener handed the
// program's folder, where it finds no shortcut (or an old one).
//
// Where the desktop has no program to open web pages, a message box under the
// program's own title says so.
//
// After it, each program:
//   vizat7:    OpenWebLink(title);                   the shortcut stays, overwritten next time
//   zeltan:    OpenWebLink(title); DeleteWebLink();
//   tarvelle:  OpenWebLink(title); DeleteWebLink(); rt::End();
#include <QString>

// The shortcut's path: the program's folder and "\TEMP.URL".
QString WebLinkPath();

// What the box says where no program opens web pages.
extern const QString kNoWebBrowser;

void OpenWebLink(const QString& boxTitle);

// Deletes the shortcut; nothing happens when it is not there.
void DeleteWebLink();
