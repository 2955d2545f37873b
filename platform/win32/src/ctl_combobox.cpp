// The "COMBOBOX" class: simple, drop-down and drop-down-list combo boxes, sorted lists,
// owner-drawn lists with item data, the CB_* messages and the notifications. The edit part of a
// simple or drop-down combo is a real child "EDIT" (id 1001) that the combo box subclasses, so
// the focus sits in it while the combo has the focus, as on Windows. Messages that set the text
// or the selection do not notify; what a person types or picks does (CBN_EDITUPDATE,
// CBN_EDITCHANGE, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_SETFOCUS,
// CBN_KILLFOCUS). Typing in the edit part selects the row with exactly that text (any case),
// or none.

#include <algorithm>

#include "ctl_internal.h"
#include "ctl_itemlist.h"

namespace standin::ctl {
namespace {

constexpr int kEditId = 1001;
// The height of the selection field until an owner measures it or CB_SETITEMHEIGHT changes it: one
// text line and 8 pixels around it.
constexpr int kFieldHeight = kLineHeight + 8;

// Attached at WM_NCCREATE and freed at WM_NCDESTROY. A pointer to it must not be used once a
// notification has let the parent destroy the window, which is why the code tests IsWindow after
// many of them.
struct ComboState {
  ItemList list;
  // Either -1 or a valid index into list.items. Paint and WM_GETTEXT index the list with it after
  // testing only its sign, so code that removes rows must correct it.
  int cur = -1;
  // The first row that Paint draws in the open list.
  int top = 0;
  // Null in a drop-down list, which has no edit part; its text is then that of the selected row.
  HWND edit = nullptr;
  WNDPROC editProc = nullptr;
  // The open list is this flag and no window of its own: Paint draws the rows below the field
  // while it is set.
  bool dropped = false;
  bool focused = false;
  bool silent = false;  // the edit's text is being set by the combo itself
  int itemHeight = kLineHeight;
  // Holds the item height plus 6, so CB_GETITEMHEIGHT with index -1 takes the 6 off again.
  int fieldHeight = kFieldHeight;
  int droppedHeight = 100;
  // Zero or less means as wide as the window.
  int droppedWidth = 0;
  UINT limit = 0;
  bool extendedUI = false;
  HFONT font = nullptr;
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
// The low two style bits hold the kind as a number from 1 to 3, not as separate flags:
// CBS_DROPDOWNLIST | CBS_SORT is 0x0103, and & 3 leaves 3, CBS_DROPDOWNLIST. Compare the result
// with ==, never with &.
DWORD Type(HWND hwnd) { return StyleOf(hwnd) & 3; }
bool OwnerDraw(HWND hwnd) { return (StyleOf(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// Tests the class before reading the state as a ComboState, so the functions that take a window
// from outside get null for another kind of control.
ComboState* Combo(HWND hwnd) { return KindOf(hwnd) == Kind::ComboBox ? StateOf<ComboState>(hwnd) : nullptr; }

// Setting the text can make the edit send EN_UPDATE and EN_CHANGE back to the combo within these
// calls. The silent flag makes WM_COMMAND drop them, so the parent hears nothing and cur is not
// looked up again from the text.
void SetEditText(ComboState* s, const std::string& text) {
  if (!s->edit) return;
  s->silent = true;
  SetWindowTextA(s->edit, text.c_str());
  SendMessageA(s->edit, EM_SETSEL, 0, -1);
  s->silent = false;
}

// Sets the selection without notifying; callers acting for the user send the notifications
// themselves. An index outside the list becomes -1 and empties the edit part. A list without
// strings leaves the edit text alone, as its rows have no text to show.
void Select(HWND hwnd, ComboState* s, int index) {
  s->cur = s->list.Valid(index) ? index : -1;
  if (s->list.hasStrings) SetEditText(s, s->cur >= 0 ? s->list.items[s->cur].text : std::string());
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Asks the parent for a height: index -1 means the selection field, any other a row. SendMessage
// returns only after the parent has answered, so its height can be read from mi directly; a parent
// that ignores the message leaves the current itemHeight in place.
void Measure(HWND hwnd, ComboState* s, int index) {
  if (!OwnerDraw(hwnd) || !GetParent(hwnd)) return;
  MEASUREITEMSTRUCT mi{};
  mi.CtlType = ODT_COMBOBOX;
  mi.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  mi.itemID = static_cast<UINT>(index);
  mi.itemHeight = static_cast<UINT>(s->itemHeight);
  if (s->list.Valid(index)) mi.itemData = s->list.items[index].data;
  SendMessageA(GetParent(hwnd), WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  // A parent that answers 20 for index -1 gives a field of 26. A row of a variable-height list
  // keeps its own height; otherwise the answer becomes the common row height, even for index 0 of
  // a still empty list.
  if (index < 0) s->fieldHeight = static_cast<int>(mi.itemHeight) + 6;
  else if ((StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE) && s->list.Valid(index)) s->list.items[index].height = mi.itemHeight;
  else s->itemHeight = static_cast<int>(mi.itemHeight);
}

// Lets the parent of an owner-drawn combo release what it tied to a row. The item is passed in by
// the caller, since CB_DELETESTRING and CB_RESETCONTENT have already taken it out of the list.
void DeleteNotify(HWND hwnd, const ListItem& item, int index) {
  if (!OwnerDraw(hwnd) || !GetParent(hwnd)) return;
  DELETEITEMSTRUCT di{};
  di.CtlType = ODT_COMBOBOX;
  di.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  di.itemID = static_cast<UINT>(index);
  di.hwndItem = hwnd;
  di.itemData = item.data;
  SendMessageA(GetParent(hwnd), WM_DELETEITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
}

// Opens or closes the list and notifies only on a real change. A simple combo always shows its
// list, so it is never dropped.
void Drop(HWND hwnd, ComboState* s, bool drop) {
  if (Type(hwnd) == CBS_SIMPLE || s->dropped == drop) return;
  if (drop) {
    NotifyCommand(hwnd, CBN_DROPDOWN);
    // The parent may destroy the combo while it handles CBN_DROPDOWN, and s would then point to
    // freed state.
    if (!IsWindow(hwnd)) return;
    s->dropped = true;
  } else {
    // Cleared before the notification, so a handler that asks for CB_GETDROPPEDSTATE gets FALSE
    // and one that closes the list again causes no second CBN_CLOSEUP.
    s->dropped = false;
    NotifyCommand(hwnd, CBN_CLOSEUP);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

// A row chosen by the user: the selection changes with its notifications.
void UserSelect(HWND hwnd, ComboState* s, int index) {
  if (!s->list.Valid(index) || index == s->cur) return;
  Select(hwnd, s, index);
  NotifyCommand(hwnd, CBN_SELCHANGE);
  // While the list is open the choice is not final: CBN_SELENDOK then waits for Enter in Key. The
  // window is tested first because s may be gone after CBN_SELCHANGE.
  if (IsWindow(hwnd) && !s->dropped) NotifyCommand(hwnd, CBN_SELENDOK);
}

// The flag keeps focus moves inside the combo quiet. When focus goes from the edit to the combo,
// ComboEditProc does not report a loss, WM_SETFOCUS hands the focus back to the edit, and this
// returns at once because focused is still set.
void GainFocus(HWND hwnd, ComboState* s) {
  if (s->focused) return;
  s->focused = true;
  NotifyCommand(hwnd, CBN_SETFOCUS);
}

// Leaving with the list open counts as a cancel: the parent gets CBN_SELENDCANCEL, CBN_CLOSEUP and
// then CBN_KILLFOCUS. Both flags are cleared before their notifications, and s is not touched
// after the first one, as a handler may destroy the combo.
void LoseFocus(HWND hwnd, ComboState* s) {
  if (!s->focused) return;
  s->focused = false;
  if (s->dropped) {
    s->dropped = false;
    NotifyCommand(hwnd, CBN_SELENDCANCEL);
    NotifyCommand(hwnd, CBN_CLOSEUP);
  }
  if (IsWindow(hwnd)) NotifyCommand(hwnd, CBN_KILLFOCUS);
}

// Returns true when the combo has used the key. ComboEditProc passes the others on to the edit, so
// Enter and Escape stay ordinary keys there while the list is closed.
bool Key(HWND hwnd, ComboState* s, WPARAM key) {
  switch (key) {
    case VK_F4: Drop(hwnd, s, !s->dropped); return true;
    case VK_UP:
    case VK_DOWN:
      // GetKeyState sets the high bit of a key that is down, which makes the value negative: with
      // Alt held the arrows open or close the list instead of moving.
      if (GetKeyState(VK_MENU) < 0) {
        Drop(hwnd, s, !s->dropped);
      } else if (s->list.Count()) {
        // With nothing selected either arrow goes to row 0. Otherwise the move stops at the ends:
        // with 3 rows and row 2 selected, Down gives 3, clamped to 2, and UserSelect ignores the
        // unchanged row without notifying.
        int to = s->cur < 0 ? 0 : std::clamp(s->cur + (key == VK_UP ? -1 : 1), 0, s->list.Count() - 1);
        UserSelect(hwnd, s, to);
      }
      return true;
    case VK_RETURN:
      if (!s->dropped) return false;
      s->dropped = false;
      NotifyCommand(hwnd, CBN_SELENDOK);
      NotifyCommand(hwnd, CBN_CLOSEUP);
      return true;
    case VK_ESCAPE:
      if (!s->dropped) return false;
      s->dropped = false;
      NotifyCommand(hwnd, CBN_SELENDCANCEL);
      NotifyCommand(hwnd, CBN_CLOSEUP);
      return true;
    default: return false;
  }
}

// The edit part: an ordinary edit whose focus and arrow keys belong to the combo box.
LRESULT CALLBACK ComboEditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND combo = GetParent(edit);
  ComboState* s = Combo(combo);
  // Without the combo's state the saved procedure cannot be reached, so the message goes straight
  // to the class procedure of the edit.
  if (!s) return EditProc(edit, msg, wParam, lParam);
  switch (msg) {
    case WM_SETFOCUS: {
      // The edit handles the focus first, so it is ready when the parent gets CBN_SETFOCUS.
      LRESULT r = CallWindowProcA(s->editProc, edit, msg, wParam, lParam);
      GainFocus(combo, s);
      return r;
    }
    case WM_KILLFOCUS: {
      LRESULT r = CallWindowProcA(s->editProc, edit, msg, wParam, lParam);
      // wParam is the window that receives the focus. A move to the combo itself comes straight
      // back to the edit and is no loss.
      if (reinterpret_cast<HWND>(wParam) != combo) LoseFocus(combo, s);
      return r;
    }
    case WM_KEYDOWN:
      if (Key(combo, s, wParam)) return 0;
      break;
    case WM_GETDLGCODE: {
      LRESULT code = CallWindowProcA(s->editProc, edit, msg, wParam, lParam);
      // With the list open, Enter and Escape must reach Key; without this flag the dialog would
      // take them for its default and cancel buttons.
      return s->dropped ? (code | DLGC_WANTALLKEYS) : code;
    }
    default: break;
  }
  return CallWindowProcA(s->editProc, edit, msg, wParam, lParam);
}

void Paint(HWND hwnd, ComboState* s) {
  // Only owner-drawn combos draw here, and they do it through the parent: first the selection
  // field, then the rows if the list shows.
  PaintControl(hwnd, [&](HDC, const RECT& client) {
    if (!OwnerDraw(hwnd)) return;
    RECT field{0, 0, client.right, s->fieldHeight};
    // Tells the parent that it draws the selection field and not the row of the same index in the
    // list.
    UINT state = ODS_COMBOBOXEDIT;
    if (s->focused) state |= ODS_FOCUS | ODS_SELECTED;
    if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
    // With no selection the parent gets item -1 and data 0, and still has to draw the empty field.
    SendDrawItem(hwnd, ODT_COMBOBOX, s->cur < 0 ? static_cast<UINT>(-1) : static_cast<UINT>(s->cur),
                 ODA_DRAWENTIRE, state, field, s->cur >= 0 ? s->list.items[s->cur].data : 0);
    if (!s->dropped && Type(hwnd) != CBS_SIMPLE) return;
    // The visible rows of the open list, below the selection field.
    int y = s->fieldHeight;
    // Starts at top and goes on while a row begins inside the open height. With a field of 26, an
    // open height of 100 and rows of 20, y runs 26, 46, 66, 86, 106 and stops at 126; a last row
    // that only partly fits is still sent.
    for (int i = s->top; i < s->list.Count() && y < s->fieldHeight + s->droppedHeight; ++i) {
      // Height 0 means that the row has none of its own, so the common height applies.
      int h = s->list.items[i].height ? static_cast<int>(s->list.items[i].height) : s->itemHeight;
      RECT rc{0, y, client.right, y + h};
      SendDrawItem(hwnd, ODT_COMBOBOX, static_cast<UINT>(i), ODA_DRAWENTIRE, i == s->cur ? ODS_SELECTED : 0, rc,
                   s->list.items[i].data);
      y += h;
    }
  });
}

// Serves both CB_ADDSTRING (add true, index -1) and CB_INSERTSTRING, and returns the row's final
// index or CB_ERR.
int Insert(HWND hwnd, ComboState* s, int index, LPARAM lParam, bool add) {
  ListItem item = s->list.FromParam(lParam);
  // Puts the order of two rows to the parent through WM_COMPAREITEM, whose reply is negative, zero
  // or positive. The parent gets the item data of both rows, as it alone knows what the data
  // means.
  ItemList::Compare compare = [hwnd](const ListItem& a, int ia, const ListItem& b, int ib) {
    COMPAREITEMSTRUCT ci{};
    ci.CtlType = ODT_COMBOBOX;
    ci.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    ci.hwndItem = hwnd;
    ci.itemID1 = static_cast<UINT>(ia);
    ci.itemData1 = a.data;
    ci.itemID2 = static_cast<UINT>(ib);
    ci.itemData2 = b.data;
    return static_cast<int>(SendMessageA(GetParent(hwnd), WM_COMPAREITEM, ci.CtlID, reinterpret_cast<LPARAM>(&ci)));
  };
  int at = s->list.Insert(index, item, add, compare);
  if (at < 0) return CB_ERR;
  // Keeps the same row selected: with row 2 selected, an insertion at 1 moves it to 3.
  if (s->cur >= at) ++s->cur;
  // Measured after the insertion, so that Measure finds the row and can send its data and store
  // its height. Fixed-height lists are measured once, in WM_CREATE.
  if (StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE) Measure(hwnd, s, at);
  InvalidateRect(hwnd, nullptr, TRUE);
  return at;
}

}  // namespace

// An exact match wins over a prefix, so "Ab" finds the row "Ab" even when "Abc" stands before it.
// Returns -1 for no match and for a window that is no combo box.
int ComboFind(HWND combo, const std::string& text) {
  ComboState* s = Combo(combo);
  if (!s) return -1;
  int i = s->list.FindExact(-1, text);
  return i >= 0 ? i : s->list.FindPrefix(-1, text);
}

// Plays a whole pick by the user: focus, open, select, notify, close. It returns true also when a
// handler destroys the combo on the way, since closing a dialog can be the result of the pick. On
// failure the reason goes to why, if given.
bool ComboPick(HWND combo, int index, std::string* why) {
  ComboState* s = Combo(combo);
  if (!s) {
    if (why) *why = "not a combo box";
    return false;
  }
  if (!s->focused) SetFocus(combo);
  // The list opens first (its owner may fill it on CBN_DROPDOWN), then the row is picked.
  Drop(combo, s, true);
  if (!IsWindow(combo)) return true;
  // Checked only now, because the handler of CBN_DROPDOWN may have filled or emptied the list.
  if (!s->list.Valid(index)) {
    Drop(combo, s, false);
    if (why) *why = "no such row";
    return false;
  }
  if (index != s->cur) {
    Select(combo, s, index);
    NotifyCommand(combo, CBN_SELCHANGE);
  }
  if (!IsWindow(combo)) return true;
  // Sent even when the row was already selected, as picking it again still ends the selection;
  // only CBN_SELCHANGE depends on a change.
  NotifyCommand(combo, CBN_SELENDOK);
  if (IsWindow(combo)) Drop(combo, s, false);
  return true;
}

bool ComboTypeText(HWND combo, const std::string& text, std::string* why) {
  ComboState* s = Combo(combo);
  if (!s || !s->edit) {
    if (why) *why = "the combo box has no edit part";
    return false;
  }
  // The combo passes the focus on to its edit, so CBN_SETFOCUS comes before the notifications of
  // the typing. These arise in WM_COMMAND from what the edit sends.
  if (!s->focused) SetFocus(combo);
  return EditTypeText(s->edit, text, why);
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ComboState* s = StateOf<ComboState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int index = static_cast<int>(wParam);
  // For many messages lParam is a number, so text may be read only in cases where lParam is a
  // string.
  const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
  switch (msg) {
    case WM_NCCREATE: {
      s = AttachState<ComboState>(hwnd);
      DWORD style = StyleOf(hwnd);
      s->list.sorted = (style & CBS_SORT) != 0;
      // Owner-drawn lists keep strings only with CBS_HASSTRINGS. Without it a row has just its
      // data, and the find messages compare lParam as a value.
      s->list.hasStrings = !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (style & CBS_HASSTRINGS);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    case WM_CREATE: {
      const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      if (OwnerDraw(hwnd)) {
        // The field is measured first because the edit part, the open height and the final window
        // size below all use fieldHeight.
        Measure(hwnd, s, -1);
        if (StyleOf(hwnd) & CBS_OWNERDRAWFIXED) Measure(hwnd, s, 0);
      }
      if (Type(hwnd) != CBS_DROPDOWNLIST) {
        DWORD es = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
        if (StyleOf(hwnd) & CBS_UPPERCASE) es |= ES_UPPERCASE;
        if (StyleOf(hwnd) & CBS_LOWERCASE) es |= ES_LOWERCASE;
        // s->edit is still null while the edit is being created, so WM_COMMAND ignores anything it
        // sends until then.
        s->edit = CreateWindowExA(0, "EDIT", "", es, 0, 0, cs->cx, s->fieldHeight, hwnd,
                                  reinterpret_cast<HMENU>(kEditId), cs->hInstance, nullptr);
        // Keeps the replaced procedure, to which ComboEditProc passes what it does not use itself.
        s->editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongA(s->edit, GWL_WNDPROC, reinterpret_cast<LONG>(ComboEditProc)));
      }
      if (Type(hwnd) != CBS_SIMPLE) {
        // The window of a drop-down combo is its selection field; the template height is the
        // height of the open list.
        s->droppedHeight = std::max(0, cs->cy - s->fieldHeight);
        RECT r;
        // GetWindowRect gives screen coordinates but MoveWindow wants those of the parent, so the
        // corner is converted to keep the combo in place. With a field of 26, a template height of
        // 126 leaves 100 for the open list and the window shrinks to 26.
        GetWindowRect(hwnd, &r);
        POINT p{r.left, r.top};
        if (GetParent(hwnd)) ScreenToClient(GetParent(hwnd), &p);
        MoveWindow(hwnd, p.x, p.y, cs->cx, s->fieldHeight, FALSE);
      }
      return 0;
    }
    case WM_NCDESTROY:
      // The parent is told of each remaining row before the state goes; s is invalid after
      // DetachState.
      for (int i = 0; i < s->list.Count(); ++i) DeleteNotify(hwnd, s->list.items[i], i);
      DetachState<ComboState>(hwnd);
      return 0;
    case WM_COMMAND:
      // From the edit part.
      if (reinterpret_cast<HWND>(lParam) == s->edit && s->edit) {
        if (s->silent) return 0;
        if (HIWORD(wParam) == EN_UPDATE) {
          NotifyCommand(hwnd, CBN_EDITUPDATE);
        } else if (HIWORD(wParam) == EN_CHANGE) {
          // The selection follows the text before the parent hears of it, so CB_GETCURSEL in a
          // CBN_EDITCHANGE handler gives the matching row or -1.
          s->cur = s->list.FindExact(-1, WindowText(s->edit));
          NotifyCommand(hwnd, CBN_EDITCHANGE);
        }
      }
      return 0;
    case CB_ADDSTRING: return Insert(hwnd, s, -1, lParam, true);
    case CB_INSERTSTRING: return Insert(hwnd, s, index, lParam, false);
    case CB_DELETESTRING: {
      if (!s->list.Valid(index)) return CB_ERR;
      // Copied before the erase, because the notification that follows still needs the item's
      // data.
      ListItem gone = s->list.items[index];
      s->list.items.erase(s->list.items.begin() + index);
      DeleteNotify(hwnd, gone, index);
      // Deleting the selected row leaves none selected; deleting one above it moves the index up,
      // so 3 becomes 2 when row 1 goes.
      if (s->cur == index) s->cur = -1;
      else if (s->cur > index) --s->cur;
      InvalidateRect(hwnd, nullptr, TRUE);
      return s->list.Count();
    }
    case CB_RESETCONTENT: {
      std::vector<ListItem> gone;
      // The list is empty before the first WM_DELETEITEM goes out, so a handler that queries the
      // combo finds no half-deleted rows.
      gone.swap(s->list.items);
      for (size_t i = 0; i < gone.size(); ++i) DeleteNotify(hwnd, gone[i], static_cast<int>(i));
      s->cur = -1;
      s->top = 0;
      SetEditText(s, "");
      InvalidateRect(hwnd, nullptr, TRUE);
      return CB_OKAY;
    }
    case CB_INITSTORAGE:
      s->list.items.reserve(s->list.items.size() + wParam);
      return static_cast<LRESULT>(s->list.items.capacity());
    case CB_GETCOUNT: return s->list.Count();
    case CB_GETCURSEL: return s->cur;
    case CB_SETCURSEL:
      Select(hwnd, s, index);
      // Index -1 is the usual way to clear the selection; it works and still returns CB_ERR.
      return s->list.Valid(index) ? index : CB_ERR;
    case CB_GETLBTEXT: return s->list.TextOut(index, reinterpret_cast<char*>(lParam));
    case CB_GETLBTEXTLEN: return s->list.TextLength(index);
    case CB_FINDSTRING:
      // Only the branch with strings may turn text into a string: without strings lParam is a
      // plain value, and reading it as a pointer could crash.
      return s->list.hasStrings ? s->list.FindPrefix(index, text) : s->list.FindData(index, static_cast<ULONG_PTR>(lParam));
    case CB_FINDSTRINGEXACT:
      return s->list.hasStrings ? s->list.FindExact(index, text) : s->list.FindData(index, static_cast<ULONG_PTR>(lParam));
    case CB_SELECTSTRING: {
      int found = s->list.hasStrings ? s->list.FindPrefix(index, text)
                                     : s->list.FindData(index, static_cast<ULONG_PTR>(lParam));
      // A failed search leaves the selection as it was.
      if (found < 0) return CB_ERR;
      Select(hwnd, s, found);
      return found;
    }
    case CB_GETITEMDATA: return s->list.Valid(index) ? static_cast<LRESULT>(s->list.items[index].data) : CB_ERR;
    case CB_SETITEMDATA:
      if (!s->list.Valid(index)) return CB_ERR;
      s->list.items[index].data = static_cast<ULONG_PTR>(lParam);
      return TRUE;
    case CB_LIMITTEXT:
      s->limit = static_cast<UINT>(wParam);
      if (s->edit) SendMessageA(s->edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    case CB_GETEDITSEL: return s->edit ? SendMessageA(s->edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
      if (!s->edit) return CB_ERR;
      // The two halves go through short so that 0xFFFF becomes -1: lParam 0xFFFF0000 means 0 to
      // -1, the whole text.
      SendMessageA(s->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                   static_cast<LPARAM>(static_cast<short>(HIWORD(lParam))));
      return TRUE;
    case CB_SHOWDROPDOWN: Drop(hwnd, s, wParam != 0); return TRUE;
    case CB_GETDROPPEDSTATE: return s->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc) return CB_ERR;
      GetWindowRect(hwnd, rc);
      // The rectangle covers the field and the open list, whether or not the list is open now.
      rc->bottom = rc->top + s->fieldHeight + s->droppedHeight;
      if (s->droppedWidth > 0) rc->right = rc->left + s->droppedWidth;
      return TRUE;
    }
    case CB_SETITEMHEIGHT:
      if (index == -1) {
        // A height of 18 is stored as 24 and read back as 18; zero and negative heights count as
        // 1.
        s->fieldHeight = std::max(1, static_cast<int>(lParam)) + 6;
      } else if (StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE) {
        if (!s->list.Valid(index)) return CB_ERR;
        s->list.items[index].height = static_cast<UINT>(lParam);
      } else {
        s->itemHeight = std::max(1, static_cast<int>(lParam));
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return CB_OKAY;
    case CB_GETITEMHEIGHT:
      if (index == -1) return s->fieldHeight - 6;
      if ((StyleOf(hwnd) & CBS_OWNERDRAWVARIABLE) && s->list.Valid(index) && s->list.items[index].height)
        return s->list.items[index].height;
      return s->itemHeight;
    case CB_SETEXTENDEDUI: s->extendedUI = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return s->extendedUI;
    case CB_SETDROPPEDWIDTH: s->droppedWidth = index; return index;
    case CB_GETDROPPEDWIDTH: {
      RECT r;
      GetWindowRect(hwnd, &r);
      return s->droppedWidth > 0 ? s->droppedWidth : r.right - r.left;
    }
    case CB_GETTOPINDEX: return s->top;
    case CB_SETTOPINDEX:
      if (!s->list.Valid(index)) return CB_ERR;
      s->top = index;
      return CB_OKAY;
    case CB_SETLOCALE:
    case CB_GETLOCALE: return 0x040E;
    case CB_SETHORIZONTALEXTENT: return 0;
    case CB_GETHORIZONTALEXTENT: return 0;
    case WM_SETTEXT:
      if (s->edit) {
        SetEditText(s, text);
        // The silent flag has suppressed the lookup in WM_COMMAND, so the selection is matched to
        // the new text here.
        s->cur = s->list.FindExact(-1, text);
        return TRUE;
      } else {
        // Without an edit part the text can only choose a row: an exact match, else the first
        // prefix found, else CB_ERR with the selection unchanged.
        int found = s->list.FindExact(-1, text);
        if (found < 0) found = s->list.FindPrefix(-1, text);
        if (found < 0) return CB_ERR;
        Select(hwnd, s, found);
        return TRUE;
      }
    case WM_GETTEXT: {
      if (!wParam) return 0;
      std::string t = s->edit ? WindowText(s->edit) : (s->cur >= 0 && s->list.hasStrings ? s->list.items[s->cur].text : "");
      return CopyOut(t, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH:
      if (s->edit) return GetWindowTextLengthA(s->edit);
      return s->cur >= 0 && s->list.hasStrings ? static_cast<LRESULT>(s->list.items[s->cur].text.size()) : 0;
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      if (s->edit) SendMessageA(s->edit, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
      if (s->edit) {
        // GainFocus then runs from ComboEditProc when the edit gets the focus.
        SetFocus(s->edit);
      } else {
        GainFocus(hwnd, s);
      }
      return 0;
    case WM_KILLFOCUS:
      // With an edit part the focus leaves through the edit (ComboEditProc).
      if (!s->edit) LoseFocus(hwnd, s);
      return 0;
    case WM_ENABLE:
      // The edit is a window of its own and would still take input if only the combo were
      // disabled.
      if (s->edit) EnableWindow(s->edit, wParam != 0);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd && GetFocus() != s->edit) SetFocus(hwnd);
      // A click opens or closes the list. The focus change before it has notified the parent,
      // which may have destroyed the combo.
      if (IsWindow(hwnd) && Type(hwnd) != CBS_SIMPLE) Drop(hwnd, s, !s->dropped);
      return 0;
    case WM_KEYDOWN: Key(hwnd, s, wParam); return 0;
    case WM_CHAR:
      // In a drop-down list a typed character looks for a row that starts with it, beginning from
      // the current row; codes below 32 are control characters such as Enter or Tab.
      if (!s->edit && s->list.hasStrings && wParam >= 32) {
        int row = s->list.FindPrefix(s->cur, std::string(1, static_cast<char>(wParam)));
        if (row >= 0) UserSelect(hwnd, s, row);
      } else if (s->edit) {
        SendMessageA(s->edit, WM_CHAR, wParam, lParam);
      }
      return 0;
    case WM_PAINT: Paint(hwnd, s); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
