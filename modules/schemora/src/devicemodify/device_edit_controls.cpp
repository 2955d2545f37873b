// The device controls of the device modification dialogs (see device_edit_controls.h).
#include "device_edit_controls.h"

#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/base/combo_history.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "devices/box_terminal_list.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "devices/panel_position_dialog.h"

namespace schemora {

namespace {

// Keeps the shared device controls of a dialog in step with the working device held in
// CurrentDevice() and DeviceDialog(). InitDeviceEditControls prepares the combos and fills the
// extras, which CloseDeviceEditControls releases when the dialog goes. ShowDeviceInEditControls
// loads a device into the working state and paints the controls from it. HandleDeviceEditCommand
// takes user input the other way and hands the storing to the dialog through its changed callback.
const char kHistoryFile[] = "TerminalsName.Ini";
const char kHistorySection[] = "AparatNames";
// The controls that need a current device.
const int kDeviceControls[] = {kEditStateCombo, kEditCableable, kEditTerminalType, kEditNameCombo, kEditHistoryAdd,
                               kEditHistoryDelete, kEditNominalButton, kEditAppendParts, kEditTypeChange};

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

}  // namespace

void InitDeviceEditControls(HWND dialog, DeviceEditExtras* extras) {
  SendDlgItemMessageA(dialog, kEditStateCombo, CB_RESETCONTENT, 0, 0);
  FillDeviceStateCombo(dialog, kEditStateCombo);
  LoadComboHistory(dialog, kEditNameCombo, kHistorySection, kHistoryFile);
  // The limit holds for typed text; a name picked from the list can be longer, so
  // HandleDeviceEditCommand cuts that one itself.
  SendDlgItemMessageA(dialog, kEditNameCombo, CB_LIMITTEXT, kEditNameChars, 0);
  // The extras may outlive one dialog, so tooltip data left from an earlier opening is wiped
  // before new tooltips are added.
  memset(&extras->tips, 0, sizeof extras->tips);
  SetModulRc(Resources());
  const int tips[][3] = {{kEditHistoryDelete, 15002, TOOLTIP_SOURCE_HUBRIX}, {kEditHistoryAdd, 15001, TOOLTIP_SOURCE_HUBRIX},
                         {kEditNominalButton, 15012, TOOLTIP_SOURCE_HUBRIX}, {kEditMakerButton, 1673, TOOLTIP_SOURCE_HUBRIX},
                         {kEditTypeChange, 4666, TOOLTIP_SOURCE_MODULE}, {kEditStripButton, 4669, TOOLTIP_SOURCE_MODULE},
                         {kEditOptions1501, 4672, TOOLTIP_SOURCE_MODULE}};
  // A dialog template may lack some of these controls; those get no tooltip.
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&extras->tips, dialog, t[0], t[1], t[2]);
  extras->submenu = LoadBitmapA(Resources(), "ButtonSubmenu");
  if (extras->submenu)
    SendDlgItemMessageA(dialog, kEditStripButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(extras->submenu));
}

// BM_SETIMAGE does not hand the bitmap over to the button, so it is deleted here. The pointer is
// then nulled, which makes a second call leave it alone.
void CloseDeviceEditControls(HWND dialog, DeviceEditExtras* extras) {
  DestroyToolTipWindow(&extras->tips, dialog);
  if (extras->submenu) DeleteObject(extras->submenu);
  extras->submenu = nullptr;
}

// The record is emptied before the read and again when the read fails, so a half-read device never
// stays current. With a null dialog the working state is loaded and the result returned without
// touching a control.
int ShowDeviceInEditControls(HWND dialog, int number) {
  DeviceDialogState& d = DeviceDialog();
  common::CurrentDevice() = DeviceWorkRecord();
  const bool shown = number > 0 && ReadDeviceWorkRecord(common::Stores().fieldUnit, number, 1, 1) >= 0;
  d.device = shown ? number : kNoDevice;
  if (!shown) common::CurrentDevice() = DeviceWorkRecord();
  if (!dialog) {
    if (shown) ReadModifyDialogFields(nullptr);
    return shown ? 1 : 0;
  }
  for (int id : kDeviceControls) EnableWindow(GetDlgItem(dialog, id), shown ? TRUE : FALSE);
  if (!shown) {
    SetDlgItemTextA(dialog, kEditNameCombo, "");
    // An index of -1 takes the selection out of the combo, which leaves its field blank.
    SendDlgItemMessageA(dialog, kEditStateCombo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Check(dialog, kEditCableable, false);
    Check(dialog, kEditTerminalType, false);
    ShowNominalDataValues(dialog, "");
    for (int id : {1511, 10504, 1690, 4102}) SetDlgItemTextA(dialog, id, "");
    return 0;
  }
  // The fields are read before the lines below put d.name and d.nominalText on the screen; shown
  // earlier, they could still belong to the previous device.
  ReadModifyDialogFields(dialog);
  SetDlgItemTextA(dialog, kEditNameCombo, d.name);
  ShowDeviceDesignationTexts(dialog);
  ShowDeviceTypeAndMaker(dialog);
  SetNominalDataLabels(dialog, common::CurrentDevice().attributeTexts, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, d.nominalText);
  // The logo is owner-drawn: invalidating it brings a WM_DRAWITEM, which DrawDeviceEditLogo
  // answers.
  InvalidateRect(GetDlgItem(dialog, kEditMakerLogo), nullptr, TRUE);
  return 1;
}

void EnableDeviceEditOptions(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  EnableDeviceOptionButtons(dialog, d.device > 0 && d.terminalType, d.options1501);
}

// A result of 1 means the command is used up, even when it was ignored for want of a device or had
// no effect, so the caller must not handle it again. 0 leaves it to the dialog's own commands. The
// callback is called without a null test and must be given.
int HandleDeviceEditCommand(HWND dialog, int id, int code, bool device, void (*changed)(HWND dialog)) {
  DeviceDialogState& d = DeviceDialog();
  // The name history depends on the combo's text and the history file, not on a device, so it is
  // handled ahead of the device test.
  if (id == kEditHistoryAdd || id == kEditHistoryDelete) {
    int done = 0;
    if (id == kEditHistoryAdd)
      AddComboTextToHistory(dialog, kEditNameCombo, kHistorySection, kHistoryFile, kEditNameChars + 1, &done);
    else
      DeleteComboTextFromHistory(dialog, kEditNameCombo, kHistorySection, kHistoryFile, kEditNameChars + 1, &done);
    return 1;
  }
  switch (id) {
    case kEditTerminalType:
    case kEditCableable:
    case kEditOptions1501:
    case kEditStripButton:
    case kEditLabelTable:
    case kEditNameCombo:
    case kEditStateCombo:
    case kEditMakerButton:
      if (!device) return 1;
      break;
    default: return 0;
  }
  switch (id) {
    case kEditTerminalType:
      // The working state is what gets flipped, and the check mark is then set from it, so the two
      // agree whatever the button did on its own.
      d.terminalType = !d.terminalType;
      Check(dialog, kEditTerminalType, d.terminalType);
      changed(dialog);
      // Buttons 1501 and 1503 depend on the terminal-strip switch, so they are enabled or disabled
      // again after it flips.
      EnableDeviceEditOptions(dialog);
      TakeCellPanelAsDeviceDefault();
      return 1;
    case kEditCableable:
      d.cableable = !d.cableable;
      Check(dialog, kEditCableable, d.cableable);
      changed(dialog);
      return 1;
    case kEditOptions1501:
      // Bit 0 is the switch. Turning it on keeps the other bits (0 becomes 1, 2 becomes 3), while
      // turning it off clears the whole value (1 and 3 both become 0).
      d.options1501 = (d.options1501 & 1) ? 0 : (d.options1501 | 1);
      EnableDeviceEditOptions(dialog);
      changed(dialog);
      return 1;
    case kEditStripButton:
      if (ShowSzerelesSorkapocsKeszBox(dialog) == 1) changed(dialog);
      return 1;
    case kEditLabelTable: {
      // The label table works on the name as typed, and what it leaves is written back with it.
      char name[kEditNameChars + 1] = {};
      GetDlgItemTextA(dialog, kEditNameCombo, name, sizeof name);
      // The old name is cleared first, so a shorter new one leaves no tail of it behind; at most
      // 30 characters are copied.
      memset(d.name, 0, sizeof d.name);
      memcpy(d.name, name, strnlen(name, kEditNameChars));
      ShowFeliratiTablaBox(dialog);
      changed(dialog);
      return 1;
    }
    case kEditNameCombo: {
      char text[kEditNameChars + 1] = {};
      if (code == CBN_EDITCHANGE) {
        GetDlgItemTextA(dialog, kEditNameCombo, text, sizeof text);
      } else if (code == CBN_SELCHANGE) {
        // At CBN_SELCHANGE the edit field still holds the previous text, so the choice is fetched
        // from the list, cut to 30 characters and written into the field before the change is
        // reported.
        const LRESULT i = SendDlgItemMessageA(dialog, kEditNameCombo, CB_GETCURSEL, 0, 0);
        if (i < 0) return 1;
        char chosen[256] = {};
        SendDlgItemMessageA(dialog, kEditNameCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(chosen));
        memcpy(text, chosen, strnlen(chosen, kEditNameChars));
        SetDlgItemTextA(dialog, kEditNameCombo, text);
      } else {
        return 1;
      }
      // A name of exactly one blank is not reported as a change; an empty one is.
      if (strcmp(text, " ") == 0) return 1;
      changed(dialog);
      return 1;
    }
    case kEditStateCombo: {
      if (code != CBN_SELCHANGE) return 1;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kEditStateCombo, CB_GETCURSEL, 0, 0));
      // The states are the combo rows 0 to 4. No selection gives -1, which beeps and leaves
      // d.state as it was.
      if (i < 0 || i > 4) {
        MessageBeep(0);
        return 1;
      }
      d.state = i;
      changed(dialog);
      return 1;
    }
    case kEditMakerButton:
      ShowDeviceDialogMakerProperties(dialog);
      return 1;
    default: return 0;
  }
}

int DrawDeviceEditLogo(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (!item || static_cast<int>(item->CtlID) != kEditMakerLogo) return 0;
  DrawDeviceDialogMakerLogo(dialog);
  return 1;
}

}  // namespace schemora
