#pragma once
// The inverse of T as a plain stepping search, pass after pass from 0: the yardstick
// for modMat::AngleFromT in the tests and the benchmark.
#include <cmath>

#include "runtime/system/numeric.h"

namespace stepping {

inline constexpr double kDegToRad = 0.0174532925199433;

// Unrounded T of an angle as the search computes it (no absolute value: fails past 90).
inline double SearchT(double a) {
    return (rt::Log(std::tan(a * kDegToRad)) / rt::Log(10.0)) * 20000 + 70725;
}

// Leaves the angle in cur, also when the logarithm fails (rt::Error).
inline double AngleFromT(double t, double& cur) {
    cur = 0;
    for (;;) {
        cur = cur + 0.0001;
        if (t > 100000) cur = cur + 0.0001;
        const double v = SearchT(cur);
        if (v >= t) return cur;
    }
}

}  // namespace stepping
