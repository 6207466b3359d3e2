#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "client.h"
#include "controls.h"
#include "keys.h"

namespace rt {

namespace {
std::vector<Form*>& Registry() {
    static std::vector<Form*> forms;
    return forms;
}
QRect ScreenRect() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void RegisterForm(Form* f) { Registry().push_back(f); }
void UnregisterForm(Form* f) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), f), r.end());
}

void ReleaseAllForms() {
    std::vector<Form*> all = Registry();
    for (Form* f : all) f->LetGo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form::Form() : backColor_(GetSysColor(COLOR_BTNFACE)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    client_ = new ClientArea(this);
    proc_ = &DefWindowProc;
    Relayout();
}

Form::~Form() { UnregisterForm(this); }

QWidget* Form::Client() const { return client_; }

int Form::ClientLeftPx() const { return border_ == BorderNone ? 0 : GetSystemMetrics(SM_CXFRAME); }
int Form::ClientTopPx() const {
    return border_ == BorderNone ? 0 : GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
}

void Form::SetCaption(const QString& text) {
    caption_ = text;
    setWindowTitle(text);
    RepaintFrame();
}

void Form::SetBorderStyle(Border b) {
    border_ = b;
    Relayout();
}

void Form::SetMinButton(bool on) { minButton_ = on; RepaintFrame(); }
void Form::SetMaxButton(bool on) { maxButton_ = on; RepaintFrame(); }

void Form::SetIcon(const QIcon& icon) {
    icon_ = icon;
    setWindowIcon(icon);
    RepaintFrame();
}

void Form::SetBackColor(ColorRef c) {
    // What the window grew by so far takes the colour it had then
    if (autoRedraw_ && !surface_.isNull()) Surface();
    backColor_ = c;
    client_->update();
}

void Form::SetSize(double widthTwips, double heightTwips) {
    outerW_ = std::max(1, Px(widthTwips));
    outerH_ = std::max(1, Px(heightTwips));
    Relayout();
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
    int bottom = border_ == BorderNone ? 0 : GetSystemMetrics(SM_CYFRAME);
    outerW_ = std::max(1, Px(widthTwips) + 2 * ClientLeftPx());
    outerH_ = std::max(1, Px(heightTwips) + ClientTopPx() + bottom);
    Relayout();
}

double Form::Width() const { return Twips(outerW_); }
double Form::Height() const { return Twips(outerH_); }
double Form::Left() const { return Twips(pos().x()); }
double Form::Top() const { return Twips(pos().y()); }
void Form::Move(double l, double t) {
    placed_ = true;
    move(Px(l), Px(t));
}
double Form::ScaleWidth() const { return Twips(client_->width()); }
double Form::ScaleHeight() const { return Twips(client_->height()); }

void Form::SetTopmost(bool on) {
    bool vis = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (vis) show();
}

void Form::SetAutoRedraw(bool on) {
    autoRedraw_ = on;
    client_->update();
}

// The surface follows the client area's size when it is next used, not at every resize:
// what was painted stays at its place, the new part takes the back colour.
QImage& Form::Surface() {
    const QSize size = client_->size().expandedTo(QSize(1, 1));
    if (surface_.size() != size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(ToQColor(backColor_));
        if (surface_.isNull()) {
            autoRedraw_ = true;  // painting on the form keeps what is painted
        } else {
            QPainter p(&img);
            p.drawImage(0, 0, surface_);
        }  // the painter ends before the image is kept, so it is not copied
        surface_ = img;
    }
    return surface_;
}

void Form::PaintPicture(const QPixmap& picture, double x, double y, double w, double h) {
    QImage& s = Surface();
    QPainter p(&s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(Px(x), Px(y), Px(w), Px(h)), picture);
    p.end();
    client_->update();
}

void Form::PaintPicture(Image& holder, double x, double y, double w, double h) {
    const QImage stretched = holder.TakeStretched(QSize(Px(w), Px(h)));
    if (stretched.isNull()) return PaintPicture(holder.Picture(), x, y, w, h);
    if (surface_.isNull() && Px(x) == 0 && Px(y) == 0 && stretched.size() == client_->size() &&
        stretched.format() == QImage::Format_RGB32) {
        // The first painting covers the whole surface: the picture becomes it
        surface_ = stretched;
        autoRedraw_ = true;
    } else {
        QPainter p(&Surface());
        p.drawImage(Px(x), Px(y), stretched);
    }
    client_->update();
}

void Form::Cls() {
    if (!surface_.isNull()) Surface().fill(ToQColor(backColor_));
    client_->update();
}

void Form::SetMouseIcon(const QCursor& c) { client_->setCursor(c); }

void Form::Relayout() {
    // A fixed border keeps the window at its size: the window manager is told so by
    // equal least and greatest sizes, and then offers no resizing or maximising
    const QSize outer(outerW_, outerH_);
    if (border_ == BorderFixedSingle) {
        if (minimumSize() != outer || maximumSize() != outer) setFixedSize(outer);
    } else if (minimumSize() != QSize(0, 0) || maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (size() != outer) resize(outer);
    int cl = ClientLeftPx(), ct = ClientTopPx();
    int cw = std::max(0, outerW_ - 2 * cl);
    int ch = std::max(0, outerH_ - ct - (border_ == BorderNone ? 0 : GetSystemMetrics(SM_CYFRAME)));
    client_->setGeometry(cl, ct, cw, ch);
    // A borderless window has no frame to paint
    if (border_ != BorderNone && nc_.size() != size()) {
        nc_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        nc_.fill(SysQColor(COLOR_ACTIVEBORDER));
    }
}

void Form::RepaintFrame() {
    if (border_ == BorderNone) return;
    SendMessage(*this, WM_NCPAINT, 1, 0);
}

void Form::Show() {
    if (released_) return;
    if (centered_ && !placed_) {
        QRect s = ScreenRect();
        move(s.x() + (s.width() - outerW_) / 2, s.y() + (s.height() - outerH_) / 2);
        placed_ = true;
    }
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void Form::Hide() { hide(); }

void Form::SetWindowState(State s) {
    switch (s) {
    case Normal: setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
    case Minimized: showMinimized(); break;
    case Maximized: setWindowState(Qt::WindowMaximized); break;
    }
}

Form::State Form::WindowState() const {
    if (windowState() & Qt::WindowMinimized) return Minimized;
    if (windowState() & Qt::WindowMaximized) return Maximized;
    return Normal;
}

void Form::LetGo() {
    if (released_) return;
    released_ = true;
    hide();
    if (release_) release_();
    UnregisterForm(this);
    deleteLater();
    if (Registry().empty() && QCoreApplication::instance() && !QCoreApplication::closingDown()) {
        bool anyVisible = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) anyVisible = true;
        if (!anyVisible) QCoreApplication::quit();
    }
}

void Unload(Form& form, int unloadMode) {
    if (form.Released()) return;
    if (form.QueryUnload(unloadMode)) return;
    form.Unload();
    form.LetGo();
}

void Form::paintEvent(QPaintEvent*) {
    if (border_ == BorderNone) return;
    QPainter p(this);
    p.drawImage(0, 0, nc_);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (released_) return;
    if (QueryUnload(vbFormControlMenu)) return;
    Unload();
    LetGo();
}

void Form::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        active_ = isActiveWindow();
        if (border_ != BorderNone) SendMessage(*this, WM_NCACTIVATE, active_ ? 1 : 0, 0);
    }
    QWidget::changeEvent(e);
}

void Form::resizeEvent(QResizeEvent* e) {
    outerW_ = width();
    outerH_ = height();
    Relayout();
    if (border_ != BorderNone) SendMessage(*this, WM_SIZE, 0, (outerH_ << 16) | (outerW_ & 0xFFFF));
    QWidget::resizeEvent(e);
}

void Form::showEvent(QShowEvent* e) {
    RepaintFrame();
    QWidget::showEvent(e);
}

void Form::DeliverKeyDown(QKeyEvent* e) {
    if (!KeyDown) return;
    int code = VirtualKey(e);
    if (code) KeyDown(code, ShiftOf(e->modifiers()));
}

void Form::DeliverKeyUp(QKeyEvent* e) {
    if (!KeyUp) return;
    int code = VirtualKey(e);
    if (code) KeyUp(code, ShiftOf(e->modifiers()));
}

bool Form::DeliverKeyPress(QKeyEvent* e) {
    int ascii = KeyAscii(e);
    if (!ascii || !KeyPress) return false;
    KeyPress(ascii);
    return true;
}

void Form::keyPressEvent(QKeyEvent* e) {
    DeliverKeyDown(e);
    if (!released_) DeliverKeyPress(e);
    e->accept();
}

void Form::keyReleaseEvent(QKeyEvent* e) {
    DeliverKeyUp(e);
    e->accept();
}

// The non-client area: caption buttons and moving by the caption.
void Form::mousePressEvent(QMouseEvent* e) {
    if (border_ == BorderNone || e->button() != Qt::LeftButton) return;
    CaptionLayout cl = CaptionLayoutOf(*this);
    QPoint p = e->position().toPoint();
    pressedCaptionButton_ = 0;
    if (cl.minButton.contains(p)) pressedCaptionButton_ = 1;
    else if (cl.maxButton.contains(p)) pressedCaptionButton_ = 2;
    else if (cl.closeButton.contains(p)) pressedCaptionButton_ = 3;
    else if (cl.bar.contains(p)) {
        if (windowHandle() && windowHandle()->startSystemMove()) return;
        moving_ = true;
        moveOffset_ = e->globalPosition().toPoint() - pos();
    }
}

void Form::mouseMoveEvent(QMouseEvent* e) {
    if (moving_) move(e->globalPosition().toPoint() - moveOffset_);
}

void Form::mouseReleaseEvent(QMouseEvent* e) {
    moving_ = false;
    int pressed = pressedCaptionButton_;
    pressedCaptionButton_ = 0;
    if (!pressed) return;
    CaptionLayout cl = CaptionLayoutOf(*this);
    QPoint p = e->position().toPoint();
    if (pressed == 1 && cl.minButton.contains(p) && minButton_) showMinimized();
    else if (pressed == 3 && cl.closeButton.contains(p)) close();
}

}  // namespace rt
