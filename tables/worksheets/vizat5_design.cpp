// The worksheet as designed: window, heading, grid, inputs, buttons.
#include "vizat5.h"

namespace {
// Row tops of the grid.
constexpr double kRowFL = 840, kRowDL = 1200, kRowX = 1560, kRowF = 1920, kRowY = 2280, kRowA = 2640,
                 kRow90D = 3000, kRowD = 3360;
// Column lefts of the cells.
constexpr double kTitle = 960, kDeg = 1920, kMark = 2400, kMin = 2760, kLetter = 3525, kCol3 = 3960,
                 kCol4 = 5880, kCol5 = 8040, kCorr = 7800;
// Inputs: rows of degrees, minutes and letter boxes; the button row under them
// ends 60 twips above the client area's bottom edge.
constexpr double kInDeg = 4185, kInMin = 4605, kInLetter = 5025, kButtons = 5370;
}  // namespace

void vizat5::Design() {
    DesignWindow(10350, 6210);

    Heading(Label1, 1260, 120, 14.25, QStringLiteral("Вычисление азимута и расстояния до наземного ориентира"));
    Label1.SetToolTip(QStringLiteral("С применением сферических координат"));

    DesignStatusLine(Label56, 3375, 480, rt::RGB(0, 0, 0));
    Label56.SetCaption(QStringLiteral("с применением сферических координат"));

    // The grid: eight rows of 360 twips, six columns.
    DrawFrame(Shape1, 840, 840, 8775, 2895);
    RuleAcross({{&Line1, 1200}, {&Line2, 1560}, {&Line3, 1920}, {&Line4, 2280}, {&Line5, 2640},
                {&Line6, 3000}},
               840, 9580);
    RuleAcross({{&Line7, 3360}}, 840, 9600);
    RuleDown({{&Line8, 1680}, {&Line9, 3360}, {&Line10, 3840}, {&Line13, 5670}, {&Line12, 7680}}, 840,
             3720);

    //     row      title                             degrees             "o"                   minutes             letter
    Greek(Label11, kTitle, kRowFL, "j*");   Cell(Label18, kDeg, kRowFL); Mark(Label25, kMark, kRowFL); Cell(Label26, kMin, kRowFL); Cell(Label39, 3555, kRowFL);
    Greek(Label65, kTitle, kRowDL, "D");    Cell(Label19, kDeg, kRowDL); Mark(Label27, kMark, kRowDL); Cell(Label20, kMin, kRowDL); Cell(Label40, kLetter, kRowDL);
    Cell(Label13, kTitle, kRowX, "x");      Cell(Label21, kDeg, kRowX);  Mark(Label28, kMark, kRowX);  Cell(Label22, kMin, kRowX);  Cell(Label41, kLetter, kRowX);
    Greek(Label14, kTitle, kRowF, "j");     Cell(Label23, kDeg, kRowF);  Mark(Label29, kMark, kRowF);  Cell(Label24, kMin, kRowF);  Cell(Label42, kLetter, kRowF);
    Cell(Label15, kTitle, kRowY, "y");      Cell(Label32, kDeg, kRowY);  Mark(Label31, kMark, kRowY);  Cell(Label30, kMin, kRowY);
    Cell(Label16, kTitle, kRowA, "A");      Cell(Label35, kDeg, kRowA);  Mark(Label34, kMark, kRowA);  Cell(Label43, 2640, kRowA); Cell(Label33, 3420, kRowA);
    Cell(Label17, 900, kRow90D, "90 - D");  Cell(Label38, kDeg, kRow90D); Mark(Label37, kMark, kRow90D); Cell(Label36, kMin, kRow90D);
    Cell(Label66, kTitle, kRowD, "D");      Cell(Label68, kDeg, kRowD);  Mark(Label67, kMark, kRowD);  Cell(Label69, kMin, kRowD);
    // Δλ: "D" and "l" side by side, both in Symbol.
    Greek(Label12, kTitle + Label65.Width(), kRowDL, "l");

    Label11.SetToolTip(QStringLiteral("Широта ориентира с поправкой"));
    Label65.SetToolTip(QStringLiteral("Разность долгот"));
    Label14.SetToolTip(QStringLiteral("Широта корабля или места с поправкой"));
    Label16.SetToolTip(QStringLiteral("Направление на ориентир"));
    Label66.SetToolTip(QStringLiteral("Расстояние до наземного ориентира в градусах и в милях"));

    //     row      column 3                column 4                column 5
    Cell(Label45, kCol3, kRowFL);
    Cell(Label46, kCol3, kRowDL);  Cell(Label48, kCol4, kRowDL);
    Cell(Label47, kCol3, kRowX);   Cell(Label49, kCol4, kRowX);
                                   Cell(Label50, kCol4, kRowF);
    Cell(Label44, 4080, kRowY);    Cell(Label51, kCol4, kRowY);    Cell(Label53, kCol5, kRowY);
    Cell(Label59, kCol3, kRowA);   Cell(Label52, kCol4, kRowA);    Cell(Label54, kCol5, kRowA);
                                                                   Cell(Label55, 7800, kRow90D);
    Cell(Label60, kCol3, kRowD);
    // The circular azimuth is written in Symbol, its "o" after it.
    Label59.SetFont(GreekFont());
    Mark(Label57, 4800, kRowA);

    // The coefficients of the corrected task in column 5, in the form's own font.
    const std::pair<rt::Label*, double> coefficients[] = {
        {&Label70, 960}, {&Label71, 1320}, {&Label72, 1680}, {&Label73, 2040}};
    for (auto [label, top] : coefficients) {
        label->SetOpaque(false);
        label->SetAutoSize(true);
        label->Move(kCorr, top);
    }
    // Its results under the grid.
    for (auto [label, left] : {std::pair{&Label61, 840.0}, std::pair{&Label74, 5520.0}}) {
        label->SetOpaque(false);
        label->SetAutoSize(true);
        label->SetFont(CellFont());
        label->Move(left, 3840);
    }

    // Inputs: a caption and a box for each of degrees, minutes, letter.
    DesignInputs({
        {Label2, "Широта, градусы", 390, Text1, 1800, kInDeg},
        {Label3, "Широта, минуты", 390, Text2, 1800, kInMin},
        {Label4, "Широта, N (S)", 390, Text3, 1800, kInLetter},
        {Label5, "Долгота, градусы", 3000, Text4, 4080, kInDeg},
        {Label6, "Долгота, минуты", 3000, Text5, 4080, kInMin},
        {Label7, "Долгота, W(E)", 3000, Text6, 4080, kInLetter},
        {Label10, "ШиротаОр, градусы", 6000, Text7, 7080, kInDeg},
        {Label9, "ШиротаОр, минуты", 6000, Text8, 7080, kInMin},
        {Label8, "ШиротаОр, N(S)", 6000, Text9, 7080, kInLetter},
        {Label64, "ДолготаОр, градусы", 8280, Text10, 9360, kInDeg},
        {Label63, "ДолготаОр, минуты", 8280, Text11, 9360, kInMin},
        {Label62, "Долгота, W(E)", 8280, Text12, 9360, kInLetter},
                 },
                 615);

    Button(Command3, 1920, kButtons, QStringLiteral("Печать таблицы"));
    Button(Command2, 4170, kButtons, QStringLiteral("Очистить форму"));
    Button(Command1, 6390, kButtons, QStringLiteral("Вычислить А и D"));
    Button(Command4, 6360, kButtons, QStringLiteral("Вычислить А и D"));
    Command4.SetVisible(false);
}
