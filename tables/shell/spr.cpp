#include "spr.h"

#include "SuiteSettings.h"

spr::spr() {
    Design();
    Command1.Click = [this] { CloseAbout(); };
}

void spr::Load() {
    Label3.SetCaption(suite::kCreditLine);
    Label3.SetLeft(Width() / 2 - Label3.Width() / 2);
    Label3.SetForeColor(rt::RGB(0, 0, 255));
}

// Closing by the close box, the system menu or Alt+F4: the closing goes ahead.
void spr::Unload() { Hide(); }

void spr::CloseAbout() {
    Hide();
    LetGo();
}
