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

constexpr int kList = 1651;
constexpr int kTogether = 32101, kSorting = 32102, kDefaultOrder = 32103, kHelpButton = 2082;
constexpr int kDefaultWidthsCommand = 1006;
constexpr int kHelpTopic = 206;
const int32_t kDefaultWidths[2] = {50, 264};

HINSTANCE g_resources = nullptr;

ListControlDesc& SortList() {
  static ListControlDesc desc = {"PlanTypeSortList", 0, 2, 0, -1, 20221, kList, {1, 0}, {50, 264}, {50, 264}};
  return desc;
}

struct SortDialog {
  HWND list = nullptr;
};

SortDialog& Outer() {
  static SortDialog d;
  return d;
}
SortDialog& Inner() {
  static SortDialog d;
  return d;
}

void Fill(SortDialog& d) {
  if (d.list) ListControlResetItems(d.list, &SortList(), kPlanTypeCount, PlanTypes().selected);
}

// The row's texts: "%i." and the name of the type at that position.
void RowText(int row, int column, char* out, int size) {
  const PlanTypeOrder& order = PlanTypes();
  if (row < 0 || row >= kPlanTypeCount || size <= 0) {
    if (size > 0) out[0] = 0;
    return;
  }
  if (column == 0) {
    snprintf(out, static_cast<size_t>(size), "%i.", row + 1);
  } else {
    const int type = order.types[row];
    snprintf(out, static_cast<size_t>(size), "%s", type >= 0 && type < kPlanTypeCount ? order.names[type] : "");
  }
}

// A chosen position: selected (outer dialog) or the selected type moved there (inner dialog).
void Choose(SortDialog& d, int position, bool move) {
  if (position < 0 || position >= kPlanTypeCount) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  PlanTypeOrder& order = PlanTypes();
  if (!move) {
    order.selected = position;
    return;
  }
  if (position != order.selected) {
    MovePlanType(order, position);
    Fill(d);
  }
}

// A row dropped on in "TypeSortBox": the selected type moves to that position (a beep below the
// eight rows); the list is filled again.
void DropSortedType(SortDialog& d) {
  const int target = ListControlDragEnd();
  if (target < 0) return;
  if (target >= kPlanTypeCount) {
    MessageBeep(MB_ICONEXCLAMATION);
    return;
  }
  if (target == PlanTypes().selected) return;
  MovePlanType(PlanTypes(), target);
  Fill(d);
}

INT_PTR ListMessage(SortDialog& d, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, bool move) {
  switch (message) {
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kList) return FALSE;
      // Only the outer dialog's rows are dragged; the inner one moves a type at each choice.
      if (nm->code == LVN_BEGINDRAG && !move) {
        ListControlBeginDrag(dialog, nm->hwndFrom);
        return TRUE;
      }
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText)
          RowText(info->item.iItem, info->item.iSubItem, info->item.pszText, info->item.cchTextMax);
      } else if (nm->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED)) Choose(d, change->iItem, move);
      } else if (nm->code == NM_DBLCLK) {
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kList)) return FALSE;
      ReadListColumnWidths(item, &SortList());
      const ListRowColours colours = {RGB(0, 0, 127), RGB(127, 127, 127), 0};
      DrawListControlItemColoured(item, d.list, &SortList(), 1, &colours);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
      if (!IsListControlDragActive()) return FALSE;
      DropSortedType(d);
      return TRUE;
    case WM_DESTROY:
      if (IsListControlDragActive()) ListControlDragEnd();
      CloseListControl(&d.list, &SortList(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

void InitList(SortDialog& d, HWND dialog) {
  SetDlgSysMenu(dialog);
  d.list = InitListControlColumns(dialog, g_resources, &SortList(), kUserListIni);
  Fill(d);
}

}  // namespace

INT_PTR CALLBACK TypeSortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SortDialog& d = Outer();
  PlanTypeOrder& order = PlanTypes();
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, kTogether, order.ElrendezSzerel ? BST_CHECKED : BST_UNCHECKED);
      InitList(d, dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        case kTogether:
          order.ElrendezSzerel = order.ElrendezSzerel ? 0 : 1;
          CheckDlgButton(dialog, kTogether, order.ElrendezSzerel ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kSorting:
          DialogBoxParamA(g_resources, "TypeSortingBox", dialog, TypeSortingDlgProc, 0);
          Fill(d);
          return TRUE;
        case kDefaultOrder:
          ResetPlanTypeOrder(order);
          Fill(d);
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
      return ListMessage(d, dialog, message, wParam, lParam, false);
  }
}

INT_PTR CALLBACK TypeSortingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SortDialog& d = Inner();
  static int keptSelection = 0;
  switch (message) {
    case WM_INITDIALOG:
      keptSelection = PlanTypes().selected;
      InitList(d, dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // Cancel gives back only the selected position; the outer dialog's cancel the whole order.
        if (LOWORD(wParam) == IDCANCEL) PlanTypes().selected = keptSelection;
        EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
        return TRUE;
      }
      return FALSE;
    default:
      return ListMessage(d, dialog, message, wParam, lParam, true);
  }
}

void ShowPlanTypeSortDialog(HWND owner, HINSTANCE resources) {
  g_resources = resources;
  LoadPlanTypeOrder();
  PlanTypeOrder& order = PlanTypes();
  const PlanTypeOrder kept = order;
  const INT_PTR result = DialogBoxParamA(resources, "TypeSortBox", owner, TypeSortDlgProc, 0);
  // Non-zero when the two are equal: an unchanged order is neither saved nor put back.
  if (IsDifferenceInThis(&kept, &order, static_cast<int>(sizeof order))) return;
  if (result == 1) SavePlanTypeOrder();
  else order = kept;
}

}  // namespace planregistry
