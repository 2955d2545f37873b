// The module frame inside the host: the start with and without its resource library, the init on a
// facility made with the system's own store calls, the foreign circuit symbol store, the side-bar
// slots given back exactly, and a sheet whose cells survive the module's close and a new start.
#include <tabulon.h>

#include "frame_fixture.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"

namespace schemoratest {
namespace {

using ModuleFrameTest = FrameFixture;

// The start stops before it takes the side bar, so sideBarInstalled stays 0 and the fixture's
// TearDown, which closes only when it is set, runs no Close here.
TEST_F(ModuleFrameTest, MissingResourceLibraryShowsItsNameAndClosesTheModule) {
  // Written and then deleted, so the library is absent whether or not the copied installation had
  // one.
  root->WriteFile("ZarvoWin32/Strovan/SchemoraHunRc.dll", "");
  DeleteFileA("C:\\ZarvoWin32\\Strovan\\SchemoraHunRc.dll");
  Enter();
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  char expected[MAX_PATH];
  // The name is built with SetSystemRcName instead of a literal and searched for inside the box
  // text, so other words around it do not matter.
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Schemora", expected, sizeof expected);
  EXPECT_EQ(boxes[0].caption, "LoadLibrary ERROR");
  EXPECT_NE(boxes[0].name.find(expected), std::string::npos) << boxes[0].name;
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  EXPECT_FALSE(Logged("DataBaseStart")) << "nothing of the init ran";
  EXPECT_EQ(schemora::Frame().sideBarInstalled, 0);
}

TEST_F(ModuleFrameTest, StartsOnTheFacilityWithPageOneAndItsButtons) {
  Enter();
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_EQ(schemora::Circuit().moduleReady, 1);
  EXPECT_EQ(plan.plan_kind, 2);
  EXPECT_EQ(plan.current_page, 1) << "a remembered page 0 makes page 1 current";
  // Bit 0x100 is clear while the module runs; the failed-init case below finds it set again after
  // Close.
  EXPECT_EQ(host->host_flags & 0x100, 0);
  for (int i = 0; i < 9; ++i) {
    const schemora::SideBarButton& b = schemora::kSideBarButtons[i];
    const schemora::HostSideBarSlot* s = schemora::HostSideBar(host, b.slot);
    int32_t command;
    // Read with memcpy, the way the fixture stores it, so the check does not depend on how the
    // member is typed or aligned.
    memcpy(&command, &s->command, sizeof command);
    EXPECT_EQ(command, b.command) << b.icon;
    EXPECT_EQ(s->style, b.style) << b.icon;
  }
  ASSERT_TRUE(sheet::Planes().usable());
  // 0x1FC is 127 << 2, that is bits 2 to 8 all set.
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Leir, 2, 2), 0x1FCu) << "the place sign of an empty page";
  EXPECT_STREQ(schemora::ModuleText(122), "Nincs elnevezve...");
  EXPECT_EQ(common::PlanPageLimit(), 512) << "the circuit module keeps the framework's page limit";
  // The scratch page lies one past the page limit, 512 + 1, so it cannot collide with a page of
  // the plan.
  EXPECT_EQ(common::ScratchPage(), 513);
}

TEST_F(ModuleFrameTest, SymbolStoreSignatures) {
  struct Case {
    const char* signature;
    bool accepted;
  };
  const Case kCases[] = {
      {"LogikalSymbolData for Brinvexo STROVAN V8.4", true},
      {"LogikalSymbolData for Brinvexo STROVAN V8.0", true},
      {"LogikalSymbolData for Brinvexo STROVAN V6.0", true},
      {"LogikalSymbolData for Brinvexo STROVAN V8.5", false},
  };
  for (const Case& c : kCases) {
    // Each case is one loaded module: the next one starts from a closed module.
    MakeSymbolStore(c.signature);
    // Reset also drops the results that SetUp gave the double, so the host record and both results
    // are set again for each case. With 1 and 0 the start gets past these two calls, which leaves
    // the signature as the only thing that differs between cases.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    // Called for its side effect: it takes out commands left over from the case before, so the
    // checks below see only what this Enter posts.
    PostedCommands();
    Enter();
    std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    if (c.accepted) {
      EXPECT_TRUE(boxes.empty()) << c.signature;
      EXPECT_EQ(schemora::Circuit().moduleReady, 1) << c.signature;
      EXPECT_TRUE(PostedCommands().empty()) << c.signature;
    } else {
      // An ASSERT leaves the test at once and skips the Close below; TearDown then closes the
      // module if its side bar is installed.
      ASSERT_EQ(boxes.size(), 1u) << c.signature;
      // The third number of the call is the message number, and the first text is the path of the
      // refused store.
      EXPECT_EQ(boxes[0].numbers[2], 70);
      EXPECT_EQ(boxes[0].texts[0], "C:\\Projects\\Proj.All\\Radadevo.Msf");
      EXPECT_EQ(schemora::Circuit().moduleReady, 0);
      EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
    }
    // Needed after a refused start too, since that start still holds the side-bar slots and the
    // resource library.
    Close();
  }
}

TEST_F(ModuleFrameTest, FailedInitStillGivesTheSideBarBackAndFreesTheResources) {
  MakeSymbolStore("LogikalSymbolData for Brinvexo STROVAN V8.5");
  Enter();
  // A failed init only posts the close command. Until Close runs, the resource library is still
  // loaded, which the next check relies on.
  ASSERT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  HINSTANCE resources = common::Module().resources;
  ASSERT_NE(resources, nullptr);
  Close();
  // The expected values are those SetUp stored: slot 30, for example, must hold command 530, icon
  // 0x701E and style 0 again.
  for (int slot = 27; slot <= 35; ++slot) {
    const schemora::HostSideBarSlot* s = schemora::HostSideBar(host, slot);
    int32_t command;
    HICON icon;
    memcpy(&command, &s->command, sizeof command);
    memcpy(&icon, &s->icon, sizeof icon);
    EXPECT_EQ(command, 500 + slot);
    EXPECT_EQ(icon, reinterpret_cast<HICON>(static_cast<uintptr_t>(0x7000 + slot)));
    EXPECT_EQ(s->style, slot % 3);
  }
  EXPECT_EQ(common::Module().resources, nullptr);
  EXPECT_EQ(host->host_flags & 0x100, 0x100);
  EXPECT_FALSE(sheet::Planes().usable()) << "the planes were freed";
}

TEST_F(ModuleFrameTest, CellsWrittenOnPageOneAreThereAfterTheModuleStartsAgain) {
  Enter();
  ASSERT_EQ(schemora::Circuit().moduleReady, 1);
  sheet::SetCellWord(sheet::Plane::Halo, 10, 20, 0x10000u);
  sheet::SetCellWord(sheet::Plane::Kieg, 10, 20, 0x2Au);
  sheet::SetCellWord(sheet::Plane::Term, 10, 20, 0x31u);
  // Column 79, row 49 is the last cell of the sheet, and the value has both its highest and lowest
  // bit set, so a cut word or a page stored one cell short would show.
  sheet::SetCellWord(sheet::Plane::Wire, 79, 49, 0x80000001u);
  EXPECT_EQ(host->logical_page_state, 2);
  // Command 1003 takes the page state from 2 back to the -1 that SetUp gave it. It must run before
  // Close, because the planes are freed there and the second start can only find what was stored.
  EXPECT_EQ(Command(1003), 0);
  EXPECT_EQ(host->logical_page_state, -1);
  Close();
  EXPECT_FALSE(sheet::Planes().usable());

  // The first start left plan_kind at 2; 255 puts back the value SetUp gives, so the second start
  // begins as the first did. The current page is not reset and stays 1.
  plan.plan_kind = 255;
  Enter();
  ASSERT_EQ(schemora::Circuit().moduleReady, 1);
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Halo, 10, 20), 0x10000u);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Kieg, 10, 20), 0x2Au);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Term, 10, 20), 0x31u);
  EXPECT_EQ(sheet::CellWord(sheet::Plane::Wire, 79, 49), 0x80000001u);
}

}  // namespace
}  // namespace schemoratest
