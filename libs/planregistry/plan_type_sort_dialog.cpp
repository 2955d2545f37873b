/*
 * Shows the plan type order in a dialog and lets the user change it by dragging rows, through a
 * second reorder dialog or by going back to the default. Both dialogs work directly on the shared
 * order of PlanTypes() through one list source, so each change takes effect in memory at once.
 * ShowPlanTypeSortDialog therefore copies the order before the dialog opens, and afterwards either
 * saves the differences from that copy or puts it back.
 */
#include "libs/planregistry/plan_type_sort_dialog.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/planregistry/plan_type_order.h"

namespace planregistry {

namespace {

OrderListView& OrderView() {
  static OrderListView view;
  return view;
}

constexpr int kList = 1651;
constexpr int kTogether = 32101, kSorting = 32102, kDefaultOrder = 32103, kHelpButton = 2082;
constexpr int kDefaultWidthsCommand = 1006;
constexpr int kHelpTopic = 206;
// The same two widths that SortList starts with; they are held separately because the list's own
// state can change while it is in use.
const int32_t kDefaultWidths[2] = {50, 264};

// Has to be set before the dialog is created: WM_INITDIALOG and the reorder command both read it.
HINSTANCE g_resources = nullptr;

ListControlDesc& SortList() {
  static ListControlDesc desc = {"PlanTypeSortList", 0, 2, 0, -1, 20221, kList, {1, 0}, {50, 264}, {50, 264}};
  return desc;
}

// The row's texts: "%i." and the name of the type at that position.
void OrderRowText(int row, int column, char* out, int size) {
  const PlanTypeOrder& order = PlanTypes();
  if (row < 0 || row >= kPlanTypeCount || size <= 0) {
    if (size > 0) out[0] = 0;
    return;
  }
  if (column == 0) {
    snprintf(out, static_cast<size_t>(size), "%i.", row + 1);
  } else {
    // The type at a position indexes the names, not the position itself: with types[0] equal to 3,
    // the first row shows "1." and names[3].
    const int type = order.types[row];
    snprintf(out, static_cast<size_t>(size), "%s", type >= 0 && type < kPlanTypeCount ? order.names[type] : "");
  }
}

int OrderSelected() { return PlanTypes().selected; }
void OrderSelect(int position) { PlanTypes().selected = position; }
// MovePlanType reports success as 0, while a list source expects true for a move that was made.
bool OrderMove(int position) { return MovePlanType(PlanTypes(), position) == 0; }

// The documentation module's plan type order of its batch runs.
OrderListSource& OrderSource() {
  static OrderListSource source = {&SortList(), kPlanTypeCount, OrderSelected, OrderSelect, OrderRowText, OrderMove};
  return source;
}

}  // namespace

INT_PTR CALLBACK TypeSortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OrderListView& d = OrderView();
  PlanTypeOrder& order = PlanTypes();
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, kTogether, order.ElrendezSzerel ? BST_CHECKED : BST_UNCHECKED);
      d.source = &OrderSource();
      InitOrderListView(d, dialog, g_resources);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        case kTogether:
          // The stored switch is turned first and the box then set from it, so the two agree
          // whether or not the button checks itself.
          order.ElrendezSzerel = order.ElrendezSzerel ? 0 : 1;
          CheckDlgButton(dialog, kTogether, order.ElrendezSzerel ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kSorting:
          RunOrderReorderDialog(dialog, g_resources, "TypeSortingBox", OrderSource());
          // Filled again whatever the reorder dialog returned, since its Cancel restores only the
          // selected position and the moves made in it remain. They are undone by cancelling this
          // dialog.
          FillOrderListView(d);
          return TRUE;
        case kDefaultOrder:
          ResetPlanTypeOrder(order);
          FillOrderListView(d);
          return TRUE;
        case kHelpButton:
          dialogmodule::OpenModuleHelpTopic(kHelpTopic);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kDefaultWidthsCommand) {
        if (d.list) SetListControlColumnWidths(d.list, SortList(), kDefaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return TRUE;
    default:
      return OrderListViewMessage(d, dialog, message, wParam, lParam, false);
  }
}

void ShowPlanTypeSortDialog(HWND owner, HINSTANCE resources) {
  g_resources = resources;
  LoadPlanTypeOrder();
  PlanTypeOrder& order = PlanTypes();
  // The copy covers the selected position as well, so merely selecting another row counts as a
  // difference. On OK the save then finds no changed key to write; on Cancel the old selection
  // comes back.
  const PlanTypeOrder kept = order;
  const INT_PTR result = DialogBoxParamA(resources, "TypeSortBox", owner, TypeSortDlgProc, 0);
  // Non-zero when the two are equal: an unchanged order is neither saved nor put back.
  if (IsDifferenceInThis(&kept, &order, static_cast<int>(sizeof order))) return;
  // Only OK gives 1. Cancel (0) and a dialog that could not be created (-1) both restore the copy.
  if (result == 1) SavePlanTypeOrder(kept);
  else order = kept;
}

}  // namespace planregistry
