// The modeless field-groups dialog "FieldGroupDlg": a small tree-like list of the project's field
// groups from which the user picks the group that every field list and walk then shows.
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/lists/field_groups.h"
#include "records/project_settings_record.h"

using namespace common::fieldgroups;

namespace {

constexpr int kListId = 2025;
constexpr int kFrameId = 1651;

constexpr int32_t kDefaultWidths[3] = {45, 120, 211};

struct GroupDialogState {
  ListControlDesc desc = MakeFieldListDescriptor("FieldGroups", 3, 990, kListId, kDefaultWidths);
  ListDefaultWidths defaults;
  HWND window = nullptr;
  HWND list = nullptr;
  FieldGroupChosenCallback chosen = nullptr;
  FieldGroupBitmaps bitmaps;
  bool bitmapsLoaded = false;
  bool filling = false;  // the list is being filled: its selection changes are not the user's
};

GroupDialogState& D() {
  static GroupDialogState state;
  return state;
}

void Refill() {
  GroupDialogState& d = D();
  d.filling = true;
  FillFieldGroupDialogList(d.list, &d.desc);
  d.filling = false;
}

void OnRowSelected(HWND dialog, LPARAM data) {
  if (D().filling) return;
  OnFieldGroupChosen(dialog, data);
}

INT_PTR CALLBACK FieldGroupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  GroupDialogState& d = D();
  switch (message) {
    case WM_INITDIALOG:
      d.window = dialog;
      d.defaults.Keep(dialog, d.desc);
      d.list = InitListControlColumns(dialog, common::Module().resources, &d.desc, kUserListIni);
      Refill();
      return TRUE;
    case WM_MEASUREITEM: {
      // The pictures come with the list's first measure; a row is as high as the highest one.
      if (!d.bitmapsLoaded) {
        LoadFieldGroupBitmaps(&d.bitmaps);
        d.bitmapsLoaded = true;
      }
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m && static_cast<int>(m->CtlID) == kListId) {
        int height = 16;
        for (const SIZE& s : d.bitmaps.sizes) height = std::max(height, static_cast<int>(s.cy));
        m->itemHeight = static_cast<UINT>(height + 2);
      }
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawFieldGroupItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), &d.desc, &d.bitmaps);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      ListControlNotify(dialog, static_cast<int>(nm->idFrom), nm, &d.desc, OnRowSelected, nullptr, nullptr,
                        PostDialogOk, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      return d.defaults.OnSysCommand(wParam, d.list, d.desc) ? TRUE : FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(dialog);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      CloseListControl(&d.list, &d.desc, kUserListIni);
      DeleteFieldGroupBitmaps(&d.bitmaps);
      d.bitmapsLoaded = false;
      d.chosen = nullptr;
      d.window = nullptr;
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

namespace common::fieldgroups {
HWND FieldGroupDialogWindow() { return D().window; }
}  // namespace common::fieldgroups

void ShowFieldGroupDialog(HWND owner, FieldGroupChosenCallback chosen) {
  GroupDialogState& d = D();
  if (d.window) {
    RebuildFieldGroupOrder();
    Refill();
    return;
  }
  d.chosen = chosen;
  CreateDialogParamA(common::Module().resources, "FieldGroupDlg", owner, FieldGroupDialogProc, 0);
}

void CloseFieldGroupDialog(void) {
  if (D().window) DestroyWindow(D().window);
}

void PlaceFieldGroupDialog(HWND window, int controlId, HWND dialog) {
  HWND control = GetDlgItem(window, controlId);
  if (!window || !control || !dialog) return;
  RECT c, w, own;
  GetWindowRect(control, &c);
  GetWindowRect(window, &w);
  GetWindowRect(dialog, &own);
  const int width = own.right - own.left;
  const int height = c.bottom - c.top;
  int left = w.left - width;
  // No room on the left of the window: the window moves right to make it.
  const int screenLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
  if (left < screenLeft) {
    const int shift = screenLeft - left;
    SetWindowPos(window, nullptr, w.left + shift, w.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    left = screenLeft;
  }
  MoveDialogBoxToPoint_EX(dialog, left, c.top, width, height);
  // The frame and the list follow the new height.
  RECT client;
  GetClientRect(dialog, &client);
  if (HWND frame = GetDlgItem(dialog, kFrameId))
    SetWindowPos(frame, nullptr, 2, 2, client.right - 4, client.bottom - 4, SWP_NOZORDER);
  if (HWND list = GetDlgItem(dialog, kListId))
    SetWindowPos(list, nullptr, 6, 8, client.right - 12, client.bottom - 14, SWP_NOZORDER);
}

void OnFieldGroupChosen(HWND dialog, LPARAM itemData) {
  if (itemData >= kHeaderBase || itemData < 0) {
    MessageBeep(0);
    return;
  }
  int group = kAllGroups;
  if (itemData == kNoGroup) {
    group = kNoGroup;
  } else if (itemData >= 1 && itemData <= kGroupSlots) {
    const int slot = Groups().groupAt[itemData];
    if (slot < 0) {
      MessageBeep(0);
      return;
    }
    group = slot + 1;
  }
  SetSelectedGroup(group);
  if (ProjectSettingsRecord* s = common::Module().settings) s->change_marker = 1;
  if (D().chosen) D().chosen(dialog, itemData);
}
