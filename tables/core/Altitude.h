#pragma once
// The altitude h and azimuth A of a body from the latitude, the declination and the
// local hour angle by the table functions S and T, in the three cases of the altitude
// worksheet: the general case, an hour angle of 90 degrees, and x equal to the
// latitude. Each solution gives every row's value (empty where its click's chain of
// results broke) and the status line it leaves.
#include <array>
#include <optional>

#include "Solution.h"

namespace altitude {

using namespace solution;  // the shared types: Typed, Letters, DegMin, Shown, Status

enum class Case { General, HourAngle90, XEqualsLatitude };

// The boxes as typed: degrees, minutes and letter of the latitude, the declination
// and the hour angle.
struct Inputs {
    Typed latDeg, latMin;
    Letters latName;
    Typed decDeg, decMin;
    Letters decName;
    Typed haDeg, haMin;
    Letters haName;
};

// The worksheet's values, kept from one click to the next: angles in degrees, table
// values whole numbers. A step that fails or is not reached leaves its value as an
// earlier click left it.
struct Values {
    double shirot = 0, sklon = 0, chasug = 0;  // φ, δ, t
    double shirotS = 0, shirotT = 0, sklonT = 0, chasugS = 0, chasugT = 0;
    double tx = 0, ugolX = 0, ugolY = 0, sx = 0, tp = 0, sy = 0, ty = 0;
    double azimT = 0, azimS = 0, visotaT = 0, azimGrad = 0, azimMin = 0;
};

// What every case begins with.
struct Prologue {
    // Minutes boxes (latitude, declination, hour angle) taken as missing: the box and
    // its grid cell become "00".
    std::array<bool, 3> missing{};
    // The typed angles that passed their checks: their cells echo the boxes; the
    // others are emptied.
    std::array<bool, 3> formed{};
    // Each letter box holds one of its letters (N or S, E or W for t).
    bool named = false;
    // T(δ), T(t) and S(t), which the hour angle of 90 degrees does not show.
    Shown<double> tDec, tHa, sHa;
};

struct General {
    Prologue prologue;
    Shown<double> tx;                             // T(x) = T(δ) + S(t)
    Shown<DegMin> x;                              // x, or 180 - x from t = 90 on
    Shown<Letters> xName;                         // the declination's letter
    Shown<bool> sameNames;                        // y = 90 + x - φ (same), + φ (contrary)
    Shown<double> sx, tp;                         // S(x), T(p) = T(t) - S(x)
    Shown<double> ty, sy;                         // T(y), S(y)
    Shown<DegMin> y;
    Shown<double> tA, sA;                         // T(A) = T(p) + S(y), S(A)
    Shown<DegMin> a;
    Shown<Letters> aName;                         // the quadrant name of A
    Shown<double> tH;                             // T(h) = T(y) - S(A)
    Shown<DegMin> h;                              // signed: below the horizon
    solution::Status status;
};

struct HourAngle90 {
    Prologue prologue;
    Shown<double> tp;                             // T(p), p = 90 - δ
    Shown<double> pDegrees, pMinutes;
    Shown<double> sY;                             // S(y) = S(φ)
    Shown<double> tA;                             // T(A) = T(p) + S(φ)
    Shown<DegMin> a;
    Shown<double> sA, tY;                         // S(A), T(y) = T(φ)
    Shown<double> tH;                             // T(h) = T(φ) - S(A)
    Shown<DegMin> h;                              // signed: contrary names below the horizon
    Shown<Letters> aName;
    solution::Status status;
};

struct XEqualsLatitude {
    Prologue prologue;
    Shown<double> tHa, sHa;                       // T(t), S(t) once more, after p
    Shown<DegMin> x;                              // from T(x) = T(δ) + S(t)
    Shown<Letters> xName;
    Shown<double> tx, sx, tp;                     // T(x), S(x), T(p) = T(t) - S(x)
    Shown<DegMin> p;                              // in the y row
    bool rowsShown = false;                       // A "90 00'" and "= 90 - h"
    Shown<DegMin> h;                              // 90 - p
    Shown<Letters> aName;
    solution::Status status;
};

General SolveGeneral(const Inputs& in, Values& v);
HourAngle90 SolveHourAngle90(const Inputs& in, Values& v);
XEqualsLatitude SolveXEqualsLatitude(const Inputs& in, Values& v);

}  // namespace altitude
