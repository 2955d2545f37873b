// Keyboard handling of dialogs: IsDialogMessage (Tab and Shift+Tab through the tab stops,
// arrow keys through a group, Enter for the focused or default push button, Escape for
// Cancel), the tab and group order, and focus moves as the dialog manager makes them.

#include <vector>

#include "ctl_internal.h"
#include "dlg_internal.h"
#include "standin/user_internal.h"

namespace standin::dlg {
namespace {

bool Usable(HWND w) {
  return (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(w);
}

// The dialog's controls in tab order: creation order, descending into child windows that
// carry WS_EX_CONTROLPARENT (and child dialogs).
void Collect(HWND parent, std::vector<HWND>* out) {
  for (HWND w : standin::user::Children(parent)) {
    out->push_back(w);
    if ((GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) || (IsDialog(w) && (GetWindowLongA(w, GWL_STYLE) & WS_CHILD)))
      Collect(w, out);
  }
}

bool IsContainer(HWND w) {
  return (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) || (IsDialog(w) && (GetWindowLongA(w, GWL_STYLE) & WS_CHILD));
}

// The control of the dialog that holds w (w itself, or its ancestor just below the dialog level
// that the tab order knows, e.g. a combo box for its edit part).
HWND Owning(HWND dialog, const std::vector<HWND>& all, HWND w) {
  for (HWND at = w; at && at != dialog; at = GetParent(at))
    for (HWND c : all)
      if (c == at) return c;
  return nullptr;
}

}  // namespace

void FocusControl(HWND control) {
  if (!IsWindow(control)) return;
  if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
  SetFocus(control);
}

// A person reaches the control they see: the dialog's own control of that id, unless it is
// hidden or disabled and a page inside the dialog (a tab page, a child dialog) shows a usable one
// of the same id.
HWND FindControl(HWND dialog, int id) {
  HWND direct = GetDlgItem(dialog, id);
  if (direct && Usable(direct)) return direct;
  std::vector<HWND> all;
  Collect(dialog, &all);
  HWND first = nullptr;
  for (HWND w : all)
    if (GetDlgCtrlID(w) == id && (GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) {
      if (w != direct && Usable(w)) return w;
      if (!first) first = w;
    }
  return direct ? direct : first;
}

}  // namespace standin::dlg

using namespace standin;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> all;
  dlg::Collect(dialog, &all);
  std::vector<HWND> stops;
  for (HWND w : all)
    if (!dlg::IsContainer(w) && (GetWindowLongA(w, GWL_STYLE) & WS_TABSTOP) && dlg::Usable(w)) stops.push_back(w);
  if (stops.empty()) return control;
  HWND at = control ? dlg::Owning(dialog, all, control) : nullptr;
  if (!at) return previous ? stops.back() : stops.front();
  // Position of the control in the whole order, so a control without WS_TABSTOP still has a
  // place to go on from.
  size_t pos = 0;
  while (pos < all.size() && all[pos] != at) ++pos;
  if (!previous) {
    for (size_t k = 1; k <= all.size(); ++k) {
      HWND w = all[(pos + k) % all.size()];
      for (HWND s : stops)
        if (s == w) return w;
    }
  } else {
    for (size_t k = 1; k <= all.size(); ++k) {
      HWND w = all[(pos + all.size() - k) % all.size()];
      for (HWND s : stops)
        if (s == w) return w;
    }
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!control) {
    std::vector<HWND> all;
    dlg::Collect(dialog, &all);
    for (HWND w : all)
      if (dlg::Usable(w)) return w;
    return nullptr;
  }
  HWND parent = GetParent(control);
  std::vector<HWND> siblings = standin::user::Children(parent);
  size_t me = 0;
  while (me < siblings.size() && siblings[me] != control) ++me;
  if (me == siblings.size()) return control;
  size_t start = me;
  while (start > 0 && !(GetWindowLongA(siblings[start], GWL_STYLE) & WS_GROUP)) --start;
  size_t end = me + 1;
  while (end < siblings.size() && !(GetWindowLongA(siblings[end], GWL_STYLE) & WS_GROUP)) ++end;
  size_t n = end - start;
  for (size_t k = 1; k < n; ++k) {
    size_t i = previous ? start + (me - start + n - k) % n : start + (me - start + k) % n;
    if (dlg::Usable(siblings[i])) return siblings[i];
  }
  return control;
}

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!dialog || !msg || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    LRESULT code = SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) {
      HWND focus = GetFocus();
      switch (msg->wParam) {
        case VK_TAB: {
          if (code & DLGC_WANTTAB) break;
          HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
          if (next) dlg::FocusControl(next);
          return TRUE;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          if (!focus) return TRUE;
          HWND next = GetNextDlgGroupItem(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
          if (next && next != focus) {
            dlg::FocusControl(next);
            if (ctl::KindOf(next) == ctl::Kind::Button &&
                (GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
              SendMessageA(next, BM_CLICK, 0, 0);
          }
          return TRUE;
        }
        case VK_RETURN: {
          int id = IDOK;
          LRESULT focusCode = focus ? SendMessageA(focus, WM_GETDLGCODE, 0, 0) : 0;
          if (focus && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            id = GetDlgCtrlID(focus);
          } else {
            LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
            if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
          }
          HWND button = GetDlgItem(dialog, id);
          if (button && !IsWindowEnabled(button)) {
            ctl::Beep();
            return TRUE;
          }
          SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
          return TRUE;
        }
        case VK_ESCAPE: dlg::CancelAsEscape(dialog); return TRUE;
        default: break;
      }
    }
  }
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

namespace standin::dlg {

void CancelAsEscape(HWND dialog) {
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel && !IsWindowEnabled(cancel)) {
    ctl::Beep();
    return;
  }
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

void PumpPending(HWND dialog) {
  // Bounded, so a window that invalidates itself while painting cannot hold the script.
  for (int n = 0; n < 100000; ++n) {
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) return;
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    if (!IsWindow(dialog) || !IsDialogMessageA(dialog, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
}

}  // namespace standin::dlg
