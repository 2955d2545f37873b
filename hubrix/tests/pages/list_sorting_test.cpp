// List-view sorting: the sort state of the lists' INI file, the columns with their sort arrow,
// header clicks that sort the rows by their texts, and the stored sort applied to a refilled list.
#include <commctrl.h>

#include <hubrix/list_sorting.h>

#include "common/lists/list_control.h"
#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

constexpr int kListId = 1201;
constexpr const char* kIni = "UserList.ini";

class ListSortingTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    memset(&desc, 0, sizeof desc);
    strcpy(desc.section, "Parts");
    desc.column_count = 2;
    desc.control_id = kListId;
    desc.saved_widths[0] = desc.saved_widths[1] = 80;
    dialog = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 400, 300, mainWindow, nullptr, nullptr, nullptr);
    CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 200, dialog,
                    reinterpret_cast<HMENU>(kListId), nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(dialog);
    HubrixFixture::TearDown();
  }
  void Ini(const char* key, const char* value) {
    WritePrivateProfileStringA("Parts", key, value, IniFile().c_str());
  }
  std::string IniValue(const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA("Parts", key, "", value, sizeof value, IniFile().c_str());
    return value;
  }
  static std::string IniFile() { return std::string("C:\\") + kIni; }
  // Rows with item data 100 + i and the texts given for the two columns.
  void Fill(HWND list, const std::vector<std::pair<const char*, const char*>>& rows) {
    ListView_DeleteAllItems(list);
    for (size_t i = 0; i < rows.size(); ++i) {
      LVITEMA item;
      memset(&item, 0, sizeof item);
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = static_cast<int>(i);
      item.pszText = const_cast<char*>(rows[i].first);
      item.lParam = 100 + static_cast<LPARAM>(i);
      int row = ListView_InsertItem(list, &item);
      ListView_SetItemText(list, row, 1, const_cast<char*>(rows[i].second));
    }
  }
  std::string Column(HWND list, int column) {
    std::string all;
    char text[64];
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
      ListView_GetItemText(list, row, column, text, sizeof text);
      all += (row ? "," : "") + std::string(text);
    }
    return all;
  }
  static int Image(HWND list, int column) {
    LVCOLUMNA c;
    memset(&c, 0, sizeof c);
    c.mask = LVCF_IMAGE;
    ListView_GetColumn(list, column, &c);
    return c.iImage;
  }
  static NMLISTVIEW Click(HWND list, int column) {
    NMLISTVIEW click;
    memset(&click, 0, sizeof click);
    click.hdr.hwndFrom = list;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = column;
    return click;
  }
  ListControlDesc desc;
  HWND dialog = nullptr;
};

TEST_F(ListSortingTest, FirstColumnDirectionIsReadOnceAndWrittenWhenChanged) {
  struct Case {
    const char* stored;
    int direction;
    const char* why;
  };
  const Case kCases[] = {
      {"1", 1, "ascending"}, {"2", 2, "descending"}, {"3", 0, "no such direction"},
      {"x", 0, "not a number"}, {"", 0, "empty"},
  };
  for (const Case& c : kCases) {
    Ini("Sorting", c.stored);
    ListSortState state = {};
    EXPECT_EQ(LoadListControlSortSet("Parts", &state, kIni), c.direction) << c.why;
    EXPECT_EQ(state.lastDirection, c.direction) << c.why;
    EXPECT_EQ(state.loaded, 1) << c.why;
  }
  ListSortState state = {};
  Ini("Sorting", "2");
  LoadListControlSortSet("Parts", &state, kIni);
  Ini("Sorting", "x");
  EXPECT_EQ(LoadListControlSortSet("Parts", &state, kIni), 2) << "read once per state record";
  SaveListControlSortSet("Parts", &state, kIni);
  EXPECT_EQ(IniValue("Sorting"), "x") << "unchanged: nothing written";
  state.direction = 1;
  EXPECT_EQ(SaveListControlSortSet("Parts", &state, kIni), 1);
  EXPECT_EQ(IniValue("Sorting"), "1");
  EXPECT_EQ(state.lastDirection, 1);
}

TEST_F(ListSortingTest, AnyColumnStateReadsSortableColumnAndSignsAndWritesChanges) {
  struct Case {
    const char* column;
    const char* sorting;
    int expectColumn;
    int expectDirection;
    const char* why;
  };
  // Column 1 is sortable, column 0 is not; the state starts at column 1, descending.
  const Case kCases[] = {
      {"1", "+", 1, 1, "sortable column, ascending"},
      {"0", "-", 1, 2, "a column that cannot be sorted keeps the previous one"},
      {"5", "*", 1, 2, "beyond the columns; '*' keeps the direction"},
      {"1", "x", 1, 0, "any other text: no sort"},
      {"1", "", 1, 2, "empty keeps the direction"},
  };
  for (const Case& c : kCases) {
    Ini("SortColumn", c.column);
    Ini("Sorting", c.sorting);
    ListColumnSortState state = {};
    state.sortable[1] = 1;
    state.column = 1;
    state.direction = 2;
    LoadListControlSortSetColumn(&desc, &state, kIni);
    EXPECT_EQ(state.column, c.expectColumn) << c.why;
    EXPECT_EQ(state.direction, c.expectDirection) << c.why;
    EXPECT_EQ(state.lastColumn, state.column) << c.why;
    EXPECT_EQ(state.lastDirection, state.direction) << c.why;
  }
  ListColumnSortState state = {};
  state.loaded = 1;
  state.column = 1;
  state.direction = 0;
  Ini("SortColumn", "7");
  Ini("Sorting", "!");
  SaveListControlSortSetColumn("Parts", &state, kIni);
  EXPECT_EQ(IniValue("SortColumn"), "1");
  EXPECT_EQ(IniValue("Sorting"), "!") << "the direction did not change";
  for (auto [direction, text] : {std::pair<int, const char*>{1, "+"}, {2, "-"}, {0, "?"}}) {
    state.direction = static_cast<uint8_t>(direction);
    SaveListControlSortSetColumn("Parts", &state, kIni);
    EXPECT_EQ(IniValue("Sorting"), text);
  }
}

TEST_F(ListSortingTest, StoredAscendingShowsDownArrowUntilTheFirstApplySortsUp) {
  Ini("Sorting", "1");
  Ini("Button0", "99999");  // wider than any screen: ignored
  Ini("Button1", "120");
  ListSortState state = {};
  HWND list = ListViewSetColumnWidhtIcon(dialog, nullptr, &desc, &state, kIni);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 80);
  EXPECT_EQ(ListView_GetColumnWidth(list, 1), 120);
  EXPECT_EQ(Image(list, 0), LIST_SORT_IMAGE_DOWN);
  HIMAGELIST images = ListView_GetImageList(list, LVSIL_SMALL);
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(images), 3);

  Fill(list, {{"beta", "1"}, {"Alpha", "2"}, {"gamma", "3"}});
  SetCompareListItemsHwnd(list);
  EXPECT_EQ(SetOnColumnClick(list, 0, &state), LIST_SORT_IMAGE_UP);
  EXPECT_EQ(Column(list, 0), "Alpha,beta,gamma") << "upper-cased before comparing";
  EXPECT_EQ(Image(list, 0), LIST_SORT_IMAGE_UP);

  // A refilled list gets the stored order again, not the opposite one.
  Fill(list, {{"gamma", "3"}, {"beta", "1"}, {"Alpha", "2"}});
  EXPECT_EQ(SetOnColumnClick(list, 0, &state), LIST_SORT_IMAGE_UP);
  EXPECT_EQ(Column(list, 0), "Alpha,beta,gamma");

  NMLISTVIEW click = Click(list, 0);
  EXPECT_EQ(OnColumnClick(&click, &state), LIST_SORT_IMAGE_DOWN);
  EXPECT_EQ(Column(list, 0), "gamma,beta,Alpha");
  EXPECT_EQ(state.direction, 2);
  click = Click(list, 1);
  EXPECT_EQ(OnColumnClick(&click, &state), 0) << "only column 0 sorts";
  EXPECT_EQ(Column(list, 0), "gamma,beta,Alpha");

  EXPECT_EQ(SetOnColumnClick(list, 1, &state), 0) << "skipped";
  state.direction = 0;
  EXPECT_EQ(SetOnColumnClick(list, 0, &state), 0) << "no direction";
  ListDrawSetColumnIcon(list, 0, LIST_SORT_IMAGE_NONE);
  EXPECT_EQ(Image(list, 0), LIST_SORT_IMAGE_NONE);
}

TEST_F(ListSortingTest, MissingListGivesNull) {
  desc.control_id = 4321;
  ListSortState state = {};
  ListColumnSortState columns = {};
  EXPECT_EQ(ListViewSetColumnWidhtIcon(dialog, nullptr, &desc, &state, kIni), nullptr);
  EXPECT_EQ(ListViewSetColumnWidhtIconColumn(dialog, nullptr, &desc, &columns, kIni), nullptr);
  EXPECT_EQ(state.loaded, 0);
}

TEST_F(ListSortingTest, WithoutCompareListTheOrderStays) {
  ListSortState state = {};
  state.loaded = 1;
  state.direction = 2;
  HWND list = ListViewSetColumnWidhtIcon(dialog, nullptr, &desc, &state, kIni);
  ASSERT_NE(list, nullptr);
  Fill(list, {{"b", ""}, {"c", ""}, {"a", ""}});
  SetCompareListItemsHwnd(nullptr);
  SetOnColumnClick(list, 0, &state);
  EXPECT_EQ(Column(list, 0), "b,c,a");
}

TEST_F(ListSortingTest, AnyColumnClicksKeepDirectionOnANewColumnAndReverseOnTheSame) {
  desc.column_count = 3;
  Ini("SortColumn", "1");
  Ini("Sorting", "-");
  ListColumnSortState state = {};
  state.sortable[0] = state.sortable[1] = 1;
  HWND list = ListViewSetColumnWidhtIconColumn(dialog, nullptr, &desc, &state, kIni);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Image(list, 0), LIST_SORT_IMAGE_NONE);
  EXPECT_EQ(Image(list, 1), LIST_SORT_IMAGE_UP) << "the opposite of the stored descending";
  Fill(list, {{"a", "2"}, {"c", "3"}, {"b", "1"}});
  ListView_SetItemText(list, 0, 2, const_cast<char*>("z"));
  SetCompareListItemsHwnd(list);

  SetOnColumnClickColumn(list, &desc, &state);
  EXPECT_EQ(Column(list, 1), "3,2,1") << "the stored column and direction";
  EXPECT_EQ(Image(list, 1), LIST_SORT_IMAGE_DOWN);

  NMLISTVIEW click = Click(list, 0);
  OnColumnClickColumn(&click, &desc, &state, 1);
  EXPECT_EQ(Column(list, 0), "c,b,a") << "another column keeps the direction";
  EXPECT_EQ(Image(list, 0), LIST_SORT_IMAGE_DOWN);
  EXPECT_EQ(Image(list, 1), LIST_SORT_IMAGE_NONE);
  EXPECT_EQ(state.column, 0);

  OnColumnClickColumn(&click, &desc, &state, 1);
  EXPECT_EQ(Column(list, 0), "a,b,c") << "the same column again reverses";
  EXPECT_EQ(state.direction, 1);

  click = Click(list, 2);
  OnColumnClickColumn(&click, &desc, &state, 1);
  EXPECT_EQ(Column(list, 0), "a,b,c") << "a column that cannot be sorted leaves the order";
  EXPECT_EQ(state.column, 0);

  SaveListControlSortSetColumn("Parts", &state, kIni);
  EXPECT_EQ(IniValue("SortColumn"), "0");
  EXPECT_EQ(IniValue("Sorting"), "+");
}

TEST_F(ListSortingTest, RowDrawingFillsTheRowAndDrawsEveryColumn) {
  ListSortState state = {};
  HWND list = ListViewSetColumnWidhtIcon(dialog, nullptr, &desc, &state, kIni);
  ASSERT_NE(list, nullptr);
  Fill(list, {{"first", "second"}});
  HDC dc = GetDC(list);
  DRAWITEMSTRUCT item;
  memset(&item, 0, sizeof item);
  item.CtlType = ODT_LISTVIEW;
  item.CtlID = kListId;
  item.itemID = 0;
  item.itemState = ODS_SELECTED;
  item.hwndItem = list;
  item.hDC = dc;
  item.rcItem = RECT{0, 0, 160, 16};
  DrawListItemByItemId(&item, list, &desc, 1);
  EXPECT_EQ(desc.current_widths[1], 80);
  ReleaseDC(list, dc);
}

}  // namespace
}  // namespace hubrixtest
