// Symbol groups: the name table's insert, delete and move rules around the groups in use, the
// membership bits, and the two dialogs in the editor up to the stored table, link and list links.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <standin/display_list.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "symbol_editor_fixture.h"
#include "libs/datascope/data_scope.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_groups.h"

namespace datoratest {
namespace {

using datora::GroupTableState;

// Groups 0..9 named "G0".."G9", group 5 the last with symbols, the new-group row after them.
GroupTableState TenGroups() {
  GroupTableState t;
  for (int g = 0; g < 10; ++g) snprintf(t.working.names[g], sizeof t.working.names[g], "G%i", g);
  t.counts[2] = 1;
  t.counts[5] = 3;
  t.editable = true;
  t.rows = datora::GroupRowCount(t.working, t.counts, true);
  return t;
}

std::string Names(const GroupTableState& t) {
  std::string out;
  for (int r = 0; r < t.rows; ++r) out += std::string(t.working.names[r]) + ",";
  return out;
}

TEST(SymbolGroupTable, InsertOnlyAfterTheLastUsedGroup) {
  GroupTableState t = TenGroups();
  ASSERT_EQ(t.rows, 11);
  t.current = 5;
  EXPECT_FALSE(datora::InsertGroupRow(t));
  t.current = 6;
  ASSERT_TRUE(datora::InsertGroupRow(t));
  EXPECT_EQ(Names(t), "G0,G1,G2,G3,G4,G5,<Insert>,G6,G7,G8,G9,,");
  EXPECT_FALSE(datora::InsertGroupRow(t)) << "one placeholder at a time";
}

TEST(SymbolGroupTable, DeleteKeepsTheGroupsInUseAndMoveStaysAfterThem) {
  GroupTableState t = TenGroups();
  t.current = 8;
  ASSERT_TRUE(datora::DeleteGroupRows(t, {3, 7, 8}));
  EXPECT_EQ(Names(t), "G0,G1,G2,G3,G4,G5,G6,G9,,");
  EXPECT_EQ(t.current, 7) << "moved up with the rows above it";
  EXPECT_FALSE(datora::DeleteGroupRows(t, {4})) << "before the last used group";
  t.current = 6;
  EXPECT_FALSE(datora::MoveGroupRow(t, 4));
  ASSERT_TRUE(datora::MoveGroupRow(t, 8)) << "a drop on the new-group row takes the row before it";
  EXPECT_EQ(Names(t), "G0,G1,G2,G3,G4,G5,G9,G6,,");
  EXPECT_EQ(t.current, 7);
}

TEST(SymbolGroupTable, MembershipBitsBySlot) {
  uint32_t mask[2] = {0, 0};
  datora::SetGroupMembership(mask, 33, 2);
  EXPECT_EQ(mask[1], 2u) << "group 33 is bit 1 of the second word";
  datora::SetGroupMembership(mask, 33, 0);
  EXPECT_EQ(mask[1], 0u);
  datora::SetGroupMembership(mask, 0, 0);
  datora::SetGroupMembership(mask, 64, 2);
  datora::SetGroupMembership(mask, 0, 1);
  EXPECT_EQ(mask[0], 0u);
  EXPECT_EQ(mask[1], 0u);
}

// The rows of both group lists: the text and the colours of each kind of row.
TEST(SymbolGroupRows, EachRowShowsItsNameOrStandInAndItsStateColours) {
  datora::GroupNames names;
  strcpy(names.names[0], "Rel\xe9k");
  int16_t counts[datora::kGroupSlots] = {};
  counts[0] = 2;
  uint32_t mask[2] = {1, 0};
  struct Case {
    const char* what;
    int row;
    UINT state;
    ULONG_PTR data;
    bool assignment;
    COLORREF back;
    COLORREF text;
    std::string shown;
  };
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const Case cases[] = {
      {"a group with symbols", 0, 0, 0, false, RGB(186, 255, 186), RGB(0, 0, 0), "Rel\xe9k (2)"},
      {"an unnamed group", 1, 0, 1, false, window, RGB(0, 0, 0), "(2.) ???"},
      {"the new-group row", 2, 0, 2, false, RGB(196, 196, 196), RGB(0, 0, 0), "<\xdaj csoport>..."},
      {"the new-group row selected", 2, ODS_SELECTED, 2, false, RGB(0, 0, 196), RGB(255, 127, 127), "<\xdaj csoport>..."},
      {"the current group selected", 1, ODS_SELECTED, 1, false, RGB(127, 127, 127), RGB(255, 255, 255), "(2.) ???"},
      {"a selected row with the focus", 0, ODS_SELECTED | ODS_FOCUS, 0, false, RGB(0, 0, 127), RGB(255, 255, 255), "Rel\xe9k (2)"},
      {"the empty list's row", 0, 0, 32000, false, RGB(192, 192, 192), RGB(255, 0, 0), "Nincsenek szimb\xf3lum csoportok!!!...."},
      {"an assigned row: its name", 0, 0, 0, true, RGB(186, 255, 186), RGB(0, 0, 0), "Rel\xe9k"},
  };
  HDC dc = CreateCompatibleDC(nullptr);
  for (const Case& c : cases) {
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 300, 20);
    HGDIOBJ kept = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item = {};
    item.hDC = dc;
    item.rcItem = {0, 0, 300, 20};
    item.itemID = static_cast<UINT>(c.row);
    item.itemState = c.state;
    item.itemData = c.data;
    datora::GroupRowLook look;
    look.names = &names;
    look.counts = counts;
    look.rows = 3;
    look.current = 1;
    look.editable = true;
    if (c.assignment) look.mask = mask;
    datora::DrawGroupRow(&item, look);
    SelectObject(dc, kept);
    const standin::gdi::DisplayList drawn = standin::gdi::BitmapPainting(bitmap);
    ASSERT_FALSE(drawn.ops.empty()) << c.what;
    EXPECT_EQ(drawn.ops[0].call, standin::gdi::Call::FillRect) << c.what;
    EXPECT_EQ(drawn.ops[0].brush.color, c.back) << c.what;
    bool texted = false;
    for (const standin::gdi::DrawOp& op : drawn.ops)
      if (op.call == standin::gdi::Call::DrawText && op.text == c.shown) {
        texted = true;
        EXPECT_EQ(op.textColor, c.text) << c.what;
      }
    EXPECT_TRUE(texted) << c.what;
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
}

class SymbolGroupEditorTest : public SymbolEditorFixture {
 public:
  void RunCircuit(std::vector<std::function<void()>> steps) { RunEditor(2, std::move(steps)); }
  std::string Segment(int level, int element, int segment) {
    std::vector<char> buffer(4000);
    int length = 0;
    if (DataBaseSegmensRead(4, level, element, segment, buffer.data(), static_cast<int>(buffer.size()), &length) < 0) return "";
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
};

TEST_F(SymbolGroupEditorTest, ASymbolIsPutIntoANewGroupAndTheTableLinkAndListLinksAreStored) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  using standin::ui::ClickOn;
  using standin::ui::PickRow;
  int icons = 0;
  size_t tipsBefore = 0;
  std::vector<std::pair<int, int>> tips;
  RunCircuit({[&] {
    NewSymbol("Egy");
    NewSymbol("Kett\xf5");
    standin::ui::AnswerNextDialog("SzimbolToGroupBox", IDOK,
                                  {standin::ui::RunCode([&](HWND d) {
                                     for (int id : {13766, 13767})
                                       icons += SendDlgItemMessageA(d, id, BM_GETIMAGE, IMAGE_ICON, 0) != 0;
                                   }),
                                   ClickOn(1614), PickRow(1615, 0), ClickOn(20001)});
    standin::ui::AnswerNextDialog("SzimbolGroupBox", IDOK, {standin::ui::TypeText(1614, "Rel\xe9k")});
    tipsBefore = hubrix_double::CallsOf("SetToolTipWindow").size();
    SendMessageA(datora::Editor().window, WM_COMMAND, 1643, 0);
    for (size_t i = tipsBefore; i < hubrix_double::CallsOf("SetToolTipWindow").size(); ++i) {
      const hubrix_double::Call c = hubrix_double::CallsOf("SetToolTipWindow")[i];
      tips.emplace_back(static_cast<int>(c.numbers[2]), static_cast<int>(c.numbers[3]));
    }
  }});
  EXPECT_EQ(icons, 2) << "the paging buttons show their icons";
  EXPECT_EQ(tips, (std::vector<std::pair<int, int>>{{13766, 1320}, {13767, 1321}}));
  ASSERT_GE(OpenMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", 2, "Radadevo", common::kCircuitSymbolSignature, 0), 0);
  const std::string table = Segment(0, 1, 3);
  const std::string link = Segment(1, 2, 3);
  const std::string links = Segment(0, 1, 4);
  DataBaseUnitClose(4);
  ASSERT_EQ(table.size(), 36u) << "one named slot";
  EXPECT_EQ(std::string(table.c_str()), "Rel\xe9k");
  ASSERT_EQ(link.size(), 10u);
  EXPECT_EQ(link[0], 1) << "group 0 of the second symbol";
  ASSERT_EQ(links.size(), 16u) << "8 bytes per list entry";
  EXPECT_EQ(links[0], 0);
  EXPECT_EQ(links[8], 1);
}

// Rows of the name list dragged with the mouse: onto another row the name moves there, outside
// the list the selected rows go.
TEST_F(SymbolGroupEditorTest, ANameDraggedOntoAnotherRowMovesAndDroppedOutsideTheListGoes) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  using standin::ui::ClickOn;
  using standin::ui::PickRow;
  using standin::ui::RunCode;
  using standin::ui::TypeText;
  // The list's drag begun on a row, the mouse moved over the target row (or not at all) and let go.
  const auto drag = [](int row, int toRow, bool outside) {
    return RunCode([=](HWND dialog) {
      HWND list = GetDlgItem(dialog, 1615);
      NMLISTVIEW begin;
      memset(&begin, 0, sizeof begin);
      begin.hdr.hwndFrom = list;
      begin.hdr.idFrom = 1615;
      begin.hdr.code = LVN_BEGINDRAG;
      begin.iItem = row;
      SendMessageA(dialog, WM_NOTIFY, 1615, reinterpret_cast<LPARAM>(&begin));
      RECT to{};
      to.left = LVIR_BOUNDS;
      SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(toRow), reinterpret_cast<LPARAM>(&to));
      POINT at{to.left + 4, (to.top + to.bottom) / 2};
      MapWindowPoints(list, dialog, &at, 1);
      if (!outside) SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
      SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    });
  };
  std::vector<std::string> after;
  RunCircuit({[&] {
    NewSymbol("Egy");
    standin::ui::AnswerNextDialog("SzimbolToGroupBox", IDCANCEL, {ClickOn(1614)});
    standin::ui::AnswerNextDialog(
        "SzimbolGroupBox", IDCANCEL,
        {TypeText(1614, "A"), PickRow(1615, 1), TypeText(1614, "B"), PickRow(1615, 2), TypeText(1614, "C"),
         PickRow(1615, 0), drag(0, 2, false), RunCode([&](HWND) {
           for (int g = 0; g < 3; ++g) after.emplace_back(datora::GroupTable().working.names[g]);
         }),
         PickRow(1615, 1), drag(1, 1, true), RunCode([&](HWND) {
           for (int g = 0; g < 3; ++g) after.emplace_back(datora::GroupTable().working.names[g]);
         })});
    SendMessageA(datora::Editor().window, WM_COMMAND, 1643, 0);
  }});
  EXPECT_EQ(after, (std::vector<std::string>{"B", "C", "A", "B", "A", ""}));
}

TEST_F(SymbolGroupEditorTest, AReadOnlyStoreBeepsOnAddAndAFailedTableWriteKeepsTheDialogAndTheOldTable) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  using standin::ui::ClickOn;
  using standin::ui::RunCode;
  int beeps = -1;
  bool stillOpen = false;
  std::string tableInMemory = "x";
  RunCircuit({[&] {
    NewSymbol("Egy");
    // The store open for reading only: the table write fails.
    DataBaseUnitClose(4);
    ASSERT_GE(OpenMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", 2, "Radadevo", common::kCircuitSymbolSignature, 0), 0);
    standin::ui::AnswerNextDialog("SzimbolToGroupBox", IDCANCEL, {ClickOn(1614)});
    standin::ui::AnswerNextDialog("SzimbolGroupBox", IDCANCEL,
                                  {standin::ui::TypeText(1614, "Rel\xe9k"), ClickOn(IDOK), RunCode([&](HWND dialog) {
                                     stillOpen = IsWindow(dialog) && IsWindowVisible(dialog);
                                     tableInMemory = reinterpret_cast<const char*>(common::MasterData().groupTable);
                                   })});
    standin::ui::AnswerNextBox(IDOK);
    SendMessageA(datora::Editor().window, WM_COMMAND, 1643, 0);
    datora::SetSymbolEditPermission(0);
    standin::ui::AnswerNextDialog("SzimbolToGroupBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                    const int before = Beeps();
                                    SendMessageA(dialog, WM_COMMAND, 20001, 0);
                                    beeps = Beeps() - before;
                                  })});
    SendMessageA(datora::Editor().window, WM_COMMAND, 1643, 0);
  }});
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(tableInMemory, "") << "the old (empty) table stays";
  EXPECT_EQ(beeps, 1);
}

// A click in a row's check box adds symbol 5 to group 33 (bit 1 of the second word); paging to
// the previous symbol writes the change first and rebuilds the list's links.
TEST_F(SymbolGroupEditorTest, AClickInTheCheckBoxAddsTheSymbolAndPagingWritesItFirst) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  int currentAfterPaging = 0;
  RunCircuit({[&] {
    for (const char* name : {"A", "B", "C", "D", "E"}) NewSymbol(name);
    datora::SymbolEditorState& e = datora::Editor();
    common::MasterDataState& md = common::MasterData();
    memset(md.groupTable, 0, sizeof md.groupTable);
    strcpy(reinterpret_cast<char*>(md.groupTable) + 33 * 36, "G33");
    ASSERT_GE(WriteSymbolGroupTable(e.unit, e.kind), 0);
    ASSERT_EQ(e.choice.number, 5);
    standin::ui::AnswerNextDialog("SzimbolToGroupBox", IDCANCEL,
                                  {standin::ui::PickRow(1615, 33), standin::ui::ClickOn(13766)});
    Command(1643);
    currentAfterPaging = e.choice.number;
  }});
  EXPECT_EQ(currentAfterPaging, 4);
  ASSERT_GE(OpenMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", 2, "Radadevo", common::kCircuitSymbolSignature, 0), 0);
  const std::string link = Segment(1, 5, 3);
  const std::string links = Segment(0, 1, 4);
  DataBaseUnitClose(4);
  ASSERT_EQ(link.size(), 10u);
  uint32_t words[2] = {};
  memcpy(words, link.data(), sizeof words);
  EXPECT_EQ(words[0], 0u);
  EXPECT_EQ(words[1], 2u) << "group 33";
  ASSERT_EQ(links.size(), 40u) << "8 bytes for each of the five symbols";
  memcpy(words, links.data() + 32, sizeof words);
  EXPECT_EQ(words[1], 2u);
}

}  // namespace
}  // namespace datoratest
