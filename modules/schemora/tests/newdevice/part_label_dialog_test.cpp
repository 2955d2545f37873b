// The label box of a row's first, middle or last part: what it edits goes back into the label
// record on OK only, a free text only while the label shows one, and the module's label state is
// given back either way.
#include <string.h>

#include <windows.h>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "../devices/device_store_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "newdevice/multi_part_settings.h"
#include "newdevice/part_label_dialog.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// Row 0 starts from values that differ from what Edit enters (position 3 against 7, turn 0 against
// 1, "first" against "typed"), so a record left alone and one written back can't be confused.
class PartLabelBox : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    // The copy must be taken before the lines below overwrite row 0, since TearDown restores the
    // shared settings from it.
    keep = MultiPartSetup();
    MultiPartSettings& s = MultiPartSetup();
    s.labelSwitch[0] = 1;
    s.labelPosition[0] = 3;
    s.labelTurned[0] = 0;
    strcpy(s.partName[0], "first");
    DeviceTextBlock& module = DeviceDialog().nameBlock;
    memset(&module, 0, sizeof module);
    strcpy(module.text, "module");
    // 12 differs from both the record's 3 and the edited 7, so a position left behind by the box
    // would show up here.
    module.positionCode = 12;
  }
  void TearDown() override {
    MultiPartSetup() = keep;
    DeviceStoreFixture::TearDown();
  }
  // Position 7, the turn, and the text typed into the combo's edit.
  static void Edit(HWND dialog) {
    // The button id carries the position: 32401 + 7 = 32408 selects position 7.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32401 + 7, BN_CLICKED), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32432, BN_CLICKED), 0);
    SetDlgItemTextA(dialog, 32428, "typed");
    // The change notification is sent explicitly, so the dialog gets it as it would after typing.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32428, CBN_EDITCHANGE), 0);
  }
  MultiPartSettings keep;
};

TEST_F(PartLabelBox, OkTakesTheEditsBackAndCancelKeepsTheRecord) {
  // Cancel runs first, while the record still holds the SetUp values; the same edits then end in
  // OK, leaving the button as the only difference.
  AnswerNextDialog("MultiSymbolPictureSet", IDCANCEL, {RunCode(Edit)});
  EXPECT_EQ(EditMultiPartLabel(nullptr, nullptr, 0), IDCANCEL);
  // A reference to the live settings, so the checks after the second call see its result without
  // fetching it again.
  const MultiPartSettings& s = MultiPartSetup();
  EXPECT_EQ(s.labelPosition[0], 3);
  EXPECT_STREQ(s.partName[0], "first");
  EXPECT_STREQ(DeviceDialog().nameBlock.text, "module") << "the module's label state is given back";

  AnswerNextDialog("MultiSymbolPictureSet", IDOK, {RunCode(Edit)});
  EXPECT_EQ(EditMultiPartLabel(nullptr, nullptr, 0), IDOK);
  EXPECT_EQ(s.labelPosition[0], 7);
  EXPECT_EQ(s.labelTurned[0], 1);
  EXPECT_EQ(s.labelSwitch[0], 1);
  EXPECT_STREQ(s.partName[0], "typed");
  EXPECT_STREQ(DeviceDialog().nameBlock.text, "module");
  EXPECT_EQ(DeviceDialog().nameBlock.positionCode, 12);
}

TEST_F(PartLabelBox, ATypeNameLabelKeepsTheTextAndAHiddenLabelTakesNoPosition) {
  MultiPartSetup().labelSwitch[0] = 3;  // shown, the type name
  // The click on 32326 adds 4 to the switch: 3 becomes 7.
  AnswerNextDialog("MultiSymbolPictureSet", IDOK, {RunCode(Edit), ClickOn(32326)});
  EditMultiPartLabel(nullptr, nullptr, 0);
  const MultiPartSettings& s = MultiPartSetup();
  EXPECT_STREQ(s.partName[0], "first") << "the text is not the label's";
  EXPECT_EQ(s.labelSwitch[0], 7) << "the nominal values only with the type name";
  EXPECT_EQ(s.labelPosition[0], 7);

  // The first box left position 7 and switch 7, so the row is reset; otherwise an unwanted write
  // of 7 would go unnoticed.
  MultiPartSetup().labelSwitch[0] = 0;
  MultiPartSetup().labelPosition[0] = 3;
  MultiPartSetup().labelTurned[0] = 0;
  AnswerNextDialog("MultiSymbolPictureSet", IDOK, {RunCode(Edit), ClickOn(32426)});
  EditMultiPartLabel(nullptr, nullptr, 0);
  EXPECT_EQ(s.labelPosition[0], 3) << "a hidden label takes no position";
  EXPECT_EQ(s.labelTurned[0], 0);
  EXPECT_EQ(s.labelSwitch[0], 0) << "nor the type name";
}

}  // namespace
}  // namespace schemoratest
