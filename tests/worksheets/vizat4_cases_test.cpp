// The worked examples of the three cases, read off the worksheet's cells.
#include "modMat.h"
#include "vizat4_support.h"

using namespace vizat4_test;

namespace {

struct Example {
    const char* name;
    Case c;
    Inputs in;
    Expected cells;
    QString status;
    rt::ColorRef statusColor;
};

const rt::ColorRef kDarkRed = rt::PaletteColor(4);
const rt::ColorRef kRed = rt::PaletteColor(12);

std::vector<Example> Examples() {
    return {
        // The method's worked example of the general case.
        {"general", Case::General, {"50", "0", "N", "20", "0", "N", "30", "0", "W"},
         {{&vizat4::Label21, "22"}, {&vizat4::Label22, "47.7'"}, {&vizat4::Label41, "N"},
          {&vizat4::Label49, "S(x) = 706"}, {&vizat4::Label32, "62"}, {&vizat4::Label30, "47.7'"},
          {&vizat4::Label44, "90 + x - Ш"}, {&vizat4::Label35, "49"}, {&vizat4::Label33, "20.4'"},
          {&vizat4::Label43, "SW"}, {&vizat4::Label38, "51"}, {&vizat4::Label36, "43.7'"},
          // typed angles echoed as typed
          {&vizat4::Label23, "50"}, {&vizat4::Label24, "0'"}, {&vizat4::Label42, "N"},
          {&vizat4::Label18, "20"}, {&vizat4::Label26, "0'"}, {&vizat4::Label39, "N"},
          {&vizat4::Label19, "30"}, {&vizat4::Label20, "0'"}, {&vizat4::Label40, "W"}},
         kConditionGeneral, kDarkRed},
        // The method's example of t of 90 or more: the x row shows 180 - x.
        {"general_t_over_90", Case::General, {"40", "0", "N", "30", "0", "N", "100", "0", "W"},
         {{&vizat4::Label21, "106"}, {&vizat4::Label22, "44.3'"}, {&vizat4::Label32, "156"},
          {&vizat4::Label30, "44.3'"}, {&vizat4::Label35, "60"}, {&vizat4::Label33, "38.6'"},
          {&vizat4::Label43, "NW"}, {&vizat4::Label38, "11"}, {&vizat4::Label36, "54'"}},
         kConditionGeneral, kDarkRed},
        // t = 90 with same names.
        {"hour_angle_90_same_names", Case::HourAngle90, {"50", "0", "N", "20", "0", "N", "90", "0", "W"},
         {{&vizat4::Label45, "p = 70"}, {&vizat4::Label58, "0'"}, {&vizat4::Label60, "= 90 - "},
          {&vizat4::Label44, "y = "}, {&vizat4::Label35, "76"}, {&vizat4::Label33, "50'"},
          {&vizat4::Label43, "NW"}, {&vizat4::Label38, "15"}, {&vizat4::Label36, "11.3'"},
          // the x row and the degrees of y stay empty
          {&vizat4::Label21, ""}, {&vizat4::Label22, ""}, {&vizat4::Label32, ""}, {&vizat4::Label46, ""}},
         kConditionHourAngle90, kDarkRed},
        // t = 90 with contrary names: the same A, named SE, and h of the same size below
        // the horizon.
        {"hour_angle_90_contrary_names", Case::HourAngle90, {"50", "0", "N", "20", "0", "S", "90", "0", "E"},
         {{&vizat4::Label35, "76"}, {&vizat4::Label33, "50'"}, {&vizat4::Label43, "SE"},
          {&vizat4::Label38, "-15"}, {&vizat4::Label36, "11.3'"}},
         kConditionHourAngle90, kDarkRed},
        // x = φ whose whole degrees match: the confirmation keeps the condition's colour.
        {"x_equals_latitude", Case::XEqualsLatitude, {"50", "30", "N", "40", "0", "N", "46", "14", "W"},
         {{&vizat4::Label21, "50"}, {&vizat4::Label22, "29.8'"}, {&vizat4::Label41, "N"},
          {&vizat4::Label15, "p"}, {&vizat4::Label32, "33"}, {&vizat4::Label30, "35.4'"},
          {&vizat4::Label44, "= 90 - h"}, {&vizat4::Label35, "90"}, {&vizat4::Label33, "00'"},
          {&vizat4::Label43, "SW"}, {&vizat4::Label38, "56"}, {&vizat4::Label36, "24.6'"}},
         QStringLiteral("Условие: х = широте !"), kDarkRed},
        // x = φ whose whole degrees differ: an error, and the rows are still written.
        {"x_not_latitude", Case::XEqualsLatitude, {"50", "0", "N", "40", "0", "N", "45", "14", "W"},
         {{&vizat4::Label21, "49"}, {&vizat4::Label22, "59.7'"}, {&vizat4::Label35, "90"},
          {&vizat4::Label43, "SW"}},
         QStringLiteral("Угол Х не равен широте! Ошибка!"), kRed},
    };
}

class WorkedExample : public Vizat4Test, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExample, FillsTheGrid) {
    const Example& e = GetParam();
    vizat4& f = OpenCase(e.c);
    TypeInputs(f, e.in);
    Compute(f, e.c);
    for (const auto& [cell, text] : e.cells)
        EXPECT_EQ((f.*cell).Caption(), text) << (f.*cell).Caption().toStdString() << " != " << text.toStdString();
    EXPECT_EQ(f.Label56.Caption(), e.status);
    EXPECT_EQ(f.Label56.ForeColor(), e.statusColor);
    EXPECT_DOUBLE_EQ(f.Label56.Left(), CentredLeft(f));
    EXPECT_EQ(ComputeButton(f, e.c).Caption(), QStringLiteral("Вычислить А и h"));
}

INSTANTIATE_TEST_SUITE_P(Vizat4, WorkedExample, ::testing::ValuesIn(Examples()),
                         rt::testing::RowName{});

// Table values of the general example: T and S of the typed angles and the sums.
TEST_F(Vizat4Test, GeneralCaseWritesTheTableValuesBehindTheirPrefixes) {
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, {"50", "0", "N", "20", "0", "N", "30", "0", "W"});
    Compute(f, Case::General);
    const double tDec = modMat::FuncT(20), sHa = modMat::FuncS(30), tHa = modMat::FuncT(30);
    EXPECT_EQ(f.Label45.Caption(), "T(s) = " + rt::Str(tDec));
    EXPECT_EQ(f.Label46.Caption(), "S(t) = " + rt::Str(sHa));
    EXPECT_EQ(f.Label48.Caption(), "T(t) = " + rt::Str(tHa));
    EXPECT_EQ(f.Label47.Caption(), "T(x) = " + rt::Str(tDec + sHa));
    EXPECT_EQ(f.Label50.Caption(), "T(p) = " + rt::Str(tHa - 706));
    // T(A) = T(p) + S(y), T(h) = T(y) - S(A), with y as the form holds it
    const double sy = modMat::FuncS(f.ugolY), ty = modMat::FuncT(f.ugolY);
    EXPECT_EQ(f.Label51.Caption(), "S(y) = " + rt::Str(sy));
    EXPECT_EQ(f.Label53.Caption(), "T(y) = " + rt::Str(ty));
    EXPECT_EQ(f.Label52.Caption(), "T(A) = " + rt::Str(tHa - 706 + sy));
    EXPECT_EQ(f.Label54.Caption(), "S(A) = " + rt::Str(f.azimS));
    EXPECT_EQ(f.Label55.Caption(), "T(h) = " + rt::Str(ty - f.azimS));
}

}  // namespace
