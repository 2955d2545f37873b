// The plan registry module's start, init and close: the resource library "Plans", the help name
// "Register", the toolbars 96, 85 and 93, the module menu at position 1 of the host's menu bar,
// the record database, the registry pages (plan kind 16) current; a missing resource library or
// a failing store open posts 21002, and the close that follows leaves nothing behind.
#include <tabulon.h>

#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "frame_fixture.h"
#include "libs/elementtool/chart_element_tool.h"
#include "libs/planregistry/module_version.h"
#include "records/plan_state_record.h"

namespace planoratest {
namespace {

class ModuleFrame : public FrameFixture {
 protected:
  void ExpectNothingHeld(const std::string& why) { ExpectFrameGivenBack(planora::State().menu, why); }
};

TEST_F(ModuleFrame, TheStartShowsTheRegistryPagesWithTheModulesToolbarsAndMenu) {
  plan.page_of_kind_16 = 0;
  host->host_flags = 0x100;
  Enter();
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_NE(common::Module().resources, nullptr) << "the resource library \"Plans\"";
  EXPECT_NE(std::string(planora::State().helpPath).find("Register"), std::string::npos) << planora::State().helpPath;
  EXPECT_EQ(host->host_flags & 0x100, 0) << "the module-released flag cleared";
  EXPECT_EQ(FirstNumbers("AddSTROVANToolBar"), (std::vector<long long>{96, 85, 93}));
  EXPECT_EQ(FirstNumbers("CheckSTROVANMenu"), (std::vector<long long>{1001}));
  // The module menu at position 1, between the host's two menus.
  HMENU bar = GetMenu(mainWindow);
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(GetSubMenu(bar, 1), planora::State().menu);
  char caption[64] = {0};
  GetMenuStringA(bar, 1, caption, sizeof caption, MF_BYPOSITION);
  EXPECT_STREQ(caption, "&Rajzjegyz\xe9k");
  EXPECT_EQ(FirstNumbers("GetSTROVAModulGrid"), (std::vector<long long>{0}));
  EXPECT_TRUE(common::Stores().projectOpen);
  EXPECT_TRUE(common::Stores().fieldOpen);
  EXPECT_EQ(plan.plan_kind, 16);
  EXPECT_EQ(plan.current_page, 1) << "the remembered registry page, at least 1";
  EXPECT_NE(common::Emblem().memory, nullptr);
  EXPECT_STREQ(planora::ModuleText(124), "mez\xf5..") << "a default the central library's double does not replace";
  EXPECT_EQ(host->element_callback, &elementtool::ChartElementEventCallback) << "the table sheets' element tool";
  char version[16] = {0};
  planregistry::GetModuleVersionText(version, sizeof version);
  EXPECT_STREQ(version, "V10.1.230822") << "the registry outputs carry the module's version";

  Close();
  EXPECT_EQ(plan.page_of_kind_16, 1) << "the page remembered";
  ExpectNothingHeld("after the close");
  EXPECT_EQ(FirstNumbers("SetSTROVAModulGrid"), (std::vector<long long>{0}));
  EXPECT_EQ(FirstNumbers("ChangeSTROVANToolBar"), (std::vector<long long>{1, 0}));
}

TEST_F(ModuleFrame, AMissingResourceLibraryShowsItsPathAndPostsTheClose) {
  DeleteFileA("C:\\ZarvoWin32\\Strovan\\PlansHunRc.dll");
  Enter();
  ExpectOnlyTheLoadError("C:\\ZarvoWin32\\Strovan\\PlansHunRc.dll");
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  EXPECT_EQ(planora::State().started, 0);
  EXPECT_EQ(hubrix_double::CountOf("AddSTROVANToolBar"), 0) << "nothing else is set up";
  Close();
  ExpectNothingHeld("after the close");
}

TEST_F(ModuleFrame, AFailingStoreOpenPostsTheCloseWhichFreesWhatWasSetUp) {
  const char* kCases[] = {"no facility chosen", "the field store missing"};
  for (const char* why : kCases) {
    if (why == kCases[0]) system.project_name[0] = '.';
    else DeleteFileA((FieldFolder(1) + "\\Mezo.Dat").c_str());
    PostedCommands();
    Enter();
    EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002}) << why;
    EXPECT_EQ(FirstNumbers("AddSTROVANToolBar"), (std::vector<long long>{96, 85, 93})) << why;
    Close();
    ExpectNothingHeld(why);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace planoratest
