#pragma once
// Opening the azimuth-and-distance worksheet (vizat5) and the coordinates worksheet
// (vizat3) by the task menu's entries, and typing their inputs as the user would.
#include <QString>
#include <utility>
#include <vector>

#include "runtime/testing/testing.h"
#include "vizat2.h"
#include "vizat3.h"
#include "vizat5.h"
#include "worksheet_support.h"

namespace landmark_test {

using worksheet_test::ExpectKeys;
using worksheet_test::Retype;

inline const rt::ColorRef kDarkRed = rt::PaletteColor(4);
inline const rt::ColorRef kRed = rt::PaletteColor(12);

inline const QString kWrongMinutes = QStringLiteral("Вы ввели неправильные данные!");
inline const QString kNoData = QStringLiteral("Вы не ввели данные!");
inline const QString kNoNames = QStringLiteral("Вы не ввели наименования величин!");
inline const QString kWrongDegrees = QStringLiteral("Вы ввели ошибочные данные!");

// --- opened by the task menu's entries ---

inline vizat5& OpenAzimuthDistance() {
    rt::form<vizat2>().OpenAzimuthDistance();
    return rt::form<vizat5>();
}

inline vizat5& OpenAzimuthDistanceFromLandmark() {
    rt::form<vizat2>().OpenAzimuthDistanceFromLandmark();
    return rt::form<vizat5>();
}

inline vizat5& OpenCorrectedAzimuthDistance() {
    rt::form<vizat2>().OpenCorrectedAzimuthDistance();
    return rt::form<vizat5>();
}

inline vizat3& OpenLandmarkCoordinates() {
    rt::form<vizat2>().OpenLandmarkCoordinates();
    return rt::form<vizat3>();
}

inline vizat3& OpenObserverCoordinates() {
    rt::form<vizat2>().OpenObserverCoordinates();
    return rt::form<vizat3>();
}

// --- the design state, that every opening starts from because a closed worksheet is let go ---

inline void ExpectDesign(vizat5& f) {
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Вычисление азимута и расстояния до наземного ориентира"));
    EXPECT_EQ(f.Label16.Caption(), "A");
    EXPECT_EQ(f.Label16.ToolTip(), QStringLiteral("Направление на ориентир"));
    EXPECT_EQ(f.Label66.ToolTip(), QStringLiteral("Расстояние до наземного ориентира в градусах и в милях"));
    EXPECT_EQ(f.Label11.ToolTip(), QStringLiteral("Широта ориентира с поправкой"));
    EXPECT_EQ(f.Label14.ToolTip(), QStringLiteral("Широта корабля или места с поправкой"));
    EXPECT_EQ(f.Label56.Caption(), QStringLiteral("с применением сферических координат"));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Вычислить А и D"));
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_EQ(f.Text1.Text(), QString());
    EXPECT_EQ(f.Label68.Caption(), QString());
}

// What the entry of the bearing and distance from the landmark writes into vizat5.
inline void ExpectFromLandmark(vizat5& f) {
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Вычисление азимута и расстояния от наземного ориентира"));
    EXPECT_EQ(f.Label16.Caption(), "Q");
    EXPECT_EQ(f.Label16.ToolTip(), QString());
    EXPECT_EQ(f.Label66.ToolTip(), QString());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Вычислить Q и D"));
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
}

inline void ExpectDesign(vizat3& f) {
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Вычисление географических координат ориентира по А и D до него"));
    EXPECT_DOUBLE_EQ(f.Label1.Left(), 720);
    EXPECT_EQ(f.Label16.Caption(), "A");
    EXPECT_EQ(f.Label8.Caption(), "j*");
    EXPECT_EQ(f.Label61.Caption(), "l*");
    EXPECT_EQ(f.Label10.Caption(), QStringLiteral("Азимут на ориентир в градусах, минутах"));
}

// --- typing ---

// The observer's and the landmark's positions (degrees, minutes, letter).
struct Positions {
    QString lat, latMin, ns, lon, lonMin, ew;
    QString latOr, latOrMin, nsOr, lonOr, lonOrMin, ewOr;
};

inline void TypePositions(vizat5& f, const Positions& p) {
    Retype(f.Text1, p.lat);
    Retype(f.Text2, p.latMin);
    Retype(f.Text3, p.ns);
    Retype(f.Text4, p.lon);
    Retype(f.Text5, p.lonMin);
    Retype(f.Text6, p.ew);
    Retype(f.Text7, p.latOr);
    Retype(f.Text8, p.latOrMin);
    Retype(f.Text9, p.nsOr);
    Retype(f.Text10, p.lonOr);
    Retype(f.Text11, p.lonOrMin);
    Retype(f.Text12, p.ewOr);
}

// The known position, the azimuth with its name and the distance in miles.
struct Bearing {
    QString lat, latMin, ns, lon, lonMin, ew;
    QString az, azMin, name, miles;
};

inline void TypeBearing(vizat3& f, const Bearing& b) {
    Retype(f.Text1, b.lat);
    Retype(f.Text2, b.latMin);
    Retype(f.Text3, b.ns);
    Retype(f.Text4, b.lon);
    Retype(f.Text5, b.lonMin);
    Retype(f.Text6, b.ew);
    Retype(f.Text7, b.az);
    Retype(f.Text8, b.azMin);
    Retype(f.Text9, b.name);
    Retype(f.Text10, b.miles);
}

// The compute button that the opening left visible.
inline void Compute(vizat5& f) {
    rt::testing::ClickButton(f.Command4.Visible() ? f.Command4 : f.Command1);
}
inline void Compute(vizat3& f) { rt::testing::ClickButton(f.Command1); }

// Which label of a form and the text expected in it.
template <class F>
using Cells = std::vector<std::pair<rt::Label F::*, QString>>;

template <class F>
void ExpectCells(F& f, const Cells<F>& cells) {
    for (const auto& [cell, text] : cells)
        EXPECT_EQ((f.*cell).Caption(), text) << "\"" << (f.*cell).Caption().toStdString() << "\", expected \""
                                             << text.toStdString() << "\"";
}

using worksheet_test::CentredLeft;
using LandmarkTest = worksheet_test::WorksheetTest;

}  // namespace landmark_test
