#pragma once
// The web link: writes the Internet shortcut "TEMP.URL" in the program's folder and
// hands it to the URL opener.
#include <QString>

// The suite's web address and the texts around it: settings of the suite.
namespace suite {
extern const QString kWebAddress;
}

void OpenWebLink();
