#include "Vizat7Window.h"

QIcon Vizat7Icon() { return QIcon(QStringLiteral(":/icons/vizat7.svg")); }

void DesignTaskWindow(rt::Form& form) {
    form.SetCaption(QStringLiteral("ВИЗАТ-3Э. Мореходные таблицы \"Варлинг-2008\""));
    form.SetBorderStyle(rt::Form::BorderFixedSingle);
    form.SetMaxButton(false);
    form.SetCentered(true);
    form.SetBackColor(rt::GetSysColor(rt::COLOR_ACTIVEBORDER));
    form.SetIcon(Vizat7Icon());
}
