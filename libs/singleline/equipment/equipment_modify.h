// The modify dialog "EgyvonalasModositBox" of a placed equipment: its angle (shown negated, the
// four orientation buttons, typed or stepped by 0.5 degrees), mirrors, own line attributes, state,
// name, type, label and the detach of the device from its drawing. OK writes what changed into the
// device record and draws the equipment anew on its page; detach turns it into a plain symbol.
#pragma once

#include <windows.h>

namespace linova {

// The dialog's own values besides the equipment entry state (EquipmentEntry()).
struct EquipmentModifyState {
  int device = 0;
  char* group = nullptr;      // the picked equipment group on the sheet
  int layer = 0;              // its layer
  double elementAngle = 0;    // the angle as found (with the view rotation), for 23001
  int orientation = -1;       // 0 for 0 degrees, 1 for 270, 2 for 180, 3 for 90, -1 any other
  bool detach = false;
  bool labelPlateEdited = false;  // the label table dialog ended with OK
  // The place and panel chosen with 10209 (a table position and a page panel), taken on OK.
  bool placeChosen = false;
  int place = 0, panel = 0;
};
EquipmentModifyState& EquipmentModify();

// The equipment group that is the current record (as IdentifySingleLineElement leaves it) opened in
// the dialog, highlighted while it is open when asked. 1 after OK (stored, or detached), 0 after
// Cancel or when there is nothing to edit (a group without a device beeps).
int ModifyEquipmentDialog(int highlight);
// The picked equipment group (the current record) drawn anew from the symbol store with its device
// record's symbol, mirror and label, at the group's point and angle on its layer; the record is
// left as it is. 0 with a beep when the group has no device or the symbol cannot be read.
int RedrawPickedEquipmentFromStore();
INT_PTR CALLBACK EgyvonalasModositDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova
