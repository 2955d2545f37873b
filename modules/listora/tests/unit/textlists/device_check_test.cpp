// The link check of a device database: the path table of the database, the five passes over every
// ordered pair of rows with their headings, report messages and lines, the placeholder type names
// left out, nothing for a database without conflicts, and a full table reported as an incomplete
// check.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "master_data_stores.h"
#include "records/ond.h"
#include "textlists/device_check.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listoratest {
namespace {

// The list file that takes the headings and conflict lines. The numbered messages go to the
// separate report, kListReport, and the tests compare the two.
constexpr const char* kCheckList = "C:\\ZarvoWin32\\Data\\List\\Check.Txt";

// Builds one path from main group to nominal record. The names of the upper levels follow from
// their numbers, so (2, 4, 5, ...) gives M2, G4 and D5 and equal numbers have equal names. The
// type name is passed in because one pass looks for the same name under different type numbers.
listora::DevicePathRow PathRow(int main, int group, int device, int type, const char* typeName, int nominal) {
  listora::DevicePathRow row;
  // Clears the whole row first, so fields that are not set below and the bytes behind the short
  // names are zero.
  memset(&row, 0, sizeof row);
  row.mainGroup = static_cast<int16_t>(main);
  row.group = static_cast<int16_t>(group);
  row.device = static_cast<int16_t>(device);
  row.type = static_cast<int16_t>(type);
  row.nominal = static_cast<int16_t>(nominal);
  snprintf(row.mainGroupName, sizeof row.mainGroupName, "M%i", main);
  snprintf(row.groupName, sizeof row.groupName, "G%i", group);
  snprintf(row.deviceName, sizeof row.deviceName, "D%i", device);
  snprintf(row.typeName, sizeof row.typeName, "%s", typeName);
  snprintf(row.nominalText, sizeof row.nominalText, "10 A\t230 V\t");
  return row;
}

// The check works on a path table shared by all tests, which is either filled directly with rows,
// as Check does, or built from a small database on a unit. The results are the number of conflicts
// returned, the list file and the report.
class DeviceCheck : public MasterDataStores {
 protected:
  void SetUp() override {
    MasterDataStores::SetUp();
    ond->OperationRunFlag = 1;
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    // A report left by an earlier test would add its messages to the counts.
    DeleteFileA(kListReport);
  }
  // The check on the rows, its conflicts, the lines it appended to a list file and the report.
  int Check(const std::vector<listora::DevicePathRow>& rows, std::vector<std::string>* listLines,
            std::string* report) {
    // The old table is freed before the rows are put in its place. With rows present the check
    // needs no database, so it can be called with unit -1.
    listora::FreeDevicePathTable();
    listora::DevicePaths().rows = rows;
    OpenListReport();
    EXPECT_TRUE(listora::OpenTextListFile(kCheckList));
    const int conflicts = listora::CheckDeviceDataBaseLinks(-1);
    // Both files are closed before they are read back, so that the last lines are in them.
    EXPECT_TRUE(listora::CloseTextListFile());
    CloseErrorReport();
    *listLines = CrLfLines(FileBytes(kCheckList));
    // The appended text can start with a line break, which gives an empty first line. It is
    // dropped so that index 0 is the heading.
    if (!listLines->empty() && listLines->front().empty()) listLines->erase(listLines->begin());
    *report = FileBytes(kListReport);
    return conflicts;
  }
  // The search goes on one character after each hit, so overlapping hits count as well. For the
  // message numbers counted here this makes no difference.
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// A conflict is reported from both sides, row a against b and b against a, so two rows that clash
// in one pass give 2. Each of these cases is built to clash in a single pass, which is why one
// heading is expected.
TEST_F(DeviceCheck, EachPassReportsEveryOrderedPairOnce) {
  struct Case {
    const char* what;
    std::vector<listora::DevicePathRow> rows;
    int conflicts;
    const char* heading;  // the pass's heading in the list file, null: none
  } cases[] = {
      {"a group under two main groups", {PathRow(2, 4, 5, 6, "T", 7), PathRow(3, 4, 5, 6, "T", 7)}, 2,
       "Csoport t\xf6" "bb f\xf5" "csoport alatt:"},
      {"a device under two groups", {PathRow(2, 4, 5, 6, "T", 7), PathRow(2, 8, 5, 6, "T", 7)}, 2,
       "K\xe9sz\xfcl\xe9k t\xf6" "bb csoport alatt:"},
      {"a nominal record under two types", {PathRow(2, 4, 5, 6, "T", 7), PathRow(2, 4, 5, 9, "U", 7)}, 2,
       "N\xe9vleges adat t\xf6" "bb t\xedpus alatt:"},
      {"a type name under two devices", {PathRow(2, 4, 5, 6, "Same", 7), PathRow(2, 4, 8, 9, "Same", 10)}, 2,
       "Azonos nev\xfb t\xedpusok k\xfcl\xf6nb\xf6z\xf5 k\xe9sz\xfcl\xe9kek alatt:"},
      {"placeholder type names", {PathRow(2, 4, 5, 6, "Ismeretlen", 7), PathRow(2, 4, 8, 9, "Ismeretlen", 10),
                                  PathRow(2, 4, 11, 12, "nincs adat", 13), PathRow(2, 4, 14, 15, "nincs adat", 16)},
       0, nullptr},
      {"no conflicts", {PathRow(2, 4, 5, 6, "T", 7), PathRow(2, 4, 5, 6, "T", 8), PathRow(3, 9, -1, -1, "", -1)}, 0, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::string report;
    EXPECT_EQ(Check(c.rows, &lines, &report), c.conflicts) << c.what;
    if (!c.heading) {
      EXPECT_TRUE(lines.empty() || (lines.size() == 1 && lines[0].empty())) << c.what << ": nothing appended";
      EXPECT_EQ(Count(report, ":[ 204]: ") + Count(report, ":[ 205]: "), 0) << c.what;
      continue;
    }
    // Asserted and not just expected, because the next check takes the first line by index.
    ASSERT_GE(lines.size(), 7u) << c.what;
    EXPECT_EQ(lines[0], c.heading) << c.what << ": once, before the first conflict";
    // One heading and three lines per conflict: 1 + 3 x 2 = 7 for the cases with two conflicts.
    EXPECT_EQ(static_cast<int>(lines.size()), 1 + 3 * c.conflicts) << c.what;
    // A conflict is reported under either 204 or 205, so the sum of the two counts must equal the
    // number of conflicts.
    EXPECT_EQ(Count(report, ":[ 204]: ") + Count(report, ":[ 205]: "), c.conflicts) << c.what;
    if (Count(report, ":[ 204]: ")) {
      // The literal is split after \xf6 because a hex escape takes all hex digits that follow, and
      // the two letters b would be read as part of it.
      EXPECT_EQ(Count(report, ":[ 204]: Elem t\xf6" "bb helyre kapcsolva!"), Count(report, ":[ 204]: ")) << c.what;
    }
    // Every conflict line goes into the report too.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_NE(report.find(lines[i]), std::string::npos) << c.what << lines[i];
  }
}

TEST_F(DeviceCheck, TheTableHoldsEveryPathWithTheMissingElementsEmpty) {
  const short levels[] = {8, 8, 8, 8, 8, 0};
  DeleteFileA("C:\\ZarvoWin32\\Data\\Keszulek.Msf");
  ASSERT_EQ(DataBaseUnitNewOpen(unit, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", levels), 0);
  // Each list hangs on the number of its parent: main groups 2 and 3 both contain group 4, below
  // it come device 5, type 7 and the nominal records 8 and 9. That gives 2 x 2 = 4 full paths, and
  // main group 6, which has no groups, adds a fifth that ends at once.
  List(0, 1, "NameList_V10.0", 39, {{2, "Main"}, {3, "Other"}, {6, "Alone"}}, false);
  List(0, 2, "NameList_V10.0", 39, {{4, "Shared"}}, false);
  List(0, 3, "NameList_V10.0", 39, {{4, "Shared"}}, false);
  List(1, 4, "NameList_V10.0", 39, {{5, "Device"}}, false);
  List(2, 5, "TypeList_V10.0", 43, {{7, "T1"}}, false);
  List(3, 7, "NominalList_V10.0", 69, {{8, "10 A\t230 V\t"}, {9, "16 A\t400 V\t"}}, false);
  listora::BuildDevicePathTable(unit);
  const std::vector<listora::DevicePathRow>& rows = listora::DevicePaths().rows;
  ASSERT_EQ(rows.size(), 5u) << "two nominal records under each main group, and the main group without groups";
  EXPECT_EQ(rows[0].mainGroup, 2);
  EXPECT_EQ(rows[0].nominal, 8);
  EXPECT_STREQ(rows[0].nominalText, "10 A\t230 V\t");
  EXPECT_EQ(rows[3].mainGroup, 3);
  EXPECT_EQ(rows[4].mainGroup, 6);
  // A level that the path does not reach holds -1, so it cannot be mistaken for an element number.
  EXPECT_EQ(rows[4].group, -1);
  EXPECT_EQ(rows[4].nominal, -1);

  // The same database with a table of four rows: the check says it is incomplete.
  listora::DevicePaths().limit = 4;
  // The table built above still holds five rows. Freeing it makes the check build a new one from
  // the unit, now under the limit of four.
  listora::FreeDevicePathTable();
  OpenListReport();
  ASSERT_TRUE(listora::OpenTextListFile(kCheckList));
  // The four rows are two under main group 2 and two under 3. Each of the 2 x 2 pairings counts in
  // both directions, which makes 8; the other passes add nothing, since device, type and nominal
  // records have the same parent everywhere.
  EXPECT_EQ(listora::CheckDeviceDataBaseLinks(unit), 8) << "group 4 under two main groups, on the first four rows";
  EXPECT_TRUE(listora::CloseTextListFile());
  CloseErrorReport();
  // The limit is part of the shared table and would cut the paths of later tests if it stayed at
  // four.
  listora::DevicePaths().limit = listora::kDevicePathRows;
  const std::string report = FileBytes(kListReport);
  EXPECT_NE(report.find("[ 222]"), std::string::npos) << report;
  EXPECT_NE(FileBytes(kCheckList).find("4 / 5"), std::string::npos) << "the rows checked of the paths";
  EXPECT_TRUE(listora::DevicePaths().rows.empty()) << "freed after the check";
  DataBaseUnitClose(unit);
}

// The nominal list's items are 69 bytes, as the master-data module stores them: every record of
// a type is found, not only the first.
TEST_F(DeviceCheck, EveryNominalRecordOfATypeIsFound) {
  const short levels[] = {8, 8, 8, 8, 8, 0};
  DeleteFileA("C:\\ZarvoWin32\\Data\\Keszulek.Msf");
  ASSERT_EQ(DataBaseUnitNewOpen(unit, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", levels), 0);
  List(3, 2, "NominalList_V10.0", 69, {{3, "9 A\t230 V\t"}, {5, "12 A\t230 V\t"}, {7, "18 A\t400 V\t"}}, false);
  // The numbers 3, 5 and 7 have gaps, so the result must come from the items themselves and not
  // from their positions in the list.
  EXPECT_EQ(listora::NominalElements(unit, 2), (std::vector<int>{3, 5, 7}));
  DataBaseUnitClose(unit);
}

}  // namespace
}  // namespace listoratest
