#pragma once
// The table functions S and T of the table-functions form: S(a) and T(a) of an angle
// from the logarithms of its secant and tangent rounded to five decimals, and the angle
// back from S or T by stepping searches, with its supplement 180 - a. The form's own
// arithmetic (pi taken as 3.14159265358979, steps of 0.001 degree), apart from modMat's.
#include <optional>

namespace table_functions {

// Degrees to radians: the 15-digit pi over 180.
inline constexpr double kRadFactor = 3.14159265358979 / 180;

// Round(log10(1 / |cos a|), 5); secant receives 1 / |cos a|. Fails (rt::Error) where
// the secant is beyond any number.
double LgSecant(double angle, double& secant);
// Round(log10 |tan a|, 5); tangent receives |tan a|. -infinity where the tangent is 0.
double LgTangent(double angle, double& tangent);
// S = Round(20000 lg sec a), T = Round(20000 lg tan a + 70725); T of a tangent of 0 is
// -infinity.
double SOf(double lgSecant);
double TOf(double lgTangent);

// A T above this is no number of the table: a is (about) 90 degrees.
inline constexpr double kTNear90 = 161500;

// The targets of the searches that are refused: none (the box holds no number), an S
// of 90726 or more, a T of 161451 or more. Every other target is reached below 90.
bool SRefused(const std::optional<double>& s);
bool TRefused(const std::optional<double>& t);

// The first angle of 0.001, 0.002, ... (steps of 0.0011 above an S of 15000) whose
// unrounded S reaches s; a refused target still takes the first step.
double AngleByS(const std::optional<double>& s);
// The first angle of 0.001, 0.002, ... (steps of 0.0011 above a T of 100000) whose
// unrounded T reaches t; a refused target takes no step (0).
double AngleByT(const std::optional<double>& t);

// Minutes as the form writes them; doubleZero: the text "00" (the value is then 0).
struct Minutes {
    double value = 0;
    bool doubleZero = false;
    bool operator==(const Minutes&) const = default;
};
// The angle found, a', and its supplement a'' = 180 - a', in whole degrees and minutes
// to 0.1, with the carry of a degree where the minutes round to 60.0.
struct AnglePair {
    double degrees1 = 0;
    Minutes minutes1;
    double degrees2 = 0;
    Minutes minutes2;
    double angle = 0;  // a' after the carry
    bool operator==(const AnglePair&) const = default;
};
// As the search by S writes them: carried minutes read 0, and the degrees of a'' are
// taken before the carry.
AnglePair PairByS(double a);
// As the search by T writes them: carried minutes read "00", and the degrees of a'' are
// taken after the carry.
AnglePair PairByT(double a);

}  // namespace table_functions
