// The cable edit dialog: Cancel with changes, the core list's descriptor by the core-colour bits,
// the displayed ends with a place scope, the spare-core edit's clamp, the two field options that
// are never both off, the first listed cable row, a second selection of the current row, the
// length given to parallel cables, undo; and the row operations under it (the list filter, the
// designation patterns).
#include "cable_edit_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Most tests play one scripted run of the dialog, which is then cancelled, so every run starts
// again from the stored cables. Row 0 of the table is the field's header and rows 1 to 5 are K-1
// to K-5. Values that live only while the dialog is open are copied into locals by checks inside
// the script and compared after it closes. Locals that start at -1 show when a check did not run.
// The list filter is tested on a loaded table without the dialog, and the designation patterns
// need neither.
TEST_F(CableEditDialogTest, CancelWithChangesClosesWithNothingWrittenAndNoQuestion) {
  const std::string file = ReadCableFile(1);
  int ok = -1;
  Play({TypeText(1805, "X-1"), Check([&](HWND dialog) { ok = IsWindowEnabled(GetDlgItem(dialog, IDOK)); })});
  EXPECT_EQ(ok, TRUE) << "the change was taken";
  EXPECT_EQ(ReadCableFile(1), file);
  for (const auto& e : standin::ui::Events()) EXPECT_NE(e.name, "QuestionForBarBox");
}

TEST_F(CableEditDialogTest, TheCoreListsDescriptorFollowsTheCoreColourBits) {
  settings.cable_sign_mode = 0x1;
  EXPECT_STREQ(CableEditCoreSection(), "KabelErSet");
  settings.cable_sign_mode = 0x3004;
  EXPECT_STREQ(CableEditCoreSection(), "KabelErSetC");
  int cores = -1;
  // The colour bits set just above still hold here, so the four cores of K-1 are listed under the
  // second descriptor.
  Play({Check([&](HWND dialog) { cores = ListView_GetItemCount(GetDlgItem(dialog, 22026)); })});
  EXPECT_EQ(cores, 4);
}

// The value 99 is planted in the work record as a tracer. Picking row 1, already current, must
// leave it; picking row 2 loads K-2, whose four cores replace it.
TEST_F(CableEditDialogTest, TheFirstListedCableRowIsCurrentAndASecondSelectionDoesNotRefillTheCores) {
  int current = -1, kept = -1, refilled = -1;
  Play({Check([&](HWND) {
          current = EditTable().current;
          WorkCable().record.core_count = 99;  // a mark in the work record the refill would overwrite
        }),
        PickRow(1828, 1), Check([&](HWND) { kept = WorkCable().record.core_count; }), PickRow(1828, 2),
        Check([&](HWND) { refilled = WorkCable().record.core_count; })});
  EXPECT_EQ(current, 1) << "row 0 is the field's header";
  EXPECT_EQ(kept, 99);
  EXPECT_EQ(refilled, 4);
}

// K-1 runs from place 1 to place 2. With place 2 current and the place scope on, its end at place
// 2 moves to the start side of the display and the other end to the end side.
TEST_F(CableEditDialogTest, WithAPlaceScopeTheEndAtPlaceOneIsShownFirst) {
  common::PlanData().currentPlaceNumber = 2;
  std::string start, end;
  int startChecked = -1, listed = -1;
  Play({Check([&](HWND) {
          CableRecord& r = Row(1).WorkImage.record;
          // Only the end at place 2 carries the flag, so the start side's check box is ticked only
          // if the flags change sides along with the places. Both are set before the click that
          // redraws the display.
          r.start_common = 0;
          r.end_common = 1;
        }),
        ClickOn(32105), Check([&](HWND dialog) {
          start = Text(dialog, 1826);
          end = Text(dialog, 1827);
          startChecked = static_cast<int>(IsDlgButtonChecked(dialog, 1653));
          listed = ListView_GetItemCount(GetDlgItem(dialog, 1828));
        })});
  EXPECT_NE(start.find("P2"), std::string::npos) << start;
  EXPECT_EQ(start.find("P1"), std::string::npos) << start;
  EXPECT_NE(end.find("P1"), std::string::npos) << end;
  EXPECT_EQ(startChecked, BST_CHECKED) << "the flag of the cable's end at place 2";
  // K-5 drops out, as it runs from place 1 to 3.
  EXPECT_EQ(listed, 5) << "the header and the four cables with an end at place 2";
}

// K-1 has four cores and at least one must not be spare, so 9 is stored as 3 while 0 and 2 pass
// unchanged. The edit is rewritten with the stored number and its suffix, so the text shown is
// checked as well.
TEST_F(CableEditDialogTest, TheSpareCoreEditIsClampedToTheCores) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"0", 0}, {"9", 3}, {"2", 2}};
  for (const auto& c : cases) {
    int stored = -1;
    std::string shown;
    Play({TypeText(1802, c.typed), Check([&](HWND dialog) {
            stored = Row(1).WorkImage.record.core_setting;
            shown = Text(dialog, 1802);
          })});
    EXPECT_EQ(stored, c.stored) << c.typed;
    EXPECT_EQ(shown, std::to_string(c.stored) + ".\xe9r.......") << c.typed;
  }
}

TEST_F(CableEditDialogTest, TheTwoFieldOptionsAreNeverBothOff) {
  // The order of the clicks matters: the second one takes away the last option still on, and the
  // first option comes back instead of the click being refused.
  Play({ClickOn(32108), ClickOn(32107)});
  EXPECT_EQ(EditOptions().ShowInsideField, 0);
  EXPECT_EQ(EditOptions().ShowLeavingField, 1) << "switched on again";
}

TEST_F(CableEditDialogTest, ALengthGoesToTheParallelCablesWhoseLengthIsNotComputed) {
  // Indexed by row number, so element 0 stays unused.
  double lengths[6] = {};
  Play({TypeText(1833, "42"), Check([&](HWND) {
          for (int i = 1; i <= 5; ++i) memcpy(&lengths[i], &Row(i).WorkImage.record.length, sizeof(double));
        })});
  EXPECT_EQ(lengths[1], 42.0);
  EXPECT_EQ(lengths[2], 42.0) << "same places";
  EXPECT_EQ(lengths[3], 42.0) << "same places the other way round";
  EXPECT_EQ(lengths[4], 0.0) << "computed length";
  EXPECT_EQ(lengths[5], 0.0) << "other places";

  EditOptions().CableLongSet = 0;
  // The cancelled first run left the stored lengths alone, so row 2 starts from 0 again. The 42
  // still held in lengths[2] would fail the check if this read did not happen.
  Play({TypeText(1833, "17"), Check([&](HWND) { memcpy(&lengths[2], &Row(2).WorkImage.record.length, sizeof(double)); })});
  EXPECT_EQ(lengths[2], 0.0) << "switched off";
}

TEST_F(CableEditDialogTest, UndoWithoutChangesOnlyBeepsAndWithChangesPutsTheStoredImageBack) {
  int beeps = -1, changed = -1;
  std::string designation;
  // 1513 comes from the cable list's menu.
  const ControlAction undoAll = RunCode([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, 1513, 0); });
  // The beeps are read before anything is typed, so the count covers only the undo that had
  // nothing to put back.
  Play({undoAll, Check([&](HWND) { beeps = Beeps(); }), TypeText(1805, "X-1"), undoAll,
        Check([&](HWND dialog) {
          changed = CompareCableEdits(nullptr);
          designation = Text(dialog, 1805);
        })});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(designation, "K-1");
}

TEST_F(CableEditDialogTest, UpToAQuarterMoreHeightGrowsOnlyTheLowerPart) {
  int first = 0, quarter = 0, half = 0, listGrew = 0;
  auto frameHeight = [](HWND dialog) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, 10405), &r);
    return static_cast<int>(r.bottom - r.top);
  };
  auto listHeight = [](HWND dialog) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, 1828), &r);
    return static_cast<int>(r.bottom - r.top);
  };
  Play({Check([&](HWND dialog) {
    RECT w{};
    GetWindowRect(dialog, &w);
    const int width = w.right - w.left, height = w.bottom - w.top;
    first = frameHeight(dialog);
    const int list = listHeight(dialog);
    // Both layouts are computed from the height measured at the start, not from each other, so the
    // ratios are 1.2 and 1.5 of the opened dialog. The first is less than a quarter more, so the
    // band stays; the second leaves 1.5 - 0.25 = 1.25, so a band of 200 would become 250. Two
    // pixels are allowed for rounding.
    LayoutCableEditDialog(dialog, 10, 10, width, height * 6 / 5);
    quarter = frameHeight(dialog);
    listGrew = listHeight(dialog) - list;
    LayoutCableEditDialog(dialog, 10, 10, width, height * 3 / 2);
    half = frameHeight(dialog);
  })});
  EXPECT_EQ(quarter, first) << "1.2 times: the place lists keep their height";
  EXPECT_GT(listGrew, 0) << "the cable list below takes it";
  EXPECT_NEAR(half, first * 5 / 4, 2) << "1.5 times: the band grows by the height's ratio less a quarter";
}

TEST_F(CableEditDialogTest, SeveralSelectedCablesShowAStarWhereTheyDiffer) {
  struct Case {
    double second;
    const char* length;
  };
  const Case cases[] = {{0.0, "    0.00 [m]"}, {12.5, "*"}};
  for (const Case& c : cases) {
    std::string length, designation;
    int multi = -1, designationEnabled = -1;
    Play({Check([&](HWND dialog) {
      // Written straight into the row's work image, because a typed length would also go to the
      // parallel cables and the two rows could then not differ.
      memcpy(&Row(2).WorkImage.record.length, &c.second, sizeof c.second);
      HWND list = GetDlgItem(dialog, 1828);
      // The mask touches only the selected bit of item 2, so item 1 stays selected and the summary
      // covers both.
      ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
      ShowSelectedCablesSummary(dialog, 1);
      multi = EditTable().multiSelect;
      length = Text(dialog, 1833);
      designation = Text(dialog, 1805);
      designationEnabled = IsWindowEnabled(GetDlgItem(dialog, 1805));
    })});
    EXPECT_EQ(multi, 1);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(designation, "*");
    EXPECT_FALSE(designationEnabled);
  }
}

// All three places belong to field 1, so no cable leaves the field and only K-5 touches place 3.
TEST_F(CableEditDialogTest, TheListFilterTakesScopeAndField) {
  ASSERT_EQ(LoadCableEditTable(nullptr), 0);
  CableEditOptions& o = EditOptions();
  o.Place1 = 3;
  o.Place2 = 1;
  struct Case {
    int scope, fieldScope, inside, leaving;
    std::vector<int> listed;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 1, 1, {0, 1, 2, 3, 4, 5}, "all fields with the header"},
      {0, 1, 1, 1, {1, 2, 3, 4, 5}, "the current field: no header"},
      {0, 0, 0, 1, {0}, "only leaving cables: none leave field 1"},
      {1, 0, 1, 1, {0, 5}, "an end at place 3"},
      {2, 0, 1, 1, {0, 5}, "between places 3 and 1 in either order"},
      {0, 2, 1, 1, {}, "another field"},
  };
  for (const Case& c : cases) {
    o.CableScope = c.scope;
    o.FieldScope = c.fieldScope;
    o.ShowInsideField = c.inside;
    o.ShowLeavingField = c.leaving;
    // Set in every case, yet the cases with field scope 0 and 1 still list rows of field 1: the
    // filter field counts only with scope 2, where even the header goes.
    o.FilterField = 2;
    std::vector<int> listed;
    for (int i = 0; i < EditTable().count; ++i)
      if (IsCableRowListed(i)) listed.push_back(i);
    EXPECT_EQ(listed, c.listed) << c.why;
  }
}

TEST(CableDesignationPatterns, TheNewPatternReplacesWhatTheOldOneMatched) {
  // Gives a zero-filled 17-byte buffer like the fixed fields the function takes, so reading up to
  // the full width stays inside the string.
  auto field = [](const char* text) {
    std::string f(17, '\0');
    memcpy(&f[0], text, strlen(text));
    return f;
  };
  struct Case {
    const char *oldPattern, *newPattern, *designation;
    int withNumber, number, result;
    const char* expected;
  };
  // Question marks take the number, padded or cut on the left: 7 in three places gives 007, 12345
  // gives 345. The star matches one character, so AB becomes XB. A designation that does not match
  // passes unchanged and still returns 1.
  const Case cases[] = {
      {"KB-??", "W1-??", "KB-07", 1, 12, 1, "W1-12"},
      {"*", "X", "AB", 0, 0, 1, "XB"},
      {"", "AB-???", "", 1, 7, 1, "AB-007"},
      {"", "AB-???", "", 1, 12345, 1, "AB-345"},
      {"K", "W", "X-1", 0, 0, 1, "X-1"},
      {"", "***", "AB", 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    char out[17];
    const std::string o = field(c.oldPattern), n = field(c.newPattern), d = field(c.designation);
    EXPECT_EQ(ApplyDesignationPattern(o.data(), n.data(), d.data(), c.withNumber, c.number, out), c.result)
        << c.newPattern;
    // The length is bounded because out has 17 bytes; the case with result 0 must still leave an
    // empty text there.
    EXPECT_EQ(std::string(out, strnlen(out, 17)), c.expected) << c.oldPattern << " " << c.newPattern;
  }
  // Sixteen characters fit beside the terminator, so four question marks leave room for 12 letters
  // and M and N are lost. Switching the numbering off removes the marks but does not bring the
  // letters back. The return value is 1 only when the pattern changed.
  char pattern[17] = "ABCDEFGHIJKLMN";
  EXPECT_EQ(SetPatternNumbering(1, pattern), 1);
  EXPECT_STREQ(pattern, "ABCDEFGHIJKL????");
  EXPECT_EQ(SetPatternNumbering(1, pattern), 0) << "already numbered";
  EXPECT_EQ(SetPatternNumbering(0, pattern), 1);
  EXPECT_STREQ(pattern, "ABCDEFGHIJKL");
  EXPECT_EQ(SetPatternNumbering(0, pattern), 0);
}

}  // namespace
}  // namespace schemoratest
