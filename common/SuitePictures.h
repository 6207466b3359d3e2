#pragma once
// The suite's own pictures and pointer, from the compiled-in resources.
#include <QCursor>
#include <QPixmap>
#include <QString>

#include "runtime/forms/controls.h"

// A picture resource (":/pictures/..."): SVG drawn at w x h pixels, other formats
// scaled to it. An empty pixmap when the resource is missing.
QPixmap SuitePicture(const QString& resource, int widthPx, int heightPx);
// Puts the picture on the control, drawn at the control's own size.
void SetSuitePicture(rt::Image& image, const QString& resource);
// The pointer of the suite's clickable controls.
QCursor SuitePointer();

// The design of a picture button: the picture at its place with its tooltip and the
// suite's pointer, and its pressed twin, hidden, at its own place.
void DesignPictureButton(rt::Image& picture, rt::TwipRect place, const QString& resource, const QString& toolTip,
                         rt::Image& twin, rt::TwipRect twinPlace, const QString& twinResource);
