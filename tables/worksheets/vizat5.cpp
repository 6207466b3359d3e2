#include "vizat5.h"

#include <algorithm>

#include "TaskWindows.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

namespace {
const QString kComputeA = QStringLiteral("Вычислить А и D");
const QString kComputeQ = QStringLiteral("Вычислить Q и D");
const QString kComputing = QStringLiteral("Вычисляю!");
const QString kMinute = QStringLiteral("'");
// Where the corrected azimuth's line begins under the grid.
constexpr double kAzimuthLineLeft = 5520;
// The T(90 - D) cell's place in the last column, and the column's lines.
constexpr double kT90DLeft = 7800, kColumn6Left = 7680, kGridRight = 9615;
}  // namespace

vizat5::vizat5() {
    Design();
    Command1.Click = [this] { CalcAzimuthDistance(); };
    Command4.Click = [this] { CalcCorrectedAzimuthDistance(); };
    Command2.Click = [this] { ClearForm(); };
    Command3.Click = [this] { PrintTable(); };
    FilterKeys(Text3, modSfera::FilterNS);
    FilterKeys(Text9, modSfera::FilterNS);
    FilterKeys(Text6, modSfera::FilterWE);
    FilterKeys(Text12, modSfera::FilterWE);
}

void vizat5::Load() {
    Label56.SetForeColor(rt::PaletteColor(4));
    const std::pair<rt::TextBox*, int> limits[] = {
        {&Text1, 4}, {&Text2, 4},  {&Text3, 1},  {&Text4, 5},  {&Text5, 4},  {&Text6, 1},
        {&Text7, 4}, {&Text8, 4},  {&Text9, 1},  {&Text10, 5}, {&Text11, 4}, {&Text12, 1}};
    for (auto [box, n] : limits) box->SetMaxLength(n);
}

bool vizat5::QueryUnload(int) {
    ReturnToTaskMenu();
    return false;
}

void vizat5::ReturnToTaskMenu() {
    ShowTaskMenu();
    // The closing goes on: the runtime lets the form go, so the next opening is fresh.
}

void vizat5::ClearForm() {
    for (rt::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
                             &Text11, &Text12})
        box->SetText(QString());
}

void vizat5::PrintTable() {
    PrintHiding({&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label62,
                 &Label63, &Label64, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                 &Text10, &Text11, &Text12, &Label1, &Label56});
}

azimuth_distance::Inputs vizat5::Boxes() const {
    return {Read(Text1), Read(Text2),  LettersOf(Text3), Read(Text4),  Read(Text5),  LettersOf(Text6),
            Read(Text7), Read(Text8),  LettersOf(Text9), Read(Text10), Read(Text11), LettersOf(Text12)};
}

void vizat5::CalcAzimuthDistance() {
    Label56.SetForeColor(rt::PaletteColor(4));
    Command1.SetCaption(kComputing);
    const azimuth_distance::Result r = azimuth_distance::SolveSpherical(Boxes(), *this);
    // Both latitudes reduced by the table; the minutes may come out negative.
    ShowReduced(Label23, Label24, Text1, r.lat);
    Label42.SetCaption(Text3.Text());
    ShowReduced(Label18, Label26, Text7, r.latOr);
    ShowSphere(r);
    ShowStatus(r.status);
    Command1.SetCaption(Label16.Caption() == QLatin1String("A") ? kComputeA : kComputeQ);
}

void vizat5::CalcCorrectedAzimuthDistance() {
    Label56.SetForeColor(rt::PaletteColor(4));
    Label11.SetToolTip(QStringLiteral("Широта ориентира без поправки"));
    Label14.SetToolTip(QStringLiteral("Широта корабля или места без поправки"));
    Command4.SetCaption(kComputing);
    const azimuth_distance::Result r = azimuth_distance::SolveCorrected(Boxes(), *this);
    // The latitudes as typed.
    Label23.SetCaption(r.typedShown ? Echo(Text1) : QString());
    Label24.SetCaption(r.typedShown ? Echo(Text2) + kMinute : QString());
    Label42.SetCaption(Text3.Text());
    Label18.SetCaption(r.typedShown ? Echo(Text7) : QString());
    Label26.SetCaption(r.typedShown ? Echo(Text8) + kMinute : QString());
    ShowSphere(r);
    ShowCorrection(r.correction);
    ShowStatus(r.status);
    Command4.SetCaption(kComputeA);
}

void vizat5::ShowSphere(const azimuth_distance::Result& r) {
    Fill({{Label45, r.tLatOr, "T(sh) = "},
          {Label46, r.sDLon, "S(рд) = "},
          {Label47, r.tx, "T(x) = "},
          {Label48, r.tDLon, "T(рд) = "},
          {Label49, r.sx, "S(x) = "},
          {Label50, r.tp, "T(p) = "},
          {Label53, r.ty, "T(y) = "},
          {Label51, r.sy, "S(y) = "},
          {Label52, r.tA, "T(A) = "},
          {Label54, r.sA, "S(A) = "},
          {Label55, r.t90D, "T(90-D) = "},
          {Label59, r.circular, "= "}});
    // A six-digit T(90 - D) (distances under about 108 miles) would reach the grid's
    // right line.
    KeepInColumn(Label55, kT90DLeft, kColumn6Left, kGridRight);
    Fill(Label19, Label20, r.dLon);
    Fill(Label21, Label22, r.x);
    Fill(Label32, Label30, r.y);
    Fill(Label35, Label43, r.a);
    Fill(Label38, Label36, r.d90);
    Fill(Label68, Label69, r.d);
    Label44.SetCaption(!r.sameNames ? QString()
                       : *r.sameNames ? QStringLiteral("y = 90 + x - Ш")
                                      : QStringLiteral("y = 90 + x + Ш"));
    Label60.SetCaption(r.miles ? "= " + rt::Str(*r.miles) + QStringLiteral(" мили") : QString());
    Label41.SetCaption(Text3.Text());
    Fill(Label40, r.dLonName);
    Fill(Label33, r.aName);
    Label39.SetCaption(Text9.Text());
}

void vizat5::ShowCorrection(const azimuth_distance::Correction& c) {
    using Kind = azimuth_distance::Correction::Kind;
    for (rt::Label* k : {&Label70, &Label71, &Label72, &Label73, &Label61, &Label74}) k->SetCaption(QString());
    if (c.kind == Kind::None) return;
    if (c.kind == Kind::Zero) {
        Label61.SetCaption("Dг = " + rt::Str(0) + " км " + " = " + rt::Str(0) + " миль");
        return;
    }
    Label70.SetCaption(Prefixed("k1 = ", c.k1));
    Label71.SetCaption(Prefixed("k2 = ", c.k2));
    Label72.SetCaption(Prefixed("k3 = ", c.k3));
    Label73.SetCaption(Prefixed("k4 = ", c.k4));
    Label61.SetCaption("Dг = " + rt::Str(c.km) + " км " + " + " + rt::Str(c.deltaD) + " км " + " = " +
                       rt::Str(c.miles) + " миль");
    Label74.SetCaption("Аг = " + QStringLiteral("(") + rt::Str(c.azimuth) + " + " + rt::Str(c.deltaA) + "'" + ")" +
                       Text(c.name) + " = " + rt::Str(c.corrected) + " градусов");
    // A long distance line pushes the azimuth line to the right rather than under it.
    Label74.SetLeft(std::max(kAzimuthLineLeft, Label61.Left() + Label61.Width() + 180));
}
