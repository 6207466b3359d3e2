#pragma once
// The Cyrillic ANSI code page (windows-1251) of the suite's data files.
#include <QByteArray>
#include <QString>

namespace rt {

QString FromCp1251(const QByteArray& bytes);
// Characters without a code in the page become '?'.
QByteArray ToCp1251(const QString& text);

}  // namespace rt
