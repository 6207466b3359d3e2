#pragma once
// Controls with design-time and run-time properties; places and sizes in twips.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "form.h"
#include "look.h"

namespace rt {

// What every control has: place, visibility, tooltip, pointer, mouse events, drag.
class Control {
public:
    Control(Form* form, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Parent() const { return *form_; }
    QWidget* Widget() const { return widget_; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double t) { Move(t, top_, width_, height_); }
    void SetTop(double t) { Move(left_, t, width_, height_); }
    virtual void SetWidth(double t) { Move(left_, top_, t, height_); }
    virtual void SetHeight(double t) { Move(left_, top_, width_, t); }
    void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, width_, height_); }
    void Move(const TwipRect& r) { Move(r.left, r.top, r.width, r.height); }

    void SetVisible(bool on);
    bool Visible() const { return visible_; }
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    void SetToolTip(const QString& text);
    QString ToolTip() const { return toolTip_; }
    // A custom pointer (the picture of a mouse icon).
    void SetMouseIcon(const QCursor& c);
    // 0 to the front, 1 behind the other controls.
    void ZOrder(int position = 0);

    int Index() const { return index_; }
    void SetIndex(int i) { index_ = i; }

    MouseHandler MouseDown, MouseUp, MouseMove;
    std::function<void()> Click, DblClick;
    DropHandler DragDrop;

    // Begins a drag: an outline of the control's size follows the pointer until the
    // button is released; the drop goes to the form's or a control's DragDrop.
    void BeginDrag();

    // Mouse delivery from the widget (twips relative to the control).
    void HandlePress(QMouseEvent* e);
    void HandleRelease(QMouseEvent* e);
    void HandleMove(QMouseEvent* e);
    void HandleDoubleClick(QMouseEvent* e);

protected:
    // Mouse hooks for controls whose widget handles the mouse itself; NoteRelease
    // tells whether this control took the press.
    void NotePress(QMouseEvent* e);
    bool NoteRelease(QMouseEvent* e);
    virtual void Relayout();
    // Whether a release over the control runs Click (buttons click through Qt).
    bool clickOnRelease_ = true;
    Form* form_;
    QWidget* widget_;
    double left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    bool visible_ = true, enabled_ = true;
    QString toolTip_;
    int index_ = -1;
};

// The control that took the last mouse press: its release comes to it wherever the
// pointer is and even when it was hidden meanwhile.
Control* PressedControl();

class Label : public QLabel, public Control {
public:
    explicit Label(Form* form);
    void SetCaption(const QString& text);
    QString Caption() const { return caption_; }
    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetWordWrap(bool on);
    // 0 left, 1 right, 2 centre.
    void SetAlignment(int a);
    void SetForeColor(ColorRef c);
    ColorRef ForeColor() const { return foreColor_; }
    void SetBackColor(ColorRef c);
    ColorRef BackColor() const { return backColor_; }
    // false: transparent background.
    void SetOpaque(bool on);
    // A single-line border, drawn in the frame's own colours whatever the text colour:
    // a thin line in the window-frame colour on a flat label, the sunken shadow and
    // highlight edge on a 3D one (the classic default).
    void SetBorder(bool on);
    bool Border() const { return border_; }
    enum Look { Flat = 0, ThreeD = 1 };
    void SetAppearance(Look a);
    Look Appearance() const { return appearance_; }
    void SetFont(const FontSpec& f);
    const FontSpec& Font() const { return font_; }
    void SetWidth(double t) override;
    void SetHeight(double t) override;

protected:
    void mousePressEvent(QMouseEvent* e) override { HandlePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { HandleRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { HandleMove(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { HandleDoubleClick(e); }
    void paintEvent(QPaintEvent* e) override;

private:
    void Fit();
    void Restyle();
    QString caption_;
    bool autoSize_ = false, wordWrap_ = false, opaque_ = false, border_ = false;
    Look appearance_ = ThreeD;
    int alignment_ = 0;
    ColorRef foreColor_ = RGB(0, 0, 0);
    ColorRef backColor_;
    FontSpec font_;
};

// Centres a control across a form: left = the form's outer width / 2 - the control's
// width / 2. A label is expected to have sized itself to its text already.
inline void CentreOnForm(const Form& form, Control& control) {
    control.SetLeft(form.Width() / 2 - control.Width() / 2);
}

class TextBox : public QLineEdit, public Control {
public:
    explicit TextBox(Form* form);
    void SetText(const QString& t);
    QString Text() const { return QLineEdit::text(); }
    // 0: no limit. Limits typing and pasting, not text set by code: a paste takes as
    // much of the text as there is room left.
    void SetMaxLength(int n);
    int MaxLength() const { return maxLength_; }
    void SetLocked(bool on) { setReadOnly(on); }
    void SetBackColor(ColorRef c);
    void SetForeColor(ColorRef c);
    void SetFont(const FontSpec& f);
    void SetAlignment(int a);

    // The key code of a typed character; the handler may replace it (0 drops it).
    // Text put in through the context menu does not pass here.
    KeyPressHandler KeyPress;
    // What a paste (by keys, the context menu or the middle button) puts in, given
    // the pasted text, before it is cut to the room left; unset, the text as it is.
    std::function<QString(const QString&)> PasteFilter;
    KeyHandler KeyDown;
    std::function<void()> Change;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void EditKey(QKeyEvent* e);
    void Paste(QClipboard::Mode mode);
    int maxLength_ = 0;
    ColorRef backColor_, foreColor_ = RGB(0, 0, 0);
    void Restyle();
};

// A multi-line text box with a vertical scroll bar.
class TextArea : public QPlainTextEdit, public Control {
public:
    explicit TextArea(Form* form);
    void SetText(const QString& t);
    QString Text() const { return toPlainText(); }
    // Locked: read, scrolled, selected and copied by mouse and keyboard; not typed in.
    void SetLocked(bool on);
    void SetBackColor(ColorRef c);
    void SetForeColor(ColorRef c);
    void SetFont(const FontSpec& f);
    KeyPressHandler KeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ColorRef backColor_, foreColor_ = RGB(0, 0, 0);
    void Restyle();
};

class CommandButton : public QPushButton, public Control {
public:
    explicit CommandButton(Form* form);
    void SetCaption(const QString& text);
    QString Caption() const { return caption_; }
    // Graphical style: the button takes its back colour.
    void SetGraphical(bool on);
    void SetBackColor(ColorRef c);
    void SetForeColor(ColorRef c);
    void SetFont(const FontSpec& f);
    // Presses the button as a click would.
    void Press();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Restyle();
    QString caption_;
    bool graphical_ = false;
    ColorRef backColor_, foreColor_ = RGB(0, 0, 0);
};

// A drop-down list. Click runs on a user's pick and on a pick by code; emptying the
// choice by code runs nothing.
class ComboBox : public QComboBox, public Control {
public:
    explicit ComboBox(Form* form);
    void AddItem(const QString& text);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int i);
    QString Text() const { return currentIndex() >= 0 ? currentText() : QString(); }
    void SetFont(const FontSpec& f);
    void SetBackColor(ColorRef c);
    void SetForeColor(ColorRef c);
    // The control's height follows its font, as a drop-down list's does.
    void SetHeight(double) override {}

private:
    void Restyle();
    bool inCode_ = false;
    ColorRef backColor_ = RGB(255, 255, 255), foreColor_ = RGB(0, 0, 0);
};

// A picture: Image (stretchable) and PictureBox (with a border and a back colour).
class Image : public QWidget, public Control {
public:
    explicit Image(Form* form);
    void SetPicture(const QPixmap& p);
    // Loads a picture from a file or a resource (":/..."); fails when it cannot.
    void LoadPicture(const QString& path);
    // Takes a picture that is known to be good (a resource) and decodes it on a
    // worker thread, with it the picture stretched to `stretched` pixels when that is
    // given: the size a form will paint it at (Form::PaintPicture). Picture() waits
    // for the decoding.
    void DecodePicture(const QString& path, QSize stretched = QSize());
    const QPixmap& Picture() const;
    // The picture stretched to `size` pixels, once, when it was decoded at that size;
    // a null image otherwise.
    QImage TakeStretched(QSize size);
    void SetStretch(bool on);
    void SetBorder(bool on);
    void SetBackColor(ColorRef c);
    void SetOpaque(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { HandlePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { HandleRelease(e); }
    void mouseMoveEvent(QMouseEvent* e) override { HandleMove(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { HandleDoubleClick(e); }

private:
    struct Decoding;
    void Adopt(QSize size);
    mutable QPixmap picture_;
    mutable std::shared_ptr<Decoding> decoding_;  // until the worker's picture is taken
    bool stretch_ = false, border_ = false, opaque_ = false;
    ColorRef backColor_;
};

class PictureBox : public Image {
public:
    explicit PictureBox(Form* form);
};

// A rectangle outline; takes no mouse input.
class Shape : public QWidget, public Control {
public:
    explicit Shape(Form* form);
    void SetBorderColor(ColorRef c) { borderColor_ = c; update(); }
    void SetBorderWidth(int px) { borderWidth_ = px; update(); }
    void SetFillColor(ColorRef c, bool filled = true) { fillColor_ = c; filled_ = filled; update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ColorRef borderColor_ = RGB(0, 0, 0), fillColor_ = RGB(0, 0, 0);
    int borderWidth_ = 1;
    bool filled_ = false;
};

// A straight line from (x1, y1) to (x2, y2); takes no mouse input.
class Line : public QWidget, public Control {
public:
    explicit Line(Form* form);
    void SetPoints(double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetBorderColor(ColorRef c) { color_ = c; update(); }
    void SetBorderWidth(int px) { width_px_ = px; update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    ColorRef color_ = RGB(0, 0, 0);
    int width_px_ = 1;
};

// A control array: elements made on demand, indexed as designed.
template <class C>
class ControlArray {
public:
    explicit ControlArray(Form* form) : form_(form) {}
    C& operator[](int i) {
        if (i < 0) i = 0;
        if (i >= static_cast<int>(items_.size())) items_.resize(i + 1);
        if (!items_[i]) {
            items_[i] = std::make_unique<C>(form_);
            items_[i]->SetIndex(i);
        }
        return *items_[i];
    }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Exists(int i) const { return i >= 0 && i < Count() && items_[i]; }

private:
    Form* form_;
    std::vector<std::unique_ptr<C>> items_;
};

}  // namespace rt
