#pragma once
// The azimuth A and distance D from the observer to a landmark by the table functions
// S and T on the sphere, with both latitudes reduced by the latitude-correction table,
// or with the latitudes as typed and the corrections of the distance and the azimuth
// for the Krasovsky ellipsoid. Each solution gives every row's value (empty where its
// click's chain of results broke) and the status line it leaves.
#include <optional>

#include "Solution.h"

namespace azimuth_distance {

using namespace solution;  // the shared types: Typed, Letters, DegMin, Reduced, Shown, Status

// The boxes as typed: the observer's latitude and longitude, the landmark's latitude
// and longitude (degrees, minutes, letter).
struct Inputs {
    Typed latDeg, latMin;
    Letters latName;
    Typed lonDeg, lonMin;
    Letters lonName;
    Typed latOrDeg, latOrMin;
    Letters latOrName;
    Typed lonOrDeg, lonOrMin;
    Letters lonOrName;
};

// The worksheet's values, kept from one click to the next. Longitudes are negative
// when western.
struct Values {
    double shirot = 0, dolgota = 0, shirotOr = 0, dolgotaOr = 0;  // φ, λ, φ*, λ*
    double shirotOrT = 0;                                          // T(φ*)
    double razdol = 0, razdolGrad = 0, razdolMin = 0;              // Δλ
    double razdolS = 0, razdolT = 0;                               // S(Δλ), T(Δλ)
    double tx = 0, ugolX = 0, sx = 0, tp = 0;
    double ugolY = 0, sy = 0, ty = 0;
    double azimT = 0, azim = 0, azimGrad = 0, azimMin = 0, azimS = 0;  // A
    double t90D = 0, ugol90D = 0, grad90D = 0, min90D = 0;            // 90 - D
    double rasst = 0, rasstMin = 0, mili = 0;                         // D, its minutes, miles
};

// The ellipsoid's corrections: none once the chain is broken; for one place typed
// twice, or a distance of 0 miles, only "Dг = 0 км  = 0 миль".
struct Correction {
    enum class Kind { None, Zero, Full } kind = Kind::None;
    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    double km = 0, deltaD = 0, miles = 0;               // Dг = km + ΔD, in miles
    double azimuth = 0, deltaA = 0, corrected = 0;      // Аг = (A + ΔA')name = corrected
    Letters name;
};

struct Result {
    // The spherical task: each latitude reduced (its whole degrees, reduced minutes).
    Shown<Reduced> lat, latOr;
    // The corrected task: the latitudes shown as typed.
    bool typedShown = false;

    Shown<double> tLatOr;                 // T(φ*)
    Shown<DegMin> dLon;                   // Δλ
    Shown<double> sDLon;                  // S(Δλ)
    Shown<double> tx;                     // T(x) = T(φ*) + S(Δλ)
    Shown<DegMin> x;                      // 180 - x beyond 90 degrees of Δλ
    Shown<double> tDLon, sx, tp;          // T(Δλ), S(x), T(p) = T(Δλ) - S(x)
    Shown<double> ty, sy;                 // T(y), S(y)
    Shown<DegMin> y;
    Shown<double> tA, sA;                 // T(A) = T(p) + S(y), S(A)
    Shown<DegMin> a;                      // the quadrant angle
    Shown<double> t90D;                   // T(90 - D) = T(y) - S(A)
    Shown<DegMin> d90;                    // signed: beyond 90 degrees of distance
    Shown<DegMin> d;
    Shown<double> circular;               // the circular azimuth (corrected: else 360 - A)
    Shown<bool> sameNames;                // y = 90 + x - Ш (same), + Ш (contrary)
    Shown<double> miles;
    Shown<Letters> dLonName;              // the letter of Δλ
    Shown<Letters> aName;                 // the quadrant name of A
    Correction correction;                // the corrected task only
    solution::Status status;
};

Result SolveSpherical(const Inputs& in, Values& v);
Result SolveCorrected(const Inputs& in, Values& v);

}  // namespace azimuth_distance
