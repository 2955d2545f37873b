// What the master-data dialogs take from the library that carries them (the master-database
// module and the selection library): its host record and resource library as the module
// framework keeps them, and the database help both open.
#pragma once

#include <windows.h>

#include "common/base/module_records.h"

namespace datora {

using common::Host;
using common::Resources;

// A topic of the database help ("Database" of the system's help files) over the dialog.
void OpenDatabaseHelp(HWND dialog, int topic);

// The dialogs' owner-drawn spin buttons: "+" for upId, "-" for the other, drawn pressed while held;
// a held one repeats its click on the dialog's timer kSpinRepeatTimer, which the dialog passes to
// IncrementButtonTimer and kills when it goes.
constexpr UINT_PTR kSpinRepeatTimer = 32000;
void DrawRepeatingSpinButton(HWND dialog, const DRAWITEMSTRUCT* item, int upId);
// The repeat's part of a dialog procedure: WM_TIMER of kSpinRepeatTimer passed on to
// IncrementButtonTimer (true: handled), the timer killed on WM_DESTROY (false: the dialog goes on
// with its own clean-up); false for anything else.
bool RepeatingSpinMessage(HWND dialog, UINT message, WPARAM wParam);

}  // namespace datora
