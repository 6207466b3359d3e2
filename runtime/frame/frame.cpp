#include "frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "forms/classic_style.h"
#include "forms/form.h"

namespace rt {

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
        QScreen* s = QGuiApplication::primaryScreen();
        QSize sz = s ? s->geometry().size() : QSize(1024, 768);
        return index == SM_CXSCREEN ? sz.width() : sz.height();
    }
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
    }
}

FontSpec CaptionFontSpec() { return FontSpec{QStringLiteral("MS Sans Serif"), 8.25, true, false, false}; }

WndProc SetWindowProc(Form& window, WndProc proc) {
    WndProc old = window.Procedure();
    window.Procedure() = std::move(proc);
    return old;
}

LRESULT CallWindowProc(const WndProc& proc, Form& window, unsigned msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(window, msg, wParam, lParam) : 0;
}

LRESULT SendMessage(Form& window, unsigned msg, WPARAM wParam, LPARAM lParam) {
    WndProc proc = window.Procedure();  // a copy: the procedure may replace itself
    return CallWindowProc(proc, window, msg, wParam, lParam);
}

Form* GetActiveWindow() { return qobject_cast<Form*>(QApplication::activeWindow()); }

QRect GetWindowRect(Form& window) { return QRect(window.pos(), window.size()); }

CaptionLayout CaptionLayoutOf(const Form& w) {
    CaptionLayout cl;
    if (w.BorderStyle() == Form::BorderNone) return cl;
    const int f = GetSystemMetrics(SM_CXFRAME), cap = GetSystemMetrics(SM_CYCAPTION);
    const int width = w.width();
    cl.bar = QRect(f, f, width - 2 * f, cap - 1);
    // Buttons 16 x 14, two pixels from the bar's right end and top
    const int bw = GetSystemMetrics(SM_CXSIZE) - 2, bh = cap - 5;
    int x = width - f - 2 - bw;
    cl.closeButton = QRect(x, f + 2, bw, bh);
    if (w.MinButton() || w.MaxButton()) {
        x -= 2 + bw;
        cl.maxButton = QRect(x, f + 2, bw, bh);
        x -= bw;
        cl.minButton = QRect(x, f + 2, bw, bh);
    }
    return cl;
}

WindowDC::WindowDC(Form& window) : window_(window), clip_(QRect(QPoint(0, 0), window.size())) {}

WindowDC::~WindowDC() { window_.update(); }

QImage& WindowDC::Image() { return window_.NonClient(); }

void WindowDC::BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    if (w <= 0 || h <= 0) return;
    QPainter p(&window_.NonClient());
    p.setClipRegion(clip_);
    p.drawImage(QPoint(x, y), src, QRect(sx, sy, w, h));
}

namespace {

void Raised(QPainter& p, QRect r, bool pressed) { PaintRaised(p, r, pressed, SysQColor(COLOR_BTNFACE)); }

void Glyph(QPainter& p, QRect r, int kind, bool enabled) {
    auto draw = [&](QColor c, int dx) {
        p.setPen(c);
        int cx = r.left() + 4 + dx, cy = r.top() + 3 + dx;
        if (kind == 1) {  // minimise: a bar at the bottom
            p.fillRect(cx + 1, r.bottom() - 4 + dx, 6, 2, c);
        } else if (kind == 2) {  // maximise: a box with a thick top
            p.drawRect(cx, cy, 8, 7);
            p.drawLine(cx, cy + 1, cx + 8, cy + 1);
        } else {  // close: an X
            int x0 = r.left() + 4 + dx, y0 = r.top() + 3 + dx;
            for (int i = 0; i < 7; ++i) {
                p.drawPoint(x0 + i, y0 + i); p.drawPoint(x0 + i + 1, y0 + i);
                p.drawPoint(x0 + 6 - i, y0 + i); p.drawPoint(x0 + 7 - i, y0 + i);
            }
        }
    };
    if (enabled) draw(SysQColor(COLOR_BTNTEXT), 0);
    else {
        draw(SysQColor(COLOR_BTNHIGHLIGHT), 1);
        draw(SysQColor(COLOR_GRAYTEXT), 0);
    }
}

void PaintFrame(Form& w, const QRegion& clip, bool active) {
    QImage& img = w.NonClient();
    QPainter p(&img);
    p.setClipRegion(clip);
    const int W = img.width(), H = img.height();
    const int f = GetSystemMetrics(SM_CXFRAME), cap = GetSystemMetrics(SM_CYCAPTION);
    // Outer edges: light / dark shadow, then highlight / shadow, then the border colour
    p.fillRect(QRect(0, 0, W, f + cap), SysQColor(COLOR_ACTIVEBORDER));
    p.fillRect(QRect(0, 0, f, H), SysQColor(COLOR_ACTIVEBORDER));
    p.fillRect(QRect(W - f, 0, f, H), SysQColor(COLOR_ACTIVEBORDER));
    p.fillRect(QRect(0, H - f, W, f), SysQColor(COLOR_ACTIVEBORDER));
    p.setPen(SysQColor(COLOR_3DLIGHT)); p.drawLine(0, 0, W - 2, 0); p.drawLine(0, 0, 0, H - 2);
    p.setPen(SysQColor(COLOR_3DDKSHADOW)); p.drawLine(0, H - 1, W - 1, H - 1); p.drawLine(W - 1, 0, W - 1, H - 1);
    p.setPen(SysQColor(COLOR_BTNHIGHLIGHT)); p.drawLine(1, 1, W - 3, 1); p.drawLine(1, 1, 1, H - 3);
    p.setPen(SysQColor(COLOR_BTNSHADOW)); p.drawLine(1, H - 2, W - 2, H - 2); p.drawLine(W - 2, 1, W - 2, H - 2);
    // Caption bar
    CaptionLayout cl = CaptionLayoutOf(w);
    QColor barColor = SysQColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    p.fillRect(cl.bar, barColor);
    int tx = cl.bar.left() + 2;
    if (!w.Icon().isNull()) {
        QPixmap pm = w.Icon().pixmap(16, 16);
        p.drawPixmap(QRect(cl.bar.left() + 1, cl.bar.top() + 1, 16, 16), pm);
        tx = cl.bar.left() + 20;
    }
    QRect textRect(tx, cl.bar.top(), (cl.minButton.isNull() ? cl.closeButton.left() : cl.minButton.left()) - tx - 2,
                   cl.bar.height());
    p.setFont(MakeFont(CaptionFontSpec()));
    p.setPen(SysQColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    QString title = p.fontMetrics().elidedText(w.Caption().trimmed(), Qt::ElideRight, std::max(0, textRect.width()));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    if (!cl.minButton.isNull()) {
        Raised(p, cl.minButton, false);
        Glyph(p, cl.minButton, 1, w.MinButton());
        Raised(p, cl.maxButton, false);
        Glyph(p, cl.maxButton, 2, w.MaxButton());
    }
    Raised(p, cl.closeButton, false);
    Glyph(p, cl.closeButton, 3, true);
    // The line under the caption
    p.setPen(SysQColor(COLOR_ACTIVEBORDER));
    p.drawLine(f, f + cap - 1, W - f - 1, f + cap - 1);
}

}  // namespace

LRESULT DefWindowProc(Form& w, unsigned msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCPAINT: {
        if (w.BorderStyle() == Form::BorderNone) return 0;
        QRegion clip(QRect(QPoint(0, 0), w.size()));
        if (wParam != 1 && wParam != 0) {
            clip = *reinterpret_cast<const QRegion*>(wParam);
            clip.translate(-GetWindowRect(w).topLeft());
        }
        PaintFrame(w, clip, w.Active());
        w.update();
        return 0;
    }
    case WM_NCACTIVATE: {
        if (w.BorderStyle() == Form::BorderNone) return 1;
        PaintFrame(w, QRegion(QRect(QPoint(0, 0), w.size())), wParam != 0);
        w.update();
        return 1;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(&w.Font());
    default: return 0;
    }
}

}  // namespace rt
