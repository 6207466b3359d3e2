#include "print.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "form.h"
#include "system/error.h"

namespace rt {

namespace {
std::function<void(const QImage&)> g_hook;
}

void SetPrintHook(std::function<void(const QImage&)> hook) { g_hook = std::move(hook); }

void PrintForm(Form& form) {
    QImage image = form.Client()->grab().toImage();
    if (g_hook) {
        g_hook(image);
        return;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty()) throw Error("no printer");
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter p;
    if (!p.begin(&printer)) throw Error("printer error");
    // The image at its screen size (96 dpi), from the page's top left corner
    const double scale = printer.resolution() / 96.0;
    QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QSizeF size(image.width() * scale, image.height() * scale);
    if (size.width() > page.width()) size.scale(page.width(), page.height(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF(0, 0), size), image);
    p.end();
}

}  // namespace rt
