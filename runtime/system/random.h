#pragma once
// The runtime's random sequence: single precision, 0 <= r < 1, a 24-bit
// linear congruential generator; Randomize seeds it from the clock.
#include <cstdint>

namespace rt {

// The seed a program starts with.
inline constexpr std::uint32_t kFirstSeed = 0x50000;

float Rnd();
void Randomize();                // seed from the clock
void RandomizeWith(std::uint32_t seed);  // a fixed seed (tests)

}  // namespace rt
