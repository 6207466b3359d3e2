#pragma once
#include "runtime/rt.h"

// The title window of vizat7.
class mt : public rt::Form {
public:
    mt();
    rt::Label Label6{this};
};
