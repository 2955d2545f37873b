// The shut-down: SubSystemSave before the sign-in, with and without a current project and with
// either answer to keeping it; the settings it stores (only what changed, a cleared context text
// kept in the file) and reads at installation; and SubSystemClose with the files it writes and
// what it gives back.
#include <sys/stat.h>

#include <map>

#include <knobset_testing.h>
#include <standin/menus.h>

#include "shell_fixture.h"

namespace hubrixtest {
namespace {

class ShutdownTest : public ShellFixture {
 protected:
  std::string UserIni(const char* section, const char* key) {
    char value[256] = {0};
    GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value,
                             "C:\\ZarvoWin32\\UserSettings\\User.ini");
    return value;
  }
  void SetUserIni(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, "C:\\ZarvoWin32\\UserSettings\\User.ini");
  }
  bool Logged(const std::string& text) {
    return root->Exists("ZarvoWin32/Strovan/Config/System.Map") &&
           root->ReadFile("ZarvoWin32/Strovan/Config/System.Map").find(text) != std::string::npos;
  }
  // Every file under the drive root with its size and modification time.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root->path())) {
      if (!e.is_regular_file()) continue;
      struct stat st;
      stat(e.path().c_str(), &st);
      files[e.path().string()] = std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                                 std::to_string(st.st_mtim.tv_nsec);
    }
    return files;
  }
  static int32_t DeleteMarkers(int32_t) { return 0; }
  void ExpectTornDown() {
    EXPECT_EQ(host->float_menu_builder, nullptr);
    EXPECT_EQ(host->float_menu_builder_running, nullptr);
    EXPECT_EQ(host->page_bar_callback, nullptr);
    EXPECT_EQ(host->describe_marker_callback, nullptr);
    EXPECT_EQ(host->delete_markers_callback, nullptr);
    EXPECT_EQ(host->owner_draw_items, nullptr);
    EXPECT_EQ(host->owner_draw_items_memory, nullptr);
    EXPECT_EQ(host->owner_draw_item_count, 0);
    EXPECT_TRUE(Logged("System stop"));
  }
  void PlantMarkerCallbacks() {
    host->describe_marker_callback = [](HWND, int32_t, int32_t*, int32_t*) {};
    host->delete_markers_callback = DeleteMarkers;
  }
};

TEST_F(ShutdownTest, BeforeTheSignInNothingIsDoneAndNoFileTouched) {
  HostIni("User", "Password", "No");
  QueueSplash();
  ASSERT_EQ(SubSystemMain(host), 1);
  std::map<std::string, std::string> before = Files();
  EXPECT_EQ(SubSystemSave(1), 0);
  SubSystemClose();
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(DialogsNamed("StrovanBox"), 0);
  SubSystemDestroy();  // the splash ends with the installation
}

TEST_F(ShutdownTest, AnsweringNoKeepsEverythingInstalledYesTearsDown) {
  MakeProject("P1");
  StartWithoutDialog();
  PlantMarkerCallbacks();
  ASSERT_NE(host->float_menu_builder, nullptr);
  ASSERT_NE(host->owner_draw_items, nullptr);
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING, 1001, "Lap");
  MadeSTROVANOwnerDrawMenu(bar, 2);

  std::string question;
  AnswerStrovanBox(7, &question);
  EXPECT_EQ(SubSystemSave(1), 1);
  EXPECT_EQ(question, "Megtartja a(z) P1 projektet?");
  EXPECT_NE(host->float_menu_builder, nullptr);
  EXPECT_NE(host->page_bar_callback, nullptr);
  EXPECT_NE(host->describe_marker_callback, nullptr);
  EXPECT_NE(host->owner_draw_items, nullptr);
  EXPECT_NE(ond().module_menu_items[2], nullptr);
  EXPECT_FALSE(Logged("System stop"));

  AnswerStrovanBox(IDOK, nullptr);  // yes
  EXPECT_EQ(SubSystemSave(1), 0);
  ExpectTornDown();
  EXPECT_EQ(ond().module_menu_items[2], nullptr) << "the module menus are freed too";
  DestroyMenu(bar);
}

TEST_F(ShutdownTest, WithoutAProjectOnlyTheQuestionIsSkipped) {
  StartWithoutDialog();
  PlantMarkerCallbacks();
  EXPECT_EQ(SubSystemSave(1), 0);
  EXPECT_EQ(DialogsNamed("StrovanBox"), 0) << "nothing to ask about";
  ExpectTornDown();
  // The host asks without the question as well.
  EXPECT_EQ(SubSystemSave(0), 0);
}

TEST_F(ShutdownTest, SettingsAreReadAtInstallationWithinTheirRanges) {
  SetUserIni("ToolTip", "OnOff", "0");
  SetUserIni("ToolTip", "Time", "5");
  SetUserIni("ToolTip", "BackColor", "16777216");
  SetUserIni("STROVAN-Grids", "Grid-X-[3]", "0");
  SetUserIni("STROVAN-Grids", "Grid-Y-[3]", "2.5");
  SetUserIni("STROVAN-Grids", "Point-Mod-[3]", "20");
  SetUserIni("ContextTextAttrib-(4)", "ConText", "Tartalom");
  SetUserIni("ContextTextAttrib-(4)", "TextHeigth", "7.5");
  SetUserIni("SinglText-(0)", "SetText", "Be\xe1ll\xedtott");
  SetUserIni("DataModulColor", "Aparat", "+");
  StartWithoutDialog();

  EXPECT_EQ(GetToolTipState(), 0);
  ToolTipMode mode;
  GetToolTipMod(&mode);
  EXPECT_EQ(mode.delay, 10) << "the delay is at least 10 ms";
  EXPECT_EQ(mode.background, 0xFFFFFFu);
  EXPECT_EQ(mode.text, 0x0000A6u);
  EXPECT_EQ(GetSTROVAModulGrid(3), 11);
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepX, 0.0001);
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepY, 2.5);
  GetSTROVAModulGrid(0);
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepX, 5.0) << "a slot without settings: the default";
  const Ond& o = ond();
  EXPECT_STREQ(o.context_texts[4], "Tartalom");
  EXPECT_STREQ(o.stored_context_texts[4], "Tartalom");
  EXPECT_DOUBLE_EQ(o.context_text_styles[4].TextHeigth, 7.5);
  EXPECT_EQ(o.context_text_styles[5].TextColor, 2) << "the default style";
  EXPECT_EQ(o.context_text_styles[5].TextPosition, 3);
  EXPECT_EQ(o.context_text_styles[5].Atfordul, 1);
  EXPECT_DOUBLE_EQ(o.context_text_styles[5].TextHeigth, 5.0);
  EXPECT_STREQ(o.single_line_set_text_0, "Be\xe1ll\xedtott");
  EXPECT_EQ(o.module_colour_bits, 0x4u);
}

TEST_F(ShutdownTest, SaveWritesOnlyWhatChangedAndKeepsAClearedContextText) {
  SetUserIni("ContextTextAttrib-(1)", "ConText", "R\xe9gi");
  SetUserIni("ContextTextAttrib-(2)", "ConText", "Marad");
  StartWithoutDialog();
  Ond& o = ond();
  o.context_texts[1][0] = 0;  // cleared in this run
  strcpy(o.context_texts[3], "\xdaj sz\xf6veg");
  o.context_text_styles[3].TextColor = 9;
  ToolTipMode mode;
  GetToolTipMod(&mode);
  mode.delay = 1200;
  SetToolTipMod(mode);
  host->drawing_settings->gridStepX = 2.0;
  host->drawing_settings->gridStepY = 5.0;
  host->drawing_settings->pointMode = 1;
  SetSTROVAModulGrid(2);
  o.module_colour_bits = 0x10;
  host->system_flags &= ~0x4;  // the page tool was hidden

  EXPECT_EQ(SubSystemSave(0), 0);
  EXPECT_EQ(UserIni("ContextTextAttrib-(1)", "ConText"), "R\xe9gi") << "a cleared text is not written back";
  EXPECT_EQ(UserIni("ContextTextAttrib-(3)", "ConText"), "\xdaj sz\xf6veg");
  EXPECT_EQ(UserIni("ContextTextAttrib-(3)", "TextColor"), "9");
  EXPECT_EQ(UserIni("ContextTextAttrib-(3)", "TextPosition"), "<missing>") << "unchanged: not written";
  EXPECT_EQ(UserIni("ContextTextAttrib-(2)", "TextColor"), "<missing>");
  EXPECT_EQ(UserIni("ToolTip", "Time"), "1200");
  EXPECT_EQ(UserIni("ToolTip", "OnOff"), "<missing>");
  EXPECT_EQ(atof(UserIni("STROVAN-Grids", "Grid-X-[2]").c_str()), 2.0);
  EXPECT_EQ(UserIni("STROVAN-Grids", "Grid-Y-[2]"), "<missing>");
  EXPECT_EQ(UserIni("STROVAN-Grids", "Point-Mod-[2]"), "1");
  EXPECT_EQ(UserIni("STROVAN-Grids", "Grid-X-[0]"), "<missing>");
  EXPECT_EQ(UserIni("DataModulColor", "Dispozition"), "+");
  EXPECT_EQ(UserIni("DataModulColor", "Logical"), "<missing>");
  EXPECT_EQ(UserIni("PageTool", "Is"), "-");
}

TEST_F(ShutdownTest, GridSlotGoesToTheHostAndBack) {
  StartWithoutDialog();
  DrawingSettingsBlock& s = *host->drawing_settings;
  s.gridStepX = 1.25;
  s.gridStepY = 0.5;
  s.pointMode = 7;
  EXPECT_EQ(SetSTROVAModulGrid(6), 7);
  s.gridStepX = s.gridStepY = 9.0;
  s.pointMode = 0;
  EXPECT_EQ(GetSTROVAModulGrid(6), 7);
  EXPECT_DOUBLE_EQ(s.gridStepX, 1.25);
  EXPECT_DOUBLE_EQ(s.gridStepY, 0.5);
  EXPECT_EQ(s.pointMode, 7);
  EXPECT_EQ(GetSTROVAModulGrid(12), -1);
  EXPECT_EQ(SetSTROVAModulGrid(-1), -1);
}

TEST_F(ShutdownTest, CloseWritesTheStateFilesAndGivesTheHostItsMenu) {
  HMENU hostMenu = CreateMenu();
  AppendMenuA(hostMenu, MF_STRING, 104, "Kil\xe9p\xe9s");
  SetMenu(mainWindow, hostMenu);
  StartWithoutDialog();
  ASSERT_NE(GetMenu(mainWindow), hostMenu);
  ond().system_state->change_marker = 1;
  strcpy(ond().system_state->data_folder, "C:\\Adatok\\");
  SubSystemSave(1);
  size_t menusBefore = standin::menus::LiveMenuCount();
  SubSystemClose();

  EXPECT_EQ(GetMenu(mainWindow), hostMenu);
  EXPECT_LT(standin::menus::LiveMenuCount(), menusBefore) << "the library's own menus are gone";
  std::string state = root->ReadFile("ZarvoWin32/Strovan/System.Sta");
  ASSERT_EQ(state.size(), 881u);
  EXPECT_EQ(static_cast<uint8_t>(state[0]), 255);
  EXPECT_NE(state.find("C:\\Adatok\\"), std::string::npos);
  std::string application = root->ReadFile("ZarvoWin32/Strovan/ZarvoStrovan.ini");
  ASSERT_EQ(application.size(), 18u + 12256u);
  EXPECT_EQ(application.substr(0, 18), std::string("SystemState=V8.40", 18));
  EXPECT_EQ(ond().page_changed_bitmap, nullptr);
  knobset::testing::State bars = knobset::testing::Snapshot();
  EXPECT_FALSE(bars.main.shown);
  EXPECT_FALSE(bars.root.shown);

  // A second close finds nothing more to do.
  fs::remove(root->Host("ZarvoWin32/Strovan/System.Sta"));
  SubSystemClose();
  EXPECT_FALSE(root->Exists("ZarvoWin32/Strovan/System.Sta"));
}

}  // namespace
}  // namespace hubrixtest
