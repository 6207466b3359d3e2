// The task menu's three openings of the azimuth-and-distance worksheet, and the
// design state that every opening starts from because a closed worksheet is let go.
#include "landmark_support.h"

using namespace landmark_test;

namespace {

const QString kHeading = QStringLiteral("Вычисление азимута и расстояния до наземного ориентира");
const QString kComputeA = QStringLiteral("Вычислить А и D");

void Close(rt::Form& f) { rt::Unload(f, rt::vbFormControlMenu); }

TEST_F(LandmarkTest, FromLandmarkThenAzimuthDistanceStartsFromTheDesign) {
    vizat5& q = OpenAzimuthDistanceFromLandmark();
    ExpectFromLandmark(q);
    TypePositions(q, {"35", "40", "N", "10", "30", "W", "40", "15", "N", "5", "20", "E"});
    Compute(q);
    EXPECT_EQ(q.Command1.Caption(), QStringLiteral("Вычислить Q и D"));
    Close(q);
    EXPECT_FALSE(rt::loaded<vizat5>());

    vizat5& a = OpenAzimuthDistance();
    ExpectDesign(a);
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
    ExpectDesign(a);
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
