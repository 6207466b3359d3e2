#include "numeric.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

// Rounds the 15-significant-digit decimal form of v to n decimals, halves to even.
// Working on the decimal form makes 2.25 (stored a hair below) a true half, as the
// number was typed.
double RoundDecimal(double v, int n) {
    const auto [neg, exp10, digits] = Digits15(v);
    // digits[i] has weight 10^(exp10 - i); keep those with weight >= 10^-n
    int keep = exp10 + n + 1;  // number of digits kept
    if (keep >= static_cast<int>(digits.size())) return v;
    if (keep < 0) return neg ? -0.0 : 0.0;
    std::string kept = digits.substr(0, keep);
    std::string rest = digits.substr(keep);
    bool up;
    if (rest[0] > '5') up = true;
    else if (rest[0] < '5') up = false;
    else if (rest.find_first_not_of('0', 1) != std::string::npos) up = true;
    else up = keep > 0 && ((kept.back() - '0') % 2 == 1);  // exact half: to even
    long double mant = 0;
    for (char c : kept) mant = mant * 10 + (c - '0');
    if (up) mant += 1;
    // value = mant * 10^(exp10 - keep + 1) = mant / 10^n
    char buf[40];
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, mant, std::chars_format::fixed, 0).ptr);
    text += 'e' + std::to_string(-n);
    double out = ReadCNumber(text.c_str());
    return neg ? -out : out;
}

}  // namespace

DecimalDigits Digits15(double v) {
    // An infinity or a NaN has no digits (and no exponent in its text)
    if (!std::isfinite(v)) throw Error("overflow");
    char buf[40];
    *std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14).ptr = 0;  // d.ddde±XX
    std::string s(buf);
    bool neg = s[0] == '-';
    if (neg) s.erase(0, 1);
    std::size_t e = s.find('e');
    return {neg, std::atoi(s.c_str() + e + 1), s.substr(0, 1) + s.substr(2, e - 2)};
}

double Round(double v, int n) {
    if (!std::isfinite(v)) throw Error("overflow");
    if (n <= 0) return std::nearbyint(v);  // default rounding mode: halves to even
    if (v == 0.0) return v;
    return RoundDecimal(v, n);
}

double Log(double v) {
    if (!(v > 0.0) || !std::isfinite(v)) throw Error("invalid procedure call");
    return std::log(v);
}

double Checked(double v) {
    if (!std::isfinite(v)) throw Error("overflow");
    return v;
}

double ReadCNumber(const char* text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text, nullptr, c);
}

}  // namespace rt
