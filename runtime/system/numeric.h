#pragma once
// Plain arithmetic of the runtime, free of Qt so that computation cores can use it.
#include <cmath>
#include <string>

#include "error.h"

namespace rt {

// Rounds v to n decimals, halves to the even neighbour (banker's rounding).
double Round(double v, int n = 0);

// Largest whole number not above v (rounds down, also for negative v).
inline double Int(double v) { return std::floor(v); }

// Natural logarithm that fails like the runtime does: zero or a negative argument
// throws rt::Error instead of giving -inf or NaN.
double Log(double v);

// Fails on NaN or infinity, as the runtime's arithmetic does on an overflow.
double Checked(double v);

// A number in the C form ("-12.5e3", a point before the fraction) read as strtod
// reads it in the "C" locale, whatever locale the C library is set to.
double ReadCNumber(const char* text);

// v (finite, not zero) as its 15 significant decimal digits: the sign, the digits
// without a point ("123450000000000" for 1.2345) and the power of ten of the first one.
// Fails (rt::Error) on an infinity or a NaN.
struct DecimalDigits {
    bool negative;
    int exponent;
    std::string digits;
};
DecimalDigits Digits15(double v);

}  // namespace rt
