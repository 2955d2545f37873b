// The registry generation dialog "RajzGeneralBox" (command 13756) played with the UI script: the
// first page kept within 1..100, the generation options of the project settings, the report's
// items following its switch, and what every close writes: the changed layout values into the
// user's file, the whole format and the volume breaks into the facility's file (its other sections
// kept), the end sound.
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "generation/generation_dialog.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace planoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
constexpr char kFacilityIni[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

class GenerationDialog : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    ond->project_writable = 1;
    planregistry::ForgetPlansListsSettings();
    planora::GenerationSettings() = planora::GenerationUserSettings();
  }
  void TearDown() override {
    planregistry::ForgetPlansListsSettings();
    planora::GenerationSettings() = planora::GenerationUserSettings();
    FrameFixture::TearDown();
  }
  void Play(const std::vector<ControlAction>& actions, INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("RajzGeneralBox", button, actions);
    EXPECT_EQ(Command(13756), 0);
  }
  static std::string Get(const char* file, const char* section, const char* key) {
    char text[128] = {0};
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, file);
    return text;
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  std::string MessageLine() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }
};

TEST_F(GenerationDialog, TheFirstPageStaysWithinItsRange) {
  struct Case {
    std::vector<ControlAction> actions;
    int page;
    const char* why;
  };
  const Case kCases[] = {
      {{TypeText(1851, "0")}, 1, "0 is stored as 1"},
      {{TypeText(1851, "150")}, 100, "150 is stored as 100"},
      {{TypeText(1851, "7"), ClickOn(1853), ClickOn(1853)}, 9, "the up button"},
      {{TypeText(1851, "2"), ClickOn(1852), ClickOn(1852)}, 1, "the down button stops at 1"},
  };
  for (const Case& c : kCases) {
    Play(c.actions);
    EXPECT_EQ(planregistry::PlansLists().StartPage, c.page) << c.why;
    EXPECT_EQ(Get(kFacilityIni, "PlansLists", "StartPage"), std::to_string(c.page)) << c.why;
  }
}

TEST_F(GenerationDialog, TheOptionsAreTheProjectSettingsAndTheReportSwitchEnablesItsItems) {
  settings.run_write_report = 0;
  settings.run_show_pages = 0;
  settings.change_marker = 255;
  bool nameBefore = true, nameAfter = false, overwriteAfter = false;
  Play({RunCode([&](HWND dialog) { nameBefore = Enabled(dialog, 1815); }), ClickOn(1813), ClickOn(1810),
        RunCode([&](HWND dialog) {
          nameAfter = Enabled(dialog, 1815);
          overwriteAfter = Enabled(dialog, 1814);
        }),
        TypeText(1815, "RegErrors")});
  EXPECT_FALSE(nameBefore) << "the report's name follows its switch";
  EXPECT_TRUE(nameAfter);
  EXPECT_TRUE(overwriteAfter);
  EXPECT_EQ(settings.run_write_report, 1);
  EXPECT_EQ(settings.run_show_pages, 1);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_STREQ(planregistry::PlansLists().ErrFileName, "RegErrors");
}

// The user's file gets what changed; the facility's file every key and the breaks in field order,
// its other sections kept; the sound switch goes to [Sounds].
TEST_F(GenerationDialog, EveryCloseWritesBothFiles) {
  ASSERT_TRUE(WritePrivateProfileStringA("RegistryVolume", "Field0", "3", kFacilityIni));
  ASSERT_TRUE(WritePrivateProfileStringA("RegistryVolume", "Field1", "1", kFacilityIni));
  ASSERT_TRUE(WritePrivateProfileStringA("Other", "Kept", "yes", kFacilityIni));
  Play({TypeText(1851, "5"), ClickOn(32120)}, IDCANCEL);
  EXPECT_EQ(Get(kUserIni, "PlansLists", "StartPage"), "5");
  EXPECT_EQ(Get(kUserIni, "PlansLists", "MaxVolumePages"), "<none>") << "an unchanged value stays out";
  EXPECT_EQ(Get(kFacilityIni, "PlansLists", "StartPage"), "5");
  EXPECT_EQ(Get(kFacilityIni, "PlansLists", "MaxVolumePages"), "400");
  EXPECT_EQ(Get(kFacilityIni, "PlanHeaderText", "TextColor"), "2");
  EXPECT_EQ(Get(kFacilityIni, "RegistryVolume", "Field0"), "1") << "the breaks in field order";
  EXPECT_EQ(Get(kFacilityIni, "RegistryVolume", "Field1"), "3");
  EXPECT_EQ(Get(kFacilityIni, "RegistryVolume", "PlanType0"), "<none>") << "values below 0 are left out";
  EXPECT_EQ(Get(kFacilityIni, "Other", "Kept"), "yes");
  EXPECT_EQ(Get(kUserIni, "Sounds", "Registry"), "0");
  EXPECT_EQ(settings.current_field, 1) << "the current field is put back";
}

TEST_F(GenerationDialog, ThePartsStillToComeSayNotBuiltYet) {
  std::vector<std::string> lines;
  const auto note = [this, &lines](HWND) { lines.push_back(MessageLine()); };
  Play({ClickOn(1623), RunCode(note), ClickOn(32101), RunCode(note), ClickOn(32102), RunCode(note)});
  EXPECT_EQ(lines, (std::vector<std::string>{"1623: registry page generation - not built yet",
                                              "32101: registry settings \"GeneralasBeallitBox\" - not built yet",
                                              "32102: registry scope \"RajzTerjedelemBox\" - not built yet"}));
}

}  // namespace
}  // namespace planoratest
