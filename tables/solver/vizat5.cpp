#include "vizat5.h"

#include <algorithm>
#include <cmath>

#include "modMat.h"
#include "modSfera.h"

using modMat::curAngle;
using rt::Skip;
using rt::Val;

namespace {
const QString kComputeA = QStringLiteral("Вычислить А и D");
const QString kComputeQ = QStringLiteral("Вычислить Q и D");
const QString kComputing = QStringLiteral("Вычисляю!");
const QString kSpherical = QStringLiteral("с применением сферических координат");
const QString kCorrected = QStringLiteral("с введением поправок в сферические расстояния и азимут");
const QString kMinute = QStringLiteral("'");

constexpr double kDegToRad = 0.0174532925199433;
// The Krasovsky ellipsoid and the units of the corrections.
constexpr double kSemiMajorKm = 6378.245;
constexpr double kInverseFlattening = 298.3;
constexpr double kMinutesPerRadian = 3437.75;
constexpr double kKmPerMinuteOfArc = 1.8553563;
constexpr double kTwiceInverseFlattening = 596.6;
constexpr double kKmPerMile = 1.852;
// Where the corrected azimuth's line begins under the grid.
constexpr double kAzimuthLineLeft = 5520;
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

void vizat5::CheckInputs() {
    if (AnyMinutesWrong({&Text2, &Text5, &Text8, &Text11}))
        Complain(QStringLiteral("Вы ввели неправильные данные!"));
    if (AnyPairEmpty({{&Text1, &Text2}, {&Text4, &Text5}, {&Text7, &Text8}, {&Text10, &Text11}}))
        Complain(QStringLiteral("Вы не ввели данные!"));
    if (AnyEmpty({&Text3, &Text6, &Text9, &Text12}))
        Complain(QStringLiteral("Вы не ввели наименования величин!"));
}

void vizat5::ReadPositions() {
    Skip([&] { shirot = Val(Text1.Text()) + Val(Text2.Text()) / 60; });
    Skip([&] { dolgota = Val(Text4.Text()) + Val(Text5.Text()) / 60; });
    Skip([&] { shirotOr = Val(Text7.Text()) + Val(Text8.Text()) / 60; });
    Skip([&] { dolgotaOr = Val(Text10.Text()) + Val(Text11.Text()) / 60; });
}

void vizat5::CalcAzimuthDistance() {
    SetStatus(kSpherical);
    Label56.SetForeColor(rt::PaletteColor(4));
    CheckInputs();
    Command1.SetCaption(kComputing);
    ReadPositions();

    // Both latitudes reduced by the table; the minutes may come out negative.
    double reduced = 0;
    ReduceLatitude(Text1, Text2, reduced);
    Label23.SetCaption(Text1.Text());
    Label24.SetCaption(rt::Str(reduced) + kMinute);
    Skip([&] { shirot = Val(Text1.Text()) + reduced / 60; });
    Label42.SetCaption(Text3.Text());
    ReduceLatitude(Text7, Text8, reduced);
    Label18.SetCaption(Text7.Text());
    Label26.SetCaption(rt::Str(reduced) + kMinute);
    Skip([&] { shirotOr = Val(Text7.Text()) + reduced / 60; });

    SolveOnSphere(false);
    Command1.SetCaption(Label16.Caption() == QLatin1String("A") ? kComputeA : kComputeQ);
}

void vizat5::CalcCorrectedAzimuthDistance() {
    SetStatus(kCorrected);
    Label56.SetForeColor(rt::PaletteColor(4));
    Label11.SetToolTip(QStringLiteral("Широта ориентира без поправки"));
    Label14.SetToolTip(QStringLiteral("Широта корабля или места без поправки"));
    CheckInputs();
    Command4.SetCaption(kComputing);
    ReadPositions();

    // The latitudes as typed.
    Label23.SetCaption(Text1.Text());
    Label24.SetCaption(Text2.Text() + kMinute);
    Label42.SetCaption(Text3.Text());
    Label18.SetCaption(Text7.Text());
    Label26.SetCaption(Text8.Text() + kMinute);
    Skip([&] { shirotOr = Val(Text7.Text()) + Val(Text8.Text()) / 60; });

    SolveOnSphere(true);
    Correct();
    Command4.SetCaption(kComputeA);
}

void vizat5::SolveOnSphere(bool distanceMark) {
    curAngle = shirotOr;
    Skip([&] { shirotOrT = modMat::FuncT(curAngle); });
    Label45.SetCaption(Prefixed("T(sh) = ", shirotOrT));

    // Δλ of the signed longitudes, not reduced to 180 degrees.
    if (Text6.Text() == QLatin1String("W")) dolgota = -dolgota;
    if (Text12.Text() == QLatin1String("W")) dolgotaOr = -dolgotaOr;
    razdol = std::fabs(dolgotaOr - dolgota);
    razdolGrad = modMat::DegreesPart(razdol);
    razdolMin = modMat::MinutesPart(razdol);
    Label19.SetCaption(rt::Str(razdolGrad));
    Label20.SetCaption(rt::Str(razdolMin) + kMinute);
    curAngle = razdol;
    Skip([&] { razdolS = modMat::FuncS(curAngle); });
    Skip([&] { razdolT = modMat::FuncT(curAngle); });
    Label46.SetCaption(Prefixed("S(рд) = ", razdolS));

    // x from T(x) = T(φ*) + S(Δλ); T(p) = T(Δλ) - S(x).
    tx = shirotOrT + razdolS;
    Label47.SetCaption(Prefixed("T(x) = ", tx));
    Skip([&] { ugolX = modMat::AngleFromT(tx); });
    ShowAngle(Label21, Label22);
    curAngle = ugolX;
    Skip([&] { sx = modMat::FuncS(curAngle); });
    tp = razdolT - sx;
    Label48.SetCaption(Prefixed("T(рд) = ", razdolT));
    Label49.SetCaption(Prefixed("S(x) = ", sx));
    Label50.SetCaption(Prefixed("T(p) = ", tp));

    // y = x + 90 - φ.
    ugolY = ugolX + 90 - shirot;
    curAngle = ugolY;
    Skip([&] { ty = modMat::FuncT(curAngle); });
    Label53.SetCaption(Prefixed("T(y) = ", ty));
    Skip([&] { sy = modMat::FuncS(curAngle); });
    ShowAngle(Label32, Label30);
    Label51.SetCaption(Prefixed("S(y) = ", sy));

    // A from T(A) = T(p) + S(y), in quadrant notation.
    azimT = tp + sy;
    Label52.SetCaption(Prefixed("T(A) = ", azimT));
    Skip([&] { azim = modMat::AngleFromT(azimT); });
    curAngle = azim;
    Skip([&] { azimS = modMat::FuncS(curAngle); });
    azimGrad = modMat::DegreesPart(azim);
    azimMin = modMat::MinutesPart(azim);
    Label35.SetCaption(rt::Str(azimGrad));
    Label43.SetCaption(rt::Str(azimMin) + kMinute);
    Label54.SetCaption(Prefixed("S(A) = ", azimS));

    // 90 - D from T(90 - D) = T(y) - S(A).
    t90D = ty - azimS;
    Label55.SetCaption(Prefixed("T(90-D) = ", t90D));
    Skip([&] { ugol90D = modMat::AngleFromT(t90D); });
    grad90D = modMat::DegreesPart(ugol90D);
    min90D = modMat::MinutesPart(ugol90D);
    Label38.SetCaption(rt::Str(grad90D));
    Label36.SetCaption(rt::Str(min90D) + kMinute);

    // D, and the miles from its whole degrees and its minutes to 0.1.
    rasst = 90 - ugol90D;
    rasstMin = rt::Round((rasst - rt::Int(rasst)) * 60, 1);
    mili = rt::Round(rt::Int(rasst) * 60 + rasstMin, 1);
    ShowAngle(Label68, Label69, rasst);
    if (distanceMark) Label59.SetCaption("= " + rt::Str(rt::Round(360 - azim, 1)));

    Label44.SetCaption(QStringLiteral("y = 90 + x - Ш"));
    Label60.SetCaption("= " + rt::Str(mili) + QStringLiteral(" мили"));
    Label41.SetCaption(Text3.Text());

    // The letter of Δλ: with one name, the side the landmark lies on; with two, the
    // landmark's; with none, as it was.
    const QString ew = Text6.Text(), ewOr = Text12.Text();
    if (ew != ewOr) {
        Label40.SetCaption(ewOr);
    } else if (ew == QLatin1String("E") || ew == QLatin1String("W")) {
        Label40.SetCaption(dolgota > dolgotaOr   ? QStringLiteral("W")
                           : dolgota < dolgotaOr ? QStringLiteral("E")
                                                 : ew);
    }

    // The azimuth's name: the latitude's own letter when x > φ, else its contrary.
    QString ns;
    if (ugolX > shirot)
        ns = Text3.Text();
    else if (Text3.Text() == QLatin1String("N"))
        ns = QStringLiteral("S");
    else if (Text3.Text() == QLatin1String("S"))
        ns = QStringLiteral("N");
    Label33.SetCaption(ns + Label40.Caption());
    Label39.SetCaption(Text9.Text());

    // The circular azimuth of the quadrant name.
    const QString name = Label33.Caption();
    double circular = 0;
    bool named = true;
    if (name == QLatin1String("NW"))
        circular = 360 - azim;
    else if (name == QLatin1String("NE"))
        circular = azim;
    else if (name == QLatin1String("SE"))
        circular = 180 - azim;
    else if (name == QLatin1String("SW"))
        circular = 180 + azim;
    else
        named = false;
    if (named) Label59.SetCaption("= " + rt::Str(rt::Round(circular, 1)));
}

void vizat5::Correct() {
    const QString name = Label33.Caption();
    // One place typed twice, or a distance that comes to 0 miles: nothing to correct,
    // and the formulas would divide by zero.
    const bool samePlace = shirot == shirotOr && std::fmod(razdol, 360) == 0 && Text3.Text() == Text9.Text();
    if (samePlace || mili == 0) {
        for (rt::Label* k : {&Label70, &Label71, &Label72, &Label73}) k->SetCaption(QString());
        Label61.SetCaption("Dг = " + rt::Str(0) + " км " + " = " + rt::Str(0) + " миль");
        Label74.SetCaption(QString());
        return;
    }

    const double miles = mili;
    const double s = miles / 60 * kDegToRad;  // the spherical distance, radians
    const double af = kSemiMajorKm / kInverseFlattening;
    double k1 = 0, k2 = 0, deltaD = 0, corrected = 0, k3 = 0, k4 = 0;
    Skip([&] {
        const double c = std::cos(s / 2);
        k1 = rt::Round(af * (3 * std::sin(s) - miles / kMinutesPerRadian) / (8 * (c * c)), 2);
    });
    double km = kKmPerMinuteOfArc * miles;
    Skip([&] {
        const double h = std::sin(s / 2);
        k2 = rt::Round(af * (3 * std::sin(s) + miles / kMinutesPerRadian) / (8 * (h * h)), 2);
    });
    const double sinF = std::sin(shirot * kDegToRad), sinFOr = std::sin(shirotOr * kDegToRad);
    Skip([&] {
        deltaD = rt::Round((sinF + sinFOr) * (sinF + sinFOr) * k1 - (sinF - sinFOr) * (sinF - sinFOr) * k2, 2);
    });
    Skip([&] { corrected = rt::Round((km + deltaD) / kKmPerMile, 1); });
    Skip([&] {
        k3 = rt::Round((kMinutesPerRadian + miles * std::cos(s) / std::sin(s)) / kTwiceInverseFlattening, 2);
    });
    Skip([&] { k4 = rt::Round(miles / kTwiceInverseFlattening, 2); });
    const double cosF = std::cos(shirot * kDegToRad);
    double deltaA = k3 * (cosF * cosF) * std::sin(2 * azim * kDegToRad) -
                    k4 * std::sin(2 * shirotOr * kDegToRad) * std::sin(azim * kDegToRad);
    double azimCorr = 0, azimCircular = 0;
    Skip([&] { azimCorr = rt::Round(azim - deltaA / 60, 1); });
    if (name == QLatin1String("NE"))
        azimCircular = azimCorr;
    else if (name == QLatin1String("SE"))
        azimCircular = 180 - azimCorr;
    else if (name == QLatin1String("SW"))
        azimCircular = 180 + azimCorr;
    else
        azimCircular = 360 - azimCorr;

    Label70.SetCaption(Prefixed("k1 = ", k1));
    Label71.SetCaption(Prefixed("k2 = ", k2));
    Label72.SetCaption(Prefixed("k3 = ", k3));
    Label73.SetCaption(Prefixed("k4 = ", k4));

    // Shown to 0.01.
    Skip([&] { km = rt::Round(km, 2); });
    double azimShown = azim;
    Skip([&] { azimShown = rt::Round(azim, 2); });
    Skip([&] { deltaA = rt::Round(deltaA, 2); });
    Label61.SetCaption("Dг = " + rt::Str(km) + " км " + " + " + rt::Str(deltaD) + " км " + " = " +
                       rt::Str(corrected) + " миль");
    Label74.SetCaption("Аг = " + QStringLiteral("(") + rt::Str(azimShown) + " - " + rt::Str(deltaA) + "'" + ")" +
                       name + " = " + rt::Str(azimCircular) + " градусов");
    // A long distance line pushes the azimuth line to the right rather than under it.
    Label74.SetLeft(std::max(kAzimuthLineLeft, Label61.Left() + Label61.Width() + 180));
}
