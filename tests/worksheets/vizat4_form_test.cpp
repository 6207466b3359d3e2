// The worksheet's form: design state, letter boxes, azimuth names, clearing,
// printing and closing.
#include "runtime/forms/print.h"
#include "tests/support/printer_server.h"
#include "vizat4_support.h"

using namespace vizat4_test;

namespace {

const rt::ColorRef kDarkRed = rt::PaletteColor(4);

std::vector<rt::Label*> Cells(vizat4& f) {
    return {&f.Label18, &f.Label19, &f.Label20, &f.Label21, &f.Label22, &f.Label23, &f.Label24, &f.Label26,
            &f.Label30, &f.Label32, &f.Label33, &f.Label35, &f.Label36, &f.Label38, &f.Label39, &f.Label40,
            &f.Label41, &f.Label42, &f.Label43, &f.Label44, &f.Label45, &f.Label46, &f.Label47, &f.Label48,
            &f.Label49, &f.Label50, &f.Label51, &f.Label52, &f.Label53, &f.Label54, &f.Label55, &f.Label58,
            &f.Label60};
}

std::vector<rt::Label*> Extras(vizat4& f) { return {&f.Label57, &f.Label58, &f.Label59, &f.Label60, &f.Label61}; }

void ExpectDesignState(vizat4& f) {
    for (rt::Label* cell : Cells(f)) EXPECT_TRUE(cell->Caption().isEmpty()) << cell->Caption().toStdString();
    for (rt::Label* extra : Extras(f)) EXPECT_FALSE(extra->Visible());
    EXPECT_EQ(f.Label15.Caption(), "y");
    EXPECT_EQ(f.Label11.Caption(), "d");
    EXPECT_EQ(f.Label14.Caption(), "j");
    for (rt::Label* mark : {&f.Label25, &f.Label27, &f.Label28, &f.Label29, &f.Label31, &f.Label34, &f.Label37})
        EXPECT_EQ(mark->Caption(), "o");
    for (rt::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9})
        EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_EQ(f.shirot, 0);
    EXPECT_EQ(f.chasug, 0);
}

TEST_F(Vizat4Test, LoadsInItsDesignState) {
    vizat4& f = rt::form<vizat4>();
    ExpectDesignState(f);
    EXPECT_EQ(f.Caption(), QStringLiteral("ВИЗАТ-3Э. Мореходные таблицы \"Варлинг-2008\""));
    EXPECT_EQ(f.Label1.Caption(), QStringLiteral("Вычисление высот и азимутов светил"));
    EXPECT_TRUE(f.Label56.Caption().isEmpty());
    EXPECT_EQ(f.Label56.ForeColor(), rt::PaletteColor(12));
    EXPECT_DOUBLE_EQ(f.Label56.Left(), f.Width() / 2);
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_FALSE(f.Command5.Visible());
    for (rt::CommandButton* b : {&f.Command1, &f.Command4, &f.Command5})
        EXPECT_EQ(b->Caption(), QStringLiteral("Вычислить А и h"));
    // Greek titles through the Symbol mapping
    EXPECT_EQ(f.Label11.text(), QStringLiteral("δ"));
    EXPECT_EQ(f.Label14.text(), QStringLiteral("φ"));
    EXPECT_EQ(f.Label59.text(), QStringLiteral("φ"));
}

using Keys = worksheet_test::KeyCase<vizat4>;
class LetterBoxes : public Vizat4Test, public ::testing::WithParamInterface<Keys> {};

TEST_P(LetterBoxes, AdmitTheirLettersUpperCased) { ExpectKeys(OpenCase(Case::General), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Vizat4, LetterBoxes,
    ::testing::Values(Keys{"latitude_n", &vizat4::Text3, "n", "N"},
                      Keys{"latitude_s", &vizat4::Text3, "S", "S"},
                      Keys{"latitude_refuses_e", &vizat4::Text3, "e", ""},
                      Keys{"latitude_refuses_digit", &vizat4::Text3, "1", ""},
                      Keys{"latitude_refuses_cyrillic", &vizat4::Text3, QStringLiteral("Ы"), ""},
                      Keys{"latitude_backspace", &vizat4::Text3, "n\bs", "S"},
                      Keys{"latitude_one_letter", &vizat4::Text3, "ns", "N"},
                      Keys{"declination_s", &vizat4::Text6, "s", "S"},
                      Keys{"declination_refuses_w", &vizat4::Text6, "w", ""},
                      Keys{"hour_angle_w", &vizat4::Text9, "w", "W"},
                      Keys{"hour_angle_e", &vizat4::Text9, "E", "E"},
                      Keys{"hour_angle_refuses_n", &vizat4::Text9, "n", ""},
                      Keys{"hour_angle_refuses_cyrillic", &vizat4::Text9, QStringLiteral("в"), ""},
                      // the number boxes take four characters and any of them
                      Keys{"degrees_four_characters", &vizat4::Text1, "12345", "1234"},
                      Keys{"minutes_four_characters", &vizat4::Text8, "59.95", "59.9"}),
    rt::testing::RowName{});

struct Naming {
    const char* name;
    Case c;
    Inputs in;
    QString azimuth;
};

class AzimuthName : public Vizat4Test, public ::testing::WithParamInterface<Naming> {};

TEST_P(AzimuthName, FollowsTheLettersOfTheCase) {
    const Naming& n = GetParam();
    vizat4& f = OpenCase(n.c);
    TypeInputs(f, n.in);
    Compute(f, n.c);
    EXPECT_EQ(f.Label43.Caption(), n.azimuth);
}

INSTANTIATE_TEST_SUITE_P(
    Vizat4, AzimuthName,
    ::testing::Values(
        // general: same names, x (22.8) below φ: the contrary of the latitude's letter
        Naming{"general_x_below_latitude", Case::General, {"50", "0", "N", "20", "0", "N", "30", "0", "W"}, "SW"},
        // same names, x above φ: the latitude's own letter
        Naming{"general_x_above_latitude", Case::General, {"10", "0", "N", "20", "0", "N", "30", "0", "W"}, "NW"},
        Naming{"general_south_x_above", Case::General, {"10", "0", "S", "20", "0", "S", "30", "0", "E"}, "SE"},
        // contrary names: the contrary of the latitude's letter, whatever x is
        Naming{"general_contrary_x_above", Case::General, {"10", "0", "N", "20", "0", "S", "30", "0", "W"}, "SW"},
        Naming{"general_contrary_south", Case::General, {"50", "0", "S", "20", "0", "N", "30", "0", "E"}, "NE"},
        Naming{"hour_angle_90_south_same", Case::HourAngle90, {"50", "0", "S", "20", "0", "S", "90", "0", "E"}, "SE"},
        Naming{"hour_angle_90_contrary_south", Case::HourAngle90, {"50", "0", "S", "20", "0", "N", "90", "0", "W"},
               "NW"},
        // x = φ: always the contrary of the latitude's letter, the declination's plays no part
        Naming{"x_equals_latitude_south", Case::XEqualsLatitude, {"50", "30", "S", "40", "0", "N", "46", "14", "E"},
               "NE"}),
    rt::testing::RowName{});

// A latitude letter left empty gives no answer at all: not the name of the last click,
// nor an altitude of the other hemisphere (both letters empty once counted as the same
// names).
TEST_F(Vizat4Test, EmptyLatitudeLetterGivesNoAnswer) {
    struct Row {
        Case c;
        Inputs in;  // the second click: latitude letter empty
    };
    const Row rows[] = {
        {Case::General, {"50", "0", "", "20", "0", "", "30", "0", "W"}},
        {Case::General, {"50", "0", "", "20", "0", "N", "30", "0", "W"}},
        {Case::HourAngle90, {"50", "0", "", "20", "0", "N", "90", "0", "W"}},
    };
    for (const Row& r : rows) {
        vizat4& f = OpenCase(r.c);
        Inputs first = r.in;
        first.latLetter = "N";
        first.decLetter = "S";
        TypeInputs(f, first);
        Compute(f, r.c);
        EXPECT_FALSE(f.Label43.Caption().isEmpty());
        TypeInputs(f, r.in);
        Compute(f, r.c);
        EXPECT_TRUE(f.Label43.Caption().isEmpty());
        EXPECT_TRUE(f.Label42.Caption().isEmpty());  // echoed empty
        EXPECT_EQ(f.Label56.Caption(), QStringLiteral("Вы не ввели наименования величин!"));
        EXPECT_EQ(f.Label56.ForeColor(), rt::PaletteColor(12));
        EXPECT_TRUE(f.Label38.Caption().isEmpty());
        EXPECT_TRUE(f.Label36.Caption().isEmpty());
        rt::Unload(f);
    }
}

// Contrary names: y = 90 + x + φ, reduced by 180 from 180 on (90 + 22.8 + 80).
TEST_F(Vizat4Test, GeneralCaseReducesYBy180) {
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, {"80", "0", "N", "20", "0", "S", "30", "0", "W"});
    Compute(f, Case::General);
    EXPECT_EQ(f.Label44.Caption(), QStringLiteral("90 + x + Ш"));
    EXPECT_EQ(f.Label32.Caption(), "12");
    EXPECT_EQ(f.Label30.Caption(), "47.7'");
    // y beyond 180: the body is below the horizon
    EXPECT_TRUE(f.Label38.Caption().startsWith('-')) << f.Label38.Caption().toStdString();
}

TEST_F(Vizat4Test, ClearFormEmptiesBoxesAndStatusButKeepsTheGrid) {
    vizat4& f = OpenCase(Case::HourAngle90);
    TypeInputs(f, {"50", "0", "N", "20", "0", "N", "90", "0", "W"});
    Compute(f, Case::HourAngle90);
    rt::testing::ClickButton(f.Command2);
    for (rt::TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9})
        EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_TRUE(f.Label56.Caption().isEmpty());
    EXPECT_EQ(f.Label35.Caption(), "76");
    EXPECT_EQ(f.Label45.Caption(), "p = 70");
    for (rt::Label* extra : Extras(f)) EXPECT_TRUE(extra->Visible());
    EXPECT_TRUE(f.Command4.Visible());
    EXPECT_FALSE(f.Command1.Visible());
}

// Whether any pixel of a rectangle of the page has the colour.
bool HasColour(const QImage& page, const QRect& r, const QColor& colour) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (page.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
}

bool Plain(const QImage& page, const QRect& r, const QColor& background) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (page.pixelColor(x, y).rgb() != background.rgb()) return false;
    return true;
}

TEST_F(Vizat4Test, PrintTableShowsOnlyTheGridAndTheStatusLine) {
    vizat4& f = OpenCase(Case::General);
    TypeInputs(f, {"50", "0", "N", "20", "0", "N", "30", "0", "W"});
    Compute(f, Case::General);
    rt::testing::ClickButton(f.Command3);
    ASSERT_EQ(h.world.printed.size(), 1u);
    const QImage& page = h.world.printed[0];
    ASSERT_EQ(page.size(), f.Client()->size());
    const QColor background = rt::SysQColor(rt::COLOR_ACTIVEBORDER);
    // heading, inputs and buttons are not on the page
    EXPECT_FALSE(HasColour(page, f.Label1.QLabel::geometry(), rt::ToQColor(rt::PaletteColor(9))));
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Text1, &f.Text5, &f.Text9, &f.Label2, &f.Label10,
                                                              &f.Command1, &f.Command2, &f.Command3})
        EXPECT_TRUE(Plain(page, c->Widget()->geometry(), background));
    // the status line in its dark red, the grid's rules and its results are
    EXPECT_TRUE(HasColour(page, f.Label56.QLabel::geometry(), rt::ToQColor(kDarkRed)));
    EXPECT_TRUE(HasColour(page, QRect(rt::Px(4000), rt::Px(1440), 1, 1), Qt::black));
    EXPECT_TRUE(HasColour(page, f.Label38.QLabel::geometry(), Qt::black));
    EXPECT_TRUE(HasColour(page, f.Label55.QLabel::geometry(), Qt::black));
    // afterwards the form is as before: only the case's own compute button
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Label2, &f.Label10, &f.Text1, &f.Text9,
                                                              &f.Command1, &f.Command2, &f.Command3})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_FALSE(f.Command5.Visible());
}

TEST_F(Vizat4Test, PrintTableInTheHourAngleCaseKeepsItsButtonAndExtras) {
    vizat4& f = OpenCase(Case::HourAngle90);
    TypeInputs(f, {"50", "0", "N", "20", "0", "N", "90", "0", "W"});
    Compute(f, Case::HourAngle90);
    rt::testing::ClickButton(f.Command3);
    ASSERT_EQ(h.world.printed.size(), 1u);
    EXPECT_TRUE(HasColour(h.world.printed[0], f.Label58.QLabel::geometry(), Qt::black));
    EXPECT_TRUE(f.Command4.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command5.Visible());
    for (rt::Label* extra : Extras(f)) EXPECT_TRUE(extra->Visible());
}

TEST_F(Vizat4Test, PrintTableWithoutAPrinterRestoresTheForm) {
    h.world.printerPresent = false;
    vizat4& f = OpenCase(Case::XEqualsLatitude);
    rt::testing::ClickButton(f.Command3);
    EXPECT_TRUE(h.world.printed.empty());
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Label2, &f.Label9, &f.Text1, &f.Text8,
                                                              &f.Command2, &f.Command3, &f.Command5})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
}

// The real printing path with no printer server: the print statement fails, the form is
// restored, and then a warning box with the tables' title says no printer was reached.
TEST_F(Vizat4Test, PrintTableWithNoPrinterServerSaysSoAfterRestoringTheForm) {
    printer_server::Server none(printer_server::Absent);
    rt::SetPrintHook({});
    vizat4& f = OpenCase(Case::General);  // the worksheet looks its printer up when it is made
    rt::WaitForPrinterAnswer();
    h.world.answers = {rt::vbOK};
    rt::testing::ClickButton(f.Command3);
    for (rt::Control* c : std::initializer_list<rt::Control*>{&f.Label1, &f.Text1, &f.Command1, &f.Command3})
        EXPECT_TRUE(c->Visible());
    EXPECT_FALSE(f.Command4.Visible());
    rt::testing::Flush();
    ASSERT_EQ(h.world.boxes.size(), 1u);
    EXPECT_EQ(h.world.boxes[0].title, QStringLiteral("МТ \"Варлинг-2008\""));
    EXPECT_EQ(h.world.boxes[0].style, rt::vbExclamation);
    EXPECT_TRUE(h.world.boxes[0].prompt.contains(QStringLiteral("принтер")));
    EXPECT_TRUE(h.world.printed.empty());
}

// Closing lets the form go: the next opening starts from the design state.
TEST_F(Vizat4Test, ReopenedFormStartsFromItsDesignState) {
    for (Case c : {Case::HourAngle90, Case::XEqualsLatitude}) {
        vizat4& f = OpenCase(c);
        TypeInputs(f, c == Case::HourAngle90 ? Inputs{"50", "0", "N", "20", "0", "N", "90", "0", "W"}
                                             : Inputs{"50", "30", "N", "40", "0", "N", "46", "14", "W"});
        Compute(f, c);
        f.close();  // the close box
        EXPECT_FALSE(rt::loaded<vizat4>());
        rt::testing::Flush();
        vizat4& again = OpenCase(Case::General);
        ExpectDesignState(again);
        EXPECT_EQ(again.Label56.Caption(), kConditionGeneral);
        EXPECT_TRUE(again.Command1.Visible());
        EXPECT_FALSE(again.Command4.Visible());
        EXPECT_FALSE(again.Command5.Visible());
        rt::Unload(again);
    }
}

}  // namespace
