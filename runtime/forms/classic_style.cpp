#include "classic_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "look.h"

namespace rt {

namespace {

void Edge(QPainter& p, QRect r, const QColor& topLeft, const QColor& bottomRight) {
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    p.setPen(topLeft);
    p.drawLine(l, t, rr - 1, t);
    p.drawLine(l, t, l, b - 1);
    p.setPen(bottomRight);
    p.drawLine(l, b, rr, b);
    p.drawLine(rr, t, rr, b);
}

// The classic drop-down arrow: a small black triangle in the middle of the button.
void Arrow(QPainter& p, QRect r, bool pressed, bool enabled) {
    const int cx = r.center().x() + (pressed ? 1 : 0), cy = r.center().y() - 1 + (pressed ? 1 : 0);
    auto draw = [&](const QColor& c, int d) {
        p.setPen(c);
        for (int row = 0; row < 4; ++row) p.drawLine(cx - 3 + row + d, cy + row + d, cx + 3 - row + d, cy + row + d);
    };
    if (enabled) {
        draw(SysQColor(COLOR_BTNTEXT), 0);
    } else {
        draw(SysQColor(COLOR_BTNHIGHLIGHT), 1);
        draw(SysQColor(COLOR_GRAYTEXT), 0);
    }
}

// The width of the drop-down button: that of a vertical scroll bar.
constexpr int kArrowWidth = 16;

// The classic focus rectangle: every other pixel of the outline, in the face's inverse
// colour (the desktop draws it by inverting a checked pattern over the face).
void FocusRectangle(QPainter& p, QRect r, const QColor& face) {
    p.setPen(QColor(255 - face.red(), 255 - face.green(), 255 - face.blue()));
    for (int x = r.left(); x <= r.right(); ++x) {
        if ((x + r.top()) % 2 == 0) p.drawPoint(x, r.top());
        if ((x + r.bottom()) % 2 == 0) p.drawPoint(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        if ((r.left() + y) % 2 == 0) p.drawPoint(r.left(), y);
        if ((r.right() + y) % 2 == 0) p.drawPoint(r.right(), y);
    }
}

// The focus rectangle lies inside the button's face, clear of its 3D edge.
constexpr int kFocusInset = 3;

}  // namespace

void PaintRaised(QPainter& p, QRect r, bool pressed, const QColor& face) {
    p.fillRect(r, face);
    if (pressed) {
        Edge(p, r, SysQColor(COLOR_3DDKSHADOW), SysQColor(COLOR_BTNHIGHLIGHT));
        Edge(p, r.adjusted(1, 1, -1, -1), SysQColor(COLOR_BTNSHADOW), SysQColor(COLOR_3DLIGHT));
    } else {
        Edge(p, r, SysQColor(COLOR_3DLIGHT), SysQColor(COLOR_3DDKSHADOW));
        Edge(p, r.adjusted(1, 1, -1, -1), SysQColor(COLOR_BTNHIGHLIGHT), SysQColor(COLOR_BTNSHADOW));
    }
}

void PaintSunken(QPainter& p, QRect r, const QColor& face) {
    p.fillRect(r, face);
    Edge(p, r, SysQColor(COLOR_BTNSHADOW), SysQColor(COLOR_BTNHIGHLIGHT));
    Edge(p, r.adjusted(1, 1, -1, -1), SysQColor(COLOR_3DDKSHADOW), SysQColor(COLOR_3DLIGHT));
}

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* data) const {
    // A list below the box, as tall as its visible-entry count, not a menu over it
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_PanelButtonCommand) {
        painter->save();
        PaintRaised(*painter, option->rect, option->state & (State_Sunken | State_On),
                    option->palette.color(QPalette::Button));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        // The desktop style's own focus mark gives way to the classic rectangle
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button) {
            QStyleOptionButton plain = *button;
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            const QRect inside = option->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
            if (inside.width() > 0 && inside.height() > 0) {
                painter->save();
                FocusRectangle(*painter, inside, option->palette.color(QPalette::Button));
                painter->restore();
            }
            return;
        }
    }
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element == CE_ComboBoxLabel && box && !box->editable && (box->state & State_HasFocus)) {
        QStyleOptionComboBox selected = *box;
        selected.palette.setColor(QPalette::ButtonText, SysQColor(COLOR_HIGHLIGHTTEXT));
        selected.palette.setColor(QPalette::Text, SysQColor(COLOR_HIGHLIGHTTEXT));
        painter->save();
        painter->setPen(SysQColor(COLOR_HIGHLIGHTTEXT));
        QProxyStyle::drawControl(element, &selected, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !box || box->editable) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    PaintSunken(*painter, box->rect, box->palette.color(QPalette::Base));
    const QRect arrow = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
    const bool pressed = box->state & (State_Sunken | State_On);
    PaintRaised(*painter, arrow, pressed, SysQColor(COLOR_BTNFACE));
    Arrow(*painter, arrow, pressed, box->state & State_Enabled);
    if (box->state & State_HasFocus) {
        // The chosen entry shows selected while the box has the focus
        painter->fillRect(subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget), SysQColor(COLOR_HIGHLIGHT));
    }
    painter->restore();
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                   const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !box || box->editable) return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect inside = box->rect.adjusted(2, 2, -2, -2);
    const int arrowWidth = std::min(kArrowWidth, std::max(0, inside.width()));
    switch (sub) {
    case SC_ComboBoxArrow: return QRect(inside.right() - arrowWidth + 1, inside.top(), arrowWidth, inside.height());
    case SC_ComboBoxEditField: return QRect(inside.left() + 1, inside.top() + 1, inside.width() - arrowWidth - 2, inside.height() - 2);
    case SC_ComboBoxFrame:
    case SC_ComboBoxListBoxPopup: return box->rect;
    default: return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void InstallClassicStyle() {
    if (!dynamic_cast<ClassicStyle*>(QApplication::style())) QApplication::setStyle(new ClassicStyle);
}

}  // namespace rt
