#include "mt.h"

mt::mt() {
    SetCaption(QStringLiteral("Мореходные таблицы \"Варлинг-2008\". ВИЗАТ-3Э"));
    SetSize(10380, 6240);
    SetMaxButton(false);
    SetCentered(true);
    SetBackColor(rt::GetSysColor(rt::COLOR_ACTIVEBORDER));
    SetIcon(QIcon(QStringLiteral(":/icons/vizat7.svg")));
    Label6.SetFont({QStringLiteral("Times New Roman"), 18, true});
    Label6.SetForeColor(rt::RGB(128, 64, 0));
    Label6.SetAutoSize(true);
    Label6.Move(3390, 360);
    Label6.SetCaption(QStringLiteral("Мореходные таблицы"));
}
