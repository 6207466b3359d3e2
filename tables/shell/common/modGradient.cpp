#include "modGradient.h"

namespace modGradient {

void InstallGradientCaption(rt::Form&) {}

}  // namespace modGradient
