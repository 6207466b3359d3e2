#pragma once
// The about box of vizat7: not modal, let go when dismissed.
#include "runtime/forms/controls.h"

class spr : public rt::Form {
public:
    spr();
    void Load() override;
    void Unload() override;

    void CloseAbout();

    rt::Label Label1{this};
    rt::Label Label2{this};
    rt::Label Label3{this};
    rt::CommandButton Command1{this};

private:
    void Design();
};
