// The azimuth-and-distance worksheet on the sphere: the worked example row by row, the
// checks, the reduction of the latitudes, the letter of Δλ, the azimuth's name and its
// circular value, clearing, printing, the letter boxes.
//
// Expected values are worked by hand from the method (an independent calculation):
//   S(a) = R(20000 log10(1/|cos a|)),  T(a) = R(20000 log10|tan a| + 70725),
//   the inverse of T is the first angle 0.0001, 0.0002, ... whose unrounded T reaches
//   the value, and the latitude correction is R(c + m * dc, 1) from the table row of
//   the whole degree.
#include <QColor>

#include "landmark_support.h"

using namespace landmark_test;

namespace {

const QString kSpherical = QStringLiteral("с применением сферических координат");

// Observer 35° 40' N 10° 30' W, landmark 40° 15' N 5° 20' E.
const Positions kExample{"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"};

TEST_F(LandmarkTest, WorkedExampleFillsEveryRow) {
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, kExample);
    Compute(f);
    ExpectCells<vizat5>(f, {
        // φ*: row 40 (8.92, 0.0007): c = R(8.92 + 15 * 0.0007, 1) = 8.9, 15 - 8.9 = 6.1';
        // φ* = 40.10167°, T(φ*) = 69233
        {&vizat5::Label18, "40"}, {&vizat5::Label26, "6.1'"}, {&vizat5::Label39, "N"},
        {&vizat5::Label45, "T(sh) = 69233"},
        // Δλ = |5.33333 - (-10.5)| = 15.83333° = 15° 50', S = 336, T = 59779; W and E: the landmark's E
        {&vizat5::Label19, "15"}, {&vizat5::Label20, "50'"}, {&vizat5::Label40, "E"},
        {&vizat5::Label46, "S(рд) = 336"}, {&vizat5::Label48, "T(рд) = 59779"},
        // T(x) = 69233 + 336 = 69569, x = 41.1985° = 41° 11.9', S(x) = 2471
        {&vizat5::Label21, "41"}, {&vizat5::Label22, "11.9'"}, {&vizat5::Label41, "N"},
        {&vizat5::Label47, "T(x) = 69569"}, {&vizat5::Label49, "S(x) = 2471"},
        // φ: row 35 (8.57, 0.0015): c = R(8.57 + 40 * 0.0015, 1) = 8.6, 40 - 8.6 = 31.4';
        // T(p) = 59779 - 2471 = 57308
        {&vizat5::Label23, "35"}, {&vizat5::Label24, "31.4'"}, {&vizat5::Label42, "N"},
        {&vizat5::Label50, "T(p) = 57308"},
        // y = 41.1985 + 90 - 35.52333 = 95.67517° = 95° 40.5', S(y) = 20097, T(y) = 90779
        {&vizat5::Label32, "95"}, {&vizat5::Label30, "40.5'"}, {&vizat5::Label44, "y = 90 + x - Ш"},
        {&vizat5::Label51, "S(y) = 20097"}, {&vizat5::Label53, "T(y) = 90779"},
        // T(A) = 57308 + 20097 = 77405, A = 65.1348° = 65° 8.1', S(A) = 7525;
        // x 41.2 > φ 35.5: N, with E: NE, circular 65.1
        {&vizat5::Label35, "65"}, {&vizat5::Label43, "8.1'"}, {&vizat5::Label33, "NE"},
        {&vizat5::Label59, "= 65.1"}, {&vizat5::Label52, "T(A) = 77405"}, {&vizat5::Label54, "S(A) = 7525"},
        // T(90 - D) = 90779 - 7525 = 83254, 90 - D = 76.7024° = 76° 42.1'
        {&vizat5::Label38, "76"}, {&vizat5::Label36, "42.1'"}, {&vizat5::Label55, "T(90-D) = 83254"},
        // D = 13.2976° = 13° 17.9', 13 * 60 + 17.9 = 797.9 miles
        {&vizat5::Label68, "13"}, {&vizat5::Label69, "17.9'"}, {&vizat5::Label60, "= 797.9 мили"},
        // the fixed cells and the corrected task's cells stay as designed
        {&vizat5::Label25, "o"}, {&vizat5::Label57, "o"}, {&vizat5::Label16, "A"},
        {&vizat5::Label70, ""}, {&vizat5::Label61, ""}, {&vizat5::Label74, ""},
    });
    EXPECT_EQ(f.Label56.Caption(), kSpherical);
    EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Вычислить А и D"));
    EXPECT_FALSE(f.Command4.Visible());
}

// The bearing variant computes the same numbers; only its captions differ.
TEST_F(LandmarkTest, BearingFromTheLandmarkGivesTheSameNumbers) {
    vizat5& f = OpenAzimuthDistanceFromLandmark();
    TypePositions(f, kExample);
    Compute(f);
    ExpectCells<vizat5>(f, {{&vizat5::Label16, "Q"}, {&vizat5::Label35, "65"}, {&vizat5::Label43, "8.1'"},
                            {&vizat5::Label33, "NE"}, {&vizat5::Label68, "13"}, {&vizat5::Label69, "17.9'"},
                            {&vizat5::Label60, "= 797.9 мили"}});
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Вычислить Q и D"));
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Вычисление азимута и расстояния от наземного ориентира"));
}

struct CheckCase {
    const char* name;
    QString Positions::*box;
    QString typed;
    QString status;  // empty: no complaint
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Vizat5Checks : public LandmarkTest, public ::testing::WithParamInterface<CheckCase> {};

// Each check complains in bright red, centred; a click with a complaint shows no answer.
TEST_P(Vizat5Checks, ComplainOrAnswer) {
    const CheckCase& c = GetParam();
    vizat5& f = OpenAzimuthDistance();
    Positions in = kExample;
    in.*c.box = c.typed;
    TypePositions(f, in);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), c.status.isEmpty() ? kSpherical : c.status);
    EXPECT_EQ(f.Label56.ForeColor(), c.status.isEmpty() ? kDarkRed : kRed);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    EXPECT_EQ(f.Label69.Caption().isEmpty(), !c.status.isEmpty());
    EXPECT_EQ(f.Label60.Caption().isEmpty(), !c.status.isEmpty());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Вычислить А и D"));
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, Vizat5Checks,
    ::testing::Values(CheckCase{"minutes_59_9", &Positions::latMin, "59.9", {}},
                      CheckCase{"minutes_60", &Positions::latMin, "60", kWrongMinutes},
                      CheckCase{"landmark_longitude_minutes_75", &Positions::lonOrMin, "75", kWrongMinutes},
                      CheckCase{"minutes_letters", &Positions::latOrMin, "x", kWrongMinutes},
                      CheckCase{"minutes_empty", &Positions::lonMin, "", kWrongMinutes},
                      CheckCase{"negative_minutes", &Positions::lonMin, "-2", kWrongMinutes},
                      // 90 degrees and 15 minutes
                      CheckCase{"latitude_90", &Positions::latOr, "90", kWrongDegrees},
                      CheckCase{"latitude_95", &Positions::lat, "95", kWrongDegrees},
                      CheckCase{"latitude_9999", &Positions::lat, "9999", kWrongDegrees},
                      CheckCase{"longitude_179", &Positions::lonOr, "179", {}},
                      // 180 degrees and 20 minutes
                      CheckCase{"longitude_180", &Positions::lonOr, "180", kWrongDegrees},
                      CheckCase{"longitude_200", &Positions::lonOr, "200", kWrongDegrees},
                      CheckCase{"negative_longitude", &Positions::lon, "-10", kWrongDegrees},
                      // degrees that are empty or no number beside typed minutes
                      CheckCase{"degrees_empty", &Positions::lat, "", kWrongDegrees},
                      CheckCase{"degrees_letters", &Positions::lonOr, "abc", kWrongDegrees},
                      CheckCase{"letter_empty", &Positions::ewOr, "", kNoNames}),
    rt::testing::RowName{});

TEST_F(LandmarkTest, Vizat5ChecksInTheirOrderTheLastComplaintStays) {
    vizat5& f = OpenAzimuthDistance();
    Positions in = kExample;
    // both boxes of the landmark's longitude empty: minutes, then data
    in.lonOr = in.lonOrMin = "";
    TypePositions(f, in);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kNoData);
    // and a letter box empty as well: names, written last
    Retype(f.Text3, "");
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kNoNames);
    EXPECT_EQ(f.Label56.ForeColor(), kRed);
    // a click without faults writes the task's own line again
    TypePositions(f, kExample);
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kSpherical);
    EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
}

struct Reduction {
    const char* name;
    Positions in;
    QString observerMinutes, landmarkMinutes;  // φ and φ* rows
    // the degrees shown, where they are not the typed ones
    QString observerDegrees = {}, landmarkDegrees = {};
};
void PrintTo(const Reduction& c, std::ostream* os) { *os << c.name; }

class Vizat5Reduction : public LandmarkTest, public ::testing::WithParamInterface<Reduction> {};

// Both latitudes are reduced by the table; the whole degrees never change.
TEST_P(Vizat5Reduction, ShowsTheReducedMinutes) {
    const Reduction& r = GetParam();
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, r.in);
    Compute(f);
    EXPECT_EQ(f.Label23.Caption(), r.observerDegrees.isEmpty() ? r.in.lat : r.observerDegrees);
    EXPECT_EQ(f.Label24.Caption(), r.observerMinutes);
    EXPECT_EQ(f.Label18.Caption(), r.landmarkDegrees.isEmpty() ? r.in.latOr : r.landmarkDegrees);
    EXPECT_EQ(f.Label26.Caption(), r.landmarkMinutes);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, Vizat5Reduction,
    ::testing::Values(
        // row 45 (9.02, -0.0002): R(9.02 - 30 * 0.0002, 1) = 9.0, 30 - 9 = 21;
        // row 44 (9.02, 0): 9.0, 10 - 9 = 1
        Reduction{"row_45", {"45", "30", "N", "0", "0", "E", "44", "10", "N", "1", "0", "E"}, "21'", "1'"},
        // row 5 (2.18, 0.0047): R(2.18, 1) = 2.2, no degree borrowed; row 10: R(3.6 + 5 * 0.0046, 1) = 3.6
        Reduction{"negative_minutes", {"5", "0", "N", "0", "0", "E", "10", "5", "N", "1", "0", "E"}, "-2.2'", "1.4'"},
        // row 10, 3': R(3.6 + 0.0138, 1) = 3.6, 3 - 3.6 = -0.6
        Reduction{"row_10_three_minutes", {"10", "3", "N", "0", "0", "E", "12", "0", "N", "1", "0", "E"}, "-0.6'",
                  "-4.1'"},

        // 45.5 degrees and 12 minutes are 45 degrees 42 minutes, row 45:
        // R(9.02 - 42 * 0.0002, 1) = 9.0, 42 - 9 = 33; shown in whole degrees
        Reduction{"fraction_of_a_degree", {"40", "0", "N", "0", "0", "E", "45.5", "12", "N", "1", "0", "E"}, "-8.9'",
                  "33'", {}, "45"},
        // 35.5 and 40 pass a whole degree: 36 degrees 10 minutes, row 36:
        // R(8.66 + 10 * 0.0014, 1) = 8.7, 10 - 8.7 = 1.3
        Reduction{"fraction_past_a_whole_degree", {"35.5", "40", "N", "0", "0", "E", "40", "0", "N", "1", "0", "E"},
                  "1.3'", "-8.9'", "36"}),
    rt::testing::RowName{});

struct LetterCase {
    const char* name;
    QString lon, ew, lonOr, ewOr;
    QString letter;   // Label40
    QString degrees;  // Δλ, whole degrees
};
void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }

class Vizat5DeltaLongitude : public LandmarkTest, public ::testing::WithParamInterface<LetterCase> {};

// Δλ of the signed longitudes the short way round, and the side of the landmark.
TEST_P(Vizat5DeltaLongitude, NamesTheSideOfTheLandmark) {
    const LetterCase& c = GetParam();
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, {"40", "0", "N", c.lon, "0", c.ew, "42", "0", "N", c.lonOr, "0", c.ewOr});
    Compute(f);
    EXPECT_EQ(f.Label40.Caption(), c.letter);
    EXPECT_EQ(f.Label19.Caption(), c.degrees);
    EXPECT_EQ(f.Label20.Caption(), "0'");
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, Vizat5DeltaLongitude,
    ::testing::Values(
        // one name: the landmark lies west when λ > λ*, east when λ < λ* (western λ negative)
        LetterCase{"both_east_landmark_west", "30", "E", "20", "E", "W", "10"},
        LetterCase{"both_east_landmark_east", "20", "E", "30", "E", "E", "10"},
        LetterCase{"both_west_landmark_west", "30", "W", "40", "W", "W", "10"},
        LetterCase{"both_west_landmark_east", "40", "W", "30", "W", "E", "10"},
        // one meridian: the common letter (Δλ = 0)
        LetterCase{"both_east_same_meridian", "20", "E", "20", "E", "E", "0"},
        LetterCase{"both_west_same_meridian", "20", "W", "20", "W", "W", "0"},
        // two names: the landmark's letter; Δλ is the sum of the two
        LetterCase{"west_then_east", "10", "W", "5", "E", "E", "15"},
        LetterCase{"east_then_west", "10", "E", "5", "W", "W", "15"},
        // across the 180th meridian the short way: 20 degrees east, or 15 west
        LetterCase{"across_180", "170", "E", "170", "W", "E", "20"},
        LetterCase{"across_180_westward", "170", "W", "175", "E", "W", "15"},
        LetterCase{"over_90", "10", "E", "120", "W", "W", "130"}),
    rt::testing::RowName{});

// Without longitude letters the letter of Δλ of the last click is not kept.
TEST_F(LandmarkTest, DeltaLongitudeLetterWithoutNamesIsNotKept) {
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, {"40", "0", "N", "30", "0", "E", "42", "0", "N", "20", "0", "E"});
    Compute(f);
    ASSERT_EQ(f.Label40.Caption(), "W");
    Retype(f.Text6, "");
    Retype(f.Text12, "");
    Compute(f);
    EXPECT_EQ(f.Label40.Caption(), "");
    EXPECT_EQ(f.Label56.Caption(), kNoNames);
}

struct AzimuthCase {
    const char* name;
    Positions in;
    QString degrees, minutes, quadrant, circular;
};
void PrintTo(const AzimuthCase& c, std::ostream* os) { *os << c.name; }

class Vizat5Azimuth : public LandmarkTest, public ::testing::WithParamInterface<AzimuthCase> {};

// The quadrant name and the circular azimuth: NE A, SE 180 - A, SW 180 + A, NW 360 - A.
TEST_P(Vizat5Azimuth, NamesTheQuadrantAndGivesTheCircularAzimuth) {
    const AzimuthCase& c = GetParam();
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, c.in);
    Compute(f);
    EXPECT_EQ(f.Label35.Caption(), c.degrees);
    EXPECT_EQ(f.Label43.Caption(), c.minutes);
    EXPECT_EQ(f.Label33.Caption(), c.quadrant);
    EXPECT_EQ(f.Label59.Caption(), c.circular);
}

// Observer 40° 0' N 20° E: row 40 gives c = 8.9, φ = 39° 51.1'. Landmark at 42° (c 9.0,
// φ* = 41° 51') or 38° (c 8.8, φ* = 37° 51.2'), 2° east or west: S(Δλ) = 5, T(Δλ) = 41587.
//   42°: T(x) = 69768 + 5, x = 41.8664° > φ: N; A = 36.4932° = 36° 29.6'
//   38°: T(x) = 68535 + 5, x = 37.8683° < φ: S; A = 38.5383° = 38° 32.3'
INSTANTIATE_TEST_SUITE_P(
    Vizat5, Vizat5Azimuth,
    ::testing::Values(
        AzimuthCase{"north_east", {"40", "0", "N", "20", "0", "E", "42", "0", "N", "22", "0", "E"}, "36", "29.6'",
                    "NE", "= 36.5"},
        // 180 - 38.5383 = 141.4617
        AzimuthCase{"south_east", {"40", "0", "N", "20", "0", "E", "38", "0", "N", "22", "0", "E"}, "38", "32.3'",
                    "SE", "= 141.5"},
        // 180 + 38.5383 = 218.5383
        AzimuthCase{"south_west", {"40", "0", "N", "20", "0", "E", "38", "0", "N", "18", "0", "E"}, "38", "32.3'",
                    "SW", "= 218.5"},
        // 360 - 36.4932 = 323.5068
        AzimuthCase{"north_west", {"40", "0", "N", "20", "0", "E", "42", "0", "N", "18", "0", "E"}, "36", "29.6'",
                    "NW", "= 323.5"},
        // the latitudes are taken in one hemisphere: south of 40° S, x > φ names it S
        AzimuthCase{"southern_observer", {"40", "0", "S", "20", "0", "E", "42", "0", "S", "22", "0", "E"}, "36",
                    "29.6'", "SE", "= 143.5"}),
    rt::testing::RowName{});

// Without a latitude letter the latitudes cannot be compared: no azimuth is named and
// nothing of the last click is kept.
TEST_F(LandmarkTest, AzimuthWithoutLatitudeLetterIsNotShown) {
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, {"40", "0", "N", "20", "0", "E", "42", "0", "N", "22", "0", "E"});
    Compute(f);
    ASSERT_EQ(f.Label59.Caption(), "= 36.5");
    Retype(f.Text3, "");
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kNoNames);
    EXPECT_EQ(f.Label33.Caption(), "");
    EXPECT_EQ(f.Label41.Caption(), "");
    EXPECT_EQ(f.Label42.Caption(), "");
    EXPECT_EQ(f.Label59.Caption(), "");
    EXPECT_EQ(f.Label60.Caption(), "");
}

// An empty minutes box forms no latitude: the rows show none.
TEST_F(LandmarkTest, EmptyLatitudeMinutesFormNoLatitude) {
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, {"40", "", "N", "0", "0", "E", "42", "30", "N", "1", "0", "E"});
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kWrongMinutes);
    for (rt::Label* cell : {&f.Label23, &f.Label24, &f.Label18, &f.Label26, &f.Label60})
        EXPECT_EQ(cell->Caption(), "");
}

// Minutes of D that round to 60.0 carry a degree in the D row; the miles are formed
// from the whole degrees and the rounded minutes, so they come to the same.
TEST_F(LandmarkTest, DistanceMinutesRoundingToSixtyCarryADegree) {
    vizat5& f = OpenAzimuthDistance();
    // 40° N 20° E to 42° 35.8' N 22° E: 90 - D = 87.0004°, D = 2.9996° = 2° 59.976'
    TypePositions(f, {"40", "0", "N", "20", "0", "E", "42", "35.8", "N", "22", "0", "E"});
    Compute(f);
    EXPECT_EQ(f.Label38.Caption(), "87");
    EXPECT_EQ(f.Label36.Caption(), "0'");
    EXPECT_EQ(f.Label68.Caption(), "3");
    EXPECT_EQ(f.Label69.Caption(), "0'");
    // 2 * 60 + R(59.976, 1) = 120 + 60
    EXPECT_EQ(f.Label60.Caption(), QStringLiteral("= 180 мили"));
}

TEST_F(LandmarkTest, Vizat5ClearEmptiesTheBoxesOnly) {
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, kExample);
    Compute(f);
    rt::testing::ClickButton(f.Command2);
    for (rt::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8,
                             &f.Text9, &f.Text10, &f.Text11, &f.Text12})
        EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(f.Label56.Caption(), kSpherical);
    EXPECT_EQ(f.Label68.Caption(), "13");
    EXPECT_EQ(f.Label33.Caption(), "NE");
}

// No dark pixel of typed text in a box's place on the printed page.
bool BlankAt(const QImage& page, const rt::Control& c) {
    const QRect r(rt::Px(c.Left()), rt::Px(c.Top()), rt::Px(c.Width()), rt::Px(c.Height()));
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(page.pixel(x, y)).lightness() < 100) return false;
    return true;
}

TEST_F(LandmarkTest, Vizat5PrintsTheGridWithTheInputsHidden) {
    vizat5& f = OpenAzimuthDistance();
    TypePositions(f, kExample);
    Compute(f);
    rt::testing::ClickButton(f.Command3);
    ASSERT_EQ(h.world.printed.size(), 1u);
    const QImage& page = h.world.printed[0];
    for (rt::Control* hidden : std::initializer_list<rt::Control*>{&f.Text1, &f.Text12, &f.Label2, &f.Label62,
                                                                   &f.Label1, &f.Label56})
        EXPECT_TRUE(BlankAt(page, *hidden));
    // the grid and the buttons are printed
    EXPECT_FALSE(BlankAt(page, f.Label68));
    EXPECT_FALSE(BlankAt(page, f.Command1));
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Label56, &f.Label2, &f.Label10,
                                                              &f.Label62, &f.Label63, &f.Label64, &f.Text1, &f.Text12,
                                                              &f.Command1, &f.Command2, &f.Command3})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(f.Command4.Visible());
}

TEST_F(LandmarkTest, Vizat5PrintWithoutAPrinterRestoresTheForm) {
    h.world.printerPresent = false;
    vizat5& f = OpenCorrectedAzimuthDistance();
    rt::testing::ClickButton(f.Command3);
    EXPECT_TRUE(h.world.printed.empty());
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Label56, &f.Label3, &f.Label63,
                                                              &f.Text2, &f.Text11, &f.Command4})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(f.Command1.Visible());
}

using KeyCase = worksheet_test::KeyCase<vizat5>;
class Vizat5Keys : public LandmarkTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Vizat5Keys, LetterBoxesTakeTheirLettersAndBoxesTheirLength) { ExpectKeys(OpenAzimuthDistance(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Vizat5, Vizat5Keys,
    ::testing::Values(KeyCase{"latitude_letter_upper_cased", &vizat5::Text3, "n", "N"},
                      KeyCase{"latitude_letter_refuses_e", &vizat5::Text9, "e", ""},
                      KeyCase{"latitude_letter_refuses_cyrillic", &vizat5::Text3, "С", ""},
                      KeyCase{"latitude_letter_backspace", &vizat5::Text9, "s\b", ""},
                      KeyCase{"longitude_letter_upper_cased", &vizat5::Text12, "w", "W"},
                      KeyCase{"longitude_letter_refuses_n", &vizat5::Text6, "n", ""},
                      KeyCase{"letter_box_one_character", &vizat5::Text6, "EW", "E"},
                      KeyCase{"latitude_degrees_four", &vizat5::Text1, "12345", "1234"},
                      KeyCase{"longitude_degrees_five", &vizat5::Text4, "123456", "12345"},
                      KeyCase{"landmark_longitude_degrees_five", &vizat5::Text10, "179.55", "179.5"},
                      KeyCase{"minutes_four", &vizat5::Text11, "59.95", "59.9"}),
    rt::testing::RowName{});

TEST_F(LandmarkTest, Vizat5OpensAsDesigned) {
    vizat5& f = OpenAzimuthDistance();
    ExpectDesign(f);
    EXPECT_EQ(f.Label1.ToolTip(), QStringLiteral("С применением сферических координат"));
    EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
    EXPECT_EQ(f.Label65.ToolTip(), QStringLiteral("Разность долгот"));
    EXPECT_EQ(f.Caption(), QStringLiteral("ВИЗАТ-3Э. Мореходные таблицы \"Варлинг-2008\""));
    EXPECT_FALSE(f.MaxButton());
}

}  // namespace
