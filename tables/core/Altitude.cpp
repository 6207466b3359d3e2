#include "Altitude.h"

#include "modMat.h"
#include "runtime/system/numeric.h"

// The steps leave modMat::curAngle as the module's current angle where the method
// puts one there; every angle is handed to the routines directly.

namespace altitude {

namespace {

using modMat::curAngle;

// An auxiliary angle x found above this (degrees) is too near 90 for the method: one
// step of the search of x moves S(x) by several units.
constexpr double kNearRight = 89.5;

// Missing minutes, the checks, and the three typed angles with their table values.
// An angle that fails its checks is not formed, and the chain breaks; so it does when
// a letter box holds no letter of its own. Missing minutes read "00" from here on (in
// `in`).
Prologue Begin(Case c, Inputs& in, Values& v, Chain& chain) {
    Prologue p;
    // Only an empty box is missing: a text that is no number is complained of.
    Typed* minutes[] = {&in.latMin, &in.decMin, &in.haMin};
    for (int i = 0; i < 3; ++i) {
        Typed& m = *minutes[i];
        p.missing[i] = m.empty;
        if (p.missing[i]) m = Typed{0, false, false};  // "00"
    }
    // Latitude and declination up to 90 degrees, the hour angle up to 180.
    if (solution::DegreesWrong(in.latDeg, in.latMin, 90) || solution::DegreesWrong(in.decDeg, in.decMin, 90) ||
        solution::DegreesWrong(in.haDeg, in.haMin, 180))
        chain.Complain(Say::WrongDegrees);
    if (solution::MinutesWrong(in.latMin) || solution::MinutesWrong(in.decMin) ||
        solution::MinutesWrong(in.haMin))
        chain.Complain(c == Case::HourAngle90 ? Say::InexactMinutes : Say::WrongMinutes);
    // Without the letters the names cannot be compared nor the azimuth named: no answer.
    p.named = solution::IsLatitudeName(in.latName) && solution::IsLatitudeName(in.decName) &&
              solution::IsLongitudeName(in.haName);
    if (!p.named) {
        chain.Complain(Say::NoNames);
        chain.Break();
    }

    auto form = [&](const Typed& deg, const Typed& min, double limit, double& angle) {
        const std::optional<double> a = solution::AngleOf(deg, min, limit);
        if (a) angle = *a;
        else chain.Break();
        return a.has_value();
    };
    p.formed[0] = form(in.latDeg, in.latMin, 90, v.shirot);
    curAngle = v.shirot;
    chain.Step([&] { v.shirotS = modMat::FuncS(v.shirot); });
    chain.Step([&] { v.shirotT = TableT(v.shirot); });
    p.formed[1] = form(in.decDeg, in.decMin, 90, v.sklon);
    curAngle = v.sklon;
    chain.Step([&] { v.sklonT = TableT(v.sklon); });
    p.tDec = chain.Show(v.sklonT);
    p.formed[2] = form(in.haDeg, in.haMin, 180, v.chasug);
    curAngle = v.chasug;
    chain.Step([&] { v.chasugT = TableT(v.chasug); });
    chain.Step([&] { v.chasugS = modMat::FuncS(v.chasug); });
    p.tHa = chain.Show(v.chasugT);
    p.sHa = chain.Show(v.chasugS);
    return p;
}

Say Condition(Case c) {
    switch (c) {
    case Case::HourAngle90: return Say::ConditionHourAngle90;
    case Case::XEqualsLatitude: return Say::ConditionXEqualsLatitude;
    default: return Say::ConditionGeneral;
    }
}

// The azimuth's name: the latitude's own letter (own) or its contrary, followed by the
// letter of t; with a latitude letter other than N or S it is lacking.
Shown<Letters> NameAzimuth(Chain& chain, bool own, const Inputs& in) {
    if (chain.Broken()) return std::nullopt;
    if (own) return in.latName + in.haName;
    const Letters contrary = solution::ContraryName(in.latName);
    if (contrary.empty()) return chain.Lack<Letters>();
    return contrary + in.haName;
}

}  // namespace

General SolveGeneral(const Inputs& typed, Values& v) {
    Inputs in = typed;
    Chain chain(Condition(Case::General));
    General r;
    r.prologue = Begin(Case::General, in, v, chain);
    if (!chain.Broken() && v.chasug == 90) chain.Complain(Say::NotGeneral);

    // x from T(x) = T(δ) + S(t); from t = 90 on the row shows 180 - x.
    v.tx = v.sklonT + v.chasugS;
    r.tx = chain.Show(v.tx);
    chain.Step([&] { curAngle = InverseT(v.tx); });
    const double xFound = curAngle;
    v.ugolX = xFound;
    if (v.chasug < 90) {
        r.x = chain.Show(Split(xFound));
    } else {
        r.x = chain.Show(solution::SplitSupplement(xFound));
        v.ugolX = modMat::SupplementDegrees(xFound) + modMat::SupplementMinutes(xFound) / 60;
    }
    r.xName = chain.Show(in.decName);

    // y = 90 + x - φ for the same names, 90 + x + φ for contrary ones, within 180.
    // Beyond 180 the body is below the horizon; beyond 270 (contrary names only) the
    // azimuth turns to the latitude's own side.
    const bool sameNames = in.latName == in.decName;
    v.ugolY = sameNames ? 90 + v.ugolX - v.shirot : 90 + v.ugolX + v.shirot;
    r.sameNames = chain.Show(sameNames);
    const bool belowHorizon = v.ugolY > 180;
    const bool ownSide = sameNames ? v.ugolX > v.shirot : v.ugolY > 270;
    if (v.ugolY >= 180) v.ugolY -= 180;

    // S(x) of x as found, T(p) = T(t) - S(x).
    chain.Step([&] { v.sx = modMat::FuncS(xFound); });
    r.sx = chain.Show(v.sx);
    v.tp = v.chasugT - v.sx;
    r.tp = chain.Show(v.tp);

    curAngle = v.ugolY;
    chain.Step([&] { v.sy = modMat::FuncS(v.ugolY); });
    chain.Step([&] { v.ty = TableT(v.ugolY); });
    r.ty = chain.Show(v.ty);
    r.sy = chain.Show(v.sy);
    r.y = chain.Show(Split(v.ugolY));

    // x shown as the latitude is typed: this case does not hold. Nor does it for t so
    // near 90 that x is within half a degree of 90, where one step of the search of x
    // moves S(x) by several units: the rows from A on would be wrong.
    const bool xNear90 = xFound > kNearRight;
    const auto shownAsTyped = [](double shown, const Typed& box) {
        return box.plain && box.value && solution::SameWritten(shown, *box.value);
    };
    const bool xIsLatitude = r.x && shownAsTyped(r.x->degrees, in.latDeg) && shownAsTyped(r.x->minutes, in.latMin);
    if (!chain.Broken() && (xNear90 || xIsLatitude)) chain.Complain(Say::NotGeneral);
    if (xNear90) chain.Break();

    // A from T(A) = T(p) + S(y).
    v.azimT = v.tp + v.sy;
    r.tA = chain.Show(v.azimT);
    chain.Step([&] { curAngle = InverseT(v.azimT); });
    const double a = curAngle;
    chain.Step([&] { v.azimS = modMat::FuncS(a); });
    r.sA = chain.Show(v.azimS);
    r.a = chain.Show(Split(a));
    r.aName = NameAzimuth(chain, ownSide, in);

    // h from T(h) = T(y) - S(A).
    v.visotaT = v.ty - v.azimS;
    r.tH = chain.Show(v.visotaT);
    chain.Step([&] { curAngle = InverseT(v.visotaT); });
    r.h = chain.Show(SplitSigned(belowHorizon ? -curAngle : curAngle));
    r.status = chain.End();
    return r;
}

HourAngle90 SolveHourAngle90(const Inputs& typed, Values& v) {
    Inputs in = typed;
    Chain chain(Condition(Case::HourAngle90));
    HourAngle90 r;
    r.prologue = Begin(Case::HourAngle90, in, v, chain);
    if (r.prologue.named && (!in.haDeg.value || *in.haDeg.value != 90 || !in.haMin.value || *in.haMin.value != 0))
        chain.Complain(Say::NotHourAngle90);

    // p = 90 - δ.
    const double p = 90 - v.sklon;
    curAngle = p;
    chain.Step([&] { v.tp = TableT(p); });
    r.tp = chain.Show(v.tp);
    r.pDegrees = chain.Show(modMat::DegreesPart(p));
    r.pMinutes = chain.Show(modMat::MinutesPart(p));

    // y has the table values of φ.
    r.sY = chain.Show(v.shirotS);

    // A from T(A) = T(p) + S(φ).
    v.azimT = v.tp + v.shirotS;
    r.tA = chain.Show(v.azimT);
    chain.Step([&] { curAngle = InverseT(v.azimT); });
    const double a = curAngle;
    v.azimGrad = modMat::DegreesPart(a);
    v.azimMin = modMat::MinutesPart(a);
    r.a = chain.Show(DegMin{v.azimGrad, v.azimMin});
    chain.Step([&] { v.azimS = modMat::FuncS(a); });
    r.sA = chain.Show(v.azimS);
    r.tY = chain.Show(v.shirotT);

    // h from T(h) = T(φ) - S(A); with contrary names the body is below the horizon.
    v.visotaT = v.shirotT - v.azimS;
    r.tH = chain.Show(v.visotaT);
    chain.Step([&] { curAngle = InverseT(v.visotaT); });
    const bool sameNames = in.decName == in.latName;
    r.h = chain.Show(SplitSigned(sameNames ? curAngle : -curAngle));

    v.ugolX = 90;
    r.aName = NameAzimuth(chain, v.ugolX > v.shirot && sameNames, in);
    r.status = chain.End();
    return r;
}

XEqualsLatitude SolveXEqualsLatitude(const Inputs& typed, Values& v) {
    Inputs in = typed;
    Chain chain(Condition(Case::XEqualsLatitude));
    XEqualsLatitude r;
    r.prologue = Begin(Case::XEqualsLatitude, in, v, chain);
    if (!chain.Broken() && v.chasug == 90) chain.Complain(Say::HourAngleIs90);

    // x from T(x) = T(δ) + S(t).
    double x = 0, p = 0;
    v.tx = v.sklonT + v.chasugS;
    chain.Step([&] { x = InverseT(v.tx); });
    chain.Step([&] { v.sx = modMat::FuncS(x); });
    const DegMin xs = Split(x);
    r.x = chain.Show(xs);
    r.xName = chain.Show(in.decName);

    // p from T(p) = T(t) - S(x); h = 90 - p. The y row serves as the p row.
    v.tp = v.chasugT - v.sx;
    chain.Step([&] { p = InverseT(v.tp); });
    r.sHa = chain.Show(v.chasugS);
    r.tx = chain.Show(v.tx);
    r.tHa = chain.Show(v.chasugT);
    r.sx = chain.Show(v.sx);
    r.tp = chain.Show(v.tp);
    r.p = chain.Show(Split(p));
    r.rowsShown = !chain.Broken();
    r.h = chain.Show(Split(90 - p));

    // Only whole degrees of x and φ are compared; x is the latitude's only with the same
    // names and t below 90 (beyond it the foot of x is 180 - x). A complaint of this
    // click stays.
    if (!chain.Broken() && !chain.Complained()) {
        if (xs.degrees == rt::Int(v.shirot) && in.latName == in.decName && v.chasug < 90)
            chain.Tell(Say::XIsLatitude);
        else
            chain.Complain(Say::XNotLatitude);
    }
    r.aName = NameAzimuth(chain, false, in);
    r.status = chain.End();
    return r;
}

}  // namespace altitude
