#pragma once
// A colour value of the classic forms, free of Qt so that the cores use it too: red in
// the low byte, then green, then blue.
#include <cstdint>

namespace rt {

using ColorRef = std::uint32_t;
constexpr ColorRef RGB(int r, int g, int b) {
    return static_cast<ColorRef>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

}  // namespace rt
