#pragma once
// The classic window frame and caption bar, drawn by us for every bordered form, and
// the window-procedure chain through which its non-client messages pass.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>

#include "forms/look.h"

namespace rt {

class Form;

// System metrics with the classic values.
enum SysMetric {
    SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CYCAPTION = 4, SM_CXBORDER = 5, SM_CYBORDER = 6,
    SM_CXFIXEDFRAME = 7, SM_CYFIXEDFRAME = 8, SM_CXICON = 11, SM_CYICON = 12,
    SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CXSMICON = 49, SM_CYSMICON = 50,
};
int GetSystemMetrics(int index);

// The system's caption font (bold, 8 points).
FontSpec CaptionFontSpec();

// Non-client messages.
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
enum WinMsg : unsigned {
    WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETTEXT = 0x000C, WM_GETFONT = 0x0031,
    WM_NCPAINT = 0x0085, WM_NCACTIVATE = 0x0086,
};
using WndProc = std::function<LRESULT(Form& window, unsigned msg, WPARAM wParam, LPARAM lParam)>;

// Replaces the window's procedure; returns the one it had. Every message of the chain
// starts at the newest procedure, which may hand it on with CallWindowProc.
WndProc SetWindowProc(Form& window, WndProc proc);
LRESULT CallWindowProc(const WndProc& proc, Form& window, unsigned msg, WPARAM wParam, LPARAM lParam);
// Runs the message through the window's current procedure, now.
LRESULT SendMessage(Form& window, unsigned msg, WPARAM wParam, LPARAM lParam);
// The procedure every bordered form starts with: paints the classic frame.
// WM_NCPAINT: wParam 1 paints everything; otherwise it is a const QRegion* in screen
// positions and only that region is painted. WM_NCACTIVATE: wParam is the new state.
// WM_GETFONT: the form's font, a const FontSpec* that lives as long as the form.
LRESULT DefWindowProc(Form& window, unsigned msg, WPARAM wParam, LPARAM lParam);

// The active top-level form, or none.
Form* GetActiveWindow();
// The window's rectangle on the screen, frame included (pixels).
QRect GetWindowRect(Form& window);

// The whole window's pixels (frame included) for painting, with a clip region in
// window positions. The window shows what was painted once the context is released.
class WindowDC {
public:
    explicit WindowDC(Form& window);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    QImage& Image();
    const QRegion& Clip() const { return clip_; }
    void SelectClipRgn(const QRegion& r) { clip_ = r; hasClip_ = true; }
    void OffsetClipRgn(int dx, int dy) { clip_.translate(dx, dy); }
    void ExcludeClipRect(int l, int t, int r, int b) { clip_ -= QRegion(l, t, r - l, b - t); }
    bool HasClip() const { return hasClip_; }
    // Copies w x h pixels of src at (sx, sy) to (x, y), inside the clip region.
    void BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy);

private:
    Form& window_;
    QRegion clip_;
    bool hasClip_ = false;
};

// Where the classic caption's parts lie, in window positions.
struct CaptionLayout {
    QRect bar;        // the caption bar
    QRect minButton;  // empty when the form has none
    QRect maxButton;
    QRect closeButton;
};
CaptionLayout CaptionLayoutOf(const Form& window);

}  // namespace rt
