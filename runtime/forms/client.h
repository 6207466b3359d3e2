#pragma once
// The client area of a form: its background, persistent surface and mouse events.
#include <QWidget>

namespace rt {

class Form;

class ClientArea : public QWidget {
public:
    explicit ClientArea(Form* form);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Form* form_;
    bool pressed_ = false;
};

int MouseButtonOf(Qt::MouseButton b);

}  // namespace rt
