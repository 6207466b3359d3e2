// What the worksheets' solutions share, and how a click's chain of results stops:
// the rows it shows, the values it keeps and the status it leaves.
#include <gtest/gtest.h>

#include <tuple>

#include "Altitude.h"
#include "AzimuthDistance.h"
#include "Coordinates.h"
#include "modMat.h"
#include "modSfera.h"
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
    // empty latitude minutes read "00", not the "0" of x: y is 90 degrees, and T(A)
    // has no inverse
    altitude::Inputs in = Sight(Box(45), Box(45), Box(0));
    in.latMin = kEmpty;
    in.haMin = Box(1);
    const auto lacking = altitude::SolveGeneral(in, v);
    EXPECT_FALSE(lacking.h.has_value());
    EXPECT_TRUE(lacking.status.complaint);
    EXPECT_EQ(lacking.status.text, Say::NoAnswer);
}

// A letter box without its letter (left empty, or a letter of another box) refuses
// the click in every case: the names cannot be compared nor the azimuth named, and no
// row of an answer is shown.
TEST(Altitude, ALetterMissingRefusesTheClick) {
    using solution::Letters;
    struct Row {
        const char* name;
        Letters altitude::Inputs::*box;
        Letters letter;
    };
    const Row rows[] = {{"latitude_empty", &altitude::Inputs::latName, u""},
                        {"latitude_wrong", &altitude::Inputs::latName, u"E"},
                        {"declination_empty", &altitude::Inputs::decName, u""},
                        {"hour_angle_empty", &altitude::Inputs::haName, u""},
                        {"hour_angle_wrong", &altitude::Inputs::haName, u"N"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        altitude::Values v;
        altitude::Inputs in = Sight(Box(50), Box(20), Box(30));
        in.*row.box = row.letter;
        const auto general = altitude::SolveGeneral(in, v);
        EXPECT_EQ(general.status.text, Say::NoNames);
        EXPECT_TRUE(general.status.complaint);
        EXPECT_FALSE(general.prologue.tDec || general.tx || general.x || general.y || general.a || general.aName ||
                     general.h);
        in.haDeg = Box(90);
        const auto t90 = altitude::SolveHourAngle90(in, v);
        EXPECT_EQ(t90.status.text, Say::NoNames);
        EXPECT_FALSE(t90.tp || t90.pDegrees || t90.a || t90.aName || t90.h);
        in.haDeg = Box(30);
        const auto x = altitude::SolveXEqualsLatitude(in, v);
        EXPECT_EQ(x.status.text, Say::NoNames);
        EXPECT_FALSE(x.x || x.p || x.rowsShown || x.aName || x.h);
    }
}

// Only an empty minutes box is missing (it reads "00"); a box holding a text that is
// no number, or -1, is complained of in every case, and no answer is shown.
TEST(Altitude, MinutesThatAreNoNumberAreComplainedOf) {
    struct Row {
        altitude::Case c;
        Say complaint;
    };
    for (const Row& row : {Row{altitude::Case::General, Say::WrongMinutes},
                           Row{altitude::Case::HourAngle90, Say::InexactMinutes},
                           Row{altitude::Case::XEqualsLatitude, Say::WrongMinutes}}) {
        for (const Typed& minutes : {kLetters, Box(-1)}) {
            SCOPED_TRACE(static_cast<int>(row.c));
            altitude::Values v;
            altitude::Inputs in = Sight(Box(50), Box(20), Box(row.c == altitude::Case::HourAngle90 ? 90 : 30));
            in.latMin = minutes;
            std::array<bool, 3> missing{};
            Say said = Say::Nothing;
            bool answered = true;
            switch (row.c) {
            case altitude::Case::General: {
                const auto r = altitude::SolveGeneral(in, v);
                missing = r.prologue.missing, said = r.status.text, answered = r.h.has_value();
                break;
            }
            case altitude::Case::HourAngle90: {
                const auto r = altitude::SolveHourAngle90(in, v);
                missing = r.prologue.missing, said = r.status.text, answered = r.h.has_value();
                break;
            }
            case altitude::Case::XEqualsLatitude: {
                const auto r = altitude::SolveXEqualsLatitude(in, v);
                missing = r.prologue.missing, said = r.status.text, answered = r.h.has_value();
                break;
            }
            }
            EXPECT_FALSE(missing[0]);
            EXPECT_EQ(said, row.complaint);
            EXPECT_FALSE(answered);
        }
    }
}

// Missing minutes read as "00", which is never the latitude as the x row writes it.
TEST(Altitude, MissingMinutesReadAsDoubleZero) {
    altitude::Values v;
    altitude::Inputs in = Sight(Box(50), Box(20), Box(30));
    in.latMin = kEmpty;
    const auto general = altitude::SolveGeneral(in, v);
    EXPECT_EQ(general.prologue.missing, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(general.status.complaint);
    in.haDeg = Box(90);
    const auto t90 = altitude::SolveHourAngle90(in, v);
    EXPECT_EQ(t90.prologue.missing, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(t90.status.complaint);
}

// ---------------------------------------------------------------- the latitude reduced

struct ReductionCase {
    const char* name;
    Typed degrees, minutes;
    solution::Reduced reduced;
};

class Reduction : public ::testing::TestWithParam<ReductionCase> {};

// A typed latitude is reduced as the angle it is, degrees and minutes together, by the
// row of its whole degree, whatever an earlier click left in the module.
TEST_P(Reduction, TakesTheRowOfItsWholeDegree) {
    const ReductionCase& c = GetParam();
    for (const double left : {0.0, 12.34}) {
        modMat::curAngle = left;
        modSfera::latCorrection = left;
        modSfera::latCorrectionPerMinute = left;
        const auto r = solution::ReduceLatitude(c.degrees, c.minutes);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->degrees, c.reduced.degrees);
        EXPECT_NEAR(r->minutes, c.reduced.minutes, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Solution, Reduction,
    ::testing::Values(
        // row 45 (9.02, -0.0002): R(30 * -0.0002 + 9.02, 1) = 9.0
        ReductionCase{"whole_degrees", Box(45), Box(30), {45, 21}},
        // 45.5 degrees and 12 minutes are 45 degrees 42 minutes: R(9.02 - 0.0084, 1) = 9.0
        ReductionCase{"degrees_with_a_fraction", Box(45.5), Box(12), {45, 33}},
        // 35.5 and 40 are 36 degrees 10 minutes, row 36 (8.66, 0.0014): R(8.674, 1) = 8.7
        ReductionCase{"fraction_past_a_whole_degree", Box(35.5), Box(40), {36, 1.3}},
        // 10.1 degrees are 10 degrees 6 minutes (not 6.000000000000085): R(3.6276, 1) = 3.6
        ReductionCase{"a_tenth_of_a_degree", Box(10.1), Box(0), {10, 2.4}},
        // 89.5 and 30 are the pole, row 90 (0, -0.0052)
        ReductionCase{"the_pole", Box(89.5), Box(30), {90, 0}},
        // row 5 holds 2.18; no degree is borrowed
        ReductionCase{"negative_minutes", Box(5), Box(0), {5, -2.2}}),
    rt::testing::RowName{});

TEST(Solution, ALatitudeThatFailsItsChecksIsNotReduced) {
    EXPECT_FALSE(solution::ReduceLatitude(kLetters, Box(0)));
    EXPECT_FALSE(solution::ReduceLatitude(Box(45), kEmpty));
    EXPECT_FALSE(solution::ReduceLatitude(Box(90), Box(1)));
}

// The spherical task and the coordinates worksheet give the same rows for a latitude
// typed with a fraction of a degree whatever an earlier click left in the module, and
// the same as for the latitude typed in whole degrees and minutes.
TEST(Solution, AnswersDoNotDependOnWhatWasComputedBefore) {
    const azimuth_distance::Inputs fraction{Box(35.5), Box(40), u"N", Box(10), Box(30), u"W",
                                            Box(40.25), Box(0), u"N", Box(5), Box(20), u"E"};
    azimuth_distance::Inputs whole = fraction;
    whole.latDeg = Box(36);
    whole.latMin = Box(10);
    whole.latOrDeg = Box(40);
    whole.latOrMin = Box(15);
    const auto sphere = [](const azimuth_distance::Inputs& in, double left) {
        modSfera::latCorrection = modSfera::latCorrectionPerMinute = modMat::curAngle = left;
        azimuth_distance::Values v;
        const auto r = azimuth_distance::SolveSpherical(in, v);
        EXPECT_FALSE(r.status.complaint);
        return std::make_tuple(r.lat, r.latOr, r.a, r.aName, r.d, r.miles);
    };
    EXPECT_EQ(sphere(fraction, 0), sphere(fraction, 5.5));
    EXPECT_EQ(sphere(fraction, 0), sphere(whole, -3));

    const coordinates::Inputs bearing{Box(35.5), Box(40), u"N", Box(10), Box(30), u"W",
                                      Box(65), Box(8.1), u"", Box(797.9)};
    const auto coordinates = [](const coordinates::Inputs& in, double left) {
        modSfera::latCorrection = modSfera::latCorrectionPerMinute = modMat::curAngle = left;
        const auto r = coordinates::Solve(in);
        EXPECT_FALSE(r.status.complaint);
        return std::make_tuple(r.lat, r.latOrRow, r.latOr ? r.latOr->minutes : -1, r.lonOr ? r.lonOr->minutes : -1);
    };
    EXPECT_EQ(coordinates(bearing, 0), coordinates(bearing, 7.25));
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
