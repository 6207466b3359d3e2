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
//   and in the handlers, which show what the core's solution found:
//       const altitude::General r = altitude::SolveGeneral({Read(Text1), ...}, *this);
//       Fill(Label21, Label22, r.x);                // 22, "47.7'"; empty without a value
//       Fill(Label47, r.tx, "T(x) = ");
//       ShowStatus(r.status);                       // centred, bright red for a complaint
//       PrintHiding({&Label1, &Text1, ...});        // skip-on-error, restores exactly
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "Solution.h"
#include "runtime/forms/controls.h"

// A table value behind its prefix: Prefixed("T(x) = ", 70725) is "T(x) = 70725";
// the limits of T read "-∞" and "∞".
QString Prefixed(const QString& prefix, double value);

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
    rt::Label& StatusLine() const { return *status_; }

    // The complaint of a click whose answer could not be had.
    static const QString kNoAnswer;
    // What a status line says.
    static QString Text(solution::Say say);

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

    // What a box holds, for the solutions: its number where its text converts ("." and
    // "," both read as the decimal separator).
    static solution::Typed Read(const rt::TextBox& box);
    // A box's text as a grid row echoes it: a number with the user's decimal separator.
    static QString Echo(const rt::TextBox& box);
    static solution::Letters LettersOf(const rt::TextBox& box);
    static QString Text(const solution::Letters& letters);

    // The cells of a solution's result: a table value behind its prefix, letters, an
    // angle in its degrees and minutes cells (minutes followed by "'", a minus sign
    // before the degrees of an angle below 0); empty where the result has no value.
    static void Fill(rt::Label& cell, const std::optional<double>& value, const QString& prefix);
    struct ValueCell {
        rt::Label& cell;
        const std::optional<double>& value;
        const char* prefix;
    };
    static void Fill(std::initializer_list<ValueCell> cells);  // a table of them
    static void Fill(rt::Label& cell, const std::optional<solution::Letters>& letters);
    static void Fill(rt::Label& degrees, rt::Label& minutes, const std::optional<solution::DegMin>& angle);
    // A cell at its designed left that would reach its column's right line moves left
    // just enough to stand clear of it, never past the column's left line.
    static void KeepInColumn(rt::Label& cell, double designLeft, double columnLeft, double columnRight);
    // A latitude reduced by the table: the degrees as typed (its whole degree when they
    // were typed with a fraction) and the reduced minutes followed by "'"; empty
    // without a value.
    static void ShowReduced(rt::Label& degrees, rt::Label& minutes, const rt::TextBox& typed,
                            const std::optional<solution::Reduced>& latitude);
    // The status line a solution left: its text, centred; bright red for a complaint,
    // else in the colour the click gave it first.
    void ShowStatus(const solution::Status& status);

    // Prints the form's image with the given controls hidden, then shows again exactly
    // those that were visible. A failed print (no printer) is skipped.
    void PrintHiding(std::initializer_list<rt::Control*> hidden);

    // A letter box whose typed keys pass through a hemisphere filter.
    using KeyFilter = std::uint16_t (*)(std::uint16_t& key);
    static void FilterKeys(rt::TextBox& box, KeyFilter filter);

private:
    rt::Label* status_ = nullptr;
};
