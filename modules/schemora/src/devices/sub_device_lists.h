// The sub-devices of a device as the append and structure dialogs list them: the state texts and
// the device's state flags, the row texts of the list "AppendTypes", a slot copied onto another
// with its part images, and a moved-away sub-device taken off the plan.
#pragma once

#include <windows.h>

#include <string>

#include "common/devices/device_records.h"
#include "common/lists/list_control.h"

namespace schemora {

// Bits of the record's option flags byte: the state does not apply, each sub-device has a state
// of its own, the sub-device states were initialised.
constexpr int kStateNotApplying = 0x1, kStatePerSubDevice = 0x2, kStatesInitialised = 0x4;
// "Új........" .. "Cserélendő........" for states 0..4 (empty for others).
const char* SubDeviceStateText(int state);
// " ---": the state column and combo entry while the state does not apply.
extern const char kNoStateText[];

// The nine columns of slot i's row: prefix or "[i + 1]", maker, type, three nominal values, the
// state, the symbol-part and terminal-point ranges counted on from the device's own parts.
struct AppendTypesRow {
  std::string columns[9];
};
AppendTypesRow AppendTypesRowTexts(const DeviceWorkRecord& record, int slot, int workingState);
// The state column of slot i: " ---", the slot's own state or the device's working state.
std::string SubDeviceStateColumn(const DeviceWorkRecord& record, int slot, int workingState);
// With its own states on and not yet initialised: every used slot takes the working state.
void SpreadDeviceStateToSubDevices(DeviceWorkRecord* record, int workingState);

// The list of sub-devices "AppendTypes" (control 1652) of the append and structure dialogs, and the
// list of the selected sub-device's terminal points "AppendBoxList" (control 10412).
constexpr int kAppendTypesList = 1652, kAppendBoxList = 10412;
ListControlDesc& AppendTypesListDesc();
ListControlDesc& AppendBoxListDesc();
// One row per slot in use of the current device, `row` selected, the state column of every row
// written; the New button 1614 enabled while fewer than 48 sub-devices exist. Nothing but the
// button without the list.
void FillAppendTypesList(HWND dialog, int row);
// The texts of one row written again and the row redrawn.
void ShowAppendTypesRow(HWND dialog, int row);
// The state column of one row, or of every row for -1.
void ShowSubDeviceStateTexts(HWND dialog, int row);
// The state switches 32103 (does not apply) and 32104 (per sub-device) and the state combo 10410:
// " ---" as its sixth entry, selected, while the state does not apply; else the selected
// sub-device's state (per sub-device) or the device's. 10410 and 32105 enabled only per
// sub-device.
void ShowDeviceStateControls(HWND dialog);

// Slot `source`'s entries, texts and (while the backups exist) part and terminal images copied to
// slot `target`.
void CopyDeviceSubPartSlot(int source, int target);
// The move source's sub-device taken off the plan of stored device `device` (the current
// records): its placed parts and box parts unplaced; the device deleted with its group item when
// nothing of it stays placed, else with the "Delete" option the slot removed; the device written.
// 1 done, 0 nothing to do.
int RemoveSubDeviceFromPlan(int device, int deleteSlot);

}  // namespace schemora
