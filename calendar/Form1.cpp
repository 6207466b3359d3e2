#include "Form1.h"

#include "CheckRunningCopy.h"
#include "OpenWebLink.h"
#include "runtime/desktop/desktop.h"
#include "runtime/forms/app.h"
#include "runtime/system/datetime.h"
#include "runtime/system/files.h"
#include "runtime/system/process.h"
#include "runtime/system/random.h"
#include "runtime/system/skip.h"
#include "runtime/system/text.h"

namespace tarvelle {

double ScreenWidth() { return rt::Twips(rt::GetSystemMetrics(rt::SM_CXSCREEN)); }
double ScreenHeight() { return rt::Twips(rt::GetSystemMetrics(rt::SM_CYSCREEN)); }

namespace {
// The music files that play, in the order they are tried.
const char* const kMusicNames[] = {"muzz.mid", "muzz.mp3", "muzz.wav"};
}  // namespace

Form1::Form1() {
    Design();
    KeyPress = [this](int& keyAscii) { KeyEnds(keyAscii); };
    Click = [this] { BackgroundClick(); };
    DragDrop = [this](rt::Control& source, double x, double y) { DropOnBackground(source, x, y); };
    Image1.Click = [this] { MusicPictureClick(); };
    Image1.DblClick = [this] { MusicPictureDblClick(); };
    Image2.Click = [this] { TowedPictureClick(); };
    Image2.MouseDown = [this](int button, int, double x, double y) { TowedPictureDown(button, x, y); };
    Image3.Click = [this] { HeaderColorClick(); };
    Label112.Click = [this] { LabelColorClick(Label112); };
    Label114.Click = [this] { LabelColorClick(Label114); };
    Label12.Click = [this] { LabelColorClick(Label12); };
    Label113.Click = [this] { HolidayLabelClick(); };
    Label2.Click = [this] { WebLinkClick(); };
    Timer13.Tick = [this] { ClockTick(); };
    Timer14.Tick = [this] { ShowDayHoliday(); };
    for (int m = 0; m < 12; ++m) {
        MonthName(m).Click = [this, m] { RecolorMonth(m); };
        MonthTimer(m).Tick = [this, m] { FillMonthGrid(m); };
    }
}

void Form1::Load() {
    // Asked to stop by the desktop: the unload steps, as any closing of the window
    rt::SetStopEnding([] {
        if (rt::loaded<Form1>()) rt::Unload(rt::form<Form1>(), rt::vbAppWindows);
    });
    // A second copy ends without a word
    rt::Skip([] { CheckRunningCopy(QStringLiteral("tarvelle"), QString(), QString()); });
    rt::Skip([&] { SetWindowState(Normal); });
    rt::Skip([&] { PctFon.LoadPicture(QStringLiteral("Data\\1.jpg")); });
    rt::Skip([&] {
        SetSize(ScreenWidth(), ScreenHeight());
        Move(0, 0);
    });
    rt::Skip([&] { SetTopmost(true); });
    rt::Skip([&] { PaintPicture(PctFon, 0, 0, ScaleWidth(), ScaleHeight()); });
    rt::Skip([&] { CenterPictures(ScreenWidth()); });
    rt::Skip([&] { CenterLayout(ScreenWidth(), ScreenHeight()); });
    rt::Skip([&] {
        rt::Randomize();
        todayDate = rt::Today();
        for (int m = 0; m < 12; ++m) Counters(m) = {0, 1};
    });
    rt::Skip([&] { StartMusic(); });
}

void Form1::Unload() {
    rt::Skip([&] { StopMusic(); });
    rt::End();
}

void Form1::CenterPictures(double screenWidth) {
    for (rt::Image* image : {&Image1, &Image2, &Image3}) image->SetLeft(screenWidth / 2 - image->Width() / 2);
}

void Form1::CenterLayout(double screenWidth, double screenHeight) {
    const float dx = static_cast<float>((screenWidth - kDesignWidth) / 2);
    const float dy = static_cast<float>((screenHeight - kDesignHeight) / 2);
    for (rt::Label* label : labels_) label->Move(label->Left() + dx, label->Top() + dy);
    for (rt::Label* label : {&Label1, &Label2, &Label112, &Label12, &Label114})
        label->SetLeft(screenWidth / 2 - label->Width() / 2);
    Label12.SetTop(Label82().Top());
    Label114.SetTop(Label79().Top());
    Image1.SetTop(Label21.Top() - 25);
    Image3.SetTop(Label18().Top());
    Image2.SetTop(Label85.Top() - Image2.Height());
}

// The first name the look-up finds decides: another name, even one differing only in
// letter case, starts nothing.
void Form1::StartMusic() {
    const QString found = rt::Dir(QStringLiteral("muz\\muzz.*"));
    for (const char* name : kMusicNames) {
        if (found == QLatin1String(name)) {
            musicFile = QStringLiteral("muz\\") + QLatin1String(name);
            rt::MciExecute(QStringLiteral("play \"") + rt::Trim(musicFile) + '"');
            return;
        }
    }
}

void Form1::StopMusic() {
    if (musicFile.isEmpty()) return;
    rt::MciExecute(QStringLiteral("stop \"") + rt::Trim(musicFile) + '"');
}

void Form1::RandomPaletteColor() {
    const float r = rt::Rnd();
    colorIndex = static_cast<std::int16_t>(r * 16.0f);
    colorValue = static_cast<std::int32_t>(rt::PaletteColor(colorIndex));
}

void Form1::KeyEnds(int) {
    rt::Skip([&] { StopMusic(); });
    rt::Unload(*this);
}

void Form1::BackgroundClick() {
    rt::Skip([&] { StopMusic(); });
    rt::Unload(*this);
}

// Only Image2 is dragged. A press released where it began leaves the picture where
// it was and counts as a click on it.
void Form1::DropOnBackground(rt::Control& source, double x, double y) {
    const double left = x - dragOffsetX, top = y - dragOffsetY;
    if (&source == &Image2 && rt::Px(left) == rt::Px(Image2.Left()) && rt::Px(top) == rt::Px(Image2.Top())) {
        TowedPictureClick();
        return;
    }
    source.Move(left, top);
}

void Form1::MusicPictureClick() {
    if (!musicFile.isEmpty()) rt::MciExecute(QStringLiteral("play \"") + rt::Trim(musicFile) + '"');
}

void Form1::MusicPictureDblClick() { Image1.SetVisible(false); }

void Form1::TowedPictureClick() { Image2.SetVisible(false); }

void Form1::TowedPictureDown(int button, double x, double y) {
    if (button != rt::vbLeftButton) return;
    dragOffsetX = static_cast<float>(x);
    dragOffsetY = static_cast<float>(y);
    Image2.ZOrder(1);
    Image2.BeginDrag();
}

void Form1::HeaderColorClick() {
    RandomPaletteColor();
    for (const auto& header : headers_) header->SetForeColor(static_cast<rt::ColorRef>(colorValue));
}

void Form1::LabelColorClick(rt::Label& label) {
    RandomPaletteColor();
    label.SetForeColor(static_cast<rt::ColorRef>(colorValue));
}

void Form1::HolidayLabelClick() {
    LabelColorClick(Label113);
    Timer14.SetEnabled(false);
}

void Form1::WebLinkClick() {
    OpenWebLink();
    DeleteWebLink();
    rt::End();
}

void Form1::ClockTick() { Label12.SetCaption(rt::LongTimeText(rt::TimeOfDay())); }

}  // namespace tarvelle
