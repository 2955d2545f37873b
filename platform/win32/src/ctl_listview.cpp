// The "SysListView32" class in report view: columns (kept by its "SysHeader32" child, with the
// sub-item of each column), items and sub-items with texts, text and image callbacks
// (LVN_GETDISPINFO), owner data (LVS_OWNERDATA: only a count, the owner supplies the rest;
// selection and focus are kept here), item states with LVN_ITEMCHANGING (which may refuse a
// change) and LVN_ITEMCHANGED, single or multiple selection, sorting through the caller's
// compare function, scrolling by whole rows, item rectangles and hit tests, clicks and keys
// (NM_CLICK, NM_DBLCLK, NM_RCLICK, LVN_KEYDOWN, LVN_COLUMNCLICK from a header click) and owner
// drawing of the visible rows (LVS_OWNERDRAWFIXED: WM_DRAWITEM with ODT_LISTVIEW).
//
// Geometry: the header is 20 pixels high; a row is 16 pixels (or the small image height + 1,
// or what the owner answers to WM_MEASUREITEM for an owner-drawn list); a text is 6 pixels a
// character wide (LVM_GETSTRINGWIDTH).

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

// Runs a report-style list view as a window procedure over one state record per window.
// ListViewProc finds the record attached at WM_NCCREATE and passes it, with the window handle, to
// the helpers above it. Titles, widths and display order of columns are asked from the child
// header by message, while rows, their states and the column-to-sub-item map are held here.
// Notifications go to the parent in the middle of many operations, and the parent may destroy the
// window or change the list, so a row index or a reference into the rows may be stale once one
// returns. Two functions outside the unnamed namespace let other code find and click a row.
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 16;

// A cell beyond the first one of a row. The defaults stand for a cell that was not set: empty text
// and no image, whereas an Item starts with image index 0.
struct SubItem {
  std::string text;
  // While set, text is empty and TextOf asks the parent on each read; the answer is not stored.
  bool callback = false;
  int image = I_IMAGENONE;
};

// One stored row, used without LVS_OWNERDATA. Its state and param travel with it when rows are
// sorted, so selection and focus follow the row and not the position.
struct Item {
  std::string text;
  bool callback = false;
  int image = 0;
  LPARAM param = 0;
  // LVIS_ bits, with the state image index in bits 12 to 15: check box index 1 (unchecked) is
  // 0x1000, index 2 (checked) is 0x2000.
  UINT state = 0;
  int indent = 0;
  // May be shorter than the number of columns: it grows when a cell is set, and readers take a
  // missing entry as empty text and no image.
  std::vector<SubItem> subs;  // index = sub-item - 1
};

struct ListViewState {
  std::vector<Item> items;
  int ownerCount = 0;            // LVS_OWNERDATA: the item count
  // Has to be as long as ownerCount, because StateRef indexes it without a check.
  std::vector<UINT> ownerState;  // LVS_OWNERDATA: selection and focus
  // Indexed by header item, not by display position, so dragging columns into another order leaves
  // it valid. An entry has to be added or erased together with its header item.
  std::vector<int> subItemOf;    // column -> sub-item
  HWND header = nullptr;
  DWORD exStyle = 0;
  // Indexed by the LVSIL_ value, 0 to 2. The handles are stored as given and the previous one is
  // returned on replacement; nothing here destroys them. The small list alone affects geometry.
  HIMAGELIST images[3] = {};
  COLORREF bk = 0xFFFFFF, text = 0, textBk = 0xFFFFFF;
  // Index of the first visible row. ClampTop brings it back into range after the count falls or
  // the window is resized.
  int top = 0;
  int rowHeight = kRowHeight;
  // Set once the parent has been asked for the row height; until then Paint asks before it draws.
  bool measured = false;
  // Anchor row of a Shift selection, -1 for none. Inserting, deleting and sorting rows adjust it
  // so that it stays on the same row.
  int mark = -1;
  int hot = -1;
  UINT callbackMask = 0;
  HFONT font = nullptr;
  bool focused = false;
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool OwnerData(HWND hwnd) { return (StyleOf(hwnd) & LVS_OWNERDATA) != 0; }
bool SingleSel(HWND hwnd) { return (StyleOf(hwnd) & LVS_SINGLESEL) != 0; }

int Count(HWND hwnd, const ListViewState* s) {
  return OwnerData(hwnd) ? s->ownerCount : static_cast<int>(s->items.size());
}
bool Valid(HWND hwnd, const ListViewState* s, int i) { return i >= 0 && i < Count(hwnd, s); }

// The index must already have passed Valid. The reference points into a vector, so do not keep it
// across a notification: SetOne fetches it again before writing.
UINT& StateRef(HWND hwnd, ListViewState* s, int i) {
  return OwnerData(hwnd) ? s->ownerState[i] : s->items[i].state;
}
// Owner-data rows have no stored lParam, so their notifications and draw requests carry 0.
LPARAM ParamOf(HWND hwnd, ListViewState* s, int i) { return OwnerData(hwnd) ? 0 : s->items[i].param; }

// Zero outside report view or with LVS_NOCOLUMNHEADER, which makes the rows start at the top of
// the client area.
int HeaderHeight(HWND hwnd) {
  return ((StyleOf(hwnd) & LVS_TYPEMASK) == LVS_REPORT && !(StyleOf(hwnd) & LVS_NOCOLUMNHEADER)) ? kHeaderHeight : 0;
}

int Columns(const ListViewState* s) { return static_cast<int>(s->subItemOf.size()); }

// A column the header does not know counts as 0 wide.
int ColumnWidth(const ListViewState* s, int col) {
  HDITEMA hi{};
  hi.mask = HDI_WIDTH;
  if (!SendMessageA(s->header, HDM_GETITEMA, col, reinterpret_cast<LPARAM>(&hi))) return 0;
  return hi.cxy;
}

// Left edge of a column (display order) and the total width of all columns.
int ColumnLeft(const ListViewState* s, int col) {
  // Zeroed first, so a request the header refuses gives a left edge of 0.
  RECT rc{};
  SendMessageA(s->header, HDM_GETITEMRECT, col, reinterpret_cast<LPARAM>(&rc));
  return rc.left;
}
int TotalWidth(const ListViewState* s) {
  int w = 0;
  for (int c = 0; c < Columns(s); ++c) w += ColumnWidth(s, c);
  return w;
}

// Counts whole rows only. With a client height of 120, a header of 20 and rows of 16, 100 / 16
// gives 6. It is 0 when the window is lower than one row, so callers that need a step or a divisor
// raise it to 1.
int PerPage(HWND hwnd, const ListViewState* s) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return std::max(0, static_cast<int>(rc.bottom - HeaderHeight(hwnd)) / std::max(1, s->rowHeight));
}

// Keeps the last page full: 10 rows with 6 to a page allow a top of at most 4, and a list that
// fits is held at 0. A page of 0 counts as 1, so the last row can still be scrolled to.
void ClampTop(HWND hwnd, ListViewState* s) {
  s->top = std::clamp(s->top, 0, std::max(0, Count(hwnd, s) - std::max(1, PerPage(hwnd, s))));
}

// Works for any index, also for rows scrolled out of view, whose top is then above the header or
// below the client area. With top 3, row 5 starts at 20 + 2 * 16 = 52.
RECT RowBounds(HWND hwnd, const ListViewState* s, int i) {
  int y = HeaderHeight(hwnd) + (i - s->top) * s->rowHeight;
  int w = TotalWidth(s);
  // Without columns, or with all of them 0 wide, a row spans the client width, so it can still be
  // invalidated, drawn and clicked.
  if (w == 0) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    w = rc.right;
  }
  return RECT{0, y, w, y + s->rowHeight};
}

void InvalidateRow(HWND hwnd, ListViewState* s, int i) {
  RECT rc = RowBounds(hwnd, s, i);
  InvalidateRect(hwnd, &rc, TRUE);
}

// Offers the current height as the default in WM_MEASUREITEM and keeps it if the parent answers 0.
// Without a parent or the owner-draw style it leaves measured unset.
void MeasureRows(HWND hwnd, ListViewState* s) {
  if (!(StyleOf(hwnd) & LVS_OWNERDRAWFIXED) || !GetParent(hwnd)) return;
  MEASUREITEMSTRUCT mi{};
  mi.CtlType = ODT_LISTVIEW;
  mi.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  mi.itemHeight = static_cast<UINT>(s->rowHeight);
  SendMessageA(GetParent(hwnd), WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  if (mi.itemHeight > 0) s->rowHeight = static_cast<int>(mi.itemHeight);
  s->measured = true;
}

// Index -1 is allowed and stands for the whole list, as DeleteAll uses it; lParam then stays 0.
NMLISTVIEW ListNotice(HWND hwnd, ListViewState* s, int i) {
  NMLISTVIEW nm{};
  nm.iItem = i;
  if (i >= 0 && Valid(hwnd, s, i)) nm.lParam = ParamOf(hwnd, s, i);
  return nm;
}

// Changes one item's state; false when the owner refused it on LVN_ITEMCHANGING.
bool SetOne(HWND hwnd, ListViewState* s, int i, UINT state, UINT mask) {
  UINT old = StateRef(hwnd, s, i);
  // Bits outside the mask survive. From old 0x3 (focused and selected), state 0 with mask
  // LVIS_SELECTED (0x2) leaves 0x1.
  UINT now = (old & ~mask) | (state & mask);
  // A change that alters nothing sends no notification and counts as done, so callers may apply a
  // state to a whole range without checking each row.
  if (now == old) return true;
  NMLISTVIEW nm = ListNotice(hwnd, s, i);
  nm.uNewState = now;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  // A nonzero answer refuses the change, and nothing has been written yet at this point.
  if (NotifyParent(hwnd, &nm.hdr, LVN_ITEMCHANGING)) return false;
  // The parent may have destroyed the window or removed rows while handling the notification, so
  // both are checked before the state is touched.
  if (!IsWindow(hwnd) || !Valid(hwnd, s, i)) return false;
  StateRef(hwnd, s, i) = now;
  // Built anew because the parent had a pointer to the first one and may have written to it, and
  // because the row's lParam may have changed meanwhile.
  nm = ListNotice(hwnd, s, i);
  nm.uNewState = now;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  NotifyParent(hwnd, &nm.hdr, LVN_ITEMCHANGED);
  // The new state was already stored, so the result is true even if the parent destroys the window
  // on LVN_ITEMCHANGED.
  if (IsWindow(hwnd)) InvalidateRow(hwnd, s, i);
  return true;
}

// A state change as the list view makes it: selecting in a single-selection list and moving
// the focus take the state from the other items first.
bool ChangeState(HWND hwnd, ListViewState* s, int i, UINT state, UINT mask) {
  // Collects the bits that one row at most may hold: focus in any list, selection in a
  // single-selection list. In a multiple-selection list other rows keep their selection, so
  // ClickRow clears it itself.
  UINT take = 0;
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED)) take |= LVIS_FOCUSED;
  if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && SingleSel(hwnd)) take |= LVIS_SELECTED;
  if (take) {
    for (int j = 0; j < Count(hwnd, s); ++j)
      if (j != i && (StateRef(hwnd, s, j) & take)) SetOne(hwnd, s, j, 0, take);
  }
  if (!IsWindow(hwnd) || !Valid(hwnd, s, i)) return false;
  return SetOne(hwnd, s, i, state, mask);
}

// The text of an item or sub-item: its own, or the owner's through LVN_GETDISPINFO.
std::string TextOf(HWND hwnd, ListViewState* s, int i, int sub) {
  // Owner-data lists hold no texts, so each cell is asked from the parent.
  bool callback = OwnerData(hwnd);
  std::string own;
  if (!callback) {
    const Item& it = s->items[i];
    if (sub == 0) {
      callback = it.callback;
      own = it.text;
    } else if (sub - 1 < static_cast<int>(it.subs.size())) {
      callback = it.subs[sub - 1].callback;
      own = it.subs[sub - 1].text;
    }
  }
  if (!callback) return own;
  // The parent may fill this buffer or point pszText at a string of its own. Both work, since the
  // text is copied below, before control returns to the parent.
  char buffer[1024] = {};
  NMLVDISPINFOA di{};
  di.item.mask = LVIF_TEXT;
  di.item.iItem = i;
  di.item.iSubItem = sub;
  di.item.pszText = buffer;
  di.item.cchTextMax = sizeof buffer;
  di.item.lParam = ParamOf(hwnd, s, i);
  NotifyParent(hwnd, &di.hdr, LVN_GETDISPINFOA);
  // The callback marker is a special pointer value and not a string, so it must not be read; it
  // gives an empty text.
  const char* got = (di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACKA) ? di.item.pszText : "";
  // Stops at the buffer size, so a reply that fills the buffer without a terminator, or a longer
  // string of the parent's, is cut at 1024 bytes.
  return std::string(got, strnlen(got, sizeof buffer));
}

int ImageOf(HWND hwnd, ListViewState* s, int i, int sub) {
  // Here I_IMAGECALLBACK means ask the parent, which is the case for each owner-data cell. If the
  // parent leaves the zeroed structure alone, the result is image 0.
  int image = OwnerData(hwnd) ? I_IMAGECALLBACK
              : sub == 0     ? s->items[i].image
              : sub - 1 < static_cast<int>(s->items[i].subs.size()) ? s->items[i].subs[sub - 1].image
                                                                    : I_IMAGENONE;
  if (image != I_IMAGECALLBACK) return image;
  NMLVDISPINFOA di{};
  di.item.mask = LVIF_IMAGE;
  di.item.iItem = i;
  di.item.iSubItem = sub;
  di.item.lParam = ParamOf(hwnd, s, i);
  NotifyParent(hwnd, &di.hdr, LVN_GETDISPINFOA);
  return di.item.iImage;
}

// Null stores an empty text. The callback marker stores an empty text and sets the flag, and a
// later ordinary text clears the flag again.
void SetText(Item& it, int sub, const char* text) {
  bool callback = text == LPSTR_TEXTCALLBACKA;
  std::string t = (!callback && text) ? text : "";
  if (sub == 0) {
    it.text = t;
    it.callback = callback;
    return;
  }
  // Growing fills the gap with default cells: setting sub-item 3 on a row with one entry makes
  // three, writes index 2 and leaves index 1 empty.
  if (static_cast<int>(it.subs.size()) < sub) it.subs.resize(sub);
  it.subs[sub - 1].text = t;
  it.subs[sub - 1].callback = callback;
}

// An owner-data list takes only the state from the structure; the other fields are ignored and the
// result is still TRUE.
BOOL SetItem(HWND hwnd, ListViewState* s, const LVITEMA& in) {
  if (!Valid(hwnd, s, in.iItem) || in.iSubItem < 0) return FALSE;
  if (!OwnerData(hwnd)) {
    Item& it = s->items[in.iItem];
    if (in.mask & LVIF_TEXT) SetText(it, in.iSubItem, in.pszText);
    if (in.mask & LVIF_IMAGE) {
      if (in.iSubItem == 0) {
        it.image = in.iImage;
      } else {
        if (static_cast<int>(it.subs.size()) < in.iSubItem) it.subs.resize(in.iSubItem);
        it.subs[in.iSubItem - 1].image = in.iImage;
      }
    }
    if (in.iSubItem == 0 && (in.mask & LVIF_PARAM)) it.param = in.lParam;
    if (in.iSubItem == 0 && (in.mask & LVIF_INDENT)) it.indent = in.iIndent;
  }
  // Comes after the stored fields because its notifications may change or remove the row, and the
  // reference used above would then be stale. A refusal by the parent does not alter the result.
  if (in.iSubItem == 0 && (in.mask & LVIF_STATE)) ChangeState(hwnd, s, in.iItem, in.state, in.stateMask);
  if (IsWindow(hwnd)) InvalidateRow(hwnd, s, in.iItem);
  return TRUE;
}

// Fills only the fields named in the mask. State is cut down to stateMask, and the indent is left
// untouched for an owner-data list.
BOOL GetItem(HWND hwnd, ListViewState* s, LVITEMA* out) {
  if (!out || !Valid(hwnd, s, out->iItem)) return FALSE;
  int i = out->iItem, sub = out->iSubItem;
  if ((out->mask & LVIF_TEXT) && out->pszText && out->cchTextMax > 0)
    CopyOut(TextOf(hwnd, s, i, sub), out->pszText, out->cchTextMax);
  if (out->mask & LVIF_IMAGE) out->iImage = ImageOf(hwnd, s, i, sub);
  if (out->mask & LVIF_PARAM) out->lParam = ParamOf(hwnd, s, i);
  if (out->mask & LVIF_STATE) out->state = StateRef(hwnd, s, i) & out->stateMask;
  if ((out->mask & LVIF_INDENT) && !OwnerData(hwnd)) out->iIndent = s->items[i].indent;
  return TRUE;
}

// Returns the index the row really got, which may differ from iItem, or -1 for owner data or a
// sub-item: those need LVM_SETITEMCOUNT and LVM_SETITEM.
int InsertItem(HWND hwnd, ListViewState* s, const LVITEMA& in) {
  if (OwnerData(hwnd) || in.iSubItem != 0) return -1;
  Item it;
  if (in.mask & LVIF_TEXT) SetText(it, 0, in.pszText);
  if (in.mask & LVIF_IMAGE) it.image = in.iImage;
  if (in.mask & LVIF_PARAM) it.param = in.lParam;
  if (in.mask & LVIF_INDENT) it.indent = in.iIndent;
  if (s->exStyle & LVS_EX_CHECKBOXES) it.state |= INDEXTOSTATEIMAGEMASK(1);
  int n = static_cast<int>(s->items.size());
  // An index past the end appends, so callers may pass a very large number to add at the bottom.
  int at = std::clamp(in.iItem, 0, n);
  DWORD style = StyleOf(hwnd);
  if (style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    bool down = (style & LVS_SORTDESCENDING) != 0;
    // A sort style overrides the requested index. The row goes before the first one that sorts
    // after it, or at the end: "b" between "a" and "c" gets index 1. The test is strict, so equal
    // texts keep their order of insertion. A callback text takes part as the empty text stored for
    // it.
    at = n;
    for (int i = 0; i < n; ++i) {
      int c = CollateCompare(s->items[i].text, it.text);
      if (down ? c < 0 : c > 0) {
        at = i;
        break;
      }
    }
  }
  // Kept apart from the new row and applied after LVN_INSERTITEM through ChangeState, so the state
  // notifications are sent and focus or a single selection is taken from the old holder.
  UINT wanted = (in.mask & LVIF_STATE) ? (in.state & in.stateMask) : 0;
  s->items.insert(s->items.begin() + at, std::move(it));
  // The row under the mark has moved down by one if the new row went in at or above it.
  if (s->mark >= at) ++s->mark;
  NMLISTVIEW nm = ListNotice(hwnd, s, at);
  NotifyParent(hwnd, &nm.hdr, LVN_INSERTITEM);
  if (IsWindow(hwnd) && wanted) ChangeState(hwnd, s, at, wanted, in.stateMask);
  InvalidateRect(hwnd, nullptr, TRUE);
  return at;
}

// LVN_DELETEITEM goes out while the row still exists, so the parent can read it and release what
// its lParam refers to.
BOOL DeleteItem(HWND hwnd, ListViewState* s, int i) {
  if (!Valid(hwnd, s, i)) return FALSE;
  if (OwnerData(hwnd)) {
    NMLISTVIEW nm = ListNotice(hwnd, s, i);
    NotifyParent(hwnd, &nm.hdr, LVN_DELETEITEM);
    --s->ownerCount;
    s->ownerState.erase(s->ownerState.begin() + i);
  } else {
    NMLISTVIEW nm = ListNotice(hwnd, s, i);
    NotifyParent(hwnd, &nm.hdr, LVN_DELETEITEM);
    if (!IsWindow(hwnd) || !Valid(hwnd, s, i)) return FALSE;
    s->items.erase(s->items.begin() + i);
  }
  // With the mark on row 5, deleting row 2 moves it to 4; deleting the marked row itself clears
  // it.
  if (s->mark == i) s->mark = -1;
  else if (s->mark > i) --s->mark;
  ClampTop(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// First asks with LVN_DELETEALLITEMS. A nonzero answer suppresses the LVN_DELETEITEM for each row,
// and owner-data lists do not send those in any case.
BOOL DeleteAll(HWND hwnd, ListViewState* s) {
  NMLISTVIEW nm = ListNotice(hwnd, s, -1);
  bool quiet = NotifyParent(hwnd, &nm.hdr, LVN_DELETEALLITEMS) != 0;
  if (!IsWindow(hwnd)) return FALSE;
  if (!quiet && !OwnerData(hwnd)) {
    for (int i = 0; i < static_cast<int>(s->items.size()); ++i) {
      NMLISTVIEW each = ListNotice(hwnd, s, i);
      NotifyParent(hwnd, &each.hdr, LVN_DELETEITEM);
    }
  }
  s->items.clear();
  s->ownerCount = 0;
  s->ownerState.clear();
  s->top = 0;
  s->mark = -1;
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// The start row itself is not examined, so passing the last result continues the search. All
// requested bits must be set on one row; with none requested the next row matches, which gives the
// plain neighbour.
int NextItem(HWND hwnd, ListViewState* s, int start, UINT flags) {
  UINT want = 0;
  if (flags & LVNI_FOCUSED) want |= LVIS_FOCUSED;
  if (flags & LVNI_SELECTED) want |= LVIS_SELECTED;
  if (flags & LVNI_CUT) want |= LVIS_CUT;
  if (flags & LVNI_DROPHILITED) want |= LVIS_DROPHILITED;
  int n = Count(hwnd, s);
  bool up = (flags & (LVNI_ABOVE | LVNI_TOLEFT)) != 0;
  if (up) {
    // A start past the end begins at the last row: start 99 with 10 rows gives 9.
    for (int i = std::min(start, n) - 1; i >= 0; --i)
      if ((StateRef(hwnd, s, i) & want) == want) return i;
    return -1;
  }
  for (int i = std::max(-1, start) + 1; i < n; ++i)
    if ((StateRef(hwnd, s, i) & want) == want) return i;
  return -1;
}

int FindItem(HWND hwnd, ListViewState* s, int start, const LVFINDINFOA* info) {
  if (!info) return -1;
  int n = Count(hwnd, s);
  if (OwnerData(hwnd)) {
    // Has the same layout as NMLVFINDITEM, which is what the parent reads on LVN_ODFINDITEM. The
    // parent does the search because the list has no texts to compare.
    struct {
      NMHDR hdr;
      int iStart;
      LVFINDINFOA lvfi;
    } nm{};
    // The message excludes its start row, while the notification names the first row to look at,
    // so -1 becomes 0.
    nm.iStart = start + 1;
    nm.lvfi = *info;
    return static_cast<int>(NotifyParent(hwnd, &nm.hdr, LVN_ODFINDITEMA));
  }
  std::string wanted = info->psz ? info->psz : "";
  // A search by LVFI_PARAM ignores the text. LVFI_PARTIAL and LVFI_SUBSTRING both match the
  // beginning of the text, without regard to case.
  auto matches = [&](int i) {
    if (info->flags & LVFI_PARAM) return s->items[i].param == info->lParam;
    std::string t = TextOf(hwnd, s, i, 0);
    if (info->flags & (LVFI_PARTIAL | LVFI_SUBSTRING)) return StartsWithNoCase(t, wanted);
    return EqualsNoCase(t, wanted);
  };
  for (int i = std::max(-1, start) + 1; i < n; ++i)
    if (matches(i)) return i;
  // The second pass covers the rows up to and including start. With start -1 it has nothing to do,
  // as the first pass saw the whole list.
  if (info->flags & LVFI_WRAP)
    for (int i = 0; i <= std::min(start, n - 1); ++i)
      if (matches(i)) return i;
  return -1;
}

// Sorting reads the rows through the caller's function, which may read the list itself: the
// rows stay where they are until the order is known.
BOOL Sort(HWND hwnd, ListViewState* s, PFNLVCOMPARE compare, LPARAM sortParam, bool byIndex) {
  if (!compare || OwnerData(hwnd)) return FALSE;
  // After the sort, order[k] is the old index of the row that belongs at place k.
  std::vector<int> order(s->items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    // The LVM_SORTITEMSEX form hands out row indices instead of lParam values. They stay right for
    // the whole sort because no row has moved yet.
    LPARAM pa = byIndex ? a : s->items[a].param, pb = byIndex ? b : s->items[b].param;
    return compare(pa, pb, sortParam) < 0;
  });
  if (!IsWindow(hwnd)) return FALSE;
  std::vector<Item> sorted;
  sorted.reserve(order.size());
  int newMark = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    // The mark follows its row: with order {2, 0, 1} and the mark on 0, the new mark is 1.
    if (order[k] == s->mark) newMark = static_cast<int>(k);
    // Moving is enough, since order names each old row once and the emptied vector is swapped out
    // below.
    sorted.push_back(std::move(s->items[order[k]]));
  }
  s->items.swap(sorted);
  s->mark = newMark;
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// Scrolls by the least amount: with top 0 and 6 rows to a page, row 8 gives top 3, which shows
// rows 3 to 8. A row already in view leaves top as it is.
void EnsureVisible(HWND hwnd, ListViewState* s, int i) {
  if (!Valid(hwnd, s, i)) return;
  int page = std::max(1, PerPage(hwnd, s));
  if (i < s->top) s->top = i;
  else if (i >= s->top + page) s->top = i - page + 1;
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Returns the row, or -1 with the reason in flags. The sub-item is worked out only on request and
// is 0 otherwise.
int HitTest(HWND hwnd, ListViewState* s, LVHITTESTINFO* hit, bool sub) {
  if (!hit) return -1;
  hit->iItem = -1;
  hit->iSubItem = 0;
  RECT client;
  GetClientRect(hwnd, &client);
  int y = hit->pt.y - HeaderHeight(hwnd);
  // The header strip counts as above the rows, so a point on it does not hit one.
  if (hit->pt.y < 0 || y < 0) {
    hit->flags = LVHT_ABOVE;
    return -1;
  }
  if (hit->pt.y >= client.bottom) {
    hit->flags = LVHT_BELOW;
    return -1;
  }
  // At y 60 with a header of 20 and rows of 16, 40 / 16 gives 2, the third visible row.
  int i = s->top + y / std::max(1, s->rowHeight);
  int width = TotalWidth(s);
  // A total width of 0 sets no right limit, in agreement with RowBounds.
  if (!Valid(hwnd, s, i) || hit->pt.x < 0 || (width && hit->pt.x >= width)) {
    hit->flags = LVHT_NOWHERE;
    return -1;
  }
  hit->iItem = i;
  int iconRight = s->images[LVSIL_SMALL] ? 16 : 0;
  // The check box takes the first 16 pixels and wins over the small icon at the same place.
  bool stateIcon = (s->exStyle & LVS_EX_CHECKBOXES) && hit->pt.x < 16;
  // LVHT_ONITEMSTATEICON has the same value as LVHT_ABOVE, so callers must see a row index of 0 or
  // more before they trust this flag.
  hit->flags = stateIcon ? LVHT_ONITEMSTATEICON : hit->pt.x < iconRight ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
  if (sub) {
    for (int c = 0; c < Columns(s); ++c) {
      // Each column is tested against its own rectangle from the header, because display order may
      // differ from index order and widths cannot simply be added up.
      int left = ColumnLeft(s, c);
      if (hit->pt.x >= left && hit->pt.x < left + ColumnWidth(s, c)) hit->iSubItem = s->subItemOf[c];
    }
  }
  return i;
}

// Index -1 is a click on empty space: the parent is still told, with lParam 0.
void NotifyActivate(HWND hwnd, ListViewState* s, UINT code, int i, int sub, POINT pt) {
  NMITEMACTIVATE nm{};
  nm.iItem = i;
  nm.iSubItem = sub;
  nm.ptAction = pt;
  if (Valid(hwnd, s, i)) nm.lParam = ParamOf(hwnd, s, i);
  if (GetKeyState(VK_SHIFT) < 0) nm.uKeyFlags |= LVKF_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) nm.uKeyFlags |= LVKF_CONTROL;
  NotifyParent(hwnd, &nm.hdr, code);
}

// What a click on a row does to the selection: a plain click selects only that row and gives it
// the focus; Ctrl toggles it; Shift selects the range from the selection mark.
void ClickRow(HWND hwnd, ListViewState* s, int i, bool ctrl, bool shift) {
  if (!Valid(hwnd, s, i)) return;
  // In a single-selection list Ctrl and Shift have no effect, and both end in the plain click
  // below.
  bool single = SingleSel(hwnd);
  if (!single && ctrl) {
    // The mask names both bits, so on a selected row the state LVIS_FOCUSED alone clears the
    // selection and still moves the focus there.
    ChangeState(hwnd, s, i, (StateRef(hwnd, s, i) & LVIS_SELECTED) ? LVIS_FOCUSED : (LVIS_SELECTED | LVIS_FOCUSED),
                LVIS_SELECTED | LVIS_FOCUSED);
    s->mark = i;
  } else if (!single && shift && Valid(hwnd, s, s->mark)) {
    // With the mark on 5, a click on 2 selects 2 to 5 and clears the rest. The mark is not moved,
    // so the next Shift click extends from the same row. Without a valid mark Shift acts as a
    // plain click.
    int a = std::min(s->mark, i), b = std::max(s->mark, i);
    for (int j = 0; j < Count(hwnd, s) && IsWindow(hwnd); ++j)
      if ((j < a || j > b) && (StateRef(hwnd, s, j) & LVIS_SELECTED)) SetOne(hwnd, s, j, 0, LVIS_SELECTED);
    for (int j = a; j <= b && IsWindow(hwnd); ++j) SetOne(hwnd, s, j, LVIS_SELECTED, LVIS_SELECTED);
    if (IsWindow(hwnd)) ChangeState(hwnd, s, i, LVIS_FOCUSED, LVIS_FOCUSED);
  } else {
    // Done here because ChangeState clears the selection of other rows only in a single-selection
    // list.
    for (int j = 0; j < Count(hwnd, s) && IsWindow(hwnd); ++j)
      if (j != i && (StateRef(hwnd, s, j) & LVIS_SELECTED)) SetOne(hwnd, s, j, 0, LVIS_SELECTED);
    if (IsWindow(hwnd)) ChangeState(hwnd, s, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    s->mark = i;
  }
  if (IsWindow(hwnd)) EnsureVisible(hwnd, s, i);
}

// Index 2 goes back to 1, and anything else, a row without a state image included, becomes 2.
// Going through ChangeState lets the parent refuse the change or learn of it.
void ToggleCheck(HWND hwnd, ListViewState* s, int i) {
  UINT cur = (StateRef(hwnd, s, i) & LVIS_STATEIMAGEMASK) >> 12;
  ChangeState(hwnd, s, i, INDEXTOSTATEIMAGEMASK(cur == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
}

// Translates the column into a header item. The header decides the final index, and -1 is returned
// without a change to the map if it refuses.
int InsertColumn(HWND hwnd, ListViewState* s, int col, const LVCOLUMNA& in) {
  int n = Columns(s);
  int at = std::clamp(col, 0, n);
  HDITEMA hi{};
  hi.mask = HDI_FORMAT | HDI_WIDTH;
  int fmt = (in.mask & LVCF_FMT) ? in.fmt : LVCFMT_LEFT;
  if (at == 0) fmt &= ~LVCFMT_JUSTIFYMASK;  // the first column is always left-aligned
  // The justify bits have the same values in the LVCFMT_ and HDF_ sets, so they are copied through
  // the mask; the other flags are mapped one by one.
  hi.fmt = (fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING | ((fmt & LVCFMT_IMAGE) ? HDF_IMAGE : 0) |
           ((fmt & LVCFMT_BITMAP_ON_RIGHT) ? HDF_BITMAP_ON_RIGHT : 0);
  hi.cxy = (in.mask & LVCF_WIDTH) ? in.cx : 0;
  if (in.mask & LVCF_TEXT) {
    hi.mask |= HDI_TEXT;
    hi.pszText = in.pszText;
  }
  if (in.mask & LVCF_IMAGE) {
    hi.mask |= HDI_IMAGE;
    hi.iImage = in.iImage;
    hi.fmt |= HDF_IMAGE;
  }
  if (in.mask & LVCF_ORDER) {
    hi.mask |= HDI_ORDER;
    hi.iOrder = in.iOrder;
  }
  int got = static_cast<int>(SendMessageA(s->header, HDM_INSERTITEMA, at, reinterpret_cast<LPARAM>(&hi)));
  if (got < 0) return -1;
  // Inserted at the index the header reported, to keep both lists in step. Without LVCF_SUBITEM
  // the column shows the sub-item numbered like its position.
  s->subItemOf.insert(s->subItemOf.begin() + got, (in.mask & LVCF_SUBITEM) ? in.iSubItem : at);
  InvalidateRect(hwnd, nullptr, TRUE);
  return got;
}

BOOL SetColumn(HWND hwnd, ListViewState* s, int col, const LVCOLUMNA& in) {
  if (col < 0 || col >= Columns(s)) return FALSE;
  HDITEMA hi{};
  if (in.mask & (LVCF_FMT | LVCF_IMAGE)) {
    // The header replaces the format as a whole, so the present one is read first; setting only an
    // image would otherwise lose the justification.
    HDITEMA cur{};
    cur.mask = HDI_FORMAT;
    SendMessageA(s->header, HDM_GETITEMA, col, reinterpret_cast<LPARAM>(&cur));
    hi.mask |= HDI_FORMAT;
    hi.fmt = cur.fmt;
    if (in.mask & LVCF_FMT) {
      // The first column stays left-aligned here as well, as in InsertColumn.
      int fmt = col == 0 ? (in.fmt & ~LVCFMT_JUSTIFYMASK) : in.fmt;
      hi.fmt = (fmt & LVCFMT_JUSTIFYMASK) | HDF_STRING | ((fmt & LVCFMT_IMAGE) ? HDF_IMAGE : 0) |
               ((fmt & LVCFMT_BITMAP_ON_RIGHT) ? HDF_BITMAP_ON_RIGHT : 0);
    }
    if (in.mask & LVCF_IMAGE) hi.fmt |= HDF_IMAGE;
  }
  if (in.mask & LVCF_WIDTH) {
    hi.mask |= HDI_WIDTH;
    hi.cxy = in.cx;
  }
  if (in.mask & LVCF_TEXT) {
    hi.mask |= HDI_TEXT;
    hi.pszText = in.pszText;
  }
  if (in.mask & LVCF_IMAGE) {
    hi.mask |= HDI_IMAGE;
    hi.iImage = in.iImage;
  }
  if (in.mask & LVCF_ORDER) {
    hi.mask |= HDI_ORDER;
    hi.iOrder = in.iOrder;
  }
  // The header knows nothing of sub-items, so this part is stored here.
  if (in.mask & LVCF_SUBITEM) s->subItemOf[col] = in.iSubItem;
  InvalidateRect(hwnd, nullptr, TRUE);
  return static_cast<BOOL>(SendMessageA(s->header, HDM_SETITEMA, col, reinterpret_cast<LPARAM>(&hi)));
}

// The title is written by the header straight into the caller's buffer, and the sub-item comes
// from the map. Other fields are copied only if the mask asks for them.
BOOL GetColumn(ListViewState* s, int col, LVCOLUMNA* out) {
  if (!out || col < 0 || col >= Columns(s)) return FALSE;
  HDITEMA hi{};
  hi.mask = HDI_FORMAT | HDI_WIDTH | HDI_IMAGE | HDI_ORDER;
  if ((out->mask & LVCF_TEXT) && out->pszText) {
    hi.mask |= HDI_TEXT;
    hi.pszText = out->pszText;
    hi.cchTextMax = out->cchTextMax;
  }
  SendMessageA(s->header, HDM_GETITEMA, col, reinterpret_cast<LPARAM>(&hi));
  if (out->mask & LVCF_FMT)
    out->fmt = (hi.fmt & HDF_JUSTIFYMASK) | ((hi.fmt & HDF_IMAGE) ? LVCFMT_IMAGE : 0) |
               ((hi.fmt & HDF_BITMAP_ON_RIGHT) ? LVCFMT_BITMAP_ON_RIGHT : 0);
  if (out->mask & LVCF_WIDTH) out->cx = hi.cxy;
  if (out->mask & LVCF_SUBITEM) out->iSubItem = s->subItemOf[col];
  if (out->mask & LVCF_IMAGE) out->iImage = hi.iImage;
  if (out->mask & LVCF_ORDER) out->iOrder = hi.iOrder;
  return TRUE;
}

BOOL SetColumnWidth(HWND hwnd, ListViewState* s, int col, int cx) {
  if (col < 0 || col >= Columns(s)) return FALSE;
  if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
    // The longest text of the column (and, with the header, its title) plus a margin; the last
    // column sized to its header fills the rest of the list.
    bool useHeader = cx == LVSCW_AUTOSIZE_USEHEADER;
    size_t longest = 0;
    if (useHeader) {
      char title[260] = {};
      LVCOLUMNA lc{};
      lc.mask = LVCF_TEXT;
      lc.pszText = title;
      lc.cchTextMax = sizeof title;
      GetColumn(s, col, &lc);
      longest = strlen(title);
    }
    // Reads the whole column through TextOf, so with callback texts or owner data this costs one
    // notification a row.
    for (int i = 0; i < Count(hwnd, s); ++i) longest = std::max(longest, TextOf(hwnd, s, i, s->subItemOf[col]).size());
    // A longest text of 5 characters gives 5 * 6 + 12 = 42 pixels.
    cx = static_cast<int>(longest) * kCharWidth + 12;
    if (useHeader && col == Columns(s) - 1) {
      RECT rc;
      GetClientRect(hwnd, &rc);
      cx = std::max(cx, static_cast<int>(rc.right) - ColumnLeft(s, col));
    }
  }
  HDITEMA hi{};
  hi.mask = HDI_WIDTH;
  hi.cxy = std::max(0, cx);
  InvalidateRect(hwnd, nullptr, TRUE);
  return static_cast<BOOL>(SendMessageA(s->header, HDM_SETITEMA, col, reinterpret_cast<LPARAM>(&hi)));
}

// Icon and label rectangles meet at the icon's right edge; without a small image list the icon
// part is empty. Icon, label and, without full-row select, the selection bounds stay within the
// width of column 0, or span the row if there are no columns.
BOOL ItemRect(HWND hwnd, ListViewState* s, int i, RECT* rc, int code) {
  if (!rc || !Valid(hwnd, s, i)) return FALSE;
  RECT b = RowBounds(hwnd, s, i);
  int icon = s->images[LVSIL_SMALL] ? 16 : 0;
  int first = Columns(s) ? ColumnWidth(s, 0) : b.right;
  switch (code) {
    case LVIR_ICON: *rc = RECT{b.left, b.top, b.left + icon, b.bottom}; break;
    case LVIR_LABEL: *rc = RECT{b.left + icon, b.top, b.left + first, b.bottom}; break;
    case LVIR_SELECTBOUNDS:
      *rc = (s->exStyle & LVS_EX_FULLROWSELECT) ? b : RECT{b.left, b.top, b.left + first, b.bottom};
      break;
    default: *rc = b; break;
  }
  return TRUE;
}

void Paint(HWND hwnd, ListViewState* s) {
  PaintControl(hwnd, [&](HDC, const RECT& client) {
    if (!(StyleOf(hwnd) & LVS_OWNERDRAWFIXED) || (StyleOf(hwnd) & LVS_TYPEMASK) != LVS_REPORT) return;
    if (!s->measured) MeasureRows(hwnd, s);
    int n = Count(hwnd, s);
    // PerPage counts whole rows, so top plus page also takes in the row cut off at the bottom: top
    // 0 and 6 to a page give rows 0 to 6. The loop leaves early if that row lies outside the
    // client area.
    int last = std::min(n - 1, s->top + PerPage(hwnd, s));
    if (last < s->top) return;
    // Announces the range before the first row is drawn, so the owner can fetch those rows in one
    // go.
    if (OwnerData(hwnd)) {
      NMLVCACHEHINT hint{};
      hint.iFrom = s->top;
      hint.iTo = last;
      NotifyParent(hwnd, &hint.hdr, LVN_ODCACHEHINT);
    }
    for (int i = s->top; i <= last && IsWindow(hwnd); ++i) {
      RECT rc = RowBounds(hwnd, s, i);
      if (rc.top >= client.bottom) break;
      UINT st = StateRef(hwnd, s, i);
      UINT state = 0;
      if (st & LVIS_SELECTED) state |= ODS_SELECTED;
      // The focus mark is drawn only while the window has the keyboard focus; the row keeps
      // LVIS_FOCUSED meanwhile.
      if ((st & LVIS_FOCUSED) && s->focused) state |= ODS_FOCUS;
      if (!IsWindowEnabled(hwnd)) state |= ODS_DISABLED;
      SendDrawItem(hwnd, ODT_LISTVIEW, static_cast<UINT>(i), ODA_DRAWENTIRE, state, rc,
                   static_cast<ULONG_PTR>(ParamOf(hwnd, s, i)));
    }
  });
}

// The parent hears of the key first, and its answer is not used. A navigation key then picks a
// target row, which is handled like a click on it.
void Key(HWND hwnd, ListViewState* s, WPARAM key, LPARAM lParam) {
  NMLVKEYDOWN kd{};
  kd.wVKey = static_cast<WORD>(key);
  kd.flags = HIWORD(lParam);
  NotifyParent(hwnd, &kd.hdr, LVN_KEYDOWN);
  if (!IsWindow(hwnd)) return;
  int n = Count(hwnd, s);
  if (!n) return;
  // Is -1 if no row has the focus; Up and Down then both lead to row 0.
  int focus = NextItem(hwnd, s, -1, LVNI_FOCUSED);
  int to = focus;
  int page = std::max(1, PerPage(hwnd, s));
  switch (key) {
    case VK_UP: to = std::max(0, focus - 1); break;
    case VK_DOWN: to = std::min(n - 1, focus + 1); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = n - 1; break;
    case VK_PRIOR: to = std::max(0, focus - page); break;
    case VK_NEXT: to = std::min(n - 1, focus + page); break;
    case VK_SPACE:
      // Space changes the check box of the focused row and leaves focus and selection alone.
      if ((s->exStyle & LVS_EX_CHECKBOXES) && focus >= 0) ToggleCheck(hwnd, s, focus);
      return;
    case VK_RETURN: {
      NMHDR hdr{};
      NotifyParent(hwnd, &hdr, NM_RETURN);
      return;
    }
    default: return;
  }
  if (to < 0) to = 0;
  // Ctrl is passed as false, so it does not alter a key move, while Shift extends from the mark.
  // ClickRow also scrolls the row into view.
  ClickRow(hwnd, s, to, false, GetKeyState(VK_SHIFT) < 0);
}

// Checks the kind before the state is read as a ListViewState, so the window of another control
// gives null.
ListViewState* ListView(HWND hwnd) {
  return KindOf(hwnd) == Kind::ListView ? StateOf<ListViewState>(hwnd) : nullptr;
}

}  // namespace

// Exact matches, without regard to case, go before beginnings across the whole list: with rows
// "Apple pie" and "Apple", "apple" gives 1 and not 0.
int ListViewFind(HWND listView, const std::string& text) {
  ListViewState* s = ListView(listView);
  if (!s) return -1;
  for (int i = 0; i < Count(listView, s); ++i)
    if (EqualsNoCase(TextOf(listView, s, i, 0), text)) return i;
  for (int i = 0; i < Count(listView, s); ++i)
    if (StartsWithNoCase(TextOf(listView, s, i, 0), text)) return i;
  return -1;
}

// Does what a user's left click does, in the same order: focus, selection, then NM_CLICK. The
// reason is written only on failure, and why may be null.
bool ListViewPick(HWND listView, int index, std::string* why) {
  ListViewState* s = ListView(listView);
  if (!s || !Valid(listView, s, index)) {
    if (why) *why = "no such row";
    return false;
  }
  if (GetFocus() != listView) SetFocus(listView);
  // If a handler closes the window, the pick still counts as done, since the click had its effect.
  if (!IsWindow(listView)) return true;
  ClickRow(listView, s, index, false, false);
  if (!IsWindow(listView)) return true;
  RECT rc = RowBounds(listView, s, index);
  NotifyActivate(listView, s, NM_CLICK, index, 0, POINT{rc.left + 2, rc.top + 2});
  return true;
}

LRESULT CALLBACK ListViewProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ListViewState* s = StateOf<ListViewState>(hwnd);
  // There is no state before WM_NCCREATE and after WM_NCDESTROY, so messages outside that span get
  // the default handling.
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Row or column index in most LVM_ messages; the cast brings back -1 for callers that pass it.
  int i = static_cast<int>(wParam);
  switch (msg) {
    case WM_NCCREATE: AttachState<ListViewState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_CREATE: {
      const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      DWORD hs = WS_CHILD | HDS_HORZ | HDS_BUTTONS;
      // The header is created even if it is not to be shown, because it holds the titles and
      // widths of the columns.
      if (HeaderHeight(hwnd)) hs |= WS_VISIBLE;
      else hs |= HDS_HIDDEN;
      s->header = CreateWindowExA(0, WC_HEADERA, "", hs, 0, 0, cs->cx, HeaderHeight(hwnd), hwnd, nullptr,
                                  cs->hInstance, nullptr);
      MeasureRows(hwnd, s);
      return 0;
    }
    case WM_NCDESTROY: DetachState<ListViewState>(hwnd); return 0;
    // Arrives before WM_NCDESTROY detaches the state, so the parent can still be told of the rows
    // and release their data.
    case WM_DESTROY: DeleteAll(hwnd, s); return 0;
    case WM_NOTIFY: {
      const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
      if (!hdr || hdr->hwndFrom != s->header) return 0;
      if (hdr->code == HDN_ITEMCLICKA && !(StyleOf(hwnd) & LVS_NOSORTHEADER)) {
        const NMHEADERA* h = reinterpret_cast<const NMHEADERA*>(lParam);
        NMLISTVIEW nm{};
        nm.iItem = -1;
        // The parent expects a sub-item, not a header index: with the map {0, 2}, a click on
        // header item 1 reports 2.
        nm.iSubItem = h->iItem >= 0 && h->iItem < Columns(s) ? s->subItemOf[h->iItem] : h->iItem;
        NotifyParent(hwnd, &nm.hdr, LVN_COLUMNCLICK);
      } else if (hdr->code == HDN_ITEMCHANGEDA) {
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case LVM_GETITEMCOUNT: return Count(hwnd, s);
    case LVM_SETITEMCOUNT:
      if (OwnerData(hwnd)) {
        s->ownerCount = std::max(0, i);
        // Rows that remain keep their selection and focus, and added ones start with neither.
        s->ownerState.resize(static_cast<size_t>(s->ownerCount), 0);
        ClampTop(hwnd, s);
        InvalidateRect(hwnd, nullptr, TRUE);
      } else {
        // For stored rows the count is only a hint to reserve memory; no rows are added.
        s->items.reserve(static_cast<size_t>(std::max(0, i)));
      }
      return TRUE;
    case LVM_INSERTITEMA: return lParam ? InsertItem(hwnd, s, *reinterpret_cast<const LVITEMA*>(lParam)) : -1;
    case LVM_SETITEMA: return lParam ? SetItem(hwnd, s, *reinterpret_cast<const LVITEMA*>(lParam)) : FALSE;
    case LVM_GETITEMA: return GetItem(hwnd, s, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_SETITEMTEXTA: {
      const LVITEMA* in = reinterpret_cast<const LVITEMA*>(lParam);
      if (!in || !Valid(hwnd, s, i) || OwnerData(hwnd)) return FALSE;
      SetText(s->items[i], in->iSubItem, in->pszText);
      InvalidateRow(hwnd, s, i);
      return TRUE;
    }
    case LVM_GETITEMTEXTA: {
      LVITEMA* out = reinterpret_cast<LVITEMA*>(lParam);
      if (!out || !Valid(hwnd, s, i) || !out->pszText || out->cchTextMax <= 0) return 0;
      return CopyOut(TextOf(hwnd, s, i, out->iSubItem), out->pszText, out->cchTextMax);
    }
    case LVM_DELETEITEM: return DeleteItem(hwnd, s, i);
    case LVM_DELETEALLITEMS: return DeleteAll(hwnd, s);
    case LVM_SETITEMSTATE: {
      const LVITEMA* in = reinterpret_cast<const LVITEMA*>(lParam);
      if (!in) return FALSE;
      if (i == -1) {
        // Uses SetOne and not ChangeState: ChangeState would take the focus back from the rows
        // handled before.
        for (int k = 0; k < Count(hwnd, s) && IsWindow(hwnd); ++k) SetOne(hwnd, s, k, in->state, in->stateMask);
        return TRUE;
      }
      if (!Valid(hwnd, s, i)) return FALSE;
      ChangeState(hwnd, s, i, in->state, in->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE: return Valid(hwnd, s, i) ? (StateRef(hwnd, s, i) & static_cast<UINT>(lParam)) : 0;
    case LVM_GETNEXTITEM: return NextItem(hwnd, s, i, LOWORD(lParam));
    case LVM_GETSELECTEDCOUNT: {
      int n = 0;
      for (int k = 0; k < Count(hwnd, s); ++k)
        if (StateRef(hwnd, s, k) & LVIS_SELECTED) ++n;
      return n;
    }
    case LVM_FINDITEMA: return FindItem(hwnd, s, i, reinterpret_cast<const LVFINDINFOA*>(lParam));
    case LVM_SORTITEMS: return Sort(hwnd, s, reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), false);
    case LVM_SORTITEMSEX: return Sort(hwnd, s, reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam), true);
    case LVM_ENSUREVISIBLE: EnsureVisible(hwnd, s, i); return Valid(hwnd, s, i);
    case LVM_SCROLL: {
      // The distance comes in pixels and is cut to whole rows: 40 at a row height of 16 scrolls by
      // 2, and less than a row does nothing.
      int rows = static_cast<int>(lParam) / std::max(1, s->rowHeight);
      s->top += rows;
      ClampTop(hwnd, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETTOPINDEX: return s->top;
    case LVM_GETCOUNTPERPAGE: return PerPage(hwnd, s);
    case LVM_REDRAWITEMS:
      for (int k = std::max(0, i); k <= static_cast<int>(lParam) && k < Count(hwnd, s); ++k) InvalidateRow(hwnd, s, k);
      return TRUE;
    case LVM_UPDATE:
      if (Valid(hwnd, s, i)) InvalidateRow(hwnd, s, i);
      return TRUE;
    case LVM_GETITEMRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      return rc ? ItemRect(hwnd, s, i, rc, rc->left) : FALSE;
    }
    case LVM_GETSUBITEMRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc || !Valid(hwnd, s, i)) return FALSE;
      // On input the rectangle carries the sub-item in top and the wanted part in left, so both
      // are read before it is overwritten.
      int sub = rc->top, code = rc->left;
      if (sub == 0) return ItemRect(hwnd, s, i, rc, code);
      RECT b = RowBounds(hwnd, s, i);
      for (int c = 0; c < Columns(s); ++c) {
        if (s->subItemOf[c] != sub) continue;
        int left = ColumnLeft(s, c);
        *rc = RECT{left, b.top, left + ColumnWidth(s, c), b.bottom};
        return TRUE;
      }
      return FALSE;
    }
    case LVM_HITTEST: return HitTest(hwnd, s, reinterpret_cast<LVHITTESTINFO*>(lParam), false);
    case LVM_SUBITEMHITTEST: return HitTest(hwnd, s, reinterpret_cast<LVHITTESTINFO*>(lParam), true);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = s->exStyle;
      // A mask of 0 means that all style bits are replaced.
      DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
      s->exStyle = (s->exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
      // Rows get the unchecked image when check boxes are first turned on, without notifications.
      // A row that already has a state image keeps it.
      if ((s->exStyle & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES) && !OwnerData(hwnd))
        for (Item& it : s->items)
          if (!(it.state & LVIS_STATEIMAGEMASK)) it.state |= INDEXTOSTATEIMAGEMASK(1);
      InvalidateRect(hwnd, nullptr, TRUE);
      return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(s->exStyle);
    case LVM_SETIMAGELIST: {
      if (i < 0 || i > 2) return 0;
      HIMAGELIST old = s->images[i];
      s->images[i] = reinterpret_cast<HIMAGELIST>(lParam);
      // Icons 16 high give rows of 17, and icons 10 high stay at the minimum of 16. An owner-drawn
      // list keeps the height its parent gave.
      if (i == LVSIL_SMALL && !(StyleOf(hwnd) & LVS_OWNERDRAWFIXED)) {
        int cx = 0, cy = 0;
        if (s->images[i] && ImageList_GetIconSize(s->images[i], &cx, &cy)) s->rowHeight = std::max(kRowHeight, cy + 1);
        else s->rowHeight = kRowHeight;
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST: return i >= 0 && i <= 2 ? reinterpret_cast<LRESULT>(s->images[i]) : 0;
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(s->header);
    case LVM_INSERTCOLUMNA: return lParam ? InsertColumn(hwnd, s, i, *reinterpret_cast<const LVCOLUMNA*>(lParam)) : -1;
    case LVM_SETCOLUMNA: return lParam ? SetColumn(hwnd, s, i, *reinterpret_cast<const LVCOLUMNA*>(lParam)) : FALSE;
    case LVM_GETCOLUMNA: return GetColumn(s, i, reinterpret_cast<LVCOLUMNA*>(lParam));
    case LVM_DELETECOLUMN:
      if (i < 0 || i >= Columns(s)) return FALSE;
      SendMessageA(s->header, HDM_DELETEITEM, i, 0);
      s->subItemOf.erase(s->subItemOf.begin() + i);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    // The width is a signed 16-bit value: 0xFFFF has to become -1 to be recognised as
    // LVSCW_AUTOSIZE.
    case LVM_SETCOLUMNWIDTH: return SetColumnWidth(hwnd, s, i, static_cast<short>(LOWORD(lParam)));
    case LVM_GETCOLUMNWIDTH: return i >= 0 && i < Columns(s) ? ColumnWidth(s, i) : 0;
    case LVM_SETCOLUMNORDERARRAY: return SendMessageA(s->header, HDM_SETORDERARRAY, wParam, lParam);
    case LVM_GETCOLUMNORDERARRAY: return SendMessageA(s->header, HDM_GETORDERARRAY, wParam, lParam);
    case LVM_GETSTRINGWIDTHA: return lParam ? static_cast<LRESULT>(strlen(reinterpret_cast<const char*>(lParam))) * kCharWidth : 0;
    case LVM_SETBKCOLOR: s->bk = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETBKCOLOR: return static_cast<LRESULT>(s->bk);
    case LVM_SETTEXTCOLOR: s->text = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETTEXTCOLOR: return static_cast<LRESULT>(s->text);
    case LVM_SETTEXTBKCOLOR: s->textBk = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETTEXTBKCOLOR: return static_cast<LRESULT>(s->textBk);
    case LVM_SETCALLBACKMASK: s->callbackMask = static_cast<UINT>(wParam); return TRUE;
    case LVM_GETCALLBACKMASK: return s->callbackMask;
    case LVM_GETSELECTIONMARK: return s->mark;
    case LVM_SETSELECTIONMARK: {
      int old = s->mark;
      s->mark = static_cast<int>(lParam);
      return old;
    }
    case LVM_SETHOTITEM: {
      int old = s->hot;
      s->hot = i;
      return old;
    }
    case LVM_GETHOTITEM: return s->hot;
    case LVM_GETITEMSPACING: return MAKELRESULT(TotalWidth(s), s->rowHeight);
    case LVM_GETORIGIN:
      if (lParam) *reinterpret_cast<POINT*>(lParam) = POINT{0, 0};
      return FALSE;
    case LVM_GETVIEWRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = RECT{0, 0, TotalWidth(s), Count(hwnd, s) * s->rowHeight};
      return TRUE;
    case LVM_GETITEMPOSITION: {
      POINT* pt = reinterpret_cast<POINT*>(lParam);
      if (!pt || !Valid(hwnd, s, i)) return FALSE;
      RECT b = RowBounds(hwnd, s, i);
      *pt = POINT{b.left, b.top};
      return TRUE;
    }
    case LVM_SETITEMPOSITION:
    case LVM_SETITEMPOSITION32:
    case LVM_ARRANGE:
    case LVM_SETICONSPACING: return TRUE;
    case LVM_EDITLABELA:
    case LVM_GETEDITCONTROL:
    case LVM_CREATEDRAGIMAGE:
    case LVM_GETISEARCHSTRINGA: return 0;
    case WM_SETFONT:
      // Stored before the rows are measured again, so a parent that asks for the font while
      // answering WM_MEASUREITEM gets the new one.
      s->font = reinterpret_cast<HFONT>(wParam);
      SendMessageA(s->header, WM_SETFONT, wParam, lParam);
      MeasureRows(hwnd, s);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SIZE:
      if (s->header) MoveWindow(s->header, 0, 0, LOWORD(lParam), HeaderHeight(hwnd), FALSE);
      // A taller window holds more rows, which lowers the largest permitted top.
      ClampTop(hwnd, s);
      return 0;
    case WM_SETFOCUS: {
      s->focused = true;
      NMHDR hdr{};
      NotifyParent(hwnd, &hdr, NM_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS: {
      s->focused = false;
      NMHDR hdr{};
      NotifyParent(hwnd, &hdr, NM_KILLFOCUS);
      return 0;
    }
    // Without this a dialog would use the arrow keys to move between its controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // Taking the focus notifies the parent, which may have closed the window.
      if (!IsWindow(hwnd)) return 0;
      LVHITTESTINFO hit{};
      hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      int row = HitTest(hwnd, s, &hit, true);
      if (row >= 0) {
        // A click on the check box toggles it without selecting the row. A right click on a
        // selected row keeps the selection, so a menu can act on several rows.
        if (msg == WM_LBUTTONDOWN && (hit.flags & LVHT_ONITEMSTATEICON)) ToggleCheck(hwnd, s, row);
        else if (msg == WM_LBUTTONDOWN || !(StateRef(hwnd, s, row) & LVIS_SELECTED))
          ClickRow(hwnd, s, row, (wParam & MK_CONTROL) != 0, (wParam & MK_SHIFT) != 0);
      }
      // Sent after the selection has changed, so the parent reads the new one, and also for a
      // click on empty space, with row -1.
      if (IsWindow(hwnd)) NotifyActivate(hwnd, s, msg == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK, row, hit.iSubItem, hit.pt);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
      LVHITTESTINFO hit{};
      hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // The selection is left alone, as the first press of the double click has already set it.
      int row = HitTest(hwnd, s, &hit, true);
      NotifyActivate(hwnd, s, msg == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RDBLCLK, row, hit.iSubItem, hit.pt);
      return 0;
    }
    case WM_KEYDOWN: Key(hwnd, s, wParam, lParam); return 0;
    case WM_PAINT: Paint(hwnd, s); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
