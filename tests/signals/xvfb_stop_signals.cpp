// The real code book asked to stop by the desktop ends as its close box ends it.
#include "SuiteSettings.h"
#include "tests/support/stop_signals.h"

namespace {

TEST(StopSignals, EachEndsTheProgram) {
    stop_signals::ExpectEachEndsIt(QStringLiteral(SUITE_DIR "/prog/zeltan"), QStringLiteral(SUITE_DIR),
                                   suite::kClubName);
}

}  // namespace
