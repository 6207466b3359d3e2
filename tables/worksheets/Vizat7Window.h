#pragma once
// What vizat7's windows show in their caption bar, and the look of its task forms.
#include <QIcon>

#include "runtime/forms/form.h"

// The icon of every window of vizat7.
QIcon Vizat7Icon();

// The task menu and the forms it opens: their caption and icon, a fixed border without
// a maximise box, centred, on the active-border colour. Each sets its own size.
void DesignTaskWindow(rt::Form& form);
