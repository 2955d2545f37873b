// The bus-wire selection dialog (see bus_wire_dialogs.h).
#include "libs/buswires/bus_wire_dialogs.h"

#include <string.h>

#include <string>

#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "libs/buswires/bus_wire_dialog_kit.h"
#include "libs/buswires/bus_wire_list_dialog.h"
#include "libs/buswires/bus_wire_selection.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "libs/buswires/bus_wire_host.h"

namespace buswires {
namespace {

// Runs the modal dialog in which the user picks a bus wire by group and name.
// ShowKorvezetekValasztBox sets the shared selection state and opens the dialog; choices in the
// lists go through SelectGroup and SelectWire straight into that state, and an answer other than
// OK puts back the saved group and remembered bus wires. Handles and descriptors live in one
// static SelectionDialog, so one such dialog can be open at a time. Messages the procedure does
// not treat itself go to the common handler of the dialog kit.
constexpr int kGroupList = kBusGroupListControl, kBusWireList = kBusWireListControl, kListButton = 1616, kGroupSample = 32113;
constexpr int kHelpTopic = 178;
constexpr int kOrderMessage = 444, kOrderHint = 442;

struct SelectionDialog {
  ListControlDesc groups{};
  ListControlDesc wires{};
  HWND groupList = nullptr, wireList = nullptr;
  common::fieldgroups::FieldGroupBitmaps bitmaps;
  HBITMAP select = nullptr;
  ToolTipSet tips{};
};
// The object outlives the window, so Init has to set anew what an earlier opening left in it.
SelectionDialog& D() {
  static SelectionDialog d;
  return d;
}
BusWireDialogParts Parts() {
  auto& d = D();
  return BothBusWireLists(&d.groupList, &d.groups, &d.wireList, &d.wires, &d.bitmaps, &d.select, &d.tips, kHelpTopic);
}

// The order index comes first, because the list is filled after it and shows the bus wires by
// position.
void RefillWires(HWND) {
  RebuildBusWireOrder();
  FillBusWireListView(D().wireList, &D().wires, BusWireSelection().currentBusWire);
}

// Row data from 1 to 32 is a place in the group order and is turned into a group number: if
// BusWireGroupAtOrder(2) gives index 4, the group is 5. Other values are taken as they are.
void SelectGroup(HWND dialog, LPARAM data) {
  BusWireSelectionState& b = BusWireSelection();
  int group = static_cast<int>(data);
  if (group >= 1 && group <= 32) group = BusWireGroupAtOrder(group) + 1;
  // Choosing the same group again changes nothing and spares the refill of the list.
  if (group == b.currentGroup) return;
  b.currentGroup = group;
  // Each group brings back its own last bus wire. Both fields are set before the display calls,
  // which are handed the dialog but not the group.
  if (OrderedBusWireGroups() > 0) b.currentBusWire = RememberedBusWireOf(group);
  FillBusWireGroupCombo(dialog);
  InvalidateRect(GetDlgItem(dialog, kGroupSample), nullptr, FALSE);
  RebuildBusWireOrder();
  ShowCurrentBusWire(dialog, 0);
  RefillWires(dialog);
}

void SelectWire(HWND dialog, LPARAM data) {
  BusWireSelectionState& b = BusWireSelection();
  // The row data is a position in the current order, not a slot; a position without a slot leaves
  // the selection alone.
  const int slot = BusWireAtPosition(static_cast<int>(data));
  if (slot < 0) return;
  b.currentBusWire = slot;
  // RememberedBusWireOf gives a reference, so this stores the choice for the next return to the
  // group.
  if (OrderedBusWireGroups() > 0) RememberedBusWireOf(b.currentGroup) = slot;
  ShowCurrentBusWire(dialog, 0);
}

void Init(HWND dialog) {
  SelectionDialog& d = D();
  // The descriptors must be complete before InitListControlColumns, which builds the columns from
  // them.
  d.groups = BusGroupListDesc("BusGroupSelect");
  d.wires = BusWireListDesc("BusWireSelect");
  LoadBusWireDialogBitmaps(Parts());
  d.groupList = InitListControlColumns(dialog, Resources(), &d.groups, kUserListIni);
  d.wireList = InitListControlColumns(dialog, Resources(), &d.wires, kUserListIni);
  FillBusWireGroupCombo(dialog);
  FillBusWireGroupList(d.groupList, &d.groups, BusWireSelection().currentGroup);
  RefillWires(dialog);
  ShowCurrentBusWire(dialog, 0);
  // The set is static and may still hold values of an earlier opening.
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  if (GetDlgItem(dialog, kListButton)) SetToolTipWindow(&d.tips, dialog, kListButton, 4609, 0);
}

}  // namespace

void WarnBusWireOrderInconsistent(HWND owner) {
  if (!BusWireOrderCheck() || IsBusWireOrderInconsistent() != 1) return;
  char first[256] = {}, second[256] = {};
  LoadStringA(Resources(), kOrderMessage, first, sizeof first);
  LoadStringA(Resources(), kOrderHint, second, sizeof second);
  // The two strings are joined here and go out under id -1, since the box takes only one id.
  const std::string text = std::string(first) + "\n" + second;
  StrovanBoxQuestion(owner, Resources(), -1, text.c_str(), 16, 0);
}

// Unlike SelectGroup this also refills the group list, as the groups themselves may have changed
// and not just the choice among them.
void RefreshBusWireSelectionDialog(HWND dialog) {
  ShowCurrentBusWire(dialog, 0);
  RefillWires(dialog);
  FillBusWireGroupList(D().groupList, &D().groups, BusWireSelection().currentGroup);
  FillBusWireGroupCombo(dialog);
  InvalidateRect(GetDlgItem(dialog, kGroupSample), nullptr, FALSE);
}

int ShowKorvezetekValasztBox(HWND owner, int* chosen) {
  BusWireSelectionState& b = BusWireSelection();
  if (chosen) b.currentBusWire = *chosen;
  GetCurrentBusWireIndex(-1);
  WarnBusWireOrderInconsistent(MainWindow());
  // Saved before the dialog starts, because its lists write into the shared state with every
  // selection and not only at OK.
  const int group = b.currentGroup;
  int remembered[kRememberedBusWires];
  memcpy(remembered, b.remembered, sizeof remembered);
  const INT_PTR answer = DialogBoxParamA(Resources(), "KorvezetekValasztBox", owner, KorvezetekValasztDlg, 0);
  // Cancel ends with 0 and a dialog that could not be opened gives -1 or 0, so both take the
  // restoring path below, and *chosen stays untouched.
  if (answer == 1) {
    if (chosen) *chosen = b.currentBusWire;
    return 1;
  }
  b.currentGroup = group;
  memcpy(b.remembered, remembered, sizeof remembered);
  // The index still follows the group last chosen in the dialog and has to be brought back to the
  // restored one.
  RebuildBusWireOrder();
  return 0;
}

}  // namespace buswires

using namespace buswires;

INT_PTR CALLBACK KorvezetekValasztDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SelectionDialog& d = D();
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (static_cast<int>(n->idFrom) == kGroupList)
        ListControlNotifySimple(dialog, kGroupList, n, &d.groups, SelectGroup, 0);
      else if (static_cast<int>(n->idFrom) == kBusWireList)
        ListControlNotifySimple(dialog, kBusWireList, n, &d.wires, SelectWire, 1);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The sample field is caught here because the common handler draws only the group list.
      if (item && static_cast<int>(item->CtlID) == kGroupSample) {
        FillBusWireGroupCombo(dialog);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == kListButton) {
        ShowKorvezetekListaBox(dialog);
        return TRUE;
      }
      break;
    default:
      break;
  }
  // Cancel, help, tooltips and the release at WM_DESTROY are settled in this call; its result
  // counts only when it returns true.
  INT_PTR result = FALSE;
  return HandleBusWireDialogMessage(dialog, message, wParam, lParam, Parts(), &result) ? result : FALSE;
}
