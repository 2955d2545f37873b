// Title-block pages: their file names, their memory, load and save, the binding of the
// title-block texts to the stamp record, and the material picker binding.
#include "common/titleblock/emblem_pages.h"

#include <stdio.h>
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

// Tests of the title-block memory, which is kept apart from the sheet. It is allocated for a page
// type, loaded, changed inside an EmblemStoreScope and saved. It is freed before the base fixture
// is taken down, so no test inherits another's title block.
class EmblemPagesTest : public PageFixture {
 protected:
  void TearDown() override {
    FreeEmblemMemory();
    PageFixture::TearDown();
  }
  // The circuit pages' title block loaded, given one title text and saved: true when saved.
  bool SaveCircuitTitleBlockWithOneText() {
    if (AllocEmblemMemory(2) != 1) return false;
    // The result is ignored because the file may not exist yet, but the call itself is needed: a
    // save without a load before it is refused.
    LoadEmblemPage(2, 1, 1);
    {
      // The inner block ends the scope before the save. While it is open, PutText writes to the
      // title block and not to the sheet.
      common::EmblemStoreScope scope;
      if (!scope.Begin(true)) return false;
      PutText("title", 5, 5, 660010);
    }
    return SaveEmblemPage(2, 1, 1) == 1;
  }
  // The records of the emblem memory.
  int EmblemRecords() {
    // Returns -1 when the store cannot be entered, so that a failure is not taken for an empty
    // title block, which gives 0.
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
  // The suffix follows the variant where a type has two title blocks: type 5 with variant 2 ends
  // in _2, type 10 with variant 0 in _1. Types 2 and 4 end in _2 even for variant 1.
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
  // Types run from 1 to 20; these are the first values outside on either side.
  EXPECT_FALSE(common::MakeEmblemFileName(0, 1, name, sizeof name));
  EXPECT_FALSE(common::MakeEmblemFileName(21, 1, name, sizeof name));
}

TEST_F(EmblemPagesTest, ASaveNeedsALoadedTitleBlockAndAWritableStore) {
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  // Allocated memory alone is not enough for a save.
  EXPECT_EQ(SaveEmblemPage(2, 1, 1), 0) << "nothing loaded yet";
  // A missing file gives 0, yet the title block counts as loaded afterwards, as
  // SaveCircuitTitleBlockWithOneText relies on. The refusal further down is therefore due to the
  // read-only store.
  EXPECT_EQ(LoadEmblemPage(2, 1, 1), 0) << "no stamp file";
  ond->field_store_writable = 0;
  {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true));
    PutText("title", 5, 5, 660010);
  }
  EXPECT_EQ(SaveEmblemPage(2, 1, 1), 0) << "a read-only field store";
  // A refused save must not leave even an empty file behind, since a later load would find it.
  EXPECT_EQ(GetFileAttributesA("C:\\Projects\\Proj.All\\Aram_2.Emb"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(EmblemPagesTest, TheTitleBlockIsKeptInItsOwnMemoryAndComesBackFromItsFile) {
  common::SetDataFolder("C:\\Projects\\Proj.All\\");
  // Makes the sheet the current drawing, so that the next text lands there and can be counted at
  // the end.
  LoadPlanPage(1);
  PutText("sheet text", 1, 1);
  EXPECT_TRUE(SaveCircuitTitleBlockWithOneText());
  EXPECT_NE(GetFileAttributesA("C:\\Projects\\Proj.All\\Aram_2.Emb"), INVALID_FILE_ATTRIBUTES);
  // The memory is thrown away and allocated anew. The count of 0 below shows that it starts empty,
  // so the record found after the load can only have come from the file.
  FreeEmblemMemory();
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  EXPECT_EQ(EmblemRecords(), 0);
  // Saved as page 1 and loaded as page 5: all circuit pages share Aram_2.Emb, so the page number
  // makes no difference here.
  EXPECT_EQ(LoadEmblemPage(2, 5, 1), 1);
  EXPECT_EQ(EmblemRecords(), 1);
  // The sheet was not touched by any of it.
  DrawingDataAdress(1);
  // The walk goes on from the current record, so it has to be rewound first. A count of 2 would
  // mean that the title text had also landed on the sheet.
  rewind_record();
  int sheetRecords = 0;
  while (next_record(DC_WALK_ALL, 1)) ++sheetRecords;
  EXPECT_EQ(sheetRecords, 1);
}

TEST_F(EmblemPagesTest, ADataFolderWithoutItsDriveLiesUnderTheInstallationRoot) {
  // The root gives the drive that the data folder below lacks; together they make
  // C:\ZarvoWin32\Data\.
  strcpy(host->install_root, "C:\\");
  common::SetDataFolder("ZarvoWin32\\Data\\");
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  ASSERT_TRUE(SaveCircuitTitleBlockWithOneText());
  EXPECT_NE(GetFileAttributesA("C:\\ZarvoWin32\\Data\\Aram_2.Emb"), INVALID_FILE_ATTRIBUTES);
  // Another folder made current: the title block is still found.
  CreateDirectoryA("C:\\Elsewhere", nullptr);
  // A path left relative would now lead to C:\Elsewhere\ZarvoWin32\Data, where there is no title
  // block, so the load succeeds only with the full path.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\Elsewhere"));
  FreeEmblemMemory();
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  EXPECT_EQ(LoadEmblemPage(2, 1, 1), 1);
  EXPECT_EQ(EmblemRecords(), 1);
  // The current directory and the data folder belong to the whole process and would otherwise
  // carry over into later tests.
  SetCurrentDirectoryA("C:\\");
  common::ResetDataFolder();
}

TEST_F(EmblemPagesTest, TheTitleSlotOfAGeneratedPageIsFoundInTheTitleBlock) {
  ASSERT_EQ(AllocEmblemMemory(3), 1);
  EXPECT_EQ(FindPageTitleSlot(), 0);
  {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true));
    // A text of another graphic type comes first, so the search has to go by the type and cannot
    // just take the first record. Its position 1, 1 would show in the checks below.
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
  // Marks are written to all 32 entries whatever the count is. With a count of 3, entry 3 still
  // carries the mark "3", so a binding that ignored the count would show it in a slot that must be
  // empty.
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
  // The first entry listed is the count less the number of rows, but at least 0: 10 - 8 = 2, with
  // GOST 10 - 4 = 6, and for 3 entries 0. With 32 entries and GOST the rows are 28 to 31; a fifth
  // row would read entry 32, behind the array.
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
      EXPECT_STREQ(common::TitleBlockFieldText(common::StampChangeFieldIndex(i, common::kScMark)), c.listed[i])
          << c.why << " row " << i;
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfLatestMark), c.latest) << c.why;
    // The latest mark is shown by two separate fields, one on its own and one in the row of the
    // latest change, and both must follow the same entry. With no entries both are empty.
    EXPECT_STREQ(common::TitleBlockFieldText(common::StampLatestChangeFieldIndex(common::kScMark)), c.latest) << c.why;
  }
}

// The staff of the facility come from the project header, the field's have no record of their
// own; the plan's own names replace the facility's (bit 1) or the field's (bit 2) while in use.
TEST_F(EmblemPagesTest, StaffNamesComeFromTheHeaderWhileThePlansOwnNamesReplaceThem) {
  ProjectHeaderRecord& h = common::Stores().header;
  strcpy(h.text_84, "Owner");
  strcpy(h.text_219, "Head");
  strcpy(h.text_126, "Checker");
  strcpy(h.text_343, "Stamp two");
  // No case expects this name, so a binding that fell back on the signed-in user would be noticed.
  strcpy(ond->user_name, "Signed In");
  PlanStampData& r = common::PlanStamp();
  ResetPlanStampData();
  strcpy(r.names.designer, "Own designer");
  strcpy(r.names.boss, "Own head");
  strcpy(r.names.further[3], "Own stamp two");
  struct Case {
    int flags;
    const char *facilityDesigner, *facilityHead, *facilityCaption2, *fieldDesigner, *fieldHead, *why;
  };
  // Bit 0 puts the plan's own names in use, bit 1 applies them to the facility and bit 2 to the
  // field. So 1 | 2 = 3 changes only the facility's names, 1 | 4 = 5 only the field's, and 2 | 4 =
  // 6 neither.
  const Case cases[] = {
      {0, "Owner", "Head", "Stamp two", "", "", "the facility's from the header, the field's empty"},
      {1 | 2, "Own designer", "Own head", "Own stamp two", "", "", "the plan's own for the facility"},
      {1 | 4, "Owner", "Head", "Stamp two", "Own designer", "Own head", "the plan's own for the field"},
      {2 | 4, "Owner", "Head", "Stamp two", "", "", "not in use without bit 0"},
  };
  for (const Case& c : cases) {
    // The flags are read while binding, so each case has to bind again.
    r.names.flags = c.flags;
    BindTitleBlockTexts();
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfFacilityDesigner), c.facilityDesigner) << c.why;
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfFacilityHead), c.facilityHead) << c.why;
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfFacilityCaption2), c.facilityCaption2) << c.why;
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfFieldDesigner), c.fieldDesigner) << c.why;
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfFieldHead), c.fieldHead) << c.why;
  }
  EXPECT_STREQ(common::TitleBlockFieldText(common::kSfFacilityChecker), "Checker");
}

// Every stamp field prints the text of its own record: each source gets a text of its own and the
// slot of each field (its code) is checked; a field whose data no record holds stays empty.
TEST_F(EmblemPagesTest, EachStampFieldShowsTheTextOfItsRecord) {
  ProjectHeaderRecord& h = common::Stores().header;
  strcpy(h.name, "Facility one");
  strcpy(h.second_name, "Facility two");
  strcpy(h.text_157, "Lead");
  strcpy(h.text_188, "Editor");
  strcpy(h.text_250, "Job 12");
  FieldHeaderRecord& f = common::Stores().fieldHeader;
  strcpy(f.name, "Field one");
  strcpy(f.second_name, "Field two");
  PlanStampData& r = common::PlanStamp();
  ResetPlanStampData();
  strcpy(r.drawing_number, "D-1");
  strcpy(r.drawing_code, "C-1");
  strcpy(r.date, "2024.01.02");
  strcpy(r.plan_name, "Plan name");
  strcpy(r.plan_kind, "Plan kind");
  strcpy(r.plan_type, "Plan type");
  // Two entries fill rows 0 and 1. Row 2 must stay empty, and the latest change is entry 1, which
  // is why its texts end in 1.
  r.change_count = 2;
  for (int e = 0; e < 2; ++e) {
    PlanChangeEntry& c = r.changes[e];
    snprintf(c.mark, sizeof c.mark, "m%i", e);
    snprintf(c.date, sizeof c.date, "date %i", e);
    snprintf(c.designer, sizeof c.designer, "designer %i", e);
    snprintf(c.boss, sizeof c.boss, "head %i", e);
    snprintf(c.controller, sizeof c.controller, "checker %i", e);
    snprintf(c.content, sizeof c.content, "content %i", e);
  }
  common::AssociatedPlanTexts& a = common::AssociatedPlans();
  strcpy(a.number[common::kSrMountingPlan], "S-7");
  strcpy(a.date[common::kSrLayoutPlan], "2023.12.24");
  BindTitleBlockTexts();
  // These buffers are filled only after the binding, and the cases still expect their texts. The
  // fields must therefore refer to the buffers themselves and not to a copy made while binding.
  common::TitleBlockPageTexts& page = common::TitleBlockPageBuffers();
  strcpy(page.pageNumber, "7");
  strcpy(page.pageTotal, "9");
  strcpy(page.fieldText, "=ME001");
  strcpy(page.placePanel, "+P1");
  strcpy(page.placeName, "Panel room");
  strcpy(page.fieldGroup, "#G1");
  strcpy(page.fieldGroupText, "Group text");

  struct Case {
    int index;
    int code;  // the graphic type less 660000 that carries the text
    const char* text;
  };
  // Both steps are checked, from field index to code and from code to text, so two swapped fields
  // cannot cancel out. The marks of the change rows lie four codes apart: 23, 27 and 31 for rows
  // 0, 1 and 2.
  const Case cases[] = {
      {common::kSfFacilityName1, 0, "Facility one"},
      {common::kSfFacilityName2, 1, "Facility two"},
      {common::kSfFieldName1, 2, "Field one"},
      {common::kSfFieldName2, 3, "Field two"},
      {common::kSfFieldSign, 4, "=ME001"},
      {common::kSfFacilityLeadDesigner, 6, "Lead"},
      {common::kSfFacilityEditor, 9, "Editor"},
      {common::kSfFacilityJobNumber, 55, "Job 12"},
      {common::kSfPlaceSign, 10, "+P1"},
      {common::kSfPlaceName, 11, "Panel room"},
      {common::kSfPageNumber, 12, "7"},
      {common::kSfPageTotal, 13, "9"},
      {common::kSfLatestMark, 14, "m1"},
      {common::kSfDrawingNumber, 17, "D-1"},
      {common::kSfDrawingCode, 18, "C-1"},
      {common::kSfDate, 19, "2024.01.02"},
      {common::kSfPlanType, 20, "Plan type"},
      {common::kSfPlanKind, 21, "Plan kind"},
      {common::kSfPlanName, 22, "Plan name"},
      {common::StampChangeFieldIndex(0, common::kScMark), 23, "m0"},
      {common::StampChangeFieldIndex(0, common::kScDate), 24, "date 0"},
      {common::StampChangeFieldIndex(0, common::kScDesigner), 25, "designer 0"},
      {common::StampChangeFieldIndex(0, common::kScContent), 26, "content 0"},
      {common::StampChangeFieldIndex(1, common::kScMark), 27, "m1"},
      {common::StampChangeFieldIndex(0, common::kScHead), 72, "head 0"},
      {common::StampChangeFieldIndex(1, common::kScChecker), 75, "checker 1"},
      {common::StampChangeFieldIndex(2, common::kScMark), 31, ""},
      {common::StampLatestChangeFieldIndex(common::kScMark), 88, "m1"},
      {common::StampLatestChangeFieldIndex(common::kScHead), 91, "head 1"},
      {common::StampLatestChangeFieldIndex(common::kScContent), 93, "content 1"},
      {common::StampRelatedPlanFieldIndex(common::kSrMountingPlan, common::kSrNumber), 97, "S-7"},
      {common::StampRelatedPlanFieldIndex(common::kSrLayoutPlan, common::kSrDate), 102, "2023.12.24"},
      {common::kSfFieldGroupName, 103, "Group text"},
      {common::kSfFieldGroupSign, 104, "#G1"},
      // No record holds these.
      {common::kSfScale, 15, ""},
      {common::kSfContentsCaption, 16, ""},
      {common::kSfMachineId, 70, ""},
      {common::kSfSheetSize, 71, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::StampFieldCode(c.index), c.code) << "index " << c.index;
    EXPECT_STREQ(common::TitleBlockText(c.code), c.text) << "code " << c.code;
  }
  // The time changes from run to run, so it is compared with its source and not with a fixed text.
  EXPECT_STREQ(common::TitleBlockText(69), common::TitleBlockTimeText()) << "the print time";

  // Plan kinds 3 and 4 (the chart tables) have no facility name and no stamp header.
  plan.plan_kind = 3;
  // The plan kind takes effect only with a new binding. The second facility name stays, so the
  // kind empties single fields and not the whole title block.
  BindTitleBlockTexts();
  EXPECT_STREQ(common::TitleBlockText(0), "");
  EXPECT_STREQ(common::TitleBlockText(17), "");
  EXPECT_STREQ(common::TitleBlockText(1), "Facility two");
}

TEST_F(EmblemPagesTest, AMissingPickerLibraryIsReportedAndChoosesNothing) {
  // All outputs are filled beforehand, so that it can be seen which of them a failed call touches:
  // the cost code is emptied, the group number keeps its 3.
  int group = 3, material = 4;
  char groupName[41] = "g", name[41] = "n", costCode[11] = "old code", manufacturer[33] = "m";
  EXPECT_EQ(SelectMaterialFromMasterData(mainWindow, &group, &material, groupName, name, costCode, nullptr, 1,
                                         manufacturer, 0, 0),
            0);
  EXPECT_EQ(costCode[0], 0) << "the cost code output is cleared";
  EXPECT_EQ(group, 3);
  std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  // The size is asserted before the first call is looked at, since an empty list has no element 0.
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
    // The library is put where the module looks for it. The base fixture lacks it, which is what
    // the test of the missing library above uses.
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    table.reset(new QualifiedDataBaseTable());
    // Only a plain pointer is handed over and the fixture keeps ownership, so TearDown has to
    // clear it before the table goes.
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
    // The cost record is shared by the whole process, so leftovers of an earlier store are wiped
    // before it is written.
    memset(&cost, 0, sizeof cost);
    // The text that the picker hands back as cost code is the one in quantityUnit, whatever the
    // name of the field suggests.
    strcpy(cost.quantityUnit, code);
    ASSERT_GE(WriteCostData(unit, 3, 5, 3), 0);
  }
  // Tells an open unit by reading the cost record of material 5, so it is meaningful only for
  // units filled by MaterialStore. The empty error handler keeps the expected failure on a closed
  // unit quiet, and the normal handling is put back before returning.
  bool UnitOpen(int unit) {
    DataBaseSetErrorMapping([](int, const char*) {});
    int length = 0;
    char buffer[16];
    bool open = DataBaseSegmensRead(unit, 3, 5, 3, buffer, sizeof buffer, &length) >= 0;
    DataBaseSetErrorMapping(nullptr);
    return open;
  }
  // The caller's buffers must hold 11 characters for the cost code and 33 for the manufacturer, as
  // this helper passes no sizes. The chosen numbers and names are dropped.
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
  // Material 5 is the one that MaterialStore gave a cost code; another number would find no
  // record.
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
  // Takes slot 12 of the block that starts five maker blocks behind the symbol kinds. This 12 is a
  // slot number, the same as in selected below, and has nothing to do with unit 12. The two stores
  // carry different codes, so the result shows which one was read.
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
  // The version travels in the manufacturer buffer behind the name, as 32 bits in bytes 24 to 27.
  // The name must therefore end before byte 24, as the 9 characters here do.
  memcpy(&version, manufacturer + 24, 4);
  EXPECT_EQ(version, 7);
  EXPECT_TRUE(UnitOpen(20));
  EXPECT_TRUE(UnitOpen(12)) << "the module's own material data is left alone";

  struct Case {
    int selected, unit;
    const char* text;
  };
  // With 48 and -1 the selection names no usable slot. In the last case slot 12 is selected again,
  // but its unit is 5, on which this test has opened no store. The answer file still says that a
  // material was chosen, so the 0 comes from the database check and not from a cancelled choice.
  const Case cases[] = {{48, 20, "[2001]"}, {-1, 20, "[2001]"}, {12, 5, "[2002]"}};
  for (const Case& c : cases) {
    // Boxes of the case before are dropped, so that exactly one is expected each time.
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
