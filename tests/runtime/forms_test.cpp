// Forms and controls of the runtime, driven as a user would.
#include <QSignalSpy>

#include "runtime/testing/testing.h"

using namespace rt;
using rt::testing::Harness;

namespace {

class SampleForm : public Form {
public:
    SampleForm() {
        SetCaption(QStringLiteral("Проба"));
        SetSize(6000, 4500);
        Label1.Move(150, 150);
        Label1.SetAutoSize(true);
        Label1.SetCaption(QStringLiteral("Широта"));
        Text1.Move(150, 600, 1200, 315);
        Text1.KeyPress = [this](int& k) { ++keyPresses; if (k == 'x') k = 0; if (k == 'a') k = 'A'; };
        Image1.Move(1500, 1500, 600, 600);
        Image2.Move(1500, 1500, 700, 700);
        Image2.SetVisible(false);
        Image1.MouseDown = [this](int, int, double, double) { Image1.SetVisible(false); Image2.SetVisible(true); };
        Image1.MouseUp = [this](int, int, double, double) { Image1.SetVisible(true); Image2.SetVisible(false); ++releases; };
        Combo1.Move(3000, 150, 1500, 300);
        Combo1.Click = [this] { ++comboClicks; };
    }
    void Load() override { ++loads; }
    bool QueryUnload(int) override { return cancelClose; }
    void Unload() override { ++unloads; }

    Label Label1{this};
    TextBox Text1{this};
    Image Image1{this};
    Image Image2{this};
    ComboBox Combo1{this};
    int loads = 0, unloads = 0, keyPresses = 0, releases = 0, comboClicks = 0;
    bool cancelClose = false;
};

TEST(Forms, FirstTouchLoadsAndUnloadLetsGo) {
    Harness h;
    EXPECT_FALSE(loaded<SampleForm>());
    form<SampleForm>().Text1.SetText("1");
    EXPECT_TRUE(loaded<SampleForm>());
    EXPECT_EQ(form<SampleForm>().loads, 1);
    Unload(form<SampleForm>());
    EXPECT_FALSE(loaded<SampleForm>());
    // The next touch starts from the design state
    EXPECT_EQ(form<SampleForm>().Text1.Text(), QString());
}

TEST(Forms, QueryUnloadCancelsTheClosing) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Show();
    f.cancelClose = true;
    f.close();
    EXPECT_TRUE(loaded<SampleForm>());
    EXPECT_EQ(f.unloads, 0);
    f.cancelClose = false;
    f.close();
    EXPECT_FALSE(loaded<SampleForm>());
}

TEST(Forms, OuterSizeAndControlPlacesInTwips) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    EXPECT_EQ(f.width(), 400);
    EXPECT_EQ(f.height(), 300);
    EXPECT_EQ(f.Client()->geometry(), QRect(4, 23, 392, 273));
    EXPECT_EQ(f.Label1.Widget()->pos(), QPoint(10, 10));
    EXPECT_GT(f.Label1.Width(), 0);
}

TEST(Controls, KeyPressCanReplaceOrDropTheKey) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    rt::testing::Type(&f.Text1, QStringLiteral("axbЖ"));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("AbЖ"));
    EXPECT_EQ(f.keyPresses, 4);
}

TEST(Controls, ReleaseGoesToThePressedPictureEvenWhenHidden) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Show();
    rt::testing::Press(f.Image1);
    EXPECT_FALSE(f.Image1.Visible());
    EXPECT_TRUE(f.Image2.Visible());
    rt::testing::ReleaseOver(&f.Image2);
    EXPECT_EQ(f.releases, 1);
    EXPECT_TRUE(f.Image1.Visible());
}

TEST(Controls, ComboPickByCodeRunsClickAndEmptyingRunsNothing) {
    Harness h;
    SampleForm& f = form<SampleForm>();
    f.Combo1.AddItem("A");
    f.Combo1.AddItem("B");
    f.Combo1.SetListIndex(1);
    EXPECT_EQ(f.comboClicks, 1);
    EXPECT_EQ(f.Combo1.Text(), "B");
    f.Combo1.SetListIndex(-1);
    EXPECT_EQ(f.comboClicks, 1);
    EXPECT_EQ(f.Combo1.Text(), QString());
    rt::testing::Pick(f.Combo1, 0);
    EXPECT_EQ(f.comboClicks, 2);
}

}  // namespace
