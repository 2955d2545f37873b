// The new-device dialog's grid captions and colours, the mark of a chosen cell, and how a line of
// the shared part list looks in each dialog.
#include <string.h>

#include <string>
#include <vector>

#include <windows.h>

// After <windows.h>, whose DrawText macro names the painting call too.
#include <standin/display_list.h>

#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "../devices/device_grid_checks.h"
#include "../devices/device_store_fixture.h"
#include "newdevice/new_device_grid.h"
#include "newdevice/symbol_list_window.h"
#include "newdevice/symbol_part_grid.h"

namespace schemoratest {
namespace {

using namespace schemora;
namespace gdi = standin::gdi;

// Checks how a device's parts become grid entries, how cells are marked and hover texts shown, and
// how PlanSymbolListLine turns the facts of one list line into colours and text pieces. The grid
// tests store a device, change its parts in memory, run a builder and then read the shared entry
// list and DevicePartGrid(); painting is checked by counting recorded line strokes by pen colour.
// Since the grids are shared state, they are reset before and after each test. In the entries, a
// part with a symbol has its index + 2 as its id, so the first part is 2.
class SymbolPartGrid : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceSymbolGrids();
  }
  void TearDown() override {
    ResetDeviceSymbolGrids();
    DeviceStoreFixture::TearDown();
  }
};

// Three parts: one placed, one unplaced with a symbol, one without a symbol.
TEST_F(SymbolPartGrid, CaptionsShowPositionsAndChoosablePartsAndCodesTellPartsWithoutSymbol) {
  StoreDevice(3, "K", "-K3", 3);
  // The changes below go straight into the loaded parts, which the caption builder reads, so they
  // must come after StoreDevice and before the build.
  DevicePartRecord* parts = common::CurrentParts().parts;
  snprintf(parts[0].connectionList, sizeof parts[0].connectionList, "%s", "Coil");
  parts[1].state = 0;
  parts[2].state = 0;
  parts[2].symbolNumber = 0;
  // The argument is a part index and the result an entry id: index 1 gives 1 + 2 = 3, which is
  // also kept as the dialog's highlight.
  EXPECT_EQ(BuildNewDeviceGridCaptions(1), 3);
  EXPECT_EQ(DeviceDialog().entry.gridHighlight, 3);
  const DeviceGridEntryList& e = DeviceGridEntries();
  ASSERT_EQ(e.count, 3);
  char position[32] = {};
  // The page shown is the part's own page plus the page offset, so the expected text is formatted
  // with the same sum.
  FormatGridPositionText(parts[0].pageNumber + common::Pages().pageOffset, parts[0].column, parts[0].row, position);
  // The caption and position together are cut to 35 characters, so the expected text has to be cut
  // in the same way.
  EXPECT_EQ(std::string(e.entries[0].name), (std::string("Coil :") + position).substr(0, 35));
  EXPECT_EQ(e.entries[0].id, 2);
  EXPECT_EQ(e.values[0], kGridColourLight) << "placed: the plain colour";
  EXPECT_EQ(std::string(e.entries[1].name), "part 2-V\xe1laszthat\xf3.....");
  EXPECT_EQ(e.values[1], static_cast<int32_t>(HostUnplacedColour())) << "unplaced: the host's colour";
  // A part without a symbol gets its id from a separate base plus its index, here 2, which tells
  // it from the index + 2 ids of the other parts.
  EXPECT_EQ(e.entries[2].id, kNoSymbolEntryBase + 2) << "no symbol";
  EXPECT_EQ(std::string(e.entries[2].name), "part 3") << "no symbol: not choosable";
  EXPECT_EQ(e.values[2], kGridColourNone);
}

TEST_F(SymbolPartGrid, TheHighlightCodeByDeviceTypeAndSymbol) {
  // With two parts, index 0 gives the highlight 0 + 2 = 2, while index 2 and index -1 name no part
  // and give -1. A typed device's part without a symbol keeps the highlight 2 although its entry
  // takes the id from the no-symbol base; in a typeless device both become 1.
  struct Case {
    bool typed;
    int16_t symbol;
    int selected, highlight, entryId;
    const char* why;
  } cases[] = {{true, 5, 0, 2, 2, "a typed device's part"},
               {false, 5, 0, 2, 2, "a typeless device's part with a symbol"},
               {true, 0, 0, 2, kNoSymbolEntryBase, "a typed device's part without symbol"},
               {false, 0, 0, 1, 1, "a typeless part without symbol becomes entry 1"},
               {true, 5, 2, -1, 2, "past the parts"},
               {true, 5, -1, -1, 2, "no part"}};
  for (const Case& c : cases) {
    // Storing the device again for each case gives fresh parts, so a symbol number set for one
    // case does not carry over into the next.
    StoreDevice(3, "K", "-K3", 2, c.typed);
    common::CurrentParts().parts[0].symbolNumber = c.symbol;
    EXPECT_EQ(BuildNewDeviceGridCaptions(c.selected), c.highlight) << c.why;
    EXPECT_EQ(DeviceGridEntries().entries[0].id, c.entryId) << c.why;
    // The builder also stores the code it returns in the grid as the selected id, so the two must
    // agree.
    EXPECT_EQ(DevicePartGrid().selectedId, c.highlight) << c.why;
  }
}

TEST_F(SymbolPartGrid, AMarkIsDrawnOnFilledCellsOnly) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr);
  // The mark is drawn for the button with this id, so the dialog needs a real child window in that
  // place.
  CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_OWNERDRAW, 10, 10, 110, 100, dialog,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDeviceGridFirstId)), nullptr, nullptr);
  DeviceGridCell& c = DevicePartGrid().cells[0];
  // Counts the line strokes of one pen colour in everything recorded for the dialog. The check
  // that an empty cell draws nothing therefore has to come before the call that does draw.
  const auto lines = [&](COLORREF colour) {
    int n = 0;
    for (const gdi::DrawOp& op : gdi::WindowPainting(dialog).ops)
      if (op.call == gdi::Call::LineTo && op.pen.color == colour) ++n;
    return n;
  };
  // An item of -1 means an empty cell. The state is set to 1 so that the test can tell whether the
  // call touched it: it stays 1 for the empty cell and becomes 0 for the filled one.
  c.item = -1;
  c.state = 1;
  MarkSelectedGridCell(dialog, kDeviceGridFirstId, 0);
  EXPECT_EQ(lines(RGB(168, 0, 0)), 0) << "an empty cell";
  EXPECT_EQ(c.state, 1);
  c.item = 2;
  MarkSelectedGridCell(dialog, kDeviceGridFirstId, 0);
  EXPECT_EQ(lines(RGB(140, 16, 16)), 2) << "left and top";
  EXPECT_EQ(lines(RGB(168, 0, 0)), 2) << "bottom and right";
  EXPECT_EQ(c.state, 0) << "the cell needs no plain redraw";
  DestroyWindow(dialog);
}

// The hover text over a filled cell, an empty cell and the dialog itself: the hint comes once
// when the pointer leaves the grid, and the caption again only when a cell is entered.
TEST_F(SymbolPartGrid, TheHoverTextFallsBackToTheHintOnce) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr);
  HWND cells[2];
  for (int k = 0; k < 2; ++k)
    cells[k] = CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_OWNERDRAW, 10 + 110 * k, 10, 110, 100, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDeviceGridFirstId + k)), nullptr, nullptr);
  CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 400, 300, 20, dialog,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(31101)), nullptr, nullptr);
  // With one part, only the first cell gets an entry; the second button is there to serve as the
  // empty cell.
  StoreDevice(3, "K", "-K3", 1);
  BuildNewDeviceGridCaptions(0);
  InitDeviceSymbolGrid(0);
  // The literal is split because a hex escape takes in every hex digit that follows: without the
  // break, the two letters b would be read as part of \xf6.
  const std::string hint = "T\xf6" "bb szimb\xf3lum kijel\xf6l\xe9se: SHIFT, vagy CTRL";
  const auto shown = [&] {
    char text[64] = {};
    GetDlgItemTextA(dialog, 31101, text, sizeof text);
    return std::string(text);
  };
  // The remembered code decides whether the text is written again, so it is set to a known start
  // value; otherwise the first step would depend on what was shown earlier.
  ShownHoverCode() = -2;
  const std::string caption = DeviceGridEntries().entries[0].name;
  // The steps build on each other through the remembered code. The empty cell already brings the
  // hint, so moving on to the dialog writes nothing; only after a cell with a caption has been
  // entered does leaving the grid write the hint again.
  struct Step {
    HWND window;
    std::string before, after;
    const char* why;
  } steps[] = {{cells[0], "", caption, "a filled cell"},
               {cells[1], "", hint, "an empty cell"},
               {dialog, "x", "x", "outside the grid after the hint: not set again"},
               {cells[0], "", caption, "a cell entered again"},
               {dialog, "", hint, "outside the grid: the hint"}};
  for (const Step& s : steps) {
    // Plants a text without changing the remembered code. If the call writes nothing, the planted
    // text stays, which is how the \"x\" step shows that the hint was not set a second time.
    SetDlgItemTextA(dialog, 31101, s.before.c_str());
    ShowSymbolPartGridHoverText(s.window, dialog);
    EXPECT_EQ(shown(), s.after) << s.why;
  }
  DestroyWindow(dialog);
}

// The symbol list window over an owner: the device's parts with the selected one highlighted,
// a cell click selects its part, a line without symbol stays greyed, OK closes it.
TEST_F(SymbolPartGrid, TheSymbolListWindowShowsAndSelectsTheDevicesParts) {
  StoreDevice(3, "K", "-K3", 3);
  DevicePartRecord* parts = common::CurrentParts().parts;
  // This leaves one placed part, one unplaced part with a symbol and one without, so each kind of
  // entry appears in the window once.
  parts[1].state = 0;
  parts[2].state = 0;
  parts[2].symbolNumber = 0;
  // The window takes its highlight from this index; 0 becomes the selected id 0 + 2 = 2.
  DeviceDialog().entry.selectedPart = 0;
  HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 10, 10, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(ToggleSymbolListWindow(owner), 1);
  HWND window = SymbolListWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(DeviceDialog().symbolListOpen, 1);
  const DeviceGridEntryList& e = DeviceGridEntries();
  ASSERT_EQ(e.count, 3);
  EXPECT_EQ(e.entries[2].id, kNoSymbolEntryBase + 2);
  EXPECT_EQ(e.values[2], kGridColourNone) << "no symbol";
  EXPECT_EQ(e.values[1], static_cast<int32_t>(HostUnplacedColour())) << "unplaced";
  EXPECT_EQ(std::string(e.entries[1].name), "part 2") << "no choosable mark in this window";
  EXPECT_EQ(DevicePartGrid().selectedId, 2);
  EXPECT_EQ(SendDlgItemMessageA(window, 31102, CB_GETCOUNT, 0, 0), 3);
  // The helper returns a description of the faults it finds, so an empty text means the layout
  // holds.
  EXPECT_EQ(GridLayoutFaultsAt(window, POINT{10, 2}), "") << "the grid 10 x 2 pixels from the corner";
  RECT client{}, ok = ClientRectOf(window, GetDlgItem(window, IDOK));
  GetClientRect(window, &client);
  // Both rectangles are in the window's client coordinates, so they can be compared directly with
  // each other and with the client area.
  EXPECT_GE(ok.top, ClientRectOf(window, GetDlgItem(window, 31102)).bottom) << "OK under the list";
  EXPECT_LE(ok.bottom, client.bottom);
  RECT o, w;
  GetWindowRect(owner, &o);
  GetWindowRect(window, &w);
  EXPECT_GE(w.top, o.bottom) << "below its owner";
  RECT host;
  // The bottom edge can only be checked if there is a host window and the list window is no taller
  // than it; a taller one could not lie wholly within the host's height.
  if (MainWindow() && GetWindowRect(MainWindow(), &host) && w.bottom - w.top <= host.bottom - host.top) {
    EXPECT_LE(w.bottom, host.bottom) << "both above the host window's bottom";
  }
  // The grid buttons are numbered from 31000, so 31001 is index 1 and the selected id becomes 1 +
  // 2 = 3. Button 31007 below lies past the three parts and must leave the selection alone.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(31001, BN_CLICKED), 0);
  EXPECT_EQ(DeviceDialog().entry.selectedPart, 1);
  EXPECT_EQ(DevicePartGrid().selectedId, 3);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(31007, BN_CLICKED), 0);
  EXPECT_EQ(DeviceDialog().entry.selectedPart, 1) << "an empty cell";
  SendMessageA(window, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(SymbolListWindow(), nullptr);
  EXPECT_EQ(DeviceDialog().symbolListOpen, 0);
  // The handle was kept from before the close, so this shows that the window was really destroyed
  // and not only forgotten by SymbolListWindow().
  EXPECT_FALSE(IsWindow(window));
  DestroyWindow(owner);
}

// A refresh marks the parts of the part selection other than the highlighted one.
TEST_F(SymbolPartGrid, ARefreshMarksTheSelectedPartsButNotTheHighlightedOne) {
  HWND dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr);
  // The control 31100 has to exist before CreateNewDeviceGrid is called on the dialog.
  CreateWindowExA(0, "STATIC", "", WS_CHILD, 10, 10, 454, 400, dialog,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(31100)), nullptr, nullptr);
  CreateNewDeviceGrid(dialog);
  StoreDevice(3, "K", "-K3", 3);
  for (int i = 0; i < 3; ++i) common::CurrentParts().parts[i].state = 0;
  DeviceDialog().partIndex = 0;
  // Parts 1 and 3 are both in the selection, but part 1 is also the dialog's current part, so only
  // part 3 should get a mark.
  PartListMarks().selectionOrder[0] = 1;
  PartListMarks().selectionOrder[2] = 2;
  RefreshNewDeviceGrid(dialog, false);
  EXPECT_EQ(DevicePartGrid().cells[2].state, 0);
  // One mark has two strokes in this colour, the left and the top edge, so 2 means one marked
  // cell; marking part 1 as well would give 4.
  int marks = 0;
  for (const gdi::DrawOp& op : gdi::WindowPainting(dialog).ops)
    if (op.call == gdi::Call::LineTo && op.pen.color == RGB(140, 16, 16)) ++marks;
  EXPECT_EQ(marks, 2) << "one mark: part 3 (part 1 is highlighted)";
  // The selection order is shared state that this fixture's own TearDown does not touch, so the
  // test clears it itself.
  PartListMarks() = SymbolPartListMarks();
  DestroyWindow(dialog);
}

// Joins each piece's x position and text, so that one comparison covers the order, the places and
// the wording: a piece at 190 reading A becomes \"190:A\".
std::vector<std::string> Texts(const SymbolListLine& line) {
  std::vector<std::string> texts;
  for (int i = 0; i < line.pieceCount; ++i) texts.push_back(std::to_string(line.pieces[i].x) + ":" + line.pieces[i].text);
  return texts;
}

TEST(SymbolListLine, ColoursByStateAndDialog) {
  // These two colours are passed in as facts. Their unusual values appear in the expected results
  // only where the plan hands them through, and so cannot be confused with its fixed colours.
  const COLORREF window = RGB(250, 250, 250), unplaced = RGB(1, 2, 3);
  // The kinds are 0 new device, 1 search, 2 entry, 3 modify and 4 replacement. The same facts can
  // give different colours by kind: a free, unselected line with a symbol is the window colour in
  // modify, but in entry it depends on whether the symbol is the current one. In replacement the
  // compatibility value decides: 2 and 4 have greens of their own, while 255 falls to the colour
  // for other symbols.
  struct Case {
    int kind;
    bool selected, placed, hasSymbol, currentSymbol, chosen;
    int order, compatibility;
    bool replaced;
    COLORREF back, text;
    const char* why;
  } cases[] = {
      {0, true, true, true, false, false, 0, 255, false, RGB(127, 0, 0), RGB(255, 255, 255), "new device: a placed line"},
      {0, true, false, true, false, false, 0, 255, false, RGB(0, 0, 127), RGB(255, 255, 255), "new device: a free line"},
      {2, true, false, true, true, false, 0, 255, false, RGB(0, 0, 127), RGB(255, 255, 255), "entry: the current symbol"},
      {2, true, false, true, false, false, 0, 255, false, RGB(127, 0, 0), RGB(255, 255, 255), "entry: another symbol"},
      {1, true, false, true, false, false, 0, 255, false, RGB(127, 0, 0), RGB(255, 255, 255), "search: not placed"},
      {3, false, true, true, false, true, 0, 255, false, RGB(0, 120, 215), RGB(255, 255, 255), "modify: the chosen part"},
      {2, false, true, true, true, false, 0, 255, false, RGB(255, 222, 206), 0, "entry: placed, the current symbol"},
      {2, false, true, true, false, false, 0, 255, false, RGB(192, 192, 192), 0, "entry: placed, another"},
      {4, false, true, true, true, false, 0, 1, true, RGB(255, 192, 92), 0, "replacement: the replaced part"},
      {4, false, true, true, false, false, 0, 2, false, RGB(155, 255, 55), 0, "replacement: placed, same frame"},
      {4, false, false, true, false, false, 0, 4, false, RGB(230, 255, 204), 0, "replacement: free, same layout"},
      {4, false, false, false, false, false, 0, 255, false, RGB(128, 128, 128), 0, "replacement: free, no symbol"},
      {4, false, false, true, false, false, 0, 255, false, RGB(255, 128, 128), 0, "replacement: free, other"},
      {0, false, false, true, false, true, 0, 255, false, RGB(0, 120, 215), RGB(255, 255, 255), "free, the chosen part"},
      {0, false, false, true, false, false, 2, 255, false, RGB(30, 150, 255), RGB(255, 255, 255), "new device: selected"},
      {2, false, false, true, true, false, 0, 255, false, unplaced, 0, "entry: free, the current symbol"},
      {2, false, false, true, false, false, 0, 255, false, RGB(184, 199, 201), 0, "entry: free, another symbol"},
      {0, false, false, false, false, false, 0, 255, false, RGB(192, 192, 192), 0, "new device: free, no symbol"},
      {3, false, false, true, false, false, 0, 255, false, window, 0, "modify: free"},
  };
  for (const Case& c : cases) {
    SymbolListLineFacts f;
    f.entry = true;
    f.selected = c.selected, f.placed = c.placed, f.hasSymbol = c.hasSymbol, f.currentSymbol = c.currentSymbol;
    f.chosen = c.chosen, f.selectionOrder = c.order, f.compatibility = c.compatibility, f.replaced = c.replaced;
    f.window = window, f.unplaced = unplaced;
    const SymbolListLine line = PlanSymbolListLine(f, c.kind);
    EXPECT_EQ(line.back, c.back) << c.why;
    EXPECT_EQ(line.text, c.text) << c.why;
  }
}

TEST(SymbolListLine, TextsOfPlacedFreeAndMissingParts) {
  SymbolListLineFacts f;
  f.entry = true;
  f.caption = "Coil";
  f.placed = true;
  f.hasSymbol = true;
  f.position = "  1/ 2 / A";
  f.fieldAndPlace = "=F+P";
  EXPECT_EQ(Texts(PlanSymbolListLine(f, kListDeviceModify)),
            (std::vector<std::string>{"0:Coil", "190:  1/ 2 / A", "270:=F+P"}));
  // The field and place text is still set in the facts, but in the replacement list the marks at
  // 280 and 390 appear and that text does not.
  f.replaced = true;
  f.chosen = true;
  EXPECT_EQ(Texts(PlanSymbolListLine(f, kListReplacement)),
            (std::vector<std::string>{"0:Coil", "190:  1/ 2 / A", "280:Csere!", "390:-Kijel\xf6lt!"}))
      << "the replaced part shows its mark whatever its symbol";
  // Fresh facts clear the placed state, the position and the marks of the first half, which would
  // otherwise show up in the free part's line.
  f = SymbolListLineFacts();
  f.entry = true;
  f.caption = "NO";
  f.hasSymbol = true;
  f.selectionOrder = 2;
  // The selection order 2 brings two pieces, the selected mark and the number \"(-2.-)\", after
  // the choosable mark.
  EXPECT_EQ(Texts(PlanSymbolListLine(f, kListNewDevice)),
            (std::vector<std::string>{"0:NO", "260:-V\xe1laszthat\xf3.....", "330:-Kijel\xf6lt!", "380:(-2.-)"}));
  EXPECT_EQ(Texts(PlanSymbolListLine(f, kListSearchParts)), (std::vector<std::string>{"0:NO"}))
      << "the search list shows no marks for free parts";
  struct Empty {
    int kind;
    bool parts;
    const char* text;
  } empties[] = {{kListSearchParts, true, "Nincs elhelyezett szimb\xf3luma a k\xe9sz\xfcl\xe9knek!"},
                 {kListDeviceEntry, true, "Nincs kijel\xf6lt szimb\xf3luma a k\xe9sz\xfcl\xe9knek!"},
                 {kListNewDevice, true, "Nincs v\xe1laszthat\xf3 szimb\xf3luma a k\xe9sz\xfcl\xe9knek!"},
                 {kListNewDevice, false, "Nincs szimb\xf3luma a k\xe9sz\xfcl\xe9knek!"}};
  for (const Empty& e : empties) {
    // The entry flag is left unset here, so the line stands for no part and holds one message. The
    // list kind chooses the wording, and for a new device it also matters whether the device has
    // parts at all.
    SymbolListLineFacts none;
    none.deviceHasParts = e.parts;
    const SymbolListLine line = PlanSymbolListLine(none, e.kind);
    ASSERT_EQ(line.pieceCount, 1);
    EXPECT_EQ(line.pieces[0].text, e.text);
  }
}

}  // namespace
}  // namespace schemoratest
