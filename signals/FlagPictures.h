#pragma once
// The flag pictures, drawn from the flag table's outlines, patterns and colours.
#include <QImage>
#include <QPixmap>
#include <QSize>

#include "flags.h"

namespace zeltan {

// Flag `index` of the table in a picture of `size` pixels: the flag in its own
// proportions, as large as the picture allows, centred, hoist at the left; transparent
// around and outside its outline, edged by a thin dark line. An empty image for an
// index outside the table.
QImage DrawFlag(int index, QSize size);
QPixmap FlagPicture(int index, QSize size);

}  // namespace zeltan
