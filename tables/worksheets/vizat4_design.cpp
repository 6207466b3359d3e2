// The worksheet as designed: window, heading, grid, inputs, buttons.
#include "vizat4.h"

namespace {
// Row tops of the grid.
constexpr double kRowD = 1080, kRowT = 1440, kRowX = 1800, kRowF = 2160, kRowY = 2520, kRowA = 2880,
                 kRowH = 3240;
// Column lefts of the cells.
constexpr double kTitle = 960, kDeg = 1320, kMark = 1800, kMin = 2040, kLetter = 2805, kFirst = 3600,
                 kSecond = 5640, kThird = 7920;
}  // namespace

void vizat4::Design() {
    DesignWindow(10380, 6240);

    Heading(Label1, 2400, 240, 15.75, QStringLiteral("Вычисление высот и азимутов светил"));
    DesignStatusLine(Label56, 0, 600, rt::PaletteColor(12));

    // The grid: seven rows of 360 twips, six columns.
    DrawFrame(Shape1, 810, 1080, 8775, 2535);
    RuleAcross({{&Line1, 1440}, {&Line2, 1800}, {&Line3, 2160}, {&Line4, 2520}, {&Line5, 2880},
                {&Line6, 3240}},
               840, 9580);
    RuleDown({{&Line8, 1200}, {&Line9, 2640}, {&Line10, 3120}, {&Line13, 5190}, {&Line12, 7320}}, 1080,
             3600);

    //     row    title                           degrees           "o"                 minutes           letter
    Greek(Label11, kTitle, kRowD, "d");  Cell(Label18, kDeg, kRowD); Mark(Label25, kMark, kRowD); Cell(Label26, kMin, kRowD); Cell(Label39, 2835, kRowD);
    Cell(Label12, kTitle, kRowT, "t");   Cell(Label19, kDeg, kRowT); Mark(Label27, kMark, kRowT); Cell(Label20, kMin, kRowT); Cell(Label40, kLetter, kRowT);
    Cell(Label13, kTitle, kRowX, "x");   Cell(Label21, kDeg, kRowX); Mark(Label28, kMark, kRowX); Cell(Label22, kMin, kRowX); Cell(Label41, kLetter, kRowX);
    Greek(Label14, kTitle, kRowF, "j");  Cell(Label23, kDeg, kRowF); Mark(Label29, kMark, kRowF); Cell(Label24, kMin, kRowF); Cell(Label42, kLetter, kRowF);
    Cell(Label15, kTitle, kRowY, "y");   Cell(Label32, kDeg, kRowY); Mark(Label31, kMark, kRowY); Cell(Label30, kMin, kRowY);
    Cell(Label16, kTitle, kRowA, "A");   Cell(Label35, kDeg, kRowA); Mark(Label34, kMark, kRowA); Cell(Label33, kMin, kRowA); Cell(Label43, 2685, kRowA);
    Cell(Label17, kTitle, kRowH, "h");   Cell(Label38, kDeg, kRowH); Mark(Label37, kMark, kRowH); Cell(Label36, kMin, kRowH);

    //     row    first value            second value            third value
    Cell(Label45, kFirst, kRowD);
    Cell(Label46, kFirst, kRowT);  Cell(Label48, kSecond, kRowT);
    Cell(Label47, kFirst, kRowX);  Cell(Label49, kSecond, kRowX);
                                   Cell(Label50, kSecond, kRowF);
    Cell(Label44, kFirst, kRowY);  Cell(Label51, kSecond, kRowY);  Cell(Label53, kThird, kRowY);
                                   Cell(Label52, kSecond, kRowA);  Cell(Label54, kThird, kRowA);
                                                                   Cell(Label55, kThird, kRowH);

    // Extras of the t = 90 case: "p = " deg "o" min "= 90 - " δ, and "y = " φ.
    // The "o" stands clear of "p = " and two digits.
    Mark(Label57, 4290, kRowD);
    Cell(Label58, 4560, kRowD);
    Cell(Label60, 5280, kRowD);
    Greek(Label61, 6000, kRowD, "d");
    Greek(Label59, 4080, kRowY, "j");
    for (rt::Label* extra : {&Label57, &Label58, &Label59, &Label60, &Label61}) extra->SetVisible(false);

    // Inputs: a caption and a box for each of degrees, minutes, letter.
    DesignInputs({
        {Label2, "Широта, градусы", 240, Text1, 1680, 3840},
        {Label3, "Широта, минуты", 240, Text2, 1680, 4320},
        {Label4, "Широта, N (S)", 240, Text3, 1680, 4800},
        {Label5, "Склонение, градусы", 3930, Text4, 5250, 3840},
        {Label6, "Склонение, минуты", 3930, Text5, 5250, 4320},
        {Label7, "Склонение, N(S)", 3930, Text6, 5250, 4800},
        {Label8, "t, градусы", 7440, Text7, 8640, 3840},
        {Label9, "t, минуты", 7440, Text8, 8640, 4320},
        {Label10, "t, E(W)", 7440, Text9, 8640, 4800},
                 },
                 1455);

    // The button row ends 60 twips above the client area's bottom edge.
    Button(Command3, 1935, 5400, QStringLiteral("Печать таблицы"));
    Button(Command2, 4170, 5400, QStringLiteral("Очистить форму"));
    Button(Command1, 6390, 5400, QStringLiteral("Вычислить А и h"));
    Button(Command4, 6360, 5400, QStringLiteral("Вычислить А и h"));
    Button(Command5, 6360, 5400, QStringLiteral("Вычислить А и h"));
    Command4.SetVisible(false);
    Command5.SetVisible(false);
}
