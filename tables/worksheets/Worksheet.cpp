#include "Worksheet.h"

#include <QCursor>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

#include "TypedNumber.h"
#include "Vizat7Window.h"
#include "runtime/forms/print.h"
#include "runtime/system/text.h"

QString Prefixed(const QString& prefix, double value) {
    if (std::isinf(value)) return prefix + (value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞"));
    return prefix + rt::Str(value);
}

const QString Worksheet::kNoAnswer = QStringLiteral("По этим данным решение не может быть получено!");

QString Worksheet::Text(solution::Say say) {
    using solution::Say;
    switch (say) {
    case Say::Nothing: return QString();
    case Say::Spherical: return QStringLiteral("с применением сферических координат");
    case Say::Corrected: return QStringLiteral("с введением поправок в сферические расстояния и азимут");
    case Say::ConditionGeneral: return QStringLiteral("Условие: t <> 90 градусов и Х <> широте");
    case Say::ConditionHourAngle90: return QStringLiteral("Условие: t = 90 градусов");
    case Say::ConditionXEqualsLatitude: return QStringLiteral("Условие: Х = широте");
    case Say::XIsLatitude: return QStringLiteral("Условие: х = широте !");
    case Say::WrongDegrees: return QStringLiteral("Вы ввели ошибочные данные!");
    case Say::WrongMinutes: return QStringLiteral("Вы ввели неправильные данные!");
    case Say::InexactMinutes: return QStringLiteral("Вы ввели неточные данные!");
    case Say::NoData: return QStringLiteral("Вы не ввели данные!");
    case Say::NoNames: return QStringLiteral("Вы не ввели наименования величин!");
    case Say::NotGeneral: return QStringLiteral("Угол t = 90 или угол Х = Ш! Вычисления невозможны! ");
    case Say::NotHourAngle90: return QStringLiteral("Угол t <> 90 или угол Х = Ш! Вычисления невозможны! ");
    case Say::HourAngleIs90: return QStringLiteral("Угол t = 90! Вычисления невозможны! ");
    case Say::XNotLatitude: return QStringLiteral("Угол Х не равен широте! Ошибка!");
    case Say::NoAnswer: return kNoAnswer;
    }
    return QString();
}

solution::Typed Worksheet::Read(const rt::TextBox& box) {
    solution::Typed t;
    const QString text = InUserNotation(box.Text());
    t.empty = text.isEmpty();
    if (rt::IsNumeric(text)) {
        t.value = rt::Val(text);
        t.plain = rt::Str(*t.value) == text;
    }
    return t;
}

QString Worksheet::Echo(const rt::TextBox& box) {
    const QString text = box.Text();
    return IsTypedNumber(text) ? InUserNotation(text) : text;
}

solution::Letters Worksheet::LettersOf(const rt::TextBox& box) { return box.Text().toStdU16String(); }

QString Worksheet::Text(const solution::Letters& letters) { return QString::fromStdU16String(letters); }

void Worksheet::Fill(rt::Label& cell, const std::optional<double>& value, const QString& prefix) {
    cell.SetCaption(value ? Prefixed(prefix, *value) : QString());
}

void Worksheet::Fill(std::initializer_list<ValueCell> cells) {
    for (const ValueCell& c : cells) Fill(c.cell, c.value, QString::fromUtf8(c.prefix));
}

void Worksheet::Fill(rt::Label& cell, const std::optional<solution::Letters>& letters) {
    cell.SetCaption(letters ? Text(*letters) : QString());
}

void Worksheet::Fill(rt::Label& degrees, rt::Label& minutes, const std::optional<solution::DegMin>& angle) {
    if (!angle) {
        degrees.SetCaption(QString());
        minutes.SetCaption(QString());
        return;
    }
    degrees.SetCaption((angle->negative ? QStringLiteral("-") : QString()) + rt::Str(angle->degrees));
    minutes.SetCaption(rt::Str(angle->minutes) + "'");
}

void Worksheet::KeepInColumn(rt::Label& cell, double designLeft, double columnLeft, double columnRight) {
    constexpr double kClear = 60;  // twips between a text and a line
    const double left = std::max(columnLeft + kClear, std::min(designLeft, columnRight - kClear - cell.Width()));
    if (cell.Left() != left) cell.SetLeft(left);
}

void Worksheet::ShowReduced(rt::Label& degrees, rt::Label& minutes, const rt::TextBox& typed,
                            const std::optional<solution::Reduced>& latitude) {
    if (!latitude) {
        degrees.SetCaption(QString());
        minutes.SetCaption(QString());
        return;
    }
    const solution::Typed box = Read(typed);
    degrees.SetCaption(box.value && *box.value == latitude->degrees ? Echo(typed) : rt::Str(latitude->degrees));
    minutes.SetCaption(rt::Str(latitude->minutes) + "'");
}

void Worksheet::ShowStatus(const solution::Status& status) {
    SetStatus(Text(status.text));
    if (status.complaint) status_->SetForeColor(rt::PaletteColor(12));
}

rt::FontSpec Worksheet::CellFont() { return {QStringLiteral("Times New Roman"), 12, true}; }
rt::FontSpec Worksheet::MarkFont() { return {QStringLiteral("Times New Roman"), 8.25, true}; }
rt::FontSpec Worksheet::GreekFont() { return {QStringLiteral("Symbol"), 12, true}; }
rt::FontSpec Worksheet::ControlFont() { return {QStringLiteral("MS Sans Serif"), 8.25, true}; }

void Worksheet::SetStatus(const QString& text) {
    status_->SetCaption(text);
    CentreOnForm(*this, *status_);
}

void Worksheet::DesignWindow(double widthTwips, double heightTwips) {
    DesignTaskWindow(*this);
    SetSize(widthTwips, heightTwips);
    rt::LookUpPrinter();  // known by the time the worksheet is printed
}

void Worksheet::DrawFrame(rt::Shape& frame, double left, double top, double width, double height) {
    frame.Move(left, top, width, height);
}

void Worksheet::RuleAcross(std::initializer_list<std::pair<rt::Line*, double>> tops, double left,
                           double right) {
    for (const auto& [line, top] : tops) line->SetPoints(left, top, right, top);
}

void Worksheet::RuleDown(std::initializer_list<std::pair<rt::Line*, double>> lefts, double top,
                         double bottom) {
    for (const auto& [line, left] : lefts) line->SetPoints(left, top, left, bottom);
}

namespace {
void GridLabel(rt::Label& label, double left, double top, const rt::FontSpec& font,
               const QString& caption) {
    label.SetOpaque(false);
    label.SetAutoSize(true);
    label.SetFont(font);
    label.SetCaption(caption);
    label.Move(left, top);
}
}  // namespace

void Worksheet::Cell(rt::Label& label, double left, double rowTop, const QString& caption) {
    GridLabel(label, left, CellTop(rowTop), CellFont(), caption);
}

void Worksheet::Mark(rt::Label& label, double left, double rowTop) {
    GridLabel(label, left, MarkTop(rowTop), MarkFont(), QStringLiteral("o"));
}

void Worksheet::Greek(rt::Label& label, double left, double rowTop, const QString& latin) {
    GridLabel(label, left, CellTop(rowTop), GreekFont(), latin);
}

void Worksheet::InputCaption(rt::Label& label, double left, double top, const QString& caption,
                             double width) {
    label.SetOpaque(false);
    label.SetFont(ControlFont());
    if (width > 0) {
        label.Move(left, top, width, label.Height());
        label.SetWordWrap(true);
    }
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, top + (285 - label.Height()) / 2);
}

void Worksheet::InputBox(rt::TextBox& box, double left, double top, double width, double height) {
    box.SetBackColor(rt::GetSysColor(rt::COLOR_BTNFACE));
    box.Move(left, top, width, height);
}

void Worksheet::Heading(rt::Label& label, double left, double top, double points, const QString& caption) {
    label.SetFont({QStringLiteral("Times New Roman"), points, true});
    label.SetForeColor(rt::RGB(0, 0, 255));
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, top);
}

void Worksheet::DesignStatusLine(rt::Label& label, double left, double top, rt::ColorRef colour) {
    label.SetFont(ControlFont());
    label.SetForeColor(colour);
    label.SetOpaque(false);
    label.SetAutoSize(true);
    label.Move(left, top);
    UseStatusLine(label);
}

void Worksheet::DesignInputs(std::initializer_list<InputRow> rows, double boxWidth) {
    for (const InputRow& in : rows) {
        InputCaption(in.caption, in.captionLeft, in.top, QString::fromUtf8(in.text), in.boxLeft - in.captionLeft - 60);
        InputBox(in.box, in.boxLeft, in.top, boxWidth);
    }
}

void Worksheet::Button(rt::CommandButton& button, double left, double top, const QString& caption) {
    static const QCursor hand(QPixmap(QStringLiteral(":/pointers/worksheet_button.png")), 11, 2);
    button.SetGraphical(true);
    button.SetBackColor(rt::GetSysColor(rt::COLOR_ACTIVEBORDER));
    button.SetFont(ControlFont());
    button.SetCaption(caption);
    button.SetMouseIcon(hand);
    button.Move(left, top, 2055, 375);
}

void Worksheet::PrintHiding(std::initializer_list<rt::Control*> hidden) {
    std::vector<rt::Control*> wereVisible;
    for (rt::Control* c : hidden) {
        if (c->Visible()) wereVisible.push_back(c);
        c->SetVisible(false);
    }
    rt::Skip([&] { rt::PrintForm(*this, QStringLiteral("МТ \"Варлинг-2008\"")); });
    for (rt::Control* c : wereVisible) c->SetVisible(true);
}

void Worksheet::FilterKeys(rt::TextBox& box, KeyFilter filter) {
    box.KeyPress = [filter](int& keyAscii) {
        // The editing keys: Ctrl+A selects all, Ctrl+C copies, Ctrl+V pastes (through
        // the filter below), Ctrl+X cuts.
        if (keyAscii == 1 || keyAscii == 3 || keyAscii == 22 || keyAscii == 24) return;
        // Codes beyond 16 bits cannot be hemisphere letters.
        if (keyAscii < 0 || keyAscii > 0xFFFF) {
            keyAscii = 0;
            return;
        }
        std::uint16_t key = static_cast<std::uint16_t>(keyAscii);
        keyAscii = filter(key);
    };
    // A paste puts in what typing its text would: the box's own letters, upper-cased.
    box.PasteFilter = [filter](const QString& text) {
        QString kept;
        for (const QChar c : text) {
            std::uint16_t key = c.unicode();
            const std::uint16_t admitted = filter(key);
            if (admitted != 0 && admitted != 8) kept += QChar(admitted);
        }
        return kept;
    };
    // Nor can text be dropped in past the filter.
    box.setAcceptDrops(false);
}
