#include "modGradient.h"

// vizat7's last gradient band ends 4 pixels short of the gradient's full width.
const int modGradient::lastBandInset = 4;
