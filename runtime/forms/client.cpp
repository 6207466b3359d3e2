#include "client.h"

#include <QMouseEvent>
#include <QPainter>

#include "form.h"
#include "keys.h"

namespace rt {

int MouseButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

ClientArea::ClientArea(Form* form) : QWidget(form), form_(form) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (form_->AutoRedraw()) p.drawImage(0, 0, form_->Surface());
    else p.fillRect(rect(), ToQColor(form_->BackColor()));
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    if (form_->MouseDown)
        form_->MouseDown(MouseButtonOf(e->button()), ShiftOf(e->modifiers()), Twips(e->position().x()),
                         Twips(e->position().y()));
}

void ClientArea::mouseReleaseEvent(QMouseEvent* e) {
    bool wasPressed = pressed_;
    pressed_ = false;
    if (form_->MouseUp)
        form_->MouseUp(MouseButtonOf(e->button()), ShiftOf(e->modifiers()), Twips(e->position().x()),
                       Twips(e->position().y()));
    if (wasPressed && !form_->Released() && rect().contains(e->position().toPoint()) && form_->Click) form_->Click();
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    if (form_->MouseMove) {
        int buttons = 0;
        if (e->buttons() & Qt::LeftButton) buttons |= vbLeftButton;
        if (e->buttons() & Qt::RightButton) buttons |= vbRightButton;
        if (e->buttons() & Qt::MiddleButton) buttons |= vbMiddleButton;
        form_->MouseMove(buttons, ShiftOf(e->modifiers()), Twips(e->position().x()), Twips(e->position().y()));
    }
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* e) {
    if (form_->DblClick) form_->DblClick();
    else mousePressEvent(e);
}

}  // namespace rt
