// The device dialogs' symbol picture grids: the entry list built from the device's parts, the
// cells filled, drawn, pressed and scrolled, the selection kept across scrolling.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/display_list.h>

#include "common/devices/device_model.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
namespace gdi = standin::gdi;

// Each test works on a bare dialog holding the controls the grid code looks up by id: owner-drawn
// cells, a combo and a scroll bar. A test either fills the shared entry list by hand with Entries
// or builds it from a stored device, then calls the grid functions and checks the grid state and
// the drawing operations recorded for the dialog. The grids are process-wide state, so they are
// reset both before and after a test.
class DeviceSymbolGrid : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceSymbolGrids();
    dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr);
    // Four columns of 110 by 100 pixels starting at 10,10. Cell 5 is column 1 of row 1, so its
    // left edge is 10 + 110 = 120 and its top 10 + 100 = 110; the drawing test relies on these
    // numbers.
    for (int k = 0; k < kDeviceGridTableCells; ++k)
      CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_OWNERDRAW, 10 + (k % 4) * 110, 10 + (k / 4) * 100, 110, 100, dialog,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDeviceGridFirstId + k)), nullptr, nullptr);
    CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 460, 10, 120, 100, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDeviceGridCombo)), nullptr, nullptr);
    // The bar is created without a control id, so this handle is how the grid finds it. Without it
    // the range and position checks would have nothing to read.
    DevicePartGrid().scrollBar =
        CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 450, 10, 10, 400, dialog, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    // Destroying the dialog destroys its child windows too, so the scroll bar handle kept in the
    // part grid is dead from here until the reset on the next line.
    DestroyWindow(dialog);
    ResetDeviceSymbolGrids();
    DeviceStoreFixture::TearDown();
  }

  // n entries with ids index + 2 and captions "E<index>".
  static void Entries(int n) {
    // Writes the shared list directly, without a stored device. Ids start at 2 because item 1
    // stands for the default symbol and item 0 for an empty cell. Entries from n on keep their
    // former contents and are excluded by count alone, and n itself is not checked against the
    // table.
    DeviceGridEntryList& e = DeviceGridEntries();
    e.count = n;
    for (int i = 0; i < n; ++i) {
      e.entries[i].id = static_cast<int16_t>(i + 2);
      snprintf(e.entries[i].name, sizeof e.entries[i].name, "E%i", i);
      e.values[i] = 1;
    }
  }
  // Operations pile up until ClearPaintings, so a count taken before a call and compared after it
  // shows whether that call drew anything.
  size_t Ops() const { return gdi::WindowPainting(dialog).ops.size(); }
  // Lines drawn with a pen of the colour since operation `from`.
  int LinesIn(COLORREF colour, size_t from = 0) const {
    // Red pen lines mark a pressed cell in these tests and white ones the light edge of a normal
    // bevel, so counting by colour tells the two states apart without comparing coordinates.
    int n = 0;
    const std::vector<gdi::DrawOp> ops = gdi::WindowPainting(dialog).ops;
    for (size_t i = from; i < ops.size(); ++i)
      if (ops[i].call == gdi::Call::LineTo && ops[i].pen.color == colour) ++n;
    return n;
  }
  std::vector<std::string> ComboTexts() const {
    std::vector<std::string> texts;
    const int n = static_cast<int>(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[64] = {};
      SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      texts.push_back(text);
      // The combo has no CBS_SORT style, so strings are not reordered by their text, and the item
      // data must equal the position in the list.
      EXPECT_EQ(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETITEMDATA, i, 0), i) << "item data: the index";
    }
    return texts;
  }

  HWND dialog = nullptr;
};

// Seventeen is the smallest count that does not fit the sixteen cells shown. The scroll range is
// rounded up to whole rows: 17 entries need 5 rows, 20 places, hence 0 to 19.
TEST_F(DeviceSymbolGrid, SeventeenEntriesScrollOneRowToShowTheLast) {
  Entries(17);
  InitDeviceSymbolGrid(0);
  int low = -1, high = -1;
  // Both start at -1, a value the range cannot have here, so a call that writes nothing fails the
  // checks.
  GetScrollRange(DevicePartGrid().scrollBar, SB_CTL, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 19) << "5 rows of 4";
  EXPECT_EQ(DevicePartGrid().first, 0);
  EXPECT_EQ(DevicePartGrid().cells[15].record, 15);

  // Entry 16 lies in row 4 and four rows are visible, so the window moves by one row and begins at
  // entry 4. The entry then sits in cell 16 - 4 = 12, and its id is 16 + 2 = 18. Cell 13 would
  // need entry 17, which does not exist.
  EXPECT_EQ(SelectDeviceSymbolGridSlot(16, dialog), 1);
  const DeviceGridState& g = DevicePartGrid();
  EXPECT_EQ(g.first, 4) << "one row down";
  EXPECT_EQ(g.last, 16);
  EXPECT_EQ(g.selectedCell, 12);
  EXPECT_EQ(g.selectedId, 18);
  EXPECT_EQ(g.cells[13].filled, 0) << "past the last entry";
  EXPECT_EQ(DeviceDialog().partIndex, 16);
  EXPECT_EQ(GetScrollPos(g.scrollBar, SB_CTL), 4) << "the first entry shown";
  EXPECT_GT(LinesIn(RGB(255, 0, 0)), 0) << "the selected cell pressed";

  const size_t before = Ops();
  // Selecting the current entry still returns 1, so the result says that the slot is valid, not
  // that something changed. Slots 17 and -1 lie just outside 0 to 16 and give 0.
  EXPECT_EQ(SelectDeviceSymbolGridSlotIfNew(16, dialog), 1);
  EXPECT_EQ(Ops(), before) << "the selected entry again: nothing drawn";
  EXPECT_EQ(SelectDeviceSymbolGridSlotIfNew(17, dialog), 0);
  EXPECT_EQ(SelectDeviceSymbolGridSlot(-1, dialog), 0);

  // Starting with a selection must lead to the same window as scrolling to it.
  InitDeviceSymbolGrid(16);
  EXPECT_EQ(DevicePartGrid().first, 4) << "the window that holds the selected entry";
}

TEST_F(DeviceSymbolGrid, CellsDrawOnlyTheirIdsEmptyOnesGreyWithoutBevel) {
  Entries(2);
  InitDeviceSymbolGrid(0);
  // Only the action is set; device context and rectangle stay zero. The handler therefore has to
  // find the cell's place from its control, and the drawing is recorded in dialog coordinates.
  DRAWITEMSTRUCT item = {};
  item.itemAction = ODA_DRAWENTIRE;
  struct Case {
    int id;
    int handled;
    const char* why;
  } cases[] = {{30999, 0, "below the grid"}, {31017, 0, "above the grid"}, {31016, 1, "the extra cell"}};
  for (const Case& c : cases) EXPECT_EQ(OnDeviceSymbolGridDrawItem(dialog, c.id, &item), c.handled) << c.why;

  // The loop above had the extra cell handled, so the record is cleared to leave one cell's
  // operations.
  gdi::ClearPaintings();
  OnDeviceSymbolGridDrawItem(dialog, kDeviceGridFirstId + 5, &item);  // empty
  const gdi::DisplayList empty = gdi::WindowPainting(dialog);
  ASSERT_EQ(empty.ops.size(), 1u);
  EXPECT_EQ(empty.ops[0].call, gdi::Call::Rectangle);
  // The rectangle lies one pixel inside the cell: the cell begins at 120 and ends at 210, the
  // rectangle has 121 and 209.
  EXPECT_EQ(empty.ops[0].rect.left, 10 + 110 + 1);
  EXPECT_EQ(empty.ops[0].rect.bottom, 110 + 99);

  gdi::ClearPaintings();
  int painted = 0;
  // The paint callback is a plain function pointer, so the lambda may capture nothing and reaches
  // the count through a static. It is assigned separately rather than initialised, because an
  // initialiser would run once and leave a repeated run pointing at an old local.
  static int* counter;
  counter = &painted;
  DevicePartGrid().paint = [](HWND, int, int32_t) { ++*counter; };
  OnDeviceSymbolGridDrawItem(dialog, kDeviceGridFirstId + 1, &item);
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(LinesIn(RGB(255, 255, 255)), 2) << "the normal bevel's light edge";
  EXPECT_EQ(LinesIn(RGB(255, 0, 0)), 0);
  EXPECT_EQ(DevicePartGrid().cells[1].drawn, 1);
}

// Items from 2 on mean part item - 2, which is why item 4 gives the 3000 of parts[2]. Item 5 would
// be parts[3], beyond both shownParts and this array, so the limit has to be checked before the
// record is read.
TEST_F(DeviceSymbolGrid, ItemsOutsideThePartsShowTheDefaultSymbol) {
  DevicePartRecord parts[3] = {};
  parts[0].symbolNumber = 7;
  parts[1].symbolNumber = 4097;
  parts[2].symbolNumber = 3000;
  // Nine is no part's symbol number, so a 9 in the results can only be the fallback.
  DevicePartGrid().defaultSymbol = 9;
  DevicePartGrid().shownParts = 3;
  struct Case {
    int item, symbol;
    const char* why;
  } cases[] = {{0, 9, "empty"},           {1, 9, "the default item"}, {2, 7, "part 0"},
               {3, 9, "above 4096"},       {4, 3000, "a certified number"}, {5, 9, "past the shown parts"}};
  for (const Case& c : cases) EXPECT_EQ(DeviceGridItemSymbol(c.item, parts), c.symbol) << c.why;
  parts[0].symbolNumber = 0;
  EXPECT_EQ(DeviceGridItemSymbol(2, parts), 9) << "a part without symbol";
  EXPECT_EQ(DeviceGridItemSymbol(2, nullptr), 9) << "no sub-device image";

  EXPECT_EQ(ExampleSymbolLoader(), &LoadDevicePartSymbol);
  SetSubDeviceDialogOpen(1);
  EXPECT_EQ(ExampleSymbolLoader(), &LoadSubDevicePartSymbol) << "while a sub-device dialog is open";
  // The flag is shared state: clearing it must bring the ordinary loader back, and it would
  // otherwise stay set after this test.
  SetSubDeviceDialogOpen(0);
  EXPECT_EQ(ExampleSymbolLoader(), &LoadDevicePartSymbol);
}

TEST_F(DeviceSymbolGrid, APressedCellScrolledAwayAndBackIsPressedAgain) {
  Entries(24);
  InitDeviceSymbolGrid(0);
  DRAWITEMSTRUCT item = {};
  item.itemAction = ODA_SELECT;
  // With the window at entry 0, cell 2 is record 0 + 2 = 2. The press is recorded although the
  // combo has no row to select.
  OnDeviceSymbolGridDrawItem(dialog, kDeviceGridFirstId + 2, &item);
  EXPECT_EQ(DevicePartGrid().selectedRecord, 2);
  EXPECT_EQ(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETCURSEL, 0, 0), -1) << "the combo is empty yet";

  // Entry 2's id by the index + 2 rule, so the selected record and the selected id name the same
  // entry before the scrolling starts.
  DevicePartGrid().selectedId = 4;
  // From entry 8 on, entry 2 has no cell, so selectedCell becomes -1 while the selection itself
  // must survive. Scrolling back to 0 finds the entry in cell 2 again.
  ScrollSubDeviceSymbolGrid(dialog, 8);
  EXPECT_EQ(DevicePartGrid().selectedCell, -1) << "scrolled away";
  gdi::ClearPaintings();
  ScrollSubDeviceSymbolGrid(dialog, 0);
  EXPECT_EQ(DevicePartGrid().selectedCell, 2);
  EXPECT_GT(LinesIn(RGB(255, 0, 0)), 0) << "drawn pressed again";
  EXPECT_EQ(DevicePartGrid().restoreSelection, 1);

  // The next plain drawing of that cell draws it pressed and uses up the mark.
  gdi::ClearPaintings();
  item.itemAction = ODA_DRAWENTIRE;
  OnDeviceSymbolGridDrawItem(dialog, kDeviceGridFirstId + 2, &item);
  EXPECT_GT(LinesIn(RGB(255, 0, 0)), 0);
  EXPECT_EQ(DevicePartGrid().restoreSelection, 0);

  const size_t before = Ops();
  ScrollSubDeviceSymbolGrid(dialog, 0);
  EXPECT_EQ(Ops(), before) << "to the current first entry: nothing drawn";
}

TEST_F(DeviceSymbolGrid, FillingKeepsCellsPastTheListAndTheComboListsEveryEntry) {
  Entries(10);
  InitDeviceSymbolGrid(0);
  FillSubDeviceSymbolGrid(dialog);
  DeviceGridState& g = DevicePartGrid();
  // The window is moved by hand, not by scrolling, to leave ten entries with just two in view:
  // entries 8 and 9 go to cells 0 and 1 with ids 10 and 11. Cell 2 keeps id 4 from the first
  // filling.
  g.first = 8;
  FillSubDeviceSymbolGrid(dialog);
  EXPECT_EQ(g.cells[0].item, 10);
  EXPECT_EQ(g.cells[1].item, 11);
  EXPECT_EQ(g.cells[2].item, 4) << "no entry for cell 2: it keeps what it had";
  const std::vector<std::string> texts = ComboTexts();
  // Two fillings still leave ten rows, not twenty, so the combo is rebuilt each time and not
  // appended to.
  ASSERT_EQ(texts.size(), 10u) << "every entry whatever the scroll position";
  EXPECT_EQ(texts[9], "E9");

  // The entry grid fills its own cells and leaves the part grid's alone.
  DeviceEntryGrid().first = 4;
  DeviceEntryGrid().selectedRecord = 5;
  DeviceEntryGrid().selectedId = 7;
  // Despite its name FillSubDeviceSymbolGrid serves the part grid and this function the entry
  // grid. Both read the same entry list and write the same combo. With first at 4, cell 0 gets id
  // 4 + 2 = 6, and the selected record 5 falls in cell 5 - 4 = 1.
  FillDeviceSymbolGrid(dialog);
  EXPECT_EQ(DeviceEntryGrid().cells[0].item, 6);
  EXPECT_EQ(DeviceEntryGrid().selectedCell, 1);
  EXPECT_EQ(SendDlgItemMessageA(dialog, kDeviceGridCombo, CB_GETCURSEL, 0, 0), 5);
  EXPECT_EQ(g.cells[0].item, 10);
}

TEST_F(DeviceSymbolGrid, EntriesTellPlacedFromChoosableParts) {
  StoreDevice(3, "K", "-K3", 3);
  DevicePartRecord* parts = common::CurrentParts().parts;
  snprintf(parts[0].connectionList, sizeof parts[0].connectionList, "%s", "A caption longer than nineteen");
  parts[1].state = 0;  // not placed, another symbol
  parts[2].state = 0;  // not placed, the current symbol
  DeviceDialog().symbol = parts[2].symbolNumber;
  // The result is the id of the asked part's entry: part 0 gives 0 + 2 = 2. An index past the
  // three parts gives -1.
  EXPECT_EQ(BuildDeviceSymbolGridEntries(0), 2);
  const DeviceGridEntryList& e = DeviceGridEntries();
  ASSERT_EQ(e.count, 3);
  char position[24] = {};
  FormatGridPositionText(1, 10, 5, position);
  // A placed part's caption is cut to 19 characters, joined to its position at column 10, row 5,
  // and the whole is then cut to 35.
  const std::string placed = std::string("A caption longer th :") + position;
  EXPECT_EQ(std::string(e.entries[0].name), placed.substr(0, 35));
  EXPECT_EQ(e.values[0], 1) << "placed, light working colours";
  EXPECT_EQ(std::string(e.entries[1].name), "part 2");
  EXPECT_EQ(e.values[1], static_cast<int32_t>(RGB(184, 199, 201)));
  // The accented letters are single bytes written as escapes, so the comparison does not depend on
  // this source's encoding.
  EXPECT_EQ(std::string(e.entries[2].name), "part 3-V\xe1laszthat\xf3.....");
  EXPECT_EQ(e.entries[2].id, 4);
  EXPECT_EQ(BuildDeviceSymbolGridEntries(3), -1) << "out of range";
}

TEST_F(DeviceSymbolGrid, ATypelessDevicesEmptyPartShowsTheCurrentSymbol) {
  StoreDevice(3, "K", "-K3", 3, false);
  common::CurrentParts().parts[1].symbolNumber = 0;
  DeviceDialogState& d = DeviceDialog();
  d.symbol = 12;
  snprintf(d.symbolName, sizeof d.symbolName, "%s", "CoilLongName");
  EXPECT_EQ(BuildDeviceSymbolGridEntries(1), 1);
  const DeviceGridEntryList& e = DeviceGridEntries();
  // A part without a symbol gets id 1, the default item, and not 1 + 2 = 3. The same id comes back
  // from the build call and becomes the grid's selection.
  EXPECT_EQ(e.entries[1].id, 1);
  EXPECT_EQ(std::string(e.entries[1].name), "CoilLong,20,21") << "8 characters and the default frame's two numbers";
  InitDeviceSymbolGrid(1);
  EXPECT_EQ(DevicePartGrid().selectedId, 1) << "selected";
  EXPECT_EQ(BuildDeviceSymbolGridEntries(0), 2) << "a part with a symbol";
}

TEST_F(DeviceSymbolGrid, ATurnTakesTheFramesGeometryAndTheDialogsOptions) {
  DevicePartRecord parts[2] = {};
  parts[1].symbolNumber = 5;
  snprintf(parts[1].terminals[0].name, sizeof parts[1].terminals[0].name, "%s", "A1");
  // The grid takes a pointer to this local array, so it is valid only while the test body runs.
  DevicePartGrid().parts = parts;
  DeviceDialog().optionA = 3, DeviceDialog().optionB = 4, DeviceDialog().optionE = 5;
  // Slot and rotation are both 1 here, so the checks on parts[0] are what show that a single slot
  // was turned.
  ApplySymbolRotationToSlot(1, 1);
  EXPECT_EQ(parts[1].rotation, 1);
  EXPECT_EQ(parts[1].terminalCount, 2) << "the default frame's connections";
  EXPECT_EQ(parts[1].rect[2], 5.0f);
  EXPECT_STREQ(parts[1].terminals[0].name, "A1") << "the connection names stay";
  EXPECT_EQ(parts[1].optionA, 3);
  EXPECT_EQ(parts[1].optionB, 4);
  EXPECT_EQ(parts[1].optionE, 5);
  EXPECT_EQ(parts[0].rotation, 0) << "the other slot untouched";
}

TEST_F(DeviceSymbolGrid, APickNeedsAListOfPartsWithARowSelected) {
  ListControlDesc desc = {};
  struct Case {
    ListControlDesc* desc;
    int rows, row;
    const char* why;
  } cases[] = {{nullptr, 0, 0, "no list"},
               {&desc, 249, 0, "more rows than parts"},
               {&desc, 3, -1, "no row selected"},
               {&desc, 3, 3, "a row past the list"}};
  for (const Case& c : cases) {
    desc.item_count = c.rows;
    desc.current_item = c.row;
    EditedParts().desc = c.desc;
    // Calls are forgotten for each case, so the empty list below proves that this very case was
    // refused before the library was reached.
    hubrix_double::Reset();
    EXPECT_EQ(PickSymbolForPartSlot(dialog), 0) << c.why;
    EXPECT_TRUE(hubrix_double::Calls().empty()) << c.why << ": the selection library not asked";
  }
}

}  // namespace
}  // namespace schemoratest
