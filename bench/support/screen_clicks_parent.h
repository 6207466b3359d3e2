#pragma once
// The parent side of screen_clicks.h, kept apart from Qt: Xlib's names clash with Qt's.
#include <string>
#include <vector>

namespace screen_clicks {

// Starts `program` with `args` on the display of $DISPLAY and times `clicks` clicks that
// it serves: milliseconds from each press to the watched pixels changed on the screen.
// Empty when the program or the display failed.
std::vector<double> Time(const std::string& program, const std::vector<std::string>& args, int clicks);

}  // namespace screen_clicks
