// The "LISTBOX" class: single, multiple (LBS_MULTIPLESEL) and extended (LBS_EXTENDEDSEL)
// selection, sorted lists, owner-drawn lists (fixed and variable heights, with or without
// strings: WM_MEASUREITEM, WM_DRAWITEM, WM_DELETEITEM, WM_COMPAREITEM to the parent), the LB_*
// messages, and clicks and keys with LBN_SELCHANGE / LBN_DBLCLK for LBS_NOTIFY lists. Messages
// that set the selection (LB_SETCURSEL, LB_SETSEL ...) do not notify, as on Windows.

#include <algorithm>
#include <cstring>

#include "ctl_internal.h"
#include "ctl_itemlist.h"

namespace standin::ctl {
namespace {

// Lives from WM_NCCREATE to WM_NCDESTROY. caret, anchor and top are row indexes, so whatever adds
// or removes rows has to move them along; -1 in caret or anchor means no row. In a
// single-selection list the caret row is also the one LB_GETCURSEL looks at.
struct ListBoxState {
  ItemList list;
  int caret = -1;   // focus row
  int anchor = -1;  // start of a shift range
  // First row shown; RowAt and RowRect measure from it.
  int top = 0;
  // Height for rows without their own. The owner's answer to WM_MEASUREITEM or LB_SETITEMHEIGHT
  // replaces it.
  int itemHeight = kLineHeight;
  bool focused = false;
  HFONT font = nullptr;
  LCID locale = 0x040E;  // Hungarian
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool Multi(HWND hwnd) { return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool OwnerDraw(HWND hwnd) { return (StyleOf(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool Variable(HWND hwnd) { return (StyleOf(hwnd) & LBS_OWNERDRAWVARIABLE) != 0; }

// Without LBS_NOTIFY the parent hears nothing of selection, double clicks or focus.
void Notify(HWND hwnd, int code) {
  if (StyleOf(hwnd) & LBS_NOTIFY) NotifyCommand(hwnd, code);
}

// Counts whole rows of the default height and gives at least 1, so paging always moves. A client
// height of 70 with 13-pixel rows gives 5.
int RowsPerPage(HWND hwnd, ListBoxState* s) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return std::max(1, static_cast<int>(rc.bottom / std::max(1, s->itemHeight)));
}

// A stored height of 0 means the row has none of its own. The index must be valid, since it is not
// checked here.
UINT HeightOf(const ListBoxState* s, int i) {
  UINT h = s->list.items[i].height;
  return h ? h : static_cast<UINT>(s->itemHeight);
}

// Asks the parent for a height. A negative index asks for the default height shared by the rows,
// and a valid index asks for that row alone. The current default is filled in first, so a parent
// that leaves the structure untouched keeps it.
void Measure(HWND hwnd, ListBoxState* s, int index) {
  if (!OwnerDraw(hwnd)) return;
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  MEASUREITEMSTRUCT mi{};
  mi.CtlType = ODT_LISTBOX;
  mi.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  mi.itemID = index < 0 ? 0 : static_cast<UINT>(index);
  mi.itemHeight = static_cast<UINT>(s->itemHeight);
  if (s->list.Valid(index)) mi.itemData = s->list.items[index].data;
  SendMessageA(parent, WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  if (index < 0) s->itemHeight = static_cast<int>(mi.itemHeight);
  else if (s->list.Valid(index)) s->list.items[index].height = mi.itemHeight;
}

// Owner-drawn lists report each removed row; other lists report only rows with nonzero item data,
// which the parent may have to release. The item is passed in separately because callers may
// already have taken it out of the list.
void DeleteNotify(HWND hwnd, const ListItem& item, int index) {
  if (!OwnerDraw(hwnd) && !item.data) return;
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  DELETEITEMSTRUCT di{};
  di.CtlType = ODT_LISTBOX;
  di.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  di.itemID = static_cast<UINT>(index);
  di.hwndItem = hwnd;
  di.itemData = item.data;
  SendMessageA(parent, WM_DELETEITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
}

// Wraps WM_COMPAREITEM for ItemList::Insert, which uses it only for sorted lists without strings.
// The existing row comes first and the new one second with index -1, so a positive answer means
// the new row belongs before the existing one.
ItemList::Compare OwnerCompare(HWND hwnd) {
  return [hwnd](const ListItem& a, int ia, const ListItem& b, int ib) {
    COMPAREITEMSTRUCT ci{};
    ci.CtlType = ODT_LISTBOX;
    ci.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    ci.hwndItem = hwnd;
    ci.itemID1 = static_cast<UINT>(ia);
    ci.itemData1 = a.data;
    ci.itemID2 = static_cast<UINT>(ib);
    ci.itemData2 = b.data;
    ci.dwLocaleId = 0x040E;
    return static_cast<int>(SendMessageA(GetParent(hwnd), WM_COMPAREITEM, ci.CtlID, reinterpret_cast<LPARAM>(&ci)));
  };
}

int Insert(HWND hwnd, ListBoxState* s, int index, LPARAM lParam, bool add) {
  ListItem item = s->list.FromParam(lParam);
  if (!s->list.hasStrings) item.data = static_cast<ULONG_PTR>(lParam);
  int at = s->list.Insert(index, item, add, OwnerCompare(hwnd));
  if (at < 0) return LB_ERR;
  // Rows from the insertion point on move down by one, so caret and anchor follow their rows: with
  // caret 2, an insert at 1 makes it 3. A value of -1 stays, because the insertion point is never
  // negative.
  if (s->caret >= at) ++s->caret;
  if (s->anchor >= at) ++s->anchor;
  // Only variable-height lists ask for each row, and only after the insert, when the row exists to
  // take the answer.
  if (Variable(hwnd)) Measure(hwnd, s, at);
  InvalidateRect(hwnd, nullptr, TRUE);
  return at;
}

void ClearSelection(ListBoxState* s) {
  for (ListItem& it : s->list.items) it.selected = false;
}

// Makes one row the whole selection, with caret and anchor on it. An invalid index such as -1
// clears the selection and sets both to -1. It sends no notification, so the LB_* messages can use
// it directly.
void SelectSingle(HWND hwnd, ListBoxState* s, int index) {
  ClearSelection(s);
  if (s->list.Valid(index)) s->list.items[index].selected = true;
  s->caret = s->list.Valid(index) ? index : -1;
  s->anchor = s->caret;
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Scrolls by the smallest step that shows the row. With 5 rows per page and top 0, row 7 gives top
// 3, so rows 3 to 7 show.
void EnsureVisible(HWND hwnd, ListBoxState* s, int index) {
  if (!s->list.Valid(index)) return;
  int page = RowsPerPage(hwnd, s);
  if (index < s->top) s->top = index;
  else if (index >= s->top + page) s->top = index - page + 1;
}

// A click on a row (or the keyboard reaching it) as a person does it.
void UserSelect(HWND hwnd, ListBoxState* s, int index, bool toggle, bool range) {
  // An invalid row or an LBS_NOSEL list changes nothing and notifies nobody.
  if (!s->list.Valid(index) || (StyleOf(hwnd) & LBS_NOSEL)) return;
  DWORD style = StyleOf(hwnd);
  // LBS_MULTIPLESEL is tested first, so it wins when both styles are set. Here each pick flips its
  // row, and toggle and range have no effect.
  if (style & LBS_MULTIPLESEL) {
    s->list.items[index].selected = !s->list.items[index].selected;
    s->caret = index;
  } else if (style & LBS_EXTENDEDSEL) {
    // The anchor stays where it is, so a further shift-click stretches or shrinks the range from
    // the same row. With anchor 5 and index 2, rows 2 to 5 are selected; toggle keeps the rows
    // selected before.
    if (range && s->list.Valid(s->anchor)) {
      if (!toggle) ClearSelection(s);
      int a = std::min(s->anchor, index), b = std::max(s->anchor, index);
      for (int i = a; i <= b; ++i) s->list.items[i].selected = true;
    } else if (toggle) {
      s->list.items[index].selected = !s->list.items[index].selected;
      s->anchor = index;
    } else {
      ClearSelection(s);
      s->list.items[index].selected = true;
      s->anchor = index;
    }
    s->caret = index;
  } else {
    SelectSingle(hwnd, s, index);
  }
  EnsureVisible(hwnd, s, index);
  InvalidateRect(hwnd, nullptr, TRUE);
  // Sent last, so a parent that queries the list from its handler finds the new selection, caret
  // and top row.
  Notify(hwnd, LBN_SELCHANGE);
}

// Adds up row heights from the top row until they pass y. With top 0 and 13-pixel rows, y 20 is
// past 13 but below 26, so it gives row 1. Above the client area or below the last row it gives
// -1.
int RowAt(HWND hwnd, ListBoxState* s, int y) {
  if (y < 0) return -1;
  int at = 0;
  for (int i = s->top; i < s->list.Count(); ++i) {
    at += static_cast<int>(HeightOf(s, i));
    if (y < at) return i;
  }
  (void)hwnd;
  return -1;
}

// Works in client coordinates for rows out of view too. Rows above the top get a negative y: with
// top 3 and 13-pixel rows, row 1 starts at -26. rc is left untouched when the index is bad.
bool RowRect(HWND hwnd, ListBoxState* s, int index, RECT* rc) {
  if (!s->list.Valid(index)) return false;
  RECT client;
  GetClientRect(hwnd, &client);
  int y = 0;
  if (index >= s->top) {
    for (int i = s->top; i < index; ++i) y += static_cast<int>(HeightOf(s, i));
  } else {
    for (int i = index; i < s->top; ++i) y -= static_cast<int>(HeightOf(s, i));
  }
  *rc = RECT{0, y, client.right, y + static_cast<int>(HeightOf(s, index))};
  return true;
}

void Paint(HWND hwnd, ListBoxState* s) {
  PaintControl(hwnd, [&](HDC, const RECT& client) {
    // PaintControl has taken the update region by now, so a list that is not owner-drawn is still
    // marked as painted.
    if (!OwnerDraw(hwnd)) return;
    for (int i = s->top; i < s->list.Count(); ++i) {
      RECT rc;
      RowRect(hwnd, s, i, &rc);
      // Rows follow one another downwards, so the first one starting below the client area ends
      // the loop.
      if (rc.top >= client.bottom) break;
      UINT state = 0;
      if (s->list.items[i].selected) state |= ODS_SELECTED;
      if (s->focused && i == s->caret) state |= ODS_FOCUS;
      if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
      SendDrawItem(hwnd, ODT_LISTBOX, static_cast<UINT>(i), ODA_DRAWENTIRE, state, rc, s->list.items[i].data);
    }
  });
}

}  // namespace

int ListBoxFind(HWND listBox, const std::string& text) {
  // The kind is checked before the cast, because the extra bytes of another control class point to
  // a different state type.
  ListBoxState* s = KindOf(listBox) == Kind::ListBox ? StateOf<ListBoxState>(listBox) : nullptr;
  if (!s) return -1;
  int i = s->list.FindExact(-1, text);
  return i >= 0 ? i : s->list.FindPrefix(-1, text);
}

bool ListBoxPick(HWND listBox, int index, std::string* why) {
  ListBoxState* s = KindOf(listBox) == Kind::ListBox ? StateOf<ListBoxState>(listBox) : nullptr;
  if (!s || !s->list.Valid(index)) {
    if (why) *why = "no such row";
    return false;
  }
  // Focus moves first, as with a real click, so LBN_SETFOCUS comes before LBN_SELCHANGE.
  if (GetFocus() != listBox) SetFocus(listBox);
  // The parent may destroy the list while handling the focus change. The state is then gone and s
  // must not be used, so the pick ends here as done.
  if (!IsWindow(listBox)) return true;
  // In an extended list a plain click selects only that row; in a multiple list it toggles.
  UserSelect(listBox, s, index, false, false);
  return true;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ListBoxState* s = StateOf<ListBoxState>(hwnd);
  // Messages can arrive before WM_NCCREATE attaches the state and after WM_NCDESTROY drops it;
  // they get the default handling.
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int index = static_cast<int>(wParam);
  switch (msg) {
    case WM_NCCREATE: {
      s = AttachState<ListBoxState>(hwnd);
      DWORD style = StyleOf(hwnd);
      // Sorting and strings are settled once from the creation style. The selection and owner-draw
      // helpers read the style again at each call.
      s->list.sorted = (style & LBS_SORT) != 0;
      s->list.hasStrings = !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_CREATE:
      // Fixed-height lists ask once, here. Variable-height lists ask in Insert, row by row.
      if (StyleOf(hwnd) & LBS_OWNERDRAWFIXED) Measure(hwnd, s, -1);
      return 0;
    case WM_NCDESTROY:
      // The rows are reported before DetachState, which drops the state that holds them.
      for (int i = 0; i < s->list.Count(); ++i) DeleteNotify(hwnd, s->list.items[i], i);
      DetachState<ListBoxState>(hwnd);
      return 0;
    case LB_ADDSTRING: return Insert(hwnd, s, -1, lParam, true);
    case LB_INSERTSTRING: return Insert(hwnd, s, index, lParam, false);
    case LB_DELETESTRING: {
      if (!s->list.Valid(index)) return LB_ERR;
      // A copy is kept because the erase destroys the row, while WM_DELETEITEM still needs its
      // item data. The parent is told once the list is already shorter.
      ListItem gone = s->list.items[index];
      s->list.items.erase(s->list.items.begin() + index);
      DeleteNotify(hwnd, gone, index);
      // A deleted caret row leaves no caret, while a caret further down moves up with its row. The
      // anchor moves up one in both cases, so deleting row 0 with anchor 0 gives -1.
      if (s->caret == index) s->caret = -1;
      else if (s->caret > index) --s->caret;
      if (s->anchor >= index) s->anchor = std::max(-1, s->anchor - 1);
      // Keeps top on an existing row: with 5 rows and top 4, a delete leaves 4 rows and top
      // becomes 3. An empty list gets 0.
      s->top = std::min(s->top, std::max(0, s->list.Count() - 1));
      InvalidateRect(hwnd, nullptr, TRUE);
      return s->list.Count();
    }
    case LB_RESETCONTENT: {
      std::vector<ListItem> gone;
      // The swap empties the list before the parent hears of the rows, so a count asked for during
      // WM_DELETEITEM is 0.
      gone.swap(s->list.items);
      for (size_t i = 0; i < gone.size(); ++i) DeleteNotify(hwnd, gone[i], static_cast<int>(i));
      s->caret = s->anchor = -1;
      s->top = 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case LB_INITSTORAGE:
      s->list.items.reserve(s->list.items.size() + wParam);
      return static_cast<LRESULT>(s->list.items.capacity());
    case LB_SETCOUNT:
      if (!(StyleOf(hwnd) & LBS_NODATA)) return LB_ERR;
      s->list.items.resize(wParam);
      return 0;
    case LB_GETCOUNT: return s->list.Count();
    case LB_GETCURSEL:
      // With multiple selection this is the focus row, whether or not it is selected.
      if (Multi(hwnd)) return s->caret;
      // The caret alone is not enough, since LB_SETCARETINDEX moves it without selecting.
      return (s->list.Valid(s->caret) && s->list.items[s->caret].selected) ? s->caret : LB_ERR;
    case LB_SETCURSEL:
      if (Multi(hwnd)) return LB_ERR;
      // Index -1 clears the selection, and the answer is then LB_ERR although the clearing worked.
      SelectSingle(hwnd, s, index);
      EnsureVisible(hwnd, s, index);
      return s->list.Valid(index) ? index : LB_ERR;
    case LB_GETTEXT: return s->list.TextOut(index, reinterpret_cast<char*>(lParam));
    case LB_GETTEXTLEN: return s->list.TextLength(index);
    case LB_FINDSTRING:
      // The search starts after the row in wParam; -1 starts at the top. Lists without strings
      // compare lParam itself with the item data.
      return s->list.hasStrings ? s->list.FindPrefix(index, lParam ? reinterpret_cast<const char*>(lParam) : "")
                                : s->list.FindData(index, static_cast<ULONG_PTR>(lParam));
    case LB_FINDSTRINGEXACT:
      return s->list.hasStrings ? s->list.FindExact(index, lParam ? reinterpret_cast<const char*>(lParam) : "")
                                : s->list.FindData(index, static_cast<ULONG_PTR>(lParam));
    case LB_SELECTSTRING: {
      if (Multi(hwnd)) return LB_ERR;
      int found = s->list.hasStrings ? s->list.FindPrefix(index, lParam ? reinterpret_cast<const char*>(lParam) : "")
                                     : s->list.FindData(index, static_cast<ULONG_PTR>(lParam));
      if (found < 0) return LB_ERR;
      SelectSingle(hwnd, s, found);
      EnsureVisible(hwnd, s, found);
      return found;
    }
    case LB_GETITEMDATA: return s->list.Valid(index) ? static_cast<LRESULT>(s->list.items[index].data) : LB_ERR;
    case LB_SETITEMDATA:
      if (!s->list.Valid(index)) return LB_ERR;
      s->list.items[index].data = static_cast<ULONG_PTR>(lParam);
      return TRUE;
    case LB_GETSEL: return s->list.Valid(index) ? (s->list.items[index].selected ? 1 : 0) : LB_ERR;
    case LB_SETSEL: {
      if (!Multi(hwnd)) return LB_ERR;
      int which = static_cast<int>(lParam);
      // Row -1 stands for the whole list and leaves the caret alone; a single row takes the caret
      // with it.
      if (which == -1) {
        for (ListItem& it : s->list.items) it.selected = wParam != 0;
      } else {
        if (!s->list.Valid(which)) return LB_ERR;
        s->list.items[which].selected = wParam != 0;
        s->caret = which;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case LB_GETSELCOUNT:
      if (!Multi(hwnd)) return LB_ERR;
      return std::count_if(s->list.items.begin(), s->list.items.end(), [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS: {
      if (!Multi(hwnd)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      // wParam is the room in the caller's array, counted in ints, so copying stops there even if
      // more rows are selected. The rows come out in ascending order.
      for (int i = 0; i < s->list.Count() && n < index; ++i)
        if (s->list.items[i].selected) out[n++] = i;
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!Multi(hwnd)) return LB_ERR;
      int first, last;
      bool select;
      if (msg == LB_SELITEMRANGE) {
        // Both ends are packed into lParam, so they are limited to 16 bits; the EX form takes full
        // integers.
        first = LOWORD(lParam);
        last = HIWORD(lParam);
        select = wParam != 0;
      } else {
        first = static_cast<int>(wParam);
        last = static_cast<int>(lParam);
        // The order of the ends tells what to do: 3 and 7 select rows 3 to 7, while 7 and 3
        // deselect the same rows.
        select = first <= last;
        if (!select) std::swap(first, last);
      }
      for (int i = std::max(0, first); i <= last && i < s->list.Count(); ++i) s->list.items[i].selected = select;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case LB_SETTOPINDEX:
      // Index 0 is accepted for an empty list too, where no row is valid.
      if (!s->list.Valid(index) && !(index == 0 && s->list.Count() == 0)) return LB_ERR;
      s->top = index;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case LB_GETTOPINDEX: return s->top;
    case LB_GETITEMRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc || !RowRect(hwnd, s, index, rc)) return LB_ERR;
      return 1;
    }
    case LB_ITEMFROMPOINT: {
      int row = RowAt(hwnd, s, GET_Y_LPARAM(lParam));
      // The high word is 1 when the point is on no row, and the low word then names the last row,
      // or 0 for an empty list.
      return row < 0 ? MAKELRESULT(std::max(0, s->list.Count() - 1), 1) : MAKELRESULT(row, 0);
    }
    case LB_SETITEMHEIGHT:
      if (Variable(hwnd)) {
        if (!s->list.Valid(index)) return LB_ERR;
        s->list.items[index].height = LOWORD(lParam);
      } else {
        // At least 1, so that rows of the default height always take up space.
        s->itemHeight = std::max(1, static_cast<int>(LOWORD(lParam)));
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case LB_GETITEMHEIGHT:
      if (Variable(hwnd) && s->list.Valid(index)) return HeightOf(s, index);
      return s->itemHeight;
    case LB_SETCARETINDEX:
      if (!s->list.Valid(index)) return LB_ERR;
      s->caret = index;
      return 0;
    case LB_GETCARETINDEX: return s->caret;
    case LB_SETANCHORINDEX:
      if (!s->list.Valid(index)) return LB_ERR;
      s->anchor = index;
      return 0;
    case LB_GETANCHORINDEX: return s->anchor;
    case LB_SETLOCALE: {
      LCID old = s->locale;
      s->locale = static_cast<LCID>(wParam);
      return static_cast<LRESULT>(old);
    }
    case LB_GETLOCALE: return static_cast<LRESULT>(s->locale);
    case LB_SETTABSTOPS:
    case LB_SETHORIZONTALEXTENT:
    case LB_SETCOLUMNWIDTH: return TRUE;
    case LB_GETHORIZONTALEXTENT: return 0;
    // Asks the dialog manager to leave arrow keys and characters to the list, where WM_KEYDOWN and
    // WM_CHAR use them.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT: s->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
      s->focused = true;
      Notify(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      Notify(hwnd, LBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      int row = RowAt(hwnd, s, GET_Y_LPARAM(lParam));
      // A click below the last row takes the focus but leaves the selection alone.
      if (row >= 0) UserSelect(hwnd, s, row, (wParam & MK_CONTROL) != 0, (wParam & MK_SHIFT) != 0);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      // The first press of the pair has already selected the row through WM_LBUTTONDOWN, so only
      // the double click is reported.
      if (RowAt(hwnd, s, GET_Y_LPARAM(lParam)) >= 0) Notify(hwnd, LBN_DBLCLK);
      return 0;
    case WM_KEYDOWN: {
      int n = s->list.Count();
      // An empty list has no row to go to, and the steps below count on n - 1 being valid.
      if (!n) return 0;
      int to = s->caret;
      int page = RowsPerPage(hwnd, s);
      switch (wParam) {
        case VK_UP: to = std::max(0, to - 1); break;
        // Without a caret, -1 + 1 leads to row 0.
        case VK_DOWN: to = std::min(n - 1, to + 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = n - 1; break;
        case VK_PRIOR: to = std::max(0, to - page); break;
        case VK_NEXT: to = std::min(n - 1, to + page); break;
        case VK_SPACE:
          // Space flips the focus row, or row 0 when there is no caret yet.
          if (StyleOf(hwnd) & LBS_MULTIPLESEL) UserSelect(hwnd, s, std::max(0, s->caret), false, false);
          return 0;
        default: return 0;
      }
      if (to < 0) to = 0;
      // In a multiple list the keys only move the caret, without a notification; selecting is left
      // to the space bar. In the other lists each move selects, and shift extends the range in an
      // extended list.
      if (StyleOf(hwnd) & LBS_MULTIPLESEL) {
        s->caret = to;
        EnsureVisible(hwnd, s, to);
      } else {
        UserSelect(hwnd, s, to, false, GetKeyState(VK_SHIFT) < 0);
      }
      return 0;
    }
    case WM_CHAR: {
      // Type-ahead: the next row beginning with the character.
      if (!s->list.hasStrings || wParam < 32) return 0;
      // Searching from the caret means that typing the same letter again steps through the rows
      // that begin with it and then wraps to the first.
      int row = s->list.FindPrefix(s->caret, std::string(1, static_cast<char>(wParam)));
      if (row >= 0 && !(StyleOf(hwnd) & LBS_MULTIPLESEL)) UserSelect(hwnd, s, row, false, false);
      return 0;
    }
    case WM_PAINT: Paint(hwnd, s); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
