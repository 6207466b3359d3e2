// The table-functions form's arithmetic without a window: S and T of an angle and the
// angle back from them, against the exact functions S = 20000 log10 sec a and
// T = 20000 log10 tan a + 70725 and their exact inverses.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "TableFunctions.h"

namespace {

namespace tf = table_functions;

constexpr double kRad = M_PI / 180;
double ExactS(double a) { return 20000 * std::log10(1 / std::cos(a * kRad)); }
double ExactT(double a) { return 20000 * std::log10(std::tan(a * kRad)) + 70725; }
double AngleOfS(double s) { return std::acos(std::pow(10, -s / 20000)) / kRad; }
double AngleOfT(double t) { return std::atan(std::pow(10, (t - 70725) / 20000)) / kRad; }

double S(double a) {
    double secant = 0;
    return tf::SOf(tf::LgSecant(a, secant));
}
double T(double a) {
    double tangent = 0;
    return tf::TOf(tf::LgTangent(a, tangent));
}

// Values worked out by hand from the formulas (log10 rounded to 5 decimals first).
TEST(TableFunctions, SAndTOfAnAngle) {
    struct Case {
        double angle, s, t;
    };
    const Case cases[] = {
        {45, 3010, 70725},              // 20000 x 0.15051; tan 45 = 1
        {30 + 30.5 / 60, 1294, 66131},
        {60, 6021, 75496},
        {89 + 59.0 / 60, 70725, 141450},
        {11, 161, 56498},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(S(c.angle), c.s);
        EXPECT_EQ(T(c.angle), c.t);
    }
    // tan 0 = 0: T is the limit
    EXPECT_EQ(S(0), 0);
    EXPECT_EQ(T(0), -std::numeric_limits<double>::infinity());
    double secant = 0, tangent = 0;
    tf::LgSecant(60, secant);
    tf::LgTangent(45, tangent);
    EXPECT_NEAR(secant, 2, 1e-12);
    EXPECT_NEAR(tangent, 1, 1e-12);
}

// Over the whole quadrant S and T are the exact functions to their rounding: the
// logarithm to 5 decimals (0.1 of a unit) and the whole number (0.5).
TEST(TableFunctions, SAndTAreTheExactFunctionsRounded) {
    std::mt19937 rng(103);
    std::uniform_real_distribution<double> angle(0.01, 89.9);
    for (int i = 0; i < 20000; ++i) {
        const double a = angle(rng);
        ASSERT_LE(std::fabs(S(a) - ExactS(a)), 0.6 + 1e-6 * ExactS(a)) << a;
        ASSERT_LE(std::fabs(T(a) - ExactT(a)), 0.6 + 1e-6 * std::fabs(ExactT(a))) << a;
    }
}

// The searches stop at the first step whose S or T reaches the target: within one step
// above the exact angle of the target.
TEST(TableFunctions, SearchesFindTheExactAngleToAStep) {
    struct Case {
        double value;
        double step;
    };
    for (const Case& c : {Case{0, 0.001}, Case{3010, 0.001}, Case{15000, 0.001}, Case{15001, 0.0011},
                          Case{20000, 0.0011}, Case{90725, 0.0011}}) {
        SCOPED_TRACE(c.value);
        const double a = tf::AngleByS(c.value);
        const double exact = AngleOfS(c.value);
        EXPECT_GE(a, exact - 1e-9);
        EXPECT_LT(a, exact + c.step + 1e-9);
    }
    for (const Case& c : {Case{-24500, 0.001}, Case{70725, 0.001}, Case{100000, 0.001}, Case{100001, 0.0011},
                          Case{141450, 0.0011}, Case{161450, 0.0011}}) {
        SCOPED_TRACE(c.value);
        const double a = tf::AngleByT(c.value);
        const double exact = std::max(AngleOfT(c.value), 0.0);
        EXPECT_GE(a, std::min(exact, 0.001) - 1e-9);
        EXPECT_LT(a, std::max(exact, 0.001) + c.step + 1e-9);
    }
}

// Refused targets: none, an S of 90726 or more, a T of 161451 or more. Through S one
// step is still taken, through T none.
TEST(TableFunctions, RefusedTargets) {
    EXPECT_TRUE(tf::SRefused(std::nullopt));
    EXPECT_TRUE(tf::SRefused(90726));
    EXPECT_FALSE(tf::SRefused(90725));
    EXPECT_TRUE(tf::TRefused(std::nullopt));
    EXPECT_TRUE(tf::TRefused(161451));
    EXPECT_FALSE(tf::TRefused(161450));
    EXPECT_DOUBLE_EQ(tf::AngleByS(std::nullopt), 0.0011);
    EXPECT_DOUBLE_EQ(tf::AngleByS(99999), 0.0011);
    EXPECT_EQ(tf::AngleByT(std::nullopt), 0);
    EXPECT_EQ(tf::AngleByT(161451), 0);
}

// a' and a'' = 180 - a' in whole degrees and minutes to 0.1; the searches write a
// carried degree differently (0 minutes through S, "00" through T).
TEST(TableFunctions, AngleAndItsSupplement) {
    using tf::AnglePair;
    using tf::Minutes;
    struct Case {
        const char* name;
        bool viaS;
        double angle;
        AnglePair pair;
    };
    const Case cases[] = {
        {"s_of_45", true, 44.999, {44, {59.9, false}, 135, {0.1, false}, 44.999}},
        {"t_of_45", false, 45.001, {45, {0.1, false}, 134, {59.9, false}, 45.001}},
        {"whole_degrees_s", true, 37.0, {37, {0, false}, 143, {0, false}, 37.0}},
        {"whole_degrees_t", false, 23.0, {23, {0, false}, 157, {0, true}, 23.0}},
        {"carry_s", true, 48.99999, {49, {0, false}, 131, {0, false}, 49.99999}},
        {"carry_t", false, 3.99999, {4, {0, true}, 176, {0, true}, 4.99999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnglePair p = c.viaS ? tf::PairByS(c.angle) : tf::PairByT(c.angle);
        EXPECT_EQ(p.degrees1, c.pair.degrees1);
        EXPECT_DOUBLE_EQ(p.minutes1.value, c.pair.minutes1.value);
        EXPECT_EQ(p.minutes1.doubleZero, c.pair.minutes1.doubleZero);
        EXPECT_EQ(p.degrees2, c.pair.degrees2);
        EXPECT_DOUBLE_EQ(p.minutes2.value, c.pair.minutes2.value);
        EXPECT_EQ(p.minutes2.doubleZero, c.pair.minutes2.doubleZero);
        EXPECT_DOUBLE_EQ(p.angle, c.pair.angle);
    }
    // Without a carry the two make 180 degrees, and a' is the angle to 0.05 minutes.
    std::mt19937 rng(180);
    std::uniform_real_distribution<double> angle(0, 89.99);
    for (int i = 0; i < 2000; ++i) {
        const double a = angle(rng);
        for (const AnglePair& p : {tf::PairByS(a), tf::PairByT(a)}) {
            if (p.minutes1.value == 0 || p.minutes2.doubleZero) continue;
            EXPECT_NEAR(p.degrees1 * 60 + p.minutes1.value + p.degrees2 * 60 + p.minutes2.value, 180 * 60, 1e-9) << a;
            EXPECT_NEAR(p.degrees1 * 60 + p.minutes1.value, a * 60, 0.05 + 1e-9) << a;
        }
    }
}

}  // namespace
