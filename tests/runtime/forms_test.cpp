// Forms and controls of the runtime, driven as a user would.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "runtime/forms/print.h"
#include "runtime/system/datetime.h"
#include "runtime/system/error.h"
#include "runtime/system/process.h"
#include "runtime/system/skip.h"
#include "runtime/testing/testing.h"
#include "tests/support/paste_menu.h"
#include "tests/support/printer_server.h"

using namespace rt;
using rt::testing::Harness;

namespace {

class SampleForm : public Form {
public:
    SampleForm() {
        SetCaption(QStringLiteral("Проба"));
        SetSize(6000, 4500);
        Label1.Move(150, 150);
        Label1.SetAutoSize(true);
        Label1.SetCaption(QStringLiteral("Широта"));
        Text1.Move(150, 600, 1200, 315);
        Text1.KeyPress = [this](int& k) { ++keyPresses; if (k == 'x') k = 0; if (k == 'a') k = 'A'; };
        Image1.Move(1500, 1500, 600, 600);
        Image2.Move(1500, 1500, 700, 700);
        Image2.SetVisible(false);
        Image1.MouseDown = [this](int, int, double, double) { Image1.SetVisible(false); Image2.SetVisible(true); };
        Image1.MouseUp = [this](int, int, double, double) { Image1.SetVisible(true); Image2.SetVisible(false); ++releases; };
        Combo1.Move(3000, 150, 1500, 300);
        Combo1.Click = [this] { ++comboClicks; };
    }
    void Load() override { ++loads; }
    bool QueryUnload(int) override { return cancelClose; }
    void Unload() override { ++unloads; }

    Label Label1{this};
    TextBox Text1{this};
    Image Image1{this};
    Image Image2{this};
    ComboBox Combo1{this};
    int loads = 0, unloads = 0, keyPresses = 0, releases = 0, comboClicks = 0;
    bool cancelClose = false;
};

TEST(Forms, FirstTouchLoadsAndUnloadLetsGo) {
    Harness h;
    EXPECT_FALSE(loaded<SampleForm>());
    form<SampleForm>().Text1.SetText("1");
    EXPECT_TRUE(loaded<SampleForm>());
    EXPECT_EQ(form<SampleForm>().loads, 1);
    Unload(form<SampleForm>());
    EXPECT_FALSE(loaded<SampleForm>());
    // The next touch starts from the design state
    EXPECT_EQ(form<SampleForm>().Text1.Text(), QString());
}

TEST(Forms, QueryUnloadCancelsTheClosing) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Show();
    f.cancelClose = true;
    f.close();
    EXPECT_TRUE(loaded<SampleForm>());
    EXPECT_EQ(f.unloads, 0);
    f.cancelClose = false;
    f.close();
    EXPECT_FALSE(loaded<SampleForm>());
}

TEST(Forms, OuterSizeAndControlPlacesInTwips) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    EXPECT_EQ(f.width(), 400);
    EXPECT_EQ(f.height(), 300);
    EXPECT_EQ(f.Client()->geometry(), QRect(4, 23, 392, 273));
    EXPECT_EQ(f.Label1.Widget()->pos(), QPoint(10, 10));
    EXPECT_GT(f.Label1.Width(), 0);
}

// A borderless form with a kept surface, 100 x 100 pixels.
class Canvas : public Form {
public:
    Canvas() {
        SetBorderStyle(BorderNone);
        SetBackColor(RGB(0, 0, 255));
        SetAutoRedraw(true);
        SetSize(1500, 1500);
    }
};

QPixmap Filled(QColor c) {
    QPixmap p(10, 10);
    p.fill(c);
    return p;
}

// What the client area shows on the screen.
QImage Shown(Form& f) { return f.Client()->grab().toImage(); }

TEST(Surface, WhatIsPaintedStaysWhenTheFormGrowsAndTheNewPartTakesTheBackColour) {
    Harness h;
    Canvas& f = form<Canvas>();
    f.PaintPicture(Filled(Qt::red), 0, 0, 750, 750);  // 50 x 50 pixels
    f.SetSize(3000, 3000);
    EXPECT_EQ(f.Surface().size(), QSize(200, 200));
    const QImage img = Shown(f);
    EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(70, 70), QColor(Qt::blue));    // the old part, never painted
    EXPECT_EQ(img.pixelColor(150, 150), QColor(Qt::blue));  // what it grew by
    EXPECT_EQ(img.pixelColor(10, 150), QColor(Qt::blue));
}

TEST(Surface, AGrowthBeforeANewBackColourKeepsTheColourItHadThen) {
    Harness h;
    Canvas& f = form<Canvas>();
    f.PaintPicture(Filled(Qt::red), 0, 0, 750, 750);
    f.SetSize(3000, 1500);
    f.SetBackColor(RGB(0, 255, 0));
    f.SetSize(3000, 3000);
    const QImage img = Shown(f);
    EXPECT_EQ(img.pixelColor(150, 50), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(150, 150), QColor(Qt::green));
    f.Cls();
    EXPECT_EQ(Shown(f).pixelColor(10, 10), QColor(Qt::green));
}

// A canvas with a hidden picture box holding a picture to paint, and that picture: a
// gradient, so that a stretch shows.
class PictureCanvas : public Canvas {
public:
    PictureCanvas() { Picture1.SetVisible(false); }
    PictureBox Picture1{this};
};

QString GradientPicture(const QTemporaryDir& dir) {
    QImage img(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, QColor(x * 4, y * 5, 128));
    const QString path = dir.filePath(QStringLiteral("gradient.png"));
    img.save(path);
    return path;
}

// The canvas's back colour with the picture stretched over w x h pixels at the corner.
QImage Stretched(const QString& path, int w, int h) {
    QImage s(100, 100, QImage::Format_RGB32);
    s.fill(QColor(Qt::blue));
    QPainter p(&s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, w, h), QImage(path));
    return s;
}

TEST(Surface, APictureDecodedInTheBackgroundPaintsAsTheLoadedOneAtAnySize) {
    const QTemporaryDir dir;
    const QString path = GradientPicture(dir);
    struct Case {
        const char* name;
        QSize decodedFor;  // the size the picture is decoded for
        int paintedPx;     // the size it is painted at
    } cases[] = {{"decoded for the whole surface", {100, 100}, 100},
                 {"decoded for another size", {100, 100}, 50},
                 {"decoded whole only", {}, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        PictureCanvas& f = form<PictureCanvas>();
        f.Picture1.DecodePicture(path, c.decodedFor);
        f.PaintPicture(f.Picture1, 0, 0, c.paintedPx * 15, c.paintedPx * 15);
        EXPECT_EQ(f.Surface(), Stretched(path, c.paintedPx, c.paintedPx));
        EXPECT_EQ(f.Picture1.Picture().toImage().pixelColor(63, 47), QColor(252, 235, 128));  // whole
        // What is painted stays and the form goes on painting over it
        f.PaintPicture(Filled(Qt::red), 0, 0, 150, 150);
        EXPECT_EQ(Shown(f).pixelColor(5, 5), QColor(Qt::red));
        EXPECT_EQ(Shown(f).pixelColor(40, 40), Stretched(path, c.paintedPx, c.paintedPx).pixelColor(40, 40));
    }
}

// A photograph of a screen's size, decoded in the background into memory of its own, is
// the picture the file holds, in colour and in grey.
TEST(Surface, ALargePhotographDecodedInTheBackgroundIsTheLoadedOne) {
    const QTemporaryDir dir;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Grayscale8}) {
        SCOPED_TRACE(int(format));
        QImage img(1200, 900, format);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(int(format)));
        ASSERT_TRUE(img.save(path, "JPG", 90));
        Harness h;
        PictureCanvas& f = form<PictureCanvas>();
        f.Picture1.DecodePicture(path, QSize(100, 100));
        f.PaintPicture(f.Picture1, 0, 0, 1500, 1500);
        EXPECT_EQ(f.Surface(), Stretched(path, 100, 100));
        EXPECT_EQ(f.Picture1.Picture().toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(path).convertToFormat(QImage::Format_RGB32));
    }
}

TEST(Surface, APictureSetAfterTheDecodingIsTheOnePainted) {
    const QTemporaryDir dir;
    Harness h;
    PictureCanvas& f = form<PictureCanvas>();
    f.Picture1.DecodePicture(GradientPicture(dir), QSize(100, 100));
    f.Picture1.SetPicture(Filled(Qt::red));
    f.PaintPicture(f.Picture1, 0, 0, 1500, 1500);
    EXPECT_EQ(f.Surface().pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(f.Picture1.Picture().size(), QSize(10, 10));
}

TEST(Controls, KeyPressCanReplaceOrDropTheKey) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    rt::testing::Type(&f.Text1, QStringLiteral("axbЖ"));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("AbЖ"));
    EXPECT_EQ(f.keyPresses, 4);
}

TEST(Controls, ReleaseGoesToThePressedPictureEvenWhenHidden) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Show();
    rt::testing::Press(f.Image1);
    EXPECT_FALSE(f.Image1.Visible());
    EXPECT_TRUE(f.Image2.Visible());
    rt::testing::ReleaseOver(&f.Image2);
    EXPECT_EQ(f.releases, 1);
    EXPECT_TRUE(f.Image1.Visible());
}

TEST(Controls, ComboPickByCodeRunsClickAndEmptyingRunsNothing) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Combo1.AddItem("A");
    f.Combo1.AddItem("B");
    EXPECT_EQ(f.Combo1.ListIndex(), -1);  // filling the list picks nothing
    EXPECT_EQ(f.Combo1.Text(), QString());
    f.Combo1.SetListIndex(1);
    EXPECT_EQ(f.comboClicks, 1);
    EXPECT_EQ(f.Combo1.Text(), "B");
    f.Combo1.SetListIndex(-1);
    EXPECT_EQ(f.comboClicks, 1);
    EXPECT_EQ(f.Combo1.Text(), QString());
    rt::testing::Pick(f.Combo1, 0);
    EXPECT_EQ(f.comboClicks, 2);
    f.Combo1.AddItem("C");  // the entry shown stays
    EXPECT_EQ(f.Combo1.Text(), "A");
    EXPECT_EQ(f.comboClicks, 2);
}

}  // namespace

namespace {

class TimedForm : public Form {
public:
    Timer Timer1{this}, Timer2{this}, Timer3{this};
    std::vector<std::pair<int, std::int64_t>> fired;
    TimedForm() {
        Timer1.SetInterval(300);
        Timer2.SetInterval(200);
        Timer3.SetInterval(300);
        Timer1.Tick = [this] { fired.push_back({1, vclock::NowMs()}); };
        Timer2.Tick = [this] { fired.push_back({2, vclock::NowMs()}); };
        Timer3.Tick = [this] {
            fired.push_back({3, vclock::NowMs()});
            Timer3.SetEnabled(false);  // switches itself off on its first tick
        };
    }
};

TEST(VirtualClock, FiresDueTimersInTimeOrderTiesInCreationOrder) {
    Harness h;
    TimedForm& f = form<TimedForm>();
    rt::testing::Advance(650);
    std::vector<std::pair<int, std::int64_t>> expected = {{2, 200}, {1, 300}, {3, 300}, {2, 400}, {1, 600}, {2, 600}};
    EXPECT_EQ(f.fired, expected);
    EXPECT_EQ(rt::Now(), QDateTime(QDate(2026, 12, 15), QTime(12, 0, 0, 650)));
}

TEST(VirtualClock, SettingTheIntervalRestartsTheCount) {
    Harness h;
    TimedForm& f = form<TimedForm>();
    rt::testing::Advance(150);
    f.Timer2.SetInterval(200);  // due again 200 ms from now
    f.Timer1.SetEnabled(false);
    f.Timer3.SetEnabled(false);
    rt::testing::Advance(199);
    EXPECT_TRUE(f.fired.empty());
    rt::testing::Advance(1);
    ASSERT_EQ(f.fired.size(), 1u);
    EXPECT_EQ(f.fired[0].second, 350);
}

TEST(MessageBoxes, ScriptAnswersAndRecords) {
    Harness h;
    h.world.answers = {vbNo, vbYes};
    EXPECT_EQ(MsgBox(QStringLiteral("Хотите сойти с борта ?"), vbYesNo + vbQuestion, "T"), vbNo);
    EXPECT_EQ(MsgBox("again", vbYesNo + vbQuestion, "T"), vbYes);
    ASSERT_EQ(h.world.boxes.size(), 2u);
    EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Хотите сойти с борта ?"));
    EXPECT_EQ(h.world.boxes[0].style, 36);
}

TEST(Ending, EndAtOnceRunsNoClosingHandler) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Show();
    h.Run([] { End(); });
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_EQ(f.unloads, 0);
    // A click whose handler ends the program is dispatched safely as well
    f.Combo1.AddItem("x");
    f.Combo1.Click = [] { End(); };
    rt::testing::Pick(f.Combo1, 0);
    EXPECT_EQ(h.world.ends, 2);
}

TEST(Printing, PrintsTheClientAreaOrFailsWithoutPrinter) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Show();
    PrintForm(f);
    ASSERT_EQ(h.world.printed.size(), 1u);
    EXPECT_EQ(h.world.printed[0].size(), f.Client()->size());
    h.world.printerPresent = false;
    EXPECT_THROW(PrintForm(f), Error);
}

// Runs a print statement under skip-on-error; true when it failed, and how long it took.
struct Print {
    bool failed;
    std::chrono::milliseconds took;
};
Print PrintSkipped(Form& f) {
    const auto start = std::chrono::steady_clock::now();
    const bool failed = !rt::Skip([&] { PrintForm(f, QStringLiteral("Проба печати")); });
    return {failed, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)};
}

// Once the handler has ended, a warning box over the program's window says why.
void ExpectBoxAfterwards(Harness& h, const char* says) {
    const std::size_t before = h.world.boxes.size();
    rt::testing::Flush();
    ASSERT_EQ(h.world.boxes.size(), before + 1);
    EXPECT_TRUE(h.world.boxes.back().prompt.contains(QString::fromUtf8(says))) << h.world.boxes.back().prompt.toStdString();
    EXPECT_EQ(h.world.boxes.back().style, vbExclamation);
    EXPECT_EQ(h.world.boxes.back().title, QStringLiteral("Проба печати"));
}

TEST(Printing, WithNoPrinterServerThePrintFailsAndABoxSaysSo) {
    printer_server::Server none(printer_server::Absent);
    Harness h;
    SetPrintHook({});  // the real printer
    SampleForm& f = form<SampleForm>();
    f.Show();
    LookUpPrinter();
    WaitForPrinterAnswer();
    h.world.answers = {vbOK, vbOK};
    EXPECT_TRUE(PrintSkipped(f).failed);
    EXPECT_TRUE(h.world.boxes.empty());  // not while the handler runs
    ExpectBoxAfterwards(h, "Не удалось связаться с принтером");
    // Each print asks again; the answer is the same
    WaitForPrinterAnswer();
    EXPECT_TRUE(PrintSkipped(f).failed);
    ExpectBoxAfterwards(h, "Не удалось связаться с принтером");
}

// A printer server that takes connections and never answers: no print waits for it.
// A print before its first answer fails at once and says so, a second one starts no
// second wait, and once the look-up has given up a print says no printer was reached.
TEST(Printing, APrinterServerThatNeverAnswersFailsThePrint) {
    printer_server::Server hung(printer_server::NeverAnswers);
    Harness h;
    SetPrintHook({});
    SampleForm& f = form<SampleForm>();
    f.Show();
    LookUpPrinter();
    h.world.answers = {vbOK, vbOK, vbOK};
    for (int click = 0; click < 2; ++click) {
        const Print p = PrintSkipped(f);
        EXPECT_TRUE(p.failed);
        EXPECT_LT(p.took, std::chrono::milliseconds(1000));  // the look-up waits, the window does not
        ExpectBoxAfterwards(h, "Принтер ещё не ответил");
    }
    const auto start = std::chrono::steady_clock::now();
    WaitForPrinterAnswer();  // the one look-up gives up after a few seconds
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_TRUE(PrintSkipped(f).failed);
    ExpectBoxAfterwards(h, "Не удалось связаться с принтером");
    // That print asked again; a look-up under way gives up when told to, within the
    // second that the printing system waits for a server's first word
    const auto stopping = std::chrono::steady_clock::now();
    StopPrinterLookUp();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::milliseconds(2000));
}

TEST(Fonts, SymbolTextShowsGreekLetters) {
    EXPECT_EQ(SymbolText("j"), QStringLiteral("φ"));
    EXPECT_EQ(SymbolText("l*"), QStringLiteral("λ*"));
    EXPECT_EQ(SymbolText("dD s"), QStringLiteral("δΔ σ"));
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Label1.SetFont({"Symbol", 12, true});
    f.Label1.SetCaption("j");
    EXPECT_EQ(f.Label1.Caption(), "j");           // the caption keeps its letter
    EXPECT_EQ(f.Label1.text(), QStringLiteral("φ"));  // the screen shows the Greek one
}

TEST(Labels, AutoSizeFollowsTheText) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Label1.SetFont({"Times New Roman", 12, true});
    f.Label1.SetCaption("A");
    double narrow = f.Label1.Width();
    f.Label1.SetCaption(QStringLiteral("Вы ввели ошибочные данные!"));
    EXPECT_GT(f.Label1.Width(), narrow * 5);
    EXPECT_EQ(f.Label1.Widget()->width(), Px(f.Label1.Width()));
    EXPECT_EQ(f.Label1.Height(), Twips(QFontMetrics(f.Label1.font()).height()));
}

TEST(Keys, FormKeyDownGetsVirtualKeyCodes) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    std::vector<int> down, up;
    f.KeyDown = [&](int& k, int) { down.push_back(k); };
    f.KeyUp = [&](int& k, int) { up.push_back(k); };
    rt::testing::Key(&f, Qt::Key_F10, Qt::ShiftModifier);
    rt::testing::KeyUp(&f, Qt::Key_A);
    EXPECT_EQ(down, std::vector<int>{121});
    EXPECT_EQ(up, std::vector<int>{'A'});
}

TEST(Keys, CharacterCodesOfKeyPress) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    std::vector<int> typed;
    f.KeyPress = [&](int& k) { typed.push_back(k); };
    rt::testing::Key(&f, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    rt::testing::Key(&f, Qt::Key_Space, Qt::NoModifier, " ");
    rt::testing::Key(&f, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    rt::testing::Key(&f, Qt::Key_Left);     // types nothing
    rt::testing::Key(&f, Qt::Key_Shift, Qt::ShiftModifier);
    // As X11 reports them, with their text: Alt with a key is a command, Ctrl with a
    // digit types nothing, Ctrl with Alt (AltGr) types its character
    rt::testing::Key(&f, Qt::Key_F, Qt::AltModifier, "f");
    rt::testing::Key(&f, Qt::Key_Return, Qt::AltModifier, "\r");
    rt::testing::Key(&f, Qt::Key_2, Qt::ControlModifier, "2");
    rt::testing::Key(&f, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@");
    EXPECT_EQ(typed, (std::vector<int>{27, 32, 3, '@'}));
}

TEST(Keys, AltWithALetterOrCtrlWithADigitTypesNothingInATextBox) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Text1.SetText("1");
    f.Text1.setCursorPosition(1);
    const int before = f.keyPresses;
    rt::testing::Key(&f.Text1, Qt::Key_B, Qt::AltModifier, "b");
    rt::testing::Key(&f.Text1, Qt::Key_3, Qt::ControlModifier, "3");
    EXPECT_EQ(f.Text1.Text(), "1");
    EXPECT_EQ(f.keyPresses, before);
    rt::testing::Key(&f.Text1, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(f.Text1.Text(), "1b");
}

TEST(Controls, MaxLengthLimitsTypingNotCode) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Text1.SetMaxLength(4);
    f.Text1.KeyPress = nullptr;
    rt::testing::Type(&f.Text1, "123456");
    EXPECT_EQ(f.Text1.Text(), "1234");
    f.Text1.SetText("161500");
    EXPECT_EQ(f.Text1.Text(), "161500");
}

// A locked multi-line box selects by keyboard as by mouse and takes no typing.
TEST(Controls, LockedTextAreaSelectsButTakesNoTyping) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    TextArea area(&f);
    area.SetText(QStringLiteral("первая\r\nвторая"));
    area.SetLocked(true);
    area.setFocus();
    rt::testing::Key(&area, Qt::Key_Home, Qt::ControlModifier);
    rt::testing::Key(&area, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(area.textCursor().selectedText(), QStringLiteral("первая"));
    rt::testing::Type(&area, QStringLiteral("жx\b"));
    rt::testing::Key(&area, Qt::Key_Delete);
    rt::testing::Key(&area, Qt::Key_Return);
    EXPECT_EQ(area.Text(), QStringLiteral("первая\nвторая"));
    area.SetLocked(false);
    rt::testing::Key(&area, Qt::Key_Home, Qt::ControlModifier);
    rt::testing::Type(&area, QStringLiteral("ж"));
    EXPECT_EQ(area.Text(), QStringLiteral("жпервая\nвторая"));
}

// A paste takes what fits into the room left, as typing would.
struct PasteCase {
    const char* name;
    QString before;
    int selStart, selLength;  // a cursor alone when the length is 0
    QString clip;
    int maxLength;
    QString after;
    int cursorAfter;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units

const PasteCase kPasteCases[] = {
    {"empty_box", "", 0, 0, "12345", 4, "1234", 4},
    {"partly_filled", "12", 2, 0, "345", 4, "1234", 4},
    {"cursor_inside", "14", 1, 0, "23xyz", 4, "1234", 3},
    {"selection_replaced", "1299", 2, 2, "3456", 4, "1234", 4},
    {"whole_text_selected", "9999", 0, 4, "16150", 4, "1615", 4},
    {"fits_exactly", "1", 1, 0, "234", 4, "1234", 4},
    {"full_box", "1234", 4, 0, "5", 4, "1234", 4},
    {"longer_than_the_limit", "", 0, 0, "161500", 5, "16150", 5},
    {"cyrillic", QStringLiteral("Ш"), 1, 0, QStringLiteral("иротаЖ"), 4, QStringLiteral("Широ"), 4},
    {"pair_not_split", "12", 2, 0, "3" + kEmoji, 4, "123", 3},
    {"pair_that_fits", "1", 1, 0, "2" + kEmoji + "9", 4, "12" + kEmoji, 4},
    {"no_limit", "", 0, 0, "1234567890", 0, "1234567890", 10},
    {"longer_text_set_by_code", "161500", 6, 0, "7", 4, "161500", 6},
};

class Paste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Paste, TakesWhatFits) {
    const PasteCase& c = GetParam();
    Harness h;
    TextBox& box = form<SampleForm>().Text1;
    box.SetMaxLength(c.maxLength);
    box.SetText(c.before);
    if (c.selLength > 0)
        box.setSelection(c.selStart, c.selLength);
    else
        box.setCursorPosition(c.selStart);
    QGuiApplication::clipboard()->setText(c.clip);
    rt::testing::Key(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), c.after);
    EXPECT_EQ(box.cursorPosition(), c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(Controls, Paste, ::testing::ValuesIn(kPasteCases), rt::testing::RowName{});

// Every way of pasting cuts alike, and the key-press handler sees none of the pasted text.
TEST(Controls, PasteKeysAndMenuTakeWhatFitsPastKeyPress) {
    const std::function<void(TextBox&)> routes[] = {
        [](TextBox& b) { rt::testing::Key(&b, Qt::Key_V, Qt::ControlModifier); },
        [](TextBox& b) { rt::testing::Key(&b, Qt::Key_Insert, Qt::ShiftModifier); },
        [](TextBox& b) { PasteByMenu(b); },
    };
    int route = 0;
    for (const auto& paste : routes) {
        Harness h;
        SampleForm& f = form<SampleForm>();
        f.Text1.SetMaxLength(4);
        f.Text1.SetText("1");
        f.Text1.setCursorPosition(1);
        QGuiApplication::clipboard()->setText("xaxa");
        paste(f.Text1);
        EXPECT_EQ(f.Text1.Text(), "1xax") << "route " << route;  // unfiltered: x kept, a not upper-cased
        ++route;
    }
}

}  // namespace

namespace {

class DragForm : public Form {
public:
    DragForm() {
        SetSize(9000, 6000);
        Image2.Move(300, 300, 900, 600);
        Image2.MouseDown = [this](int button, int, double, double) {
            if (button == vbLeftButton) Image2.BeginDrag();
        };
        Image2.Click = [this] { ++clicks; };
        DragDrop = [this](Control& source, double x, double y) {
            dropped = &source;
            dropX = x;
            dropY = y;
        };
    }
    Image Image2{this};
    Control* dropped = nullptr;
    double dropX = 0, dropY = 0;
    int clicks = 0;
};

TEST(DragAndDrop, DropOnTheBackgroundReachesTheForm) {
    Harness h;
    DragForm& f = form<DragForm>();
    f.Show();
    rt::testing::Press(f.Image2);
    QWidget* client = f.Client();
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(f.dropped, &f.Image2);
    EXPECT_EQ(f.dropX, 300 * 15);
    EXPECT_EQ(f.dropY, 200 * 15);
    EXPECT_EQ(f.clicks, 0);  // a drag is no click
}

}  // namespace
