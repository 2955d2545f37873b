// The designation navigator link: the gate hands commands 2048 and 2049 to it and consumes them;
// the link checks that navigation is possible, makes the named project current (starting the
// circuit module) and posts 2049 for the circuit module, which the gate lets through.
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/navigator.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

struct Posted {
  int id;
  std::string text;
};

class NavigatorTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    // The start-up thread ends first, so that no window of it is left to answer the boxes here.
    ASSERT_TRUE(HubrixWaitStartupThread(60000));
    Drain();
  }
  SystemStateBlock& state() { return *ond().system_state; }
  void SetProject(const char* name) {
    memset(state().project_name, 0, sizeof state().project_name);
    strcpy(state().project_name, name);
  }
  void SetModule(int id) { host->module_command_id = id; }
  // The commands posted to the host window since the last call (not run), with the texts they carry
  // for 2049.
  std::vector<Posted> Drain() {
    std::vector<Posted> out;
    MSG m;
    while (PeekMessageA(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE))
      if (m.message == WM_COMMAND) {
        int id = LOWORD(m.wParam);
        out.push_back({id, id == 2049 && m.lParam ? reinterpret_cast<const char*>(m.lParam) : ""});
      }
    return out;
  }
  std::vector<int> Ids(const std::vector<Posted>& posted) {
    std::vector<int> ids;
    for (const Posted& p : posted) ids.push_back(p.id);
    return ids;
  }
  void MakeProjectStore(const char* name) {
    std::string folder = std::string(state().projects_folder) + name + ".All";
    fs::create_directories(standin::MapPath(folder.c_str()));
    std::string path = folder + "\\" + name + ".Let";
    const short levels[] = {256, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(5, path.c_str(), levels), 0);
    DataBaseUnitClose(5);
  }
  int Boxes() { return DialogsNamed("StrovanBox"); }
};

constexpr char kDesignation[] = "P1 =A1 +B2 -K3 :4";

TEST_F(NavigatorTest, TheCircuitModuleOnTheProjectGetsTheTextOnceAndARefusedOneNotAtAll) {
  // What the host hands the module: every command the gate lets go, the text's own and the ones
  // posted meanwhile, run as the host's loop runs them.
  auto reachingTheModule = [this](int id, const char* text) {
    std::vector<Posted> passed;
    if (SubsSystemOk(id, reinterpret_cast<LPARAM>(text)) == 0) passed.push_back({id, text});
    for (const Posted& p : Drain())
      if (SubsSystemOk(p.id, reinterpret_cast<LPARAM>(p.id == 2049 ? text : nullptr)) == 0) passed.push_back(p);
    return passed;
  };
  SetProject("P1");
  for (int id : {2048, 2049}) {
    SetModule(32106);
    int boxes = Boxes();
    std::vector<Posted> passed = reachingTheModule(id, kDesignation);
    ASSERT_EQ(passed.size(), 1u) << id;
    EXPECT_EQ(passed[0].id, 2049) << id;
    EXPECT_EQ(passed[0].text, kDesignation) << id;
    EXPECT_EQ(drawcore::CurrentMessageLine(), kDesignation);
    EXPECT_EQ(Boxes(), boxes);
    // In a module that refuses navigation the text is dropped after message 802.
    SetModule(32101);
    EXPECT_TRUE(reachingTheModule(id, kDesignation).empty()) << id;
    EXPECT_EQ(Boxes(), boxes + 1) << id;
  }
}

TEST_F(NavigatorTest, RefusedWhileADialogModuleRunsOrABoxIsOpen) {
  SetProject("P1");
  for (int module : {32100, 32101, 32102, 32103, 32114, 32117}) {
    SetModule(module);
    int before = Boxes();
    EXPECT_EQ(NAVIGATOR_Funkcion_Check(), 1) << module;
    EXPECT_EQ(Boxes(), before + 1) << "message 802 for module " << module;
  }
  SetModule(32106);
  EXPECT_EQ(NAVIGATOR_Funkcion_Check(), 0);
  // While a message box of the system is open the navigator waits as well.
  int inner = -1;
  standin::ui::AnswerNextDialog("StrovanBox", IDOK,
                                {standin::ui::RunCode([&inner](HWND) { inner = NAVIGATOR_Funkcion_Check(); })});
  StrovanBoxQuestion(mainWindow, nullptr, 0, "open", 16, 0);
  EXPECT_EQ(inner, 1);
}

TEST_F(NavigatorTest, NoModuleAndAnotherProjectSwitchesToTheNamedProjectAndStartsTheCircuitModule) {
  SetProject("P0");
  SetModule(-1);
  MakeProjectStore("P1");
  ond().project_settings_loaded = 1;
  ond().field_state = 1;
  SubsSystemOk(2049, reinterpret_cast<LPARAM>(kDesignation));
  EXPECT_STREQ(state().project_name, "P1");
  EXPECT_EQ(ond().project_settings_loaded, 0);
  EXPECT_EQ(ond().field_state, 0);
  EXPECT_EQ(HubrixNavigatorPending(), 1);
  EXPECT_EQ(Ids(Drain()), std::vector<int>{32106}) << "the module gets 2049 once it runs";
}

TEST_F(NavigatorTest, ProjectSwitchCases) {
  struct Case {
    const char* current;
    int module;
    std::vector<int> posted;
    const char* why;
  };
  const Case cases[] = {
      {"P0", 32106, {2049}, "another project in the circuit module: the module itself switches"},
      {"P0", 32105, {21004, 32106}, "another module closes, the circuit module starts"},
      {"P1", 32110, {21004, 32106}, "the same project in another module"},
      {"P1", -1, {32106}, "the same project without a module"},
  };
  for (const Case& c : cases) {
    SetProject(c.current);
    SetModule(c.module);
    SubsSystemOk(2049, reinterpret_cast<LPARAM>(kDesignation));
    EXPECT_EQ(Ids(Drain()), c.posted) << c.why;
    EXPECT_STREQ(state().project_name, c.current) << c.why;
    SubsSystemOk(2049, reinterpret_cast<LPARAM>(kDesignation));  // a forwarded 2049 is forgotten
    Drain();
  }
}

TEST_F(NavigatorTest, UnnamedOrUnopenableProjectsShowTheirMessages) {
  SetProject("P0");
  SetModule(-1);
  std::string text;
  AnswerStrovanBox(IDOK, &text);
  SubsSystemOk(2049, reinterpret_cast<LPARAM>(" =A1 -K3"));
  EXPECT_NE(text.find("nem nevez meg projektet"), std::string::npos) << "message 1502: " << text;
  AnswerStrovanBox(IDOK, &text);
  SubsSystemOk(2049, reinterpret_cast<LPARAM>("P9 -K3"));
  EXPECT_NE(text.find("'P9'"), std::string::npos) << "message 1503: " << text;
  AnswerStrovanBox(IDOK, &text);
  SubsSystemOk(2049, reinterpret_cast<LPARAM>("P1\\..\\..\\X -K3"));
  EXPECT_NE(text.find("nem nyithat"), std::string::npos) << "a name that leaves the projects folder";
  EXPECT_STREQ(state().project_name, "P0");
  EXPECT_EQ(HubrixNavigatorPending(), 0);
  EXPECT_TRUE(Drain().empty());
  int beeps = Beeps();
  SubsSystemOk(2048, 0);
  EXPECT_EQ(Beeps(), beeps + 1) << "no text";
}

TEST_F(NavigatorTest, TestDialogSendsTheFilledPartsOfTheCurrentProjectAndRemembersThem) {
  SetProject("P0");
  // The dialog's message loop runs the posted 2049: the gate hands it to the navigator, which
  // starts the circuit module for the current project.
  auto commandsAfter = [this](size_t from) {
    std::vector<int> ids;
    for (size_t i = from; i < WindowLog().commands.size(); ++i) ids.push_back(WindowLog().commands[i].id);
    for (const Posted& p : Drain()) ids.push_back(p.id);
    return ids;
  };
  size_t from = WindowLog().commands.size();
  standin::ui::AnswerNextDialog("TestingNAVIGATORBox", IDOK, {standin::ui::TypeText(32105, "K3")});
  EXPECT_EQ(HubrixShowNavigatorTestDialog(mainWindow), IDOK);
  EXPECT_EQ(commandsAfter(from), (std::vector<int>{2049, 32106}));
  EXPECT_EQ(drawcore::CurrentMessageLine(), "P0 -K3");
  char value[32] = {0};
  GetPrivateProfileStringA("NAVIGATOR", "Aparat", "", value, sizeof value, "C:\\ZarvoWin32\\UserSettings\\Navigator.ini");
  EXPECT_STREQ(value, "K3");
  // The next time the dialog starts with the remembered values; all four parts are sent.
  standin::ui::AnswerNextDialog("TestingNAVIGATORBox", IDOK,
                                {standin::ui::TypeText(32102, "A1"), standin::ui::TypeText(32104, "B2"),
                                 standin::ui::TypeText(32106, "4")});
  HubrixShowNavigatorTestDialog(mainWindow);
  EXPECT_EQ(drawcore::CurrentMessageLine(), "P0 =A1 +B2 -K3 :4");
  // Without a current project nothing is sent; Cancel sends nothing either.
  SetProject("................");
  from = WindowLog().commands.size();
  standin::ui::AnswerNextDialog("TestingNAVIGATORBox", IDOK);
  HubrixShowNavigatorTestDialog(mainWindow);
  SetProject("P0");
  standin::ui::AnswerNextDialog("TestingNAVIGATORBox", IDCANCEL);
  EXPECT_EQ(HubrixShowNavigatorTestDialog(mainWindow), 0);
  EXPECT_TRUE(commandsAfter(from).empty());
}

TEST_F(NavigatorTest, SendNavigatorMessagePostsTheTextAndRefusesTooLongOnes) {
  EXPECT_EQ(SendNavigatorMessage(""), 0);
  EXPECT_NE(SendNavigatorMessage("P1 -K3"), 0);
  std::vector<Posted> posted = Drain();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].text, "P1 -K3");
  EXPECT_EQ(SendNavigatorMessage(std::string(300, 'A').c_str()), 0);
  EXPECT_TRUE(Drain().empty());
}

}  // namespace
}  // namespace hubrixtest
