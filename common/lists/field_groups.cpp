// Field groups: the records they live in, the order of groups and of the fields inside a group,
// the walks over a selection, the field marks and the rows of field and group lists.
#include "common/lists/field_groups.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <hubrix/messages.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common::fieldgroups {

FieldGroupState::FieldGroupState() {
  for (int& s : groupAt) s = -1;
  for (int& f : fieldOrder) f = -1;
}

FieldGroupState& Groups() {
  static FieldGroupState state;
  return state;
}

FieldSelection& Selection() {
  static FieldSelection selection;
  return selection;
}

namespace {

uint8_t* TableBytes() { return reinterpret_cast<uint8_t*>(&Stores().fieldTable); }


int OrderOf(int index) { return static_cast<int16_t>(Stores().fieldTable.entries[index].low); }
void SetOrder(int index, int order) { Stores().fieldTable.entries[index].low = static_cast<uint16_t>(order); }

bool Exists(int index) { return FieldType(index) != 0; }
bool Planned(int index) { return FieldType(index) == kPlannedField; }
bool Ungrouped(int index) { return FieldGroupOf(index) <= 0; }

// The walks stop once the shared run flag of the application record was cleared (a cancelled
// page run).
bool RunStopped() {
  const Ond* ond = Module().ond;
  return ond && ond->OperationRunFlag == 0;
}

bool InGroup(int index, int group) {
  if (group == kAllGroups) return true;
  if (group == kNoGroup) return Ungrouped(index);
  return FieldGroupOf(index) == group;
}

// The order number a field takes part in the ordering with: 0 or less counts as 255 (254 for the
// common plans, which so comes before the unnumbered fields), 256 or more as 255.
int NormalisedOrder(int index) {
  int order = OrderOf(index);
  if (order <= 0) return index == kCommonPlans ? 254 : 255;
  if (order >= 256) return 255;
  return order;
}

// The indexes of a group 0 (all) or 65 walk: the common plans first, then 0..253.
std::vector<int> PlainWalkOrder(int group, bool skipCommon) {
  std::vector<int> out;
  if (!skipCommon && Planned(kCommonPlans) && InGroup(kCommonPlans, group)) out.push_back(kCommonPlans);
  for (int i = 0; i < kCommonPlans; ++i)
    if (Planned(i) && InGroup(i, group)) out.push_back(i);
  return out;
}

}  // namespace

FieldGroupSlot* GroupSlot(int slot) {
  if (slot < 0 || slot >= kGroupSlots) return nullptr;
  return reinterpret_cast<FieldGroupSlot*>(TableBytes() + kGroupSlotsOffset + static_cast<size_t>(slot) * 83);
}

int16_t* RememberedField(int group) {
  if (group >= 1 && group <= kGroupSlots)
    return reinterpret_cast<int16_t*>(TableBytes() + kRememberedFieldsOffset + static_cast<size_t>(group - 1) * 2);
  if (group == kNoGroup) return reinterpret_cast<int16_t*>(TableBytes() + kRememberedUngroupedOffset);
  return nullptr;
}

int FieldType(int index) {
  if (index < 0 || index >= kFields) return 0;
  return Stores().descriptions.field_state[index];
}

int FieldGroupOf(int index) {
  if (index < 0 || index >= kFields) return 0;
  return Stores().fieldTable.entries[index].group;
}

int SelectedGroup() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->selected_field_group : 0;
}

void SetSelectedGroup(int group) {
  if (ProjectSettingsRecord* s = Settings()) s->selected_field_group = static_cast<int16_t>(group);
}

bool HasUngroupedFields(bool withCommon) {
  for (int i = 0; i < kFields; ++i) {
    if (i == kCommonPlans && !withCommon) continue;
    if (Exists(i) && Ungrouped(i)) return true;
  }
  return false;
}

void FieldDesignation(int index, char* out, int size) {
  if (!out || size <= 0) return;
  char text[64] = {0};
  AppendFieldSign(text);
  if (index >= 0 && index < kFields) {
    char id[18] = {0};
    memcpy(id, Stores().fieldTable.field_ids[index], 17);
    strncat(text, id, sizeof text - strlen(text) - 1);
  } else {
    strncat(text, "ME??", sizeof text - strlen(text) - 1);
  }
  snprintf(out, static_cast<size_t>(size), "%s", text);
}

void FieldTypeText(int type, char* out, int size) {
  if (!out || size <= 0) return;
  out[0] = 0;
  if (type < 0 || type > 2) return;
  char text[17] = {0};
  LoadStringA(Module().resources, static_cast<UINT>(3 + type), text, sizeof text);
  snprintf(out, static_cast<size_t>(size), "%s", text);
}

ListControlDesc MakeFieldListDescriptor(const char* section, int columns, int firstTitleId, int controlId,
                                        const int32_t* widths) {
  return common::MakeListControlDesc(section, columns, firstTitleId, controlId, widths);
}

void ListDefaultWidths::Keep(HWND dialog, const ListControlDesc& desc) {
  if (!kept) {
    memcpy(widths, desc.saved_widths, sizeof widths);
    kept = true;
  }
  SetDlgSysMenu(dialog);
}

bool ListDefaultWidths::OnSysCommand(WPARAM command, HWND list, const ListControlDesc& desc) const {
  constexpr WPARAM kDefaultWidthsItem = 1006;
  if (command != kDefaultWidthsItem && (command & 0xFFF0) != kDefaultWidthsItem) return false;
  SetListControlColumnWidths(list, desc, widths);
  return true;
}

}  // namespace common::fieldgroups

using namespace common::fieldgroups;

// ---- Order and walks ----

// Slots with an order number 1..64 are listed in that order. A later slot with the same number
// keeps it and the earlier ones go behind the last group; the numbers are then made 1 to count,
// which leaves numbers that already run 1 to n untouched.
void RebuildFieldGroupOrder(void) {
  FieldGroupState& g = Groups();
  for (int& s : g.groupAt) s = -1;
  g.groupCount = 0;
  int holder[kGroupSlots + 1];
  for (int& h : holder) h = -1;
  std::vector<int> displaced;
  for (int slot = 0; slot < kGroupSlots; ++slot) {
    int order = GroupSlot(slot)->order;
    if (order < 1 || order > kGroupSlots) continue;
    if (holder[order] >= 0) displaced.push_back(holder[order]);
    holder[order] = slot;
  }
  std::sort(displaced.begin(), displaced.end());
  std::vector<int> listed;
  for (int order = 1; order <= kGroupSlots; ++order)
    if (holder[order] >= 0) listed.push_back(holder[order]);
  listed.insert(listed.end(), displaced.begin(), displaced.end());
  for (size_t i = 0; i < listed.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    g.groupAt[position] = listed[i];
    GroupSlot(listed[i])->order = static_cast<int16_t>(position);
  }
  g.groupCount = static_cast<int>(listed.size());
}

void ShiftFieldOrderDuplicates(int afterField, int group, int order) {
  for (int i = afterField + 1; i < kFields; ++i)
    if (Exists(i) && FieldGroupOf(i) == group && OrderOf(i) == order) SetOrder(i, order + 1);
}

int BuildFieldGroupOrder(int group) {
  FieldGroupState& g = Groups();
  std::vector<int> fields;
  for (int i = 0; i < kFields; ++i) {
    if (!Exists(i) || FieldGroupOf(i) != group) continue;
    SetOrder(i, NormalisedOrder(i));
    fields.push_back(i);
  }
  const int count = static_cast<int>(fields.size());
  // Exactly 1 to count, each once: the stored order stands.
  std::vector<int> byOrder(static_cast<size_t>(count) + 1, -1);
  bool exact = true;
  for (int i : fields) {
    int order = OrderOf(i);
    if (order < 1 || order > count || byOrder[static_cast<size_t>(order)] >= 0) {
      exact = false;
      break;
    }
    byOrder[static_cast<size_t>(order)] = i;
  }
  if (!exact) {
    // Position j takes the first field numbered j, or else the first holding the smallest number
    // above j (renumbered j); later fields numbered j move one up.
    for (int j = 1; j <= count; ++j) {
      int chosen = -1;
      for (int i : fields)
        if (OrderOf(i) == j) {
          chosen = i;
          break;
        }
      if (chosen < 0) {
        int smallest = 0;
        for (int i : fields) {
          int order = OrderOf(i);
          if (order > j && (chosen < 0 || order < smallest)) {
            chosen = i;
            smallest = order;
          }
        }
        if (chosen < 0) break;
        SetOrder(chosen, j);
      }
      byOrder[static_cast<size_t>(j)] = chosen;
      ShiftFieldOrderDuplicates(chosen, group, j);
    }
  }
  g.fieldOrderCount = 0;
  for (int j = 1; j <= count; ++j)
    if (byOrder[static_cast<size_t>(j)] >= 0) g.fieldOrder[++g.fieldOrderCount] = byOrder[static_cast<size_t>(j)];
  return g.fieldOrderCount;
}

int ForEachFieldInGroup(FieldCallback callback, int group, int skipCommon) {
  std::vector<int> walk;
  if (group == kAllGroups || group == kNoGroup) {
    walk = PlainWalkOrder(group, skipCommon != 0);
  } else {
    const FieldGroupState& g = Groups();
    for (int p = 1; p <= g.fieldOrderCount; ++p) {
      int index = g.fieldOrder[p];
      if (!Planned(index) || (skipCommon && index == kCommonPlans)) continue;
      walk.push_back(index);
    }
  }
  for (int index : walk) {
    if (RunStopped()) return 1;
    if (callback && callback(index)) return 1;
  }
  return 0;
}

int ForEachSelectedField(FieldCallback callback, int skipCommon) {
  RebuildFieldGroupOrder();
  const FieldGroupState& g = Groups();
  const int selected = SelectedGroup();
  if (g.groupCount == 0) return ForEachFieldInGroup(callback, kAllGroups, skipCommon);
  if (selected >= 1 && selected <= kGroupSlots) {
    BuildFieldGroupOrder(selected);
    return ForEachFieldInGroup(callback, selected, skipCommon);
  }
  if (selected == kNoGroup) return ForEachFieldInGroup(callback, kNoGroup, skipCommon);
  for (int p = 1; p <= g.groupCount; ++p) {
    BuildFieldGroupOrder(g.groupAt[p] + 1);
    if (ForEachFieldInGroup(callback, g.groupAt[p] + 1, skipCommon)) return 1;
  }
  return ForEachFieldInGroup(callback, kNoGroup, skipCommon);
}

int ForEachFieldGroup(GroupCallback groupCallback, FieldCallback fieldCallback, int skipCommon, int allGroups) {
  RebuildFieldGroupOrder();
  const FieldGroupState& g = Groups();
  if (g.groupCount == 0) return ForEachFieldInGroup(fieldCallback, kAllGroups, skipCommon);
  const int selected = SelectedGroup();
  auto walkGroup = [&](int slot) {
    if (groupCallback && groupCallback(slot)) return 1;
    BuildFieldGroupOrder(slot + 1);
    return ForEachFieldInGroup(fieldCallback, slot + 1, skipCommon);
  };
  auto walkUngrouped = [&]() {
    if (groupCallback && groupCallback(kGroupSlots)) return 1;
    return ForEachFieldInGroup(fieldCallback, kNoGroup, skipCommon);
  };
  const bool oneGroup = (selected >= 1 && selected <= kGroupSlots) || selected == kNoGroup;
  if (allGroups || !oneGroup) {
    for (int p = 1; p <= g.groupCount; ++p)
      if (walkGroup(g.groupAt[p])) return 1;
    if (HasUngroupedFields(!skipCommon)) return walkUngrouped();
    return 0;
  }
  if (selected == kNoGroup) return walkUngrouped();
  return walkGroup(selected - 1);
}

int IsFieldGroupEmpty(int group, int skipCommon) {
  if (group == kAllGroups || group == kNoGroup) return PlainWalkOrder(group, skipCommon != 0).empty() ? 1 : 0;
  const FieldGroupState& g = Groups();
  for (int p = 1; p <= g.fieldOrderCount; ++p) {
    int index = g.fieldOrder[p];
    if (Planned(index) && !(skipCommon && index == kCommonPlans)) return 0;
  }
  return 1;
}

namespace {

// The fields a mark command acts on: the selected group, the fields without a group for 65, or
// all fields when no group is selected or the project has no groups.
int MarkSelection() {
  RebuildFieldGroupOrder();
  const int selected = SelectedGroup();
  if (Groups().groupCount == 0) return kAllGroups;
  if ((selected >= 1 && selected <= kGroupSlots) || selected == kNoGroup) return selected;
  return kAllGroups;
}

}  // namespace

int CountMarkedFieldsInGroup(int skipCount) {
  const int selection = MarkSelection();
  const int limit = kFields - skipCount;
  int count = 0;
  for (int i = 0; i < limit && i < kFields; ++i)
    if (Planned(i) && Groups().marks[i] > 0 && InGroup(i, selection)) ++count;
  return count;
}

int GetCurrentFieldOfGroup(int defaultField) {
  const int selected = SelectedGroup();
  int16_t* remembered = RememberedField(selected);
  if (!remembered) return defaultField;
  const int field = *remembered;
  if (field >= 1 && field <= kFields && Exists(field - 1) && InGroup(field - 1, selected)) return field;
  int first = -1;
  if (selected == kNoGroup) {
    for (int i = 0; i < kFields && first < 0; ++i)
      if (Exists(i) && Ungrouped(i)) first = i;
  } else if (BuildFieldGroupOrder(selected) > 0) {
    first = Groups().fieldOrder[1];
  }
  *remembered = static_cast<int16_t>(first + 1);
  return first + 1;
}

// ---- List filling ----

void AddFieldGroupHeaderRow(HWND list, ListControlDesc* desc, int slot) {
  ListControlAppendItem(list, desc, kHeaderBase + slot);
}

void AddFieldGroupFieldRows(HWND list, ListControlDesc* desc, int showCommon, int currentField, int group) {
  if (!list || !desc) return;
  std::vector<int> rows;
  if (group >= 1 && group <= kGroupSlots) {
    BuildFieldGroupOrder(group);
    const FieldGroupState& g = Groups();
    for (int p = 1; p <= g.fieldOrderCount; ++p)
      if (showCommon || g.fieldOrder[p] != kCommonPlans) rows.push_back(g.fieldOrder[p]);
  } else {
    if (showCommon && Exists(kCommonPlans) && (group != kNoGroup || Ungrouped(kCommonPlans)))
      rows.push_back(kCommonPlans);
    for (int i = 0; i < kCommonPlans; ++i)
      if (Exists(i) && (group != kNoGroup || Ungrouped(i))) rows.push_back(i);
  }
  for (int index : rows) {
    if (index + 1 == currentField) desc->current_item = desc->item_count < 0 ? 0 : desc->item_count;
    ListControlAppendItem(list, desc, index);
  }
}

namespace {

void EmptyList(HWND list, ListControlDesc* desc) {
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = -1;
}

}  // namespace

void FillFieldGroupList(HWND list, ListControlDesc* desc, int showCommon, int currentField) {
  if (!list || !desc) return;
  EmptyList(list, desc);
  RebuildFieldGroupOrder();
  const FieldGroupState& g = Groups();
  const int selected = SelectedGroup();
  if (g.groupCount > 0 && ((selected >= 1 && selected <= kGroupSlots) || selected == kNoGroup)) {
    AddFieldGroupFieldRows(list, desc, showCommon, currentField, selected);
  } else if (g.groupCount > 0) {
    for (int p = 1; p <= g.groupCount; ++p) {
      AddFieldGroupHeaderRow(list, desc, g.groupAt[p]);
      AddFieldGroupFieldRows(list, desc, showCommon, currentField, g.groupAt[p] + 1);
    }
    if (HasUngroupedFields(showCommon != 0)) {
      ListControlAppendItem(list, desc, kNoGroupHeader);
      AddFieldGroupFieldRows(list, desc, showCommon, currentField, kNoGroup);
    }
  } else {
    AddFieldGroupFieldRows(list, desc, showCommon, currentField, kAllGroups);
  }
  ListControlShowSelected(list, desc);
}

void FillFieldGroupDialogList(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  EmptyList(list, desc);
  RebuildFieldGroupOrder();
  const FieldGroupState& g = Groups();
  const int selected = SelectedGroup();
  int current = 0;
  ListControlAppendItem(list, desc, 0);
  for (int p = 1; p <= g.groupCount; ++p) {
    if (g.groupAt[p] + 1 == selected) current = desc->item_count;
    ListControlAppendItem(list, desc, p);
  }
  if (HasUngroupedFields(true)) {
    if (selected == kNoGroup) current = desc->item_count;
    ListControlAppendItem(list, desc, kNoGroup);
  }
  desc->current_item = current;
  ListControlSetSingleSelection(list, desc, current, 1);
  ListControlShowSelected(list, desc);
}

// ---- Field marks ----

void SetCurrentMarkRow(HWND, LPARAM row) {
  if (row >= 255) {
    MessageBeep(0);
    return;
  }
  Groups().markCursor = static_cast<int>(row) + 1;
}

void ToggleCurrentFieldMark(void) {
  FieldGroupState& g = Groups();
  const int index = g.markCursor - 1;
  if (index >= 0 && index < kFields && g.marks[index] > 0) {
    g.marks[index] = 0;
  } else if (index >= 0 && index < kFields && Planned(index)) {
    g.marks[index] = 1;
  } else {
    MessageBeep(0);
    return;
  }
  g.marksState = 1;
}

void ClearNonFieldMarks(void) {
  FieldGroupState& g = Groups();
  for (int i = 0; i < kFields; ++i)
    if (!Planned(i)) g.marks[i] = 0;
  if (g.marksState == 2) FieldMarkCommand(nullptr, 2061);
}

void CheckAllFieldsMarked(void) {
  FieldGroupState& g = Groups();
  bool all = true;
  for (int i = 0; i < kFields; ++i) {
    if (!Planned(i)) g.marks[i] = 0;
    else if (g.marks[i] <= 0) all = false;
  }
  if (all) g.marksState = 2;
}

void FieldMarkCommand(HWND, int command) {
  if (command != 2061 && command != 2064 && command != 2065) return;
  FieldGroupState& g = Groups();
  const int selection = MarkSelection();
  if (selection >= 1 && selection <= kGroupSlots) BuildFieldGroupOrder(selection);
  for (int i = 0; i < kFields; ++i) {
    if (!Planned(i) || !InGroup(i, selection)) {
      g.marks[i] = 0;
      continue;
    }
    if (command == 2061) g.marks[i] = 1;
    else if (command == 2064) g.marks[i] = g.marks[i] > 0 ? 0 : 1;
    else g.marks[i] = 0;
  }
  const bool groupSelected = SelectedGroup() != kAllGroups;
  if (command == 2061) {
    g.marksState = groupSelected ? 0 : 2;
  } else if (command == 2064) {
    if (g.marksState == 0 && !groupSelected) g.marksState = 2;
    else if (g.marksState == 2) g.marksState = 0;
  } else {
    g.marksState = 0;
  }
}
