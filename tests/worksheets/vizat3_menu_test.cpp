// The task menu's two openings of the coordinates worksheet, and the design state that
// every opening starts from because a closed worksheet is let go.
#include "landmark_support.h"

using namespace landmark_test;

namespace {

TEST_F(LandmarkTest, ObserverThenLandmarkCoordinatesStartsFromTheDesign) {
    vizat3& o = OpenObserverCoordinates();
    EXPECT_EQ(o.Label16.Caption(), "Q");
    EXPECT_EQ(o.Label8.Caption(), "j");
    EXPECT_EQ(o.Label61.Caption(), "l");
    TypeBearing(o, {"35", "40", "N", "10", "30", "W", "65", "8.1", "", "797.9"});
    Compute(o);
    rt::Unload(o, rt::vbFormControlMenu);
    EXPECT_FALSE(rt::loaded<vizat3>());

    vizat3& f = OpenLandmarkCoordinates();
    ExpectDesign(f);
    EXPECT_EQ(f.Label70.Caption(), QString());
    EXPECT_EQ(f.Text9.Text(), QString());
}

}  // namespace
