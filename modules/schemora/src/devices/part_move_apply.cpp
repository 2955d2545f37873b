// A confirmed part move carried out after the modify dialog closed (see part_move.h).
#include <string.h>

#include <algorithm>
#include <memory>

#include <hubrix/messages.h>

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "box_device_geometry.h"
#include "box_terminal_sequence.h"
#include "device_part_bookkeeping.h"
#include "device_part_upkeep.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "part_move.h"
#include "sub_device_lists.h"
#include "libs/devicedialogs/sub_device_structure.h"

namespace schemora {

namespace {

constexpr int kTooManyParts = 290;

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

struct MoveOrigin {
  int device = 0;
  int part = 0;
};
MoveOrigin& Origin() {
  static MoveOrigin origin;
  return origin;
}

// The source device, as it was kept, loses the moved parts: its own parts for a whole-device move,
// else the moved sub-device.
void TakeMovedPartsFromSource(int sourceDevice) {
  MoveSource* source = CurrentMoveSource();
  common::DeviceModelState& s = common::Devices();
  s.work = source->record, s.parts = source->parts, s.boxes = source->boxes;
  DeviceDialog().device = sourceDevice;
  if (source->mode == kMoveSubDevice && source->subDevice >= 0)
    RemoveSubDeviceFromPlan(sourceDevice, PartMoveSettings().deleteMoved);
  else
    UnplaceBaseDeviceParts(sourceDevice);
}

void FreeSource() {
  MoveSource* source = CurrentMoveSource();
  SetMoveSource(nullptr);
  delete source;
}

// The moved set as a device of its own: stored, its parts' cells renumbered on every page and
// drawn, then the source device loses them.
void MoveIntoNewDevice(int column, int row, int sourceDevice) {
  DeviceDialogState& d = DeviceDialog();
  MoveSource* source = CurrentMoveSource();
  if (BuildMovedDeviceRecord(MainWindow())) return;
  const DeviceWorkRecord& w = common::CurrentDevice();
  memcpy(d.typeName, w.typeName, sizeof d.typeName);
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText - 1);
  d.typeNumber = w.typeReference;
  d.nominalNumber = w.nominalReference;
  memcpy(d.maker, w.typeSource, sizeof d.maker);
  d.partIndex = -1;
  d.part = 0;
  d.symbolPartsChanged = d.boxPartsChanged = d.recordChanged = 1;
  const BoxStoreServices& store = BoxStore();
  if (!store.saveDeviceRecordAndParts || !store.saveDeviceRecordAndParts(column, row, 0, 0, 0)) return;
  d.structureChanged = 1;
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  FlagDevicePartsForRedraw();
  RedrawFlaggedDeviceParts(0);
  for (DeviceBoxPart& b : source->boxes.boxes) b.newNumber = 0;
  // Every moved part's cells name the source device: each is due, with its ordinal there.
  DevicePartRecord* parts = common::CurrentParts().parts;
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) {
    if (parts[i].state != 2) continue;
    source->parts.parts[i].previousIndex = parts[i].previousIndex ? parts[i].previousIndex : static_cast<uint8_t>(i + 1);
    parts[i].placedIndex = 0;
  }
  RenumberMovedDeviceParts(sourceDevice, 0);
  SaveFlaggedDeviceParts();
  RedrawFlaggedDeviceParts(1);
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  d.structureChanged = 0;
  TakeMovedPartsFromSource(sourceDevice);
}

// The moved set appended to the target as a sub-device in its free slot: the target's own box
// parts keep their numbers, the appended parts' cells are renumbered on every page, then the
// source loses the moved parts.
void MoveIntoExistingDevice(int column, int row, int sourceDevice) {
  (void)column;
  (void)row;
  DeviceDialogState& d = DeviceDialog();
  MoveSource* source = CurrentMoveSource();
  int slot = 0;
  if (CheckSubDeviceAppendLimits(MainWindow(), &slot)) {
    StrovanBoxQuestion(MainWindow(), Resources(), kTooManyParts, "", 16, 0);
    return;
  }
  DeviceWorkRecord& w = common::CurrentDevice();
  if (UsedSubDeviceSlots(w) == 0) {
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
  }
  const int oldParts = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS), oldPoints = w.terminalPointCount;
  const int page = common::CurrentPlanPage();
  DeviceBoxPart* boxes = common::CurrentBoxes().boxes;
  bool kept[DEVICE_BOX_PARTS] = {};
  for (int n = 0; n < DEVICE_BOX_PARTS; ++n) kept[n] = boxes[n].state == 2;
  if (BackupDevicePartRecords()) return;
  if (AppendSourceAsSubDevice(MainWindow(), slot)) {
    FreeDevicePartBackups();
    return;
  }
  RestoreDevicePartRecords(nullptr, nullptr);
  FreeDevicePartBackups();
  memcpy(w.deviceName, d.name, std::min(sizeof w.deviceName, sizeof d.name));
  w.flags[0] = static_cast<uint8_t>(d.cableable);
  w.flags[1] = static_cast<uint8_t>(d.terminalType);
  w.flags[3] = static_cast<uint8_t>(std::min(std::max(d.state, 0), 4));
  const int unit = common::Stores().fieldUnit;
  if (WriteDeviceWorkRecord(unit, d.device, 1, w.symbolPartCount > oldParts, w.terminalPointCount > oldPoints) < 0)
    return;
  // Bookkeeping: the target's own box parts keep their numbers; the appended parts' old
  // ordinals are the ones their records brought along.
  for (int n = 0; n < DEVICE_BOX_PARTS; ++n)
    if (kept[n]) source->boxes.boxes[n].newNumber = n + 1;
  DevicePartRecord* parts = common::CurrentParts().parts;
  for (DevicePartRecord& p : source->parts.parts) p.previousIndex = 0;
  const int count = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  for (int i = oldParts; i < count; ++i)
    if (parts[i].state == 2) source->parts.parts[i].previousIndex = parts[i].placedIndex;
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  for (int i = 0; i < count; ++i) parts[i].placedIndex = i < oldParts && parts[i].state == 2 ? static_cast<uint8_t>(i + 1) : 0;
  for (int i = oldParts; i < count; ++i)
    if (parts[i].state == 2) d.partMarks[i] = parts[i].pageNumber == page ? kPartStoreAndRedraw : kPartStore;
  for (int n = 0; n < DEVICE_BOX_PARTS; ++n)
    if (boxes[n].state == 2 && !kept[n]) d.boxMarks[n] = boxes[n].pageNumber == page ? kPartStoreAndRedraw : kPartStore;
  RedrawFlaggedDeviceParts(0);
  d.structureChanged = 1;
  RenumberMovedDeviceParts(sourceDevice, oldParts);
  SaveFlaggedDeviceParts();
  RedrawFlaggedDeviceParts(1);
  d.structureChanged = 0;
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  for (DeviceTerminalPoint& p : common::CurrentBoxes().points) TakenMark(p) = 0;
  TakeMovedPartsFromSource(sourceDevice);
}

// A part alone placed into the device the entry dialog (symbol part) or the box dialog (box part)
// named: the target stored with the part at the cell, the part taken off the source device and
// the cell's elements given to the target's part.
void MovePartAlone(int column, int row, int sourceDevice, int sourcePart) {
  DeviceDialogState& d = DeviceDialog();
  MoveSource* source = CurrentMoveSource();
  const BoxStoreServices& store = BoxStore();
  common::DeviceModelState& s = common::Devices();
  const int kind = d.partKind == kBoxPart ? kBoxPart : kSymbolPart;
  int targetPart = 0;
  if (kind == kBoxPart) {
    BoxCommandState& box = BoxCommand();
    if (box.outcome == kBoxOutcomeUntyped) {
      // Placed as an untyped box: the part belongs to no device any more.
      d.device = 0;
      d.entry.selectedPart = -1;
    } else {
      if (d.structureChanged) RedrawChangedDeviceParts();
      for (DevicePartRecord& p : common::CurrentParts().parts) p.placedIndex = 0;
      AssignBoxPartTerminals(sourcePart, box.part - 1);
      if (!store.saveDeviceRecordAndParts || !store.saveDeviceRecordAndParts(column, row, 0, 1, 0)) return;
      targetPart = box.part;
    }
    s.work = source->record, s.boxes = source->boxes;
  } else {
    if (d.partIndex < 0 || d.partIndex >= DEVICE_SYMBOL_PARTS || (d.device < 1 && d.device != kDeviceBeingEntered))
      return;
    if (d.structureChanged) RedrawChangedDeviceParts();
    for (DevicePartRecord& p : common::CurrentParts().parts) p.placedIndex = 0;
    LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
    if (!store.saveDeviceRecordAndParts || !store.saveDeviceRecordAndParts(column, row, 1, 0, 0)) return;
    targetPart = d.partIndex + 1;
    s.work = source->record;
  }
  const int targetDevice = d.device;
  if (sourceDevice > 0 && sourcePart > 0) {
    UnplaceDeviceSymbolPart(sourceDevice, sourcePart, kind);
    SetSymbolCellsDevice(column, row, sourceDevice, sourcePart, targetDevice, targetPart, kind == kBoxPart);
  }
}

}  // namespace

void NoteDevicePartMoveOrigin(int device, int part) { Origin().device = device, Origin().part = part; }

void ApplyConfirmedDevicePartMove(int column, int row) {
  ApplyDevicePartMove(column, row, Origin().device, Origin().part);
}

void ApplyDevicePartMove(int column, int row, int sourceDevice, int sourcePart) {
  MoveSource* source = CurrentMoveSource();
  if (!source) return;
  DeviceDialogState& d = DeviceDialog();
  const int target = d.device;
  const bool alone = source->mode == kMovePartAlone;
  const bool symbolAlone = alone && d.partKind != kBoxPart;
  const bool validPart = d.partIndex >= 0 && d.partIndex < DEVICE_SYMBOL_PARTS;
  // A symbol part put back onto its own place in its own device: nothing to do, not even a redraw.
  if (symbolAlone && validPart && (target > 0 || target == kDeviceBeingEntered) && target == sourceDevice &&
      d.partIndex + 1 == sourcePart) {
    FreeSource();
    return;
  }
  set_draw_maszk(0);
  RedrawCellSymbol(3, column, row);
  const int turn = d.turn;
  d.turn = CellRotation(column, row);
  if (alone) {
    MovePartAlone(column, row, sourceDevice, sourcePart);
  } else if (target == sourceDevice) {
    // Appending a device to itself would double its parts and then take them off: refused.
    MessageBeep(0);
  } else if (target == kDeviceBeingEntered) {
    MoveIntoNewDevice(column, row, sourceDevice);
  } else if (target > 0) {
    MoveIntoExistingDevice(column, row, sourceDevice);
  } else {
    MessageBeep(0);
  }
  d.turn = turn;
  FreeSource();
  set_draw_maszk(1);
  RedrawCellSymbol(3, column, row);
}

}  // namespace schemora
