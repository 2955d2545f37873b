// The designation code and number entries (see designation_entry.h).
#include "libs/devicedialogs/designation_entry.h"

#include <string.h>

#include <algorithm>

#include "common/base/dialog_placement.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

// Runs the two small entry dialogs for a device dialog and carries an accepted text into the
// shared dialog state. A new code is looked up in the code table, its group is copied into the
// dialog's device list, and a number is then proposed from that list. A new number skips the
// lookup and is matched against the list already held. Both paths end in the caller's view
// callbacks, either of which may be null.
void ReadCodeDevices() {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& m = common::Devices();
  if (d.codeElement > 0 && ReadDeviceGroupItems(common::Stores().fieldUnit, d.codeElement) >= 0) {
    memcpy(d.deviceList, m.group, sizeof d.deviceList);
    d.deviceListCount = std::min(m.groupCount, DESIGNATION_GROUP_ITEMS);
  } else {
    memset(d.deviceList, 0, sizeof d.deviceList);
    d.deviceListCount = 0;
  }
}

void FillPlanCodeList(HWND dialog) {
  constexpr int kCodeList = 10402;
  const common::DeviceModelState& m = common::Devices();
  SendDlgItemMessageA(dialog, kCodeList, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < m.codeCount && i < DESIGNATION_CODES; ++i) {
    // The zeroed fourth byte ends the text, since three code bytes are copied without a
    // terminator.
    char code[4] = {};
    memcpy(code, m.codes[i].code, 3);
    SendDlgItemMessageA(dialog, kCodeList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(code));
  }
}

int EnterDesignationCodeWith(HWND dialog, int anchor, const DesignationEntryView& view) {
  DeviceDialogState& d = DeviceDialog();
  SetDialogAnchor(GetDlgItem(dialog, anchor));
  // Cleared first, so a text left from an earlier entry cannot pass the test below as a new one.
  memset(d.enteredText, 0, sizeof d.enteredText);
  const INT_PTR result = DialogBoxParamA(DialogResources(), "TervjelMegadBox", dialog, TervjelMegadDlg,
                                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, anchor)));
  if (!result || !d.enteredText[0] || strcmp(d.enteredText, d.designationCode) == 0) return 0;
  memset(d.designationCode, 0, sizeof d.designationCode);
  memcpy(d.designationCode, d.enteredText, strnlen(d.enteredText, 3));
  ShowDesignationWithCode(dialog);
  // This sets codeElement, which ReadCodeDevices uses next; the proposal then searches the list
  // that call filled.
  SelectPlanSignCode(dialog);
  ReadCodeDevices();
  ProposeDeviceDesignationNumber(dialog, 1);
  if (view.fillList) view.fillList(dialog);
  if (view.showStatus) view.showStatus(dialog);
  return 1;
}

int EnterDesignationNumberWith(HWND dialog, int anchor, const DesignationEntryView& view) {
  DeviceDialogState& d = DeviceDialog();
  SetDialogAnchor(GetDlgItem(dialog, anchor));
  memset(d.enteredText, 0, sizeof d.enteredText);
  const INT_PTR result = DialogBoxParamA(DialogResources(), "TervjelSorszamBox", dialog, TervjelSorszamMegadDlg,
                                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, anchor)));
  if (!result || !d.enteredText[0] || strcmp(d.enteredText, d.designationNumber) == 0) return 0;
  memset(d.designationNumber, 0, sizeof d.designationNumber);
  memcpy(d.designationNumber, d.enteredText, strnlen(d.enteredText, sizeof d.designationNumber - 1));
  // With 0 the typed number stays. If another device in the list has that designation at the same
  // place and panel, that device becomes the current one.
  ProposeDeviceDesignationNumber(dialog, 0);
  if (view.fillList) view.fillList(dialog);
  if (view.showStatus) view.showStatus(dialog);
  return 1;
}

}  // namespace schemora
