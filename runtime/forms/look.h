#pragma once
// Units, colours and fonts of the classic forms.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

#include "runtime/system/colorref.h"

namespace rt {

// 15 twips to a pixel at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;
inline int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double Twips(int px) { return px * kTwipsPerPixel; }

// A place and size in twips.
struct TwipRect {
    double left, top, width, height;
};

inline QColor ToQColor(ColorRef c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

// The sixteen palette colours, index 0 to 15.
ColorRef PaletteColor(int index);

// System colours with their classic values.
enum SysColor {
    COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
};
ColorRef GetSysColor(int index);
inline QColor SysQColor(int index) { return ToQColor(GetSysColor(index)); }

// A design-time font: family as the forms name it, size in points.
struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
// The installed font standing in for it ("Times New Roman" -> Liberation Serif,
// "MS Sans Serif" -> Liberation Sans, "Symbol" -> a serif with Greek), sized in
// pixels at 96 dpi so layouts do not depend on the screen's dpi.
QFont MakeFont(const FontSpec& spec);
bool IsSymbolFont(const QString& family);
// Latin letters of Symbol-font text shown as the Greek letters of that encoding.
QString SymbolText(const QString& latin);

}  // namespace rt
