// Several parts of a device chosen in the new-device dialog with Shift and Control and placed one
// after another: the choice's orders, placed and symbol-less parts left out, the run in the order
// of choosing, a part placed meanwhile dropped, and the dialog opening again after the last part.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>

#include "new_device_fixture.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_records.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/logical_page.h"
#include "newdevice/multi_part_selection.h"
#include "newdevice/multi_part_settings.h"
#include "newdevice/new_device_dialog.h"
#include "newdevice/symbol_part_grid.h"
#include "placement/circuit_symbol_pick.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::PickRow;
using standin::ui::PickRowText;
using standin::ui::RunCode;

// Reads the choice back as part indexes: positions count from 1 to GetSelectedPartCount(), and
// FindPartBySelectionOrder gives the part at each. Comparing the whole vector checks the members
// of the choice and their order at once.
std::vector<int> ChosenInOrder() {
  std::vector<int> out;
  for (int order = 1; order <= GetSelectedPartCount(); ++order) out.push_back(FindPartBySelectionOrder(order));
  return out;
}

// Works on the module's global dialog state alone, with no sheet and no device store. The same
// three state objects are reset before and after each test, so no choice carries over into another
// test.
class PartChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    common::Devices() = common::DeviceModelState();
    PartListMarks() = SymbolPartListMarks();
    DeviceDialog() = DeviceDialogState();
    // Parts 0 to 9 get the symbol numbers 3 to 12. A part with symbol number 0 cannot be chosen,
    // so without this loop every click would be ignored.
    for (int i = 0; i < 10; ++i) common::CurrentParts().parts[i].symbolNumber = static_cast<int16_t>(3 + i);
  }
  void TearDown() override {
    common::Devices() = common::DeviceModelState();
    PartListMarks() = SymbolPartListMarks();
    DeviceDialog() = DeviceDialogState();
  }
  // A click as the grid gives it: the keys applied, then the part becomes the selected one.
  void Click(bool shift, bool control, int part) {
    // The keys are applied while partIndex still names the part clicked before; only afterwards
    // does partIndex move on.
    SelectPartsWithKeys(shift, control, part);
    DeviceDialog().partIndex = part;
  }
};

TEST_F(PartChoice, KeysChooseFreePartsInTheOrderOfChoosing) {
  struct Case {
    const char* what;
    std::vector<int> placed, symbolless;
    std::vector<std::pair<int, int>> clicks;  // (keys: 0 plain, 1 Shift, 2 Control; part)
    std::vector<int> chosen;
  };
  // In the third row parts 4 and 6 are placed. The plain click chooses 1, Control adds 3, and
  // Shift on 7 goes on from 3 and takes the free parts 5 and 7, which gives 1, 3, 5, 7.
  const Case cases[] = {
      {"Control adds in order", {}, {}, {{0, 5}, {2, 2}, {2, 9}}, {5, 2, 9}},
      {"a plain click starts again", {}, {}, {{0, 5}, {2, 2}, {0, 7}}, {7}},
      {"Shift walks up past placed parts after the earlier choice", {4, 6}, {}, {{0, 1}, {2, 3}, {1, 7}}, {1, 3, 5, 7}},
      {"Shift walks down", {}, {}, {{0, 6}, {1, 4}}, {6, 5, 4}},
      {"Control ignores placed and symbol-less parts", {4}, {8}, {{0, 1}, {2, 4}, {2, 8}, {2, 2}}, {1, 2}},
      {"Control on a chosen part moves it to the end", {}, {}, {{0, 1}, {2, 2}, {2, 1}}, {2, 1}},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp once per test, not once per row, so it is called again here to
    // clear the placed marks, the missing symbols and the choice of the row before.
    SetUp();
    for (int p : c.placed) common::CurrentParts().parts[p].state = 2;
    for (int p : c.symbolless) common::CurrentParts().parts[p].symbolNumber = 0;
    for (const auto& k : c.clicks) Click(k.first == 1, k.first == 2, k.second);
    EXPECT_EQ(ChosenInOrder(), c.chosen) << c.what;
    EXPECT_EQ(DeviceDialog().entry.selectedCount, static_cast<int>(c.chosen.size())) << c.what;
    // Order 0 means not chosen, so a placed part must report 0 even when a click or a Shift range
    // went over it.
    for (int p : c.placed) EXPECT_EQ(GetSelectionOrder(p), 0) << c.what;
  }
  // The two lookups have different values for nothing found: -1 for a part, because 0 is a valid
  // index, and 0 for an order, because orders begin at 1.
  EXPECT_EQ(FindPartBySelectionOrder(0), -1);
  EXPECT_EQ(GetSelectionOrder(-1), 0);
  SelectPartsWithKeys(false, true, DEVICE_SYMBOL_PARTS);  // outside the table: nothing
  // This is still the choice left by the last row of the table, so changing which row comes last
  // changes the expected value here.
  EXPECT_EQ(ChosenInOrder(), (std::vector<int>{2, 1}));
}

// M1 with four free parts; the grid is clicked with Control held, OK closes the dialog, and each
// part is placed with its own click and position box.
class SequentialPlacement : public NewDeviceFixture {
 protected:
  void SetUp() override {
    NewDeviceFixture::SetUp();
    // A fatal failure inside StoreFreeM1 would only return from that helper; the macro makes it
    // end the set-up as well, so no test runs on a half-stored device.
    ASSERT_NO_FATAL_FAILURE(StoreFreeM1(4));
  }
  // Reading a record overwrites the working device and parts that a running placement still uses,
  // so the whole model is copied first and put back afterwards. A failed read gives -99, which no
  // expected state equals.
  int StoredState(int part) {
    common::DeviceModelState keep = common::Devices();
    const int state = ReadDeviceWorkRecord(Unit(), 1, 1, 0) >= 0 ? common::CurrentParts().parts[part].state : -99;
    common::Devices() = keep;
    return state;
  }
};

TEST_F(SequentialPlacement, ChosenPartsArePlacedOneAfterAnotherInTheirOrderThenTheDialogOpensAgain) {
  // Choose takes part indexes from 0, while PartAt reports part numbers from 1: the indexes 3, 0,
  // 2 come back below as parts 4, 1, 3.
  Choose({3, 0, 2});
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  // Each answer is queued before the click, because the position box opens and closes while Click
  // is running. The x values 100, 150 and 200 land in columns 20, 30 and 40.
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  Click(100, 125);
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  Click(150, 125);
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  int reopened = 0;
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {RunCode([&](HWND) { ++reopened; })});
  Click(200, 125);
  EXPECT_EQ(PartAt(20, 24), 4);
  EXPECT_EQ(PartAt(30, 24), 1);
  EXPECT_EQ(PartAt(40, 24), 3);
  EXPECT_EQ(reopened, 1) << "the dialog opens only after the last part";
  EXPECT_EQ(StoredState(1), 0) << "the part not chosen stays free";
  EXPECT_EQ(StoredState(2), 2);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(SequentialPlacement, TheBackStepGoesOnWithTheNextPartAndAPartPlacedMeanwhileDropsOut) {
  Choose({1, 3, 2});
  // Part 4 (index 3) gets placed by other means before its turn.
  common::CurrentParts().parts[3].state = 2;
  // Key 200 is the back step. It gives up the turn of part 2 only, and the run goes on with the
  // next part that is still free.
  DrawcoreQueueKey(200);  // part 2 skipped
  DrawcoreRunScript();
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  Click(100, 125);
  EXPECT_EQ(PartAt(20, 24), 3) << "part 3 follows, part 4 having dropped out";
  EXPECT_EQ(StoredState(1), 0);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(SequentialPlacement, TheGroupCheckBoxNeedsPlacingTogetherAndMoreThanOneChosenPart) {
  // Loaded before the copy is taken, so keep holds the loaded values and the changes below are
  // made on top of them.
  LoadMultiPartSettings();
  const MultiPartSettings keep = MultiPartSetup();
  MultiPartSetup().placeMode = 1;
  MultiPartSetup().multiMode = 1;
  struct Seen {
    BOOL enabled;
    UINT checked;
  };
  std::vector<Seen> seen;
  // Both start at -1, so a script that never ran cannot pass for the expected 0.
  int multiAfterToggle = -1, multiAfterRefused = -1;
  auto look = [&](HWND dialog) {
    seen.push_back({IsWindowEnabled(GetDlgItem(dialog, 32103)), IsDlgButtonChecked(dialog, 32103)});
  };
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL, {PickRowText(10402, "M"), PickRow(10408, 0), RunCode([&](HWND dialog) {
                     // Cell 31001 is the second grid cell. A plain click starts the choice again,
                     // so exactly one part is chosen at the first look.
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31001, BN_CLICKED), 0);
                     look(dialog);  // one part: off although group placement is on
                     // Control is held down for this one click and released at once, so that the
                     // messages after it count as plain clicks.
                     standin::user::SetKeyDown(VK_CONTROL, true);
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(31002, BN_CLICKED), 0);
                     standin::user::SetKeyDown(VK_CONTROL, false);
                     look(dialog);  // two parts: usable and checked
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32103, BN_CLICKED), 0);
                     multiAfterToggle = MultiPartSetup().multiMode;
                     look(dialog);
                     // With placeMode 0 the parts go one after another. The message is sent
                     // straight to the dialog, so it arrives although the box is disabled, and
                     // multiMode has to stay 0.
                     MultiPartSetup().placeMode = 0;
                     SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32103, BN_CLICKED), 0);
                     multiAfterRefused = MultiPartSetup().multiMode;
                     look(dialog);
                   })});
  NewDeviceCommand();
  // Put back before the first ASSERT, which would leave the test at once and keep the changed
  // settings for later tests.
  MultiPartSetup() = keep;
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FALSE(seen[0].enabled);
  EXPECT_EQ(seen[0].checked, BST_UNCHECKED);
  EXPECT_TRUE(seen[1].enabled);
  EXPECT_EQ(seen[1].checked, BST_CHECKED);
  EXPECT_EQ(multiAfterToggle, 0);
  EXPECT_EQ(seen[2].checked, BST_UNCHECKED);
  EXPECT_EQ(multiAfterRefused, 0) << "placed one after another the box does nothing";
  EXPECT_FALSE(seen[3].enabled);
}

}  // namespace
}  // namespace schemoratest
