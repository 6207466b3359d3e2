// The steps every compute button begins with: missing minutes, the degrees and minutes
// checks and their order, and the cases' own warnings.
#include "vizat4_support.h"

using namespace vizat4_test;

namespace {

const QString kWrongDegrees = QStringLiteral("Вы ввели ошибочные данные!");
const QString kWrongMinutes = QStringLiteral("Вы ввели неправильные данные!");
const QString kInexactMinutes = QStringLiteral("Вы ввели неточные данные!");
const QString kConfirmed = QStringLiteral("Условие: х = широте !");
const rt::ColorRef kDarkRed = rt::PaletteColor(4);
const rt::ColorRef kRed = rt::PaletteColor(12);

// A valid example for each case (the worked examples).
Inputs Example(Case c) {
    switch (c) {
    case Case::HourAngle90: return {"50", "0", "N", "20", "0", "N", "90", "0", "W"};
    case Case::XEqualsLatitude: return {"50", "30", "N", "40", "0", "N", "46", "14", "W"};
    default: return {"50", "0", "N", "20", "0", "N", "30", "0", "W"};
    }
}

// What the status line shows at the end of a click without any complaint.
QString Untroubled(Case c) {
    switch (c) {
    case Case::HourAngle90: return kConditionHourAngle90;
    case Case::XEqualsLatitude: return kConfirmed;
    default: return kConditionGeneral;
    }
}

struct MissingMinutes {
    const char* name;
    Case c;
    QString Inputs::*box;
    QString typed;
    QString boxAfter;        // the box after the click
    rt::Label vizat4::*cell;  // its minutes cell in the grid
    QString cellAfter;
    QString complaint;        // the minutes complaint; empty: none
};

class MinutesRule : public Vizat4Test, public ::testing::WithParamInterface<MissingMinutes> {};

TEST_P(MinutesRule, FillsOrComplains) {
    const MissingMinutes& m = GetParam();
    vizat4& f = OpenCase(m.c);
    Inputs in = Example(m.c);
    in.*m.box = m.typed;
    TypeInputs(f, in);
    Compute(f, m.c);
    rt::TextBox& box = m.box == &Inputs::latMin ? f.Text2 : m.box == &Inputs::decMin ? f.Text5 : f.Text8;
    EXPECT_EQ(box.Text(), m.boxAfter);
    EXPECT_EQ((f.*m.cell).Caption(), m.cellAfter);
    if (!m.complaint.isEmpty()) {
        EXPECT_EQ(f.Label56.Caption(), m.complaint);
        EXPECT_EQ(f.Label56.ForeColor(), kRed);
        // a refused click shows no answer
        for (rt::Label* cell : {&f.Label35, &f.Label33, &f.Label43, &f.Label38, &f.Label36})
            EXPECT_TRUE(cell->Caption().isEmpty()) << cell->Caption().toStdString();
    } else {
        EXPECT_EQ(f.Label56.Caption(), Untroubled(m.c));
        EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
        EXPECT_FALSE(f.Label38.Caption().isEmpty());
    }
}

// In every case only an empty box is missing: a box that does not convert, such as
// letters or 30.5 typed with a separator that is neither a point nor a comma, or -1,
// is complained of (in the t = 90 case with its own words).
INSTANTIATE_TEST_SUITE_P(
    Vizat4, MinutesRule,
    ::testing::Values(
        MissingMinutes{"general_empty", Case::General, &Inputs::latMin, "", "00", &vizat4::Label24, "00'", {}},
        MissingMinutes{"general_empty_declination", Case::General, &Inputs::decMin, "", "00", &vizat4::Label26,
                       "00'", {}},
        MissingMinutes{"general_empty_hour_angle", Case::General, &Inputs::haMin, "", "00", &vizat4::Label20, "00'",
                       {}},
        // minutes that fail the check form no angle: nothing of it is echoed
        MissingMinutes{"general_letters", Case::General, &Inputs::latMin, "abc", "abc", &vizat4::Label24, "",
                       kWrongMinutes},
        MissingMinutes{"general_minus_one", Case::General, &Inputs::latMin, "-1", "-1", &vizat4::Label24, "",
                       kWrongMinutes},
        MissingMinutes{"hour_angle_90_empty", Case::HourAngle90, &Inputs::latMin, "", "00", &vizat4::Label24, "00'",
                       {}},
        MissingMinutes{"hour_angle_90_letters", Case::HourAngle90, &Inputs::latMin, "abc", "abc", &vizat4::Label24,
                       "", kInexactMinutes},
        MissingMinutes{"hour_angle_90_other_separator", Case::HourAngle90, &Inputs::latMin, "30;5", "30;5",
                       &vizat4::Label24, "", kInexactMinutes},
        MissingMinutes{"hour_angle_90_minus_one", Case::HourAngle90, &Inputs::latMin, "-1", "-1", &vizat4::Label24,
                       "", kInexactMinutes},
        MissingMinutes{"x_equals_latitude_empty", Case::XEqualsLatitude, &Inputs::decMin, "", "00",
                       &vizat4::Label26, "00'", {}},
        MissingMinutes{"x_equals_latitude_letters", Case::XEqualsLatitude, &Inputs::decMin, "abc", "abc",
                       &vizat4::Label26, "", kWrongMinutes},
        MissingMinutes{"x_equals_latitude_minus_one", Case::XEqualsLatitude, &Inputs::decMin, "-1", "-1",
                       &vizat4::Label26, "", kWrongMinutes}),
    rt::testing::RowName{});

struct Refusal {
    const char* name;
    Case c;
    QString Inputs::*box;
    QString typed;
};

class LetterRefusal : public Vizat4Test, public ::testing::WithParamInterface<Refusal> {};

// A letter box left empty refuses the click in every case, after an answered click
// too: the complaint, and no cell of the grid holds a result.
TEST_P(LetterRefusal, ShowsTheComplaintAndNoAnswer) {
    const Refusal& r = GetParam();
    vizat4& f = OpenCase(r.c);
    TypeInputs(f, Example(r.c));
    Compute(f, r.c);
    ASSERT_FALSE(f.Label38.Caption().isEmpty());
    Inputs in = Example(r.c);
    in.*r.box = r.typed;
    TypeInputs(f, in);
    Compute(f, r.c);
    EXPECT_EQ(f.Label56.Caption(), QStringLiteral("Вы не ввели наименования величин!"));
    EXPECT_EQ(f.Label56.ForeColor(), kRed);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    for (rt::Label* cell : {&f.Label45, &f.Label46, &f.Label48, &f.Label47, &f.Label49, &f.Label21, &f.Label22,
                            &f.Label41, &f.Label50, &f.Label51, &f.Label53, &f.Label32, &f.Label30, &f.Label52,
                            &f.Label54, &f.Label35, &f.Label33, &f.Label43, &f.Label55, &f.Label38, &f.Label36,
                            &f.Label58})
        EXPECT_TRUE(cell->Caption().isEmpty()) << cell->Caption().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Vizat4, LetterRefusal,
    ::testing::Values(Refusal{"general_latitude", Case::General, &Inputs::latLetter, ""},
                      Refusal{"general_declination", Case::General, &Inputs::decLetter, ""},
                      Refusal{"general_hour_angle", Case::General, &Inputs::haLetter, ""},
                      Refusal{"hour_angle_90_latitude", Case::HourAngle90, &Inputs::latLetter, ""},
                      Refusal{"x_equals_latitude_latitude", Case::XEqualsLatitude, &Inputs::latLetter, ""},
                      Refusal{"x_equals_latitude_hour_angle", Case::XEqualsLatitude, &Inputs::haLetter, ""}),
    rt::testing::RowName{});

struct Check {
    const char* name;
    QString Inputs::*box;
    QString typed;
    QString status;  // empty: no complaint
};

class GeneralChecks : public Vizat4Test, public ::testing::WithParamInterface<Check> {};

// The limits of the checks, in the general case. An input that a check refuses forms
// no angle, so the click shows no results; one that passes gives the full grid.
TEST_P(GeneralChecks, ComplainAtTheirLimits) {
    const Check& k = GetParam();
    vizat4& f = OpenCase(Case::General);
    Inputs in = Example(Case::General);
    in.*k.box = k.typed;
    TypeInputs(f, in);
    Compute(f, Case::General);
    EXPECT_EQ(f.Label56.Caption(), k.status.isEmpty() ? kConditionGeneral : k.status);
    EXPECT_EQ(f.Label56.ForeColor(), k.status.isEmpty() ? kDarkRed : kRed);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    EXPECT_EQ(f.Label38.Caption().isEmpty(), !k.status.isEmpty());
    EXPECT_EQ(f.Label47.Caption().isEmpty(), !k.status.isEmpty());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Вычислить А и h"));
}

INSTANTIATE_TEST_SUITE_P(
    Vizat4, GeneralChecks,
    ::testing::Values(Check{"latitude_90", &Inputs::latDeg, "90", {}},
                      Check{"latitude_above_90", &Inputs::latDeg, "91", kWrongDegrees},
                      Check{"latitude_9999", &Inputs::latDeg, "9999", kWrongDegrees},
                      Check{"declination_89", &Inputs::decDeg, "89", {}},
                      Check{"declination_degrees_400", &Inputs::decDeg, "400", kWrongDegrees},
                      Check{"hour_angle_180", &Inputs::haDeg, "180", {}},
                      Check{"hour_angle_above_180", &Inputs::haDeg, "181", kWrongDegrees},
                      Check{"hour_angle_degrees_letters", &Inputs::haDeg, "abc", kWrongDegrees},
                      Check{"hour_angle_degrees_empty", &Inputs::haDeg, "", kWrongDegrees},
                      Check{"negative_degrees", &Inputs::decDeg, "-5", kWrongDegrees},
                      Check{"minutes_59_9", &Inputs::latMin, "59.9", {}},
                      Check{"minutes_60", &Inputs::decMin, "60", kWrongMinutes},
                      Check{"hour_angle_minutes_letters", &Inputs::haMin, "x", kWrongMinutes},
                      Check{"negative_minutes", &Inputs::haMin, "-3", kWrongMinutes}),
    rt::testing::RowName{});

// 90 degrees with minutes is beyond the latitude's limit.
TEST_F(Vizat4Test, LatitudeOf90DegreesWithMinutesIsRefused) {
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, {"90", "0.1", "N", "20", "0", "N", "30", "0", "W"});
    Compute(f, Case::General);
    EXPECT_EQ(f.Label56.Caption(), kWrongDegrees);
    EXPECT_TRUE(f.Label23.Caption().isEmpty());
}

// Degrees 400 and minutes 75 in one click: the minutes complaint, written last, stays.
TEST_F(Vizat4Test, MinutesComplaintWinsOverTheDegreesComplaint) {
    struct Row {
        Case c;
        QString status;
    };
    for (const Row& r : {Row{Case::General, kWrongMinutes}, Row{Case::HourAngle90, kInexactMinutes}}) {
        vizat4& f = OpenCase(r.c);
        Inputs in = Example(r.c);
        in.latDeg = "400";
        in.latMin = "75";
        TypeInputs(f, in);
        Compute(f, r.c);
        EXPECT_EQ(f.Label56.Caption(), r.status);
        EXPECT_EQ(f.Label56.ForeColor(), kRed);
        EXPECT_TRUE(f.Label38.Caption().isEmpty());
        rt::Unload(f);
    }
}

// A complaint of the prologue is not overwritten by the x = φ verdict.
TEST_F(Vizat4Test, XEqualsLatitudeVerdictKeepsTheComplaint) {
    struct Row {
        Inputs in;
        QString status;
    };
    const Row rows[] = {
        {{"49", "90", "N", "40", "0", "N", "46", "14", "W"}, kWrongMinutes},
        {{"50", "30", "N", QStringLiteral("д"), "0", "N", "46", "14", "W"}, kWrongDegrees},
    };
    for (const Row& r : rows) {
        vizat4& f = OpenCase(Case::XEqualsLatitude);
        TypeInputs(f, r.in);
        Compute(f, Case::XEqualsLatitude);
        EXPECT_EQ(f.Label56.Caption(), r.status);
        EXPECT_EQ(f.Label56.ForeColor(), kRed);
        EXPECT_TRUE(f.Label38.Caption().isEmpty());
        rt::Unload(f);
    }
}

// The verdict is the x = φ case's only with the same names and t below 90 degrees.
TEST_F(Vizat4Test, XEqualsLatitudeNeedsTheSameNamesAndTBelow90) {
    for (const Inputs& in : {Inputs{"50", "30", "N", "40", "0", "S", "46", "14", "W"},
                             Inputs{"50", "30", "N", "40", "0", "N", "133", "46", "W"}}) {
        vizat4& f = OpenCase(Case::XEqualsLatitude);
        TypeInputs(f, in);
        Compute(f, Case::XEqualsLatitude);
        EXPECT_EQ(f.Label56.Caption(), QStringLiteral("Угол Х не равен широте! Ошибка!"));
        rt::Unload(f);
    }
}

// A valid click after a complaint or an error shows the case's condition again.
TEST_F(Vizat4Test, ValidClickAfterAnErrorShowsTheCondition) {
    struct Row {
        Case c;
        Inputs bad;
    };
    const Row rows[] = {
        {Case::XEqualsLatitude, {"50", "0", "N", "40", "0", "N", "45", "14", "W"}},
        {Case::General, {"50", "0", "N", "20", "60", "N", "30", "0", "W"}},
        {Case::HourAngle90, {"50", "0", "N", "20", "0", "N", "45", "0", "W"}},
    };
    for (const Row& r : rows) {
        vizat4& f = OpenCase(r.c);
        TypeInputs(f, r.bad);
        Compute(f, r.c);
        EXPECT_EQ(f.Label56.ForeColor(), kRed);
        TypeInputs(f, Example(r.c));
        Compute(f, r.c);
        EXPECT_EQ(f.Label56.Caption(), Untroubled(r.c));
        EXPECT_EQ(f.Label56.ForeColor(), kDarkRed);
        EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
        rt::Unload(f);
    }
}

// Minutes that do not convert form no latitude: nothing of the previous click is shown.
TEST_F(Vizat4Test, GeneralCaseShowsNothingOfThePreviousClick) {
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, Example(Case::General));
    Compute(f, Case::General);
    Retype(f.Text2, "abc");
    Compute(f, Case::General);
    EXPECT_EQ(f.Label56.Caption(), kWrongMinutes);
    for (rt::Label* cell : {&f.Label24, &f.Label21, &f.Label22, &f.Label47, &f.Label35, &f.Label33, &f.Label43,
                            &f.Label38, &f.Label36, &f.Label55})
        EXPECT_TRUE(cell->Caption().isEmpty()) << cell->Caption().toStdString();
}

TEST_F(Vizat4Test, MinutesWithTheLocalesDecimalCommaAreAccepted) {
    rt::SetDecimalSeparator(',');
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, {"50", "0,0", "N", "20", "0", "N", "30", "0", "W"});
    Compute(f, Case::General);
    EXPECT_EQ(f.Label56.Caption(), kConditionGeneral);
    EXPECT_EQ(f.Label24.Caption(), "0,0'");
    EXPECT_EQ(f.Label22.Caption(), "47,7'");
}

struct Warning {
    const char* name;
    Case c;
    Inputs in;
    QString status;  // empty: the untroubled status of the case
    rt::Label vizat4::*cell;
    QString cellText;
};

class CaseWarnings : public Vizat4Test, public ::testing::WithParamInterface<Warning> {};

// The cases' own warnings do not stop the click: the grid is still filled.
TEST_P(CaseWarnings, WarnAndGoOn) {
    const Warning& w = GetParam();
    vizat4& f = OpenCase(w.c);
    TypeInputs(f, w.in);
    Compute(f, w.c);
    EXPECT_EQ(f.Label56.Caption(), w.status.isEmpty() ? Untroubled(w.c) : w.status);
    EXPECT_EQ(f.Label56.ForeColor(), w.status.isEmpty() ? kDarkRed : kRed);
    EXPECT_EQ((f.*w.cell).Caption(), w.cellText);
}

const QString kGeneralImpossible = QStringLiteral("Угол t = 90 или угол Х = Ш! Вычисления невозможны! ");
const QString kNot90 = QStringLiteral("Угол t <> 90 или угол Х = Ш! Вычисления невозможны! ");

INSTANTIATE_TEST_SUITE_P(
    Vizat4, CaseWarnings,
    ::testing::Values(
        // t of 90 in the general case: the inverse of T(x) fails, the rows are filled
        Warning{"general_t_90", Case::General, {"50", "0", "N", "20", "0", "N", "90", "00", "W"},
                kGeneralImpossible, &vizat4::Label19, "90"},
        // x shown as the typed latitude (x is about δ for t of 1 minute): 40 and 30
        Warning{"general_x_shown_as_latitude", Case::General, {"40", "30", "N", "40", "30", "N", "0", "1", "W"},
                kGeneralImpossible, &vizat4::Label22, "30'"},
        // the same latitude typed with 30.0 minutes is not the same text
        Warning{"general_x_latitude_other_text", Case::General, {"40", "30.0", "N", "40", "30", "N", "0", "1", "W"},
                {}, &vizat4::Label22, "30'"},
        // empty minutes become "00", which is not the "0" of x; y is then 90 degrees
        // and the inverse of T(A) has no value, so the answer cannot be had
        Warning{"general_x_latitude_empty_minutes", Case::General, {"45", "", "N", "45", "0", "N", "0", "1", "W"},
                Worksheet::kNoAnswer, &vizat4::Label22, "0'"},
        Warning{"hour_angle_45", Case::HourAngle90, {"50", "0", "N", "20", "0", "N", "45", "00", "W"}, kNot90,
                &vizat4::Label33, "50'"},
        Warning{"hour_angle_90_30", Case::HourAngle90, {"50", "0", "N", "20", "0", "N", "90", "30", "W"}, kNot90,
                &vizat4::Label35, "76"},
        Warning{"hour_angle_90_empty_minutes", Case::HourAngle90, {"50", "0", "N", "20", "0", "N", "90", "", "W"},
                {}, &vizat4::Label36, "11.3'"}),
    rt::testing::RowName{});

// The general case's t = 90 warning: the inverse of T(x) has no value, so nothing
// that follows from x is shown.
TEST_F(Vizat4Test, GeneralCaseAtNinetyDegreesShowsNothingBeyondTheSum) {
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, {"50", "0", "N", "20", "0", "N", "90", "00", "W"});
    Compute(f, Case::General);
    EXPECT_EQ(f.Label56.Caption(), kGeneralImpossible);
    EXPECT_FALSE(f.Label47.Caption().isEmpty());
    for (rt::Label* cell : {&f.Label21, &f.Label22, &f.Label32, &f.Label30, &f.Label35, &f.Label33, &f.Label38,
                            &f.Label36, &f.Label49, &f.Label50, &f.Label52, &f.Label55, &f.Label43})
        EXPECT_TRUE(cell->Caption().isEmpty()) << cell->Caption().toStdString();
}

}  // namespace
