// The task menu's three openings of the azimuth-and-distance worksheet, and the
// design state that every opening starts from because a closed worksheet is let go.
#include "landmark_support.h"

using namespace landmark_test;

namespace {

const QString kHeading = QStringLiteral("Вычисление азимута и расстояния до наземного ориентира");
const QString kAzimuthTip = QStringLiteral("Направление на ориентир");
const QString kDistanceTip = QStringLiteral("Расстояние до наземного ориентира в градусах и в милях");
const QString kComputeA = QStringLiteral("Вычислить А и D");
const QString kSpherical = QStringLiteral("с применением сферических координат");

void Close(rt::Form& f) { rt::Unload(f, rt::vbFormControlMenu); }

void ExpectDesignState(vizat5& f) {
    EXPECT_EQ(f.Label1.Caption(), kHeading);
    EXPECT_EQ(f.Label16.Caption(), "A");
    EXPECT_EQ(f.Label16.ToolTip(), kAzimuthTip);
    EXPECT_EQ(f.Label66.ToolTip(), kDistanceTip);
    EXPECT_EQ(f.Label11.ToolTip(), QStringLiteral("Широта ориентира с поправкой"));
    EXPECT_EQ(f.Label14.ToolTip(), QStringLiteral("Широта корабля или места с поправкой"));
    EXPECT_EQ(f.Label56.Caption(), kSpherical);
    EXPECT_EQ(f.Command1.Caption(), kComputeA);
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_EQ(f.Text1.Text(), QString());
    EXPECT_EQ(f.Label68.Caption(), QString());
}

TEST_F(LandmarkTest, FromLandmarkThenAzimuthDistanceStartsFromTheDesign) {
    vizat5& q = OpenAzimuthDistanceFromLandmark();
    EXPECT_EQ(q.Label16.Caption(), "Q");
    EXPECT_EQ(q.Label16.ToolTip(), QString());
    EXPECT_EQ(q.Label66.ToolTip(), QString());
    EXPECT_EQ(q.Command1.Caption(), QStringLiteral("Вычислить Q и D"));
    EXPECT_TRUE(q.Command1.Visible());
    EXPECT_FALSE(q.Command4.Visible());
    TypePositions(q, {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"});
    Compute(q);
    EXPECT_EQ(q.Command1.Caption(), QStringLiteral("Вычислить Q и D"));
    Close(q);
    EXPECT_FALSE(rt::loaded<vizat5>());

    vizat5& a = OpenAzimuthDistance();
    ExpectDesignState(a);
}

TEST_F(LandmarkTest, CorrectedThenAzimuthDistanceStartsFromTheDesign) {
    vizat5& c = OpenCorrectedAzimuthDistance();
    EXPECT_FALSE(c.Command1.Visible());
    EXPECT_TRUE(c.Command4.Visible());
    EXPECT_EQ(c.Label56.ForeColor(), kDarkRed);
    EXPECT_DOUBLE_EQ(c.Label56.Left(), CentredLeft(c));
    TypePositions(c, {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"});
    Compute(c);
    ASSERT_EQ(c.Label14.ToolTip(), QStringLiteral("Широта корабля или места без поправки"));
    Close(c);

    vizat5& a = OpenAzimuthDistance();
    ExpectDesignState(a);
    EXPECT_EQ(a.Label61.Caption(), QString());
    EXPECT_EQ(a.Label70.Caption(), QString());
}

TEST_F(LandmarkTest, FromLandmarkThenCorrectedKeepsOnlyTheCorrectedButton) {
    Close(OpenAzimuthDistanceFromLandmark());
    vizat5& c = OpenCorrectedAzimuthDistance();
    EXPECT_EQ(c.Label16.Caption(), "A");
    EXPECT_EQ(c.Label1.Caption(), kHeading);
    EXPECT_FALSE(c.Command1.Visible());
    EXPECT_TRUE(c.Command4.Visible());
    EXPECT_EQ(c.Command4.Caption(), kComputeA);
}

}  // namespace
