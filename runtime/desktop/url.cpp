#include "url.h"

#include <QDesktopServices>
#include <QUrl>

#include "system/error.h"
#include "system/files.h"

namespace rt {

namespace {
std::function<void(const QString&)> g_urlHook;
}

void OpenUrlShortcut(const QString& shortcutPath) {
    QString address;
    {
        TextFile f;
        f.OpenWritten(shortcutPath.trimmed());
        while (!f.Eof()) {
            QString line = f.LineInput().trimmed();
            if (line.startsWith(QLatin1String("URL="), Qt::CaseInsensitive)) {
                address = line.mid(4).trimmed();
                break;
            }
        }
    }
    QUrl url(address, QUrl::StrictMode);
    QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        throw Error("refused address: " + address.toStdString());
    if (g_urlHook) {
        g_urlHook(url.toString());
        return;
    }
    if (!QDesktopServices::openUrl(url)) throw NoWebBrowser();
}

void SetUrlHook(std::function<void(const QString&)> hook) { g_urlHook = std::move(hook); }

}  // namespace rt
