#include "vizat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ImageButton.h"
#include "LaunchProgram.h"
#include "TableFunctions.h"
#include "TaskWindows.h"
#include "TypedNumber.h"
#include "runtime/system/numeric.h"
#include "runtime/system/skip.h"
#include "runtime/system/text.h"

// T(a) and S(a) in the first sentence are Latin; in the second Т(а) is Cyrillic and
// S(a) Latin; in the third both Т are Cyrillic and both S Latin.
const QString kTableFunctionsHelp =
    QStringLiteral("Для определения T(a) и S(a) угла введите в форму его величину в градусах и в минутах.") + QChar(10) +
    QStringLiteral("Для определения угла по Т(а) или по S(a) введите в форму соответствующее значение.") + QChar(10) +
    QStringLiteral("Для определения Т по S или S по Т введите полученное значение угла. ");

namespace {
const QString kBadAngle = QStringLiteral("Вы ввели неверные данные!");
const QString kBadValue = QStringLiteral("Вы ввели неправильные данные!");
// а, Т and Т(а) Cyrillic, S(a) Latin
const QString kNinetyWarning = QStringLiteral(
    "Внимание! При а = 90 градусов Т стремится к бесконечности! Вами получены неверные данные Т(а) и S(a)!");

// The value of a box's text, or none when it does not convert (a failing comparison
// with it counts as true).
std::optional<double> ValueOf(const QString& text) {
    std::optional<double> v;
    rt::Skip([&] { v = TypedValue(text); });
    return v;
}

// Minutes as the form writes them.
QString Text(const table_functions::Minutes& m) {
    return m.doubleZero ? QStringLiteral("00") : rt::Str(m.value);
}
}  // namespace

vizat::vizat() {
    Design();
    Command1.Click = [this] { CalcTandS(); };
    Command2.Click = [this] { CalcAngleByS(); };
    Command3.Click = [this] { CalcAngleByT(); };
    Command4.Click = [this] { ClearTableFunctions(); };
    ImageButton(Image1, Image3, [this] { StartCalculator(); });
}

void vizat::Load() {
    HideTitleWindow();
    radFactor = table_functions::kRadFactor;
    hintText = kTableFunctionsHelp;
    ShowStatus(hintText, 4);
    Text1.SetMaxLength(4);
    Text2.SetMaxLength(4);
    Text3.SetMaxLength(5);
    Text4.SetMaxLength(6);
}

void vizat::Unload() { ReturnToTaskMenu(); }

void vizat::ReturnToTaskMenu() { ShowTaskMenu(); }

void vizat::ShowStatus(const QString& text, int paletteIndex) {
    // Written only when it changes: the search loop writes it on every step
    if (Label9.Caption() != text) Label9.SetCaption(text);
    if (Label9.ForeColor() != rt::PaletteColor(paletteIndex)) Label9.SetForeColor(rt::PaletteColor(paletteIndex));
}

void vizat::ShowResultLabels(bool on) {
    for (rt::Label* l : {&Label11, &Label1, &Label7, &Label2, &Label8, &Label10, &Label14, &Label15, &Label16,
                         &Label17})
        if (l->Visible() != on) l->SetVisible(on);
}

// Each result label stands at its designed place, or right after the label before it
// when a long number would run into it.
void vizat::LayOutResultRows() {
    static const double lefts[] = {360, 840, 1440, 2040, 2640};
    for (auto row : {std::array<rt::Label*, 5>{&Label11, &Label1, &Label7, &Label2, &Label8},
                     std::array<rt::Label*, 5>{&Label10, &Label14, &Label15, &Label16, &Label17}}) {
        double right = 0;
        for (int i = 0; i < 5; ++i) {
            double left = std::max(lefts[i], right);
            if (row[i]->Left() != left) row[i]->SetLeft(left);
            if (!row[i]->Caption().isEmpty()) right = left + row[i]->Width();
        }
    }
}

std::optional<double> vizat::Log10(double& ugolok) {
    std::optional<double> result;
    rt::Skip([&] { if (Text2.Text().isEmpty()) Text2.SetText(QStringLiteral("0")); });
    if (rt::Test([&] {
            const double d = TypedValue(Text1.Text()), m = TypedValue(Text2.Text());
            return d >= 360 || m >= 60 || d < 0 || m < 0;
        })) {
        hintText = kBadAngle;
        Image2.SetVisible(true);
        for (rt::Label* l : {&Label1, &Label2, &Label7, &Label8, &Label10, &Label11}) l->SetVisible(false);
    } else {
        Image2.SetVisible(false);
        for (rt::Label* l : {&Label1, &Label2, &Label7, &Label8, &Label10, &Label11}) l->SetVisible(true);
        hintText = kTableFunctionsHelp;
    }
    // An angle that does not convert has no S: the angle of an earlier click is not used.
    if (rt::Skip([&] { angleDeg[0] = TypedValue(Text1.Text()) + TypedValue(Text2.Text()) / 60; }))
        rt::Skip([&] { result = table_functions::LgSecant(angleDeg[0], ugolok); });
    Image4.SetVisible(false);
    Image5.SetVisible(true);
    return result;
}

std::optional<double> vizat::Log9(double& ta) {
    std::optional<double> result;
    rt::Skip([&] { if (Text2.Text().isEmpty()) Text2.SetText(QStringLiteral("0")); });
    if (rt::Skip([&] { angleDeg[1] = TypedValue(Text1.Text()) + TypedValue(Text2.Text()) / 60; }))
        rt::Skip([&] { result = table_functions::LgTangent(angleDeg[1], ta); });
    Image4.SetVisible(false);
    Image5.SetVisible(true);
    return result;
}

// "Найти Т(а) и S(a)"
void vizat::CalcTandS() {
    if (Text1.Text().isEmpty()) Text1.SetText(QStringLiteral("?!"));
    Label10.SetCaption(QString());
    Label11.SetCaption(QString());
    // What cannot be had stays empty; T of 0 degrees is -infinity.
    std::optional<double> s, t;
    if (const auto lg = Log10(secantValue))
        rt::Skip([&] { resultS = table_functions::SOf(*lg); s = resultS; });
    if (const auto lg = Log9(tangentValue)) {
        rt::Skip([&] {
            t = table_functions::TOf(*lg);
            if (!std::isinf(*t)) resultT = *t;
        });
    }
    if (t && *t > table_functions::kTNear90) ShowStatus(kNinetyWarning, 12);
    else ShowStatus(hintText, 4);
    hintText = kTableFunctionsHelp;
    const bool finiteT = t && !std::isinf(*t);
    Label1.SetCaption(s ? rt::Str(*s) : QString());
    Label7.SetCaption(QStringLiteral(" = S"));
    Label2.SetCaption(finiteT ? rt::Str(*t) : t ? QStringLiteral("-∞") : QString());
    Label8.SetCaption(QStringLiteral("   = T"));
    for (rt::Label* l : {&Label10, &Label14, &Label15, &Label16, &Label17}) l->SetCaption(QString());
    LayOutResultRows();
    Text3.SetText(s ? rt::Str(*s) : QString());
    Text4.SetText(finiteT ? rt::Str(*t) : QString());
}

// "Угол по S(a)": steps the angle up until S reaches the typed value.
void vizat::CalcAngleByS() {
    Command4.SetCaption(QStringLiteral("Вычисляю!"));
    // The box's text does not change while the search runs: it is converted once.
    const std::optional<double> sIn = ValueOf(Text3.Text());
    if (table_functions::SRefused(sIn)) {
        ShowStatus(kBadValue, 12);
        Image2.SetVisible(true);
        ShowResultLabels(false);
    } else {
        Image2.SetVisible(false);
        ShowResultLabels(true);
        ShowStatus(hintText, 4);
    }
    searchAngle = table_functions::AngleByS(sIn);
    const table_functions::AnglePair pair = table_functions::PairByS(searchAngle);
    searchAngle = pair.angle;
    ShowAngles(pair, true);
}

// "Угол по T(a)": steps the angle up until T reaches the typed value.
void vizat::CalcAngleByT() {
    Command4.SetCaption(QStringLiteral("Вычисляю!"));
    const std::optional<double> tIn = ValueOf(Text4.Text());
    if (table_functions::TRefused(tIn)) {
        ShowStatus(kBadValue, 12);
        Image2.SetVisible(true);
        ShowResultLabels(false);
    } else {
        Image2.SetVisible(false);
        ShowResultLabels(true);
        ShowStatus(hintText, 4);
    }
    ShowAngles(table_functions::PairByT(table_functions::AngleByT(tIn)), false);
}

// a' and its supplement a'' = 180° - a', in whole degrees and minutes to 0.1.
void vizat::ShowAngles(const table_functions::AnglePair& pair, bool viaS) {
    const QString d1 = rt::Str(pair.degrees1), m1 = Text(pair.minutes1);
    Label11.SetCaption(QStringLiteral("a' = "));
    Label1.SetCaption(d1);
    Label7.SetCaption(QStringLiteral("град"));
    Label2.SetCaption(m1);
    Label8.SetCaption(QStringLiteral("мин"));
    Label10.SetCaption(QStringLiteral("a'' = "));
    Label14.SetCaption(rt::Str(pair.degrees2));
    Label15.SetCaption(QStringLiteral("град"));
    Label16.SetCaption(Text(pair.minutes2));
    Label17.SetCaption(QStringLiteral("мин"));
    LayOutResultRows();
    Text1.SetText(d1);
    Text2.SetText(m1);
    if (viaS) Text4.SetText(QString());
    else Text3.SetText(QString());
    Command4.SetCaption(QStringLiteral("Очистить"));
    Image4.SetVisible(true);
    Image5.SetVisible(false);
}

// "Очистить"
void vizat::ClearTableFunctions() {
    for (rt::TextBox* t : {&Text1, &Text2, &Text3, &Text4}) t->SetText(QString());
    for (rt::Label* l : {&Label11, &Label1, &Label7, &Label2, &Label8, &Label10, &Label14, &Label15, &Label16,
                         &Label17})
        l->SetCaption(QString());
    LayOutResultRows();
    Image4.SetVisible(true);
    Image5.SetVisible(false);
    Image2.SetVisible(false);
    Label9.SetCaption(hintText);
}

void vizat::StartCalculator() { LaunchProgram(QStringLiteral("prog\\calc.exe")); }
