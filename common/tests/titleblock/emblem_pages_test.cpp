// Title-block pages: their file names, their memory, load and save, the binding of the
// title-block texts to the stamp record, and the material picker binding.
#include "common/titleblock/emblem_pages.h"

#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <hubrix/qualified.h>

#include "common/masterdata/element_records.h"
#include "common/pages/page_titles.h"
#include "common/project/project_paths.h"
#include "common/titleblock/material_picker.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/title_block_texts.h"
#include "page_fixture.h"

namespace {

using commontest::PageFixture;

class EmblemPagesTest : public PageFixture {
 protected:
  void TearDown() override {
    FreeEmblemMemory();
    PageFixture::TearDown();
  }
  // The circuit pages' title block loaded, given one title text and saved: true when saved.
  bool SaveCircuitTitleBlockWithOneText() {
    if (AllocEmblemMemory(2) != 1) return false;
    LoadEmblemPage(2, 1, 1);
    {
      common::EmblemStoreScope scope;
      if (!scope.Begin(true)) return false;
      PutText("title", 5, 5, 660010);
    }
    return SaveEmblemPage(2, 1, 1) == 1;
  }
  // The records of the emblem memory.
  int EmblemRecords() {
    common::EmblemStoreScope scope;
    if (!scope.Begin(true)) return -1;
    int n = 0;
    rewind_record();
    while (next_record(DC_WALK_ALL, 1)) ++n;
    return n;
  }
};

TEST(EmblemFileNames, ByPageTypeAndVariant) {
  struct Case {
    int type, variant;
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {1, 1, "AramElso_1.Emb", "the cover page's first page"},
      {1, 3, "Aram_2.Emb", "the cover page's other pages take the circuit title block"},
      {2, 1, "Aram_2.Emb", "circuit pages have one title block for all pages"},
      {4, 1, "AramKabel_2.Emb", "cable tables too"},
      {5, 2, "Egyvonal_2.Emb", "variant above 1"},
      {10, 0, "Elrendez_1.Emb", "variant below 2"},
      {18, 1, "Lista_1.Emb", "types 17 to 20 use the entry of 16"},
  };
  for (const Case& c : cases) {
    char name[64];
    ASSERT_TRUE(common::MakeEmblemFileName(c.type, c.variant, name, sizeof name)) << c.why;
    EXPECT_STREQ(name, c.name) << c.why;
  }
  char name[64];
  EXPECT_FALSE(common::MakeEmblemFileName(0, 1, name, sizeof name));
  EXPECT_FALSE(common::MakeEmblemFileName(21, 1, name, sizeof name));
}

TEST_F(EmblemPagesTest, ASaveNeedsALoadedTitleBlockAndAWritableStore) {
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  EXPECT_EQ(SaveEmblemPage(2, 1, 1), 0) << "nothing loaded yet";
  EXPECT_EQ(LoadEmblemPage(2, 1, 1), 0) << "no stamp file";
  ond->field_store_writable = 0;
  {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true));
    PutText("title", 5, 5, 660010);
  }
  EXPECT_EQ(SaveEmblemPage(2, 1, 1), 0) << "a read-only field store";
  EXPECT_EQ(GetFileAttributesA("C:\\Projects\\Proj.All\\Aram_2.Emb"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(EmblemPagesTest, TheTitleBlockIsKeptInItsOwnMemoryAndComesBackFromItsFile) {
  common::SetDataFolder("C:\\Projects\\Proj.All\\");
  LoadPlanPage(1);
  PutText("sheet text", 1, 1);
  EXPECT_TRUE(SaveCircuitTitleBlockWithOneText());
  EXPECT_NE(GetFileAttributesA("C:\\Projects\\Proj.All\\Aram_2.Emb"), INVALID_FILE_ATTRIBUTES);
  FreeEmblemMemory();
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  EXPECT_EQ(EmblemRecords(), 0);
  EXPECT_EQ(LoadEmblemPage(2, 5, 1), 1);
  EXPECT_EQ(EmblemRecords(), 1);
  // The sheet was not touched by any of it.
  DrawingDataAdress(1);
  rewind_record();
  int sheetRecords = 0;
  while (next_record(DC_WALK_ALL, 1)) ++sheetRecords;
  EXPECT_EQ(sheetRecords, 1);
}

TEST_F(EmblemPagesTest, ADataFolderWithoutItsDriveLiesUnderTheInstallationRoot) {
  strcpy(host->install_root, "C:\\");
  common::SetDataFolder("ZarvoWin32\\Data\\");
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  ASSERT_TRUE(SaveCircuitTitleBlockWithOneText());
  EXPECT_NE(GetFileAttributesA("C:\\ZarvoWin32\\Data\\Aram_2.Emb"), INVALID_FILE_ATTRIBUTES);
  // Another folder made current: the title block is still found.
  CreateDirectoryA("C:\\Elsewhere", nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Elsewhere"));
  FreeEmblemMemory();
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  EXPECT_EQ(LoadEmblemPage(2, 1, 1), 1);
  EXPECT_EQ(EmblemRecords(), 1);
  SetCurrentDirectoryA("C:\\");
  common::ResetDataFolder();
}

TEST_F(EmblemPagesTest, TheTitleSlotOfAGeneratedPageIsFoundInTheTitleBlock) {
  ASSERT_EQ(AllocEmblemMemory(3), 1);
  EXPECT_EQ(FindPageTitleSlot(), 0);
  {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true));
    PutText("other", 1, 1, 660010);
    PutText("title here", 40, 12, common::kTitleSlotGraphicType);
  }
  EXPECT_EQ(FindPageTitleSlot(), 1);
  EXPECT_TRUE(common::PendingTitle().found);
  EXPECT_EQ(common::PendingTitle().x, 40);
  EXPECT_EQ(common::PendingTitle().y, 12);
  EXPECT_EQ(common::PendingTitle().style.TextHeigth, 3.0);
}

TEST_F(EmblemPagesTest, TheChangeListBindsOnlyEntriesThatExist) {
  PlanStampData& r = common::PlanStamp();
  ResetPlanStampData();
  auto fill = [&](int count) {
    r.change_count = static_cast<int16_t>(count);
    for (int i = 0; i < 32; ++i) snprintf(r.changes[i].mark, sizeof r.changes[i].mark, "%i", i);
  };
  struct Case {
    int count, gost;
    std::vector<const char*> listed;  // marks of the eight listed slots
    const char* latest;
    const char* why;
  };
  const Case cases[] = {
      {10, 0, {"2", "3", "4", "5", "6", "7", "8", "9"}, "9", "the last eight"},
      {10, 0x10000, {"6", "7", "8", "9", "", "", "", ""}, "9", "GOST: the last four, nothing behind the last"},
      {32, 0x10000, {"28", "29", "30", "31", "", "", "", ""}, "31", "GOST: never past the 32 entries"},
      {3, 0, {"0", "1", "2", "", "", "", "", ""}, "2", "fewer entries than slots"},
      {0, 0, {"", "", "", "", "", "", "", ""}, "", "no entries"},
  };
  for (const Case& c : cases) {
    fill(c.count);
    host->system_flags = c.gost;
    BindStampChangeTexts();
    for (int i = 0; i < 8; ++i)
      EXPECT_STREQ(common::TitleBlockText(common::kTbChangeList + 4 * i), c.listed[i]) << c.why << " slot " << i;
    EXPECT_STREQ(common::TitleBlockText(common::kTbLatestMark), c.latest) << c.why;
  }
}

TEST_F(EmblemPagesTest, StaffNamesComeFromThePlanWhileItsOwnNamesReplaceThem) {
  strcpy(ond->user_name, "Signed In");
  strcpy(ond->boss, "Head");
  PlanStampData& r = common::PlanStamp();
  ResetPlanStampData();
  strcpy(r.names.designer, "Own designer");
  strcpy(r.names.boss, "Own head");
  BindTitleBlockTexts();
  EXPECT_STREQ(common::TitleBlockText(common::kTbStaff), "Signed In");
  EXPECT_STREQ(common::TitleBlockText(common::kTbStaff + 4), "Head");
  r.names.flags = 1 | 2;
  BindStampChangeTexts();
  EXPECT_STREQ(common::TitleBlockText(common::kTbStaff), "Own designer");
  EXPECT_STREQ(common::TitleBlockText(common::kTbStaff + 4), "Own head");
  r.names.flags = 2;
  BindStampChangeTexts();
  EXPECT_STREQ(common::TitleBlockText(common::kTbStaff), "Signed In") << "not in use without bit 0";
}

TEST_F(EmblemPagesTest, AMissingPickerLibraryIsReportedAndChoosesNothing) {
  int group = 3, material = 4;
  char groupName[41] = "g", name[41] = "n", costCode[11] = "old code", manufacturer[33] = "m";
  EXPECT_EQ(SelectMaterialFromMasterData(mainWindow, &group, &material, groupName, name, costCode, nullptr, 1,
                                         manufacturer, 0, 0),
            0);
  EXPECT_EQ(costCode[0], 0) << "the cost code output is cleared";
  EXPECT_EQ(group, 3);
  std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 11);
  EXPECT_EQ(asked[0].texts[0], "Pickora.Dll");
}

// The picker of the selection library's stand-in: the cost code comes from the database the
// choice was made in, the module's material data or the selected certified maker database.
class MaterialPickerTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    table.reset(new QualifiedDataBaseTable());
    ond->qualified_databases = table.get();
    CreateDirectoryA("C:\\Data", nullptr);
  }
  void TearDown() override {
    ond->qualified_databases = nullptr;
    PageFixture::TearDown();
  }
  void Answer(int chosen, int group, int material) {
    root->WriteFile("PickoraAnswer.ini", "[SetAnyag]\nChosen=" + std::to_string(chosen) + "\nGroup=" +
                                             std::to_string(group) + "\nMaterial=" + std::to_string(material) + "\n");
  }
  // A material store on the unit whose material 5 carries the cost code.
  void MaterialStore(int unit, const char* file, const char* code) {
    const short levels[] = {256, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(unit, file, levels), 0);
    CostDataRecord& cost = common::ElementRecords().cost;
    memset(&cost, 0, sizeof cost);
    strcpy(cost.quantityUnit, code);
    ASSERT_GE(WriteCostData(unit, 3, 5, 3), 0);
  }
  bool UnitOpen(int unit) {
    DataBaseSetErrorMapping([](int, const char*) {});
    int length = 0;
    char buffer[16];
    bool open = DataBaseSegmensRead(unit, 3, 5, 3, buffer, sizeof buffer, &length) >= 0;
    DataBaseSetErrorMapping(nullptr);
    return open;
  }
  int Pick(char* costCode, char* manufacturer) {
    int group = 0, material = 0;
    char groupName[41] = {0}, name[41] = {0};
    return SelectMaterialFromMasterData(mainWindow, &group, &material, groupName, name, costCode, nullptr, 1,
                                        manufacturer, 0, 0);
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(MaterialPickerTest, ACancelledChoiceLeavesTheCostCodeEmpty) {
  Answer(0, 0, 0);
  char costCode[11] = "old", manufacturer[33] = "old";
  EXPECT_EQ(Pick(costCode, manufacturer), 0);
  EXPECT_EQ(costCode[0], 0);
}

TEST_F(MaterialPickerTest, TheCostCodeComesFromTheModulesMaterialData) {
  MaterialStore(12, "C:\\Data\\Anyag.Msf", "KOD-12");
  Answer(1, 2, 5);
  char costCode[11] = {0}, manufacturer[33] = "old";
  ASSERT_EQ(Pick(costCode, manufacturer), 1);
  EXPECT_STREQ(costCode, "KOD-12");
  EXPECT_EQ(manufacturer[0], 0) << "no maker";
  EXPECT_FALSE(UnitOpen(12)) << "the module's material data is closed after the choice";
}

TEST_F(MaterialPickerTest, ACertifiedMakerDatabaseIsUsedWhenSelected) {
  MaterialStore(12, "C:\\Data\\Anyag.Msf", "KOD-12");
  MaterialStore(20, "C:\\Data\\Maker.Msf", "KOD-20");
  QualifiedDataBaseSlot& slot = table->slots[QUALIFIED_SYMBOL_KINDS + 5 * QUALIFIED_MAKER_SLOTS + 12];
  strcpy(slot.name, "Maker Ltd");
  slot.version = 7;
  slot.unit = 20;
  table->kinds[8].qualified = 1;
  table->kinds[8].selected = 12;
  Answer(1, 2, 5);
  char costCode[11] = {0}, manufacturer[33] = {0};
  ASSERT_EQ(Pick(costCode, manufacturer), 1);
  EXPECT_STREQ(costCode, "KOD-20");
  EXPECT_STREQ(manufacturer, "Maker Ltd");
  int32_t version = 0;
  memcpy(&version, manufacturer + 24, 4);
  EXPECT_EQ(version, 7);
  EXPECT_TRUE(UnitOpen(20));
  EXPECT_TRUE(UnitOpen(12)) << "the module's own material data is left alone";

  struct Case {
    int selected, unit;
    const char* text;
  };
  const Case cases[] = {{48, 20, "[2001]"}, {-1, 20, "[2001]"}, {12, 5, "[2002]"}};
  for (const Case& c : cases) {
    standin::ui::ClearEvents();
    table->kinds[8].selected = c.selected;
    slot.unit = c.unit;
    EXPECT_EQ(Pick(costCode, manufacturer), 0) << c.text;
    std::vector<standin::ui::Event> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_NE(boxes[0].name.find(c.text), std::string::npos) << boxes[0].name;
  }
}

}  // namespace
