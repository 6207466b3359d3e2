#pragma once
// Forms: one global instance per form class, loaded on first touch, let go when
// unloaded so the next touch starts from the design state.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

#include "frame/frame.h"
#include "look.h"

namespace rt {

class Control;
class ClientArea;
class Image;

// Mouse buttons and shift state of mouse and key events.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Why a form is being closed.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2 };

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
using KeyHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& keyAscii)>;
using DropHandler = std::function<void(Control& source, double x, double y)>;

class Form : public QWidget {
    Q_OBJECT
public:
    enum Border { BorderNone = 0, BorderFixedSingle = 1 };
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };

    Form();
    ~Form() override;

    // The parent of the form's controls: the client area.
    QWidget* Client() const;

    // Design-time and run-time properties; places and sizes in twips.
    void SetCaption(const QString& text);
    QString Caption() const { return caption_; }
    void SetBorderStyle(Border b);
    Border BorderStyle() const { return border_; }
    void SetMinButton(bool on);
    void SetMaxButton(bool on);
    bool MinButton() const { return minButton_; }
    bool MaxButton() const { return maxButton_; }
    void SetIcon(const QIcon& icon);
    QIcon Icon() const { return icon_; }
    void SetBackColor(ColorRef c);
    ColorRef BackColor() const { return backColor_; }
    void SetFont(const FontSpec& f) { font_ = f; }
    const FontSpec& Font() const { return font_; }
    // Outer size, frame and caption included.
    void SetSize(double widthTwips, double heightTwips);
    double Width() const;
    double Height() const;
    // Outer size from the size of the client area (the frame and caption added), for
    // layouts given as the room inside the window. Set the border style first.
    void SetClientSize(double widthTwips, double heightTwips);
    void SetWidth(double twips) { SetSize(twips, Height()); }
    void SetHeight(double twips) { SetSize(Width(), twips); }
    // Position of the outer window on the screen.
    double Left() const;
    double Top() const;
    void Move(double leftTwips, double topTwips);
    // Size of the client area.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Centred on the screen when first shown.
    void SetCentered(bool on) { centered_ = on; }
    // Stays above other windows.
    void SetTopmost(bool on);
    // A surface that keeps what is painted on it: it is drawn under the controls.
    void SetAutoRedraw(bool on);
    bool AutoRedraw() const { return autoRedraw_; }
    QImage& Surface();
    // Paints a picture on the surface, stretched to w x h twips.
    void PaintPicture(const QPixmap& picture, double x, double y, double w, double h);
    // The same with the picture of a picture control: where the control has it
    // stretched to that size already, that is what is painted.
    void PaintPicture(Image& holder, double x, double y, double w, double h);
    void Cls();
    // A pointer for the form's background.
    void SetMouseIcon(const QCursor& c);

    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    void SetWindowState(State s);
    State WindowState() const;
    bool Active() const { return active_; }

    // Events. Handlers are wired in one place by each form.
    virtual void Load() {}
    // Return true to cancel the closing.
    virtual bool QueryUnload(int unloadMode) { return false; }
    virtual void Unload() {}

    MouseHandler MouseDown, MouseUp, MouseMove;
    std::function<void()> Click, DblClick;
    KeyHandler KeyDown, KeyUp;
    KeyPressHandler KeyPress;
    DropHandler DragDrop;

    // Window procedure chain (frame paint, activation, size).
    WndProc& Procedure() { return proc_; }
    QImage& NonClient() { return nc_; }
    // Offsets of the client area inside the outer window, pixels.
    int ClientLeftPx() const;
    int ClientTopPx() const;

    // Lifetime: called by the global slot of the form's class.
    void SetRelease(std::function<void()> release) { release_ = std::move(release); }
    bool Released() const { return released_; }
    // Hides the form and lets it go; the next touch of its class makes a fresh one.
    void LetGo();

    // Delivery of control and client events (used by the controls).
    void DeliverKeyDown(QKeyEvent* e);
    void DeliverKeyUp(QKeyEvent* e);
    bool DeliverKeyPress(QKeyEvent* e);

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    friend class ClientArea;
    void Relayout();
    void RepaintFrame();

    ClientArea* client_;
    QString caption_;
    Border border_ = BorderFixedSingle;
    bool minButton_ = true, maxButton_ = true;
    QIcon icon_;
    ColorRef backColor_;
    FontSpec font_;
    int outerW_ = 320, outerH_ = 240;
    bool centered_ = false, placed_ = false;
    bool autoRedraw_ = false;
    QImage surface_;
    QImage nc_;
    WndProc proc_;
    bool active_ = false;
    bool released_ = false;
    std::function<void()> release_;
    int pressedCaptionButton_ = 0;  // 1 min, 2 max, 3 close
    bool moving_ = false;
    QPoint moveOffset_;
};

// Unloads a form: QueryUnload (which may cancel), Unload, then the form is let go.
void Unload(Form& form, int unloadMode = vbFormCode);

// Every form instance made through form<T>(), so tests can drop them all.
void RegisterForm(Form* form);
void UnregisterForm(Form* form);
// Lets every registered form go without running any handler (tests, program end).
void ReleaseAllForms();

template <class T>
struct FormSlot {
    static inline T* instance = nullptr;
};

// The one global instance of a form class: made and loaded (its Load runs) on first
// touch, and made again after it was let go.
template <class T>
T& form() {
    if (!FormSlot<T>::instance) {
        T* f = new T();
        FormSlot<T>::instance = f;
        f->SetRelease([f] {
            if (FormSlot<T>::instance == f) FormSlot<T>::instance = nullptr;
        });
        RegisterForm(f);
        f->Load();
    }
    return *FormSlot<T>::instance;
}

template <class T>
bool loaded() {
    return FormSlot<T>::instance != nullptr;
}

}  // namespace rt
