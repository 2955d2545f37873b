/*
 * Carries out a device type change in two stages: ApplyTypeChangeToDevice alters cached copies of
 * a device's record, part table and point table, and WriteChangedDevices later passes each copy
 * through the shared current-device buffers to the grid cells, the graphics and the device file.
 * UpdatePlacedDeviceTypes has to come last, as it takes only devices the write marked as written.
 * The stages share the cache in TypeChangeRunState and the list, source and target in TypeChange.
 * The target's symbol and box point lists of the run must be loaded before the first apply, which
 * reads them directly.
 */
#include "typechange/type_change_run.h"

#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/fieldfiles/list_files.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "common/pages/page_manager.h"
#include "devicemodify/place_device_rows.h"
#include "devices/device_part_bookkeeping.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page_store.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/system_state_block.h"
#include "typechange/type_change_lists.h"

namespace schemora {
namespace {

// Counts read from records go through here before they serve as table bounds, so a negative count
// acts as an empty table and one above the limit stops at the last slot.
int Clamp(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

// The pointer refers to an element of the cache vector, so it holds only until the next device is
// pushed.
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
// With sub-devices the main device's own range ends where the first sub-device begins: with
// subFirstPart 3 and 8 parts in all, parts 0 to 2 are its own and the sub-devices share 3 to 7.
// Without any, the whole table is its own. The first reference that is not positive ends the
// sub-device list.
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
  // A target without the alternative option keeps both its counts. Only a sub-device's state is
  // cleared; a main device's stays as it was.
  if (!(s.target.alternativeOption & 1)) {
    if (e.subDevice >= 0) *state = 0;
    return;
  }
  // Bit 1 says that a choice was made, bit 2 that it was symbols and bit 4 that it was boxes,
  // hence the values 3 and 5. An open choice follows what is already placed; the user is asked
  // only when both kinds are in use or neither is.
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
  // The whole old record is taken over, so page, cell, state and former number survive the change.
  // The source index counts within the replaced range, not within the device's full table.
  if (source >= 0 && source < static_cast<int>(old.size())) p = old[source];
  const DeviceConnectPoint& item = TypeChangeRunState().symbols->items[t];
  p.symbolNumber = item.symbol_number;
  p.terminalCount = static_cast<int16_t>(Clamp(item.pointCount, DEVICE_PART_TERMINALS));
  // The field is cleared first so that a shorter target name leaves no tail of the old one, and
  // the copy stops one byte short to keep a terminator.
  memset(p.connectionList, 0, sizeof p.connectionList);
  memcpy(p.connectionList, item.name, strnlen(item.name, sizeof p.connectionList - 1));
  memset(p.freeText, 0, sizeof p.freeText);
  memcpy(p.freeText, item.text, strnlen(item.text, sizeof p.freeText - 1));
  // Only the terminals' names are renewed; their other fields stay as the source part had them.
  for (int k = 0; k < DEVICE_PART_TERMINALS; ++k) {
    memset(p.terminals[k].name, 0, sizeof p.terminals[k].name);
    memcpy(p.terminals[k].name, item.points[k].name, strnlen(item.points[k].name, sizeof p.terminals[k].name - 1));
  }
  // A part with no source starts unplaced. State 0 keeps it out of the cell search and the
  // graphics loop.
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
  // Both the old range and the tail are copied out before anything is written, because a longer
  // target would overwrite the tail. With from 2, oldCount 3, 8 parts and a count of 5, the tail 5
  // to 7 lands at 7 to 9 and the total becomes 10.
  std::vector<DevicePartRecord> old(parts + from, parts + from + oldCount);
  std::vector<DevicePartRecord> tail(parts + from + oldCount, parts + total);
  std::vector<DevicePartRecord> fresh;
  for (int t = 0; t < count; ++t) fresh.push_back(TargetPart(e, old, t));
  RefreshPartSymbolGeometryOf(fresh);
  int at = from;
  for (const DevicePartRecord& p : fresh) parts[at++] = p;
  // Moved parts keep their placedIndex, and its difference from the new position is what
  // Renumbered later detects.
  for (const DevicePartRecord& p : tail) parts[at++] = p;
  // When the target is shorter, the slots freed at the end are zeroed. In the case above with a
  // count of 1, the tail lands at 3 to 5 and slots 6 and 7 are cleared.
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
    // Only an old point that sits in a box hands on its placement, and the first one with the same
    // name wins. A new name starts unplaced, and an old name missing from the target loses its
    // place.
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

// placedIndex is the former number counted from 1, while index counts from 0. A placed part now at
// index 4 with placedIndex 3 was renumbered from 3 to 5.
bool Renumbered(const DevicePartRecord& p, int index) { return p.state > 0 && p.placedIndex != index + 1; }

// Every renumbered placed part's cells found by its former number on its page; the pages are
// only read (the current one saved first and loaded again at the end).
bool AllOldCellsFound(int device) {
  // Works on the shared current buffers, so the caller has to copy the cached device into them
  // first.
  const int count = Clamp(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS);
  // Grouping by page means each page is loaded once at most, however many parts it holds.
  std::map<int, std::vector<int>> pages;
  for (int i = 0; i < count; ++i)
    if (Renumbered(common::CurrentParts().parts[i], i)) pages[common::CurrentParts().parts[i].pageNumber].push_back(i);
  if (pages.empty()) return true;
  const int current = common::CurrentPlanPage();
  const auto found = [&](const std::vector<int>& parts) {
    for (int i : parts) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      int left = 0, bottom = 0, right = 0, top = 0;
      // The cells still carry the former number, so the search uses placedIndex and not the new
      // position. A positive result counts as not found.
      if (GetSymbolCellExtent(device, p.placedIndex, p.column, p.row, &left, &bottom, &right, &top) > 0) return false;
    }
    return true;
  };
  // The page already loaded is tested first, so a failure there ends the check without any page
  // switch.
  bool ok = pages.count(current) == 0 || found(pages[current]);
  bool switched = false;
  for (auto& page : pages) {
    if (!ok) break;
    if (page.first == current) continue;
    // Loading another page replaces the current one's cells, so they are saved once, before the
    // first switch.
    if (!switched) sheet::SaveLogicalPage(current);
    switched = true;
    if (sheet::LoadLogicalPage(page.first) == sheet::kStoreFailed) ok = false;
    else ok = found(page.second);
  }
  // The loop breaks instead of returning, so the page shown is brought back after a failure as
  // well.
  if (switched) {
    if (PlanStateRecord* plan = common::Module().planState) plan->current_page = static_cast<int16_t>(current);
    sheet::LoadLogicalPage(current);
  }
  return ok;
}

// The geometry refresh takes a whole part table, so the list is lent a zeroed one and copied back.
// The list must fit in that table; the total checked in ApplyTypeChangeToDevice before the splice
// ensures this.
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
  static TypeChangeRun run;
  return run;
}

// The target's point lists are not dropped here; only the cache and the results gathered for the
// user and the redraw are.
void ClearTypeChangeRun() {
  TypeChangeRun& r = TypeChangeRunState();
  r.cache.clear();
  r.redraw = false;
  r.leftUnchanged.clear();
}

// Nothing is written to the file here. Each refusal returns before SpliceTables, so a refused
// entry leaves a cached device with just the changes of earlier entries, and a device read for it
// is not cached.
int ApplyTypeChangeToDevice(int i, int unit) {
  TypeChangeSession& s = TypeChange();
  TypeChangeListEntry& e = s.list[i];
  // A main device and its sub-devices can be separate entries. They must build on the same copy,
  // or a later one would undo the earlier.
  ChangedDevice* c = Cached(e.deviceNumber);
  ChangedDevice fresh;
  if (!c) {
    // The read fills the shared current buffers, which are copied at once into the device's own
    // set.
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
  // Worked out anew for each entry, since an earlier change to the same device may have shifted
  // the ranges.
  const Ranges r = RangesOf(w);
  int from = 0, oldCount = r.ownParts, boxFrom = 0, oldBoxes = r.ownBoxes;
  if (e.subDevice >= 0) {
    if (e.subDevice >= r.subs) return e.result = kResultDataError;
    from = r.ownParts;
    boxFrom = r.ownBoxes;
    // Sub-device ranges follow one another after the main device's. With 3 own parts and
    // sub-devices of 2 and 4 parts, the one with index 2 starts at 3 + 2 + 4 = 9.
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
  // A sub-device with no choice of its own starts from the main device's.
  const uint8_t decided = e.subDevice >= 0 && !(state & 1) ? w.useMode : state;
  DecideRepresentation(e, decided, &state, &count, &boxes);

  // Each placed source part needs a target within the final count, and the two maps must agree.
  // This runs after the representation is settled: if boxes were chosen, count is 0 and any placed
  // symbol part refuses the entry.
  for (int l = 0; l < Clamp(s.source.symbolPartCount, kTypeChangeParts); ++l) {
    if (!e.placedParts[l]) continue;
    const int t = e.targetOfSource[l];
    if (t < 0 || t >= count || e.sourceOfTarget[t] != l) return e.result = kResultUnmatched;
  }
  // The limits apply to the whole device, so the parts and points outside the replaced range are
  // added to the target's.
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
    // The first sub-device now begins right after the main device's new range; RangesOf relies on
    // these two values for the next entry.
    if (r.subs > 0) {
      w.subFirstPart = static_cast<int16_t>(count);
      w.subFirstPoint = static_cast<int16_t>(boxes);
    }
    if (t.alternativeOption & 1) w.useMode = state;
  } else {
    const int h = e.subDevice;
    w.subTypeReferences[h] = t.typeNumber;
    w.subSecondReferences[h] = t.nominalNumber;
    // The starts of later sub-devices are summed from these counts, so they must match what was
    // just spliced in.
    w.subPartCounts[h] = static_cast<int16_t>(count);
    w.subPointCounts[h] = static_cast<int16_t>(boxes);
    CopyText(w.subTypeNames[h], sizeof w.subTypeNames[h], t.typeName);
    CopyText(w.subNominalTexts[h], sizeof w.subNominalTexts[h], t.nominalText);
    memset(w.subTypeSources[h], 0, sizeof w.subTypeSources[h]);
    memcpy(w.subTypeSources[h], &t.maker, sizeof w.subTypeSources[h]);
    w.subUseModes[h] = state;
  }
  // The new copy joins the cache only once everything has succeeded. The move empties fresh, so c
  // and w must not be used after it.
  if (c == &fresh) TypeChangeRunState().cache.push_back(std::move(fresh));
  return e.result = kResultDone;
}

int WriteChangedDevices(int unit) {
  TypeChangeRun& run = TypeChangeRunState();
  DeviceDialogState& d = DeviceDialog();
  // The dialog state is borrowed for each device in turn and put back after the loop.
  const int keptDevice = d.device, keptChanged = d.structureChanged;
  const int shown = common::CurrentPlanPage();
  int written = 0;
  for (ChangedDevice& c : run.cache) {
    common::CurrentDevice() = *c.work;
    common::CurrentParts() = *c.parts;
    common::CurrentBoxes() = *c.boxes;
    const int count = Clamp(c.work->symbolPartCount, DEVICE_SYMBOL_PARTS);
    // The search comes before any rewriting, so a device with a missing cell is given up while its
    // cells are still untouched.
    bool done = AllOldCellsFound(c.device);
    if (done) {
      d.device = c.device;
      d.structureChanged = 1;
      done = RewriteDevicePartCellsOnPages() == 0;
    }
    if (!done) {
      char name[64] = {};
      memcpy(name, c.work->designation, strnlen(c.work->designation, sizeof c.work->designation));
      // written stays false for this device, which also keeps UpdatePlacedDeviceTypes away from
      // its entries.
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
    // A table that has become empty is still written if it held something when first read;
    // otherwise the file would keep the old rows. With firstParts 4 and a count of 0, the parts
    // are written.
    const bool parts = count > 0 || c.firstParts > 0;
    const bool boxes = common::CurrentDevice().terminalPointCount > 0 || c.firstBoxes > 0;
    c.written = WriteDeviceWorkRecord(unit, c.device, 1, parts ? 1 : 0, boxes ? 1 : 0) >= 0;
    if (c.written) ++written;
  }
  d.device = keptDevice;
  d.structureChanged = keptChanged;
  return written;
}

namespace {

// The fields of a placed-device item that the type change sets beyond those of the place lists'
// dialogs (place_device_rows.h).
namespace arrangement {
constexpr int kNominalNumber = 4;  // int16: the nominal (level 4 element)
constexpr int kReference = common::placed::kSymbol;  // int16: the arrangement graphic reference
constexpr int kRecordFlag = 191;   // byte: the sizes come from an arrangement record
constexpr int kDepth = 192;        // double, mm
// The offsets count bytes and the fields adjoin: 267 + 36 = 303 is the reference flag, so a name
// of full length has no terminator and one more byte would hit the flag.
constexpr int kName = 267;         // 36 characters: the arrangement symbol's name
constexpr int kReferenceFlag = 303;  // byte: the reference comes from the type or nominal
constexpr int kWidth = 304;        // double, mm
constexpr int kHeight = 312;       // double, mm
constexpr int kProtection = 320;   // int32: the record's protection class code
}  // namespace arrangement

constexpr int kProjectDeviceUnit = 2, kArrangementUnit = 6;
constexpr int kMakerDeviceKind = 5, kMakerArrangementKind = 3;
constexpr int kTypeRecordSegment = 9, kNominalRecordSegment = 7, kSymbolRecordSegment = 2;

// The arrangement graphic of the target type, as the placed-device items take it.
struct TargetArrangement {
  // referenced and recordRead are independent: a symbol reference whose database cannot be opened
  // is kept without sizes.
  bool referenced = false;
  int16_t reference = 0;
  char name[36] = {};
  bool recordRead = false;
  double width = 0, height = 0, depth = 0;
  int32_t protection = 0;
};

std::string ProjectFolder() {
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock* system = ond->system_state;
  // Reading is bounded by the field's size, so a text that fills its field needs no terminator. No
  // separator is put between folder and project name.
  auto slot = [](const char* text, size_t size) { return std::string(text, strnlen(text, size)); };
  return slot(system->projects_folder, sizeof system->projects_folder) +
         slot(system->project_name, sizeof system->project_name) + ".All\\";
}

void TakeArrangementRecord(TargetArrangement& a) {
  // Takes whatever the shared arrangement buffer holds, so it must directly follow the read it
  // belongs to.
  const ArrangementRecord& r = common::CurrentArrangement();
  a.recordRead = true;
  a.width = r.dimensions[0], a.height = r.dimensions[1], a.depth = r.dimensions[2];
  a.protection = r.ipCode;
}

// The target's reference from its maker's device database or the project's own one, and the record
// it names (the type's, the nominal's or an arrangement symbol's with its name).
TargetArrangement FindTargetArrangement(const DeviceTypeImage& t) {
  // An early return hands back this empty value, with which SetArrangement clears the item's
  // arrangement fields.
  TargetArrangement a;
  const bool maker = t.maker.name[0] != 0;
  int unit = -1;
  if (maker) {
    unit = UnitNumber_From_ManufacturerName(nullptr, t.maker.name, kProjectDeviceUnit, kMakerDeviceKind);
    // Only units 17 to 127 are accepted from the manufacturer lookup.
    if (unit < 17 || unit > 127) return a;
  } else {
    const std::string folder = ProjectFolder();
    if (folder.empty() || OpenMasterDataFile(kProjectDeviceUnit, folder.c_str(), MASTERDATA_DEVICES, "Keszulek",
                                             common::kDeviceSignature, 0) < 0)
      return a;
    unit = kProjectDeviceUnit;
  }
  int16_t reference = 0;
  ReadDeviceArrangementRef(unit, t.typeNumber, t.nominalNumber, &reference);
  if (reference == ARRANGEMENT_TYPE_OWN) {
    ReadArrangementRecord(unit, 3, t.typeNumber, kTypeRecordSegment);
    TakeArrangementRecord(a);
  } else if (reference == ARRANGEMENT_NOMINAL_OWN) {
    ReadArrangementRecord(unit, 4, t.nominalNumber, kNominalRecordSegment);
    TakeArrangementRecord(a);
  } else if ((reference >= 1 && reference <= 2048) || (reference >= 5001 && reference <= 7048)) {
    // Both ranges lead to symbols 1 to 2048: 5012 reads symbol 12, while the reference stored in
    // the item remains 5012.
    const int symbol = reference > 5000 ? reference - 5000 : reference;
    int symbols = -1;
    if (maker) {
      symbols = OpenQualifiedDataBase_Manufacturer(nullptr, kMakerArrangementKind, t.maker.name, 0);
      if (symbols < 17 || symbols > 127) symbols = -1;
    } else if (OpenMasterDataFile(kArrangementUnit, nullptr, MASTERDATA_ARRANGEMENT_SYMBOLS, "Elrendez",
                                  common::kArrangementSymbolSignature, 0) >= 0) {
      symbols = kArrangementUnit;
    }
    if (symbols > 0) {
      ReadArrangementRecord(symbols, 1, symbol, kSymbolRecordSegment);
      TakeArrangementRecord(a);
      // The buffer has one byte more than the item's field, so all 36 characters can be read with
      // a terminator and copied without it.
      char name[37] = {};
      DataBaseNameRead(symbols, 1, symbol, name, sizeof name);
      memcpy(a.name, name, sizeof a.name);
      if (symbols == kArrangementUnit) DataBaseUnitClose(kArrangementUnit);
    }
  }
  a.referenced = reference == ARRANGEMENT_TYPE_OWN || reference == ARRANGEMENT_NOMINAL_OWN ||
                 (reference >= 1 && reference <= 2048) || (reference >= 5001 && reference <= 7048);
  if (a.referenced) a.reference = reference;
  // Only the project's unit, opened above, is closed; a manufacturer's unit is left open.
  if (unit == kProjectDeviceUnit) DataBaseUnitClose(kProjectDeviceUnit);
  return a;
}

void SetArrangement(PlacedDeviceItem& item, const TargetArrangement& a) {
  uint8_t* bytes = PlacedBytes(item);
  // The values are copied bytewise because the offsets promise no alignment for a double.
  auto setDouble = [&](int offset, double v) { memcpy(bytes + offset, &v, sizeof v); };
  // Everything is cleared first, so an item whose new type has no graphic or record does not keep
  // the previous type's.
  SetPlacedInt16(item, arrangement::kReference, 0);
  bytes[arrangement::kRecordFlag] = 0;
  bytes[arrangement::kReferenceFlag] = 0;
  memset(bytes + arrangement::kName, 0, 36);
  setDouble(arrangement::kWidth, 0), setDouble(arrangement::kHeight, 0), setDouble(arrangement::kDepth, 0);
  memset(bytes + arrangement::kProtection, 0, 4);
  if (a.referenced) {
    bytes[arrangement::kReferenceFlag] = 1;
    SetPlacedInt16(item, arrangement::kReference, a.reference);
    memcpy(bytes + arrangement::kName, a.name, 36);
  }
  if (a.recordRead) {
    bytes[arrangement::kRecordFlag] = 1;
    setDouble(arrangement::kWidth, a.width), setDouble(arrangement::kHeight, a.height);
    setDouble(arrangement::kDepth, a.depth);
    memcpy(bytes + arrangement::kProtection, &a.protection, 4);
  }
}

}  // namespace

void UpdatePlacedDeviceTypes() {
  const TypeChangeSession& s = TypeChange();
  // Devices are gathered by mounting place so that each place's list is loaded and saved once.
  // Sub-devices are left out, and so is any device that was not written back.
  std::map<int, std::vector<int>> byPlace;
  for (const TypeChangeListEntry& e : s.list)
    if (e.subDevice < 0 && e.place > 0 && e.result <= 0 && e.marked && (e.state & kEntryChangeable) && InScope(s, e) &&
        Cached(e.deviceNumber) && Cached(e.deviceNumber)->written)
      byPlace[e.place].push_back(e.deviceNumber);
  if (byPlace.empty() || OpenPlaceAparatFile(1) > 0) return;
  const DeviceTypeImage& t = s.target;
  const TargetArrangement shape = FindTargetArrangement(t);
  for (const auto& place : byPlace) {
    common::PlacedDevices();
    LoadPlacedDevices(place.first, 0, 1);
    PlacedDeviceBuffer& list = common::PlacedDevices();
    const int count = Clamp(list.count, kPlacedDeviceItems);
    bool changed = false;
    for (int i = 1; i < count; ++i) {
      PlacedDeviceItem& item = list.items[i];
      // The loop goes on after a match, so a device with several items in the list has all of them
      // changed.
      if (std::find(place.second.begin(), place.second.end(), PlacedInt16(item, placed::kDevice)) == place.second.end())
        continue;
      SetPlacedInt16(item, placed::kType, t.typeNumber);
      SetPlacedInt16(item, arrangement::kNominalNumber, t.nominalNumber);
      SetArrangement(item, shape);
      uint8_t* bytes = PlacedBytes(item);
      memset(bytes + placed::kMaker, 0, 33);
      memcpy(bytes + placed::kMaker, &t.maker, sizeof t.maker);
      CopyText(reinterpret_cast<char*>(bytes + placed::kTypeText), 37, t.typeName);
      CopyText(reinterpret_cast<char*>(bytes + placed::kNominal), 63, t.nominalText);
      changed = true;
    }
    // A list in which none of the devices turned up is not saved.
    if (changed) {
      common::ListFiles().placedChanged = true;
      SavePlacedDevices(place.first, 1);
    }
  }
  DataBaseUnitClose(15);
}

}  // namespace schemora
