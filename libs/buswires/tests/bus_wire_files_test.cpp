// The bus-wire group templates and stamps: what the writers leave, how the readers merge by name
// into another plan, the files they refuse without changing anything, and the file choice with its
// settings in "User.ini".
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <string>
#include <vector>

#include "bus_wire_dialog_fixture.h"
#include "libs/buswires/bus_wire_files.h"
#include "common/base/user_ini.h"

namespace buswirestest {
namespace {

using namespace buswires;

// Checks the template and stamp files against the table in memory. A test fills the table and
// calls a writer, or puts the keys into the file one by one, then clears the table, calls the
// reader and compares slots, orders, flags and message boxes. Clearing empties the table but not
// the file, so a later step in the same test still finds the keys written earlier unless it
// deletes the file.
const char kTemplate[] = "C:\\ZarvoWin32\\Template\\Groups.BusWireGroup";
const char kStamp[] = "C:\\ZarvoWin32\\Template\\Wires.Bus";
const char kForeign[] = "A(z) 'C:\\ZarvoWin32\\Template\\Groups.BusWireGroup' \xe1llom\xe1ny\nnem k\xf6rvezet\xe9kcsoport "
                        "sablon adatokat tartalmaz!";
// The literal is split after \xf6 because a hex escape takes in all hex digits that follow, and
// the next letters "bb" would count as such.
const char kNoRoom[] = "M\xe1r nem lehet t\xf6" "bb k\xf6rvezet\xe9kcsoportot megadni!";

// Both file settings are reset before each test, so that a file chosen in one test can't become
// the starting point of the next.
class BusWireFiles : public BusWireTableFixture {
 protected:
  void SetUp() override {
    BusWireTableFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
    buswires::BusWireGroupTemplateSetting() = buswires::BusWireFileSetting();
    buswires::BusUserListSetting() = buswires::BusWireFileSetting();
  }
  // Creates the file when it is missing and otherwise replaces just this key; other sections and
  // keys stay.
  void Put(const char* path, const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, path);
  }
  std::string Get(const char* path, const char* section, const char* key) {
    char text[128] = {};
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, path);
    return text;
  }
  void TemplateHead(const char* head = buswires::kBusWireGroupTemplateHead) { Put(kTemplate, "HeadLine", "BusWireGroupHead", head); }
  void StampHead(const char* head = buswires::kBusWireStampHead) { Put(kStamp, "HeadLine", "BusHead", head); }
};

// Sections are numbered by the groups' order, not by their slot: group 3 has order 1 and becomes
// GroupID0, group 1 has order 2 and becomes GroupID1. Flags of 3 give both the line and the text
// key a "+".
TEST_F(BusWireFiles, ATemplateCarriesTheGroupsInOrderAndMergesByName) {
  Group(3, "Power", 1, 3);
  Table().group_line_styles[2] = LineStyleData{4, 12, 2};
  Group(1, "Signal", 2, 0);
  ASSERT_EQ(buswires::WriteBusWireGroupTemplateFile(kTemplate), 1);
  EXPECT_EQ(Get(kTemplate, "GroupID0", "-Description"), "Power");
  EXPECT_EQ(Get(kTemplate, "GroupID0", "-Color"), "12");
  EXPECT_EQ(Get(kTemplate, "GroupID0", "-Text"), "+");
  EXPECT_EQ(Get(kTemplate, "GroupID1", "-Description"), "Signal");
  EXPECT_EQ(Get(kTemplate, "GroupID1", "-Line"), "<none>") << "no own line: no style keys";

  // Into another plan: "Signal" exists there and only takes flags and style; "Power" is new.
  Clear();
  Group(5, "Signal", 1, 0);
  Group(6, "Other", 2, 0);
  // Adds an own line to the section written without one, so the merge has something to change in
  // the existing "Signal": its flags go from 0 to 1 and its style becomes 7.
  Put(kTemplate, "GroupID1", "-Line", "+");
  Put(kTemplate, "GroupID1", "-Style", "7");
  ASSERT_EQ(buswires::ReadBusWireGroupTemplateFile(mainWindow, kTemplate), 1);
  EXPECT_EQ(std::vector<int>({GroupOrder(5), Table().group_flags[4], Table().group_line_styles[4].LineStyle}),
            std::vector<int>({1, 1, 7}))
      << "slot and order kept";
  EXPECT_EQ(GroupName(1), "Power") << "the first free slot";
  // Two groups are there already, so the new one is appended with order 3 although its slot is the
  // first.
  EXPECT_EQ(GroupOrder(1), 3);
  EXPECT_EQ(Table().group_flags[0], 3);
  EXPECT_EQ(Table().group_line_styles[0].LineColor, 12);
  EXPECT_EQ(Sel().currentGroup, 1);
}

// The accepted ranges end at 31 for the colour, 255 for the style and 7 for the width. A refused
// value leaves that one field at the project default while the rest of the group is still read,
// and "7x" is refused as a whole instead of being read as 7.
TEST_F(BusWireFiles, ValuesOutOfRangeKeepTheDefaultAndAFullPlanSaysSoOnce) {
  const LineStyleData fallback = buswires::DefaultBusWireLineStyle();
  // A file built by hand needs its head line, or the reader would refuse it before looking at any
  // group.
  TemplateHead();
  struct Case { const char* color; const char* style; const char* width; int wantColor, wantStyle, wantWidth; const char* why; };
  const Case kCases[] = {
      {nullptr, "3", "1", fallback.LineColor, 3, 1, "no -Color key"},
      {"32", "256", "8", fallback.LineColor, fallback.LineStyle, fallback.LineWidht, "each one past its range"},
      {"7x", "*", "-1", fallback.LineColor, fallback.LineStyle, fallback.LineWidht, "not numbers, a star, below 0"},
      {"31", "255", "7", 31, 255, 7, "the highest values"},
  };
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
    const std::string section = "GroupID" + std::to_string(i);
    Put(kTemplate, section.c_str(), "-Description", ("G" + std::to_string(i)).c_str());
    Put(kTemplate, section.c_str(), "-Line", "+");
    if (kCases[i].color) Put(kTemplate, section.c_str(), "-Color", kCases[i].color);
    Put(kTemplate, section.c_str(), "-Style", kCases[i].style);
    Put(kTemplate, section.c_str(), "-Widht", kCases[i].width);
  }
  ASSERT_EQ(buswires::ReadBusWireGroupTemplateFile(mainWindow, kTemplate), 1);
  // The table was empty, so section i has landed in group slot i.
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
    const LineStyleData& s = Table().group_line_styles[i];
    EXPECT_EQ(s.LineColor, kCases[i].wantColor) << kCases[i].why;
    EXPECT_EQ(s.LineStyle, kCases[i].wantStyle) << kCases[i].why;
    EXPECT_EQ(s.LineWidht, kCases[i].wantWidth) << kCases[i].why;
  }

  // 40 groups into an empty plan: 32 created, the message once.
  Clear();
  // The head line and the first four sections are still in the file; their descriptions are
  // overwritten here. N0 to N31 fill groups 1 to 32, and the eight left over bring up one message
  // together.
  for (int i = 0; i < 40; ++i)
    Put(kTemplate, ("GroupID" + std::to_string(i)).c_str(), "-Description", ("N" + std::to_string(i)).c_str());
  ASSERT_EQ(buswires::ReadBusWireGroupTemplateFile(mainWindow, kTemplate), 1);
  EXPECT_EQ(buswires::OrderedBusWireGroups(), 32);
  EXPECT_EQ(GroupName(32), "N31");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>({kNoRoom}));
}

TEST_F(BusWireFiles, AForeignOrMissingFileChangesNothing) {
  Group(1, "A", 1);
  const BusWireTable before = Table();
  // The head line is wrong in its last letter alone, "Templatf", which must be enough for a
  // refusal.
  TemplateHead("Brinvexo_STROVAN Windows10 V10.0 BusWireGroup Templatf");
  Put(kTemplate, "GroupID0", "-Description", "New");
  EXPECT_EQ(buswires::ReadBusWireGroupTemplateFile(mainWindow, kTemplate), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>({kForeign}));

  // A stamp with another head line: message 23003, nothing read.
  StampHead("Brinvexo_STROVAN Windows10 V10.0 BusWireGroup Template");
  Put(kStamp, "GroupID0", "-Description", "New");
  Put(kStamp, "BusName0", "-Number", "1");
  Put(kStamp, "BusName0", "-Bus", "L1");
  EXPECT_EQ(buswires::ReadBusWireStampFile(mainWindow, kStamp), 0);
  EXPECT_EQ(buswires::ReadBusWireStampFile(mainWindow, "C:\\ZarvoWin32\\Template\\None.Bus"), 0);
  // One box for each refused file, in the order of the calls: -1 for the template, whose text was
  // compared above, 23003 for the foreign stamp and 984 for the missing one.
  EXPECT_EQ(Messages(), std::vector<int>({-1, 23003, 984}));
  // Compares the whole table bytewise, so a change in any field would show, not just one in the
  // groups.
  EXPECT_EQ(memcmp(&before, &Table(), sizeof before), 0);
  EXPECT_EQ(buswires::BusWireListChanged(), 0);
}

// A stamp stores the slot plus 1, so slot 4 is written as "5" and comes back to slot 4. Orders are
// not carried over as they were: "N" had order 2 behind the unnamed bus wire and returns with
// order 1, the first without a group.
TEST_F(BusWireFiles, AStampGivesTheBusWiresTheirSlotsAndEveryOneIsReadBack) {
  Group(1, "Power", 1, 1);
  Wire(4, "L1", 1, 1);
  strcpy(Table().wire_descriptions[4], "phase");
  Wire(9, "", 1);  // no name: written as no section
  Wire(6, "N", 2);
  ASSERT_EQ(buswires::WriteBusWireStampFile(kStamp), 1);
  EXPECT_EQ(Get(kStamp, "BusName0", "-Number"), "5");
  EXPECT_EQ(Get(kStamp, "BusName0", "-Group"), "1");
  EXPECT_EQ(Get(kStamp, "BusName1", "-Bus"), "N") << "numbered without a gap after the unnamed one";
  EXPECT_EQ(Get(kStamp, "BusName1", "-Name"), "<none>");
  EXPECT_EQ(Sel().currentGroup, 0);

  Clear();
  ASSERT_EQ(buswires::ReadBusWireStampFile(mainWindow, kStamp), 1);
  EXPECT_EQ(GroupName(1), "Power");
  EXPECT_EQ(std::vector<int>({Order(4), GroupOf(4), Order(6), GroupOf(6)}), std::vector<int>({1, 1, 1, 0}))
      << "their former slots";
  EXPECT_STREQ(Table().wire_descriptions[4], "phase");
  EXPECT_EQ(buswires::BusWireListChanged(), 1);

  // A name that exists takes only the description and the group; a group slot that is free here
  // gives no group; the reading stops at the first missing entry.
  Clear();
  // Without the deletion, keys of the first stamp would mix with the new entries, as Put replaces
  // single keys only.
  DeleteFileA(kStamp);
  Group(2, "Power", 1);
  Wire(0, "N", 1);
  Wire(7, "X", 2);
  StampHead();
  // Columns are number, name, description and group. "N" exists, so its number 9 is ignored; "PE"
  // goes to slot 2 with "*" read as no description; the "*" as a name in the third entry ends the
  // reading, so "Z" never reaches slot 3.
  const char* entries[][4] = {{"9", "N", "neutral", "2"}, {"3", "PE", "*", "5"}, {"8", "*", nullptr, nullptr},
                              {"4", "Z", nullptr, nullptr}};
  for (int i = 0; i < 4; ++i) {
    const std::string section = "BusName" + std::to_string(i);
    Put(kStamp, section.c_str(), "-Number", entries[i][0]);
    Put(kStamp, section.c_str(), "-Bus", entries[i][1]);
    if (entries[i][2]) Put(kStamp, section.c_str(), "-Name", entries[i][2]);
    if (entries[i][3]) Put(kStamp, section.c_str(), "-Group", entries[i][3]);
  }
  ASSERT_EQ(buswires::ReadBusWireStampFile(mainWindow, kStamp), 1);
  EXPECT_EQ(std::vector<int>({Order(0), GroupOf(0)}), std::vector<int>({1, 2})) << "slot and order kept";
  EXPECT_STREQ(Table().wire_descriptions[0], "neutral");
  // "X" holds order 2 among the bus wires without group, so "PE" follows with 3.
  EXPECT_EQ(std::vector<int>({Order(2), GroupOf(2)}), std::vector<int>({3, 0})) << "slot 3 - 1; group 5 is free";
  EXPECT_EQ(Table().wire_descriptions[2][0], 0);
  EXPECT_EQ(Order(3), 0) << "behind a missing entry nothing is read";
}

TEST_F(BusWireFiles, TheChoiceStartsInTheTemplateFolderAndStoresWhatWasChosen) {
  buswires::LoadBusUserListSettings();
  char path[520];
  buswires::BusWireFilePath(buswires::BusUserListSetting(), path, sizeof path);
  const std::string tail = "ZarvoWin32\\Template\\BusWireList.Bus";
  // Guards the next line: with a shorter path the unsigned difference would wrap round and substr
  // would throw.
  ASSERT_GT(strlen(path), tail.size());
  EXPECT_EQ(std::string(path).substr(strlen(path) - tail.size()), tail);
  // The answer has to be set before the choice is called, since the dialog takes it when it opens.
  standin::ui::AnswerNextCommonDialog(TRUE, kStamp);
  ASSERT_NE(buswires::ChooseBusWireStampFile(mainWindow, 1831), 0);
  // The setting keeps the file name apart from its folder, and this bare name is what is stored in
  // the ini file.
  EXPECT_STREQ(buswires::BusUserListSetting().file, "Wires.Bus");
  buswires::SaveBusUserListSettings();
  char stored[256] = {}, fallback[256] = {};
  ReadUserIniString("BusUserList", "BusName", stored, fallback, sizeof stored);
  EXPECT_STREQ(stored, "Wires.Bus");
}

}  // namespace
}  // namespace buswirestest
