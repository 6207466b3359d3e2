// The task menu: its entries, the round trip through the table-functions form and
// back to the title window.
#include <QTest>

#include "Worksheet.h"
#include "menu_support.h"
#include "mt.h"
#include "runtime/testing/testing.h"
#include "vizat.h"
#include "vizat2.h"

using rt::testing::Harness;

namespace {



// Look-alike letters: Т, а, х and Х of the entries are Cyrillic, S, a of "S(a)" and t
// Latin.
TEST(TaskMenu, EntriesUseTheirOwnLetters) {
    Harness h;
    vizat2& m = OpenMenu();
    EXPECT_EQ(m.Label2.Caption(), QStringLiteral("Вычисление  \u0422(\u0430) и S(a) по известному углу. "
                                                 "Вычисление угла по \u0422(\u0430) и S(a)"));
    EXPECT_EQ(m.Label3.ToolTip(), QStringLiteral("Условие:   t <> 90 и \u0445 <> широте "));
    EXPECT_EQ(m.Label3.Caption(), QStringLiteral("Вычисление высот и азимутов") + QString(40, ' ') +
                                      QStringLiteral("светил "));
    EXPECT_EQ(m.Label6.Caption(), QStringLiteral("Вычисление высот и азимутов светил при  \u0425, равном широте"));
    EXPECT_EQ(m.Label6.ToolTip(), QStringLiteral("Условие: \u0445 = широте"));
    EXPECT_EQ(m.Label5.ToolTip(), QStringLiteral("Условие: t = 90 градусов"));
}

TEST(TaskMenu, TableFunctionsEntryShowsTheFormAndHidesTheMenu) {
    Harness h;
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label2);
    ASSERT_TRUE(rt::loaded<vizat>());
    EXPECT_TRUE(rt::form<vizat>().Visible());
    EXPECT_FALSE(m.Visible());
    EXPECT_TRUE(rt::loaded<vizat2>());
    EXPECT_FALSE(rt::form<mt>().Visible());
}

// Closing the form shows the menu again; the reopened form starts from its design
// state.
TEST(TaskMenu, ClosedFormReturnsToTheMenuAndReopensFresh) {
    Harness h;
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label2);
    vizat& v = rt::form<vizat>();
    rt::testing::Type(&v.Text1, QStringLiteral("45"));
    rt::testing::ClickButton(v.Command1);
    ASSERT_EQ(v.Text3.Text(), QStringLiteral("3010"));
    ClickCloseBox(v);
    rt::testing::Flush();
    EXPECT_FALSE(rt::loaded<vizat>());
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(rt::form<mt>().Visible());

    rt::testing::Click(m.Label2);
    vizat& again = rt::form<vizat>();
    EXPECT_TRUE(again.Text1.Text().isEmpty());
    EXPECT_TRUE(again.Text3.Text().isEmpty());
    EXPECT_TRUE(again.Label1.Caption().isEmpty());
    EXPECT_EQ(again.angleDeg[0], 0.0);
    EXPECT_TRUE(again.Image4.Visible());
    EXPECT_FALSE(again.Image5.Visible());
    EXPECT_EQ(again.Label9.Caption(), kTableFunctionsHelp);
}

// Closing the menu shows the title window as it was and lets the menu go, without a
// question; the next opening makes the menu anew.
TEST(TaskMenu, ClosedMenuReturnsToTheTitle) {
    Harness h;
    vizat2& m = OpenMenu();
    mt& t = rt::form<mt>();
    rt::testing::Advance(10'000);
    ClickCloseBox(m);
    rt::testing::Flush();
    EXPECT_FALSE(rt::loaded<vizat2>());
    EXPECT_TRUE(t.Visible());
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(t.idleTicks, 10);
    rt::testing::Click(t.Label5);
    EXPECT_TRUE(rt::loaded<vizat2>());
    EXPECT_TRUE(rt::form<vizat2>().Visible());
}

// The status-line centring the worksheet entries use.
TEST(TaskMenu, CentringUsesTheOuterWidths) {
    Harness h;
    vizat2& m = OpenMenu();
    m.Label11.SetCaption(QStringLiteral("Условие: t = 90 градусов"));
    m.Label11.SetAutoSize(true);
    CentreOnForm(m, m.Label11);
    EXPECT_DOUBLE_EQ(m.Label11.Left(), m.Width() / 2 - m.Label11.Width() / 2);
}

}  // namespace
