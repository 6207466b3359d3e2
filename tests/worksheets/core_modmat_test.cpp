// Table functions S and T, the inverse of T and the degree-and-minute split.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modMat.h"
#include "runtime/system/error.h"
#include "tests/worksheets/stepping_search.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Exact(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// ---------------------------------------------------------------- S and T

struct TableValueCase {
    const char* name;
    double (*fn)(double);
    double x;
    double expected;
};

// Values of the navigators' tables of S and T; the signed rows follow from the
// absolute values of cos and tan.
const TableValueCase kTableValues[] = {
    {"S(0)", modMat::FuncS, 0, 0},
    {"S(1)", modMat::FuncS, 1, 1},
    {"S(10)", modMat::FuncS, 10, 133},
    {"S(20)", modMat::FuncS, 20, 540},
    {"S(45)", modMat::FuncS, 45, 3010},
    {"S(60)", modMat::FuncS, 60, 6021},
    {"S(-60)", modMat::FuncS, -60, 6021},
    {"T(45)", modMat::FuncT, 45, 70725},
    {"T(-45)", modMat::FuncT, -45, 70725},
    {"T(135)", modMat::FuncT, 135, 70725},
};

TEST(TableFunctions, GiveTheTabulatedValues) {
    for (const auto& c : kTableValues) EXPECT_EQ(c.fn(c.x), c.expected) << c.name;
}

// tan x * tan(90 - x) = 1, so T(x) + T(90 - x) = 2 * 70725, up to the two roundings.
TEST(TableFunctions, TOfComplementaryAnglesSumsToTwiceTheOffset) {
    for (double x : {0.5, 1.0, 7.25, 20.0, 33.3, 44.0, 60.0, 81.0}) {
        const double sum = modMat::FuncT(x) + modMat::FuncT(90 - x);
        EXPECT_NEAR(sum, 141450, 1) << "x = " << x;
    }
}

TEST(TableFunctions, TIsNegativeBelowAboutOneMinuteOfArc) {
    EXPECT_LT(modMat::FuncT(0.5 / 60), 0);
    EXPECT_GT(modMat::FuncT(2.0 / 60), 0);
    // T(1') is about -0.4 before rounding: 0, not a negative zero
    EXPECT_EQ(modMat::FuncT(1.0 / 60), 0);
    EXPECT_FALSE(std::signbit(modMat::FuncT(1.0 / 60)));
}

TEST(TableFunctions, TOfZeroFails) {
    EXPECT_THROW(modMat::FuncT(0), rt::Error);
    EXPECT_THROW(modMat::FuncT(-0.0), rt::Error);
}

// k * 90 is not exactly a right angle: cos and tan stay finite there.
TEST(TableFunctions, NinetyAndOneEightyDegreesGiveLargeFiniteValues) {
    EXPECT_NEAR(modMat::FuncS(90), 308000, 10000);
    EXPECT_NEAR(modMat::FuncT(90), 379000, 10000);
    EXPECT_TRUE(std::isfinite(modMat::FuncT(180)));
}

TEST(TableFunctions, NotANumberFailsInsteadOfGivingNaN) {
    EXPECT_THROW(modMat::FuncS(kNaN), rt::Error);
    EXPECT_THROW(modMat::FuncT(kNaN), rt::Error);
    EXPECT_THROW(modMat::FuncS(kInf), rt::Error);
}

// ---------------------------------------------------------------- degrees and minutes

struct SplitCase {
    double x;
    double degrees, minutes;        // DegreesPart, MinutesPart
    double supDegrees, supMinutes;  // SupplementDegrees, SupplementMinutes
    const char* why;
};

const SplitCase kSplits[] = {
    {10.9999, 11, 0, 169, 0, "59.994' rounds to 60.0: the degree carries"},
    {30.5, 30, 30, 149, 30, "180 - 30.5 = 149 30'"},
    {30, 30, 0, 150, 0, "no minutes: 180 - x and 0"},
    {0, 0, 0, 180, 0, "zero"},
    {-10.5, -11, 30, 190, 30, "whole degrees round down; 180 + 10.5 = 190 30'"},
    {10.1, 10, 6, 169, 54, "the error of 10.1 as a double is lost in the rounding to 0.1"},
    {10.0625, 10, 3.8, 169, 56.2, "3.75' is an exact half: to the even 3.8"},
    {10.1875, 10, 11.2, 169, 48.8, "11.25' is an exact half: to the even 11.2"},
    {45.995, 45, 59.7, 134, 0.3, "60 - 59.7 is rounded to 0.3"},
    {89.99999, 90, 0, 90, 0, "carry into 90; 180 - x = 90 0'"},
};

TEST(DegreesAndMinutes, SplitAngleAndSupplement) {
    for (const auto& c : kSplits) {
        SCOPED_TRACE(Exact(c.x) + ": " + c.why);
        EXPECT_EQ(modMat::DegreesPart(c.x), c.degrees);
        EXPECT_EQ(modMat::MinutesPart(c.x), c.minutes);
        EXPECT_EQ(modMat::SupplementDegrees(c.x), c.supDegrees);
        EXPECT_EQ(modMat::SupplementMinutes(c.x), c.supMinutes);
    }
}

// ---------------------------------------------------------------- inverse of T

struct InverseCase {
    const char* name;
    double t;
    double angle, tolerance;  // where the search stops
    double degrees, minutes;  // as the worksheets show it
};

const InverseCase kInverses[] = {
    // The rounded T(60) lies below the unrounded T of 60: stops just short of it.
    {"T(60)", modMat::FuncT(60), 59.9994, 0.00005, 60, 0},
    {"T(1)", modMat::FuncT(1), 1, 1e-9, 1, 0},
    // Above 100000: steps of 0.0002.
    {"T(89)", modMat::FuncT(89), 89.0002, 0.00005, 89, 0},
    // Below T(0.0001): the first angle tried.
    {"-50000", -50000, 0.0001, 0, 0, 0},
    {"-inf", -kInf, 0.0001, 0, 0, 0},
};

TEST(AngleFromT, StopsAtTheFirstAngleWhoseTReachesTheTarget) {
    for (const auto& c : kInverses) {
        SCOPED_TRACE(c.name);
        modMat::curAngle = -1;
        const double a = modMat::AngleFromT(c.t);
        EXPECT_NEAR(a, c.angle, c.tolerance);
        EXPECT_TRUE(SameBits(modMat::curAngle, a)) << Exact(modMat::curAngle);
        EXPECT_EQ(modMat::DegreesPart(a), c.degrees);
        EXPECT_EQ(modMat::MinutesPart(a), c.minutes);
    }
}

TEST(AngleFromT, FailsPastNinetyDegreesLeavingTheLastAngleTried) {
    for (double t : {400000.0, kInf, kNaN}) {
        SCOPED_TRACE(Exact(t));
        modMat::curAngle = -1;
        EXPECT_THROW(modMat::AngleFromT(t), rt::Error);
        EXPECT_GT(modMat::curAngle, 89.9999);
        EXPECT_LT(modMat::curAngle, 90.0003);
        // the next search starts afresh
        EXPECT_EQ(modMat::AngleFromT(-kInf), 0.0001);
        EXPECT_EQ(modMat::curAngle, 0.0001);
    }
}

// The stepping search, pass by pass, for the targets of one step size: checks that T
// rises at every pass, and that AngleFromT gives bit for bit the angle of the pass
// that a plain search stops at, for every whole target (and on both sides of each
// pass's T) from below the first pass up to past the last one before the failure.
class SweepChecker {
public:
    explicit SweepChecker(bool twice) : twice_(twice) {}

    void Run() {
        double a = 0;
        double prev = -kInf;
        long pass = 0;
        double next = twice_ ? 100001 : kNaN;  // next whole target to check
        for (;;) {
            a = a + 0.0001;
            if (twice_) a = a + 0.0001;
            double v;
            try {
                v = stepping::SearchT(a);
            } catch (const rt::Error&) {
                break;
            }
            ++pass;
            if (!(v > prev)) {
                ADD_FAILURE() << "T does not rise at pass " << pass << ", angle " << Exact(a);
                return;
            }
            if (std::isnan(next)) next = std::floor(v) - 3;
            for (; next <= v; next += 1) Stops(next, a);
            Stops(v, a);                              // T exactly reached
            if (pass > 1) Stops(std::nextafter(prev, kInf), a);  // just above the last pass
            prev = v;
            highest_ = v;
        }
        failAngle_ = a;
        passes_ = pass;
        for (int i = 0; i < 3; ++i, next += 1) Fails(next, a);
        Fails(std::nextafter(prev, kInf), a);
        Fails(kInf, a);
        if (!twice_) Fails(kNaN, a);  // the only target that runs a single step that far
    }

    void Report() const {
        EXPECT_GT(checked_, 0);
        EXPECT_EQ(mismatches_, 0) << "first: " << first_;
    }
    double highest() const { return highest_; }
    double failAngle() const { return failAngle_; }
    long passes() const { return passes_; }

private:
    bool Mine(double t) const { return std::isnan(t) ? !twice_ : (t > 100000) == twice_; }

    // Past the first hundred mismatches the sweep only walks on, so that a broken
    // search cannot make it slow.
    bool Enough() const { return mismatches_ > 100; }

    void Stops(double t, double a) {
        if (!Mine(t) || Enough()) return;
        ++checked_;
        double r;
        try {
            r = modMat::AngleFromT(t);
        } catch (const rt::Error&) {
            Mismatch(t, "failed, expected " + Exact(a));
            return;
        }
        if (!SameBits(r, a) || !SameBits(modMat::curAngle, a))
            Mismatch(t, "gave " + Exact(r) + " / curAngle " + Exact(modMat::curAngle) +
                            ", expected " + Exact(a));
    }

    void Fails(double t, double a) {
        if (!Mine(t) || Enough()) return;
        ++checked_;
        try {
            const double r = modMat::AngleFromT(t);
            Mismatch(t, "gave " + Exact(r) + ", expected a failure");
        } catch (const rt::Error&) {
            if (!SameBits(modMat::curAngle, a))
                Mismatch(t, "failed with curAngle " + Exact(modMat::curAngle) + ", expected " +
                                Exact(a));
        }
    }

    void Mismatch(double t, const std::string& what) {
        if (mismatches_++ == 0) first_ = "target " + Exact(t) + ": " + what;
    }

    bool twice_;
    long checked_ = 0;
    long mismatches_ = 0;
    std::string first_;
    double highest_ = -kInf;
    double failAngle_ = 0;
    long passes_ = 0;
};

TEST(AngleFromT, SameAsSteppingSearchForEveryTargetWithSingleSteps) {
    SweepChecker sweep(false);
    sweep.Run();
    sweep.Report();
    EXPECT_GT(sweep.passes(), 899000);
    EXPECT_GT(sweep.failAngle(), 89.9999);
}

TEST(AngleFromT, SameAsSteppingSearchForEveryTargetWithDoubleSteps) {
    SweepChecker sweep(true);
    sweep.Run();
    sweep.Report();
    EXPECT_GT(sweep.highest(), 100001);  // the double step has targets of its own
    EXPECT_GT(sweep.failAngle(), 89.9999);
}

// Random and awkward targets, each through the plain per-target search.
std::vector<double> MixedTargets() {
    std::vector<double> t = {
        kNaN, kInf, -kInf, 0.0, -0.0, 100000, std::nextafter(100000.0, kInf),
        std::nextafter(100000.0, -kInf), 1e308, -1e308,
        std::numeric_limits<double>::denorm_min(), modMat::FuncT(88), modMat::FuncT(89.99),
    };
    std::mt19937_64 gen(0x5eed1);
    std::uniform_real_distribution<double> anyT(-60000, 400000);
    std::uniform_real_distribution<double> anyAngle(0.00005, 90);
    std::uniform_real_distribution<double> jitter(-0.05, 0.05);
    for (int i = 0; i < 150; ++i) t.push_back(anyT(gen));
    for (int i = 0; i < 150; ++i) {
        const double a = anyAngle(gen);
        t.push_back(stepping::SearchT(a) + jitter(gen));
    }
    return t;
}

class AngleFromTRandom : public testing::TestWithParam<int> {};
constexpr int kSlices = 4;  // separate tests so that they can run side by side

TEST_P(AngleFromTRandom, SameAsPlainSearchWithCurAngle) {
    const std::vector<double> targets = MixedTargets();
    for (std::size_t i = GetParam(); i < targets.size(); i += kSlices) {
        const double t = targets[i];
        SCOPED_TRACE("target " + Exact(t));
        double want = 0, wantCur = 0;
        bool wantFail = false;
        try {
            want = stepping::AngleFromT(t, wantCur);
        } catch (const rt::Error&) {
            wantFail = true;
        }
        modMat::curAngle = -1;
        double got = 0;
        bool gotFail = false;
        try {
            got = modMat::AngleFromT(t);
        } catch (const rt::Error&) {
            gotFail = true;
        }
        ASSERT_EQ(gotFail, wantFail);
        if (!wantFail) {
            EXPECT_TRUE(SameBits(got, want)) << Exact(got) << " vs " << Exact(want);
        }
        EXPECT_TRUE(SameBits(modMat::curAngle, wantCur))
            << Exact(modMat::curAngle) << " vs " << Exact(wantCur);
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, AngleFromTRandom, testing::Range(0, kSlices));

}  // namespace
