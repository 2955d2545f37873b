// Step 7 of the analysis: the reset of the junction list, the collection of the junction points of
// a page and the list of one place held while collecting (see junction_points.h). The ordering
// and numbering after the pages is in junction_order.cpp.
#include "junctions/junction_points.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/wire_end.h"
#include "connect/wire_lines.h"
#include "libs/sheet/logical_page.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"
#include "shell/analysis_texts.h"

namespace analyra {

using common::fieldfiles::kJunctionUnit;

namespace {

constexpr uint32_t kHaloSymbolCell = 1u << 0;
constexpr uint32_t kHaloConnectPointCell = 1u << 16;
constexpr int kJunctionDrawType = 0;
constexpr int kUnitElements = 255;
const char kJunctionSignature[] = "JunctionList points for Brinvexo STROVAN V8.4";
const char kJunctionListTag[] = "V8.10";

// The work record of the point in hand.
JunctionRecord& WorkRecord() {
  static JunctionRecord record;
  return record;
}

JunctionList* LoadedList() { return common::JunctionLists().junctions; }

int ListElementOfPlace(int place) { return common::fieldfiles::PlaceListElement(place); }

// "Hely...=<place designation with the project prefix>".
std::string PlaceLine(int place) {
  char name[64] = {0};
  MakePlacePanelName(1, place, 0, name);
  return std::string(AnalysisText('M', 168)) + "=" + name;
}

void ClearWorkRecord(int page, int column, int row) {
  JunctionRecord& r = WorkRecord();
  memset(&r, 0, sizeof r);
  r.group = 0;
  r.state = kJunctionUnplaced;
  r.bus_wire = -1;
  r.role = kJunctionAlone;
  r.page = static_cast<int16_t>(page);
  r.column = static_cast<uint8_t>(column);
  r.row = static_cast<uint8_t>(row);
  for (JunctionEnd& e : r.ends) e.kind = kJunctionSlotEmpty;
}

bool RunGoesOn() { return common::PageRunMayGoOn(); }

// A place's list is kept in memory between its pages where the store gives back what was written:
// not in a unit of the oldest layout (whose lists read as empty) nor for a place without a list
// element (whose list is neither written nor read).
bool JunctionListKeptInMemory(int place) {
  return JunctionListsKept() && !common::JunctionLists().oldFile && ListElementOfPlace(place) >= 1;
}

// The loaded list set to `records`. The buffer's records past its count are clear (the loader
// clears what its read leaves, and the collection only appends), so only those of the list loaded
// before are cleared.
void PutKeptJunctionList(JunctionList* list, const JunctionRecordBlocks& records) {
  const int count = records.Count();
  const int before = list->header.count;
  records.CopyTo(list->records);
  if (before > count) memset(list->records + count, 0, static_cast<size_t>(before - count) * sizeof(JunctionRecord));
  list->header.count = static_cast<int16_t>(count);
  memset(list->header.version, 0, sizeof list->header.version);
  memcpy(list->header.version, kJunctionListTag, sizeof kJunctionListTag);
}

// The loaded list of `place` put aside as the store would keep it: a list without points is not
// written, so the place reads as before.
void KeepLoadedJunctionList(int place) {
  if (!JunctionListKeptInMemory(place)) {
    SaveJunctionList(place, false);
    return;
  }
  const JunctionList* list = LoadedList();
  if (!list || list->header.count <= 0) return;
  JunctionStep().kept[place].Assign(list->records, list->header.count);
}

// Every kept list written with its collecting length, the one loaded last written last so that
// the buffer holds it after, as it did before.
void WriteKeptJunctionLists(int loaded) {
  JunctionStepState& s = JunctionStep();
  JunctionList* list = LoadedList();
  if (list) {
    auto write = [list](int place, const JunctionRecordBlocks& records) {
      PutKeptJunctionList(list, records);
      SaveJunctionList(place, false);
    };
    for (const auto& place : s.kept)
      if (place.first != loaded) write(place.first, place.second);
    const auto last = s.kept.find(loaded);
    if (last != s.kept.end()) write(last->first, last->second);
  }
  s.kept.clear();
}

}  // namespace

void JunctionRecordBlocks::Append(const JunctionRecord& record) {
  if (count_ == static_cast<int>(blocks_.size()) * kBlockRecords)
    blocks_.push_back(std::unique_ptr<JunctionRecord[]>(new JunctionRecord[kBlockRecords]));
  blocks_[static_cast<size_t>(count_ / kBlockRecords)][count_ % kBlockRecords] = record;
  ++count_;
}

void JunctionRecordBlocks::Assign(const JunctionRecord* records, int count) {
  Clear();
  for (int i = 0; i < count; ++i) Append(records[i]);
}

void JunctionRecordBlocks::CopyTo(JunctionRecord* out) const {
  for (int at = 0; at < count_; at += kBlockRecords) {
    const int n = count_ - at < kBlockRecords ? count_ - at : kBlockRecords;
    memcpy(static_cast<void*>(out + at), blocks_[static_cast<size_t>(at / kBlockRecords)].get(),
           static_cast<size_t>(n) * sizeof(JunctionRecord));
  }
}

void JunctionRecordBlocks::Clear() {
  blocks_.clear();
  count_ = 0;
}

bool& JunctionListsKept() {
  static bool kept = true;
  return kept;
}

JunctionStepState& JunctionStep() {
  static JunctionStepState state;
  return state;
}

int JunctionListLength(int count, bool exact) {
  if (count < 0) count = 0;
  if (count > kJunctionListRecords) count = kJunctionListRecords;
  if (exact) return kJunctionListHeaderBytes + count * kJunctionRecordBytes;
  // Whole blocks of 20 records, one more than the count fills; the list holds no more than 2048.
  const int blocks = count / kJunctionRoundingRecords + 1;
  const int rounded = kJunctionListHeaderBytes + blocks * kJunctionRoundingRecords * kJunctionRecordBytes;
  const int whole = kJunctionListHeaderBytes + kJunctionListRecords * kJunctionRecordBytes;
  return rounded < whole ? rounded : whole;
}

void ResetJunctionList(int pageCount) {
  JunctionStepState& s = JunctionStep();
  s.loadedPlace = -1;
  s.collecting = JunctionCollection::kBuffer;
  s.unlisted.Clear();
  s.groups.clear();
  s.kept.clear();
  SetProgressMessageText(AnalysisText('M', 169));
  // A run stopped before the optimisation leaves the unit open: it is this step's, closed here.
  common::fieldfiles::CloseListUnit(kJunctionUnit);
  const int opened = OpenJunctionListFile(1, 0);
  if (opened != -1) {
    WriteErrorReportMessage(opened > 0 ? opened : 310, -1, -1, -1);
    if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
    return;
  }
  for (int element = 1; element <= kUnitElements; ++element) {
    DataBaseDeleteElem(kJunctionUnit, 0, element);
    DataBaseDeleteElem(kJunctionUnit, 3, element);
    DataBaseDeleteElem(kJunctionUnit, 4, element);
  }
  DataBaseNameWrite(kJunctionUnit, 0, 1, kJunctionSignature);
  StepPageProgressBar(pageCount);
}

void CloseJunctionListAfterStop() {
  JunctionStep() = JunctionStepState();
  common::fieldfiles::CloseListUnit(kJunctionUnit);
}

void AnalysePageJunctions(int page) {
  SetProgressMessageText(AnalysisText('M', 170));
  const WireLineIndexScope lines;  // the step draws nothing on the page
  const common::DeviceTableReadScope devices(DeviceReadsNarrowed());  // and reads the devices at the wire ends only
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!RunGoesOn()) return;
      const uint32_t halo = sheet::CellWord(sheet::Plane::Halo, column, row);
      if (!(halo & kHaloConnectPointCell) || (halo & kHaloSymbolCell)) continue;
      AnalyseJunctionPoint(page, row * kGridColumns, column, row);
    }
  StepPageProgressBar(2);
}

void AnalyseJunctionPoint(int page, int rowTimes80, int column, int row) {
  if (sheet::GetCellConnectDrawType(column, row) != kJunctionDrawType) return;
  int border = 0, panel = 0;
  const int place = sheet::GetCellPlaceNumber(rowTimes80, column, &border, &panel);
  if (AnalysisDisplaySwitch() && Drawings().connectPoint) Drawings().connectPoint(1, column, row);
  ClearWorkRecord(page, column, row);

  static const int kDirections[] = {1, 2, 4, 8, -1, -2, -4, -8};
  bool stopped = false;
  for (int d : kDirections) {
    int a = -1, b = -1, c = -1;
    char name[kWireEndNameBytes] = {0}, text[kWireEndTextBytes] = {0};
    const int result = ResolveWireEnd(column, row, d, &a, &b, name, text, page, &c, 1);
    if (AddJunctionConnection(result, column, row, a, b, name, text, page, c, 0) == 1) {
      stopped = true;
      break;
    }
  }
  if (!stopped) {
    WireLineScan scan;
    for (;;) {
      int a = -1, b = -1, c = -1, type = 0;
      char name[kWireEndNameBytes] = {0}, text[kWireEndTextBytes] = {0};
      const int result = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, page, &c, &type);
      if (result == -1) break;
      if (AddJunctionConnection(result, column, row, a, b, name, text, page, c, type) == 1) break;
    }
  }

  SelectJunctionListPlace(place);
  JunctionList* list = LoadedList();
  if (!list) return;
  JunctionStepState& s = JunctionStep();
  JunctionRecordBlocks* kept = s.collecting == JunctionCollection::kKept       ? &s.kept[place]
                               : s.collecting == JunctionCollection::kUnlisted ? &s.unlisted
                                                                               : nullptr;
  const int count = kept ? kept->Count() : list->header.count;
  if (count >= kJunctionListRecords) {
    WriteErrorReportMessage(kMessageJunctionListFull, page, column, row);
    WriteErrorReportLine(REPORT_CONTINUATION, PlaceLine(place).c_str());
    return;
  }
  if (kept) {
    kept->Append(WorkRecord());
  } else {
    list->records[list->header.count] = WorkRecord();
    ++list->header.count;
  }
  const Ond* ond = common::Module().ond;
  if (ond && ond->progress_texts_on) {
    char shown[120];
    snprintf(shown, sizeof shown, "%s :%i.", PlaceLine(place).c_str(), count + 1);
    SetProgressItemText(shown);
  }
}

int AddJunctionConnection(int result, int column, int row, int a, int b, const char* name, const char* text, int page,
                          int c, int extra) {
  JunctionRecord& r = WorkRecord();
  switch (result) {
    case kWireEndBusWire:
      r.bus_wire = static_cast<int16_t>(a);
      return 0;
    case kWireEndFieldExit:
    case kWireEndFieldLink:
      WriteErrorReportMessage(kMessageJunctionFieldExit, page, column, row);
      return 1;
    case kWireEndNone:
      return 0;
    default:
      break;
  }
  JunctionEnd* slot = nullptr;
  for (JunctionEnd& e : r.ends)
    if (e.kind == kJunctionSlotEmpty) {
      slot = &e;
      break;
    }
  if (!slot) {
    WriteErrorReportMessage(kMessageJunctionConnections, page, column, row);
    return 1;
  }
  const WireEndResultValues& w = WireEndResult();
  memset(slot, 0, sizeof *slot);
  slot->kind = static_cast<uint8_t>(result);
  slot->value_c = static_cast<uint8_t>(c);
  slot->link_value = static_cast<uint8_t>(w.linkValue);
  slot->extra = static_cast<uint8_t>(extra);
  slot->value_a = static_cast<int16_t>(a);
  slot->value_b = static_cast<int16_t>(b);
  if (name) memcpy(slot->name, name, sizeof slot->name);
  if (text) memcpy(slot->text, text, sizeof slot->text);
  const bool device = result == kWireEndDevice;
  slot->device = static_cast<int16_t>(device ? w.deviceNumber : -1);
  slot->part = static_cast<int16_t>(device ? w.partIndex : -1);
  slot->connection = static_cast<int16_t>(device ? w.connectionIndex : -1);
  if (result == kWireEndTerminal && w.terminalBusWire >= 0 && r.bus_wire < 0)
    r.bus_wire = static_cast<int16_t>(w.terminalBusWire);
  if (result == kWireEndScrewPoint && r.bus_wire < 0) r.bus_wire = static_cast<int16_t>(a);
  return 0;
}

// A place kept in memory collects into its kept list, taken from the store at its first change
// to it in the pass, and a place without a list element into a list of its own; the buffer is
// given the kept lists only at the end, where they are written from it. So a change of place
// copies nothing and the pass stays linear in its points however long the lists grow.
void SelectJunctionListPlace(int place) {
  JunctionStepState& s = JunctionStep();
  if (s.loadedPlace == place) return;
  const int loaded = s.loadedPlace;
  JunctionList* list = LoadedList();
  const bool wasCollecting = s.collecting != JunctionCollection::kBuffer;
  s.collecting = JunctionCollection::kBuffer;
  if (loaded != -1 && !wasCollecting) KeepLoadedJunctionList(loaded);
  s.loadedPlace = place;
  s.groups.clear();
  if (place == -1) {
    WriteKeptJunctionLists(loaded);
    return;
  }
  if (list && JunctionListsKept() && !common::JunctionLists().oldFile) {
    if (ListElementOfPlace(place) < 1) {
      s.unlisted.Clear();
      s.collecting = JunctionCollection::kUnlisted;
      return;
    }
    if (s.kept.find(place) == s.kept.end()) {
      LoadPlaceJunctionList(place);
      s.kept[place].Assign(list->records, list->header.count);
    }
    s.collecting = JunctionCollection::kKept;
    return;
  }
  LoadPlaceJunctionList(place);
}

void SaveJunctionList(int place, bool exact) {
  JunctionList* list = LoadedList();
  if (!list || list->header.count <= 0) return;
  const int element = ListElementOfPlace(place);
  if (element < 1) return;
  if (!common::fieldfiles::EnsureSegments(kJunctionUnit, 0, element + 1, 1)) return;
  memset(list->header.version, 0, sizeof list->header.version);
  memcpy(list->header.version, kJunctionListTag, sizeof kJunctionListTag);
  DataBaseSegmensWrite(kJunctionUnit, 0, element + 1, 1, list, JunctionListLength(list->header.count, exact));
}

}  // namespace analyra
