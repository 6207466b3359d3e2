#include "vizat3.h"

#include <cmath>
#include <optional>

#include "modMat.h"
#include "TaskWindows.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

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
    // A complaint of an earlier click does not stay.
    BeginResults();
    SetStatus(QString());
    Label56.SetForeColor(StatusColour());

    // Checks: each a complaint, none stops the click. Latitude up to 90 degrees,
    // longitude up to 180, a quadrant azimuth up to 90 and a circular one up to 360.
    const bool circular = Text9.Text().isEmpty();
    const double azimuthLimit = circular ? 360 : 90;
    const QString name = Text9.Text();
    const bool nameWrong = !circular && name != QLatin1String("NE") && name != QLatin1String("SE") &&
                           name != QLatin1String("SW") && name != QLatin1String("NW");
    // The distance in miles: 0 up to half the globe.
    const std::optional<double> miles = [&]() -> std::optional<double> {
        if (!rt::IsNumeric(Text10.Text())) return std::nullopt;
        const double d = Val(Text10.Text());
        if (d < 0 || d > 10800) return std::nullopt;
        return d;
    }();
    if (DegreesWrong(Text1, Text2, 90) || DegreesWrong(Text4, Text5, 180) ||
        DegreesWrong(Text7, Text8, azimuthLimit) || nameWrong || (!miles && !Text10.Text().isEmpty()))
        Complain(QStringLiteral("Вы ввели ошибочные данные!"));
    if (AnyMinutesWrong({&Text2, &Text5, &Text8})) Complain(QStringLiteral("Вы ввели неправильные данные!"));
    if (AnyPairEmpty({{&Text1, &Text2}, {&Text4, &Text5}, {&Text7, &Text8}}) || Text10.Text().isEmpty())
        Complain(QStringLiteral("Вы не ввели данные!"));
    if (AnyEmpty({&Text3, &Text6})) Complain(QStringLiteral("Вы не ввели наименования величин!"));
    Command1.SetCaption(kComputing);
    const std::optional<double> lat = Angle(Text1, Text2, 90);
    const std::optional<double> lon = Angle(Text4, Text5, 180);
    const std::optional<double> typedAzimuth = Angle(Text7, Text8, azimuthLimit);
    // Without its letters the known position has no hemisphere.
    if (!lat || !lon || !typedAzimuth || nameWrong || !miles || AnyEmpty({&Text3, &Text6})) Break();

    // A circular azimuth (no name typed) is rewritten in quadrant notation; the
    // cardinal points take the quadrant on their left (90 is NE 90, 180 SE 0).
    if (circular && typedAzimuth) {
        double a = *typedAzimuth;
        if (a <= 90) {
            Text9.SetText(QStringLiteral("NE"));
        } else if (a <= 180) {
            a = 180 - a;
            Text9.SetText(QStringLiteral("SE"));
        } else if (a <= 270) {
            a = a - 180;
            Text9.SetText(QStringLiteral("SW"));
        } else {
            a = 360 - a;
            Text9.SetText(QStringLiteral("NW"));
        }
        Text7.SetText(rt::Str(modMat::DegreesPart(a)));
        Text8.SetText(rt::Str(modMat::MinutesPart(a)));
    }

    // The known latitude reduced by the table; the minutes may come out negative.
    double reduced = 0, shirot = 0;
    ReduceLatitude(Text1, Text2, reduced);
    Put(Label32, Text1.Text());
    Put(Label30, rt::Str(reduced) + kMinute);
    Result([&] { shirot = Val(Text1.Text()) + reduced / 60; });
    Label39.SetCaption(Text3.Text());

    // D in degrees of arc, a mile to the minute.
    const double rasst = miles.value_or(0) / 60;
    PutAngle(Label18, Label26, rasst);
    PutSigned(Label19, Label20, 90 - rasst);
    double t90D = 0;
    curAngle = 90 - rasst;
    Result([&] { t90D = TableT(curAngle); });
    Put(Label45, Prefixed("T(dd) = ", t90D));

    // y from T(y) = T(90 - D) + S(A).
    double azim = 0, azimS = 0, azimT = 0;
    Result([&] { azim = Val(Text7.Text()) + Val(Text8.Text()) / 60; });
    curAngle = azim;
    Result([&] { azimS = modMat::FuncS(curAngle); });
    Result([&] { azimT = TableT(curAngle); });
    const double ty = t90D + azimS;
    Put(Label46, Prefixed("S(a) = ", azimS));
    Put(Label47, Prefixed("T(y) = ", ty));
    Put(Label48, Prefixed("T(A) = ", azimT));
    // Due east or west y is 90 degrees: the search of its T is not needed.
    const bool abeam = azim == 90;
    double ugolY = 90;
    targetT = ty;
    if (!abeam) Result([&] { ugolY = InverseT(targetT); });

    // The azimuth's name: N/S letter first, E/W letter second.
    const QString ns = Text9.Text().mid(0, 1), ew = Text9.Text().mid(1, 1);
    Put(Label33, ew);
    // A reduced latitude below 0 (a few tenths of a minute off the equator) lies in the
    // other hemisphere.
    QString ownLetter = Text3.Text();
    if (shirot < 0) {
        shirot = -shirot;
        ownLetter = ContraryName(ownLetter);
    }
    const bool sameNames = ns == ownLetter;
    // y = 90 + the arc from the observer to the foot of the landmark's perpendicular on
    // the observer's meridian, towards the latitude's own pole. Up to 90 degrees of
    // distance y as found serves with contrary names and its supplement with the same;
    // beyond 90 the foot lies past the pole or the antipode.
    if (abeam)
        ugolY = rasst > 90 ? 270 : 90;
    else if (rasst <= 90)
        ugolY = sameNames ? 180 - ugolY : ugolY;
    else
        ugolY = sameNames ? 180 + ugolY : -ugolY;
    curAngle = ugolY;
    PutSigned(Label23, Label24, ugolY);
    double sy = 0;
    Result([&] { sy = modMat::FuncS(curAngle); });
    Put(Label49, Prefixed("S(y) = ", sy));

    // T(p) = T(A) - S(y), which due east or west is T(D); x = y + φ - 90.
    double tp = azimT - sy;
    if (abeam) Result([&] { tp = TableT(rasst); });
    Put(Label50, Prefixed("T(p) = ", tp));
    const double ugolX = ugolY + shirot - 90;
    PutAngle(Label35, Label43, ugolX);

    // The found latitude's letter: the known one's while x lies between the equator and
    // the antipode's meridian on the own side.
    const bool ownHemisphere = ugolX > 0 && ugolX < 180;
    if (Broken()) {
        Label72.SetCaption(QString());
        Label40.SetCaption(QString());
    } else if (!ownLetter.isEmpty()) {
        const QString letter = ownHemisphere ? ownLetter : ContraryName(ownLetter);
        Label72.SetCaption(letter);
        Label40.SetCaption(letter);
    } else {
        Lack(Label72);
        Lack(Label40);
    }
    double sx = 0, tx = 0;
    curAngle = ugolX;
    Result([&] { sx = modMat::FuncS(curAngle); });
    Result([&] { tx = TableT(curAngle); });
    Put(Label51, Prefixed("S(x) = ", sx));
    Put(Label53, Prefixed("T(x) = ", tx));

    // Δλ from T(Δλ) = T(p) + S(x); beyond the pole (x past 90 either way) it is 180 - Δλ.
    const double tdl = tp + sx;
    Put(Label52, Prefixed("T(рд) = ", tdl));
    double razdol = 0;
    targetT = tdl;
    Result([&] { razdol = InverseT(targetT); });
    if (ugolX > 90 || ugolX < -90) razdol = 180 - razdol;
    PutAngle(Label38, Label36, razdol);

    // λ* = λ + Δλ, western longitudes and differences negative.
    double dolgota = lon.value_or(0);
    if (Text6.Text() == QLatin1String("W")) dolgota = -dolgota;
    if (ew == QLatin1String("W")) razdol = -razdol;
    const double dolgotaOr = dolgota + razdol;
    double razdolS = 0;
    curAngle = std::fabs(razdol);
    Result([&] { razdolS = modMat::FuncS(curAngle); });
    Put(Label54, Prefixed("S(рд) = ", razdolS));
    Skip([&] {
        // A real position: beyond 180 degrees east or west it wraps round.
        const Longitude l = Reduced(dolgotaOr);
        Put(Label71, "= " + rt::Str(l.degrees) + " " + "gr" + " " + rt::Str(l.minutes) + kMinute + " " + l.name);
    });

    // φ* from T(φ*) = T(x) - S(Δλ).
    const double tsh = tx - razdolS;
    Put(Label55, Prefixed("T(sh) = ", tsh));
    double shirotOr = 0;
    targetT = tsh;
    Result([&] { shirotOr = InverseT(targetT); });
    Put(Label68, rt::Str(modMat::DegreesPart(shirotOr)));
    Put(Label69, rt::Str(modMat::MinutesPart(shirotOr)));
    Label21.SetCaption(Text7.Text());
    Label22.SetCaption(Text8.Text() + kMinute);

    // The found latitude restored by its own correction, looked up at its whole degree.
    using modSfera::latCorrection;
    using modSfera::latCorrectionPerMinute;
    curAngle = rt::Int(shirotOr);
    modSfera::LatitudeCorrection(curAngle);
    const double m = modMat::MinutesPart(shirotOr);
    double restored = 0;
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
    Put(Label70, "= " + rt::Str(degrees) + " " + "gr" + " " + rt::Str(restored) + kMinute + " " + Label40.Caption());
    if (Label40.Caption().isEmpty()) Lack(Label70);

    Put(Label69, Label69.Caption() + kMinute);
    Label41.SetCaption(Text9.Text());
    EndResults();
    Command1.SetCaption(kCompute);
}
