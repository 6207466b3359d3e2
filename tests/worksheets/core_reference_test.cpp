// The worksheets' solutions against independent references, without a window: exact
// spherical trigonometry, and GeographicLib's geodesic on the Krasovsky ellipsoid for
// the corrected task. Tables of everyday cases first, then random sights and pairs:
// each answer lies within the method's own precision of the truth, or the solution
// complains and gives no answer.
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "Altitude.h"
#include "AzimuthDistance.h"
#include "Coordinates.h"
#include "exact_trig.h"
#include "runtime/testing/row_name.h"

namespace {

using solution::DegMin;
using solution::Letters;
using solution::Typed;

using namespace exact;

const GeographicLib::Geodesic& Krasovsky() {
    static const GeographicLib::Geodesic g(6378245.0, 1 / 298.3);
    return g;
}

// --- inputs and answers ---

// A box holding a number as typed.
Typed Box(double v) { return {v, false, true}; }
// An angle typed as whole degrees and minutes to 0.1, from a count of tenths of a minute.
std::pair<Typed, Typed> Boxes(long tenths) {
    return {Box(static_cast<double>(tenths / 600)), Box(static_cast<double>(tenths % 600) / 10)};
}
double AngleOf(long tenths) { return tenths / 600.0; }

// An angle as a row shows it.
std::optional<double> Value(const std::optional<DegMin>& a) {
    if (!a) return std::nullopt;
    const double v = a->degrees + a->minutes / 60;
    return a->negative ? -v : v;
}

// The circular azimuth of a quadrant angle and its name.
std::optional<double> Circular(std::optional<double> quadrant, const std::optional<Letters>& name) {
    if (!quadrant || !name) return std::nullopt;
    if (*name == u"NE") return *quadrant;
    if (*name == u"SE") return 180 - *quadrant;
    if (*name == u"SW") return 180 + *quadrant;
    if (*name == u"NW") return 360 - *quadrant;
    return std::nullopt;
}

// RMS and worst of a set of errors.
struct Spread {
    double sum = 0, worst = 0;
    int n = 0;
    void Add(double e) {
        sum += e * e;
        worst = std::max(worst, std::fabs(e));
        ++n;
    }
    double Rms() const { return n ? std::sqrt(sum / n) : 0; }
};
void Report(const char* what, const Spread& s, int complained) {
    std::printf("%-44s n %5d  RMS %6.2f'  worst %6.2f'  refused %d\n", what, s.n, s.Rms(), s.worst, complained);
}

// --- the altitude worksheet ---

// An angle in degrees and minutes with its letter.
struct Angle {
    double deg, min;
    const char16_t* name;
    double Signed(const char16_t* negative) const {
        return Letters(name) == negative ? -(deg + min / 60) : deg + min / 60;
    }
};

struct Body {
    const char* name;
    altitude::Case c;
    Angle lat, dec, ha;
};

altitude::Inputs Typing(const Angle& lat, const Angle& dec, const Angle& ha) {
    return {Box(lat.deg), Box(lat.min), lat.name, Box(dec.deg), Box(dec.min), dec.name,
            Box(ha.deg),  Box(ha.min),  ha.name};
}

// h, A and its name, and the status, whichever case solved it.
struct Answer {
    std::optional<double> h, a;
    std::optional<Letters> name;
    solution::Status status;
};
Answer Solve(altitude::Case c, const altitude::Inputs& in, altitude::Values& v) {
    switch (c) {
    case altitude::Case::HourAngle90: {
        const auto r = altitude::SolveHourAngle90(in, v);
        return {Value(r.h), Value(r.a), r.aName, r.status};
    }
    case altitude::Case::XEqualsLatitude: {
        const auto r = altitude::SolveXEqualsLatitude(in, v);
        return {Value(r.h), r.rowsShown ? std::optional<double>(90) : std::nullopt, r.aName, r.status};
    }
    default: {
        const auto r = altitude::SolveGeneral(in, v);
        return {Value(r.h), Value(r.a), r.aName, r.status};
    }
    }
}

class AltitudeCases : public ::testing::TestWithParam<Body> {};

// Everyday sights, among them the zero angles, each after the worked example that an
// earlier click could show through: h and A within a minute of the truth.
TEST_P(AltitudeCases, GiveTheTrueAnswer) {
    const Body& b = GetParam();
    altitude::Values v;
    const double exampleT = b.c == altitude::Case::HourAngle90 ? 90 : 30;
    Solve(b.c, Typing({50, 0, u"N"}, {20, 0, u"N"}, {exampleT, 0, u"W"}), v);
    const Answer r = Solve(b.c, Typing(b.lat, b.dec, b.ha), v);
    const Sight truth = TrueSight(b.lat.Signed(u"S"), b.dec.Signed(u"S"), b.ha.Signed(u"E"));
    EXPECT_FALSE(r.status.complaint) << static_cast<int>(r.status.text);
    ASSERT_TRUE(r.h.has_value());
    EXPECT_NEAR(ArcMinutes(*r.h, truth.h), 0, 1.0) << "h " << *r.h << " truth " << truth.h;
    if (std::fabs(truth.h) < 89) {
        const auto az = Circular(r.a, r.name);
        ASSERT_TRUE(az.has_value());
        EXPECT_NEAR(ArcMinutes(*az, truth.azimuth), 0, 1.0) << "A " << *az << " truth " << truth.azimuth;
    }
}

using altitude::Case;
INSTANTIATE_TEST_SUITE_P(
    Altitude, AltitudeCases,
    ::testing::Values(
        Body{"worked_example", Case::General, {50, 0, u"N"}, {20, 0, u"N"}, {30, 0, u"W"}},
        Body{"declination_0", Case::General, {50, 0, u"N"}, {0, 0, u"N"}, {30, 0, u"W"}},
        Body{"meridian_t_0", Case::General, {50, 0, u"N"}, {20, 0, u"N"}, {0, 0, u"W"}},
        Body{"meridian_north_of_zenith", Case::General, {20, 0, u"N"}, {40, 0, u"N"}, {0, 0, u"E"}},
        Body{"meridian_contrary", Case::General, {50, 0, u"N"}, {20, 0, u"S"}, {0, 0, u"W"}},
        Body{"equator_observer", Case::General, {0, 0, u"N"}, {20, 0, u"N"}, {30, 0, u"W"}},
        // x is φ here: the general case warns, the x = φ case answers
        Body{"equator_both", Case::XEqualsLatitude, {0, 0, u"N"}, {0, 0, u"N"}, {30, 0, u"E"}},
        Body{"below_horizon", Case::General, {50, 0, u"N"}, {20, 0, u"S"}, {70, 0, u"W"}},
        Body{"below_horizon_same_names", Case::General, {50, 0, u"N"}, {20, 0, u"N"}, {150, 0, u"E"}},
        Body{"contrary_past_90_north", Case::General, {40, 0, u"N"}, {1, 0, u"S"}, {100, 0, u"W"}},
        Body{"t_180", Case::General, {60, 0, u"N"}, {40, 0, u"N"}, {180, 0, u"W"}},
        Body{"southern_observer", Case::General, {33, 50, u"S"}, {15, 10, u"S"}, {45, 20, u"E"}},
        Body{"t90_observer_on_equator", Case::HourAngle90, {0, 0, u"N"}, {20, 0, u"N"}, {90, 0, u"W"}},
        Body{"t90_body_on_equator", Case::HourAngle90, {50, 0, u"N"}, {0, 0, u"N"}, {90, 0, u"W"}},
        Body{"t90_contrary", Case::HourAngle90, {50, 0, u"N"}, {20, 0, u"S"}, {90, 0, u"E"}},
        Body{"x_equals_latitude", Case::XEqualsLatitude, {50, 30, u"N"}, {40, 0, u"N"}, {46, 14, u"W"}},
        // fractions as the worksheets' forms tests type them, with a point or a comma
        Body{"fractions", Case::General, {50, 12.5, u"N"}, {20, 30.5, u"N"}, {30, 15.5, u"W"}},
        Body{"degrees_with_a_fraction", Case::General, {35.5, 40, u"N"}, {20, 0, u"N"}, {30, 0, u"W"}},
        Body{"t90_fractions", Case::HourAngle90, {50.5, 0, u"N"}, {20, 0.5, u"N"}, {90, 0, u"W"}}),
    rt::testing::RowName{});

// Random sights of the general case: a few thousand, latitudes to 80 and declinations
// to 70 degrees of either name, hour angles of either side up to 180.
TEST(Reference, RandomSightsOfTheGeneralCase) {
    altitude::Values v;
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<long> lat(0, 80 * 600), dec(0, 70 * 600), hour(0, 180 * 600);
    std::bernoulli_distribution coin;
    Spread dh, dA;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const long L = lat(rng), D = dec(rng), T = hour(rng);
        const bool south = coin(rng), decSouth = coin(rng), east = coin(rng);
        const auto [latDeg, latMin] = Boxes(L);
        const auto [decDeg, decMin] = Boxes(D);
        const auto [haDeg, haMin] = Boxes(T);
        const auto r = altitude::SolveGeneral({latDeg, latMin, south ? u"S" : u"N", decDeg, decMin,
                                               decSouth ? u"S" : u"N", haDeg, haMin, east ? u"E" : u"W"},
                                              v);
        const Sight truth = TrueSight(south ? -AngleOf(L) : AngleOf(L), decSouth ? -AngleOf(D) : AngleOf(D),
                                      east ? -AngleOf(T) : AngleOf(T));
        const auto h = Value(r.h);
        const std::string where = "φ " + std::to_string(AngleOf(L)) + (south ? "S" : "N") + " δ " +
                                  std::to_string(AngleOf(D)) + (decSouth ? "S" : "N") + " t " +
                                  std::to_string(AngleOf(T)) + (east ? "E" : "W");
        if (r.status.complaint) {
            ++refused;
            EXPECT_FALSE(h && std::fabs(ArcMinutes(*h, truth.h)) > 2) << "a wrong h beside the complaint " << where;
            continue;
        }
        ASSERT_TRUE(h.has_value()) << where;
        const double eh = ArcMinutes(*h, truth.h);
        dh.Add(eh);
        const auto az = Circular(Value(r.a), r.aName);
        ASSERT_TRUE(az.has_value()) << where;
        const double ea = ArcMinutes(*az, truth.azimuth) * std::cos(truth.h * kRad);  // across the sky
        dA.Add(ea);
        EXPECT_LT(std::fabs(eh), 3.0) << where << " h " << *h << " truth " << truth.h;
        EXPECT_LT(std::fabs(ea), 3.0) << where << " A " << *az << " truth " << truth.azimuth;
    }
    Report("altitude worksheet, general case: h", dh, refused);
    Report("altitude worksheet, general case: A cos h", dA, refused);
    EXPECT_LT(dh.Rms(), 0.5);
    EXPECT_LT(dA.Rms(), 0.5);
}

// --- the azimuth-and-distance worksheet ---

struct Pair {
    const char* name;
    Angle lat, lon, latOr, lonOr;
};

azimuth_distance::Inputs Typing(const Pair& p) {
    return {Box(p.lat.deg),   Box(p.lat.min),   p.lat.name,   Box(p.lon.deg),   Box(p.lon.min),   p.lon.name,
            Box(p.latOr.deg), Box(p.latOr.min), p.latOr.name, Box(p.lonOr.deg), Box(p.lonOr.min), p.lonOr.name};
}

// A place typed as tenths of a minute of latitude and longitude with their letters.
struct TypedPlace {
    long lat, lon;
    bool south, west;
};
azimuth_distance::Inputs Typing(const TypedPlace& from, const TypedPlace& to) {
    const auto [lat, latMin] = Boxes(from.lat);
    const auto [lon, lonMin] = Boxes(from.lon);
    const auto [latOr, latOrMin] = Boxes(to.lat);
    const auto [lonOr, lonOrMin] = Boxes(to.lon);
    return {lat,   latMin,   from.south ? u"S" : u"N", lon,   lonMin,   from.west ? u"W" : u"E",
            latOr, latOrMin, to.south ? u"S" : u"N",   lonOr, lonOrMin, to.west ? u"W" : u"E"};
}

// A latitude as the spherical task reduces it, signed.
double Signed(const solution::Reduced& lat, bool south) { return south ? -lat.Angle() : lat.Angle(); }

const Pair kWorkedExample{"worked_example", {35, 40, u"N"}, {10, 30, u"W"}, {40, 15, u"N"}, {5, 20, u"E"}};

class SphereCases : public ::testing::TestWithParam<Pair> {};

// Everyday pairs on the sphere, after the worked example: the distance within a mile
// and the azimuth within a few minutes of the truth on the reduced latitudes.
TEST_P(SphereCases, GiveTheTrueAnswer) {
    const Pair& p = GetParam();
    azimuth_distance::Values v;
    azimuth_distance::SolveSpherical(Typing(kWorkedExample), v);
    const azimuth_distance::Inputs in = Typing(p);
    const auto r = azimuth_distance::SolveSpherical(in, v);
    EXPECT_FALSE(r.status.complaint) << static_cast<int>(r.status.text);
    ASSERT_TRUE(r.lat && r.latOr && r.miles);
    const Course truth = TrueCourse(Signed(*r.lat, p.lat.name == Letters(u"S")), p.lon.Signed(u"W"),
                                    Signed(*r.latOr, p.latOr.name == Letters(u"S")), p.lonOr.Signed(u"W"));
    EXPECT_NEAR(*r.miles, truth.distance * 60, 1.0);
    const auto az = Circular(Value(r.a), r.aName);
    ASSERT_TRUE(az.has_value());
    EXPECT_NEAR(ArcMinutes(*az, truth.azimuth), 0, 3.0) << "A " << *az << " truth " << truth.azimuth;
}

INSTANTIATE_TEST_SUITE_P(
    AzimuthDistance, SphereCases,
    ::testing::Values(
        kWorkedExample,
        Pair{"same_meridian_north", {50, 0, u"N"}, {10, 0, u"E"}, {55, 0, u"N"}, {10, 0, u"E"}},
        Pair{"same_meridian_south", {50, 0, u"N"}, {10, 0, u"W"}, {45, 0, u"N"}, {10, 0, u"W"}},
        Pair{"landmark_on_equator", {10, 0, u"N"}, {20, 0, u"E"}, {0, 0, u"N"}, {25, 0, u"E"}},
        Pair{"observer_on_equator", {0, 0, u"S"}, {20, 0, u"E"}, {5, 0, u"N"}, {25, 0, u"E"}},
        Pair{"over_90_of_longitude", {10, 0, u"N"}, {0, 0, u"E"}, {20, 0, u"N"}, {120, 0, u"E"}},
        Pair{"across_180", {40, 0, u"N"}, {170, 0, u"E"}, {41, 0, u"N"}, {170, 0, u"W"}},
        Pair{"across_180_westward", {40, 0, u"S"}, {170, 0, u"W"}, {38, 0, u"S"}, {175, 0, u"E"}},
        Pair{"contrary_names", {10, 0, u"N"}, {30, 0, u"W"}, {15, 0, u"S"}, {20, 0, u"W"}},
        Pair{"contrary_far", {35, 0, u"N"}, {140, 0, u"E"}, {33, 50, u"S"}, {151, 10, u"E"}},
        Pair{"beyond_90_of_arc", {50, 0, u"N"}, {0, 0, u"E"}, {30, 0, u"S"}, {100, 0, u"E"}},
        // fractions as the worksheets' forms tests type them, with a point or a comma;
        // latitudes in degrees with a fraction, reduced by the row of their whole degree
        Pair{"fractions", {35, 40.5, u"N"}, {10, 30.5, u"W"}, {40, 15.5, u"N"}, {5, 20.5, u"E"}},
        Pair{"degrees_with_a_fraction", {35.5, 40, u"N"}, {10, 30, u"W"}, {40.25, 0, u"N"}, {5, 20, u"E"}}),
    rt::testing::RowName{});

// Random pairs on the sphere: latitudes to 75 degrees of either name, any longitudes.
TEST(Reference, RandomPairsOnTheSphere) {
    azimuth_distance::Values v;
    std::mt19937 rng(1215);
    std::uniform_int_distribution<long> lat(0, 75 * 600), lon(0, 180 * 600);
    std::bernoulli_distribution coin;
    Spread dd, dA;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const long L1 = lat(rng), G1 = lon(rng), L2 = lat(rng), G2 = lon(rng);
        const bool s1 = coin(rng), w1 = coin(rng), s2 = coin(rng), w2 = coin(rng);
        const azimuth_distance::Inputs in = Typing({L1, G1, s1, w1}, {L2, G2, s2, w2});
        const auto r = azimuth_distance::SolveSpherical(in, v);
        if (r.status.complaint) {
            ++refused;
            EXPECT_FALSE(r.miles.has_value()) << static_cast<int>(r.status.text);
            continue;
        }
        ASSERT_TRUE(r.lat && r.latOr && r.miles) << i;
        const double lat1 = Signed(*r.lat, s1), lat2 = Signed(*r.latOr, s2);
        const Course truth = TrueCourse(lat1, w1 ? -AngleOf(G1) : AngleOf(G1), lat2, w2 ? -AngleOf(G2) : AngleOf(G2));
        const double ed = *r.miles - truth.distance * 60;
        dd.Add(ed);
        const auto az = Circular(Value(r.a), r.aName);
        ASSERT_TRUE(az.has_value()) << i;
        const double ea = ArcMinutes(*az, truth.azimuth) * std::sin(truth.distance * kRad);  // across the way
        dA.Add(ea);
        const std::string where = "from " + std::to_string(lat1) + " " + std::to_string(AngleOf(G1)) +
                                  (w1 ? "W" : "E") + " to " + std::to_string(lat2) + " " +
                                  std::to_string(AngleOf(G2)) + (w2 ? "W" : "E");
        EXPECT_LT(std::fabs(ed), 3.0) << where << " miles " << *r.miles << " truth " << truth.distance * 60;
        EXPECT_LT(std::fabs(ea), 3.0) << where << " A " << *az << " truth " << truth.azimuth;
    }
    Report("azimuth and distance, sphere: D (miles)", dd, refused);
    Report("azimuth and distance, sphere: A sin D", dA, refused);
    EXPECT_LT(dd.Rms(), 0.5);
    EXPECT_LT(dA.Rms(), 0.5);
}

// The geodesic's distance (miles) and azimuth between two places in signed degrees.
struct Geodesic {
    double miles, azimuth;
};
Geodesic TrueGeodesic(double lat1, double lon1, double lat2, double lon2) {
    double s12 = 0, az1 = 0, az2 = 0;
    Krasovsky().Inverse(lat1, lon1, lat2, lon2, s12, az1, az2);
    return {s12 / 1852, az1 < 0 ? az1 + 360 : az1};
}

class EllipsoidCases : public ::testing::TestWithParam<Pair> {};

// Everyday pairs of the corrected task after the worked example: Dг within a mile of the
// geodesic, Аг within its display's rounding (0.1 degree) and the sphere's precision.
TEST_P(EllipsoidCases, GiveTheGeodesic) {
    const Pair& p = GetParam();
    azimuth_distance::Values v;
    azimuth_distance::SolveCorrected(Typing(kWorkedExample), v);
    const auto r = azimuth_distance::SolveCorrected(Typing(p), v);
    EXPECT_FALSE(r.status.complaint) << static_cast<int>(r.status.text);
    ASSERT_EQ(r.correction.kind, azimuth_distance::Correction::Kind::Full);
    const Geodesic truth = TrueGeodesic(p.lat.Signed(u"S"), p.lon.Signed(u"W"), p.latOr.Signed(u"S"),
                                        p.lonOr.Signed(u"W"));
    EXPECT_NEAR(r.correction.miles, truth.miles, 1.0);
    EXPECT_NEAR(ArcMinutes(r.correction.corrected, truth.azimuth), 0, 3.0 + 0.5 / std::sin(truth.miles / 60 * kRad))
        << "Аг " << r.correction.corrected << " geodesic " << truth.azimuth;
}

INSTANTIATE_TEST_SUITE_P(
    AzimuthDistance, EllipsoidCases,
    ::testing::Values(
        // the geodesic: 65° 8.8'
        kWorkedExample,
        Pair{"landmark_on_equator", {5, 0, u"N"}, {30, 0, u"E"}, {0, 0, u"N"}, {38, 0, u"E"}},
        Pair{"same_meridian", {50, 0, u"N"}, {10, 0, u"E"}, {55, 0, u"N"}, {10, 0, u"E"}},
        Pair{"contrary_names", {10, 0, u"N"}, {30, 0, u"W"}, {8, 0, u"S"}, {25, 0, u"W"}},
        Pair{"across_180", {50, 0, u"N"}, {175, 0, u"E"}, {45, 0, u"N"}, {170, 0, u"W"}},
        Pair{"southern", {33, 50, u"S"}, {151, 10, u"E"}, {37, 50, u"S"}, {144, 55, u"E"}},
        Pair{"fractions", {35, 40.5, u"N"}, {10, 30.5, u"W"}, {40, 15.5, u"N"}, {5, 20.5, u"E"}},
        Pair{"degrees_with_a_fraction", {35.5, 40, u"N"}, {10, 30, u"W"}, {40.25, 0, u"N"}, {5, 20, u"E"}}),
    rt::testing::RowName{});

// Random pairs of the corrected task against the geodesic on the Krasovsky ellipsoid:
// distances up to about 1200 miles, the reach of the method's corrections.
TEST(Reference, RandomPairsOnTheEllipsoid) {
    azimuth_distance::Values v;
    std::mt19937 rng(298);
    std::uniform_int_distribution<long> lat(0, 70 * 600), lon(0, 180 * 600), step(-20 * 600, 20 * 600);
    std::bernoulli_distribution coin;
    Spread dd, dA, dSphere;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const long L1 = lat(rng), G1 = lon(rng);
        const bool s1 = coin(rng), w1 = coin(rng);
        const double lat1 = s1 ? -AngleOf(L1) : AngleOf(L1), lon1 = w1 ? -AngleOf(G1) : AngleOf(G1);
        double lat2 = lat1 + AngleOf(step(rng)) / 2, lon2 = lon1 + AngleOf(step(rng)) / 2;
        if (std::fabs(lat2) > 75) continue;
        lon2 = std::remainder(lon2, 360);
        const long L2 = std::lround(std::fabs(lat2) * 600), G2 = std::lround(std::fabs(lon2) * 600);
        lat2 = std::copysign(AngleOf(L2), lat2);
        lon2 = std::copysign(AngleOf(G2), lon2);
        const auto r = azimuth_distance::SolveCorrected(Typing({L1, G1, s1, w1}, {L2, G2, lat2 < 0, lon2 < 0}), v);
        const Geodesic truth = TrueGeodesic(lat1, lon1, lat2, lon2);
        if (r.status.complaint) {
            ++refused;
            EXPECT_EQ(r.correction.kind, azimuth_distance::Correction::Kind::None);
            continue;
        }
        if (truth.miles < 60) continue;  // the corrections are for longer distances
        ASSERT_EQ(r.correction.kind, azimuth_distance::Correction::Kind::Full) << i;
        const double ed = r.correction.miles - truth.miles;
        const double ea = ArcMinutes(r.correction.corrected, truth.azimuth);
        dd.Add(ed);
        dA.Add(ea);
        const auto sphere = Circular(Value(r.a), r.aName);
        if (sphere) dSphere.Add(ArcMinutes(*sphere, truth.azimuth));
        const std::string where = "from " + std::to_string(lat1) + " " + std::to_string(lon1) + " to " +
                                  std::to_string(lat2) + " " + std::to_string(lon2);
        EXPECT_LT(std::fabs(ed), 3.0) << where << " Dг " << r.correction.miles << " geodesic " << truth.miles;
        // Аг is shown to 0.1 degree; the spherical azimuth is good to half a minute across
        // the way
        EXPECT_LT(std::fabs(ea), 3.0 + 0.5 / std::sin(truth.miles / 60 * kRad))
            << where << " Аг " << r.correction.corrected << " geodesic " << truth.azimuth;
    }
    Report("corrected task: Dг (miles) against the geodesic", dd, refused);
    Report("corrected task: Аг against the geodesic", dA, refused);
    Report("corrected task: spherical A against the geodesic", dSphere, refused);
    EXPECT_LT(dd.Rms(), 0.3);
    EXPECT_LT(dA.Rms(), dSphere.Rms());
}

// --- the coordinates worksheet ---

struct Start {
    const char* name;
    Angle lat, lon;
    double az, azMin;
    const char16_t* azName;
    double miles;
};

coordinates::Inputs Typing(const Start& s) {
    return {Box(s.lat.deg), Box(s.lat.min), s.lat.name, Box(s.lon.deg), Box(s.lon.min), s.lon.name,
            Box(s.az),      Box(s.azMin),   s.azName,   Box(s.miles)};
}

// The found place as the solution shows it (before the latitude is restored).
struct Found {
    double lat, lon;
};
std::optional<Found> FoundPlace(const coordinates::Result& r) {
    if (!r.latOrRow || !r.latOrName || !r.lonOr) return std::nullopt;
    const double lat = *Value(r.latOrRow) * (*r.latOrName == u"S" ? -1 : 1);
    const double lon = (r.lonOr->degrees + r.lonOr->minutes / 60) * (r.lonOr->name == u"W" ? -1 : 1);
    return Found{lat, lon};
}

class CoordinateCases : public ::testing::TestWithParam<Start> {};

// Everyday bearings: the found place (before the latitude is restored) within a few
// minutes of the great circle's end from the reduced latitude.
TEST_P(CoordinateCases, GiveTheTrueAnswer) {
    const Start& s = GetParam();
    const auto r = coordinates::Solve(Typing(s));
    EXPECT_EQ(r.status.text, solution::Say::Nothing) << static_cast<int>(r.status.text);
    ASSERT_TRUE(r.lat.has_value());
    const double lat = Signed(*r.lat, s.lat.name == Letters(u"S"));
    const double az = r.quadrant ? *Circular(Value(r.quadrant->angle), r.quadrant->name)
                                 : *Circular(s.az + s.azMin / 60, Letters(s.azName));
    const Place truth = TruePlace(lat, s.lon.Signed(u"W"), az, s.miles / 60);
    const auto found = FoundPlace(r);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(ArcMinutes(found->lat, truth.lat), 0, 3.0) << "φ* " << found->lat << " truth " << truth.lat;
    EXPECT_NEAR(ArcMinutes(found->lon, truth.lon) * std::cos(truth.lat * kRad), 0, 3.0)
        << "λ* " << found->lon << " truth " << truth.lon;
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateCases,
    ::testing::Values(
        Start{"worked_example", {35, 40, u"N"}, {10, 30, u"W"}, 65, 8.1, u"", 797.9},
        Start{"due_east", {50, 0, u"N"}, {10, 0, u"E"}, 90, 0, u"", 300},
        Start{"due_west", {50, 0, u"N"}, {10, 0, u"E"}, 270, 0, u"", 300},
        Start{"due_north", {50, 0, u"N"}, {10, 0, u"E"}, 360, 0, u"", 300},
        Start{"due_south", {50, 0, u"N"}, {10, 0, u"E"}, 180, 0, u"", 300},
        Start{"no_distance", {50, 0, u"N"}, {10, 0, u"E"}, 45, 0, u"", 0},
        Start{"due_east_no_distance", {50, 0, u"N"}, {10, 0, u"E"}, 90, 0, u"", 0},
        Start{"a_quarter_of_the_globe", {50, 0, u"N"}, {10, 0, u"E"}, 30, 0, u"NE", 5400},
        Start{"beyond_a_quarter", {50, 0, u"N"}, {10, 0, u"E"}, 30, 0, u"SE", 6000},
        Start{"beyond_a_quarter_same_side", {50, 0, u"N"}, {10, 0, u"E"}, 30, 0, u"NW", 7000},
        Start{"across_the_equator", {10, 0, u"N"}, {20, 0, u"W"}, 20, 0, u"SE", 900},
        Start{"over_the_pole", {80, 0, u"N"}, {0, 0, u"E"}, 10, 0, u"NE", 1200},
        Start{"southern", {33, 50, u"S"}, {151, 10, u"E"}, 120, 0, u"", 600},
        // fractions as the worksheets' forms tests type them, with a point or a comma
        Start{"fractions", {35, 40.5, u"N"}, {10, 30.5, u"W"}, 65, 8.1, u"", 797.9},
        Start{"degrees_with_a_fraction", {35.5, 40, u"N"}, {10, 30, u"W"}, 65, 8.1, u"", 797.9},
        // a short distance: a six-digit T(90 - D)
        Start{"short_distance", {35, 40, u"N"}, {10, 30, u"W"}, 45, 0, u"", 50}),
    rt::testing::RowName{});

// Random bearings: latitudes to 75 degrees of either name, any azimuth, distances to
// 6000 miles.
TEST(Reference, RandomBearingsOfTheCoordinatesWorksheet) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<long> lat(0, 75 * 600), lon(0, 180 * 600), azimuth(0, 360 * 600 - 1),
        miles(10, 60000);
    std::bernoulli_distribution coin;
    Spread dLat, dLon;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const long L = lat(rng), G = lon(rng), Z = azimuth(rng);
        const double m = miles(rng) / 10.0;
        const bool south = coin(rng), west = coin(rng);
        const auto [latDeg, latMin] = Boxes(L);
        const auto [lonDeg, lonMin] = Boxes(G);
        const auto [azDeg, azMin] = Boxes(Z);
        const auto r = coordinates::Solve(
            {latDeg, latMin, south ? u"S" : u"N", lonDeg, lonMin, west ? u"W" : u"E", azDeg, azMin, u"", Box(m)});
        if (r.status.complaint) {
            ++refused;
            EXPECT_FALSE(r.latOr.has_value()) << static_cast<int>(r.status.text);
            continue;
        }
        ASSERT_TRUE(r.lat.has_value()) << i;
        const double latR = Signed(*r.lat, south);
        const Place truth = TruePlace(latR, west ? -AngleOf(G) : AngleOf(G), AngleOf(Z), m / 60);
        const auto found = FoundPlace(r);
        ASSERT_TRUE(found.has_value()) << i;
        const double e1 = ArcMinutes(found->lat, truth.lat);
        const double e2 = ArcMinutes(found->lon, truth.lon) * std::cos(truth.lat * kRad);
        dLat.Add(e1);
        dLon.Add(e2);
        const std::string where = "from " + std::to_string(latR) + " " + std::to_string(AngleOf(G)) +
                                  (west ? "W" : "E") + " A " + std::to_string(AngleOf(Z)) + " D " +
                                  std::to_string(m);
        EXPECT_LT(std::fabs(e1), 3.0) << where << " φ* " << found->lat << " truth " << truth.lat;
        // Within half a degree of east or west the method's own precision is a few minutes
        EXPECT_LT(std::fabs(e2), 6.0) << where << " λ* " << found->lon << " truth " << truth.lon;
    }
    Report("coordinates worksheet: φ*", dLat, refused);
    Report("coordinates worksheet: λ* cos φ*", dLon, refused);
    EXPECT_LT(dLat.Rms(), 0.5);
    EXPECT_LT(dLon.Rms(), 0.5);
}

}  // namespace
