// The module launcher: loading a module library by its subsystem menu id, the records it is
// started with, the check marks, the second choice of the same module, unloading (the module's
// window procedure closes it before its library goes), missing libraries and entries, and a start
// that fails.
#include <drawcore/testing.h>
#include <hubrix/launcher.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

class LauncherTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    standin::ClearCallLog();
  }
  std::vector<std::string> ModuleLog() { return CallsStartingWith("TestModule: "); }
  bool Checked(int id) { return (GetMenuState(GetMenu(mainWindow), id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
};

TEST_F(LauncherTest, ModuleIsLoadedStartedAndCheckedOnce) {
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  EXPECT_EQ(host->module_command_id, 32106);
  EXPECT_EQ(ond().module_index, 6);
  EXPECT_TRUE(Checked(32106));
  std::vector<std::string> log = ModuleLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "TestModule: start module=32106 index=6 hooked=1")
      << "OndApplMain got both records and hooked the host's procedure";
  EXPECT_EQ(host->last_command, 105);

  SubSystemFukction(32106);
  EXPECT_EQ(ModuleLog().size(), 1u) << "the module already loaded is not loaded again";
  EXPECT_EQ(host->module_command_id, 32106);
}

TEST_F(LauncherTest, OnlyTheSlotsOfTheTableWithALibraryAreFilled) {
  struct Case {
    int command, filled;
  };
  const Case kCases[] = {{32100, 1}, {32102, 1}, {32106, 1}, {32110, 1}, {32117, 1}, {32108, 0}, {32109, 0},
                         {32111, 0}, {32113, 0}, {32120, 0}, {32099, 0}, {32121, 0}, {31999, 0}};
  for (const Case& c : kCases) EXPECT_EQ(IsModuleSlotFilled(c.command), c.filled) << c.command;
}

TEST_F(LauncherTest, UnloadLetsTheModuleCloseBeforeItsLibraryGoes) {
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  SubSystemFukction(31999);
  EXPECT_EQ(host->module_command_id, -1);
  EXPECT_EQ(ond().module_index, 21);
  EXPECT_FALSE(Checked(32106));
  EXPECT_EQ(host->window_proc_slot, &HostWindowProc) << "the host has its own procedure back";
  std::vector<std::string> log = ModuleLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1], "TestModule: ApplWndProc 21002");
  EXPECT_EQ(log[2], "TestModule: unloaded");
}

TEST_F(LauncherTest, SwitchToAnotherModuleClosesTheHookedOneFirst) {
  InstallModule("HubrixTestModul", "Schemora");
  InstallModule("HubrixTestModul", "Analyra");
  SubSystemFukction(32106);
  SubSystemFukction(32103);
  std::vector<std::string> log = ModuleLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "TestModule: ApplWndProc 32103") << "the switch command reaches the hooked module";
  EXPECT_EQ(log[2], "TestModule: unloaded");
  EXPECT_EQ(log[3], "TestModule: start module=32103 index=3 hooked=1");
  EXPECT_EQ(host->module_command_id, 32103);
  EXPECT_TRUE(Checked(32103));
  EXPECT_FALSE(Checked(32106));
}

TEST_F(LauncherTest, MissingLibraryShowsMessage1003WithItsName) {
  std::string text;
  AnswerStrovanBox(IDOK, &text);
  SubSystemFukction(32107);
  EXPECT_NE(text.find("C:\\ZarvoWin32\\Strovan\\Chartix.Dll"), std::string::npos) << text;
  EXPECT_EQ(host->module_command_id, -1);

  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  AnswerStrovanBox(IDOK, &text);
  SubSystemFukction(32119);
  EXPECT_NE(text.find("C:\\ZarvoWin32\\Strovan\\---.Dll"), std::string::npos) << "an empty slot: " << text;
  EXPECT_EQ(host->module_command_id, -1) << "the current module was unloaded first";
  EXPECT_EQ(ModuleLog().back(), "TestModule: unloaded");
}

TEST_F(LauncherTest, MissingEntryKeepsTheLibraryUntilTheNextUnload) {
  InstallModule("HubrixNoEntryModul", "Linova");
  std::string text;
  AnswerStrovanBox(IDOK, &text);
  SubSystemFukction(32110);
  EXPECT_NE(text.find("OndApplMain"), std::string::npos) << text;
  EXPECT_EQ(host->module_command_id, 32110);
  EXPECT_TRUE(ModuleLog().empty());
  SubSystemFukction(31999);
  EXPECT_EQ(host->module_command_id, -1);
  EXPECT_EQ(ModuleLog(), std::vector<std::string>{"TestModule: unloaded"});
}

TEST_F(LauncherTest, EntryThatFailsIsUnloadedAgain) {
  InstallModule("HubrixFailModul", "Listora");
  SubSystemFukction(32115);
  std::vector<std::string> log = ModuleLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "TestModule: OndApplMain fails module=32115 index=15");
  EXPECT_EQ(log[1], "TestModule: unloaded");
  EXPECT_EQ(host->module_command_id, -1);
  EXPECT_EQ(ond().module_index, 21);
  EXPECT_FALSE(Checked(32115));
}

TEST_F(LauncherTest, ReloadedModuleComesBackWithFreshGlobals) {
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  SubSystemFukction(31999);
  SubSystemFukction(32106);
  std::vector<std::string> log = ModuleLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3], "TestModule: start module=32106 index=6 hooked=1")
      << "the library's hook state started afresh, so it hooked again";
}

}  // namespace
}  // namespace hubrixtest
