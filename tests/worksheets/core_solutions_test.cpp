// What the worksheets' solutions share, and how a click's chain of results stops:
// the rows it shows, the values it keeps and the status it leaves.
#include <gtest/gtest.h>

#include "Altitude.h"
#include "AzimuthDistance.h"
#include "Coordinates.h"
#include "runtime/testing/row_name.h"

namespace {

using solution::DegMin;
using solution::Say;
using solution::Typed;

Typed Box(double v) { return {v, false, true}; }
const Typed kEmpty{};
const Typed kLetters{std::nullopt, false, false};  // a text that is no number

// ---------------------------------------------------------------- a row's angle

struct SplitCase {
    const char* name;
    double angle;
    DegMin shown;
};

class SignedSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SignedSplit, IsTheSignDegreesAndMinutesOfOneValue) {
    EXPECT_EQ(solution::SplitSigned(GetParam().angle), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Solution, SignedSplit,
    ::testing::Values(SplitCase{"below_one_degree", -(53.3 / 60), {0, 53.3, true}},
                      SplitCase{"below_several_degrees", -3.71887, {3, 43.1, true}},
                      SplitCase{"above_zero", 3.71887, {3, 43.1, false}},
                      // what shows as 0° 0.0' has no sign
                      SplitCase{"a_hair_below_zero", -0.0001, {0, 0, false}},
                      // minutes that round to 60.0 carry a degree
                      SplitCase{"carry_below_zero", -(2 + 59.97 / 60), {3, 0, true}}),
    rt::testing::RowName{});

TEST(Solution, NumbersWrittenAlikeAreTheSame) {
    EXPECT_TRUE(solution::SameWritten(12.3, 12.300000000000001));  // both "12.3"
    EXPECT_TRUE(solution::SameWritten(0.0, -0.0));                 // both "0"
    EXPECT_FALSE(solution::SameWritten(1, 1.00000000000001));      // "1" and "1.00000000000001"
    EXPECT_FALSE(solution::SameWritten(50, 0));
}

struct CheckCase {
    const char* name;
    Typed degrees, minutes;
    bool degreesWrong, minutesWrong;
};

class AngleChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AngleChecks, FormAnAngleOnlyWithinTheirLimits) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(solution::DegreesWrong(c.degrees, c.minutes, 90), c.degreesWrong);
    EXPECT_EQ(solution::MinutesWrong(c.minutes), c.minutesWrong);
    EXPECT_EQ(solution::AngleOf(c.degrees, c.minutes, 90).has_value(), !c.degreesWrong && !c.minutesWrong);
}

INSTANTIATE_TEST_SUITE_P(
    Solution, AngleChecks,
    ::testing::Values(CheckCase{"within", Box(50), Box(30), false, false},
                      CheckCase{"at_the_limit", Box(90), Box(0), false, false},
                      CheckCase{"past_the_limit_by_minutes", Box(89), Box(60.5), true, true},
                      CheckCase{"past_the_limit", Box(90), Box(0.1), true, false},
                      CheckCase{"below_zero", Box(-1), Box(0), true, false},
                      CheckCase{"empty_degrees", kEmpty, Box(0), true, false},
                      CheckCase{"letters_for_minutes", Box(50), kLetters, false, true},
                      CheckCase{"sixty_minutes", Box(50), Box(60), false, true}),
    rt::testing::RowName{});

// ---------------------------------------------------------------- the chain of a click

altitude::Inputs Sight(Typed latDeg, Typed decDeg, Typed haDeg) {
    return {latDeg, Box(0), u"N", decDeg, Box(0), u"N", haDeg, Box(0), u"W"};
}

// An angle that is not formed breaks the chain: no row from it on shows a value, the
// values keep what the last click left, and the status line says why.
TEST(Altitude, AnAngleNotFormedShowsNoRowFromItOn) {
    altitude::Values v;
    const auto good = altitude::SolveGeneral(Sight(Box(50), Box(20), Box(30)), v);
    ASSERT_TRUE(good.h.has_value());
    EXPECT_FALSE(good.status.complaint);
    EXPECT_EQ(good.status.text, Say::ConditionGeneral);
    const double kept = v.chasug;

    const auto bad = altitude::SolveGeneral(Sight(Box(50), Box(20), kLetters), v);
    EXPECT_EQ(bad.prologue.formed, (std::array<bool, 3>{true, true, false}));
    // the declination's T comes before the hour angle and still shows
    EXPECT_TRUE(bad.prologue.tDec.has_value());
    EXPECT_FALSE(bad.prologue.tHa.has_value());
    EXPECT_FALSE(bad.tx.has_value());
    EXPECT_FALSE(bad.h.has_value());
    EXPECT_FALSE(bad.aName.has_value());
    EXPECT_EQ(v.chasug, kept);
    EXPECT_TRUE(bad.status.complaint);
    EXPECT_EQ(bad.status.text, Say::WrongDegrees);
}

// A chain broken with no complaint written says that no answer could be had.
TEST(Altitude, ABrokenChainWithoutAComplaintSaysNoAnswer) {
    altitude::Values v;
    // t so near 90 that x is too near 90 for the method: the case itself complains
    const auto near = altitude::SolveGeneral(Sight(Box(50), Box(20), Box(89.99)), v);
    EXPECT_EQ(near.status.text, Say::NotGeneral);
    EXPECT_FALSE(near.tA.has_value());
    // a latitude letter that is neither N nor S leaves the azimuth's name lacking
    altitude::Inputs in = Sight(Box(50), Box(20), Box(30));
    in.latName = in.decName = u"X";
    const auto lacking = altitude::SolveGeneral(in, v);
    EXPECT_TRUE(lacking.h.has_value());
    EXPECT_TRUE(lacking.status.complaint);
    EXPECT_EQ(lacking.status.text, Say::NoAnswer);
}

// Missing minutes read as "00", which is never the latitude as the x row writes it.
TEST(Altitude, MissingMinutesReadAsDoubleZero) {
    altitude::Values v;
    altitude::Inputs in = Sight(Box(50), Box(20), Box(30));
    in.latMin = kEmpty;
    const auto general = altitude::SolveGeneral(in, v);
    EXPECT_EQ(general.prologue.missing, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(general.status.complaint);
    in.latMin = kLetters;  // the other cases also take a text that is no number as missing
    EXPECT_TRUE(altitude::SolveHourAngle90(in, v).prologue.missing[0]);
    EXPECT_FALSE(altitude::SolveGeneral(in, v).prologue.missing[0]);
}

// The corrected task shows no corrections once its chain is broken, and only the zero
// line for one place typed twice.
TEST(AzimuthDistance, CorrectionsFollowTheChain) {
    azimuth_distance::Values v;
    const azimuth_distance::Inputs place{Box(50), Box(0), u"N", Box(10), Box(0), u"E",
                                         Box(50), Box(0), u"N", Box(10), Box(0), u"E"};
    EXPECT_EQ(azimuth_distance::SolveCorrected(place, v).correction.kind, azimuth_distance::Correction::Kind::Zero);
    azimuth_distance::Inputs noLetter = place;
    noLetter.lonOrName.clear();
    const auto r = azimuth_distance::SolveCorrected(noLetter, v);
    EXPECT_EQ(r.correction.kind, azimuth_distance::Correction::Kind::None);
    EXPECT_EQ(r.status.text, Say::NoNames);
    EXPECT_FALSE(r.miles.has_value());
}

// A landmark across the equator: x below 0 is shown with its sign.
TEST(Coordinates, XBelowZeroKeepsItsSign) {
    const auto r = coordinates::Solve(
        {Box(0), Box(30), u"N", Box(10), Box(0), u"E", Box(180), Box(0), u"", Box(82.4)});
    ASSERT_TRUE(r.x.has_value());
    EXPECT_EQ(*r.x, (DegMin{0, 53.3, true}));
    EXPECT_EQ(r.latOrName, std::optional<solution::Letters>(u"S"));
    // the circular azimuth is written back as a quadrant one
    ASSERT_TRUE(r.quadrant.has_value());
    EXPECT_EQ(r.quadrant->name, u"SE");
    EXPECT_EQ(r.quadrant->angle, (DegMin{0, 0}));
}

}  // namespace
