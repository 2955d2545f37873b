// List views in report view: columns, items and sub-items, text callbacks, owner data, states
// with LVN_ITEMCHANGING / LVN_ITEMCHANGED (a dialog can refuse a change through
// DWL_MSGRESULT), sorting with a compare function that reads the list, finding, scrolling and
// rectangles, header clicks and the key data of LVN_KEYDOWN, and owner drawing.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "standin/resources.h"
#include "standin/ui_script.h"
#include "test_dialogs.h"

namespace {

using standin::res::DialogItem;
using standin::res::DialogTemplate;

// The control id, used both to create the list and to pick its notifications out in ListProc.
constexpr int kList = 40;
std::vector<std::string>* gCtlListviewLog = nullptr;
// Makes ListProc refuse to select row 1. TearDown resets it, so that it does not reach the next
// test.
bool gRefuseRow1 = false;
int gDrawn = 0;
// Has static storage because the list reads the text through a pointer after ListProc has
// returned; a local array would be gone by then.
char gDispText[32];

// Plays the owner of the list: it logs changes and clicks, supplies texts on request, counts the
// rows it is asked to draw and can veto a selection.
INT_PTR CALLBACK ListProc(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
  if (msg == WM_DRAWITEM) {
    auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    if (di->CtlType == ODT_LISTVIEW) ++gDrawn;
    return TRUE;
  }
  if (msg != WM_NOTIFY) return FALSE;
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr->idFrom != static_cast<UINT_PTR>(kList)) return FALSE;
  auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
  switch (hdr->code) {
    case LVN_ITEMCHANGING:
      // Looks for the selected bit in the new state, so taking the selection away from row 1 would
      // still be allowed.
      if (gRefuseRow1 && nm->iItem == 1 && (nm->uNewState & LVIS_SELECTED)) {
        // The return value of a dialog procedure merely says that the message was handled. The
        // answer to the list goes through DWL_MSGRESULT, and it is TRUE there that refuses the
        // change.
        SetWindowLongA(dlg, DWL_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    case LVN_ITEMCHANGED:
      // The states are bit sums: LVIS_FOCUSED is 1 and LVIS_SELECTED is 2, so "0->3" means that
      // the row gained both.
      if (gCtlListviewLog)
        gCtlListviewLog->push_back("changed " + std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + "->" +
                        std::to_string(nm->uNewState));
      return TRUE;
    case LVN_COLUMNCLICK:
      if (gCtlListviewLog) gCtlListviewLog->push_back("column " + std::to_string(nm->iSubItem));
      return TRUE;
    case LVN_KEYDOWN: {
      auto* kd = reinterpret_cast<NMLVKEYDOWN*>(lParam);
      // flags is the high word of the key message's lParam, with the scan code and the
      // extended-key bit.
      if (gCtlListviewLog) gCtlListviewLog->push_back("key " + std::to_string(kd->wVKey) + " " + std::to_string(kd->flags));
      return TRUE;
    }
    case NM_CLICK:
      if (gCtlListviewLog) gCtlListviewLog->push_back("click " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem));
      return TRUE;
    case LVN_GETDISPINFOA: {
      auto* di = reinterpret_cast<NMLVDISPINFOA*>(lParam);
      snprintf(gDispText, sizeof gDispText, "row %d col %d", di->item.iItem, di->item.iSubItem);
      // Points the item at the text instead of copying into the list's own buffer.
      di->item.pszText = gDispText;
      return TRUE;
    }
    default: return FALSE;
  }
}

// Has no SetUp, because each test needs its own list styles. A test must call Make first, then
// Columns, before it adds rows.
struct ListViews : ::testing::Test {
  std::vector<std::string> log;
  HWND dlg = nullptr, list = nullptr;
  void Make(DWORD style) {
    // 102 high: 166 pixels, a 20-pixel header and 9 rows of 16, and a part of one more.
    dlg = win32test::MakeTestDialog("ListViews", 300, 200,
                                    {win32test::ChildItem(WC_LISTVIEWA, kList, LVS_REPORT | style, 0, 200, 102)},
                                    ListProc);
    list = GetDlgItem(dlg, kList);
    gCtlListviewLog = &log;
  }
  void TearDown() override {
    gCtlListviewLog = nullptr;
    gRefuseRow1 = false;
    // A test that stops before Make has built the dialog leaves the handle null.
    if (dlg) DestroyWindow(dlg);
  }
  void Columns() {
    const char* titles[] = {"Name", "Type", "Place"};
    for (int c = 0; c < 3; ++c) {
      LVCOLUMNA col{};
      col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
      col.pszText = const_cast<char*>(titles[c]);
      // The widths are 50, 60 and 70, so the columns end at x = 50, 110 and 180; the hit tests and
      // header clicks rely on these edges.
      col.cx = 50 + 10 * c;
      col.fmt = LVCFMT_RIGHT;
      col.iSubItem = c;
      ASSERT_EQ(ListView_InsertColumn(list, c, &col), c);
    }
  }
  // The default index lies beyond the end of these short lists, so the row is appended. The result
  // is the index it really got.
  int Add(const char* text, LPARAM param, int at = 1000) {
    LVITEMA it{};
    it.mask = LVIF_TEXT | LVIF_PARAM;
    it.iItem = at;
    it.pszText = const_cast<char*>(text);
    it.lParam = param;
    return ListView_InsertItem(list, &it);
  }
  std::string Text(int row, int sub) {
    char t[64] = {};
    ListView_GetItemText(list, row, sub, t, sizeof t);
    return t;
  }
};

TEST_F(ListViews, ColumnsItemsAndSubItems) {
  Make(LVS_SINGLESEL);
  Columns();
  LVCOLUMNA col{};
  char title[16];
  col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  col.pszText = title;
  // The text is copied into the caller's buffer, so the call needs both the pointer and this size.
  // The same structure is filled again for column 0 below.
  col.cchTextMax = sizeof title;
  ASSERT_TRUE(ListView_GetColumn(list, 1, &col));
  EXPECT_STREQ(title, "Type");
  EXPECT_EQ(col.cx, 60);
  EXPECT_EQ(col.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
  ASSERT_TRUE(ListView_GetColumn(list, 0, &col));
  EXPECT_EQ(col.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT) << "the first column is always left-aligned";
  ListView_SetColumnWidth(list, 2, 33);
  EXPECT_EQ(ListView_GetColumnWidth(list, 2), 33);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 3);

  EXPECT_EQ(Add("K1", 100), 0);
  EXPECT_EQ(Add("K2", 200), 1);
  EXPECT_EQ(Add("K0", 50, 0), 0) << "inserted before the others";
  // K0 went in at the front, so the order is now K0, K1, K2 and row 1 is K1.
  ListView_SetItemText(list, 1, 2, const_cast<char*>("Cabinet A"));
  EXPECT_EQ(Text(1, 0), "K1");
  EXPECT_EQ(Text(1, 2), "Cabinet A");
  EXPECT_EQ(Text(1, 1), "") << "a sub-item never set is empty";
  LVITEMA get{};
  get.mask = LVIF_PARAM;
  get.iItem = 2;
  ASSERT_TRUE(ListView_GetItem(list, &get));
  // The value was given to K2 as row 1 and has moved with it to row 2.
  EXPECT_EQ(get.lParam, 200);
  // Removing a column leaves the rows in place, as the count of 3 shows.
  ListView_DeleteColumn(list, 1);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 2);
  EXPECT_EQ(ListView_GetItemCount(list), 3);
  EXPECT_TRUE(ListView_DeleteItem(list, 0));
  EXPECT_EQ(Text(0, 0), "K1");
}

TEST_F(ListViews, StatesNotifyAndASingleSelectionListMovesItsSelection) {
  Make(LVS_SINGLESEL);
  Columns();
  Add("a", 0);
  Add("b", 1);
  Add("c", 2);
  // The first pair is the new state and the second the mask of bits to change; bits outside the
  // mask keep their value.
  ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // With LVS_SINGLESEL the list first clears row 0 and then sets row 2, so this one call gives two
  // log entries.
  ListView_SetItemState(list, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(log, (std::vector<std::string>{"changed 0 0->3", "changed 0 3->0", "changed 2 0->3"}));
  EXPECT_EQ(ListView_GetSelectedCount(list), 1u);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 2);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 2);
  EXPECT_EQ(ListView_GetItemState(list, 2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
  // The dialog refuses row 1 through DWL_MSGRESULT: nothing changes.
  gRefuseRow1 = true;
  log.clear();
  // The mask holds just the selected bit, so row 2 loses its selection but keeps the focus, 3 to
  // 1. Row 1 is then refused, and the list ends with no row selected.
  ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(ListView_GetItemState(list, 1, LVIS_SELECTED), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"changed 2 3->1"})) << "the old selection went first";
}

TEST_F(ListViews, APickIsAClickWithItsNotifications) {
  Make(0);
  Columns();
  for (const char* t : {"alpha", "beta", "gamma"}) Add(t, 0);
  // Selected without the focus, so the pick below takes row 0 from 2 to 0 and not from 3.
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  log.clear();
  standin::ui::Play(dlg, {standin::ui::PickRowText(kList, "GAM")});
  EXPECT_EQ(log, (std::vector<std::string>{"changed 0 2->0", "changed 2 0->3", "click 2"}));
  // Ctrl+click adds a row in a multiple-selection list.
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(5, 20 + 16 + 3));
  // The click at y = 39 lies below the 20-pixel header and the 16 pixels of row 0, so row 1 joins
  // the selected row 2.
  EXPECT_EQ(ListView_GetSelectedCount(list), 2u);
  // Delete on the editing block: scan code 0x53 with the extended-key flag.
  log.clear();
  // The low word is the repeat count 1 and the high word is 0x0153, which is 339 in the log; 46 is
  // VK_DELETE.
  SendMessageA(list, WM_KEYDOWN, VK_DELETE, 0x01530001);
  EXPECT_EQ(log.front(), "key 46 339");
}

// The list passes the lParam values of two rows, not their indexes, so each row is looked up by
// its value first. This needs values that are unique in the list. The third argument is the list's
// handle, as given to the sort call.
int CALLBACK ByTextDescending(LPARAM a, LPARAM b, LPARAM list) {
  // Reads the list while it sorts, as the system's compare function does.
  LVFINDINFOA fa{}, fb{};
  fa.flags = fb.flags = LVFI_PARAM;
  fa.lParam = a;
  fb.lParam = b;
  HWND h = reinterpret_cast<HWND>(list);
  char ta[16] = {}, tb[16] = {};
  ListView_GetItemText(h, ListView_FindItem(h, -1, &fa), 0, ta, sizeof ta);
  ListView_GetItemText(h, ListView_FindItem(h, -1, &fb), 0, tb, sizeof tb);
  // The minus sign turns the ascending order of strcmp into a descending one.
  return -strcmp(ta, tb);
}

TEST_F(ListViews, SortingFindingAndScrolling) {
  Make(0);
  Columns();
  const char* names[] = {"m", "c", "x", "a", "k", "b", "z", "q", "e", "f", "g", "h"};
  // Each row gets a different value, 100 to 111, since the compare function finds rows by it.
  for (int i = 0; i < 12; ++i) Add(names[i], 100 + i);
  ASSERT_TRUE(ListView_SortItems(list, ByTextDescending, reinterpret_cast<LPARAM>(list)));
  EXPECT_EQ(Text(0, 0), "z");
  EXPECT_EQ(Text(11, 0), "a");
  LVFINDINFOA find{};
  find.flags = LVFI_STRING | LVFI_PARTIAL;
  find.psz = "Q";
  // The sorted rows are z, x, q, m, k, h, g, f, e, c, b, a, so q is row 2. The search ignores
  // case.
  EXPECT_EQ(ListView_FindItem(list, -1, &find), 2);
  find.flags = LVFI_PARAM;
  find.lParam = 103;  // "a"
  EXPECT_EQ(ListView_FindItem(list, -1, &find), 11);

  // Below the header 166 - 20 = 146 pixels remain, which hold nine whole rows of 16.
  EXPECT_EQ(ListView_GetCountPerPage(list), 9);
  EXPECT_EQ(ListView_GetTopIndex(list), 0);
  // Scrolls just far enough to show row 11 in full. Nine rows fit, so the top one becomes 11 - 9 +
  // 1 = 3.
  ListView_EnsureVisible(list, 11, FALSE);
  EXPECT_EQ(ListView_GetTopIndex(list), 3);
  RECT rc;
  ASSERT_TRUE(ListView_GetItemRect(list, 11, &rc, LVIR_BOUNDS));
  // Row 11 is the eighth below the top row 3, hence eight row heights under the header.
  EXPECT_EQ(rc.top, 20 + 8 * 16);
  EXPECT_EQ(rc.right, 50 + 60 + 70);
  // The distance is in pixels: -32 is two rows up, from 3 to 1.
  ListView_Scroll(list, 0, -32);
  EXPECT_EQ(ListView_GetTopIndex(list), 1);
  LVHITTESTINFO hit{};
  // x = 120 lies between the column edges 110 and 180, so it is column 2. The y value falls in the
  // second visible row, which is row 2 since the top row is 1.
  hit.pt = POINT{120, 20 + 16 + 2};
  EXPECT_EQ(ListView_SubItemHitTest(list, &hit), 2);
  EXPECT_EQ(hit.iSubItem, 2);
  EXPECT_TRUE(hit.flags & LVHT_ONITEM);
}

TEST_F(ListViews, HeaderClicksBecomeColumnClicks) {
  Make(0);
  Columns();
  HWND header = ListView_GetHeader(list);
  // x = 60 is inside column 1, which spans 50 to 110. The button has to go down and up over the
  // header to make a click.
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 5));
  SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
  EXPECT_EQ(log, (std::vector<std::string>{"column 1"}));
}

TEST_F(ListViews, OwnerDataAsksTheOwnerAndOwnerDrawPaintsTheVisibleRows) {
  Make(LVS_OWNERDATA | LVS_OWNERDRAWFIXED);
  Columns();
  // With LVS_OWNERDATA the list gets a row count and no rows. It asks for each text when needed,
  // so row 500 answers although nothing was added.
  ListView_SetItemCount(list, 1000);
  EXPECT_EQ(ListView_GetItemCount(list), 1000);
  EXPECT_EQ(Text(500, 2), "row 500 col 2");
  // The selection is kept by the list itself, even though the texts belong to the owner.
  ListView_SetItemState(list, 999, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 999);
  // Reset here so that earlier painting does not count.
  gDrawn = 0;
  // Marks the rows as needing paint; the drawing requests arrive in UpdateWindow. Of the 1000 rows
  // named, just those inside the window are drawn.
  ListView_RedrawItems(list, 0, 999);
  UpdateWindow(list);
  EXPECT_EQ(gDrawn, 10) << "the visible rows and the one partly shown";
}

}  // namespace
