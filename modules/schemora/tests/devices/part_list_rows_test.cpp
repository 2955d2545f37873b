// The part and terminal-point list rows worked out without a window: a part's value lines and a
// terminal point's owner and sheet place.
#include <string.h>

#include <memory>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <standin/display_list.h>

#include "common/project/designation_tools.h"
#include "common/devices/device_model.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "grid/grid_point_input.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Checks what the part and terminal-point list rows show, first as plain values and then as
// recorded paint operations. The value tests call SymbolPartRowValues, TerminalPointSheetPlace and
// TerminalPointPlaceTexts on records built in memory. The painting fixtures create a list view,
// fill a working record and a stored one alike, draw row 1 through its draw-item function and
// search the recorded operations by fill colour or text. A test then changes one of the two
// records, so that a highlight or a missing text tells which one the row reads. Arrays are indexed
// from 0, but a point's owner number counts from 1.
DevicePartRecord Part(int state, int page, int column, int row, int rotation) {
  DevicePartRecord p;
  memset(&p, 0, sizeof p);
  p.symbolNumber = 12;
  p.state = static_cast<int16_t>(state);
  p.pageNumber = static_cast<int16_t>(page);
  p.column = static_cast<int16_t>(column);
  p.row = static_cast<int16_t>(row);
  p.rotation = static_cast<int16_t>(rotation);
  p.terminalCount = 3;
  strcpy(p.freeText, "13-14");
  return p;
}

// The page line adds the offset, so page 4 with offset 10 reads 14. Column 12 gives 60 mm, 5 for a
// column, while row 7 gives 210 mm and not 35, so the two directions do not share one conversion.
TEST(PartListRows, PlacedPartShowsPageGridPlaceInMillimetresAndTurn) {
  const auto lines = SymbolPartRowValues(Part(2, 4, 12, 7, 1), "Coil", 10);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "13-14");
  EXPECT_EQ(lines[1], "Coil");
  EXPECT_EQ(lines[2], "3. db");
  EXPECT_EQ(lines[3], "14. lap");
  char columnText[32], rowText[32];
  // The grid labels are taken from the formatter and not written out, so the test pins only the
  // millimetre suffix that follows them.
  FormatSheetGridPosition(12, 7, sizeof columnText, columnText, rowText);
  EXPECT_EQ(lines[4], std::string(columnText) + " (60mm)");
  EXPECT_EQ(lines[5], std::string(rowText) + " (210mm)");
  EXPECT_EQ(lines[6], "90 fok");
}

TEST(PartListRows, UnplacedPartShowsNoPageAndOddTurnsShowZero) {
  // With state 0 the list ends after its fourth line. The record still carries page 4, column 12
  // and row 7, and none of them may show.
  const auto unplaced = SymbolPartRowValues(Part(0, 4, 12, 7, 1), "Coil", 10);
  ASSERT_EQ(unplaced.size(), 4u);
  EXPECT_EQ(unplaced[3], "Nincs");
  struct Case { int rotation; const char* text; };
  for (const Case& c : {Case{0, "0 fok"}, Case{2, "180 fok"}, Case{3, "270 fok"}, Case{9, "0 fok"}, Case{-1, "0 fok"}}) {
    // The turn is the last line of a placed part, hence back(). Turns 0 to 3 count quarter turns;
    // a value outside that range is not wrapped, since 9 modulo 4 would give 90 degrees and the
    // row must show 0.
    EXPECT_EQ(SymbolPartRowValues(Part(2, 1, 0, 0, c.rotation), "", 0).back(), c.text) << c.rotation;
  }
}

// One box part and one terminal point owned by it, with all other fields zero. The box sits in
// boxes[1], so the point names it as owner 2; boxes[0] stays zeroed until a test fills it.
struct BoxFixture {
  std::unique_ptr<DeviceBoxTable> table{new DeviceBoxTable()};
  DeviceTerminalPoint point{};
  BoxFixture(int page, int column, int row, int width) {
    memset(table.get(), 0, sizeof *table);
    DeviceBoxPart& b = table->boxes[1];
    b.pageNumber = static_cast<int16_t>(page);
    b.column = static_cast<int16_t>(column);
    b.row = static_cast<int16_t>(row);
    b.width = static_cast<int16_t>(width);
    memset(&point, 0, sizeof point);
    point.ownerBox = 2;
  }
};

// The column is the box's column plus a fifth of the side value, and the row is the box's row less
// a fifth of the position. Side 12 and position 7 on a box at (20, 13) give 20 + 2 = 22 and 13 - 1
// = 12. Side 32000 uses the width instead: 20 + 30 / 5 = 26.
TEST(PartListRows, TerminalPointPlaceFollowsItsBoxSideAndOffsets) {
  struct Case {
    int side, position;
    int column, row;
    const char* why;
  };
  // Box part 2 at column 20, row 13 of page 3, 30 units wide.
  const Case kCases[] = {
      {12, 7, 22, 12, "on a horizontal side: x and y offsets in fifths, truncated"},
      {32000, 5, 26, 12, "right side: the box's width, not the side mark"},
      {-1, 5, 20, 12, "left side: the origin column"},
      {4, 0, 20, 13, "no y offset: the box's row"},
      {4, -7, 20, 13, "a negative y offset does not move the row"},
  };
  for (const Case& c : kCases) {
    // A new fixture for each case, so no side or position is left over from the case before.
    BoxFixture f(3, 20, 13, 30);
    f.point.side = static_cast<int16_t>(c.side);
    f.point.position = static_cast<int16_t>(c.position);
    TerminalSheetPlace place{};
    ASSERT_TRUE(TerminalPointSheetPlace(*f.table, f.point, 100, &place)) << c.why;
    EXPECT_EQ(place.owner, 2) << c.why;
    // Page 3 of the box plus the page offset of 100.
    EXPECT_EQ(place.page, 103) << c.why;
    EXPECT_EQ(place.column, c.column) << c.why;
    EXPECT_EQ(place.row, c.row) << c.why;
  }
}

TEST(PartListRows, TerminalPointOwnerTextsAndPointsWithoutBox) {
  BoxFixture f(3, 20, 10, 30);
  f.point.side = 12;
  f.point.position = 7;
  const TerminalPlaceTexts texts = TerminalPointPlaceTexts(*f.table, f.point, 5);
  EXPECT_EQ(texts.owner, "( 2): ");
  char expected[40] = "";
  // Page 3 plus offset 5, column 20 + 12 / 5 and row 10 - 7 / 5, which makes 8, 22 and 9.
  FormatGridPositionText(8, 22, 9, expected);
  EXPECT_EQ(texts.place, expected);

  // Owner 0 means the point belongs to no box part, and both texts must then be empty rather than
  // show a zero place.
  f.point.ownerBox = 0;
  const TerminalPlaceTexts none = TerminalPointPlaceTexts(*f.table, f.point, 5);
  EXPECT_TRUE(none.owner.empty());
  EXPECT_TRUE(none.place.empty());

  // An owner beyond the box parts reads box part 1.
  f.table->boxes[0].column = 40;
  // The first owner number past the table. The lookup must fall back to box part 1 and report
  // owner 1; its column 40 plus 12 / 5 gives the 42 below, as side 12 is still set.
  f.point.ownerBox = DEVICE_BOX_PARTS + 1;
  TerminalSheetPlace place{};
  ASSERT_TRUE(TerminalPointSheetPlace(*f.table, f.point, 0, &place));
  EXPECT_EQ(place.owner, 1);
  EXPECT_EQ(place.column, 42);
}

// The typeless box's terminal row painted into a list view of seven 50-pixel columns.
class BoxTerminalRowPainting : public ::testing::Test {
 protected:
  // Builds the list view and the records for row 1. The seven columns of 50 pixels add up to the
  // 350 pixel width of the item rectangle in Paint.
  void SetUp() override {
    list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 400, 100, nullptr, nullptr, nullptr, nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 50;
    for (int i = 0; i < 7; ++i) ListView_InsertColumn(list, i, &column);
    memset(&desc, 0, sizeof desc);
    desc.column_count = 7;
    desc.control_id = 1663;
    // Row 1 is the current one, and Paint draws row 1, so a selected row takes the current row's
    // colour until a test changes this.
    desc.current_item = 1;
    memset(stored.get(), 0, sizeof *stored);
    memset(work, 0, sizeof work);
    DeviceTerminalPoint& s = stored->points[1];
    s.ownerBox = 1;
    s.side = 12;
    s.position = 7;
    strcpy(s.name, "X1");
    strcpy(s.description, "L1");
    strcpy(s.secondText, "Supply");
    stored->boxes[0].pageNumber = 3;
    stored->boxes[0].column = 20;
    stored->boxes[0].row = 10;
    // The working point starts as an exact copy of the stored one. A difference between them is
    // what the row highlights, so a test must change only one side to see it.
    work[1] = s;
  }
  void TearDown() override { DestroyWindow(list); }
  // Draws row 1 and returns the operations of that single drawing. Earlier recordings are cleared
  // first, otherwise the counts of two calls in one test would add up. Item number and item data
  // are both 1, the index of the prepared point.
  std::vector<standin::gdi::DrawOp> Paint(UINT state) {
    standin::gdi::ClearPaintings();
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 1663;
    item.itemID = 1;
    item.itemData = 1;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = GetDC(list);
    item.rcItem = {0, 20, 350, 36};
    DrawTypelessBoxTerminalItem(&item, desc, work, *stored, 100);
    ReleaseDC(list, item.hDC);
    return standin::gdi::WindowPainting(list).ops;
  }
  // Counts filled rectangles of one colour; each comparison adds 0 or 1 to the sum.
  static int Highlights(const std::vector<standin::gdi::DrawOp>& ops, COLORREF colour) {
    int n = 0;
    for (const auto& op : ops) n += op.call == standin::gdi::Call::FillRect && op.brush.color == colour;
    return n;
  }
  // Looks for a substring inside one operation, so a text split over two drawing calls would not
  // be found.
  static bool HasText(const std::vector<standin::gdi::DrawOp>& ops, const std::string& text) {
    for (const auto& op : ops)
      if (!op.text.empty() && op.text.find(text) != std::string::npos) return true;
    return false;
  }
  HWND list = nullptr;
  ListControlDesc desc;
  std::unique_ptr<DeviceBoxTable> stored{new DeviceBoxTable()};
  DeviceTerminalPoint work[DEVICE_TERMINAL_POINTS];
};

TEST_F(BoxTerminalRowPainting, ChangedNamesAreHighlightedAndThePlaceComesFromTheStoredPoint) {
  const auto unchanged = Paint(0);
  EXPECT_EQ(Highlights(unchanged, RGB(255, 220, 220)), 0);
  EXPECT_TRUE(HasText(unchanged, "X1"));
  EXPECT_TRUE(HasText(unchanged, "Supply"));
  EXPECT_TRUE(HasText(unchanged, "( 1): "));
  EXPECT_TRUE(HasText(unchanged, "103/")) << "page 3 and the page offset";

  strcpy(work[1].name, "X2");
  const auto renamed = Paint(0);
  EXPECT_EQ(Highlights(renamed, RGB(255, 220, 220)), 1);
  EXPECT_TRUE(HasText(renamed, "X2"));
  // Name and description now both differ from the stored point, so two cells are expected in the
  // selection colours below.
  strcpy(work[1].description, "L2");
  EXPECT_EQ(Highlights(Paint(ODS_SELECTED), RGB(36, 36, 202)), 2) << "selected current row: both cells";
  // The painted row stays 1 and only the current item moves away, which switches the selected
  // cells to the other blue.
  desc.current_item = 0;
  EXPECT_EQ(Highlights(Paint(ODS_SELECTED), RGB(72, 72, 202)), 2) << "selected other row";
}

// The button is recognised by its grey fill. Focus without selection must not bring it up.
TEST_F(BoxTerminalRowPainting, TheEditorButtonOnlyInASelectedRowAndNoPlaceWithoutBox) {
  auto panels = [](const std::vector<standin::gdi::DrawOp>& ops) {
    return Highlights(ops, RGB(192, 192, 192));
  };
  EXPECT_EQ(panels(Paint(0)), 0);
  EXPECT_EQ(panels(Paint(ODS_FOCUS)), 0);
  EXPECT_EQ(panels(Paint(ODS_SELECTED)), 1);
  // Only the stored point loses its owner; work[1] still names box part 1. The owner text must
  // vanish all the same, which shows that the place is read from the stored table.
  stored->points[1].ownerBox = 0;
  EXPECT_FALSE(HasText(Paint(0), "( 1)"));
}

// This row takes its texts from the list view's own subitems, so rows 0 and 1 must exist before
// item 1 can be given texts and painted.
TEST_F(BoxTerminalRowPainting, FunctionRowsShowTheirSubitemsAroundTheEditorButton) {
  LVITEMA row{};
  row.mask = LVIF_TEXT;
  row.pszText = const_cast<char*>("");
  ListView_InsertItem(list, &row);
  row.iItem = 1;
  ListView_InsertItem(list, &row);
  static const char* const kTexts[7] = {"c0", "c1", "c2", "c3", "c4", "c5", "c6"};
  for (int c = 0; c < 7; ++c) ListView_SetItemText(list, 1, c, const_cast<char*>(kTexts[c]));
  // Like the fixture's Paint, but for the function row, which gets the stored table and neither
  // the working points nor a page offset.
  auto paint = [&](UINT state) {
    standin::gdi::ClearPaintings();
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 1663;
    item.itemID = 1;
    item.itemData = 1;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = GetDC(list);
    item.rcItem = {0, 20, 350, 36};
    DrawBoxFunctionListItem(&item, desc, *stored);
    ReleaseDC(list, item.hDC);
    return standin::gdi::WindowPainting(list).ops;
  };
  const auto selected = paint(ODS_SELECTED);
  for (const char* shown : {"c0", "c1", "c2", "c5", "c6"}) EXPECT_TRUE(HasText(selected, shown)) << shown;
  EXPECT_FALSE(HasText(selected, "c3")) << "the editor's columns hold no text";
  EXPECT_FALSE(HasText(selected, "c4"));
  EXPECT_EQ(Highlights(selected, RGB(192, 192, 192)), 1) << "the button in a selected row";
  EXPECT_EQ(Highlights(selected, RGB(0, 0, 127)), 1);
  EXPECT_EQ(Highlights(paint(0), RGB(192, 192, 192)), 0);
  stored->points[1].ownerBox = 0;
  EXPECT_EQ(Highlights(paint(0), RGB(228, 252, 228)), 1) << "a point without box part";
}

// A symbol part's tall row painted into a list view of seven 120-pixel columns: row 1 of the
// working part list, a part with three connections.
class SymbolPartRowPainting : public ::testing::Test {
 protected:
  // Prepares part 1 in the working list and in the current parts. Seven columns of 120 pixels make
  // the 840 pixel width used in Paint.
  void SetUp() override {
    list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 400, 200, nullptr, nullptr, nullptr, nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 120;
    for (int i = 0; i < 7; ++i) ListView_InsertColumn(list, i, &column);
    memset(&desc, 0, sizeof desc);
    desc.column_count = 7;
    desc.control_id = 1662;
    desc.current_item = 1;
    ResetDeviceDialogState();
    SymbolPartRows() = SymbolPartRowState();
    // The grid keeps a pointer into the working list, so TearDown has to clear it again.
    DevicePartGrid().parts = WorkPartList();
    DevicePartRecord& p = WorkPartList()[1];
    p = Part(2, 4, 12, 7, 1);
    strcpy(p.terminals[0].name, "A1");
    strcpy(p.terminals[1].name, "A2");
    strcpy(p.terminals[2].name, "13");
    strcpy(p.descriptions[1].text, "Coil supply");
    // Copied after the names are filled in, so both sides agree and compare mode finds nothing
    // until a test edits the working part.
    common::CurrentParts().parts[1] = p;
  }
  // The grid, the row state and both part lists outlive the fixture; without this clearing the
  // next test would start with this part.
  void TearDown() override {
    DevicePartGrid().parts = nullptr;
    SymbolPartRows() = SymbolPartRowState();
    memset(&WorkPartList()[1], 0, sizeof(DevicePartRecord));
    memset(&common::CurrentParts().parts[1], 0, sizeof(DevicePartRecord));
    DestroyWindow(list);
  }
  // Paints row 1 alone and returns its operations. The item data can be replaced to draw the
  // placeholder row instead of part 1.
  std::vector<standin::gdi::DrawOp> Paint(UINT state, ULONG_PTR data = 1) {
    standin::gdi::ClearPaintings();
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 1662;
    item.itemID = 1;
    item.itemData = data;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = GetDC(list);
    item.rcItem = {0, 100, 840, 214};
    DrawSymbolPartListItem(&item, list, desc);
    ReleaseDC(list, item.hDC);
    return standin::gdi::WindowPainting(list).ops;
  }
  static int Fills(const std::vector<standin::gdi::DrawOp>& ops, COLORREF colour) {
    int n = 0;
    for (const auto& op : ops) n += op.call == standin::gdi::Call::FillRect && op.brush.color == colour;
    return n;
  }
  static bool HasText(const std::vector<standin::gdi::DrawOp>& ops, const std::string& text) {
    for (const auto& op : ops)
      if (!op.text.empty() && op.text.find(text) != std::string::npos) return true;
    return false;
  }
  HWND list = nullptr;
  ListControlDesc desc;
};

TEST_F(SymbolPartRowPainting, APlacedPartShowsItsValuesAndConnectionsAndAnUnplacedOneIsTurnedBack) {
  const auto placed = Paint(0);
  for (const char* shown : {"13-14", "3. db", "(60mm)", "(210mm)", "90 fok", "A1", "A2", "Coil supply"})
    EXPECT_TRUE(HasText(placed, shown)) << shown;

  // State 1 counts as unplaced here too. The placed row is painted first because painting the
  // unplaced one changes the record.
  WorkPartList()[1].state = 1;
  const auto unplaced = Paint(0);
  EXPECT_TRUE(HasText(unplaced, "Nincs"));
  EXPECT_FALSE(HasText(unplaced, "fok")) << "no place lines for an unplaced part";
  // Painting writes to the working record: the turn was 1 before the call and is 0 after it.
  EXPECT_EQ(WorkPartList()[1].rotation, 0) << "pictured with turn 0";
  EXPECT_GE(Fills(unplaced, RGB(228, 252, 228)), 2) << "the row and its label columns";
}

// Symbol number 0 hides the part's values even though state, texts and terminals are all still
// filled in.
TEST_F(SymbolPartRowPainting, APartWithoutSymbolShowsOnlyItsLabelAndTheWarning) {
  WorkPartList()[1].symbolNumber = 0;
  const auto ops = Paint(0);
  EXPECT_TRUE(HasText(ops, "Nincs megadva!"));
  for (const char* hidden : {"13-14", "3. db", "A1", "Coil supply"}) EXPECT_FALSE(HasText(ops, hidden)) << hidden;
  bool red = false;
  for (const auto& op : ops) red |= op.text == "Nincs megadva!" && op.textColor == RGB(255, 0, 0);
  EXPECT_TRUE(red);
}

// The button needs both the selected state and a connection the part has. Part gives three
// terminals, so 0 to 2 are valid, while -1 and 3 are the values just outside.
TEST_F(SymbolPartRowPainting, TheEditorButtonOnlyInASelectedRowWithAConnectionChosen) {
  struct Case {
    UINT state;
    int connection;
    int buttons;
  };
  const Case kCases[] = {{ODS_SELECTED, 1, 1}, {ODS_FOCUS, 1, 0}, {0, 1, 0}, {ODS_SELECTED, -1, 0}, {ODS_SELECTED, 3, 0}};
  for (const Case& c : kCases) {
    SymbolPartRows().selectedConnection = c.connection;
    EXPECT_EQ(Fills(Paint(c.state), RGB(192, 192, 192)), c.buttons) << c.state << " " << c.connection;
  }
  // The last case left connection 3 chosen and the state here is 0, so this button depends on the
  // placeholder item data alone.
  EXPECT_EQ(Fills(Paint(0, kListPlaceholderItem), RGB(192, 192, 192)), 1) << "the placeholder row";
}

// The edits go to the working part only; the current parts keep "A2" and "13-14" as the values to
// compare with.
TEST_F(SymbolPartRowPainting, OnlyTheCompareModeMarksChangedNames) {
  strcpy(WorkPartList()[1].terminals[1].name, "B2");
  strcpy(WorkPartList()[1].freeText, "Main");
  EXPECT_EQ(Fills(Paint(0), RGB(255, 220, 220)), 0) << "compare mode off";
  SymbolPartRows().compare = true;
  EXPECT_EQ(Fills(Paint(0), RGB(255, 220, 220)), 2) << "caption and connection 1";
  SymbolPartRows().selectedConnection = 1;
  const auto selected = Paint(ODS_SELECTED);
  EXPECT_EQ(Fills(selected, RGB(36, 36, 202)), 2) << "the current row's selected cells";
  desc.current_item = 0;
  EXPECT_EQ(Fills(Paint(ODS_SELECTED), RGB(72, 72, 202)), 2) << "a selected row that is not current";
  // Connection 0 is selected but unchanged, so it gets no fill in the selection colour. The
  // changed connection 1 falls back to the pink, and the caption keeps the blue.
  SymbolPartRows().selectedConnection = 0;
  const auto other = Paint(ODS_SELECTED);
  EXPECT_EQ(Fills(other, RGB(72, 72, 202)), 1) << "the caption";
  EXPECT_EQ(Fills(other, RGB(255, 220, 220)), 1) << "connection 1 is not the selected one";
}

}  // namespace
}  // namespace schemoratest
