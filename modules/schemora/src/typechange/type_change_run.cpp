#include "typechange/type_change_run.h"

#include <string.h>

#include <algorithm>
#include <map>
#include <set>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/pages/page_manager.h"
#include "devicemodify/place_device_rows.h"
#include "devices/device_part_bookkeeping.h"
#include "devices/device_type_change.h"
#include "devices/device_work_state.h"
#include "grid/symbol_cells.h"
#include "libs/sheet/logical_page_store.h"
#include "records/plan_state_record.h"
#include "typechange/type_change_lists.h"

namespace schemora {
namespace {

int Clamp(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

ChangedDevice* Cached(int device) {
  for (ChangedDevice& c : TypeChangeRunState().cache)
    if (c.device == device) return &c;
  return nullptr;
}

// The device's part ranges: the main device's own parts, then each sub-device's, in order.
struct Ranges {
  int ownParts = 0, ownBoxes = 0;
  int subs = 0;
};
Ranges RangesOf(const DeviceWorkRecord& w) {
  Ranges r;
  const bool hasSubs = w.subTypeReferences[0] > 0;
  r.ownParts = hasSubs ? w.subFirstPart : w.symbolPartCount;
  r.ownBoxes = hasSubs ? w.subFirstPoint : w.terminalPointCount;
  while (r.subs < DEVICE_SUB_DEVICES && w.subTypeReferences[r.subs] > 0) ++r.subs;
  return r;
}

// The target counts after the alternative-representation rule; writes the decision into the state
// byte given.
void DecideRepresentation(const TypeChangeListEntry& e, uint8_t decided, uint8_t* state, int* parts, int* boxes) {
  const TypeChangeSession& s = TypeChange();
  if (!(s.target.alternativeOption & 1)) {
    if (e.subDevice >= 0) *state = 0;
    return;
  }
  if (!(decided & 1)) {
    const bool placedParts = e.usedSymbolParts > 0, usedBoxes = e.usedBoxElements > 0;
    bool symbols;
    if (placedParts && !usedBoxes) symbols = true;
    else if (usedBoxes && !placedParts) symbols = false;
    else symbols = AskSymbolOrBoxParts(nullptr) == 6;
    decided = static_cast<uint8_t>(symbols ? 3 : 5);
  }
  if (decided & 2) {
    *boxes = 0;
    *state = 3;
  } else if (decided & 4) {
    *parts = 0;
    *state = 5;
  } else {
    *parts = *boxes = 0;
    *state = e.subDevice >= 0 ? 0 : decided;
  }
}

void RefreshPartSymbolGeometryOf(std::vector<DevicePartRecord>& parts);

// Target part t built from its source's record (when it has one) with the target's symbol fields.
DevicePartRecord TargetPart(const TypeChangeListEntry& e, const std::vector<DevicePartRecord>& old, int t) {
  DevicePartRecord p;
  memset(&p, 0, sizeof p);
  const int source = e.sourceOfTarget[t];
  if (source >= 0 && source < static_cast<int>(old.size())) p = old[source];
  const DeviceConnectPoint& item = TypeChangeRunState().symbols->items[t];
  p.symbolNumber = item.symbol_number;
  p.terminalCount = static_cast<int16_t>(Clamp(item.pointCount, DEVICE_PART_TERMINALS));
  memset(p.connectionList, 0, sizeof p.connectionList);
  memcpy(p.connectionList, item.name, strnlen(item.name, sizeof p.connectionList - 1));
  memset(p.freeText, 0, sizeof p.freeText);
  memcpy(p.freeText, item.text, strnlen(item.text, sizeof p.freeText - 1));
  for (int k = 0; k < DEVICE_PART_TERMINALS; ++k) {
    memset(p.terminals[k].name, 0, sizeof p.terminals[k].name);
    memcpy(p.terminals[k].name, item.points[k].name, strnlen(item.points[k].name, sizeof p.terminals[k].name - 1));
  }
  if (source < 0) {
    p.state = 0;
    p.placedIndex = 0;
  }
  return p;
}

// Replaces the parts [from, from + oldCount) of the device's table by the target's `count` parts
// and its terminal points [boxFrom, boxFrom + oldBoxes) by the target's `boxes` points (names from
// the target's list, an old point's placement kept by its name). The parts after the range move.
void SpliceTables(ChangedDevice& c, const TypeChangeListEntry& e, int from, int oldCount, int count, int boxFrom,
                  int oldBoxes, int boxes) {
  DevicePartRecord* parts = c.parts->parts;
  const int total = Clamp(c.work->symbolPartCount, DEVICE_SYMBOL_PARTS);
  std::vector<DevicePartRecord> old(parts + from, parts + from + oldCount);
  std::vector<DevicePartRecord> tail(parts + from + oldCount, parts + total);
  std::vector<DevicePartRecord> fresh;
  for (int t = 0; t < count; ++t) fresh.push_back(TargetPart(e, old, t));
  RefreshPartSymbolGeometryOf(fresh);
  int at = from;
  for (const DevicePartRecord& p : fresh) parts[at++] = p;
  for (const DevicePartRecord& p : tail) parts[at++] = p;
  for (int i = at; i < total; ++i) memset(&parts[i], 0, sizeof parts[i]);
  c.work->symbolPartCount = static_cast<int16_t>(at);

  DeviceTerminalPoint* points = c.boxes->points;
  const int pointTotal = Clamp(c.work->terminalPointCount, DEVICE_TERMINAL_POINTS);
  std::vector<DeviceTerminalPoint> oldPoints(points + boxFrom, points + boxFrom + oldBoxes);
  std::vector<DeviceTerminalPoint> pointTail(points + boxFrom + oldBoxes, points + pointTotal);
  const BoxConnectPointList& list = *TypeChangeRunState().box;
  int pat = boxFrom;
  for (int b = 0; b < boxes; ++b) {
    DeviceTerminalPoint q;
    memset(&q, 0, sizeof q);
    memcpy(q.name, list.items[b].name, strnlen(list.items[b].name, sizeof q.name - 1));
    memcpy(q.description, list.items[b].text, strnlen(list.items[b].text, sizeof q.description - 1));
    for (const DeviceTerminalPoint& o : oldPoints)
      if (o.ownerBox > 0 && strncmp(o.name, q.name, sizeof q.name) == 0) {
        q.ownerBox = o.ownerBox;
        q.side = o.side;
        q.position = o.position;
        break;
      }
    points[pat++] = q;
  }
  for (const DeviceTerminalPoint& q : pointTail) points[pat++] = q;
  for (int i = pat; i < pointTotal; ++i) memset(&points[i], 0, sizeof points[i]);
  c.work->terminalPointCount = static_cast<int16_t>(pat);
}

void CopyText(char* out, size_t size, const char* text) {
  memset(out, 0, size);
  memcpy(out, text, strnlen(text, size - 1));
}

bool Renumbered(const DevicePartRecord& p, int index) { return p.state > 0 && p.placedIndex != index + 1; }

// Every renumbered placed part's cells found by its former number on its page; the pages are
// only read (the current one saved first and loaded again at the end).
bool AllOldCellsFound(int device) {
  const int count = Clamp(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS);
  std::map<int, std::vector<int>> pages;
  for (int i = 0; i < count; ++i)
    if (Renumbered(common::CurrentParts().parts[i], i)) pages[common::CurrentParts().parts[i].pageNumber].push_back(i);
  if (pages.empty()) return true;
  const int current = common::CurrentPlanPage();
  const auto found = [&](const std::vector<int>& parts) {
    for (int i : parts) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      int left = 0, bottom = 0, right = 0, top = 0;
      if (GetSymbolCellExtent(device, p.placedIndex, p.column, p.row, &left, &bottom, &right, &top) > 0) return false;
    }
    return true;
  };
  bool ok = pages.count(current) == 0 || found(pages[current]);
  bool switched = false;
  for (auto& page : pages) {
    if (!ok) break;
    if (page.first == current) continue;
    if (!switched) sheet::SaveLogicalPage(current);
    switched = true;
    if (sheet::LoadLogicalPage(page.first) != 0) ok = false;
    else ok = found(page.second);
  }
  if (switched) {
    if (PlanStateRecord* plan = common::Module().planState) plan->current_page = static_cast<int16_t>(current);
    sheet::LoadLogicalPage(current);
  }
  return ok;
}

void RefreshPartSymbolGeometryOf(std::vector<DevicePartRecord>& parts) {
  if (parts.empty()) return;
  std::unique_ptr<DevicePartTable> table(new DevicePartTable());
  memset(table.get(), 0, sizeof *table);
  std::copy(parts.begin(), parts.end(), table->parts);
  RefreshPartSymbolGeometry(table.get(), static_cast<int>(parts.size()));
  std::copy(table->parts, table->parts + parts.size(), parts.begin());
}

}  // namespace

TypeChangeRun& TypeChangeRunState() {
  static TypeChangeRun* run = new TypeChangeRun();
  return *run;
}

void ClearTypeChangeRun() {
  TypeChangeRun& r = TypeChangeRunState();
  r.cache.clear();
  r.redraw = false;
  r.leftUnchanged.clear();
}

int ApplyTypeChangeToDevice(int i, int unit) {
  TypeChangeSession& s = TypeChange();
  TypeChangeListEntry& e = s.list[i];
  ChangedDevice* c = Cached(e.deviceNumber);
  ChangedDevice fresh;
  if (!c) {
    if (ReadDeviceWorkRecord(unit, e.deviceNumber, 1, 1) < 0) return e.result = kResultDataError;
    fresh.device = e.deviceNumber;
    fresh.work.reset(new DeviceWorkRecord(common::CurrentDevice()));
    fresh.parts.reset(new DevicePartTable(common::CurrentParts()));
    fresh.boxes.reset(new DeviceBoxTable(common::CurrentBoxes()));
    fresh.firstParts = fresh.work->symbolPartCount;
    fresh.firstBoxes = fresh.work->terminalPointCount;
    // The former part number of every placed part, for the cells' rewrite.
    for (int p = 0; p < Clamp(fresh.work->symbolPartCount, DEVICE_SYMBOL_PARTS); ++p)
      if (fresh.parts->parts[p].state > 0) fresh.parts->parts[p].placedIndex = static_cast<uint8_t>(p + 1);
    c = &fresh;
  }
  DeviceWorkRecord& w = *c->work;
  const Ranges r = RangesOf(w);
  int from = 0, oldCount = r.ownParts, boxFrom = 0, oldBoxes = r.ownBoxes;
  if (e.subDevice >= 0) {
    if (e.subDevice >= r.subs) return e.result = kResultDataError;
    from = r.ownParts;
    boxFrom = r.ownBoxes;
    for (int k = 0; k < e.subDevice; ++k) {
      from += w.subPartCounts[k];
      boxFrom += w.subPointCounts[k];
    }
    oldCount = w.subPartCounts[e.subDevice];
    oldBoxes = w.subPointCounts[e.subDevice];
  }
  int count = Clamp(s.target.symbolPartCount, kTypeChangeParts);
  int boxes = Clamp(s.target.boxElementCount, kTypeChangeBoxes);
  uint8_t state = e.subDevice >= 0 ? w.subUseModes[e.subDevice] : w.useMode;
  const uint8_t decided = e.subDevice >= 0 && !(state & 1) ? w.useMode : state;
  DecideRepresentation(e, decided, &state, &count, &boxes);

  for (int l = 0; l < Clamp(s.source.symbolPartCount, kTypeChangeParts); ++l) {
    if (!e.placedParts[l]) continue;
    const int t = e.targetOfSource[l];
    if (t < 0 || t >= count || e.sourceOfTarget[t] != l) return e.result = kResultUnmatched;
  }
  const int otherParts = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS) - oldCount;
  const int otherBoxes = Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS) - oldBoxes;
  if (otherParts + count > DEVICE_SYMBOL_PARTS || otherBoxes + boxes > DEVICE_TERMINAL_POINTS)
    return e.result = kResultTooMany;

  SpliceTables(*c, e, from, oldCount, count, boxFrom, oldBoxes, boxes);
  const DeviceTypeImage& t = s.target;
  if (e.subDevice < 0) {
    w.typeReference = t.typeNumber;
    w.nominalReference = t.nominalNumber;
    CopyText(w.typeName, sizeof w.typeName, t.typeName);
    CopyText(w.nominalText, sizeof w.nominalText, t.nominalText);
    memcpy(w.attributeTexts, t.nominalNames, sizeof w.attributeTexts);
    memset(w.typeSource, 0, sizeof w.typeSource);
    memcpy(w.typeSource, &t.maker, sizeof w.typeSource);
    if (r.subs > 0) {
      w.subFirstPart = static_cast<int16_t>(count);
      w.subFirstPoint = static_cast<int16_t>(boxes);
    }
    if (t.alternativeOption & 1) w.useMode = state;
  } else {
    const int h = e.subDevice;
    w.subTypeReferences[h] = t.typeNumber;
    w.subSecondReferences[h] = t.nominalNumber;
    w.subPartCounts[h] = static_cast<int16_t>(count);
    w.subPointCounts[h] = static_cast<int16_t>(boxes);
    CopyText(w.subTypeNames[h], sizeof w.subTypeNames[h], t.typeName);
    CopyText(w.subNominalTexts[h], sizeof w.subNominalTexts[h], t.nominalText);
    memset(w.subTypeSources[h], 0, sizeof w.subTypeSources[h]);
    memcpy(w.subTypeSources[h], &t.maker, sizeof w.subTypeSources[h]);
    w.subUseModes[h] = state;
  }
  if (c == &fresh) TypeChangeRunState().cache.push_back(std::move(fresh));
  return e.result = kResultDone;
}

int WriteChangedDevices(int unit) {
  TypeChangeRun& run = TypeChangeRunState();
  DeviceDialogState& d = DeviceDialog();
  const int keptDevice = d.device, keptChanged = d.structureChanged;
  const int shown = common::CurrentPlanPage();
  int written = 0;
  for (ChangedDevice& c : run.cache) {
    common::CurrentDevice() = *c.work;
    common::CurrentParts() = *c.parts;
    common::CurrentBoxes() = *c.boxes;
    const int count = Clamp(c.work->symbolPartCount, DEVICE_SYMBOL_PARTS);
    bool done = AllOldCellsFound(c.device);
    if (done) {
      d.device = c.device;
      d.structureChanged = 1;
      done = RewriteDevicePartCellsOnPages() == 0;
    }
    if (!done) {
      char name[64] = {};
      memcpy(name, c.work->designation, strnlen(c.work->designation, sizeof c.work->designation));
      run.leftUnchanged.push_back(name);
      continue;
    }
    for (int i = 0; i < count; ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      if (p.state <= 0) continue;
      StoreSymbolPartGraphic(c.device, i);
      if (p.pageNumber == shown) run.redraw = true;
    }
    if (common::CurrentDevice().terminalPointCount > 0)
      for (int b = 0; b < DEVICE_BOX_PARTS; ++b) {
        const DeviceBoxPart& box = common::CurrentBoxes().boxes[b];
        if (box.state <= 0) continue;
        StoreBoxPartGraphic(c.device, b);
        if (box.pageNumber == shown) run.redraw = true;
      }
    const bool parts = count > 0 || c.firstParts > 0;
    const bool boxes = common::CurrentDevice().terminalPointCount > 0 || c.firstBoxes > 0;
    c.written = WriteDeviceWorkRecord(unit, c.device, 1, parts ? 1 : 0, boxes ? 1 : 0) >= 0;
    if (c.written) ++written;
  }
  d.device = keptDevice;
  d.structureChanged = keptChanged;
  return written;
}

void UpdatePlacedDeviceTypes() {
  const TypeChangeSession& s = TypeChange();
  std::map<int, std::vector<int>> byPlace;
  for (const TypeChangeListEntry& e : s.list)
    if (e.subDevice < 0 && e.place > 0 && e.result <= 0 && e.marked && (e.state & kEntryChangeable) && InScope(s, e) &&
        Cached(e.deviceNumber) && Cached(e.deviceNumber)->written)
      byPlace[e.place].push_back(e.deviceNumber);
  if (byPlace.empty() || OpenPlaceAparatFile(1) > 0) return;
  const DeviceTypeImage& t = s.target;
  for (const auto& place : byPlace) {
    common::PlacedDevices();
    LoadPlacedDevices(place.first, 0, 1);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    const int count = Clamp(list.count, kPlacedDeviceItems);
    bool changed = false;
    for (int i = 1; i < count; ++i) {
      PlacedDeviceItem& item = list.items[i];
      if (std::find(place.second.begin(), place.second.end(), PlacedInt16(item, placed::kDevice)) == place.second.end())
        continue;
      SetPlacedInt16(item, placed::kType, t.typeNumber);
      uint8_t* bytes = PlacedBytes(item);
      memset(bytes + placed::kMaker, 0, 33);
      memcpy(bytes + placed::kMaker, &t.maker, sizeof t.maker);
      CopyText(reinterpret_cast<char*>(bytes + placed::kTypeText), 37, t.typeName);
      CopyText(reinterpret_cast<char*>(bytes + placed::kNominal), 63, t.nominalText);
      changed = true;
    }
    if (changed) {
      common::ListFiles().placedChanged = true;
      SavePlacedDevices(place.first, 1);
    }
  }
  DataBaseUnitClose(15);
}

}  // namespace schemora
