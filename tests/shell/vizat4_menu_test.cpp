// The task menu's three entries of the altitude worksheet: each adapts the worksheet
// to its case, shows it and hides the menu; closing the worksheet comes back.
#include <QTest>

#include "mt.h"
#include "runtime/testing/testing.h"
#include "vizat2.h"
#include "vizat4.h"

using rt::testing::Harness;

namespace {

vizat2& OpenMenu() {
    mt& t = rt::form<mt>();
    t.Show();
    rt::testing::Click(t.Label5);
    return rt::form<vizat2>();
}

void ClickCloseBox(rt::Form& f) {
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, rt::CaptionLayoutOf(f).closeButton.center());
}

struct Entry {
    const char* name;
    rt::Label vizat2::*label;
    QString condition;
    rt::CommandButton vizat4::*button;
};

const Entry kEntries[] = {
    {"general", &vizat2::Label3, QStringLiteral("Условие: t <> 90 градусов и Х <> широте"), &vizat4::Command1},
    {"hour_angle_90", &vizat2::Label5, QStringLiteral("Условие: t = 90 градусов"), &vizat4::Command4},
    {"x_equals_latitude", &vizat2::Label6, QStringLiteral("Условие: Х = широте"), &vizat4::Command5},
};

void ExpectAdaptedTo(vizat4& f, const Entry& e) {
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Label56.Caption(), e.condition);
    EXPECT_EQ(f.Label56.ForeColor(), rt::PaletteColor(4));
    EXPECT_DOUBLE_EQ(f.Label56.Left(), f.Width() / 2 - f.Label56.Width() / 2);
    for (rt::CommandButton vizat4::*b : {&vizat4::Command1, &vizat4::Command4, &vizat4::Command5})
        EXPECT_EQ((f.*b).Visible(), b == e.button) << e.name;
}

TEST(AltitudeEntries, EachAdaptsTheWorksheetToItsCase) {
    Harness h;
    vizat2& m = OpenMenu();
    for (const Entry& e : kEntries) {
        rt::testing::Click(m.*e.label);
        ASSERT_TRUE(rt::loaded<vizat4>()) << e.name;
        ExpectAdaptedTo(rt::form<vizat4>(), e);
        EXPECT_FALSE(m.Visible());
        ClickCloseBox(rt::form<vizat4>());
        EXPECT_FALSE(rt::loaded<vizat4>());
        EXPECT_TRUE(m.Visible());
    }
}

// Whatever the previous opening did, the next one shows exactly its own button.
TEST(AltitudeEntries, EveryOrderOfOpeningsLeavesOneComputeButton) {
    Harness h;
    vizat2& m = OpenMenu();
    for (const Entry& first : kEntries)
        for (const Entry& second : kEntries) {
            rt::testing::Click(m.*first.label);
            ClickCloseBox(rt::form<vizat4>());
            rt::testing::Click(m.*second.label);
            ExpectAdaptedTo(rt::form<vizat4>(), second);
            ClickCloseBox(rt::form<vizat4>());
        }
}

// The whole road: menu, the t = 90 case computed, the worksheet closed, the case
// opened again from its design state.
TEST(AltitudeEntries, HourAngleCaseComputesAndReopensFresh) {
    Harness h;
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label5);
    vizat4& f = rt::form<vizat4>();
    const std::pair<rt::TextBox*, QString> typed[] = {{&f.Text1, "50"}, {&f.Text2, "0"}, {&f.Text3, "n"},
                                                      {&f.Text4, "20"}, {&f.Text5, "0"}, {&f.Text6, "n"},
                                                      {&f.Text7, "90"}, {&f.Text8, "0"}, {&f.Text9, "w"}};
    for (auto [box, text] : typed) rt::testing::Type(box, text);
    rt::testing::ClickButton(f.Command4);
    EXPECT_EQ(f.Label35.Caption(), "76");
    EXPECT_EQ(f.Label43.Caption(), "NW");
    EXPECT_TRUE(f.Label57.Visible());
    ClickCloseBox(f);
    EXPECT_TRUE(m.Visible());
    rt::testing::Click(m.Label5);
    vizat4& again = rt::form<vizat4>();
    EXPECT_FALSE(again.Label57.Visible());
    EXPECT_TRUE(again.Label35.Caption().isEmpty());
    EXPECT_EQ(again.Label56.Caption(), QStringLiteral("Условие: t = 90 градусов"));
}

}  // namespace
