#include "mt.h"

#include "CheckRunningCopy.h"
#include "ConfirmExit.h"
#include "ImageButton.h"
#include "LaunchProgram.h"
#include "OpenWebLink.h"
#include "TaskWindows.h"
#include "modGradient.h"
#include "runtime/desktop/desktop.h"
#include "runtime/forms/app.h"
#include "runtime/forms/keys.h"
#include "runtime/forms/msgbox.h"
#include "runtime/system/process.h"
#include "runtime/system/skip.h"
#include "spr.h"
#include "vizat2.h"

std::int16_t msgAnswer = 0;
const QString kTablesBoxTitle = QStringLiteral("МТ \"Варлинг-2008\"");

namespace {
const QString kAboutText = QStringLiteral(
    "Мореходные таблицы являются электронным навигационным и учебным пособием. Версия 1.0.0.\r\n"
    "Они разработаны на основе МТ-63, МТ-75 и МТ-2000 и в отличие от них позволяют автоматизировать "
    "процесс решения астрономических и навигационных задач вплоть до распечатки результатов на принтере.\r\n"
    "ВИЗАТ-3Э являются здесь самостоятельной программой, выполняющей свои задачи автономно.\r\n"
    "Замечания по работе программы направляйте автору на E-mail.");
}

mt::mt() {
    Design();
    Label5.Click = [this] { OpenTaskMenu(); };
    ImageButton(Image1, Image7, [this] { StartAudioPlayer(); });
    ImageButton(Image2, Image8, [this] { StartPhotoAlbum(); });
    ImageButton(Image3, Image6, [this] { ShowAbout(); });
    ImageButton(Image4, Image5, [this] { ExitPicture(); });
    Image9.Click = [this] { StartCodeBook(); };
    Image10.Click = [this] { SwapCodeBookPicture(); };
    Label2.Click = [this] { StartScreensaver(); };
    Label8.Click = [] { OpenWebLink(kTablesBoxTitle); };
    MouseMove = [this](int, int, double, double) { ResetIdle(); };
    Timer1.Tick = [this] { IdleTick(); };
    KeyDown = [this](int& keyCode, int) { ShowHiddenPicture(keyCode); };
    KeyUp = [this](int&, int) { HideHiddenPicture(); };
}

void mt::Load() {
    // Asked to stop by the desktop: as after Yes to the exit question
    rt::SetStopEnding([] {
        if (rt::loaded<mt>()) rt::form<mt>().LetGo();
    });
    modGradient::InstallGradientCaption(*this, kCaptionBandInset);
    CheckRunningCopy(QStringLiteral("vizat7"), QStringLiteral("Таблицы уже на борту!"), kTablesBoxTitle);
    rt::SelectUsKeyboardLayout();
}

// Closing by the close box, the system menu, Alt+F4 or the desktop.
bool mt::QueryUnload(int) {
    rt::Skip([&] { msgAnswer = static_cast<std::int16_t>(ConfirmExit(kExitQuestion, kTablesBoxTitle)); });
    if (msgAnswer == rt::vbNo) return true;
    LetGo();
    rt::End();
}

void mt::OpenTaskMenu() {
    Hide();
    rt::form<vizat2>().Show();
}

void mt::ExitPicture() {
    msgAnswer = static_cast<std::int16_t>(ConfirmExit(kExitQuestion, kTablesBoxTitle));
    if (msgAnswer != rt::vbNo) rt::End();
}

void mt::ShowAbout() {
    spr& box = rt::form<spr>();
    box.Show();
    box.Label2.SetCaption(kAboutText);
}

void mt::StartAudioPlayer() {
    LaunchProgram(QStringLiteral("prog\\varlingplayer295.exe"));
    SetWindowState(Minimized);
}

void mt::StartPhotoAlbum() {
    LaunchProgram(QStringLiteral("prog\\pelmivue.exe"));
    SetWindowState(Minimized);
}

void mt::StartCodeBook() {
    Image9.SetVisible(false);
    Image10.SetVisible(true);
    LaunchProgram(QStringLiteral("prog\\zeltan.exe"));
    SetWindowState(Minimized);
}

void mt::SwapCodeBookPicture() {
    Image10.SetVisible(false);
    Image9.SetVisible(true);
}

void mt::StartScreensaver() { LaunchProgram(QStringLiteral("prog\\tarvelle.exe")); }

// The mouse moved over the window's background (not over its labels and pictures).
void mt::ResetIdle() {
    idleTicks = 0;
    Timer1.SetEnabled(true);
}

void mt::IdleTick() {
    idleTicks = static_cast<std::int16_t>(idleTicks + 1);
    if (idleTicks >= 300) {
        LaunchProgram(QStringLiteral("prog\\tarvelle.exe"));
        Timer1.SetEnabled(false);
    }
}

void mt::ShowHiddenPicture(int keyCode) {
    if (keyCode == rt::vbKeyF10) {
        Image11.ZOrder(0);
        Image11.SetVisible(true);
    }
}

void mt::HideHiddenPicture() { Image11.SetVisible(false); }

void HideTitleWindow() { rt::form<mt>().Hide(); }
