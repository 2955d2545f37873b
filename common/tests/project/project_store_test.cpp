// The project and field stores: the project store's signature ladder, opening a field with its
// write rules, the segments and their older layouts, the plan state of the field and the paths.
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"

namespace {

class ProjectStoreTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SetProjectSettingsDefaults();
    ResetPlanStateRecord();
  }
  // A code-39 project whose field 1 exists.
  void OpenableProject() {
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    ond->project_version_code = 39;
    WriteFieldHeader(1, 2, "ME001", "Field one");
  }
};

TEST_F(ProjectStoreTest, ProjectSignaturesGiveTheirVersionCodes) {
  struct Case {
    const char* signature;
    int code;
  };
  const Case cases[] = {
      {"ProjectData for Brinvexo STROVAN V100L", 39},
      {"ProjectData for Brinvexo STROVAN V9.1L", 31},
      {"ProjectData for Brinvexo STROVAN V9.1", 33},
      {"ProjectDataBase for Brinvexo STROVAN V?.0", 1},
      {"ProjectDataBase for Brinvexo STROVAN V7.0L", 4},
      {"ProjectData for Brinvexo STROVAN V100L ", 0},
      {"ProjectData for Brinvexo STROVAN V100l", 0},
      {"ProjectData for Brinvexo STROVAN V101L", 0},
  };
  MakeProject("x", 0);
  for (const Case& c : cases) {
    DataBaseNameWrite(0, 0, 1, c.signature);
    EXPECT_EQ(GetProjectDataVersion(0), c.code) << '"' << c.signature << '"';
  }
  DataBaseDeleteElem(0, 0, 1);
  EXPECT_EQ(GetProjectDataVersion(0), 0) << "no signature";
  EXPECT_EQ(GetProjectDataVersion(9), 0) << "unit not open";
}

TEST_F(ProjectStoreTest, OpeningFieldZeroShowsMessage53) {
  OpenableProject();
  EXPECT_EQ(OpenFieldData(mainWindow, 0), 1);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 53);
  EXPECT_EQ(boxes[0].numbers[3], 16) << "stop icon";
  EXPECT_EQ(boxes[0].texts[0], "Proj");
}

TEST_F(ProjectStoreTest, OpeningAFieldThatDoesNotExistShowsMessage54) {
  OpenableProject();
  WriteFieldHeader(4, 0, "ME004", "Gone");
  EXPECT_EQ(OpenFieldData(mainWindow, 4), 1);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 54);
  EXPECT_EQ(boxes[0].texts[0], "Proj - :ME004");
}

TEST_F(ProjectStoreTest, FieldOfTheCurrentProjectOpensForWriting) {
  OpenableProject();
  ASSERT_EQ(OpenFieldData(mainWindow, 1), 0);
  EXPECT_EQ(ond->field_store_writable, 1);
  EXPECT_EQ(host->plan_writable, 1);
  EXPECT_TRUE(common::Stores().fieldOpen);
  EXPECT_EQ(ond->field_state, 1) << "plan state loaded";
  EXPECT_EQ(hubrix_double::CountOf("LoadFieldMarkeredPlanState"), 1);
  EXPECT_STREQ(common::Stores().fieldHeader.name, "Field one");
}

TEST_F(ProjectStoreTest, WriteProtectedFieldStoreStaysReadOnly) {
  OpenableProject();
  ASSERT_TRUE(SetFileAttributesA((FieldFolder(1) + "\\Mezo.Dat").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_EQ(OpenFieldData(mainWindow, 1), 0);
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(host->plan_writable, 0);
}

TEST_F(ProjectStoreTest, OlderProjectOpensItsFieldReadOnly) {
  OpenableProject();
  ond->project_version_code = 31;
  ASSERT_EQ(OpenFieldData(mainWindow, 1), 0);
  EXPECT_EQ(ond->field_store_writable, 0);
}

TEST_F(ProjectStoreTest, FieldStoreSignatureOutsideTheLadderIsRefused) {
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 1, "FieldData for Brinvexo STROVAN V100");
  ond->project_version_code = 39;
  WriteFieldHeader(1, 2, "ME001", "Field one");
  EXPECT_EQ(OpenFieldData(mainWindow, 1), 1);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 51);
  EXPECT_EQ(boxes[0].texts[0], "Proj - :Field one");
  EXPECT_FALSE(common::Stores().fieldOpen) << "the refused store is closed";
  EXPECT_EQ(DataBaseUnitClose(1), -12) << "unit 1 is free again";
  EXPECT_EQ(ond->field_store_writable, 0) << "and not left writable";
  EXPECT_EQ(host->plan_writable, 0);
  EXPECT_TRUE(common::IsAcceptedFieldSignature("FieldDataBase for Brinvexo STROVAN V6.3L"));
}

TEST_F(ProjectStoreTest, MissingFieldStoreFailsWithoutAMessage) {
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 0);
  ond->project_version_code = 39;
  WriteFieldHeader(2, 2, "ME002", "Two");
  EXPECT_EQ(OpenFieldData(mainWindow, 2), 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
  EXPECT_TRUE(Boxes().empty()) << "Tabulon reports nothing either";
}

TEST_F(ProjectStoreTest, CommonPlansOfOldStoresUseElement128) {
  MakeProject("ProjectData for Brinvexo STROVAN V8.3", 0);
  ond->project_version_code = 17;
  WriteFieldHeader(128, 2, "ME000", "Old common");
  settings.current_field = 255;
  ReadCurrentFieldHeader(0);
  EXPECT_STREQ(common::Stores().fieldHeader.name, "Old common");
  ond->project_version_code = 19;
  ReadCurrentFieldHeader(0);
  EXPECT_STREQ(common::Stores().fieldHeader.id, "ME000");
  EXPECT_EQ(common::Stores().fieldHeader.state, 0) << "element 255 does not exist: the reset header";
}

TEST_F(ProjectStoreTest, OldFieldTableIsConverted) {
  MakeProject("ProjectData for Brinvexo STROVAN V8.0", 0);
  std::vector<uint8_t> old(2950, 0);
  memcpy(old.data(), "V7.00", 6);
  memcpy(old.data() + 6 + 17 * 2, "XY003", 6);
  int32_t common = 128, plain = 7;
  memcpy(old.data() + 2182 + 4 * 2, &common, 4);
  memcpy(old.data() + 2182 + 4 * 3, &plain, 4);
  ASSERT_EQ(DataBaseSegmensWrite(0, 1, 1, 3, old.data(), static_cast<int>(old.size())), 0);
  ReadFieldTable(0);
  const ProjectFieldTable& t = common::Stores().fieldTable;
  EXPECT_STREQ(t.field_ids[2], "XY003");
  EXPECT_EQ(t.field_numbers[2], 255);
  EXPECT_EQ(t.field_numbers[3], 7);
}

TEST_F(ProjectStoreTest, NewerFieldTableIsNeverWrittenBack) {
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 0);
  ond->project_writable = 1;
  std::vector<uint8_t> newer(sizeof(ProjectFieldTable), 0x41);
  memcpy(newer.data(), "V10.2", 6);
  ASSERT_EQ(DataBaseSegmensWrite(0, 1, 1, 3, newer.data(), static_cast<int>(newer.size())), 0);
  ReadFieldTable(0);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(ond->project_writable, 0);
  EXPECT_EQ(WriteProjectFieldTable(0), 0);
  std::vector<uint8_t> stored(newer.size());
  int length = 0;
  DataBaseSegmensRead(0, 1, 1, 3, stored.data(), static_cast<int>(stored.size()), &length);
  EXPECT_EQ(stored, newer);
}

TEST_F(ProjectStoreTest, FieldTableWrittenWithTheCurrentVersion) {
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 0);
  ond->project_writable = 1;
  ReadFieldTable(0);
  EXPECT_STREQ(common::Stores().fieldTable.field_ids[6], "ME007");
  EXPECT_STREQ(common::Stores().fieldTable.field_ids[254], "ME000");
  tabulon::testing::SetCallLogging(true);
  ASSERT_EQ(WriteProjectFieldTable(0), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitCloseOpen"), 1) << "the unit is flushed";
  EXPECT_EQ(ond->plan_changed, 1);
  ProjectFieldTable stored;
  int length = 0;
  DataBaseSegmensRead(0, 1, 1, 3, &stored, sizeof stored, &length);
  EXPECT_EQ(length, static_cast<int>(sizeof stored));
  EXPECT_STREQ(stored.version, "V10.0");
}

TEST_F(ProjectStoreTest, UnchangedPageNumberOffsetWritesNothing) {
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 0);
  ond->project_writable = 1;
  settings.current_field = 3;
  ReadFieldPageNumberOffsets(0);
  EXPECT_EQ(common::Stores().pageOffsets.first_page[2], 1) << "missing segment: every offset 1";
  tabulon::testing::SetCallLogging(true);
  SetFieldPageNumberOffset(0, 1);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  SetFieldPageNumberOffset(0, 41);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 1);
  int count = 0;
  DataBaseGetSegmens(0, 1, 1, &count, nullptr, 0);
  EXPECT_GE(count, 8);
  common::Stores().pageOffsets.first_page[2] = 0;
  ReadFieldPageNumberOffsets(0);
  EXPECT_EQ(common::Stores().pageOffsets.first_page[2], 41);
}

TEST_F(ProjectStoreTest, OldProjectHeaderTextsMoveIntoTheNewSlots) {
  MakeProject("ProjectData for Brinvexo STROVAN V8.0", 0);
  std::vector<uint8_t> old(244, 0);
  memcpy(old.data() + 0, "Plant", 6);
  memcpy(old.data() + 37, "North", 6);
  memcpy(old.data() + 213, "Last", 5);
  ASSERT_EQ(DataBaseSegmensWrite(0, 1, 1, 1, old.data(), 244), 0);
  ReadProjectHeader(0);
  const ProjectHeaderRecord& h = common::Stores().header;
  EXPECT_STREQ(h.name, "Plant");
  EXPECT_STREQ(h.second_name, "North");
  EXPECT_STREQ(h.text_219, "Last");
}

TEST_F(ProjectStoreTest, PlanStateResetValues) {
  memset(&plan, 0x11, sizeof plan);
  ResetPlanStateRecord();
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&plan);
  EXPECT_EQ(sizeof plan, 55u);
  EXPECT_EQ(b[0], 255);
  EXPECT_STREQ(reinterpret_cast<const char*>(b + 1), "V7.00");
  EXPECT_EQ(b[7], 255);
  EXPECT_EQ(plan.place_number, -1);
  EXPECT_EQ(b[10], 255);
  EXPECT_EQ(plan.current_page, -1);
  EXPECT_EQ(b[27], 3);
  EXPECT_EQ(plan.page_of_kind_20, -1);
  for (int i = 38; i < 55; ++i) EXPECT_EQ(b[i], 0);
}

TEST_F(ProjectStoreTest, PlanStateOfAReadOnlyFieldGoesToTheTemporaryCopy) {
  OpenableProject();
  ond->project_version_code = 31;
  ASSERT_EQ(OpenFieldData(mainWindow, 1), 0);
  plan.current_page = 9;
  plan.change_marker = 1;
  SaveFieldPlanState();
  EXPECT_TRUE(root->Exists("ZarvoWin32/Tmp/Proj.All/MEZO_1.Sta"));
  EXPECT_FALSE(root->Exists("Projects/Proj.All/MEZO_1/Mezo.Sta"));
  ond->field_state = 0;
  LoadFieldPlanState(0);
  EXPECT_EQ(plan.current_page, 9);
}

TEST_F(ProjectStoreTest, NewerPlanStateMakesTheFieldStoreReadOnly) {
  OpenableProject();
  PlanStateRecord newer;
  memset(&newer, 0, sizeof newer);
  memcpy(newer.version, "V7.10", 6);
  newer.current_page = 77;
  root->WriteFile("Projects/Proj.All/MEZO_1/Mezo.Sta", std::string(reinterpret_cast<char*>(&newer), sizeof newer));
  ASSERT_EQ(OpenFieldData(mainWindow, 1), 0);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(plan.current_page, -1) << "reset, not read as ours";
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(IsDataBaseWrite(1), 0);
  std::string before = root->ReadFile("Projects/Proj.All/MEZO_1/Mezo.Sta");
  plan.change_marker = 1;
  SaveFieldPlanState();
  EXPECT_EQ(root->ReadFile("Projects/Proj.All/MEZO_1/Mezo.Sta"), before);
}

TEST_F(ProjectStoreTest, FolderAndFileNames) {
  MakeProject(nullptr, 0);
  char out[MAX_PATH];
  struct Case {
    int field;
    const char* folder;
  };
  for (Case c : {Case{7, "MEZO_7"}, Case{12, "MEZO12"}, Case{255, "MEZO255"}}) {
    settings.current_field = static_cast<uint8_t>(c.field);
    GetFieldFolderName(out, 0, 0);
    EXPECT_STREQ(out, c.folder);
  }
  settings.current_field = 7;
  GetFieldFolderName(out, 1, 1);
  EXPECT_STREQ(out, "\\MEZO_7\\");
  MakeFieldFilePath("Mezo", ".Dat", out);
  EXPECT_STREQ(out, "C:\\Projects\\Proj.All\\MEZO_7\\Mezo.Dat");
  MakeProjectAllFilePath("Proj", ".Let", out);
  EXPECT_STREQ(out, "C:\\Projects\\Proj.All\\Proj.Let");

  char folder[MAX_PATH], name[MAX_PATH];
  plan.plan_kind = 8;
  plan.place_number = 3;
  MakePlanPageFileName(12, folder, name);
  EXPECT_STREQ(folder, "C:\\Projects\\Proj.All\\MEZO_7\\");
  EXPECT_STREQ(name, "Szerel_3_12.Grf");
  plan.plan_kind = 2;
  MakePlanPageFileName(1, folder, name);
  EXPECT_STREQ(name, "Aram_1.Grf");
  plan.plan_kind = 14;
  GetFieldFolderPath(out);
  EXPECT_STREQ(out, "ZarvoWin32\\Data\\List");

  BuildUserSettingsIniPath(out, sizeof out, 1);
  EXPECT_STREQ(out, "C:\\ZarvoWin32\\UserSettings\\UserSettings.ini");
  BuildUserSettingsIniPath(out, 12, 0);
  EXPECT_STREQ(out, "ZarvoWin32\\") << "cut to the size";
  MakeEmblemFolderPath(2, 12, out);
  EXPECT_STREQ(out, "C:\\Projects\\Proj.All\\MEZO12\\");
  EXPECT_EQ(settings.current_field, 7);
}

TEST_F(ProjectStoreTest, DisplaySettingsGoToTheHost) {
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 0);
  ProjectDisplaySettings stored;
  memset(&stored, 0, sizeof stored);
  memcpy(stored.version, "V8.40", 6);
  stored.use_colours = 1;
  stored.host.colours[3] = 0x123456;
  ASSERT_EQ(DataBaseSegmensWrite(0, 1, 1, 6, &stored, sizeof stored), 0);
  host->system_flags |= 0x80;
  LoadProjectSegment6Block(0);
  EXPECT_EQ(host->system_flags & 0x380, 0x100);
  int32_t copied;
  memcpy(&copied, hostDisplay552 + offsetof(HostDisplayBlock, colours) + 12, 4);
  EXPECT_EQ(copied, 0x123456);
  EXPECT_EQ(display.host.colours[3], 0x123456);
}

}  // namespace
