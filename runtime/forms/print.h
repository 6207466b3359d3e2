#pragma once
// Printing a form's image (its client area as shown) on the default printer.
#include <QImage>
#include <functional>

namespace rt {

class Form;

// Fails (rt::Error) when there is no printer, or when the printer server does not
// answer the look-up of the default printer within a few seconds.
void PrintForm(Form& form);
// Pages go to the hook instead of a printer when set (tests).
void SetPrintHook(std::function<void(const QImage& page)> hook);

}  // namespace rt
