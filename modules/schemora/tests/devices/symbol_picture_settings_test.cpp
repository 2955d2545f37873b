// The symbol picture settings: the function switches and the device-name block changed by the
// dialog's commands, both closing buttons keeping the changes and putting the host's text style
// back, and a part index beyond the device's parts refused.
#include <string.h>

#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "device_store_fixture.h"
#include "devices/device_work_state.h"
#include "devices/symbol_picture_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;

class SymbolPictureSettings : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceDialogState();
    kept = common::DeviceOptions();
    for (bool& s : common::DeviceOptions().terminalTexts) s = false;
  }
  void TearDown() override {
    common::DeviceOptions() = kept;
    standin::ui::ClearQueue();
    DeviceStoreFixture::TearDown();
  }
  static bool* Switches() { return common::DeviceOptions().terminalTexts; }
  static DeviceTextBlock& Name() { return DeviceDialog().nameBlock; }
  common::DeviceOptionSwitches kept;
};

TEST_F(SymbolPictureSettings, TheSwitchCommandsSetTheFunctionMarks) {
  struct Case {
    int id;
    int which;
    bool after;
    bool changed;
  };
  const Case kCases[] = {
      {32101, kFunctionsShown, true, true},   {32105, kFunctionsUp, true, true},
      {32105, kFunctionsUp, true, false},     {32104, kFunctionsUp, false, true},
      {32109, kFunctionsCorner, true, true},  {32108, kFunctionsCorner, false, true},
      {32110, kFunctionsDouble, true, true},  {32110, kFunctionsDouble, false, true},
      {32101, kFunctionsShown, false, true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ApplySymbolPictureCommand(c.id), c.changed) << c.id;
    EXPECT_EQ(Switches()[c.which], c.after) << c.id;
  }
}

TEST_F(SymbolPictureSettings, TheNameCommandsActOnlyWhileTheNameIsShown) {
  EXPECT_FALSE(ApplySymbolPictureCommand(32426)) << "type name: the name is not shown";
  EXPECT_FALSE(ApplySymbolPictureCommand(32405));
  EXPECT_FALSE(TakeSymbolPictureName("Pump"));
  ASSERT_TRUE(ApplySymbolPictureCommand(32425));
  EXPECT_TRUE(ApplySymbolPictureCommand(32405));
  EXPECT_EQ(Name().positionCode, 4);
  EXPECT_TRUE(ApplySymbolPictureCommand(32432));
  EXPECT_EQ(Name().angle, 90);
  EXPECT_FALSE(ApplySymbolPictureCommand(32326)) << "nominal data only with the type name";
  EXPECT_TRUE(TakeSymbolPictureName("Pump"));
  EXPECT_STREQ(Name().text, "Pump");
  EXPECT_FALSE(TakeSymbolPictureName("Pump")) << "the same text";
  ASSERT_TRUE(ApplySymbolPictureCommand(32426));
  EXPECT_FALSE(TakeSymbolPictureName("Fan")) << "shown as the type name: no typed text";
  EXPECT_STREQ(Name().text, "Pump");
  EXPECT_TRUE(ApplySymbolPictureCommand(32326));
  EXPECT_EQ(Name().flags, DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES);
  const std::string longName(80, 'n');
  ApplySymbolPictureCommand(32426);
  EXPECT_TRUE(TakeSymbolPictureName(longName.c_str()));
  EXPECT_EQ(strlen(Name().text), 72u);
}

TEST_F(SymbolPictureSettings, CancelKeepsTheSwitchesAndPutsTheHostTextStyleBack) {
  DrawingSettingsBlock* host = common::Module().host->drawing_settings;
  host->currentTextStyle.TextHeigth = 2.5;
  int result = -1;
  AnswerNextDialog("SymbolPictureSet", IDCANCEL, {ClickOn(32101), ClickOn(32105), RunCode([&](HWND) {
                                                     host->currentTextStyle.TextHeigth = 7;
                                                   })});
  result = ShowSymbolPictureSetBox(nullptr);
  EXPECT_EQ(result, 1) << "both buttons close the same way";
  EXPECT_TRUE(Switches()[kFunctionsShown]);
  EXPECT_TRUE(Switches()[kFunctionsUp]);
  EXPECT_EQ(host->currentTextStyle.TextHeigth, 2.5);
}

TEST_F(SymbolPictureSettings, APartIndexBeyondThePartsIsRefused) {
  common::CurrentDevice().symbolPartCount = 2;
  AnswerNextDialog("SymbolPictureSet", IDOK);
  for (int index : {2, -1}) {
    DeviceDialog().partIndex = index;
    EXPECT_EQ(ShowPartSymbolPictureSetBox(nullptr), 0) << index;
  }
  EXPECT_EQ(standin::ui::Pending(), 1u) << "the dialog was not opened";
  DeviceDialog().partIndex = 1;
  EXPECT_EQ(ShowPartSymbolPictureSetBox(nullptr), 1);
  EXPECT_EQ(standin::ui::Pending(), 0u);
}

}  // namespace
}  // namespace schemoratest
