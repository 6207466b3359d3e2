// The table-functions form as designed: places and sizes in twips.
#include "SuitePictures.h"
#include "Vizat7Window.h"
#include "vizat.h"

void vizat::Design() {
    DesignTaskWindow(*this);
    SetClientSize(10380, 6240);

    const QCursor pointer = SuitePointer();
    const rt::FontSpec caption{QStringLiteral("Times New Roman"), 9.75, true};
    const rt::FontSpec result{QStringLiteral("Times New Roman"), 12, true};

    Label12.SetFont({QStringLiteral("Times New Roman"), 18, true});
    Label12.SetForeColor(rt::RGB(0, 0, 255));
    Label12.SetAutoSize(true);
    Label12.Move(3075, 360);
    Label12.SetCaption(QStringLiteral("Основная часть ВИЗАТ-3 Э"));

    // The input boxes, each with its caption to the left
    struct Input {
        rt::Label& label;
        rt::TextBox& box;
        double top;
        QString caption;
    };
    const Input inputs[] = {
        {Label3, Text1, 3600, QStringLiteral("Угол в  градусах")},
        {Label4, Text2, 4080, QStringLiteral("Угол в минутах")},
        {Label5, Text3, 4560, QStringLiteral("S(a)")},
        {Label6, Text4, 5040, QStringLiteral("T(a)")},
    };
    for (const Input& in : inputs) {
        in.label.SetFont(caption);
        in.label.SetAlignment(1);
        in.label.Move(240, in.top + 45, 1560, 255);
        in.label.SetCaption(in.caption);
        in.box.SetFont({QStringLiteral("Times New Roman"), 12, true});
        in.box.SetBackColor(rt::GetSysColor(rt::COLOR_BTNFACE));
        in.box.Move(1920, in.top, 1095, 345);
    }

    struct Button {
        rt::CommandButton& button;
        double top;
        QString caption;
    };
    const Button buttons[] = {
        {Command1, 3600, QStringLiteral("Найти Т(а) и S(a)")},
        {Command2, 4080, QStringLiteral("Угол по S(a)")},
        {Command3, 4560, QStringLiteral("Угол по T(a)")},
        {Command4, 5040, QStringLiteral("Очистить")},
    };
    for (const Button& b : buttons) {
        b.button.SetFont(caption);
        b.button.SetGraphical(true);
        b.button.SetBackColor(rt::GetSysColor(rt::COLOR_ACTIVEBORDER));
        b.button.Move(8280, b.top, 1755, 285);
        b.button.SetCaption(b.caption);
        b.button.SetMouseIcon(pointer);
    }

    // The status line
    Label9.SetFont({QStringLiteral("Times New Roman"), 12, true, true});
    Label9.SetForeColor(rt::RGB(0, 0, 0));
    Label9.SetWordWrap(true);
    Label9.Move(5280, 1320, 4755, 2010);

    rt::Label* row1[] = {&Label11, &Label1, &Label7, &Label2, &Label8};
    rt::Label* row2[] = {&Label10, &Label14, &Label15, &Label16, &Label17};
    const double lefts[] = {360, 840, 1440, 2040, 2640};
    for (int i = 0; i < 5; ++i) {
        for (auto [label, top] : {std::pair{row1[i], 2160.0}, std::pair{row2[i], 2520.0}}) {
            label->SetFont(result);
            label->SetAutoSize(true);
            label->Move(lefts[i], top);
        }
    }

    Image4.Move(1440, 1440, 645, 465);
    SetSuitePicture(Image4, QStringLiteral(":/pictures/vizat_result_here.svg"));
    Image4.SetToolTip(QStringLiteral("Результаты вычисления здесь!"));
    Image5.Move(1440, 1440, 645, 465);
    SetSuitePicture(Image5, QStringLiteral(":/pictures/vizat_result_ready.svg"));
    Image5.SetToolTip(QStringLiteral("Решение готово!"));
    Image5.SetVisible(false);
    Image2.Move(6240, 1815, 1755, 1110);
    SetSuitePicture(Image2, QStringLiteral(":/pictures/vizat_error.svg"));
    Image2.SetVisible(false);

    DesignPictureButton(Image1, {5280, 3840, 1365, 1065}, QStringLiteral(":/pictures/vizat_calculator.svg"),
                        QStringLiteral("Пришвартовать калькулятор Windows"),
                        Image3, {5160, 3840, 1755, 1110}, QStringLiteral(":/pictures/vizat_calculator_pressed.svg"));
}
