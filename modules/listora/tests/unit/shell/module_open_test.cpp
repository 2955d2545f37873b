// The opening and close of the database lists module: the list page store made in the list
// subfolder of the scope, the scope corrections written back to "Tabulon.Sta", a store of another
// program refused without a unit left open, and a store that may only be read still shown.
#include "listora_fixture.h"

namespace listoratest {
namespace {

class ModuleOpen : public ListoraFixture {};

TEST_F(ModuleOpen, StartInAnEmptyDataFolderCreatesTheListStore) {
  WriteScopeChoice(0);
  Enter();
  ASSERT_TRUE(Loaded());
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_EQ(common::Module().planState->plan_kind, listora::kListPlanKind);
  EXPECT_EQ(listora::Store().writable, true);
  Command(21002);
  ASSERT_FALSE(Loaded());
  const char* path = "C:\\ZarvoWin32\\Data\\List\\DataList.Dat";
  ASSERT_TRUE(Exists(path));
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, path, 0), 0);
  char name[65] = {0};
  ASSERT_GE(DataBaseNameRead(unit, 0, 1, name, 64), 0);
  EXPECT_STREQ(name, "DataBaseLists for Brinvexo STROVAN V6.0");
  for (int kind = 1; kind <= 6; ++kind) {
    int count = 0, sizes[8] = {0};
    ASSERT_GE(DataBaseGetSegmens(unit, 1, kind, &count, sizes, 8), 0) << kind;
    EXPECT_EQ(count, 5) << kind;
  }
  DataBaseUnitClose(unit);
}

TEST_F(ModuleOpen, ScopeCorrectionsAreWrittenBackAtClose) {
  struct Case {
    const char* what;
    uint8_t before;
    const char* key;  // the "DataHandle" switch turned off (none: null)
    int singleLineKind;
    uint8_t running;  // the scope while the module runs
    uint8_t stored;   // byte 1 of "Tabulon.Sta" after the close
  };
  const Case cases[] = {
      {"project scope without a project", 2, nullptr, 0, 0, 0},
      {"central scope without the central database", 1, "IsCenter", 0, 0, 0},
      {"workspace without the workspace", 0, "IsWork", 0, 1, 1},
      {"customer single-line project", 1, nullptr, 1, 1, 1},
      // The customer's scope holds while the module runs; it is no correction to keep.
      {"customer single-line project from the workspace", 0, nullptr, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteFileA(host->settings_ini_path);
    if (c.key) HostIni("DataHandle", c.key, "0");
    ond->single_line_project_kind = c.singleLineKind;
    WriteScopeChoice(c.before);
    Enter();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(listora::CurrentScope(), c.running);
    Command(21002);
    ASSERT_FALSE(Loaded());
    const std::string stored = FileBytes("C:\\ZarvoWin32\\Strovan\\Tabulon.Sta");
    ASSERT_EQ(stored.size(), 14u);
    EXPECT_EQ(static_cast<uint8_t>(stored[1]), c.stored);
  }
}

TEST_F(ModuleOpen, AStoreOfAnotherVersionIsRefusedAndLeftClosed) {
  MakeStore("DataBaseLists for Brinvexo STROVAN V5.0");
  WriteScopeChoice(0);
  const int freeUnit = GetFirstFreeUnit();
  Enter();
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 93);
  EXPECT_EQ(boxes[0].texts[0], "A lista \xe1llom\xe1ny nem ehhez a programhoz tartozik!");
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21002});
  EXPECT_EQ(listora::Store().unit, -1);
  EXPECT_EQ(GetFirstFreeUnit(), freeUnit) << "no unit is left open";
}

TEST_F(ModuleOpen, ADamagedStoreIsRefusedAndKeptAndThePagesOpenWithoutIt) {
  const std::string damaged(300, 'x');
  root->WriteFile("ZarvoWin32/Data/List/DataList.Dat", damaged);
  WriteScopeChoice(0);
  Enter();
  ASSERT_TRUE(Loaded());
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_EQ(listora::Store().unit, -1);
  EXPECT_EQ(host->plan_writable, 0) << "no page is written without the store";
  std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].texts[0].rfind("File refused: C:\\ZarvoWin32\\Data\\List\\DataList.Dat (", 0), 0u) << log[0].texts[0];
  Command(21002);
  EXPECT_EQ(FileBytes("C:\\ZarvoWin32\\Data\\List\\DataList.Dat"), damaged) << "not made anew over it";
}

TEST_F(ModuleOpen, AStoreThatMayOnlyBeReadIsShown) {
  MakeStore(listora::kListStoreSignature);
  HostIni("DataHandle", "Work", "0");
  WriteScopeChoice(0);
  Enter();
  ASSERT_TRUE(Loaded());
  EXPECT_TRUE(PostedCommands().empty());
  EXPECT_GE(listora::Store().unit, 0) << "a read-mode open is used";
  EXPECT_TRUE(listora::Store().usable);
  EXPECT_FALSE(listora::Store().writable);
  EXPECT_EQ(host->plan_writable, 0);
}

TEST_F(ModuleOpen, ListFolderOfEachScope) {
  Enter();
  strcpy(system.project_name, "Proj");
  EXPECT_EQ(listora::ListFolderOf(0), "C:\\ZarvoWin32\\Data\\");
  EXPECT_EQ(listora::ListFolderOf(1), "C:\\ZarvoWin32\\Center\\");
  EXPECT_EQ(listora::ListFolderOf(2), "C:\\Projects\\Proj.All\\");
  EXPECT_EQ(listora::ListFolderOf(3), "C:\\ZarvoWin32\\Gyarto\\Symbols\\");
  strcpy(ond->single_line_centre_folder, "D:\\Customer\\");
  EXPECT_EQ(listora::ListFolderOf(1), "C:\\ZarvoWin32\\Center\\") << "an override count of 0 keeps the centre";
  ond->single_line_project_kind = 1;
  EXPECT_EQ(listora::ListFolderOf(1), "D:\\Customer\\");
  ond->single_line_project_kind = 0;
}

TEST_F(ModuleOpen, TheStateIsWrittenOnlyWhenThePageChanged) {
  WriteScopeChoice(0);
  Enter();
  Command(21002);
  const char* state = "C:\\ZarvoWin32\\Data\\List\\DataList.Sta";
  EXPECT_FALSE(Exists(state)) << "leaving on the page read writes nothing";
  Enter();
  common::Module().planState->current_page = 5;
  Command(21002);
  const std::string bytes = FileBytes(state);
  ASSERT_EQ(bytes.size(), 695u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 255);
  int16_t page = 0;
  memcpy(&page, bytes.data() + 3, sizeof page);
  EXPECT_EQ(page, 5);
  Enter();
  EXPECT_EQ(common::Module().planState->current_page, 5) << "the next start opens on the kept page";
}

// The module's resource library carries the framework's strings behind its own: where the two
// give one id, the module's text is the one loaded (the device dBase list's report title, the
// list kind names), and the framework's other strings are still there.
TEST_F(ModuleOpen, TheModulesStringsWinOverTheFrameworksOfTheSameId) {
  const HMODULE library = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\DataListsHunRc.dll");
  ASSERT_NE(library, nullptr);
  struct Case { UINT id; const char* text; };
  const Case kCases[] = {
      {195, "K\xe9sz\xfcl\xe9k dBASE lista k\xe9sz\xedt\xe9s"},
      {301, "Keret lista"},
      {302, "Szimb\xf3lum lista"},
      {303, "Egyvonalas lista"},
      {304, "Elrendez\xe9si lista"},
      {305, "Szekr\xe9ny lista"},
      {306, "K\xe9sz\xfcl\xe9k lista"},
      {307, "K\xe1""bel lista"},
      {310, "Szekr\xe9ny k\xf6lts\xe9g lista"},
      {3, "Nincs"},  // the framework's, which the module does not give
  };
  for (const Case& c : kCases) {
    char text[128] = {0};
    EXPECT_GT(LoadStringA(library, c.id, text, sizeof text), 0) << c.id;
    EXPECT_STREQ(text, c.text) << c.id;
  }
  FreeLibrary(library);
}

}  // namespace
}  // namespace listoratest
