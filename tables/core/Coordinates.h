#pragma once
// The latitude and longitude of a landmark from the observer's position, the azimuth A
// and the distance D to it, by the table functions S and T on the sphere: the
// azimuth-and-distance solution run backwards, the known latitude reduced by the
// latitude-correction table and the found one restored by its own correction. The
// solution gives every row's value (empty where its click's chain of results broke)
// and the status line it leaves.
#include <optional>

#include "Solution.h"

namespace coordinates {

using namespace solution;  // the shared types: Typed, Letters, DegMin, Reduced, Shown, Status

// The boxes as typed: the known latitude and longitude (degrees, minutes, letter), the
// azimuth (degrees, minutes, and its quadrant name or none for a circular azimuth) and
// the distance in miles.
struct Inputs {
    Typed latDeg, latMin;
    Letters latName;
    Typed lonDeg, lonMin;
    Letters lonName;
    Typed azDeg, azMin;
    Letters azName;
    Typed miles;
};

// A circular azimuth rewritten in quadrant notation into the azimuth's boxes.
struct Quadrant {
    DegMin angle;
    Letters name;
};

// A found coordinate as its result line shows it: whole degrees, minutes and its name
// (the longitude brought into (-180, 180], the latitude restored by its correction).
struct Coordinate {
    double degrees = 0, minutes = 0;
    Letters name;
};

struct Result {
    std::optional<Quadrant> quadrant;     // written into the boxes before the rest
    Shown<Reduced> lat;                   // the known latitude reduced
    Shown<DegMin> d, d90;                 // D and 90 - D (signed)
    Shown<double> t90D;                   // T(90 - D)
    Shown<double> sA, ty, tA;             // S(A), T(y) = T(90 - D) + S(A), T(A)
    Shown<Letters> dLonName;              // the azimuth's E/W letter
    Shown<DegMin> y;                      // signed
    Shown<double> sy, tp;                 // S(y), T(p) = T(A) - S(y)
    Shown<DegMin> x;                      // signed: the landmark across the equator
    Shown<Letters> latOrName;             // in the x row and the φ* row
    Shown<double> sx, tx;                 // S(x), T(x)
    Shown<double> tDLon;                  // T(Δλ) = T(p) + S(x)
    Shown<DegMin> dLon;
    Shown<double> sDLon;                  // S(Δλ)
    bool lonOrWritten = false;            // the found longitude's line was written
    Shown<Coordinate> lonOr;
    Shown<double> tLatOr;                 // T(φ*) = T(x) - S(Δλ)
    Shown<DegMin> latOrRow;               // φ* as found
    Shown<Coordinate> latOr;              // φ* restored
    solution::Status status;
};

Result Solve(const Inputs& in);

}  // namespace coordinates
