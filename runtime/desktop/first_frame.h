#pragma once
// Work that should not compete with the program's first frame: the sound service
// loads its library and the synthesizer's instruments only once a window is up.
#include <functional>

namespace rt {

// Runs `then` once on the program's thread, as soon as a window of the program is on
// the screen: after the pass of the event loop in which a window first painted, or at
// once when a window is already exposed (or there is no application). Called on the
// program's thread.
void AfterFirstFrame(std::function<void()> then);

}  // namespace rt
