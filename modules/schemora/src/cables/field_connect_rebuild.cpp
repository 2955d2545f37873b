// The field connect cable rebuild: the collection of the cores from the page connection files,
// the cables read from their fields' cable files, the list and the file.
#include "cables/field_connect_rebuild.h"

#include <stdio.h>
#include <string.h>

#include <new>
#include <vector>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "cables/escape_key.h"
#include "cables/field_connect_file.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "pageconnect/page_connect_file.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kMessageFile = 131;
constexpr int kMessageHeader = 132;

// Null while the module has no operation record; Running then reads as stopped and Stop does
// nothing.
Ond* Operation() { return common::Module().ond; }
bool Running() { return Operation() && Operation()->OperationRunFlag; }
void Stop() {
  if (Ond* ond = Operation()) ond->OperationRunFlag = 0;
}
// Clears the shared run flag as well as answering true, so the loops of the callers further up end
// too. Without an owner window the key is not polled.
bool Escape(HWND owner) {
  if (!owner || !PollEscapeKey(owner)) return false;
  Stop();
  return true;
}

int16_t Int16At(const PageConnectRecord& r, int offset) {
  int16_t v;
  memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof v);
  return v;
}

// A connection point on a sheet of the grid (80 columns, 50 rows).
bool OnSheet(const PageConnectRecord& r) { return pageconnect::PageConnectRecordOnGrid(r); }

}  // namespace

// Reads the target field's records for this one connection and ends at the first record that
// matches in either direction. For a missing or foreign file the user is asked: an answer of 0
// clears the run flag and so ends the whole collection, while another answer skips just this
// connection.
void MatchPageConnectionInField(HWND owner, const PageConnectRecord& r) {
  const int target = r.target_field;
  const int current = CurrentField();
  std::vector<PageConnectRecord> records;
  int recordSize = 0;
  const int read = ReadPageConnectRecords(target, &records, &recordSize);
  if (read == kPageConnectMissing) {
    if (!AskPageConnectFile(owner, kMessageFile, target)) Stop();
    return;
  }
  if (read == kPageConnectForeign) {
    if (!AskPageConnectFile(owner, kMessageHeader, target)) Stop();
    return;
  }
  for (const PageConnectRecord& f : records) {
    if (Escape(owner) || !Running()) return;
    if (!OnSheet(f) || f.target_field == 0 || f.target_field == target) continue;
    // Example: the current field is 2 and r sits at page 3, column 10, row 5, aimed at field 7,
    // page 1, column 4, row 8. A record of field 7 points back when its target is 2/3/10/5, and
    // sits there when its own position is 1/4/8.
    const bool pointsBack = f.target_field == current && f.target_page == r.page && f.target_column == r.column &&
                            f.target_row == r.row;
    const bool sitsThere = f.page == r.target_page && f.column == r.target_column && f.row == r.target_row;
    if (!pointsBack && !sitsThere) continue;
    // A partner found one way is counted but still goes on to the registration below, so an
    // inconsistent pair keeps its cable core.
    if (!(pointsBack && sitsThere)) ++Operation()->error_count;
    if (f.kind == 1) {
      // The core is filed under the target field, but with the position of r on the current
      // field's sheet. The byte is passed on as signed, so 0xFF arrives as -1.
      const uint8_t core = reinterpret_cast<const uint8_t*>(&f)[107];
      RegisterFieldConnectCore(target, Int16At(f, 20), Int16At(f, 18), static_cast<int8_t>(core), r.page, r.column,
                               r.row);
    }
    return;
  }
}

namespace {

// place and panel count from 1. A place below 1 or not found leaves the field number 0 and the
// panel text empty. The copies stop one byte short of their arrays, so the zeros from memset end
// the texts.
void FillEnd(FieldConnectEnd* end, int place, int panel, const char* target, uint8_t on, uint8_t state) {
  memset(end, 0, sizeof *end);
  char name[64] = {};
  MakePlacePanelName(0, place, 0, name);
  memcpy(end->Place, name, strnlen(name, sizeof end->Place - 1));
  if (const MountingPlaceRecord* p = place >= 1 ? common::PlaceAt(place) : nullptr) {
    end->PlaceField = p->field_number;
    if (panel >= 1 && panel <= kMountingPlaceRails)
      memcpy(end->Panel, p->panel_names[panel - 1], strnlen(p->panel_names[panel - 1], sizeof end->Panel - 1));
  }
  memcpy(end->TargetText, target, strnlen(target, sizeof end->TargetText - 1));
  end->TargetOn = on;
  end->TargetState = state;
}

}  // namespace

// sourceField and cableField count from 1, cableIndex from 0. The data comes from the shared work
// cable and table entry, so ReadCableRecord must have loaded this same index just before; nothing
// here can tell a stale record from the right one.
int CopyCableToFieldConnect(int sourceField, int cableField, int cableIndex) {
  if (sourceField < 1 || sourceField > 255 || cableField < 1 || cableField > 255 || cableIndex < 0 ||
      cableIndex >= kFieldConnectCables)
    return 1;
  FieldConnectFieldBlock* fields = FieldConnectTableState().sourceFields[sourceField - 1];
  FieldConnectCableBlock* cables = fields ? fields->cableFields[cableField - 1] : nullptr;
  if (!cables || !cables->registered[cableIndex]) return 1;
  FieldConnectCable& c = cables->cables[cableIndex];
  const CableRecordBuffer& b = WorkCable();
  const CableRecord& r = b.record;
  const CableTableEntry& entry = CableEntry(cableIndex);
  int sp = 0, spn = 0, ep = 0, epn = 0;
  GetCableEndPlaces(cableIndex, &sp, &spn, &ep, &epn);
  FieldConnectData& d = c.CableData;
  // The targets are the cable's own start and end, whatever order the places came in.
  FillEnd(&d.StartEnd, sp, spn, r.start_target, r.start_common, r.start_state);
  FillEnd(&d.EndEnd, ep, epn, r.end_target, r.end_common, r.end_state);
  d.RMark = entry.r_mark;
  d.Sequence = static_cast<uint8_t>(entry.sequence);
  d.ManualSequence = static_cast<uint8_t>(entry.manual_sequence);
  const uint8_t* from = reinterpret_cast<const uint8_t*>(&r);
  uint8_t* to = reinterpret_cast<uint8_t*>(&d) - 8;  // record offsets of the file
  struct Move {
    int from, width, to;
  };
  // from counts in the cable record, to in offsets that begin 8 bytes before CableData: the first
  // entry copies record bytes 38 and 39 to bytes 111 and 112 of CableData. Each destination begins
  // where the entry above ends (119 + 2 = 121), so a changed width moves all that follow.
  static const Move kMoves[] = {{38, 2, 119}, {789, 33, 121}, {822, 25, 154}, {847, 28, 179}, {76, 4, 207},
                                {80, 8, 211},  {88, 31, 219},  {131, 17, 250}, {164, 17, 267}, {181, 603, 284}};
  for (const Move& m : kMoves) memcpy(to + m.to, from + m.from, m.width);
  // Limits the loop below to the size of the Cores array.
  if (d.CoreCount > kFieldConnectCores) d.CoreCount = kFieldConnectCores;
  for (int k = 0; k < d.CoreCount; ++k) {
    memcpy(c.Cores[k].CoreName, b.cores[k].name, sizeof c.Cores[k].CoreName);
    // used is read as signed, so a byte of 0xFF does not count as used. The mark is set here but
    // not cleared, so one made earlier stays.
    if (static_cast<int8_t>(b.cores[k].used) > 0 && b.cores[k].placed > 0) c.Cores[k].Used = 1;
  }
  return 0;
}

void CollectFieldConnectCores(HWND owner) {
  Ond* ond = Operation();
  if (!ond) return;
  ond->OperationRunFlag = 1;
  ond->error_count = 0;
  const int current = CurrentField();
  std::vector<PageConnectRecord> records;
  int recordSize = 0;
  const int read = ReadPageConnectRecords(current, &records, &recordSize);
  if (read == kPageConnectMissing) {
    // Reports and returns with the run flag still set, unlike the user's refusal in
    // MatchPageConnectionInField, so the rebuild goes on to its later steps.
    ReportPageConnectFile(owner, kMessageFile, current);
    return;
  }
  if (read == kPageConnectForeign) {
    ReportPageConnectFile(owner, kMessageHeader, current);
    return;
  }
  const ProjectFieldDescriptions& fields = common::Stores().descriptions;
  for (const PageConnectRecord& r : records) {
    if (Escape(owner) || !Running()) return;
    // Records of kind 1 are left out on this side, while the partner must be of kind 1 to yield a
    // core.
    if (!OnSheet(r) || r.target_field == 0 || r.target_field == current || r.target_page == 0 || r.kind == 1) continue;
    // target_field counts from 1 and the state array from 0; the test above has already dropped 0,
    // so the index cannot become -1.
    if (fields.field_state[r.target_field - 1] != 2) continue;
    MatchPageConnectionInField(owner, r);
  }
}

}  // namespace schemora

namespace schemora {

namespace {

constexpr int kMessageInconsistent = 22527;
constexpr int kStopIcon = 16;

FieldConnectCableBlock* CableBlock(int sourceField, int cableField) {
  FieldConnectFieldBlock* fields = FieldConnectTableState().sourceFields[sourceField - 1];
  return fields ? fields->cableFields[cableField - 1] : nullptr;
}

}  // namespace

// The old unit is closed before the number changes, and fieldOpen is cleared so that a failed open
// does not leave it marked open. After a failure current_field already holds the new number, so
// the caller must switch back itself.
int SwitchCurrentField(HWND owner, int field) {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s || field < 1 || field > 255) return 1;
  common::ProjectStoreState& stores = common::Stores();
  if (stores.fieldOpen) DataBaseUnitClose(stores.fieldUnit);
  stores.fieldOpen = false;
  s->current_field = static_cast<uint8_t>(field);
  if (OpenFieldDataFile(owner, 0) != 0) return 1;
  return LoadSzerhelyRecords() == -1 ? 1 : 0;
}

void FillFieldConnectPlace(HWND owner, int sourceField, int cableField) {
  const int remembered = CurrentField();
  FieldConnectCableBlock* block = CableBlock(sourceField, cableField);
  // The switch comes first because the cable table is read for the field that is then current.
  if (block && SwitchCurrentField(owner, sourceField) == 0 && LoadPlaceCableTable(cableField) != -1) {
    for (int i = 0; i < kFieldConnectCables; ++i) {
      if (!block->registered[i]) continue;
      if (Escape(owner) || !Running()) break;
      // The cable file is the source field's: its folder is the current one while it is read.
      if (CurrentField() != sourceField && SwitchCurrentField(owner, sourceField) != 0) break;
      if (ReadCableRecord(i, 2) == 2) CopyCableToFieldConnect(sourceField, cableField, i);
    }
  }
  if (CurrentField() != remembered) SwitchCurrentField(owner, remembered);
}

// Visits the source fields in ascending order. With the source already current,
// FillFieldConnectPlace finds nothing to restore after each cable field, so the user's field is
// reopened once, at the end. A source that cannot be opened ends the whole walk.
void FillFieldConnectTable(HWND owner) {
  const int remembered = CurrentField();
  FieldConnectTable& table = FieldConnectTableState();
  for (int source = 1; source <= 255; ++source) {
    FieldConnectFieldBlock* fields = table.sourceFields[source - 1];
    if (!fields) continue;
    if (Escape(owner) || !Running()) break;
    if (SwitchCurrentField(owner, source) != 0) break;
    bool stopped = false;
    for (int cableField = 1; cableField <= 255 && !stopped; ++cableField) {
      if (!fields->cableFields[cableField - 1]) continue;
      if (Escape(owner) || !Running()) stopped = true;
      else FillFieldConnectPlace(owner, source, cableField);
    }
    if (stopped) break;
  }
  if (CurrentField() != remembered) SwitchCurrentField(owner, remembered);
}

void RebuildFieldConnectCables(HWND owner) {
  if (CableSearch().ActiveCableTab != 1) {
    MessageBeep(0);
    return;
  }
  FreeFieldConnectList();
  BeginWaitCursor();
  CableSearchWindows& w = CableSearchView();
  if (w.list) {
    ListView_DeleteAllItems(w.list);
    w.cables.item_count = 0;
    w.cables.current_item = -1;
  }
  const int user = CurrentField();
  CollectFieldConnectCores(owner);
  if (Running()) FillFieldConnectTable(owner);
  // Whatever stopped the steps, the user's field is the current one again.
  if (CurrentField() != user) SwitchCurrentField(owner, user);
  int firstField = 0;
  if (Running()) {
    FieldConnectList& list = FieldConnectListState();
    // The table is walked twice: mode 0 supplies the count for the reservation, mode 1 follows
    // once the memory is there and also yields the first field. If the reservation fails, the
    // operation stops and firstField stays 0.
    const int count = WalkFieldConnectTable(owner, 0, nullptr);
    try {
      list.entries.reserve(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
      Stop();
    }
    if (Running()) {
      WalkFieldConnectTable(owner, 1, &firstField);
      ResolveFieldConnectPlaces(owner);
    }
  }
  if (Operation() && Operation()->error_count > 0) {
    char count[16];
    snprintf(count, sizeof count, "%i", static_cast<int>(Operation()->error_count));
    StrovanBoxQuestion(owner, Resources(), kMessageInconsistent, count, kStopIcon, 0);
  }
  SaveFieldConnectCables(owner);
  // The table has served its purpose once the list is resolved and saved; the view is filled from
  // the list.
  FreeFieldConnectTable();
  ChooseFieldConnectField(owner, firstField);
  if (FieldConnectListState().count > 0 && w.list) FillCableSearchList(w.list, &w.cables);
  EndWaitCursor();
}

}  // namespace schemora
