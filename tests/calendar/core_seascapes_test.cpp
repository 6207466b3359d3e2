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
    for (core::ScreenSize size : {core::ScreenSize{1920, 1080}, {1366, 768}, {2560, 1440}, {1280, 1024}, {1024, 768},
                                  {1440, 900}, {1280, 800}, {1680, 1050}, {1920, 1200}})
        EXPECT_TRUE(listed.count({size.width, size.height})) << size.width << "x" << size.height;
}

// The labels' rows in the stretched picture go with the screen's height, their places
// across with its width: another size takes the picture of the listed size nearest it.
TEST(SeascapeForAScreen, AnotherSizeGetsThePictureOfTheNearestListedSize) {
    struct Case { core::ScreenSize screen, like; };
    const Case cases[] = {
        {{1600, 900}, {1440, 900}},   // the same rows as 1440 x 900, not 1920 x 1080's
        {{1536, 864}, {1440, 900}},
        {{1360, 768}, {1366, 768}},
        {{1024, 600}, {1024, 768}},
        {{800, 600}, {1024, 768}},
        {{1600, 1200}, {1920, 1200}},
        {{2560, 1600}, {2560, 1440}},
        {{3840, 2160}, {2560, 1440}},
        {{1400, 1050}, {1680, 1050}},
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
