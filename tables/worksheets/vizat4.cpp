#include "vizat4.h"

#include "TaskWindows.h"
#include "modMat.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

using modMat::curAngle;
using rt::Skip;
using rt::Test;
using rt::Val;

namespace {
const QString kCompute = QStringLiteral("Вычислить А и h");
const QString kComputing = QStringLiteral("Вычисляю!");
const QString kTypedAs = QStringLiteral("'");

// Whole degrees and minutes of an angle, minutes rounded to 0.1 with the carry.
struct DegMin {
    double degrees = 0, minutes = 0;
};
DegMin Split(double angle) {
    DegMin d;
    d.minutes = rt::Round((angle - rt::Int(angle)) * 60, 1);
    d.degrees = rt::Int(angle);
    if (d.minutes >= 60) {
        d.minutes -= 60;
        d.degrees += 1;
    }
    return d;
}
}  // namespace

const QString vizat4::kConditionGeneral = QStringLiteral("Условие: t <> 90 градусов и Х <> широте");
const QString vizat4::kConditionHourAngle90 = QStringLiteral("Условие: t = 90 градусов");
const QString vizat4::kConditionXEqualsLatitude = QStringLiteral("Условие: Х = широте");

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
    Skip([&] { CentreOnForm(*this, Label56); });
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
    SetStatus(c == Case::General       ? kConditionGeneral
              : c == Case::HourAngle90 ? kConditionHourAngle90
                                       : kConditionXEqualsLatitude);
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

void vizat4::NameAzimuth(bool own) {
    if (Broken()) {
        Label43.SetCaption(QString());
    } else if (own) {
        Label43.SetCaption(Text3.Text() + Text9.Text());
    } else if (ContraryName(Text3.Text()).isEmpty()) {
        Lack(Label43);
    } else {
        Label43.SetCaption(ContraryName(Text3.Text()) + Text9.Text());
    }
}

// The steps every compute button begins with: the case's condition, missing minutes,
// the checks, and the three typed angles with their table values. An angle that fails
// its checks is not formed: nothing computed from it is shown, nor its echo.
void vizat4::Prologue(Case c, rt::CommandButton& button) {
    BeginResults();
    SetStatus(c == Case::General       ? kConditionGeneral
              : c == Case::HourAngle90 ? kConditionHourAngle90
                                       : kConditionXEqualsLatitude);
    Label56.SetForeColor(rt::PaletteColor(4));

    // Missing minutes become "00".
    const std::pair<rt::TextBox*, rt::Label*> minutes[] = {
        {&Text2, &Label24}, {&Text5, &Label26}, {&Text8, &Label20}};
    for (auto [box, cell] : minutes) {
        const bool missing = c == Case::General
                                 ? box->Text().isEmpty()
                                 : Test([&] { return Val(box->Text()) == -1; });
        if (missing) {
            cell->SetCaption("00" + kTypedAs);
            box->SetText("00");
        }
    }
    // Latitude and declination up to 90 degrees, the hour angle up to 180.
    if (DegreesWrong(Text1, Text2, 90) || DegreesWrong(Text4, Text5, 90) || DegreesWrong(Text7, Text8, 180))
        Complain(QStringLiteral("Вы ввели ошибочные данные!"));
    if (AnyMinutesWrong({&Text2, &Text5, &Text8}))
        Complain(c == Case::HourAngle90 ? QStringLiteral("Вы ввели неточные данные!")
                                        : QStringLiteral("Вы ввели неправильные данные!"));
    button.SetCaption(kComputing);

    // Each typed angle is echoed as typed when it is formed.
    auto form = [&](rt::TextBox& deg, rt::TextBox& min, double limit, double& angle, rt::Label& degCell,
                    rt::Label& minCell) {
        const std::optional<double> a = Angle(deg, min, limit);
        if (a) angle = *a;
        else Break();
        degCell.SetCaption(a ? deg.Text() : QString());
        minCell.SetCaption(a ? min.Text() + kTypedAs : QString());
    };

    // Latitude.
    form(Text1, Text2, 90, shirot, Label23, Label24);
    curAngle = shirot;
    Result([&] { shirotS = modMat::FuncS(curAngle); });
    Result([&] { shirotT = TableT(curAngle); });
    Label42.SetCaption(Text3.Text());

    // Declination.
    form(Text4, Text5, 90, sklon, Label18, Label26);
    curAngle = sklon;
    Result([&] { sklonT = TableT(curAngle); });
    Label39.SetCaption(Text6.Text());
    if (c != Case::HourAngle90) Put(Label45, Prefixed("T(s) = ", sklonT));

    // Hour angle.
    form(Text7, Text8, 180, chasug, Label19, Label20);
    curAngle = chasug;
    Result([&] { chasugT = TableT(curAngle); });
    Result([&] { chasugS = modMat::FuncS(curAngle); });
    Label40.SetCaption(Text9.Text());
    if (c != Case::HourAngle90) {
        Put(Label48, Prefixed("T(t) = ", chasugT));
        Put(Label46, Prefixed("S(t) = ", chasugS));
    }
}

void vizat4::CalcGeneralCase() {
    Prologue(Case::General, Command1);
    if (!Broken() && chasug == 90) Complain(QStringLiteral("Угол t = 90 или угол Х = Ш! Вычисления невозможны! "));

    // x from T(x) = T(δ) + S(t); from t = 90 on the row shows 180 - x.
    tx = sklonT + chasugS;
    Put(Label47, Prefixed("T(x) = ", tx));
    modMat::targetT = tx;
    Result([&] { curAngle = InverseT(modMat::targetT); });
    ugolX = curAngle;
    const double xFound = curAngle;
    if (chasug < 90) {
        PutAngle(Label21, Label22);
        Put(Label41, Text6.Text());
    } else {
        Put(Label21, rt::Str(modMat::SupplementDegrees(curAngle)));
        Put(Label22, rt::Str(modMat::SupplementMinutes(curAngle)) + kTypedAs);
        Put(Label41, Text6.Text());
        ugolX = modMat::SupplementDegrees(curAngle) + modMat::SupplementMinutes(curAngle) / 60;
    }

    // y = 90 + x - φ for the same names, 90 + x + φ for contrary ones, within 180.
    // Beyond 180 the body is below the horizon; beyond 270 (contrary names only) the
    // azimuth turns to the latitude's own side.
    const bool sameNames = Text3.Text() == Text6.Text();
    if (sameNames) {
        ugolY = 90 + ugolX - shirot;
        Put(Label44, QStringLiteral("90 + x - Ш"));
    } else {
        ugolY = 90 + ugolX + shirot;
        Put(Label44, QStringLiteral("90 + x + Ш"));
    }
    const bool belowHorizon = ugolY > 180;
    const bool ownSide = sameNames ? ugolX > shirot : ugolY > 270;
    if (ugolY >= 180) ugolY -= 180;

    // S(x) of x as found, T(p) = T(t) - S(x).
    Result([&] { sx = modMat::FuncS(curAngle); });
    Put(Label49, Prefixed("S(x) = ", sx));
    tp = chasugT - sx;
    Put(Label50, Prefixed("T(p) = ", tp));

    curAngle = ugolY;
    Result([&] { sy = modMat::FuncS(curAngle); });
    Result([&] { ty = TableT(curAngle); });
    Put(Label53, Prefixed("T(y) = ", ty));
    Put(Label51, Prefixed("S(y) = ", sy));
    PutAngle(Label32, Label30);

    // x shown equal to the typed latitude: this case does not hold. Nor does it for t so
    // near 90 that x is within half a degree of 90, where one step of the search of x
    // moves S(x) by several units: the rows from A on would be wrong.
    const bool xNear90 = xFound > kNearRight;
    if (!Broken() && (xNear90 || (Label21.Caption() == Label23.Caption() && Label22.Caption() == Label24.Caption())))
        Complain(QStringLiteral("Угол t = 90 или угол Х = Ш! Вычисления невозможны! "));
    if (xNear90) Break();

    // A from T(A) = T(p) + S(y).
    modMat::azimT = tp + sy;
    Put(Label52, Prefixed("T(A) = ", modMat::azimT));
    Result([&] { curAngle = InverseT(modMat::azimT); });
    Result([&] { azimS = modMat::FuncS(curAngle); });
    Put(Label54, Prefixed("S(A) = ", azimS));
    PutAngle(Label35, Label33);
    NameAzimuth(ownSide);

    // h from T(h) = T(y) - S(A).
    visotaT = ty - azimS;
    Put(Label55, Prefixed("T(h) = ", visotaT));
    modMat::targetT = visotaT;
    Result([&] { curAngle = InverseT(modMat::targetT); });
    PutSigned(Label38, Label36, belowHorizon ? -curAngle : curAngle);

    EndResults();
    Command1.SetCaption(kCompute);
}

void vizat4::CalcHourAngle90() {
    Prologue(Case::HourAngle90, Command4);
    if (Test([&] { return Val(Text7.Text()) != 90 || Val(Text8.Text()) != 0; }))
        Complain(QStringLiteral("Угол t <> 90 или угол Х = Ш! Вычисления невозможны! "));

    // p = 90 - δ.
    const double p = 90 - sklon;
    curAngle = p;
    Result([&] { tp = TableT(curAngle); });
    Put(Label50, Prefixed("T(p) = ", tp));
    Label57.SetVisible(true);
    Put(Label45, "p = " + rt::Str(modMat::DegreesPart(p)));
    Label58.SetVisible(true);
    Put(Label58, rt::Str(modMat::MinutesPart(p)) + kTypedAs);

    // y has the table values of φ.
    Label44.SetCaption(QStringLiteral("y = "));
    Label59.SetVisible(true);
    Put(Label51, Prefixed("S(y) = ", shirotS));

    // A from T(A) = T(p) + S(φ).
    modMat::azimT = tp + shirotS;
    Put(Label52, Prefixed("T(A) = ", modMat::azimT));
    Result([&] { curAngle = InverseT(modMat::azimT); });
    azimGrad = modMat::DegreesPart(curAngle);
    azimMin = modMat::MinutesPart(curAngle);
    Put(Label35, rt::Str(azimGrad));
    Put(Label33, rt::Str(azimMin) + kTypedAs);
    Result([&] { azimS = modMat::FuncS(curAngle); });
    Put(Label54, Prefixed("S(A) = ", azimS));
    Put(Label53, Prefixed("T(y) = ", shirotT));

    // h from T(h) = T(φ) - S(A); with contrary names the body is below the horizon.
    visotaT = shirotT - azimS;
    Put(Label55, Prefixed("T(h) = ", visotaT));
    modMat::targetT = visotaT;
    Result([&] { curAngle = InverseT(modMat::targetT); });
    const bool sameNames = Text6.Text() == Text3.Text();
    PutSigned(Label38, Label36, sameNames ? curAngle : -curAngle);

    ugolX = 90;
    NameAzimuth(ugolX > shirot && sameNames);
    Label60.SetVisible(true);
    Label61.SetVisible(true);
    Label60.SetCaption(QStringLiteral("= 90 - "));

    EndResults();
    Command4.SetCaption(kCompute);
}

void vizat4::CalcXEqualsLatitude() {
    Prologue(Case::XEqualsLatitude, Command5);
    if (!Broken() && chasug == 90) Complain(QStringLiteral("Угол t = 90! Вычисления невозможны! "));

    // x from T(x) = T(δ) + S(t).
    double x = 0, p = 0;
    tx = sklonT + chasugS;
    modMat::targetT = tx;
    Result([&] { x = InverseT(modMat::targetT); });
    Result([&] { sx = modMat::FuncS(x); });
    const DegMin xs = Split(x);
    Put(Label21, rt::Str(xs.degrees));
    Put(Label22, rt::Str(xs.minutes) + kTypedAs);
    Put(Label41, Text6.Text());

    // p from T(p) = T(t) - S(x); h = 90 - p.
    tp = chasugT - sx;
    modMat::targetT = tp;
    Result([&] { p = InverseT(modMat::targetT); });
    const DegMin ps{modMat::DegreesPart(p), modMat::MinutesPart(p)};
    const DegMin hs = Split(90 - p);

    Put(Label46, Prefixed("S(t) = ", chasugS));
    Put(Label47, Prefixed("T(x) = ", tx));
    Put(Label48, Prefixed("T(t) = ", chasugT));
    Put(Label49, Prefixed("S(x) = ", sx));
    Put(Label50, Prefixed("T(p) = ", tp));
    // The y row serves as the p row.
    Label15.SetCaption(QStringLiteral("p"));
    Put(Label32, rt::Str(ps.degrees));
    Put(Label30, rt::Str(ps.minutes) + kTypedAs);
    Put(Label35, QStringLiteral("90"));
    Put(Label33, "00" + kTypedAs);
    Put(Label38, rt::Str(hs.degrees));
    Put(Label36, rt::Str(hs.minutes) + kTypedAs);
    Put(Label44, QStringLiteral("= 90 - h"));

    // Only whole degrees of x and φ are compared; x is the latitude's only with the same
    // names and t below 90 (beyond it the foot of x is 180 - x). A complaint of this
    // click stays.
    if (!Broken() && !Complained()) {
        if (xs.degrees == rt::Int(shirot) && Text3.Text() == Text6.Text() && chasug < 90)
            SetStatus(QStringLiteral("Условие: х = широте !"));
        else
            Complain(QStringLiteral("Угол Х не равен широте! Ошибка!"));
    }
    NameAzimuth(false);

    EndResults();
    Command5.SetCaption(kCompute);
}
