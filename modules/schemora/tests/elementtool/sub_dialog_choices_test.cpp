// The sub-dialog lists of a device and of a terminal strip and what may be chosen in them: the box
// terminal point rows (which points are listed, their part, page and cell, the row marks), the
// choice of a symbol part or box point, of a terminal's connection and of a potential occurrence,
// the connected points the context menu offers and the slot a context command makes current.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>

#include "common/base/memory_blocks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "grid/grid_point_input.h"
#include "elementtool/attribute_list.h"
#include "elementtool/connect_point_lines.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "elementtool/sub_dialog_descriptors.h"
#include "elementtool/sub_dialog_lists.h"
#include "list_rows.h"
#include "elementtool/terminal_connect_view.h"
#include "frame/locate_menu_item.h"
#include "potentials/potential_lists.h"
#include "terminals/strip_work.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The fixture drives the real list and selection functions on a small dialog with a list and a
// locate button. Helpers lay a box device or a terminal strip into the program's shared state,
// Pick() selects a row and lets SelectSubDialogItem judge it, and the tests read the outcome from
// SubDialogSelected(), the button's state, the beeps or the posted commands. Because that state is
// global, SetUp clears it before a test and TearDown again after it. A strip has to be locked with
// Strip() before Terminal() can fill its records.
class SubDialogChoicesTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The offset is read after the base set-up and put back before the base tear-down, as tests
    // overwrite it.
    keptOffset_ = common::Pages().pageOffset;
    memset(&common::CurrentDevice(), 0, sizeof common::CurrentDevice());
    memset(&common::CurrentParts(), 0, sizeof common::CurrentParts());
    memset(&common::CurrentBoxes(), 0, sizeof common::CurrentBoxes());
    AttributeList() = AttributeListState();
    ResetSubDialogDescriptors();
    SubDialogSelected() = SubDialogSelection();
    TerminalConnectSelected() = TerminalConnectSelection();
    // The box point rows are read back up to column 6, so the list needs at least seven columns.
    windows_.Make(kBoxPointOpticalColumns);
    dialog_ = windows_.dialog;
    list_ = windows_.list;
    button_ = windows_.button;
  }
  void TearDown() override {
    // Windows destroys the button, a child, and the list, a window owned by the dialog, together
    // with it.
    DestroyWindow(dialog_);
    // This has to come before the view is overwritten, because the view holds the strip pointer.
    ReleaseTerminalConnectResources();
    TerminalView() = TerminalConnectView();
    TerminalConnectSelected() = TerminalConnectSelection();
    SubDialogSelected() = SubDialogSelection();
    AttributeList() = AttributeListState();
    ResetSubDialogDescriptors();
    ElementTool().kind = 0;
    ClearSearchHit();
    LoadedPotencials().clear();
    common::Pages().pageOffset = keptOffset_;
    ModuleFixture::TearDown();
  }
  std::string Text(int row, int column) const { return windows_.Text(row, column); }
  uint32_t Flags(int row) const { return windows_.Flags(row); }
  void Pick(int row, ListControlDesc& desc) {
    // Two steps as in the dialog: the row is first selected in the list and its descriptor, then
    // the choice is evaluated from them.
    ListControlSetSingleSelection(list_, &desc, row, 1);
    SelectSubDialogItem(dialog_, list_, desc);
  }
  // Rows in a list without the descriptor's fill (an index past them is chosen as given).
  void Rows(int count) {
    ListView_DeleteAllItems(list_);
    // The count goes into a throwaway descriptor, so the item counts a test has set by hand stay
    // as they are.
    ListControlDesc scratch{};
    for (int i = 0; i < count; ++i) ListControlAppendItem(list_, &scratch, i);
  }
  // Box part 1 (index 0) on page 3 at column 10, row 20, 20 wide; points 0 and 1 on it, point 2 on
  // part 2, point 3 on none.
  static void BoxDevice() {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.terminalPointCount = 5;
    DeviceBoxTable& b = common::CurrentBoxes();
    b.boxes[0].pageNumber = 3;
    b.boxes[0].column = 10;
    b.boxes[0].row = 20;
    b.boxes[0].width = 20;
    // Copied after box 0 is filled, so both parts share page, origin and width, and a choice
    // between them depends on the owner alone.
    b.boxes[1] = b.boxes[0];
    const char* const names[5] = {"L1", "L2", "L3", "N", "PE"};
    // Owners count from 1, so 1 means boxes[0] and 0 means no part; the last two points have none.
    const int owners[5] = {1, 1, 2, 0, 0};
    for (int i = 0; i < 5; ++i) {
      strcpy(b.points[i].name, names[i]);
      b.points[i].ownerBox = static_cast<int16_t>(owners[i]);
      snprintf(b.points[i].description, sizeof b.points[i].description, "Text %i", i);
    }
    // The side tells the edge and the position the height above the part's origin; a side of 32000
    // is taken as the part's right edge, here 20 units from the origin.
    b.points[0].side = -1;     // the left side, 10 up
    b.points[0].position = 10;
    b.points[1].side = 32000;  // the right side, at the part's width
    b.points[1].position = 0;
  }
  // A terminal with wire ends at the slots of its levels (page 0: none).
  static void Terminal(int index, int levels, const std::vector<std::vector<int>>& pages) {
    // Writes straight into the locked strip, so the index has to lie within it; the record is
    // wiped first and holds nothing but what is given here.
    TerminalConnectRecord& r = TerminalView().strip->terminals[index];
    memset(&r, 0, sizeof r);
    termrec::Bytes(r)[0] = 1;
    termrec::Bytes(r)[9] = static_cast<uint8_t>(levels);
    // The outer index is the level and the inner one the slot, so {{0, 6}, {8}} puts page 6 at
    // level 0, slot 1 and page 8 at level 1, slot 0.
    for (size_t l = 0; l < pages.size(); ++l)
      for (size_t k = 0; k < pages[l].size(); ++k)
        termrec::SetEnd(r, static_cast<int>(l), static_cast<int>(k), pages[l][k], 5 + static_cast<int>(k), 7);
  }
  static void Strip(int count) {
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void.
    ASSERT_TRUE(common::MemLock(&TerminalView().strip, sizeof(TerminalStripBuffer)));
    TerminalView().strip->header.count = static_cast<int16_t>(count);
  }
  static int Beeps() {
    int n = 0;
    // rfind from position 0 is a prefix test. The log keeps growing, so callers compare the count
    // before and after a step.
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }
  bool PostedCommand(int id) {
    MSG msg{};
    bool found = false;
    while (PeekMessageA(&msg, dialog_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) found = found || LOWORD(msg.wParam) == id;
    return found;
  }

  SubDialogWindowsForTest windows_;
  // Copies of the handles in windows_, valid from Make() until the dialog is destroyed.
  HWND dialog_ = nullptr, list_ = nullptr, button_ = nullptr;
  int keptOffset_ = 0;
};

TEST_F(SubDialogChoicesTest, TheBoxPointsOfADeviceWithTheirPartPageAndCell) {
  BoxDevice();
  common::Pages().pageOffset = 100;
  AttributeList().currentBoxPart = 0;
  AttributeList().currentBoxPoint = 1;
  ListControlDesc& desc = SubDialogDescriptor(SubDialogList::kBoxPoints);
  FillBoxElementList(list_, desc);
  // Point 2 is the last one with an owner, so points 3 and 4 are dropped from the five.
  ASSERT_EQ(desc.item_count, 3) << "a device of the project's own data: up to the last point of a part";
  EXPECT_EQ(Text(0, 0), "L1");
  EXPECT_EQ(Text(0, 1), "Text 0");
  EXPECT_EQ(Text(0, 3), "(1.)");
  EXPECT_EQ(Text(0, 4), "103") << "the part's page with the plan's offset";
  EXPECT_EQ(Text(2, 3), "(2.)");
  EXPECT_EQ(Flags(0), kBoxRowCurrentPart);
  EXPECT_EQ(Flags(1), kBoxRowCurrentPart);
  EXPECT_EQ(Flags(2), 0u);
  // The current point is marked in the descriptor and also selected in the list.
  EXPECT_EQ(desc.current_item, 1);
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_SELECTED), 1);
  // The cells: the left point 10 up is two rows above the origin; the right point five columns on.
  char column[16] = {}, row[16] = {}, rightColumn[16] = {}, originRow[16] = {};
  // Five units make a cell. The left point is 10 up, two rows, so row 20 - 2 = 18; the right point
  // is 20 across, four columns, so column 10 + 4 = 14.
  FormatSheetGridPosition(10, 18, sizeof column, column, row);
  FormatSheetGridPosition(14, 20, sizeof rightColumn, rightColumn, originRow);
  EXPECT_EQ(Text(0, 5), column);
  EXPECT_EQ(Text(0, 6), row);
  EXPECT_EQ(Text(1, 5), rightColumn);
  EXPECT_EQ(Text(1, 6), originRow);

  // A type reference other than 0 changes the extent of the list. The second fill goes into the
  // same list and descriptor and has to give 5 rows, not 3 + 5, so a fill starts afresh.
  common::CurrentDevice().typeReference = 4;
  FillBoxElementList(list_, desc);
  ASSERT_EQ(desc.item_count, 5) << "a device of a master database: every point";
  EXPECT_EQ(Flags(3), kBoxRowWithoutPart);
  EXPECT_EQ(Text(3, 3), "") << "no part, no position";
}

TEST_F(SubDialogChoicesTest, ChoosingASymbolPartOrABoxPoint) {
  ElementTool().kind = kKindDeviceSymbol;
  BoxDevice();
  // State 2 stands for a placed part; part 1 keeps the 0 from SetUp and so cannot be chosen.
  common::CurrentParts().parts[0].state = 2;
  common::CurrentParts().parts[2].state = 2;
  AttributeList().currentPart = 0;
  AttributeList().currentBoxPart = 0;
  ListControlDesc& parts = SubDialogDescriptor(SubDialogList::kSymbolParts);
  ListControlDesc& points = SubDialogDescriptor(SubDialogList::kBoxPoints);
  struct Case {
    const char* what;
    int partRows, pointRows, row;
    int item, kinds;
    bool beep;
  } const cases[] = {
      {"another placed part", 3, 0, 2, 2, kPickSymbolPart, false},
      {"the current part", 3, 0, 0, -1, 0, false},
      {"a part not placed", 3, 0, 1, -1, 0, false},
      {"past the parts", 3, 0, 3, -1, 0, true},
      {"a point of another box part", 0, 4, 2, 2, kPickPoint, false},
      {"a point of the current box part", 0, 4, 1, -1, 0, false},
      {"a point without a part", 0, 4, 3, -1, 0, false},
      {"past the points", 0, 4, 4, -1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One of the two counts is 0 in each case, and this decides whether the row is taken as a part
    // or as a point. Pick() gets the parts descriptor in both.
    parts.item_count = c.partRows;
    points.item_count = c.pointRows;
    // Six rows are more than either count, so a row past the described ones can still be selected
    // and has to be refused with a beep.
    Rows(6);
    const int before = Beeps();
    Pick(c.row, parts);
    // A refused choice has to drop the one before it: the first case leaves item 2, the next
    // expects -1.
    EXPECT_EQ(SubDialogSelected().item, c.item);
    EXPECT_EQ(SubDialogSelected().kinds, c.kinds);
    EXPECT_EQ(IsWindowEnabled(button_) != 0, c.kinds != 0);
    EXPECT_EQ(Beeps(), before + (c.beep ? 1 : 0));
  }
}

TEST_F(SubDialogChoicesTest, ChoosingATerminalsConnection) {
  ElementTool().kind = kKindConnectPoint;
  // The strip has to exist before the four terminals are written into it.
  Strip(4);
  Terminal(0, 1, {{3}});              // the shown terminal, one connected point
  Terminal(1, 1, {{0, 0, 0, 0}});     // no wire end
  Terminal(2, 1, {{3, 4}});
  Terminal(3, 1, {{0, 5}});
  TerminalConnectSelected().terminal = 0;
  ListControlDesc desc{};
  Rows(4);
  struct Case {
    const char* what;
    int shown, row, item;
  } const cases[] = {
      {"the shown terminal with no other connected point", 0, 0, -1},
      {"a terminal without wire ends", 0, 1, -1},
      {"another terminal with connections", 0, 3, 3},
      {"the shown terminal with a second point", 2, 2, 2},
  };
  // A terminal can be chosen if it has a connected point to go to. The shown one needs a second:
  // terminal 0 has just the one already on view, terminal 2 has pages 3 and 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalConnectSelected().terminal = c.shown;
    Pick(c.row, desc);
    EXPECT_EQ(SubDialogSelected().item, c.item);
    EXPECT_EQ(SubDialogSelected().kinds, c.item >= 0 ? kPickPoint : 0);
  }
}

TEST_F(SubDialogChoicesTest, TheContextMenuOffersTheOtherConnectedPoints) {
  ElementTool().kind = kKindConnectPoint;
  Strip(2);
  Terminal(0, 1, {{3, 0, 0, 0}});
  // The connected points are level 0 slot 1, level 0 slot 3 and level 1 slot 0, in this order,
  // which become ids 4, 5 and 6.
  Terminal(1, 2, {{0, 6, 0, 7}, {8}});
  ListControlDesc desc{};
  Rows(2);
  // A terminal with exactly one connected point: the locate item only.
  TerminalConnectSelected().terminal = 1;
  Pick(0, desc);
  ASSERT_EQ(SubDialogSelected().kinds, kPickPoint);
  EXPECT_TRUE(ConnectionPartnerItems().empty());

  // A multi-level terminal: ids from 4 over its connected points, the shown one grayed.
  Pick(1, desc);
  // This slot is the third connected point, so id 6 is the one shown as current.
  TerminalView().current = TerminalSlot{1, 0};
  std::vector<PartnerMenuItem> items = ConnectionPartnerItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].id, 4);
  EXPECT_EQ(items[2].id, 6);
  EXPECT_FALSE(items[0].shown);
  EXPECT_TRUE(items[2].shown);
  EXPECT_EQ(items[2].text.back(), 'b') << "the level letter";

  // The menu: a connected point's command reaches the dialog, the grayed one does not.
  for (const auto& [command, taken] : std::vector<std::pair<int, bool>>{{5, true}, {6, false}, {IDOK, true}}) {
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.answer = command;
    // The answer is queued before the menu opens, because the call takes it from the script
    // instead of waiting for a user. IDOK is 1 and so cannot meet the ids from 4 up.
    standin::ui::Queue(step);
    ShowConnectionPartnerMenu(dialog_);
    EXPECT_EQ(PostedCommand(command), taken) << command;
  }
  standin::ui::ClearFailures();
}

TEST_F(SubDialogChoicesTest, TheLocateItemsHintIsCutToNineCharacters) {
  struct Case {
    const char* host;
    const char* item;
  } const cases[] = {
      {"Double-click here", "Go\t ---> Double-cl"},
      {"Twice", "Go\t ---> Twice"},
  };
  for (const Case& c : cases) {
    hubrix_double::SetSharedString(208, c.host);
    HMENU menu = CreatePopupMenu();
    AppendLocateMenuItem(menu, dialog_, IDOK, 13041, "Go", false);
    char text[80] = {};
    GetMenuStringA(menu, IDOK, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, c.item);
    EXPECT_TRUE(GetMenuState(menu, IDOK, MF_BYCOMMAND) & MF_GRAYED) << "nothing chosen";
    // The menu was never attached to a window, so nothing else would free it.
    DestroyMenu(menu);
  }
}

TEST_F(SubDialogChoicesTest, AContextCommandMakesItsSlotCurrent) {
  Strip(2);
  Terminal(0, 1, {{3, 3, 3, 3}});
  Terminal(1, 2, {{0, 6, 0, 7}, {8}});
  struct Case {
    int terminal, command;
    bool named;
    TerminalSlot slot;
  } const cases[] = {
      {0, 5, true, {0, 2}}, {0, 3, true, {0, 0}}, {0, 7, false, {0, 0}},
      {1, 4, true, {0, 1}}, {1, 5, true, {0, 3}}, {1, 6, true, {1, 0}}, {1, 7, false, {0, 0}},
  };
  for (const Case& c : cases) {
    TerminalSlot slot;
    EXPECT_EQ(TerminalSlotForCommand(*TerminalViewRecord(c.terminal), c.command, &slot), c.named)
        << c.terminal << "/" << c.command;
    // The slot is compared only where the command names one.
    if (c.named) { EXPECT_TRUE(slot == c.slot) << c.terminal << "/" << c.command; }
  }
  // The same page on another slot of the same level, or of another level of a multi-level terminal.
  EXPECT_TRUE(TerminalSlotSharesPage(*TerminalViewRecord(0), {0, 1}));
  // Page 8 occurs in this terminal at the asked slot alone, and a slot does not count as sharing
  // with itself.
  EXPECT_FALSE(TerminalSlotSharesPage(*TerminalViewRecord(1), {1, 0}));
}

TEST_F(SubDialogChoicesTest, APotentialOccurrenceBecomesTheJumpTargetOnlyWithAPage) {
  Potencial placed;
  placed.field = 2;
  placed.page = 4;
  placed.x = 10;
  placed.y = 20;
  // Copied with all its values, so the page is the one difference between the two occurrences.
  Potencial unplaced = placed;
  unplaced.page = 0;
  LoadedPotencials() = {placed, unplaced};
  ListControlDesc desc{};
  desc.item_count = 2;
  EXPECT_EQ(SelectPotentialOccurrence(0, desc), 1);
  EXPECT_EQ(SearchHit().page, 4);
  EXPECT_DOUBLE_EQ(SearchHit().y, 20);
  // Refusing an occurrence also clears the hit left by the one before: field and page become -1
  // and x becomes 0, so no old target remains to jump to.
  EXPECT_EQ(SelectPotentialOccurrence(1, desc), 0);
  EXPECT_EQ(SearchHit().field, -1);
  EXPECT_EQ(SearchHit().page, -1);
  EXPECT_DOUBLE_EQ(SearchHit().x, 0);
  // The two occurrences are still loaded; the descriptor's count alone makes row 0 invalid.
  desc.item_count = 0;
  EXPECT_EQ(SelectPotentialOccurrence(0, desc), 0) << "an empty list";
}

}  // namespace
}  // namespace schemoratest
