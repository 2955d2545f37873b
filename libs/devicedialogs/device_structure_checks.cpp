// The structure checks of the current device (see device_structure_checks.h).
#include "libs/devicedialogs/device_structure_checks.h"

#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemora {

namespace {

// Answers questions about the current device from the shared work record, part table, box table
// and sub-device backups, so a result holds for whichever device is loaded at the call. Clamp
// bounds the part and point counts before they limit a loop or a comparison: -1 becomes 0, and a
// count beyond the table becomes the table's size. The comparisons and queries change nothing.
// UpdateAttributeLevelControls repairs the shared level choice as it counts, and
// UpdateDevicePlaceFromParts writes to the group store and the work record once the placed parts
// agree.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

}  // namespace

// One choice lives for the whole run and is handed out by reference, so texts set through one call
// are seen by the next.
AttributeLevelChoice& AttributeLevels() {
  static AttributeLevelChoice choice;
  return choice;
}

int UpdateAttributeLevelControls(HWND dialog) {
  AttributeLevelChoice& a = AttributeLevels();
  static const int kLevelControls[3] = {0, 1629, 1630};
  static const int kValueControls[3] = {1665, 1666, 1667};
  auto chosen = [&a](int level) { return a.levels[level][0] && strcmp(a.levels[level], "?") != 0; };
  auto reset = [&](int level, bool show) {
    memset(a.levels[level], 0, sizeof a.levels[level]);
    strcpy(a.levels[level], "?");
    if (show && kLevelControls[level] && dialog) SetDlgItemTextA(dialog, kLevelControls[level], "?");
  };
  auto empty = [&](int level) {
    if (!a.values[level][0]) return;
    memset(a.values[level], 0, sizeof a.values[level]);
    if (dialog) SetDlgItemTextA(dialog, kValueControls[level], "");
  };
  // Counting stops at the first unchosen level. With levels "A", "?", "B" the result is 1: the
  // third level goes back to "?", and the second and third values are emptied.
  int n = 0;
  for (int level = 0; level < 3; ++level) {
    if (chosen(level)) {
      ++n;
      continue;
    }
    // An unchosen level resets itself (when empty) and every level after it, with their values.
    if (!a.levels[level][0]) reset(level, true);
    for (int later = level + 1; later < 3; ++later)
      if (strcmp(a.levels[later], "?") != 0) reset(later, true);
    for (int v = level; v < 3; ++v) empty(v);
    break;
  }
  struct Enable {
    int level;
    int ids[7];
  } const table[] = {{1, {1629, 1654, 1665, 32201, 32301, 32401, 32402}},
                     {2, {1630, 1655, 1666, 32202, 32302, 32403, 0}},
                     {3, {1667, 32203, 32303, 0, 0, 0, 0}}};
  // A chosen level enables its own value field and the choice of the next level. With n = 1 the
  // first row is enabled, with value 1665 and level control 1629, while the rows for 2 and 3 are
  // disabled.
  for (const Enable& e : table)
    for (int id : e.ids)
      if (id && dialog) EnableWindow(GetDlgItem(dialog, id), n >= e.level ? TRUE : FALSE);
  return n;
}

int SymbolPartsChanged() {
  const int n = Clamp(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS);
  // With a count of 0 the comparison is not made and the result is 0.
  return n > 0 && IsDifferenceInThis(WorkPartList(), common::CurrentParts().parts, n * DEVICE_PART_RECORD_BYTES) == 0 ? 1 : 0;
}

int TerminalPointsChanged() {
  const int n = Clamp(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS);
  return n > 0 && IsDifferenceInThis(WorkTerminalList(), common::CurrentBoxes().points, n * DEVICE_POINT_RECORD_BYTES) == 0 ? 1
                                                                                                                 : 0;
}

int FindSubDeviceOfIndex(int index, int kind, int* slot) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  if (w.subTypeReferences[0] <= 0) return 0;
  // Indexes below b are the device's own; the slots' parts or points follow in slot order, without
  // gaps.
  int b = kind == 1 ? w.subFirstPoint : w.subFirstPart;
  if (index < b) {
    if (kind != 1) return 0;
    *slot = -2;
    return 1;
  }
  // b moves on to the first index of the slot under test. With b = 2 and counts 3, 0, 4, slot 0
  // holds indexes 2 to 4, slot 1 holds none, and index 5 falls to slot 2. The first slot without a
  // type reference ends the search, so used slots have to stand together at the front.
  for (int i = 0; i < DEVICE_SUB_DEVICES; ++i) {
    if (w.subTypeReferences[i] <= 0) return 0;
    const int c = kind == 1 ? w.subPointCounts[i] : w.subPartCounts[i];
    if (c > 0) {
      if (index < b + c) {
        *slot = i;
        return 1;
      }
      b += c;
    }
  }
  *slot = -1;
  return 0;
}

int SubDeviceHasNothingPlaced() {
  const DeviceDialogState& d = DeviceDialog();
  if (d.subDeviceCount <= 0) return 1;
  const int s = d.selectedSubDevice;
  const SubDevicePartBackup* parts = PartBackup();
  const SubDeviceBoxBackup* boxes = BoxBackup();
  // Without a valid selection or without both backups there is nothing to look through, which
  // counts as nothing placed.
  if (s < 0 || s >= DEVICE_SUB_DEVICES || !parts || !boxes) return 1;
  for (int i = 0; i < Clamp(parts->counts[s], DEVICE_SYMBOL_PARTS); ++i)
    if (parts->images[s].parts[i].state > 0) return 0;
  for (int i = 0; i < Clamp(boxes->counts[s], DEVICE_TERMINAL_POINTS); ++i)
    if (boxes->images[s].points[i].ownerBox > 0) return 0;
  return 1;
}

// The place and panel the placed parts agree on, when it is another than the device's: the first
// placed symbol part elsewhere names it and every placed symbol part must lie there; without one
// the first placed box part elsewhere names it; with terminal points every placed box part must
// lie there too.
int UpdateDevicePlaceFromParts(int device) {
  DeviceWorkRecord& w = common::CurrentDevice();
  const DevicePartTable& t = common::CurrentParts();
  const DeviceBoxTable& b = common::CurrentBoxes();
  const int parts = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  int p = -1, r = -1;
  bool found = false, agreed = true;
  // Parts that lie at the device's own place are passed over here, but the next loop tests them
  // too. With the device at place 1 and placed parts at 2 and 1, place 2 is found, the part at 1
  // disagrees, and the result is 0.
  for (int i = 0; i < parts && !found; ++i) {
    const DevicePartRecord& part = t.parts[i];
    if (part.state > 0 && (part.placeNumber != w.placeNumber || part.panelNumber != w.panelNumber)) {
      p = part.placeNumber, r = part.panelNumber;
      found = true;
    }
  }
  if (found && p >= 0 && r >= 0)
    for (int i = 0; i < parts; ++i) {
      const DevicePartRecord& part = t.parts[i];
      if (part.state > 0 && (part.placeNumber != p || part.panelNumber != r)) agreed = false;
    }
  for (int i = 0; i < DEVICE_BOX_PARTS && !found && agreed; ++i) {
    const DeviceBoxPart& box = b.boxes[i];
    if (box.state > 0 && (box.placeNumber != w.placeNumber || box.panelNumber != w.panelNumber)) {
      p = box.placeNumber, r = box.panelNumber;
      found = true;
    }
  }
  // All refusals come before the first write, so a result of 0 leaves both record and group item
  // as they were.
  if (!found || !agreed || p < 0 || r < 0) return 0;
  if (w.terminalPointCount > 0)
    for (int i = 0; i < DEVICE_BOX_PARTS; ++i)
      if (b.boxes[i].state > 0 && (b.boxes[i].placeNumber != p || b.boxes[i].panelNumber != r)) return 0;

  const int unit = common::Stores().fieldUnit;
  int index = -1;
  char code[4] = {};
  // Three characters are copied into four zeroed bytes, so the code is terminated even when the
  // field is full.
  memcpy(code, w.designationCode, sizeof code - 1);
  // The group item is rewritten when its table, element and item are all found; the work record
  // below takes the new place in either case.
  if (ReadGroupIndexTable(unit) >= 0) {
    const int element = FindPlanSignCode(code, &index);
    if (element > 0 && ReadDeviceGroupItems(unit, element) >= 0) {
      const int item = FindDeviceInTypeList(device);
      if (item >= 0) {
        common::Devices().group[item].place = p;
        common::Devices().group[item].panel = r;
        WriteDeviceGroupItems(unit, element);
      }
    }
  }
  w.placeNumber = static_cast<int16_t>(p);
  w.panelNumber = static_cast<int16_t>(r);
  return 1;
}

}  // namespace schemora
