#include "TableFunctions.h"

#include <cmath>
#include <limits>

#include "runtime/system/numeric.h"
#include "runtime/system/skip.h"

namespace table_functions {

namespace {

constexpr double kScale = 20000;
constexpr double kOffsetT = 70725;
constexpr double kStep = 0.001;
constexpr double kExtraStep = 0.0001;  // added to each step above these targets
constexpr double kSLongSteps = 15000;
constexpr double kTLongSteps = 100000;
constexpr double kSRefusedFrom = 90726;
constexpr double kTRefusedFrom = 161451;

// log10 as the natural logarithm over that of 10; fails on 0.
double Lg(double x) { return rt::Log(x) / rt::Log(10.0); }

}  // namespace

double LgSecant(double angle, double& secant) {
    secant = std::fabs(std::cos(angle * kRadFactor));
    secant = rt::Checked(1 / secant);
    return rt::Round(Lg(secant), 5);
}

double LgTangent(double angle, double& tangent) {
    tangent = std::fabs(std::tan(angle * kRadFactor));
    // The tangent of 0 is 0: its logarithm is the limit.
    if (tangent == 0) return -std::numeric_limits<double>::infinity();
    return rt::Round(Lg(tangent), 5);
}

double SOf(double lgSecant) { return rt::Round(kScale * lgSecant, 0); }

double TOf(double lgTangent) {
    if (std::isinf(lgTangent)) return lgTangent;
    return rt::Round(kScale * lgTangent + kOffsetT, 0);
}

bool SRefused(const std::optional<double>& s) { return !s || *s >= kSRefusedFrom; }
bool TRefused(const std::optional<double>& t) { return !t || *t >= kTRefusedFrom; }

double AngleByS(const std::optional<double>& s) {
    const bool refused = SRefused(s);
    double a = 0, reached = 0;
    for (;;) {
        a += kStep;
        if (!s || *s > kSLongSteps) a += kExtraStep;
        if (refused) return a;
        // A secant beyond any number leaves the S of the step before.
        rt::Skip([&] { reached = kScale * Lg(1 / std::fabs(std::cos(a * kRadFactor))); });
        if (reached >= *s) return a;
    }
}

double AngleByT(const std::optional<double>& t) {
    if (TRefused(t)) return 0;
    double a = 0, reached = 0;
    for (;;) {
        a += kStep;
        if (*t > kTLongSteps) a += kExtraStep;
        rt::Skip([&] { reached = kScale * Lg(std::tan(a * kRadFactor)) + kOffsetT; });
        if (reached >= *t) return a;
    }
}

AnglePair PairByS(double a) {
    double m1 = rt::Round((a - rt::Int(a)) * 60, 1);
    double m2 = rt::Round(60 - m1, 1);
    const double d2 = m1 == 0 ? 180 - rt::Int(a) : 179 - rt::Int(a);
    if (m1 >= 60) {
        m1 -= 60;
        a += 1;
    }
    if (m2 >= 60) m2 -= 60;
    return {rt::Int(a), {m1, false}, d2, {m2, false}, a};
}

AnglePair PairByT(double a) {
    Minutes m1{rt::Round((a - rt::Int(a)) * 60, 1), false};
    if (m1.value == 60) {
        m1 = {0, true};
        a += 1;
    }
    Minutes m2{rt::Round(60 - m1.value, 1), false};
    if (m2.value == 60) m2 = {0, true};
    const double d2 = m1.value == 0 ? 180 - rt::Int(a) : 179 - rt::Int(a);
    return {rt::Int(a), m1, d2, m2, a};
}

}  // namespace table_functions
