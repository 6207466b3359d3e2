#pragma once
// What the worksheets' solutions share: the typed inputs as numbers, their checks, T
// with its limits and its inverse, an angle as a grid row shows it, and the chain of
// one click's results with the status line it leaves.
//
//   solution::Chain chain;
//   chain.Step([&] { x = InverseT(t); });    // a failing step breaks the chain
//   r.x = chain.Show(Split(x));              // empty once the chain is broken
//   chain.Complain(solution::Say::WrongMinutes);
//   chain.End();                             // says why, when nothing else did
#include <optional>
#include <string>
#include <utility>

#include "runtime/system/skip.h"

namespace solution {

// What a box holds: its number (none when its text does not convert), whether it is
// empty, and whether its text is the number as the worksheets write it (so that a
// row showing that number reads exactly as the box).
struct Typed {
    std::optional<double> value;
    bool empty = true;
    bool plain = false;
};
// Whether two numbers are written alike (the default text of a number: at most 15
// significant digits), such as a computed row and the box it is compared with.
bool SameWritten(double a, double b);

// A letter box's text as it is (UTF-16, as the boxes hold it).
using Letters = std::u16string;
// A cell's value; none shows the cell empty.
template <class T>
using Shown = std::optional<T>;

// The number of a box; fails (rt::Error) where its text does not convert.
double ValueOf(const Typed& box);

// Degrees are wrong when they do not convert, are below 0, or the angle (with its
// minutes, where they convert) is beyond limit; minutes are wrong when they do not
// convert or lie outside 0 to 60.
bool DegreesWrong(const Typed& degrees, const Typed& minutes, double limit);
bool MinutesWrong(const Typed& minutes);
// The angle of a degrees box and a minutes box, when both pass their checks.
std::optional<double> AngleOf(const Typed& degrees, const Typed& minutes, double limit);

// T of an angle as the worksheets use it: the table's T, with its limits where the
// tangent is 0 or infinite. T(0) is below every T of the search, whose inverse is its
// first angle; T(90) is above every T, whose inverse is 90 degrees.
double TableT(double angle);
// The inverse of T (modMat::AngleFromT), and 90 degrees for the upper limit of T.
// Leaves the angle in modMat::curAngle.
double InverseT(double t);

// An angle as a grid row shows it: whole degrees and minutes to 0.1 with the carry of
// a degree, and a minus sign before the degrees of an angle below 0.
struct DegMin {
    double degrees = 0, minutes = 0;
    bool negative = false;
    bool operator==(const DegMin&) const = default;
};
// The degree and minute routines of the module (an angle below 0 rounds down).
DegMin Split(double angle);
// Its size, signed: an angle below 0 that shows as 0 degrees 0.0 minutes has no sign.
DegMin SplitSigned(double angle);
// 180 - angle, by the module's supplement routines.
DegMin SplitSupplement(double angle);

// A latitude reduced by the latitude-correction table: its whole degrees and the
// minutes above them less the correction (no degree borrowed, so they may be negative).
struct Reduced {
    double degrees = 0, minutes = 0;
    double Angle() const { return degrees + minutes / 60; }
    bool operator==(const Reduced&) const = default;
};
// Reduces a typed latitude, its degrees and minutes taken together (degrees with a
// fraction included), by the row of its whole degree: the correction is that row's for
// the minutes above the whole degree, rounded to 0.1. Nothing of an earlier click is
// used. The module keeps what the table's routines leave (modMat::curAngle the whole
// degree, modSfera::latCorrection the rounded correction). None when the latitude
// fails its checks.
std::optional<Reduced> ReduceLatitude(const Typed& degrees, const Typed& minutes);

// Whether a letter box holds a latitude's letter (N or S) or a longitude's (E or W).
bool IsLatitudeName(const Letters& letter);
bool IsLongitudeName(const Letters& letter);

// The other hemisphere's letter: S for N, N for S, empty for anything else.
Letters ContraryName(const Letters& letter);

// What a status line says after a click.
enum class Say {
    Nothing,                // empty
    Spherical,              // "с применением сферических координат"
    Corrected,              // "с введением поправок в сферические расстояния и азимут"
    ConditionGeneral,       // "Условие: t <> 90 градусов и Х <> широте"
    ConditionHourAngle90,   // "Условие: t = 90 градусов"
    ConditionXEqualsLatitude,  // "Условие: Х = широте"
    XIsLatitude,            // "Условие: х = широте !"
    WrongDegrees,           // "Вы ввели ошибочные данные!"
    WrongMinutes,           // "Вы ввели неправильные данные!"
    InexactMinutes,         // "Вы ввели неточные данные!"
    NoData,                 // "Вы не ввели данные!"
    NoNames,                // "Вы не ввели наименования величин!"
    NotGeneral,             // "Угол t = 90 или угол Х = Ш! Вычисления невозможны! "
    NotHourAngle90,         // "Угол t <> 90 или угол Х = Ш! Вычисления невозможны! "
    HourAngleIs90,          // "Угол t = 90! Вычисления невозможны! "
    XNotLatitude,           // "Угол Х не равен широте! Ошибка!"
    NoAnswer,               // "По этим данным решение не может быть получено!"
};

// The status line a click leaves: the last text written, and whether it is a
// complaint (bright red) or keeps the colour the click began with.
struct Status {
    Say text = Say::Nothing;
    bool complaint = false;
};

// The results of one click form a chain: once a step of it fails, nothing after it is
// shown, so no cell keeps or shows a value of an earlier click.
class Chain {
public:
    explicit Chain(Say begin = Say::Nothing) { status_.text = begin; }

    // Runs a step unless the chain is broken; a step that fails breaks it.
    template <class F>
    bool Step(F&& step) {
        if (!broken_ && !rt::Skip(std::forward<F>(step))) broken_ = true;
        return !broken_;
    }
    void Break() { broken_ = true; }
    bool Broken() const { return broken_; }

    // A value as its cell shows it: none once the chain is broken.
    template <class T>
    std::optional<T> Show(T value) const {
        if (broken_) return std::nullopt;
        return value;
    }
    // A cell whose value could not be had: left empty, and the click says so.
    template <class T>
    std::optional<T> Lack() {
        lacking_ = true;
        return std::nullopt;
    }

    void Tell(solution::Say text) { status_.text = text; }
    void Complain(solution::Say text) {
        status_.text = text;
        status_.complaint = true;
    }
    bool Complained() const { return status_.complaint; }
    // The end of the click: a broken chain or a lacking cell that nothing explained.
    Status End() {
        if ((broken_ || lacking_) && !status_.complaint) Complain(Say::NoAnswer);
        return status_;
    }

private:
    bool broken_ = false;
    bool lacking_ = false;
    Status status_;
};

}  // namespace solution
