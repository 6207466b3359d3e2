#include "AzimuthDistance.h"

#include <cmath>

#include "modMat.h"
#include "runtime/system/numeric.h"

// The steps leave modMat::curAngle as the module's current angle where the method
// puts one there; every angle is handed to the routines directly.

namespace azimuth_distance {

namespace {

using modMat::curAngle;

constexpr double kNearRight = 89.5;  // x above this is too near 90 for the method
constexpr double kDegToRad = 0.0174532925199433;
// The Krasovsky ellipsoid and the units of the corrections.
constexpr double kSemiMajorKm = 6378.245;
constexpr double kInverseFlattening = 298.3;
constexpr double kMinutesPerRadian = 3437.75;
constexpr double kKmPerMinuteOfArc = 1.8553563;
constexpr double kTwiceInverseFlattening = 596.6;
constexpr double kKmPerMile = 1.852;

// The four input checks, each a complaint; none stops the click. Then the positions
// as typed: one that fails its checks is not formed, and nothing is computed from it.
void CheckAndRead(const Inputs& in, Values& v, Chain& chain) {
    using solution::DegreesWrong;
    using solution::MinutesWrong;
    // Latitudes up to 90 degrees, longitudes up to 180.
    if (DegreesWrong(in.latDeg, in.latMin, 90) || DegreesWrong(in.lonDeg, in.lonMin, 180) ||
        DegreesWrong(in.latOrDeg, in.latOrMin, 90) || DegreesWrong(in.lonOrDeg, in.lonOrMin, 180))
        chain.Complain(Say::WrongDegrees);
    if (MinutesWrong(in.latMin) || MinutesWrong(in.lonMin) || MinutesWrong(in.latOrMin) ||
        MinutesWrong(in.lonOrMin))
        chain.Complain(Say::WrongMinutes);
    const auto pairEmpty = [](const Typed& d, const Typed& m) { return d.empty && m.empty; };
    if (pairEmpty(in.latDeg, in.latMin) || pairEmpty(in.lonDeg, in.lonMin) ||
        pairEmpty(in.latOrDeg, in.latOrMin) || pairEmpty(in.lonOrDeg, in.lonOrMin))
        chain.Complain(Say::NoData);
    // A letter box holding anything but its letters names nothing.
    using solution::IsLatitudeName;
    using solution::IsLongitudeName;
    const bool lettersMissing = !IsLatitudeName(in.latName) || !IsLongitudeName(in.lonName) ||
                                !IsLatitudeName(in.latOrName) || !IsLongitudeName(in.lonOrName);
    if (lettersMissing) chain.Complain(Say::NoNames);

    const std::pair<double*, std::optional<double>> read[] = {
        {&v.shirot, solution::AngleOf(in.latDeg, in.latMin, 90)},
        {&v.dolgota, solution::AngleOf(in.lonDeg, in.lonMin, 180)},
        {&v.shirotOr, solution::AngleOf(in.latOrDeg, in.latOrMin, 90)},
        {&v.dolgotaOr, solution::AngleOf(in.lonOrDeg, in.lonOrMin, 180)}};
    for (const auto& [value, angle] : read) {
        if (angle) *value = *angle;
        else chain.Break();
    }
    // Without their letters the latitudes cannot be compared nor the longitudes signed.
    if (lettersMissing) chain.Break();
}

// The spherical solution from T(φ*) to the circular azimuth. With distanceMark, the
// 360 - A of the corrected task is written after the D row.
void SolveOnSphere(const Inputs& in, Values& v, Chain& chain, bool distanceMark, Result& r) {
    // A reduced latitude below 0 (a few tenths of a minute off the equator) lies in the
    // other hemisphere.
    bool sameNames = in.latName == in.latOrName;
    Letters ownLetter = in.latName;
    if (v.shirot < 0) {
        v.shirot = -v.shirot;
        sameNames = !sameNames;
        ownLetter = solution::ContraryName(ownLetter);
    }
    if (v.shirotOr < 0) {
        v.shirotOr = -v.shirotOr;
        sameNames = !sameNames;
    }
    curAngle = v.shirotOr;
    chain.Step([&] { v.shirotOrT = TableT(v.shirotOr); });
    r.tLatOr = chain.Show(v.shirotOrT);

    // Δλ of the signed longitudes, the short way round: the landmark lies east of the
    // observer when the way east is the shorter.
    if (in.lonName == u"W") v.dolgota = -v.dolgota;
    if (in.lonOrName == u"W") v.dolgotaOr = -v.dolgotaOr;
    double east = v.dolgotaOr - v.dolgota;  // -360 .. 360
    if (east > 180) east -= 360;
    if (east < -180) east += 360;
    v.razdol = std::fabs(east);
    v.razdolGrad = modMat::DegreesPart(v.razdol);
    v.razdolMin = modMat::MinutesPart(v.razdol);
    r.dLon = chain.Show(DegMin{v.razdolGrad, v.razdolMin});
    curAngle = v.razdol;
    chain.Step([&] { v.razdolS = modMat::FuncS(v.razdol); });
    chain.Step([&] { v.razdolT = TableT(v.razdol); });
    r.sDLon = chain.Show(v.razdolS);

    // x from T(x) = T(φ*) + S(Δλ); beyond 90 degrees of Δλ the row shows 180 - x.
    // T(p) = T(Δλ) - S(x).
    v.tx = v.shirotOrT + v.razdolS;
    r.tx = chain.Show(v.tx);
    chain.Step([&] { v.ugolX = InverseT(v.tx); });
    curAngle = v.ugolX;
    chain.Step([&] { v.sx = modMat::FuncS(v.ugolX); });
    const bool xNear90 = v.ugolX > kNearRight;
    if (v.razdol > 90) v.ugolX = 180 - v.ugolX;
    r.x = chain.Show(Split(v.ugolX));
    // Δλ so near 90 that x is too near 90 for the method: no answer.
    if (xNear90) chain.Break();
    v.tp = v.razdolT - v.sx;
    r.tDLon = chain.Show(v.razdolT);
    r.sx = chain.Show(v.sx);
    r.tp = chain.Show(v.tp);

    // y = x + 90 - φ for latitudes of the same name, x + 90 + φ for contrary ones, within
    // 180: beyond 180 the landmark is more than 90 degrees away, and beyond 270 (contrary
    // names only) its azimuth turns to the observer's own side.
    v.ugolY = sameNames ? v.ugolX + 90 - v.shirot : v.ugolX + 90 + v.shirot;
    const bool beyond90 = v.ugolY > 180;
    const bool ownSide = sameNames ? v.ugolX > v.shirot : v.ugolY > 270;
    if (v.ugolY >= 180) v.ugolY -= 180;
    curAngle = v.ugolY;
    chain.Step([&] { v.ty = TableT(v.ugolY); });
    r.ty = chain.Show(v.ty);
    chain.Step([&] { v.sy = modMat::FuncS(v.ugolY); });
    r.y = chain.Show(Split(v.ugolY));
    r.sy = chain.Show(v.sy);

    // A from T(A) = T(p) + S(y), in quadrant notation.
    v.azimT = v.tp + v.sy;
    r.tA = chain.Show(v.azimT);
    chain.Step([&] { v.azim = InverseT(v.azimT); });
    curAngle = v.azim;
    chain.Step([&] { v.azimS = modMat::FuncS(v.azim); });
    v.azimGrad = modMat::DegreesPart(v.azim);
    v.azimMin = modMat::MinutesPart(v.azim);
    r.a = chain.Show(DegMin{v.azimGrad, v.azimMin});
    r.sA = chain.Show(v.azimS);

    // 90 - D from T(90 - D) = T(y) - S(A), below 0 beyond 90 degrees of distance.
    v.t90D = v.ty - v.azimS;
    r.t90D = chain.Show(v.t90D);
    chain.Step([&] { v.ugol90D = InverseT(v.t90D); });
    if (beyond90) v.ugol90D = -v.ugol90D;
    v.grad90D = modMat::DegreesPart(v.ugol90D);
    v.min90D = modMat::MinutesPart(v.ugol90D);
    r.d90 = chain.Show(solution::SplitSigned(v.ugol90D));

    // D, and the miles from its whole degrees and its minutes to 0.1.
    v.rasst = 90 - v.ugol90D;
    v.rasstMin = rt::Round((v.rasst - rt::Int(v.rasst)) * 60, 1);
    v.mili = rt::Round(rt::Int(v.rasst) * 60 + v.rasstMin, 1);
    r.d = chain.Show(Split(v.rasst));
    if (distanceMark) r.circular = chain.Show(rt::Round(360 - v.azim, 1));

    r.sameNames = chain.Show(sameNames);
    r.miles = chain.Show(v.mili);

    // The letter of Δλ: the side the landmark lies on; on the observer's meridian, the
    // landmark's letter, or the observer's when it has none.
    if (east > 0)
        r.dLonName = chain.Show(Letters(u"E"));
    else if (east < 0)
        r.dLonName = chain.Show(Letters(u"W"));
    else if (!in.lonOrName.empty() || !in.lonName.empty())
        r.dLonName = chain.Show(in.lonOrName.empty() ? in.lonName : in.lonOrName);
    else
        r.dLonName = chain.Lack<Letters>();

    // The azimuth's name: the latitude's own letter on its own side, else its contrary.
    const Letters ns = ownSide ? ownLetter : solution::ContraryName(ownLetter);
    r.aName = chain.Show(ns + r.dLonName.value_or(Letters()));

    // The circular azimuth of the quadrant name.
    const Letters name = r.aName.value_or(Letters());
    double circular = 0;
    bool named = true;
    if (name == u"NW")
        circular = 360 - v.azim;
    else if (name == u"NE")
        circular = v.azim;
    else if (name == u"SE")
        circular = 180 - v.azim;
    else if (name == u"SW")
        circular = 180 + v.azim;
    else
        named = false;
    if (named) r.circular = chain.Show(rt::Round(circular, 1));
    else if (!distanceMark) r.circular = chain.Lack<double>();
}

// The ellipsoid's corrections of the distance and the azimuth.
Correction Correct(const Inputs& in, const Values& v, const Chain& chain, const Letters& name) {
    using rt::Skip;
    Correction c;
    if (chain.Broken()) return c;
    // One place typed twice, or a distance that comes to 0 miles: nothing to correct,
    // and the formulas would divide by zero.
    const bool samePlace = v.shirot == v.shirotOr && std::fmod(v.razdol, 360) == 0 && in.latName == in.latOrName;
    if (samePlace || v.mili == 0) {
        c.kind = Correction::Kind::Zero;
        return c;
    }
    c.kind = Correction::Kind::Full;
    c.name = name;

    const double miles = v.mili;
    const double s = miles / 60 * kDegToRad;  // the spherical distance, radians
    const double af = kSemiMajorKm / kInverseFlattening;
    Skip([&] {
        const double h = std::cos(s / 2);
        c.k1 = rt::Round(af * (3 * std::sin(s) - miles / kMinutesPerRadian) / (8 * (h * h)), 2);
    });
    double km = kKmPerMinuteOfArc * miles;
    Skip([&] {
        const double h = std::sin(s / 2);
        c.k2 = rt::Round(af * (3 * std::sin(s) + miles / kMinutesPerRadian) / (8 * (h * h)), 2);
    });
    // The landmark's latitude signed as seen from the observer's hemisphere.
    const double latOr = in.latName == in.latOrName ? v.shirotOr : -v.shirotOr;
    const double sinF = std::sin(v.shirot * kDegToRad), sinFOr = std::sin(latOr * kDegToRad);
    Skip([&] {
        c.deltaD = rt::Round((sinF + sinFOr) * (sinF + sinFOr) * c.k1 - (sinF - sinFOr) * (sinF - sinFOr) * c.k2, 2);
    });
    Skip([&] { c.miles = rt::Round((km + c.deltaD) / kKmPerMile, 1); });
    Skip([&] {
        c.k3 = rt::Round((kMinutesPerRadian + miles * std::cos(s) / std::sin(s)) / kTwiceInverseFlattening, 2);
    });
    Skip([&] { c.k4 = rt::Round(miles / kTwiceInverseFlattening, 2); });
    const double cosF = std::cos(v.shirot * kDegToRad);
    double deltaA = c.k3 * (cosF * cosF) * std::sin(2 * v.azim * kDegToRad) -
                    c.k4 * std::sin(2 * latOr * kDegToRad) * std::sin(v.azim * kDegToRad);
    // The geodesic's azimuth lies ΔA beyond the sphere's.
    double azimCorr = 0;
    Skip([&] { azimCorr = rt::Round(v.azim + deltaA / 60, 1); });
    if (name == u"NE")
        c.corrected = azimCorr;
    else if (name == u"SE")
        c.corrected = 180 - azimCorr;
    else if (name == u"SW")
        c.corrected = 180 + azimCorr;
    else
        c.corrected = 360 - azimCorr;

    // Shown to 0.01.
    Skip([&] { km = rt::Round(km, 2); });
    c.km = km;
    c.azimuth = v.azim;
    Skip([&] { c.azimuth = rt::Round(v.azim, 2); });
    Skip([&] { deltaA = rt::Round(deltaA, 2); });
    c.deltaA = deltaA;
    return c;
}

}  // namespace

Result SolveSpherical(const Inputs& in, Values& v) {
    Chain chain(Say::Spherical);
    Result r;
    CheckAndRead(in, v, chain);

    // Both latitudes reduced by the table; the minutes may come out negative.
    const std::optional<Reduced> lat = solution::ReduceLatitude(in.latDeg, in.latMin);
    const std::optional<Reduced> latOr = solution::ReduceLatitude(in.latOrDeg, in.latOrMin);
    if (lat && latOr) {
        v.shirot = lat->Angle();
        v.shirotOr = latOr->Angle();
        r.lat = chain.Show(*lat);
        r.latOr = chain.Show(*latOr);
    } else {
        chain.Break();
    }

    SolveOnSphere(in, v, chain, false, r);
    r.status = chain.End();
    return r;
}

Result SolveCorrected(const Inputs& in, Values& v) {
    Chain chain(Say::Corrected);
    Result r;
    CheckAndRead(in, v, chain);
    r.typedShown = !chain.Broken();
    SolveOnSphere(in, v, chain, true, r);
    r.correction = Correct(in, v, chain, r.aName.value_or(Letters()));
    r.status = chain.End();
    return r;
}

}  // namespace azimuth_distance
