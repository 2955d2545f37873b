// A plan's bus-wire table set up by hand for the bus-wire dialogs' tests (here and in the carrying
// modules' tests): bus wires and groups put into given slots with their orders, the selection
// reset, readers of orders and names, and the keys and drags of the lists.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <hubrix_double.h>

#include "libs/buswires/bus_wire_edits.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/lists/list_editors.h"
#include "common/project/plan_data_segments.h"

namespace buswirestest {

// A key of the editing block pressed in a list of the dialog.
inline void PressKey(HWND dialog, int control, WORD key) {
  NMLVKEYDOWN k;
  memset(&k, 0, sizeof k);
  k.hdr.hwndFrom = GetDlgItem(dialog, control);
  k.hdr.idFrom = static_cast<UINT_PTR>(control);
  k.hdr.code = LVN_KEYDOWN;
  k.wVKey = key;
  k.flags = key == VK_DELETE ? 0x153 : 0x152;
  SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(control), reinterpret_cast<LPARAM>(&k));
}

// The current row dragged, as the list starts a drag, and let go far right of every row.
inline void DragOut(HWND dialog, int control) {
  HWND list = GetDlgItem(dialog, control);
  NMLISTVIEW begin;
  memset(&begin, 0, sizeof begin);
  begin.hdr.hwndFrom = list;
  begin.hdr.idFrom = static_cast<UINT_PTR>(control);
  begin.hdr.code = LVN_BEGINDRAG;
  SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(control), reinterpret_cast<LPARAM>(&begin));
  POINT p = {1000, 40};
  MapWindowPoints(list, dialog, &p, 1);
  SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

// The table's helpers; a fixture derives from them beside its own setting.
class BusWireTableHelpers {
 protected:
  // An empty table (every slot and group free) and a fresh selection.
  static void ClearTable() {
    BusWireTable& t = Table();
    memset(t.wire_order, 0, sizeof t.wire_order);
    memset(t.group_order, 0, sizeof t.group_order);
    memset(t.group_flags, 0, sizeof t.group_flags);
    memset(t.wire_group, 0, sizeof t.wire_group);
    memset(t.group_names, 0, sizeof t.group_names);
    buswires::BusWireListChanged() = 0;
    buswires::InitBusWireGroupSelection();
  }
  static BusWireTable& Table() { return common::PlanData().busWires; }
  // A bus wire in a slot: name, order and group (0 none).
  void Wire(int slot, const char* name, int order, int group = 0) {
    BusWireTable& t = Table();
    memset(t.wire_names[slot], 0, 11);
    strncpy(t.wire_names[slot], name, 10);
    t.wire_order[slot] = static_cast<uint8_t>(order);
    t.wire_group[slot] = static_cast<uint8_t>(group);
  }
  // A group in slot g (1..32) with its order.
  void Group(int g, const char* name, int order, int flags = 0) {
    BusWireTable& t = Table();
    memset(t.group_names[g - 1], 0, 33);
    strncpy(t.group_names[g - 1], name, 32);
    t.group_order[g - 1] = static_cast<uint8_t>(order);
    t.group_flags[g - 1] = static_cast<uint8_t>(flags);
  }
  // Wires "W<slot>" in slots first .. first + count - 1, orders 1.. in that group.
  void Wires(int first, int count, int group = 0, int firstOrder = 1) {
    for (int i = 0; i < count; ++i) Wire(first + i, ("W" + std::to_string(first + i)).c_str(), firstOrder + i, group);
  }
  static int Order(int slot) { return Table().wire_order[slot]; }
  static int GroupOf(int slot) { return Table().wire_group[slot]; }
  static int GroupOrder(int g) { return Table().group_order[g - 1]; }
  static std::string WireName(int slot) { return std::string(Table().wire_names[slot], strnlen(Table().wire_names[slot], 11)); }
  static std::string GroupName(int g) { return std::string(Table().group_names[g - 1], strnlen(Table().group_names[g - 1], 33)); }
  // The slots of the current view in order.
  static std::vector<int> View() {
    std::vector<int> out;
    const int n = buswires::RebuildBusWireOrder();
    for (int k = 0; k < n; ++k) out.push_back(buswires::BusWireAtPosition(k));
    return out;
  }
  static buswires::BusWireSelectionState& Sel() { return buswires::BusWireSelection(); }
  static void Select(int group, int wire) {
    Sel().currentGroup = group;
    Sel().currentBusWire = wire;
    buswires::RebuildBusWireOrder();
  }
  // The texts the central library's message boxes showed (string id < 1: the text itself).
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(c.texts.empty() ? std::string() : c.texts[0]);
    return out;
  }
};

}  // namespace buswirestest
