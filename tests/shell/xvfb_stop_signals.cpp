// The real vizat7 asked to stop by the desktop ends without its exit question.
#include "tests/support/stop_signals.h"

namespace {

TEST(StopSignals, EachEndsTheProgramWithoutAQuestion) {
    stop_signals::ExpectEachEndsIt(QStringLiteral(SUITE_DIR "/vizat7"), QStringLiteral(SUITE_DIR),
                                   QStringLiteral("Мореходные таблицы \"Варлинг-2008\". ВИЗАТ-3Э"));
}

}  // namespace
