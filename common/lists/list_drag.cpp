// Dragging rows inside a report list: the owner forwards its mouse moves, the row under the
// cursor is shown inverted, moving over the header or below the rows scrolls by one row, and the
// button release gives the row to drop on.
#include "common/lists/list_editors.h"
#include "common/lists/list_internal.h"

namespace {

struct DragState {
  HWND owner = nullptr;
  HWND list = nullptr;
  HDC dc = nullptr;  // the list's device context, NOT raster operation selected
  HCURSOR savedCursor = nullptr;
  RECT itemArea = {0, 0, 0, 0};  // client area below the header
  int rowsPerPage = 0;
  int rowCount = 0;
  bool active = false;
  bool frameShown = false;
  RECT frame = {0, 0, 0, 0};
  bool noDropShown = false;
  int dropTarget = -1;
  HCURSOR dragCursor = nullptr;
  HCURSOR noDropCursors[2] = {nullptr, nullptr};
};

DragState& Drag() {
  static DragState state;
  return state;
}

void ShowNoDropCursor(int variant) {
  DragState& d = Drag();
  if (d.noDropShown) return;
  SetCursor(d.noDropCursors[variant == 1 ? 1 : 0]);
  d.noDropShown = true;
}

void ScrollOneRow(int direction) {
  DragState& d = Drag();
  EraseListDragRect();
  ListView_Scroll(d.list, 0, direction * common::lists::RowHeight(d.list));
}

}  // namespace

void SetListDragCursors(HCURSOR dragCursor, HCURSOR noDropCursor0, HCURSOR noDropCursor1) {
  DragState& d = Drag();
  d.dragCursor = dragCursor;
  d.noDropCursors[0] = noDropCursor0;
  d.noDropCursors[1] = noDropCursor1;
}

void ListControlBeginDrag(HWND owner, HWND list) {
  DragState& d = Drag();
  if (d.active) ListControlDragEnd();
  d.owner = owner;
  d.list = list;
  d.dc = GetDC(list);
  SetROP2(d.dc, R2_NOT);
  d.savedCursor = GetCursor();
  GetClientRect(list, &d.itemArea);
  RECT first;
  if (ListView_GetItemRect(list, ListView_GetTopIndex(list), &first, LVIR_BOUNDS)) d.itemArea.top = first.top;
  d.rowsPerPage = ListView_GetCountPerPage(list);
  d.rowCount = ListView_GetItemCount(list);
  SetCursor(d.dragCursor);
  SetCapture(GetParent(list));
  d.active = true;
  d.frameShown = false;
  d.noDropShown = false;
  d.dropTarget = -1;
}

void ListControlDragMove(WPARAM keyState, LPARAM position, int variant) {
  DragState& d = Drag();
  if (!d.active) return;
  d.dropTarget = -1;
  if (keyState != MK_LBUTTON && keyState != MK_RBUTTON) {
    ListControlDragEnd();
    return;
  }
  POINT point = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  MapWindowPoints(d.owner, d.list, &point, 1);
  const RECT& area = d.itemArea;
  if (point.x < area.left) return;
  bool across = point.x < area.right;
  int top = ListView_GetTopIndex(d.list);
  if (across && point.y < area.top) {
    if (top != 0) ScrollOneRow(-1);
    return;
  }
  if (across && point.y >= area.bottom) {
    int lastVisible = top + d.rowsPerPage;
    if (lastVisible > d.rowCount) lastVisible = d.rowCount;
    if (lastVisible != d.rowCount) ScrollOneRow(1);
    return;
  }
  if (across) {
    if (d.noDropShown) {
      SetCursor(d.dragCursor);
      d.noDropShown = false;
    }
    for (int row = top; row <= top + d.rowsPerPage && row < d.rowCount; ++row) {
      RECT rect;
      if (!ListView_GetItemRect(d.list, row, &rect, LVIR_BOUNDS) || !PtInRect(&rect, point)) continue;
      d.dropTarget = row;
      EraseListDragRect();
      InvertRect(d.dc, &rect);
      d.frame = rect;
      d.frameShown = true;
      return;
    }
  }
  ShowNoDropCursor(variant);
  EraseListDragRect();
}

int ListControlDragEnd(void) {
  DragState& d = Drag();
  if (!d.active) return -1;
  EraseListDragRect();
  ReleaseDC(d.list, d.dc);
  d.dc = nullptr;
  ReleaseCapture();
  if (d.noDropShown) SetCursor(d.savedCursor);
  d.noDropShown = false;
  d.active = false;
  return d.dropTarget;
}

void EraseListDragRect(void) {
  DragState& d = Drag();
  if (!d.frameShown) return;
  InvertRect(d.dc, &d.frame);
  d.frameShown = false;
}

int IsListControlDragActive(void) { return Drag().active ? 1 : 0; }
