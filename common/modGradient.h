#pragma once
// The gradient caption painter: one window a process gets a caption bar painted as
// colour bands from black to the caption colour, with its icon and white title.
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <vector>

#include "runtime/forms/form.h"

namespace modGradient {

// Height of the memory image the caption is drawn into, pixels.
constexpr int kMemoryHeight = 50;

// Module state, one set a process, kept from installation on.
extern QPointer<rt::Form> captionWindow;   // the window that is painted
extern QIcon captionIcon;                  // its icon at installation; null when none
extern rt::WndProc previousWndProc;        // the procedure it had; set once installed
extern rt::FontSpec captionLogFont;        // the caption font; 0 points when none is known
extern int lastBandInset;                  // how far short of the full width the last band ends

// Installs the painter on the window, once a process; later calls change nothing.
// The last band ends lastBandInset pixels short of the gradient's full width: 4 in
// vizat7, 0 in zeltan.
void InstallGradientCaption(rt::Form& window, int lastBandInset);
// Takes the system's caption font into captionLogFont.
void LoadCaptionFont();
// The window procedure that repaints the caption on frame paint, activation and size.
rt::LRESULT CaptionWndProc(rt::Form& window, unsigned msg, rt::WPARAM wParam, rt::LPARAM lParam);
// Draws bands from start to end, the icon and the title into memory and copies them
// to the window in one block; takes the copied area out of the context's clip.
void PaintGradientCaption(rt::WindowDC& windowDC, QImage& memory, rt::ColorRef start, rt::ColorRef end);
// Entry i becomes start + (i + 1) steps, a step being (end - start) / the last index,
// each channel limited to 0..255 and rounded half to even.
void FillGradientColors(std::vector<rt::ColorRef>& colors, rt::ColorRef start, rt::ColorRef end);

// Where the bands, the title and the copy lie in a window winW pixels wide, in window
// positions; right edges are exclusive.
struct CaptionBands {
    int width = 0;         // the gradient's width
    int count = 0;         // bands; 0 when the width is below 8
    int bandWidth = 0;
    int lastLeft = 0;      // the last band
    int lastRight = 0;
    int end = 0;           // right edge of the band rectangle after the last band
    int textRight = 0;     // right edge of the title's rectangle
    int copyWidth = 0;     // pixels copied from the left edge of the bands; 0: nothing
    int excludeRight = 0;  // right edge of the area the frame's own paint leaves alone
};
CaptionBands LayoutCaptionBands(int winW, int frameW, int btnW, int inset);

}  // namespace modGradient
