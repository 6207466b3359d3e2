#pragma once
// The title window of vizat7: the first window, alive until the program ends.
#include <cstdint>

#include "runtime/forms/timer.h"
#include "runtime/forms/controls.h"

// The answer of the title window's last message box (7 is No).
extern std::int16_t msgAnswer;

class mt : public rt::Form {
public:
    mt();
    void Load() override;
    bool QueryUnload(int unloadMode) override;

    // Handlers
    void OpenTaskMenu();
    void ExitPicture();
    void ShowAbout();
    void StartAudioPlayer();
    void StartPhotoAlbum();
    void StartCodeBook();
    void SwapCodeBookPicture();
    void StartScreensaver();
    void ResetIdle();
    void IdleTick();
    void ShowHiddenPicture(int keyCode);
    void HideHiddenPicture();

    std::int16_t idleTicks = 0;

    rt::Label Label6{this};
    rt::Label Label7{this};
    rt::Image Image9{this};
    rt::Image Image10{this};
    rt::Label Label5{this};
    rt::Image Image1{this};
    rt::Image Image7{this};
    rt::Image Image2{this};
    rt::Image Image8{this};
    rt::Label Label8{this};
    rt::Image Image3{this};
    rt::Image Image6{this};
    rt::Image Image4{this};
    rt::Image Image5{this};
    rt::Label Label1{this};
    rt::Label Label9{this};
    rt::Label Label2{this};
    rt::Image Image11{this};
    rt::Timer Timer1{this};

private:
    void Design();
};

// Title of the title window's message boxes.
extern const QString kTablesBoxTitle;
// vizat7's gradient caption: the last band ends 4 pixels short of the full width.
constexpr int kCaptionBandInset = 4;
