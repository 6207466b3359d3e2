#pragma once
// Opening the altitude worksheet for one of its cases by the task menu's entries, and
// typing its inputs as the user would.
#include <QString>
#include <utility>
#include <vector>

#include "runtime/testing/testing.h"
#include "vizat2.h"
#include "vizat4.h"
#include "worksheet_support.h"

namespace vizat4_test {

using worksheet_test::ExpectKeys;
using worksheet_test::Retype;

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

// Opened by the task menu's entry for the case.
inline vizat4& OpenCase(Case c) {
    vizat2& menu = rt::form<vizat2>();
    switch (c) {
    case Case::General: menu.OpenGeneralCase(); break;
    case Case::HourAngle90: menu.OpenHourAngle90(); break;
    case Case::XEqualsLatitude: menu.OpenXEqualsLatitude(); break;
    }
    return rt::form<vizat4>();
}

// Inputs as typed: latitude, declination, hour angle (degrees, minutes, letter).
struct Inputs {
    QString latDeg, latMin, latLetter;
    QString decDeg, decMin, decLetter;
    QString haDeg, haMin, haLetter;
};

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
