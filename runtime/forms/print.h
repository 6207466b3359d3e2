#pragma once
// Printing a form's image (its client area as shown) on the default printer.
#include <QImage>
#include <QString>
#include <functional>

namespace rt {

class Form;

// Looks the default printer up ahead of a print, in the background; a form that prints
// calls it when it is made. Each print looks it up again for the next one.
void LookUpPrinter();

// Prints the form's image as it is now, on the default printer of the last look-up.
// Never waits for the printer server. Fails (rt::Error) when no printer could be
// reached, when the first look-up has not answered yet, or when the printer refuses
// the page; a message box (titled boxTitle) then says so once the handler has ended.
void PrintForm(Form& form, const QString& boxTitle = QString());

// Pages go to the hook instead of a printer when set (tests); no look-up then.
void SetPrintHook(std::function<void(const QImage& page)> hook);
// Waits for the look-up under way to answer or give up (tests).
void WaitForPrinterAnswer();
// Makes the look-up under way give up, waits for it and forgets the last answer
// (tests; the program's end does the same).
void StopPrinterLookUp();

}  // namespace rt
