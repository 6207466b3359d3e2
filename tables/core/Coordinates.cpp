#include "Coordinates.h"

#include <algorithm>
#include <cmath>

#include "modMat.h"
#include "modSfera.h"
#include "runtime/system/numeric.h"

// The steps leave modMat::curAngle as the module's current angle where the method
// puts one there; every angle is handed to the routines directly.

namespace coordinates {

namespace {

using modMat::curAngle;

// A longitude brought into (-180, 180], E east of Greenwich (and on the 180th
// meridian), W west of it.
Coordinate Wrapped(double lambda) {
    double l = std::fmod(rt::Checked(lambda), 360);  // (-360, 360)
    if (l > 180) l -= 360;
    if (l <= -180) l += 360;
    return {modMat::DegreesPart(std::fabs(l)), modMat::MinutesPart(std::fabs(l)), l < 0 ? u"W" : u"E"};
}

// A circular azimuth in quadrant notation; the cardinal points take the quadrant on
// their left (90 is NE 90, 180 SE 0).
Quadrant InQuadrant(double a) {
    Letters name;
    if (a <= 90) {
        name = u"NE";
    } else if (a <= 180) {
        a = 180 - a;
        name = u"SE";
    } else if (a <= 270) {
        a = a - 180;
        name = u"SW";
    } else {
        a = 360 - a;
        name = u"NW";
    }
    return {Split(a), name};
}

}  // namespace

Result Solve(const Inputs& typed) {
    Inputs in = typed;
    // A complaint of an earlier click does not stay.
    Chain chain(Say::Nothing);
    Result r;

    // Checks: each a complaint, none stops the click. Latitude up to 90 degrees,
    // longitude up to 180, a quadrant azimuth up to 90 and a circular one up to 360.
    const bool circular = in.azName.empty();
    const double azimuthLimit = circular ? 360 : 90;
    const bool nameWrong = !circular && in.azName != u"NE" && in.azName != u"SE" && in.azName != u"SW" &&
                           in.azName != u"NW";
    // The distance in miles: 0 up to half the globe.
    std::optional<double> miles = in.miles.value;
    if (miles && (*miles < 0 || *miles > 10800)) miles.reset();
    using solution::DegreesWrong;
    using solution::MinutesWrong;
    if (DegreesWrong(in.latDeg, in.latMin, 90) || DegreesWrong(in.lonDeg, in.lonMin, 180) ||
        DegreesWrong(in.azDeg, in.azMin, azimuthLimit) || nameWrong || (!miles && !in.miles.empty))
        chain.Complain(Say::WrongDegrees);
    if (MinutesWrong(in.latMin) || MinutesWrong(in.lonMin) || MinutesWrong(in.azMin))
        chain.Complain(Say::WrongMinutes);
    const auto pairEmpty = [](const Typed& d, const Typed& m) { return d.empty && m.empty; };
    if (pairEmpty(in.latDeg, in.latMin) || pairEmpty(in.lonDeg, in.lonMin) || pairEmpty(in.azDeg, in.azMin) ||
        in.miles.empty)
        chain.Complain(Say::NoData);
    // A letter box holding anything but its letters names nothing.
    const bool lettersMissing = !solution::IsLatitudeName(in.latName) || !solution::IsLongitudeName(in.lonName);
    if (lettersMissing) chain.Complain(Say::NoNames);
    const std::optional<double> lat = solution::AngleOf(in.latDeg, in.latMin, 90);
    const std::optional<double> lon = solution::AngleOf(in.lonDeg, in.lonMin, 180);
    const std::optional<double> typedAzimuth = solution::AngleOf(in.azDeg, in.azMin, azimuthLimit);
    // Without its letters the known position has no hemisphere.
    if (!lat || !lon || !typedAzimuth || nameWrong || !miles || lettersMissing) chain.Break();

    // A circular azimuth (no name typed) is rewritten in quadrant notation, and read
    // from the boxes so rewritten.
    if (circular && typedAzimuth) {
        r.quadrant = InQuadrant(*typedAzimuth);
        in.azDeg = Typed{r.quadrant->angle.degrees, false, true};
        in.azMin = Typed{r.quadrant->angle.minutes, false, true};
        in.azName = r.quadrant->name;
    }

    // The known latitude reduced by the table; the minutes may come out negative.
    const std::optional<Reduced> reduced = solution::ReduceLatitude(in.latDeg, in.latMin);
    if (!reduced) chain.Break();
    double shirot = reduced ? reduced->Angle() : 0;
    if (reduced) r.lat = chain.Show(*reduced);

    // D in degrees of arc, a mile to the minute.
    const double rasst = miles.value_or(0) / 60;
    r.d = chain.Show(Split(rasst));
    r.d90 = chain.Show(SplitSigned(90 - rasst));
    double t90D = 0;
    curAngle = 90 - rasst;
    chain.Step([&] { t90D = TableT(90 - rasst); });
    r.t90D = chain.Show(t90D);

    // y from T(y) = T(90 - D) + S(A).
    double azim = 0, azimS = 0, azimT = 0;
    chain.Step([&] { azim = ValueOf(in.azDeg) + ValueOf(in.azMin) / 60; });
    curAngle = azim;
    chain.Step([&] { azimS = modMat::FuncS(azim); });
    chain.Step([&] { azimT = TableT(azim); });
    const double ty = t90D + azimS;
    r.sA = chain.Show(azimS);
    r.ty = chain.Show(ty);
    r.tA = chain.Show(azimT);
    // Due east or west y is 90 degrees: the search of its T is not needed.
    const bool abeam = azim == 90;
    double ugolY = 90;
    if (!abeam) chain.Step([&] { ugolY = InverseT(ty); });

    // The azimuth's name: N/S letter first, E/W letter second.
    const Letters ns = in.azName.substr(0, 1), ew = in.azName.size() > 1 ? in.azName.substr(1, 1) : Letters();
    r.dLonName = chain.Show(ew);
    // A reduced latitude below 0 (a few tenths of a minute off the equator) lies in the
    // other hemisphere.
    Letters ownLetter = in.latName;
    if (shirot < 0) {
        shirot = -shirot;
        ownLetter = solution::ContraryName(ownLetter);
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
    r.y = chain.Show(SplitSigned(ugolY));
    double sy = 0;
    chain.Step([&] { sy = modMat::FuncS(ugolY); });
    r.sy = chain.Show(sy);

    // T(p) = T(A) - S(y), which due east or west is T(D); x = y + φ - 90.
    double tp = azimT - sy;
    if (abeam) chain.Step([&] { tp = TableT(rasst); });
    r.tp = chain.Show(tp);
    const double ugolX = ugolY + shirot - 90;
    r.x = chain.Show(SplitSigned(ugolX));

    // The found latitude's letter: the known one's while x lies between the equator and
    // the antipode's meridian on the own side.
    const bool ownHemisphere = ugolX > 0 && ugolX < 180;
    if (chain.Broken())
        r.latOrName = std::nullopt;
    else if (!ownLetter.empty())
        r.latOrName = ownHemisphere ? ownLetter : solution::ContraryName(ownLetter);
    else
        r.latOrName = chain.Lack<Letters>();
    double sx = 0, tx = 0;
    curAngle = ugolX;
    chain.Step([&] { sx = modMat::FuncS(ugolX); });
    chain.Step([&] { tx = TableT(ugolX); });
    r.sx = chain.Show(sx);
    r.tx = chain.Show(tx);

    // Δλ from T(Δλ) = T(p) + S(x); beyond the pole (x past 90 either way) it is 180 - Δλ.
    const double tdl = tp + sx;
    r.tDLon = chain.Show(tdl);
    double razdol = 0;
    chain.Step([&] { razdol = InverseT(tdl); });
    if (ugolX > 90 || ugolX < -90) razdol = 180 - razdol;
    r.dLon = chain.Show(Split(razdol));

    // λ* = λ + Δλ, western longitudes and differences negative.
    double dolgota = lon.value_or(0);
    if (in.lonName == u"W") dolgota = -dolgota;
    if (ew == u"W") razdol = -razdol;
    const double dolgotaOr = dolgota + razdol;
    double razdolS = 0;
    curAngle = std::fabs(razdol);
    chain.Step([&] { razdolS = modMat::FuncS(std::fabs(razdol)); });
    r.sDLon = chain.Show(razdolS);
    rt::Skip([&] {
        // A real position: beyond 180 degrees east or west it wraps round.
        r.lonOr = chain.Show(Wrapped(dolgotaOr));
        r.lonOrWritten = true;
    });

    // φ* from T(φ*) = T(x) - S(Δλ).
    const double tsh = tx - razdolS;
    r.tLatOr = chain.Show(tsh);
    double shirotOr = 0;
    chain.Step([&] { shirotOr = InverseT(tsh); });
    r.latOrRow = chain.Show(Split(shirotOr));

    // The found latitude restored by its own correction, looked up at its whole degree
    // (0 to 90: the row is always found, so nothing of an earlier click is used). The
    // restoring leaves its correction and its change for these minutes in the module;
    // every reduction looks its own row up before it reads them.
    const double whole = std::clamp(rt::Int(shirotOr), 0.0, 90.0);
    curAngle = whole;
    modSfera::LatitudeCorrection(whole);
    const double m = modMat::MinutesPart(shirotOr);
    const double change = m * modSfera::latCorrectionPerMinute;
    double correction = modSfera::latCorrection + change;
    double restored = 0;
    rt::Skip([&] { correction = rt::Round(correction, 1); });
    rt::Skip([&] { restored = rt::Round(m + correction, 1); });
    modSfera::latCorrectionPerMinute = change;
    modSfera::latCorrection = correction;
    // Shown as every computed angle is: minutes 60 and more carried into the degrees.
    double degrees = modMat::DegreesPart(shirotOr);
    if (restored >= 60) {
        restored = rt::Round(restored - 60, 1);
        degrees += 1;
    }
    const Letters name = r.latOrName.value_or(Letters());
    r.latOr = chain.Show(Coordinate{degrees, restored, name});
    if (name.empty()) r.latOr = chain.Lack<Coordinate>();

    r.status = chain.End();
    return r;
}

}  // namespace coordinates
