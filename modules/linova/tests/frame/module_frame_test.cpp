// The single-line module's start, opening step and exit: the resource library "Linova", the help
// names, the toolbars 96, 90 and 93, the module menu at position 1 of the host's menu bar, the
// single-line pages (plan kind 6) current with the remembered page, the host's slots and flags; a
// missing resource library or a failing store open posts 21002, and the close that follows leaves
// nothing behind.
#include <string.h>

#include <tabulon.h>
#include <testsupport/default_cable.h>

#include "libs/singleline/frame/element_callbacks.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "frame_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace linovatest {
namespace {

class ModuleFrame : public FrameFixture {
 protected:
  void ExpectNothingHeld(const std::string& why) {
    ExpectFrameGivenBack(linova::State().menu, why);
    EXPECT_EQ(host->redraw_hook, nullptr) << why;
    EXPECT_EQ(host->element_command_hook, nullptr) << why;
    EXPECT_EQ(host->float_menu_builder, nullptr) << why;
    EXPECT_EQ(host->system_flags & 0x20, 0) << why;
    EXPECT_EQ(linova::State().blocks.symbolParts, nullptr) << why;
    EXPECT_EQ(linova::State().blocks.fieldDescriptions, nullptr) << why;
  }
};

// The check of the default cable type that runs before a cable record is filled: in this module
// a maker's database that cannot be opened is reported and leaves the project's default cable
// type as it is (it is not reset to "no type"), the check staying open for a later record.
TEST_F(ModuleFrame, TheDefaultCableTypeSurvivesAMakersDatabaseThatCannotBeOpened) {
  Enter();
  testsupport::ChooseMakersDefaultCable(settings);
  settings.cable_core_count = 4;
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 5);
  common::FillCableRecordFromDefaults();
  ASSERT_EQ(hubrix_double::CallsOf("OpenQualifiedDataBase_Manufacturer").size(), 1u) << "the check ran";
  testsupport::ExpectMakersDefaultCableKept(settings);
  EXPECT_EQ(settings.cable_core_count, 4);
  EXPECT_EQ(common::CableFile().record.record.type_index, 4) << "the record is filled with the kept default";
  EXPECT_STREQ(common::CableFile().record.record.type_name, "NYY");
}

TEST_F(ModuleFrame, TheStartShowsTheSingleLinePagesWithTheModulesToolbarsAndMenu) {
  plan.page_of_kind_6 = 0;
  plan.change_marker = 255;
  host->host_flags = 0x100;
  host->system_flags = 0;
  Enter();
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_NE(common::Module().resources, nullptr) << "the resource library \"Linova\"";
  EXPECT_NE(std::string(linova::State().helpPath).find("SingleLine"), std::string::npos) << linova::State().helpPath;
  EXPECT_NE(std::string(linova::State().dialogHelpPath).find("CoverPage"), std::string::npos)
      << linova::State().dialogHelpPath;
  EXPECT_EQ(host->host_flags & 0x100, 0) << "the module-released flag cleared";
  EXPECT_EQ(host->system_flags & 0x20, 0x20);
  EXPECT_NE(host->redraw_hook, nullptr) << "the page redraw of the module";
  EXPECT_EQ(host->element_callback, &linova::SingleLineElementEvent) << "the element events";
  EXPECT_EQ(host->element_command_hook, &linova::SingleLineElementCommand);
  EXPECT_EQ(host->float_menu_builder, &linova::SingleLineContextMenu);
  EXPECT_EQ(FirstNumbers("AddSTROVANToolBar"), (std::vector<long long>{96, 90, 93}));
  EXPECT_EQ(FirstNumbers("CheckSTROVANMenu"), (std::vector<long long>{1001}));
  EXPECT_EQ(FirstNumbers("GetSTROVAModulGrid"), (std::vector<long long>{6}));
  // The module menu at position 1, between the host's two menus.
  HMENU bar = GetMenu(mainWindow);
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(GetSubMenu(bar, 1), linova::State().menu);
  char caption[64] = {0};
  GetMenuStringA(bar, 1, caption, sizeof caption, MF_BYPOSITION);
  EXPECT_STREQ(caption, "&Egyvonalas");
  EXPECT_TRUE(common::Stores().projectOpen);
  EXPECT_TRUE(common::Stores().fieldOpen);
  EXPECT_NE(common::Emblem().memory, nullptr);
  // A remembered page 0 opens page 1; the changed plan kind and page mark the plan state.
  EXPECT_EQ(plan.plan_kind, 6);
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_EQ(plan.change_marker, 1);
  EXPECT_EQ(linova::State().currentFieldIndex, 0);
  EXPECT_STREQ(linova::ModuleText(205), " -Egyvonalas- ....") << "a default the central library's double keeps";
  EXPECT_NE(linova::State().resourceTexts[0][0], 0) << "string 3 of the resource library";
  EXPECT_NE(linova::State().blocks.terminalPoints, nullptr);

  plan.current_page = 3;
  hubrix_double::Reset();
  hubrix_double::SetHostRecord(host);
  Close();
  EXPECT_EQ(plan.page_of_kind_6, 3) << "the page shown is remembered";
  EXPECT_EQ(FirstNumbers("SetMainGrafikFunkction"), (std::vector<long long>{0})) << "last called with 0";
  EXPECT_EQ(FirstNumbers("SetSTROVAModulGrid"), (std::vector<long long>{6}));
  EXPECT_EQ(FirstNumbers("ChangeSTROVANToolBar"), (std::vector<long long>{0}));
  EXPECT_EQ(host->host_flags & 0x100, 0x100) << "the module-released flag set by the close";
  ExpectNothingHeld("after the close");
}

TEST_F(ModuleFrame, TheRememberedPageIsShownAgainAndAnUnchangedStateStaysUnmarked) {
  struct Case {
    int kind, current, remembered;
    int marker;
    const char* why;
  };
  const Case kCases[] = {
      {6, 3, 3, 255, "the single-line page already current"},
      {2, 3, 3, 1, "another plan kind"},
      {6, 2, 3, 1, "another page"},
  };
  for (const Case& c : kCases) {
    plan.plan_kind = static_cast<uint8_t>(c.kind);
    plan.current_page = static_cast<int16_t>(c.current);
    plan.page_of_kind_6 = static_cast<int16_t>(c.remembered);
    plan.change_marker = 255;
    linova::TakeSingleLinePageState();
    EXPECT_EQ(plan.plan_kind, 6) << c.why;
    EXPECT_EQ(plan.current_page, c.remembered) << c.why;
    EXPECT_EQ(plan.change_marker, c.marker) << c.why;
  }
}

TEST_F(ModuleFrame, AMissingResourceLibraryShowsItsPathAndPostsTheClose) {
  DeleteFileA("C:\\ZarvoWin32\\Strovan\\LinovaHunRc.dll");
  Enter();
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\LinovaHunRc.dll");
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  EXPECT_EQ(linova::State().started, 0);
  EXPECT_EQ(hubrix_double::CountOf("AddSTROVANToolBar"), 0) << "nothing else is set up";
  Close();
  ExpectNothingHeld("after the close");
}

TEST_F(ModuleFrame, AFailingStoreOpenPostsTheCloseWhichFreesWhatWasSetUp) {
  const char* kCases[] = {"no facility chosen", "the field store missing", "no single-line symbol database"};
  for (const char* why : kCases) {
    if (why == kCases[0]) system.project_name[0] = '.';
    else if (why == kCases[1]) DeleteFileA((FieldFolder(1) + "\\Mezo.Dat").c_str());
    else hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", -1);
    PostedCommands();
    Enter();
    EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002}) << why;
    EXPECT_EQ(FirstNumbers("AddSTROVANToolBar"), (std::vector<long long>{96, 90, 93})) << why;
    Close();
    ExpectNothingHeld(why);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace linovatest
