// The box picture settings: the stored set read from User.ini (clamped, missing keys kept),
// written back only where it changed, and the copies to and from the working switches.
#include <string.h>

#include <string>

#include <windows.h>


#include "../connect_command_fixture.h"
#include "common/base/user_ini.h"
#include "common/devices/device_checks.h"
#include "devices/box_picture_settings.h"
#include "devices/device_work_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

class BoxPictureSettingsTest : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    ResetBoxPictureSettings();
    savedOptions = common::DeviceOptions();
    savedBlock = DeviceDialog().nameBlock;
  }
  void TearDown() override {
    ResetBoxPictureSettings();
    common::DeviceOptions() = savedOptions;
    DeviceDialog().nameBlock = savedBlock;
    ConnectCommandFixture::TearDown();
  }
  static void Put(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, common::UserIniPath()));
  }
  static std::string Get(const char* section, const char* key) {
    char text[64] = {};
    GetPrivateProfileStringA(section, key, "", text, sizeof text, common::UserIniPath());
    return text;
  }
  common::DeviceOptionSwitches savedOptions;
  DeviceTextBlock savedBlock{};
};

TEST_F(BoxPictureSettingsTest, ReadClampsKeepsMissingValuesAndSetsTheNameBlocks) {
  Put("BoxPictureMod", "TervjelPozition", "12");
  Put("BoxPictureMod", "TervjelMegjelKod", "1");
  Put("BoxPictureMod", "TablazatMegjelKod", "*");
  Put("BoxPictureMod", "MagyarazOutKod", "1");
  Put("BoxPictureMod", "BoxPictureMod", "1");
  Put("SymbolFunctionMod", "FunctionCorner", "1");
  Put("BoxDeviceMode", "DeviceName", "1");
  Put("BoxDeviceMode", "Direction", "1");
  Put("BoxDeviceMode", "Pozition", "30");
  Put("SymbolDeviceMode", "NominalData", "1");
  ReadBoxPictureSettings();
  const BoxPictureStore& s = BoxPictureSettings();
  EXPECT_EQ(s.stored.signPosition, 9) << "12 clamped to the range";
  EXPECT_TRUE(s.stored.drawSign);
  EXPECT_FALSE(s.stored.drawPageReference) << "\"*\" keeps the start value 0";
  EXPECT_FALSE(s.stored.pointDescription[2]);
  EXPECT_TRUE(s.stored.pointDescription[3]);
  EXPECT_TRUE(s.stored.terminalTexts[2]);
  EXPECT_EQ(s.boxPictureMode, 1);
  EXPECT_EQ(s.boxName.flags, DEVICE_TEXT_BLOCK_DRAW);
  EXPECT_FLOAT_EQ(s.boxName.angle, 90.0f);
  EXPECT_EQ(s.boxName.positionCode, 24);
  EXPECT_EQ(s.symbolName.flags, DEVICE_TEXT_BLOCK_ATTRIBUTES);
  EXPECT_FLOAT_EQ(s.symbolName.angle, 0.0f);
}

TEST_F(BoxPictureSettingsTest, WriteChangesOnlyWhatDiffers) {
  ReadBoxPictureSettings();
  Put("BoxPictureMod", "TablazatEgyedi", "untouched");
  BoxPictureStore& s = BoxPictureSettings();
  s.stored.signPosition = 4;
  s.boxName.angle = 90;
  s.symbolName.angle = 95;
  WriteBoxPictureSettings();
  EXPECT_EQ(Get("BoxPictureMod", "TervjelPozition"), "4");
  EXPECT_EQ(Get("BoxDeviceMode", "Direction"), "1") << "90 degrees";
  EXPECT_EQ(Get("SymbolDeviceMode", "Direction"), "1") << "90 degrees or more";
  EXPECT_EQ(Get("BoxPictureMod", "TablazatEgyedi"), "untouched") << "an unchanged key is not written";
  EXPECT_EQ(Get("BoxDeviceMode", "Pozition"), "");
  Put("BoxPictureMod", "TervjelPozition", "7");
  WriteBoxPictureSettings();
  EXPECT_EQ(Get("BoxPictureMod", "TervjelPozition"), "7") << "written once, not again";
}

TEST_F(BoxPictureSettingsTest, WorkingCopyTakesAndGivesOnlyItsOwnSwitches) {
  BoxPictureStore& s = BoxPictureSettings();
  s.stored.drawSign = true;
  s.stored.signPlaced = true;
  s.stored.signPosition = 5;
  s.stored.terminalTexts[1] = true;
  s.boxName.positionCode = 7;
  common::DeviceOptions().terminalTexts[3] = true;
  LoadBoxPictureWorkingCopy();
  const common::DeviceOptionSwitches& w = common::DeviceOptions();
  EXPECT_EQ(w.optionA, 1 | 2 | (5 << 3));
  EXPECT_EQ(w.optionB, 1) << "table not shown: bit 0 set";
  EXPECT_FALSE(w.terminalTexts[1]) << "the symbol switches stay";
  EXPECT_TRUE(w.terminalTexts[3]);
  EXPECT_EQ(DeviceDialog().nameBlock.positionCode, 7);

  LoadSymbolFunctionWorkingCopy();
  EXPECT_TRUE(common::DeviceOptions().terminalTexts[1]);
  EXPECT_FALSE(common::DeviceOptions().terminalTexts[3]);

  ResetBoxPictureWorkingCopy();
  EXPECT_EQ(common::DeviceOptions().optionA, 0);
  EXPECT_TRUE(common::DeviceOptions().terminalTexts[1]) << "the box reset leaves E";
  EXPECT_EQ(DeviceDialog().nameBlock.positionCode, 20);
  common::DeviceOptions().pointSecondText[4] = true;
  StoreBoxPictureWorkingCopy();
  EXPECT_TRUE(s.stored.pointSecondText[4]);
  EXPECT_FALSE(s.stored.drawSign);
  EXPECT_TRUE(s.stored.terminalTexts[1]);
}

}  // namespace
}  // namespace schemoratest
