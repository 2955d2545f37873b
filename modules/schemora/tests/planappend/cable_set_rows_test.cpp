// The rows of the plan append's cable lists: the colours of each kind of row, the cells of a cable
// as the copy changed it, and the short rows of the number and letter boxes.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cable_set_fixture.h"
#include "cables/cable_search_lists.h"
#include "common/fieldfiles/cable_records.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_state.h"
#include "planappend/cable_set_choices.h"
#include "planappend/cable_set_rows.h"

namespace schemoratest {
namespace {

using namespace schemora;

using CableSetRowsTest = CableSetFixture;

// The row data is an index into the set list, where Build puts the field header at 0. Two values
// lie outside the list: 32000 is the placeholder and -1 means no cable. Each case asks for the
// look of one such value and compares background and text colour.
TEST_F(CableSetRowsTest, EachKindOfRowHasItsColours) {
  // The target takes all the numbers from 1 to 1022, so the copies of 7 and 8 can only get numbers
  // above 1022. The assertion below checks this, as the first three cases would otherwise test an
  // ordinary row.
  std::vector<Cable> target;
  for (int n = 1; n <= 1022; ++n) target.push_back({n, 1, 2});
  Build(target, {{7, 1, 2}, {8, 1, 2}});
  const int high = CopyRow(7);
  ASSERT_GT(Row(high).number, 1022) << "no number is left for the copy";
  // Set by hand after the build, on cable 5 only. Cable 6 stays as built, and the two target cases
  // below show what the flag does: RGB(198, 255, 198) with it, RGB(222, 255, 222) without it.
  PlanAppend().cableSets.entries[TargetRow(5)].flags |= kCableNumberInTarget;
  // Asked from Windows, since the window colour depends on the user's settings and a fixed value
  // would fail on some machines.
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  struct Case {
    const char* what;
    LPARAM data;
    bool selected, current;
    COLORREF background, text;
  };
  const Case cases[] = {
      {"a copy numbered above 1022", high, false, false, RGB(255, 232, 232), RGB(0, 0, 0)},
      {"selected", high, true, false, RGB(0, 0, 127), RGB(255, 255, 255)},
      {"selected and current", high, true, true, RGB(0, 0, 86), RGB(255, 255, 255)},
      {"a target's cable a copy duplicates", TargetRow(5), false, false, RGB(198, 255, 198), RGB(0, 0, 0)},
      {"another target's cable", TargetRow(6), false, false, RGB(222, 255, 222), RGB(0, 0, 0)},
      {"a target's cable selected", TargetRow(6), true, false, RGB(128, 0, 255), RGB(255, 255, 255)},
      {"a field header", 0, false, false, RGB(198, 204, 254), RGB(255, 0, 0)},
      {"the placeholder", 32000, false, false, RGB(192, 192, 192), RGB(255, 0, 0)},
      {"no cable", -1, false, false, window, RGB(0, 0, 0)},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so that the current row of the third case does not colour the ones
    // after it.
    CableSetDialog().currentRow = c.current ? static_cast<int>(c.data) : -1;
    const CableSetRowLook look = CableSetRowLookOf(kCableSetListKind, 0, c.data, c.selected);
    EXPECT_EQ(look.background, c.background) << c.what;
    EXPECT_EQ(look.text, c.text) << c.what;
  }
  CableSetDialog().currentRow = -1;
  const CableSetRowLook look = CableSetRowLookOf(kCableSetListKind, 0, high, false);
  ASSERT_EQ(look.cells.size(), 16u);
  EXPECT_EQ(look.cells[0].text, "???");
  EXPECT_EQ(look.cells[0].colour, kCableSetDarkRed);
  EXPECT_EQ(look.cells[5].colour, RGB(0, 0, 0));
  // The selection's white wins over a cell's own colour: the dark red of cell 0 would be hard to
  // read on the dark blue.
  EXPECT_EQ(CableSetRowLookOf(kCableSetListKind, 0, high, true).cells[0].colour, RGB(255, 255, 255))
      << "a selected row keeps its marks readable";
  EXPECT_NE(CableSetRowLookOf(kCableSetListKind, 0, 0, false).wide.find("[1.]"), std::string::npos)
      << "the header names its field";
}

// The two copies take different ways. Copy 8 is sent to field 3, where its number is free, and
// copy 7 stays in the open field, where the target already has a 7.
TEST_F(CableSetRowsTest, AMovedCopyShowsWhereItCameFromAndTheRecordsData) {
  Build({{7, 1, 2}}, {{7, 1, 2}, {8, 1, 2}});
  // The record is changed in the list of copies and before Rebuild, because the rows are built
  // from that list; the cells checked below show that the data arrives in the set row.
  auto* record = reinterpret_cast<CableRecord*>(Choice(7).cableRecord);
  record->length = 12.5;
  record->core_setting = 5;
  record->zero_78 = 9;  // no construction state of the four
  snprintf(record->type_name, sizeof record->type_name, "NYM-J");
  Choice(8).newField = 3;
  Rebuild();
  // Copy 8 moved to field 3 keeps its number there.
  ASSERT_GE(CopyRow(8), 0);
  // Fields are stored from zero, so field 3 is 2 here.
  ASSERT_EQ(Row(CopyRow(8)).field, 2);
  const CableSetRowLook moved = CableSetRowLookOf(kCableSetListKind, 0, CopyRow(8), false);
  ASSERT_EQ(moved.cells.size(), 16u);
  EXPECT_EQ(moved.cells[0].text, "8.");
  EXPECT_EQ(moved.cells[1].text, FieldSignText(kAppendSourceField) + "->");
  EXPECT_EQ(moved.cells[1].colour, kCableSetDarkRed);
  EXPECT_EQ(moved.cells[2].text, "");
  // Copy 7 finds 7 taken in the open field and gets 1.
  const int row = CopyRow(7);
  const CableSetRowLook look = CableSetRowLookOf(kCableSetListKind, 0, row, false);
  ASSERT_EQ(look.cells.size(), 16u);
  // The target holds only number 7, so the lowest free number is 1.
  EXPECT_EQ(look.cells[0].text, "1.");
  EXPECT_EQ(look.cells[2].text, "7.") << "the number it had";
  EXPECT_EQ(look.cells[4].colour, kCableSetDarkRed) << "its number changed";
  EXPECT_EQ(look.cells[5].text, "W7");
  EXPECT_EQ(look.cells[10].text, "NYM-J");
  EXPECT_EQ(look.cells[13].text, "");
  EXPECT_EQ(look.cells[14].text, "12.50 m");
  EXPECT_EQ(look.cells[15].text.substr(0, 2), "5.");
  // This time the set row's own record is changed, with no Rebuild after it: the look reads the
  // record when asked. With length_flags at 1 the cell shows the computed length behind a star,
  // 3.25 instead of the 12.50 given above.
  record = reinterpret_cast<CableRecord*>(PlanAppend().cableSets.entries[row].cableRecord);
  record->length_flags = 1;
  record->computed_length = 3.25;
  EXPECT_EQ(CableSetRowLookOf(kCableSetListKind, 0, row, false).cells[14].text, "*3.25 m");
  // A target's cable: nothing of a change.
  const CableSetRowLook target = CableSetRowLookOf(kCableSetListKind, 0, TargetRow(7), false);
  EXPECT_EQ(target.cells[1].text, "");
  EXPECT_EQ(target.cells[2].text, "");
  EXPECT_EQ(target.cells[1].colour, RGB(0, 0, 0));
}

TEST_F(CableSetRowsTest, TheBoxesShowFreeRowsShortAndShadeTheCurrentCable) {
  Build({{1, 1, 2, 1}}, {{7, 1, 2}, {8, 1, 2}});
  // In the list of copies newNumber is the number chosen for the copy, here 9. In the set list the
  // same field holds the source number, which is why CopyRow(8) still finds this row after the
  // rebuild.
  Choice(8).newNumber = 9;
  Rebuild();
  CableSetDialog().currentRow = CopyRow(7);
  // A box index is the number less one: index 4 is number 5. Row data from kFreeNumberRows upwards
  // stands for a free number and points at no set row, so there is only one cell to show.
  const CableSetRowLook free = CableSetRowLookOf(kCableNumberListKind, 4, kFreeNumberRows + 4, false);
  ASSERT_EQ(free.cells.size(), 1u);
  EXPECT_EQ(free.cells[0].text, "5.");
  const CableSetRowLook current = CableSetRowLookOf(kCableNumberListKind, 6, CopyRow(7), false);
  EXPECT_EQ(current.cells.size(), 9u);
  EXPECT_EQ(current.background, RGB(222, 230, 255));
  // Index 8 is number 9, the one chosen for copy 8; the arrow marks it as chosen. Copy 7, which
  // has no choice, is the current row and gets the blue shade instead.
  const CableSetRowLook fixed = CableSetRowLookOf(kCableNumberListKind, 8, CopyRow(8), false);
  EXPECT_EQ(fixed.cells[0].text, "9.<-");
  EXPECT_EQ(fixed.background, RGB(222, 222, 222));
  EXPECT_EQ(CableSetRowLookOf(kCableNumberListKind, 0, TargetRow(1), false).background, RGB(222, 255, 222));
  // The letter box: a free letter only its letter, a held one its holder; "-" last.
  const CableSetRowLook freeLetter = CableSetRowLookOf(kCableBreakListKind, 5, -1, false);
  ASSERT_EQ(freeLetter.cells.size(), 1u);
  EXPECT_EQ(freeLetter.cells[0].text, "F");
  const CableSetRowLook held = CableSetRowLookOf(kCableBreakListKind, 0, TargetRow(1), false);
  ASSERT_EQ(held.cells.size(), 10u);
  EXPECT_EQ(held.cells[0].text, "A");
  EXPECT_EQ(held.cells[1].text, "1.");
  EXPECT_EQ(held.cells[3].text, "W1");
  EXPECT_EQ(CableSetRowLookOf(kCableBreakListKind, 62, -1, false).cells[0].text, "-");
  // Copy 7 is still the current row, yet the letter box gives the plain selection colour and not
  // the RGB(0, 0, 86) that the set list has for selected and current.
  EXPECT_EQ(CableSetRowLookOf(kCableBreakListKind, 1, CopyRow(7), true).background, RGB(0, 0, 127));
}

}  // namespace
}  // namespace schemoratest
