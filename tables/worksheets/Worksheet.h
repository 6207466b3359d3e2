#pragma once
// What the worksheet forms (vizat4, vizat5, vizat3) share: the window's look, the
// drawn grid and its cell labels, computed angles in a degrees / "o" / minutes row,
// the centred status line, printing with the inputs hidden, and the letter-box key
// filters. Each worksheet owns its named controls and hands them to these helpers.
//
//   class vizat5 : public Worksheet {          // in Design():
//       DesignWindow(10350, 6210);
//       DrawFrame(Shape1, 840, 840, 8775, 2895);
//       RuleAcross({{&Line1, 1200}, {&Line2, 1560}}, 840, 9580);
//       RuleDown({{&Line8, 1680}, {&Line9, 3360}}, 840, 3720);
//       Cell(Label13, 960, 2280 /*row top*/, "x");   Mark(Label28, 2400, 2280);
//       Greek(Label14, 960, 2640, "j");              UseStatusLine(Label56);
//       InputCaption(Label2, 390, 4320, "Широта, градусы"); InputBox(Text1, 1800, 4320, 615);
//       Button(Command1, 6390, 5760, "Вычислить А и D");
//       FilterKeys(Text3, modSfera::FilterNS);
//   and in the handlers:
//       ShowAngle(Label21, Label22);                // curAngle as 22, "47.7'"
//       Complain("Вы ввели неправильные данные!");  // centred, bright red
//       PrintHiding({&Label1, &Text1, ...});        // skip-on-error, restores exactly
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "modMat.h"

#include "runtime/system/skip.h"
#include "runtime/forms/controls.h"

// A table value behind its prefix: Prefixed("T(x) = ", 70725) is "T(x) = 70725";
// the limits of T read "-∞" and "∞".
QString Prefixed(const QString& prefix, double value);

// T of an angle as the worksheets use it: the table's T, with its limits where the
// tangent is 0 or infinite. T(0) is below every T of the search, whose inverse is its
// first angle; T(90) is above every T, whose inverse is 90 degrees.
double TableT(double angle);
// The inverse of T (modMat::AngleFromT), and 90 degrees for the upper limit of T.
// Leaves the angle in modMat::curAngle.
double InverseT(double t);

class Worksheet : public rt::Form {
public:
    // Fonts of the grid and of the inputs.
    static rt::FontSpec CellFont();     // Times New Roman 12 bold
    static rt::FontSpec MarkFont();     // Times New Roman 8.25 bold (the small "o")
    static rt::FontSpec GreekFont();    // Symbol 12 bold (j d l D read φ δ λ Δ)
    static rt::FontSpec ControlFont();  // MS Sans Serif 8.25 bold (captions, buttons, status)

    // Places of a cell label inside a grid row of 360 twips whose top is rowTop.
    static constexpr double kRowHeight = 360;
    static double CellTop(double rowTop) { return rowTop + 30; }
    static double MarkTop(double rowTop) { return rowTop + 15; }

    // The status line: writes the text and centres the label on the form.
    void SetStatus(const QString& text);
    // A complaint or warning: the text, centred, in bright red (palette colour 12).
    void Complain(const QString& text);
    rt::Label& StatusLine() const { return *status_; }

    // The complaint of a click whose answer could not be had.
    static const QString kNoAnswer;
    // An auxiliary angle x found above this (degrees) is too near 90 for the method: one
    // step of the search of x moves S(x) by several units.
    static constexpr double kNearRight = 89.5;

protected:
    // The worksheet window: a task window of the given outer size.
    void DesignWindow(double widthTwips, double heightTwips);
    void UseStatusLine(rt::Label& label) { status_ = &label; }
    // The heading: blue Times New Roman bold of the given size, sized to its text.
    static void Heading(rt::Label& label, double left, double top, double points, const QString& caption);
    // The status line: MS Sans Serif 8.25 bold in its colour, transparent, sized to its
    // text; it becomes the form's status line.
    void DesignStatusLine(rt::Label& label, double left, double top, rt::ColorRef colour);

    // The grid: its frame and its rules, each line with its place in twips.
    static void DrawFrame(rt::Shape& frame, double left, double top, double width, double height);
    static void RuleAcross(std::initializer_list<std::pair<rt::Line*, double>> tops, double left,
                           double right);
    static void RuleDown(std::initializer_list<std::pair<rt::Line*, double>> lefts, double top,
                         double bottom);

    // Grid labels, transparent and sized to their text, placed in the row whose top
    // is rowTop: a cell (Times New Roman 12 bold), a small "o" mark, a Greek title.
    static void Cell(rt::Label& label, double left, double rowTop, const QString& caption = {});
    static void Mark(rt::Label& label, double left, double rowTop);
    static void Greek(rt::Label& label, double left, double rowTop, const QString& latin);

    // Inputs and buttons below the grid.
    // A caption beside the box whose top is top, centred on the box's height; with a
    // width it wraps within that width.
    static void InputCaption(rt::Label& label, double left, double top, const QString& caption,
                             double width = 0);
    static void InputBox(rt::TextBox& box, double left, double top, double width, double height = 285);
    // A row of inputs: each caption wraps within the room left of its box.
    struct InputRow {
        rt::Label& caption;
        const char* text;
        double captionLeft;
        rt::TextBox& box;
        double boxLeft, top;
    };
    static void DesignInputs(std::initializer_list<InputRow> rows, double boxWidth);
    // A graphical button, 2055 x 375, MS Sans Serif 8.25 bold, with the hand pointer.
    static void Button(rt::CommandButton& button, double left, double top, const QString& caption);

    // Shows an angle as whole degrees and minutes followed by "'" (the degree and
    // minute routines, with their carry of a degree); the "o" between is fixed.
    static void ShowAngle(rt::Label& degrees, rt::Label& minutes, double angle);
    static void ShowAngle(rt::Label& degrees, rt::Label& minutes);  // of curAngle

    // Prints the form's image with the given controls hidden, then shows again exactly
    // those that were visible. A failed print (no printer) is skipped.
    void PrintHiding(std::initializer_list<rt::Control*> hidden);

    // A letter box whose typed keys pass through a hemisphere filter.
    using KeyFilter = std::uint16_t (*)(std::uint16_t& key);
    static void FilterKeys(rt::TextBox& box, KeyFilter filter);

    // Input checks. Minutes are wrong when one of them is 60 or more, below 0, or does
    // not convert; a pair is missing when both its boxes are empty.
    static bool AnyMinutesWrong(std::initializer_list<const rt::TextBox*> minutes);
    static bool AnyPairEmpty(
        std::initializer_list<std::pair<const rt::TextBox*, const rt::TextBox*>> pairs);
    static bool AnyEmpty(std::initializer_list<const rt::TextBox*> boxes);

    // Reduces a typed latitude by the latitude-correction table, statement by
    // statement under skip-on-error: curAngle takes the degrees, the row of a whole
    // degree is looked up, latCorrection becomes the correction for the minutes
    // rounded to 0.1, and reducedMinutes the minutes less it (no degree borrowed, so
    // they may be negative). A statement that fails leaves its target as it was.
    static void ReduceLatitude(const rt::TextBox& degrees, const rt::TextBox& minutes,
                               double& reducedMinutes);

    // The other hemisphere's letter: S for N, N for S, empty for anything else.
    static QString ContraryName(const QString& letter);

    // The results of one click form a chain: once a statement of it fails, nothing
    // after it is shown, so no cell keeps or shows a value of an earlier click.
    //   BeginResults();                      // at the start of a click
    //   Result([&] { x = modMat::AngleFromT(t); });
    //   Put(Label21, rt::Str(x));            // empty once the chain is broken
    //   EndResults();                        // says why, when nothing else did
    void BeginResults();
    template <class F>
    bool Result(F&& statement) {
        if (!broken_ && !rt::Skip(std::forward<F>(statement))) broken_ = true;
        return !broken_;
    }
    void Break() { broken_ = true; }
    bool Broken() const { return broken_; }
    // A cell whose value could not be had: left empty, and the click says so.
    void Lack(rt::Label& cell);
    bool Complained() const { return complained_; }
    void Put(rt::Label& cell, const QString& text);
    void PutAngle(rt::Label& degrees, rt::Label& minutes, double angle);
    void PutAngle(rt::Label& degrees, rt::Label& minutes) { PutAngle(degrees, minutes, modMat::curAngle); }
    // An angle that may be below 0, such as an altitude below the horizon: its size
    // in degrees and minutes with a minus sign before the degrees.
    void PutSigned(rt::Label& degrees, rt::Label& minutes, double angle);
    void EndResults();

    // Checks of a typed angle. Degrees are wrong when they do not convert, are below 0,
    // or the angle (with its minutes, where they convert) is beyond limit; minutes are
    // wrong when they do not convert or lie outside 0 to 60.
    static bool DegreesWrong(const rt::TextBox& degrees, const rt::TextBox& minutes, double limit);
    static bool MinutesWrong(const rt::TextBox& minutes);
    // The angle of a degrees box and a minutes box, when both pass their checks.
    static std::optional<double> Angle(const rt::TextBox& degrees, const rt::TextBox& minutes, double limit);

private:
    rt::Label* status_ = nullptr;
    bool broken_ = false;
    bool lacking_ = false;
    bool complained_ = false;
};
