#include "print.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <cups/cups.h>

#include "form.h"
#include "msgbox.h"
#include "system/error.h"

namespace rt {

namespace {
std::function<void(const QImage&)> g_hook;

// A printer server can take a connection and never answer, so the default printer is
// never waited for: a worker of our own looks it up, ahead of the first print and again
// after each print, and a print takes the answer at hand. The worker gives up after a
// few seconds, or at once when told to stop, and is always joined.
constexpr auto kPrinterAnswer = std::chrono::seconds(5);
// How often a worker waiting for the server looks whether it should give up (the
// printing system itself first waits up to a second for a server's first word).
constexpr double kWatchSeconds = 0.1;

class PrinterLookup {
public:
    ~PrinterLookup() { Stop(); }

    // Asks the server unless a look-up is under way.
    void Start() {
        std::lock_guard lock(m_);
        if (asking_) return;
        if (worker_.joinable()) worker_.join();  // it has answered and is ending
        asking_ = true;
        stop_ = 0;
        deadline_ = std::chrono::steady_clock::now() + kPrinterAnswer;
        worker_ = std::thread([this] { Ask(); });
    }

    // The default printer of the last answer (empty: none could be reached); nothing
    // before the first answer.
    std::optional<std::string> Last() {
        std::lock_guard lock(m_);
        return answer_;
    }

    // Waits for the look-up under way; with `stop`, makes it give up first.
    void Join(bool stop) {
        if (stop) stop_ = 1;
        std::thread worker;
        {
            std::lock_guard lock(m_);
            worker = std::move(worker_);
        }
        if (worker.joinable()) worker.join();
    }

    void Stop() {
        Join(true);
        std::lock_guard lock(m_);
        answer_.reset();
    }

private:
    void Ask() {
        std::string printer;
        // The connection gives up on a nonzero `stop_` too
        static_assert(sizeof(std::atomic<int>) == sizeof(int));
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                    static_cast<int>(std::max<long long>(1, left.count())), reinterpret_cast<int*>(&stop_));
        if (http) {
            httpSetTimeout(http, kWatchSeconds, &PrinterLookup::KeepWaiting, this);
            if (cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr)) {
                if (dest->name) printer = dest->name;
                cupsFreeDests(1, dest);
            }
            httpClose(http);
        }
        std::lock_guard lock(m_);
        // An answer cut short by a stop is no answer
        if (!stop_) answer_ = printer;
        asking_ = false;
    }

    static int KeepWaiting(http_t*, void* data) {
        auto* self = static_cast<PrinterLookup*>(data);
        return !self->stop_ && std::chrono::steady_clock::now() < self->deadline_;
    }

    std::mutex m_;
    std::thread worker_;
    bool asking_ = false;
    std::optional<std::string> answer_;
    std::atomic<int> stop_{0};
    std::chrono::steady_clock::time_point deadline_;
};

PrinterLookup& Lookup() {
    static PrinterLookup lookup;  // its worker is joined when the program ends
    return lookup;
}

const char* const kUnreachable = "Не удалось связаться с принтером: печать не выполнена.";
const char* const kNoAnswerYet = "Принтер ещё не ответил: печать не выполнена. Повторите её немного позже.";

// The statement fails now; the box comes once the handler has ended, over the form as
// the handler left it.
[[noreturn]] void Fail(const char* what, const char* prompt, const QString& boxTitle) {
    QTimer::singleShot(0, QCoreApplication::instance(), [text = QString::fromUtf8(prompt), boxTitle] {
        MsgBox(text, vbExclamation, boxTitle);
    });
    throw Error(what);
}
}  // namespace

void SetPrintHook(std::function<void(const QImage&)> hook) { g_hook = std::move(hook); }

void LookUpPrinter() {
    if (!g_hook) Lookup().Start();
}

void WaitForPrinterAnswer() { Lookup().Join(false); }

void StopPrinterLookUp() { Lookup().Stop(); }

void PrintForm(Form& form, const QString& boxTitle) {
    QImage image = form.Client()->grab().toImage();
    if (g_hook) {
        g_hook(image);
        return;
    }
    PrinterLookup& lookup = Lookup();
    const std::optional<std::string> name = lookup.Last();
    lookup.Start();  // a fresh answer for the next print
    if (!name) Fail("the printer has not answered yet", kNoAnswerYet, boxTitle);
    if (name->empty()) Fail("no printer", kUnreachable, boxTitle);
    QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(*name));
    if (info.isNull()) Fail("no printer", kUnreachable, boxTitle);
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter p;
    if (!p.begin(&printer)) Fail("printer error", kUnreachable, boxTitle);
    // The image at its screen size (96 dpi), from the page's top left corner
    const double scale = printer.resolution() / 96.0;
    QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QSizeF size(image.width() * scale, image.height() * scale);
    if (size.width() > page.width()) size.scale(page.width(), page.height(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF(0, 0), size), image);
    if (!p.end()) Fail("printer error", kUnreachable, boxTitle);
}

}  // namespace rt
