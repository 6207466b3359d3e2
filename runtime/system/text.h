#pragma once
// Numbers as text, the way the user's regional settings write them.
#include <QChar>
#include <QString>
#include <string_view>

#include "trim.h"

namespace rt {

// The decimal separator of the user's locale, unless a test set one.
QChar DecimalSeparator();
// Overrides the separator ('\0' goes back to the locale's).
void SetDecimalSeparator(QChar c);

// Text to number: optional blanks, sign, digits with the user's decimal separator,
// optional exponent. Fails (rt::Error) on empty or non-numeric text.
double Val(const QString& text);
bool IsNumeric(const QString& text);

// The default text of a number: at most 15 significant digits, no trailing zeros,
// the user's separator; exponent form below 1E-04 and from 1E+15 on. An infinity or a
// NaN is written in the classic form: "1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN".
QString Str(double v);

// Blanks removed at both ends.
inline QString Trim(const QString& s) {
    const auto t = Trim(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), s.size()));
    return QString(reinterpret_cast<const QChar*>(t.data()), static_cast<qsizetype>(t.size()));
}

}  // namespace rt
