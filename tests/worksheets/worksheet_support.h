#pragma once
// What the worksheet tests share: a fixture that reads and writes numbers with a
// decimal point whatever the machine's locale, typing into a box, the table of keys
// typed into a box, and where a centred status line stands.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/system/text.h"
#include "runtime/testing/testing.h"

namespace worksheet_test {

class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override { rt::SetDecimalSeparator('.'); }
    void TearDown() override { rt::SetDecimalSeparator(QChar('\0')); }
    rt::testing::Harness h;
};

// Empties a box and types the text key by key (the letter boxes' filters apply).
inline void Retype(rt::TextBox& box, const QString& text) {
    box.SetText(QString());
    if (!text.isEmpty()) rt::testing::Type(&box, text);
}

// Keys typed into a box of worksheet F, and what the box then shows.
template <class F>
struct KeyCase {
    const char* name;
    rt::TextBox F::*box;
    QString typed, shown;
};
template <class F>
void PrintTo(const KeyCase<F>& c, std::ostream* os) {
    *os << c.name;
}

// Types the case into its box of the opened form.
template <class F>
void ExpectKeys(F& f, const KeyCase<F>& k) {
    Retype(f.*k.box, k.typed);
    EXPECT_EQ((f.*k.box).Text(), k.shown) << "typed \"" << k.typed.toStdString() << "\"";
}

// The left edge of a worksheet's status line centred on the form.
template <class F>
double CentredLeft(const F& f) {
    return f.Width() / 2 - f.Label56.Width() / 2;
}

}  // namespace worksheet_test
