// The construction-state settings in "User.ini": read once per module load with their defaults,
// ranges and "unset" placements, and written back only where they changed.
#include <stdio.h>

#include <string>

#include <gtest/gtest.h>

#include "common/base/user_ini.h"
#include "coststates/state_codes.h"
#include "coststates/state_dialog_frame.h"
#include "frame/frame_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Runs the settings through a private profile file that is removed before each fixture test. Store
// puts raw text into the file, Reload turns it into a CostCodeSettings, and Stored reads back the
// raw text that SaveCostCodeSettings left. The loaded values live in the shared CostCodes() state
// and are read once, so text stored after a load goes unseen until a reset. The two
// ConstructionStateTable tests at the end use no file and check the state table and its lookups on
// their own.
class CostCodeSettingsTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    // WritePrivateProfileStringA creates a missing file but not a missing folder, so the folder
    // has to exist before the first Store.
    common::EnsureUserSettingsFolder();
    DeleteFileA(common::UserIniPath());
    ResetCostCodeSettings();
  }
  void TearDown() override {
    // The settings outlive the test object, so values a test changed would otherwise reach the
    // next test in the same process.
    ResetCostCodeSettings();
    FrameFixture::TearDown();
  }
  static void Store(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, common::UserIniPath());
  }
  static std::string Stored(const char* section, const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, common::UserIniPath());
    return text;
  }
  // A new module load: the settings read afresh.
  static const CostCodeSettings& Reload() {
    // Without the reset the load would keep the values it already has. The returned reference
    // points at the shared settings, so a later Reload changes what an earlier reference shows.
    ResetCostCodeSettings();
    LoadCostCodeSettings();
    return CostCodes().now;
  }
};

TEST_F(CostCodeSettingsTest, StoredValuesAreClampedAndMissingOrStarredOnesKeepTheirDefaults) {
  auto chosen = [](const CostCodeSettings& s) { return s.chosen; };
  struct Row {
    const char* stored;
    int expected;
    const char* why;
  };
  const Row kChosen[] = {{"4", 4, "replace reads back as replace"},
                         {"9", 4, "beyond the last state: the last"},
                         {"-3", 0, "below the first: new"},
                         {"*", 1, "starred: the default, existing"},
                         {nullptr, 1, "missing: the default"}};
  for (const Row& r : kChosen) {
    // Removing the file for each row keeps the previous row's value from standing in for the
    // missing key of the last one.
    DeleteFileA(common::UserIniPath());
    if (r.stored) Store("AparatListKod", "NewKod", r.stored);
    EXPECT_EQ(chosen(Reload()), r.expected) << r.why;
  }
  DeleteFileA(common::UserIniPath());
  Store("AparatListKod", "OldKodPaint", "1");
  Store("AparatListKod", "BontKodIs", "0");
  // 99999999 is 0x5F5E0FF. The expected 0xFFFFFF shows that a value that is too large is limited
  // to the upper bound; keeping its low 24 bits would give 0xF5E0FF.
  Store("AparatTableMod", "ReplKodColor", "99999999");
  Store("AparatTableMod", "TerminalNo", "0");
  const CostCodeSettings& s = Reload();
  EXPECT_EQ(s.paint[kStateExisting], 1);
  EXPECT_EQ(s.paint[kStateNew], 1) << "default paint flags 1, 0, 1, 1, 1";
  EXPECT_EQ(s.paint[kStateUsed], 1);
  EXPECT_EQ(s.show[kStateDemolish], 0);
  EXPECT_EQ(s.show[kStateReplace], 1);
  EXPECT_EQ(s.colour[kStateReplace], 0xFFFFFF) << "a colour is cut to 24 bits";
  EXPECT_EQ(s.colour[kStateExisting], 0xB6E8EA);
  EXPECT_EQ(s.terminalNo, 0);
}

TEST_F(CostCodeSettingsTest, UnsetOrOutOfRangePlacementsLeaveTheTemplatesPlace) {
  Store("AparatListKod", "Ap-Point.X", "120");
  // Each of the four numbers is judged by itself: X 120 stays although Y is unset, and height 400
  // stays although width 50 is refused.
  Store("AparatListKod", "Ap-Point.Y", "-16384");
  Store("AparatListKod", "Ap-Size.X", "50");
  Store("AparatListKod", "Ap-Size.Y", "400");
  Store("AparatListKod", "Kab-Point.X", "*");
  const CostCodeSettings& s = Reload();
  EXPECT_EQ(s.places[kCostDevices].pointX, 120);
  EXPECT_EQ(s.places[kCostDevices].pointY, kCostUnset);
  EXPECT_EQ(s.places[kCostDevices].sizeX, kCostUnset) << "a width below 100 is not a size the dialog takes";
  EXPECT_EQ(s.places[kCostDevices].sizeY, 400);
  EXPECT_EQ(s.places[kCostCables].pointX, kCostUnset);
  EXPECT_EQ(s.places[kCostTerminals].sizeY, kCostUnset);
}

TEST_F(CostCodeSettingsTest, TheSettingsAreReadOnceAndOnlyChangedKeysAreWritten) {
  Store("AparatListKod", "NewKod", "2");
  LoadCostCodeSettings();
  Store("AparatListKod", "NewKod", "4");
  LoadCostCodeSettings();
  EXPECT_EQ(CostCodes().now.chosen, 2) << "read once per module load";
  // The save compares with the value as loaded, not with the file. Loaded 2 equals current 2, so
  // the 4 stored in between survives; once chosen becomes 3 it differs from 2 and replaces that 4.
  SaveCostCodeSettings();
  EXPECT_EQ(Stored("AparatListKod", "NewKod"), "4") << "an unchanged value is not written over the file";
  EXPECT_EQ(Stored("AparatListKod", "OldKodIs"), "<none>");
  CostCodes().now.chosen = 3;
  CostCodes().now.paint[kStateExisting] = 1;
  // The order is pointX, pointY, sizeX, sizeY, which is why the checks below expect 640 for
  // Ap-Size.X and 20 for pointY.
  CostCodes().now.places[kCostDevices] = {10, 20, 640, 480};
  SaveCostCodeSettings();
  EXPECT_EQ(Stored("AparatListKod", "NewKod"), "3");
  EXPECT_EQ(Stored("AparatListKod", "OldKodPaint"), "1");
  EXPECT_EQ(Stored("AparatListKod", "Ap-Size.X"), "640");
  EXPECT_EQ(Stored("AparatListKod", "Kab-Size.X"), "<none>");
  EXPECT_EQ(Stored("AparatTableMod", "NewKodColor"), "<none>");
  const CostCodeSettings& again = Reload();
  EXPECT_EQ(again.chosen, 3);
  EXPECT_EQ(again.places[kCostDevices].pointY, 20);
}

TEST(ConstructionStateTable, OnlyPaintedStatesGiveTheirRowsTheirColour) {
  CostCodeSettings s;
  for (int i = 0; i < kConstructionStates; ++i) s.paint[i] = i == kStateExisting;
  EXPECT_EQ(CostRowBackground(s, kStateExisting), 0xB6E8EAu);
  // States 0, 2, 3 and 4 are in the table but unpainted, while 9 lies beyond it; both cases fall
  // back to the window colour.
  for (int state : {0, 2, 3, 4, 9}) EXPECT_EQ(CostRowBackground(s, state), GetSysColor(COLOR_WINDOW)) << state;
}

TEST(ConstructionStateTable, WordsIconsAndColoursFollowTheStateCode) {
  struct Case {
    int state;
    int iconX;
    COLORREF colour;
  };
  // A COLORREF holds blue, green, red from the high byte down, so 0xB6E8EA is red 0xEA, green
  // 0xE8, blue 0xB6.
  const Case kCases[] = {{0, 425, 0xDAFAFE}, {1, 250, 0xB6E8EA}, {2, 268, 0xFEFEE6}, {3, 443, 0x96D2B8}, {4, 371, 0x96B6FA}};
  for (const Case& c : kCases) {
    EXPECT_EQ(ConstructionStateIconX(c.state), c.iconX) << c.state;
    EXPECT_EQ(kConstructionStateTable[c.state].colour, c.colour) << c.state;
    EXPECT_STRNE(ConstructionStateChoice(c.state), "") << c.state;
  }
  EXPECT_EQ(ConstructionStateIconX(7), 3) << "an unknown value shows the icon at x 3";
  EXPECT_STREQ(ConstructionStateWord(7, false), "");
  EXPECT_STRNE(ConstructionStateWord(0, true), ConstructionStateWord(0, false)) << "devices have their own new word";
}

}  // namespace
}  // namespace schemoratest
