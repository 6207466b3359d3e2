#pragma once
// A picture button: a picture with a hidden pressed twin. Pressing any mouse button
// over the picture shows the twin; releasing it, wherever the pointer is by then,
// brings the picture back and then runs the action.
#include <functional>

#include "runtime/forms/controls.h"

void ImageButton(rt::Control& picture, rt::Control& pressedTwin, std::function<void()> action);
