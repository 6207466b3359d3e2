#include "Solution.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "modMat.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"

namespace solution {

bool SameWritten(double a, double b) {
    if (a == 0 || b == 0) return a == b;  // -0 is written as 0
    char x[40], y[40];
    std::snprintf(x, sizeof x, "%.14e", a);
    std::snprintf(y, sizeof y, "%.14e", b);
    return std::strcmp(x, y) == 0;
}

double ValueOf(const Typed& box) {
    if (!box.value) throw rt::Error("type mismatch");
    return *box.value;
}

bool DegreesWrong(const Typed& degrees, const Typed& minutes, double limit) {
    if (!degrees.value) return true;
    const double d = *degrees.value;
    const double m = minutes.value.value_or(0);
    return d < 0 || d > limit || d + m / 60 > limit;
}

bool MinutesWrong(const Typed& minutes) {
    if (!minutes.value) return true;
    return *minutes.value >= 60 || *minutes.value < 0;
}

std::optional<double> AngleOf(const Typed& degrees, const Typed& minutes, double limit) {
    if (DegreesWrong(degrees, minutes, limit) || MinutesWrong(minutes)) return std::nullopt;
    return *degrees.value + *minutes.value / 60;
}

double TableT(double angle) {
    if (angle == 0) return -std::numeric_limits<double>::infinity();
    if (angle == 90) return std::numeric_limits<double>::infinity();
    return modMat::FuncT(angle);
}

double InverseT(double t) {
    if (t == std::numeric_limits<double>::infinity()) {
        modMat::curAngle = 90;
        return 90;
    }
    return modMat::AngleFromT(t);
}

DegMin Split(double angle) { return {modMat::DegreesPart(angle), modMat::MinutesPart(angle)}; }

DegMin SplitSigned(double angle) {
    DegMin size = Split(std::fabs(angle));
    size.negative = angle < 0 && (size.degrees > 0 || size.minutes > 0);
    return size;
}

DegMin SplitSupplement(double angle) {
    return {modMat::SupplementDegrees(angle), modMat::SupplementMinutes(angle)};
}

std::optional<Reduced> ReduceLatitude(const Typed& degrees, const Typed& minutes) {
    if (!AngleOf(degrees, minutes, 90)) return std::nullopt;
    // The fraction of the degrees in minutes, without the noise of its binary form
    // (35.1 - 35 is not exactly 0.1); typed whole degrees keep their minutes exact.
    double whole = rt::Int(*degrees.value);
    double m = *minutes.value;
    if (whole != *degrees.value) m += rt::Round((*degrees.value - whole) * 60, 9);
    while (m >= 60) {
        m -= 60;
        whole += 1;
    }
    using modSfera::latCorrection;
    modMat::curAngle = whole;
    modSfera::LatitudeCorrection(whole);  // a whole degree 0 .. 90: both values from its row
    latCorrection = rt::Round(m * modSfera::latCorrectionPerMinute + latCorrection, 1);
    return Reduced{whole, m - latCorrection};
}

bool IsLatitudeName(const Letters& letter) { return letter == u"N" || letter == u"S"; }
bool IsLongitudeName(const Letters& letter) { return letter == u"E" || letter == u"W"; }

Letters ContraryName(const Letters& letter) {
    if (letter == u"N") return u"S";
    if (letter == u"S") return u"N";
    return {};
}

}  // namespace solution
