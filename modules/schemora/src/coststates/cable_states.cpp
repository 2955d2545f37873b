/*
 * Lets the user change the cost state of many cables at once, in a dialog that lists the cables
 * field by field. The cables are read into one shared vector of rows when the main list is first
 * drawn, and each row holds the stored state beside a pending one. A single filter decides which
 * rows are listed, counted and written, so the three agree. Choices in the dialog alter the
 * settings or the pending states; the field files change when the user applies them, one field's
 * batch at a time. The list items carry row indexes, so the vector must not be reordered while the
 * list is filled.
 */
#include "cable_states.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "cables/escape_key.h"
#include "common/fieldfiles/cable_file.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/places/place_dialogs.h"
#include "records/plan_state_record.h"
#include "terminals/strip_lists.h"

namespace schemora {
namespace {

constexpr const char* kUserList = "ZarvoWin32\\UserSettings\\UserList.ini";

// One width for each cell that DrawRow fills, in the same order; the count 15 also appears in
// MainDesc and in the cell array of DrawRow.
const int kMainWidths[15] = {66, 78, 84, 56, 56, 94, 128, 142, 38, 96, 84, 100, 138, 50, 52};
const int kPlaceWidths[5] = {46, 56, 198, 70, 52};

// The description is static and outlives the dialog, so InitDialog must reset its item count and
// current item at each opening.
ListControlDesc& MainDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetKabKodList", 15, 22001, 1651, kMainWidths);
  return d;
}
ListControlDesc& PlaceADesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetPlaceKabel_2Kod", 5, 20101, 10402, kPlaceWidths);
  return d;
}
ListControlDesc& PlaceBDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetPlaceKabel_1Kod", 5, 20101, 10201, kPlaceWidths);
  return d;
}
struct RowTexts {
  bool loaded = false;
  std::string empty, notLoaded, header, cores;
};
// The texts are fetched at first use and kept for the life of the process.
RowTexts& Texts() {
  static RowTexts t;
  if (!t.loaded) {
    t.empty = CostCentralText(142, "Nincs adat!");
    t.notLoaded = CostCentralText(251, "Az adatok nincsenek bet\xf6ltve!!! (ESC!!!)....");
    t.header = CostCentralText(253, "  --->  A(z) =%s [%i.] mez\xf5h\xf6z rendelt k\xe1" "belek adatai k\xf6vetkeznek!!!....");
    t.cores = CostCentralText(232, "\xe9r.......");
    t.loaded = true;
  }
  return t;
}

// Answers an empty text for a number outside 1 to 255; the table itself counts from 0.
std::string FieldId(int field) {
  char id[18] = {0};
  if (field >= 1 && field <= 255) CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[field - 1], 17);
  return id;
}

// 0 for a place that is not found, which CableCostItemFilter then treats as lying outside the
// current field.
int FieldOfPlace(int place) {
  const MountingPlaceRecord* p = common::PlaceAt(place);
  return p ? p->field_number : 0;
}

std::string Designation(const CableRecord& r) {
  char text[18] = {0};
  CopyText(text, sizeof text, r.field_id, 17);
  return text;
}

// "%i. -%s- [%i. =%s] (%i.)": the cable's number, its designation, its field and the count.
void ShowCableProgress(HWND dialog, const CableCostItem& row, int count) {
  char text[160];
  const int field = row.field + 1;
  // The cable number continues from the field's first number: with a first number of 101, the
  // third cable shows as 103.
  snprintf(text, sizeof text, "%i. -%s- [%i. =%s] (%i.)", FirstCableNumber(field) + row.cable - 1,
           Designation(row.record.record).c_str(), field, FieldId(field).c_str(), count);
  SetCostStatus(dialog, text);
}

void ShowChosenField(HWND dialog) {
  if (!dialog) return;
  char text[64] = {0};
  AppendFieldSign(text);
  strncat(text, FieldId(CostCodes().now.cableField).c_str(), sizeof text - strlen(text) - 1);
  SetDlgItemTextA(dialog, 10202, text);
}

bool Changed(const CableCostItem& r) { return r.kind == kCableRow && r.pending != r.current; }

}  // namespace

CostDialogWindow& CableCostWindow() {
  static CostDialogWindow window;
  return window;
}

CableCostDialogState& CableCostDialog() {
  static CableCostDialogState state;
  return state;
}

// Kept apart from the dialog state, so place B survives the state reset in
// OpenCableCostCodeDialog.
CableCostPlaces& CableCostScopePlaces() {
  static CableCostPlaces places;
  return places;
}

// Rebuilds the shared marks from the loaded rows. Marks count from 1 and row fields from 0, so a
// cable with field 4 sets marks[5] to 2; the 0xFF written first stands for a field without cables.
// Slot 0 is left alone.
void MarkFieldsWithCables() {
  uint8_t* marks = CableFieldMarks();
  memset(marks + 1, 0xFF, kCableCostFields);
  for (const CableCostItem& r : CableCostDialog().rows)
    if (r.kind == kCableRow && r.field + 1 <= kCableCostFields) marks[r.field + 1] = 2;
}

// Fields 1..254 that an active place of the open field belongs to, each cable of its table in entry
// order behind the field's header row. The rows grow by 512 at a time; without memory, or on ESC,
// the list ends with one not-loaded row and the load still succeeds.
int LoadCableCostItems(HWND dialog) {
  CableCostDialogState& s = CableCostDialog();
  CostCodeSettings& c = CostCodes().now;
  s.rows.clear();
  memset(s.fieldRows, 0, sizeof s.fieldRows);
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  try {
    // Failure here is the one case that answers 1, and DrawItem then ends the dialog; a later
    // shortage merely cuts the list short.
    s.rows.reserve(kCableCostBlockRows);
  } catch (const std::bad_alloc&) {
    SetCursor(cursor);
    return 1;
  }
  MarkUsedCableFields();
  const int current = CurrentField();
  int firstOther = 0;
  bool ended = false;
  for (int n = 1; n <= kCableCostFields && !ended; ++n) {
    if (PollEscapeKey(dialog)) {
      ended = true;
      break;
    }
    if (CableFieldMarks()[n] != 2 || LoadPlaceCableTable(n) == -1) continue;
    bool first = true;
    for (int k = 0; k < kCableEntries; ++k) {
      if (PollEscapeKey(dialog)) {
        ended = true;
        break;
      }
      if (ReadCableRecord(k, 1) != 2) continue;
      // A pass can add two rows, the field header and its first cable, so room for both is made
      // beforehand. With 511 rows in a capacity of 512, one place is free and the vector grows
      // first. The reference r taken below therefore cannot be moved by a reallocation.
      if (s.rows.capacity() - s.rows.size() < 2) {
        try {
          s.rows.reserve(s.rows.size() + kCableCostBlockRows);
        } catch (const std::bad_alloc&) {
          ended = true;
          break;
        }
      }
      // The header waits for the first readable cable, so a field whose records all fail to read
      // gets none.
      if (first) {
        CableCostItem header;
        header.kind = kCableFieldHeader;
        header.field = static_cast<uint8_t>(n - 1);
        s.rows.push_back(header);
        // Without a saved choice, the first field other than the current one that has cables
        // becomes the chosen field.
        if (c.cableField == 0 && n != current) c.cableField = n;
        if (!firstOther && n != current) firstOther = n;
        first = false;
      }
      s.rows.emplace_back();
      CableCostItem& r = s.rows.back();
      const CableTableEntry& entry = CableEntry(k);
      r.kind = kCableRow;
      r.field = static_cast<uint8_t>(n - 1);
      r.cable = static_cast<int16_t>(k + 1);
      // The work cable is copied whole, because the next ReadCableRecord reuses it.
      r.record = WorkCable();
      // Both states start equal, so a freshly loaded row does not count as changed.
      r.current = r.pending = r.record.record.zero_78;
      r.exchanged = static_cast<uint8_t>(GetCableEndPlaces(k, &r.startPlace, &r.startPosition, &r.endPlace, &r.endPosition));
      r.rMark = entry.r_mark;
      r.sequence = static_cast<uint8_t>(entry.sequence & 0xFF);
      r.manualSequence = static_cast<uint8_t>(entry.manual_sequence & 0xFF);
      // Counts cables; the header row is not included.
      ++s.fieldRows[n - 1];
      ShowCableProgress(dialog, r, static_cast<int>(s.rows.size()));
    }
  }
  if (ended) s.rows.emplace_back();  // shows as not loaded
  else SetCostStatus(dialog, "");
  try {
    s.rows.shrink_to_fit();
  } catch (const std::bad_alloc&) {
  }
  // A saved field that turned out to have no loaded cables gives way to the first other field with
  // some, or to the current field. If nothing was saved and no other field was found, the current
  // one is taken as well.
  if (c.cableField > 0) {
    MarkFieldsWithCables();
    if (CableFieldMarks()[c.cableField] != 2) c.cableField = firstOther ? firstOther : current;
  } else {
    c.cableField = current;
  }
  ShowChosenField(dialog);
  s.loaded = true;
  SetCursor(cursor);
  return 0;
}

// Decides by row kind, then stored state, then place scope, then field scope. Filling the list,
// counting and writing all call it, so a cable the user does not see is not written.
bool CableCostItemFilter(const CableCostItem& r) {
  const CostCodeSettings& c = CostCodes().now;
  if (r.kind == kCableRowNotLoaded) return true;
  // Headers are useful when several fields are listed, so they drop out once the list is limited
  // to one field.
  if (r.kind == kCableFieldHeader) return c.cableFieldScope == 0;
  // Tests the stored state, not the pending one, so a row stays listed while its change waits to
  // be applied. A value that is not a construction state is not filtered here.
  if (IsConstructionState(r.current) && !c.show[r.current]) return false;
  const CableCostPlaces& p = CableCostScopePlaces();
  switch (c.cablePlaceScope) {
    case 0: {
      const int current = CurrentField();
      // Inside means both ends in the current field; a cable with one end elsewhere belongs to the
      // outside group.
      const bool inside = FieldOfPlace(r.startPlace) == current && FieldOfPlace(r.endPlace) == current;
      if (!((c.cableInside && inside) || (c.cableOutside && !inside))) return false;
      break;
    }
    case 1:
      if (r.startPlace != p.a && r.endPlace != p.a) return false;
      break;
    default:
      // The pair of places matches in either order, so a cable from B to A is listed too.
      if (!((r.startPlace == p.a && r.endPlace == p.b) || (r.startPlace == p.b && r.endPlace == p.a))) return false;
      break;
  }
  if (c.cableFieldScope == 1) return r.field + 1 == CurrentField();
  if (c.cableFieldScope == 2) return r.field + 1 == c.cableField;
  return true;
}

// Turns the ends for display so that place A comes first; the row itself is not altered. Example:
// start 3, end 7 and A = 7 show as start 7, end 3 with exchanged flipped, which tells the target
// text builders about the turn.
ShownCableEnds CableRowEnds(const CableCostItem& r) {
  ShownCableEnds e{r.startPlace, r.startPosition, r.endPlace, r.endPosition, r.exchanged};
  if (CostCodes().now.cablePlaceScope >= 1 && e.endPlace == CableCostScopePlaces().a) {
    std::swap(e.startPlace, e.endPlace);
    std::swap(e.startPosition, e.endPosition);
    e.exchanged = !e.exchanged;
  }
  return e;
}

CostChangeCounters CountCableCostStates() {
  CostChangeCounters c;
  for (const CableCostItem& r : CableCostDialog().rows) {
    if (r.kind == kCableRowNotLoaded) ++c.notLoaded;
    if (r.kind != kCableRow) continue;
    // Counted before the filter, so total covers all loaded cables, while the state and change
    // counters below cover the listed ones.
    ++c.total;
    if (!CableCostItemFilter(r)) continue;
    if (IsConstructionState(r.current)) ++c.current[r.current];
    if (r.pending != r.current) {
      ++c.changed;
      if (IsConstructionState(r.pending)) ++c.changedTo[r.pending];
    }
  }
  return c;
}

// The changed listed cables field by field: the field's table loaded, each record read, its byte
// 78 set and written back, all into one batch of the field's file that replaces the file when the
// field is done. A record converted from an older layout is written with its cores at the end of
// the file and the table saved with its new place. A failed write, or a batch that cannot be
// committed, leaves the field's file as it was: its rows go back to their stored state, still
// pending, and are counted as not written.
int ApplyCableCostCodes(HWND dialog) {
  CableCostDialogState& s = CableCostDialog();
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  int written = 0, failed = 0, loaded = 0;
  std::string firstFailure;
  std::unique_ptr<common::CableFileWrites> batch;
  bool tableDirty = false, fieldFailed = false;
  // Holds pointers into s.rows with their former state, so the vector must not grow or shrink
  // while a batch is open.
  std::vector<std::pair<CableCostItem*, uint8_t>> inBatch;  // rows written into the open batch
  // Keeps the designation of the first failure for the closing status line and counts the rest.
  const auto fail = [&](const CableCostItem& r) {
    if (failed++ == 0) firstFailure = Designation(r.record.record);
  };
  // A field whose write failed is not committed: its file stays as it was, all its rows pending.
  const auto finishField = [&]() {
    // Also called before the first field, when no batch is open and no row is noted; it then just
    // clears the flags.
    bool ok = !fieldFailed;
    // The table is saved before the commit, and a failed save prevents the commit.
    if (ok && loaded && tableDirty) ok = SavePlaceCableTable() == 2;
    if (ok && batch) ok = batch->Commit();
    if (!ok)
      for (auto& [row, stored] : inBatch) {
        // Undoes the optimistic update made after the write: the stored state returns while
        // pending keeps the user's choice, so the row still shows as changed and can be applied
        // again.
        row->current = stored;
        --written;
        fail(*row);
      }
    batch.reset();
    inBatch.clear();
    tableDirty = fieldFailed = false;
  };
  bool stopped = false;
  for (CableCostItem& r : s.rows) {
    if (!CableCostItemFilter(r)) continue;
    if (PollEscapeKey(dialog)) {
      stopped = true;
      break;
    }
    const int field = r.field + 1;
    if (!Changed(r) || CableFieldMarks()[field] != 2) continue;
    // Once a write has failed, the remaining changes of that field are counted as failures without
    // being tried, because its batch will not be committed.
    if (field == loaded && fieldFailed) {
      fail(r);
      continue;
    }
    if (field != loaded) {
      // The previous field must be finished before LoadPlaceCableTable replaces the table it may
      // still have to save. Rows of a field lie together, so each field normally gets one batch.
      finishField();
      // Stays 0 until the new table and batch are ready, so after a failure the next row of the
      // same field tries to load again.
      loaded = 0;
      if (LoadPlaceCableTable(field) == -1) {
        fail(r);
        continue;
      }
      loaded = field;
      batch.reset(new common::CableFileWrites(field));
      if (!batch->ok()) {
        batch.reset();
        loaded = 0;
        fail(r);
        continue;
      }
    }
    const int k = r.cable - 1;
    if (ReadCableRecord(k, 1) != 2) {
      fail(r);
      continue;
    }
    const bool converted = WasCableRecordConverted() != 0;
    int mode = 1;
    if (converted) {
      // A converted record is written again with its cores, so it is read a second time in mode 2
      // before the write in the same mode.
      if (ReadCableRecord(k, 2) != 2) {
        fail(r);
        continue;
      }
      CableEntry(k).record_offset = 0;  // the record of the new layout goes to the end of the file
      mode = 2;
    }
    WorkCable().record.zero_78 = r.pending;
    ShowCableProgress(dialog, r, written + 1);
    if (WriteCableRecord(k, mode) != 2) {
      // finishField later rolls back the rows already written into this field's batch as well, not
      // just this one.
      fieldFailed = true;
      fail(r);
      continue;
    }
    if (converted) tableDirty = true;
    // Noted before current is overwritten on the next line; otherwise the state to go back to
    // would be lost.
    inBatch.push_back({&r, r.current});
    r.current = r.pending;
    ++written;
  }
  // Runs after ESC too, so changes written before the stop are still committed for the open field.
  finishField();
  SetCostStatus(dialog, stopped ? CostText(648, "Megszak\xedtva!").c_str() : CostApplyStatus(written, failed, firstFailure).c_str());
  SetCursor(cursor);
  return written;
}

// ---- The dialog ----

namespace {

int RowCount() { return static_cast<int>(CableCostDialog().rows.size()); }
// Header rows and the not-loaded row read as not loaded: only cables change.
CostRowStates RowStates(int index) {
  // Hands out a pointer to the pending state, through which the shared cost dialog code can change
  // the row.
  CableCostItem& r = CableCostDialog().rows[index];
  return {r.kind == kCableRow ? kCostLoaded : kCostNotLoaded, r.current, &r.pending};
}
bool RowListed(int index) { return CableCostItemFilter(CableCostDialog().rows[index]); }
const CostRowsView kView = {RowCount, RowStates, RowListed};

void UpdateButtons(HWND dialog) { UpdateCostButtons(dialog, CableCostWindow(), kView); }

void FillRows(HWND dialog) {
  CableCostDialogState& s = CableCostDialog();
  if (!CableCostWindow().list) return;
  ListView_DeleteAllItems(CableCostWindow().list);
  ListControlDesc& d = MainDesc();
  d.item_count = 0;
  d.current_item = -1;
  int firstCable = -1;
  for (size_t i = 0; i < s.rows.size(); ++i)
    if (CableCostItemFilter(s.rows[i])) {
      // Holds a list position, not a row index: with a header in front, the first cable is at
      // position 1. The not-loaded row may also be selected, a header is not.
      if (firstCable < 0 && s.rows[i].kind != kCableFieldHeader) firstCable = d.item_count;
      ListControlAppendItem(CableCostWindow().list, &d, static_cast<LPARAM>(i));
    }
  if (firstCable >= 0) {
    d.current_item = firstCable;
    ListControlSetSingleSelection(CableCostWindow().list, &d, firstCable, 1);
  }
  ListControlShowSelected(CableCostWindow().list, &d);
  UpdateButtons(dialog);
}

// Gives indexes into the plan's places, leaving out entries without a positive number. The lists
// show this sequence, so a list row must be translated through it to reach a place.
std::vector<int> PlaceIds() {
  std::vector<int> ids;
  const common::PlanDataState& p = common::PlanData();
  for (int i = 0; i < p.placeCount; ++i)
    if (p.places[i].place_number > 0) ids.push_back(i);
  return ids;
}

void FillPlaceList(HWND dialog, ListControlDesc& desc, int place) {
  HWND list = InitListControlColumns(dialog, Resources(), &desc, kUserList);
  const std::vector<int> ids = PlaceIds();
  int select = -1;
  for (int id : ids)
    if (common::PlanData().places[id].place_number == place) select = id;
  if (list) ListControlResetItemsSelectId(list, &desc, ids.data(), static_cast<int>(ids.size()), select);
}

void ShowScopeControls(HWND dialog) {
  const CostCodeSettings& c = CostCodes().now;
  // The scope is added to the first button's id, and Command subtracts it again, so the three ids
  // must stay consecutive and in scope order.
  CheckRadioButton(dialog, 32104, 32106, 32104 + c.cablePlaceScope);
  CheckRadioButton(dialog, 32109, 32111, 32109 + c.cableFieldScope);
  CheckDlgButton(dialog, 32107, c.cableInside ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, 32108, c.cableOutside ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, 32107), c.cablePlaceScope == 0);
  EnableWindow(GetDlgItem(dialog, 32108), c.cablePlaceScope == 0);
  EnableWindow(GetDlgItem(dialog, 10202), c.cableFieldScope == 2);
  const bool places = !PlaceIds().empty();
  EnableWindow(GetDlgItem(dialog, 10405), c.cablePlaceScope >= 1);
  EnableWindow(GetDlgItem(dialog, 10402), c.cablePlaceScope >= 1 && places);
  EnableWindow(GetDlgItem(dialog, 10207), c.cablePlaceScope == 2);
  EnableWindow(GetDlgItem(dialog, 10201), c.cablePlaceScope == 2 && places);
}

void Apply(HWND dialog) {
  CableCostDialogState& s = CableCostDialog();
  s.counters = CountCableCostStates();
  // The counters must be current here, since the confirmation is built from them; a refusal leaves
  // the pending states in place.
  if (!ConfirmCostApply(dialog, s.counters, 649, 214)) return;
  ApplyCableCostCodes(dialog);
  // The rows are redrawn but not filtered anew, so a cable whose new state is switched off stays
  // visible until the next FillRows.
  if (CableCostWindow().list) InvalidateRect(CableCostWindow().list, nullptr, FALSE);
  UpdateButtons(dialog);
}

void Close(HWND dialog) {
  // Place A goes back to the plan state, from which InitDialog takes it at the next opening.
  if (PlanStateRecord* plan = PlanState()) plan->place_number = static_cast<int16_t>(CableCostScopePlaces().a);
  SaveCostCodeSettings();
  EndDialog(dialog, 1);
}

void ChooseField(HWND dialog) {
  CostCodeSettings& c = CostCodes().now;
  // The marks are refreshed from the loaded rows before the field selection opens, since loading
  // tables and other users of the shared marks may have left them different.
  MarkFieldsWithCables();
  const int field = SelectFieldDialog(dialog, 2, 0, c.cableField);
  if (field < 1) return;
  c.cableField = field;
  c.cableFieldScope = 2;
  ShowChosenField(dialog);
  ShowScopeControls(dialog);
  FillRows(dialog);
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  CableCostDialogState& s = CableCostDialog();
  ListControlDesc& d = MainDesc();
  ReadListColumnWidths(item, &d);
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const RowTexts& t = Texts();
  // Null for an empty list or an index beyond the rows; the row then shows the no-data text.
  const CableCostItem* r = item->itemData < s.rows.size() && d.item_count > 0 ? &s.rows[item->itemData] : nullptr;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = 0x000000;
  // Colours are in the order blue, green, red, so 0x0000FF is red text, here on grey.
  if (!r || r->kind == kCableRowNotLoaded) back = 0xC0C0C0, text = 0x0000FF;
  else if (r->kind == kCableFieldHeader) back = selected ? 0x38342C : 0xFECCC6, text = selected ? 0xFFFFFF : 0x0000FF;
  else back = CostRowBackground(CostCodes().now, r->current);
  // Headers brought their own selection colours above, so the general ones must not overwrite
  // them.
  if (!r || r->kind != kCableFieldHeader) {
    if (selected) back = 0x7F0000, text = 0xFFFFFF;
    else if (focused) back = 0x7F7F7F, text = 0x000000;
  }
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  const RECT row = item->rcItem;
  auto draw = [&](RECT cell, const std::string& what, UINT align) {
    char buffer[256];
    snprintf(buffer, sizeof buffer, "%s", what.c_str());
    cell.left += 2;
    // After the margin of 2, a column narrowed to 2 pixels or less has no room left and is
    // skipped.
    if (cell.right > cell.left)
      DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                       align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  if (!r) return draw(row, t.empty, DT_LEFT);
  if (r->kind == kCableRowNotLoaded) return draw(row, t.notLoaded, DT_LEFT);
  if (r->kind == kCableFieldHeader) {
    char header[256];
    // The table text serves as the format and must take the field id first; one without %s gives
    // way to the plain pattern.
    snprintf(header, sizeof header, strstr(t.header.c_str(), "%s") ? t.header.c_str() : "%s [%i.]",
             FieldId(r->field + 1).c_str(), r->field + 1);
    return draw(row, header, DT_LEFT);
  }
  RECT cells[15];
  int x = row.left;
  // Each cell starts where the one before it ends, using the widths just read from the control, so
  // columns resized by the user stay aligned.
  for (int i = 0; i < 15; ++i) {
    cells[i] = {x, row.top, x + d.current_widths[i], row.bottom};
    x += d.current_widths[i];
  }
  DrawCostStateCells(dc, CableCostWindow().icons, CableCostWindow().iconHeight, cells[0], cells[1], r->current, r->pending, selected, false, text);
  const CableRecord& c = r->record.record;
  const int field = r->field + 1;
  char buffer[160] = {0};
  AppendFieldSign(buffer);
  draw(cells[2], buffer + FieldId(field), DT_LEFT);
  snprintf(buffer, sizeof buffer, "%i.", FirstCableNumber(field) + r->cable - 1);
  draw(cells[3], buffer, DT_LEFT);
  if (r->rMark) draw(cells[4], "R", DT_LEFT);
  draw(cells[5], Designation(c), DT_LEFT);
  const ShownCableEnds ends = CableRowEnds(*r);
  char target[256] = {0};
  BuildCableStartTargetText(&c, 1, CurrentField(), ends.startPlace, ends.startPosition, ends.exchanged, target);
  draw(cells[6], target, DT_LEFT);
  memset(target, 0, sizeof target);
  BuildCableEndTargetText(&c, 1, CurrentField(), ends.endPlace, ends.endPosition, ends.exchanged, target);
  draw(cells[7], target, DT_LEFT);
  char letters[8] = {0};
  // Sequences count from 1 and the letter code from 0, so sequence 1 passes 0.
  NumberToLetterCode(r->sequence - 1, r->manualSequence > 0 ? 1 : 0, letters, sizeof letters);
  draw(cells[8], letters, DT_LEFT);
  char maker[64] = {0};
  GetManufacturerNameText(c.manufacturer, c.type_index, maker, sizeof maker);
  draw(cells[9], maker, DT_LEFT);
  char name[32] = {0};
  CopyText(name, sizeof name, c.type_name, sizeof c.type_name);
  draw(cells[10], name, DT_LEFT);
  CopyText(name, sizeof name, c.construction_name, sizeof c.construction_name);
  draw(cells[11], name, DT_LEFT);
  CopyText(name, sizeof name, c.cable_name, sizeof c.cable_name);
  draw(cells[12], name, DT_LEFT);
  // An asterisk marks a computed length, chosen by the lowest flag bit; otherwise CableLength
  // supplies the value.
  if (c.length_flags & 1) snprintf(buffer, sizeof buffer, "*%8.2f m", static_cast<double>(c.computed_length));
  else snprintf(buffer, sizeof buffer, "%8.2f m", CableLength(c));
  draw(cells[13], buffer, DT_RIGHT);
  snprintf(buffer, sizeof buffer, "%i.%s", c.core_count, t.cores.c_str());
  draw(cells[14], buffer, DT_CENTER);
}

BOOL InitDialog(HWND dialog) {
  LoadCostCodeSettings();
  const int32_t* const widths[3] = {MainDesc().saved_widths, PlaceADesc().saved_widths, PlaceBDesc().saved_widths};
  TakeCostDialogDefaults(dialog, CableCostWindow().defaults, widths);
  InsertCostDefaultSizeItem(dialog);
  LayoutCostCodeDialog(dialog, CostCodes().now.places[kCostCables]);
  BuildSzerhelyIndex();
  CableCostPlaces& p = CableCostScopePlaces();
  const PlanStateRecord* plan = PlanState();
  // Without a stored place the dialog starts with place 1.
  p.a = plan && plan->place_number > 0 ? plan->place_number : 1;
  // B follows A the first time; later openings keep the B chosen before.
  if (p.b < 0) p.b = p.a;
  FillPlaceList(dialog, PlaceBDesc(), p.b);
  FillPlaceList(dialog, PlaceADesc(), p.a);
  ShowScopeControls(dialog);
  ShowCostStateSwitches(dialog, CostCodes().now);
  FillCostStateChoice(dialog, CostCodes().now.chosen);
  CableCostWindow().list = InitListControlColumns(dialog, Resources(), &MainDesc(), kUserList);
  // Clears what the static description kept from the previous opening; the rows are not loaded
  // yet, and the first draw of list 1651 does that.
  MainDesc().item_count = 0;
  MainDesc().current_item = -1;
  if (CableCostWindow().list) ListControlShowSelected(CableCostWindow().list, &MainDesc());
  InitCostTooltips(dialog, CableCostWindow());
  SetToolTipWindow(&CableCostWindow().tips, dialog, 22023, 4803, TOOLTIP_SOURCE_MODULE);
  UpdateButtons(dialog);
  CableCostWindow().placed = true;
  return TRUE;
}

BOOL Command(HWND dialog, int id, int code) {
  CostCodeSettings& c = CostCodes().now;
  switch (id) {
    case 1: Apply(dialog); return TRUE;
    case 2: Close(dialog); return TRUE;
    case 22023: ChooseField(dialog); return TRUE;
    case 32104:
    case 32105:
    case 32106:
      c.cablePlaceScope = id - 32104;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    case 32109:
    case 32110:
    case 32111:
      c.cableFieldScope = id - 32109;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    case 32107:
      c.cableInside = !c.cableInside;
      // At least one of the two groups stays on: switching off the last one switches on the other,
      // since with both off place scope 0 would list no cable.
      if (!c.cableInside && !c.cableOutside) c.cableOutside = 1;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    case 32108:
      c.cableOutside = !c.cableOutside;
      if (!c.cableOutside && !c.cableInside) c.cableInside = 1;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    default: return CostCommonCommand(dialog, id, code, CableCostWindow(), kView, FillRows);
  }
}

// A place chosen in 10402 (place A, place scopes 1 and 2) or 10201 (place B, place scope 2).
void PlaceChoice(HWND dialog, int control, int item) {
  const int scope = CostCodes().now.cablePlaceScope;
  if (!((control == 10402 && scope >= 1) || (control == 10201 && scope == 2))) return;
  // The item data is a position in the PlaceIds sequence, checked below because the sequence is
  // built anew here.
  const LPARAM row = CostListItemData(GetDlgItem(dialog, control), item);
  const std::vector<int> ids = PlaceIds();
  if (row < 0 || row >= static_cast<LPARAM>(ids.size())) return (void)MessageBeep(MB_OK);
  const int chosen = common::PlanData().places[ids[row]].place_number;
  int& place = control == 10402 ? CableCostScopePlaces().a : CableCostScopePlaces().b;
  // Choosing the same place again costs no refill and keeps the selection in the main list.
  if (place == chosen) return;
  place = chosen;
  FillRows(dialog);
}

BOOL Notify(HWND dialog, const NMHDR* h) {
  if (CostListNotify(dialog, h, CableCostWindow(), kView)) return TRUE;
  if ((h->idFrom == 10402 || h->idFrom == 10201) && h->code == LVN_ITEMCHANGED) {
    const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(h);
    // Reacts to the change from unselected to selected; the notification for the item losing its
    // selection is passed over.
    if ((v->uChanged & LVIF_STATE) && (v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED))
      PlaceChoice(dialog, static_cast<int>(h->idFrom), v->iItem);
    return TRUE;
  }
  return FALSE;
}

BOOL DrawItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  CableCostDialogState& s = CableCostDialog();
  if (item->CtlID == 1651) {
    if (!s.loaded) {
      // Set before the load, so a redraw that arrives while it runs does not start a second one.
      s.loaded = true;
      if (LoadCableCostItems(dialog) != 0) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      FillRows(dialog);
      return TRUE;
    }
    DrawRow(item);
    return TRUE;
  }
  if (item->CtlID == 10402 || item->CtlID == 10201) {
    const std::vector<int> ids = PlaceIds();
    const int scope = CostCodes().now.cablePlaceScope;
    // Place A is drawn coloured for scopes 1 and 2, place B for scope 2, matching what
    // ShowScopeControls enables.
    const bool active = item->CtlID == 10402 ? scope >= 1 : scope == 2;
    DrawPlaceFieldListItem(item, item->CtlID == 10402 ? &PlaceADesc() : &PlaceBDesc(), common::PlanData().places,
                           ids.data(), static_cast<int>(ids.size()), nullptr,
                           active ? kPlaceListColoured : kPlaceListPlain);
    return TRUE;
  }
  const int state = CostSwitchState(static_cast<int>(item->CtlID), 32300);
  if (state >= 0) {
    DrawCostColourButton(item, static_cast<COLORREF>(CostCodes().now.colour[state]), CableCostWindow().colourOpen);
    return TRUE;
  }
  return FALSE;
}

void Destroy(HWND dialog) {
  CableCostDialogState& s = CableCostDialog();
  CloseCostDialogWindow(dialog, CableCostWindow());
  // Swapping with an empty vector releases the memory, which clear alone would keep reserved.
  std::vector<CableCostItem>().swap(s.rows);
  s.loaded = false;
}

}  // namespace

INT_PTR CALLBACK CableCostCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return InitDialog(dialog);
    case WM_COMMAND: return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY: return Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM: return DrawItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_DESTROY: Destroy(dialog); return FALSE;
    default: return CostCommonMessage(dialog, message, wParam, lParam, CableCostWindow());
  }
}

void OpenCableCostCodeDialog() {
  // Starts from a fresh state, so pending changes left from an earlier opening are dropped and the
  // cables are read again.
  CableCostDialog() = CableCostDialogState();
  CostDialogWindow& w = CableCostWindow();
  w.helpTopic = 213;
  w.descs[0] = &MainDesc();
  w.descs[1] = &PlaceADesc();
  w.descs[2] = &PlaceBDesc();
  w.kind = kCostCables;
  RunCostDialog(13764, "KabelKoltsegKodDlgBox", CableCostCodeDlgProc, w);
}

}  // namespace schemora
