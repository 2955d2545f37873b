// The picture grid and the preview on a device context: the buttons and their layout, the cells
// of an entry list, scrolling by rows with beeps at the ends, choosing an entry, the frames, the
// symbol callbacks, and the view given to a preview and back.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin/call_log.h>
#include <standin/display_list.h>
#include <standin/resources.h>
#include <standin/ui_script.h>

#include <testsupport/module_fixture.h>

#include "common/pages/picture_grid.h"

namespace {

using common::SymbolGrid;

// Builds a real dialog with a picture grid of four by four cells and checks its geometry, its
// state and what it paints. The grid's state is one shared object reached through SymbolGrid(),
// and the caller's two drawing routines are replaced by recorders that write into the shared
// record here; both are reset before each test. InitSymbolGrid hands over the entries and the
// current id, CreateSymbolGridButtons makes the cells, and repainting runs the recorders. Painting
// is checked through recorded drawing operations and beeps through the call log. The last test
// covers the preview view, which is set on a device context and must be restored afterwards.
struct PictureGridDrawn {
  std::vector<int> prepared;
  std::vector<int> drawn;
  std::vector<double> scales;
  bool reenter = false;
};
// One record for the whole program, because the grid takes plain function pointers that cannot
// carry a pointer to the test.
PictureGridDrawn& D() {
  static PictureGridDrawn d;
  return d;
}

// Notes the drawing scale at the moment of the call. The grid changes the scale only while it
// draws, so it can't be seen from outside.
void Prepare(int id) {
  D().prepared.push_back(id);
  D().scales.push_back(common::Module().host->drawing_size->drawingScale);
}
void Draw(HDC dc, const RECT* rect, int id) {
  D().drawn.push_back(id);
  if (D().reenter) DrawSymbolGridCell(nullptr, 0, dc, rect);  // refused while a cell draws
}

// Returns TRUE for WM_INITDIALOG, which leaves the initial focus to the dialog manager, and FALSE
// for the rest, which then gets the default handling.
INT_PTR CALLBACK GridDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

class PictureGridTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The record and the grid state outlive a test, so both go back to their defaults here. The
    // call log is cleared last, so that Beeps() counts from the start of the test body.
    D() = PictureGridDrawn();
    SymbolGrid() = common::SymbolGridState();
    standin::ClearCallLog();
  }
  void TearDown() override {
    // The dialog goes first, while the module its windows belong to is still set up.
    if (dialog) DestroyWindow(dialog);
    ModuleFixture::TearDown();
  }

  static standin::res::DialogItem Item(const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
    standin::res::DialogItem i;
    i.className = cls;
    i.id = id;
    i.style = WS_CHILD | WS_VISIBLE | style;
    i.x = x;
    i.y = y;
    i.cx = cx;
    i.cy = cy;
    return i;
  }

  // The rectangle of a control in the dialog's client coordinates.
  RECT ClientRectOf(int id) {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    // Takes the RECT as two points and maps both from screen to client coordinates.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  // A dialog with the placeholder, the name text, the combo and OK / Cancel (and 1690 when asked).
  HWND MakeDialog(bool withExtraButton = false) {
    standin::res::DialogTemplate t;
    t.name = "GridTest";
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    t.cx = 120;
    t.cy = 80;
    t.items = {Item("STATIC", common::kGridPlaceholder, 0, 4, 4, 40, 40),
               Item("STATIC", common::kGridNameText, 0, 50, 4, 60, 10),
               Item("COMBOBOX", common::kGridCombo, CBS_DROPDOWNLIST, 50, 20, 60, 60),
               Item("BUTTON", IDOK, 0, 50, 50, 30, 14), Item("BUTTON", IDCANCEL, 0, 84, 50, 30, 14)};
    if (withExtraButton) t.items.push_back(Item("BUTTON", 1690, 0, 50, 66, 30, 14));
    // The handle is kept in the member for TearDown. A test that makes a second dialog has to
    // destroy the first one itself, or its handle is lost.
    dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, mainWindow, GridDialogProc, 0);
    return dialog;
  }

  // Ids count from firstId but names from 0, so by default the entry at index 33 has id 34 and the
  // name "Sym33". A new call refills the vector, after which a pointer taken earlier from
  // entries.data() may no longer be valid.
  void MakeEntries(int count, int firstId = 1) {
    entries.assign(static_cast<size_t>(count), SymbolGridEntry());
    for (int i = 0; i < count; ++i) {
      entries[i].id = static_cast<int16_t>(firstId + i);
      // Two digits keep a name from being the beginning of another, for up to 100 entries. This
      // matters because CB_SELECTSTRING searches by prefix: "Sym1" would also find "Sym10".
      snprintf(entries[i].name, sizeof entries[i].name, "Sym%02d", i);
    }
  }

  // Counts the log entries that begin with MessageBeep, whatever arguments follow.
  int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("MessageBeep", 0) == 0) ++n;
    return n;
  }

  // Fills the structure Windows sends with WM_DRAWITEM for one cell's button. The buttons must
  // exist already, since the window and its rectangle are looked up by id.
  static DRAWITEMSTRUCT ItemFor(HWND dialog, int cell, HDC dc, UINT state) {
    DRAWITEMSTRUCT d;
    memset(&d, 0, sizeof d);
    d.CtlType = ODT_BUTTON;
    d.CtlID = static_cast<UINT>(common::kGridFirstButton + cell);
    d.hwndItem = GetDlgItem(dialog, static_cast<int>(d.CtlID));
    d.hDC = dc;
    d.itemState = state;
    GetClientRect(d.hwndItem, &d.rcItem);
    return d;
  }

  HWND dialog = nullptr;
  std::vector<SymbolGridEntry> entries;
};

TEST_F(PictureGridTest, TheButtonsFormAGridAtTheGivenCornerWithTheScrollBarAndNameLine) {
  MakeDialog();
  CreateSymbolGridButtons(dialog, 0, 10, 20);
  // Window rectangles are in screen coordinates; subtracting the client area's origin gives
  // positions comparable with the corner 10, 20.
  POINT origin = {0, 0};
  ClientToScreen(dialog, &origin);
  for (int n = 0; n < common::kGridCellCount; ++n) {
    HWND b = GetDlgItem(dialog, common::kGridFirstButton + n);
    ASSERT_NE(b, nullptr) << n;
    RECT r;
    GetWindowRect(b, &r);
    EXPECT_EQ(r.right - r.left, 110);
    EXPECT_EQ(r.bottom - r.top, 100);
    // Cells run row by row, four to a row: cell 5 is in column 1 of row 1, at 10 + 110 = 120
    // across and 20 + 100 = 120 down.
    EXPECT_EQ(r.left - origin.x, 10 + (n % 4) * 110) << n;
    EXPECT_EQ(r.top - origin.y, 20 + (n / 4) * 100) << n;
  }
  // The scroll bar carries the placeholder's id. It starts after four columns of 110 and is as
  // high as four rows of 100.
  const RECT scroll = ClientRectOf(common::kGridPlaceholder);
  EXPECT_EQ(scroll.left, 10 + 440);
  EXPECT_EQ(scroll.top, 20);
  EXPECT_EQ(scroll.bottom - scroll.top, 400);
  EXPECT_GE(ClientRectOf(common::kGridNameText).top, 20 + 400) << "the name line under the grid";
}

// The layout modes: 0 the list beside the grid and the dialog as it was; 2 Cancel beside the name
// line and OK beside the list; the others a row under the list (1690, Cancel, OK in mode 1,
// Cancel and OK without 1690 in 3..7), the dialog sized around its controls.
TEST_F(PictureGridTest, TheLayoutModesPlaceTheListAndTheButtons) {
  for (int mode = 0; mode <= 7; ++mode) {
    SCOPED_TRACE(mode);
    // Each mode needs a fresh dialog, because the layout moves and hides controls for good.
    if (dialog) DestroyWindow(dialog);
    MakeDialog(true);
    RECT before;
    GetWindowRect(dialog, &before);
    CreateSymbolGridButtons(dialog, mode, 6, 6);
    RECT after;
    GetWindowRect(dialog, &after);
    const RECT grid = ClientRectOf(common::kGridPlaceholder);  // the scroll bar at the grid's right
    const RECT name = ClientRectOf(common::kGridNameText), list = ClientRectOf(common::kGridCombo);
    const RECT ok = ClientRectOf(IDOK), cancel = ClientRectOf(IDCANCEL), extra = ClientRectOf(1690);
    // A hidden control still has a rectangle, so visibility is asked for separately.
    const bool extraShown = IsWindowVisible(GetDlgItem(dialog, 1690)) != FALSE;
    if (mode == 0) {
      EXPECT_EQ(after.right - after.left, before.right - before.left) << "the size stays";
      EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
      EXPECT_GE(list.left, grid.right) << "the list beside the grid";
      // The list begins above the grid's lower edge, so it is beside the grid and not under it.
      EXPECT_LT(list.top, 6 + 400);
      continue;
    }
    EXPECT_GE(list.top, name.bottom) << "the list under the name line";
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_GE(client.right, grid.right);
    if (mode == 2) {
      EXPECT_EQ(cancel.top, name.top) << "Cancel beside the name line";
      EXPECT_GE(cancel.left, name.right);
      EXPECT_EQ(ok.top, list.top) << "OK beside the list";
      EXPECT_GE(ok.left, list.right);
      EXPECT_FALSE(extraShown);
      EXPECT_GE(client.bottom, ok.bottom);
      continue;
    }
    EXPECT_GE(cancel.top, list.bottom) << "a row under the list";
    EXPECT_EQ(ok.top, cancel.top);
    EXPECT_GT(ok.left, cancel.left) << "Cancel, then OK";
    // Three equal cells over the grid's width with its scroll bar.
    const int cell = (grid.right - 6) / 3;
    // The row is as wide as the grid with its scroll bar. If the bar ended at 462, a cell would be
    // (462 - 6) / 3 = 152 wide and the middle of cell 2 at 6 + 152 + 76 = 234. One pixel of
    // tolerance covers the halving of odd widths.
    EXPECT_NEAR(cancel.left + (cancel.right - cancel.left) / 2, 6 + cell + cell / 2, 1) << "centred in cell 2";
    EXPECT_NEAR(ok.left + (ok.right - ok.left) / 2, 6 + 2 * cell + cell / 2, 1) << "centred in cell 3";
    // The places are the same in all these modes: where 1690 is hidden, the first cell stays empty
    // and Cancel and OK do not move up.
    EXPECT_EQ(extraShown, mode == 1);
    if (mode == 1) {
      EXPECT_EQ(extra.top, ok.top);
      EXPECT_LT(extra.right, cancel.left) << "1690 left of Cancel";
    }
    EXPECT_GE(client.bottom, ok.bottom) << "the dialog around its controls";
  }
}

// The list control gets the entries' names and the current one selected: a list box beside the
// grid in mode 0, the combo under it otherwise.
TEST_F(PictureGridTest, TheListHoldsTheEntriesWithTheCurrentOneSelected) {
  MakeEntries(5);
  // The entries are given before any dialog exists, hence the null window. Creating the buttons
  // then fills the list from them. The current id 4 is the fourth entry, index 3.
  InitSymbolGrid(nullptr, entries.data(), 5, 4, 0, Prepare, Draw);
  MakeDialog();
  CreateSymbolGridButtons(dialog, 1, 6, 6);
  EXPECT_EQ(SendDlgItemMessageA(dialog, common::kGridCombo, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(SendDlgItemMessageA(dialog, common::kGridCombo, CB_GETCURSEL, 0, 0), 3);
  char text[64] = {0};
  SendDlgItemMessageA(dialog, common::kGridCombo, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Sym03");
}

TEST_F(PictureGridTest, AShortListFillsOneRowAndLeavesTheOtherCellsGrey) {
  MakeDialog();
  CreateSymbolGridButtons(dialog, 1, 4, 4);
  MakeEntries(3);
  InitSymbolGrid(dialog, entries.data(), 3, 2, 0, Prepare, Draw);
  // Ids start at 1, so cell n shows id n + 1; -1 stands for an empty cell.
  for (int n = 0; n < 16; ++n) EXPECT_EQ(SymbolGrid().cells[n].entryId, n < 3 ? n + 1 : -1) << n;
  EXPECT_EQ(SymbolGrid().last, 3);
  RepaintSymbolGrid(dialog);
  EXPECT_EQ(D().drawn, (std::vector<int>{1, 2, 3}));
  int grey = 0;
  // Empty cells do not reach the drawing routines, so their grey fill is looked for in the
  // recorded painting: one fill for each of the 16 - 3 = 13 cells.
  for (int n = 3; n < 16; ++n)
    for (const standin::gdi::DrawOp& op :
         standin::gdi::WindowPainting(GetDlgItem(dialog, common::kGridFirstButton + n)).ops)
      if (op.call == standin::gdi::Call::FillRect && op.brush.color == RGB(192, 192, 192)) ++grey;
  EXPECT_EQ(grey, 13);
  EXPECT_EQ(SymbolGrid().pressedCell, 1) << "the current entry's cell is shown pressed";
}

// The first visible entry is a multiple of 4 and at most 40 - 16 = 24, so that the last page is
// full. The target routine only calculates: -1 means there is nowhere to go, and another value is
// the new first entry.
TEST_F(PictureGridTest, ScrollingMovesByRowsAndBeepsAtTheEnds) {
  MakeEntries(40);  // ten rows: the last full page starts at entry 24
  InitSymbolGrid(nullptr, entries.data(), 40, 1, 0, Prepare, Draw);
  struct Case {
    int first, code, thumb, expected;
    const char* why;
  };
  // The thumb is rounded down to its row: 13 / 4 = 3, and 3 * 4 = 12. Moves past an end stop
  // there, so page up from 8 gives 0 and not -8, but a page down that already starts at 24 gives
  // -1.
  const Case kCases[] = {
      {0, SB_LINEUP, 0, -1, "line up at the top"},
      {0, SB_LINEDOWN, 0, 4, "one row down"},
      {24, SB_LINEDOWN, 0, -1, "line down on the last page"},
      {0, SB_PAGEDOWN, 0, 16, "four rows down"},
      {16, SB_PAGEDOWN, 0, 24, "page down stops at the last full page"},
      {24, SB_PAGEDOWN, 0, -1, "page down on the last page"},
      {8, SB_PAGEUP, 0, 0, "page up not above the first entry"},
      {4, SB_THUMBTRACK, 13, 12, "the thumb's row"},
      {4, SB_THUMBPOSITION, 99, 24, "the thumb past the end"},
      {4, 8, 0, 4, "other codes change nothing"},
  };
  for (const Case& c : kCases) {
    SymbolGrid().first = c.first;
    EXPECT_EQ(common::SymbolGridScrollTarget(c.code, c.thumb), c.expected) << c.why;
  }
  MakeDialog();
  CreateSymbolGridButtons(dialog, 1, 4, 4);
  // Entry 40 is in the row starting at index 36; the limit of 24 still shows it, in the last row.
  InitSymbolGrid(dialog, entries.data(), 40, 40, 0, Prepare, Draw);
  EXPECT_EQ(SymbolGrid().first, 24) << "the current entry's row, moved up to a full page";
  OnSymbolGridScroll(SB_LINEDOWN, dialog);
  // Exactly one beep, though the table above had several -1 results: the beep comes from the
  // scroll handler and not from the calculation.
  EXPECT_EQ(Beeps(), 1);
  OnSymbolGridScroll(SB_LINEUP, dialog);
  EXPECT_EQ(SymbolGrid().first, 20);
  // The cells are refilled with the move: index 20 holds id 21.
  EXPECT_EQ(SymbolGrid().cells[0].entryId, 21);
  // The end of a scroll is neither a move nor a failed one, so the first entry and the number of
  // beeps stay.
  OnSymbolGridScroll(SB_ENDSCROLL, dialog);
  EXPECT_EQ(SymbolGrid().first, 20);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(PictureGridTest, TheScrollPositionFollowsTheFirstEntry) {
  MakeDialog();
  MakeEntries(40);
  InitSymbolGrid(dialog, entries.data(), 40, 1, 0, Prepare, Draw);
  SCROLLINFO info;
  memset(&info, 0, sizeof info);
  // GetScrollInfo needs the structure's size filled in, or it fails.
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(dialog, SB_VERT, &info);
  EXPECT_EQ(info.nMax, 39);
  EXPECT_EQ(info.nPage, 16u);
  struct Case {
    int first, position;
  };
  // Near the end the position is the range's end, as far as the bar takes it (its last page).
  for (const Case& c : {Case{0, 0}, Case{12, 12}, Case{28, 24}}) {
    SymbolGrid().first = c.first;
    // Windows limits a position to nMax - nPage + 1 = 39 - 16 + 1 = 24, so a first entry of 28
    // reads back as 24.
    UpdateSymbolGridScrollPos(dialog);
    GetScrollInfo(dialog, SB_VERT, &info);
    EXPECT_EQ(info.nPos, c.position) << c.first;
  }
}

TEST_F(PictureGridTest, ChoosingAButtonMakesItsEntryCurrentAndNamesItInTheCombo) {
  MakeDialog();
  CreateSymbolGridButtons(dialog, 1, 4, 4);
  MakeEntries(6);
  // The buttons were made before there were entries, so the combo is given the names here for the
  // selection to find.
  for (const SymbolGridEntry& e : entries)
    SendDlgItemMessageA(dialog, common::kGridCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.name));
  InitSymbolGrid(dialog, entries.data(), 6, 1, 0, Prepare, Draw);
  RepaintSymbolGrid(dialog);
  HWND button = GetDlgItem(dialog, common::kGridFirstButton + 4);
  HDC dc = GetDC(button);
  DRAWITEMSTRUCT item = ItemFor(dialog, 4, dc, ODS_SELECTED);
  // Cell 4 shows id 5, and the handler returns that id. The message passed along is the combo's
  // own way of selecting a string, which brings it to index 4.
  EXPECT_EQ(HandleSymbolGridButton(dialog, item.CtlID, &item, CB_SELECTSTRING), 5);
  ReleaseDC(button, dc);
  EXPECT_EQ(SymbolGrid().currentId, 5);
  EXPECT_EQ(SymbolGrid().pressedCell, 4);
  EXPECT_EQ(SendDlgItemMessageA(dialog, common::kGridCombo, CB_GETCURSEL, 0, 0), 4);
  // An empty cell chooses nothing.
  button = GetDlgItem(dialog, common::kGridFirstButton + 9);
  dc = GetDC(button);
  item = ItemFor(dialog, 9, dc, ODS_SELECTED);
  // With 6 entries cell 9 is empty. The handler returns 0, which is no entry's id here, and the
  // current entry stays.
  EXPECT_EQ(HandleSymbolGridButton(dialog, item.CtlID, &item, CB_SELECTSTRING), 0);
  ReleaseDC(button, dc);
  EXPECT_EQ(SymbolGrid().currentId, 5);

  // The hover name goes by the cell: cell 2 shows index 2, "Sym02", although entry 5 is the
  // current one.
  ShowSymbolGridHoverName(common::kGridFirstButton + 2, dialog);
  char text[64];
  GetDlgItemTextA(dialog, common::kGridNameText, text, sizeof text);
  EXPECT_STREQ(text, "Sym02");
}

TEST_F(PictureGridTest, ANamedEntryBecomesCurrentAndVisible) {
  MakeDialog();
  CreateSymbolGridButtons(dialog, 1, 4, 4);
  MakeEntries(40);
  InitSymbolGrid(dialog, entries.data(), 40, 1, 0, Prepare, Draw);
  // "Sym33" is index 33 with id 34. It lies outside the first 16 cells, so the grid has to scroll;
  // the two limits below accept whatever row it stops at, as long as the entry is visible.
  EXPECT_EQ(SelectSymbolGridEntryByName("Sym33", dialog), 1);
  EXPECT_EQ(SymbolGrid().currentId, 34);
  EXPECT_LE(SymbolGrid().first, 33);
  EXPECT_GT(SymbolGrid().first + 16, 33);
  // An unknown name returns 0 and leaves the current entry alone.
  EXPECT_EQ(SelectSymbolGridEntryByName("Nothing", dialog), 0);
  EXPECT_EQ(SymbolGrid().currentId, 34);
}

TEST_F(PictureGridTest, SymbolsAreDrawnByTheCallersRoutinesAtTheGridsScale) {
  MakeDialog();
  CreateSymbolGridButtons(dialog, 1, 4, 4);
  MakeEntries(2);
  entries[1].id = 32003;  // a colour entry
  host->drawing_size->drawingScale = 0.5;
  // The kind sets the scale the symbols are drawn at: 0.1 for kind 4 and 1.0 for kind 0. The
  // drawing's own 0.5 differs from both, so a scale left behind would be noticed.
  for (int kind : {0, 4}) {
    D() = PictureGridDrawn();
    InitSymbolGrid(dialog, entries.data(), 2, 1, kind, Prepare, Draw);
    RepaintSymbolGrid(dialog);
    EXPECT_EQ(D().prepared, std::vector<int>{1}) << "the colour entry needs no callback";
    ASSERT_EQ(D().scales.size(), 1u);
    EXPECT_DOUBLE_EQ(D().scales[0], kind == 4 ? 0.1 : 1.0);
    EXPECT_DOUBLE_EQ(host->drawing_size->drawingScale, 0.5) << "the drawing's scale comes back";
  }
  D() = PictureGridDrawn();
  // Draw now asks for a cell in the middle of drawing one. If the grid did not refuse, Prepare
  // would run again for the inner cell. The flag checked at the end must be down again, or later
  // repaints would be refused too.
  D().reenter = true;
  RepaintSymbolGrid(dialog);
  EXPECT_EQ(D().prepared.size(), 1u) << "a cell drawn while a cell draws is refused";
  EXPECT_FALSE(SymbolGrid().drawing);
}

TEST_F(PictureGridTest, FramesAreRaisedOrMarked) {
  MakeDialog();
  HWND w = GetDlgItem(dialog, common::kGridNameText);
  // Lists the pen colours in the order of the lines drawn, with repeats in a row folded into one,
  // so the test fixes the order of the edges but not the number of lines. A control's device
  // context serves only as a surface.
  auto penColours = [&](int marked) {
    standin::gdi::ClearPaintings();
    HDC dc = GetDC(w);
    RECT r = {0, 0, 110, 100};
    DrawSymbolGridCellFrame(dc, &r, marked);
    ReleaseDC(w, dc);
    std::vector<COLORREF> colours;
    for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(w).ops)
      if (op.call == standin::gdi::Call::LineTo &&
          (colours.empty() || colours.back() != op.pen.color))
        colours.push_back(op.pen.color);
    return colours;
  };
  EXPECT_EQ(penColours(0), (std::vector<COLORREF>{RGB(255, 255, 255), RGB(168, 168, 168), RGB(0, 0, 0),
                                                  RGB(128, 128, 128)}));
  // A marked frame draws red and dark red first, and then the same white, black and grey as a
  // raised one, without its light grey.
  EXPECT_EQ(penColours(1), (std::vector<COLORREF>{RGB(255, 0, 0), RGB(168, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
                                                  RGB(128, 128, 128)}));
}

TEST_F(PictureGridTest, APreviewFitsTheWorldWindowAndTheViewComesBack) {
  DrawingSettingsBlock& s = *host->drawing_settings;
  s.viewRect[0] = 1;
  s.viewRect[1] = 2;
  s.viewRect[2] = 801;
  s.viewRect[3] = 602;
  s.viewWindowMin = DrawPoint{0, 0};
  s.viewWindowMax = DrawPoint{400, 300};
  s.colourMode = 3;
  // Kept to check that the restore puts back the drawing's device context as well as the view.
  const HDC hostDc = host->drawing_dc;
  HDC dc = GetDC(mainWindow);
  RECT r = {10, 10, 210, 110};
  int32_t savedRect[4];
  double savedWindow[4];
  int32_t mode = 0;
  SetPreviewViewOnDc(dc, RGB(1, 2, 3), &r, 0, 0, 10, 10, savedRect, savedWindow, nullptr, &mode);
  // The rectangle is 200 by 100 and the window asked for 10 by 10. To keep the proportions the
  // width grows to 20, 5 on each side, so x runs from -5 to 15 while y stays at 10.
  EXPECT_DOUBLE_EQ(s.viewWindowMin.x, -5) << "widened on both sides to the rectangle's 2:1";
  EXPECT_DOUBLE_EQ(s.viewWindowMax.x, 15);
  EXPECT_DOUBLE_EQ(s.viewWindowMax.y, 10);
  EXPECT_EQ(s.viewRect[2], 210);
  EXPECT_EQ(host->drawing_dc, dc);
  EXPECT_EQ(s.colourMode, 0);
  // The scale of 0 goes with the null scale pointer of the call above. Each preview is restored
  // before the next one is set; otherwise the saved values would be those of a preview and the
  // drawing's view would be lost.
  RestorePreviewView(savedRect, savedWindow, 0, mode);
  EXPECT_EQ(s.viewRect[2], 801);
  EXPECT_DOUBLE_EQ(s.viewWindowMax.x, 400);
  EXPECT_EQ(s.colourMode, 3);
  EXPECT_EQ(host->drawing_dc, hostDc);

  // A rectangle without height is filled, but the view is left as it is.
  auto fills = [&] {
    int n = 0;
    for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(mainWindow).ops)
      if (op.call == standin::gdi::Call::FillRect && op.brush.color == RGB(1, 2, 3)) ++n;
    return n;
  };
  // The first preview has already filled once with this colour, so only the increase counts.
  const int before = fills();
  // Top and bottom are both 10. A height of 0 gives no proportion to fit the window to.
  RECT flat = {10, 10, 210, 10};
  SetPreviewViewOnDc(dc, RGB(1, 2, 3), &flat, 0, 0, 10, 10, savedRect, savedWindow, nullptr, &mode);
  EXPECT_DOUBLE_EQ(s.viewWindowMax.x, 400);
  EXPECT_EQ(fills(), before + 1);
  RestorePreviewView(savedRect, savedWindow, 0, mode);

  // With a scale the caller's scale and the drawing's change places, and it comes back.
  host->drawing_size->drawingScale = 1.0;
  double scale = 0.25;
  // The scale is passed by address because it works both ways: 0.25 goes to the drawing, and the
  // variable receives the drawing's 1.0.
  SetPreviewViewOnDc(dc, RGB(1, 2, 3), &r, 0, 0, 10, 10, savedRect, savedWindow, &scale, &mode);
  EXPECT_DOUBLE_EQ(host->drawing_size->drawingScale, 0.25);
  EXPECT_DOUBLE_EQ(scale, 1.0);
  EXPECT_DOUBLE_EQ(s.viewWindowMin.x, 0) << "a scaled preview takes the corners as given";
  // The variable now holds the drawing's former scale, and passing it on is what brings that scale
  // back.
  RestorePreviewView(savedRect, savedWindow, scale, mode);
  EXPECT_DOUBLE_EQ(host->drawing_size->drawingScale, 1.0);
  // Released only after the restore, since until then the host draws on this device context.
  ReleaseDC(mainWindow, dc);
}

}  // namespace
