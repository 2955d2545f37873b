// The element tool's sub-dialogs as windows: which one a row opens and its title, the row's button
// shown pressed while it is open, the click on the button and beside it, the mounting place's
// panels, the two core lists, a terminal-connection view that cannot have its list file, the
// host's main window brought to the front after a key, and a sub-dialog holding the terminal
// units let go when other work opens them.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <ios>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "cables/cable_state.h"
#include "element_tool_fixture.h"
#include "grid/highlight_markers.h"
#include "elementtool/attribute_list.h"
#include "elementtool/attribute_sub_dialogs.h"
#include "elementtool/request_callback.h"
#include "elementtool/sub_dialog_descriptors.h"
#include "elementtool/terminal_connect_view.h"
#include "libs/elementtool/element_tool_frame.h"
#include "numbered_texts.h"
#include "potentials/potential_lists.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The z-order changes the host's main window was asked for.
struct MainWindowMoves {
  // One entry per request, in the order of arrival: the window to be placed behind and the SWP
  // flags.
  std::vector<std::pair<HWND, UINT>> orders;
  // The procedure the recorder took the place of. It must be set while the recorder is installed,
  // since each message is passed on to it.
  WNDPROC previous = nullptr;
};
// A window procedure gets no argument for test data, so the record is one static object. It
// outlives a test, and so its user clears orders first.
MainWindowMoves& SubDialogMainWindowMoves() {
  static MainWindowMoves moves;
  return moves;
}
LRESULT CALLBACK RecordMainWindowMoves(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MainWindowMoves& m = SubDialogMainWindowMoves();
  // The message is sent before the window changes, so what is kept is the request and not its
  // outcome.
  if (message == WM_WINDOWPOSCHANGING) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    m.orders.push_back({pos->hwndInsertAfter, pos->flags});
  }
  // SetWindowLongPtrA may give back a handle instead of a callable address, so the old procedure
  // is reached through CallWindowProcA.
  return CallWindowProcA(m.previous, window, message, wParam, lParam);
}

// Gives each test a live element tool over a text record with row 0 current, and takes the
// sub-dialog and the tool down again afterwards.
class AttributeSubDialogWindows : public ElementToolFixture {
 protected:
  // The shared states are reset before the tool is made, so that it starts from fresh ones. A
  // failing ASSERT in here skips the test's body, but TearDown still runs.
  void SetUp() override {
    ElementToolFixture::SetUp();
    elementtool::ResetElemToolFrame();
    ResetSubDialogDescriptors();
    ResetElemToolSubDialogs();
    // Titles are expected as T and a number; the numbers used below, 342 to 511, lie between these
    // two.
    NumberedTexts::SetShared(300, 520);
    AttributeList() = AttributeListState();
    // A tool over a text record: its attribute list has rows to press.
    host->drawing_settings->elementGraphicType = 10010;
    uint8_t kind = kKindText;
    int32_t value = 0;
    // The callback takes the addresses of kind and value as integers, so both locals must outlive
    // the call. Only the answer 1 lets the setup go on.
    ASSERT_EQ(ModuleRequestCallback(9, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value), 0), 1);
    ASSERT_TRUE(Tool());
    CurrentRow(0);
  }
  // The sub-dialog is a child of the tool, so it is closed through its own path before the tool is
  // destroyed. The frame and the descriptors are reset last, when both windows are gone.
  void TearDown() override {
    elementtool::CloseElemToolSubDialog();
    // The tool is null when SetUp stopped before it was made.
    if (Tool()) DestroyWindow(Tool());
    AttributeList() = AttributeListState();
    standin::ui::ClearFailures();
    ElementToolFixture::TearDown();
    elementtool::ResetElemToolFrame();
    ResetSubDialogDescriptors();
  }
  HWND Tool() const { return host->element_tool_window; }
  static HWND AttributeRows() { return GetDlgItem(elementtool::ElemToolWindow(), elementtool::kMainListId); }
  // Sets the row in two places: the control's selection, and the descriptor's current_item, from
  // which PointerAt takes its row.
  static void CurrentRow(int row) {
    ListControlDesc& desc = elementtool::ToolListDescriptor(elementtool::kAttributsTools);
    ListControlSetSingleSelection(AttributeRows(), &desc, row, 1);
    desc.current_item = row;
  }
  // Gives an empty string for a window without a title; a title over 127 characters is cut.
  static std::string Title(HWND window) {
    char text[128] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }
  // Counts the log entries that begin with MessageBeep. The log keeps growing, so a test compares
  // the counts before and after a step.
  static int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }
  // Looked up on each call, because every opening makes a new window and an old list handle would
  // be dead.
  static HWND SubList() { return GetDlgItem(elementtool::ElemToolSubDialog(), 14001); }
  // A list without a header counts as 0 columns, so a missing list fails a comparison instead of
  // reading through null.
  static int Columns(HWND list) {
    HWND header = ListView_GetHeader(list);
    return header ? Header_GetItemCount(header) : 0;
  }
  // The pointer over the attribute list's current row at x (the list's client coordinates).
  static void PointerAt(int x) {
    // The height is the middle of the current row: a row from 20 to 40 puts the pointer at 30.
    // SetCursorPos wants screen coordinates, hence the conversion from the list's client area.
    RECT row{};
    const int current = elementtool::ToolListDescriptor(elementtool::kAttributsTools).current_item;
    ListView_GetItemRect(AttributeRows(), current, &row, LVIR_BOUNDS);
    POINT at{x, (row.top + row.bottom) / 2};
    ClientToScreen(AttributeRows(), &at);
    SetCursorPos(at.x, at.y);
  }
};

// Each case opens over the sub-dialog of the case before, without closing it first. The two
// connection-text cases share one kind and are told apart by their titles.
TEST_F(AttributeSubDialogWindows, TheRowFlagsOpenTheirSubDialogWithItsTitle) {
  struct Case {
    uint32_t flags;
    int currentRow;
    const char* title;
    SubDialogKind kind;
  } const cases[] = {
      {0x10440, 0, "T356", SubDialogKind::kCurrentTextStyle},
      {0x2010400, 0, "T358", SubDialogKind::kFirstSampleStyle},
      {0x8012003, 0, "T342:", SubDialogKind::kTerminalText},
      {0x812001, 0, "T363", SubDialogKind::kConnectionName},
      {0x410001, 3, "T364:", SubDialogKind::kConnectionText},
      {0x410002, 4, "T365:", SubDialogKind::kConnectionText},
      {0x10010001, 0, "T369", SubDialogKind::kCableCores},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Only the descriptor's row is changed here; the selection in the control stays where SetUp
    // put it.
    elementtool::ToolListDescriptor(elementtool::kAttributsTools).current_item = c.currentRow;
    HWND sub = OpenElemToolSubDialog(c.flags);
    ASSERT_TRUE(sub);
    EXPECT_EQ(elementtool::ElemToolSubDialog(), sub);
    EXPECT_EQ(Title(sub), c.title);
    // A scoped enum has no readable form in a failure message, so the kinds are compared as
    // integers.
    EXPECT_EQ(static_cast<int>(OpenElemToolSubDialogKind()), static_cast<int>(c.kind));
    EXPECT_EQ(GetParent(sub), Tool()) << "a child of the element tool";
  }
  // Opening one closes the one before: at most one is open.
  HWND first = elementtool::ElemToolSubDialog();
  // The window kept in first is the cable cores sub-dialog of the last case; this opening has to
  // destroy it.
  OpenElemToolSubDialog(0x10440);
  EXPECT_FALSE(IsWindow(first));

  // The text style sub-dialog is still open at this point. The refused call beeps once, gives null
  // and also closes that one, so no sub-dialog and no pressed button remain.
  const int before = Beeps();
  EXPECT_EQ(OpenElemToolSubDialog(0x10000), nullptr) << "the button bit alone chooses none";
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr);
  EXPECT_EQ(DrawcoreLineButtonPushedRow(AttributeRows()), -1) << "no button left pressed";
}

// A sample style's row that shows the symbol (item data 0x400) is painted with that sample in the
// host's symbol fields: the first sample for the first sub-dialog, the second for the second.
TEST_F(AttributeSubDialogWindows, ASampleStylesSymbolRowIsPaintedWithItsSample) {
  // The numbers 11, 22 and the current 5 all differ, so the result tells which symbol the painting
  // used.
  ElementTool().samples[0].symbol_number = 11;
  ElementTool().samples[1].symbol_number = 22;
  struct Case {
    // The last case is the second sample's sub-dialog again, but its row lacks 0x400, so the
    // host's 5 must stay.
    uint32_t flags, itemData;
    int expected;
  } const cases[] = {{0x2010400, 0x400, 11}, {0x1010400, 0x400, 22}, {0x1010400, 0, 5}};
  for (const Case& c : cases) {
    // Painting leaves the sample in the host's field. Without this the third case would begin with
    // the 22 of the second.
    host->drawing_settings->elementSymbolStyle.symbol_number = 5;
    HWND sub = OpenElemToolSubDialog(c.flags);
    ASSERT_TRUE(sub);
    HDC dc = GetDC(SubList());
    // The draw request is built by hand, as the list would send it to its parent, so the test
    // doesn't depend on a real repaint.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 14001;
    item.itemID = 0;
    item.hwndItem = SubList();
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 200, 36};
    item.itemData = c.itemData;
    // SendMessageA returns after the painting is done, so the device context can be released right
    // after it.
    SendMessageA(sub, WM_DRAWITEM, 14001, reinterpret_cast<LPARAM>(&item));
    ReleaseDC(SubList(), dc);
    EXPECT_EQ(host->drawing_settings->elementSymbolStyle.symbol_number, c.expected) << std::hex << c.flags;
  }
  // Put back so that 11 and 22 don't reach a later test.
  ElementTool().samples[0] = ElementTool().samples[1] = SymbolStyleData();
}

// The potentials sub-dialog: its locate button follows whether the chosen occurrence has a page.
TEST_F(AttributeSubDialogWindows, ThePotentialsLocateButtonFollowsTheChosenOccurrence) {
  // The answer is queued before the opening, because a box would come up inside that call. If no
  // box came, ClearQueue at the end drops the answer.
  standin::ui::AnswerNextBox(IDOK);  // the query may fail without a project database
  HWND sub = OpenElemToolSubDialog(0xC10000);
  ASSERT_TRUE(sub);
  EXPECT_EQ(Title(sub), "T511:");
  HWND button = GetDlgItem(sub, IDOK);
  ASSERT_TRUE(button);
  EXPECT_FALSE(IsWindowEnabled(button));
  Potencial placed;
  placed.field = 1;
  placed.page = 2;
  Potencial unplaced = placed;
  unplaced.page = 0;
  // The entries are put in by hand in place of the query's result, with the descriptor's count to
  // match. Row 0 is the occurrence on page 2, row 1 the one with page 0, which means no page.
  LoadedPotencials() = {placed, unplaced};
  SubDialogDescriptor(SubDialogList::kPotentials).item_count = 2;
  EnablePotentialShowButton(sub, 0);
  EXPECT_TRUE(IsWindowEnabled(button));
  EnablePotentialShowButton(sub, 1);
  EXPECT_FALSE(IsWindowEnabled(button));
  LoadedPotencials().clear();
  ClearSearchHit();
  standin::ui::ClearQueue();
}

TEST_F(AttributeSubDialogWindows, TheRowsButtonStaysPressedWhileItsSubDialogIsOpen) {
  // Row 1 and not the row 0 of SetUp, so the pressed button is shown to follow the current row.
  CurrentRow(1);
  HWND sub = OpenElemToolSubDialog(0x10440);
  ASSERT_TRUE(sub);
  EXPECT_EQ(DrawcoreLineButtonPushedRow(AttributeRows()), 1);
  // Escape is handled within this call, so the window, the frame's handle and the pressed button
  // can be checked at once.
  SendMessageA(sub, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindow(sub));
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr);
  EXPECT_EQ(DrawcoreLineButtonPushedRow(AttributeRows()), -1);
}

TEST_F(AttributeSubDialogWindows, AClickOnTheButtonOpensAndBesideItCloses) {
  const ListControlDesc& desc = elementtool::ToolListDescriptor(elementtool::kAttributsTools);
  RECT row{};
  ListView_GetItemRect(AttributeRows(), 0, &row, LVIR_BOUNDS);
  // The button ends where the second column ends, so its right edge is the row's left plus both
  // column widths.
  const int right = row.left + desc.current_widths[0] + desc.current_widths[1];
  PointerAt(right - 5);
  OpenElemToolSubDialogAtCursor(Tool(), 0x10440);
  HWND sub = elementtool::ElemToolSubDialog();
  EXPECT_TRUE(sub) << "inside the last 24 pixels";
  PointerAt(right - 25);
  // The flags still carry the button bit; it is the pointer's place alone that makes this call
  // close the sub-dialog.
  OpenElemToolSubDialogAtCursor(Tool(), 0x10440);
  EXPECT_FALSE(IsWindow(sub)) << "25 pixels left of the edge closes the open one";
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr);
  PointerAt(right - 5);
  // The pointer is back on the button, so only the lacking 0x10000 can keep the sub-dialog from
  // opening.
  OpenElemToolSubDialogAtCursor(Tool(), 0x440);
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr) << "a row without the button bit opens nothing";
}

TEST_F(AttributeSubDialogWindows, APlaceWithoutPanelsShowsAllSlotsUnselected) {
  GivePlaces(1);
  AttributeList().placeIndex = 0;
  // A panel number is set although the place has no panel kind yet; it must not select a row until
  // there is one.
  AttributeList().placePanel = 3;
  HWND sub = OpenElemToolSubDialog(0x80010000u);
  ASSERT_TRUE(sub);
  EXPECT_EQ(Title(sub), "T360");
  EXPECT_EQ(ListView_GetItemCount(SubList()), 62);
  EXPECT_EQ(ListView_GetNextItem(SubList(), -1, LVNI_SELECTED), -1);
  char title[64] = {};
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT;
  column.pszText = title;
  // The column's text is copied into title, and cchTextMax keeps the copy within the buffer.
  column.cchTextMax = sizeof title;
  ListView_GetColumn(SubList(), 0, &column);
  EXPECT_STREQ(title, "T361");

  // With a panel kind set, panel 3 is selected as row 2, since panels count from 1 and rows from
  // 0. The sub-dialog is opened anew to show the changed place.
  placeBlock[0].panel_kind = 2;
  sub = OpenElemToolSubDialog(0x80010000u);
  ASSERT_TRUE(sub);
  EXPECT_EQ(ListView_GetNextItem(SubList(), -1, LVNI_SELECTED), 2) << "the current panel";
}

// Either of the mode bits 0x1000 and 0x4 is enough for the sixth column. The section name serves
// only as the label of a failure.
TEST_F(AttributeSubDialogWindows, TheCoreListHasANameColumnOnlyWhenCoreNamesAreShown) {
  struct Case {
    int32_t mode;
    const char* section;
    int columns;
  } const cases[] = {{0, "AttributsToolsEr", 5}, {0x1000, "AttributsToolsErC", 6}, {0x4, "AttributsToolsErC", 6}};
  for (const Case& c : cases) {
    settings.cable_sign_mode = c.mode;
    ASSERT_TRUE(OpenElemToolSubDialog(0x10010001));
    EXPECT_EQ(Columns(SubList()), c.columns) << c.section;
    EXPECT_TRUE(GetDlgItem(elementtool::ElemToolSubDialog(), IDOK)) << "the locate button";
  }
  settings.cable_sign_mode = 0;
}

TEST_F(AttributeSubDialogWindows, TheDefaultWidthsItemPutsBackTheWidthsOfTheFirstOpening) {
  HWND sub = OpenElemToolSubDialog(0x8012003);
  ASSERT_TRUE(sub);
  HWND second = GetDlgItem(sub, 14011);
  ASSERT_TRUE(second) << "the text sub-dialogs have the geometry list too";
  // Widths unlike the defaults are set in both lists, so that the one command is seen to reset
  // both: 33 back to 80 and 44 back to 160.
  ListView_SetColumnWidth(SubList(), 0, 33);
  ListView_SetColumnWidth(second, 1, 44);
  SendMessageA(sub, WM_SYSCOMMAND, 1006, 0);
  EXPECT_EQ(ListView_GetColumnWidth(SubList(), 0), 80);
  EXPECT_EQ(ListView_GetColumnWidth(second, 1), 160);
}

TEST_F(AttributeSubDialogWindows, PartsWithoutSymbolAtTheEndAreLeftOutUnlessTheDeviceIsTyped) {
  DeviceWorkRecord& work = common::CurrentDevice();
  // CurrentDevice and CurrentParts hand out shared state by reference, so whole copies are kept
  // and written back at the end.
  const DeviceWorkRecord keptWork = work;
  const DevicePartTable keptParts = common::CurrentParts();
  memset(&work, 0, sizeof work);
  memset(&common::CurrentParts(), 0, sizeof common::CurrentParts());
  // Four parts are counted but only the first two have a symbol. An untyped device lists 2 rows;
  // with type reference 7 the two empty ones at the end are listed as well, making 4.
  work.symbolPartCount = 4;
  common::CurrentParts().parts[0].symbolNumber = 3;
  common::CurrentParts().parts[1].symbolNumber = 5;
  struct Case {
    int16_t typeReference;
    int rows;
  } const cases[] = {{0, 2}, {7, 4}};
  for (const Case& c : cases) {
    work.typeReference = c.typeReference;
    ASSERT_TRUE(OpenElemToolSubDialog(0x40010000));
    EXPECT_EQ(ListView_GetItemCount(SubList()), c.rows) << c.typeReference;
    EXPECT_EQ(SubDialogDescriptor(SubDialogList::kBoxPoints).item_count, 0) << "the other list's count";
  }
  work = keptWork;
  common::CurrentParts() = keptParts;
}

// The cores of cable 2 of field 1: the second one chosen and located frames the marks of the cable
// on its page (this one), the chosen core's emphasised; the sub-dialog is gone.
TEST_F(AttributeSubDialogWindows, AChosenCoreIsLocatedAtTheMarksOfItsCable) {
  // Cable marks of cable 2 at (12, 8) for core 2 and at (30, 8) for core 1, one of cable 3.
  for (const auto& m : std::vector<std::vector<int>>{{12, 2, 2}, {30, 2, 1}, {40, 3, 2}}) {
    Halo(m[0], 8) |= 1u | (1u << 17);
    Leir(m[0], 8) = 504u;
    // The cable number sits from bit 15 and the core from bit 9: cable 2 with core 2 gives
    // 0x2000000 + 0x10000 + 0x400 = 0x2010400.
    Wire(m[0], 8) = (1u << 25) | (static_cast<uint32_t>(m[1]) << 15) | (static_cast<uint32_t>(m[2]) << 9);
  }
  CableRecordBuffer& cable = WorkCable();
  const CableRecordBuffer kept = cable;
  memset(&cable, 0, sizeof cable);
  cable.record.core_count = 3;
  for (int k = 0; k < 3; ++k) {
    cable.cores[k].used = 1;
    // Each of the three cores is placed with its mark on page 1, so that the chosen one has a page
    // to be located on.
    cable.cores[k].placed = 1;
    cable.cores[k].mark_page = 1;
  }
  ElementTool().kind = kKindCableMark;
  // A current core alone is not a choice: the locate button stays disabled until a row is picked
  // in the list.
  AttributeList().currentCore = 1;
  AttributeList().currentCable = 2;
  AttributeList().cableField = 1;
  ResetHighlightMarkerList();
  HWND sub = OpenElemToolSubDialog(0x10010001);
  ASSERT_TRUE(sub);
  HWND button = GetDlgItem(sub, IDOK);
  ASSERT_TRUE(button);
  EXPECT_FALSE(IsWindowEnabled(button)) << "nothing chosen yet";
  // The order matters, as the click needs the button that the pick enables. Row 1 is the second
  // core.
  ASSERT_TRUE(standin::ui::Play(sub, {standin::ui::PickRow(14001, 1), standin::ui::ClickOn(IDOK)}));
  EXPECT_FALSE(IsWindow(sub));
  // Counts the markers of kind 7 outside column 40, where the mark of cable 3 stands; columns 12
  // and 30 make the 2.
  int marks = 0, kind = 0, column = 0;
  CountHighlightMarkers();
  while (NextHighlightMarker(&kind, nullptr, &column, nullptr, nullptr)) marks += kind == 7 && column != 40 ? 1 : 0;
  EXPECT_EQ(marks, 2) << "the two marks of cable 2";
  cable = kept;
}

TEST_F(AttributeSubDialogWindows, WithoutTheConectionListTheTerminalViewClosesAndHoldsNothing) {
  // The failed opening may report in a box, which would wait for an answer inside the call.
  standin::ui::AnswerNextBox(IDOK);
  ElementTool().kind = kKindConnectPoint;
  EXPECT_EQ(OpenElemToolSubDialog(0x4010001), nullptr);
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr);
  // The failure comes after the opening has begun, so the view must be left as if never opened: no
  // child windows, neither file marked open, no button pressed.
  const TerminalConnectView& view = TerminalView();
  EXPECT_EQ(view.strip, nullptr);
  EXPECT_EQ(view.wires, nullptr);
  EXPECT_FALSE(view.conectionOpen);
  EXPECT_FALSE(view.conectPointOpen);
  EXPECT_EQ(DrawcoreLineButtonPushedRow(AttributeRows()), -1);
}

TEST_F(AttributeSubDialogWindows, AnyKeyBringsTheHostsMainWindowToTheFront) {
  HWND sub = OpenElemToolSubDialog(0x10440);
  ASSERT_TRUE(sub);
  MainWindowMoves& moves = SubDialogMainWindowMoves();
  // The recorder's object is static, so entries of an earlier use are dropped before it is
  // installed.
  moves.orders.clear();
  moves.previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(host->main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordMainWindowMoves)));
  SendMessageA(sub, WM_KEYDOWN, 'A', 0);
  // The old procedure is put back before the first ASSERT, which would leave the test on failure
  // with the recorder still installed.
  SetWindowLongPtrA(host->main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(moves.previous));
  ASSERT_EQ(moves.orders.size(), 2u);
  // Topmost and then not topmost lifts the window over the ordinary ones without leaving it
  // permanently on top.
  EXPECT_EQ(moves.orders[0].first, HWND_TOPMOST);
  EXPECT_EQ(moves.orders[1].first, HWND_NOTOPMOST);
  // 0x43 is SWP_NOSIZE, SWP_NOMOVE and SWP_SHOWWINDOW together: the window is shown but neither
  // moved nor resized.
  EXPECT_EQ(moves.orders[0].second & 0x43u, 0x43u);
  EXPECT_TRUE(IsWindow(sub)) << "a key other than the closing ones keeps the sub-dialog";
}

// A sub-dialog that holds the terminal units is closed, with both units, before another open.
int g_heldViewCloses = 0;
// A plain function handed over as the holder's callback, so its count is kept in a global. It has
// to close the sub-dialog itself.
void CloseHeldViewForTest() {
  ++g_heldViewCloses;
  elementtool::CloseElemToolSubDialog();
}

TEST_F(AttributeSubDialogWindows, OtherWorkOpeningTheTerminalUnitsClosesTheViewFirst) {
  HWND sub = OpenElemToolSubDialog(0x10440);
  ASSERT_TRUE(sub);
  g_heldViewCloses = 0;
  // A text style sub-dialog plays the holder here, since what is tested is the call to the
  // registered function, not the terminal view.
  common::HoldListUnits(CloseHeldViewForTest);
  standin::ui::AnswerNextBox(IDOK);
  OpenConectionFile(1, 0);
  // Exactly one call: opening the file must ask the holder to close once and not again.
  EXPECT_EQ(g_heldViewCloses, 1);
  EXPECT_FALSE(IsWindow(sub));
  EXPECT_EQ(elementtool::ElemToolSubDialog(), nullptr);
}

}  // namespace
}  // namespace schemoratest
