#include "vizat3.h"

#include "TaskWindows.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

namespace {
const QString kCompute = QStringLiteral("Координаты");
const QString kComputing = QStringLiteral("Вычисляю!");
const QString kMinute = QStringLiteral("'");

// A found coordinate's line: "= 40 gr 15.1' N".
QString Line(const coordinates::Coordinate& c) {
    return "= " + rt::Str(c.degrees) + " " + "gr" + " " + rt::Str(c.minutes) + kMinute + " " + QString::fromStdU16String(c.name);
}
}  // namespace

vizat3::vizat3() {
    Design();
    Command1.Click = [this] { CalcLandmarkCoordinates(); };
    Command2.Click = [this] { ClearForm(); };
    Command3.Click = [this] { PrintTable(); };
    FilterKeys(Text3, modSfera::FilterNS);
    FilterKeys(Text6, modSfera::FilterWE);
    FilterKeys(Text9, modSfera::FilterWENS);
}

bool vizat3::QueryUnload(int) {
    ReturnToTaskMenu();
    return false;
}

void vizat3::ReturnToTaskMenu() {
    ShowTaskMenu();
    // The closing goes on: the runtime lets the form go, so the next opening is fresh.
}

void vizat3::ClearForm() {
    for (rt::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10})
        box->SetText(QString());
}

void vizat3::PrintTable() {
    PrintHiding({&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label10, &Label60, &Label9, &Text1,
                 &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Label1, &Label56});
}

coordinates::Inputs vizat3::Boxes() const {
    return {Read(Text1), Read(Text2), LettersOf(Text3), Read(Text4), Read(Text5), LettersOf(Text6),
            Read(Text7), Read(Text8), LettersOf(Text9), Read(Text10)};
}

void vizat3::CalcLandmarkCoordinates() {
    // A complaint of an earlier click does not stay.
    Label56.SetForeColor(StatusColour());
    Command1.SetCaption(kComputing);
    const coordinates::Result r = coordinates::Solve(Boxes());
    // A circular azimuth is written back in quadrant notation.
    if (r.quadrant) {
        Text9.SetText(Text(r.quadrant->name));
        Text7.SetText(rt::Str(r.quadrant->angle.degrees));
        Text8.SetText(rt::Str(r.quadrant->angle.minutes));
    }
    // The known latitude reduced by the table; the minutes may come out negative.
    ShowReduced(Label32, Label30, Text1, r.lat);
    Label39.SetCaption(Text3.Text());
    Fill(Label18, Label26, r.d);
    Fill(Label19, Label20, r.d90);
    Fill({{Label45, r.t90D, "T(dd) = "},
          {Label46, r.sA, "S(a) = "},
          {Label47, r.ty, "T(y) = "},
          {Label48, r.tA, "T(A) = "},
          {Label49, r.sy, "S(y) = "},
          {Label50, r.tp, "T(p) = "},
          {Label51, r.sx, "S(x) = "},
          {Label53, r.tx, "T(x) = "},
          {Label52, r.tDLon, "T(рд) = "},
          {Label54, r.sDLon, "S(рд) = "},
          {Label55, r.tLatOr, "T(sh) = "}});
    Fill(Label33, r.dLonName);
    Fill(Label23, Label24, r.y);
    Fill(Label35, Label43, r.x);
    Fill(Label72, r.latOrName);
    Fill(Label40, r.latOrName);
    Fill(Label38, Label36, r.dLon);
    if (r.lonOrWritten) Label71.SetCaption(r.lonOr ? Line(*r.lonOr) : QString());
    Fill(Label68, Label69, r.latOrRow);
    Label21.SetCaption(Echo(Text7));
    Label22.SetCaption(Echo(Text8) + kMinute);
    Label70.SetCaption(r.latOr ? Line(*r.latOr) : QString());
    Label41.SetCaption(Text9.Text());
    ShowStatus(r.status);
    Command1.SetCaption(kCompute);
}
