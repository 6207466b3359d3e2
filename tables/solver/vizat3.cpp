#include "vizat3.h"

#include <cmath>

#include "modMat.h"
#include "modSfera.h"

using modMat::curAngle;
using modMat::targetT;
using rt::Skip;
using rt::Val;

namespace {
const QString kCompute = QStringLiteral("Координаты");
const QString kComputing = QStringLiteral("Вычисляю!");
const QString kMinute = QStringLiteral("'");

// A longitude brought into (-180, 180]: whole degrees, minutes to 0.1 and its name,
// E east of Greenwich (and on the 180th meridian), W west of it.
struct Longitude {
    double degrees = 0, minutes = 0;
    QString name;
};
Longitude Reduced(double lambda) {
    double l = std::fmod(rt::Checked(lambda), 360);  // (-360, 360)
    if (l > 180) l -= 360;
    if (l <= -180) l += 360;
    Longitude out;
    out.degrees = modMat::DegreesPart(std::fabs(l));
    out.minutes = modMat::MinutesPart(std::fabs(l));
    out.name = l < 0 ? QStringLiteral("W") : QStringLiteral("E");
    return out;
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

void vizat3::CalcLandmarkCoordinates() {
    // Checks: each a complaint, none stops the click.
    if (AnyMinutesWrong({&Text2, &Text5, &Text8})) Complain(QStringLiteral("Вы ввели неправильные данные!"));
    if (AnyPairEmpty({{&Text1, &Text2}, {&Text4, &Text5}, {&Text7, &Text8}}))
        Complain(QStringLiteral("Вы не ввели данные!"));
    if (AnyEmpty({&Text3, &Text6})) Complain(QStringLiteral("Вы не ввели наименования величин!"));
    Command1.SetCaption(kComputing);

    // A circular azimuth (no name typed) is rewritten in quadrant notation.
    if (Text9.Text().isEmpty()) {
        double a = 0;
        Skip([&] { a = Val(Text7.Text()) + Val(Text8.Text()) / 60; });
        if (a < 90) Text9.SetText(QStringLiteral("NE"));
        if (a > 90 && a < 180) {
            a = 180 - a;
            Text9.SetText(QStringLiteral("SE"));
        }
        if (a > 180 && a < 270) {
            a = a - 180;
            Text9.SetText(QStringLiteral("SW"));
        }
        if (a > 270 && a < 360) {
            a = 360 - a;
            Text9.SetText(QStringLiteral("NW"));
        }
        Text7.SetText(rt::Str(modMat::DegreesPart(a)));
        Text8.SetText(rt::Str(modMat::MinutesPart(a)));
    }

    // The known latitude reduced by the table; the minutes may come out negative.
    double reduced = 0, shirot = 0;
    ReduceLatitude(Text1, Text2, reduced);
    Label32.SetCaption(Text1.Text());
    Label30.SetCaption(rt::Str(reduced) + kMinute);
    Skip([&] { shirot = Val(Text1.Text()) + reduced / 60; });
    Label39.SetCaption(Text3.Text());

    // D in degrees of arc, a mile to the minute.
    double rasst = 0;
    Skip([&] { rasst = Val(Text10.Text()) / 60; });
    ShowAngle(Label18, Label26, rasst);
    ShowAngle(Label19, Label20, 90 - rasst);
    double t90D = 0;
    curAngle = 90 - rasst;
    Skip([&] { t90D = modMat::FuncT(curAngle); });
    Label45.SetCaption(Prefixed("T(dd) = ", t90D));

    // y from T(y) = T(90 - D) + S(A).
    double azim = 0, azimS = 0, azimT = 0;
    Skip([&] { azim = Val(Text7.Text()) + Val(Text8.Text()) / 60; });
    curAngle = azim;
    Skip([&] { azimS = modMat::FuncS(curAngle); });
    Skip([&] { azimT = modMat::FuncT(curAngle); });
    const double ty = t90D + azimS;
    Label46.SetCaption(Prefixed("S(a) = ", azimS));
    Label47.SetCaption(Prefixed("T(y) = ", ty));
    Label48.SetCaption(Prefixed("T(A) = ", azimT));
    double ugolY = 0;
    targetT = ty;
    Skip([&] { ugolY = modMat::AngleFromT(targetT); });

    // The azimuth's name: N/S letter first, E/W letter second.
    const QString name = Text9.Text();
    const QString ns = name.mid(0, 1), ew = name.mid(1, 1);
    Label33.SetCaption(ew);
    const bool sameNames = ns == Text3.Text();
    // y as found serves below 90 degrees of distance with contrary names and beyond
    // 90 with the same; the other two cases take its supplement.
    if (rasst < 90 && !sameNames)
        ;
    else if (rasst < 90 && sameNames)
        ugolY = 180 - ugolY;
    else if (rasst > 90 && !sameNames)
        ugolY = 180 - ugolY;
    curAngle = ugolY;
    ShowAngle(Label23, Label24);
    double sy = 0;
    Skip([&] { sy = modMat::FuncS(curAngle); });
    Label49.SetCaption(Prefixed("S(y) = ", sy));

    // T(p) = T(A) - S(y); x = y + φ - 90.
    const double tp = azimT - sy;
    Label50.SetCaption(Prefixed("T(p) = ", tp));
    const double ugolX = ugolY + shirot - 90;
    ShowAngle(Label35, Label43, ugolX);

    // The found latitude's letter: the known one's while x is above the equator.
    if (ugolX > 0) {
        Label72.SetCaption(Text3.Text());
        Label40.SetCaption(Text3.Text());
    } else if (Text3.Text() == QLatin1String("N")) {
        Label72.SetCaption(QStringLiteral("S"));
        Label40.SetCaption(QStringLiteral("S"));
    } else if (Text3.Text() == QLatin1String("S")) {
        Label72.SetCaption(QStringLiteral("N"));
        Label40.SetCaption(QStringLiteral("N"));
    }
    double sx = 0, tx = 0;
    curAngle = ugolX;
    Skip([&] { sx = modMat::FuncS(curAngle); });
    Skip([&] { tx = modMat::FuncT(curAngle); });
    Label51.SetCaption(Prefixed("S(x) = ", sx));
    Label53.SetCaption(Prefixed("T(x) = ", tx));

    // Δλ from T(Δλ) = T(p) + S(x).
    const double tdl = tp + sx;
    Label52.SetCaption(Prefixed("T(рд) = ", tdl));
    double razdol = 0;
    targetT = tdl;
    Skip([&] { razdol = modMat::AngleFromT(targetT); });
    if (ugolX > 90) razdol = 180 - razdol;
    ShowAngle(Label38, Label36, razdol);

    // λ* = λ + Δλ, western longitudes and differences negative.
    double dolgota = 0;
    Skip([&] { dolgota = Val(Text4.Text()) + Val(Text5.Text()) / 60; });
    if (Text6.Text() == QLatin1String("W")) dolgota = -dolgota;
    if (ew == QLatin1String("W")) razdol = -razdol;
    const double dolgotaOr = dolgota + razdol;
    double razdolS = 0;
    curAngle = std::fabs(razdol);
    Skip([&] { razdolS = modMat::FuncS(curAngle); });
    Label54.SetCaption(Prefixed("S(рд) = ", razdolS));
    Skip([&] {
        // A real position: beyond 180 degrees east or west it wraps round.
        const Longitude l = Reduced(dolgotaOr);
        Label71.SetCaption("= " + rt::Str(l.degrees) + " " + "gr" + " " + rt::Str(l.minutes) + kMinute + " " +
                           l.name);
    });

    // φ* from T(φ*) = T(x) - S(Δλ).
    const double tsh = tx - razdolS;
    Label55.SetCaption(Prefixed("T(sh) = ", tsh));
    double shirotOr = 0;
    targetT = tsh;
    Skip([&] { shirotOr = modMat::AngleFromT(targetT); });
    Label68.SetCaption(rt::Str(modMat::DegreesPart(shirotOr)));
    Label69.SetCaption(rt::Str(modMat::MinutesPart(shirotOr)));
    Label21.SetCaption(Text7.Text());
    Label22.SetCaption(Text8.Text() + kMinute);

    // The found latitude restored by its own correction, looked up at its whole degree.
    using modSfera::latCorrection;
    using modSfera::latCorrectionPerMinute;
    curAngle = rt::Int(shirotOr);
    modSfera::LatitudeCorrection(curAngle);
    double m = 0, restored = 0;
    Skip([&] { m = Val(Label69.Caption()); });
    latCorrectionPerMinute = m * latCorrectionPerMinute;
    latCorrection = latCorrection + latCorrectionPerMinute;
    Skip([&] { latCorrection = rt::Round(latCorrection, 1); });
    Skip([&] { restored = rt::Round(m + latCorrection, 1); });
    // Shown as every computed angle is: minutes 60 and more carried into the degrees.
    double degrees = modMat::DegreesPart(shirotOr);
    if (restored >= 60) {
        restored = rt::Round(restored - 60, 1);
        degrees += 1;
    }
    Label70.SetCaption("= " + rt::Str(degrees) + " " + "gr" + " " + rt::Str(restored) + kMinute + " " +
                       Label40.Caption());

    Label69.SetCaption(Label69.Caption() + kMinute);
    Label41.SetCaption(Text9.Text());
    Command1.SetCaption(kCompute);
}
