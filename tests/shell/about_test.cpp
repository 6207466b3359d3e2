// The about box: shown once however often it is asked for, let go when dismissed.
#include <QTest>

#include "mt.h"
#include "runtime/testing/testing.h"
#include "spr.h"

using rt::testing::Harness;

namespace {

const QString kAbout = QStringLiteral(
    "Мореходные таблицы являются электронным навигационным и учебным пособием. Версия 1.0.0.\r\n"
    "Они разработаны на основе МТ-63, МТ-75 и МТ-2000 и в отличие от них позволяют автоматизировать "
    "процесс решения астрономических и навигационных задач вплоть до распечатки результатов на принтере.\r\n"
    "ВИЗАТ-3Э являются здесь самостоятельной программой, выполняющей свои задачи автономно.\r\n"
    "Замечания по работе программы направляйте автору на E-mail.");

mt& ShownTitle() {
    mt& f = rt::form<mt>();
    f.Show();
    return f;
}

TEST(AboutBox, AboutPictureShowsTheTextAndTheCreditLine) {
    Harness h;
    mt& t = ShownTitle();
    rt::testing::Press(t.Image3);
    EXPECT_TRUE(t.Image6.Visible());
    EXPECT_FALSE(rt::loaded<spr>());
    rt::testing::Release(t.Image3);
    ASSERT_TRUE(rt::loaded<spr>());
    spr& box = rt::form<spr>();
    EXPECT_TRUE(box.Visible());
    EXPECT_TRUE(t.Image3.Visible());
    EXPECT_FALSE(t.Image6.Visible());
    EXPECT_EQ(box.Label2.Caption(), kAbout);
    EXPECT_FALSE(box.Label3.Caption().isEmpty());
    EXPECT_EQ(box.Label3.ForeColor(), rt::RGB(0, 0, 255));
    EXPECT_DOUBLE_EQ(box.Label3.Left(), box.Width() / 2 - box.Label3.Width() / 2);
    EXPECT_TRUE(t.Visible());  // not modal: the title window stays usable
    EXPECT_TRUE(h.world.boxes.empty());
}

TEST(AboutBox, AskingAgainShowsTheSameBoxOnce) {
    Harness h;
    mt& t = ShownTitle();
    rt::testing::Click(t.Image3);
    spr* first = &rt::form<spr>();
    rt::testing::Click(t.Image3);
    rt::testing::Click(t.Image3, Qt::RightButton);
    EXPECT_EQ(&rt::form<spr>(), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->Label2.Caption(), kAbout);
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<spr*>(w) && w->isVisible()) ++boxes;
    EXPECT_EQ(boxes, 1);
}

// "Ok" and the close box both let the box go; the next one starts from its design.
TEST(AboutBox, OkAndCloseBoxLetTheBoxGo) {
    Harness h;
    mt& t = ShownTitle();
    rt::testing::Click(t.Image3);
    rt::testing::ClickButton(rt::form<spr>().Command1);
    rt::testing::Flush();
    EXPECT_FALSE(rt::loaded<spr>());
    EXPECT_TRUE(t.Visible());

    rt::testing::Click(t.Image3);
    spr& box = rt::form<spr>();
    EXPECT_TRUE(box.Visible());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, rt::CaptionLayoutOf(box).closeButton.center());
    rt::testing::Flush();
    EXPECT_FALSE(rt::loaded<spr>());
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_EQ(h.world.ends, 0);
}

}  // namespace
