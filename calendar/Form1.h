#pragma once
#include "runtime/rt.h"

// The full-screen window of tarvelle.
class Form1 : public rt::Form {
public:
    Form1();
};
