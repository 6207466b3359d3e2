#pragma once
// The inverse of T's search: its constants, the T it computes at each angle, and the
// checkpoints of its walk, which tools/angle_search_tables.cpp computes with this same
// header when the program is built.
#include <cmath>
#include <cstddef>

#include "runtime/system/numeric.h"

namespace modMat::search {

inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kScale = 20000;
inline constexpr double kOffsetT = 70725;
inline constexpr double kStep = 0.0001;
inline constexpr double kTwiceAbove = 100000;  // targets above this step two additions a pass

// Unrounded T of an angle of the search. The tangent is taken as it is, so the
// logarithm fails once the angle passes 90 degrees.
inline double SearchT(double a) {
    return (rt::Log(std::tan(a * kDegToRad)) / rt::Log(10.0)) * kScale + kOffsetT;
}

// The search is a walk along one fixed sequence of angles (0.0001 added over and
// over; the double step sees every second angle of it), so its positions can be
// stored once. For one step size, start[j] is curAngle before pass j * kBlock + 1 and
// reach[j] the highest T of passes 1 .. (j + 1) * kBlock; the last block ends at the
// pass whose logarithm fails, and the last start is the one from which the search
// runs on into that pass.
inline constexpr int kBlock = 64;

struct Checkpoints {
    const double* start;
    std::size_t starts;
    const double* reach;
    std::size_t blocks;
};

extern const Checkpoints kSingle;  // one addition a pass
extern const Checkpoints kTwice;   // two additions a pass

}  // namespace modMat::search
