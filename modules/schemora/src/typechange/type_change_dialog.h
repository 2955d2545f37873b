// "AllDeviceTypeModificBox", the project-wide device type change dialog: the edited device's type
// (the source), the target type remembered for it or chosen in the selection library, every
// device of the field of the source type with its state, marks and the matching after every
// change. Confirming it keeps the list for the change run (type_change_progress.h).
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/type_change_request.h"

namespace schemora {

// Opens the dialog over the parent for the current device (sub-device -1: the main device) with
// the scope 1 (all), 2 (same place) or 3 (same designation code). 1 accepted (the list is kept
// when TypeChangeListKept()), 2 cancelled or not opened.
int AllDeviceTypeModificDlg(HWND parent, int scope, int device, int subDevice);
bool TypeChangeListKept();

// The target remembered for the source image, read from its device database; a target without a
// pair, or whose database cannot be opened, is "Nincs tipusa". False only without memory.
bool LoadTypeChangeTarget(HWND parent);
// The selection library's type picker (mode 32, 34 with ProjectSelect) and the chosen type loaded
// as the target; 1 when a type was chosen.
int ChooseTypeChangeTarget(HWND dialog);
// SetDeviceType of the selection library; 1 when a type was chosen.
int CallSetDeviceType(HWND dialog, int mode, const char* maker, int32_t* type, int32_t* nominal,
                      const TypeChangeRequest& request);
// The matching of every entry (report 1: messages 124 / 125 and the check list), the outcome
// picture 1723 repainted, OK enabled for outcomes 1 and 3, the rows redrawn.
void MatchTypeChangeParts(HWND dialog, int report);

}  // namespace schemora
