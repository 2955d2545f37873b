// The sub-device structure (see sub_device_structure.h).
#include "libs/devicedialogs/sub_device_structure.h"

#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>

#include "common/base/memory_blocks.h"
#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

constexpr int kNoFreeBoxPartMessage = 107;

MoveSource*& Source() {
  static MoveSource* source = nullptr;
  return source;
}

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

bool SamePrefix(const char* a, const char* b) { return strncmp(a, b, 6) == 0; }

// Where the move source's part set lies in its tables and how large it is.
struct PartSet {
  bool whole = true;
  int sub = -1;
  int firstPart = 0, parts = 0, firstPoint = 0, points = 0;
};
PartSet SetOf(const MoveSource& s) {
  PartSet set;
  const DeviceWorkRecord& w = s.record;
  set.whole = s.mode < 2 || s.subDevice < 0;
  if (set.whole) {
    set.parts = Clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS);
    set.points = Clamp(w.subFirstPoint, DEVICE_TERMINAL_POINTS);
    return set;
  }
  set.sub = std::min(s.subDevice, DEVICE_SUB_DEVICES - 1);
  set.firstPart = Clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS);
  set.firstPoint = Clamp(w.subFirstPoint, DEVICE_TERMINAL_POINTS);
  for (int i = 0; i < set.sub; ++i) {
    set.firstPart += Clamp(w.subPartCounts[i], DEVICE_SYMBOL_PARTS);
    set.firstPoint += Clamp(w.subPointCounts[i], DEVICE_TERMINAL_POINTS);
  }
  set.firstPart = std::min(set.firstPart, DEVICE_SYMBOL_PARTS);
  set.firstPoint = std::min(set.firstPoint, DEVICE_TERMINAL_POINTS);
  set.parts = std::min(Clamp(w.subPartCounts[set.sub], DEVICE_SYMBOL_PARTS), DEVICE_SYMBOL_PARTS - set.firstPart);
  set.points = std::min(Clamp(w.subPointCounts[set.sub], DEVICE_TERMINAL_POINTS), DEVICE_TERMINAL_POINTS - set.firstPoint);
  return set;
}

bool Fits(const PartSet& set) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  return w.symbolPartCount + set.parts <= DEVICE_SYMBOL_PARTS && w.terminalPointCount + set.points <= DEVICE_TERMINAL_POINTS;
}

// The copied points' box parts into the target's free box parts, in the order of the source's box
// part numbers: each source box part j that a copied point (not yet renumbered) names goes to the
// first free box part m, its number noted in the source copy, and those points get m + 1.
// Message 107 and 1 when no box part is free.
int RenumberBoxParts(HWND owner, MoveSource& source, const PartSet& set, DeviceTerminalPoint* copied) {
  DeviceTerminalPoint* from = &source.boxes.points[set.firstPoint];
  for (DeviceTerminalPoint& p : source.boxes.points) TakenMark(p) = 0;
  DeviceBoxTable& target = common::CurrentBoxes();
  for (int j = 0; j < DEVICE_BOX_PARTS; ++j) {
    bool owned = false;
    for (int k = 0; k < set.points && !owned; ++k) owned = !TakenMark(from[k]) && from[k].ownerBox == j + 1;
    if (!owned) continue;
    int m = 0;
    while (m < DEVICE_BOX_PARTS && target.boxes[m].state > 0) ++m;
    if (m == DEVICE_BOX_PARTS) {
      StrovanBoxQuestion(owner, DialogResources(), kNoFreeBoxPartMessage, "", 16, 0);
      return 1;
    }
    target.boxes[m] = source.boxes.boxes[j];
    source.boxes.boxes[m].oldNumber = j + 1;
    for (int k = 0; k < set.points; ++k)
      if (!TakenMark(from[k]) && from[k].ownerBox == j + 1) {
        copied[k].ownerBox = static_cast<int16_t>(m + 1);
        TakenMark(from[k]) = 1;
      }
  }
  return 0;
}

}  // namespace

MoveSource* CurrentMoveSource() { return Source(); }
void SetMoveSource(MoveSource* source) { Source() = source; }

int IsSubDevicePrefixUsedByOther(const char* prefix, int self, int listed) {
  if (!prefix || !prefix[0]) return 0;
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int i = 0; i < std::min(listed, DEVICE_SUB_DEVICES) && w.subTypeReferences[i] > 0; ++i)
    if (i != self && SamePrefix(prefix, w.subPrefixes[i])) return 1;
  return 0;
}

int IsSubDevicePrefixUsed(const char* prefix) {
  return IsSubDevicePrefixUsedByOther(prefix, -1, DEVICE_SUB_DEVICES);
}

void ClearSubDeviceStructure(DeviceWorkRecord* record) {
  if (!record) return;
  record->subFirstPart = 0;
  record->subFirstPoint = 0;
  for (int i = 0; i < DEVICE_SUB_DEVICES; ++i) {
    record->subTypeReferences[i] = 0;
    record->subSecondReferences[i] = 0;
    memset(record->subTypeNames[i], 0, sizeof record->subTypeNames[i]);
    memset(record->subNominalTexts[i], 0, sizeof record->subNominalTexts[i]);
    record->subPartCounts[i] = 0;
    record->subPointCounts[i] = 0;
  }
  DeviceDialog().subDevicesChanged = 1;
}

int CheckSubDeviceAppendLimits(HWND, int* slot) {
  const int used = UsedSubDeviceSlots(common::CurrentDevice());
  if (slot) *slot = std::min(used, DEVICE_SUB_DEVICES - 1);
  if (used >= DEVICE_SUB_DEVICES) return 1;
  const MoveSource* source = Source();
  if (!source) return 1;
  return Fits(SetOf(*source)) ? 0 : 1;
}

// The source's part set into the slot: its type data into the record, its parts and points into
// the slot's backup images; then its box parts into the target's free box parts in the order of
// the source's box part numbers, each copied point renumbered once.
int AppendSourceAsSubDevice(HWND owner, int slot) {
  MoveSource* source = Source();
  SubDevicePartBackup* partImages = PartBackup();
  SubDeviceBoxBackup* boxImages = BoxBackup();
  if (slot < 0 || slot >= DEVICE_SUB_DEVICES || !source || !partImages || !boxImages) return 1;
  DeviceWorkRecord& w = common::CurrentDevice();
  memset(w.subTypeNames[slot], 0, sizeof w.subTypeNames[slot]);
  memset(w.subNominalTexts[slot], 0, sizeof w.subNominalTexts[slot]);
  memset(w.subTexts[slot], 0, sizeof w.subTexts[slot]);
  w.subBytes[slot] = 0;
  memset(w.subTypeSources[slot], 0, sizeof w.subTypeSources[slot]);
  w.subUseModes[slot] = 0;
  memcpy(w.subPrefixes[slot], source->prefix, sizeof w.subPrefixes[slot]);
  w.subPrefixes[slot][6] = 0;

  const DeviceWorkRecord& s = source->record;
  const PartSet set = SetOf(*source);
  if (!Fits(set)) {
    if (set.whole) StrovanBoxQuestion(owner, DialogResources(), 290, "", 16, 0);
    return 1;
  }
  if (set.whole) {
    w.subTypeReferences[slot] = s.typeReference;
    w.subSecondReferences[slot] = s.nominalReference;
    memcpy(w.subTypeNames[slot], s.typeName, sizeof w.subTypeNames[slot]);
    memcpy(w.subNominalTexts[slot], s.nominalText, sizeof w.subNominalTexts[slot]);
    memcpy(w.subTypeSources[slot], s.typeSource, sizeof w.subTypeSources[slot]);
    w.subUseModes[slot] = s.useMode;
  } else {
    const int h = set.sub;
    w.subTypeReferences[slot] = s.subTypeReferences[h];
    w.subSecondReferences[slot] = s.subSecondReferences[h];
    memcpy(w.subTypeNames[slot], s.subTypeNames[h], sizeof w.subTypeNames[slot]);
    memcpy(w.subNominalTexts[slot], s.subNominalTexts[h], sizeof w.subNominalTexts[slot]);
    memcpy(w.subTypeSources[slot], s.subTypeSources[h], sizeof w.subTypeSources[slot]);
    w.subUseModes[slot] = s.subUseModes[h];
  }
  w.subPartCounts[slot] = static_cast<int16_t>(set.parts);
  w.subPointCounts[slot] = static_cast<int16_t>(set.points);
  partImages->counts[slot] = set.parts;
  memcpy(partImages->images[slot].parts, &source->parts.parts[set.firstPart], set.parts * sizeof(DevicePartRecord));
  boxImages->counts[slot] = set.points;
  DeviceTerminalPoint* copied = boxImages->images[slot].points;
  memcpy(copied, &source->boxes.points[set.firstPoint], set.points * sizeof(DeviceTerminalPoint));

  if (RenumberBoxParts(owner, *source, set, copied)) return 1;
  for (DevicePartRecord& p : common::CurrentParts().parts) p.placedIndex = 0;
  for (DeviceTerminalPoint& p : source->boxes.points) TakenMark(p) = 0;
  return 0;
}

// The current device becomes the moved set alone: a cleared record with the set's counts, type
// and nominal data, its parts and points from index 0 with their old ordinals noted, and its box
// parts renumbered into a cleared box table.
int BuildMovedDeviceRecord(HWND owner) {
  MoveSource* source = Source();
  if (!source) return 1;
  DeviceWorkRecord& w = common::CurrentDevice();
  DevicePartTable& parts = common::CurrentParts();
  DeviceBoxTable& boxes = common::CurrentBoxes();
  auto clearRecord = [&w]() {
    memset(&w, 0, sizeof w);
    w.panelPosition = -1;
  };
  clearRecord();
  parts = source->parts;
  boxes = source->boxes;
  for (DeviceTerminalPoint& p : source->boxes.points) TakenMark(p) = 0;
  for (DeviceBoxPart& b : source->boxes.boxes) b.oldNumber = 0;
  for (DevicePartRecord& p : source->parts.parts) p.previousIndex = 0;
  const DeviceWorkRecord& s = source->record;
  const PartSet set = SetOf(*source);
  if (set.whole) {
    w.symbolPartCount = static_cast<int16_t>(set.parts);
    w.terminalPointCount = static_cast<int16_t>(set.points);
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
    w.typeReference = s.typeReference;
    w.nominalReference = s.nominalReference;
    memcpy(w.typeName, s.typeName, sizeof w.typeName);
    memcpy(w.nominalText, s.nominalText, sizeof w.nominalText);
    for (int i = 0; i < set.parts; ++i) parts.parts[i].previousIndex = static_cast<uint8_t>(i + 1);
  } else {
    const int g = set.sub;
    clearRecord();
    w.symbolPartCount = static_cast<int16_t>(set.parts);
    w.terminalPointCount = static_cast<int16_t>(set.points);
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
    w.typeReference = s.subTypeReferences[g];
    w.nominalReference = s.subSecondReferences[g];
    memcpy(w.typeName, s.subTypeNames[g], sizeof w.typeName);
    memcpy(w.nominalText, s.subNominalTexts[g], sizeof w.nominalText);
    memset(parts.parts, 0, sizeof parts.parts);
    memcpy(parts.parts, &source->parts.parts[set.firstPart], set.parts * sizeof(DevicePartRecord));
    for (int j = 0; j < set.parts; ++j) parts.parts[j].previousIndex = static_cast<uint8_t>(set.firstPart + j + 1);
  }
  memset(boxes.boxes, 0, sizeof boxes.boxes);
  memset(boxes.points, 0, sizeof boxes.points);
  memcpy(boxes.points, &source->boxes.points[set.firstPoint], set.points * sizeof(DeviceTerminalPoint));
  if (RenumberBoxParts(owner, *source, set, boxes.points)) return 1;
  for (DeviceTerminalPoint& p : source->boxes.points) TakenMark(p) = 0;
  for (DevicePartRecord& p : parts.parts) p.placedIndex = 0;
  return 0;
}

// By name first: each old point gives its box part and placement to the first new point of the
// same name not yet given one. Then each old point on a box part whose name is gone gives them to
// the first free point within both counts. Points beyond the new count are cleared, so that no
// placement stays behind the count.
int MatchBoxTerminalsByName(int oldCount, DeviceBoxTable* table, DeviceBoxConnectPointList* list) {
  if (!table || !list) return 1;
  DeviceBoxTable* old = nullptr;
  if (!common::MemLock(&old, sizeof(DeviceBoxTable))) return 1;
  memcpy(old, table, sizeof *old);
  const int n = Clamp(list->count, DEVICE_TERMINAL_POINTS);
  const int olds = Clamp(oldCount, DEVICE_TERMINAL_POINTS);
  for (int i = 0; i < n; ++i) {
    DeviceTerminalPoint& t = table->points[i];
    const BoxConnectPointItem& item = list->items[i];
    memset(t.name, 0, sizeof t.name);
    memcpy(t.name, item.name, strnlen(item.name, 8));
    memset(t.description, 0, sizeof t.description);
    memcpy(t.description, item.connectionName, strnlen(item.connectionName, 72));
    memcpy(&t.fibre, item.typeData, sizeof item.typeData);
    t.ownerBox = 0, t.side = 0, t.position = 0;
    list->items[i].taken = 0;
  }
  for (int i = n; i < olds; ++i) {
    DeviceTerminalPoint& t = table->points[i];
    t.ownerBox = 0, t.side = 0, t.position = 0;
    memset(t.name, 0, sizeof t.name);
    memset(t.description, 0, sizeof t.description);
  }
  for (int j = 0; j < olds; ++j) TakenMark(old->points[j]) = 0;
  for (int j = 0; j < olds; ++j) {
    DeviceTerminalPoint& o = old->points[j];
    for (int i = 0; i < n; ++i) {
      if (list->items[i].taken || strncmp(table->points[i].name, o.name, 8) != 0) continue;
      table->points[i].ownerBox = o.ownerBox, table->points[i].side = o.side, table->points[i].position = o.position;
      list->items[i].taken = 1;
      TakenMark(o) = 1;
      break;
    }
  }
  const int within = std::min(n, olds);
  for (int j = 0; j < olds; ++j) {
    DeviceTerminalPoint& o = old->points[j];
    if (TakenMark(o) || o.ownerBox <= 0) continue;
    for (int i = 0; i < within; ++i) {
      if (table->points[i].ownerBox != 0) continue;
      table->points[i].ownerBox = o.ownerBox, table->points[i].side = o.side, table->points[i].position = o.position;
      TakenMark(o) = 1;
      break;
    }
  }
  for (int i = 0; i < n; ++i) list->items[i].taken = 0;
  common::MemFree(&old);
  return 0;
}

}  // namespace schemora
