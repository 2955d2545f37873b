// Step 1 of the analysis: the reset of the cable files and the collection of the cable marks (see
// cable_steps.h). The numbering is in cable_numbering.cpp.
#include <stdio.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>

#include "cables/cable_defaults.h"
#include "cables/cable_steps.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
#include "potentials/net_naming.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using sheet::Plane;

constexpr uint32_t kHaloSymbol = 1u << 0;
constexpr uint32_t kHaloOrigin = 1u << 17;
constexpr uint32_t kCellCodeMask = 0x1FE;
constexpr uint32_t kCableMarkCode = 504;
constexpr uint32_t kFixedNumber = 1u << 0;
constexpr uint32_t kGivenSequence = 1u << 1;
constexpr uint32_t kGivenCore = 1u << 2;
constexpr int kTypeNotCountingPanels = 4;
constexpr int kLastEntry = kCableEntries - 1;  // 1021: entry 1022 is the spare of the swaps

int CurrentField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}

bool Exists(const CableTableEntry& e) { return e.start_place > 0 && e.end_place > 0; }

// Every core of the record cleared but its name.
void KeepOnlyCoreNames(CableRecordBuffer& record) {
  char names[kCableCores][16];
  for (int k = 0; k < kCableCores; ++k) memcpy(names[k], record.cores[k].name, 16);
  memset(record.cores, 0, sizeof record.cores);
  for (int k = 0; k < kCableCores; ++k) memcpy(record.cores[k].name, names[k], 16);
}

bool SameEnds(const CableTableEntry& e, const CableCoreEnd& start, const CableCoreEnd& end) {
  return e.start_place == start.place && e.start_position == start.panel && e.end_place == end.place &&
         e.end_position == end.panel;
}

void TakeEntry(CableTableEntry& e, const CableCoreEnd& start, const CableCoreEnd& end, int requested, int fixed) {
  memset(&e, 0, sizeof e);
  e.start_place = static_cast<int16_t>(start.place);
  e.start_position = static_cast<int16_t>(start.panel);
  e.end_place = static_cast<int16_t>(end.place);
  e.end_position = static_cast<int16_t>(end.panel);
  e.manual_sequence = static_cast<int16_t>(requested);
  e.value_22 = 0;
  e.r_mark = static_cast<uint8_t>(fixed);
}

int FirstFreeEntry() {
  CableTableEntry* entries = common::CableFile().table.entries;
  for (int j = 0; j <= kLastEntry; ++j)
    if (!Exists(entries[j])) return j;
  return -1;
}

void Line(const char* text) { WriteErrorReportLine(REPORT_CONTINUATION, text); }

void TextLine(int textId, int a, int b) {
  char format[260], line[300];
  AnalysisModuleText(textId, format, sizeof format);
  if (!format[0]) snprintf(format, sizeof format, "%s", "%i / %i");
  snprintf(line, sizeof line, format, a, b);
  Line(line);
}

// A mark to assign: where it stands, its flags and numbers, and the ends of its core.
struct MarkToAssign {
  int page = 0, column = 0, row = 0;
  uint32_t flags = 0;
  int sequence = 0, cable = 0, core = 0;
  int requested = -1;  // a mark assigned again keeps the requested sequence of the one that moved it
  CableCoreEnd start, end;
};

// The placement a core had before a mark with a given core took it over.
struct TakenOver {
  bool any = false;
  int page = 0, column = 0, row = 0;
};

// Step 3: the entry of the mark, or -1 when the mark ends.
int ChooseEntry(const MarkToAssign& m, int requested) {
  common::CableFileState& file = common::CableFile();
  CableTableEntry* entries = file.table.entries;
  if (m.flags & kFixedNumber) {
    int index = m.cable - 1;
    if (index > kLastEntry || index < 0) {
      WriteErrorReportMessage(kMessageCableOutOfRange, m.page, m.column, m.row);
      index = index < 0 ? 0 : kLastEntry;
    }
    CableTableEntry& e = entries[index];
    if (!Exists(e)) {
      TakeEntry(e, m.start, m.end, m.sequence, kCableFixed);
    } else if (SameEnds(e, m.start, m.end) && e.value_22 == 0 && e.manual_sequence == m.sequence) {
      e.r_mark = kCableFixed;
    } else {
      if (e.r_mark == kCableFixed) {
        WriteErrorReportMessage(kMessageCableFixedTaken, m.page, m.column, m.row);
        return -1;
      }
      const int free = FirstFreeEntry();
      if (free < 0) {
        WriteErrorReportMessage(kMessageNoFreeCable, m.page, m.column, m.row);
        return -1;
      }
      entries[free] = e;
      TakeEntry(e, m.start, m.end, m.sequence, kCableFixed);
      // The number stays with the cable the user knows under it: the displaced cable's record (its
      // type, designation and core names) becomes this index's record, its cores free, as the reset
      // leaves them (what this run placed on them belongs to the displaced entry's marks). Without
      // it the index got a new cable of the default type, and a displaced cable that no other mark
      // reaches (a fixed cable whose mark the last run gave another sequence) was removed.
      if (ReadCableRecord(free, 2) == 2) {
        KeepOnlyCoreNames(file.record);
        WriteCableRecord(index, 2);
      }
    }
    return index;
  }
  for (int j = 0; j <= kLastEntry; ++j) {
    const CableTableEntry& e = entries[j];
    if (Exists(e) && SameEnds(e, m.start, m.end) && e.value_22 == 0 && e.manual_sequence == requested) return j;
  }
  const int free = FirstFreeEntry();
  if (free < 0) {
    WriteErrorReportMessage(kMessageNoFreeCable, m.page, m.column, m.row);
    return -1;
  }
  TakeEntry(entries[free], m.start, m.end, requested, 0);
  // A new cable: the default cable type is checked first (until one check has completed after the
  // settings were loaded).
  CheckCableDataBaseVersions_Analyra(0);
  return free;
}

void PlaceCableCore(CableCoreRecord& core, const MarkToAssign& m) {
  core.used = 2;
  core.placed = (m.flags & kGivenCore) ? 2 : 0;
  core.mark_page = static_cast<int16_t>(m.page);
  core.end_a_page = static_cast<int16_t>(m.start.page);
  core.end_b_page = static_cast<int16_t>(m.end.page);
  core.mark_column = static_cast<uint8_t>(m.column);
  core.end_a_column = static_cast<uint8_t>(m.start.column);
  core.end_b_column = static_cast<uint8_t>(m.end.column);
  core.mark_row = static_cast<uint8_t>(m.row);
  core.end_a_row = static_cast<uint8_t>(m.start.row);
  core.end_b_row = static_cast<uint8_t>(m.end.row);
}

void ProgressLine(int entry, int core, int field, uint32_t flags) {
  char text[160];
  snprintf(text, sizeof text, "%s=%4i, %s=%3i, %s %3i.", AnalysisText('H', 161), entry + 1, AnalysisText('M', 184),
           core, AnalysisText('H', 106), field);
  std::string shown = text;
  if (flags & kGivenSequence) shown += std::string(" (") + AnalysisText('M', 185) + ")";
  if (flags & kGivenCore) shown += std::string(" (") + AnalysisText('M', 184) + ")";
  SetProgressItemText(shown.c_str());
}

// Steps 3 to 8 for a mark of the loaded field's table.
void AssignToCable(const MarkToAssign& m, int field) {
  common::CableFileState& file = common::CableFile();
  const int requested = m.requested >= 0 ? m.requested : (m.flags & kGivenSequence) ? m.sequence : 0;
  TakenOver previous;
  int entry = -1, k = -1;
  for (;;) {
    entry = ChooseEntry(m, requested);
    if (entry < 0) return;
    CableTableEntry& e = file.table.entries[entry];
    e.sequence = kCableInUse;
    ReadCableRecord(entry, 2);
    CableRecordBuffer& buffer = file.record;
    const int count = buffer.record.core_count;
    if (m.flags & kGivenCore) {
      k = m.core - 1;
      if (k < 0 || m.core > count) {
        WriteErrorReportMessage(kMessageCoreAboveCount, m.page, m.column, m.row);
        TextLine(kTextCoreLine, count, m.core);
        return;
      }
      CableCoreRecord& core = buffer.cores[k];
      if (core.used == 2) {
        if (core.placed > 0) {
          WriteErrorReportMessage(kMessageCoreGiven, m.page, m.column, m.row);
          TextLine(kTextCoreLine, count, m.core);
          return;
        }
        previous.any = true;
        previous.page = core.mark_page;
        previous.column = core.mark_column;
        previous.row = core.mark_row;
      }
      break;
    }
    const int usable = count - buffer.record.core_setting;
    for (int i = 0; i < usable && k < 0; ++i)
      if (buffer.cores[i].used != 2) k = i;
    if (k >= 0) break;
    // A cable without a core to hand out takes no further cable either: that would fill the table.
    if ((m.flags & (kFixedNumber | kGivenSequence)) || usable <= 0) {
      WriteErrorReportMessage(kMessageNoFreeCore, m.page, m.column, m.row);
      TextLine(kTextReservedLine, count, buffer.record.core_setting);
      return;
    }
    e.value_22 = kCableFull;
  }
  ProgressLine(entry, k + 1, field, m.flags);
  CableCoreRecord& core = file.record.cores[k];
  const TakenOver moved = previous;
  CableCoreEnd start, end;
  if (moved.any) {
    start.page = core.end_a_page, start.column = core.end_a_column, start.row = core.end_a_row;
    end.page = core.end_b_page, end.column = core.end_b_column, end.row = core.end_b_row;
  }
  PlaceCableCore(core, m);
  WriteCableRecord(entry, 2);
  if (!moved.any) return;
  // The mark whose core was taken goes to a free core or another cable between the same ends.
  MarkToAssign again;
  again.page = moved.page;
  again.column = moved.column;
  again.row = moved.row;
  again.sequence = m.sequence;
  again.requested = requested;
  again.start = m.start;
  again.end = m.end;
  again.start.page = start.page, again.start.column = start.column, again.start.row = start.row;
  again.end.page = end.page, again.end.column = end.column, again.end.row = end.row;
  AssignToCable(again, field);
}

// The writes of the collection, one batch per field from its first mark to the numbering: a run
// that stops before leaves every cable file as it was.
std::map<int, std::unique_ptr<common::CableFileWrites>>& CollectionBatches() {
  static std::map<int, std::unique_ptr<common::CableFileWrites>> batches;
  return batches;
}

// The table the collection holds in memory between the marks of one page: saved when the page's
// marks are done, before another field's table is loaded, and before the batches are committed.
struct HeldTable {
  int field = 0;
  bool changed = false;
};
HeldTable& Held() {
  static HeldTable held;
  return held;
}

void SaveHeldTable() {
  HeldTable& held = Held();
  if (held.changed && common::CableFile().current == held.field && common::CableFile().tableLoaded)
    SavePlaceCableTable();
  held = HeldTable();
}

bool FieldHasActivePlace(int field) {
  bool used[256];
  MarkUsedCableFields(used);
  return field >= 1 && field <= 254 && used[field];
}

}  // namespace

void UseAnalysisCableRewrite() {
  common::CableRewriteOptions& options = common::CableFile().rewriteOptions;
  options.refreshOpticalFlags = true;
  options.unreadableRecordMessage = kMessageUnreadableCable;
  UseAnalysisDefaultCableCheck();
}

void MarkUsedCableFields(bool used[256]) {
  memset(used, 0, 256 * sizeof used[0]);
  const common::PlanDataState& plan = common::PlanData();
  for (int i = 0; plan.places && i < plan.placeCount; ++i) {
    const MountingPlaceRecord& p = plan.places[i];
    if (p.place_number >= 1 && p.field_number >= 1 && p.field_number <= 254) used[p.field_number] = true;
  }
}

int ResetCableFiles() {
  bool used[256];
  MarkUsedCableFields(used);
  common::CableFileState& file = common::CableFile();
  for (int field = 1; field <= 254; ++field) {
    if (!common::PageRunMayGoOn()) return 2;
    if (!used[field]) {
      char path[MAX_PATH];
      MakeCableFileName(path, field);
      DeleteFileA(path);
      continue;
    }
    if (LoadPlaceCableTable(field) != 2) continue;
    common::CableFileWrites batch(field);
    for (int j = 0; j < kCableEntries; ++j) {
      if (ReadCableRecord(j, 2) == 2) {
        KeepOnlyCoreNames(file.record);
        WriteCableRecord(j, 2);
      }
      CableTableEntry& e = file.table.entries[j];
      e.sequence = 0;
      e.value_22 = 0;
      e.r_mark = 0;
    }
    if (SavePlaceCableTable() != 2) return -1;
    if (batch.ok() && !batch.Commit()) return -1;
  }
  return 2;
}

void DropCollectedCables() {
  Held() = HeldTable();
  CollectionBatches().clear();
}

void ResetCables(int pageCount) {
  DropCollectedCables();  // what a stopped run collected is dropped
  SetProgressMessageText(AnalysisText('M', 178));
  if (ResetCableFiles() != -1) StepPageProgressBar(pageCount);
}

bool IsCableMarkOrigin(int column, int row) {
  const uint32_t halo = sheet::CellWord(Plane::Halo, column, row);
  if ((halo & (kHaloSymbol | kHaloOrigin)) != (kHaloSymbol | kHaloOrigin)) return false;
  return (sheet::CellWord(Plane::Leir, column, row) & kCellCodeMask) == kCableMarkCode;
}

void CollectPageCableMarks(int page) {
  SetProgressMessageText(AnalysisText('M', 179));
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!common::PageRunMayGoOn()) return;
      if (IsCableMarkOrigin(column, row)) CollectCableMark(page, row * kGridColumns, column, row);
    }
  SaveHeldTable();
  StepPageProgressBar(5);
}

namespace {

bool IsDirection(int d) {
  const int a = d < 0 ? -d : d;
  return a == 1 || a == 2 || a == 4 || a == 8;
}

}  // namespace

CableCoreEnd CableMarkEnd(int page, int column, int row) {
  CableCoreEnd end;
  end.page = page;
  end.column = column;
  end.row = row;
  int border = 0, panel = 0;
  end.place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(end.place);
  end.panel = record && record->panel_kind == kTypeNotCountingPanels ? 0 : panel;
  return end;
}

void CollectCableMark(int page, int rowTimes80, int column, int row) {
  (void)rowTimes80;
  int c1 = column, r1 = row, c2 = column, r2 = row;
  const int direction = sheet::GetNextWireDirection(column, row, 16);
  if (IsDirection(direction)) {
    sheet::FollowWireToEnd(&c1, &r1, direction);
    sheet::FollowWireToEnd(&c2, &r2, -direction);
  }
  CableCoreEnd a = CableMarkEnd(page, c1, r1), b = CableMarkEnd(page, c2, r2);
  if (b.place < a.place) {
    const CableCoreEnd t = a;
    a = b;
    b = t;
  } else if (a.place == b.place && b.panel < a.panel) {
    const int t = a.panel;
    a.panel = b.panel;
    b.panel = t;
  }
  AssignCableMark(column, row, page, a, b);
}

void AssignCableMark(int column, int row, int page, const CableCoreEnd& start, const CableCoreEnd& end) {
  int field = sheet::GetCellCableField(column, row);
  if (!FieldHasActivePlace(field)) {
    WriteErrorReportMessage(kMessageCableFieldWithoutPlace, page, column, row);
    Line("Nincs olyan szerel\xe9shely, amely az eredeti mez\xf5h\xf6z lenne rendelve!");
    const common::ProjectStoreState& stores = common::Stores();
    const int index = field >= 1 && field <= 255 ? field - 1 : 0;
    const char* id = stores.fieldTable.field_ids[index];
    char line[128];
    snprintf(line, sizeof line, "   -%s =%s, [%i]", AnalysisText('H', 106),
             std::string(id, strnlen(id, sizeof stores.fieldTable.field_ids[0])).c_str(), field);
    Line(line);
    field = CurrentField();
  }
  const common::CableFileState& file = common::CableFile();
  if (Held().field != field || file.current != field || !file.tableLoaded) {
    SaveHeldTable();
    // A missing file is made with an empty table, which the mark may fill.
    if (LoadPlaceCableTable(field) != 2 && !file.tableLoaded) return;
    Held().field = field;
  }
  MarkToAssign m;
  const uint32_t wire = sheet::CellWord(Plane::Wire, column, row);
  m.page = page;
  m.column = column;
  m.row = row;
  m.flags = wire & 7u;
  m.sequence = static_cast<int>((wire >> 3) & 63u);
  m.cable = sheet::GetCableNumberBits(wire);
  m.core = sheet::GetCellCableCore(column, row);
  m.start = start;
  m.end = end;
  if (m.sequence > kCableSequenceSlots && !(m.flags & (kFixedNumber | kGivenSequence))) {
    WriteErrorReportMessage(kMessageCableOutOfRange, page, column, row);
    m.sequence = kCableSequenceSlots;
  }
  std::unique_ptr<common::CableFileWrites>& batch = CollectionBatches()[field];
  if (!batch) batch.reset(new common::CableFileWrites(field));
  AssignToCable(m, field);
  Held().changed = true;
}

bool CommitCollectedCables() {
  SaveHeldTable();
  bool all = true;
  for (auto& b : CollectionBatches())
    if (b.second && b.second->ok() && !b.second->Commit()) all = false;
  CollectionBatches().clear();
  return all;
}

}  // namespace analyra
