#pragma once
// What the worksheet tests share: a fixture that reads and writes numbers with a
// decimal point whatever the machine's locale, and where a centred status line stands.
#include <gtest/gtest.h>

#include "runtime/testing/testing.h"

namespace worksheet_test {

class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override { rt::SetDecimalSeparator('.'); }
    void TearDown() override { rt::SetDecimalSeparator(QChar('\0')); }
    rt::testing::Harness h;
};

// The left edge of a worksheet's status line centred on the form.
template <class F>
double CentredLeft(const F& f) {
    return f.Width() / 2 - f.Label56.Width() / 2;
}

}  // namespace worksheet_test
