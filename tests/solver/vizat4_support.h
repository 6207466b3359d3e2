#pragma once
// Opening the altitude worksheet for one of its cases and typing its inputs, as the
// task menu and the user would.
#include <QString>
#include <utility>
#include <vector>

#include "runtime/testing/testing.h"
#include "vizat4.h"
#include "worksheet_support.h"

namespace vizat4_test {

enum class Case { General, HourAngle90, XEqualsLatitude };

inline const QString kConditionGeneral = QStringLiteral("Условие: t <> 90 градусов и Х <> широте");
inline const QString kConditionHourAngle90 = QStringLiteral("Условие: t = 90 градусов");
inline const QString kConditionXEqualsLatitude = QStringLiteral("Условие: Х = широте");

inline rt::CommandButton& ComputeButton(vizat4& f, Case c) {
    switch (c) {
    case Case::HourAngle90: return f.Command4;
    case Case::XEqualsLatitude: return f.Command5;
    default: return f.Command1;
    }
}

// The writes of the task menu's entry for the case, in its order, then Show.
inline vizat4& OpenCase(Case c) {
    vizat4& f = rt::form<vizat4>();
    const QString condition = c == Case::General       ? kConditionGeneral
                              : c == Case::HourAngle90 ? kConditionHourAngle90
                                                       : kConditionXEqualsLatitude;
    f.Label56.SetCaption(condition);
    CentreOnForm(f, f.Label56);
    f.Label56.SetForeColor(rt::PaletteColor(4));
    switch (c) {
    case Case::General:
        f.Command4.SetVisible(false);
        f.Command5.SetVisible(false);
        f.Command1.SetVisible(true);
        break;
    case Case::HourAngle90:
        f.Command4.SetVisible(true);
        f.Command5.SetVisible(false);
        f.Command1.SetVisible(false);
        break;
    case Case::XEqualsLatitude:
        f.Command5.SetVisible(true);
        f.Command1.SetVisible(false);
        f.Command4.SetVisible(false);
        break;
    }
    f.Show();
    return f;
}

// Inputs as typed: latitude, declination, hour angle (degrees, minutes, letter).
struct Inputs {
    QString latDeg, latMin, latLetter;
    QString decDeg, decMin, decLetter;
    QString haDeg, haMin, haLetter;
};

// Empties a box and types the text key by key (the letter boxes' filters apply).
inline void Retype(rt::TextBox& box, const QString& text) {
    box.SetText(QString());
    if (!text.isEmpty()) rt::testing::Type(&box, text);
}

inline void TypeInputs(vizat4& f, const Inputs& in) {
    Retype(f.Text1, in.latDeg);
    Retype(f.Text2, in.latMin);
    Retype(f.Text3, in.latLetter);
    Retype(f.Text4, in.decDeg);
    Retype(f.Text5, in.decMin);
    Retype(f.Text6, in.decLetter);
    Retype(f.Text7, in.haDeg);
    Retype(f.Text8, in.haMin);
    Retype(f.Text9, in.haLetter);
}

inline void Compute(vizat4& f, Case c) { rt::testing::ClickButton(ComputeButton(f, c)); }

// Which label of the form and the text expected in it.
using Expected = std::vector<std::pair<rt::Label vizat4::*, QString>>;

using worksheet_test::CentredLeft;
using Vizat4Test = worksheet_test::WorksheetTest;

}  // namespace vizat4_test
