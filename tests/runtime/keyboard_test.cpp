// The US keyboard group as the program's own: taken while the program is active,
// given back when it is left or ends, with a stand-in for the desktop's keyboard.
#include "runtime/system/process.h"
#include "runtime/testing/testing.h"

using rt::testing::Harness;

namespace {

enum class Do { Select, FocusIn, FocusOut, UserPicks, End };

struct Step {
    Do what;
    int locked;  // the locked group after the step; for UserPicks the group picked
};

struct Scenario {
    const char* name;
    QStringList groups;
    bool hasUs;  // what the selection answers
    int lockedAtStart;
    std::vector<Step> steps;
    std::vector<int> locks;  // every lock the program asked for
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

const QString kUs = QStringLiteral("English (US)");
const QString kRu = QStringLiteral("Russian");
const QString kDe = QStringLiteral("German");

const Scenario kScenarios[] = {
    {"russian_user_in_and_out", {kUs, kRu}, true, 1,
     {{Do::Select, 1}, {Do::FocusIn, 0}, {Do::FocusOut, 1}, {Do::FocusIn, 0}, {Do::End, 1}},
     {0, 1, 0, 1}},
    {"selected_while_active", {kUs, kRu}, true, 1, {{Do::FocusIn, 1}, {Do::Select, 0}, {Do::End, 1}}, {0, 1}},
    {"user_already_on_us", {kUs, kRu}, true, 0, {{Do::Select, 0}, {Do::FocusIn, 0}, {Do::FocusOut, 0}, {Do::End, 0}}, {}},
    {"us_not_the_first_group", {kRu, kDe, kUs}, true, 0, {{Do::Select, 0}, {Do::FocusIn, 2}, {Do::FocusOut, 0}}, {2, 0}},
    {"no_us_group", {kRu, kDe}, false, 1, {{Do::Select, 1}, {Do::FocusIn, 1}, {Do::FocusOut, 1}, {Do::End, 1}}, {}},
    {"plain_us_before_a_variant", {"English (US, Dvorak)", kUs, kRu}, true, 2, {{Do::Select, 2}, {Do::FocusIn, 1}}, {1}},
    {"a_variant_when_no_plain_us", {kRu, "English (US, euro on 5)"}, true, 0, {{Do::Select, 0}, {Do::FocusIn, 1}}, {1}},
    {"layout_codes", {"ru", "us"}, true, 0, {{Do::Select, 0}, {Do::FocusIn, 1}, {Do::FocusOut, 0}}, {1, 0}},
    {"lock_cannot_be_read", {kUs, kRu}, true, -1, {{Do::Select, -1}, {Do::FocusIn, -1}, {Do::End, -1}}, {}},
    // The user switches by hand in the program: that group stays when the program is
    // left, and the program keeps it when it is active again.
    {"user_picks_in_the_program", {kUs, kRu}, true, 1,
     {{Do::Select, 1}, {Do::FocusIn, 0}, {Do::UserPicks, 1}, {Do::FocusOut, 1}, {Do::FocusIn, 1},
      {Do::FocusOut, 1}, {Do::End, 1}},
     {0}},
    {"user_picks_us_again", {kUs, kRu}, true, 1,
     {{Do::Select, 1}, {Do::FocusIn, 0}, {Do::UserPicks, 1}, {Do::FocusOut, 1}, {Do::UserPicks, 0},
      {Do::FocusIn, 1}, {Do::FocusOut, 0}},
     {0, 1, 0}},
    // Outside the program the user's own switch is what comes back.
    {"user_picks_outside", {kUs, kRu, kDe}, true, 1,
     {{Do::Select, 1}, {Do::FocusIn, 0}, {Do::FocusOut, 1}, {Do::UserPicks, 2}, {Do::FocusIn, 0},
      {Do::FocusOut, 2}, {Do::End, 2}},
     {0, 1, 0, 2}},
    {"ends_while_outside", {kUs, kRu}, true, 1, {{Do::Select, 1}, {Do::FocusIn, 0}, {Do::FocusOut, 1}, {Do::End, 1}},
     {0, 1}},
};

class KeyboardGroup : public ::testing::TestWithParam<Scenario> {};

TEST_P(KeyboardGroup, IsTheProgramsOwnWhileItIsActive) {
    const Scenario& s = GetParam();
    Harness h;
    rt::testing::StandInKeyboard& kb = h.world.keyboard;
    kb.groups = s.groups;
    kb.locked = s.lockedAtStart;
    rt::KeyboardFocus(false);
    int n = 0;
    for (const Step& step : s.steps) {
        switch (step.what) {
        case Do::Select: EXPECT_EQ(rt::SelectUsKeyboardLayout(), s.hasUs); break;
        case Do::FocusIn: rt::KeyboardFocus(true); break;
        case Do::FocusOut: rt::KeyboardFocus(false); break;
        case Do::UserPicks: kb.locked = step.locked; break;
        case Do::End: h.Run([] { rt::End(); }); break;
        }
        EXPECT_EQ(kb.locked, step.locked) << "step " << n;
        ++n;
    }
    EXPECT_EQ(kb.locks, s.locks);
}

INSTANTIATE_TEST_SUITE_P(Desktop, KeyboardGroup, ::testing::ValuesIn(kScenarios), rt::testing::RowName{});

}  // namespace
