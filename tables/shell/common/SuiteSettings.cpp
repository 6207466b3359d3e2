#include "SuiteSettings.h"

namespace suite {

const QString kWebAddress = QStringLiteral("https://varling-suite.example.org");
const QString kWebLinkToolTip = QStringLiteral("Добро пожаловать на страницу мореходных таблиц \"Варлинг\"!");
const QString kRightsNotice = QStringLiteral("Мореходные таблицы \"Варлинг\". Все права защищены.");
const QString kRightsYears = QStringLiteral("2008 - 2026");
const QString kCreditLine = QStringLiteral("Разработчики мореходных таблиц \"Варлинг\"");

}  // namespace suite
