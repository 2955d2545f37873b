// The cell potential editor with its sign dialog, scripted: the question when both wire ends lie
// in one mounting place, the record filled from the net, the AC number proposed from the
// sub-group, a new sign written with its net's name rule, the net renamed with its only
// potential, and the sign dialog's OK through "PotencialSignSave" (marks taken over, Cancel
// keeping the sign dialog open, button 7 without the apply-to-marked flag).
#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include <testsupport/potential_fixture.h>
#include "potentials/cell_potential_editor.h"
#include "potentials/sign_dialog_state.h"

namespace {

using namespace schemora;
using testsupport::PotentialFixture;
namespace ui = standin::ui;

// Calls EditCellPotencial on one cell of a horizontal wire and judges it by its return value, the
// rows in the database and the cell's entries in the planes. The dialogs are answered from a
// queue, so a test scripts every answer before the call and looks at the editor's shared state
// from code that runs while a dialog is open. SetUp lays the wire without a net, and a test that
// needs one adds it with WireOfNet. TearDown turns a scripted step that failed into a test
// failure.
constexpr int kColumn = 30, kRow = 10;

class CellPotentialEditor : public PotentialFixture {
 protected:
  void SetUp() override {
    PotentialFixture::SetUp();
    LoadModuleResources();
    ui::SetStrict(true);
    ui::ClearFailures();
    ui::ClearQueue();
    ui::ClearEvents();
    // The editor state and the working record are shared by all tests of the process. Without this
    // reset a modeValue or lastValues left by one test would shape what the next dialog opens
    // with.
    SignEditor() = SignEditorState();
    memset(&WorkingSignRecord(), 0, sizeof(PotencialSignRecord));
    // Each flagged cell leads to its right neighbour, so columns 20 to 39 make a wire that ends at
    // column 40, where WireOfNet puts its second point.
    for (int c = 20; c < 40; ++c) Kieg(c, kRow) |= 2;
  }
  // The net of the wire: wire points at both ends of row 10's wire.
  static void WireOfNet(int net, const char* name = "NET") {
    Exec("INSERT INTO POT_EQUAL (ID, NAME, MAIN_GROUP_ID) VALUES (" + std::to_string(net) + ", '" + name + "', 1)");
    // The points must lie exactly on the wire's ends: columns 20 and 40 give x = 100 and 200, and
    // row 10 gives y = (49 - 10) * 5 = 195.
    for (int c : {20, 40})
      Exec("INSERT INTO POT_WIRE_POINT (POS_FIELD, POS_PAGE, POS_X, POS_Y, POT_EQUAL_ID) VALUES (3, 12, " +
           std::to_string(c * 5) + ", 195, " + std::to_string(net) + ")");
  }
  // A dialog answer after a look at the editor's state.
  static void AnswerSignDialog(INT_PTR button, std::function<void(HWND)> look = nullptr,
                               std::vector<ui::ControlAction> more = {}) {
    std::vector<ui::ControlAction> actions;
    // The look comes before the other steps, so it sees the dialog as the editor filled it, before
    // any typed text. An empty function is skipped.
    if (look) actions.push_back(ui::RunCode(look));
    for (auto& a : more) actions.push_back(a);
    ui::AnswerNextDialog("PotencialSignSet", button, actions);
  }
  void TearDown() override {
    // Every scripted step was possible and nothing unscripted came up.
    for (const std::string& f : ui::Failures()) ADD_FAILURE() << f;
    ui::ClearFailures();
    PotentialFixture::TearDown();
  }
  // Searches the events since SetUp, so with several editor calls in one test it covers all of
  // them.
  static bool Shown(const char* name) {
    for (const ui::Event& e : ui::Events())
      if (e.kind == ui::StepKind::Dialog && e.name == name) return true;
    return false;
  }
};

// The wire has no net and no sign dialog is scripted. The editor must hand back the outcome of the
// question alone: answer 2 gives 7 and answer 7 gives 0.
TEST_F(CellPotentialEditor, BothEndsInOnePlaceAskFirst) {
  settings.mode_word |= 0x400;
  system.system_messages = 1;
  SignEditor().modeValue = 1;
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 7);
  hubrix_double::SetResult("StrovanBoxQuestion", 7);
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 0);
  EXPECT_FALSE(Shown("PotencialSignSet"));
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").back().numbers[2], 283);
}

TEST_F(CellPotentialEditor, ANewSignOnANetStartsFromItsFirstPotentialWithTheNetsName) {
  WireOfNet(5);
  // "A" is inserted first but carries state 8, so the editor has to pass it over and start from
  // "B".
  AddPotencial("A", 5, 8);
  AddPotencial("B", 5, 0);
  PotencialSignRecord seen{};
  int mode = 0;
  AnswerSignDialog(IDCANCEL, [&](HWND) {
    seen = SignEditor().opening;
    // The id is read from the working record, not from the opening values: -1 says that the new
    // sign has no row yet, and the unchanged row count shows that Cancel wrote none.
    seen.id = WorkingSignRecord().id;
    mode = SignEditor().mode;
  });
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 2);
  EXPECT_STREQ(seen.name, "B");
  EXPECT_EQ(seen.id, -1);
  EXPECT_EQ(mode, kEditorFromNet);
  EXPECT_EQ(Count("POT_POTENTIAL"), 2);
}

TEST_F(CellPotentialEditor, WithoutANetTheFirstSignStartsFromNothing) {
  PotencialSignRecord seen{};
  AnswerSignDialog(IDCANCEL, [&](HWND) { seen = SignEditor().opening; });
  EditCellPotencial(mainWindow, kColumn, kRow);
  EXPECT_STREQ(seen.name, "???");
  EXPECT_EQ(seen.mainGroup, 1);
  EXPECT_EQ(seen.acGroup, 1);
}

TEST_F(CellPotentialEditor, TheAcNumberIsLimitedByTheSubGroup) {
  for (int delta : {4, 0}) {
    // Clears the sub-group of the previous pass, so that ID 90 names just the row with the current
    // IDELTA.
    Exec("DELETE FROM POT_SUB_GROUP WHERE ID=90");
    Exec("INSERT INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (90, 'S', 1, 1, " +
         std::to_string(delta) + ")");
    const int id = AddPotencial("L9");
    Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=1, SUB_GROUP_ID=90, ALPHABETIC_ID=1, NUMBER=9 WHERE ID=" +
         std::to_string(id));
    Sign(kColumn, kRow, id);
    int acNumber = -1;
    AnswerSignDialog(IDCANCEL, [&](HWND) { acNumber = WorkingSignRecord().acNumber; });
    EditCellPotencial(mainWindow, kColumn, kRow);
    // The stored NUMBER 9 is too high in both passes. The expected values match IFIRST + IDELTA: 1
    // + 4 = 5 and 1 + 0 = 1.
    EXPECT_EQ(acNumber, delta == 4 ? 5 : 1) << "IDELTA " << delta;
  }
}

TEST_F(CellPotentialEditor, ConfirmingANewUniqueSignWritesItsRowAndTheCell) {
  // Row 3 of the list ends up as main group 4 in the written row, and the text typed into control
  // 105 as its NAME.
  AnswerSignDialog(IDOK, nullptr, {ui::PickRow(1651, 3), ui::TypeText(105, "N7")});
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 1);
  const int id = static_cast<int>(Term(kColumn, kRow));
  ASSERT_GT(id, 0);
  EXPECT_TRUE(Kieg(kColumn, kRow) & (1u << 5));
  EXPECT_EQ(host->logical_page_state, 2);
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), "N7");
  EXPECT_EQ(Int("SELECT MAIN_GROUP_ID FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), 4);
  EXPECT_EQ(Real("SELECT POS_Y FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), 195);
  EXPECT_FALSE(Shown("PotencialSignSave")) << "no net: nothing to offer";
  EXPECT_TRUE(SignEditor().lastValues);
}

// No answer is scripted for the save list, because a net with no other potential has nothing to
// offer. State bit 8 stays clear since sign and net end with the same name.
TEST_F(CellPotentialEditor, ConfirmingTheNetsOnlyPotentialUnderANewNameRenamesTheNet) {
  WireOfNet(5, "OLD");
  const int id = AddPotencial("OLD", 5);
  Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=4");
  Sign(kColumn, kRow, id);
  AnswerSignDialog(IDOK, nullptr, {ui::TypeText(105, "NEW")});
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 1);
  EXPECT_EQ(Text("SELECT NAME FROM POT_EQUAL WHERE ID=5"), "NEW");
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), "NEW");
  EXPECT_EQ(Int("SELECT STATE & 8 FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), 0);
}

TEST_F(CellPotentialEditor, ANewNameOnANetOfOtherSignsOffersThemAndTakesTheMarkedOnesAlong) {
  WireOfNet(5, "OLD");
  const int other = AddPotencial("OLD", 5);
  const int kept = AddPotencial("OLD", 5);
  Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=4");
  // The save list offers both marked; the user unmarks the second (Delete on its row would do the
  // same) and confirms.
  bool okBeforeAndAfter[2] = {false, false};
  // The sign dialog is queued first although the save list closes before it: the list comes up
  // from within the sign dialog's OK.
  AnswerSignDialog(IDOK, nullptr, {ui::TypeText(105, "NEW")});
  ui::AnswerNextDialog("PotencialSignSave", IDOK, {ui::RunCode([&](HWND d) {
                         okBeforeAndAfter[0] = IsWindowEnabled(GetDlgItem(d, IDOK));
                         SendMessageA(d, WM_COMMAND, 32105, 0);  // every mark taken away
                         okBeforeAndAfter[1] = IsWindowEnabled(GetDlgItem(d, IDOK));
                         SendMessageA(d, WM_COMMAND, 32104, 0);  // all marked again
                         // Rows count from 0, so this takes the mark from the second row, "kept".
                         // Row 0, "other", stays marked and is renamed.
                         SetPotencialListMark(SignEditor().saveList, 1, true, false);
                       })});
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 1);
  EXPECT_TRUE(Shown("PotencialSignSave"));
  EXPECT_TRUE(okBeforeAndAfter[0]);
  EXPECT_FALSE(okBeforeAndAfter[1]) << "OK needs a marked row";
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(other)), "NEW");
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(kept)), "OLD");
  EXPECT_EQ(Text("SELECT NAME FROM POT_EQUAL WHERE ID=5"), "NEW");
  EXPECT_EQ(Count("POT_POTENTIAL"), 3);
}

TEST_F(CellPotentialEditor, CancelOfTheSaveListKeepsTheSignDialogAndButton7ClosesWithoutTakingTheMarks) {
  WireOfNet(5, "OLD");
  const int other = AddPotencial("OLD", 5);
  Exec("UPDATE POT_POTENTIAL SET MAIN_GROUP_ID=4");
  bool stillOpen = false;
  // Both presses of OK are steps of the list, so that the look at the window falls between them:
  // the first meets the save list's Cancel, the second its button 7.
  AnswerSignDialog(0, nullptr,
                   {ui::TypeText(105, "NEW"), ui::ClickOn(IDOK), ui::RunCode([&](HWND d) {
                      stillOpen = IsWindow(d) && IsWindowVisible(d);
                    }),
                    ui::ClickOn(IDOK)});
  ui::AnswerNextDialog("PotencialSignSave", IDCANCEL);
  ui::AnswerNextDialog("PotencialSignSave", 7);
  EXPECT_EQ(EditCellPotencial(mainWindow, kColumn, kRow), 1);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(Text("SELECT NAME FROM POT_POTENTIAL WHERE ID=" + std::to_string(other)), "OLD")
      << "button 7: the marks are not applied";
  // The new name stays with the new sign alone, which is why that sign carries state bit 8 below.
  EXPECT_EQ(Text("SELECT NAME FROM POT_EQUAL WHERE ID=5"), "OLD");
  const int id = static_cast<int>(Term(kColumn, kRow));
  EXPECT_EQ(Int("SELECT STATE & 8 FROM POT_POTENTIAL WHERE ID=" + std::to_string(id)), 8)
      << "its name differs from the net's";
}

}  // namespace
