// The screensaver window's behaviour: music look-up and commands, endings by key and
// click, colour clicks, the pictures, the clock and the web link.
#include <QDir>
#include <QFile>
#include <QTest>

#include "Form1.h"
#include "OpenWebLink.h"
#include "SuiteSettings.h"
#include "deck.h"
#include "runtime/system/files.h"
#include "runtime/system/random.h"
#include "runtime/testing/testing.h"
#include "tests/support/waiting_pipe.h"
#include "tests/support/wav.h"

using rt::testing::Harness;
using tarvelle::Form1;

namespace {

const QString kPlayMid = QStringLiteral("play \"muz\\muzz.mid\"");
const QString kStopMid = QStringLiteral("stop \"muz\\muzz.mid\"");
const QString kSoundTitle = QStringLiteral("Ошибка звукового устройства");

using Sounds = std::vector<QString>;

// A point of the background at or after `from`, going right and down.
QPoint FreePoint(Form1& f, QPoint from) {
    for (int y = from.y(); y < f.Client()->height(); y += 7)
        for (int x = from.x(); x < f.Client()->width(); x += 7)
            if (!f.Client()->childAt(QPoint(x, y))) return QPoint(x, y);
    ADD_FAILURE() << "no free point";
    return from;
}

Form1& Loaded() {
    Form1& f = rt::form<Form1>();
    f.Show();
    return f;
}

// A short sound in WAV: 0.1 s of a tone.
QByteArray SmallWav() { return ToneWav(800, 200, 56); }

// ---------------------------------------------------------------- music

TEST(Music, TheFirstNameOfTheLookUpDecides) {
    struct Row {
        const char* what;
        Deck::Files files;
        QString musicFile;  // empty: nothing plays
    };
    const Row rows[] = {
        {"no folder", {}, QString()},
        {"an empty folder", {{QStringLiteral("muz/.keep"), {}}}, QString()},
        {"the tune", {{QStringLiteral("muz/muzz.mid"), ShippedTune()}}, QStringLiteral("muz\\muzz.mid")},
        {"a WAV", {{QStringLiteral("muz/muzz.wav"), SmallWav()}}, QStringLiteral("muz\\muzz.wav")},
        {"the tune before a WAV", {{QStringLiteral("muz/muzz.mid"), ShippedTune()}, {QStringLiteral("muz/muzz.wav"), SmallWav()}},
         QStringLiteral("muz\\muzz.mid")},
        {"another case of the name only", {{QStringLiteral("muz/muzz.MID"), ShippedTune()}}, QString()},
        {"another name found first", {{QStringLiteral("muz/muzz.doc"), {}}, {QStringLiteral("muz/muzz.mid"), ShippedTune()}}, QString()},
        {"a name that only begins alike", {{QStringLiteral("muz/muzz.midi"), ShippedTune()}}, QString()},
        {"a folder of that name", {{QStringLiteral("muz/muzz.mid/x"), {}}}, QString()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        Deck deck(r.files);
        Form1& f = Loaded();
        EXPECT_EQ(f.musicFile, r.musicFile);
        if (r.musicFile.isEmpty()) EXPECT_EQ(h.world.sounds, Sounds{});
        else EXPECT_EQ(h.world.sounds, Sounds{QStringLiteral("play \"") + r.musicFile + '"'});
        // The music picture plays again only with music
        rt::testing::Click(f.Image1);
        EXPECT_EQ(h.world.sounds.size(), r.musicFile.isEmpty() ? 0u : 2u);
        rt::WaitForSound();
        rt::testing::Flush();
        EXPECT_TRUE(h.world.boxes.empty());
        EXPECT_EQ(h.world.ends, 0);
    }
}

TEST(Music, DamagedFileShowsTheSoundServiceBoxAndTheProgramRunsOn) {
    Harness h;
    Deck deck({{QStringLiteral("muz/muzz.mid"), QByteArray(4000, '\x5a')}});
    h.world.answers.push_back(rt::vbOK);
    Form1& f = Loaded();
    EXPECT_EQ(f.musicFile, QStringLiteral("muz\\muzz.mid"));
    rt::WaitForSound();
    rt::testing::Flush();
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].title, kSoundTitle);
    EXPECT_TRUE(h.world.boxes[0].prompt.contains(QStringLiteral("muz\\muzz.mid")));
    EXPECT_EQ(h.world.ends, 0);
    // The window goes on: the clock ticks
    rt::testing::Advance(1000);
    EXPECT_EQ(f.Label12.Caption(), QStringLiteral("12:00:01"));
}

// A tune of `bytes` in all: the shipped one, then a chunk of its own kind that the
// synthesizer passes over (zeros, sparse on the disk) filling the rest.
void PutPaddedTune(const QString& path, qint64 bytes) {
    const QByteArray tune = ShippedTune();
    const qint64 padding = bytes - tune.size() - 8;
    QByteArray head = tune + "XPAD";
    for (int shift = 24; shift >= 0; shift -= 8) head.append(char(padding >> shift));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(head), head.size());
    ASSERT_TRUE(f.resize(bytes));
}

void PutSparse(const QString& path, qint64 bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(bytes));
}

// A MIDI tune plays up to 4 MiB (the synthesizer keeps all of it), another kind up to
// 256 MiB; past that the service's box names the file, at once, and nothing is read.
TEST(Music, ATunePastItsSizeIsRefusedWithTheBox) {
    const QString tooLarge = QStringLiteral("Файл слишком велик для воспроизведения.\n");
    struct Row {
        const char* what;
        const char* name;
        std::function<void(const QString&)> put;
        QString prompt;  // empty: it plays
    };
    const Row rows[] = {
        {"a tune of 4 MiB", "muzz.mid", [](const QString& p) { PutPaddedTune(p, 4 << 20); }, QString()},
        {"a byte more", "muzz.mid", [](const QString& p) { PutPaddedTune(p, (4 << 20) + 1); }, tooLarge},
        {"a sparse MIDI file of 2 GiB", "muzz.mid", [](const QString& p) { PutSparse(p, qint64(2) << 30); }, tooLarge},
        {"a sparse WAV of 2 GiB", "muzz.wav", [](const QString& p) { PutSparse(p, qint64(2) << 30); }, tooLarge},
        {"MIDI by its first bytes", "muzz.mp3", [](const QString& p) { PutPaddedTune(p, (4 << 20) + 1); }, tooLarge},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        Deck deck;
        QDir().mkpath(QStringLiteral("muz"));
        r.put(QStringLiteral("muz/") + QLatin1String(r.name));
        if (!r.prompt.isEmpty()) h.world.answers.push_back(rt::vbOK);
        Form1& f = Loaded();
        EXPECT_EQ(f.musicFile, QStringLiteral("muz\\") + QLatin1String(r.name));
        rt::WaitForSound();
        rt::testing::Flush();
        if (r.prompt.isEmpty()) {
            EXPECT_TRUE(h.world.boxes.empty()) << h.world.boxes[0].prompt.toStdString();
            continue;
        }
        ASSERT_EQ(h.world.boxes.size(), 1u);
        EXPECT_EQ(h.world.boxes[0].title, kSoundTitle);
        EXPECT_EQ(h.world.boxes[0].prompt, r.prompt + f.musicFile);
        EXPECT_EQ(h.world.ends, 0);
    }
}

// The service opens a tune when the command's turn comes: what the path holds then is
// not waited for, though a file stood there when the command was given.
TEST(Music, ATuneSwappedForAPipeIsNotWaitedFor) {
    Harness h;
    Deck deck({{QStringLiteral("muz/first.mid"), ShippedTune()}, {QStringLiteral("muz/muzz.wav"), SmallWav()}});
    WaitingPipe pipe(deck.Path() + QStringLiteral("/muz/pipe"));
    ASSERT_TRUE(pipe.Made());
    h.world.answers.push_back(rt::vbOK);
    // The first tune's instruments take a while to load: the second command waits behind it
    ASSERT_TRUE(rt::MciExecute(QStringLiteral("play \"muz\\first.mid\"")));
    ASSERT_TRUE(rt::MciExecute(QStringLiteral("play \"muz\\muzz.wav\"")));
    ASSERT_TRUE(pipe.MoveTo(deck.Path() + QStringLiteral("/muz/muzz.wav")));
    rt::WaitForSound();
    rt::testing::Flush();
    EXPECT_EQ(pipe.LetGo(), 0) << "the service waited for a writer";
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].prompt, QStringLiteral("Не удалось открыть файл.\nmuz\\muzz.wav"));
}

// ---------------------------------------------------------------- endings

TEST(Ending, KeysThatTypeACharacterStopTheMusicTwiceAndEnd) {
    struct Row {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool ends;
    };
    const Row rows[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), true},
        {"Enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true},
        {"Space", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true},
        {"a letter", Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"), true},
        {"a Cyrillic letter", Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ж"), true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), true},
        {"Ctrl with a letter", Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), true},
        // Keys that type a control character, as Ctrl with a letter does
        {"Tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), true},
        {"Ctrl+I, the same character", Qt::Key_I, Qt::ControlModifier, QStringLiteral("\t"), true},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, QString(), true},
        {"Ctrl with [", Qt::Key_BracketLeft, Qt::ControlModifier, QStringLiteral("\x1b"), true},
        {"Ctrl with \\", Qt::Key_Backslash, Qt::ControlModifier, QStringLiteral("\x1c"), true},
        {"Ctrl with ]", Qt::Key_BracketRight, Qt::ControlModifier, QStringLiteral("\x1d"), true},
        {"Ctrl with ^ (Shift+6)", Qt::Key_AsciiCircum, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1e"), true},
        {"Ctrl with _ (Shift+-)", Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1f"), true},
        {"Ctrl+Tab, which types nothing", Qt::Key_Tab, Qt::ControlModifier, QString(), false},
        {"Ctrl with @ (Shift+2), which types nothing", Qt::Key_At, Qt::ControlModifier | Qt::ShiftModifier, QString(), false},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, QString(), false},
        {"a function key", Qt::Key_F5, Qt::NoModifier, QString(), false},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, QString(), false},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, QString(), false},
        {"Alt", Qt::Key_Alt, Qt::AltModifier, QString(), false},
        // As X11 reports them: the letter or digit comes with its text
        {"Alt with a letter", Qt::Key_F, Qt::AltModifier, QStringLiteral("f"), false},
        {"Alt with a digit", Qt::Key_1, Qt::AltModifier, QStringLiteral("1"), false},
        {"Ctrl with a digit", Qt::Key_2, Qt::ControlModifier, QStringLiteral("2"), false},
        {"Ctrl with a digit, no text", Qt::Key_5, Qt::ControlModifier, QString(), false},
        {"Shift with a digit", Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"), true},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, QString(), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
        Form1& f = Loaded();
        rt::testing::Key(&f, r.key, r.mods, r.text);
        if (r.ends) {
            EXPECT_EQ(h.world.ends, 1);
            EXPECT_EQ(h.world.sounds, (Sounds{kPlayMid, kStopMid, kStopMid}));
        } else {
            EXPECT_EQ(h.world.ends, 0);
            EXPECT_EQ(h.world.sounds, Sounds{kPlayMid});
        }
    }
}

TEST(Ending, WithoutMusicNothingIsStopped) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    rt::testing::Key(&f, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_EQ(h.world.sounds, Sounds{});
}

TEST(Ending, OnlyAClickOnTheBackgroundEnds) {
    Harness h;
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    Form1& f = Loaded();
    // Labels of every kind and the pictures take their clicks themselves
    std::vector<rt::Control*> clicked = {&f.MonthCells(3)[10], &f.WeekdayHeader(5, 6), &f.Label1, &f.Label12,
                                         &f.Label112, &f.Label113, &f.Label114, &f.MonthName(7), &f.Image1, &f.Image3};
    for (rt::Control* c : clicked) rt::testing::Click(*c);
    rt::testing::MoveMouse(f.Client(), QPoint(5, 5));
    rt::testing::MoveMouse(f.Client(), QPoint(300, 200));
    EXPECT_EQ(h.world.ends, 0);
    EXPECT_TRUE(std::count(h.world.sounds.begin(), h.world.sounds.end(), kStopMid) == 0);
    QTest::mouseClick(f.Client(), Qt::LeftButton, Qt::NoModifier, FreePoint(f, QPoint(3, 3)));
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_EQ(std::vector<QString>(h.world.sounds.end() - 2, h.world.sounds.end()), (Sounds{kStopMid, kStopMid}));
}

// The window closed by the desktop, or the program asked to stop by a signal
TEST(Ending, ClosingTheWindowOtherwiseStopsOnceAndEnds) {
    const std::pair<const char*, std::function<void(Form1&)>> ways[] = {
        {"closed", [](Form1& f) { f.close(); }},
        {"stop signal", [](Form1&) { rt::StopRequested(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        Harness h;
        Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
        Form1& f = Loaded();
        close(f);
        EXPECT_EQ(h.world.ends, 1);
        EXPECT_EQ(h.world.sounds, (Sounds{kPlayMid, kStopMid}));
        EXPECT_TRUE(h.world.boxes.empty());
    }
}

TEST(Ending, WebLinkOpensThePageDeletesTheShortcutAndEndsWithoutStopping) {
    Harness h;
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    rt::SetAppPath(deck.Path());
    Form1& f = Loaded();
    EXPECT_EQ(f.Label2.Caption(), suite::kWebAddress);
    rt::testing::Click(f.Label2);
    rt::SetAppPath(QString());
    EXPECT_EQ(h.world.ends, 1);
    EXPECT_EQ(h.world.urls, std::vector<QString>{suite::kWebAddress});
    EXPECT_FALSE(QFile::exists(deck.Path() + QStringLiteral("/TEMP.URL")));
    EXPECT_EQ(h.world.sounds, Sounds{kPlayMid});
}

// ---------------------------------------------------------------- colours

// The colours that seed s gives one draw after another, by the palette's table.
std::vector<rt::ColorRef> Draws(std::uint32_t seed, int n) {
    const rt::ColorRef palette[16] = {
        rt::RGB(0, 0, 0),       rt::RGB(0, 0, 128),     rt::RGB(0, 128, 0),     rt::RGB(0, 128, 128),
        rt::RGB(128, 0, 0),     rt::RGB(128, 0, 128),   rt::RGB(128, 128, 0),   rt::RGB(192, 192, 192),
        rt::RGB(128, 128, 128), rt::RGB(0, 0, 255),     rt::RGB(0, 255, 0),     rt::RGB(0, 255, 255),
        rt::RGB(255, 0, 0),     rt::RGB(255, 0, 255),   rt::RGB(255, 255, 0),   rt::RGB(255, 255, 255),
    };
    rt::RandomizeWith(seed);
    std::vector<rt::ColorRef> out;
    for (int i = 0; i < n; ++i) out.push_back(palette[static_cast<int>(std::floor(rt::Rnd() * 16.0))]);
    rt::RandomizeWith(seed);
    return out;
}

TEST(Colours, EachClickDrawsOneColourForItsLabel) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    const std::vector<rt::ColorRef> expected = Draws(77, 4);
    // Empty labels sized to their text have no width to click on
    f.Label113.SetCaption(QStringLiteral("День флота"));
    f.Label114.SetCaption(QStringLiteral("15.12.2026"));
    rt::Label* labels[] = {&f.Label112, &f.Label114, &f.Label12, &f.Label113};
    for (int i = 0; i < 4; ++i) {
        rt::testing::Click(*labels[i]);
        EXPECT_EQ(labels[i]->ForeColor(), expected[i]) << i;
        EXPECT_EQ(static_cast<rt::ColorRef>(f.colorValue), expected[i]);
        EXPECT_EQ(rt::PaletteColor(f.colorIndex), expected[i]);
    }
    // The other labels keep their colours
    EXPECT_EQ(f.Label1.ForeColor(), rt::RGB(0, 0, 255));
    EXPECT_EQ(f.WeekdayHeader(0, 0).ForeColor(), rt::RGB(128, 64, 0));
}

TEST(Colours, HolidayLabelClickStopsTheHolidayTimer) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    f.Label113.SetCaption(QStringLiteral("День флота"));
    rt::testing::Click(f.Label113);
    EXPECT_FALSE(f.Timer14.Enabled());
    EXPECT_TRUE(f.Timer13.Enabled());
}

TEST(Colours, ColourButtonPaintsAllWeekdayHeadersWithOneDrawAClick) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    const std::vector<rt::ColorRef> expected = Draws(4321, 2);
    for (int click = 0; click < 2; ++click) {
        rt::testing::Click(f.Image3);
        for (int m = 0; m < 12; ++m)
            for (int r = 0; r < 7; ++r) ASSERT_EQ(f.WeekdayHeader(m, r).ForeColor(), expected[click]) << m << "/" << r;
    }
    EXPECT_EQ(f.MonthName(0).ForeColor(), rt::RGB(0, 0, 0));
    EXPECT_EQ(f.MonthCells(0)[0].ForeColor(), rt::RGB(0, 0, 0));
}

TEST(Colours, DrawsCoverTheWholePalette) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    rt::RandomizeWith(1);
    std::vector<int> seen(16, 0);
    for (int i = 0; i < 2000; ++i) {
        f.RandomPaletteColor();
        ASSERT_GE(f.colorIndex, 0);
        ASSERT_LE(f.colorIndex, 15);
        ++seen[f.colorIndex];
    }
    for (int i = 0; i < 16; ++i) EXPECT_GT(seen[i], 0) << i;
}

// ---------------------------------------------------------------- pictures, clock

TEST(Pictures, DoubleClickOnTheMusicPicturePlaysAgainThenHidesIt) {
    Harness h;
    Deck deck({{QStringLiteral("muz/muzz.mid"), ShippedTune()}});
    Form1& f = Loaded();
    rt::testing::DoubleClick(f.Image1);
    EXPECT_FALSE(f.Image1.Visible());
    EXPECT_EQ(h.world.sounds, (Sounds{kPlayMid, kPlayMid}));
    EXPECT_EQ(h.world.ends, 0);
}

// Presses and releases in client coordinates (pixels).
void PressAt(rt::Control& c, QPoint inControl, Qt::MouseButton b) {
    QTest::mousePress(c.Widget(), b, Qt::NoModifier, inControl);
}
void ReleaseAt(Form1& f, QPoint inClient, Qt::MouseButton b) {
    QWidget* under = f.Client()->childAt(inClient);
    QWidget* target = under ? under : f.Client();
    QTest::mouseRelease(target, b, Qt::NoModifier, target->mapFrom(f.Client(), inClient));
}

TEST(Pictures, TowedPictureLandsWithItsGripUnderThePointer) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    const QPoint grip(30, 20);
    const QPoint drop = FreePoint(f, QPoint(120, 90));
    PressAt(f.Image2, grip, Qt::LeftButton);
    EXPECT_EQ(f.dragOffsetX, 450.0f);
    EXPECT_EQ(f.dragOffsetY, 300.0f);
    ReleaseAt(f, drop, Qt::LeftButton);
    EXPECT_EQ(f.Image2.Left(), rt::Twips(drop.x() - grip.x()));
    EXPECT_EQ(f.Image2.Top(), rt::Twips(drop.y() - grip.y()));
    EXPECT_TRUE(f.Image2.Visible());
    EXPECT_EQ(h.world.ends, 0);
}

TEST(Pictures, TowedPictureDroppedOnALabelStays) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    const double left = f.Image2.Left(), top = f.Image2.Top();
    rt::Label& title = f.Label112;
    PressAt(f.Image2, QPoint(10, 10), Qt::LeftButton);
    ReleaseAt(f, title.Widget()->geometry().center(), Qt::LeftButton);
    EXPECT_EQ(f.Image2.Left(), left);
    EXPECT_EQ(f.Image2.Top(), top);
    EXPECT_EQ(h.world.ends, 0);
}

TEST(Pictures, ClickOnTheTowedPictureHidesIt) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(b);
        Harness h;
        Deck deck;
        Form1& f = Loaded();
        const double left = f.Image2.Left();
        rt::testing::Click(f.Image2, b);
        EXPECT_FALSE(f.Image2.Visible());
        EXPECT_EQ(f.Image2.Left(), left);
        EXPECT_EQ(h.world.ends, 0);
    }
}

TEST(Clock, ShowsTheTimeEverySecond) {
    Harness h;
    Deck deck;
    Form1& f = Loaded();
    rt::testing::Advance(999);
    EXPECT_TRUE(f.Label12.Caption().isEmpty());
    rt::testing::Advance(1);
    EXPECT_EQ(f.Label12.Caption(), QStringLiteral("12:00:01"));
    rt::testing::Advance(61000);
    EXPECT_EQ(f.Label12.Caption(), QStringLiteral("12:01:02"));
}

}  // namespace
