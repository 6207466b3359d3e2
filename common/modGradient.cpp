#include "modGradient.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace modGradient {

QPointer<rt::Form> captionWindow;
QIcon captionIcon;
rt::WndProc previousWndProc;
rt::FontSpec captionLogFont{QString(), 0};
int lastBandInset = 0;

namespace {

// Colour of a frame paint: active when the window is the active one. Forms here are
// never child windows, so no frame window is asked for its active child.
bool ActiveOnPaint(rt::Form& window) { return rt::GetActiveWindow() == &window; }

// Colour of an activation: the new state.
bool ActiveOnActivation(rt::WPARAM wParam) { return wParam != 0; }

rt::ColorRef CaptionColor(bool active) {
    return rt::GetSysColor(active ? rt::COLOR_ACTIVECAPTION : rt::COLOR_INACTIVECAPTION);
}

// One paint: the window's context clipped to the window, and the memory image.
struct CaptionPaint {
    explicit CaptionPaint(rt::Form& window)
        : rect(rt::GetWindowRect(window)),
          dc(window),
          memory(std::max(1, rect.width()), kMemoryHeight, QImage::Format_RGB32) {
        dc.SelectClipRgn(QRegion(rect));
        dc.OffsetClipRgn(-rect.left(), -rect.top());
    }
    // Lets the memory go; the clip, back on the screen, is the window less the caption.
    QRegion Finish() {
        memory = QImage();
        dc.OffsetClipRgn(rect.left(), rect.top());
        return dc.Clip();
    }
    QRect rect;
    rt::WindowDC dc;
    QImage memory;
};

QString TitleOf(const rt::Form& window) {
    QString title = window.Caption().left(254);
    int lead = 0;
    while (lead < title.size() && title[lead] == QLatin1Char(' ')) ++lead;
    return title.mid(lead);
}

QFont TitleFont(rt::Form& window, const QFont& fallback) {
    if (captionLogFont.points != 0) return rt::MakeFont(captionLogFont);
    rt::LRESULT own = rt::SendMessage(window, rt::WM_GETFONT, 0, 0);
    if (own) return rt::MakeFont(*reinterpret_cast<const rt::FontSpec*>(own));
    return fallback;
}

}  // namespace

CaptionBands LayoutCaptionBands(int winW, int frameW, int btnW, int inset) {
    CaptionBands b;
    b.width = winW - 2 * frameW - 3 * btnW + 6;
    // Below 8 pixels there is no band, and nothing is copied or kept from the frame
    if (b.width < 8) return b;
    b.count = b.width / 8;
    b.bandWidth = b.width / b.count;
    b.lastLeft = frameW + (b.count - 1) * b.bandWidth;
    // A single band keeps its own width; otherwise the last one takes up the rest
    b.lastRight = b.count == 1 ? frameW + b.bandWidth : frameW + b.width - inset;
    b.end = b.lastRight + b.bandWidth;
    b.textRight = b.end - 10;
    b.copyWidth = b.end - frameW - 8;
    b.excludeRight = b.end - frameW - 6;
    return b;
}

void FillGradientColors(std::vector<rt::ColorRef>& colors, rt::ColorRef start, rt::ColorRef end) {
    if (colors.empty()) return;
    const int last = static_cast<int>(colors.size()) - 1;
    double value[3], step[3];
    for (int c = 0; c < 3; ++c) {
        const int from = (start >> (8 * c)) & 255, to = (end >> (8 * c)) & 255;
        value[c] = from;
        step[c] = last > 0 ? double(to - from) / last : 0.0;  // one entry: the start colour
    }
    for (int i = 0; i <= last; ++i) {
        int channel[3];
        for (int c = 0; c < 3; ++c) {
            value[c] = std::clamp(value[c] + step[c], 0.0, 255.0);
            channel[c] = static_cast<int>(std::nearbyint(value[c]));  // halves to even
        }
        colors[i] = rt::RGB(channel[0], channel[1], channel[2]);
    }
}

void PaintGradientCaption(rt::WindowDC& windowDC, QImage& memory, rt::ColorRef start, rt::ColorRef end) {
    rt::Form* window = captionWindow;
    if (!window || memory.isNull()) return;
    const int winW = rt::GetWindowRect(*window).width();
    const int capH = rt::GetSystemMetrics(rt::SM_CYCAPTION);
    const QString title = TitleOf(*window);
    const int frameW = rt::GetSystemMetrics(rt::SM_CXFRAME);
    const int btnW = rt::GetSystemMetrics(rt::SM_CXSIZE);
    const CaptionBands b = LayoutCaptionBands(winW, frameW, btnW, lastBandInset);
    if (b.count == 0) return;  // the caption keeps the frame's own look

    std::vector<rt::ColorRef> colors(b.count + 1);
    FillGradientColors(colors, start, end);

    // What the copy takes beyond the last band shows the caption colour, as the
    // frame's caption beside it does.
    memory.fill(rt::ToQColor(end));
    QPainter p(&memory);
    const int bandH = capH - 1;
    for (int i = 0; i < b.count; ++i) {
        const int left = frameW + i * b.bandWidth;
        const int right = i == b.count - 1 ? b.lastRight : left + b.bandWidth;
        p.fillRect(QRect(left, frameW, right - left, bandH), rt::ToQColor(colors[i]));
    }

    int tx = frameW;
    if (!captionIcon.isNull()) {
        const int iw = btnW - 2, ih = rt::GetSystemMetrics(rt::SM_CYSIZE) - 2;
        p.drawPixmap(QRect(frameW + 1, frameW + 1, iw, ih), captionIcon.pixmap(iw, ih));
        tx = frameW + btnW + 2;
    }

    p.setFont(TitleFont(*window, p.font()));
    p.setPen(QColor(255, 255, 255));
    const QRect textRect(tx + 2, frameW, b.textRight - (tx + 2), bandH);
    if (!title.isEmpty() && textRect.width() > 0) {
        const QString shown = p.fontMetrics().elidedText(title, Qt::ElideRight, textRect.width());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    p.end();

    // One block to the window; rows below the memory image stay the frame's
    windowDC.BitBlt(frameW, frameW, b.copyWidth, std::min(bandH, kMemoryHeight - frameW), memory, frameW, frameW);
    windowDC.ExcludeClipRect(frameW, frameW, b.excludeRight, std::min(capH + 3, kMemoryHeight));
}

rt::LRESULT CaptionWndProc(rt::Form& window, unsigned msg, rt::WPARAM wParam, rt::LPARAM lParam) {
    switch (msg) {
    case rt::WM_SIZE:
        if (&window == captionWindow) rt::SendMessage(window, rt::WM_NCPAINT, 0, 0);
        return rt::CallWindowProc(previousWndProc, window, msg, wParam, lParam);
    case rt::WM_NCPAINT: {
        // The frame paints everything but the caption drawn here
        CaptionPaint paint(window);
        PaintGradientCaption(paint.dc, paint.memory, rt::RGB(0, 0, 0), CaptionColor(ActiveOnPaint(window)));
        const QRegion rest = paint.Finish();
        return rt::CallWindowProc(previousWndProc, window, rt::WM_NCPAINT, reinterpret_cast<rt::WPARAM>(&rest),
                                  lParam);
    }
    case rt::WM_NCACTIVATE: {
        // The frame paints its own caption first, then the gradient goes over it
        const rt::LRESULT result = rt::CallWindowProc(previousWndProc, window, msg, wParam, lParam);
        CaptionPaint paint(window);
        PaintGradientCaption(paint.dc, paint.memory, rt::RGB(0, 0, 0),
                             CaptionColor(ActiveOnActivation(wParam)));
        paint.Finish();
        return result;
    }
    default:
        return rt::CallWindowProc(previousWndProc, window, msg, wParam, lParam);
    }
}

void LoadCaptionFont() {
    if (rt::GetSystemMetrics(rt::SM_CYCAPTION) != 0) captionLogFont = rt::CaptionFontSpec();
    else captionLogFont.points = 0;
}

void InstallGradientCaption(rt::Form& window, int inset) {
    if (previousWndProc) return;
    captionWindow = &window;
    lastBandInset = inset;
    captionIcon = window.Icon();
    rt::WndProc old = rt::SetWindowProc(window, &CaptionWndProc);
    previousWndProc = old ? std::move(old) : rt::WndProc(&rt::DefWindowProc);
    LoadCaptionFont();
}

}  // namespace modGradient
