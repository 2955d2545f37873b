// The operations of the cable edit dialog on the rows of the cable edit table (see
// cable_edit_table.h): the list filter, the designation patterns, the common targets of a row,
// the construction state and the length of listed cables, undo, and the core list of the current
// row.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>

#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/project/plan_data_records.h"
#include "libs/sheet/logical_page.h"

namespace schemora {

namespace {

int FieldOfPlace(int place) {
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
  return record ? record->field_number : 0;
}

CableEditEntry* CableRow(int row) {
  CableEditTable& t = EditTable();
  if (row < 0 || row >= t.count || t.Row(row).RowKind != kRowCable) return nullptr;
  return &t.Row(row);
}

bool SameEnds(const CableEditEntry& a, const CableEditEntry& b) {
  return (a.StartPlace == b.StartPlace && a.StartPanel == b.StartPanel && a.EndPlace == b.EndPlace &&
          a.EndPanel == b.EndPanel) ||
         (a.StartPlace == b.EndPlace && a.StartPanel == b.EndPanel && a.EndPlace == b.StartPlace &&
          a.EndPanel == b.StartPanel);
}


// The row of a list item, -1 for none.
int RowOfItem(HWND list, int item) {
  LVITEMA it{};
  it.mask = LVIF_PARAM;
  it.iItem = item;
  if (!ListView_GetItem(list, &it)) return -1;
  return static_cast<int>(it.lParam);
}

void CollectRowTarget(int row, bool end) {
  CableEditEntry* e = CableRow(row);
  if (!e) return;
  CableRecordBuffer& b = e->WorkImage;
  CableRecord& r = b.record;
  char* text = end ? r.end_target : r.start_target;
  int16_t number = 0;
  uint8_t& state = end ? r.end_state : r.start_state;
  state = 0;
  memset(text, 0, 17);
  memcpy(end ? &r.end_target_number : &r.start_target_number, &number, sizeof number);
  if (!(end ? r.end_common : r.start_common) || r.core_count == 0) return;
  for (int k = 0; k < r.core_count && k < kCableCores; ++k) {
    const CableCoreRecord& core = b.cores[k];
    if (core.used == 0 || (end ? core.end_mark : core.start_mark) != -3) continue;
    const char* target = end ? core.end_target : core.start_target;
    if (!text[0]) {
      memcpy(text, target, 17);
      const int16_t n = end ? core.end_target_number : core.start_target_number;
      memcpy(end ? &r.end_target_number : &r.start_target_number, &n, sizeof n);
      state = 1;
    } else if (strncmp(target, text, 17) != 0) {
      state = 2;
    }
  }
}

}  // namespace

int IsCableRowListed(int row) {
  CableEditTable& t = EditTable();
  if (row < 0 || row >= t.count) return 0;
  const CableEditEntry& e = t.Row(row);
  const CableEditOptions& o = EditOptions();
  if (e.RowKind == kRowEmpty) return 1;
  if (e.RowKind == kRowFieldHeader) return o.FieldScope == 0 ? 1 : 0;
  if (e.RowKind != kRowCable) return 0;
  const int current = CurrentField();
  bool scope = false;
  switch (o.CableScope) {
    case 0: {
      const bool inside = FieldOfPlace(e.StartPlace) == current && FieldOfPlace(e.EndPlace) == current;
      scope = (o.ShowInsideField && inside) || (o.ShowLeavingField && !inside);
      break;
    }
    case 1: scope = e.StartPlace == o.Place1 || e.EndPlace == o.Place1; break;
    case 2:
      scope = (e.StartPlace == o.Place1 && e.EndPlace == o.Place2) || (e.StartPlace == o.Place2 && e.EndPlace == o.Place1);
      break;
    default: break;
  }
  if (!scope) return 0;
  switch (o.FieldScope) {
    case 0: return 1;
    case 1: return e.FieldIndex + 1 == current ? 1 : 0;
    case 2: return e.FieldIndex + 1 == o.FilterField ? 1 : 0;
    default: return 0;
  }
}

int ApplyDesignationPattern(const char* oldPattern, const char* newPattern, const char* designation, int withNumber,
                            int number, char* out) {
  memset(out, 0, 17);
  bool inUse = false;
  for (int j = 0; j < 17; ++j)
    if (newPattern[j] != 0 && newPattern[j] != '*') inUse = true;
  char o[17], n[17];
  memcpy(o, oldPattern, 17);
  memcpy(n, newPattern, 17);
  for (char* p : {o, n}) {
    const size_t len = strnlen(p, 17);
    for (size_t j = len; j < 17; ++j) p[j] = 0;
  }
  int s = 17, r = 0;
  char digits[16] = {0};
  int length = 0;
  if (withNumber) {
    length = snprintf(digits, sizeof digits, "%i", number);
    for (int j = 0; j < 16; ++j)
      if (n[j] == '?') {
        s = j;
        while (j < 16 && n[j] == '?') ++j, ++r;
        break;
      }
    if (r == 0) s = 17;
  }
  if (!inUse) return 0;
  for (int j = 0; j < s && j < 17; ++j) {
    const bool newChar = n[j] != 0 && n[j] != '*';
    if (o[j] == '*' || o[j] == 0)
      out[j] = newChar ? n[j] : designation[j];
    else
      out[j] = newChar && designation[j] == o[j] ? n[j] : designation[j];
  }
  if (withNumber && r > 0) {
    int at = s;
    for (int k = 0; k < r - length && at < 17; ++k) out[at++] = '0';
    const int shown = length < r ? length : r;
    for (int k = length - shown; k < length && at < 17; ++k) out[at++] = digits[k];
  }
  return 1;
}

int SetPatternNumbering(int on, char* pattern) {
  if (on) {
    for (int j = 0; j < 17; ++j)
      if (pattern[j] == '?') return 0;
    size_t len = strnlen(pattern, 16);
    if (len > 12) len = 12;
    memset(pattern + len, 0, 17 - len);
    memcpy(pattern + len, "????", 4);
    return 1;
  }
  int changed = 0;
  for (int j = 0; j < 17; ++j)
    if (pattern[j] == '?') pattern[j] = 0, changed = 1;
  return changed;
}

bool DisplayEndsExchanged(const CableEditEntry& e) {
  const CableEditOptions& o = EditOptions();
  return (o.CableScope == 1 || o.CableScope == 2) && e.EndPlace == o.Place1;
}

uint8_t& DisplayedEndFlag(CableEditEntry& e, bool start) {
  CableRecord& r = e.WorkImage.record;
  const bool recordStart = (e.EndsSwapped == 0) != DisplayEndsExchanged(e);
  return (recordStart == start) ? r.start_common : r.end_common;
}

void CollectRowStartTarget(int row) { CollectRowTarget(row, false); }
void CollectRowEndTarget(int row) { CollectRowTarget(row, true); }

void SetCurrentCableDeviceState(HWND dialog, int id) {
  CableEditTable& t = EditTable();
  if (t.count == 0 || t.current < 0 || t.current >= t.count) return;
  int state = 0;
  switch (id) {
    case 32212: state = 1; break;
    case 32213: state = 2; break;
    case 32214: state = 3; break;
    case 32218: state = 4; break;
    default: break;
  }
  if (dialog) SendDlgItemMessageA(dialog, 10410, CB_SETCURSEL, static_cast<WPARAM>(state), 0);
  if (SetDeviceStateOfSelectedCables(dialog, state)) return;
  CableEditEntry* e = CableRow(t.current);
  if (!e) return;
  e->WorkImage.record.zero_78 = static_cast<uint8_t>(state);
  CompareCableEdits(dialog);
  if (ListControlDesc* d = CableListDescriptor()) RedrawCableListItem(d->current_item);
}

void SpreadLengthToParallelCables(HWND dialog, double length) {
  if (!EditOptions().CableLongSet) return;
  CableEditTable& t = EditTable();
  const CableEditEntry* current = CableRow(t.current);
  HWND list = CableListWindow();
  if (!current || !list) return;
  const int items = ListView_GetItemCount(list);
  for (int item = 0; item < items; ++item) {
    const int row = RowOfItem(list, item);
    CableEditEntry* e = CableRow(row);
    if (!e || row == t.current || !IsCableRowListed(row) || !SameEnds(*e, *current)) continue;
    CableRecord& r = e->WorkImage.record;
    if (CableLength(r) == length || (r.length_flags & 1)) continue;
    memcpy(&r.length, &length, sizeof length);
    CompareCableEdits(dialog);
    RedrawCableListItem(item);
  }
}

void UndoSelectedCableRows(HWND dialog, int limit) {
  CableEditTable& t = EditTable();
  if (t.count == 0) return;
  if (!CompareCableEdits(dialog)) {
    MessageBeep(0);
    return;
  }
  HWND list = CableListWindow();
  const int items = list ? ListView_GetItemCount(list) : 0;
  const bool all = limit > items;
  for (int item = 0; item < items; ++item) {
    if (!all && !(ListView_GetItemState(list, item, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    const int row = RowOfItem(list, item);
    CableEditEntry* e = CableRow(row);
    if (!e || !IsCableRowListed(row) || !e->ModFlags) continue;
    e->WorkImage = e->StoredImage;
    for (int32_t& m : e->CoreMap) m = -1;
    for (int k = 0; k < e->WorkImage.record.core_count && k < kCableCores; ++k)
      if (static_cast<int8_t>(e->WorkImage.cores[k].used) > 0) e->CoreMap[k] = k;
    e->ModFlags = 0;
    RedrawCableListItem(item);
  }
  CompareCableEdits(dialog);
  if (dialog) {
    ShowCurrentCableDetails(dialog);
    FillCableCoreList(dialog);
  }
}

}  // namespace schemora
