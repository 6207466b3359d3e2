// Which built-in seascape a screen gets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calendar/core/Seascapes.h"

namespace core = tarvelle::core;

TEST(SeascapeForAScreen, EveryListedSizeGetsThePictureDrawnForIt) {
    std::set<std::pair<int, int>> listed;
    std::set<std::string_view> files;
    for (const core::Seascape& s : core::Seascapes()) {
        EXPECT_TRUE(files.insert(s.file).second) << s.file;
        EXPECT_TRUE(s.file.ends_with(".jpg")) << s.file;
        EXPECT_FALSE(s.screens.empty()) << s.file;
        for (core::ScreenSize size : s.screens) {
            EXPECT_TRUE(listed.insert({size.width, size.height}).second) << size.width << "x" << size.height << " twice";
            EXPECT_EQ(&core::SeascapeFor(size), &s) << size.width << "x" << size.height;
        }
    }
    // The usual screens, the 16:10 ones among them
    for (core::ScreenSize size : {core::ScreenSize{1920, 1080}, {1536, 864}, {1366, 768}, {2560, 1440}, {1440, 900},
                                  {1280, 720}, {1600, 900}, {3840, 2160}, {1280, 800}, {1680, 1050}, {1920, 1200},
                                  {2560, 1600}, {1280, 1024}, {1024, 768}})
        EXPECT_TRUE(listed.count({size.width, size.height})) << size.width << "x" << size.height;
}

// The labels' rows in the stretched picture go with the screen's height, their places
// across with its width: another size takes the picture of the listed size nearest in
// height, then in width.
TEST(SeascapeForAScreen, AnotherSizeGetsThePictureOfTheNearestListedSize) {
    struct Case { core::ScreenSize screen, like; };
    const Case cases[] = {
        {{1400, 1050}, {1680, 1050}},  // the same rows, though 1440 x 900 is nearer in width
        {{3440, 1440}, {2560, 1440}},
        {{1360, 768}, {1366, 768}},
        {{1600, 1200}, {1920, 1200}},
        {{1152, 864}, {1536, 864}},
        {{1024, 600}, {1280, 720}},
        {{800, 600}, {1280, 720}},
        {{5120, 2880}, {3840, 2160}},
        {{1, 1}, {1280, 720}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::SeascapeFor(c.screen).file, core::SeascapeFor(c.like).file)
            << c.screen.width << "x" << c.screen.height;
}

TEST(SeascapeForAScreen, NoSizeAtAllGetsThePictureOfTheMostUsedScreens) {
    const std::string_view first = core::Seascapes().front().file;
    EXPECT_EQ(core::SeascapeFor({1920, 1080}).file, first);
    for (core::ScreenSize size : {core::ScreenSize{0, 0}, {0, 768}, {1024, 0}, {-1024, 768}})
        EXPECT_EQ(core::SeascapeFor(size).file, first) << size.width << "x" << size.height;
}
