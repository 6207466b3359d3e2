#include "vizat5.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "modMat.h"
#include "TaskWindows.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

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
    // Latitudes up to 90 degrees, longitudes up to 180.
    if (DegreesWrong(Text1, Text2, 90) || DegreesWrong(Text4, Text5, 180) || DegreesWrong(Text7, Text8, 90) ||
        DegreesWrong(Text10, Text11, 180))
        Complain(QStringLiteral("Вы ввели ошибочные данные!"));
    if (AnyMinutesWrong({&Text2, &Text5, &Text8, &Text11}))
        Complain(QStringLiteral("Вы ввели неправильные данные!"));
    if (AnyPairEmpty({{&Text1, &Text2}, {&Text4, &Text5}, {&Text7, &Text8}, {&Text10, &Text11}}))
        Complain(QStringLiteral("Вы не ввели данные!"));
    if (AnyEmpty({&Text3, &Text6, &Text9, &Text12}))
        Complain(QStringLiteral("Вы не ввели наименования величин!"));
}

void vizat5::ReadPositions() {
    // A position that fails its checks is not formed, and nothing is computed from it.
    const std::pair<double*, std::optional<double>> read[] = {
        {&shirot, Angle(Text1, Text2, 90)},
        {&dolgota, Angle(Text4, Text5, 180)},
        {&shirotOr, Angle(Text7, Text8, 90)},
        {&dolgotaOr, Angle(Text10, Text11, 180)}};
    for (const auto& [value, angle] : read) {
        if (angle) *value = *angle;
        else Break();
    }
    // Without their letters the latitudes cannot be compared nor the longitudes signed.
    if (AnyEmpty({&Text3, &Text6, &Text9, &Text12})) Break();
}

void vizat5::CalcAzimuthDistance() {
    BeginResults();
    SetStatus(kSpherical);
    Label56.SetForeColor(rt::PaletteColor(4));
    CheckInputs();
    Command1.SetCaption(kComputing);
    ReadPositions();

    // Both latitudes reduced by the table; the minutes may come out negative.
    double reduced = 0;
    ReduceLatitude(Text1, Text2, reduced);
    Put(Label23, Text1.Text());
    Put(Label24, rt::Str(reduced) + kMinute);
    Result([&] { shirot = Val(Text1.Text()) + reduced / 60; });
    Label42.SetCaption(Text3.Text());
    ReduceLatitude(Text7, Text8, reduced);
    Put(Label18, Text7.Text());
    Put(Label26, rt::Str(reduced) + kMinute);
    Result([&] { shirotOr = Val(Text7.Text()) + reduced / 60; });

    SolveOnSphere(false);
    EndResults();
    Command1.SetCaption(Label16.Caption() == QLatin1String("A") ? kComputeA : kComputeQ);
}

void vizat5::CalcCorrectedAzimuthDistance() {
    BeginResults();
    SetStatus(kCorrected);
    Label56.SetForeColor(rt::PaletteColor(4));
    Label11.SetToolTip(QStringLiteral("Широта ориентира без поправки"));
    Label14.SetToolTip(QStringLiteral("Широта корабля или места без поправки"));
    CheckInputs();
    Command4.SetCaption(kComputing);
    ReadPositions();

    // The latitudes as typed.
    Put(Label23, Text1.Text());
    Put(Label24, Text2.Text() + kMinute);
    Label42.SetCaption(Text3.Text());
    Put(Label18, Text7.Text());
    Put(Label26, Text8.Text() + kMinute);

    SolveOnSphere(true);
    Correct();
    EndResults();
    Command4.SetCaption(kComputeA);
}

void vizat5::SolveOnSphere(bool distanceMark) {
    // A reduced latitude below 0 (a few tenths of a minute off the equator) lies in the
    // other hemisphere.
    bool sameNames = Text3.Text() == Text9.Text();
    QString ownLetter = Text3.Text();
    if (shirot < 0) {
        shirot = -shirot;
        sameNames = !sameNames;
        ownLetter = ContraryName(ownLetter);
    }
    if (shirotOr < 0) {
        shirotOr = -shirotOr;
        sameNames = !sameNames;
    }
    curAngle = shirotOr;
    Result([&] { shirotOrT = TableT(curAngle); });
    Put(Label45, Prefixed("T(sh) = ", shirotOrT));

    // Δλ of the signed longitudes, the short way round: the landmark lies east of the
    // observer when the way east is the shorter.
    if (Text6.Text() == QLatin1String("W")) dolgota = -dolgota;
    if (Text12.Text() == QLatin1String("W")) dolgotaOr = -dolgotaOr;
    double east = dolgotaOr - dolgota;  // -360 .. 360
    if (east > 180) east -= 360;
    if (east < -180) east += 360;
    razdol = std::fabs(east);
    razdolGrad = modMat::DegreesPart(razdol);
    razdolMin = modMat::MinutesPart(razdol);
    Put(Label19, rt::Str(razdolGrad));
    Put(Label20, rt::Str(razdolMin) + kMinute);
    curAngle = razdol;
    Result([&] { razdolS = modMat::FuncS(curAngle); });
    Result([&] { razdolT = TableT(curAngle); });
    Put(Label46, Prefixed("S(рд) = ", razdolS));

    // x from T(x) = T(φ*) + S(Δλ); beyond 90 degrees of Δλ the row shows 180 - x.
    // T(p) = T(Δλ) - S(x).
    tx = shirotOrT + razdolS;
    Put(Label47, Prefixed("T(x) = ", tx));
    Result([&] { ugolX = InverseT(tx); });
    curAngle = ugolX;
    Result([&] { sx = modMat::FuncS(curAngle); });
    const bool xNear90 = ugolX > kNearRight;
    if (razdol > 90) ugolX = 180 - ugolX;
    PutAngle(Label21, Label22, ugolX);
    // Δλ so near 90 that x is too near 90 for the method: no answer.
    if (xNear90) Break();
    tp = razdolT - sx;
    Put(Label48, Prefixed("T(рд) = ", razdolT));
    Put(Label49, Prefixed("S(x) = ", sx));
    Put(Label50, Prefixed("T(p) = ", tp));

    // y = x + 90 - φ for latitudes of the same name, x + 90 + φ for contrary ones, within
    // 180: beyond 180 the landmark is more than 90 degrees away, and beyond 270 (contrary
    // names only) its azimuth turns to the observer's own side.
    ugolY = sameNames ? ugolX + 90 - shirot : ugolX + 90 + shirot;
    const bool beyond90 = ugolY > 180;
    const bool ownSide = sameNames ? ugolX > shirot : ugolY > 270;
    if (ugolY >= 180) ugolY -= 180;
    curAngle = ugolY;
    Result([&] { ty = TableT(curAngle); });
    Put(Label53, Prefixed("T(y) = ", ty));
    Result([&] { sy = modMat::FuncS(curAngle); });
    PutAngle(Label32, Label30);
    Put(Label51, Prefixed("S(y) = ", sy));

    // A from T(A) = T(p) + S(y), in quadrant notation.
    azimT = tp + sy;
    Put(Label52, Prefixed("T(A) = ", azimT));
    Result([&] { azim = InverseT(azimT); });
    curAngle = azim;
    Result([&] { azimS = modMat::FuncS(curAngle); });
    azimGrad = modMat::DegreesPart(azim);
    azimMin = modMat::MinutesPart(azim);
    Put(Label35, rt::Str(azimGrad));
    Put(Label43, rt::Str(azimMin) + kMinute);
    Put(Label54, Prefixed("S(A) = ", azimS));

    // 90 - D from T(90 - D) = T(y) - S(A), below 0 beyond 90 degrees of distance.
    t90D = ty - azimS;
    Put(Label55, Prefixed("T(90-D) = ", t90D));
    Result([&] { ugol90D = InverseT(t90D); });
    if (beyond90) ugol90D = -ugol90D;
    grad90D = modMat::DegreesPart(ugol90D);
    min90D = modMat::MinutesPart(ugol90D);
    PutSigned(Label38, Label36, ugol90D);

    // D, and the miles from its whole degrees and its minutes to 0.1.
    rasst = 90 - ugol90D;
    rasstMin = rt::Round((rasst - rt::Int(rasst)) * 60, 1);
    mili = rt::Round(rt::Int(rasst) * 60 + rasstMin, 1);
    PutAngle(Label68, Label69, rasst);
    if (distanceMark) Put(Label59, "= " + rt::Str(rt::Round(360 - azim, 1)));

    Put(Label44, sameNames ? QStringLiteral("y = 90 + x - Ш") : QStringLiteral("y = 90 + x + Ш"));
    Put(Label60, "= " + rt::Str(mili) + QStringLiteral(" мили"));
    Label41.SetCaption(Text3.Text());

    // The letter of Δλ: the side the landmark lies on; on the observer's meridian, the
    // landmark's letter, or the observer's when it has none.
    const QString ew = Text6.Text(), ewOr = Text12.Text();
    if (east > 0)
        Put(Label40, QStringLiteral("E"));
    else if (east < 0)
        Put(Label40, QStringLiteral("W"));
    else if (!ewOr.isEmpty() || !ew.isEmpty())
        Put(Label40, ewOr.isEmpty() ? ew : ewOr);
    else
        Lack(Label40);

    // The azimuth's name: the latitude's own letter on its own side, else its contrary.
    const QString ns = ownSide ? ownLetter : ContraryName(ownLetter);
    Put(Label33, ns + Label40.Caption());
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
    if (named) Put(Label59, "= " + rt::Str(rt::Round(circular, 1)));
    else if (!distanceMark) Lack(Label59);
}

void vizat5::Correct() {
    const QString name = Label33.Caption();
    if (Broken()) {
        for (rt::Label* k : {&Label70, &Label71, &Label72, &Label73, &Label61, &Label74}) k->SetCaption(QString());
        return;
    }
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
    // The landmark's latitude signed as seen from the observer's hemisphere.
    const double latOr = Text3.Text() == Text9.Text() ? shirotOr : -shirotOr;
    const double sinF = std::sin(shirot * kDegToRad), sinFOr = std::sin(latOr * kDegToRad);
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
                    k4 * std::sin(2 * latOr * kDegToRad) * std::sin(azim * kDegToRad);
    // The geodesic's azimuth lies ΔA beyond the sphere's.
    double azimCorr = 0, azimCircular = 0;
    Skip([&] { azimCorr = rt::Round(azim + deltaA / 60, 1); });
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
    Label74.SetCaption("Аг = " + QStringLiteral("(") + rt::Str(azimShown) + " + " + rt::Str(deltaA) + "'" + ")" +
                       name + " = " + rt::Str(azimCircular) + " градусов");
    // A long distance line pushes the azimuth line to the right rather than under it.
    Label74.SetLeft(std::max(kAzimuthLineLeft, Label61.Left() + Label61.Width() + 180));
}
