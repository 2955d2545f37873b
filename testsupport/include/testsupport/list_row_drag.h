// A row of a dialog's list view dragged as the user drags it: the begin-drag notification, a move
// over the target row and the button let go there, or over the dialog's corner, outside the list.
#pragma once

#include <string.h>

#include <commctrl.h>
#include <standin/ui_script.h>
#include <windows.h>

namespace testsupport {

// toRow -1: dropped outside the list.
inline standin::ui::ControlAction DragListRow(int listControl, int row, int toRow) {
  return standin::ui::RunCode([listControl, row, toRow](HWND dialog) {
    HWND list = GetDlgItem(dialog, listControl);
    NMLISTVIEW begin;
    memset(&begin, 0, sizeof begin);
    begin.hdr.hwndFrom = list;
    begin.hdr.idFrom = static_cast<UINT_PTR>(listControl);
    begin.hdr.code = LVN_BEGINDRAG;
    begin.iItem = row;
    SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(listControl), reinterpret_cast<LPARAM>(&begin));
    if (toRow < 0) {
      SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
      return;
    }
    SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(toRow), FALSE);
    RECT to{};
    to.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(toRow), reinterpret_cast<LPARAM>(&to));
    POINT at{to.left + 4, (to.top + to.bottom) / 2};
    MapWindowPoints(list, dialog, &at, 1);
    SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  });
}

}  // namespace testsupport
