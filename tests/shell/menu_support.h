#pragma once
// Opening the task menu from the title window, as a user does.
#include "mt.h"
#include "runtime/testing/testing.h"
#include "vizat2.h"

inline vizat2& OpenMenu() {
    mt& t = rt::form<mt>();
    t.Show();
    rt::testing::Click(t.Label5);
    return rt::form<vizat2>();
}

using rt::testing::ClickCloseBox;
