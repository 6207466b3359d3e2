#include "vizat4.h"

#include "modMat.h"
#include "modSfera.h"

#include "vizat2.h"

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
    rt::form<vizat2>().Show();
    // The closing goes on: the runtime lets the form go, so the next opening is fresh.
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
    if (own) {
        Label43.SetCaption(Text3.Text() + Text9.Text());
    } else if (Text3.Text() == "N") {
        Label43.SetCaption("S" + Text9.Text());
    } else if (Text3.Text() == "S") {
        Label43.SetCaption("N" + Text9.Text());
    }
}

// The steps every compute button begins with: missing minutes, the checks, and the
// three typed angles with their table values.
void vizat4::Prologue(Case c, rt::CommandButton& button) {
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
    if (Test([&] { return Val(Text1.Text()) >= 360 || Val(Text4.Text()) >= 360 || Val(Text7.Text()) >= 360; }))
        Complain(QStringLiteral("Вы ввели ошибочные данные!"));
    if (Test([&] { return Val(Text2.Text()) >= 60 || Val(Text5.Text()) >= 60 || Val(Text8.Text()) >= 60; }))
        Complain(c == Case::HourAngle90 ? QStringLiteral("Вы ввели неточные данные!")
                                        : QStringLiteral("Вы ввели неправильные данные!"));
    button.SetCaption(kComputing);

    // Latitude.
    Skip([&] { shirot = Val(Text1.Text()) + Val(Text2.Text()) / 60; });
    curAngle = shirot;
    Skip([&] { shirotS = modMat::FuncS(curAngle); });
    Skip([&] { shirotT = modMat::FuncT(curAngle); });
    Label23.SetCaption(Text1.Text());
    Label24.SetCaption(Text2.Text() + kTypedAs);
    Label42.SetCaption(Text3.Text());

    // Declination.
    Skip([&] { sklon = Val(Text4.Text()) + Val(Text5.Text()) / 60; });
    curAngle = sklon;
    Skip([&] { sklonT = modMat::FuncT(curAngle); });
    Label18.SetCaption(Text4.Text());
    Label26.SetCaption(Text5.Text() + kTypedAs);
    Label39.SetCaption(Text6.Text());
    if (c != Case::HourAngle90) Label45.SetCaption(Prefixed("T(s) = ", sklonT));

    // Hour angle.
    Skip([&] { chasug = Val(Text7.Text()) + Val(Text8.Text()) / 60; });
    curAngle = chasug;
    Skip([&] { chasugT = modMat::FuncT(curAngle); });
    Skip([&] { chasugS = modMat::FuncS(curAngle); });
    Label19.SetCaption(Text7.Text());
    Label20.SetCaption(Text8.Text() + kTypedAs);
    Label40.SetCaption(Text9.Text());
    if (c != Case::HourAngle90) {
        Label48.SetCaption(Prefixed("T(t) = ", chasugT));
        Label46.SetCaption(Prefixed("S(t) = ", chasugS));
    }
}

void vizat4::CalcGeneralCase() {
    Prologue(Case::General, Command1);
    if (chasug == 90) Complain(QStringLiteral("Угол t = 90 или угол Х = Ш! Вычисления невозможны! "));

    // x from T(x) = T(δ) + S(t); from t = 90 on the row shows 180 - x.
    tx = sklonT + chasugS;
    Label47.SetCaption(Prefixed("T(x) = ", tx));
    modMat::targetT = tx;
    Skip([&] { curAngle = modMat::AngleFromT(modMat::targetT); });
    ugolX = curAngle;
    if (chasug < 90) {
        ShowAngle(Label21, Label22);
        Label41.SetCaption(Text6.Text());
    } else {
        Label21.SetCaption(rt::Str(modMat::SupplementDegrees(curAngle)));
        Label22.SetCaption(rt::Str(modMat::SupplementMinutes(curAngle)) + kTypedAs);
        Label41.SetCaption(Text6.Text());
        ugolX = modMat::SupplementDegrees(curAngle) + modMat::SupplementMinutes(curAngle) / 60;
    }

    // y = 90 + x - φ for the same names, 90 + x + φ for contrary ones, within 180.
    if (Text3.Text() == Text6.Text()) {
        ugolY = 90 + ugolX - shirot;
        Label44.SetCaption(QStringLiteral("90 + x - Ш"));
    } else {
        ugolY = 90 + ugolX + shirot;
        Label44.SetCaption(QStringLiteral("90 + x + Ш"));
    }
    if (ugolY >= 180) ugolY -= 180;

    // S(x) of x as found, T(p) = T(t) - S(x).
    Skip([&] { sx = modMat::FuncS(curAngle); });
    Label49.SetCaption(Prefixed("S(x) = ", sx));
    tp = chasugT - sx;
    Label50.SetCaption(Prefixed("T(p) = ", tp));

    curAngle = ugolY;
    Skip([&] { sy = modMat::FuncS(curAngle); });
    Skip([&] { ty = modMat::FuncT(curAngle); });
    Label53.SetCaption(Prefixed("T(y) = ", ty));
    Label51.SetCaption(Prefixed("S(y) = ", sy));
    ShowAngle(Label32, Label30);

    // x shown equal to the typed latitude: this case does not hold.
    if (Label21.Caption() == Label23.Caption() && Label22.Caption() == Label24.Caption())
        Complain(QStringLiteral("Угол t = 90 или угол Х = Ш! Вычисления невозможны! "));

    // A from T(A) = T(p) + S(y).
    modMat::azimT = tp + sy;
    Label52.SetCaption(Prefixed("T(A) = ", modMat::azimT));
    Skip([&] { curAngle = modMat::AngleFromT(modMat::azimT); });
    Skip([&] { azimS = modMat::FuncS(curAngle); });
    Label54.SetCaption(Prefixed("S(A) = ", azimS));
    ShowAngle(Label35, Label33);
    NameAzimuth(ugolX > shirot && Label41.Caption() == Text3.Text());

    // h from T(h) = T(y) - S(A).
    visotaT = ty - azimS;
    Label55.SetCaption(Prefixed("T(h) = ", visotaT));
    modMat::targetT = visotaT;
    Skip([&] { curAngle = modMat::AngleFromT(modMat::targetT); });
    ShowAngle(Label38, Label36);

    Command1.SetCaption(kCompute);
}

void vizat4::CalcHourAngle90() {
    Prologue(Case::HourAngle90, Command4);
    if (Test([&] { return Val(Text7.Text()) != 90 || Val(Text8.Text()) != 0; }))
        Complain(QStringLiteral("Угол t <> 90 или угол Х = Ш! Вычисления невозможны! "));

    // p = 90 - δ.
    const double p = 90 - sklon;
    curAngle = p;
    Skip([&] { tp = modMat::FuncT(curAngle); });
    Label50.SetCaption(Prefixed("T(p) = ", tp));
    Label57.SetVisible(true);
    Label45.SetCaption("p = " + rt::Str(modMat::DegreesPart(p)));
    Label58.SetVisible(true);
    Label58.SetCaption(rt::Str(modMat::MinutesPart(p)) + kTypedAs);

    // y has the table values of φ.
    Label44.SetCaption(QStringLiteral("y = "));
    Label59.SetVisible(true);
    Label51.SetCaption(Prefixed("S(y) = ", shirotS));

    // A from T(A) = T(p) + S(φ).
    modMat::azimT = tp + shirotS;
    Label52.SetCaption(Prefixed("T(A) = ", modMat::azimT));
    Skip([&] { curAngle = modMat::AngleFromT(modMat::azimT); });
    azimGrad = modMat::DegreesPart(curAngle);
    azimMin = modMat::MinutesPart(curAngle);
    Label35.SetCaption(rt::Str(azimGrad));
    Label33.SetCaption(rt::Str(azimMin) + kTypedAs);
    Skip([&] { azimS = modMat::FuncS(curAngle); });
    Label54.SetCaption(Prefixed("S(A) = ", azimS));
    Label53.SetCaption(Prefixed("T(y) = ", shirotT));

    // h from T(h) = T(φ) - S(A).
    visotaT = shirotT - azimS;
    Label55.SetCaption(Prefixed("T(h) = ", visotaT));
    modMat::targetT = visotaT;
    Skip([&] { curAngle = modMat::AngleFromT(modMat::targetT); });
    ShowAngle(Label38, Label36);

    ugolX = 90;
    NameAzimuth(ugolX > shirot && Text6.Text() == Text3.Text());
    Label60.SetVisible(true);
    Label61.SetVisible(true);
    Label60.SetCaption(QStringLiteral("= 90 - "));

    Command4.SetCaption(kCompute);
}

void vizat4::CalcXEqualsLatitude() {
    Prologue(Case::XEqualsLatitude, Command5);
    if (chasug == 90) Complain(QStringLiteral("Угол t = 90! Вычисления невозможны! "));

    // x from T(x) = T(δ) + S(t).
    double x = 0, p = 0;
    tx = sklonT + chasugS;
    modMat::targetT = tx;
    Skip([&] { x = modMat::AngleFromT(modMat::targetT); });
    Skip([&] { sx = modMat::FuncS(x); });
    const DegMin xs = Split(x);
    Label21.SetCaption(rt::Str(xs.degrees));
    Label22.SetCaption(rt::Str(xs.minutes) + kTypedAs);
    Label41.SetCaption(Text6.Text());

    // p from T(p) = T(t) - S(x); h = 90 - p.
    tp = chasugT - sx;
    modMat::targetT = tp;
    Skip([&] { p = modMat::AngleFromT(modMat::targetT); });
    const DegMin ps{modMat::DegreesPart(p), modMat::MinutesPart(p)};
    const DegMin hs = Split(90 - p);

    Label46.SetCaption(Prefixed("S(t) = ", chasugS));
    Label47.SetCaption(Prefixed("T(x) = ", tx));
    Label48.SetCaption(Prefixed("T(t) = ", chasugT));
    Label49.SetCaption(Prefixed("S(x) = ", sx));
    Label50.SetCaption(Prefixed("T(p) = ", tp));
    // The y row serves as the p row.
    Label15.SetCaption(QStringLiteral("p"));
    Label32.SetCaption(rt::Str(ps.degrees));
    Label30.SetCaption(rt::Str(ps.minutes) + kTypedAs);
    Label35.SetCaption(QStringLiteral("90"));
    Label33.SetCaption("00" + kTypedAs);
    Label38.SetCaption(rt::Str(hs.degrees));
    Label36.SetCaption(rt::Str(hs.minutes) + kTypedAs);
    Label44.SetCaption(QStringLiteral("= 90 - h"));

    // Only whole degrees of x and φ are compared.
    if (xs.degrees == rt::Int(shirot))
        SetStatus(QStringLiteral("Условие: х = широте !"));
    else
        Complain(QStringLiteral("Угол Х не равен широте! Ошибка!"));
    NameAzimuth(false);

    Command5.SetCaption(kCompute);
}
