#include "random.h"

#include "datetime.h"

namespace rt {

namespace {
std::uint32_t g_state = kFirstSeed;
}

float Rnd() {
    g_state = (g_state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(g_state) / 16777216.0f;
}

void Randomize() {
    QDateTime now = Now();
    std::uint32_t ms = static_cast<std::uint32_t>(now.time().msecsSinceStartOfDay());
    RandomizeWith(ms ^ (ms >> 8) ^ static_cast<std::uint32_t>(now.date().dayOfYear() << 12));
}

void RandomizeWith(std::uint32_t seed) { g_state = seed & 0xFFFFFFu; }

}  // namespace rt
