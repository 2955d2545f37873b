// Place list rows and fields, the "SorLec" strip, the refill that keeps one id selected, the
// bubble sort with the alphabet order and the numeric text comparison, tab controls from string
// resources and the level-by-level tree.
#include "common/lists/list_sort.h"
#include "common/lists/place_list.h"
#include "common/lists/tab_tree_tools.h"
#include "common/project/plan_data_segments.h"
#include "lists_fixture.h"

namespace {

using liststest::FirstOf;
using liststest::ListsFixture;
using liststest::TextColours;
using liststest::Log;

// Two places that differ in every property the drawing looks at: the first is planned, current and
// in an existing field, the second is none of these and has another panel kind.
class PlaceListTest : public ListsFixture {
 protected:
  void SetUp() override {
    ListsFixture::SetUp();
    settings.field_sign = '=';
    settings.place_sign = '+';
    common::ProjectStoreState& stores = common::Stores();
    // Field numbers count from 1 while the table counts from 0, so field number 1 is ME001 in slot
    // 0.
    snprintf(stores.fieldTable.field_ids[0], 17, "ME001");
    snprintf(stores.fieldTable.field_ids[1], 17, "ME002");
    stores.descriptions.field_state[0] = 2;
    stores.descriptions.field_state[1] = 0;
    // The fields not set below stay zero. In particular the second place's planned_flag stays 0,
    // which gives it the other state text.
    memset(places, 0, sizeof places);
    MountingPlaceRecord& planned = places[0];
    planned.field_number = 1;
    planned.planned_flag = 1;
    planned.place_number = 1;
    planned.panel_kind = 2;
    snprintf(planned.designation, sizeof planned.designation, "A1");
    snprintf(planned.name, sizeof planned.name, "Main");
    MountingPlaceRecord& shown = places[1];
    shown.field_number = 2;
    shown.place_number = 2;
    shown.panel_kind = 4;
    snprintf(shown.designation, sizeof shown.designation, "B2");
    snprintf(shown.name, sizeof shown.name, "Side");
    common::PlanDataState& data = common::PlanData();
    // The shared state now points into this test object, which is why TearDown clears the pointer
    // and the count before the object goes away.
    data.places = places;
    data.placeCount = 2;
    // The position counts from 1: 1 is places[0], 2 is places[1], and 0 means no place.
    data.currentPlacePosition = 1;
  }
  void TearDown() override {
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    ListsFixture::TearDown();
  }

  HWND PlaceList() {
    desc = Descriptor("SetPlaceList", 6);
    // Six columns of 130 pixels make 780, so they all fit in the 800-pixel row that DrawRow uses
    // by default.
    for (int i = 0; i < 6; ++i) desc.saved_widths[i] = 130;
    MakeListDialog();
    HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
    // With -1 there is no current row, so a row's state comes from what the test passes to
    // DrawRow.
    ListControlResetItems(list, &desc, 2, -1);
    return list;
  }

  standin::gdi::DisplayList DrawRow(HWND list, int row, UINT state, int mode, int count = 2, int width = 800) {
    // Clearing first means that the returned list holds this one row and nothing from the set-up
    // or an earlier draw.
    standin::gdi::ClearPaintings();
    HDC dc = GetDC(list);
    DRAWITEMSTRUCT item = liststest::RowItem(list, dc, row, row, state, width);
    // The row is looked up through indexes, which are crossed: list row 0 draws places[1] and row
    // 1 draws places[0].
    DrawPlaceFieldListItem(&item, &desc, places, indexes, count, RecordRow, mode);
    ReleaseDC(list, dc);
    return standin::gdi::WindowPainting(list);
  }

  static void RecordRow(HDC, const RECT*, int index) { Log().push_back("row " + std::to_string(index)); }

  MountingPlaceRecord places[2];
  int indexes[2] = {1, 0};  // row 0 shows the second place
  ListControlDesc desc;
};

TEST_F(PlaceListTest, RowsShowThePlaceColumns) {
  HWND list = PlaceList();
  standin::gdi::DisplayList painting = DrawRow(list, 1, 0, kPlaceListPlain);
  EXPECT_EQ(standin::gdi::Texts(painting),
            (std::vector<std::string>{"=ME001", "+A1", "Main", "Tervezett.......", "Paneles...."}));
  // The callback receives the index of the place, not the list row: row 1 goes through indexes[1]
  // to place 0.
  EXPECT_EQ(Log(), std::vector<std::string>{"row 0"});

  painting = DrawRow(list, 0, 0, kPlaceListPlain);
  // These are single-byte texts. The escape \xed is one character and ends before the t, which is
  // not a hexadecimal digit.
  EXPECT_EQ(standin::gdi::Texts(painting),
            (std::vector<std::string>{"=ME002", "+B2", "Side", "Megjelen\xedtett", "Kispaneles........"}));
  // The field that does not exist (type byte 0) is red, the rest black.
  std::vector<COLORREF> colours = TextColours(painting);
  ASSERT_EQ(colours.size(), 5u);
  // The second place belongs to field number 2, whose field_state was set to 0 in SetUp. Only the
  // field column is coloured by it.
  EXPECT_EQ(colours[0], RGB(255, 0, 0));
  EXPECT_EQ(colours[1], RGB(0, 0, 0));
}

TEST_F(PlaceListTest, RowColoursByStateModeAndPlace) {
  HWND list = PlaceList();
  struct Case {
    int row;  // 1: the planned and current place, 0: the displayed one
    UINT state;
    int mode;
    COLORREF background, text;
  };
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  // The two rows differ both in the planned flag and in being the current place. A pair of cases
  // with the same state and mode shows that the colour depends on the place, but not on which of
  // the two properties.
  const Case cases[] = {
      {1, ODS_SELECTED, 0, RGB(217, 217, 255), black}, {0, ODS_SELECTED, 0, RGB(247, 210, 214), black},
      {1, ODS_SELECTED, 1, RGB(0, 0, 127), white},     {0, ODS_SELECTED, 1, RGB(127, 0, 0), white},
      {1, ODS_SELECTED, 2, RGB(0, 0, 127), white},     {0, ODS_SELECTED, 2, RGB(187, 0, 0), white},
      {1, ODS_FOCUS, 2, RGB(0, 0, 127), white},        {0, ODS_FOCUS, 2, RGB(127, 127, 127), black},
      {1, ODS_FOCUS, 0, RGB(127, 127, 127), black},    {1, 0, 0, RGB(192, 192, 192), black},
      {0, 0, 0, RGB(146, 146, 146), black},            {1, 0, 1, RGB(12, 88, 60), white},
      {0, 0, 2, GetSysColor(COLOR_WINDOW), black},
  };
  for (const Case& c : cases) {
    standin::gdi::DisplayList painting = DrawRow(list, c.row, c.state, c.mode);
    // The first fill of the row is its background, so later fills do not matter here.
    const standin::gdi::DrawOp* fill = FirstOf(painting, standin::gdi::Call::FillRect);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->brush.color, c.background) << "row " << c.row << " state " << c.state << " mode " << c.mode;
    std::vector<COLORREF> texts = TextColours(painting);
    ASSERT_GE(texts.size(), 2u);
    // The second text is compared because the first is the field name, which can be red for a
    // missing field whatever the row's colour is.
    EXPECT_EQ(texts[1], c.text) << "row " << c.row << " state " << c.state << " mode " << c.mode;
  }
}

TEST_F(PlaceListTest, EmptyListDrawsTheModuleText) {
  HWND list = PlaceList();
  // A count of 0 selects the notice even though the descriptor still has two items and the index
  // table is filled.
  standin::gdi::DisplayList painting = DrawRow(list, 0, 0, kPlaceListColoured, 0);
  EXPECT_EQ(FirstOf(painting, standin::gdi::Call::FillRect)->brush.color, RGB(192, 192, 192));
  EXPECT_EQ(FirstOf(painting, standin::gdi::Call::DrawText)->textColor, RGB(255, 0, 0));
  EXPECT_EQ(standin::gdi::Texts(painting), std::vector<std::string>{"Nincsenek szerel\xe9si helyek megadva!!!"});
  // The row callback is not called for the notice, so it never has to cope with a row that has no
  // place.
  EXPECT_TRUE(Log().empty());

  // A row outside the table is not read from.
  desc.item_count = 1;
  painting = DrawRow(list, 1, 0, kPlaceListColoured);
  EXPECT_TRUE(standin::gdi::Texts(painting).empty());
}

TEST_F(PlaceListTest, PlaceFieldsOfTheDialog) {
  std::vector<standin::res::DialogItem> items;
  // Both loops rely on the ids from the designation to the protection item being consecutive and
  // in display order. The expected lists have six texts, one for each id.
  for (int id = kPlaceFieldDesignationItem; id <= kPlaceProtectionItem; ++id)
    items.push_back(Control("STATIC", id, WS_VISIBLE, 0, 12 * (id - kPlaceFieldDesignationItem), 100, 10));
  MakeDialog(items);
  // Reads the controls afresh on each call, so the test sees what ShowPlaceDataFields left there,
  // including a field it had to empty.
  auto texts = [&] {
    std::vector<std::string> out;
    for (int id = kPlaceFieldDesignationItem; id <= kPlaceProtectionItem; ++id) {
      char text[64] = {0};
      GetDlgItemTextA(dialog, id, text, sizeof text);
      out.push_back(text);
    }
    return out;
  };
  ShowPlaceDataFields(dialog);
  EXPECT_EQ(texts(), (std::vector<std::string>{"=ME001", "+A1", "Main", "Tervezett.......", "Paneles....", ""}));
  common::PlanData().currentPlacePosition = 2;
  ShowPlaceDataFields(dialog);
  EXPECT_EQ(texts(), (std::vector<std::string>{"=ME002", "+B2", "Side", "Megjelen\xedtett", "Kispaneles........", ""}));
  common::PlanData().currentPlacePosition = 0;
  ShowPlaceDataFields(dialog);
  // Without a place the field, designation and name get placeholders and the panel text is
  // cleared, so nothing remains from the place shown before. The state text is the same as for a
  // planned_flag of 0.
  EXPECT_EQ(texts(), (std::vector<std::string>{"=ME??", "+????", "Nincs elnevezve...", "Megjelen\xedtett", "", ""}));
  common::PlanData().currentPlacePosition = 3;
  ShowPlaceDataFields(dialog);
  EXPECT_EQ(texts()[1], "+????") << "a position past the places is none";
}

TEST_F(PlaceListTest, SorLecStripCells) {
  MakeListDialog();
  HWND list = GetDlgItem(dialog, liststest::kListId);
  standin::gdi::ClearPaintings();
  HDC dc = GetDC(list);
  // The rectangle's right edge is far away on purpose: the cell must stay 16 pixels wide and not
  // stretch to the 994 available.
  DrawSorLecBitmap(dc, 5, 20, 999, 36, 3);
  DrawSorLecBitmap(dc, 5, 20, 999, 36, 7);
  ReleaseDC(list, dc);
  standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
  // The pointers refer to elements of painting.ops, so painting must stay alive and unchanged
  // while blits is used.
  std::vector<const standin::gdi::DrawOp*> blits;
  for (const standin::gdi::DrawOp& op : painting.ops)
    if (op.call == standin::gdi::Call::BitBlt) blits.push_back(&op);
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0]->rect.left, 5);
  EXPECT_EQ(blits[0]->rect.top, 21);
  EXPECT_EQ(blits[0]->rect.right - blits[0]->rect.left, 16) << "one cell of the 80-pixel strip";
  EXPECT_EQ(blits[0]->rect.bottom - blits[0]->rect.top, 16);
  // Cell 3 starts at 3 * 16 = 48. The 80-pixel strip has five cells, 0 to 4, so 7 is out of range
  // and falls back to cell 0.
  EXPECT_EQ(blits[0]->source.left, 48);
  EXPECT_EQ(blits[1]->source.left, 0) << "any other cell number shows cell 0";
}

TEST_F(ListsFixture, RefillSelectsTheRowOfAnId) {
  ListControlDesc desc = Descriptor("Ids", 1);
  MakeListDialog();
  HWND list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
  const int ids[] = {5, 9, 7};
  // The position in this array is the row, so id 9 gives row 1. The ids are not sorted, which
  // shows that they are searched by value.
  ListControlResetItemsSelectId(list, &desc, ids, 3, 9);
  EXPECT_EQ(desc.item_count, 3);
  EXPECT_EQ(desc.current_item, 1);
  EXPECT_TRUE(Selected(list, 1));
  EXPECT_FALSE(Selected(list, 0));
  // Id 4 is not in the array. The current row becomes -1, and the selection from the refill before
  // must not survive on row 1.
  ListControlResetItemsSelectId(list, &desc, ids, 3, 4);
  EXPECT_EQ(desc.current_item, -1);
  EXPECT_FALSE(Selected(list, 1));
}

// ---- Sorting ----

struct Numbers {
  std::vector<int> values;
  int compares = 0;
};

// The sign is the reverse of strcmp: 1 says that item i is smaller than item j, as with 1 and 3.
// Sorting with direction +1 keeps such a pair, which makes the result ascending.
int CompareNumbersAscending(void* items, int i, int j) {
  Numbers* n = static_cast<Numbers*>(items);
  ++n->compares;
  int a = n->values[static_cast<size_t>(i)], b = n->values[static_cast<size_t>(j)];
  return a == b ? 0 : a < b ? 1 : -1;
}

void SwapNumbers(void* items, int i, int j) {
  Numbers* n = static_cast<Numbers*>(items);
  std::swap(n->values[static_cast<size_t>(i)], n->values[static_cast<size_t>(j)]);
}

TEST(ListSort, ShakerSortDirectionsAndRefusals) {
  Numbers n{{3, 1, 2}};
  // A direction of 0 and a count below two have different error codes. The second call passes a
  // count of 1 although the vector holds three values, because the sort knows only the count it is
  // given.
  EXPECT_EQ(ShakerSortItems(&n, 3, 0, CompareNumbersAscending, SwapNumbers), -1);
  EXPECT_EQ(ShakerSortItems(&n, 1, 1, CompareNumbersAscending, SwapNumbers), -2);
  EXPECT_EQ(n.compares, 0) << "refused without calling a callback";

  struct Case {
    std::vector<int> values;
    int direction;
    std::vector<int> sorted;
    const char* why;
  };
  // One callback serves both directions. Equal items compare as 0, which matches neither +1 nor
  // -1, so the cases with repeated values check that such pairs do not keep the sort going.
  const Case cases[] = {
      {{5, 3, 9, 1, 7}, 1, {1, 3, 5, 7, 9}, "+1 keeps pairs that compare as 1"},
      {{5, 3, 9, 1, 7}, -1, {9, 7, 5, 3, 1}, "-1 the other way"},
      {{2, 1, 2, 1, 2}, 1, {1, 1, 2, 2, 2}, "equal items end the sort"},
      {{4, 4}, 1, {4, 4}, "two equal items"},
  };
  for (const Case& c : cases) {
    // Sorting happens in a copy, so the constant case table stays intact.
    Numbers items{c.values};
    EXPECT_EQ(ShakerSortItems(&items, static_cast<int>(items.values.size()), c.direction, CompareNumbersAscending,
                              SwapNumbers),
              0)
        << c.why;
    EXPECT_EQ(items.values, c.sorted) << c.why;
  }
}

TEST(ListSort, AlphabetOrder) {
  struct Case {
    char a, b;
    int result;
    const char* why;
  };
  // The result has the same sense as in the sort callbacks: 1 when the first character comes
  // first, 0 when equal, -1 when it comes after. The accented letters are single bytes of a code
  // page, not UTF-8.
  const Case cases[] = {
      {'\xe1', '\xc1', 0, "small and capital a with acute are equal"},
      {'\xe1', 'b', 1, "a with acute comes before b"},
      {'\xc1', 'b', 1, "capital too"},
      {'b', '\xe1', -1, "and b after it"},
      {'A', 'a', 0, "case does not count"},
      {'z', '1', 1, "a digit comes after every letter"},
      {'\xf6', '\xf5', 1, "o with diaeresis before o with double acute"},
      {'1', '2', 1, "other characters by their code"},
      {'!', '!', 0, "equal"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareAlphabetChars(c.a, c.b), c.result) << c.why;
}

// Unlike the character comparison, equality is 2 here and not 0. The place of digits differs too:
// a digit comes before a letter in this function, but after every letter in CompareAlphabetChars.
TEST(ListSort, NumericTextComparison) {
  struct Case {
    const char* a;
    const char* b;
    int length;
    int result;
    const char* why;
  };
  // Digit runs compare by value, so 9 comes before 10. If the values are equal, the run with more
  // leading zeros comes first, except for zero itself, where "X0" and "X00" are equal. The last
  // case has 24 digits, too many for a 64-bit integer.
  const Case cases[] = {
      {"X9", "X10", 10, 1, "9 before 10, not by the characters"},
      {"X10", "X9", 10, -1, "and the other way"},
      {"X007", "X7", 10, 1, "equal numbers: more leading zeros first"},
      {"X7", "X007", 10, -1, "and the other way"},
      {"X0", "X00", 10, 2, "zero is zero"},
      {"abc", "ABC", 10, 2, "case does not count"},
      {"x1y", "x1z", 10, 1, "after the numbers the letters decide"},
      {"abX", "abY", 2, 2, "only the given length is compared"},
      {"1", "a", 10, 1, "a digit before a letter"},
      {"a", "1", 10, -1, "and the other way"},
      {"\xe1rok", "bor", 10, 1, "the alphabet order"},
      {"X123456789012345678901234", "X123456789012345678901235", 40, 1, "long digit runs"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareTextNumeric(c.a, c.b, c.length), c.result) << c.why;
}

// The function works on the shared index table and gets null for the items. Of the three calls
// only the swap of 0 and 2 takes effect, because index 3 is one past the end and -1 is before the
// start.
TEST(ListSort, SwapSortIndexStaysInTheTable) {
  common::SortIndexTable() = {10, 20, 30};
  SwapSortIndex(nullptr, 0, 2);
  SwapSortIndex(nullptr, 1, 3);
  SwapSortIndex(nullptr, -1, 0);
  EXPECT_EQ(common::SortIndexTable(), (std::vector<int>{30, 20, 10}));
}

// ---- Tabs and trees ----

HWND g_lastPage = nullptr;
// Stands in as the page factory for TabControlNotify. The page becomes a child of the tab's
// parent, not of the tab, and its handle is kept so that the test can compare it with the one
// handed back.
HWND MakePage(HWND tab, int index) {
  Log().push_back("page " + std::to_string(index));
  g_lastPage = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, GetParent(tab), nullptr, nullptr, nullptr);
  return g_lastPage;
}

TEST_F(ListsFixture, TabsFromStringResources) {
  MakeDialog({Control(WC_TABCONTROLA, 500, WS_VISIBLE, 0, 0, 150, 100)});
  // The first 500 is the control's id and the last one the first string resource; the titles come
  // from consecutive strings.
  HWND tab = FillTabControl(dialog, resources, 500, 2, 500);
  ASSERT_EQ(tab, GetDlgItem(dialog, 500));
  ASSERT_EQ(TabCtrl_GetItemCount(tab), 2);
  char title[32] = {0};
  TCITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = TCIF_TEXT;
  item.pszText = title;
  item.cchTextMax = sizeof title;
  TabCtrl_GetItem(tab, 1, &item);
  EXPECT_STREQ(title, "Second");

  HWND page = MakePage(tab, 0);
  HWND oldPage = page;
  int selected = -1;
  // TabCtrl_SetCurSel does not send TCN_SELCHANGE, so the notification is built and passed in by
  // hand below.
  TabCtrl_SetCurSel(tab, 1);
  NMHDR change = {tab, 500, static_cast<UINT>(TCN_SELCHANGE)};
  TabControlNotify(&page, resources, 0, &change, &selected, MakePage, 510);
  // Changing the tab replaces the page: the old window is destroyed, the factory is called with
  // the new index, and both page and selected are updated through their pointers.
  EXPECT_FALSE(IsWindow(oldPage));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(page, g_lastPage);
  EXPECT_EQ(Log().back(), "page 1");

  NMTTDISPINFOA tip;
  memset(&tip, 0, sizeof tip);
  tip.hdr.code = TTN_GETDISPINFOA;
  // The tip texts start at the string number passed last, 510. The tab index 1 leads to the second
  // of them.
  TabControlNotify(&page, resources, 1, &tip.hdr, &selected, MakePage, 510);
  EXPECT_STREQ(tip.lpszText, "Tip two");
}

TEST_F(ListsFixture, TreeBuiltLevelByLevel) {
  MakeDialog({Control(WC_TREEVIEWA, kTreeViewControlId, WS_VISIBLE, 0, 0, 150, 100)});
  HWND tree = GetDlgItem(dialog, kTreeViewControlId);
  // The calls give a level but no parent. An item goes under the latest item one level up, so the
  // order of the calls decides the tree: A2 follows A1a but belongs to A, and B1 belongs to B.
  HTREEITEM a = TreeViewAddLevelItem(tree, "A", 0, 0, 1, 100);
  HTREEITEM a1 = TreeViewAddLevelItem(tree, "A1", 1, 0, 1, 101);
  HTREEITEM a1a = TreeViewAddLevelItem(tree, "A1a", 2, 0, 1, 102);
  HTREEITEM a2 = TreeViewAddLevelItem(tree, "A2", 1, 0, 1, 103);
  HTREEITEM b = TreeViewAddLevelItem(tree, "B", 0, 0, 1, 104);
  HTREEITEM b1 = TreeViewAddLevelItem(tree, "B1", 1, 0, 1, 105);
  // A level of 64 is refused. The refusal leaves the builder's state alone, since the last item is
  // still B1 further down.
  EXPECT_EQ(TreeViewAddLevelItem(tree, "deep", 64, 0, 0, 0), nullptr);
  EXPECT_EQ(TreeView_GetParent(tree, a), nullptr);
  EXPECT_EQ(TreeView_GetParent(tree, a1), a);
  EXPECT_EQ(TreeView_GetParent(tree, a1a), a1);
  EXPECT_EQ(TreeView_GetParent(tree, a2), a);
  EXPECT_EQ(TreeView_GetNextSibling(tree, a1), a2);
  EXPECT_EQ(TreeView_GetParent(tree, b1), b);
  EXPECT_EQ(common::TreeViewLastItem(), b1);

  TreeViewSetItemText(tree, a2, "Renamed");
  TreeViewSetItemParam(tree, a2, 77);
  TreeViewSetItemImage(tree, a2, 3, 4);
  char text[32] = {0};
  TVITEMA item;
  memset(&item, 0, sizeof item);
  // The tree fills in only the members named in the mask. The text also needs a buffer and its
  // size.
  item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  item.hItem = a2;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  TreeView_GetItem(tree, &item);
  EXPECT_STREQ(text, "Renamed");
  EXPECT_EQ(item.lParam, 77);
  EXPECT_EQ(item.iImage, 3);
  EXPECT_EQ(item.iSelectedImage, 4);

  // Selection changes of tree 8001 reach the callback with the item's parameter.
  liststest::DialogHook() = [](HWND d, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return;
    const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
    TreeViewOnSelChanged(d, static_cast<int>(nm->idFrom), nm, [](HWND, LPARAM parameter, HTREEITEM) {
      Log().push_back("tree " + std::to_string(static_cast<long>(parameter)));
    });
  };
  // The tree sends its notification during this call, so the log can be checked at once without
  // pumping messages. Item A1a was added with the parameter 102.
  TreeView_SelectItem(tree, a1a);
  EXPECT_EQ(Log(), std::vector<std::string>{"tree 102"});
  NMTREEVIEWA other;
  memset(&other, 0, sizeof other);
  other.hdr.code = TVN_SELCHANGEDA;
  // The code is that of a selection change, so it is the id 8002 alone that makes the function
  // return 0 without calling back.
  EXPECT_EQ(TreeViewOnSelChanged(dialog, 8002, &other.hdr, [](HWND, LPARAM, HTREEITEM) { FAIL(); }), 0);

  // Besides emptying the tree, this has to forget the remembered parents, whose handles are no
  // longer valid once the items are deleted.
  TreeViewDeleteAll(tree);
  EXPECT_EQ(TreeView_GetCount(tree), 0u);
  EXPECT_EQ(common::TreeViewLastItem(), nullptr);
  HTREEITEM fresh = TreeViewAddLevelItem(tree, "C1", 1, 0, 0, 0);
  EXPECT_EQ(TreeView_GetParent(tree, fresh), nullptr) << "after the reset a level-1 item has no parent left";
}

TEST_F(ListsFixture, TreeImageListNeedsEveryPicture) {
  MakeDialog({Control(WC_TREEVIEWA, kTreeViewControlId, WS_VISIBLE, 0, 0, 150, 100)});
  HWND tree = GetDlgItem(dialog, kTreeViewControlId);
  // The names lie in rows of 20 bytes, terminator included. The description points to this array,
  // so the array has to outlive its use.
  const char names[2][20] = {"TreeOne", "TreeTwo"};
  TreeViewImageDesc images = {kTreeViewControlId, 2, names};
  EXPECT_EQ(TreeViewInitImageList(dialog, resources, &images), tree);
  HIMAGELIST list = TreeView_GetImageList(tree, TVSIL_NORMAL);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  int cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 16);

  EXPECT_EQ(TreeViewInitImageList(dialog, resources, &images), tree);
  EXPECT_NE(TreeView_GetImageList(tree, TVSIL_NORMAL), list) << "a second set-up replaces the list";

  const char missing[2][20] = {"TreeOne", "NoSuchPicture"};
  TreeViewImageDesc broken = {kTreeViewControlId, 2, missing};
  // The first picture does exist, but one missing name is enough to make the whole set-up fail.
  EXPECT_EQ(TreeViewInitImageList(dialog, resources, &broken), nullptr);
  // A tree view does not free its image list when it is destroyed, so the test has to release the
  // one still attached.
  ImageList_Destroy(TreeView_GetImageList(tree, TVSIL_NORMAL));
}

}  // namespace
