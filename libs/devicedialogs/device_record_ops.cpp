// The record operations of the device dialogs (see device_record_ops.h).
#include "libs/devicedialogs/device_record_ops.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "libs/devicedialogs/dialog_host.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

constexpr int kNameControl = 10409;
constexpr int kConfirmChangeMessage = 127;
constexpr int kDesignationTakenMessage = 123;
constexpr int kPlacedPartMessage = 102;
constexpr int kOtherSymbolMessage = 106;

bool Present(const char* name) { return name[0] && strcmp(name, "?") != 0; }

// Copies the value into the field when it differs; true when it did.
template <class Field, class Value>
bool Take(Field& field, Value value) {
  if (field == static_cast<Field>(value)) return false;
  field = static_cast<Field>(value);
  return true;
}

// The write-back asks by the system-messages switch (+328), not by the confirmation switch (+324).
bool MessagesSwitchOn() {
  const Ond* ond = DialogOnd();
  return ond && ond->system_state && ond->system_state->system_messages != 0;
}

}  // namespace

int ApplyDeviceDialogToRecord(HWND dialog, int ask) {
  DeviceDialogState& d = DeviceDialog();
  if (d.device < 1) return 0;
  DeviceWorkRecord& w = common::CurrentDevice();
  if (dialog && GetDlgItem(dialog, kNameControl)) {
    char name[31] = {};
    GetDlgItemTextA(dialog, kNameControl, name, sizeof name);
    memcpy(d.name, name, sizeof d.name);
  }
  if (ask && !d.terminalType && !w.flags[1] && w.panelPosition != -1) w.panelPosition = -1;

  bool changed = false;
  changed |= Take(w.flags[0], d.cableable);
  changed |= Take(w.flags[1], d.terminalType);
  changed |= Take(w.nominalReference, d.nominalNumber);
  changed |= Take(w.flags[3], d.state);
  if (strncmp(w.deviceName, d.name, 30) != 0) {
    memset(w.deviceName, 0, sizeof w.deviceName);
    memcpy(w.deviceName, d.name, strnlen(d.name, 30));
    changed = true;
  }
  changed |= Take(w.value_5861, d.options);
  changed |= Take(w.value_14269, d.options1501);
  changed |= strncmp(w.nominalText, d.nominalText, sizeof w.nominalText) != 0;
  // The panel position belongs to a terminal-type device only.
  if (!d.terminalType) {
    d.panelPosition = -1;
    d.panelNumber = w.panelNumber;
  }
  changed |= Take(w.panelPosition, d.panelPosition);
  changed |= Take(w.panelByte, d.panelNumber);
  const int plateWritten = StoreLabelPlateBlocks(w);
  if (plateWritten & kLabelTableWritten) d.subDevicesChanged = 1;
  if (plateWritten) changed = true;
  if (!changed && !d.subDevicesChanged && !d.symbolPartsEdited && !d.terminalPointsChanged) return 0;

  if (ask && MessagesSwitchOn()) {
    char designation[18] = {};
    memcpy(designation, w.designation, sizeof w.designation);
    if (StrovanBoxQuestion(dialog, DialogResources(), kConfirmChangeMessage, designation, 32, 4) != IDYES) return 1;
  }
  if (d.structureChanged) RedrawDeviceDialogParts();
  for (DevicePartRecord& p : common::CurrentParts().parts) p.placedIndex = 0;
  WriteDeviceWorkRecord(common::Stores().fieldUnit, d.device, 1, d.symbolPartsEdited, d.terminalPointsChanged);
  return 0;
}

void FitNominalDataToType(char* nominalText) {
  if (!nominalText) return;
  const DeviceDialogState& d = DeviceDialog();
  int allowed = 0;
  while (allowed < 3 && Present(d.nominalNames[allowed])) ++allowed;
  char values[3][21];
  SplitNominalValues(nominalText, values[0], values[1], values[2]);
  bool beyond = false;
  for (int i = allowed; i < 3; ++i) beyond |= Present(values[i]);
  if (!beyond) return;
  JoinNominalValues(nominalText, values[0], values[1], values[2], allowed);
}

void NominalDataLabelTexts(const char names[3][21], char labels[3][24]) {
  memset(labels, 0, 3 * 24);
  auto named = [](const char* name, char* out) { snprintf(out, 24, "%.21s =", name); };
  if (!Present(names[0])) {
    for (int i = 0; i < 3; ++i) snprintf(labels[i], 24, "Adat %i:", i + 1);
    return;
  }
  named(names[0], labels[0]);
  if (!Present(names[1])) {
    strcpy(labels[1], "-");
    strcpy(labels[2], "-");
    return;
  }
  named(names[1], labels[1]);
  if (Present(names[2])) {
    named(names[2], labels[2]);
  } else {
    strcpy(labels[2], "-");
  }
}

void SetNominalDataLabels(HWND dialog, const char names[3][21], int label1, int label2, int label3) {
  char labels[3][24];
  NominalDataLabelTexts(names, labels);
  const int ids[3] = {label1, label2, label3};
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, ids[i], labels[i]);
}

int CheckDesignationUnique(const char* number, HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  char cut[18] = {};
  snprintf(cut, sizeof cut, "%.17s", number ? number : "");
  char designation[32] = {};
  snprintf(designation, sizeof designation, "%.3s%s", common::CurrentDevice().designationCode, cut);
  for (int i = 0; i < d.deviceListCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
    const DesignationGroupItem& e = d.deviceList[i];
    if (strncmp(e.designation, designation, sizeof e.designation) == 0 && e.place == d.cellPlace &&
        e.panel == d.cellPanel && e.device != d.device) {
      StrovanBoxQuestion(owner, DialogResources(), kDesignationTakenMessage, "", 16, 0);
      return 1;
    }
  }
  memset(d.designationNumber, 0, sizeof d.designationNumber);
  memcpy(d.designationNumber, cut, strnlen(cut, sizeof d.designationNumber - 1));
  memcpy(d.designation, designation, sizeof d.designation);
  if (d.currentListEntry >= 0 && d.currentListEntry < DESIGNATION_GROUP_ITEMS) {
    DesignationGroupItem& e = d.deviceList[d.currentListEntry];
    memset(e.designation, 0, sizeof e.designation);
    memcpy(e.designation, designation, strnlen(designation, sizeof e.designation - 1));
  }
  return 0;
}

int WarnDeviceAlreadyUsed(HWND owner, int partIndex, int symbolCheck) {
  if (partIndex < 0 || partIndex >= DEVICE_SYMBOL_PARTS) return 0;
  const DevicePartRecord& p = common::CurrentParts().parts[partIndex];
  int message = 0;
  if (p.state > 0) {
    message = kPlacedPartMessage;
  } else if (symbolCheck && p.symbolNumber > 0 && p.symbolNumber != DeviceDialog().symbol) {
    message = kOtherSymbolMessage;
  }
  if (!message) return 0;
  StrovanBoxQuestion(owner, DialogResources(), message, "", 16, 0);
  return 1;
}

}  // namespace schemora
