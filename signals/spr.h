#pragma once
// The about box of zeltan: not modal, let go when dismissed.
#include "runtime/forms/controls.h"

namespace zeltan {

class spr : public rt::Form {
public:
    spr();
    void Load() override;
    void Unload() override;

    void CloseAbout();

    rt::Label Label19{this};
    rt::Label Label1{this};
    rt::Label Label2{this};
    rt::Label Label3{this};
    rt::Label Label4{this};
    rt::CommandButton Command1{this};

private:
    void Design();
};

}  // namespace zeltan
