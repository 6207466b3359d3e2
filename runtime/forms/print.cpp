#include "print.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "form.h"
#include "system/error.h"

namespace rt {

namespace {
std::function<void(const QImage&)> g_hook;

// A printer server can take a connection and never answer: the default printer is
// looked up by a worker, waited for a few seconds at most. A look-up that does not
// answer in time is left to end by itself; prints until then wait on it again
// rather than start more.
constexpr auto kPrinterAnswer = std::chrono::seconds(5);

struct Lookup {
    std::mutex m;
    std::condition_variable answered;
    bool done = false;
    QPrinterInfo printer;
};
std::shared_ptr<Lookup> g_lookup;  // the one under way, used by the GUI thread only

QPrinterInfo DefaultPrinter() {
    if (g_lookup) {
        std::lock_guard lock(g_lookup->m);
        if (g_lookup->done) g_lookup.reset();  // a late answer is not this print's
    }
    if (!g_lookup) {
        g_lookup = std::make_shared<Lookup>();
        std::thread([look = g_lookup] {
            QPrinterInfo printer = QPrinterInfo::defaultPrinter();
            std::lock_guard lock(look->m);
            look->printer = printer;
            look->done = true;
            look->answered.notify_all();
        }).detach();
    }
    std::shared_ptr<Lookup> look = g_lookup;
    std::unique_lock lock(look->m);
    if (!look->answered.wait_for(lock, kPrinterAnswer, [&] { return look->done; }))
        throw Error("the printer does not answer");
    QPrinterInfo printer = look->printer;
    lock.unlock();
    g_lookup.reset();
    return printer;
}
}  // namespace

void SetPrintHook(std::function<void(const QImage&)> hook) { g_hook = std::move(hook); }

void PrintForm(Form& form) {
    QImage image = form.Client()->grab().toImage();
    if (g_hook) {
        g_hook(image);
        return;
    }
    QPrinterInfo info = DefaultPrinter();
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
