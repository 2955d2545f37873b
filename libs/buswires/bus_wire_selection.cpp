// The bus-wire selection state and lists (see bus_wire_selection.h).
#include "libs/buswires/bus_wire_selection.h"

#include <string.h>

#include <string>

#include "common/base/preview.h"
#include "common/project/plan_data_segments.h"
#include "records/project_settings_record.h"
#include "libs/buswires/bus_wire_host.h"

namespace buswires {

// Keeps the selection that the bus-wire dialogs share and fills or draws their lists from it. The
// table stores a group and an order for each bus wire; a rebuild narrows it to the current group
// and leaves order indexes in the plan data, which the position functions read and the fill
// functions turn into rows. A change to the table or the current group needs a rebuild before
// positions are read again, while a move made in the index lasts until the next rebuild. Group
// numbers count from 1 in the selection and in the bus wires, group slots from 0.
const char kNoBusWireGroupsRow[] = "Nincsenek k\xf6rvezet\xe9kcsoportok megadva a mez\xf5" "ben!!!";
const char kAllBusWireGroupsRow[] = "A mez\xf5 minden k\xf6rvezet\xe9kcsoportja";
const char kUngroupedBusWiresRow[] = "K\xf6rvezet\xe9kek, amelyek nincsenek csoporthoz rendelve!!!";

namespace {

constexpr int kNameControl = 10033, kDescriptionControl = 1617;
constexpr int kGroupName = 32110, kGroupOwnLine = 32111, kGroupNameColour = 32112, kGroupSample = 32113;
constexpr int kMostOrderedBusWires = 128;

BusWireTable& Table() { return common::PlanData().busWires; }

// An order of 0 marks a free slot, whatever its name field still holds. The range test stands
// first so that a current bus wire of -1 doesn't index the table.
bool SlotUsed(int slot) { return slot >= 0 && slot < ::kBusWires && Table().wire_order[slot] != 0; }

// The table's text fields have a fixed width and may fill it without a terminating zero, so the
// length is bounded by the width.
std::string Text(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

BusWireSelectionState& BusWireSelection() {
  static BusWireSelectionState state;
  return state;
}

// The builder takes no argument and reads its group from groupScope, so the scope must be set
// before the call.
int RebuildBusWireOrder() {
  common::PlanData().groupScope = BusWireSelection().currentGroup;
  return BuildBusWireOrderTables();
}

// Positions count from 0 but wireIndex from 1: position 0 reads entry 1. A position outside the
// current view gives -1, which callers must test before indexing the table.
int BusWireAtPosition(int position) {
  const common::PlanDataState& s = common::PlanData();
  if (position < 0 || position >= s.orderedWires || position + 1 > ::kBusWires) return -1;
  return s.wireIndex[position + 1];
}

int OrderedBusWireGroups() { return common::PlanData().orderedGroups; }

int BusWireGroupAtOrder(int order) {
  const common::PlanDataState& s = common::PlanData();
  if (order < 1 || order > s.orderedGroups) return -1;
  return s.groupIndex[order];
}

// Groups 1..32 use entries 0..31 and group 33 entry 32. Group 0 and any other number share entry
// 33, so the reference is valid for every input.
int& RememberedBusWireOf(int group) {
  BusWireSelectionState& b = BusWireSelection();
  if (group >= 1 && group <= 32) return b.remembered[group - 1];
  return b.remembered[group == kUngroupedBusWires ? 32 : 33];
}

// Each group starts out remembering its bus wire of order 1. Orders run separately in each group,
// so the group has to match as well. An entry without such a bus wire, and the one for all groups,
// stays at slot 0, which need not be in use.
void InitBusWireGroupSelection() {
  BusWireSelectionState& b = BusWireSelection();
  memset(b.remembered, 0, sizeof b.remembered);
  b.currentBusWire = 0;
  b.currentGroup = 0;
  RebuildBusWireOrder();
  if (OrderedBusWireGroups() == 0) return;
  const BusWireTable& t = Table();
  for (int order = 1; order <= OrderedBusWireGroups(); ++order) {
    const int group = BusWireGroupAtOrder(order);
    for (int slot = 0; slot < ::kBusWires; ++slot)
      if (t.wire_group[slot] == group + 1 && t.wire_order[slot] == 1) {
        b.remembered[group] = slot;
        break;
      }
  }
  // A group number above 32 counts as no group, as it does when the group list is filled.
  for (int slot = 0; slot < ::kBusWires; ++slot)
    if ((t.wire_group[slot] == 0 || t.wire_group[slot] > 32) && t.wire_order[slot] == 1) {
      b.remembered[32] = slot;
      break;
    }
}

// Repairs the current bus wire after its slot was freed; one still in use is left alone. The order
// is looked up across all groups, and the lowest matching slot wins. When the table is empty the
// old value stays.
void GetCurrentBusWireIndex(int order) {
  BusWireSelectionState& b = BusWireSelection();
  if (SlotUsed(b.currentBusWire)) return;
  const BusWireTable& t = Table();
  const int wanted = (b.currentBusWire < 0 && order < 0) ? 1 : order;
  for (int slot = 0; slot < ::kBusWires; ++slot)
    if (t.wire_order[slot] != 0 && t.wire_order[slot] == wanted) {
      b.currentBusWire = slot;
      return;
    }
  // Without an exact match the highest order is taken, the lowest slot among equals: with orders
  // 1, 3 and 3 in slots 2, 5 and 7, a wanted order of 9 gives slot 5.
  int best = -1;
  for (int slot = 0; slot < ::kBusWires; ++slot)
    if (t.wire_order[slot] != 0 && (best < 0 || t.wire_order[slot] > t.wire_order[best])) best = slot;
  if (best >= 0) b.currentBusWire = best;
}

// Moves the current bus wire within the index and leaves the table's orders untouched. The former
// position is returned whether or not a move took place, or -1 when the bus wire is not in the
// view; orderChanged tells whether something moved.
int MoveCurrentBusWireInOrder(int position) {
  BusWireSelectionState& b = BusWireSelection();
  common::PlanDataState& s = common::PlanData();
  const int count = s.orderedWires;
  int at = -1;
  for (int k = 0; k < count; ++k)
    if (BusWireAtPosition(k) == b.currentBusWire) at = k;
  if (position == at || at < 0 || at >= count || position < 0 || position >= count) return at;
  const int slot = s.wireIndex[at + 1];
  // The entries between the two positions close the gap before the slot is put back. Moving B from
  // 1 to 3 in A B C D shifts C and D down and gives A C D B; a move upwards shifts the other way.
  if (at < position)
    for (int k = at; k < position; ++k) s.wireIndex[k + 1] = s.wireIndex[k + 2];
  else
    for (int k = at; k > position; --k) s.wireIndex[k + 1] = s.wireIndex[k];
  s.wireIndex[position + 1] = slot;
  b.orderChanged = 1;
  return at;
}

// The item data is 0 for the top row, the group's place in the order for a group and 33 for the
// bus wires without group. It is not the group slot, so the drawing code has to translate it back
// through the index.
void FillBusWireGroupList(HWND list, ListControlDesc* desc, int currentGroup) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = 0;
  RebuildBusWireOrder();
  const int groups = OrderedBusWireGroups();
  int current = -1;
  auto add = [&](LPARAM data, bool isCurrent) {
    if (isCurrent) current = desc->item_count;
    ListControlAppendItem(list, desc, data);
  };
  add(0, currentGroup == kAllBusWireGroups);
  for (int order = 1; order <= groups; ++order) add(order, BusWireGroupAtOrder(order) + 1 == currentGroup);
  // A plan without groups gets the top row alone, in a disabled list. The row for ungrouped bus
  // wires appears when groups exist and at least one used slot belongs to none of them.
  if (groups > 0) {
    const BusWireTable& t = Table();
    bool ungrouped = false;
    for (int slot = 0; slot < ::kBusWires && !ungrouped; ++slot)
      ungrouped = t.wire_order[slot] != 0 && (t.wire_group[slot] == 0 || t.wire_group[slot] > 32);
    if (ungrouped) add(kUngroupedBusWires, currentGroup == kUngroupedBusWires);
  }
  // A current group that has no row makes row 0 the current item without selecting it.
  desc->current_item = current < 0 ? 0 : current;
  if (groups > 0) {
    if (current >= 0) ListControlSelectCurrent(list, desc);
    ListControlShowSelected(list, desc);
    EnableWindow(list, TRUE);
  } else {
    EnableWindow(list, FALSE);
  }
}

// A keySlot outside the current view leaves current_item at -1 and selects nothing. The item data
// is the position in the view, not the slot.
void FillBusWireListView(HWND list, ListControlDesc* desc, int keySlot) {
  if (!list || !desc) return;
  ListView_DeleteAllItems(list);
  desc->item_count = 0;
  desc->current_item = -1;
  // The order index as it stands: a sort dialog moves bus wires in it before the table follows.
  const int count = common::PlanData().orderedWires;
  const BusWireTable& t = Table();
  for (int k = 0; k < count; ++k) {
    const int slot = BusWireAtPosition(k);
    if (slot == keySlot) desc->current_item = k;
    ListControlAppendItem(list, desc, k);
    const std::string name = slot >= 0 && slot < ::kBusWires ? Text(t.wire_names[slot], 11) : "Error!!!";
    const std::string description = slot >= 0 && slot < ::kBusWires ? Text(t.wire_descriptions[slot], 33) : "Error!!!";
    ListView_SetItemText(list, k, 0, const_cast<char*>(name.c_str()));
    ListView_SetItemText(list, k, 1, const_cast<char*>(description.c_str()));
  }
  if (desc->current_item >= 0) ListControlSelectCurrent(list, desc);
  ListControlShowSelected(list, desc);
}

// Draws one row from its item data. Selection outranks focus in the choice of colours and icon,
// and the icons come in pairs of normal and selected: 0 and 1 for all groups, 2 and 3 for a group,
// 4 and 5 for the ungrouped row or a plan without groups.
void DrawBusWireGroupItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc,
                          const common::fieldgroups::FieldGroupBitmaps* bitmaps, SIZE selectSize, HBITMAP select) {
  if (!item || !desc || static_cast<int>(item->CtlID) != desc->control_id) return;
  ReadListColumnWidths(item, desc);
  const int data = static_cast<int>(item->itemData);
  const bool groups = OrderedBusWireGroups() > 0;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  const bool isGroup = data >= 1 && data <= 32;
  COLORREF background = GetSysColor(IsWindowEnabled(list) ? COLOR_WINDOW : COLOR_BTNFACE), text = 0;
  int icon = 0;
  if (data == kBusWirePlaceholderItem) {
    background = 0xc0c0c0;
    text = 255;
  } else if (selected) {
    background = isGroup ? 0x7f0000 : 0xff7800;
    text = isGroup ? 0xffffff : (data == 0 && groups ? 0xfff0f0 : 255);
    icon = isGroup ? 3 : (data == 0 && groups ? 1 : 5);
  } else if (focused) {
    background = 0xc0c0c0;
    icon = isGroup ? 2 : (data == 0 && groups ? 0 : 4);
  } else {
    text = isGroup ? 0 : (data == 0 && groups ? 0xff0000 : 255);
    icon = isGroup ? 2 : (data == 0 && groups ? 0 : 4);
  }
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  const int indent = (isGroup || data == kUngroupedBusWires) ? 20 : 0;
  if (bitmaps && bitmaps->bitmaps[icon] && data != kBusWirePlaceholderItem) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmaps->bitmaps[icon]);
    BitBlt(dc, row.left + indent, row.top, bitmaps->sizes[icon].cx, bitmaps->sizes[icon].cy, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  RECT area = row;
  // The text area starts behind the icon, and the width of bitmap 0 is used for every row so that
  // the texts line up.
  area.left += indent + (bitmaps ? bitmaps->sizes[0].cx : 16) + 2;
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
  SetBkColor(dc, background);
  SetTextColor(dc, text);
  if (data == kBusWirePlaceholderItem) return;
  const BusWireTable& t = Table();
  std::string label;
  if (isGroup) {
    const int group = BusWireGroupAtOrder(data);
    if (group < 0) return;
    label = Text(t.group_names[group], 33);
    char buffer[40];
    snprintf(buffer, sizeof buffer, "%s", label.c_str());
    RECT name = area;
    name.right = row.left + desc->current_widths[0] + desc->current_widths[1];
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &name, DT_SINGLELINE | DT_VCENTER);
    int x = row.left + desc->current_widths[0] + desc->current_widths[1];
    const uint8_t flags = t.group_flags[group];
    if (select && (flags & 1)) {
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(memory, select);
      // The bitmap is a strip of three equal pictures and the third one is drawn: a width of 48
      // gives w = 16 and a source offset of 32. Bit 2 of the flags gets its mark only when bit 1,
      // the group's own line style, is set too.
      const int w = selectSize.cx / 3;
      BitBlt(dc, x + (desc->current_widths[2] - w) / 2, row.top, w, selectSize.cy, memory, 2 * w, 0, SRCCOPY);
      if (flags & 2)
        BitBlt(dc, x + desc->current_widths[2] + (desc->current_widths[3] - w) / 2, row.top, w, selectSize.cy, memory,
               2 * w, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
    }
    x += desc->current_widths[2] + desc->current_widths[3];
    RECT sample{x, row.top, x + desc->current_widths[4], row.bottom};
    LineStyleData style{};
    GetBusGroupLineStyle(&style, group + 1);
    DrawLineSample(dc, &sample, &style, 1);
    return;
  }
  label = data == kUngroupedBusWires ? kUngroupedBusWiresRow : (groups ? kAllBusWireGroupsRow : kNoBusWireGroupsRow);
  DrawTextA(dc, label.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER);
}

LineStyleData DefaultBusWireLineStyle() {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return LineStyleData{0, 7, 0};
  return BusWireLineStyleA() ? s->bus_wire_line_style_a : s->bus_wire_line_style_b;
}

// The group counts from 1, so callers holding a slot add 1. Without bit 1 in the group's flags, or
// with a number outside 1..32, the project default is given.
LineStyleData* GetBusGroupLineStyle(LineStyleData* out, int group) {
  if (!out) return out;
  const BusWireTable& t = Table();
  if (group >= 1 && group <= 32 && (t.group_flags[group - 1] & 1))
    memcpy(out, &t.group_line_styles[group - 1], sizeof *out);
  else
    *out = DefaultBusWireLineStyle();
  return out;
}

// The style passed in counts only for a group 1..32 whose flags have bit 1; groupFlags is a
// parameter so that flags other than the table's can be shown.
void DrawBusGroupLineSample(HWND dialog, int control, int active, const LineStyleData* style, int group, int groupFlags) {
  LineStyleData use = style ? *style : DefaultBusWireLineStyle();
  if (group < 1 || group > 32 || !(groupFlags & 1)) use = DefaultBusWireLineStyle();
  (void)active;
  DrawLineSampleInDlgItem(dialog, control, &use);
}

// For a selection that is no single group, both boxes are cleared and group 0 is passed on, which
// makes the sample show the default style.
void FillBusWireGroupCombo(HWND dialog) {
  const int group = BusWireSelection().currentGroup;
  const BusWireTable& t = Table();
  if (group >= 1 && group <= 32) {
    SetDlgItemTextA(dialog, kGroupName, Text(t.group_names[group - 1], 33).c_str());
    CheckDlgButton(dialog, kGroupOwnLine, (t.group_flags[group - 1] & 1) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, kGroupNameColour, (t.group_flags[group - 1] & 2) ? BST_CHECKED : BST_UNCHECKED);
    LineStyleData style{};
    memcpy(&style, &t.group_line_styles[group - 1], sizeof style);
    DrawBusGroupLineSample(dialog, kGroupSample, 1, &style, group, t.group_flags[group - 1]);
    return;
  }
  if (group == kUngroupedBusWires)
    SetDlgItemTextA(dialog, kGroupName, "Csoport n\xe9lk\xfcli k\xf6rvezet\xe9kek!!!");
  else
    SetDlgItemTextA(dialog, kGroupName,
                    OrderedBusWireGroups() > 0 ? kAllBusWireGroupsRow : "Nincsenek k\xf6rvezet\xe9kcsoportok!!!");
  CheckDlgButton(dialog, kGroupOwnLine, BST_UNCHECKED);
  CheckDlgButton(dialog, kGroupNameColour, BST_UNCHECKED);
  const LineStyleData style = DefaultBusWireLineStyle();
  DrawBusGroupLineSample(dialog, kGroupSample, 1, &style, 0, 0);
}

// With enable 0 only the texts are set, with 1 the controls are switched as well; another value
// does nothing, not even the rebuild. A current bus wire outside the current group's view is shown
// as "-?".
void ShowCurrentBusWire(HWND dialog, int enable) {
  if (enable != 0 && enable != 1) return;
  const int count = RebuildBusWireOrder();
  const BusWireSelectionState& b = BusWireSelection();
  bool inView = false;
  for (int k = 0; k < count && !inView; ++k) inView = BusWireAtPosition(k) == b.currentBusWire;
  const BusWireTable& t = Table();
  const bool has = inView && b.currentBusWire >= 0 && b.currentBusWire < ::kBusWires;
  // The temporary string lives until the end of the full expression, so its pointer is valid for
  // the whole call.
  SetDlgItemTextA(dialog, kNameControl, has ? Text(t.wire_names[b.currentBusWire], 11).c_str() : "-?");
  SetDlgItemTextA(dialog, kDescriptionControl, has ? Text(t.wire_descriptions[b.currentBusWire], 33).c_str() : "-?");
  if (enable != 1) return;
  for (int id : {kNameControl, kDescriptionControl, 2071, 2072, 2073, 2074, 1615, 1616})
    if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, has ? TRUE : FALSE);
  // Control 10215 needs at least two bus wires in one sequence. The view of all groups mixes
  // several sequences once groups exist, so it is disabled there.
  if (HWND c = GetDlgItem(dialog, 10215))
    EnableWindow(c, count >= 2 && !(b.currentGroup == 0 && OrderedBusWireGroups() > 0) ? TRUE : FALSE);
  if (HWND c = GetDlgItem(dialog, 1614)) EnableWindow(c, count < kMostOrderedBusWires ? TRUE : FALSE);
}

}  // namespace buswires
