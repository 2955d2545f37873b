// The project lists on a source of the test's own: the columns of the text list (fixed positions,
// TABs), which fields and places each section lists, the plan change texts, the two dBase tables
// (their records, an empty place table, a stopped run's head, the conversion), the [ProjectList]
// settings, and the file runs whole or not at all (every file call failed in turn, the message of a
// failed write, no temporary left).
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <standin/fault.h>
#include <testsupport/dbf_reader.h>
#include <testsupport/dialog_module_fixture.h>
#include <testsupport/kill_rounds.h>

#include "core/docuvane_state.h"
#include "libs/dbase/code_page_conversion.h"
#include "libs/dbase/dbase_table.h"
#include "lists/project_list_dialog.h"
#include "lists/project_list_model.h"
#include "lists/project_list_ruler.h"
#include "lists/project_list_run.h"
#include "lists/project_list_settings.h"
#include "lists/project_list_tables.h"
#include "lists/project_list_text.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace docuvane {
namespace {

// A facility held in memory: fields by number, the places and plans of each planned field.
class MemorySource : public ProjectListSource {
 public:
  // Fields 1 to 255 get their number and a sign name padded to two digits, "AE.01" up to "AE.255".
  // Their state keeps its default, so a test has to set the state of the fields it wants listed.
  MemorySource() {
    facility.projectName = "Demo";
    facility.name1 = "Al\xE1llom\xE1s";
    facility.name2 = "Budapest";
    facility.designer = "Kiss Anna";
    for (int n = 1; n <= 255; ++n) {
      fields[n].number = n;
      char name[16];
      snprintf(name, sizeof name, "AE.%02i", n);
      fields[n].signName = name;
    }
  }
  // The walk's begin and end are logged, so that a test can check they come once and in pairs.
  void BeginWalk() override { walks.push_back("begin"); }
  void EndWalk() override { walks.push_back("end"); }
  ListFacility Facility() override { return facility; }
  ListField Field(int number) override { return fields[number]; }
  // A number in `failing` is refused and leaves `open` as it was. LogicalPlans and Places answer
  // for the field in `open`, so they are meaningful between a successful OpenField and CloseField.
  bool OpenField(int number) override {
    if (std::find(failing.begin(), failing.end(), number) != failing.end()) return false;
    open = number;
    return true;
  }
  ListPlanInfo LogicalPlans() override { return plans[open]; }
  std::vector<ListPlace> Places() override { return places[open]; }
  void CloseField() override { open = 0; }

  ListFacility facility;
  // Indexed by the field number itself, hence 256 entries for numbers up to 255. Field() does no
  // range check.
  ListField fields[256];
  ListPlanInfo plans[256];
  std::vector<ListPlace> places[256];
  std::vector<int> failing;
  std::vector<std::string> walks;
  int open = 0;
};

// Place("NE", 1, true) gives the sign designation "+NE" and the name "Hely NE". The arrangement
// stays at its default until a test fills it in.
ListPlace Place(const char* designation, int owner, bool planned) {
  ListPlace p;
  p.designation = designation;
  p.signDesignation = std::string("+") + designation;
  p.name = std::string("Hely ") + designation;
  p.owner = owner;
  p.planned = planned;
  return p;
}

std::vector<std::string> TextList(const ProjectListSettings& s, MemorySource& source, int mounting = 1) {
  std::vector<std::string> lines;
  BuildProjectTextList(s, mounting, source, ProjectListTexts(), nullptr,
                       [&lines](const std::string& line) { lines.push_back(line); });
  return lines;
}

// The first line holding the text, or "" when none does.
std::string LineWith(const std::vector<std::string>& lines, const std::string& text) {
  // The match is a plain substring, so "AE.25" would also find the line of "AE.255". The empty
  // result makes a following find() return npos, and the expectation fails instead of reading a
  // wrong line.
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return "";
}
// Gives the position of the first match, or -1. The tests use it on the section titles to cut the
// list into sections and to compare their order.
int IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Settings, conversion and module state outlive a single test, so they are put back both before
// and after each one.
class ProjectListsTest : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    // CreateDirectoryA makes one level at a time, so the parent folders come first.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Demo.All", nullptr);
    // The path ends with a backslash, because the file names are appended to it directly.
    strcpy(State().ProjectFolderPath, "C:\\Projects\\Demo.All\\");
    // The project's company sign is there: a run only reads it.
    root->WriteFile("Projects/Demo.All/Cegjel.dat", std::string(63, '\0'));
    ForgetProjectListSettings();
    dbase::ForgetDbaseTxtKonvert();
    // The conversion is off by default here, so the tables hold code page 1250 bytes; the test of
    // the converted tables turns it on.
    dbase::DbaseConversion().KonvertIs = 0;
  }
  // The module's state is cleared while the base fixture is still up; its own TearDown comes last.
  void TearDown() override {
    ForgetProjectListSettings();
    dbase::ForgetDbaseTxtKonvert();
    State().ProjectFolderPath[0] = 0;
    DialogModuleFixture::TearDown();
  }
  // Field 1 planned with two places (one of field 0, one of field 7 that does not exist), field 2
  // displayed, field 3 planned without places.
  void Facility() {
    // State 2 is a planned field and 1 a displayed one. Fields that get no state here, such as 7,
    // count as not existing.
    s.fields[1].state = 2;
    s.fields[1].name1 = "Bet\xE1p";
    s.fields[1].designer = "Nagy";
    s.fields[1].cableStart = 12;
    s.fields[2].state = 1;
    s.fields[3].state = 2;
    s.plans[1].date = "2026.01.02";
    s.plans[1].latest = 2;
    s.plans[1].letters = "b";
    s.plans[1].changeDate = "2026.02.03";
    // Both places are found under field 1, but the owner decides which field they are listed for:
    // NE names field 1 and X1 field 7. The arrangement set below belongs to NE, so X1 has no
    // drawing date.
    s.places[1] = {Place("NE", 1, true), Place("X1", 7, false)};
    s.places[1][0].arrangement.hasPages = true;
    s.places[1][0].arrangement.date = "2026.03.04";
  }
  std::string Read(const char* relative) const { return root->ReadFile(relative); }

  MemorySource s;
  ProjectListSettings settings;
};

TEST_F(ProjectListsTest, ColumnsStandAtTheirPositionsOrBehindTabs) {
  s.fields[1].state = 1;
  s.fields[1].name2 = "B";
  struct Case {
    int space, number;
    size_t at;      // where "B" starts in the field line (Space 0)
    int tabs;       // TABs between the name and "B" (Space 1)
  };
  // Without the number column "B" moves from position 60 to 56, four characters to the left. With
  // TABs the position has no meaning, so the third case checks the separators instead.
  const Case kCases[] = {{0, 1, 60, 0}, {0, 0, 56, 0}, {1, 1, 0, 2}};
  for (const Case& c : kCases) {
    settings.Space = c.space;
    settings.FieldNumber = c.number;
    const std::string line = LineWith(TextList(settings, s), "AE.01");
    ASSERT_FALSE(line.empty());
    if (c.space == 0) {
      EXPECT_EQ(line.find('B'), c.at) << line;
      EXPECT_EQ(line.find('\t'), std::string::npos);
    } else {
      EXPECT_EQ(line.substr(0, 3), "1.\t") << "no TAB before the first column";
      const size_t name = line.find("AE.01");
      // "AE.01" is five characters long. The first name is empty, and its column still has to add
      // a TAB or "B" would slide into the wrong column.
      EXPECT_EQ(line.substr(name + 5, 3), "\t\tB") << "the empty name line adds its TAB";
    }
  }
}

TEST_F(ProjectListsTest, TheSectionsListTheirFields) {
  Facility();
  s.fields[255].state = 1;
  settings.FieldWiewd = 0;
  const std::vector<std::string> lines = TextList(settings, s);
  const ProjectListTexts texts;
  const int fieldList = IndexOf(lines, texts.fieldListTitle);
  const int placeList = IndexOf(lines, texts.placeListTitle);
  // These are assertions because the indexes become iterators below; a missing title would give -1
  // and a range that starts before the vector.
  ASSERT_GE(fieldList, 0);
  ASSERT_GT(placeList, fieldList);
  // The field list: field 255 (displayed, listed anyway) first, the planned ones; field 2 left out.
  std::vector<std::string> listed(lines.begin() + fieldList, lines.begin() + placeList);
  EXPECT_NE(IndexOf(listed, "AE.255"), -1);
  EXPECT_EQ(IndexOf(listed, "AE.02"), -1) << "FieldWiewd off";
  EXPECT_LT(IndexOf(listed, "AE.255"), IndexOf(listed, "AE.01"));
  // The letters are padded to four characters behind " /", so "b" is followed by three blanks and
  // the date starts in the same column as behind "  -   ".
  EXPECT_NE(LineWith(listed, "AE.01").find(" /b   2026.02.03"), std::string::npos) << LineWith(listed, "AE.01");
  EXPECT_NE(LineWith(listed, "AE.01").find("[  12]"), std::string::npos);
  EXPECT_NE(LineWith(listed, "AE.01").find("Nagy"), std::string::npos);
  // The places: a place of field 0 counts as field 1; field 7 does not exist.
  EXPECT_NE(LineWith(lines, "+NE").find("AE.01"), std::string::npos);
  // Field 7 has no state, so its name gets the mark "-!!!" in the place list.
  EXPECT_NE(LineWith(lines, "+X1").find("AE.07-!!!"), std::string::npos);
  EXPECT_NE(LineWith(lines, "+NE").find("  -   2026.03.04"), std::string::npos) << "the arrangement drawing";
  EXPECT_NE(LineWith(lines, "+NE").find("Tervezett..."), std::string::npos);
  EXPECT_NE(LineWith(lines, "+X1").find("Megjelen\xEDtett."), std::string::npos);
  // The three lists: field 3 has no place, field 2 none either, field 7 is named but not listed.
  const int unplanned = IndexOf(lines, texts.unusedPlannedTitle);
  const int undisplayed = IndexOf(lines, texts.unusedDisplayedTitle);
  const int unlisted = IndexOf(lines, texts.usedUnlistedTitle);
  ASSERT_GT(unplanned, placeList);
  ASSERT_GT(undisplayed, unplanned);
  ASSERT_GT(unlisted, undisplayed);
  // A section runs from its title to the next one and the last to the end. The search has to stay
  // inside it, since a field such as AE.03 is also named in the field list above.
  const std::vector<std::string> notUsed(lines.begin() + unplanned, lines.begin() + undisplayed);
  EXPECT_NE(IndexOf(notUsed, "AE.03"), -1);
  EXPECT_EQ(IndexOf(notUsed, "AE.01"), -1) << "field 1 is named by a place";
  const std::vector<std::string> notShown(lines.begin() + undisplayed, lines.begin() + unlisted);
  EXPECT_NE(IndexOf(notShown, "AE.02"), -1);
  const std::vector<std::string> named(lines.begin() + unlisted, lines.end());
  EXPECT_NE(IndexOf(named, "AE.07"), -1);
  EXPECT_EQ(IndexOf(named, "AE.01"), -1);
  // The whole text list, all its sections together, is made in a single walk.
  EXPECT_EQ(s.walks, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(ProjectListsTest, ThePlanChangeTextTakesTheLatestEntry) {
  struct Case {
    int latest;
    const char* text;
  };
  // Entry 0 means no change yet: a dash and the drawing's own date. 2 and 32 give the letters and
  // the change date. 40 and -1 are out of range and give the dash with no date at all.
  const Case kCases[] = {{0, "  -   2026.01.02"}, {2, " /ab  2026.02.03"}, {32, " /ab  2026.02.03"}, {40, "  -   "},
                         {-1, "  -   "}};
  for (const Case& c : kCases) {
    ListPlanInfo plan;
    plan.date = "2026.01.02";
    plan.latest = c.latest;
    plan.letters = "ab";
    plan.changeDate = "2026.02.03";
    EXPECT_EQ(PlanChangeText(plan), c.text) << c.latest;
  }
}

TEST_F(ProjectListsTest, AFieldThatDoesNotOpenIsLeftOut) {
  Facility();
  // Field 1 stays planned in Field(), but OpenField refuses it. Its place NE must then be missing
  // from the whole list and its name from the field list, while the run goes on.
  s.failing = {1};
  const std::vector<std::string> lines = TextList(settings, s);
  EXPECT_EQ(IndexOf(lines, "+NE"), -1);
  const ProjectListTexts texts;
  const int fieldList = IndexOf(lines, texts.fieldListTitle), placeList = IndexOf(lines, texts.placeListTitle);
  EXPECT_EQ(IndexOf(std::vector<std::string>(lines.begin() + fieldList, lines.begin() + placeList), "AE.01"), -1);
}

TEST_F(ProjectListsTest, TheTablesHoldAFieldPerRecordAndAPlacePerRecord) {
  Facility();
  // An entry out of range leaves both change columns of the table empty, while RAJZDATUM still
  // holds the drawing's date.
  s.plans[1].latest = 40;
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListBothTables, s, nullptr));
  const std::string fieldTable = Read("Projects/Demo.All/ProjectFieldList.Dbf");
  const std::string placeTable = Read("Projects/Demo.All/FieldsPlaceList.Dbf");
  // A dBase head is 32 bytes, 32 more per column and an end mark: 15 columns give 513, 16 give
  // 545. The record length is the sum of the column widths, 325, plus the deletion flag. The last
  // 1 is the end-of-file byte.
  EXPECT_EQ(fieldTable.size(), 513u + 3 * 326u + 1);
  EXPECT_EQ(placeTable.size(), 545u + 2 * 273u + 1);
  std::string out;
  int rc = testsupport::CheckTableWithReader(
      root->Host("Projects/Demo.All/ProjectFieldList.Dbf"), "cp1250",
      R"({"head": 513, "record": 326, "count": 3, "fields": [["SORSZAM", 6], ["MEZO", 17], ["LETESIT1", 37],)"
      R"( ["LETESIT2", 37], ["LETTERVEZO", 31], ["MEZONEV1", 37], ["MEZONEV2", 37], ["MEZOTERVEZ", 31],)"
      R"( ["STATUSZ", 16], ["KABELKEZDO", 6], ["RAJZDATUM", 16], ["VALTOZAS", 5], ["VALTOZDATE", 16],)"
      R"( ["PECSETMEZO", 31], ["LEZARO", 2]], "records": [{"SORSZAM": "1", "MEZO": "AE.01",)"
      R"( "LETESIT1": "Al\u00e1llom\u00e1s", "LETTERVEZO": "Kiss Anna", "MEZONEV1": "Bet\u00e1p",)"
      R"( "MEZOTERVEZ": "Nagy", "STATUSZ": "Tervezett", "KABELKEZDO": "12", "RAJZDATUM": "2026.01.02",)"
      R"( "VALTOZAS": "", "VALTOZDATE": ""}, {"SORSZAM": "2", "STATUSZ": "Nyilv\u00e1ntartott",)"
      R"( "RAJZDATUM": ""}, {"SORSZAM": "3"}]})",
      &out);
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << out;
  // The owner's name stands in HELYMEZO without the "-!!!" mark the text list adds. X1 has no
  // arrangement, so its date is empty.
  rc = testsupport::CheckTableWithReader(
      root->Host("Projects/Demo.All/FieldsPlaceList.Dbf"), "cp1250",
      R"({"head": 545, "record": 273, "count": 2, "records": [{"SORSZAM": "1", "MEZO": "AE.01", "HELYMEZO": "AE.01",)"
      R"( "HELY": "NE", "HELYNEVE": "Hely NE", "STATUSZ": "Tervezett...", "ELRENDATUM": "2026.03.04",)"
      R"( "SZEREDATUM": ""}, {"HELYMEZO": "AE.07", "HELY": "X1", "STATUSZ": "Megjelen\u00edtett.",)"
      R"( "ELRENDATUM": ""}]})",
      &out);
  EXPECT_EQ(rc, 0) << out;
}

TEST_F(ProjectListsTest, AFacilityOfDisplayedFieldsGivesAnEmptyPlaceTable) {
  settings = ProjectListSettings();
  for (int n : {1, 2, 3}) s.fields[n].state = 1;
  settings.FieldWiewd = 0;
  // The file run reads the live settings, so the local copy has to be put there first.
  ProjectLists().live = settings;
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListBothTables, s, nullptr));
  EXPECT_EQ(Read("Projects/Demo.All/ProjectFieldList.Dbf").size(), 513u + 3 * 326u + 1)
      << "displayed fields are in the table even with FieldWiewd off";
  const std::string places = Read("Projects/Demo.All/FieldsPlaceList.Dbf");
  // The head of 545 bytes and the end-of-file byte, with no record between them.
  ASSERT_EQ(places.size(), 546u);
  EXPECT_EQ(places.back(), 0x1A);
  // And the text field list leaves them out (they stand in the list of displayed fields without places).
  const std::vector<std::string> lines = TextList(settings, s);
  const ProjectListTexts texts;
  const int fieldList = IndexOf(lines, texts.fieldListTitle), placeList = IndexOf(lines, texts.placeListTitle);
  ASSERT_LT(fieldList, placeList);
  EXPECT_EQ(IndexOf(std::vector<std::string>(lines.begin() + fieldList, lines.begin() + placeList), "AE.02"), -1);
  // The first mention of AE.02 in the whole list comes behind the place list's title.
  EXPECT_GT(IndexOf(lines, "AE.02"), placeList);
}

TEST_F(ProjectListsTest, AStoppedRunsTableCountsTheRecordsWritten) {
  for (int n = 1; n <= 10; ++n) s.fields[n].state = 1;
  // The answer turns true at the sixth question. The first five are for fields 255, 1, 2, 3 and 4;
  // field 255 has no state and gives no record, so four records remain.
  int asked = 0;
  // The walk asks before each field, field 255 first: it stops before field 5.
  const std::function<bool()> stopped = [&asked] { return ++asked > 5; };
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListFieldTable, s, stopped));
  const std::string table = Read("Projects/Demo.All/ProjectFieldList.Dbf");
  ASSERT_EQ(table.size(), 513u + 4 * 326u + 1);
  // The record count starts at byte 4 of a dBase head, low byte first. It must be the 4 records
  // written and not the 10 displayed fields, or a reader would run past the end.
  EXPECT_EQ(static_cast<uint8_t>(table[4]), 4);
  EXPECT_FALSE(root->Exists("Projects/Demo.All/FieldsPlaceList.Dbf")) << "mode 2 writes the field list alone";
}

TEST_F(ProjectListsTest, ConvertedTablesHoldCodePage852Texts) {
  Facility();
  s.fields[1].signName = "AE.01";
  // Copies the library from the installation into the test's own drive, in blocks of 4096 bytes. A
  // file that does not open gives an empty copy.
  root->WriteFile("ZarvoWin32/Confix.dll",
                  [] {
                    FILE* f = fopen((testsupport::InstallationDir() + "/ZarvoWin32/Confix.dll").c_str(), "rb");
                    std::string bytes;
                    char buffer[4096];
                    size_t n;
                    while (f && (n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
                    if (f) fclose(f);
                    return bytes;
                  }());
  // The table has one byte for each of the 256 codes: the position is the byte in code page 1250
  // and the value the one in 852. Two letters are mapped, 0xE1 to 0xA0 and 0xF5 to 0x8B; the rest
  // stay as they are.
  root->WriteFile("ZarvoWin32/1250_852.klp", [] {
    std::string table;
    for (int b = 0; b < 256; ++b) table += static_cast<char>(b == 0xE1 ? 0xA0 : (b == 0xF5 ? 0x8B : b));
    return table;
  }());
  dbase::DbaseConversion().KonvertIs = 1;
  s.fields[1].number = 1;
  s.fields[1].name2 = "\xF5";
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListFieldTable, s, nullptr));
  const std::string table = Read("Projects/Demo.All/ProjectFieldList.Dbf");
  // Field 1 is the first record. MEZONEV1 starts at 129 in it: the deletion flag and the widths 6,
  // 17, 37, 37 and 31 before it. MEZONEV2 follows 37 bytes later, at 166.
  EXPECT_EQ(table.substr(513 + 129, 5), "Bet\xA0p") << "MEZONEV1 converted";
  // The cast is needed because char may be signed, and 0x8B would then compare as a negative
  // number.
  EXPECT_EQ(static_cast<uint8_t>(table[513 + 166]), 0x8B);
  std::string out;
  const int rc = testsupport::CheckTableWithReader(root->Host("Projects/Demo.All/ProjectFieldList.Dbf"), "cp852",
                                                   R"({"records": [{"SORSZAM": "1", "MEZONEV1": "Bet\u00e1p",)"
                                                   R"( "MEZONEV2": "\u0151"}]})",
                                                   &out);
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << out;
}

TEST_F(ProjectListsTest, TheSettingsAreClampedAndPageFResetsAllButTheStep) {
  const char* ini = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  // The keys are written before the load, with values beyond their limits: the stop 515 comes back
  // as 500, Space 4 as 1, and the name is cut to 20 characters.
  WritePrivateProfileStringA("ProjectList", "TabStops5", "515", ini);
  WritePrivateProfileStringA("ProjectList", "Space", "4", ini);
  WritePrivateProfileStringA("ProjectList", "ValueDelta", "8", ini);
  WritePrivateProfileStringA("ProjectList", "ProjectListTxtName", "A_name_longer_than_twenty", ini);
  LoadProjectListSettings(true);
  // A reference to the live settings, so the checks behind the reset see the new values without
  // fetching them again.
  const ProjectListSettings& live = ProjectLists().live;
  EXPECT_EQ(live.TabStops[5], 500);
  EXPECT_EQ(live.TabStops[6], 540) << "a missing key keeps the default";
  EXPECT_EQ(live.Space, 1);
  EXPECT_STREQ(live.ProjectListTxtName, "A_name_longer_than_t");
  ProjectLists().live.FieldList = 0;
  ProjectLists().mountingColumn = 0;
  ResetProjectListSettings();
  EXPECT_EQ(live.FieldList, 1);
  // The reset sets the stop to 515, above the 500 the load allows for a value from the file.
  // ValueDelta keeps the 8 that was loaded, as the step is left out of the reset.
  EXPECT_EQ(live.TabStops[5], 515);
  EXPECT_EQ(live.ValueDelta, 8);
  // The mounting column is held beside the live settings and has to be reset as well.
  EXPECT_EQ(ProjectLists().mountingColumn, 1);
  // OK writes what changed.
  ProjectLists().live.PlaceList = 0;
  SaveProjectListSettings();
  char text[16] = {0};
  GetPrivateProfileStringA("ProjectList", "PlaceList", "", text, sizeof text, ini);
  EXPECT_STREQ(text, "0");
  // "none" is the default returned for a missing key, so it shows that the unchanged FieldName_1
  // was not written.
  GetPrivateProfileStringA("ProjectList", "FieldName_1", "none", text, sizeof text, ini);
  EXPECT_STREQ(text, "none");
}

TEST_F(ProjectListsTest, TheTextFileBeginsWithALineEndAndHasNoneAtItsEnd) {
  Facility();
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListTextFile, s, nullptr));
  const std::string text = Read("Projects/Demo.All/FieldList.Txt");
  // The substr calls below need at least two characters; a shorter text would make them throw.
  ASSERT_GT(text.size(), 2u);
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  EXPECT_NE(text.substr(text.size() - 2), "\r\n");
  EXPECT_NE(text.find("\r\n1.\tAE.01"), std::string::npos) << "TAB-separated columns by default";
}

TEST_F(ProjectListsTest, EveryFailedFileCallLeavesTheOlderFilesAndSaysSo) {
  Facility();
  for (int n = 4; n <= 60; ++n) s.fields[n].state = 1;  // tables and a text of several writes
  struct Output {
    int mode;
    const char* file;
  };
  const Output kOutputs[] = {{kListTextFile, "Projects/Demo.All/FieldList.Txt"},
                             {kListFieldTable, "Projects/Demo.All/ProjectFieldList.Dbf"}};
  for (const Output& o : kOutputs) {
    root->WriteFile(o.file, "older");
    // The counters are cleared for one run without faults. It gives both the expected file and the
    // number of writes, flushes and renames, which bounds the loops below.
    standin::ResetFileFaults();
    ASSERT_TRUE(RunProjectListFiles(mainWindow, o.mode, s, nullptr));
    const std::string newer = Read(o.file);
    const standin::FileCall kCalls[] = {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move};
    unsigned counts[3];
    for (int k = 0; k < 3; ++k) counts[k] = standin::FileCallCount(kCalls[k]);
    for (int k = 0; k < 3; ++k)
      for (unsigned n = 1; n <= counts[k]; ++n) {
        // The older file is planted and the message log emptied in each round, so the checks speak
        // of this one failure alone.
        root->WriteFile(o.file, "older");
        hubrix_double::Reset();
        standin::ResetFileFaults();
        standin::FailNthFileCall(kCalls[k], n);
        EXPECT_FALSE(RunProjectListFiles(mainWindow, o.mode, s, nullptr)) << o.file << " " << k << " #" << n;
        standin::ResetFileFaults();
        EXPECT_EQ(Read(o.file), "older") << o.file << " " << k << " #" << n;
        EXPECT_FALSE(root->Exists(std::string(o.file) + ".~tmp"));
        const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
        // An assertion, since boxes[0] is read next. A failed write, flush or rename shows the
        // same single message, with its id in numbers[2] and the file's name in the text.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].numbers[2], kListFileNotWritten);
        EXPECT_NE(boxes[0].texts[0].find(o.mode == kListTextFile ? "FieldList.Txt" : "ProjectFieldList.Dbf"),
                  std::string::npos);
      }
    // With the faults gone the run must give the same bytes as the first one, so a failed run
    // leaves no state that changes the next.
    ASSERT_TRUE(RunProjectListFiles(mainWindow, o.mode, s, nullptr));
    EXPECT_EQ(Read(o.file), newer);
  }
}

TEST_F(ProjectListsTest, AKilledRunLeavesTheOlderTextListOrTheNewOne) {
  MemorySource small, large;
  // Two and 254 fields make lists of clearly different size, so a mixed or cut file would match
  // neither of the two.
  for (int n = 1; n <= 2; ++n) small.fields[n].state = 1;
  for (int n = 1; n <= 254; ++n) large.fields[n].state = 1;
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListTextFile, small, nullptr));
  const std::string older = Read("Projects/Demo.All/FieldList.Txt");
  ASSERT_TRUE(RunProjectListFiles(mainWindow, kListTextFile, large, nullptr));
  const std::string newer = Read("Projects/Demo.All/FieldList.Txt");
  for (int round = 0; round < 3; ++round) {
    // The run writes the large list for odd r and the small one for even r, so the file is
    // replaced over and over by the other content. The delay grows by round, 0, 1000 and 2000, to
    // move the moment of the kill.
    const int done = testsupport::KillWhileWriting(
        [this, &small, &large](int r) { return RunProjectListFiles(mainWindow, kListTextFile, r % 2 ? large : small, nullptr); },
        2, static_cast<useconds_t>(1000 * round));
    ASSERT_GE(done, 1);
    const std::string now = Read("Projects/Demo.All/FieldList.Txt");
    EXPECT_TRUE(now == older || now == newer) << "a list of " << now.size() << " bytes";
  }
}

TEST(ProjectListRuler, StopsSnapAndKeepTheirDistance) {
  struct Case {
    int x, previous, stop;
    bool held;
    const char* why;
  };
  // Ruler unit 6: 4 dialog units are 6 pixels.
  const Case kCases[] = {{30, 0, 20, false, "20 units"},      {34, 0, 25, false, "22.7 units snap to 25"},
                         {31, 0, 20, false, "20.7 units snap to 20"}, {30, 18, 23, true, "held 5 after the one before"}};
  for (const Case& c : kCases) {
    bool held = false;
    EXPECT_EQ(DraggedStop(c.x, 6, c.previous, &held), c.stop) << c.why;
    EXPECT_EQ(held, c.held) << c.why;
  }
  const int32_t stops[kTabStops] = {20, 55, 205, 355, 410, 500, 540, 610};
  EXPECT_EQ(PickedStop(0, 6, stops), 0);
  // The stops 20 and 55 stand at 30 and 82 pixels with the middle at 56, so 55 picks the first and
  // 57 the second. A point beyond either end picks the nearest stop.
  EXPECT_EQ(PickedStop(55, 6, stops), 0) << "left of the middle between 30 and 82 pixels";
  EXPECT_EQ(PickedStop(57, 6, stops), 1);
  EXPECT_EQ(PickedStop(5000, 6, stops), 7);
  int32_t widths[kTabStops], back[kTabStops];
  // A width is the distance to the stop before, the first one counted from 0: 205 - 55 = 150 for
  // the third. Adding the widths up again must give the same stops.
  TabStopsToWidths(stops, widths);
  EXPECT_EQ(widths[0], 20);
  EXPECT_EQ(widths[2], 150);
  WidthsToTabStops(widths, back);
  EXPECT_EQ(std::vector<int32_t>(back, back + kTabStops), std::vector<int32_t>(stops, stops + kTabStops));
}

TEST_F(ProjectListsTest, AFileThatCannotBeMadeIsReported) {
  Facility();
  // This folder was not made in SetUp, so creating the file fails before anything is written.
  strcpy(State().ProjectFolderPath, "C:\\Projects\\Missing.All\\");
  hubrix_double::Reset();
  EXPECT_FALSE(RunProjectListFiles(mainWindow, kListBothTables, s, nullptr));
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  // Both tables were asked for, but the run ends at the first one that cannot be made, so there is
  // one message, and it names the field table.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], kListFileNotCreated);
  EXPECT_NE(boxes[0].texts[0].find("Missing.All\\ProjectFieldList.Dbf"), std::string::npos);
}

}  // namespace
}  // namespace docuvane
