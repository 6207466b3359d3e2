// Latitude-correction table and the key filters of the hemisphere-letter boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "modSfera.h"
#include "runtime/system/numeric.h"

namespace {

// ---------------------------------------------------------------- latitude correction

struct RowCase {
    double degree, correction, perMinute;
};

// Rows of the latitude-correction table as published (row 5 mended, see below).
const RowCase kRows[] = {
    {0, 0.72, 0.0049}, {2, 1.31, 0.0048},  {4, 1.89, 0.0048},    {5, 2.18, 0.0047},
    {6, 2.47, 0.0047}, {30, 7.97, 0.0023}, {44, 9.02, 0.0000},   {45, 9.02, -0.0002},
    {61, 7.58, -0.0029}, {89, 0.31, -0.0052}, {90, 0.00, -0.0052},
};

TEST(LatitudeCorrection, WholeDegreeSetsBothValuesOfItsRow) {
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.degree);
        modSfera::latCorrection = modSfera::latCorrectionPerMinute = -99;
        EXPECT_EQ(modSfera::LatitudeCorrection(r.degree), 0);
        EXPECT_EQ(modSfera::latCorrection, r.correction);
        EXPECT_EQ(modSfera::latCorrectionPerMinute, r.perMinute);
    }
    modSfera::LatitudeCorrection(-0.0);
    EXPECT_EQ(modSfera::latCorrection, 0.72);
}

TEST(LatitudeCorrection, AnyOtherValueLeavesBothAlone) {
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    for (double x : {45.5, 0.0000001, 89.9999999, -1.0, 91.0, 1000.0, kNaN, kInf, -kInf}) {
        SCOPED_TRACE(x);
        modSfera::latCorrection = 1.25;
        modSfera::latCorrectionPerMinute = -0.5;
        EXPECT_EQ(modSfera::LatitudeCorrection(x), 0);
        EXPECT_EQ(modSfera::latCorrection, 1.25);
        EXPECT_EQ(modSfera::latCorrectionPerMinute, -0.5);
    }
}

// Each correction follows from the one before and 60 times its per-minute change,
// to within the rounding of the table: a misplaced value (such as the 1.31 once
// printed in row 5) breaks the chain.
TEST(LatitudeCorrection, EachRowFollowsFromThePreviousAndItsChangePerMinute) {
    for (int d = 0; d < 90; ++d) {
        modSfera::LatitudeCorrection(d);
        const double c = modSfera::latCorrection;
        const double perMinute = modSfera::latCorrectionPerMinute;
        modSfera::LatitudeCorrection(d + 1);
        EXPECT_NEAR(modSfera::latCorrection - c, 60 * perMinute, 0.015) << "rows " << d << ", " << d + 1;
    }
}

// How the worksheets reduce a latitude: the row of the whole degrees, the change for
// the minutes, rounded to 0.1'; the minutes are reduced with no borrow from the degrees.
double ReducedMinutes(double degrees, double minutes) {
    modSfera::LatitudeCorrection(degrees);
    modSfera::latCorrection = minutes * modSfera::latCorrectionPerMinute + modSfera::latCorrection;
    modSfera::latCorrection = rt::Round(modSfera::latCorrection, 1);
    return minutes - modSfera::latCorrection;
}

struct ReductionCase {
    double degrees, minutes;
    double correction, reduced;
    const char* why;
};

const ReductionCase kReductions[] = {
    {45, 30, 9.0, 21, "R(30 * -0.0002 + 9.02, 1)"},
    {5, 0, 2.2, -2.2, "row 5 holds 2.18"},
    {10, 5, 3.6, 1.4, "R(5 * 0.0046 + 3.60, 1)"},
    {10, 3, 3.6, -0.6, "no degree is borrowed"},
    {45.5, 30, 0, 30, "no row: the values at program start, both 0"},
};

TEST(LatitudeCorrection, ReducesLatitudeMinutes) {
    for (const auto& c : kReductions) {
        SCOPED_TRACE(c.why);
        modSfera::latCorrection = modSfera::latCorrectionPerMinute = 0;  // program start
        const double reduced = ReducedMinutes(c.degrees, c.minutes);
        EXPECT_EQ(modSfera::latCorrection, c.correction);
        EXPECT_NEAR(reduced, c.reduced, 1e-12);
    }
}

// ---------------------------------------------------------------- key filters

using Filter = std::uint16_t (*)(std::uint16_t&);

struct KeyCase {
    const char* filter;
    Filter fn;
    std::uint16_t key;
    std::uint16_t keyAfter, result;
};

#define F(name) #name, modSfera::name
const KeyCase kKeys[] = {
    {F(FilterNS), u'n', u'N', u'N'},
    {F(FilterNS), u's', u'S', u'S'},
    {F(FilterNS), u'N', u'N', u'N'},
    {F(FilterNS), u'e', u'E', 0},  // refused, but upper-cased on the way
    {F(FilterNS), u'x', u'X', 0},
    {F(FilterNS), 8, 8, 8},        // Backspace
    {F(FilterNS), u'1', u'1', 0},
    {F(FilterNS), 0, 0, 0},
    {F(FilterWE), u'w', u'W', u'W'},
    {F(FilterWE), u'e', u'E', u'E'},
    {F(FilterWE), u'n', u'N', 0},
    {F(FilterWE), 8, 8, 8},
    {F(FilterWENS), u'n', u'N', u'N'},
    {F(FilterWENS), u'S', u'S', u'S'},
    {F(FilterWENS), u'w', u'W', u'W'},
    {F(FilterWENS), u'e', u'E', u'E'},
    {F(FilterWENS), u'a', u'A', 0},
    {F(FilterWENS), 8, 8, 8},
    // Cyrillic, left as typed: look-alikes, and letters whose low byte is N, S, E or W
    {F(FilterNS), u'С', u'С', 0},
    {F(FilterNS), u'ю', u'ю', 0},  // U+044E
    {F(FilterNS), u'ѓ', u'ѓ', 0},  // U+0453
    {F(FilterWE), u'Е', u'Е', 0},
    {F(FilterWE), u'е', u'е', 0},
    {F(FilterWE), u'х', u'х', 0},  // U+0445
    {F(FilterWE), u'ї', u'ї', 0},  // U+0457
    {F(FilterWENS), u'Ѕ', u'Ѕ', 0},
    {F(FilterWENS), u'н', u'н', 0},
    {F(FilterWENS), u'Ш', u'Ш', 0},
    // Other scripts: long s (upper case S in Unicode), fullwidth N
    {F(FilterNS), u'ſ', u'ſ', 0},
    {F(FilterWENS), u'Ｎ', u'Ｎ', 0},
};
#undef F

TEST(KeyFilters, UpperCaseAndAdmitOnlyTheirLetters) {
    for (const auto& c : kKeys) {
        SCOPED_TRACE(std::string(c.filter) + " key " + std::to_string(c.key));
        std::uint16_t key = c.key;
        EXPECT_EQ(c.fn(key), c.result);
        EXPECT_EQ(key, c.keyAfter);
    }
}

// Every 16-bit code: exactly these pass.
TEST(KeyFilters, NoOtherCodePasses) {
    const struct {
        const char* name;
        Filter fn;
        std::set<std::uint16_t> passing;
    } filters[] = {
        {"FilterNS", modSfera::FilterNS, {8, u'N', u'S', u'n', u's'}},
        {"FilterWE", modSfera::FilterWE, {8, u'E', u'W', u'e', u'w'}},
        {"FilterWENS", modSfera::FilterWENS,
         {8, u'E', u'N', u'S', u'W', u'e', u'n', u's', u'w'}},
    };
    for (const auto& f : filters) {
        std::set<std::uint16_t> passing;
        for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
            std::uint16_t key = static_cast<std::uint16_t>(code);
            if (f.fn(key) != 0) passing.insert(static_cast<std::uint16_t>(code));
        }
        EXPECT_EQ(passing, f.passing) << f.name;
    }
}

}  // namespace
