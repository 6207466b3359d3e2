#pragma once
// The windows around the task forms, which open them: the title window that the
// table-functions form hides and the task menu that every task form goes back to when
// it closes. The shell (the title window and the task menu) defines these, so the task
// forms need none of its headers.

// Hides the title window.
void HideTitleWindow();
// Shows the task menu (loading it first when it is not loaded).
void ShowTaskMenu();
