#include "vizat4.h"

#include "TaskWindows.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

namespace {
const QString kCompute = QStringLiteral("Вычислить А и h");
const QString kComputing = QStringLiteral("Вычисляю!");
const QString kTypedAs = QStringLiteral("'");

solution::Say Condition(vizat4::Case c) {
    switch (c) {
    case vizat4::Case::HourAngle90: return solution::Say::ConditionHourAngle90;
    case vizat4::Case::XEqualsLatitude: return solution::Say::ConditionXEqualsLatitude;
    default: return solution::Say::ConditionGeneral;
    }
}
}  // namespace

vizat4::vizat4() {
    Design();
    Command1.Click = [this] { CalcGeneralCase(); };
    Command4.Click = [this] { CalcHourAngle90(); };
    Command5.Click = [this] { CalcXEqualsLatitude(); };
    Command2.Click = [this] { ClearForm(); };
    Command3.Click = [this] { PrintTable(); };
    FilterKeys(Text3, modSfera::FilterNS);
    FilterKeys(Text6, modSfera::FilterNS);
    FilterKeys(Text9, modSfera::FilterWE);
}

void vizat4::Load() {
    rt::Skip([&] { CentreOnForm(*this, Label56); });
    for (rt::TextBox* box : {&Text1, &Text2, &Text4, &Text5, &Text7, &Text8}) box->SetMaxLength(4);
    for (rt::TextBox* box : {&Text3, &Text6, &Text9}) box->SetMaxLength(1);
}

bool vizat4::QueryUnload(int) {
    ReturnToTaskMenu();
    return false;
}

void vizat4::ReturnToTaskMenu() {
    for (rt::Label* extra : {&Label57, &Label58, &Label59, &Label60, &Label61}) extra->SetVisible(false);
    ShowTaskMenu();
    // The closing goes on: the runtime lets the form go, so the next opening is fresh.
}

void vizat4::OpenIn(Case c) {
    SetStatus(Text(Condition(c)));
    Label56.SetForeColor(rt::PaletteColor(4));
    Command1.SetVisible(c == Case::General);
    Command4.SetVisible(c == Case::HourAngle90);
    Command5.SetVisible(c == Case::XEqualsLatitude);
    Show();
}

void vizat4::ClearForm() {
    for (rt::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9})
        box->SetText(QString());
    Label56.SetCaption(QString());
}

void vizat4::PrintTable() {
    PrintHiding({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                 &Label10, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9,
                 &Command1, &Command2, &Command3, &Command4, &Command5});
}

altitude::Inputs vizat4::Boxes() const {
    return {Read(Text1), Read(Text2), LettersOf(Text3), Read(Text4), Read(Text5),
            LettersOf(Text6), Read(Text7), Read(Text8), LettersOf(Text9)};
}

// What every case begins with: missing minutes become "00", the typed angles are
// echoed as typed where they were formed, and their table values.
void vizat4::ShowPrologue(const altitude::Prologue& p, bool tableValues) {
    Label56.SetForeColor(rt::PaletteColor(4));
    const std::pair<rt::TextBox*, rt::Label*> minutes[] = {{&Text2, &Label24}, {&Text5, &Label26}, {&Text8, &Label20}};
    for (int i = 0; i < 3; ++i) {
        if (!p.missing[i]) continue;
        minutes[i].second->SetCaption("00" + kTypedAs);
        minutes[i].first->SetText("00");
    }
    const auto echo = [](bool formed, const rt::TextBox& deg, const rt::TextBox& min, rt::Label& degCell,
                         rt::Label& minCell) {
        degCell.SetCaption(formed ? Echo(deg) : QString());
        minCell.SetCaption(formed ? Echo(min) + kTypedAs : QString());
    };
    echo(p.formed[0], Text1, Text2, Label23, Label24);
    Label42.SetCaption(Text3.Text());
    echo(p.formed[1], Text4, Text5, Label18, Label26);
    Label39.SetCaption(Text6.Text());
    echo(p.formed[2], Text7, Text8, Label19, Label20);
    Label40.SetCaption(Text9.Text());
    if (!tableValues) return;
    Fill({{Label45, p.tDec, "T(s) = "},
          {Label48, p.tHa, "T(t) = "},
          {Label46, p.sHa, "S(t) = "}});
}

void vizat4::CalcGeneralCase() {
    Command1.SetCaption(kComputing);
    const altitude::General r = altitude::SolveGeneral(Boxes(), *this);
    ShowPrologue(r.prologue, true);
    Fill({{Label47, r.tx, "T(x) = "},
          {Label49, r.sx, "S(x) = "},
          {Label50, r.tp, "T(p) = "},
          {Label53, r.ty, "T(y) = "},
          {Label51, r.sy, "S(y) = "},
          {Label52, r.tA, "T(A) = "},
          {Label54, r.sA, "S(A) = "},
          {Label55, r.tH, "T(h) = "}});
    Fill(Label21, Label22, r.x);
    Fill(Label41, r.xName);
    Label44.SetCaption(!r.sameNames ? QString()
                       : *r.sameNames ? QStringLiteral("90 + x - Ш")
                                      : QStringLiteral("90 + x + Ш"));
    Fill(Label32, Label30, r.y);
    Fill(Label35, Label33, r.a);
    Fill(Label43, r.aName);
    Fill(Label38, Label36, r.h);
    ShowStatus(r.status);
    Command1.SetCaption(kCompute);
}

void vizat4::CalcHourAngle90() {
    Command4.SetCaption(kComputing);
    const altitude::HourAngle90 r = altitude::SolveHourAngle90(Boxes(), *this);
    ShowPrologue(r.prologue, false);
    // p = 90 - δ in the δ row, y has the table values of φ.
    Fill({{Label50, r.tp, "T(p) = "},
          {Label45, r.pDegrees, "p = "},
          {Label51, r.sY, "S(y) = "},
          {Label52, r.tA, "T(A) = "},
          {Label54, r.sA, "S(A) = "},
          {Label53, r.tY, "T(y) = "},
          {Label55, r.tH, "T(h) = "}});
    Label57.SetVisible(true);
    Label58.SetVisible(true);
    Label58.SetCaption(r.pMinutes ? rt::Str(*r.pMinutes) + kTypedAs : QString());
    Label44.SetCaption(QStringLiteral("y = "));
    Label59.SetVisible(true);
    Fill(Label35, Label33, r.a);
    Fill(Label38, Label36, r.h);
    Fill(Label43, r.aName);
    Label60.SetVisible(true);
    Label61.SetVisible(true);
    Label60.SetCaption(QStringLiteral("= 90 - "));
    ShowStatus(r.status);
    Command4.SetCaption(kCompute);
}

void vizat4::CalcXEqualsLatitude() {
    Command5.SetCaption(kComputing);
    const altitude::XEqualsLatitude r = altitude::SolveXEqualsLatitude(Boxes(), *this);
    ShowPrologue(r.prologue, true);
    Fill(Label21, Label22, r.x);
    Fill(Label41, r.xName);
    Fill({{Label46, r.sHa, "S(t) = "},
          {Label47, r.tx, "T(x) = "},
          {Label48, r.tHa, "T(t) = "},
          {Label49, r.sx, "S(x) = "},
          {Label50, r.tp, "T(p) = "}});
    // The y row serves as the p row.
    Label15.SetCaption(QStringLiteral("p"));
    Fill(Label32, Label30, r.p);
    Label35.SetCaption(r.rowsShown ? QStringLiteral("90") : QString());
    Label33.SetCaption(r.rowsShown ? "00" + kTypedAs : QString());
    Fill(Label38, Label36, r.h);
    Label44.SetCaption(r.rowsShown ? QStringLiteral("= 90 - h") : QString());
    Fill(Label43, r.aName);
    ShowStatus(r.status);
    Command5.SetCaption(kCompute);
}
