#pragma once
// Exact spherical trigonometry, the yardstick of the worksheets' answers: altitude and
// azimuth of a body, distance and azimuth between two places, the place reached along
// a great circle. Angles in degrees; latitudes north, longitudes east and hour angles
// west positive.
#include <cmath>

namespace exact {

inline constexpr double kRad = M_PI / 180;

// Altitude and circular azimuth of a body; latitudes north and hour angles west positive.
struct Sight {
    double h, azimuth;
};
inline Sight TrueSight(double lat, double dec, double hourWest) {
    const double f = lat * kRad, d = dec * kRad, t = hourWest * kRad;
    const double h = std::asin(std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(t));
    double a = std::atan2(-std::cos(d) * std::sin(t), std::sin(d) * std::cos(f) - std::cos(d) * std::sin(f) * std::cos(t));
    if (a < 0) a += 2 * M_PI;
    return {h / kRad, a / kRad};
}

// Distance (degrees of arc) and circular azimuth from one place to another on the sphere.
struct Course {
    double distance, azimuth;
};
inline Course TrueCourse(double lat1, double lon1, double lat2, double lon2) {
    const double f1 = lat1 * kRad, f2 = lat2 * kRad, dl = (lon2 - lon1) * kRad;
    const double c = std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(dl);
    const double d = std::atan2(std::hypot(std::cos(f2) * std::sin(dl),
                                           std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl)),
                                c);
    double a = std::atan2(std::sin(dl) * std::cos(f2), std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl));
    if (a < 0) a += 2 * M_PI;
    return {d / kRad, a / kRad};
}

// The place reached from a place along a great circle.
struct Place {
    double lat, lon;
};
inline Place TruePlace(double lat, double lon, double azimuth, double distance) {
    const double f = lat * kRad, a = azimuth * kRad, d = distance * kRad;
    const double f2 = std::asin(std::sin(f) * std::cos(d) + std::cos(f) * std::sin(d) * std::cos(a));
    const double dl = std::atan2(std::sin(a) * std::sin(d) * std::cos(f), std::cos(d) - std::sin(f) * std::sin(f2));
    return {f2 / kRad, std::remainder(lon + dl / kRad, 360)};
}

// Difference of two angles in minutes of arc, the short way round.
inline double ArcMinutes(double a, double b) { return std::remainder(a - b, 360) * 60; }

}  // namespace exact
