// The terminal construction-state dialog played as a user does, over strips X1 and X3 of place 1:
// the scopes and the inactive positions in the list, the set on a selection that holds an inactive
// position, the repaint-marked terminal under every show filter, the texts of the label and the
// count columns; and the opening without the field's connection file.
#include <commctrl.h>
#include <tabulon_testing.h>

#include <string>
#include <vector>

#include <standin/ui_script.h>

#include "coststates/terminal_states.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "records/project_settings_record.h"
#include "terminal_state_marks_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

class TerminalStatesDialog : public TerminalStateMarks {
 protected:
  void SetUp() override {
    TerminalStateMarks::SetUp();
    TerminalCostScopePlace() = 0;
    place.place_number = 1;  // a numbered place: the dialog loads its strips
    place.field_number = 1;
    TerminalConnectRecord inactive = Drawn(0, {2});
    inactive.kind = 0;
    // X1: an existing terminal, a new one with the repaint mark, an inactive position, a used one.
    StoreStrip(1, {Drawn(1, {2}), Drawn(0, {2}, true), inactive, Drawn(2, {3})});
    StoreStrip(3, {Drawn(0, {2}), Drawn(0, {2})});
    // The dialog opens the list units itself.
    DataBaseUnitClose(10);
    DataBaseUnitClose(13);
  }
  void TearDown() override {
    TerminalCostScopePlace() = 0;
    TerminalStateMarks::TearDown();
  }
  static int Listed(HWND dialog) { return ListView_GetItemCount(GetDlgItem(dialog, 1651)); }
  // The new state of position t of X1 while the dialog holds its data.
  static int NewState(int t) { return TerminalCostTerminals().slots[0].strips[0].newState[static_cast<size_t>(t)]; }
};

TEST_F(TerminalStatesDialog, TheScopesAndTheInactivePositionsNarrowTheListAndASetLeavesTheInactiveOnes) {
  std::vector<int> listed;
  int beeps = 0, newStates[4] = {};
  std::string status;
  const auto count = [&](HWND d) { listed.push_back(Listed(d)); };
  AnswerNextDialog(
      "TerminalKoltsegKodDlgBox", 2,
      {RunCode(count),            // scope 1: both strips of place 1, the inactive position too
       ClickOn(32106), RunCode(count),  // scope 2: X1 alone
       ClickOn(32122), RunCode(count),  // without inactive positions
       ClickOn(32122), RunCode(count),
       ClickOn(32102), RunCode(count),  // existing terminals hidden; the marked one stays
       ClickOn(32102), PickRow(10410, 3),
       // Rows 2 (the inactive position) and 3 selected, then set.
       RunCode([&](HWND d) {
         HWND list = GetDlgItem(d, 1651);
         ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
         ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
         ListView_SetItemState(list, 3, LVIS_SELECTED, LVIS_SELECTED);
         beeps = CountLogged("MessageBeep");
       }),
       ClickOn(1828), RunCode([&](HWND d) {
         beeps = CountLogged("MessageBeep") - beeps;
         for (int t = 0; t < 4; ++t) newStates[t] = NewState(t);
         char text[256] = {0};
         GetDlgItemTextA(d, 1670, text, sizeof text);
         status = text;
       })});
  OpenTerminalCostCodeDialog();
  EXPECT_EQ(listed, (std::vector<int>{6, 4, 3, 4, 3}));
  EXPECT_EQ(beeps, 1) << "once for the inactive position";
  EXPECT_EQ(newStates[2], 0) << "the inactive position is left";
  EXPECT_EQ(newStates[3], 3);
  EXPECT_EQ(newStates[0], 1);
  // Three real terminals in X1, six in the place; the status line counts them all, and the
  // changed ones: terminal 4 and the repaint-marked terminal 2.
  EXPECT_NE(status.find(": 5: ["), std::string::npos) << status;
  EXPECT_NE(status.find(": 2 ["), std::string::npos) << status;
  EXPECT_EQ(TerminalCostTerminals().slots[0].placeNumber, 0) << "the data go with the dialog";
}

TEST_F(TerminalStatesDialog, TheLabelAndTheCountColumnsReadAsTheListsShowThem) {
  TerminalConnectRecord levels = Drawn(0, {2, 0, 6});  // three entries, the second without a page
  ASSERT_EQ(OpenConectionFile(0, 0), -1);
  ASSERT_EQ(OpenConectPointFile(), -1);
  StoreStrip(2, {Drawn(0, {2}), levels});
  place.strip_number_offsets[1] = 10;
  snprintf(place.rail_signs[1], sizeof place.rail_signs[1], "X2");
  ProjectSettingsRecord& s = *Settings();
  const char separator = s.level_separator, letter = s.level_first_letter;
  s.level_separator = 0;  // below 33: "/"
  s.level_first_letter = 'p';
  TerminalCostData& data = TerminalCostTerminals();
  LoadTerminalCostPlace(data.slots[0], 0);
  data.slots[0].strips[0].newState[3] = 4;
  CountTerminalCostStates(data);
  EXPECT_EQ(TerminalCostLabel(0, 1, 0), "-X2:11") << "the strip's first number + position + 1";
  EXPECT_EQ(TerminalCostLabel(0, 1, 1), "-X2:12/pr") << "a letter for each entry with a page";
  EXPECT_EQ(TerminalPlaceCountText(0), "(7/2)") << "terminal 4 changed, terminal 2 marked";
  EXPECT_NE(TerminalStripCountText(0, 0).find(" (3 "), std::string::npos);
  EXPECT_EQ(TerminalStripCountText(0, 4), "") << "a strip that is not loaded";
  EXPECT_TRUE(TerminalItemIdValid(TerminalItemId(0, 1, 1)));
  EXPECT_FALSE(TerminalItemIdValid(TerminalItemId(0, 1, 2))) << "past the strip's count";
  EXPECT_FALSE(TerminalItemIdValid(TerminalItemId(0, 4, 0))) << "a strip that is not loaded";
  EXPECT_FALSE(TerminalItemIdValid(TerminalItemId(0, 1, 1) & ~1u)) << "bit 0 clear";
  EXPECT_FALSE(TerminalItemIdValid(TerminalItemId(255, 0, 0))) << "place index 255";
  s.level_separator = separator;
  s.level_first_letter = letter;
}

TEST_F(TerminalStatesDialog, WithoutTheConnectionFileTheDialogDoesNotOpenAndNoUnitStaysOpen) {
  ASSERT_EQ(DeleteFileA((FieldFolder(1) + "\\Conection.Inf").c_str()), TRUE);
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  standin::ui::ClearEvents();
  OpenTerminalCostCodeDialog();
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitOpen", 10), 0) << "the wire unit is never opened";
  tabulon::testing::SetCallLogging(false);
  EXPECT_LT(DataBaseUnitCloseOpen(13), 0) << "the connection unit is not open";
  for (const standin::ui::Event& e : standin::ui::Events())
    EXPECT_NE(e.name, "TerminalKoltsegKodDlgBox") << "the dialog does not appear";
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u) << "the opener reports the missing file";
  EXPECT_EQ(asked[0].numbers.at(2), 303);
}

}  // namespace
}  // namespace schemoratest
