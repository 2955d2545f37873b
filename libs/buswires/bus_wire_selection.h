// The one bus-wire selection that every bus-wire dialog shares: the current group (0 all groups,
// 1..32 a group slot, 33 the bus wires without group), the current bus wire (slot 0..254) and the
// bus wire last current in each group; and the two lists the dialogs show, the groups of the plan
// and the bus wires of the current group in their order.
#pragma once

#include <windows.h>

#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "records/style_records.h"

namespace buswires {

constexpr int kAllBusWireGroups = 0;
constexpr int kUngroupedBusWires = 33;
constexpr int kRememberedBusWires = 34;  // 0..31 the groups, 32 without group, 33 all groups
constexpr int kBusWirePlaceholderItem = 32000;

struct BusWireSelectionState {
  int currentGroup = 0;
  int currentBusWire = 0;
  int remembered[kRememberedBusWires] = {};
  int orderChanged = 0;  // set by MoveCurrentBusWireInOrder, read by the sort dialogs
};
BusWireSelectionState& BusWireSelection();

// The order indexes of the current group's view, rebuilt from the table; the number of ordered
// bus wires. BusWireAtPosition (0-based) gives a slot or -1.
int RebuildBusWireOrder();
int BusWireAtPosition(int position);
int OrderedBusWireGroups();
int BusWireGroupAtOrder(int order);  // order 1..32 -> group slot 0..31, -1 none
// The remembered entry of a group (0 all, 1..32, 33).
int& RememberedBusWireOf(int group);

void InitBusWireGroupSelection();
void GetCurrentBusWireIndex(int order);
int MoveCurrentBusWireInOrder(int position);
void FillBusWireGroupList(HWND list, ListControlDesc* desc, int currentGroup);
void FillBusWireListView(HWND list, ListControlDesc* desc, int keySlot);
void DrawBusWireGroupItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc,
                          const common::fieldgroups::FieldGroupBitmaps* bitmaps, SIZE selectSize, HBITMAP select);
void FillBusWireGroupCombo(HWND dialog);
void DrawBusGroupLineSample(HWND dialog, int control, int active, const LineStyleData* style, int group, int groupFlags);
LineStyleData* GetBusGroupLineStyle(LineStyleData* out, int group);
void ShowCurrentBusWire(HWND dialog, int enable);
// The project's default bus-wire line style (style A or B by the host's drawing-size flag).
LineStyleData DefaultBusWireLineStyle();

// The row texts of the lists.
extern const char kNoBusWireGroupsRow[];
extern const char kAllBusWireGroupsRow[];
extern const char kUngroupedBusWiresRow[];

}  // namespace buswires
