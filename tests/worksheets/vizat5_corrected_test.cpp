// The azimuth-and-distance worksheet with the corrections for the ellipsoid: the
// latitudes taken as typed, k1 to k4, the corrected distance and azimuth.
//
// Expected values are worked by hand from the method (an independent calculation):
// the spherical rows as on the sphere but without the latitude reduction, then with
// D' the miles, s = D' / 60 in radians, af = 6378.245 / 298.3 = 21.381981:
//   k1 = R(af (3 sin s - D'/3437.75) / (8 cos²(s/2)), 2)
//   k2 = R(af (3 sin s + D'/3437.75) / (8 sin²(s/2)), 2)
//   ΔD = R((sin φ + sin φ*)² k1 - (sin φ - sin φ*)² k2, 2),  Dг = R((1.8553563 D' + ΔD) / 1.852, 1)
//   k3 = R((3437.75 + D' cos s / sin s) / 596.6, 2),  k4 = R(D' / 596.6, 2)
//   ΔA = k3 cos²φ sin 2A - k4 sin 2φ* sin A,  A' = R(A + ΔA / 60, 1): the geodesic's
//   azimuth lies beyond the sphere's by ΔA (φ* signed as seen from the observer's side)
#include "landmark_support.h"

using namespace landmark_test;

namespace {

const QString kCorrected = QStringLiteral("с введением поправок в сферические расстояния и азимут");
const QString kMenuLine = QStringLiteral("с введением поправок в сферические расстояние и азимут");

// Observer 35° 40' N 10° 30' W, landmark 40° 15' N 5° 20' E.
const Positions kExample{"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"};

TEST_F(LandmarkTest, CorrectedWorkedExampleFillsEveryRowAndTheResults) {
    vizat5& f = OpenCorrectedAzimuthDistance();
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Вычислить А и D"));
    TypePositions(f, kExample);
    Compute(f);
    ExpectCells<vizat5>(f, {
        // φ* = 40.25° as typed, T(φ*) = 69278
        {&vizat5::Label18, "40"}, {&vizat5::Label26, "15'"}, {&vizat5::Label39, "N"},
        {&vizat5::Label45, "T(sh) = 69278"},
        // Δλ = 15° 50', S = 336, T = 59779
        {&vizat5::Label19, "15"}, {&vizat5::Label20, "50'"}, {&vizat5::Label40, "E"},
        {&vizat5::Label46, "S(рд) = 336"}, {&vizat5::Label48, "T(рд) = 59779"},
        // T(x) = 69278 + 336 = 69614, x = 41.3457° = 41° 20.7', S(x) = 2490
        {&vizat5::Label21, "41"}, {&vizat5::Label22, "20.7'"}, {&vizat5::Label41, "N"},
        {&vizat5::Label47, "T(x) = 69614"}, {&vizat5::Label49, "S(x) = 2490"},
        // φ = 35° 40' as typed; T(p) = 59779 - 2490 = 57289
        {&vizat5::Label23, "35"}, {&vizat5::Label24, "40'"}, {&vizat5::Label42, "N"},
        {&vizat5::Label50, "T(p) = 57289"},
        // y = 41.3457 + 90 - 35.66667 = 95.67903° = 95° 40.7', S(y) = 20091, T(y) = 90773
        {&vizat5::Label32, "95"}, {&vizat5::Label30, "40.7'"}, {&vizat5::Label44, "y = 90 + x - Ш"},
        {&vizat5::Label51, "S(y) = 20091"}, {&vizat5::Label53, "T(y) = 90773"},
        // T(A) = 57289 + 20091 = 77380, A = 65.0719° = 65° 4.3', S(A) = 7504, NE
        {&vizat5::Label35, "65"}, {&vizat5::Label43, "4.3'"}, {&vizat5::Label33, "NE"},
        {&vizat5::Label59, "= 65.1"}, {&vizat5::Label52, "T(A) = 77380"}, {&vizat5::Label54, "S(A) = 7504"},
        // T(90 - D) = 90773 - 7504 = 83269, 90 - D = 76.7245° = 76° 43.5'
        {&vizat5::Label38, "76"}, {&vizat5::Label36, "43.5'"}, {&vizat5::Label55, "T(90-D) = 83269"},
        // D = 13.2755° = 13° 16.5', 796.5 miles
        {&vizat5::Label68, "13"}, {&vizat5::Label69, "16.5'"}, {&vizat5::Label60, "= 796.5 мили"},
        // s = 796.5 / 60 * k = 0.231692: k1 = R(21.381981 * (0.688875 - 0.231692) / (8 * 0.986640), 2) = 1.24,
        // k2 = R(21.381981 * (0.688875 + 0.231692) / (8 * 0.013360), 2) = 184.16,
        // k3 = R((3437.75 + 796.5 * 4.238558) / 596.6, 2) = 11.42, k4 = R(796.5 / 596.6, 2) = 1.34
        {&vizat5::Label70, "k1 = 1.24"}, {&vizat5::Label71, "k2 = 184.16"}, {&vizat5::Label72, "k3 = 11.42"},
        {&vizat5::Label73, "k4 = 1.34"},
        // Dkm = 1.8553563 * 796.5 = 1477.79; sin φ = 0.583069, sin φ* = 0.646124:
        // ΔD = R(1.510915 * 1.24 - 0.003976 * 184.16, 2) = 1.14; Dг = R(1478.93129 / 1.852, 1) = 798.6
        {&vizat5::Label61, "Dг = 1477.79 км  + 1.14 км  = 798.6 миль"},
        // ΔA = 11.42 * 0.66003 * 0.76443 - 1.34 * 0.98629 * 0.90684 = 4.56'; A' = R(65.0719 + 0.0761, 1) = 65.1,
        // NE (the geodesic's azimuth is 65° 8.8')
        {&vizat5::Label74, "Аг = (65.07 + 4.56')NE = 65.1 градусов"},
    });
    EXPECT_EQ(f.Label56.Caption(), kCorrected);
    EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    EXPECT_EQ(f.Label11.ToolTip(), QStringLiteral("Широта ориентира без поправки"));
    EXPECT_EQ(f.Label14.ToolTip(), QStringLiteral("Широта корабля или места без поправки"));
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Вычислить А и D"));
    EXPECT_TRUE(f.Command4.Visible());
    EXPECT_FALSE(f.Command1.Visible());
}

// Before the first click: the menu's line and the design tooltips.
TEST_F(LandmarkTest, CorrectedTaskBeforeItsFirstClick) {
    vizat5& f = OpenCorrectedAzimuthDistance();
    EXPECT_EQ(f.Label56.Caption(), kMenuLine);
    EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
    EXPECT_EQ(f.Label11.ToolTip(), QStringLiteral("Широта ориентира с поправкой"));
    EXPECT_EQ(f.Label14.ToolTip(), QStringLiteral("Широта корабля или места с поправкой"));
}

// Minutes are echoed as typed, a leading zero included; a complaint leaves the results
// empty.
TEST_F(LandmarkTest, CorrectedTaskEchoesTheTypedMinutesAndComplains) {
    vizat5& f = OpenCorrectedAzimuthDistance();
    Positions in = kExample;
    in.latMin = "05";
    in.latOrMin = "07.5";
    TypePositions(f, in);
    Compute(f);
    EXPECT_EQ(f.Label24.Caption(), "05'");
    EXPECT_EQ(f.Label26.Caption(), "07.5'");
    EXPECT_FALSE(f.Label61.Caption().isEmpty());
    Retype(f.Text11, "60");
    Compute(f);
    EXPECT_EQ(f.Label56.Caption(), kWrongMinutes);
    EXPECT_EQ(f.Label56.ForeColor(), kRed);
    EXPECT_TRUE(f.Label61.Caption().isEmpty());
    EXPECT_TRUE(f.Label74.Caption().isEmpty());
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Вычислить А и D"));
}

struct Named {
    const char* name;
    Positions in;
    QString quadrant, circular, distanceLine, azimuthLine;
};
void PrintTo(const Named& c, std::ostream* os) { *os << c.name; }

class CorrectedNames : public LandmarkTest, public ::testing::WithParamInterface<Named> {};

// The name of the azimuth chooses both circular values; any other name counts as NW.
TEST_P(CorrectedNames, NameTheCorrectedAzimuth) {
    const Named& c = GetParam();
    vizat5& f = OpenCorrectedAzimuthDistance();
    TypePositions(f, c.in);
    Compute(f);
    EXPECT_EQ(f.Label33.Caption(), c.quadrant);
    EXPECT_EQ(f.Label59.Caption(), c.circular);
    EXPECT_EQ(f.Label61.Caption(), c.distanceLine);
    EXPECT_EQ(f.Label74.Caption(), c.azimuthLine);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat5, CorrectedNames,
    ::testing::Values(
        // 40° N 20° E to 38° N 22° E: x = 38° 0.9' below φ, so S; A = 38.4676°, 152 miles;
        // k1 0.24, k2 967.1: ΔD = R(1.583694 * 0.24 - 0.000736 * 967.1, 2) = -0.33 (negative: "+ -0.33");
        // Dг = R((282.0142 - 0.33) / 1.852, 1) = 152.1; ΔA = 6.43', A' = R(38.4676 + 0.1072, 1) = 38.6,
        // 180 - 38.6 = 141.4; the circular A = 180 - 38.4676 = 141.5
        Named{"south_east", {"40", "0", "N", "20", "0", "E", "38", "0", "N", "22", "0", "E"}, "SE", "= 141.5",
              "Dг = 282.01 км  + -0.33 км  = 152.1 миль", "Аг = (38.47 + 6.43')SE = 141.4 градусов"},
        // no latitude letter: no name, and no result
        Named{"no_latitude_letter", {"40", "0", "", "20", "0", "E", "42", "0", "N", "22", "0", "E"}, "", "", "",
              ""}),
    rt::testing::RowName{});

// One place typed twice: distance 0, nothing to correct and nothing divided by zero.
TEST_F(LandmarkTest, CorrectedTaskForOnePlaceGivesNoDistance) {
    vizat5& f = OpenCorrectedAzimuthDistance();
    // an ordinary click first, so that every result line holds something
    TypePositions(f, kExample);
    Compute(f);
    ASSERT_FALSE(f.Label70.Caption().isEmpty());
    // 0° W and 0° E are one meridian
    TypePositions(f, {"50", "30", "N", "0", "0", "W", "50", "30", "N", "0", "0", "E"});
    Compute(f);
    EXPECT_EQ(f.Label61.Caption(), QStringLiteral("Dг = 0 км  = 0 миль"));
    EXPECT_EQ(f.Label74.Caption(), QString());
    for (rt::Label* k : {&f.Label70, &f.Label71, &f.Label72, &f.Label73}) EXPECT_EQ(k->Caption(), QString());
    EXPECT_EQ(f.Label56.Caption(), kCorrected);
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Вычислить А и D"));
    // the same place east of Greenwich, on a fresh form
    rt::Unload(f, rt::vbFormControlMenu);
    vizat5& g = OpenCorrectedAzimuthDistance();
    TypePositions(g, {"44", "36", "N", "33", "31.5", "E", "44", "36", "N", "33", "31.5", "E"});
    Compute(g);
    EXPECT_EQ(g.Label61.Caption(), QStringLiteral("Dг = 0 км  = 0 миль"));
    EXPECT_EQ(g.Label74.Caption(), QString());
    EXPECT_EQ(g.Label70.Caption(), QString());
}

}  // namespace
