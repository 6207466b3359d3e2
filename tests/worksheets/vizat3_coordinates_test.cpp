// The coordinates worksheet: the worked example row by row, the rewrite of a circular
// azimuth, the branches on the distance, the equator, the found longitude and the
// restored latitude, the checks, clearing, printing and the letter boxes.
//
// Expected values are worked by hand from the method (an independent calculation):
//   S(a) = R(20000 log10(1/|cos a|)),  T(a) = R(20000 log10|tan a| + 70725),
//   the inverse of T is the first angle 0.0001, 0.0002, ... whose unrounded T reaches
//   the value; the known latitude is reduced by R(c + m * dc, 1) from the table row of
//   its whole degree, the found one restored by its own row.
#include <QColor>
#include <QLocale>
#include <clocale>

#include "landmark_support.h"
#include "modSfera.h"

using namespace landmark_test;

namespace {

// Observer 35° 40' N 10° 30' W; azimuth 65° 8.1' typed without a name, 797.9 miles:
// the azimuth and distance that the other worksheet finds to 40° 15' N 5° 20' E.
const Bearing kExample{"35", "40", "N", "10", "30", "W", "65", "8.1", "", "797.9"};

TEST_F(LandmarkTest, CoordinatesWorkedExampleFillsEveryRow) {
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, kExample);
    Compute(f);
    ExpectCells<vizat3>(f, {
        // D = 797.9 / 60 = 13.29833° = 13° 17.9'; 90 - D = 76° 42.1', T(90 - D) = 83254
        {&vizat3::Label18, "13"}, {&vizat3::Label26, "17.9'"},
        {&vizat3::Label19, "76"}, {&vizat3::Label20, "42.1'"}, {&vizat3::Label45, "T(dd) = 83254"},
        // A = 65.135° below 90: named NE, the boxes keep 65 and 8.1; S(A) = 7525, T(A) = 77405
        {&vizat3::Label21, "65"}, {&vizat3::Label22, "8.1'"}, {&vizat3::Label41, "NE"},
        {&vizat3::Label46, "S(a) = 7525"}, {&vizat3::Label48, "T(A) = 77405"},
        // T(y) = 83254 + 7525 = 90779, y = 84.3246°; D below 90 and N with N: y = 180 - y = 95.6754°
        {&vizat3::Label23, "95"}, {&vizat3::Label24, "40.5'"}, {&vizat3::Label47, "T(y) = 90779"},
        {&vizat3::Label49, "S(y) = 20097"},
        // φ: row 35 (8.57, 0.0015): R(8.57 + 40 * 0.0015, 1) = 8.6, 40 - 8.6 = 31.4';
        // T(p) = 77405 - 20097 = 57308
        {&vizat3::Label32, "35"}, {&vizat3::Label30, "31.4'"}, {&vizat3::Label39, "N"},
        {&vizat3::Label50, "T(p) = 57308"},
        // x = 95.6754 + 35.52333 - 90 = 41.19873° = 41° 11.9', above 0: N; S(x) = 2471, T(x) = 69569
        {&vizat3::Label35, "41"}, {&vizat3::Label43, "11.9'"}, {&vizat3::Label72, "N"},
        {&vizat3::Label51, "S(x) = 2471"}, {&vizat3::Label53, "T(x) = 69569"},
        // T(Δλ) = 57308 + 2471 = 59779, Δλ = 15.8332° = 15° 50', E; S(Δλ) = 336
        {&vizat3::Label38, "15"}, {&vizat3::Label36, "50'"}, {&vizat3::Label33, "E"},
        {&vizat3::Label52, "T(рд) = 59779"}, {&vizat3::Label54, "S(рд) = 336"},
        // T(φ*) = 69569 - 336 = 69233, φ* = 40.1031° = 40° 6.2', N
        {&vizat3::Label68, "40"}, {&vizat3::Label69, "6.2'"}, {&vizat3::Label40, "N"},
        {&vizat3::Label55, "T(sh) = 69233"},
        // restored by row 40 (8.92, 0.0007): R(8.92 + 6.2 * 0.0007, 1) = 8.9, 6.2 + 8.9 = 15.1
        {&vizat3::Label70, "= 40 gr 15.1' N"},
        // λ* = -10.5 + 15.8332 = 5.3332° = 5° 20' E
        {&vizat3::Label71, "= 5 gr 20' E"},
        {&vizat3::Label8, "j*"}, {&vizat3::Label61, "l*"}, {&vizat3::Label16, "A"},
    });
    // the azimuth typed without a name now reads as a quadrant azimuth
    EXPECT_EQ(f.Text7.Text(), "65");
    EXPECT_EQ(f.Text8.Text(), "8.1");
    EXPECT_EQ(f.Text9.Text(), "NE");
    EXPECT_EQ(f.Label56.Caption(), QString());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Координаты"));
}

// The observer variant computes the same numbers under its own titles.
TEST_F(LandmarkTest, ObserverCoordinatesGiveTheSameNumbers) {
    vizat3& f = OpenObserverCoordinates();
    TypeBearing(f, kExample);
    Compute(f);
    ExpectCells<vizat3>(f, {{&vizat3::Label1, "Вычисление координат наблюдателя по Q и D от ориентира"},
                            {&vizat3::Label16, "Q"}, {&vizat3::Label8, "j"}, {&vizat3::Label61, "l"},
                            {&vizat3::Label10, "Азимут от ориентира в градусах, минутах"},
                            {&vizat3::Label70, "= 40 gr 15.1' N"}, {&vizat3::Label71, "= 5 gr 20' E"},
                            {&vizat3::Label23, "95"}, {&vizat3::Label24, "40.5'"}});
    EXPECT_DOUBLE_EQ(f.Label1.Left(), f.Width() / 2 - f.Label1.Width() / 2);
}

// The C library reads by the locale that LC_ALL names, as the application sets it,
// with that locale's own decimal separator: on the runs of these tests under a user's
// locale of a decimal comma, that locale must be installed, or they test nothing. A
// locale of a decimal point (C.UTF-8, POSIX) or one unknown takes the point.
TEST(UsersLocale, IsTheCLibrarysToo) {
    const QByteArray wanted = qgetenv("LC_ALL");
    if (wanted.isEmpty()) GTEST_SKIP() << "run without a user's locale";
    const QString own = QLocale(QString::fromLatin1(wanted)).decimalPoint();
    EXPECT_EQ(QString::fromLatin1(std::localeconv()->decimal_point), own)
        << wanted.constData() << (own == "," ? " is not installed (.ci/setup builds it)" : "");
}

struct Notation {
    const char* name;
    char separator;
};

class DecimalNotation : public LandmarkTest, public ::testing::WithParamInterface<Notation> {};

// The worked example's fractions typed with a decimal comma and with a point, each
// read by the separator in use: the same answer, written with that separator,
// whatever locale the C library is set to.
TEST_P(DecimalNotation, WorkedExampleReadsTheFractionsAsTyped) {
    const QChar sep = QChar(GetParam().separator);
    rt::SetDecimalSeparator(sep);
    const auto n = [&](const char* text) { return QString::fromUtf8(text).replace('.', sep); };
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, {"35", "40", "N", "10", "30", "W", "65", n("8.1"), "", n("797.9")});
    Compute(f);
    // The cells of the worked example above: 797.9 miles make 13° 17.9', not the
    // 13° 17' of 797; 8.1' make T(A) = 77405
    ExpectCells<vizat3>(f, {{&vizat3::Label18, "13"}, {&vizat3::Label26, n("17.9'")},
                            {&vizat3::Label20, n("42.1'")}, {&vizat3::Label45, "T(dd) = 83254"},
                            {&vizat3::Label22, n("8.1'")}, {&vizat3::Label48, "T(A) = 77405"},
                            {&vizat3::Label24, n("40.5'")}, {&vizat3::Label70, n("= 40 gr 15.1' N")},
                            {&vizat3::Label71, "= 5 gr 20' E"}});
    EXPECT_EQ(f.Text8.Text(), n("8.1"));
}

INSTANTIATE_TEST_SUITE_P(Vizat3, DecimalNotation,
                         ::testing::Values(Notation{"decimal_comma", ','}, Notation{"decimal_point", '.'}),
                         rt::testing::RowName{});

struct Rewrite {
    const char* name;
    QString az, azMin, typedName;
    QString degrees, minutes, quadrant;  // the three boxes after the click
};
void PrintTo(const Rewrite& c, std::ostream* os) { *os << c.name; }

class CircularAzimuth : public LandmarkTest, public ::testing::WithParamInterface<Rewrite> {};

// An azimuth typed without a name is rewritten in quadrant notation before the
// computation; a name typed with it leaves it alone.
TEST_P(CircularAzimuth, IsRewrittenAsAQuadrantAzimuth) {
    const Rewrite& r = GetParam();
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, {"40", "0", "N", "0", "0", "E", r.az, r.azMin, r.typedName, "100"});
    Compute(f);
    EXPECT_EQ(f.Text7.Text(), r.degrees);
    EXPECT_EQ(f.Text8.Text(), r.minutes);
    EXPECT_EQ(f.Text9.Text(), r.quadrant);
    // the grid echoes the boxes as they then read
    EXPECT_EQ(f.Label21.Caption(), r.degrees);
    EXPECT_EQ(f.Label22.Caption(), r.minutes + "'");
    EXPECT_EQ(f.Label41.Caption(), r.quadrant);
    EXPECT_EQ(f.Label33.Caption(), r.quadrant.mid(1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Vizat3, CircularAzimuth,
    ::testing::Values(
        Rewrite{"north_east", "45", "0", "", "45", "0", "NE"},
        // 180 - 135.5 = 44.5
        Rewrite{"south_east", "135", "30", "", "44", "30", "SE"},
        // 200.25 - 180 = 20.25
        Rewrite{"south_west", "200", "15", "", "20", "15", "SW"},
        // 360 - 300 = 60
        Rewrite{"north_west", "300", "0", "", "60", "0", "NW"},
        // the cardinal points take the quadrant on their left
        Rewrite{"east", "90", "0", "", "90", "0", "NE"},
        Rewrite{"south", "180", "00", "", "0", "0", "SE"},
        Rewrite{"west", "270", "0", "", "90", "0", "SW"},
        Rewrite{"full_circle", "360", "0", "", "0", "0", "NW"},
        // 89° 59.97' is below 90: NE, and its minutes round up into a degree
        Rewrite{"minutes_carried", "89", "59.97", "", "90", "0", "NE"},
        // 360 - 359.99983 = 0.00017°, shown as 0° 0'
        Rewrite{"just_short_of_north", "359", "59.99", "", "0", "0", "NW"},
        // nothing typed: no azimuth, nothing rewritten
        Rewrite{"empty", "", "", "", "", "", ""},
        Rewrite{"named_as_typed", "44", "30", "SE", "44", "30", "SE"}),
    rt::testing::RowName{});

struct Branch {
    const char* name;
    QString quadrant, miles;
    QString degrees, minutes;  // the y row
};
void PrintTo(const Branch& c, std::ostream* os) { *os << c.name; }

class DistanceBranches : public LandmarkTest, public ::testing::WithParamInterface<Branch> {};

// y as the inverse gives it, or its supplement, by the distance and the names.
TEST_P(DistanceBranches, ChooseYOrItsSupplement) {
    const Branch& b = GetParam();
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, {"40", "0", "N", "0", "0", "E", "30", "0", b.quadrant, b.miles});
    Compute(f);
    EXPECT_EQ(f.Label23.Caption(), b.degrees);
    EXPECT_EQ(f.Label24.Caption(), b.minutes);
}

// From 40° N, A 30°, S(A) = 1249:
//   600 miles, D = 10°: T(y) = T(80°) + 1249 = 85799 + 1249 = 87048, y = 81.3178° = 81° 19.1'
//   6000 miles, D = 100°: T(y) = T(-10°) + 1249 = 55651 + 1249 = 56900, y = 11.5075° = 11° 30.4'
//   5400 miles, D = 90°: T(0°) is below every T, so y is the search's first angle 0.0001°
// y is 90 plus the arc to the foot on the meridian towards the latitude's own pole: up
// to 90 degrees of distance y or its supplement, beyond it -y or 180 + y.
INSTANTIATE_TEST_SUITE_P(
    Vizat3, DistanceBranches,
    ::testing::Values(Branch{"short_contrary_names", "SE", "600", "81", "19.1'"},
                      // 180 - 81.3178 = 98.6822
                      Branch{"short_same_names", "NE", "600", "98", "40.9'"},
                      Branch{"long_contrary_names", "SE", "6000", "-11", "30.4'"},
                      // 180 + 11.5075 = 191.5075
                      Branch{"long_same_names", "NE", "6000", "191", "30.4'"},
                      Branch{"quarter_circle_same_names", "NE", "5400", "180", "0'"},
                      Branch{"quarter_circle_contrary_names", "SE", "5400", "0", "0'"}),
    rt::testing::RowName{});

// A landmark across the equator: x below 0, the contrary letter.
TEST_F(LandmarkTest, LandmarkAcrossTheEquator) {
    vizat3& f = OpenLandmarkCoordinates();
    // 5° 0' N, 150° (SE 30°), 600 miles
    TypeBearing(f, {"5", "0", "N", "0", "0", "E", "150", "0", "", "600"});
    Compute(f);
    ExpectCells<vizat3>(f, {
        // row 5 (2.18, 0.0047): 2.2, no borrow: -2.2'
        {&vizat3::Label30, "-2.2'"},
        // contrary names, D below 90: y = 81.3178°; x = 81.3178 + 4.96333 - 90 = -3.71887°,
        // its sign, degrees and minutes: -3° 43.1'
        {&vizat3::Label35, "-3"}, {&vizat3::Label43, "43.1'"}, {&vizat3::Label72, "S"}, {&vizat3::Label40, "S"},
        // φ* = 3.7049° = 3° 42.3', restored by row 3 (1.60, 0.0048): R(1.6 + 0.203, 1) = 1.8
        {&vizat3::Label68, "3"}, {&vizat3::Label69, "42.3'"}, {&vizat3::Label70, "= 3 gr 44.1' S"},
    });
}

// Without the known latitude's letter there is no hemisphere to find: nothing of the
// last click is kept.
TEST_F(LandmarkTest, NoLatitudeLetterGivesNoPosition) {
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, {"5", "0", "N", "0", "0", "E", "150", "0", "", "600"});
    Compute(f);
    ASSERT_EQ(f.Label40.Caption(), "S");
    Retype(f.Text3, "");
    Compute(f);
    for (rt::Label* cell : {&f.Label72, &f.Label40, &f.Label70, &f.Label71, &f.Label68, &f.Label23})
        EXPECT_EQ(cell->Caption(), "") << cell->Caption().toStdString();
    EXPECT_EQ(f.Label39.Caption(), "");
    EXPECT_EQ(f.Label56.Caption(), kNoNames);
}

// A quadrant azimuth of more than 90 degrees is refused.
TEST_F(LandmarkTest, QuadrantAzimuthAbove90IsRefused) {
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, {"5", "0", "N", "0", "0", "E", "95", "0", "NE", "600"});
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), QStringLiteral("Вы ввели ошибочные данные!"));
    EXPECT_EQ(f.Text7.Text(), "95");
    EXPECT_TRUE(f.Label70.Caption().isEmpty());
}

struct FoundLongitude {
    const char* name;
    Bearing in;
    QString shown;
};
void PrintTo(const FoundLongitude& c, std::ostream* os) { *os << c.name; }

class FoundLongitudes : public LandmarkTest, public ::testing::WithParamInterface<FoundLongitude> {};

// λ* = λ + Δλ as a real position: whole degrees, "gr", minutes, and E or W within 180.
TEST_P(FoundLongitudes, AreWrittenWithinHalfACircle) {
    const FoundLongitude& c = GetParam();
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, c.in);
    Compute(f);
    EXPECT_EQ(f.Label71.Caption(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat3, FoundLongitudes,
    ::testing::Values(
        // Δλ = 4.9914° E: 179.84167 + 4.9914 = 184.8331, beyond 180 east: 360 - 184.8331 = 175.1669° W
        FoundLongitude{"east_across_180", {"5", "0", "N", "179", "50.5", "E", "150", "0", "", "600"},
                       "= 175 gr 10' W"},
        // Δλ = 8.9469° W: -179 - 8.9469 = -187.9469, beyond 180 west: 172.0531° E
        FoundLongitude{"west_across_180", {"10", "0", "N", "179", "0", "W", "60", "0", "NW", "600"},
                       "= 172 gr 3.2' E"},
        // 2 - 8.9469 = -6.9469: west of Greenwich
        FoundLongitude{"west_across_greenwich", {"10", "0", "N", "2", "0", "E", "60", "0", "NW", "600"},
                       "= 6 gr 56.8' W"},
        // 0 + 8.9469 = 8.9469: east
        FoundLongitude{"east_from_greenwich", {"10", "0", "N", "0", "0", "W", "60", "0", "NE", "600"},
                       "= 8 gr 56.8' E"}),
    rt::testing::RowName{});

struct Restored {
    const char* name;
    Bearing in;
    QString degrees, minutes, shown;  // φ* row and the found latitude
};
void PrintTo(const Restored& c, std::ostream* os) { *os << c.name; }

class RestoredLatitudes : public LandmarkTest, public ::testing::WithParamInterface<Restored> {};

// The found latitude with its own correction, its minutes carried into the degrees.
TEST_P(RestoredLatitudes, CarryMinutesIntoTheDegrees) {
    const Restored& c = GetParam();
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, c.in);
    Compute(f);
    EXPECT_EQ(f.Label68.Caption(), c.degrees);
    EXPECT_EQ(f.Label69.Caption(), c.minutes);
    EXPECT_EQ(f.Label70.Caption(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat3, RestoredLatitudes,
    ::testing::Values(
        // φ* = 48.9976° = 48° 59.9'; row 48 (8.95, -0.0008): R(8.95 - 0.0479, 1) = 8.9;
        // 59.9 + 8.9 = 68.8' = 49° 8.8'
        Restored{"minutes_beyond_60", {"40", "0", "N", "0", "0", "E", "30", "0", "NE", "652.2"}, "48", "59.9'",
                 "= 49 gr 8.8' N"},
        // φ* = 35.9994°: its minutes round to 60.0, so the row shows 36° 0'; the correction
        // is looked up at 35 (8.57 -> 8.6; row 36 would give 8.7)
        Restored{"found_minutes_round_to_60", {"32", "0", "N", "0", "0", "E", "10", "0", "NE", "252.1"}, "36", "0'",
                 "= 36 gr 8.6' N"},
        // φ* = 32.9207° = 32° 55.2'; row 32 (8.24, 0.0020): R(8.24 + 0.1104, 1) = 8.4; 63.6' = 33° 3.6'
        // (beyond 90° of distance, with x = 141.4° between the equator and the far side
        // of the pole, the landmark is in the north)
        Restored{"long_distance", {"40", "0", "N", "0", "0", "E", "30", "0", "NE", "6000"}, "32", "55.2'",
                 "= 33 gr 3.6' N"}),
    rt::testing::RowName{});

struct CheckCase {
    const char* name;
    QString Bearing::*box;
    QString typed;
    QString status;  // empty: no complaint
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Vizat3Checks : public LandmarkTest, public ::testing::WithParamInterface<CheckCase> {};

// A check that fails complains in bright red, centred, and the click shows no position;
// inputs that pass give both results.
TEST_P(Vizat3Checks, ComplainOrAnswer) {
    const CheckCase& c = GetParam();
    vizat3& f = OpenLandmarkCoordinates();
    Bearing in = kExample;
    in.*c.box = c.typed;
    TypeBearing(f, in);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), c.status);
    if (!c.status.isEmpty()) {
        EXPECT_EQ(f.Label56.ForeColor(), kRed);
        EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    }
    EXPECT_EQ(f.Label70.Caption().isEmpty(), !c.status.isEmpty());
    EXPECT_EQ(f.Label71.Caption().isEmpty(), !c.status.isEmpty());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Координаты"));
}

INSTANTIATE_TEST_SUITE_P(
    Vizat3, Vizat3Checks,
    ::testing::Values(CheckCase{"minutes_59_9", &Bearing::latMin, "59.9", {}},
                      CheckCase{"minutes_60", &Bearing::latMin, "60", kWrongMinutes},
                      CheckCase{"azimuth_minutes_letters", &Bearing::azMin, "x", kWrongMinutes},
                      CheckCase{"longitude_minutes_empty", &Bearing::lonMin, "", kWrongMinutes},
                      CheckCase{"latitude_letter_empty", &Bearing::ns, "", kNoNames},
                      CheckCase{"longitude_letter_empty", &Bearing::ew, "", kNoNames},
                      CheckCase{"negative_minutes", &Bearing::lonMin, "-1", kWrongMinutes},
                      CheckCase{"longitude_degrees_empty", &Bearing::lon, "", kWrongDegrees},
                      CheckCase{"distance_letters", &Bearing::miles, "abc", kWrongDegrees},
                      CheckCase{"distance_negative", &Bearing::miles, "-5", kWrongDegrees},
                      CheckCase{"distance_beyond_a_quarter", &Bearing::miles, "6000", {}},
                      CheckCase{"distance_beyond_half_the_globe", &Bearing::miles, "10801", kWrongDegrees},
                      CheckCase{"distance_empty", &Bearing::miles, "", kNoData},
                      // 90 degrees and 40 minutes
                      CheckCase{"latitude_90", &Bearing::lat, "90", kWrongDegrees},
                      CheckCase{"latitude_95", &Bearing::lat, "95", kWrongDegrees},
                      CheckCase{"longitude_181", &Bearing::lon, "181", kWrongDegrees},
                      CheckCase{"negative_latitude", &Bearing::lat, "-5", kWrongDegrees},
                      CheckCase{"azimuth_359", &Bearing::az, "359", {}},
                      // 360 degrees and 8.1 minutes
                      CheckCase{"azimuth_above_360", &Bearing::az, "360", kWrongDegrees},
                      CheckCase{"quadrant_named", &Bearing::name, "NE", {}},
                      CheckCase{"not_a_quadrant", &Bearing::name, "N", kWrongDegrees}),
    rt::testing::RowName{});

// A click without a complaint clears the complaint of the click before.
TEST_F(LandmarkTest, Vizat3ComplaintGoesWithAValidClick) {
    vizat3& f = OpenLandmarkCoordinates();
    Bearing in = kExample;
    in.lon = in.lonMin = "";
    TypeBearing(f, in);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kNoData);
    TypeBearing(f, kExample);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), QString());
    EXPECT_EQ(f.Label56.ForeColor(), vizat3::StatusColour());
    EXPECT_FALSE(f.Label70.Caption().isEmpty());
}

// An x below 0 (the landmark across the equator) shows its minus sign and the degrees
// and minutes of the same size, as the other signed rows do: never the degree below it
// with the minutes counted up from there.
TEST_F(LandmarkTest, Vizat3ShowsANegativeXAsItsSignDegreesAndMinutes) {
    vizat3& f = OpenLandmarkCoordinates();
    // the reduced latitude is 0° 29.1' N; 82.4 miles due south reach 0° 53.3' S
    TypeBearing(f, {"0", "30", "N", "10", "0", "E", "180", "0", "", "82.4"});
    Compute(f);
    EXPECT_EQ(f.Label30.Caption(), "29.1'");
    EXPECT_EQ(f.Label35.Caption(), "-0");
    EXPECT_EQ(f.Label43.Caption(), "53.3'");
    EXPECT_EQ(f.Label72.Caption(), "S");
}

// An empty distance is missing data; a distance of 0 gives the known position back.
TEST_F(LandmarkTest, EmptyDistanceIsMissingAndNoDistanceStaysPut) {
    vizat3& f = OpenLandmarkCoordinates();
    Bearing in = kExample;
    in.miles = "";
    TypeBearing(f, in);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kNoData);
    EXPECT_TRUE(f.Label70.Caption().isEmpty());
    EXPECT_TRUE(f.Label18.Caption().isEmpty());
    for (const char* az : {"65", "90"}) {
        in = {"35", "40", "N", "10", "30", "W", az, "0", "", "0"};
        TypeBearing(f, in);
        Compute(f);
        EXPECT_EQ(f.Label56.Caption(), QString());
        // T(90°) is above every T: y is 90 degrees and x the latitude
        EXPECT_EQ(f.Label45.Caption(), QStringLiteral("T(dd) = ∞"));
        EXPECT_EQ(f.Label23.Caption(), "90");
        EXPECT_EQ(f.Label70.Caption(), QStringLiteral("= 35 gr 40' N"));
        EXPECT_EQ(f.Label71.Caption(), QStringLiteral("= 10 gr 30' W"));
    }
}

TEST_F(LandmarkTest, Vizat3ReductionOfTheKnownLatitude) {
    vizat3& f = OpenLandmarkCoordinates();
    Bearing in = kExample;
    // row 10 (3.60, 0.0046): R(3.6 + 3 * 0.0046, 1) = 3.6, 3 - 3.6 = -0.6
    in.lat = "10";
    in.latMin = "3";
    TypeBearing(f, in);
    Compute(f);
    EXPECT_EQ(f.Label32.Caption(), "10");
    EXPECT_EQ(f.Label30.Caption(), "-0.6'");
    // empty minutes: no latitude is formed, and no row shows one
    Retype(f.Text2, "");
    Compute(f);
    EXPECT_EQ(f.Label30.Caption(), "");
    EXPECT_EQ(f.Label56.Caption(), kWrongMinutes);
}

// A latitude with a fraction of a degree is reduced as the angle it is, by the row of
// its whole degree, whatever the last restoration left in the module's values.
TEST_F(LandmarkTest, FractionalLatitudeIsReducedByItsOwnRow) {
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, kExample);
    Compute(f);
    // the worked example restored 6.2' at row 40: c = 8.9, and dc became 6.2 * 0.0007
    EXPECT_DOUBLE_EQ(modSfera::latCorrection, 8.9);
    EXPECT_DOUBLE_EQ(modSfera::latCorrectionPerMinute, 6.2 * 0.0007);
    Retype(f.Text1, "35.5");
    Compute(f);
    // 36 degrees 10 minutes, row 36: R(8.66 + 10 * 0.0014, 1) = 8.7; 10 - 8.7 = 1.3
    EXPECT_EQ(f.Label32.Caption(), "36");
    EXPECT_EQ(f.Label30.Caption(), "1.3'");
    const QString found = f.Label70.Caption();
    // the same as typed in whole degrees and minutes
    Retype(f.Text1, "36");
    Retype(f.Text2, "10");
    Compute(f);
    EXPECT_EQ(f.Label30.Caption(), "1.3'");
    EXPECT_EQ(f.Label70.Caption(), found);
}

TEST_F(LandmarkTest, Vizat3ClearEmptiesTheBoxesOnly) {
    vizat3& f = OpenLandmarkCoordinates();
    Bearing in = kExample;
    in.ew = "";
    TypeBearing(f, in);
    Compute(f);
    ASSERT_EQ(f.Label56.Caption(), kNoNames);
    TypeBearing(f, kExample);
    Compute(f);
    rt::testing::ClickButton(f.Command2);
    for (rt::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8,
                             &f.Text9, &f.Text10})
        EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(f.Label56.Caption(), QString());
    EXPECT_EQ(f.Label70.Caption(), "= 40 gr 15.1' N");
    EXPECT_EQ(f.Label23.Caption(), "95");
}

// No dark pixel in a control's place on the printed page.
bool BlankAt(const QImage& page, const rt::Control& c) {
    const QRect r(rt::Px(c.Left()), rt::Px(c.Top()), rt::Px(c.Width()), rt::Px(c.Height()));
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(page.pixel(x, y)).lightness() < 100) return false;
    return true;
}

// The print button prints the grid and the results, with the inputs, the heading and
// the status line hidden, and shows them again.
TEST_F(LandmarkTest, Vizat3PrintsTheGridWithTheInputsHidden) {
    vizat3& f = OpenLandmarkCoordinates();
    TypeBearing(f, kExample);
    Compute(f);
    rt::testing::ClickButton(f.Command3);
    ASSERT_EQ(h.world.printed.size(), 1u);
    const QImage& page = h.world.printed[0];
    for (rt::Control* hidden : std::initializer_list<rt::Control*>{&f.Text1, &f.Text7, &f.Text10, &f.Label2,
                                                                   &f.Label10, &f.Label9, &f.Label60, &f.Label1,
                                                                   &f.Label56})
        EXPECT_TRUE(BlankAt(page, *hidden));
    EXPECT_FALSE(BlankAt(page, f.Label68));
    EXPECT_FALSE(BlankAt(page, f.Label70));
    EXPECT_FALSE(BlankAt(page, f.Label71));
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Label56, &f.Label2, &f.Label7,
                                                              &f.Label10, &f.Label60, &f.Label9, &f.Text1, &f.Text9,
                                                              &f.Text10, &f.Command1, &f.Command2, &f.Command3})
        EXPECT_TRUE(c->Visible());
}

TEST_F(LandmarkTest, Vizat3PrintWithoutAPrinterRestoresTheForm) {
    h.world.printerPresent = false;
    vizat3& f = OpenObserverCoordinates();
    rt::testing::ClickButton(f.Command3);
    EXPECT_TRUE(h.world.printed.empty());
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Label56, &f.Label3, &f.Label10,
                                                              &f.Text2, &f.Text10, &f.Command1})
        EXPECT_TRUE(c->Visible());
}

using KeyCase = worksheet_test::KeyCase<vizat3>;
class Vizat3Keys : public LandmarkTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Vizat3Keys, LetterBoxesTakeTheirLetters) { ExpectKeys(OpenLandmarkCoordinates(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Vizat3, Vizat3Keys,
    ::testing::Values(KeyCase{"latitude_letter", &vizat3::Text3, "sew", "S"},
                      KeyCase{"longitude_letter", &vizat3::Text6, "nwe", "WE"},
                      KeyCase{"azimuth_name", &vizat3::Text9, "nE", "NE"},
                      KeyCase{"azimuth_name_all_four", &vizat3::Text9, "wens", "WENS"},
                      KeyCase{"azimuth_name_refuses_cyrillic", &vizat3::Text9, "СВ", ""},
                      KeyCase{"azimuth_name_backspace", &vizat3::Text9, "se\b", "S"},
                      // no length limits on this worksheet
                      KeyCase{"degrees_unlimited", &vizat3::Text1, "123456", "123456"},
                      KeyCase{"distance_unlimited", &vizat3::Text10, "10800.55", "10800.55"}),
    rt::testing::RowName{});

TEST_F(LandmarkTest, Vizat3OpensAsDesigned) {
    vizat3& f = OpenLandmarkCoordinates();
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Вычисление географических координат ориентира по А и D до него"));
    EXPECT_EQ(f.Label1.ToolTip(), QStringLiteral("С применением сферических координат"));
    EXPECT_EQ(f.Label56.Caption(), QString());
    EXPECT_EQ(f.Label56.ForeColor(), vizat3::StatusColour());
    EXPECT_EQ(f.Label10.Caption(), QStringLiteral("Азимут на ориентир в градусах, минутах"));
    EXPECT_EQ(f.Label16.ToolTip(), QStringLiteral("Направление на ориентир"));
    EXPECT_EQ(f.Label8.ToolTip(), QStringLiteral("Широта корабля или места с поправкой"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Печать таблицы"));
    EXPECT_EQ(f.Caption(), QStringLiteral("ВИЗАТ-3Э. Мореходные таблицы \"Варлинг-2008\""));
}

}  // namespace
