#include "text.h"

#include <QLocale>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "error.h"
#include "numeric.h"

namespace rt {

namespace {
QChar g_sep = QChar(0);
}

QChar DecimalSeparator() {
    if (g_sep != QChar(0)) return g_sep;
    QString dp = QLocale::system().decimalPoint();
    return dp.isEmpty() ? QChar('.') : dp.at(0);
}

void SetDecimalSeparator(QChar c) { g_sep = c; }

double Val(const QString& text) {
    const QChar sep = DecimalSeparator();
    std::string s;
    int i = 0, n = text.size();
    auto blank = [&](int k) { return text[k] == ' ' || text[k] == '\t'; };
    while (i < n && blank(i)) ++i;
    while (n > i && blank(n - 1)) --n;
    if (i < n && (text[i] == '+' || text[i] == '-')) s += char(text[i++].toLatin1());
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) { s += char(text[i++].unicode()); ++digits; }
    if (i < n && text[i] == sep) {
        s += '.';
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) { s += char(text[i++].unicode()); ++digits; }
    }
    if (digits == 0) throw Error("type mismatch");
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        s += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) s += char(text[i++].toLatin1());
        int ed = 0;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) { s += char(text[i++].unicode()); ++ed; }
        if (ed == 0) throw Error("type mismatch");
    }
    if (i != n) throw Error("type mismatch");
    double v = ReadCNumber(s.c_str());
    if (!std::isfinite(v)) throw Error("overflow");
    return v;
}

bool IsNumeric(const QString& text) {
    try {
        Val(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

namespace {

// The classic text of a value that is no number: "1.#INF" and "-1.#INF" for the
// infinities, "-1.#IND" for the indeterminate value (what 0 / 0 gives), "1.#QNAN" or
// "-1.#QNAN" for another quiet NaN and "1.#SNAN" or "-1.#SNAN" for a signalling one.
QString NonFiniteText(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const bool neg = std::signbit(v);
    constexpr std::uint64_t kQuiet = std::uint64_t(1) << 51, kPayload = kQuiet - 1;
    const char* kind = "INF";
    if (std::isnan(v)) kind = !(bits & kQuiet) ? "SNAN" : neg && !(bits & kPayload) ? "IND" : "QNAN";
    return QString::fromLatin1(neg ? "-1" : "1") + DecimalSeparator() + '#' + QLatin1String(kind);
}

}  // namespace

QString Str(double v) {
    if (!std::isfinite(v)) return NonFiniteText(v);
    if (v == 0.0) return QStringLiteral("0");
    auto [neg, exp10, digits] = Digits15(v);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const char sep = '\x01';  // placeholder, replaced by the user's separator
    std::string out;
    if (exp10 < -4 || exp10 >= 15) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += sep + digits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += eb;
    } else if (exp10 < 0) {
        out = "0";
        out += sep;
        out += std::string(-exp10 - 1, '0') + digits;
    } else {
        if (static_cast<int>(digits.size()) <= exp10 + 1) {
            out = digits + std::string(exp10 + 1 - digits.size(), '0');
        } else {
            out = digits.substr(0, exp10 + 1) + sep + digits.substr(exp10 + 1);
        }
    }
    QString q = QString::fromLatin1(out.c_str());
    q.replace(QChar('\x01'), DecimalSeparator());
    if (neg) q.prepend('-');
    return q;
}

}  // namespace rt
