// The device dialogs' working state and the part operations (see device_work_state.h).
#include "libs/devicedialogs/device_work_state.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

// Keeps the device dialogs' one shared state, their working lists and the sub-device backups in
// function-local statics, and changes the current device's part records. Backup copies each
// sub-device slot's parts and points out of the current tables, and Restore appends them again
// behind the own parts, so both walk the slots by the same start indexes and counts in the work
// record. Placing a part fills its record from the symbol frame loaded beforehand. Taking one off
// reads the stored device, clears the part and then writes the device back or deletes it.
struct WorkLists {
  DevicePartRecord parts[DEVICE_SYMBOL_PARTS];
  DeviceTerminalPoint points[DEVICE_TERMINAL_POINTS];
};
WorkLists& Lists() {
  static WorkLists lists;
  return lists;
}

// Held by pointer because the two blocks are large, about 30 MB and 7 MB; they are allocated only
// when a backup is made.
struct Backups {
  SubDevicePartBackup* parts = nullptr;
  SubDeviceBoxBackup* boxes = nullptr;
};
Backups& Held() {
  static Backups held;
  return held;
}

// Limits a count, not an index: the limit itself is allowed. With limit 48, -3 becomes 0 and 60
// becomes 48, so a bad count in a record cannot drive a copy past its table.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

constexpr int kLastDevice = 4090;

// Asks in Hungarian whether the typeless device should keep this symbol. A hex escape swallows
// every hex digit after it, so a changed text with a letter a to f behind an escape needs the
// literal split there.
const char kKeepTypelessSymbol[] =
    "A t\xedpus n\xe9lk\xfcli k\xe9sz\xfcl\xe9k megtartsa ezt a szimb\xf3lumot?";

// Only the placement goes: symbol number, caption and terminals stay, so the part can be placed
// again later.
void ClearPartPlacement(DevicePartRecord& p) {
  p.state = 0;
  p.placeNumber = 0;
  p.panelNumber = 0;
  p.pageNumber = 0;
  p.column = 0;
  p.row = 0;
}

}  // namespace

void CopyFrameGeometryForTurn(const SymbolFrameRecord& f, int turn, DevicePartRecord& p) {
  // The frame holds ready geometry for four turns, so nothing is rotated here. The mask keeps the
  // index in 0..3: turn 5 reads entry 1.
  const int v = turn & 3;
  const float rect[4] = {f.frame.left[v], f.frame.lower[v], f.frame.right[v], f.frame.upper[v]};
  memcpy(p.rect, rect, sizeof rect);
  auto anchor = [](const TextPlacement& t, float* x, float* y, float* angle, int16_t* size) {
    *x = t.x, *y = t.y, *angle = t.angle, *size = t.sizeCode;
  };
  anchor(f.deviceSign[v], &p.signX, &p.signY, &p.signAngle, &p.signJustification);
  anchor(f.pageReference[v], &p.referenceX, &p.referenceY, &p.referenceAngle, &p.referenceJustification);
  anchor(f.freeText[v], &p.freeX, &p.freeY, &p.freeAngle, &p.freeJustification);
  // Bounded by the frame's array and the part's array alike; terminals from n on keep the
  // positions they had.
  const int n = Clamp(f.connectPointCount, std::min(FRAME_CONNECT_POINTS, DEVICE_PART_TERMINALS));
  for (int i = 0; i < n; ++i) {
    DeviceTerminal& t = p.terminals[i];
    t.x = f.connectPoints[i].position[v][0];
    t.y = f.connectPoints[i].position[v][1];
    anchor(f.connectPoints[i].name[v], &t.nameX, &t.nameY, &t.nameAngle, &t.nameJustification);
  }
}

DeviceDialogState& DeviceDialog() {
  static DeviceDialogState state;
  return state;
}

// The working lists and the backups are separate statics and survive this.
void ResetDeviceDialogState() { DeviceDialog() = DeviceDialogState(); }

DevicePartRecord* WorkPartList() { return Lists().parts; }
DeviceTerminalPoint* WorkTerminalList() { return Lists().points; }

SubDevicePartBackup* PartBackup() { return Held().parts; }
SubDeviceBoxBackup* BoxBackup() { return Held().boxes; }

// Counting stops at the first slot without a type: references 5, 7, 0, 9 give 2, and the 9 is not
// seen.
int UsedSubDeviceSlots(const DeviceWorkRecord& record) {
  int n = 0;
  while (n < DEVICE_SUB_DEVICES && record.subTypeReferences[n] > 0) ++n;
  return n;
}

// Slot by slot from the device's own parts on: each slot's parts and points copied into its
// images, their counts into the heads.
int BackupDevicePartRecords() {
  FreeDevicePartBackups();
  Backups& b = Held();
  if (!common::MemLock(&b.parts, sizeof(SubDevicePartBackup)) ||
      !common::MemLock(&b.boxes, sizeof(SubDeviceBoxBackup))) {
    // Frees the first block when only the second allocation failed, so the caller finds both
    // backups or neither.
    FreeDevicePartBackups();
    return 1;
  }
  DeviceDialog().subDeviceCount = 0;
  const DeviceWorkRecord& w = common::CurrentDevice();
  // The slots' parts start behind the device's own. With first part 3 and slot counts 2 and 4,
  // slot 0 is copied from index 3, slot 1 from index 5, and the walk ends at 9.
  int part = Clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS);
  int point = Clamp(w.subFirstPoint, DEVICE_TERMINAL_POINTS);
  const int slots = UsedSubDeviceSlots(w);
  for (int i = 0; i < slots; ++i) {
    // Cut a second time to the room left in the table, since counts that are valid singly can
    // still add up to more than it holds.
    const int parts = std::min(Clamp(w.subPartCounts[i], DEVICE_SYMBOL_PARTS), DEVICE_SYMBOL_PARTS - part);
    const int points = std::min(Clamp(w.subPointCounts[i], DEVICE_TERMINAL_POINTS), DEVICE_TERMINAL_POINTS - point);
    b.parts->counts[i] = parts;
    memcpy(b.parts->images[i].parts, &common::CurrentParts().parts[part], parts * sizeof(DevicePartRecord));
    b.boxes->counts[i] = points;
    memcpy(b.boxes->images[i].points, &common::CurrentBoxes().points[point], points * sizeof(DeviceTerminalPoint));
    part += parts;
    point += points;
  }
  return 0;
}

void RestoreDevicePartRecords(const DevicePartTable* parts, const DeviceBoxTable* boxes) {
  DeviceDialog().subDeviceCount = 0;
  // The whole tables go in first, because they also overwrite the area behind the own parts that
  // the loop below fills.
  if (parts) memcpy(&common::CurrentParts(), parts, sizeof(DevicePartTable));
  if (boxes) memcpy(&common::CurrentBoxes(), boxes, sizeof(DeviceBoxTable));
  DeviceWorkRecord& w = common::CurrentDevice();
  int part = Clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS);
  int point = Clamp(w.subFirstPoint, DEVICE_TERMINAL_POINTS);
  const Backups& b = Held();
  const int slots = UsedSubDeviceSlots(w);
  // Without both backups nothing is appended, and the totals below then cover the own parts only.
  for (int i = 0; i < slots && b.parts && b.boxes; ++i) {
    const int nParts = std::min(Clamp(w.subPartCounts[i], DEVICE_SYMBOL_PARTS), DEVICE_SYMBOL_PARTS - part);
    const int nPoints = std::min(Clamp(w.subPointCounts[i], DEVICE_TERMINAL_POINTS), DEVICE_TERMINAL_POINTS - point);
    memcpy(&common::CurrentParts().parts[part], b.parts->images[i].parts, nParts * sizeof(DevicePartRecord));
    memcpy(&common::CurrentBoxes().points[point], b.boxes->images[i].points, nPoints * sizeof(DeviceTerminalPoint));
    part += nParts;
    point += nPoints;
  }
  w.symbolPartCount = static_cast<int16_t>(part);
  w.terminalPointCount = static_cast<int16_t>(point);
}

void FreeDevicePartBackups() {
  common::MemFree(&Held().parts);
  common::MemFree(&Held().boxes);
}

// A new mode also drops the result left by the previous step.
int SetDeviceDlgBoxStepMode(int mode) {
  DeviceDialog().boxStepMode = mode;
  DeviceDialog().boxStepResult = 0;
  return mode;
}

void WriteDevicePartSegment(int device, int index, int kind) {
  // Covers both kNoDevice and kDeviceBeingEntered, which have no stored element to take a segment.
  if (device < 0) return;
  if (kind <= 0) {
    StoreSymbolPartGraphic(device, index);
  } else {
    StoreBoxPartGraphic(device, index);
  }
}

int IsDeviceInUse() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  return w.singleLineSymbol > 0 || common::IsDevicePlacedInParts() || common::IsDeviceIdentityLocked(w);
}

// A device that keeps anything placed is written once (record and the tables that changed, then
// the part's drawing). The last placement gone, its element is deleted and then its designation
// group item removed: an interrupted run leaves at worst a group item naming a deleted device,
// which the designation picker lists as a free number's holder until the code is taken again.
int UnplaceDeviceSymbolPart(int device, int part, int kind) {
  const bool device_level = kind == -1;
  if (device < 1 || device > kLastDevice || (device_level && part != -1) || kind < -1 || kind > 1 ||
      (!device_level && (part < 1 || part > DEVICE_SYMBOL_PARTS))) {
    MessageBeep(0);
    return 1;
  }
  const int unit = common::Stores().fieldUnit;
  // Loads the device into the current work record and tables, which everything below edits; on
  // failure nothing has been changed.
  if (ReadDeviceWorkRecord(unit, device, 1, 1) < 0) return 1;
  DeviceWorkRecord& w = common::CurrentDevice();
  int recordChanged = 0, partsChanged = 0, boxesChanged = 0;
  const int index = part - 1;
  if (device_level) {
    w.singleLineSymbol = 0;
    w.equipmentPage = 0;
    memset(w.equipmentPlacement, 0, sizeof w.equipmentPlacement);
    memset(w.labelTextStyle, 0, sizeof w.labelTextStyle);
    w.equipmentPlanKind = 0;
    recordChanged = 1;
  } else if (kind == kSymbolPart) {
    DevicePartRecord& p = common::CurrentParts().parts[index];
    // The question appears only for a typeless device. Any answer but Yes erases the whole part
    // record, as no type is there to define the part.
    if (w.typeReference > 0 ||
        StrovanBoxQuestion(DialogMainWindow(), DialogResources(), 0, kKeepTypelessSymbol, 16, 4) == IDYES) {
      ClearPartPlacement(p);
    } else {
      memset(&p, 0, sizeof p);
    }
    partsChanged = 1;
  } else {
    // The terminal points outlive their box, so their links to it are cut. Owners are 1-based like
    // part, and 0 means no box.
    for (DeviceTerminalPoint& t : common::CurrentBoxes().points)
      if (t.ownerBox == part) t.ownerBox = 0, t.side = 0, t.position = 0;
    memset(&common::CurrentBoxes().boxes[index], 0, sizeof(DeviceBoxPart));
    boxesChanged = 1;
  }
  // Asked after the clearing above, so it sees only what is still placed.
  if (IsDeviceInUse()) {
    // May alter the record itself, so it has to run before the record flag is passed to the write.
    if (UpdateDevicePlaceFromParts(device)) recordChanged = 1;
    WriteDeviceWorkRecord(unit, device, recordChanged, partsChanged, boxesChanged);
    if (!device_level) WriteDevicePartSegment(device, index, kind);
  } else {
    char code[4] = {};
    // Taken before the deletion, for the group removal after it; the fourth byte stays 0 as
    // terminator.
    memcpy(code, w.designationCode, sizeof code - 1);
    DataBaseDeleteElem(unit, DEVICE_LEVEL, device);
    RemoveDeviceFromDesignationGroup(code, device);
  }
  return 0;
}

// Symbol "K1" at index 1 with 3 connections gives "K1,20,21,22".
void TypelessPartCaption(const char* symbolName, int index, int connections, char* out32) {
  char name[9] = {};
  snprintf(name, sizeof name, "%s", symbolName && symbolName[0] ? symbolName : "?");
  std::string caption = name;
  for (int i = 0; i < connections; ++i) {
    char number[16] = {};
    // Padded to five places and then cut at the first blank, so 20 ends up as "20".
    snprintf(number, sizeof number, "%-5i", (index + 1) * 10 + i);
    if (char* blank = strchr(number, ' ')) *blank = 0;
    // The caption's field holds 31 characters: a number that does not fit whole is left off.
    if (caption.size() + 1 + strlen(number) > 31) break;
    caption += ",";
    caption += number;
  }
  // The buffer must have 32 bytes; zeroing it first terminates a caption of up to 31 characters.
  memset(out32, 0, 32);
  memcpy(out32, caption.data(), caption.size());
}

void RecordSymbolPartPlacement(int column, int row) {
  DeviceDialogState& d = DeviceDialog();
  const int index = d.partIndex;
  if (index < 0 || index >= d.gridEntries || index >= DEVICE_SYMBOL_PARTS) return;
  DevicePartRecord& p = common::CurrentParts().parts[index];
  const SymbolFrameRecord& f = common::FrameWorkRecord();
  const int connections = Clamp(f.connectPointCount, DEVICE_PART_TERMINALS);
  // Only a typeless part takes over the dialog's symbol. Placing the same symbol again leaves its
  // caption as it is.
  if (common::CurrentDevice().typeReference <= 0 && p.symbolNumber != d.symbol) {
    p.symbolNumber = d.symbol;
    TypelessPartCaption(d.symbolName, index, connections, p.freeText);
  }
  p.terminalCount = static_cast<int16_t>(connections);
  // A state above 0 is what RefreshPartSymbolGeometry takes as placed.
  p.state = 2;
  p.placeNumber = d.cellPlace;
  p.panelNumber = static_cast<uint8_t>(d.cellPanel);
  p.pageNumber = static_cast<int16_t>(common::CurrentPlanPage());
  p.column = static_cast<int16_t>(column);
  p.row = static_cast<int16_t>(row);
  p.rotation = static_cast<int16_t>(d.turn);
  p.placedIndex = static_cast<uint8_t>(index + 1);
  CopyFrameGeometryForTurn(f, d.turn, p);
  PackBoxDeviceOptionFlags();
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  p.optionA = o.optionA;
  p.optionB = o.optionB;
  p.optionE = o.optionE;
  p.textBlock = d.nameBlock;
}

void RefreshPartSymbolGeometry(DevicePartTable* table, int count) {
  if (!table) return;
  for (int i = 0; i < Clamp(count, DEVICE_SYMBOL_PARTS); ++i) {
    DevicePartRecord& p = table->parts[i];
    if (p.state <= 0) continue;
    // Each load replaces the shared frame work record, so a frame needed by
    // RecordSymbolPartPlacement must be loaded again after this.
    LoadSymbolFrame(common::kCircuitSymbolUnit, p.symbolNumber);
    CopyFrameGeometryForTurn(common::FrameWorkRecord(), p.rotation, p);
  }
}

}  // namespace schemora
