// The table-functions form, driven through its boxes and buttons.
#include <QPaintEvent>
#include <QTest>

#include "../shell/prog_folder.h"
#include "mt.h"
#include "runtime/system/text.h"
#include "runtime/testing/testing.h"
#include "vizat.h"
#include "vizat2.h"

using rt::testing::Harness;

namespace {

const QString kBadAngle = QStringLiteral("Вы ввели неверные данные!");
const QString kBadValue = QStringLiteral("Вы ввели неправильные данные!");
const QString kNinety = QStringLiteral(
    "Внимание! При а = 90 градусов Т стремится к бесконечности! Вами получены неверные данные Т(а) и S(a)!");

class TableFunctions : public ::testing::Test {
protected:
    void SetUp() override { rt::SetDecimalSeparator('.'); }
    void TearDown() override { rt::SetDecimalSeparator(QChar(0)); }

    Harness h;
    vizat& f = [] () -> vizat& {
        vizat& v = rt::form<vizat>();
        v.Show();
        return v;
    }();

    void Enter(rt::TextBox& box, const QString& text) {
        box.SetText(QString());
        rt::testing::Type(&box, text);
    }
    QString Row1() const {
        return f.Label11.Caption() + '|' + f.Label1.Caption() + '|' + f.Label7.Caption() + '|' + f.Label2.Caption() +
               '|' + f.Label8.Caption();
    }
    QString Row2() const {
        return f.Label10.Caption() + '|' + f.Label14.Caption() + '|' + f.Label15.Caption() + '|' +
               f.Label16.Caption() + '|' + f.Label17.Caption();
    }
    bool ResultLabelsVisible() const {
        for (const rt::Label* l : {&f.Label11, &f.Label1, &f.Label7, &f.Label2, &f.Label8, &f.Label10, &f.Label14,
                                   &f.Label15, &f.Label16, &f.Label17})
            if (!l->Visible()) return false;
        return true;
    }
};

TEST_F(TableFunctions, LoadsWithTheHelpTextAndBoxLimits) {
    EXPECT_EQ(f.Label9.Caption(), kTableFunctionsHelp);
    EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(4));
    EXPECT_TRUE(f.Image4.Visible());
    EXPECT_FALSE(f.Image5.Visible());
    EXPECT_FALSE(f.Image2.Visible());
    EXPECT_FALSE(rt::form<mt>().Visible());
    Enter(f.Text1, QStringLiteral("123456"));
    Enter(f.Text2, QStringLiteral("123456"));
    Enter(f.Text3, QStringLiteral("1234567"));
    Enter(f.Text4, QStringLiteral("1234567"));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("1234"));
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("1234"));
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("12345"));
    EXPECT_EQ(f.Text4.Text(), QStringLiteral("123456"));
}

// S = Round(20000 x Round(log10(1/|cos a|), 5)), T = Round(20000 x Round(log10|tan a|, 5)
// + 70725), with pi taken as 3.14159265358979; values worked out by hand from those
// formulas.
TEST_F(TableFunctions, SAndTOfAnAngle) {
    struct Case {
        const char* degrees;
        const char* minutes;
        const char* s;
        const char* t;
        const char* minutesAfter;
        bool bad;       // "Вы ввели неверные данные!" and the error picture
        bool ninety;    // the 90-degree warning in bright red
    };
    const Case cases[] = {
        {"45", "0", "3010", "70725", "0", false, false},      // 20000 x 0.15051; tan 45 = 1
        {"60", "", "6021", "75496", "0", false, false},       // empty minutes become "0"
        {"30", "30.5", "1294", "66131", "30.5", false, false},
        {"0", "0", "0", "", "0", false, false},               // tan 0 = 0: T has no value
        {"89", "59", "70725", "141450", "59", false, false},
        {"90", "0", "295834", "366559", "0", false, true},    // T above 161500
        {"360", "0", "0", "-213067", "0", true, false},       // reported, yet computed
        {"10", "60", "161", "56498", "60", true, false},      // 11 degrees, reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.degrees) + " " + c.minutes);
        Enter(f.Text1, QString::fromUtf8(c.degrees));
        Enter(f.Text2, QString::fromUtf8(c.minutes));
        rt::testing::ClickButton(f.Command1);
        EXPECT_EQ(f.Text3.Text(), QString::fromUtf8(c.s));
        EXPECT_EQ(f.Text4.Text(), QString::fromUtf8(c.t));
        EXPECT_EQ(f.Text2.Text(), QString::fromUtf8(c.minutesAfter));
        const QString t = *c.t ? QString::fromUtf8(c.t) : QStringLiteral("-∞");
        EXPECT_EQ(Row1(), QStringLiteral("|%1| = S|%2|   = T").arg(QString::fromUtf8(c.s), t));
        EXPECT_EQ(Row2(), QStringLiteral("||||"));
        EXPECT_TRUE(f.Image5.Visible());
        EXPECT_FALSE(f.Image4.Visible());
        EXPECT_EQ(f.Image2.Visible(), c.bad);
        EXPECT_EQ(f.Label1.Visible(), !c.bad);
        if (c.ninety) {
            EXPECT_EQ(f.Label9.Caption(), kNinety);
            EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(12));
        } else {
            EXPECT_EQ(f.Label9.Caption(), c.bad ? kBadAngle : kTableFunctionsHelp);
            EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(4));
        }
    }
}

// Six-digit values near 90 degrees push the labels after them along; ordinary values
// stand at their places.
TEST_F(TableFunctions, LongResultsDoNotRunIntoTheirNeighbours) {
    auto noOverlap = [&] {
        const rt::Label* row[] = {&f.Label1, &f.Label7, &f.Label2, &f.Label8};
        for (int i = 0; i + 1 < 4; ++i)
            if (row[i]->Left() + row[i]->Width() > row[i + 1]->Left()) return false;
        return true;
    };
    Enter(f.Text1, QStringLiteral("90"));
    rt::testing::ClickButton(f.Command1);
    ASSERT_EQ(f.Label1.Caption(), QStringLiteral("295834"));
    EXPECT_TRUE(noOverlap());
    Enter(f.Text1, QStringLiteral("45"));
    rt::testing::ClickButton(f.Command1);
    EXPECT_TRUE(noOverlap());
    EXPECT_DOUBLE_EQ(f.Label7.Left(), 1440);
    EXPECT_DOUBLE_EQ(f.Label8.Left(), 2640);
}

// A degrees or minutes box that is empty or not a number: reported, and S and T stay
// empty (the angle of an earlier click is not used).
TEST_F(TableFunctions, BadAngleLeavesSAndTEmpty) {
    rt::testing::ClickButton(f.Command1);
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("?!"));
    EXPECT_TRUE(f.Text3.Text().isEmpty());
    EXPECT_TRUE(f.Text4.Text().isEmpty());
    EXPECT_EQ(f.Label9.Caption(), kBadAngle);
    EXPECT_TRUE(f.Image2.Visible());

    struct Bad {
        const char* degrees;
        const char* minutes;
    };
    for (const Bad& b : {Bad{"x", "0"}, Bad{"abc", ""}, Bad{"45", "y"}, Bad{"", "0"}}) {
        SCOPED_TRACE(std::string(b.degrees) + " " + b.minutes);
        Enter(f.Text1, QStringLiteral("45"));
        Enter(f.Text2, QStringLiteral("0"));
        rt::testing::ClickButton(f.Command1);
        ASSERT_EQ(f.Text3.Text(), QStringLiteral("3010"));
        rt::testing::ClickButton(f.Command4);  // clearing first makes no difference
        Enter(f.Text1, QString::fromUtf8(b.degrees));
        Enter(f.Text2, QString::fromUtf8(b.minutes));
        rt::testing::ClickButton(f.Command1);
        EXPECT_TRUE(f.Text3.Text().isEmpty());
        EXPECT_TRUE(f.Text4.Text().isEmpty());
        EXPECT_TRUE(f.Label1.Caption().isEmpty());
        EXPECT_TRUE(f.Label2.Caption().isEmpty());
        EXPECT_EQ(f.Label9.Caption(), kBadAngle);
        EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(4));
    }
    // The complaint lasts only for that computation
    Enter(f.Text1, QStringLiteral("45"));
    rt::testing::ClickButton(f.Command1);
    EXPECT_EQ(f.Label9.Caption(), kTableFunctionsHelp);

    // After 90 degrees an empty box gives the complaint, not the 90-degree warning
    Enter(f.Text1, QStringLiteral("90"));
    rt::testing::ClickButton(f.Command1);
    f.Text1.SetText(QString());
    rt::testing::ClickButton(f.Command1);
    EXPECT_EQ(f.Label9.Caption(), kBadAngle);
    EXPECT_TRUE(f.Image2.Visible());
    EXPECT_TRUE(f.Text3.Text().isEmpty());
}

// Negative degrees or minutes are reported like degrees of 360 or more.
TEST_F(TableFunctions, NegativeAngleIsReported) {
    for (const auto& [d, m] : {std::pair{"-10", "0"}, std::pair{"10", "-5"}}) {
        Enter(f.Text1, QString::fromUtf8(d));
        Enter(f.Text2, QString::fromUtf8(m));
        rt::testing::ClickButton(f.Command1);
        EXPECT_EQ(f.Label9.Caption(), kBadAngle);
        EXPECT_TRUE(f.Image2.Visible());
    }
}

// The searches step 0.001 degree (0.0011 above S 15000 or T 100000) until the value is
// reached; a' and a'' = 180 - a' in degrees and minutes to 0.1. The stopping angles
// were worked out by stepping the same sums.
TEST_F(TableFunctions, AngleBackFromSOrT) {
    struct Case {
        bool viaS;
        const char* value;
        const char* row1;
        const char* row2;
    };
    const Case cases[] = {
        {true, "3010", "a' = |44|град|59.9|мин", "a'' = |135|град|0.1|мин"},   // S of 45: stops at 44.999
        {false, "70725", "a' = |45|град|0.1|мин", "a'' = |134|град|59.9|мин"}, // T of 45: stops at 45.001
        {true, "0", "a' = |0|град|0.1|мин", "a'' = |179|град|59.9|мин"},       // the first step
        {true, "20000", "a' = |84|град|15.7|мин", "a'' = |95|град|44.3|мин"},  // steps of 0.0011
        {true, "90725", "a' = |89|град|59.9|мин", "a'' = |90|град|0.1|мин"},   // the largest accepted S
        {false, "161450", "a' = |89|град|59.9|мин", "a'' = |90|град|0.1|мин"}, // the largest accepted T
        {false, "100001", "a' = |88|град|1.9|мин", "a'' = |91|град|58.1|мин"},
        {false, "-24500", "a' = |0|град|0.1|мин", "a'' = |179|град|59.9|мин"},
        // The angle rounds to whole degrees (37.000, 23.000)
        {true, "1953", "a' = |37|град|0|мин", "a'' = |143|град|0|мин"},
        {false, "63282", "a' = |23|град|0|мин", "a'' = |157|град|00|мин"},
        // The minutes round to 60.0 (48.99999, 3.99999): a degree is carried
        {true, "3661", "a' = |49|град|0|мин", "a'' = |131|град|0|мин"},
        {false, "47616", "a' = |4|град|00|мин", "a'' = |176|град|00|мин"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viaS ? "S " : "T ") + c.value);
        rt::testing::ClickButton(f.Command4);
        Enter(c.viaS ? f.Text3 : f.Text4, QString::fromUtf8(c.value));
        rt::testing::ClickButton(c.viaS ? f.Command2 : f.Command3);
        EXPECT_EQ(Row1(), QString::fromUtf8(c.row1));
        EXPECT_EQ(Row2(), QString::fromUtf8(c.row2));
        EXPECT_EQ(f.Text1.Text(), f.Label1.Caption());
        EXPECT_EQ(f.Text2.Text(), f.Label2.Caption());
        EXPECT_EQ(c.viaS ? f.Text3.Text() : f.Text4.Text(), QString::fromUtf8(c.value));
        EXPECT_TRUE(c.viaS ? f.Text4.Text().isEmpty() : f.Text3.Text().isEmpty());
        EXPECT_EQ(f.Label9.Caption(), kTableFunctionsHelp);
        EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(4));
        EXPECT_TRUE(ResultLabelsVisible());
        EXPECT_FALSE(f.Image2.Visible());
        EXPECT_TRUE(f.Image4.Visible());
        EXPECT_FALSE(f.Image5.Visible());
        EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Очистить"));
    }
}

// A found angle sent forward gives back about the value it came from.
TEST_F(TableFunctions, FoundAngleGoesForwardThroughTheFirstButton) {
    Enter(f.Text3, QStringLiteral("3010"));
    rt::testing::ClickButton(f.Command2);
    rt::testing::ClickButton(f.Command1);
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("44"));
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("59.9"));
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("3010"));
    EXPECT_EQ(f.Text4.Text(), QStringLiteral("70724"));
    EXPECT_EQ(f.Label9.Caption(), kTableFunctionsHelp);
}

// Rejected targets: the complaint in bright red, the error picture, no result labels;
// through S one step of 0.0011 is still taken, through T none.
TEST_F(TableFunctions, RejectedTargets) {
    struct Case {
        bool viaS;
        const char* value;
        const char* degrees;
        const char* minutes;
    };
    const Case cases[] = {
        {true, "90726", "0", "0.1"}, {true, "", "0", "0.1"}, {true, "abc", "0", "0.1"},
        {false, "161451", "0", "0"}, {false, "", "0", "0"},  {false, "x1", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.viaS ? "S '" : "T '") + c.value + "'");
        Enter(f.Text1, QStringLiteral("45"));
        rt::testing::ClickButton(f.Command1);
        Enter(c.viaS ? f.Text3 : f.Text4, QString::fromUtf8(c.value));
        rt::testing::ClickButton(c.viaS ? f.Command2 : f.Command3);
        EXPECT_EQ(f.Label9.Caption(), kBadValue);
        EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(12));
        EXPECT_TRUE(f.Image2.Visible());
        EXPECT_FALSE(f.Label1.Visible());
        EXPECT_FALSE(f.Label16.Visible());
        EXPECT_EQ(f.Text1.Text(), QString::fromUtf8(c.degrees));
        EXPECT_EQ(f.Text2.Text(), QString::fromUtf8(c.minutes));
        EXPECT_TRUE(c.viaS ? f.Text4.Text().isEmpty() : f.Text3.Text().isEmpty());
        EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Очистить"));
        EXPECT_TRUE(h.world.boxes.empty());
    }
}

// Numbers are read and written with the user's decimal separator.
TEST_F(TableFunctions, UserDecimalSeparator) {
    rt::SetDecimalSeparator(',');
    Enter(f.Text1, QStringLiteral("30"));
    Enter(f.Text2, QStringLiteral("30,5"));
    rt::testing::ClickButton(f.Command1);
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("1294"));
    EXPECT_EQ(f.Label9.Caption(), kTableFunctionsHelp);
    Enter(f.Text3, QStringLiteral("0"));
    rt::testing::ClickButton(f.Command2);
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("0,1"));
    EXPECT_EQ(f.Label16.Caption(), QStringLiteral("59,9"));
}

// While a search runs the clear button reads "Вычисляю!".
TEST_F(TableFunctions, ClearButtonShowsWorkingDuringASearch) {
    struct PaintSpy : QObject {
        QStringList seen;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) seen << static_cast<QPushButton*>(o)->text();
            return false;
        }
    } spy;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.Command4.installEventFilter(&spy);
    for (rt::CommandButton* b : {&f.Command2, &f.Command3}) {
        spy.seen.clear();
        Enter(f.Text3, QStringLiteral("20000"));
        Enter(f.Text4, QStringLiteral("100001"));
        rt::testing::ClickButton(*b);
        EXPECT_TRUE(spy.seen.contains(QStringLiteral("Вычисляю!")));
        EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Очистить"));
    }
    f.Command4.removeEventFilter(&spy);
}

// Clearing empties the boxes and results and shows the help text in the colour that
// the last message left.
TEST_F(TableFunctions, ClearAfterAComplaintKeepsTheColour) {
    Enter(f.Text3, QStringLiteral("99999"));
    rt::testing::ClickButton(f.Command2);
    ASSERT_EQ(f.Label9.ForeColor(), rt::PaletteColor(12));
    rt::testing::ClickButton(f.Command4);
    EXPECT_EQ(f.Label9.Caption(), kTableFunctionsHelp);
    EXPECT_EQ(f.Label9.ForeColor(), rt::PaletteColor(12));
    for (rt::TextBox* t : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) EXPECT_TRUE(t->Text().isEmpty());
    EXPECT_EQ(Row1(), QStringLiteral("||||"));
    EXPECT_EQ(Row2(), QStringLiteral("||||"));
    EXPECT_TRUE(f.Image4.Visible());
    EXPECT_FALSE(f.Image5.Visible());
    EXPECT_FALSE(f.Image2.Visible());
}

TEST_F(TableFunctions, CalculatorPictureStartsTheCalculator) {
    {
        ProgFolder prog({"calc"});
        rt::testing::Press(f.Image1);
        EXPECT_FALSE(f.Image1.Visible());
        EXPECT_TRUE(f.Image3.Visible());
        rt::testing::ReleaseOver(f.Client());
        EXPECT_TRUE(f.Image1.Visible());
        EXPECT_FALSE(f.Image3.Visible());
        ASSERT_EQ(h.world.started.size(), 1u);
        EXPECT_EQ(h.world.started[0], prog.Path("calc"));
    }
    ProgFolder none({});
    rt::testing::Click(f.Image1);
    EXPECT_EQ(h.world.started.size(), 1u);
    EXPECT_TRUE(h.world.boxes.empty());
    EXPECT_TRUE(f.Visible());
}

// Closing the form shows the task menu again.
TEST_F(TableFunctions, ClosingReturnsToTheTaskMenu) {
    f.close();
    rt::testing::Flush();
    EXPECT_FALSE(rt::loaded<vizat>());
    ASSERT_TRUE(rt::loaded<vizat2>());
    EXPECT_TRUE(rt::form<vizat2>().Visible());
}

}  // namespace
