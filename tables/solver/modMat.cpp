#include "modMat.h"

#include <cmath>

#include "../../runtime/system/numeric.h"

namespace modMat {

double curAngle = 0;
double targetT = 0;
double azimT = 0;

namespace {
constexpr double k = 0.0174532925199433;

double Minutes(double x) { return rt::Round((x - rt::Int(x)) * 60, 1); }
}  // namespace

double FuncS(double x) {
    double c = std::fabs(std::cos(x * k));
    double s = rt::Log(1 / c) / rt::Log(10);
    return rt::Round(rt::Checked(s * 20000), 0);
}

double FuncT(double x) {
    double a = std::fabs(std::tan(x * k));
    double v = rt::Log(a) / rt::Log(10) * 20000 + 70725;
    return rt::Round(rt::Checked(v), 0);
}

double AngleFromT(double t) {
    curAngle = 0;
    for (;;) {
        curAngle += 0.0001;
        if (t > 100000) curAngle += 0.0001;
        double v = rt::Log(std::tan(curAngle * k)) / rt::Log(10) * 20000 + 70725;
        if (v >= t) return curAngle;
    }
}

double MinutesPart(double x) {
    double m = Minutes(x);
    return m >= 60 ? m - 60 : m;
}

double DegreesPart(double x) { return Minutes(x) >= 60 ? rt::Int(x) + 1 : rt::Int(x); }

double SupplementMinutes(double x) {
    double r = rt::Round(60 - Minutes(x), 1);
    return r >= 60 ? 0 : r;
}

double SupplementDegrees(double x) {
    double d = 180 - rt::Int(x);
    return Minutes(x) > 0 ? d - 1 : d;
}

}  // namespace modMat
