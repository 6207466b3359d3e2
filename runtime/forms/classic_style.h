#pragma once
// The classic look over the desktop's Qt style: buttons and drop-down boxes with a flat
// face in their own colour and the 3D edge, drop-down lists that open below the box at
// most their visible-entry count tall with a scroll bar.
#include <QColor>
#include <QPainter>
#include <QProxyStyle>
#include <QRect>

namespace rt {

// The classic raised 3D edge around a face of the given colour; sunken when pressed.
void PaintRaised(QPainter& p, QRect r, bool pressed, const QColor& face);
// The sunken 3D edge of a text field around a face of the given colour.
void PaintSunken(QPainter& p, QRect r, const QColor& face);

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
};

// Puts the classic look on the application (once, before the first window).
void InstallClassicStyle();

}  // namespace rt
