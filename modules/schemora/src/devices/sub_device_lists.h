// The sub-devices of a device as the append and structure dialogs list them: the state texts and
// the device's state flags, the row texts of the list "AppendTypes", a slot copied onto another
// with its part images, and a moved-away sub-device taken off the plan.
#pragma once

#include <string>

#include "common/devices/device_records.h"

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

// Slot `source`'s entries, texts and (while the backups exist) part and terminal images copied to
// slot `target`.
void CopyDeviceSubPartSlot(int source, int target);
// The move source's sub-device taken off the plan of stored device `device` (the current
// records): its placed parts and box parts unplaced; the device deleted with its group item when
// nothing of it stays placed, else with the "Delete" option the slot removed; the device written.
// 1 done, 0 nothing to do.
int RemoveSubDeviceFromPlan(int device, int deleteSlot);

}  // namespace schemora
