// The plan nature and its breakdown and construction blocks: OK only while the working copy
// differs (switching back disables it), OK stores the record in the application record and the
// project's file, the defaults keep the mode and the names, 1121 writes the user's default only, a
// read-only project allows no change; in the block dialog a distance typed beyond its limit is kept
// until the edit is left, a text beginning with a blank is ignored, the fixed size only in its size
// mode, OK only while the block differs, a switched-off line's attribute button only beeps, and
// only an accepted block reaches the working copy.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <hubrix/plan_nature.h>

#include "plannature/breakdown_block.h"
#include "plannature/plan_nature.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::FocusOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class PlanNatureTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithProject();
    Nature().nature_mode = 0;
    strcpy(Nature().removal.compare_project, "Old");
    Nature().removal.wire_width = 2.5;
    Nature().removal.length = 30;
  }
  PlanNatureState& Nature() { return *reinterpret_cast<PlanNatureState*>(ond->plan_nature); }
  void Run(INT_PTR button, const std::vector<ControlAction>& actions) {
    standin::ui::AnswerNextDialog("SetPlanNatureBox", button, actions);
    setvane::OpenPlanNatureSettings(mainWindow);
  }
  // The plan nature dialog in mode 1 opening the block dialog with its actions and button.
  void RunBlock(INT_PTR blockButton, const std::vector<ControlAction>& actions, INT_PTR natureButton = IDCANCEL) {
    standin::ui::AnswerNextDialog("SetPlanNatureBox", natureButton, {ClickOn(5002), ClickOn(5005)});
    standin::ui::AnswerNextDialog("SetBreakDownBox", blockButton, actions);
    setvane::OpenPlanNatureSettings(mainWindow);
  }
  static ControlAction Enabled(int control, bool* out) {
    return RunCode([=](HWND d) { *out = IsWindowEnabled(GetDlgItem(d, control)) != 0; });
  }
  static ControlAction Leave(int control) {
    return RunCode([=](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(control, EN_KILLFOCUS), 0); });
  }
  static const PlanNatureMethod& Block() { return setvane::BreakDownDialog().block; }
};

TEST_F(PlanNatureTest, OkFollowsTheDifferenceAndStoresTheRecordInTheProject) {
  bool okAfterTwo = false, okBack = true, breakDown = false, construction = true;
  bool nameShown = false;
  std::string name;
  Run(IDOK, {ClickOn(5002), Enabled(IDOK, &okAfterTwo), Enabled(5005, &breakDown), Enabled(5006, &construction),
             RunCode([&](HWND d) {
               nameShown = IsWindowVisible(GetDlgItem(d, 32101)) != 0;
               name = Item(d, 32101);
             }),
             ClickOn(5001), Enabled(IDOK, &okBack), ClickOn(5003)});
  EXPECT_TRUE(okAfterTwo);
  EXPECT_FALSE(okBack) << "back to the stored mode: nothing differs";
  EXPECT_TRUE(breakDown);
  EXPECT_FALSE(construction);
  EXPECT_TRUE(nameShown);
  EXPECT_EQ(name, "Old");
  EXPECT_EQ(Nature().nature_mode, 2);
  const std::vector<hubrix_double::Call> saves = hubrix_double::CallsOf("SavePlanNatureState");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].numbers[0], 1) << "the project's file";
  EXPECT_EQ(hubrix_double::CountOf("GetSingleLineProjectIndent"), 1);
  EXPECT_EQ(hubrix_double::CountOf("LoadDataBaseState"), 1);
}

TEST_F(PlanNatureTest, DefaultsKeepTheModeAndTheNamesAndTheUserDefaultIsWrittenAlone) {
  Nature().nature_mode = 1;
  strcpy(Nature().construction.compare_project, "Next");
  Nature().removal.wire_width = 7;
  Run(IDOK, {ClickOn(1120), ClickOn(1121)});
  EXPECT_EQ(Nature().nature_mode, 1);
  EXPECT_STREQ(Nature().removal.compare_project, "Old");
  EXPECT_STREQ(Nature().construction.compare_project, "Next");
  EXPECT_EQ(Nature().removal.wire_width, 2.5) << "the defaults' distance";
  const std::vector<hubrix_double::Call> saves = hubrix_double::CallsOf("SavePlanNatureState");
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].numbers[0], 0) << "1121: the user's default";
  EXPECT_EQ(saves[1].numbers[0], 1);

  // Cancel after a default leaves the record as it was.
  Nature().removal.wire_width = 7;
  Run(IDCANCEL, {ClickOn(1120)});
  EXPECT_EQ(Nature().removal.wire_width, 7);
}

TEST_F(PlanNatureTest, AReadOnlyProjectAllowsNoChange) {
  SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_READONLY);
  bool ok = true, defaults = true, userDefault = true;
  Run(IDCANCEL, {ClickOn(5002), Enabled(IDOK, &ok), Enabled(1120, &defaults), Enabled(1122, &userDefault)});
  SetFileAttributesA("C:\\Projects\\Proj.All\\Proj.Let", FILE_ATTRIBUTE_NORMAL);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(defaults);
  EXPECT_FALSE(userDefault);
}

TEST_F(PlanNatureTest, ADistanceBeyondItsLimitIsKeptUntilTheEditIsLeft) {
  double typed = 0;
  std::string shown;
  const int beeps = Beeps();
  RunBlock(IDOK, {TypeText(32104, "12"), RunCode([&](HWND) { typed = Block().wire_width; }), Leave(32104),
                  RunCode([&](HWND d) { shown = Item(d, 32104); }), TypeText(32103, " 4")});
  EXPECT_EQ(typed, 12);
  EXPECT_EQ(shown, "10.00 [mm]");
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(Block().wire_width, 10);
  EXPECT_EQ(Block().element_width, 0) << "a text beginning with a blank is ignored";
}

TEST_F(PlanNatureTest, TheFixedSizeIsEditedOnlyInItsSizeModeAndLimitedTo10To100) {
  bool sizeEnabled = true;
  std::string empty = "?";
  double size = 0;
  const int beeps = Beeps();
  RunBlock(IDOK, {Enabled(32108, &sizeEnabled), RunCode([&](HWND d) { empty = Item(d, 32108); }), ClickOn(32106),
                  TypeText(32108, "5"), Leave(32108), RunCode([&](HWND) { size = Block().length; })});
  EXPECT_FALSE(sizeEnabled);
  EXPECT_EQ(empty, "");
  EXPECT_EQ(size, 10);
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(PlanNatureTest, OkOfTheBlockFollowsTheDifferenceAndOnlyAnAcceptedBlockIsTaken) {
  bool okOpened = true, okChanged = false, okUndone = true;
  const int beeps = Beeps();
  RunBlock(IDOK, {Enabled(IDOK, &okOpened), ClickOn(32109), Enabled(IDOK, &okChanged), ClickOn(32109),
                  Enabled(IDOK, &okUndone), RunCode([](HWND d) {
                    // The first line is off: its attribute button only beeps.
                    SendMessageA(d, WM_COMMAND, MAKEWPARAM(32302, BN_CLICKED), 0);
                  }),
                  ClickOn(32102), ClickOn(32111)},
           IDOK);
  EXPECT_FALSE(okOpened);
  EXPECT_TRUE(okChanged);
  EXPECT_FALSE(okUndone);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(Nature().removal.mode & 1, 1) << "the accepted block reaches the record with the plan nature's OK";
  EXPECT_EQ(Nature().removal.short_cut, 1);

  RunBlock(IDCANCEL, {ClickOn(32114)}, IDOK);
  EXPECT_EQ(Nature().removal.mode & 2, 0) << "a cancelled block is not taken";
}

}  // namespace
}  // namespace setvanetest
