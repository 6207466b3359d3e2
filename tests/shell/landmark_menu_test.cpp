// The task menu's entries of the azimuth-and-distance worksheet (three) and of the
// coordinates worksheet (two): each adapts its worksheet, shows it and hides the menu;
// closing the worksheet comes back, and the next opening starts from the design.
#include "../worksheets/landmark_support.h"
#include "menu_support.h"

using landmark_test::ExpectDesign;
using landmark_test::ExpectFromLandmark;
using rt::testing::Harness;

namespace {

void TypeInto(std::initializer_list<std::pair<rt::TextBox*, QString>> typed) {
    for (auto [box, text] : typed) rt::testing::Type(box, text);
}

const QString kComputeA = QStringLiteral("Вычислить А и D");

TEST(LandmarkEntries, AzimuthDistanceOpensTheWorksheetAsDesigned) {
    Harness h;
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label1);
    ASSERT_TRUE(rt::loaded<vizat5>());
    vizat5& f = rt::form<vizat5>();
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(m.Visible());
    ExpectDesign(f);
    ClickCloseBox(f);
    EXPECT_FALSE(rt::loaded<vizat5>());
    EXPECT_TRUE(m.Visible());
}

TEST(LandmarkEntries, FromLandmarkThenAzimuthDistanceComesBackToTheDesign) {
    Harness h;
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label8);
    vizat5& q = rt::form<vizat5>();
    ExpectFromLandmark(q);
    EXPECT_EQ(q.Label1.Left(), 1260);  // not centred again
    ClickCloseBox(q);
    ASSERT_TRUE(m.Visible());
    rt::testing::Click(m.Label1);
    ExpectDesign(rt::form<vizat5>());
}

TEST(LandmarkEntries, CorrectedEntryLeavesOnlyItsButton) {
    Harness h;
    rt::SetDecimalSeparator('.');
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label7);
    vizat5& c = rt::form<vizat5>();
    EXPECT_FALSE(c.Command1.Visible());
    EXPECT_TRUE(c.Command4.Visible());
    EXPECT_EQ(c.Command4.Caption(), kComputeA);
    EXPECT_EQ(c.Label56.Caption(), QStringLiteral("с введением поправок в сферические расстояние и азимут"));
    EXPECT_EQ(c.Label56.ForeColor(), rt::PaletteColor(4));
    EXPECT_DOUBLE_EQ(c.Label56.Left(), c.Width() / 2 - c.Label56.Width() / 2);
    // it computes: 35° 40' N 10° 30' W to 40° 15' N 5° 20' E
    TypeInto({{&c.Text1, "35"}, {&c.Text2, "40"}, {&c.Text3, "n"}, {&c.Text4, "10"}, {&c.Text5, "30"},
              {&c.Text6, "w"}, {&c.Text7, "40"}, {&c.Text8, "15"}, {&c.Text9, "n"}, {&c.Text10, "5"},
              {&c.Text11, "20"}, {&c.Text12, "e"}});
    rt::testing::ClickButton(c.Command4);
    EXPECT_EQ(c.Label61.Caption(), QStringLiteral("Dг = 1477.79 км  + 1.14 км  = 798.6 миль"));
    ClickCloseBox(c);
    // the next opening of the spherical task has no trace of it
    rt::testing::Click(m.Label1);
    vizat5& a = rt::form<vizat5>();
    ExpectDesign(a);
    EXPECT_EQ(a.Label61.Caption(), QString());
    EXPECT_EQ(a.Label14.ToolTip(), QStringLiteral("Широта корабля или места с поправкой"));
    rt::SetDecimalSeparator(QChar('\0'));
}

TEST(LandmarkEntries, ObserverThenLandmarkCoordinatesComesBackToTheDesign) {
    Harness h;
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label10);
    ASSERT_TRUE(rt::loaded<vizat3>());
    vizat3& o = rt::form<vizat3>();
    EXPECT_TRUE(o.Visible());
    EXPECT_FALSE(m.Visible());
    EXPECT_EQ(o.Label1.Caption(), QStringLiteral("Вычисление координат наблюдателя по Q и D от ориентира"));
    EXPECT_DOUBLE_EQ(o.Label1.Left(), o.Width() / 2 - o.Label1.Width() / 2);
    EXPECT_EQ(o.Label16.Caption(), "Q");
    EXPECT_EQ(o.Label8.Caption(), "j");
    EXPECT_EQ(o.Label61.Caption(), "l");
    EXPECT_EQ(o.Label10.Caption(), QStringLiteral("Азимут от ориентира в градусах, минутах"));
    EXPECT_EQ(o.Label56.Caption(), QString());
    ClickCloseBox(o);
    EXPECT_FALSE(rt::loaded<vizat3>());
    ASSERT_TRUE(m.Visible());
    rt::testing::Click(m.Label9);
    vizat3& f = rt::form<vizat3>();
    EXPECT_TRUE(f.Visible());
    ExpectDesign(f);
}

TEST(LandmarkEntries, LandmarkCoordinatesComputeAndCloseBackToTheMenu) {
    Harness h;
    rt::SetDecimalSeparator('.');
    vizat2& m = OpenMenu();
    rt::testing::Click(m.Label9);
    vizat3& f = rt::form<vizat3>();
    TypeInto({{&f.Text1, "35"}, {&f.Text2, "40"}, {&f.Text3, "n"}, {&f.Text4, "10"}, {&f.Text5, "30"},
              {&f.Text6, "w"}, {&f.Text7, "65"}, {&f.Text8, "8.1"}, {&f.Text10, "797.9"}});
    rt::testing::ClickButton(f.Command1);
    EXPECT_EQ(f.Label70.Caption(), "= 40 gr 15.1' N");
    EXPECT_EQ(f.Label71.Caption(), "= 5 gr 20' E");
    ClickCloseBox(f);
    EXPECT_FALSE(rt::loaded<vizat3>());
    EXPECT_TRUE(m.Visible());
    rt::SetDecimalSeparator(QChar('\0'));
}

}  // namespace
