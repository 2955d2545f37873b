// Report lists: column widths kept in "UserList.ini", rows with the placeholder of an empty list,
// selection and scrolling, the common notification handlers, and the owner drawing with texts
// shortened to their cells.
#include "lists_fixture.h"

namespace {

using liststest::FirstOf;
using liststest::ListsFixture;
using liststest::Log;

// The cases build a descriptor, open a dialog through the fixture, lay out the list and then check
// three things against each other: the control itself, the descriptor's fields and the ini file.
// Drawing cases pass hand-made draw items to the drawing functions and read back the recorded
// operations. The order inside a case matters, because the descriptor carries widths, row count
// and current row from one call to the next.
class ListControlTest : public ListsFixture {};

// Prepares or overwrites a stored width in the file that the list code reads through kUserListIni.
// The result of the write is ignored, so a failed write shows up later as a wrong column width.
void WriteUserList(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value, "C:\\ZarvoWin32\\UserSettings\\UserList.ini");
}

// Follows one descriptor through layout, a user's change, closing and a second layout. The keys
// are the column indexes, Button0 to Button5, and have to be written before the first layout,
// which is when the file is read.
TEST_F(ListControlTest, ColumnsTakeStoredWidthsOncePerProcess) {
  ListControlDesc desc = Descriptor("FieldGroups", 6);
  WriteUserList("FieldGroups", "Button0", "77");
  WriteUserList("FieldGroups", "Button1", "*");   // "*": no stored width
  WriteUserList("FieldGroups", "Button2", "");    // empty: no stored width
  WriteUserList("FieldGroups", "Button3", "0");   // 0 hides the column and stays 0
  WriteUserList("FieldGroups", "Button4", "5000");  // not below the maximum tracking width
  WriteUserList("FieldGroups", "Button5", "wide");  // not a number: the default stays
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  ASSERT_NE(list, nullptr);
  // Column 0 takes 77 and column 3 takes 0 from the file. The other four fall back to their
  // defaults, which here are 40 plus the index: 5000 is refused and gives 44, "wide" gives 45.
  const int expected[] = {77, 41, 42, 0, 44, 45};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ListView_GetColumnWidth(list, i), expected[i]) << "column " << i;
    EXPECT_EQ(desc.current_widths[i], expected[i]) << "column " << i;
  }
  char title[32] = {0};
  // The structure is zeroed and mask names the text as the one thing wanted; pszText and
  // cchTextMax have to be set beforehand, since the control copies the title into the caller's
  // buffer.
  LVCOLUMNA column;
  memset(&column, 0, sizeof column);
  column.mask = LVCF_TEXT;
  column.pszText = title;
  column.cchTextMax = sizeof title;
  ListView_GetColumn(list, 1, &column);
  EXPECT_STREQ(title, "Name") << "column i takes string first_title_id + i";
  EXPECT_EQ(desc.widths_loaded, 1);

  // The user widens column 1; closing writes only that width.
  ListView_SetColumnWidth(list, 1, 90);
  // Closing takes the address of the handle because it sets the handle to null. It compares the
  // widths on screen with those known to the descriptor, so 90 against 41 is written, while the
  // untouched columns leave "" and "wide" in the file instead of 42 and 45.
  CloseListControl(&list, &desc, kUserListIni);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(host->host_flags & 0x200, 0x200);
  EXPECT_EQ(UserListValue("FieldGroups", "Button1"), "90");
  EXPECT_EQ(UserListValue("FieldGroups", "Button2"), "") << "an unchanged width is not written";
  EXPECT_EQ(UserListValue("FieldGroups", "Button5"), "wide");
  // The descriptor takes over the new width as well as the file. The next layout depends on this,
  // since it works from the descriptor and not from the file.
  EXPECT_EQ(desc.saved_widths[1], 90);

  // The second opening in the process does not read the file again.
  WriteUserList("FieldGroups", "Button0", "12");
  // Destroying the dialog destroys its child list too, so the second layout starts from a new
  // control and the widths it shows can come only from the descriptor.
  DestroyWindow(dialog);
  MakeListDialog();
  // The same descriptor has to be passed again: its widths_loaded is already 1, so the 12 just
  // written is not picked up. Column 0 keeps the 77 read earlier and column 1 the 90 taken over at
  // closing.
  list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 77);
  EXPECT_EQ(ListView_GetColumnWidth(list, 1), 90);
}

// The descriptor asks for 20 columns and the layout cuts column_count itself down to 18, so later
// calls that loop over the count stay within indexes 0 to 17. Button17 is therefore the last key
// read or written.
TEST_F(ListControlTest, EighteenColumnsAtMost) {
  ListControlDesc desc = Descriptor("TwentyColumns", 20);
  WriteUserList("TwentyColumns", "Button17", "30");
  WriteUserList("TwentyColumns", "Button18", "31");
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(desc.column_count, 18);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 18);
  EXPECT_EQ(ListView_GetColumnWidth(list, 17), 30);
  // Changing the columns to 20 makes their widths differ from the known ones, so closing has a
  // reason to write them. Button17 goes from 30 to 20, while the 31 under Button18 shows where the
  // writing ends.
  for (int i = 0; i < 18; ++i) ListView_SetColumnWidth(list, i, 20);
  CloseListControl(&list, &desc, kUserListIni);
  EXPECT_EQ(UserListValue("TwentyColumns", "Button17"), "20");
  EXPECT_EQ(UserListValue("TwentyColumns", "Button18"), "31") << "no key above 17 is written";
}

TEST_F(ListControlTest, MissingListAndUnlaidListWriteNothing) {
  ListControlDesc desc = Descriptor("Nowhere", 3, 990, 4711);
  MakeListDialog();
  // When the dialog has no such list, the layout returns null and leaves widths_loaded at 0, so a
  // failed attempt does not mark the widths as read.
  EXPECT_EQ(InitListControlColumns(dialog, resources, &desc, kUserListIni), nullptr);
  EXPECT_EQ(desc.widths_loaded, 0);

  // A list whose columns all read 0 at close writes no width, but is closed.
  ListControlDesc zero = Descriptor("Zero", 2);
  HWND list = InitListControlColumns(dialog, resources, &zero, kUserListIni);
  ASSERT_NE(list, nullptr);
  // Both widths now differ from the defaults 40 and 41, which would normally cause two writes.
  // Closing treats a list with nothing but zero widths as one without a layout and keeps the known
  // widths, as saved_widths[0] being 40 confirms.
  ListView_SetColumnWidth(list, 0, 0);
  ListView_SetColumnWidth(list, 1, 0);
  CloseListControl(&list, &zero, kUserListIni);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(UserListValue("Zero", "Button0"), "<none>");
  EXPECT_EQ(zero.saved_widths[0], 40);

  HWND none = nullptr;
  // The earlier close may have left its bit in host_flags. Clearing the flags first makes the 0
  // checked afterwards mean that the call with a null handle did not touch the host.
  host->host_flags = 0;
  CloseListControl(&none, &zero, kUserListIni);
  EXPECT_EQ(host->host_flags, 0) << "a handle of 0 does nothing";
}

TEST_F(ListControlTest, DefaultWidthsComeBackFromTheLowWords) {
  ListControlDesc desc = Descriptor("Defaults", 3);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  // The first value is 65561, with 1 in the high word and 25 in the low word. The column has to
  // become 25 wide, so the high word must be dropped before the width is set.
  const int32_t defaults[] = {0x10000 | 25, 35, 45};
  SetListControlColumnWidths(list, desc, defaults);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 25);
  EXPECT_EQ(ListView_GetColumnWidth(list, 2), 45);
}

TEST_F(ListControlTest, EmptyListShowsOneDisabledPlaceholderUntilARowComes) {
  // The placeholder text comes from shared string 142, so it has to be set before the reset
  // inserts the row.
  hubrix_double::SetSharedString(142, "Nincs adat...");
  ListControlDesc desc = Descriptor("Empty", 2);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  // The address of a local descriptor goes into state shared through the fixture. It is valid only
  // until this case returns, so a case relying on it has to store its own descriptor first.
  liststest::NotifiedDesc() = &desc;
  // A count of 0 with current row -1 makes the reset insert the placeholder. The control then
  // holds one row although the list has no data, so the control's row count must not be taken for
  // the number of data rows.
  ListControlResetItems(list, &desc, 0, -1);
  ListControlShowSelected(list, &desc);
  ASSERT_EQ(ListView_GetItemCount(list), 1) << "showing an empty list twice keeps one placeholder";
  char text[64] = {0};
  ListView_GetItemText(list, 0, 0, text, sizeof text);
  EXPECT_STREQ(text, "Nincs adat...");
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM;
  ListView_GetItem(list, &item);
  // The marker in lParam, not the text, identifies the placeholder. The drawing code relies on the
  // same value to choose its colours.
  EXPECT_EQ(item.lParam, kListPlaceholderItem);
  EXPECT_FALSE(IsWindowEnabled(list));

  // The control has one row before and after this call, so the row count alone would not show the
  // exchange. The item count of 1, current row 0, the enabled window and the selection prove that
  // a data row replaced the placeholder.
  ListControlAddItem(list, &desc, 1);
  EXPECT_EQ(ListView_GetItemCount(list), 1) << "the placeholder leaves when the first row comes";
  EXPECT_EQ(desc.item_count, 1);
  EXPECT_EQ(desc.current_item, 0);
  EXPECT_TRUE(IsWindowEnabled(list));
  EXPECT_TRUE(Selected(list, 0));
  // Appending stores the given 77 as the row's lParam and leaves the selection alone: the new row
  // 1 comes in unselected.
  ListControlAppendItem(list, &desc, 77);
  ASSERT_EQ(ListView_GetItemCount(list), 2);
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM | LVIF_STATE;
  // The control reports only the state bits named in stateMask. Without it the state would read 0
  // even for a selected row, and the last check would prove nothing.
  item.stateMask = LVIS_SELECTED;
  item.iItem = 1;
  ListView_GetItem(list, &item);
  EXPECT_EQ(item.lParam, 77);
  EXPECT_EQ(item.state, 0u);
}

TEST_F(ListControlTest, ResetSelectsTheCurrentRowAndScrollsItIntoView) {
  ListControlDesc desc = Descriptor("Rows", 2);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  liststest::NotifiedDesc() = &desc;
  int perPage = ListView_GetCountPerPage(list);
  // The ranges below are worked out for nine rows a page. Row 40 is visible when the top row lies
  // between 32 and 40, so another page size has to stop the case here.
  ASSERT_EQ(perPage, 9);
  ListControlResetItems(list, &desc, 50, 40);
  EXPECT_EQ(desc.item_count, 50);
  EXPECT_TRUE(Selected(list, 40));
  EXPECT_FALSE(Selected(list, 39));
  int top = RowAtTop(list);
  EXPECT_LE(top, 40);
  EXPECT_GT(top + perPage, 40) << "the current row is visible";
  EXPECT_GE(top + perPage, 41) << "and stands near the bottom";

  // A current row above the view comes back near the top.
  ListView_Scroll(list, 0, -16 * (top - 20));
  ASSERT_EQ(RowAtTop(list), 20);
  // current_item is changed directly, without touching the control, so the following call has to
  // bring both selection and view in line with the descriptor. Row 5 must end up in view with at
  // most two rows above it.
  desc.current_item = 5;
  ListControlShowSelected(list, &desc);
  top = RowAtTop(list);
  EXPECT_LE(top, 5);
  EXPECT_GE(top, 3);

  // Key scrolling: a row below the view brings one more row, one above it one row back.
  ListControlKeyScroll(list, top + perPage, VK_DOWN);
  EXPECT_EQ(RowAtTop(list), top + 1);
  ListControlKeyScroll(list, top, VK_UP);
  EXPECT_EQ(RowAtTop(list), top);
  ListControlKeyScroll(list, top + 2, VK_UP);
  ListControlKeyScroll(list, top + 2, VK_RETURN);
  EXPECT_EQ(RowAtTop(list), top) << "a visible row and other keys do not scroll";
}

// Takes a list of four rows through its selection states. The calls build on each other: the
// single selection is made while four rows are selected, so it also has to show that the others
// are cleared.
TEST_F(ListControlTest, SelectionOperations) {
  ListControlDesc desc = Descriptor("Select", 2);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  ListControlResetItems(list, &desc, 4, 1);
  EXPECT_EQ(ListControlIsMultiSelect(list, &desc), 0);
  ListControlSelectAll(list, &desc);
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(Selected(list, row));
  EXPECT_EQ(ListControlIsMultiSelect(list, &desc), 1);
  // The last argument says whether the given row ends up selected. With 1, row 2 alone is selected
  // and also gets the focus; with 0, as in the next call for row 3, the old selection is cleared
  // and nothing replaces it.
  ListControlSetSingleSelection(list, &desc, 2, 1);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(Selected(list, row), row == 2) << row;
  EXPECT_EQ(ListView_GetItemState(list, 2, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED));
  ListControlSetSingleSelection(list, &desc, 3, 0);
  EXPECT_FALSE(Selected(list, 2));
  EXPECT_FALSE(Selected(list, 3));
  desc.current_item = 0;
  ListControlSelectCurrent(list, &desc);
  EXPECT_TRUE(Selected(list, 0));
}

// Builds the message a list sends for a key press. hdr is the first member, so a handler given
// only the address of hdr can get back to the whole structure after checking the code. The caller
// has to keep the returned value in a variable while that address is in use.
NMLVKEYDOWN KeyDown(HWND list, int id, WORD key, UINT flags) {
  NMLVKEYDOWN nm;
  memset(&nm, 0, sizeof nm);
  nm.hdr.hwndFrom = list;
  nm.hdr.idFrom = static_cast<UINT_PTR>(id);
  nm.hdr.code = LVN_KEYDOWN;
  nm.wVKey = key;
  nm.flags = flags;
  return nm;
}

// Builds a state change of one row. uChanged and the remaining members stay 0, so the handlers are
// tested on the old and new states alone. Row and data are separate arguments because callbacks
// report the data while current_item takes the row.
NMLISTVIEW Change(HWND list, int id, UINT code, int row, UINT oldState, UINT newState, LPARAM data) {
  NMLISTVIEW nm;
  memset(&nm, 0, sizeof nm);
  nm.hdr.hwndFrom = list;
  nm.hdr.idFrom = static_cast<UINT_PTR>(id);
  nm.hdr.code = code;
  nm.iItem = row;
  nm.uOldState = oldState;
  nm.uNewState = newState;
  nm.lParam = data;
  return nm;
}

TEST_F(ListControlTest, NotificationsReachTheCallbacks) {
  ListControlDesc desc = Descriptor("Notify", 2);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
  struct Case {
    NMHDR* nm;
    int id;
    const char* logged;  // "" for nothing
    const char* why;
  };
  // The three Delete messages differ in their flag bits only: 0x153 has the extended bit 0x100,
  // 0x53 lacks it, and 0x4153 adds 0x4000, the bit for a key that was already down.
  NMLVKEYDOWN del = KeyDown(list, liststest::kListId, VK_DELETE, 0x153);
  NMLVKEYDOWN padDel = KeyDown(list, liststest::kListId, VK_DELETE, 0x53);
  NMLVKEYDOWN repeated = KeyDown(list, liststest::kListId, VK_DELETE, 0x4153);
  NMLVKEYDOWN ins = KeyDown(list, liststest::kListId, VK_INSERT, 0x152);
  // Row 3 carries data 13, so the two numbers cannot be mixed up unnoticed: the callback must log
  // 13 and the descriptor must store 3.
  NMLISTVIEW picked = Change(list, liststest::kListId, LVN_ITEMCHANGED, 3, 0, both, 13);
  NMLISTVIEW onlySelected = Change(list, liststest::kListId, LVN_ITEMCHANGED, 2, 0, LVIS_SELECTED, 12);
  NMHDR right = {list, static_cast<UINT_PTR>(liststest::kListId), static_cast<UINT>(NM_RCLICK)};
  NMHDR other = {list, 99, static_cast<UINT>(NM_RCLICK)};
  NMHDR dbl = {list, static_cast<UINT_PTR>(liststest::kListId), static_cast<UINT>(NM_DBLCLK)};
  const Case cases[] = {
      {&del.hdr, liststest::kListId, "delete", "Delete of the editing block"},
      {&padDel.hdr, liststest::kListId, "", "Delete of the numeric keypad (no extended flag)"},
      {&repeated.hdr, liststest::kListId, "", "auto-repeated Delete"},
      {&ins.hdr, liststest::kListId, "insert", "Insert of the editing block"},
      {&picked.hdr, liststest::kListId, "select 13", "row becomes selected and focused"},
      {&onlySelected.hdr, liststest::kListId, "", "selected alone is not a choice"},
      {&right, liststest::kListId, "right", "right click"},
      {&other, 99, "", "another control"},
      {&dbl, liststest::kListId, "double", "double click"},
  };
  for (const Case& c : cases) {
    // Log and flags are cleared for each case, since an entry left by an earlier one would hide a
    // callback that was not called or make a silent case fail.
    Log().clear();
    host->host_flags = 0;
    EXPECT_EQ(ListControlNotify(dialog, c.id, c.nm, &desc, liststest::OnSelect, liststest::OnDelete,
                                liststest::OnInsert, liststest::OnDouble, liststest::OnRight, 0),
              0)
        << c.why;
    std::string logged = Log().empty() ? "" : Log()[0];
    EXPECT_EQ(logged, c.logged) << c.why;
    // The double click has a second effect besides its callback: it raises bit 0x200 in the host's
    // flags, the same bit that closing a list raises.
    EXPECT_EQ((host->host_flags & 0x200) != 0, std::string(c.logged) == "double") << c.why;
  }
  // The change of row 2, selected without focus, was handled after that of row 3. The value still
  // being 3 shows that a refused change does not move the current row either.
  EXPECT_EQ(desc.current_item, 3);

  // Absent callbacks are skipped.
  EXPECT_EQ(ListControlNotify(dialog, liststest::kListId, &del.hdr, &desc, nullptr, nullptr, nullptr, nullptr,
                              nullptr, 0),
            0);
}

TEST_F(ListControlTest, SimpleNotificationAndCtrlA) {
  ListControlDesc desc = Descriptor("Simple", 2);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  ListControlResetItems(list, &desc, 3, 0);
  const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
  // The simple handler reacts to the message sent before a change and looks at the new state: a
  // row that will be selected is reported even if it was selected already. Hence two entries for
  // three messages, the one that loses its selection being silent.
  NMLISTVIEW becomes = Change(list, liststest::kListId, LVN_ITEMCHANGING, 1, 0, LVIS_SELECTED, 1);
  NMLISTVIEW stays = Change(list, liststest::kListId, LVN_ITEMCHANGING, 1, both, both, 1);
  NMLISTVIEW leaves = Change(list, liststest::kListId, LVN_ITEMCHANGING, 1, both, 0, 1);
  for (NMLISTVIEW* nm : {&becomes, &stays, &leaves})
    ListControlNotifySimple(dialog, liststest::kListId, &nm->hdr, &desc, liststest::OnSelect, 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"select 1", "select 1"}));

  NMHDR dbl = {list, static_cast<UINT_PTR>(liststest::kListId), static_cast<UINT>(NM_DBLCLK)};
  ListControlNotifySimple(dialog, liststest::kListId, &dbl, &desc, nullptr, 1);
  MSG msg;
  // The double click has to post its command, since PeekMessage returns posted messages and not
  // sent ones. The whole wParam equals IDOK, so the notification code in its high word is 0.
  ASSERT_TRUE(PeekMessageA(&msg, dialog, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(IDOK));

  NMLVKEYDOWN keyA = KeyDown(list, liststest::kListId, 'A', 30);
  EXPECT_EQ(IsListControlCtrlA(liststest::kListId, &keyA.hdr, &desc), 0) << "without Ctrl";
  // The notification does not carry the Ctrl state, so it is read from the keyboard. The key stays
  // down for the rest of this case, which the state change at the end depends on.
  standin::user::SetKeyDown(VK_CONTROL, true);
  EXPECT_EQ(IsListControlCtrlA(liststest::kListId, &keyA.hdr, &desc), 1);
  // This variant recognises the keys and answers 1 but leaves the selection to its caller;
  // ListControlCtrlASelect recognises the same keys and also selects the rows.
  EXPECT_EQ(ListControlCtrlA(liststest::kListId, &keyA.hdr, list, &desc, 0), 1);
  EXPECT_FALSE(Selected(list, 2)) << "the test alone selects nothing";
  EXPECT_EQ(ListControlCtrlASelect(dialog, liststest::kListId, &keyA.hdr, list, &desc, liststest::OnSelect), 1);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(Selected(list, row));

  // With Ctrl held a row that becomes selected alone becomes current.
  Log().clear();
  NMLISTVIEW added = Change(list, liststest::kListId, LVN_ITEMCHANGING, 2, 0, LVIS_SELECTED, 2);
  // The answer 0 means "not Ctrl+A", not "nothing done": the same call has set the current row and
  // called the callback.
  EXPECT_EQ(ListControlCtrlASelect(dialog, liststest::kListId, &added.hdr, list, &desc, liststest::OnSelect), 0);
  EXPECT_EQ(desc.current_item, 2);
  EXPECT_EQ(Log(), std::vector<std::string>{"select 2"});
}

// A device context of the list whose painting the test reads back.
struct Painted {
  HWND list;
  HDC dc;
  // The device context lives as long as the object. The cases put it in an inner block so that it
  // is released before the painting is read back.
  explicit Painted(HWND l) : list(l), dc(GetDC(l)) {}
  ~Painted() { ReleaseDC(list, dc); }
  DRAWITEMSTRUCT Item(int row, LPARAM data, UINT state, int width = 150) const {
    return liststest::RowItem(list, dc, row, data, state, width);
  }
};

TEST_F(ListControlTest, RowColoursByState) {
  hubrix_double::SetSharedString(142, "Nincs adat...");
  ListControlDesc desc = Descriptor("Colours", 2);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  ListControlResetItems(list, &desc, 2, -1);
  struct Case {
    UINT state;
    int active;
    LPARAM data;
    COLORREF background, text;
    const char* why;
  };
  // The state is handed over in the draw item, not taken from the list, so row 1 can be painted in
  // five ways without changing the selection. The active flag matters for selected and for plain
  // rows.
  const Case cases[] = {
      {ODS_SELECTED, 1, 0, RGB(0, 0, 127), RGB(255, 255, 255), "selected, active list"},
      {ODS_SELECTED, 0, 0, RGB(128, 128, 128), RGB(0, 0, 127), "selected, inactive list"},
      {ODS_FOCUS, 1, 0, RGB(127, 127, 127), RGB(0, 0, 0), "focused"},
      {0, 1, 0, GetSysColor(COLOR_WINDOW), RGB(0, 0, 0), "plain row of an active list"},
      {0, 0, 0, RGB(192, 192, 192), RGB(0, 0, 0), "plain row of an inactive list"},
  };
  for (const Case& c : cases) {
    standin::gdi::ClearPaintings();
    {
      Painted p(list);
      DRAWITEMSTRUCT item = p.Item(1, c.data, c.state);
      DrawListControlItem(&item, list, &desc, c.active);
    }
    standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
    // The first fill is the row's background, laid down before the texts. Painting it later would
    // cover them.
    const standin::gdi::DrawOp* fill = FirstOf(painting, standin::gdi::Call::FillRect);
    const standin::gdi::DrawOp* text = FirstOf(painting, standin::gdi::Call::DrawText);
    ASSERT_TRUE(fill && text) << c.why;
    EXPECT_EQ(fill->brush.color, c.background) << c.why;
    EXPECT_EQ(text->textColor, c.text) << c.why;
    EXPECT_EQ(standin::gdi::Texts(painting), (std::vector<std::string>{"r1 c0", "r1 c1"})) << c.why;
  }
  // The owner's colours: its selection colour, and its mark on a plain row only.
  const ListRowColours marked = {RGB(0, 120, 215), RGB(255, 212, 168), 1};
  const ListRowColours unmarked = {RGB(0, 120, 215), RGB(255, 212, 168), 0};
  struct OwnCase {
    UINT state;
    const ListRowColours* colours;
    COLORREF background;
  };
  const OwnCase own[] = {{ODS_SELECTED, &marked, RGB(0, 120, 215)},
                         {0, &marked, RGB(255, 212, 168)},
                         {0, &unmarked, GetSysColor(COLOR_WINDOW)},
                         {ODS_FOCUS, &marked, RGB(127, 127, 127)}};
  for (const OwnCase& c : own) {
    standin::gdi::ClearPaintings();
    {
      Painted p(list);
      DRAWITEMSTRUCT item = p.Item(1, 0, c.state);
      DrawListControlItemColoured(&item, list, &desc, 1, c.colours);
    }
    standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
    const standin::gdi::DrawOp* fill = FirstOf(painting, standin::gdi::Call::FillRect);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->brush.color, c.background) << c.state << " " << c.colours->markPlain;
  }

  // The placeholder row: red on grey, the text of row 0 over the whole row.
  ListControlResetItems(list, &desc, 0, -1);
  standin::gdi::ClearPaintings();
  {
    Painted p(list);
    // The marker in the item data selects the placeholder's look. The grey background appears
    // although the list is passed as active, so the marker outranks that flag.
    DRAWITEMSTRUCT item = p.Item(0, kListPlaceholderItem, 0);
    DrawListControlItem(&item, list, &desc, 1);
    // The same item is drawn again under a foreign control id. Both calls record into one
    // painting, so finding the text once proves that the second call drew nothing.
    item.CtlID = 99;
    DrawListControlItem(&item, list, &desc, 1);  // another control: nothing
  }
  standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
  EXPECT_EQ(FirstOf(painting, standin::gdi::Call::FillRect)->brush.color, RGB(192, 192, 192));
  EXPECT_EQ(FirstOf(painting, standin::gdi::Call::DrawText)->textColor, RGB(255, 0, 0));
  EXPECT_EQ(standin::gdi::Texts(painting), std::vector<std::string>{"Nincs adat..."});
}

// The drop-down button face of a row: narrowed by its width, grey with a light top-left and a dark
// bottom-right edge, and an arrow of four lines pointing down at its centre.
TEST_F(ListControlTest, RaisedPanelIsNarrowedByItsWidthAndPointsDown) {
  MakeListDialog();
  struct Case {
    int width;
    int left, right;  // the face as drawn, from a rectangle at x 100
  };
  // The narrowing goes in steps: above 48 pixels 4 come off each side, from 25 to 48 it is 2, and
  // up to 24 nothing. Width 49 gives 104 to 145, width 48 gives 102 to 146, so the narrower input
  // has the wider face.
  const Case cases[] = {{60, 104, 156}, {49, 104, 145}, {48, 102, 146}, {25, 102, 123}, {24, 100, 124}, {18, 100, 118}};
  for (const Case& c : cases) {
    standin::gdi::ClearPaintings();
    RECT r = {100, 20, 100 + c.width, 36};
    {
      HDC dc = GetDC(dialog);
      // The rectangle is passed by address and is changed to the face as drawn, so a caller that
      // still needs the full cell has to keep a copy.
      DrawRaisedPanelRect(dc, &r);
      ReleaseDC(dialog, dc);
    }
    EXPECT_EQ(r.left, c.left) << c.width;
    EXPECT_EQ(r.right, c.right) << c.width;
    const standin::gdi::DisplayList painting = standin::gdi::WindowPainting(dialog);
    const standin::gdi::DrawOp* fill = FirstOf(painting, standin::gdi::Call::FillRect);
    ASSERT_NE(fill, nullptr) << c.width;
    EXPECT_EQ(fill->brush.color, RGB(192, 192, 192));
    EXPECT_EQ(fill->rect.left, c.left);
    EXPECT_EQ(fill->rect.right, c.right);
    std::vector<const standin::gdi::DrawOp*> lines;
    for (const standin::gdi::DrawOp& op : painting.ops)
      if (op.call == standin::gdi::Call::LineTo) lines.push_back(&op);
    ASSERT_EQ(lines.size(), 10u) << "three edges of two lines and four arrow lines";
    EXPECT_EQ(lines[0]->pen.color, RGB(255, 255, 255));
    EXPECT_EQ(lines[0]->points[0].x, c.left + 1);
    EXPECT_EQ(lines[0]->points[0].y, 36 - 3);
    EXPECT_EQ(lines[1]->points[1].x, c.right - 2) << "the light edge along the top";
    EXPECT_EQ(lines[2]->pen.color, RGB(128, 128, 128));
    EXPECT_EQ(lines[4]->pen.color, RGB(0, 0, 0));
    EXPECT_EQ(lines[4]->points[0].y, 36 - 1) << "the dark edge along the bottom";
    // The centre uses whole-number division: width 60 gives 104 + 52 / 2 = 130, width 49 gives 104
    // + 41 / 2 = 124. LineTo leaves out its end point, so arrow line i covers 2 * i + 1 pixels: 1
    // at y 29, then 3, 5 and 7 going up to y 26.
    const int cx = c.left + (c.right - c.left) / 2, cy = 28;
    for (int i = 0; i < 4; ++i) {
      const standin::gdi::DrawOp& arrow = *lines[6 + static_cast<size_t>(i)];
      EXPECT_EQ(arrow.points[0].x, cx - i) << c.width << " arrow line " << i;
      EXPECT_EQ(arrow.points[1].x, cx + i + 1) << c.width << " arrow line " << i;
      EXPECT_EQ(arrow.points[0].y, cy - i + 1) << "wider lines higher up";
      EXPECT_EQ(arrow.pen.color, RGB(0, 0, 0));
    }
  }
}

TEST_F(ListControlTest, CellTextsAreShortenedToTheirColumns) {
  ListControlDesc desc = Descriptor("Cells", 2);
  // The widths have to be in the descriptor before the layout uses them. "abc..." would be 6 * 6 =
  // 36 pixels, exactly the cell and so too wide, which leaves "ab..." with 30.
  desc.saved_widths[0] = 36;  // six characters of 6 pixels; a text must be narrower than the cell
  desc.saved_widths[1] = 100;
  desc.alignments[1] = 2;
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  ListControlResetItems(list, &desc, 1, -1);
  liststest::CellTexts()[{0, 0}] = "abcdefghij";
  liststest::CellTexts()[{0, 1}] = "short";
  standin::gdi::ClearPaintings();
  {
    Painted p(list);
    DRAWITEMSTRUCT item = p.Item(0, 0, 0);
    DrawListControlItem(&item, list, &desc, 1);
  }
  standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
  EXPECT_EQ(standin::gdi::Texts(painting), (std::vector<std::string>{"ab...", "short"}));
  std::vector<const standin::gdi::DrawOp*> texts;
  for (const standin::gdi::DrawOp& op : painting.ops)
    if (op.call == standin::gdi::Call::DrawText) texts.push_back(&op);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->rect.left, 36) << "the second cell starts where the first ends";
  EXPECT_EQ(texts[1]->rect.right, 136);
  // The alignment 2 set for this column reaches the text call as DT_RIGHT.
  EXPECT_TRUE(texts[1]->flags & DT_RIGHT);
}

TEST(ListTextFit, ShortensFromTheEnd) {
  // One unit a character, dots half a unit: the case where ".." fits where two letters do not.
  auto measure = [](const char* text, int length) {
    int extent = 0;
    for (int i = 0; i < length; ++i) extent += text[i] == '.' ? 1 : 2;
    return extent;
  };
  struct Case {
    const char* text;
    int width;
    const char* fitted;
    const char* why;
  };
  // A text fits only when its extent is below the width. Ten letters measure 20, so 21 leaves them
  // and 20 cuts to "abcdefg..." with 17. For 14, both 17 and "abcdef..." with 15 are too wide, and
  // "abcde..." with 13 fits. For "abcd" at 4, "a..." has 5 and "a.." has 4, so "a." with 3
  // remains.
  const Case cases[] = {
      {"abcdefghij", 21, "abcdefghij", "fits: unchanged"},
      {"abcdefghij", 20, "abcdefg...", "first cut: the last three become dots"},
      {"abcdefghij", 14, "abcde...", "later cuts move the dots left"},
      {"ab", 4, "..", "two characters become two dots"},
      {"ab", 2, ".", "and lose one more when even that does not fit"},
      {"abcd", 4, "a.", "short texts lose their dots too"},
  };
  for (const Case& c : cases) {
    // The text is shortened in place, so each case works on a writable copy. The returned length
    // decides where the text ends, which is why the result is built from it.
    char text[32];
    snprintf(text, sizeof text, "%s", c.text);
    int length = common::FitTextToWidth(text, static_cast<int>(strlen(text)), c.width, measure);
    EXPECT_EQ(std::string(text, static_cast<size_t>(length)), c.fitted) << c.why;
  }
}

TEST_F(ListControlTest, EllipsisDrawsNothingIntoANarrowCell) {
  MakeListDialog();
  HWND list = GetDlgItem(dialog, liststest::kListId);
  standin::gdi::ClearPaintings();
  {
    Painted p(list);
    char text[] = "abc";
    // The cell is 1 pixel wide. The call with three characters has no shortened form to draw
    // there, and the one with length 0 has no text; both must leave the painting empty.
    RECT narrow = {10, 0, 11, 16};
    DrawTextEllipsis(p.dc, text, 3, sizeof text, &narrow, DT_LEFT);
    DrawTextEllipsis(p.dc, text, 0, sizeof text, &narrow, DT_LEFT);
    RECT one = {10, 0, 11, 16};
    char single[] = "x";
    // A single character has nothing to shorten and is drawn without regard to the width, so the
    // result must not be taken as proof that a text lies inside its cell.
    DrawTextEllipsis(p.dc, single, 1, sizeof single, &one, DT_LEFT);
  }
  EXPECT_EQ(standin::gdi::Texts(standin::gdi::WindowPainting(list)), std::vector<std::string>{"x"})
      << "one character is drawn as it is, longer texts not into a cell of 1 pixel";
}

TEST_F(ListControlTest, OwnerDrawnComboAndStaticItems) {
  // CBS_HASSTRINGS makes the combo box keep its texts although its owner draws it, so the drawing
  // code can fetch a row's text by its index.
  MakeDialog({Control("COMBOBOX", 300, WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0, 0, 100,
                       60),
              Control("STATIC", 301, WS_VISIBLE | SS_OWNERDRAW, 0, 70, 100, 10, "Label text")});
  HWND comboWindow = GetDlgItem(dialog, 300);
  SendMessageA(comboWindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("First"));
  SendMessageA(comboWindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Second"));
  struct Case {
    HWND window;
    UINT type;
    int id;
    UINT itemId;
    UINT state;
    COLORREF background;
    const char* text;
  };
  const Case cases[] = {
      {comboWindow, ODT_COMBOBOX, 300, 1, ODS_SELECTED, RGB(0, 0, 127), "Second"},
      {comboWindow, ODT_COMBOBOX, 300, 0, ODS_FOCUS, RGB(127, 127, 127), "First"},
      {comboWindow, ODT_COMBOBOX, 300, 0, 0, GetSysColor(COLOR_WINDOW), "First"},
      {GetDlgItem(dialog, 301), ODT_STATIC, 301, 0, 0, GetSysColor(COLOR_3DLIGHT), "Label text"},
  };
  for (const Case& c : cases) {
    standin::gdi::ClearPaintings();
    HDC dc = GetDC(c.window);
    DRAWITEMSTRUCT item;
    // Zeroing leaves itemAction at 0, so the drawing has to follow from type, id, index and state
    // alone.
    memset(&item, 0, sizeof item);
    item.CtlType = c.type;
    item.CtlID = static_cast<UINT>(c.id);
    // For the combo box this is the row whose text is fetched: index 1 is "Second". The static
    // control has no rows, and its window text is drawn instead.
    item.itemID = c.itemId;
    item.itemState = c.state;
    item.hwndItem = c.window;
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 100, 16};
    DrawOwnerDrawComboItem(&item, c.id, nullptr);
    // This call would paint over the first in the same context. The single text expected below
    // shows that the id is checked before anything is drawn.
    DrawOwnerDrawComboItem(&item, c.id + 10, nullptr);  // another id: nothing
    ReleaseDC(c.window, dc);
    standin::gdi::DisplayList painting = standin::gdi::WindowPainting(c.window);
    ASSERT_NE(FirstOf(painting, standin::gdi::Call::FillRect), nullptr) << c.text;
    EXPECT_EQ(FirstOf(painting, standin::gdi::Call::FillRect)->brush.color, c.background) << c.text;
    EXPECT_EQ(standin::gdi::Texts(painting), std::vector<std::string>{c.text});
  }
}

}  // namespace
