// The circuit module's plan settings from hub button 15005 on the open project and its current
// field: the field's slot kinds go into the dialog's slots and an accepted change back into the
// field's bytes (so the circuit module's own dialog finds it), a slot whose strip entry is gone is
// emptied at the opening, the User.ini switches are written only on OK, the defaults follow the
// host's standard, the dialog is not centred, and the terminal choice with its strip list and the
// dialogs beside it open.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <standin/ui_script.h>

#include "common/base/user_ini.h"
#include "common/project/project_settings.h"
#include "hosted/hosted_settings.h"
#include "libs/circuitsettings/circuit_plan_settings.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

std::string CircuitUserIni(const char* section, const char* key) {
  char text[32] = {};
  GetPrivateProfileStringA(section, key, "", text, sizeof text, common::UserIniPath());
  return text;
}

class HostedCircuitSettingsTest : public SetvaneFixture {
 protected:
  // The project with fields 1 and 2, field 2 current, the settings at their defaults.
  void SetUp() override {
    SetvaneFixture::SetUp();
    Enter();
    PostedCommands();
    MakeProject("ProjectData for Brinvexo STROVAN V100L", 1);
    WriteFieldHeader(1, 2, "ME001", "Main");
    WriteFieldHeader(2, 2, "ME002", "Second");
    MakeFieldStore(2, "FieldData for Brinvexo STROVAN V100L");
    DataBaseUnitClose(0);
    common::Stores().projectOpen = false;
    ond->project_settings_loaded = 1;
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    SetProjectSettingsDefaults();
    settings.current_field = 2;
    settings.change_marker = 0;
  }
  static bool StoredCircuitRecord(ProjectSettingsRecord* out) {
    memset(out, 0, sizeof *out);
    return LoadDataState("C:\\Projects\\Proj.All\\Proj.Sta", out, sizeof *out) > 0;
  }
  static uint8_t& FieldSlotKind(ProjectSettingsRecord& r, int slot, int field) {
    return r.per_field_slot_kind[circuitsettings::ConnectSlotRecordIndex(slot)][field - 1];
  }
};

TEST_F(HostedCircuitSettingsTest, ASlotChangedForTheCurrentFieldReachesThatFieldsByteWithOk) {
  FieldSlotKind(settings, 1, 2) = 1;  // field 2: slot 1 a jumper point
  FieldSlotKind(settings, 1, 1) = 1;  // field 1 the same, which the dialog must not touch
  bool shownOn = false;
  standin::ui::AnswerNextDialog("SetAramTervBox", IDOK, {RunCode([&](HWND d) {
                                  shownOn = IsDlgButtonChecked(d, 6001) == BST_CHECKED;
                                }),
                                ClickOn(6001)});
  EXPECT_EQ(setvane::OpenCircuitSettings(mainWindow), 1);
  EXPECT_TRUE(shownOn) << "the field's slot kind shown in the slot";
  ProjectSettingsRecord stored;
  ASSERT_TRUE(StoredCircuitRecord(&stored));
  EXPECT_EQ(FieldSlotKind(stored, 1, 2), 0) << "the emptied slot written into field 2's byte";
  EXPECT_EQ(FieldSlotKind(stored, 1, 1), 1) << "field 1 keeps its own";
}

TEST_F(HostedCircuitSettingsTest, ATerminalSlotWithoutItsStripIsEmptiedAtTheOpening) {
  // A terminal of strip entry 10, which the project's strip list (its five default strips) has not.
  FieldSlotKind(settings, 1, 2) = 3 + 10;
  standin::ui::AnswerNextDialog("SetAramTervBox", IDCANCEL, {RunCode([&](HWND) {
                                  EXPECT_EQ(settings.change_marker, 1) << "the record marked changed";
                                })});
  setvane::OpenCircuitSettings(mainWindow);
  EXPECT_EQ(FieldSlotKind(settings, 1, 2), 3 + 10) << "Cancel puts the whole record back";
  standin::ui::AnswerNextDialog("SetAramTervBox", IDOK, {});
  EXPECT_EQ(setvane::OpenCircuitSettings(mainWindow), 1);
  ProjectSettingsRecord stored;
  ASSERT_TRUE(StoredCircuitRecord(&stored));
  EXPECT_EQ(FieldSlotKind(stored, 1, 2), 0);
}

TEST_F(HostedCircuitSettingsTest, CableModeIsWrittenOnlyOnOkAndEachOpeningReadsItAgain) {
  std::vector<bool> shown;
  const auto look = RunCode([&](HWND d) { shown.push_back(IsDlgButtonChecked(d, 1107) == BST_CHECKED); });
  standin::ui::AnswerNextDialog("SetAramTervBox", IDCANCEL, {look, ClickOn(1107)});
  setvane::OpenCircuitSettings(mainWindow);
  EXPECT_EQ(CircuitUserIni("LogicalWireCable", "CableMode"), "");
  standin::ui::AnswerNextDialog("SetAramTervBox", IDOK, {look, ClickOn(1107)});
  setvane::OpenCircuitSettings(mainWindow);
  EXPECT_EQ(CircuitUserIni("LogicalWireCable", "CableMode"), "0");
  WritePrivateProfileStringA("AnimateCursor", "IsAnimate", "0", common::UserIniPath());
  bool animate = true;
  standin::ui::AnswerNextDialog("SetAramTervBox", IDCANCEL, {look, RunCode([&](HWND d) {
                                                                animate = IsDlgButtonChecked(d, 1824) == BST_CHECKED;
                                                              })});
  setvane::OpenCircuitSettings(mainWindow);
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false})) << "the old value after Cancel, the stored one after OK";
  EXPECT_FALSE(animate) << "IsAnimate read before the opening";
}

// "CableMode" and "CableSignWithinPlace" are read at the first opening of the module's life and
// kept: a value written into User.ini meanwhile shows only after the next module load.
TEST_F(HostedCircuitSettingsTest, TheCableSwitchesAreReadOncePerModuleLoad) {
  std::vector<bool> mode, within;
  const auto look = RunCode([&](HWND d) {
    mode.push_back(IsDlgButtonChecked(d, 1107) == BST_CHECKED);
    within.push_back(circuitsettings::CurrentCircuitSettingsCarrier().userSwitch(circuitsettings::kCableSignWithinPlaceSwitch) != 0);
  });
  setvane::NameCircuitSettingsCarrier();
  standin::ui::AnswerNextDialog("SetAramTervBox", IDCANCEL, {look});
  setvane::OpenCircuitSettings(mainWindow);
  WritePrivateProfileStringA("LogicalWireCable", "CableMode", "0", common::UserIniPath());
  WritePrivateProfileStringA("LogicalWireCable", "CableSignWithinPlace", "0", common::UserIniPath());
  standin::ui::AnswerNextDialog("SetAramTervBox", IDCANCEL, {look});
  setvane::OpenCircuitSettings(mainWindow);
  setvane::State() = setvane::SetvaneState();  // the module loaded again
  standin::ui::AnswerNextDialog("SetAramTervBox", IDCANCEL, {look});
  setvane::OpenCircuitSettings(mainWindow);
  EXPECT_EQ(mode, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(within, (std::vector<bool>{true, true, false}));
}

TEST_F(HostedCircuitSettingsTest, TheDefaultsFollowTheHostsStandard) {
  struct Case {
    int32_t systemFlags;
    int32_t modeWord, gost;
  };
  const Case kCases[] = {{0x10000, 1537, 1}, {0, 0, 0}};
  for (const Case& c : kCases) {
    host->system_flags = c.systemFlags;
    settings.mode_word = 77;
    settings.gost_mode = 5;
    standin::ui::AnswerNextDialog("SetAramTervBox", IDOK, {ClickOn(1120)});
    EXPECT_EQ(setvane::OpenCircuitSettings(mainWindow), 1);
    ProjectSettingsRecord stored;
    ASSERT_TRUE(StoredCircuitRecord(&stored));
    EXPECT_EQ(stored.mode_word, c.modeWord) << c.systemFlags;
    EXPECT_EQ(stored.gost_mode, c.gost) << c.systemFlags;
  }
  host->system_flags = 0;
}

TEST_F(HostedCircuitSettingsTest, TheHubButtonOpensTheDialogUncentredWithTheDialogsBesideIt) {
  ond->project_version_code = 39;  // the hub's project buttons enabled
  RECT shown = {}, hostRect = {};
  std::vector<std::string> notBuilt;
  RunHub({RunCode([&](HWND) {
            standin::ui::AnswerNextDialog(
                "SetAramTervBox", IDCANCEL, {RunCode([&](HWND d) {
                  GetWindowRect(d, &shown);
                  // The terminal choice of the first default slot, and the strip list editing from it.
                  standin::ui::AnswerNextDialog("SorkapocsValasztBox", IDCANCEL, {RunCode([&](HWND choice) {
                                                  SendMessageA(choice, WM_COMMAND, MAKEWPARAM(1616, BN_CLICKED), 0);
                                                })});
                  standin::ui::AnswerNextDialog("SorkapocsListaModBox", IDCANCEL);
                  for (const char* beside :
                       {"SetToolTipMode", "SetSymbolBoxPartUsedBox", "SetDeviceTypeChangeModeBox", "SetPotencialSignBox"})
                    standin::ui::AnswerNextDialog(beside, IDCANCEL);
                  for (int button : {6021, 1614, 32106, 32107, 32110}) {
                    const size_t before = drawcore::MessageLog().size();
                    SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                    if (drawcore::MessageLog().size() == before + 1) notBuilt.push_back(drawcore::MessageLog().back().text);
                  }
                  EXPECT_EQ(standin::ui::Pending(), 0u) << "the terminal choice, its list and the four dialogs beside opened";
                })});
          }),
          ClickOn(15005)});
  GetWindowRect(mainWindow, &hostRect);
  const LONG centredLeft = hostRect.left + ((hostRect.right - hostRect.left) - (shown.right - shown.left)) / 2;
  const LONG centredTop = hostRect.top + ((hostRect.bottom - hostRect.top) - (shown.bottom - shown.top)) / 2;
  EXPECT_NE(shown.right, 0) << "the dialog opened";
  EXPECT_FALSE(shown.left == centredLeft && shown.top == centredTop) << "not centred over the host's window";
  EXPECT_TRUE(notBuilt.empty()) << notBuilt.front();
}

}  // namespace
}  // namespace setvanetest

namespace setvanetest {
namespace {

// The settings module's display buffers are shorter than the circuit module's: the slot displays
// show the construction-state and strip texts cut to them.
TEST_F(HostedCircuitSettingsTest, TheSlotDisplaysShowTheTextsCutToTheModulesBuffers) {
  struct Case {
    int32_t options;
    const char* hub;
  } cases[] = {
      {0x000, "\xdaj...."},          {0x020, "Megl\xe9v\xf5..."},        {0x040, "Felhaszn\xe1lt..."},
      {0x060, "Bontand\xf3...."},   {0x080, "Cser\xe9lend\xf5........"},
  };
  setvane::NameCircuitSettingsCarrier();
  for (const Case& c : cases) EXPECT_EQ(circuitsettings::ConnectSlotStateText(c.options), c.hub) << c.options;
  EXPECT_EQ(circuitsettings::ConnectSlotStripText(3), "3 .l\xe9" "c..");
  // The circuit module's buffers hold the texts whole.
  circuitsettings::SetCircuitSettingsCarrier(circuitsettings::kCircuitModuleCarrier);
  EXPECT_EQ(circuitsettings::ConnectSlotStateText(0x020), "Megl\xe9v\xf5.......");
  EXPECT_EQ(circuitsettings::ConnectSlotStripText(3), "3 .l\xe9" "c.......");
  setvane::NameCircuitSettingsCarrier();
}

}  // namespace
}  // namespace setvanetest
