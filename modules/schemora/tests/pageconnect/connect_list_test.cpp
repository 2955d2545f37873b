// The connection list: the row texts of a record, which records the options list, the filling of
// a dialog's list from the field's file of any version, and the selection read back from a row.
#include <commctrl.h>

#include "common/pages/page_manager.h"
#include "page_connect_fixture.h"
#include "pageconnect/connect_list.h"
#include "pageconnect/connect_search.h"

namespace schemoratest {
namespace {

using standin::ui::PickRow;
using standin::ui::RunCode;

// Follows a page connection record from the field's file through the filter and the row texts into
// the dialog's list, and back from a chosen row to the partner element. Column 11 of each row
// carries the key (page, column, row, target field, number), and SelectPageConnectRow reads the
// partner from that text, so it must hold the stored page and not the displayed one. The row and
// filter tests call their functions directly, while the file tests open the search dialog through
// OpenSearchList. Both display options are off at the start.
class ConnectListTest : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    common::Stores().fieldTable.field_ids[0][0] = 0;
    // The table counts from 0 while records count fields from 1, so this is the name of field 2.
    strcpy(common::Stores().fieldTable.field_ids[1], "ME002");
    strcpy(common::Stores().fieldTable.field_ids[0], "ME001");
    // Field 2 starts at page 101, so its page 4 is displayed as 101 + 4 - 1 = 104.
    common::Stores().pageOffsets.first_page[1] = 101;
    common::Pages().pageOffset = 0;
    system.show_linked = 0;
    system.show_field_connections = 0;
  }
  // The list the search dialog shows, and the state of its buttons 1 and 10414.
  struct Shown {
    std::vector<ConnectListRow> rows;
    int current = -1;
    bool ok = false, show = false;
  };
  Shown OpenSearchList(std::function<void(HWND)> more = nullptr) {
    Shown shown;
    // The list is copied while the dialog is open, and the extra step runs after that, so what it
    // changes does not appear in the returned values.
    standin::ui::AnswerNextDialog("LapKapcsolatKeresBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                    shown.rows = ConnectList().rows;
                                    shown.current = ConnectList().desc.current_item;
                                    shown.ok = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                                    shown.show = IsWindowEnabled(GetDlgItem(dialog, kShowSelectedButton)) != 0;
                                    if (more) more(dialog);
                                  })});
    StartConnectionSearch();
    return shown;
  }
};

TEST_F(ConnectListTest, TheColumnsOfARecordFollowItsKindAndLink) {
  // Current field 1, current page 3 and page offset 10: page 3 is displayed as 3 + 10 = 13, while
  // the key in column 11 keeps the 3.
  const ConnectListContext context{1, 3, 10};
  PageConnectRecord r = Record(3, 12, 7, 0, "X-1");
  strcpy(r.element_text, "K1");
  strcpy(r.detail_text, "13");
  strcpy(r.far_end_text, "W7");
  r.place_field = 1;
  strcpy(r.place_name, "P1");
  r.panel_number = 2;
  strcpy(r.panel_name, "A");
  ConnectListRow row = MakeConnectListRow(r, 240, context);
  EXPECT_EQ(row.columns[0], " 13. akt\xedv lap...") << "page with the offset, on the current page";
  EXPECT_EQ(row.columns[2], "X-1");
  EXPECT_EQ(row.columns[3], "-") << "no own number";
  EXPECT_EQ(row.columns[4], "") << "the place field is the current field";
  EXPECT_EQ(row.columns[5], "+P1/A");
  EXPECT_EQ(row.columns[11], "(3,12,7,0,0)");

  struct Kind { int kind, size; const char* c6; const char* c7; };
  // The size is that of the stored record. For kind 1, a 240-byte record adds the wire text after
  // the point text and a 168-byte one leaves it out.
  const Kind kKinds[] = {
      {1, 240, "K1", "13->W7"},   {1, 168, "K1", "13"},  {2, 240, "-K1", ":13"}, {3, 240, "-K1", ":13"},
      {0, 240, "Nem elemzett!...", ""}, {4, 240, "\xc1tk\xf6t\xe9spont!...", ""}, {8, 240, "K1", ""},
      {9, 240, "Nem \xe9rtelmezett kapcsolat!...", ""},
  };
  for (const Kind& k : kKinds) {
    r.kind = static_cast<int16_t>(k.kind);
    row = MakeConnectListRow(r, k.size, context);
    EXPECT_EQ(row.columns[6], k.c6) << k.kind << "/" << k.size;
    EXPECT_EQ(row.columns[7], k.c7) << k.kind << "/" << k.size;
  }

  struct Link { int field, page, column; const char* c8; const char* c9; };
  // A link within the current field adds the context's offset, 4 + 10 = 14; with target field 0
  // the page stays 4; field 2 uses its own first page and gives 104. A target column of 0 with a
  // page set means the wire leaves the page.
  const Link kLinks[] = {
      {1, 4, 5, "Lapkapcsolat...", " 14/   2  /  A  "},
      {0, 4, 5, "- (?) =ME??", "  4/   2  /  A  "},
      {2, 4, 5, "- (  2.) =ME002", "104/   2  /  A  "},
      {2, 0, 0, "- (  2.) =ME002", "Mez\xf5" "be!...."},
      {0, 4, 0, "- (?/?) Lapot/mez\xf5t elhagy\xf3!!!....", ""},
  };
  // The record still has kind 9 from the loop before, so these two columns must depend on the
  // target alone.
  for (const Link& l : kLinks) {
    r.target_field = static_cast<uint8_t>(l.field);
    r.target_page = static_cast<int16_t>(l.page);
    r.target_column = static_cast<uint8_t>(l.column);
    r.target_row = 2;
    row = MakeConnectListRow(r, 240, context);
    EXPECT_EQ(row.columns[8], l.c8) << l.field << "/" << l.page;
    // Only the first three characters are compared, which covers the page number; an empty
    // expected text still requires an empty column.
    EXPECT_EQ(row.columns[9].substr(0, 3), std::string(l.c9).substr(0, 3)) << l.field << "/" << l.page;
  }
  r.page = 2;
  r.place_field = 2;
  r.own_number = 7;
  r.partner_number = 8;
  row = MakeConnectListRow(r, 240, context);
  EXPECT_EQ(row.columns[0], " 12. lap...");
  EXPECT_EQ(row.columns[4], "=ME002") << "another place field";
  EXPECT_EQ(row.columns[3], "7");
  EXPECT_EQ(row.columns[10], "8");
}

TEST_F(ConnectListTest, TheOptionsHideLinkedElementsAndFieldConnectionsAndNoRecordOffTheGridIsListed) {
  const ConnectListContext context{1, 3, 0};
  auto linked = [](int field, int page, int column) {
    PageConnectRecord r = Record(3, 10, 10, 1);
    r.target_field = static_cast<uint8_t>(field);
    r.target_page = static_cast<int16_t>(page);
    r.target_column = static_cast<uint8_t>(column);
    return r;
  };
  struct Case { PageConnectRecord r; bool none, linkedOnly, fieldOnly; const char* why; };
  // Each row gives the result with both options off, with linked elements shown, and with field
  // connections shown. Target field 1 is the current field, so (1, 4, 5) needs the first option;
  // field 2 needs the second, even with page and column 0.
  const Case kCases[] = {
      {linked(1, 4, 5), false, true, false, "linked in the field"},
      {linked(1, 4, 0), true, true, true, "linked to column 0 counts as unlinked"},
      {linked(0, 0, 0), true, true, true, "unlinked"},
      {linked(2, 4, 5), false, false, true, "a field connection"},
      {linked(2, 0, 0), false, false, true, "into another field"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsConnectRecordListed(c.r, context, 0, 0), c.none) << c.why;
    EXPECT_EQ(IsConnectRecordListed(c.r, context, 1, 0), c.linkedOnly) << c.why;
    EXPECT_EQ(IsConnectRecordListed(c.r, context, 0, 1), c.fieldOnly) << c.why;
    EXPECT_TRUE(IsConnectRecordListed(c.r, context, 1, 1)) << c.why;
  }
  // Both options are on, so only the position can reject these records. The last accepted cell is
  // page 512, column 79, row 49.
  for (const PageConnectRecord& off : {Record(513, 1, 1, 1), Record(3, 80, 1, 1), Record(3, 81, 1, 1),
                                       Record(3, 1, 50, 1)})
    EXPECT_FALSE(IsConnectRecordListed(off, context, 1, 1)) << off.page << "/" << int(off.column) << "/" << int(off.row);
  EXPECT_TRUE(IsConnectRecordListed(Record(512, 79, 49, 1), context, 1, 1));
}

TEST_F(ConnectListTest, AnOldFileIsListedWithItsPlacesAndTheRowGivesItsPartnerBack) {
  // V6.30: 111-byte records, page at 0, column at 2, row at 4, the target from 6.
  std::string file("Brinvexo_STROVAN Windows'95/NT V6.30 Lap conectings:");
  // The text has 52 characters; one zero byte brings the header to 53, where the first record
  // begins.
  file.resize(53, '\0');
  // The page is stored with its low byte first: 513 becomes the bytes 1 and 2, since 2 * 256 + 1 =
  // 513. All bytes not set here stay 0, so the records are unlinked.
  auto old = [&](int page, int column, int row, int targetField) {
    std::string r(111, '\0');
    r[0] = static_cast<char>(page & 0xFF);
    r[1] = static_cast<char>(page >> 8);
    r[2] = static_cast<char>(column);
    r[4] = static_cast<char>(row);
    r[6] = static_cast<char>(targetField);
    r[14] = 1;  // kind 1: device, point text and (for 240-byte records only) the wire text
    r[111 - 1] = 'Z';
    file += r;
  };
  old(2, 30, 5, 0);
  old(3, 12, 7, 0);
  old(513, 1, 1, 0);
  old(3, 80, 1, 0);
  old(3, 81, 1, 0);
  StorePageWire(file);
  Shown shown = OpenSearchList([](HWND dialog) { SelectPageConnectRow(dialog, 0); });
  ASSERT_EQ(shown.rows.size(), 2u) << "page 513, column 80 and column 81 are not listed";
  EXPECT_EQ(shown.rows[0].columns[11], "(2,30,5,0,0)");
  EXPECT_EQ(shown.rows[1].columns[11], "(3,12,7,0,0)");
  EXPECT_EQ(shown.rows[0].columns[3], "-");
  EXPECT_EQ(shown.rows[0].columns[10], "-");
  EXPECT_EQ(shown.rows[0].columns[7].find("->"), std::string::npos) << "no wire text in an old record";
  // The copy was taken before the script selected row 0, so this is the dialog's own choice: row 1
  // holds page 3.
  EXPECT_EQ(shown.current, 1) << "the first row on the current page (3)";
  EXPECT_TRUE(shown.ok);
  EXPECT_TRUE(shown.show);
  // The partner state outlives the dialog, so the selection made inside it can be read after the
  // cancel.
  const PartnerElementState& partner = PageConnect().partner;
  EXPECT_EQ(partner.page, 2) << "the selected row's key";
  EXPECT_EQ(partner.column, 30);
  EXPECT_EQ(partner.row, 5);
  EXPECT_EQ(partner.targetField, 0);
}

TEST_F(ConnectListTest, ASelectedRowOffTheGridOrWithATooLargeNumberIsMended) {
  ConnectList().rows.assign(3, ConnectListRow());
  // The largest values that are still accepted: the last column and row of the grid, and 4095, the
  // highest number that fits 12 bits.
  ConnectList().rows[0].columns[11] = "(4,79,49,2,4095)";
  ConnectList().rows[0].columns[2] = "NAME";
  ConnectList().rows[1].columns[11] = "(4,80,1,0,4096)";
  ConnectList().rows[2].columns[11] = "(513,1,1,0,-1)";
  SelectPageConnectRow(mainWindow, 0);
  // A reference, so the checks after each later selection see the new partner and not a copy of
  // this one.
  const PartnerElementState& p = PageConnect().partner;
  EXPECT_EQ(p.page, 4);
  EXPECT_EQ(p.column, 79);
  EXPECT_EQ(p.row, 49);
  EXPECT_EQ(p.targetField, 2);
  EXPECT_EQ(p.number, 4095);
  EXPECT_STREQ(p.name, "NAME");
  SelectPageConnectRow(mainWindow, 1);
  EXPECT_EQ(p.page, 0) << "column 80 is past the grid: the partner is cleared";
  EXPECT_EQ(p.number, 0) << "4096 does not fit the cell's 12 bits";
  SelectPageConnectRow(mainWindow, 2);
  EXPECT_EQ(p.page, 0);
  // Beeps are counted over the whole test, so only the difference shows that row 3 of a list with
  // rows 0 to 2 caused one.
  const int beeps = Beeps();
  SelectPageConnectRow(mainWindow, 3);
  EXPECT_EQ(Beeps(), beeps + 1) << "a row past the list";
  // A key has five numbers; one with only three is refused.
  int key[5];
  EXPECT_FALSE(ParseConnectListKey("(1,2,3)", key));
}

TEST_F(ConnectListTest, WithoutARowOnTheCurrentPageNothingIsPreselectedAndAMissingFileIsReported) {
  // The only record is on page 5 while the current page is 3, so there is no row to choose in
  // advance, and both buttons need a chosen row.
  StorePageWire(PageWireOf({Record(5, 1, 1, 1)}));
  Shown shown = OpenSearchList();
  ASSERT_EQ(shown.rows.size(), 1u);
  EXPECT_EQ(shown.current, -1);
  EXPECT_FALSE(shown.ok);
  EXPECT_FALSE(shown.show);
  EXPECT_TRUE(Messages().empty());

  DeleteFileA((FieldFolder(1) + "\\PageWire.Inf").c_str());
  // Starts as true, so the later check can only pass if the script ran and found the list
  // disabled.
  bool listEnabled = true;
  shown = OpenSearchList([&](HWND dialog) {
    listEnabled = IsWindowEnabled(GetDlgItem(dialog, kConnectListControl)) != 0;
  });
  EXPECT_TRUE(shown.rows.empty());
  EXPECT_FALSE(listEnabled) << "the empty list is disabled";
  EXPECT_FALSE(shown.ok);
  EXPECT_EQ(Messages(), (std::vector<int>{131}));
}

}  // namespace
}  // namespace schemoratest
