#pragma once
// The built-in seascapes: one picture for each group of screen sizes. The labels keep
// their design size while the picture is stretched over the screen, so the screens of a
// group put every text on a ground drawn for it; the screens of two groups would ask one
// place of a single picture for light and for dark.
#include <span>
#include <string_view>

namespace tarvelle::core {

struct ScreenSize {
    int width, height;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

struct Seascape {
    std::string_view file;                // under the program's pictures
    std::span<const ScreenSize> screens;  // the sizes it is drawn for, the most used first
};

// Every built-in seascape, the one for the most used screens first.
std::span<const Seascape> Seascapes();

// The seascape for a screen: the one drawn for its size, else the one drawn for the
// nearest size: nearest in height (which puts the labels on the picture's rows), then
// in width, by their ratios.
const Seascape& SeascapeFor(ScreenSize screen);

}  // namespace tarvelle::core
