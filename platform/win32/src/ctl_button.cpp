// The "BUTTON" class: push buttons, default push buttons, check boxes (plain, automatic and
// three-state), radio buttons (plain and automatic, with the group rule), group boxes and
// owner-drawn buttons. A click is a mouse press and release over the button: it takes the
// focus, an automatic button changes its own state, and the parent gets BN_CLICKED.

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

struct ButtonState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;
  HFONT font = nullptr;
  HANDLE bitmap = nullptr;
  HANDLE icon = nullptr;
};

UINT TypeOf(HWND hwnd) { return static_cast<UINT>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool IsCheckType(UINT type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
         type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void SetCheck(HWND hwnd, ButtonState* s, UINT state) {
  UINT type = TypeOf(hwnd);
  if (!IsCheckType(type)) return;
  if (state == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) state = BST_CHECKED;
  if (state > BST_INDETERMINATE) state = BST_CHECKED;
  s->check = state;
  // A checked radio button is the group's tab stop, as Windows keeps it.
  if (IsRadio(type)) {
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    SetWindowLongA(hwnd, GWL_STYLE, state ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
  Redraw(hwnd);
}

// The other automatic radio buttons of the button's group lose their check. A group runs from
// a sibling with WS_GROUP up to the next one, in creation (tab) order.
void UncheckGroup(HWND hwnd) {
  HWND start = hwnd;
  while (!(GetWindowLongA(start, GWL_STYLE) & WS_GROUP)) {
    HWND prev = GetWindow(start, GW_HWNDPREV);
    if (!prev) break;
    start = prev;
  }
  for (HWND w = start; w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w != start && (GetWindowLongA(w, GWL_STYLE) & WS_GROUP)) break;
    if (w != hwnd && KindOf(w) == Kind::Button && TypeOf(w) == BS_AUTORADIOBUTTON)
      SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// What the release of a press does: the automatic types change state, then BN_CLICKED.
void Clicked(HWND hwnd, ButtonState* s) {
  switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX: SetCheck(hwnd, s, s->check ? BST_UNCHECKED : BST_CHECKED); break;
    case BS_AUTO3STATE:
      SetCheck(hwnd, s, s->check == BST_UNCHECKED ? BST_CHECKED
                        : s->check == BST_CHECKED ? BST_INDETERMINATE
                                                  : BST_UNCHECKED);
      break;
    case BS_AUTORADIOBUTTON:
      SetCheck(hwnd, s, BST_CHECKED);
      UncheckGroup(hwnd);
      break;
    default: break;
  }
  NotifyCommand(hwnd, BN_CLICKED);
}

void SetPushed(HWND hwnd, ButtonState* s, bool pushed) {
  if (s->pushed == pushed) return;
  s->pushed = pushed;
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  if ((style & BS_NOTIFY) || TypeOf(hwnd) == BS_OWNERDRAW) NotifyCommand(hwnd, pushed ? BN_HILITE : BN_UNHILITE);
  Redraw(hwnd);
}

LRESULT DlgCode(HWND hwnd) {
  switch (TypeOf(hwnd)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
    case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ButtonState* s = StateOf<ButtonState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  UINT type = TypeOf(hwnd);
  switch (msg) {
    case WM_NCCREATE:
      AttachState<ButtonState>(hwnd);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY:
      DetachState<ButtonState>(hwnd);
      return 0;
    case BM_GETCHECK: return IsCheckType(type) ? s->check : 0;
    case BM_SETCHECK: SetCheck(hwnd, s, static_cast<UINT>(wParam)); return 0;
    case BM_GETSTATE:
      return (IsCheckType(type) ? s->check : 0) | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    case BM_SETSTATE: SetPushed(hwnd, s, wParam != 0); return 0;
    case BM_SETSTYLE: {
      LONG style = GetWindowLongA(hwnd, GWL_STYLE);
      SetWindowLongA(hwnd, GWL_STYLE, (style & ~0xFFFF) | (static_cast<LONG>(wParam) & 0xFFFF));
      if (LOWORD(lParam)) Redraw(hwnd);
      return 0;
    }
    case BM_CLICK:
      // A click the control cannot take (disabled or hidden) does nothing, as for a person.
      if (!IsWindowEnabled(hwnd) || !IsWindowVisible(hwnd) || type == BS_GROUPBOX) return 0;
      SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? s->icon : s->bitmap);
    case BM_SETIMAGE: {
      HANDLE& slot = wParam == IMAGE_ICON ? s->icon : s->bitmap;
      HANDLE old = slot;
      slot = reinterpret_cast<HANDLE>(lParam);
      Redraw(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETDLGCODE: return DlgCode(hwnd);
    case WM_NCHITTEST: return type == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (lParam) Redraw(hwnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
      Redraw(hwnd);
      return r;
    }
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETFOCUS:
      s->focused = true;
      if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) NotifyCommand(hwnd, BN_SETFOCUS);
      Redraw(hwnd);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      if (s->tracking) {
        s->tracking = false;
        SetPushed(hwnd, s, false);
      }
      if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) NotifyCommand(hwnd, BN_KILLFOCUS);
      Redraw(hwnd);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (IsRadio(type) || type == BS_OWNERDRAW || (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY)) {
        NotifyCommand(hwnd, BN_DOUBLECLICKED);
        return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (type == BS_GROUPBOX) return 0;
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      s->tracking = true;
      SetPushed(hwnd, s, true);
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      if (!s->tracking) return 0;
      s->tracking = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      SetPushed(hwnd, s, false);
      RECT rc;
      GetClientRect(hwnd, &rc);
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (PtInRect(&rc, pt)) Clicked(hwnd, s);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX) {
        s->tracking = true;
        SetPushed(hwnd, s, true);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s->tracking) {
        s->tracking = false;
        SetPushed(hwnd, s, false);
        Clicked(hwnd, s);
      }
      return 0;
    case WM_PAINT:
      PaintControl(hwnd, [&](HDC, const RECT& rc) {
        if (type != BS_OWNERDRAW) return;
        UINT state = 0;
        if (s->pushed) state |= ODS_SELECTED;
        if (s->focused) state |= ODS_FOCUS;
        if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
        SendDrawItem(hwnd, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, rc, 0);
      });
      return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
