// An order in a list view, its reorder dialog and a hosted dragging list (see order_list.h).
#include "libs/planregistry/order_list.h"

#include <stdio.h>

#include <hubrix/messages.h>

#include "common/lists/list_editors.h"

namespace planregistry {
namespace {

// The view of the reorder dialog is kept apart from the hosted one below, because the reorder
// dialog runs on top of its owner: with one shared view, its WM_INITDIALOG would replace the list
// handle of a list still on screen underneath.
OrderListView& ReorderView() {
  static OrderListView d;
  return d;
}
OrderListView& HostedView() {
  static OrderListView d;
  return d;
}

// Set by RunOrderReorderDialog before the dialog starts and read in WM_INITDIALOG, since the
// dialog itself is started with a parameter of 0.
HINSTANCE& OrderListResources() {
  static HINSTANCE resources = nullptr;
  return resources;
}

}  // namespace

// Does nothing until both the list and its source are set. Only the row count and the selected
// position are handed over here; the texts are fetched later through rowText, when the list asks
// with LVN_GETDISPINFOA.
void FillOrderListView(OrderListView& d) {
  if (d.list && d.source) ListControlResetItems(d.list, d.source->desc, d.source->count, d.source->selected());
}

namespace {

// A chosen position: selected (a dragging list) or the selected entry moved there (the reorder
// dialog).
void ChooseOrderRow(OrderListView& d, int position, bool move) {
  const OrderListSource& s = *d.source;
  if (position < 0 || position >= s.count) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  if (!move) {
    s.select(position);
    return;
  }
  // A selection made while the list is filled again can come back here as LVN_ITEMCHANGED. By then
  // the move has made the target the selected position, so this test ends the chain. With position
  // 2 selected, choosing 5 moves once, and a repeated 5 does nothing.
  if (position != s.selected()) {
    s.move(position);
    FillOrderListView(d);
  }
}

// A row dropped on: the selected entry moves to that position (a beep below the rows); the list is
// filled again.
void DropOrderRow(OrderListView& d) {
  // The drag is ended before any test, so that each outcome leaves it finished. A negative target
  // drops nothing and stays silent. The dragged row needs no index of its own: pressing the button
  // on it had already made it the selected one.
  const int target = ListControlDragEnd();
  const OrderListSource& s = *d.source;
  if (target < 0) return;
  if (target >= s.count) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  if (target == s.selected()) return;
  s.move(target);
  FillOrderListView(d);
}

}  // namespace

INT_PTR OrderListViewMessage(OrderListView& d, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, bool move) {
  // Messages can reach the dialog procedure before WM_INITDIALOG has set a source, and everything
  // below dereferences it.
  if (!d.source) return FALSE;
  const OrderListSource& s = *d.source;
  switch (message) {
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != s.desc->control_id) return FALSE;
      // Only a dragging list's rows are dragged; the reorder dialog moves an entry at each choice.
      if (nm->code == LVN_BEGINDRAG && !move) {
        ListControlBeginDrag(dialog, nm->hwndFrom);
        return TRUE;
      }
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText)
          s.rowText(info->item.iItem, info->item.iSubItem, info->item.pszText, info->item.cchTextMax);
      } else if (nm->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // One click on another row reports both the row that loses the selection and the row that
        // gains it; only the change from unselected to selected counts as a choice.
        if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED)) ChooseOrderRow(d, change->iItem, move);
      } else if (nm->code == NM_DBLCLK) {
        // Posted rather than handled at once, so that the list finishes its own double-click
        // handling before the dialog closes.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(s.desc->control_id)) return FALSE;
      ReadListColumnWidths(item, s.desc);
      const ListRowColours colours = {RGB(0, 0, 127), RGB(127, 127, 127), 0};
      DrawListControlItemColoured(item, d.list, s.desc, 1, &colours);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
      if (!IsListControlDragActive()) return FALSE;
      DropOrderRow(d);
      return TRUE;
    case WM_DESTROY:
      // A drag still running when the dialog goes is ended and its target dropped: nothing moves.
      if (IsListControlDragActive()) ListControlDragEnd();
      CloseListControl(&d.list, s.desc, kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

void InitOrderListView(OrderListView& d, HWND dialog, HINSTANCE resources) {
  SetDlgSysMenu(dialog);
  d.list = InitListControlColumns(dialog, resources, d.source->desc, kUserListIni);
  FillOrderListView(d);
}

namespace {

struct ReorderDialogRun {
  const OrderListSource* source = nullptr;
  int keptSelection = 0;
};
ReorderDialogRun& ReorderRun() {
  static ReorderDialogRun run;
  return run;
}

}  // namespace

INT_PTR CALLBACK TypeSortingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OrderListView& d = ReorderView();
  ReorderDialogRun& run = ReorderRun();
  switch (message) {
    case WM_INITDIALOG:
      d.source = run.source;
      if (!d.source) return TRUE;
      run.keptSelection = d.source->selected();
      InitOrderListView(d, dialog, OrderListResources());
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // Cancel gives back only the selected position; the outer dialog's cancel the whole order.
        if (LOWORD(wParam) == IDCANCEL && d.source) d.source->select(run.keptSelection);
        EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
        return TRUE;
      }
      return FALSE;
    default:
      return OrderListViewMessage(d, dialog, message, wParam, lParam, true);
  }
}

// Only the address of the source is kept, so the source must live as long as the dialog. A second
// hosted list would take over the same view, so one can be used at a time.
void InitOrderList(HWND dialog, HINSTANCE resources, const OrderListSource& source) {
  OrderListView& d = HostedView();
  d.source = &source;
  InitOrderListView(d, dialog, resources);
}

void RefillOrderList() { FillOrderListView(HostedView()); }

void ResetOrderListWidths(const int32_t* widths) {
  const OrderListView& d = HostedView();
  if (d.list && d.source && widths) SetListControlColumnWidths(d.list, *d.source->desc, widths);
}

INT_PTR OrderListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return OrderListViewMessage(HostedView(), dialog, message, wParam, lParam, false);
}

// Source and resources travel through statics, so the call cannot be nested. The moves are made in
// the source while the dialog runs, whatever the result. DialogBoxParamA gives -1 when the dialog
// cannot be created, so a caller has to compare with 1 and not just test for non-zero.
INT_PTR RunOrderReorderDialog(HWND owner, HINSTANCE resources, const char* templateName,
                                 const OrderListSource& source) {
  OrderListResources() = resources;
  ReorderRun().source = &source;
  const INT_PTR result = DialogBoxParamA(resources, templateName, owner, TypeSortingDlgProc, 0);
  ReorderRun().source = nullptr;
  return result;
}

}  // namespace planregistry
