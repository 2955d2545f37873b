/*
 * Keeps the view state of the cable set dialog, decides which set list rows it shows, and changes
 * the user's wishes for copied cables. A wish is the newField, newNumber and newBreakLetter of an
 * entry in PlanAppend().cableCopies, where 0 means none. CopyEntryOfSetRow leads from a displayed
 * row to that entry. The move and undo methods change the wishes first and then call
 * RebuildAppendCableSet once, if anything changed; saving and restoring copy the wishes without a
 * rebuild.
 */
#include "planappend/cable_set_choices.h"

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_state.h"
#include "records/project_settings_record.h"

namespace schemora {

CableSetView& CableSetDialog() {
  static CableSetView view;
  return view;
}

// The filters form two pairs, and at least one of each pair stays on, since with both off no cable
// would pass. With insideField on and leavingField off, switching insideField off turns
// leavingField on. An unknown id changes nothing.
void SetCableSetFilterBox(int id, bool on) {
  CableSetView& v = CableSetDialog();
  bool* box = nullptr;
  bool* partner = nullptr;
  switch (id) {
    case kCableSetInsideField: box = &v.insideField, partner = &v.leavingField; break;
    case kCableSetLeavingField: box = &v.leavingField, partner = &v.insideField; break;
    case kCableSetExisting: box = &v.existing, partner = &v.copied; break;
    case kCableSetCopied: box = &v.copied, partner = &v.existing; break;
    default: return;
  }
  *box = on;
  if (!on && !*partner) *partner = true;
}

namespace {

int CableSetOpenField() { return common::Module().settings ? common::Module().settings->current_field : 0; }

// The field of place `place` (1-based) in the copy's places, 0 when there is none.
int CableSetPlaceField(int place) {
  const PlanAppendState& s = PlanAppend();
  const common::PlanDataState& plan = common::PlanData();
  // The pointer and the count must come from the same source, merged or plan, or the range check
  // below would not fit the array.
  const MountingPlaceRecord* places = s.mergedPlaces ? s.mergedPlaces : plan.places;
  const int count = s.mergedPlaces ? s.mergedPlaceCount : plan.placeCount;
  if (!places || place < 1 || place > count) return 0;
  return places[place - 1].field_number;
}

bool CableSetPlacesPass(const AppendCableEntry& e) {
  const CableSetView& v = CableSetDialog();
  switch (v.placeMode) {
    case 0: {
      const int field = CableSetOpenField();
      // Only a cable with both ends in the open field counts as inside. With field 3 open, ends in
      // 3 and 4 make it leaving, and so do two ends in field 4.
      const bool inside = CableSetPlaceField(e.startPlace) == field && CableSetPlaceField(e.endPlace) == field;
      return inside ? v.insideField : v.leavingField;
    }
    case 1:
      return e.startPlace == v.firstPlace || e.endPlace == v.firstPlace;
    default:
      // The two chosen places match in either direction, as a cable may have been drawn from
      // either end.
      return (e.startPlace == v.firstPlace && e.endPlace == v.secondPlace) ||
             (e.startPlace == v.secondPlace && e.endPlace == v.firstPlace);
  }
}

}  // namespace

bool IsCableRowShown(int row) {
  const AppendCableList& list = PlanAppend().cableSets;
  if (!list.entries || row < 0 || row >= list.count) return false;
  const AppendCableEntry& e = list.entries[row];
  const CableSetView& v = CableSetDialog();
  // Rows that are no cables are settled before the place test: kAppendCableNone always shows, a
  // field header only while the fields aren't narrowed down.
  if (e.kind == kAppendCableNone) return true;
  if (e.kind == kAppendCableFieldHeader) return v.fieldMode == 0;
  if (!CableSetPlacesPass(e)) return false;
  // An entry's field is 0-based, the open and chosen fields are 1-based: e.field 2 belongs to
  // field 3.
  if (v.fieldMode == 1 && e.field + 1 != CableSetOpenField()) return false;
  if (v.fieldMode == 2 && e.field + 1 != v.chosenField) return false;
  return AppendCableCopied(e) ? v.copied : v.existing;
}

// Null for a row out of range, a row that is no copied cable, or a copyIndex outside the copies,
// so callers use it as the test for a copied cable too. The result points into cableCopies, so
// writing through it changes the wish itself.
AppendCableEntry* CopyEntryOfSetRow(int row) {
  PlanAppendState& s = PlanAppend();
  const AppendCableList& list = s.cableSets;
  if (!list.entries || row < 0 || row >= list.count || !AppendCableCopied(list.entries[row])) return nullptr;
  const int k = list.entries[row].copyIndex;
  if (!s.cableCopies.entries || k < 0 || k >= s.cableCopies.count) return nullptr;
  return &s.cableCopies.entries[k];
}

bool CurrentRowIsCopied() { return CopyEntryOfSetRow(CableSetDialog().currentRow) != nullptr; }

void SaveCableChoices() {
  AppendCableList& copies = PlanAppend().cableCopies;
  for (int k = 0; copies.entries && k < copies.count; ++k) {
    AppendCableEntry& e = copies.entries[k];
    e.savedField = e.newField;
    e.savedNumber = e.newNumber;
    e.savedBreakLetter = e.newBreakLetter;
  }
}

// Puts back the wishes of the last SaveCableChoices. The set list is not rebuilt here, so until
// RebuildAppendCableSet runs it may still reflect the dropped wishes.
void RestoreCableChoices() {
  AppendCableList& copies = PlanAppend().cableCopies;
  for (int k = 0; copies.entries && k < copies.count; ++k) {
    AppendCableEntry& e = copies.entries[k];
    e.newField = e.savedField;
    e.newNumber = e.savedNumber;
    e.newBreakLetter = e.savedBreakLetter;
  }
}

bool CableChoicesChanged() {
  const AppendCableList& copies = PlanAppend().cableCopies;
  for (int k = 0; copies.entries && k < copies.count; ++k) {
    const AppendCableEntry& e = copies.entries[k];
    if (e.newField != e.savedField || e.newNumber != e.savedNumber || e.newBreakLetter != e.savedBreakLetter)
      return true;
  }
  return false;
}

bool MoveSelectedCablesToField(const std::vector<int>& rows, int field) {
  const int current = CableSetDialog().currentRow;
  const AppendCableList& list = PlanAppend().cableSets;
  // The current row decides for the whole selection: if its cable already lies in the field,
  // nothing is moved, even when other selected rows lie elsewhere. The + 1 turns the 0-based field
  // into the 1-based one.
  if (!list.entries || current < 0 || current >= list.count || list.entries[current].field + 1 == field) return false;
  bool changed = false;
  for (int row : rows) {
    AppendCableEntry* e = CopyEntryOfSetRow(row);
    if (!e || e->newField == field) continue;
    e->newField = static_cast<uint8_t>(field);
    // A number and letter wished for in the former field say nothing about the new one, so they
    // are dropped with the move.
    e->newNumber = 0;
    e->newBreakLetter = 0;
    changed = true;
  }
  // The rebuild waits until the loop is over, because the rows are positions in the present set
  // list and could point to other cables after it.
  if (changed) RebuildAppendCableSet();
  return changed;
}

bool UndoAllCableChanges() {
  AppendCableList& copies = PlanAppend().cableCopies;
  bool changed = false;
  for (int k = 0; copies.entries && k < copies.count; ++k) {
    AppendCableEntry& e = copies.entries[k];
    // Must be read before the wishes are cleared below; otherwise no change would be noticed and
    // the rebuild left out.
    changed = changed || e.newField || e.newNumber || e.newBreakLetter;
    e.newField = 0;
    e.newNumber = 0;
    e.newBreakLetter = 0;
  }
  if (changed) RebuildAppendCableSet();
  return changed;
}

bool UndoCableChanges(const std::vector<int>& rows, int what) {
  bool changed = false;
  for (int row : rows) {
    AppendCableEntry* e = CopyEntryOfSetRow(row);
    if (!e) continue;
    // Undoing the field takes the number and letter with it, as they were chosen for that field.
    // The two checks below then find 0 and do nothing more for this row.
    if ((what & kUndoCableField) && e->newField) {
      e->newField = 0;
      e->newNumber = 0;
      e->newBreakLetter = 0;
      changed = true;
    }
    if ((what & kUndoCableNumber) && e->newNumber > 0) {
      e->newNumber = 0;
      changed = true;
    }
    if ((what & kUndoCableLetter) && e->newBreakLetter) {
      e->newBreakLetter = 0;
      changed = true;
    }
  }
  if (changed) RebuildAppendCableSet();
  return changed;
}

}  // namespace schemora
