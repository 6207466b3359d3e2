#pragma once
// The gradient caption painter: one window a process gets a caption bar painted as
// colour bands from black to the caption colour, with its icon and white title.
#include "runtime/rt.h"

namespace modGradient {

// How far short of the gradient's full width the last band ends: 4 in vizat7, 0 in
// zeltan. Each program defines it.
extern const int lastBandInset;

// Installs the painter on the window, once a process; later calls change nothing.
void InstallGradientCaption(rt::Form& window);

}  // namespace modGradient
