#include "TypedNumber.h"

#include "runtime/system/text.h"

QString InUserNotation(const QString& text) {
    const QChar sep = rt::DecimalSeparator();
    QString t = text;
    for (QChar& c : t)
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) c = sep;
    return t;
}

double TypedValue(const QString& text) { return rt::Val(InUserNotation(text)); }

bool IsTypedNumber(const QString& text) { return rt::IsNumeric(InUserNotation(text)); }
