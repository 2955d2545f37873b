// The function list's model: the settings in User.ini and the project's "UserSettings.ini", the
// output path, the strip terminal names and lines, and the fields a run takes.
#include <gtest/gtest.h>

#include <standin/call_log.h>

#include <string.h>

#include <string>
#include <vector>

#include "common/project/project_store.h"
#include "function_list_fixture.h"
#include "functionlist/function_list_lines.h"
#include "functionlist/function_list_run.h"
#include "functionlist/function_list_settings.h"

namespace docuvanetest {
namespace {

using docuvane::FunctionList;

// Feeds the settings, path, field choice, title and strip naming code small inputs and compares
// the exact results. The tests in the fixture class share process-wide state: the live and stored
// settings, and the planned states that SetUp puts into the project store. Loading merges two ini
// files into that state, saving compares live with stored, and opening the result takes its path
// from live. The plain tests at the end need no fixture, because they work only from the records
// and signs they are given.
class FunctionListModelTest : public FunctionListFixture {
 protected:
  void SetUp() override {
    FunctionListFixture::SetUp();
    common::ProjectStoreState& stores = common::Stores();
    // The store outlives a single test, so the states are cleared first. Index 0 stands for field
    // 1: fields 1 and 2 get state 2 and count as planned, while field 3 gets state 1 and does not.
    memset(stores.descriptions.field_state, 0, sizeof stores.descriptions.field_state);
    stores.descriptions.field_state[0] = 2;
    stores.descriptions.field_state[1] = 2;
    stores.descriptions.field_state[2] = 1;
  }
  void TearDown() override {
    // Cleared before the base class tears down, so that a later test does not find these fields
    // still planned.
    memset(common::Stores().descriptions.field_state, 0, sizeof common::Stores().descriptions.field_state);
    FunctionListFixture::TearDown();
  }
  const std::string userIni = "ZarvoWin32/UserSettings/User.ini";
  const std::string projectIni = "Projects/Demo.All/UserSettings.ini";
};

TEST_F(FunctionListModelTest, TheProjectFileOverridesUserIniKeyByKeyAndValuesAreClamped) {
  // Several values lie outside their limits on purpose, to show the clamping on load. Field-2 is
  // set here although field 2 is planned, so only the file it comes from can explain why it is
  // ignored.
  root->WriteFile(userIni,
                  "[FunctionList]\r\nName=FromUser\r\nFormat=0\r\nDelemiter=9\r\nHTMDeviceSize-1=700\r\n"
                  "XLSDeviceSize-6=5\r\nXLSHeaderColor=99\r\nHTMFieldColor-R=10\r\nHTMFieldColor-G=11\r\n"
                  "HTMFieldColor-B=12\r\nField-2=1\r\n");
  root->WriteFile(projectIni, "[FunctionList]\r\nName=FromProject\r\nXLSDeviceColor=-5\r\nField-1=1\r\nField-3=1\r\n");
  docuvane::LoadFunctionListSettings();
  const docuvane::FunctionListSettings& s = FunctionList().live;
  EXPECT_STREQ(s.Name, "FromProject") << "the project's value wins";
  EXPECT_EQ(s.Format, 0) << "a key only User.ini has stays";
  EXPECT_EQ(s.Delemiter, 9) << "stored as read; the CSV writer normalises it";
  // Key numbers count from 1 and array places from 0, so HTMDeviceSize-1 lands in devices[0]. Its
  // 700 is cut to 600, and the 5 of XLSDeviceSize-6 is raised to 10 in columns[5].
  EXPECT_EQ(s.html.devices[0].width, 600);
  EXPECT_EQ(s.xls.columns[5].width, 10);
  // Colours are clamped at both ends: 99 comes down to 56, and the -5 below comes up to -1.
  EXPECT_EQ(s.xls.XLSHeaderColor, 56);
  EXPECT_EQ(s.xls.XLSDeviceColor, -1);
  // Three separate keys make one number with red in the lowest byte: 10 + 11 * 256 + 12 * 65536 =
  // 789258.
  EXPECT_EQ(s.html.HTMFieldColor, 10u | 11u << 8 | 12u << 16);
  EXPECT_EQ(s.fields[0], 1) << "Field-1 from the project file";
  EXPECT_EQ(s.fields[1], 0) << "Field-%i is never taken from User.ini";
  EXPECT_EQ(s.fields[2], 0) << "a field that is not planned is not read";
  // The comparison covers the whole struct byte by byte. Saving relies on the two copies being
  // equal after a load, since a difference means a changed key.
  EXPECT_EQ(memcmp(&s, &FunctionList().stored, sizeof s), 0) << "the stored copy follows the files";
}

TEST_F(FunctionListModelTest, SavingWritesTheChangedKeysToUserIniAndEveryKeyToTheProject) {
  docuvane::LoadFunctionListSettings();
  // Live and stored are still equal here, so this save finds no changed key and must not even
  // create User.ini.
  docuvane::SaveFunctionListSettings();
  EXPECT_FALSE(root->Exists(userIni)) << "nothing changed, nothing written";
  // One ordinary key and one field switch are changed, because the two are saved by different
  // rules: Format goes to both files, the field switch to the project's file only.
  FunctionList().live.Format = docuvane::kFormatCsv;
  FunctionList().live.fields[1] = 1;
  docuvane::SaveFunctionListSettings();
  const std::string user = Read(userIni), project = Read(projectIni);
  EXPECT_NE(user.find("Format=0"), std::string::npos) << user;
  EXPECT_EQ(user.find("Name="), std::string::npos) << "an unchanged key stays out of User.ini";
  EXPECT_EQ(user.find("Field-"), std::string::npos);
  // Only Format and Field-2 were changed; the other keys show that unchanged values reach the
  // project's file too. The "L\xe9" "c" literal is split because the c would otherwise be read as
  // a further hex digit of the escape.
  for (const char* key : {"Format=0", "PathMode=0", "ErrorName=List-Error", "HTMFieldColor-R=206", "XLSDeviceSize-6=140",
                          "HTMTerminalName-3=L\xe9" "c", "Field-2=1"})
    EXPECT_NE(project.find(key), std::string::npos) << key;
  EXPECT_EQ(project.find("Field-1="), std::string::npos) << "only the changed fields";
  // Saving must bring stored up to live, or the next save would take the same keys as changed
  // again.
  EXPECT_EQ(memcmp(&FunctionList().live, &FunctionList().stored, sizeof FunctionList().live), 0);
}

TEST_F(FunctionListModelTest, TheOutputPathFollowsFormatNameAndPathMode) {
  struct Case {
    int format, mode;
    const char* name;
    const char* folder;
    const char* path;
  };
  // An empty name falls back to the project's name. Mode 0 gives the project folder, mode 1 the
  // field's folder below it, and mode 2 the chosen folder, or Tmp when none is set. "D:\\Out" has
  // no closing backslash, so the path code has to add one.
  const Case kCases[] = {
      {2, 0, "", "", "C:\\Projects\\Demo.All\\Demo.Html"},
      {0, 0, "Lista", "", "C:\\Projects\\Demo.All\\Lista.Csv"},
      {1, 2, "", "", "C:\\ZarvoWin32\\Tmp\\Demo.Xls"},
      {0, 2, "L", "D:\\Out", "D:\\Out\\L.Csv"},
      {2, 1, "", "", "C:\\Projects\\Demo.All\\MEZO_1\\Demo.Html"},
  };
  for (const Case& c : kCases) {
    docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
    s.Format = c.format;
    s.PathMode = c.mode;
    strcpy(s.Name, c.name);
    strcpy(s.PathName, c.folder);
    EXPECT_EQ(docuvane::BuildFunctionListPath(s), c.path);
  }
}

// The result is opened in the shell ("open" of the file) only when it is there.
TEST_F(FunctionListModelTest, TheResultOpensThroughTheShell) {
  // OpenFunctionListResult gets only the window, so format, name and folder come from the shared
  // live settings. With the defaults the path is Demo.Html in the project folder.
  docuvane::FunctionList().live = docuvane::DefaultFunctionListSettings();
  EXPECT_FALSE(docuvane::FunctionListFileExists(docuvane::FunctionList().live));
  root->WriteFile("Projects/Demo.All/Demo.Html", "<html></html>");
  EXPECT_TRUE(docuvane::FunctionListFileExists(docuvane::FunctionList().live));
  // Emptied so that only calls made by the opening below can satisfy the check.
  standin::ClearCallLog();
  docuvane::OpenFunctionListResult(mainWindow);
  bool opened = false;
  for (const std::string& e : standin::CallLog())
    opened = opened || e == "ShellExecute open C:\\Projects\\Demo.All\\Demo.Html";
  EXPECT_TRUE(opened);
}

TEST_F(FunctionListModelTest, TheFieldsOfARunFollowTheContent) {
  // 255 is the common slot. It is planned here to show that a run over all fields still leaves it
  // out.
  source.planned = {1, 2, 255};
  docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
  // Content 0 takes the current field, 1 the fields switched on in the settings, and 2 all planned
  // ones.
  s.Content = 0;
  EXPECT_EQ(docuvane::FunctionListFields(s, source), std::vector<int>{1});
  source.current = 3;
  EXPECT_TRUE(docuvane::FunctionListFields(s, source).empty()) << "a current field that is not planned";
  s.Content = 2;
  EXPECT_EQ(docuvane::FunctionListFields(s, source), (std::vector<int>{1, 2})) << "never the common slot";
  s.Content = 1;
  EXPECT_TRUE(docuvane::FunctionListFields(s, source).empty());
  // The switches count from 0, so fields[1] picks field 2. Before this no field was switched on,
  // and the list came out empty.
  s.fields[1] = 1;
  EXPECT_EQ(docuvane::FunctionListFields(s, source), std::vector<int>{2});
}

TEST(FunctionListTitle, FollowsTheSwitches) {
  docuvane::FunctionListSettings s = docuvane::DefaultFunctionListSettings();
  EXPECT_EQ(docuvane::DefaultFunctionListTitle(s), "K\xe9sz\xfcl\xe9kek \xe9s sorkapcsok funkci\xf3le\xedr\xe1s list\xe1ja");
  s.Terminal = 0;
  EXPECT_EQ(docuvane::DefaultFunctionListTitle(s), "K\xe9sz\xfcl\xe9kek funkci\xf3le\xedr\xe1s list\xe1ja");
  s.Device = 0;
  s.Terminal = 1;
  EXPECT_EQ(docuvane::DefaultFunctionListTitle(s), "Sorkapcsok funkci\xf3le\xedr\xe1s list\xe1ja");
}

// A used terminal with the naming byte and its entries' texts (and own names).
TerminalConnectRecord Terminal(int naming, int entries, std::vector<const char*> texts,
                               std::vector<const char*> names = {}) {
  TerminalConnectRecord t;
  // Zeroing leaves entries without a text or name empty, and it ends the names below, which are
  // copied without their closing zero.
  memset(&t, 0, sizeof t);
  t.kind = 1;
  t.head[3] = static_cast<uint8_t>(naming);
  // The count is set apart from the texts, so a test can put a text beyond the counted entries.
  t.connections = static_cast<uint8_t>(entries);
  for (size_t e = 0; e < texts.size(); ++e) strcpy(t.entries[e].target_text, texts[e]);
  for (size_t e = 0; e < names.size(); ++e) memcpy(t.entries[e].reserved_44, names[e], strlen(names[e]));
  return t;
}

TEST(FunctionListStripNames, NumberOrOwnNameThenTheSuffix) {
  docuvane::FunctionListSigns suffixed;
  suffixed.terminal = ':';
  suffixed.suffixes = true;
  suffixed.separator = 0;
  suffixed.base = 'a';
  docuvane::FunctionListSigns plain = suffixed;
  plain.suffixes = false;
  docuvane::FunctionListSigns dotted = suffixed;
  dotted.separator = '.';
  // The underscore is needed because unsigned is a keyword.
  docuvane::FunctionListSigns unsigned_ = suffixed;
  unsigned_.terminal = ' ';
  const TerminalConnectRecord numbered = Terminal(0, 2, {"a", "b"});
  const TerminalConnectRecord named = Terminal(1, 2, {"a"}, {"PE", "N"});
  // 0x11 joins bit 0x01, which selects the entry's own name, with bit 0x10, which adds the suffix
  // to it.
  const TerminalConnectRecord namedSuffixed = Terminal(0x11, 2, {"a"}, {"PE"});
  struct Case {
    const TerminalConnectRecord* terminal;
    int i, e, start;
    const docuvane::FunctionListSigns* signs;
    const char* name;
    const char* why;
  };
  // The number is start + i + 1, so 100 + 1 + 1 gives 102. The suffix is base plus the entry's
  // index, or "?" past the count. In the last case ":99999999a" has ten characters, and the cut to
  // nine takes the suffix away.
  const Case kCases[] = {
      {&numbered, 11, 0, 0, &suffixed, ":12a", "terminal 12, entry 0"},
      {&numbered, 11, 1, 0, &suffixed, ":12b", "terminal 12, entry 1"},
      {&numbered, 1, 0, 100, &suffixed, ":102a", "the strip's start number"},
      {&numbered, 11, 1, 0, &plain, ":12", "suffixes switched off"},
      {&numbered, 11, 1, 0, &dotted, ":12.b", "with the separator"},
      {&numbered, 11, 3, 0, &suffixed, ":12?", "an entry beyond the count"},
      {&numbered, 11, 0, 0, &unsigned_, "12a", "a blank terminal sign is left out"},
      {&named, 0, 1, 0, &suffixed, ":N", "a named terminal: its entry's name, no suffix"},
      {&namedSuffixed, 0, 0, 0, &suffixed, ":PEa", "bit 0x10: the suffix also for a named one"},
      {&numbered, 99999998, 0, 0, &suffixed, ":99999999", "cut to nine characters"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(docuvane::ComposeStripTerminalName(*c.terminal, c.i, c.e, c.start, *c.signs), c.name) << c.why;
}

TEST(FunctionListStripLines, OnlyUsedTerminalsAndDescribedEntries) {
  docuvane::FunctionListSigns signs;
  signs.suffixes = true;
  std::vector<TerminalConnectRecord> strip(14);
  // A zeroed terminal has kind 0 and counts as unused, so the places not filled below must give no
  // lines.
  for (TerminalConnectRecord& t : strip) memset(&t, 0, sizeof t);
  strip[0] = Terminal(0, 1, {"first"});
  // The empty first entry gives no line, yet the second keeps its own letter: ":2b", not ":2a".
  strip[1] = Terminal(0, 2, {"", "second b"});
  strip[2] = Terminal(0, 1, {"unused"});
  strip[2].kind = 0;
  strip[11] = Terminal(0, 2, {"both a", "both b"});
  // The only counted entry is empty and the text sits in the second, so this terminal gives
  // nothing.
  strip[13] = Terminal(0, 1, {"", "beyond the entries"});
  const std::vector<docuvane::FunctionListLine> lines =
      docuvane::StripDescriptionLines(strip.data(), static_cast<int>(strip.size()), 0, signs);
  std::vector<std::string> shown;
  for (const docuvane::FunctionListLine& l : lines) shown.push_back(l.point + " " + l.description);
  // Lines come in terminal order and then entry order; skipped terminals do not shift the numbers,
  // so index 11 is still 12.
  EXPECT_EQ(shown, (std::vector<std::string>{":1a first", ":2b second b", ":12a both a", ":12b both b"}));
  for (const docuvane::FunctionListLine& l : lines) EXPECT_TRUE(l.card.empty());
}

}  // namespace
}  // namespace docuvanetest
