// The cable set dialog's data side: its filters, the user's field, number and letter choices of
// the copied cables with their undo and the choices saved at opening, the next free number and
// the break letter checked against the cables that hold it.
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "cable_set_fixture.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_number_break.h"
#include "planappend/cable_set_choices.h"

namespace schemoratest {
namespace {

using namespace schemora;

using CableSetChoicesTest = CableSetFixture;

TEST_F(CableSetChoicesTest, TheFiltersShowCablesByPlacesFieldAndOrigin) {
  // Target cables come first, then the copies, each as number and two places. The cases below
  // treat the cables between places 1 and 2 as inside the field and those between 1 and 3 as
  // leaving it.
  Build({{1, 1, 2}, {2, 1, 3}}, {{7, 1, 2}, {8, 1, 3}});
  // placeMode 0 takes all places, 1 the first place only, 2 the pair of places. fieldMode 0 takes
  // all fields, 1 the open one, 2 the chosen one. In the expected text H is a header row, T a
  // target's cable and C a copy, the latter named by its source number.
  struct Case {
    const char* what;
    uint8_t placeMode;
    int first, second;
    bool inside, leaving;
    uint8_t fieldMode, chosen;
    bool existing, copied;
    const char* shown;
  };
  const Case cases[] = {
      {"everything", 0, 0, 0, true, true, 0, 0, true, true, "H T1 T2 C7 C8"},
      {"only cables leaving the field", 0, 0, 0, false, true, 0, 0, true, true, "H T2 C8"},
      {"only cables inside it", 0, 0, 0, true, false, 0, 0, true, true, "H T1 C7"},
      {"one place", 1, 3, 0, true, true, 0, 0, true, true, "H T2 C8"},
      {"between two places either way", 2, 3, 1, true, true, 0, 0, true, true, "H T2 C8"},
      {"between two places no cable joins", 2, 2, 3, true, true, 0, 0, true, true, "H"},
      {"the open field hides the headers", 0, 0, 0, true, true, 1, 0, true, true, "T1 T2 C7 C8"},
      {"a chosen field without cables", 0, 0, 0, true, true, 2, 3, true, true, ""},
      {"the chosen open field", 0, 0, 0, true, true, 2, 1, true, true, "T1 T2 C7 C8"},
      {"only the copies", 0, 0, 0, true, true, 0, 0, false, true, "H C7 C8"},
      {"only the existing cables", 0, 0, 0, true, true, 0, 0, true, false, "H T1 T2"},
  };
  for (const Case& c : cases) {
    // A reference to the dialog's shared view. Each case sets every filter tested here, so nothing
    // is carried over from the case before, and no rebuild is needed: the filters act on the
    // finished set list.
    CableSetView& v = CableSetDialog();
    v.placeMode = c.placeMode;
    v.firstPlace = c.first;
    v.secondPlace = c.second;
    v.insideField = c.inside;
    v.leavingField = c.leaving;
    v.fieldMode = c.fieldMode;
    v.chosenField = c.chosen;
    v.existing = c.existing;
    v.copied = c.copied;
    EXPECT_EQ(Shown(), c.shown) << c.what;
  }
}

TEST_F(CableSetChoicesTest, APairOfFilterBoxesNeverHidesAllCables) {
  // Both pairs are listed in both directions, so each of the four boxes is once the first to be
  // turned off.
  const std::pair<int, int> pairs[] = {{kCableSetInsideField, kCableSetLeavingField},
                                       {kCableSetLeavingField, kCableSetInsideField},
                                       {kCableSetExisting, kCableSetCopied},
                                       {kCableSetCopied, kCableSetExisting}};
  // The last branch answers for any other id, so the helper is valid only for the four filter
  // boxes.
  auto box = [](int id) {
    const CableSetView& v = CableSetDialog();
    return id == kCableSetInsideField ? v.insideField : id == kCableSetLeavingField ? v.leavingField
                                                       : id == kCableSetExisting    ? v.existing
                                                                                    : v.copied;
  };
  for (const auto& [one, partner] : pairs) {
    // Each round ends with one box off, so the next has to begin from the default view.
    CableSetDialog() = CableSetView();
    SetCableSetFilterBox(one, false);
    EXPECT_FALSE(box(one)) << one;
    EXPECT_TRUE(box(partner)) << one;
    SetCableSetFilterBox(partner, false);
    EXPECT_FALSE(box(partner)) << one;
    EXPECT_TRUE(box(one)) << one << ": turning the partner off turns this one on again";
  }
}

TEST_F(CableSetChoicesTest, AMoveToAnotherFieldDropsTheNumberAndLetterAndTheSavedChoicesComeBack) {
  Build({{1, 1, 2}}, {{7, 1, 2}, {8, 1, 2}});
  // The saved choices are what CableChoicesChanged compares with. This first save holds only
  // automatic choices.
  SaveCableChoices();
  EXPECT_FALSE(CableChoicesChanged());
  Choice(7).newNumber = 5;
  Choice(7).newBreakLetter = 9;
  Rebuild();
  EXPECT_TRUE(CableChoicesChanged());
  // The second save moves the basis: number 5 and letter 9 now count as unchanged, and these are
  // the values the restore at the end must bring back.
  SaveCableChoices();
  CableSetDialog().currentRow = CopyRow(7);
  // The field the cable lies in after the copy: nothing changes.
  EXPECT_FALSE(MoveSelectedCablesToField({CopyRow(7), CopyRow(8)}, 1));
  EXPECT_EQ(Choice(7).newNumber, 5);
  EXPECT_FALSE(CableChoicesChanged());
  // Another field: both copies go there, their number and letter automatic again.
  EXPECT_TRUE(MoveSelectedCablesToField({CopyRow(7), CopyRow(8), TargetRow(1)}, 3));
  for (int n : {7, 8}) {
    // The choice counts fields from 1 and uses 0 for automatic, while the set list's row counts
    // them from 0: field 3 chosen here is field 2 in the row.
    EXPECT_EQ(Choice(n).newField, 3) << n;
    EXPECT_EQ(Choice(n).newNumber, 0) << n;
    EXPECT_EQ(Choice(n).newBreakLetter, 0) << n;
    ASSERT_GE(CopyRow(n), 0) << "the set list was rebuilt";
    EXPECT_EQ(Row(CopyRow(n)).field, 2) << n;
    EXPECT_TRUE(Row(CopyRow(n)).flags & kCableFieldUserChosen) << n;
  }
  // The selection also held this row. It is passed over without failing the call, which still
  // returns true for the two copies that moved.
  EXPECT_EQ(Row(TargetRow(1)).field, 0) << "a target's cable is not moved";
  EXPECT_TRUE(CableChoicesChanged());
  RestoreCableChoices();
  EXPECT_EQ(Choice(7).newField, 0);
  EXPECT_EQ(Choice(7).newNumber, 5);
  EXPECT_EQ(Choice(7).newBreakLetter, 9);
  EXPECT_FALSE(CableChoicesChanged());
}

TEST_F(CableSetChoicesTest, UndoClearsTheAskedChoicesOfTheSelectedCopiesOrOfAll) {
  Build({{1, 1, 2}}, {{7, 1, 2}, {8, 1, 2}});
  SaveCableChoices();
  // Gives both copies all three kinds of choice, with numbers 17 and 18, so each undo below can be
  // seen to clear its own kind and leave the rest.
  auto choose = [] {
    for (int n : {7, 8}) {
      Choice(n).newField = 1;
      Choice(n).newNumber = static_cast<int16_t>(n + 10);
      Choice(n).newBreakLetter = 4;
    }
    Rebuild();
  };
  choose();
  EXPECT_FALSE(UndoCableChanges({TargetRow(1)}, kUndoCableAll)) << "a target's cable has no choices";
  // Only the number goes; the chosen field stays, because a number depends on its field and not
  // the other way round.
  EXPECT_TRUE(UndoCableChanges({CopyRow(7)}, kUndoCableNumber));
  EXPECT_EQ(Choice(7).newNumber, 0);
  EXPECT_EQ(Choice(7).newField, 1);
  EXPECT_EQ(Choice(8).newNumber, 18) << "not selected";
  // The result tells whether something was cleared, not whether the selection was valid, so
  // repeating the same undo returns false.
  EXPECT_FALSE(UndoCableChanges({CopyRow(7)}, kUndoCableNumber)) << "nothing left to undo";
  EXPECT_TRUE(UndoCableChanges({CopyRow(7)}, kUndoCableLetter));
  EXPECT_EQ(Choice(7).newBreakLetter, 0);
  // Copy 8 still has number 18 and letter 4. They were chosen for the field being given up, so
  // they go back to automatic with it.
  EXPECT_TRUE(UndoCableChanges({CopyRow(8)}, kUndoCableField));
  EXPECT_EQ(Choice(8).newField, 0);
  EXPECT_EQ(Choice(8).newNumber, 0) << "the field's undo takes the number and letter with it";
  EXPECT_EQ(Choice(8).newBreakLetter, 0);
  // The undos above cleared everything, so the choices are made anew to give the undo of all
  // cables something to do.
  choose();
  EXPECT_TRUE(UndoAllCableChanges());
  EXPECT_FALSE(CableChoicesChanged()) << "undoing every change leaves the choices of the opening";
  EXPECT_FALSE(UndoAllCableChanges());
}

TEST_F(CableSetChoicesTest, TheNextFreeNumberSkipsTheTargetsAndUserFixedCopiesOnly) {
  Build({{1, 1, 2}, {6, 1, 2}, {9, 1, 2}}, {{7, 1, 2}, {8, 1, 2}});
  int number = 0;
  CableSetDialog().currentRow = TargetRow(1);
  EXPECT_EQ(FindFreeCableNumber(1, &number), 0) << "a target's cable";
  // The search starts from copy 8's own number. Downwards 7 is held only by an automatic copy,
  // which can be given another number; upwards the target's 9 blocks and 10 is the first free one.
  CableSetDialog().currentRow = CopyRow(8);
  ASSERT_EQ(Row(CopyRow(8)).number, 8);
  ASSERT_EQ(FindFreeCableNumber(-1, &number), 1);
  EXPECT_EQ(number, 7) << "the copy with an automatic number there does not block it";
  ASSERT_EQ(FindFreeCableNumber(1, &number), 1);
  EXPECT_EQ(number, 10);
  // A number chosen by the user blocks like a target's. From 8 downwards 7 and 6 are now both
  // held, so the search ends at 5.
  Choice(7).newNumber = 7;
  Rebuild();
  // The rebuild made the set list again, so the row is looked up anew instead of keeping the old
  // index.
  CableSetDialog().currentRow = CopyRow(8);
  ASSERT_EQ(FindFreeCableNumber(-1, &number), 1);
  EXPECT_EQ(number, 5) << "the user-fixed 7 and the target's 6 block";
  // 5 and 10 are still free, but with this setting on the search gives nothing in either
  // direction.
  AppendSettings().values.cableClearFixing = 1;
  EXPECT_EQ(FindFreeCableNumber(-1, &number), 0) << "\"KabelRogzites\" on";
  EXPECT_EQ(FindFreeCableNumber(1, &number), 0);
}

TEST_F(CableSetChoicesTest, TheNumberListShowsHeldAndFreeNumbersAsTheFlagsSay) {
  std::vector<Cable> target;
  // The targets hold 1 to 1021, which leaves a single number for the copy whatever its number was
  // in the source.
  for (int n = 1; n <= 1021; ++n) target.push_back({n, 1, 2});
  Build(target, {{7, 1, 2}});
  ASSERT_EQ(Row(CopyRow(7)).number, 1022) << "the only free number";
  CableSetDialog().currentRow = CopyRow(7);
  // A start value that no check below expects, so a call that leaves it unset is noticed.
  int selected = -2;
  std::vector<int> rows = CableNumberRows(&selected);
  ASSERT_EQ(rows.size(), 1022u) << "every number held: no free number row";
  // Values from kFreeNumberRows upwards stand for free numbers, smaller ones are rows of the set
  // list. A row must stay below that offset or it would be read as a free number.
  for (int r : rows) EXPECT_LT(r, kFreeNumberRows);
  EXPECT_EQ(selected, 1021) << "the copied cable";
  CableNumberFlags().targetCables = false;
  rows = CableNumberRows(&selected);
  // Hiding the holders does not make their numbers free: the list shrinks to the copy's own row
  // instead of offering 1021 free numbers.
  EXPECT_EQ(rows, std::vector<int>{CopyRow(7)}) << "the target's cables disappear";
  EXPECT_EQ(selected, 0);
}

TEST_F(CableSetChoicesTest, TheNumberListPicksTheFirstFreeNumberAndHidesThemOnRequest) {
  Build({{1, 1, 2}, {2, 1, 2}}, {{7, 1, 2}});
  CableSetDialog().currentRow = CopyRow(7);
  int selected = -2;
  std::vector<int> rows = CableNumberRows(&selected);
  ASSERT_EQ(rows.size(), 1022u);
  EXPECT_EQ(rows[0], TargetRow(1));
  // While everything is shown, the row at index n - 1 is number n. Index 2 is number 3, the first
  // free one, and it carries the same zero-based offset; the copy with number 7 stands at index 6.
  EXPECT_EQ(rows[2], kFreeNumberRows + 2);
  EXPECT_EQ(rows[6], CopyRow(7));
  EXPECT_EQ(selected, 2);
  CableNumberFlags().freeNumbers = false;
  rows = CableNumberRows(&selected);
  EXPECT_EQ(rows, (std::vector<int>{TargetRow(1), TargetRow(2), CopyRow(7)}));
  // The same index as before but another meaning: with the free numbers hidden it is the copy's
  // own row, behind the two targets.
  EXPECT_EQ(selected, 2);
}

TEST_F(CableSetChoicesTest, AllLettersOfTheEndsHeldSelectsTheNoLetterRow) {
  std::vector<Cable> target;
  for (int l = 1; l <= 62; ++l) target.push_back({l, 1, 2, l, l});
  // The copy runs from place 2 to 1 and the targets from 1 to 2. The direction does not matter, so
  // all 62 letters count as held for it.
  Build(target, {{100, 2, 1}});
  CableSetDialog().currentRow = CopyRow(100);
  int selected = -2;
  const std::vector<int> rows = CableBreakRows(&selected);
  // Letters 1 to 62 take indexes 0 to 61, so 62 is the row for no letter.
  EXPECT_EQ(selected, 62);
  EXPECT_EQ(rows[61], TargetRow(62));
}

// Three cables between places 1 and 2: the target's with letter 1, the copies 7 (letter 2) and 8
// (the other way round, letter 3).
class CableBreakChoiceTest : public CableSetChoicesTest {
 protected:
  void SetUp() override {
    CableSetChoicesTest::SetUp();
    // The copies come without a letter of their own; 2 and 3 are given by the build, as the target
    // holds 1.
    Build({{1, 1, 2, 1}}, {{7, 1, 2}, {8, 2, 1}});
    // The letter calls below act on the current row, so each of these tests starts out working on
    // copy 7.
    CableSetDialog().currentRow = CopyRow(7);
  }
  // The letters after the copy.
  static int Letter(int sourceNumber) { return Row(CopyRow(sourceNumber)).breakLetter; }
};

TEST_F(CableBreakChoiceTest, TheLetterListNamesTheHoldersAndPicksTheFirstFreeLetter) {
  ASSERT_EQ(Letter(7), 2);
  ASSERT_EQ(Letter(8), 3);
  int selected = -2;
  const std::vector<int> rows = CableBreakRows(&selected);
  ASSERT_EQ(rows.size(), 63u);
  EXPECT_EQ(rows[0], TargetRow(1));
  EXPECT_EQ(rows[1], CopyRow(7));
  EXPECT_EQ(rows[2], CopyRow(8)) << "the same ends the other way round";
  EXPECT_EQ(rows[3], -1);
  EXPECT_EQ(rows[62], -1);
  // Index 3 is letter 4, the first one nobody holds. The cable's own letter 2 at index 1 is not
  // picked.
  EXPECT_EQ(selected, 3);
}

TEST_F(CableBreakChoiceTest, NoLetterIsStoredWithoutAQuestion) {
  const size_t asked = Questions().size();
  EXPECT_TRUE(CheckCableBreakChoice(62));
  EXPECT_EQ(SetCableBreakLetter(nullptr, 62, true), 0);
  // No letter is a choice of its own and has its own value; 0 would mean that the build picks a
  // letter.
  EXPECT_EQ(Choice(7).newBreakLetter, kNoBreakLetter);
  EXPECT_EQ(Letter(7), kNoBreakLetter);
  EXPECT_EQ(Questions().size(), asked);
}

TEST_F(CableBreakChoiceTest, ATargetsLetterIsRefusedWithOneButton) {
  EXPECT_FALSE(CheckCableBreakChoice(0));
  for (bool fromBox : {true, false}) {
    const size_t asked = Questions().size();
    hubrix_double::SetResult("StrovanBoxQuestion", 1);
    // The result is 0 although nothing was stored, so it must not be read as success. It is the
    // same from the box and from the combo box.
    EXPECT_EQ(SetCableBreakLetter(nullptr, 0, fromBox), 0) << fromBox;
    ASSERT_EQ(Questions().size(), asked + 1) << fromBox;
    EXPECT_EQ(Questions().back().numbers[3], 16) << "the stop icon";
    EXPECT_EQ(Questions().back().numbers[4], 0) << "one button";
    EXPECT_EQ(Choice(7).newBreakLetter, 0) << "nothing stored";
    EXPECT_EQ(Letter(7), 2);
  }
}

TEST_F(CableBreakChoiceTest, AFreeLetterIsTakenAndACopysLetterIsAskedFor) {
  EXPECT_TRUE(CheckCableBreakChoice(9));
  const size_t asked = Questions().size();
  // The argument is a list index, one less than the letter: 9 stores letter 10.
  EXPECT_EQ(SetCableBreakLetter(nullptr, 9, false), 0);
  EXPECT_EQ(Questions().size(), asked);
  EXPECT_EQ(Choice(7).newBreakLetter, 10);
  EXPECT_EQ(Letter(7), 10);
  // Copy 8 chooses 5; copy 7 asks for it.
  Choice(8).newBreakLetter = 5;
  Rebuild();
  ASSERT_EQ(Letter(8), 5);
  CableSetDialog().currentRow = CopyRow(7);
  // The check refuses only a target's letter. For a copy's letter the question comes later, when
  // the letter is set.
  EXPECT_TRUE(CheckCableBreakChoice(4)) << "a copy's letter may be taken";
  struct Case {
    bool fromBox;
    int answer, buttons, result;
    bool taken;
  };
  // The order matters: the first three answers leave both copies as they are, so each next case
  // still finds letter 5 with copy 8. Yes changes the holder and has to come last.
  const Case cases[] = {
      {true, 2, 3, 1, false},   // Cancel from the box keeps it open
      {true, 7, 3, 0, false},   // No closes it without a change
      {false, 7, 4, 0, false},  // the combo box asks Yes or No
      {true, 6, 3, 0, true},    // Yes moves the letter
  };
  for (const Case& c : cases) {
    hubrix_double::SetResult("StrovanBoxQuestion", c.answer);
    const size_t before = Questions().size();
    EXPECT_EQ(SetCableBreakLetter(nullptr, 4, c.fromBox), c.result) << c.answer;
    ASSERT_EQ(Questions().size(), before + 1);
    EXPECT_EQ(Questions().back().numbers[4], c.buttons) << c.answer;
    EXPECT_NE(Questions().back().texts[0].find("W8"), std::string::npos) << "the holder is named";
    EXPECT_EQ(Choice(7).newBreakLetter, c.taken ? 5 : 10) << c.answer;
    // Taking the letter sets the other copy back to automatic, so that two copies never both claim
    // letter 5.
    EXPECT_EQ(Choice(8).newBreakLetter, c.taken ? 0 : 5) << c.answer;
  }
  EXPECT_EQ(Letter(7), 5);
  EXPECT_NE(Letter(8), 5) << "the rebuild gave the other copy another letter";
}

}  // namespace
}  // namespace schemoratest
