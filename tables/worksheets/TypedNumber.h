#pragma once
// Numbers as a navigator types them into the boxes: "." and "," both mark the
// fraction, whatever the user's locale (on the US layout that vizat7 switches to, the
// keypad's decimal key types a point). The boxes hold no thousands separators.
#include <QString>

// The text with "." and "," written as the user's decimal separator, the way the
// program writes its numbers.
QString InUserNotation(const QString& text);
// The number typed (rt::Val of the text in the user's notation); fails (rt::Error)
// where the text is no number.
double TypedValue(const QString& text);
bool IsTypedNumber(const QString& text);
