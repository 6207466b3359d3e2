#pragma once
// The web link: writes the Internet shortcut "TEMP.URL" in the program's folder and
// hands it to the URL opener.
#include <QString>

void OpenWebLink();
