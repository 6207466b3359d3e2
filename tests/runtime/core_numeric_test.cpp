// Rounding and whole parts of the runtime's arithmetic.
#include <gtest/gtest.h>

#include <limits>

#include "c_locale.h"
#include "runtime/system/numeric.h"
#include "runtime/system/skip.h"
#include "runtime/testing/row_name.h"

namespace {

struct RoundCase {
    double v;
    int n;
    double expected;
};

// Halves go to the even neighbour, decided on the number as it was written.
const RoundCase kRound[] = {
    {2.5, 0, 2},       {3.5, 0, 4},     {-2.5, 0, -2},  {0.5, 0, 0},     {1.5, 0, 2},
    {2.25, 1, 2.2},    {2.35, 1, 2.4},  {-2.25, 1, -2.2}, {9.014, 1, 9.0}, {1.31, 1, 1.3},
    {0.125, 2, 0.12},  {0.135, 2, 0.14}, {2.675, 2, 2.68}, {12.45, 1, 12.4},
    {5.99999999999998, 1, 6.0},  // minutes of 10.1 degrees: the representation error is absorbed
    {59.96, 1, 60.0},  {1234.5678, 2, 1234.57}, {0.0001, 1, 0.0}, {-0.04, 1, -0.0},
    {706.4999, 0, 706}, {70725.5, 0, 70726},
};

// The rounding works on the number's decimal digits: the C library's locale has no say.
using Round = rt_test::UnderCLocale;
INSTANTIATE_TEST_SUITE_P(CLocale, Round, ::testing::ValuesIn(rt_test::kCLocales), rt::testing::RowName{});

TEST_P(Round, HalvesToEven) {
    for (const RoundCase& c : kRound) EXPECT_DOUBLE_EQ(rt::Round(c.v, c.n), c.expected) << c.v << " to " << c.n;
}

// An infinity or a NaN fails the rounding at any number of decimals, as an overflow
// does; so does taking its digits.
TEST_P(Round, FailsOnInfinityAndNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::signaling_NaN()};
    for (const double v : values) {
        for (const int n : {-1, 0, 1, 2, 15}) EXPECT_THROW(rt::Round(v, n), rt::Error) << v << " to " << n;
        EXPECT_THROW(rt::Digits15(v), rt::Error) << v;
    }
    // The largest finite number still rounds, to itself
    EXPECT_EQ(rt::Round(std::numeric_limits<double>::max(), 2), std::numeric_limits<double>::max());
    EXPECT_EQ(rt::Round(-std::numeric_limits<double>::max(), 0), -std::numeric_limits<double>::max());
}

TEST(Int, RoundsDownAlsoForNegatives) {
    EXPECT_EQ(rt::Int(10.9999), 10);
    EXPECT_EQ(rt::Int(-10.5), -11);
    EXPECT_EQ(rt::Int(-0.0001), -1);
    EXPECT_EQ(rt::Int(-3), -3);
}

TEST(Log, FailsOnZeroAndNegatives) {
    EXPECT_THROW(rt::Log(0), rt::Error);
    EXPECT_THROW(rt::Log(-1), rt::Error);
    EXPECT_DOUBLE_EQ(rt::Log(1), 0);
}

TEST(SkipOnError, FailingStatementIsSkippedAndValueKept) {
    double x = 5;
    bool ran = rt::Skip([&] { x = rt::Log(0) + 1; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(x, 5);
    EXPECT_TRUE(rt::Skip([&] { x = 7; }));
    EXPECT_EQ(x, 7);
}

TEST(SkipOnError, FailingTestEntersItsBlock) {
    EXPECT_TRUE(rt::Test([] { return rt::Log(-1) > 100; }));
    EXPECT_FALSE(rt::Test([] { return false; }));
    EXPECT_TRUE(rt::Test([] { return true; }));
}

TEST(SkipOnError, OnlyTheRuntimesErrorIsSwallowed) {
    EXPECT_THROW(rt::Skip([] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_THROW(rt::Skip([] { throw rt::EndSignal{}; }), rt::EndSignal);
}

}  // namespace
