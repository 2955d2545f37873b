// The "SysTabControl32" class: tabs with text, image, item data and state, the current tab and
// the focus tab, item rectangles (tabs side by side, 6 pixels a character plus a margin, 20
// pixels high) and the display area. A click on a tab sends TCN_SELCHANGING (a non-zero answer
// keeps the current tab), changes the tab and sends TCN_SELCHANGE; TCM_SETCURSEL changes it
// silently.

#include <algorithm>
#include <vector>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

// Manages a row of tabs and computes their rectangles on demand from text, image and fixed width,
// so hit tests, item queries and owner drawing agree. Clicks, arrow keys and TabPick change the
// tab through UserSelect, which asks the parent first and informs it afterwards; TCM_SETCURSEL
// bypasses that. The current and focus tabs are indexes into the vector, with -1 for none, and
// have to be shifted whenever tabs are inserted or removed.
constexpr int kTabHeight = 20;

struct Tab {
  std::string text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

struct TabState {
  std::vector<Tab> tabs;
  int cur = -1;
  int focus = -1;
  HIMAGELIST images = nullptr;
  HFONT font = nullptr;
  int fixedWidth = 0;
};

// A fixed width wins over the contents. Otherwise, at 6 pixels a character, "Page" takes 24 + 12 =
// 36 pixels, and 52 with an image.
int Width(const TabState* s, const Tab& t) {
  return s->fixedWidth > 0 ? s->fixedWidth : static_cast<int>(t.text.size()) * kCharWidth + 12 + (t.image >= 0 ? 16 : 0);
}

// Adds up the widths of the tabs before i, starting at x = 2, so i must be a valid index. Two tabs
// 36 pixels wide cover 2 to 38 and 38 to 74.
RECT TabRect(const TabState* s, int i) {
  int x = 2;
  for (int k = 0; k < i; ++k) x += Width(s, s->tabs[k]);
  return RECT{x, 0, x + Width(s, s->tabs[i]), kTabHeight};
}

int HitTab(const TabState* s, POINT pt) {
  for (int i = 0; i < static_cast<int>(s->tabs.size()); ++i) {
    RECT rc = TabRect(s, i);
    // PtInRect leaves out the right and bottom edges, so a point on the border of two tabs belongs
    // to the right one alone.
    if (PtInRect(&rc, pt)) return i;
  }
  return -1;
}

// Takes over just the fields named in the mask, for new and existing tabs alike; a null text
// counts as empty.
void Apply(Tab& t, const TCITEMA& in) {
  if (in.mask & TCIF_TEXT) t.text = in.pszText ? in.pszText : "";
  if (in.mask & TCIF_IMAGE) t.image = in.iImage;
  if (in.mask & TCIF_PARAM) t.param = in.lParam;
  // Bits outside dwStateMask survive: state 5 with mask 1 and new value 0 becomes 4.
  if (in.mask & TCIF_STATE) t.state = (t.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
}

// The tab change as a user makes it. Returns true if the tab was changed or was current already,
// the latter without notifying the parent.
bool UserSelect(HWND hwnd, TabState* s, int i) {
  if (i < 0 || i >= static_cast<int>(s->tabs.size()) || i == s->cur) return i == s->cur;
  NMHDR hdr{};
  if (NotifyParent(hwnd, &hdr, TCN_SELCHANGING)) return false;
  // The parent may have destroyed the control while answering, and its state must not be touched
  // then.
  if (!IsWindow(hwnd)) return false;
  s->cur = s->focus = i;
  InvalidateRect(hwnd, nullptr, TRUE);
  NMHDR done{};
  NotifyParent(hwnd, &done, TCN_SELCHANGE);
  return true;
}

// The kind is checked before the state is fetched, because the state is read as a TabState and
// another control keeps a different type there.
TabState* Tabs(HWND hwnd) { return KindOf(hwnd) == Kind::Tab ? StateOf<TabState>(hwnd) : nullptr; }

}  // namespace

// Two passes, so that a full match wins over an earlier tab that merely begins with the text:
// "Set" finds "Set" even when "Settings" comes before it. Returns -1 if neither pass matches.
int TabFind(HWND tab, const std::string& text) {
  TabState* s = Tabs(tab);
  if (!s) return -1;
  for (size_t i = 0; i < s->tabs.size(); ++i)
    if (EqualsNoCase(s->tabs[i].text, text)) return static_cast<int>(i);
  for (size_t i = 0; i < s->tabs.size(); ++i)
    if (StartsWithNoCase(s->tabs[i].text, text)) return static_cast<int>(i);
  return -1;
}

bool TabPick(HWND tab, int index, std::string* why) {
  TabState* s = Tabs(tab);
  if (!s || index < 0 || index >= static_cast<int>(s->tabs.size())) {
    if (why) *why = "no such tab";
    return false;
  }
  // A failed UserSelect counts as a refusal only if the control still exists and stands on another
  // tab. A dialog that closed itself in response is reported as success, and IsWindow has to come
  // before the read of s->cur.
  if (!UserSelect(tab, s, index) && IsWindow(tab) && s->cur != index) {
    if (why) *why = "the dialog kept the current tab";
    return false;
  }
  return true;
}

LRESULT CALLBACK TabProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TabState* s = StateOf<TabState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int i = static_cast<int>(wParam);
  // The count at the start of the message; TCM_INSERTITEMA uses it to turn an index past the end
  // into an append.
  int n = s ? static_cast<int>(s->tabs.size()) : 0;
  switch (msg) {
    case WM_NCCREATE: AttachState<TabState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<TabState>(hwnd); return 0;
    case TCM_INSERTITEMA: {
      const TCITEMA* in = reinterpret_cast<const TCITEMA*>(lParam);
      if (!in || i < 0) return -1;
      int at = std::min(i, n);
      Tab t;
      Apply(t, *in);
      s->tabs.insert(s->tabs.begin() + at, t);
      // Tabs from the insertion point on move up by one, so inserting at 0 turns current tab 1
      // into 2 and the same tab stays current.
      if (s->cur >= at) ++s->cur;
      if (s->focus >= at) ++s->focus;
      // This also applies when the current tab was deleted earlier: the next insertion, wherever
      // it goes, makes tab 0 current.
      if (s->cur < 0) s->cur = s->focus = 0;  // the first tab becomes the current one
      InvalidateRect(hwnd, nullptr, TRUE);
      return at;
    }
    case TCM_DELETEITEM:
      if (i < 0 || i >= n) return FALSE;
      s->tabs.erase(s->tabs.begin() + i);
      // Deleting the current tab leaves none current and sends no notification; a current tab
      // behind the deleted one moves down, such as 2 to 1 when tab 0 goes.
      if (s->cur == i) s->cur = -1;
      else if (s->cur > i) --s->cur;
      if (s->focus == i) s->focus = -1;
      else if (s->focus > i) --s->focus;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_DELETEALLITEMS:
      s->tabs.clear();
      s->cur = s->focus = -1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMA: {
      TCITEMA* out = reinterpret_cast<TCITEMA*>(lParam);
      if (!out || i < 0 || i >= n) return FALSE;
      const Tab& t = s->tabs[i];
      if ((out->mask & TCIF_TEXT) && out->pszText && out->cchTextMax > 0) CopyOut(t.text, out->pszText, out->cchTextMax);
      if (out->mask & TCIF_IMAGE) out->iImage = t.image;
      if (out->mask & TCIF_PARAM) out->lParam = t.param;
      // Here dwStateMask is input from the caller and selects the bits to report.
      if (out->mask & TCIF_STATE) out->dwState = t.state & out->dwStateMask;
      return TRUE;
    }
    case TCM_SETITEMA: {
      const TCITEMA* in = reinterpret_cast<const TCITEMA*>(lParam);
      if (!in || i < 0 || i >= n) return FALSE;
      Apply(s->tabs[i], *in);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TCM_GETITEMCOUNT: return n;
    case TCM_GETCURSEL: return s->cur;
    case TCM_SETCURSEL: {
      if (i < 0 || i >= n) return -1;
      int old = s->cur;
      s->cur = s->focus = i;
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case TCM_GETCURFOCUS: return s->focus;
    case TCM_SETCURFOCUS:
      if (i >= 0 && i < n) s->focus = i;
      return 0;
    case TCM_GETITEMRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc || i < 0 || i >= n) return FALSE;
      *rc = TabRect(s, i);
      return TRUE;
    }
    case TCM_HITTEST: {
      TCHITTESTINFO* hit = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (!hit) return -1;
      int at = HitTab(s, hit->pt);
      hit->flags = at < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
      return at;
    }
    case TCM_ADJUSTRECT: {
      // The display area lies below the tabs, inside a 2-pixel border.
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc) return 0;
      // Non-zero wParam turns a display area into the window rectangle around it, zero does the
      // reverse. The area (10, 30, 110, 130) becomes (8, 6, 112, 132), since the top moves by 22
      // and then by 2 more, and converting back gives the same area.
      if (wParam) {
        rc->top -= kTabHeight + 2;
        InflateRect(rc, 2, 2);
      } else {
        rc->top += kTabHeight + 2;
        InflateRect(rc, -2, -2);
      }
      return 0;
    }
    case TCM_SETIMAGELIST: {
      HIMAGELIST old = s->images;
      s->images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s->images);
    case TCM_SETITEMSIZE: {
      LRESULT old = MAKELRESULT(s->fixedWidth, kTabHeight);
      // The new width counts only with TCS_FIXEDWIDTH, and a width of 0 returns to sizing by text.
      // The height in the high word is ignored.
      if (GetWindowLongA(hwnd, GWL_STYLE) & TCS_FIXEDWIDTH) s->fixedWidth = LOWORD(lParam);
      return old;
    }
    case TCM_GETROWCOUNT: return 1;
    case TCM_REMOVEIMAGE:
      for (Tab& t : s->tabs) {
        // Picture numbers above the removed one close the gap, so 3 becomes 2 when 1 is removed,
        // and tabs that used the removed picture have none.
        if (t.image == i) t.image = -1;
        else if (t.image > i) --t.image;
      }
      return 0;
    case TCM_SETITEMEXTRA:
    case TCM_SETPADDING:
    case TCM_SETTOOLTIPS: return TRUE;
    case TCM_GETTOOLTIPS: return 0;
    case WM_SETFONT: s->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
      int at = HitTab(s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (at >= 0) UserSelect(hwnd, s, at);
      // The notifications in UserSelect can end in the control being destroyed, so it is checked
      // again before NM_CLICK. That one is also sent for a click beside the tabs.
      if (IsWindow(hwnd)) {
        NMHDR hdr{};
        NotifyParent(hwnd, &hdr, NM_CLICK);
      }
      return 0;
    }
    case WM_KEYDOWN:
      // The keys stop at both ends instead of wrapping around. With no current tab, the right
      // arrow selects tab 0.
      if (wParam == VK_LEFT && s->cur > 0) UserSelect(hwnd, s, s->cur - 1);
      else if (wParam == VK_RIGHT && s->cur + 1 < n) UserSelect(hwnd, s, s->cur + 1);
      return 0;
    case WM_PAINT:
      PaintControl(hwnd, [&](HDC, const RECT&) {
        if (!(GetWindowLongA(hwnd, GWL_STYLE) & TCS_OWNERDRAWFIXED)) return;
        // The parent gets one request per tab, with the tab's lParam as item data.
        for (int k = 0; k < n; ++k)
          SendDrawItem(hwnd, ODT_TAB, static_cast<UINT>(k), ODA_DRAWENTIRE, k == s->cur ? ODS_SELECTED : 0,
                       TabRect(s, k), static_cast<ULONG_PTR>(s->tabs[k].param));
      });
      return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
