#pragma once
// Latitude-correction table and the hemisphere-letter key filters.
#include <cstdint>

namespace modSfera {

extern double latCorrection;
extern double latCorrectionPerMinute;

// Sets the two variables from the row of a whole degree 0 to 90; any other value
// leaves them as they are. Returns 0.
double LatitudeCorrection(double x);

// Upper-case the key and return it when it is one of the filter's letters or
// Backspace, else 0.
std::uint16_t FilterNS(std::uint16_t& key);
std::uint16_t FilterWE(std::uint16_t& key);
std::uint16_t FilterWENS(std::uint16_t& key);

}  // namespace modSfera
