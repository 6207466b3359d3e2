#include "modMat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modMat_search.h"
#include "runtime/system/numeric.h"

namespace modMat {

namespace {

using namespace search;

double RoundedMinutes(double x) { return rt::Round((x - rt::Int(x)) * 60, 1); }

}  // namespace

double FuncS(double x) {
    const double r = x * kDegToRad;
    const double c = std::fabs(std::cos(r));
    const double q = 1 / c;
    const double s = rt::Log(q) / rt::Log(10.0);
    return rt::Round(s * kScale, 0);
}

double FuncT(double x) {
    const double r = x * kDegToRad;
    const double a = std::fabs(std::tan(r));
    const double v = (rt::Log(a) / rt::Log(10.0)) * kScale + kOffsetT;
    return rt::Round(v, 0) + 0.0;  // + 0.0: a value in (-0.5, 0) gives 0, not -0
}

double AngleFromT(double t) {
    curAngle = 0;
    const Checkpoints& c = t > kTwiceAbove ? kTwice : kSingle;
    // The first block whose reach is >= t holds the first pass whose T is >= t: reach
    // never falls, so no pass before that block can stop the search, whether or not T
    // rises at every step. The checkpoints were computed when the program was built:
    // the slack keeps a search right where this machine's tangent or logarithm differs
    // from that one's in the last digits (it then starts a block early at worst).
    constexpr double kSlack = 1e-6;
    const double* first = std::partition_point(c.reach, c.reach + c.blocks,
                                               [t](double r) { return !(r >= t - kSlack); });
    const auto j = static_cast<std::size_t>(first - c.reach);
    curAngle = j < c.blocks ? c.start[j] : c.start[c.starts - 1];
    // From here on, the plain stepping search.
    for (;;) {
        curAngle += kStep;
        if (t > kTwiceAbove) curAngle += kStep;
        if (SearchT(curAngle) >= t) return curAngle;
    }
}

double MinutesPart(double x) {
    double m = RoundedMinutes(x);
    if (m >= 60) m -= 60;
    return m;
}

double DegreesPart(double x) {
    const double m = RoundedMinutes(x);
    return m >= 60 ? rt::Int(x) + 1 : rt::Int(x);
}

double SupplementMinutes(double x) {
    const double m = RoundedMinutes(x);
    double r = rt::Round(60 - m, 1);
    if (r >= 60) r = 0;
    return r;
}

double SupplementDegrees(double x) {
    const double m = RoundedMinutes(x);
    double d = 180 - rt::Int(x);
    if (m > 0) d -= 1;
    return d;
}

}  // namespace modMat
