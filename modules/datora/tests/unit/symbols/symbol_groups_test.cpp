// Symbol groups: the name table's insert, delete and move rules around the groups in use, the
// membership bits, and the two dialogs in the editor up to the stored table, link and list links.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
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
  const auto drag = [](int row, int toRow, bool outside) {
    return RunCode([=](HWND dialog) {
      HWND list = GetDlgItem(dialog, 1615);
      RECT from{}, to{};
      SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&from));
      SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(toRow), reinterpret_cast<LPARAM>(&to));
      RECT client{};
      GetClientRect(list, &client);
      const LPARAM press = MAKELPARAM(from.left + 4, from.top + 2);
      const LPARAM drop = outside ? MAKELPARAM(client.right + 40, client.bottom + 40) : MAKELPARAM(to.left + 4, to.top + 2);
      SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, press);
      SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, drop);
      SendMessageA(list, WM_LBUTTONUP, 0, drop);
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
         drag(1, 1, true), RunCode([&](HWND) {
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

}  // namespace
}  // namespace datoratest
