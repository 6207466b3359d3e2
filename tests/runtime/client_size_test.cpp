// A form sized by the room inside its frame.
#include "runtime/testing/testing.h"

namespace {

class Sized : public rt::Form {
public:
    Sized() { SetClientSize(10380, 6240); }
};

TEST(ClientSize, FrameAndCaptionAreAddedOutside) {
    rt::testing::Harness h;
    Sized& f = rt::form<Sized>();
    EXPECT_EQ(f.Client()->size(), QSize(692, 416));
    EXPECT_EQ(f.size(), QSize(692 + 8, 416 + 27));
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 10380);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 6240);
    EXPECT_DOUBLE_EQ(f.Width(), 10500);
}

}  // namespace
