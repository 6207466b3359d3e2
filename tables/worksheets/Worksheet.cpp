#include "Worksheet.h"

#include <QCursor>
#include <QPixmap>
#include <cmath>
#include <limits>
#include <vector>

#include "Vizat7Window.h"
#include "modMat.h"
#include "modSfera.h"
#include "runtime/forms/print.h"
#include "runtime/system/numeric.h"
#include "runtime/system/text.h"

QString Prefixed(const QString& prefix, double value) {
    if (std::isinf(value)) return prefix + (value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞"));
    return prefix + rt::Str(value);
}

double TableT(double angle) {
    if (angle == 0) return -std::numeric_limits<double>::infinity();
    if (angle == 90) return std::numeric_limits<double>::infinity();
    return modMat::FuncT(angle);
}

double InverseT(double t) {
    if (t == std::numeric_limits<double>::infinity()) {
        modMat::curAngle = 90;
        return 90;
    }
    return modMat::AngleFromT(t);
}

const QString Worksheet::kNoAnswer = QStringLiteral("По этим данным решение не может быть получено!");

rt::FontSpec Worksheet::CellFont() { return {QStringLiteral("Times New Roman"), 12, true}; }
rt::FontSpec Worksheet::MarkFont() { return {QStringLiteral("Times New Roman"), 8.25, true}; }
rt::FontSpec Worksheet::GreekFont() { return {QStringLiteral("Symbol"), 12, true}; }
rt::FontSpec Worksheet::ControlFont() { return {QStringLiteral("MS Sans Serif"), 8.25, true}; }

void Worksheet::SetStatus(const QString& text) {
    status_->SetCaption(text);
    CentreOnForm(*this, *status_);
}

void Worksheet::Complain(const QString& text) {
    SetStatus(text);
    status_->SetForeColor(rt::PaletteColor(12));
    complained_ = true;
}

void Worksheet::BeginResults() {
    broken_ = false;
    lacking_ = false;
    complained_ = false;
}

void Worksheet::Lack(rt::Label& cell) {
    cell.SetCaption(QString());
    lacking_ = true;
}

void Worksheet::Put(rt::Label& cell, const QString& text) { cell.SetCaption(broken_ ? QString() : text); }

void Worksheet::PutAngle(rt::Label& degrees, rt::Label& minutes, double angle) {
    Put(degrees, rt::Str(modMat::DegreesPart(angle)));
    Put(minutes, rt::Str(modMat::MinutesPart(angle)) + "'");
}

void Worksheet::PutSigned(rt::Label& degrees, rt::Label& minutes, double angle) {
    const double size = std::fabs(angle);
    const double d = modMat::DegreesPart(size), m = modMat::MinutesPart(size);
    const bool below = angle < 0 && (d > 0 || m > 0);
    Put(degrees, (below ? QStringLiteral("-") : QString()) + rt::Str(d));
    Put(minutes, rt::Str(m) + "'");
}

void Worksheet::EndResults() {
    if ((broken_ || lacking_) && !complained_) Complain(kNoAnswer);
}

bool Worksheet::DegreesWrong(const rt::TextBox& degrees, const rt::TextBox& minutes, double limit) {
    return rt::Test([&] {
        const double d = rt::Val(degrees.Text());
        const double m = rt::IsNumeric(minutes.Text()) ? rt::Val(minutes.Text()) : 0;
        return d < 0 || d > limit || d + m / 60 > limit;
    });
}

bool Worksheet::MinutesWrong(const rt::TextBox& minutes) {
    return rt::Test([&] {
        const double m = rt::Val(minutes.Text());
        return m >= 60 || m < 0;
    });
}

std::optional<double> Worksheet::Angle(const rt::TextBox& degrees, const rt::TextBox& minutes, double limit) {
    if (DegreesWrong(degrees, minutes, limit) || MinutesWrong(minutes)) return std::nullopt;
    return rt::Val(degrees.Text()) + rt::Val(minutes.Text()) / 60;
}

void Worksheet::DesignWindow(double widthTwips, double heightTwips) {
    DesignTaskWindow(*this);
    SetSize(widthTwips, heightTwips);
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

void Worksheet::ShowAngle(rt::Label& degrees, rt::Label& minutes, double angle) {
    degrees.SetCaption(rt::Str(modMat::DegreesPart(angle)));
    minutes.SetCaption(rt::Str(modMat::MinutesPart(angle)) + "'");
}

void Worksheet::ShowAngle(rt::Label& degrees, rt::Label& minutes) {
    ShowAngle(degrees, minutes, modMat::curAngle);
}

void Worksheet::PrintHiding(std::initializer_list<rt::Control*> hidden) {
    std::vector<rt::Control*> wereVisible;
    for (rt::Control* c : hidden) {
        if (c->Visible()) wereVisible.push_back(c);
        c->SetVisible(false);
    }
    rt::Skip([&] { rt::PrintForm(*this); });
    for (rt::Control* c : wereVisible) c->SetVisible(true);
}

void Worksheet::FilterKeys(rt::TextBox& box, KeyFilter filter) {
    box.KeyPress = [filter](int& keyAscii) {
        // Codes beyond 16 bits cannot be hemisphere letters.
        if (keyAscii < 0 || keyAscii > 0xFFFF) {
            keyAscii = 0;
            return;
        }
        std::uint16_t key = static_cast<std::uint16_t>(keyAscii);
        keyAscii = filter(key);
    };
}

bool Worksheet::AnyMinutesWrong(std::initializer_list<const rt::TextBox*> minutes) {
    for (const rt::TextBox* box : minutes)
        if (MinutesWrong(*box)) return true;
    return false;
}

bool Worksheet::AnyPairEmpty(
    std::initializer_list<std::pair<const rt::TextBox*, const rt::TextBox*>> pairs) {
    for (const auto& [degrees, minutes] : pairs)
        if (degrees->Text().isEmpty() && minutes->Text().isEmpty()) return true;
    return false;
}

bool Worksheet::AnyEmpty(std::initializer_list<const rt::TextBox*> boxes) {
    for (const rt::TextBox* box : boxes)
        if (box->Text().isEmpty()) return true;
    return false;
}

void Worksheet::ReduceLatitude(const rt::TextBox& degrees, const rt::TextBox& minutes,
                               double& reducedMinutes) {
    using modSfera::latCorrection;
    using modSfera::latCorrectionPerMinute;
    rt::Skip([&] { modMat::curAngle = rt::Val(degrees.Text()); });
    modSfera::LatitudeCorrection(modMat::curAngle);
    rt::Skip([&] { latCorrection = rt::Val(minutes.Text()) * latCorrectionPerMinute + latCorrection; });
    rt::Skip([&] { latCorrection = rt::Round(latCorrection, 1); });
    rt::Skip([&] { reducedMinutes = rt::Val(minutes.Text()) - latCorrection; });
}

QString Worksheet::ContraryName(const QString& letter) {
    if (letter == QLatin1String("N")) return QStringLiteral("S");
    if (letter == QLatin1String("S")) return QStringLiteral("N");
    return QString();
}
