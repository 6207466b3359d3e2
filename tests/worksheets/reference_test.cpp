// The worksheets' answers against independent references: exact spherical
// trigonometry, and GeographicLib's geodesic on the Krasovsky ellipsoid for the
// corrected task. Tables of everyday cases first, then random sights and pairs: each
// answer shown lies within the method's own precision of the truth, or the status
// line complains and no answer is shown.
#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "landmark_support.h"
#include "vizat4_support.h"

namespace {

using landmark_test::Bearing;
using landmark_test::Positions;

constexpr double kRad = M_PI / 180;

// --- references ---

// Altitude and circular azimuth of a body; latitudes north and hour angles west positive.
struct Sight {
    double h, azimuth;
};
Sight TrueSight(double lat, double dec, double hourWest) {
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
Course TrueCourse(double lat1, double lon1, double lat2, double lon2) {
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
Place TruePlace(double lat, double lon, double azimuth, double distance) {
    const double f = lat * kRad, a = azimuth * kRad, d = distance * kRad;
    const double f2 = std::asin(std::sin(f) * std::cos(d) + std::cos(f) * std::sin(d) * std::cos(a));
    const double dl = std::atan2(std::sin(a) * std::sin(d) * std::cos(f), std::cos(d) - std::sin(f) * std::sin(f2));
    return {f2 / kRad, std::remainder(lon + dl / kRad, 360)};
}

const GeographicLib::Geodesic& Krasovsky() {
    static const GeographicLib::Geodesic g(6378245.0, 1 / 298.3);
    return g;
}

// --- reading and typing ---

// Difference of two angles in minutes of arc, the short way round.
double ArcMinutes(double a, double b) { return std::remainder(a - b, 360) * 60; }

// An angle as a worksheet shows it: degrees (a minus sign below 0) and minutes with "'".
std::optional<double> Shown(const rt::Label& degrees, const rt::Label& minutes) {
    QString d = degrees.Caption(), m = minutes.Caption();
    if (d.isEmpty() || !m.endsWith('\'')) return std::nullopt;
    m.chop(1);
    const bool below = d.startsWith('-');
    if (below) d.remove(0, 1);
    if (!rt::IsNumeric(d) || !rt::IsNumeric(m)) return std::nullopt;
    const double v = rt::Val(d) + rt::Val(m) / 60;
    return below ? -v : v;
}

// The circular azimuth of a quadrant angle and its name.
std::optional<double> Circular(double quadrant, const QString& name) {
    if (name == "NE") return quadrant;
    if (name == "SE") return 180 - quadrant;
    if (name == "SW") return 180 + quadrant;
    if (name == "NW") return 360 - quadrant;
    return std::nullopt;
}

// An angle typed as whole degrees and minutes to 0.1, from a count of tenths of a minute.
void TypeAngle(rt::TextBox& degrees, rt::TextBox& minutes, long tenths) {
    degrees.SetText(rt::Str(static_cast<double>(tenths / 600)));
    minutes.SetText(rt::Str(static_cast<double>(tenths % 600) / 10));
}
double AngleOf(long tenths) { return tenths / 600.0; }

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

class Reference : public worksheet_test::WorksheetTest {};

// --- the altitude worksheet ---

struct Body {
    const char* name;
    vizat4_test::Case c;
    vizat4_test::Inputs in;
    bool previous;  // computed after the worked example
};
void PrintTo(const Body& b, std::ostream* os) { *os << b.name; }

double Signed(const QString& deg, const QString& min, const QString& letter, const char* negative) {
    const double v = rt::Val(deg) + rt::Val(min) / 60;
    return letter == negative ? -v : v;
}

class AltitudeCases : public Reference, public ::testing::WithParamInterface<Body> {};

// Everyday sights, among them the zero angles, each after the worked example where the
// earlier click could show through: h and A within a minute of the truth.
TEST_P(AltitudeCases, GiveTheTrueAnswer) {
    const Body& b = GetParam();
    vizat4& f = vizat4_test::OpenCase(b.c);
    if (b.previous) {
        vizat4_test::TypeInputs(f, {"50", "0", "N", "20", "0", "N", b.c == vizat4_test::Case::HourAngle90 ? "90" : "30",
                                    "0", "W"});
        vizat4_test::Compute(f, b.c);
    }
    vizat4_test::TypeInputs(f, b.in);
    vizat4_test::Compute(f, b.c);
    const Sight truth = TrueSight(Signed(b.in.latDeg, b.in.latMin, b.in.latLetter, "S"),
                                  Signed(b.in.decDeg, b.in.decMin, b.in.decLetter, "S"),
                                  Signed(b.in.haDeg, b.in.haMin, b.in.haLetter, "E"));
    EXPECT_EQ(f.Label56.ForeColor(), rt::PaletteColor(4)) << f.Label56.Caption().toStdString();
    const auto h = Shown(f.Label38, f.Label36);
    ASSERT_TRUE(h.has_value());
    EXPECT_NEAR(ArcMinutes(*h, truth.h), 0, 1.0) << "h " << *h << " truth " << truth.h;
    if (std::fabs(truth.h) < 89) {
        const auto a = Shown(f.Label35, f.Label33);
        ASSERT_TRUE(a.has_value());
        const auto az = Circular(*a, f.Label43.Caption());
        ASSERT_TRUE(az.has_value()) << f.Label43.Caption().toStdString();
        EXPECT_NEAR(ArcMinutes(*az, truth.azimuth), 0, 1.0) << "A " << *az << " truth " << truth.azimuth;
    }
}

using vizat4_test::Case;
INSTANTIATE_TEST_SUITE_P(
    Vizat4, AltitudeCases,
    ::testing::Values(
        Body{"worked_example", Case::General, {"50", "0", "N", "20", "0", "N", "30", "0", "W"}, false},
        Body{"declination_0", Case::General, {"50", "0", "N", "0", "0", "N", "30", "0", "W"}, true},
        Body{"meridian_t_0", Case::General, {"50", "0", "N", "20", "0", "N", "0", "0", "W"}, true},
        Body{"meridian_north_of_zenith", Case::General, {"20", "0", "N", "40", "0", "N", "0", "0", "E"}, true},
        Body{"meridian_contrary", Case::General, {"50", "0", "N", "20", "0", "S", "0", "0", "W"}, true},
        Body{"equator_observer", Case::General, {"0", "0", "N", "20", "0", "N", "30", "0", "W"}, true},
        // x is φ here: the general case warns, the x = φ case answers
        Body{"equator_both", Case::XEqualsLatitude, {"0", "0", "N", "0", "0", "N", "30", "0", "E"}, true},
        Body{"below_horizon", Case::General, {"50", "0", "N", "20", "0", "S", "70", "0", "W"}, true},
        Body{"below_horizon_same_names", Case::General, {"50", "0", "N", "20", "0", "N", "150", "0", "E"}, true},
        Body{"contrary_past_90_north", Case::General, {"40", "0", "N", "1", "0", "S", "100", "0", "W"}, true},
        Body{"t_180", Case::General, {"60", "0", "N", "40", "0", "N", "180", "0", "W"}, true},
        Body{"southern_observer", Case::General, {"33", "50", "S", "15", "10", "S", "45", "20", "E"}, true},
        Body{"t90_observer_on_equator", Case::HourAngle90, {"0", "0", "N", "20", "0", "N", "90", "0", "W"}, true},
        Body{"t90_body_on_equator", Case::HourAngle90, {"50", "0", "N", "0", "0", "N", "90", "0", "W"}, true},
        Body{"t90_contrary", Case::HourAngle90, {"50", "0", "N", "20", "0", "S", "90", "0", "E"}, true},
        Body{"x_equals_latitude", Case::XEqualsLatitude, {"50", "30", "N", "40", "0", "N", "46", "14", "W"}, true}),
    rt::testing::RowName{});

// Random sights of the general case: a few thousand, latitudes to 80 and declinations
// to 70 degrees of either name, hour angles of either side up to 180.
TEST_F(Reference, RandomSightsOfTheGeneralCase) {
    vizat4& f = vizat4_test::OpenCase(Case::General);
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<long> lat(0, 80 * 600), dec(0, 70 * 600), hour(0, 180 * 600);
    std::bernoulli_distribution coin;
    Spread dh, dA;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const long L = lat(rng), D = dec(rng), T = hour(rng);
        const bool south = coin(rng), decSouth = coin(rng), east = coin(rng);
        TypeAngle(f.Text1, f.Text2, L);
        TypeAngle(f.Text4, f.Text5, D);
        TypeAngle(f.Text7, f.Text8, T);
        f.Text3.SetText(south ? "S" : "N");
        f.Text6.SetText(decSouth ? "S" : "N");
        f.Text9.SetText(east ? "E" : "W");
        vizat4_test::Compute(f, Case::General);
        const Sight truth = TrueSight(south ? -AngleOf(L) : AngleOf(L), decSouth ? -AngleOf(D) : AngleOf(D),
                                      east ? -AngleOf(T) : AngleOf(T));
        const auto h = Shown(f.Label38, f.Label36);
        if (f.Label56.ForeColor() == rt::PaletteColor(12)) {
            ++refused;
            EXPECT_FALSE(h.has_value() && std::fabs(ArcMinutes(*h, truth.h)) > 2)
                << "a wrong h beside the complaint " << f.Label56.Caption().toStdString();
            continue;
        }
        ASSERT_TRUE(h.has_value()) << i;
        const double eh = ArcMinutes(*h, truth.h);
        dh.Add(eh);
        const auto a = Shown(f.Label35, f.Label33);
        ASSERT_TRUE(a.has_value()) << i;
        const auto az = Circular(*a, f.Label43.Caption());
        ASSERT_TRUE(az.has_value()) << i;
        const double ea = ArcMinutes(*az, truth.azimuth) * std::cos(truth.h * kRad);  // across the sky
        dA.Add(ea);
        EXPECT_LT(std::fabs(eh), 3.0) << "φ " << AngleOf(L) << (south ? "S" : "N") << " δ " << AngleOf(D)
                                      << (decSouth ? "S" : "N") << " t " << AngleOf(T) << (east ? "E" : "W")
                                      << " h " << *h << " truth " << truth.h << " x " << f.Label21.Caption().toStdString() << " y " << f.Label32.Caption().toStdString();
        EXPECT_LT(std::fabs(ea), 3.0) << "x " << f.Label21.Caption().toStdString() << " y " << f.Label32.Caption().toStdString() << " φ " << AngleOf(L) << (south ? "S" : "N") << " δ " << AngleOf(D)
                                      << (decSouth ? "S" : "N") << " t " << AngleOf(T) << (east ? "E" : "W")
                                      << " A " << *az << " truth " << truth.azimuth;
    }
    Report("altitude worksheet, general case: h", dh, refused);
    Report("altitude worksheet, general case: A cos h", dA, refused);
    EXPECT_LT(dh.Rms(), 0.5);
    EXPECT_LT(dA.Rms(), 0.5);
}

// --- the azimuth-and-distance worksheet ---

// The reduced latitude that the worksheet shows in a row: typed degrees, reduced minutes
// (below 0 just off the equator, in the other hemisphere).
double ReducedLatitude(const rt::Label& degrees, const rt::Label& minutes) {
    QString m = minutes.Caption();
    m.chop(1);
    return rt::Val(degrees.Caption()) + rt::Val(m) / 60;
}

struct Pair {
    const char* name;
    Positions in;
};
void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

double SignedLat(const QString& d, const QString& m, const QString& ns) { return Signed(d, m, ns, "S"); }
double SignedLon(const QString& d, const QString& m, const QString& ew) { return Signed(d, m, ew, "W"); }

// A place typed as tenths of a minute of latitude and longitude with their letters.
struct TypedPlace {
    long lat, lon;
    bool south, west;
};
void TypePair(vizat5& f, const TypedPlace& from, const TypedPlace& to) {
    TypeAngle(f.Text1, f.Text2, from.lat);
    TypeAngle(f.Text4, f.Text5, from.lon);
    TypeAngle(f.Text7, f.Text8, to.lat);
    TypeAngle(f.Text10, f.Text11, to.lon);
    f.Text3.SetText(from.south ? "S" : "N");
    f.Text6.SetText(from.west ? "W" : "E");
    f.Text9.SetText(to.south ? "S" : "N");
    f.Text12.SetText(to.west ? "W" : "E");
}

class SphereCases : public Reference, public ::testing::WithParamInterface<Pair> {};

// Everyday pairs on the sphere, after the worked example: the distance within a mile
// and the azimuth within a few minutes of the truth on the reduced latitudes.
TEST_P(SphereCases, GiveTheTrueAnswer) {
    const Positions& p = GetParam().in;
    vizat5& f = landmark_test::OpenAzimuthDistance();
    landmark_test::TypePositions(f, {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"});
    landmark_test::Compute(f);
    landmark_test::TypePositions(f, p);
    landmark_test::Compute(f);
    EXPECT_EQ(f.Label56.ForeColor(), rt::PaletteColor(4)) << f.Label56.Caption().toStdString();
    const double lat1 = ReducedLatitude(f.Label23, f.Label24) * (p.ns == "S" ? -1 : 1);
    const double lat2 = ReducedLatitude(f.Label18, f.Label26) * (p.nsOr == "S" ? -1 : 1);
    const Course truth = TrueCourse(lat1, SignedLon(p.lon, p.lonMin, p.ew), lat2, SignedLon(p.lonOr, p.lonOrMin, p.ewOr));
    QString miles = f.Label60.Caption();
    ASSERT_TRUE(miles.startsWith("= ") && miles.endsWith(QStringLiteral(" мили"))) << miles.toStdString();
    miles = miles.mid(2, miles.size() - 2 - 5);
    EXPECT_NEAR(rt::Val(miles), truth.distance * 60, 1.0);
    const auto a = Shown(f.Label35, f.Label43);
    ASSERT_TRUE(a.has_value());
    const auto az = Circular(*a, f.Label33.Caption());
    ASSERT_TRUE(az.has_value()) << f.Label33.Caption().toStdString();
    EXPECT_NEAR(ArcMinutes(*az, truth.azimuth), 0, 3.0) << "A " << *az << " truth " << truth.azimuth;
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, SphereCases,
    ::testing::Values(
        Pair{"worked_example", {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"}},
        Pair{"same_meridian_north", {"50", "0", "N", "10", "0", "E", "55", "0", "N", "10", "0", "E"}},
        Pair{"same_meridian_south", {"50", "0", "N", "10", "0", "W", "45", "0", "N", "10", "0", "W"}},
        Pair{"landmark_on_equator", {"10", "0", "N", "20", "0", "E", "0", "0", "N", "25", "0", "E"}},
        Pair{"observer_on_equator", {"0", "0", "S", "20", "0", "E", "5", "0", "N", "25", "0", "E"}},
        Pair{"over_90_of_longitude", {"10", "0", "N", "0", "0", "E", "20", "0", "N", "120", "0", "E"}},
        Pair{"across_180", {"40", "0", "N", "170", "0", "E", "41", "0", "N", "170", "0", "W"}},
        Pair{"across_180_westward", {"40", "0", "S", "170", "0", "W", "38", "0", "S", "175", "0", "E"}},
        Pair{"contrary_names", {"10", "0", "N", "30", "0", "W", "15", "0", "S", "20", "0", "W"}},
        Pair{"contrary_far", {"35", "0", "N", "140", "0", "E", "33", "50", "S", "151", "10", "E"}},
        Pair{"beyond_90_of_arc", {"50", "0", "N", "0", "0", "E", "30", "0", "S", "100", "0", "E"}}),
    rt::testing::RowName{});

// Random pairs on the sphere: latitudes to 75 degrees of either name, any longitudes.
TEST_F(Reference, RandomPairsOnTheSphere) {
    vizat5& f = landmark_test::OpenAzimuthDistance();
    std::mt19937 rng(1215);
    std::uniform_int_distribution<long> lat(0, 75 * 600), lon(0, 180 * 600);
    std::bernoulli_distribution coin;
    Spread dd, dA;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        const long L1 = lat(rng), G1 = lon(rng), L2 = lat(rng), G2 = lon(rng);
        const bool s1 = coin(rng), w1 = coin(rng), s2 = coin(rng), w2 = coin(rng);
        TypePair(f, {L1, G1, s1, w1}, {L2, G2, s2, w2});
        landmark_test::Compute(f);
        if (f.Label56.ForeColor() == rt::PaletteColor(12)) {
            ++refused;
            EXPECT_TRUE(f.Label60.Caption().isEmpty()) << f.Label56.Caption().toStdString();
            continue;
        }
        const double lat1 = ReducedLatitude(f.Label23, f.Label24) * (s1 ? -1 : 1);
        const double lat2 = ReducedLatitude(f.Label18, f.Label26) * (s2 ? -1 : 1);
        const Course truth = TrueCourse(lat1, w1 ? -AngleOf(G1) : AngleOf(G1), lat2, w2 ? -AngleOf(G2) : AngleOf(G2));
        QString miles = f.Label60.Caption();
        miles = miles.mid(2, miles.size() - 2 - 5);
        ASSERT_TRUE(rt::IsNumeric(miles)) << i;
        const double ed = rt::Val(miles) - truth.distance * 60;
        dd.Add(ed);
        const auto a = Shown(f.Label35, f.Label43);
        ASSERT_TRUE(a.has_value()) << i;
        const auto az = Circular(*a, f.Label33.Caption());
        ASSERT_TRUE(az.has_value()) << i;
        const double ea = ArcMinutes(*az, truth.azimuth) * std::sin(truth.distance * kRad);  // across the way
        dA.Add(ea);
        const std::string where = "from " + std::to_string(lat1) + " " + std::to_string(AngleOf(G1)) +
                                  (w1 ? "W" : "E") + " to " + std::to_string(lat2) + " " +
                                  std::to_string(AngleOf(G2)) + (w2 ? "W" : "E");
        EXPECT_LT(std::fabs(ed), 3.0) << where << " miles " << rt::Val(miles) << " truth " << truth.distance * 60;
        EXPECT_LT(std::fabs(ea), 3.0) << where << " A " << *az << " truth " << truth.azimuth;
    }
    Report("azimuth and distance, sphere: D (miles)", dd, refused);
    Report("azimuth and distance, sphere: A sin D", dA, refused);
    EXPECT_LT(dd.Rms(), 0.5);
    EXPECT_LT(dA.Rms(), 0.5);
}

// The geodesic's distance and azimuth of a pair typed as degrees, minutes and letters.
struct Geodesic {
    double miles, azimuth;
};
Geodesic TrueGeodesic(const Positions& p) {
    double s12 = 0, az1 = 0, az2 = 0;
    Krasovsky().Inverse(SignedLat(p.lat, p.latMin, p.ns), SignedLon(p.lon, p.lonMin, p.ew),
                        SignedLat(p.latOr, p.latOrMin, p.nsOr), SignedLon(p.lonOr, p.lonOrMin, p.ewOr), s12, az1,
                        az2);
    return {s12 / 1852, az1 < 0 ? az1 + 360 : az1};
}

// The number after the last "= " of a result line, before its unit.
double LastValue(const QString& line, const QString& unit) {
    QString v = line.mid(line.lastIndexOf("= ") + 2);
    v.chop(unit.size());
    return rt::IsNumeric(v) ? rt::Val(v) : std::nan("");
}

class EllipsoidCases : public Reference, public ::testing::WithParamInterface<Pair> {};

// Everyday pairs of the corrected task after the worked example: Dг within a mile of the
// geodesic, Аг within its display's rounding (0.1 degree) and the sphere's precision.
TEST_P(EllipsoidCases, GiveTheGeodesic) {
    const Positions& p = GetParam().in;
    vizat5& f = landmark_test::OpenCorrectedAzimuthDistance();
    landmark_test::TypePositions(f, {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"});
    landmark_test::Compute(f);
    landmark_test::TypePositions(f, p);
    landmark_test::Compute(f);
    EXPECT_EQ(f.Label56.ForeColor(), rt::PaletteColor(4)) << f.Label56.Caption().toStdString();
    const Geodesic truth = TrueGeodesic(p);
    EXPECT_NEAR(LastValue(f.Label61.Caption(), QStringLiteral(" миль")), truth.miles, 1.0)
        << f.Label61.Caption().toStdString();
    EXPECT_NEAR(ArcMinutes(LastValue(f.Label74.Caption(), QStringLiteral(" градусов")), truth.azimuth), 0,
                3.0 + 0.5 / std::sin(truth.miles / 60 * kRad))
        << f.Label74.Caption().toStdString() << " geodesic " << truth.azimuth;
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, EllipsoidCases,
    ::testing::Values(
        // the geodesic: 65° 8.8'
        Pair{"worked_example", {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"}},
        Pair{"landmark_on_equator", {"5", "0", "N", "30", "0", "E", "0", "0", "N", "38", "0", "E"}},
        Pair{"same_meridian", {"50", "0", "N", "10", "0", "E", "55", "0", "N", "10", "0", "E"}},
        Pair{"contrary_names", {"10", "0", "N", "30", "0", "W", "8", "0", "S", "25", "0", "W"}},
        Pair{"across_180", {"50", "0", "N", "175", "0", "E", "45", "0", "N", "170", "0", "W"}},
        Pair{"southern", {"33", "50", "S", "151", "10", "E", "37", "50", "S", "144", "55", "E"}}),
    rt::testing::RowName{});

// Random pairs of the corrected task against the geodesic on the Krasovsky ellipsoid:
// distances up to about 1200 miles, the reach of the method's corrections.
TEST_F(Reference, RandomPairsOnTheEllipsoid) {
    vizat5& f = landmark_test::OpenCorrectedAzimuthDistance();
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
        TypePair(f, {L1, G1, s1, w1}, {L2, G2, lat2 < 0, lon2 < 0});
        landmark_test::Compute(f);
        double s12 = 0, az1 = 0, az2 = 0;
        Krasovsky().Inverse(lat1, lon1, lat2, lon2, s12, az1, az2);
        if (f.Label56.ForeColor() == rt::PaletteColor(12)) {
            ++refused;
            EXPECT_TRUE(f.Label74.Caption().isEmpty()) << f.Label56.Caption().toStdString();
            continue;
        }
        if (s12 < 60 * 1852) continue;  // the corrections are for longer distances
        // "Dг = ... = 798.6 миль" and "Аг = (...)NE = 65.1 градусов"
        QString dLine = f.Label61.Caption(), aLine = f.Label74.Caption();
        dLine = dLine.mid(dLine.lastIndexOf("= ") + 2);
        dLine.chop(QStringLiteral(" миль").size());
        aLine = aLine.mid(aLine.lastIndexOf("= ") + 2);
        aLine.chop(QStringLiteral(" градусов").size());
        ASSERT_TRUE(rt::IsNumeric(dLine) && rt::IsNumeric(aLine)) << f.Label61.Caption().toStdString() << " | "
                                                                  << f.Label74.Caption().toStdString();
        const double ed = rt::Val(dLine) - s12 / 1852;
        const double ea = ArcMinutes(rt::Val(aLine), az1);
        dd.Add(ed);
        dA.Add(ea);
        const auto a = Shown(f.Label35, f.Label43);
        const auto sphere = a ? Circular(*a, f.Label33.Caption()) : std::nullopt;
        if (sphere) dSphere.Add(ArcMinutes(*sphere, az1));
        const std::string where = "from " + std::to_string(lat1) + " " + std::to_string(lon1) + " to " +
                                  std::to_string(lat2) + " " + std::to_string(lon2);
        EXPECT_LT(std::fabs(ed), 3.0) << where << " Dг " << rt::Val(dLine) << " geodesic " << s12 / 1852;
        // Аг is shown to 0.1 degree; the spherical azimuth is good to half a minute across
        // the way
        EXPECT_LT(std::fabs(ea), 3.0 + 0.5 / std::sin(s12 / 1852 / 60 * kRad)) << where << " Аг " << rt::Val(aLine) << " geodesic " << az1;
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
    Bearing in;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class CoordinateCases : public Reference, public ::testing::WithParamInterface<Start> {};

// Everyday bearings: the found place (before the latitude is restored) within a few
// minutes of the great circle's end from the reduced latitude.
TEST_P(CoordinateCases, GiveTheTrueAnswer) {
    const Bearing& b = GetParam().in;
    vizat3& f = landmark_test::OpenLandmarkCoordinates();
    landmark_test::TypeBearing(f, {"35", "40", "N", "10", "30", "W", "65", "8.1", "", "797.9"});
    landmark_test::Compute(f);
    landmark_test::TypeBearing(f, b);
    landmark_test::Compute(f);
    EXPECT_TRUE(f.Label56.Caption().isEmpty()) << f.Label56.Caption().toStdString();
    const double lat = ReducedLatitude(f.Label32, f.Label30) * (b.ns == "S" ? -1 : 1);
    const double az = *Circular(rt::Val(f.Text7.Text()) + rt::Val(f.Text8.Text()) / 60, f.Text9.Text());
    const Place truth = TruePlace(lat, SignedLon(b.lon, b.lonMin, b.ew), az, rt::Val(b.miles) / 60);
    QString m = f.Label69.Caption();
    m.chop(1);
    const double found = (rt::Val(f.Label68.Caption()) + rt::Val(m) / 60) * (f.Label40.Caption() == "S" ? -1 : 1);
    EXPECT_NEAR(ArcMinutes(found, truth.lat), 0, 3.0) << "φ* " << found << " truth " << truth.lat;
    // "= 17 gr 45.2' E"
    const QStringList lon = f.Label71.Caption().split(' ');
    ASSERT_EQ(lon.size(), 5) << f.Label71.Caption().toStdString();
    QString lm = lon[3];
    lm.chop(1);
    const double foundLon = (rt::Val(lon[1]) + rt::Val(lm) / 60) * (lon[4] == "W" ? -1 : 1);
    EXPECT_NEAR(ArcMinutes(foundLon, truth.lon) * std::cos(truth.lat * kRad), 0, 3.0)
        << "λ* " << foundLon << " truth " << truth.lon;
}

INSTANTIATE_TEST_SUITE_P(
    Vizat3, CoordinateCases,
    ::testing::Values(
        Start{"worked_example", {"35", "40", "N", "10", "30", "W", "65", "8.1", "", "797.9"}},
        Start{"due_east", {"50", "0", "N", "10", "0", "E", "90", "0", "", "300"}},
        Start{"due_west", {"50", "0", "N", "10", "0", "E", "270", "0", "", "300"}},
        Start{"due_north", {"50", "0", "N", "10", "0", "E", "360", "0", "", "300"}},
        Start{"due_south", {"50", "0", "N", "10", "0", "E", "180", "0", "", "300"}},
        Start{"no_distance", {"50", "0", "N", "10", "0", "E", "45", "0", "", "0"}},
        Start{"due_east_no_distance", {"50", "0", "N", "10", "0", "E", "90", "0", "", "0"}},
        Start{"a_quarter_of_the_globe", {"50", "0", "N", "10", "0", "E", "30", "0", "NE", "5400"}},
        Start{"beyond_a_quarter", {"50", "0", "N", "10", "0", "E", "30", "0", "SE", "6000"}},
        Start{"beyond_a_quarter_same_side", {"50", "0", "N", "10", "0", "E", "30", "0", "NW", "7000"}},
        Start{"across_the_equator", {"10", "0", "N", "20", "0", "W", "20", "0", "SE", "900"}},
        Start{"over_the_pole", {"80", "0", "N", "0", "0", "E", "10", "0", "NE", "1200"}},
        Start{"southern", {"33", "50", "S", "151", "10", "E", "120", "0", "", "600"}}),
    rt::testing::RowName{});

// Random bearings: latitudes to 75 degrees of either name, any azimuth, distances to
// 6000 miles.
TEST_F(Reference, RandomBearingsOfTheCoordinatesWorksheet) {
    vizat3& f = landmark_test::OpenLandmarkCoordinates();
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
        TypeAngle(f.Text1, f.Text2, L);
        TypeAngle(f.Text4, f.Text5, G);
        TypeAngle(f.Text7, f.Text8, Z);
        f.Text3.SetText(south ? "S" : "N");
        f.Text6.SetText(west ? "W" : "E");
        f.Text9.SetText(QString());
        f.Text10.SetText(rt::Str(m));
        landmark_test::Compute(f);
        if (f.Label56.ForeColor() == rt::PaletteColor(12)) {
            ++refused;
            EXPECT_TRUE(f.Label70.Caption().isEmpty()) << f.Label56.Caption().toStdString();
            continue;
        }
        const double latR = ReducedLatitude(f.Label32, f.Label30) * (south ? -1 : 1);
        const Place truth = TruePlace(latR, west ? -AngleOf(G) : AngleOf(G), AngleOf(Z), m / 60);
        QString mm = f.Label69.Caption();
        mm.chop(1);
        const double found = (rt::Val(f.Label68.Caption()) + rt::Val(mm) / 60) * (f.Label40.Caption() == "S" ? -1 : 1);
        const QStringList l = f.Label71.Caption().split(' ');
        ASSERT_EQ(l.size(), 5) << i;
        QString lm = l[3];
        lm.chop(1);
        const double foundLon = (rt::Val(l[1]) + rt::Val(lm) / 60) * (l[4] == "W" ? -1 : 1);
        const double e1 = ArcMinutes(found, truth.lat), e2 = ArcMinutes(foundLon, truth.lon) * std::cos(truth.lat * kRad);
        dLat.Add(e1);
        dLon.Add(e2);
        const std::string where = "from " + std::to_string(latR) + " " + std::to_string(AngleOf(G)) +
                                  (west ? "W" : "E") + " A " + std::to_string(AngleOf(Z)) + " D " +
                                  std::to_string(m);
        EXPECT_LT(std::fabs(e1), 3.0) << where << " φ* " << found << " truth " << truth.lat;
        // Within half a degree of east or west the method's own precision is a few minutes
        EXPECT_LT(std::fabs(e2), 6.0) << where << " λ* " << foundLon << " truth " << truth.lon;
    }
    Report("coordinates worksheet: φ*", dLat, refused);
    Report("coordinates worksheet: λ* cos φ*", dLon, refused);
    EXPECT_LT(dLat.Rms(), 0.5);
    EXPECT_LT(dLon.Rms(), 0.5);
}

}  // namespace
