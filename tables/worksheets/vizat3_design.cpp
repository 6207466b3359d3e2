// The worksheet as designed: window, heading, grid, results, inputs, buttons.
#include "vizat3.h"

namespace {
// Row tops of the grid.
constexpr double kRowD = 720, kRow90D = 1080, kRowA = 1440, kRowY = 1800, kRowF = 2160, kRowX = 2520,
                 kRowDL = 2880, kRowFL = 3240;
// Column lefts of the cells.
constexpr double kTitle = 930, kDeg = 1890, kMark = 2370, kMin = 2730, kLetter = 3495, kCol4 = 3930,
                 kCol5 = 5850, kCol6 = 8010;
// Inputs: rows of degrees, minutes and letter boxes; the button row under them
// ends 60 twips above the client area's bottom edge.
constexpr double kInDeg = 4140, kInMin = 4560, kInLetter = 4980, kButtons = 5400;
constexpr double kBoxHeight = 285;
constexpr double kLonCaptions = 3435;
}  // namespace

void vizat3::Design() {
    DesignWindow(10380, 6240);

    Heading(Label1, 720, 120, 14.25, QStringLiteral("Вычисление географических координат ориентира по А и D до него"));
    Label1.SetToolTip(QStringLiteral("С применением сферических координат"));

    DesignStatusLine(Label56, 3345, 480, StatusColour());

    // The grid: eight rows of 360 twips, six columns.
    DrawFrame(Shape1, 810, 720, 8775, 2895);
    RuleAcross({{&Line1, 1080}, {&Line2, 1440}, {&Line3, 1800}, {&Line4, 2160}, {&Line5, 2520},
                {&Line6, 2880}},
               810, 9550);
    RuleAcross({{&Line7, 3240}}, 810, 9570);
    RuleDown({{&Line8, 1650}, {&Line9, 3330}, {&Line10, 3810}, {&Line13, 5640}, {&Line12, 7650}}, 720, 3600);

    //     row      title                             degrees             "o"                   minutes             letter
    Cell(Label66, kTitle, kRowD, "D");      Cell(Label18, kDeg, kRowD);  Mark(Label25, kMark, kRowD);  Cell(Label26, kMin, kRowD);
    Cell(Label17, 870, kRow90D, "90 - D");  Cell(Label19, kDeg, kRow90D); Mark(Label27, kMark, kRow90D); Cell(Label20, kMin, kRow90D);
    Cell(Label16, kTitle, kRowA, "A");      Cell(Label21, kDeg, kRowA);  Mark(Label28, kMark, kRowA);  Cell(Label22, kMin, kRowA);  Cell(Label41, 3375, kRowA);
    Cell(Label15, kTitle, kRowY, "y");      Cell(Label23, kDeg, kRowY);  Mark(Label29, kMark, kRowY);  Cell(Label24, kMin, kRowY);
    Greek(Label14, kTitle, kRowF, "j");     Cell(Label32, kDeg, kRowF);  Mark(Label31, kMark, kRowF);  Cell(Label30, kMin, kRowF);  Cell(Label39, kLetter, kRowF);
    Cell(Label13, kTitle, kRowX, "x");      Cell(Label35, kDeg, kRowX);  Mark(Label34, kMark, kRowX);  Cell(Label43, kMin, kRowX);  Cell(Label72, kLetter, kRowX);
    Greek(Label65, kTitle, kRowDL, "D");    Cell(Label38, kDeg, kRowDL); Mark(Label37, kMark, kRowDL); Cell(Label36, kMin, kRowDL); Cell(Label33, kLetter, kRowDL);
    Greek(Label11, kTitle, kRowFL, "j*");   Cell(Label68, kDeg, kRowFL); Mark(Label67, kMark, kRowFL); Cell(Label69, kMin, kRowFL); Cell(Label40, kLetter, kRowFL);
    // Δλ: "D" and "l" side by side, both in Symbol.
    Greek(Label12, kTitle + Label65.Width(), kRowDL, "l");

    Label66.SetToolTip(QStringLiteral("Расстояние до наземного ориентира в градусах и в милях"));
    Label16.SetToolTip(QStringLiteral("Направление на ориентир"));
    Label14.SetToolTip(QStringLiteral("Широта корабля или места с поправкой"));
    Label65.SetToolTip(QStringLiteral("Разность долгот"));
    Label11.SetToolTip(QStringLiteral("Широта ориентира с поправкой"));

    //     row      column 4                column 5                column 6
    Cell(Label45, kCol4, kRow90D);
    Cell(Label46, kCol4, kRowA);   Cell(Label48, kCol5, kRowA);
    Cell(Label47, kCol4, kRowY);   Cell(Label49, kCol5, kRowY);
                                   Cell(Label50, kCol5, kRowF);
                                   Cell(Label51, kCol5, kRowX);    Cell(Label53, kCol6, kRowX);
                                   Cell(Label52, kCol5, kRowDL);   Cell(Label54, kCol6, kRowDL);
                                                                   Cell(Label55, 7770, kRowFL);

    // The results under the grid: "φ* = ..." and "λ* = ...".
    Greek(Label8, 830, 3690, "j*");
    Cell(Label70, 1200, 3690);
    Greek(Label61, 5520, 3690, "l*");
    Cell(Label71, 5880, 3690);
    Label8.SetToolTip(QStringLiteral("Широта корабля или места с поправкой"));

    // Inputs: a caption and a box for each of degrees, minutes, letter.
    DesignInputs({
        {Label2, "Широта, градусы", 825, Text1, 2235, kInDeg},
        {Label3, "Широта, минуты", 825, Text2, 2235, kInMin},
        {Label4, "Широта, N (S)", 825, Text3, 2235, kInLetter},
        // Left of 3675, so that "Долгота, W (E)" fits on one line
        {Label5, "Долгота, градусы", kLonCaptions, Text4, 4755, kInDeg},
        {Label6, "Долгота, минуты", kLonCaptions, Text5, 4755, kInMin},
        {Label7, "Долгота, W (E)", kLonCaptions, Text6, 4755, kInLetter},
                 },
                 615);

    // The azimuth: one caption for its degrees and minutes boxes, centred on the two.
    InputBox(Text7, 7275, kInDeg, 615);
    InputBox(Text8, 7275, kInMin, 615);
    InputBox(Text9, 7275, kInLetter, 615);
    Label10.SetOpaque(false);
    Label10.SetFont(ControlFont());
    Label10.SetWordWrap(true);
    Label10.Move(6000, kInDeg, 1095, 855);
    Label10.SetAutoSize(true);
    Label10.SetCaption(QStringLiteral("Азимут на ориентир в градусах, минутах"));
    Label10.SetTop((kInDeg + kInMin + kBoxHeight) / 2 - Label10.Height() / 2);
    InputCaption(Label60, 5850, kInLetter, QStringLiteral("Наименование"));
    Label60.SetFont({QStringLiteral("Times New Roman"), 9.75, true});
    Label60.SetTop(kInLetter + (kBoxHeight - Label60.Height()) / 2);

    // The distance: its caption above its box.
    InputBox(Text10, 8640, kInMin, 855);
    Label9.SetOpaque(false);
    Label9.SetFont({QStringLiteral("Times New Roman"), 9.75, true});
    Label9.SetWordWrap(true);
    Label9.Move(8595, kInDeg, 1545, 285);
    Label9.SetAutoSize(true);
    Label9.SetCaption(QStringLiteral("D (мили) до ориентира"));
    Label9.SetTop(kInMin - 30 - Label9.Height());

    Button(Command3, 1890, kButtons, QStringLiteral("Печать таблицы"));
    Button(Command2, 4140, kButtons, QStringLiteral("Очистить форму"));
    Button(Command1, 6360, kButtons, QStringLiteral("Координаты"));
}
