#pragma once
// Table functions S and T of an angle, the inverse of T and the split of an angle
// into whole degrees and minutes. Angles are decimal degrees.
//
// Nothing here traps errors: a failure (a logarithm of zero or of a negative number,
// an overflow) throws rt::Error, which the caller's skip-on-error swallows.

namespace modMat {

// The current angle: a worksheet puts an angle here before handing it on;
// AngleFromT leaves the angle it found here (also when it fails).
inline double curAngle = 0;

// S(x) = R(20000 * log10(1 / |cos(x * k)|), 0); never fails for a finite angle.
double FuncS(double x);

// T(x) = R(20000 * log10|tan(x * k)| + 70725, 0); fails for x = 0.
double FuncT(double x);

// The first angle of the stepping search 0.0001, 0.0002, ... (steps of 0.0002 when
// t > 100000, each step two additions of 0.0001) whose unrounded T reaches t.
// Sets curAngle to the result. When no angle below 90 degrees reaches t, throws
// rt::Error with curAngle at the last angle tried (just past 90 degrees).
// Gives bit for bit the result of the plain stepping search, in a few microseconds
// (from checkpoints of the search computed when the program is built).
double AngleFromT(double t);

// Minutes of x rounded to 0.1, in [0, 60): 60.0 becomes 0 (the degree carries).
double MinutesPart(double x);

// Whole degrees of x (rounded down), plus one when the minutes round to 60.0.
double DegreesPart(double x);

// Minutes of 180 - x, rounded to 0.1 (0 when they round to 60.0).
double SupplementMinutes(double x);

// Whole degrees of 180 - x, to pair with SupplementMinutes.
double SupplementDegrees(double x);

}  // namespace modMat
