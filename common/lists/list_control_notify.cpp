// The common WM_NOTIFY handlers of the report lists: they turn list notifications into calls of
// the dialog's callbacks.
#include "common/lists/list_control.h"

#include <string.h>

#include "common/lists/list_editors.h"
#include "common/lists/list_internal.h"

namespace {

using common::lists::RedrawRow;

// Key data of LVN_KEYDOWN: the scan code with the extended-key flag of the editing block's
// Delete and Insert keys (no repeat), and the scan code of "A".
constexpr UINT kDeleteKeyData = 0x153;
constexpr UINT kInsertKeyData = 0x152;
constexpr UINT kKeyAData = 30;

bool ForDescriptor(int controlId, const NMHDR* notification, const ListControlDesc* desc) {
  return notification && desc && controlId == desc->control_id;
}

bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0; }

bool IsKeyA(const NMHDR* notification) {
  if (notification->code != LVN_KEYDOWN) return false;
  const NMLVKEYDOWN* key = reinterpret_cast<const NMLVKEYDOWN*>(notification);
  return key->wVKey == 'A' && key->flags == kKeyAData;
}

}  // namespace

int ListControlNotify(HWND dialog, int controlId, const NMHDR* notification, ListControlDesc* desc,
                      ListSelectCallback onSelect, ListDialogCallback onDelete, ListDialogCallback onInsert,
                      ListDialogCallback onDoubleClick, ListDialogCallback onRightClick, int dragAllowed) {
  if (!ForDescriptor(controlId, notification, desc)) return 0;
  switch (notification->code) {
    case LVN_ITEMCHANGED: {
      const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(notification);
      if (change->uNewState == (LVIS_SELECTED | LVIS_FOCUSED)) {
        desc->current_item = change->iItem;
        if (onSelect) onSelect(dialog, change->lParam);
      }
      break;
    }
    case LVN_KEYDOWN: {
      const NMLVKEYDOWN* key = reinterpret_cast<const NMLVKEYDOWN*>(notification);
      if (key->wVKey == VK_DELETE && key->flags == kDeleteKeyData && onDelete) onDelete(dialog);
      if (key->wVKey == VK_INSERT && key->flags == kInsertKeyData && onInsert) onInsert(dialog);
      break;
    }
    case LVN_BEGINDRAG:
    case LVN_BEGINRDRAG:
      if (dragAllowed) {
        ListControlBeginDrag(dialog, notification->hwndFrom);
        return 1;
      }
      break;
    case NM_RCLICK:
      if (onRightClick) onRightClick(dialog);
      break;
    case NM_DBLCLK:
      if (onDoubleClick) {
        common::lists::SetHostFlag(0x200);
        onDoubleClick(dialog);
        RedrawRow(notification->hwndFrom, desc->current_item);
      }
      break;
    default: break;
  }
  return 0;
}

int ListControlNotifySimple(HWND dialog, int controlId, const NMHDR* notification, ListControlDesc* desc,
                            ListSelectCallback onSelect, int okOnDoubleClick) {
  if (!ForDescriptor(controlId, notification, desc)) return 0;
  if (notification->code == LVN_ITEMCHANGING && onSelect) {
    const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(notification);
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    bool becomesSelected = change->uOldState == 0 && (change->uNewState & LVIS_SELECTED);
    bool staysCurrent = (change->uOldState & both) == both && (change->uNewState & both) == both;
    if (becomesSelected || staysCurrent) onSelect(dialog, change->lParam);
  } else if (notification->code == NM_DBLCLK && okOnDoubleClick) {
    PostDialogOk(dialog);
  }
  return 0;
}

void PostDialogOk(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); }

LVHITTESTINFO ListHitAtCursor(HWND list, POINT* at) {
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(list, &cursor);
  if (at) *at = cursor;
  LVHITTESTINFO hit;
  memset(&hit, 0, sizeof hit);
  hit.pt = cursor;
  ListView_SubItemHitTest(list, &hit);
  return hit;
}

int IsListControlCtrlA(int controlId, const NMHDR* notification, const ListControlDesc* desc) {
  return ForDescriptor(controlId, notification, desc) && ControlHeld() && IsKeyA(notification) ? 1 : 0;
}

int ListControlCtrlA(int controlId, const NMHDR* notification, HWND list, ListControlDesc* desc, int selectFlag) {
  if (!IsListControlCtrlA(controlId, notification, desc)) return 0;
  if (selectFlag) ListControlSelectAll(list, desc);
  return 1;
}

int ListControlCtrlASelect(HWND dialog, int controlId, const NMHDR* notification, HWND list, ListControlDesc* desc,
                           ListSelectCallback onSelect) {
  if (!ForDescriptor(controlId, notification, desc) || !ControlHeld()) return 0;
  if (IsKeyA(notification)) {
    ListControlSelectAll(list, desc);
    return 1;
  }
  if (notification->code == LVN_ITEMCHANGING && onSelect) {
    const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(notification);
    if (change->uNewState == LVIS_SELECTED) {
      int previous = desc->current_item;
      desc->current_item = change->iItem;
      RedrawRow(list, previous);
    }
    RedrawRow(list, change->iItem);
    onSelect(dialog, change->lParam);
  }
  return 0;
}
