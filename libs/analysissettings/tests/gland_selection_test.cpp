// The gland selection of section "PlaceCables": the reset record and required class without a
// section, the project's "UserSettings.ini" over the user's INI, the keys' ranges and the names cut
// to their fields, a second save without changes writing nothing, the record's layout reset whole,
// and the material choice through the selection library's stand-in: a gland stored with its group,
// a material without the gland property refused, the library freed before the picker comes again.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <testsupport/dialog_module_fixture.h>

#include "common/base/user_ini.h"
#include "libs/analysissettings/gland_selection.h"

namespace analysissettings {
namespace {

// This is the projects folder, the project name and ".All" joined. It has to agree with the two
// strings SetUp copies into the system record.
constexpr char kProjectIni[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

std::string IniValue(const std::string& file, const char* key) {
  char text[128] = {0};
  GetPrivateProfileStringA("PlaceCables", key, "<none>", text, sizeof text, file.c_str());
  return text;
}

class GlandSelectionTest : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    // GlandSelection() hands out a reference to state that outlives a test. It is reset here and
    // again in TearDown, so no test starts with another's selection.
    GlandSelection() = GlandSelectionState();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    // The path is kept as a copy, so a later call of UserIniPath() can be compared with what it
    // gave at the start.
    userIni = common::UserIniPath();
  }
  void TearDown() override {
    SetUserIniFile(nullptr);
    GlandSelection() = GlandSelectionState();
    DialogModuleFixture::TearDown();
  }
  static void Put(const std::string& file, const char* key, const char* value) {
    WritePrivateProfileStringA("PlaceCables", key, value, file.c_str());
  }
  std::string userIni;
};

TEST_F(GlandSelectionTest, WithoutASectionTheSelectionIsTheResetRecordAndTheClassIsIp41) {
  LoadGlandSelection();
  ReadPlaceCableIpSettings();
  const PlaceCableSelectSettings& s = GlandSelection().committed.settings;
  EXPECT_EQ(s.ipCompare, 1);
  EXPECT_EQ(s.ipComparePlus, 1);
  // The expected record is zeroed with memset before its two fields are set. The memcmp below
  // compares every byte, so padding and the unused ends of the names must be zero on both sides.
  PlaceCableSelectSettings expected;
  memset(&expected, 0, sizeof expected);
  expected.ipCompare = expected.ipComparePlus = 1;
  EXPECT_EQ(memcmp(&s, &expected, sizeof s), 0);
  // The low byte holds 4 + 1 = 5 and the next one 1 + 1 = 2, together 5 + 512 = 517. The mask
  // leaves the higher bits out of the check.
  EXPECT_EQ(RequiredPlaceClass() & 0xFFFF, 5 | 2 << 8) << "IP41: each digit + 1";
}

TEST_F(GlandSelectionTest, TheResetZeroesAllOfTheRecord) {
  PlaceCableSelectRecord record;
  // A fill that is not zero makes a byte the reset forgets visible. Zeros would hide it.
  memset(&record, 0x5a, sizeof record);
  hubrix_double::SetResult("IPCompare", 0);
  EXPECT_EQ(InitPlaceCableSelectRecord(&record), 0);
  EXPECT_EQ(record.glandsWanted, 1) << "the class reached";
  EXPECT_EQ(record.tag[0], 0);
  EXPECT_EQ(record.settings.subGroupName[40], 0) << "the last byte of the 173";
  hubrix_double::SetResult("IPCompare", -2);
  EXPECT_EQ(InitPlaceCableSelectRecord(&record), -2);
  EXPECT_EQ(record.glandsWanted, 0);
}

TEST_F(GlandSelectionTest, TheProjectsValuesOverrideTheUsersAndTheKeysKeepTheirRanges) {
  // The keys are spread over both files to show the order of steps: the project's value wins
  // first, then the range applies. GroupId is 5 for the user and 0 in the project, and ends as 1,
  // not 5.
  Put(userIni, "Select.GroupId", "5");
  Put(userIni, "Select.SubGroupId", "9000");
  Put(userIni, "Select.DataName", "UserMaker");
  // Version stands in the user's file only, so -4 is the value taken and the range raises it to 0.
  Put(userIni, "Select.Version", "-4");
  Put(userIni, "Select.IPCompare", "0");
  Put(kProjectIni, "Select.GroupId", "0");
  Put(kProjectIni, "Select.MaterialId", "70000");
  Put(kProjectIni, "Select.GroupName", std::string(60, 'g').c_str());
  Put(kProjectIni, "Select.DataName", std::string(30, 'm').c_str());
  Put(kProjectIni, "Select.IPCompare", "*");
  LoadGlandSelection();
  const PlaceCableSelectSettings& s = GlandSelection().committed.settings;
  EXPECT_EQ(s.groupId, 1) << "the project's 0, raised to 1";
  EXPECT_EQ(s.subGroupId, 2048) << "the user's, cut to 2048";
  EXPECT_EQ(s.materialId, 8192);
  EXPECT_EQ(s.maker.version, 0);
  EXPECT_EQ(s.ipCompare, 0) << "\"*\" in the project keeps the user's value";
  // Thirty characters are cut to the 24 of the field, which leaves no room for a closing null. The
  // comparison therefore gives the length and does not treat the name as a C string.
  EXPECT_EQ(std::string(s.maker.name, sizeof s.maker.name), std::string(24, 'm')) << "the field filled, no more";
  EXPECT_EQ(std::string(s.groupName, strnlen(s.groupName, sizeof s.groupName)), std::string(41, 'g'));
  // SubGroupName stands in neither file, so it stays empty beside a group name of 60 characters
  // that was cut to 41.
  EXPECT_EQ(s.subGroupName[0], 0);
}

TEST_F(GlandSelectionTest, ASecondSaveWithoutChangesWritesNothing) {
  LoadGlandSelection();
  // Only the current selection is changed, the committed one stays as loaded. That difference is
  // what the first save has to write.
  GlandSelection().current.settings.groupId = 7;
  SavePlaceCablesSelection();
  EXPECT_EQ(IniValue(userIni, "Select.GroupId"), "7");
  EXPECT_EQ(IniValue(userIni, "Select.SubGroupId"), "<none>") << "unchanged keys are not written";
  // The 3 put into the file behind the selection's back works as a marker: a save that wrote again
  // would turn it back into 7.
  Put(userIni, "Select.GroupId", "3");
  SavePlaceCablesSelection();
  EXPECT_EQ(IniValue(userIni, "Select.GroupId"), "3") << "nothing changed since: not written again";
  SavePlaceCablesSelectionAll();
  EXPECT_EQ(IniValue(userIni, "Select.GroupId"), "7");
  EXPECT_EQ(IniValue(userIni, "Select.SubGroupId"), "0") << "every key";
  EXPECT_EQ(IniValue(userIni, "Select.SubGroupName"), "");
  EXPECT_STREQ(common::UserIniPath(), userIni.c_str()) << "back on the user's INI";
}

// The material choice with the selection library's stand-in on a material store of one group,
// one sub-group and two materials: material 1 is a gland, material 2 not.
class GlandMaterialTest : public GlandSelectionTest {
 protected:
  void SetUp() override {
    GlandSelectionTest::SetUp();
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    // The fixture owns the table and lends it through this pointer. TearDown sets the pointer to
    // null while the table still exists, so it is never left dangling.
    ond->qualified_databases = table.get();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {16, 64, 2048, 8192, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, "C:\\Md\\Anyag.Msf", levels), 0);
    DataBaseNameWrite(9, 1, 1, "Tomszelencek");
    const int16_t group = 1;
    // Sub-group 3 records that it belongs to group 1. The picker's answer names just the 3, so the
    // group has to be found through this entry.
    DataBaseSegmensWrite(9, 2, 3, 2, &group, sizeof group);
    for (int material : {1, 2}) {
      uint8_t properties[270] = {0};
      memcpy(properties, "V10.0", 6);
      // The kind lies at offset 6, directly behind the six version bytes. Material 1 gets 3 and
      // passes as a gland; material 2 gets 1 and is refused.
      const int32_t kind = material == 1 ? 3 : 1;
      memcpy(properties + 6, &kind, sizeof kind);
      DataBaseSegmensWrite(9, 3, material, 4, properties, sizeof properties);
    }
    // Unit 9 serves only to build the store. It is closed again so that the material choice can
    // open the file on a unit of its own.
    DataBaseUnitClose(9);
  }
  void TearDown() override {
    ond->qualified_databases = nullptr;
    GlandSelectionTest::TearDown();
  }
  static void Answer(int material) {
    const char* file = "C:\\PickoraAnswer.ini";
    WritePrivateProfileStringA("SetAnyag", "Chosen", "1", file);
    WritePrivateProfileStringA("SetAnyag", "Group", "3", file);
    WritePrivateProfileStringA("SetAnyag", "Material", std::to_string(material).c_str(), file);
    WritePrivateProfileStringA("SetAnyag", "GroupName", "PG", file);
    WritePrivateProfileStringA("SetAnyag", "Store", "C:\\Md\\Anyag.Msf", file);
  }
  static int PickerCalls() { return static_cast<int>(GetPrivateProfileIntA("SetAnyag", "Calls", 0, "C:\\PickoraAnswer.ini")); }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(GlandMaterialTest, AGlandIsStoredWithItsGroupAndTheLibraryIsFreed) {
  Answer(1);
  PlaceCableSelectSettings s;
  memset(&s, 0, sizeof s);
  EXPECT_EQ(ChoosePlaceCableMaterial(nullptr, &s, 1), 0);
  EXPECT_EQ(s.groupId, 1);
  EXPECT_EQ(s.subGroupId, 3);
  EXPECT_EQ(s.materialId, 1);
  EXPECT_EQ(s.dataBaseSet, 1);
  EXPECT_EQ(s.groupSet, 1);
  EXPECT_EQ(s.subGroupSet, 1);
  EXPECT_STREQ(s.groupName, "Tomszelencek");
  EXPECT_STREQ(s.subGroupName, "PG");
  EXPECT_EQ(s.maker.name[0], 0) << "the module's own material data";
  // GetModuleHandleA adds no reference of its own, so a null here means that the last reference to
  // the library was released.
  EXPECT_EQ(GetModuleHandleA("Pickora.dll"), nullptr);
  EXPECT_LT(DataBaseUnitClose(12), 0) << "unit 12 closed again";
}

TEST_F(GlandMaterialTest, AMaterialWithoutTheGlandPropertyIsRefusedAndTheLibraryFreedBeforeTheNextPick) {
  Answer(2);
  PlaceCableSelectSettings s;
  memset(&s, 0, sizeof s);
  // The 9 matches no group in the store, so finding it unchanged shows that a refused material
  // wrote nothing.
  s.groupId = 9;
  // The answers are used in order. The picker offers material 2 both times, so Yes after the first
  // refusal leads to a second one, and No ends the loop with result 1.
  standin::ui::AnswerNextBox(IDYES);
  standin::ui::AnswerNextBox(IDNO);
  EXPECT_EQ(ChoosePlaceCableMaterial(nullptr, &s, 1), 1);
  EXPECT_EQ(PickerCalls(), 2) << "Yes picks again, No ends";
  EXPECT_EQ(s.groupId, 9) << "nothing stored";
  EXPECT_EQ(GetModuleHandleA("Pickora.dll"), nullptr) << "no library reference left";
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 2u);
  // rfind with position 0 can match only at the very start, so this checks the beginning of the
  // message and leaves the rest of it open.
  EXPECT_EQ(asked[0].texts[0].rfind("Ez az elem nem 'T\xf6mszelence' tulajdons\xe1g\xfa!", 0), 0u);
  // Without the check any material is stored.
  EXPECT_EQ(ChoosePlaceCableMaterial(nullptr, &s, 0), 0);
  EXPECT_EQ(s.materialId, 2);
}

}  // namespace
}  // namespace analysissettings
