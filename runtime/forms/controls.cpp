#include "controls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QThreadPool>
#include <QValidator>
#include <QWindow>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <utility>

#include "client.h"
#include "keys.h"
#include "system/error.h"
#include "system/files.h"
#include "system/regular_file.h"

namespace rt {

namespace {

Control* g_pressed = nullptr;

// Delivers the release of a press to the control that took the press, wherever the
// pointer is and even when that control was hidden meanwhile; carries drags.
class PressTracker : public QObject {
public:
    static PressTracker& Get() {
        static PressTracker* t = [] {
            auto* tracker = new PressTracker;
            qApp->installEventFilter(tracker);
            return tracker;
        }();
        return *t;
    }
    Control* dragging = nullptr;
    QPointer<QRubberBand> outline;
    QPoint grabOffset;

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::MouseMove && dragging) {
            auto* me = static_cast<QMouseEvent*>(ev);
            if (outline && outline->parentWidget())
                outline->move(outline->parentWidget()->mapFromGlobal(me->globalPosition().toPoint()) - grabOffset);
            return false;
        }
        if (ev->type() != QEvent::MouseButtonRelease) return false;
        QWidget* target = qobject_cast<QWidget*>(obj);
        auto* me = static_cast<QMouseEvent*>(ev);
        if (!target) {
            // The window level: Qt routes the release to the widget that took the
            // press, but drops it when that widget was hidden meanwhile.
            if (dragging || !g_pressed || g_pressed->Widget()->isVisible() || !qobject_cast<QWindow*>(obj)) return false;
            if (g_pressed->Widget()->window()->windowHandle() != obj) return false;
            Control* c = g_pressed;
            QPointF local = c->Widget()->mapFromGlobal(me->globalPosition());
            QMouseEvent copy(QEvent::MouseButtonRelease, local, me->globalPosition(), me->button(), me->buttons(),
                             me->modifiers());
            c->HandleRelease(&copy);
            return true;
        }
        if (dragging) {
            Control* src = dragging;
            dragging = nullptr;
            if (outline) outline->hide();
            FinishDrag(*src, me->globalPosition().toPoint());
            return true;
        }
        if (!g_pressed || target == g_pressed->Widget()) return false;
        // Released elsewhere (or the pressed control was hidden): it still gets it
        Control* c = g_pressed;
        QPointF local = c->Widget()->mapFromGlobal(me->globalPosition());
        QMouseEvent copy(QEvent::MouseButtonRelease, local, me->globalPosition(), me->button(), me->buttons(),
                         me->modifiers());
        c->HandleRelease(&copy);
        return true;
    }

    void FinishDrag(Control& src, QPoint global) {
        Form& f = src.Parent();
        QWidget* client = f.Client();
        QPoint inClient = client->mapFromGlobal(global);
        QWidget* under = client->childAt(inClient);
        // The dragged control itself does not count as a target
        while (under && under == src.Widget()) under = nullptr;
        if (!under) {
            if (client->rect().contains(inClient) && f.DragDrop) f.DragDrop(src, Twips(inClient.x()), Twips(inClient.y()));
            return;
        }
        Control* target = dynamic_cast<Control*>(under);
        if (target && target->DragDrop) {
            QPoint local = under->mapFromGlobal(global);
            target->DragDrop(src, Twips(local.x()), Twips(local.y()));
        }
    }
};


}  // namespace

Control* PressedControl() { return g_pressed; }

// ---------------------------------------------------------------- Control

Control::Control(Form* form, QWidget* widget) : form_(form), widget_(widget) {
    widget_->setMouseTracking(true);
    PressTracker::Get();
}

Control::~Control() {
    if (g_pressed == this) g_pressed = nullptr;
    if (PressTracker::Get().dragging == this) PressTracker::Get().dragging = nullptr;
}

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Relayout();
}

void Control::Relayout() { widget_->setGeometry(Px(left_), Px(top_), std::max(0, Px(width_)), std::max(0, Px(height_))); }

void Control::SetVisible(bool on) {
    visible_ = on;
    widget_->setVisible(on);
}

void Control::SetEnabled(bool on) {
    enabled_ = on;
    widget_->setEnabled(on);
}

void Control::SetToolTip(const QString& text) {
    toolTip_ = text;
    widget_->setToolTip(text);
}

void Control::SetMouseIcon(const QCursor& c) { widget_->setCursor(c); }

void Control::ZOrder(int position) {
    if (position == 0) widget_->raise();
    else widget_->lower();
}

void Control::BeginDrag() {
    auto& t = PressTracker::Get();
    t.dragging = this;
    g_pressed = nullptr;  // a drag takes the release: no click follows
    if (!t.outline) {
        t.outline = new QRubberBand(QRubberBand::Rectangle, form_->Client());
        t.outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    t.outline->setParent(form_->Client());
    t.grabOffset = widget_->mapFromGlobal(QCursor::pos());
    t.outline->setGeometry(QRect(widget_->pos(), widget_->size()));
    t.outline->show();
    t.outline->raise();
}

static int ButtonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

void Control::NotePress(QMouseEvent* e) {
    g_pressed = this;
    if (MouseDown) MouseDown(MouseButtonOf(e->button()), ShiftOf(e->modifiers()), Twips(e->position().x()), Twips(e->position().y()));
}

bool Control::NoteRelease(QMouseEvent* e) {
    bool mine = g_pressed == this;
    if (mine) g_pressed = nullptr;
    if (MouseUp) MouseUp(MouseButtonOf(e->button()), ShiftOf(e->modifiers()), Twips(e->position().x()), Twips(e->position().y()));
    return mine;
}

void Control::HandlePress(QMouseEvent* e) {
    e->accept();
    NotePress(e);
}

void Control::HandleRelease(QMouseEvent* e) {
    e->accept();
    bool mine = NoteRelease(e);
    if (mine && clickOnRelease_ && Click && widget_->isVisible() && widget_->rect().contains(e->position().toPoint()))
        Click();
}

void Control::HandleMove(QMouseEvent* e) {
    e->accept();
    if (MouseMove) MouseMove(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), Twips(e->position().x()), Twips(e->position().y()));
}

void Control::HandleDoubleClick(QMouseEvent* e) {
    e->accept();
    g_pressed = this;
    if (DblClick) DblClick();
    else if (MouseDown) MouseDown(MouseButtonOf(e->button()), ShiftOf(e->modifiers()), Twips(e->position().x()), Twips(e->position().y()));
}

// ---------------------------------------------------------------- Label

Label::Label(Form* form) : QLabel(form->Client()), Control(form, this), backColor_(GetSysColor(COLOR_BTNFACE)) {
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Restyle();
    Relayout();
    show();
}

void Label::SetCaption(const QString& text) {
    caption_ = text;
    setText(IsSymbolFont(font_.family) ? SymbolText(text) : text);
    Fit();
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    Fit();
}

void Label::SetWordWrap(bool on) {
    wordWrap_ = on;
    setWordWrap(on);
    Fit();
}

void Label::SetAlignment(int a) {
    alignment_ = a;
    Qt::Alignment h = a == 1 ? Qt::AlignRight : (a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    setAlignment(h | Qt::AlignTop);
}

void Label::SetForeColor(ColorRef c) { foreColor_ = c; Restyle(); }
void Label::SetBackColor(ColorRef c) { backColor_ = c; Restyle(); }
void Label::SetOpaque(bool on) { opaque_ = on; Restyle(); }
void Label::SetBorder(bool on) { border_ = on; Restyle(); Fit(); }
void Label::SetAppearance(Look a) { appearance_ = a; update(); }

void Label::SetFont(const FontSpec& f) {
    font_ = f;
    setFont(MakeFont(f));
    SetCaption(caption_);
}

void Label::SetWidth(double t) {
    width_ = t;
    Fit();
    Relayout();
}

void Label::SetHeight(double t) {
    height_ = t;
    Fit();
    Relayout();
}

void Label::Restyle() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(foreColor_));
    pal.setColor(QPalette::Window, ToQColor(backColor_));
    setPalette(pal);
    setAutoFillBackground(opaque_);
    // The border is painted over the label's edge; the text keeps clear of it
    const int edge = border_ ? 1 : 0;
    setContentsMargins(edge, edge, edge, edge);
    update();
}

void Label::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!border_) return;
    QPainter p(this);
    const int right = width() - 1, bottom = height() - 1;
    if (appearance_ == Flat) {
        p.setPen(SysQColor(COLOR_WINDOWFRAME));
        p.drawRect(0, 0, right, bottom);
        return;
    }
    p.setPen(SysQColor(COLOR_BTNSHADOW));
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    p.setPen(SysQColor(COLOR_BTNHIGHLIGHT));
    p.drawLine(1, bottom, right, bottom);
    p.drawLine(right, 1, right, bottom);
}

void Label::Fit() {
    if (autoSize_) {
        QFontMetrics fm(font());
        int frame = border_ ? 2 : 0;
        if (wordWrap_) {
            int w = std::max(1, Px(width_) - frame);
            QRect r = fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap | Qt::AlignLeft, text());
            height_ = Twips(std::max(fm.height(), r.height()) + frame);
        } else {
            QStringList lines = text().split('\n');
            int w = 0;
            for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
            width_ = Twips(w + frame);
            height_ = Twips(fm.height() * static_cast<int>(lines.size()) + frame);
        }
    }
    Relayout();
}

// ---------------------------------------------------------------- TextBox

namespace {
// Limits what the user types; text set by code is not checked.
class LengthValidator : public QValidator {
public:
    explicit LengthValidator(QObject* parent, int max) : QValidator(parent), max_(max) {}
    State validate(QString& input, int&) const override {
        return (max_ > 0 && input.size() > max_) ? Invalid : Acceptable;
    }
    int max_;
};

// The part of a pasted text that fits into room characters, never half a pair.
QString FitToRoom(const QString& text, int room) {
    if (room <= 0) return QString();
    if (text.size() <= room) return text;
    int n = room;
    if (text[n - 1].isHighSurrogate()) --n;
    return text.left(n);
}
}  // namespace

TextBox::TextBox(Form* form) : QLineEdit(form->Client()), Control(form, this), backColor_(GetSysColor(COLOR_WINDOW)) {
    setMaxLength(32767);
    setFrame(true);
    setTextMargins(1, 0, 1, 0);
    SetFont(FontSpec{});
    connect(this, &QLineEdit::textChanged, this, [this] { if (Change) Change(); });
    Relayout();
    show();
}

void TextBox::SetText(const QString& t) {
    if (t != text()) setText(t);
}

void TextBox::SetMaxLength(int n) {
    maxLength_ = n;
    setValidator(n > 0 ? new LengthValidator(this, n) : nullptr);
}

void TextBox::SetBackColor(ColorRef c) { backColor_ = c; Restyle(); }
void TextBox::SetForeColor(ColorRef c) { foreColor_ = c; Restyle(); }
void TextBox::SetFont(const FontSpec& f) { setFont(MakeFont(f)); }
void TextBox::SetAlignment(int a) { setAlignment(a == 1 ? Qt::AlignRight : (a == 2 ? Qt::AlignHCenter : Qt::AlignLeft)); }

namespace {
void SetTextColors(QWidget* w, ColorRef back, ColorRef fore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, ToQColor(back));
    pal.setColor(QPalette::Text, ToQColor(fore));
    w->setPalette(pal);
}
}  // namespace

void TextBox::Restyle() { SetTextColors(this, backColor_, foreColor_); }

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (KeyDown) {
        int code = VirtualKey(e);
        if (code) {
            KeyDown(code, ShiftOf(e->modifiers()));
            if (code == 0) return;
        }
    }
    int ascii = KeyAscii(e);
    if (!ascii || !KeyPress) {
        EditKey(e);
        return;
    }
    int original = ascii;
    KeyPress(ascii);
    if (ascii == 0) return;
    if (ascii == original) {
        EditKey(e);
        return;
    }
    // A replaced character is typed in place of the original
    if (ascii == 8) {
        backspace();
    } else if (ascii >= 32 && !isReadOnly()) {
        QString t = text();
        int selLen = selectedText().size();
        if (maxLength_ <= 0 || t.size() - selLen + 1 <= maxLength_) insert(QString(QChar(char16_t(ascii))));
    }
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    NotePress(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection of the X11 desktop
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Paste(QClipboard::Selection);
    } else {
        QLineEdit::mouseReleaseEvent(e);
    }
    NoteRelease(e);
    if (Click) Click();
}

// The standard menu, its paste cut to the room left like the paste keys.
void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The paste entry by its name, or by its text in the language of Qt's own texts
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste") && a->text().section('\t', 0, 0) != pasteText) continue;
        a->disconnect(this);
        connect(a, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->popup(e->globalPos());
}

// Editing keys of the line edit, with the paste keys cut to the room left.
void TextBox::EditKey(QKeyEvent* e) {
    if (IsAltCommand(e)) {
        e->ignore();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    QString clip = QGuiApplication::clipboard()->text(mode);
    if (PasteFilter) clip = PasteFilter(clip);
    if (maxLength_ > 0) clip = FitToRoom(clip, maxLength_ - int(text().size() - selectedText().size()));
    if (!clip.isEmpty()) insert(clip);
}

// ---------------------------------------------------------------- TextArea

TextArea::TextArea(Form* form) : QPlainTextEdit(form->Client()), Control(form, this), backColor_(GetSysColor(COLOR_WINDOW)) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetFont(FontSpec{});
    Relayout();
    show();
}

void TextArea::SetText(const QString& t) {
    QString norm = t;
    norm.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (norm != toPlainText()) setPlainText(norm);
}
void TextArea::SetLocked(bool on) {
    setReadOnly(on);
    if (on) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
void TextArea::SetBackColor(ColorRef c) { backColor_ = c; Restyle(); }
void TextArea::SetForeColor(ColorRef c) { foreColor_ = c; Restyle(); }
void TextArea::SetFont(const FontSpec& f) { setFont(MakeFont(f)); }

void TextArea::Restyle() { SetTextColors(this, backColor_, foreColor_); }

void TextArea::keyPressEvent(QKeyEvent* e) {
    int ascii = KeyAscii(e);
    if (ascii && KeyPress) {
        int original = ascii;
        KeyPress(ascii);
        if (ascii == 0) return;
        if (ascii != original && ascii >= 32 && !isReadOnly()) {
            insertPlainText(QString(QChar(char16_t(ascii))));
            return;
        }
    }
    if (IsAltCommand(e)) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form* form)
    : QPushButton(form->Client()), Control(form, this), backColor_(GetSysColor(COLOR_BTNFACE)) {
    clickOnRelease_ = false;
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { if (Click) Click(); });
    SetFont(FontSpec{});
    Relayout();
    show();
}

void CommandButton::SetCaption(const QString& text) {
    caption_ = text;
    setText(text);
    repaint();  // a caption set inside a long handler shows at once
}

void CommandButton::SetGraphical(bool on) { graphical_ = on; Restyle(); }
void CommandButton::SetBackColor(ColorRef c) { backColor_ = c; Restyle(); }
void CommandButton::SetForeColor(ColorRef c) { foreColor_ = c; Restyle(); }
void CommandButton::SetFont(const FontSpec& f) { setFont(MakeFont(f)); }

void CommandButton::Restyle() {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, ToQColor(graphical_ ? backColor_ : GetSysColor(COLOR_BTNFACE)));
    pal.setColor(QPalette::ButtonText, ToQColor(foreColor_));
    setPalette(pal);
    update();
}

void CommandButton::Press() {
    if (isEnabled() && isVisible()) click();
}

// Enter presses the button that has the focus, once a press; Space presses it through
// the push button itself (down on the key, the click on its release).
void CommandButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        e->accept();
        if (!e->isAutoRepeat()) Press();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::mousePressEvent(QMouseEvent* e) {
    QPushButton::mousePressEvent(e);
    NotePress(e);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
    QPushButton::mouseReleaseEvent(e);
    NoteRelease(e);
}

void CommandButton::mouseMoveEvent(QMouseEvent* e) {
    QPushButton::mouseMoveEvent(e);
    HandleMove(e);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form* form) : QComboBox(form->Client()), Control(form, this) {
    setEditable(false);
    setMaxVisibleItems(8);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (Click) Click();
    });
    SetFont(FontSpec{});
    Relayout();
    show();
}

void ComboBox::AddItem(const QString& text) {
    QSignalBlocker b(this);
    // A list that showed no entry shows none after it (Qt would show the first)
    const int shown = currentIndex();
    addItem(text);
    setCurrentIndex(shown);
}

void ComboBox::Clear() {
    QSignalBlocker b(this);
    clear();
}

void ComboBox::SetListIndex(int i) {
    if (i < -1 || i >= count()) throw Error("invalid property value");
    {
        QSignalBlocker b(this);
        setCurrentIndex(i);
    }
    if (i >= 0 && Click) Click();
}

void ComboBox::SetFont(const FontSpec& f) {
    setFont(MakeFont(f));
    QFontMetrics fm(font());
    height_ = Twips(fm.height() + 8);
    Relayout();
}

void ComboBox::SetBackColor(ColorRef c) { backColor_ = c; Restyle(); }
void ComboBox::SetForeColor(ColorRef c) { foreColor_ = c; Restyle(); }

void ComboBox::Restyle() {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(backColor_));
    pal.setColor(QPalette::Button, ToQColor(backColor_));
    pal.setColor(QPalette::Text, ToQColor(foreColor_));
    pal.setColor(QPalette::ButtonText, ToQColor(foreColor_));
    setPalette(pal);
}

// ---------------------------------------------------------------- Image, PictureBox

Image::Image(Form* form) : QWidget(form->Client()), Control(form, this), backColor_(GetSysColor(COLOR_BTNFACE)) {
    Relayout();
    show();
}

void Image::SetPicture(const QPixmap& p) {
    decoding_.reset();
    picture_ = p;
    Adopt(p.size());
}

void Image::Adopt(QSize size) {
    if (!stretch_ && !size.isEmpty()) {
        width_ = Twips(size.width() + (border_ ? 4 : 0));
        height_ = Twips(size.height() + (border_ ? 4 : 0));
        Relayout();
    }
    update();
}

namespace {

// An image in fresh memory for a picture of the screen's size. Its buffer asks for huge
// pages where the system offers them: the first writing of a few megabytes then costs a
// handful of page faults instead of thousands, which on a virtual machine is most of the
// time of decoding the picture.
QImage FreshImage(QSize size, QImage::Format format) {
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype perLine = (qsizetype(size.width()) * depth + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(perLine) * std::size_t(std::max(0, size.height()));
    if (size.isEmpty() || bytes < kHugePage) return QImage(size, format);
    const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* buffer = nullptr;
    if (posix_memalign(&buffer, kHugePage, whole) != 0) return QImage(size, format);
    madvise(buffer, whole, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(buffer), size.width(), size.height(), perLine, format,
                  [](void* b) { std::free(b); }, buffer);
}

// The picture of a file or resource, decoded into fresh memory when it is of the usual
// kind (a colour JPEG is decoded as 32-bit RGB).
QImage Decoded(const QString& path) {
    QImageReader reader(path);
    QImage picture;
    if (reader.imageFormat() == QImage::Format_RGB32) picture = FreshImage(reader.size(), QImage::Format_RGB32);
    if (!reader.read(&picture)) return QImage();
    return picture;
}

}  // namespace

// What the worker hands over: the picture, and the picture stretched.
struct Image::Decoding {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    QImage picture, stretched;
    QSize stretchedSize;

    void Wait() {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return finished; });
    }
};

void Image::DecodePicture(const QString& path, QSize stretched) {
    auto d = std::make_shared<Decoding>();
    d->stretchedSize = stretched;
    QThreadPool::globalInstance()->start([d, path] {
        QImage picture = Decoded(path);
        QImage s;
        if (!picture.isNull() && !picture.hasAlphaChannel() && !d->stretchedSize.isEmpty()) {
            // As PaintPicture stretches it; every pixel is covered
            s = FreshImage(d->stretchedSize, QImage::Format_RGB32);
            QPainter p(&s);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(0, 0), d->stretchedSize), picture);
        }
        std::lock_guard<std::mutex> lock(d->mutex);
        d->picture = std::move(picture);
        d->stretched = std::move(s);
        d->finished = true;
        d->done.notify_all();
    });
    decoding_ = d;
    picture_ = QPixmap();
    // The size is in the picture's header
    Adopt(QImageReader(path).size());
}

const QPixmap& Image::Picture() const {
    if (decoding_ && picture_.isNull()) {
        decoding_->Wait();
        picture_ = QPixmap::fromImage(decoding_->picture);
    }
    return picture_;
}

QImage Image::TakeStretched(QSize size) {
    if (!decoding_ || size.isEmpty() || size != decoding_->stretchedSize) return QImage();
    decoding_->Wait();
    return std::exchange(decoding_->stretched, QImage());
}

// A picture file is read whole before it is decoded: a regular file only, never waited
// for (a pipe in its place would hold the program up before its window shows), and no
// larger than a photograph of any screen.
void Image::LoadPicture(const QString& path) {
    constexpr std::uint64_t kMaxPictureBytes = 64u << 20;
    RegularFile file(QFile::encodeName(NativePath(path)).toStdString(), kMaxPictureBytes);
    QByteArray bytes(file.IsOpen() ? static_cast<qsizetype>(file.Size()) : 0, Qt::Uninitialized);
    const std::ptrdiff_t read = file.Read(bytes.data(), bytes.size());
    if (read >= 0) bytes.resize(read);
    QPixmap p;
    if (read < 0 || !p.loadFromData(bytes)) throw Error("cannot load picture: " + path.toStdString());
    SetPicture(p);
}

void Image::SetStretch(bool on) { stretch_ = on; update(); }
void Image::SetBorder(bool on) { border_ = on; update(); }
void Image::SetBackColor(ColorRef c) { backColor_ = c; update(); }
void Image::SetOpaque(bool on) { opaque_ = on; update(); }

void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (opaque_) p.fillRect(r, ToQColor(backColor_));
    if (border_) {
        // Sunken 3D border of a picture box
        p.setPen(SysQColor(COLOR_BTNSHADOW));
        p.drawLine(0, 0, r.width() - 1, 0);
        p.drawLine(0, 0, 0, r.height() - 1);
        p.setPen(SysQColor(COLOR_BTNHIGHLIGHT));
        p.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
        p.drawLine(r.width() - 1, 0, r.width() - 1, r.height() - 1);
        r.adjust(2, 2, -2, -2);
    }
    const QPixmap& picture = Picture();
    if (picture.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) p.drawPixmap(r, picture);
    else p.drawPixmap(r.topLeft(), picture);
}

PictureBox::PictureBox(Form* form) : Image(form) {
    SetBorder(true);
    SetOpaque(true);
}

// ---------------------------------------------------------------- Shape, Line

Shape::Shape(Form* form) : QWidget(form->Client()), Control(form, this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Relayout();
    show();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (filled_) p.fillRect(r, ToQColor(fillColor_));
    p.setPen(QPen(ToQColor(borderColor_), borderWidth_));
    int half = borderWidth_ / 2;
    p.drawRect(r.adjusted(half, half, -1 - (borderWidth_ - 1 - half), -1 - (borderWidth_ - 1 - half)));
}

Line::Line(Form* form) : QWidget(form->Client()), Control(form, this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Line::SetPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
    double l = std::min(x1, x2), t = std::min(y1, y2);
    Move(l, t, std::max(std::fabs(x2 - x1), kTwipsPerPixel), std::max(std::fabs(y2 - y1), kTwipsPerPixel));
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(ToQColor(color_), width_px_));
    QPoint a(Px(x1_) - Px(left_), Px(y1_) - Px(top_));
    QPoint b(Px(x2_) - Px(left_), Px(y2_) - Px(top_));
    p.drawLine(a, b);
}

}  // namespace rt
