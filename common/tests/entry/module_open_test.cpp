// The opening and closing of a module's plan and the planning-time log, through the test module
// "TestModul.Dll" with its plan switched on, driven with OndApplMain and its window procedure as
// the host drives a module; and the whole road: a facility made with the system's own code is
// opened, a page inserted, the module closed and opened again.
#include <algorithm>

#include <drawcore/testing.h>
#include <standin/clock.h>

#include "common/entry/module_open.h"
#include "common/project/project_paths.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_fields.h"
#include "page_fixture.h"

namespace {

using EntryFn = int (*)(ApplDllVezMu*, Ond*);

template <class F>
F ModuleOpenProc(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class ModuleOpenTest : public commontest::PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    root->CopyInstallation();
    SYSTEMTIME day = {2024, 3, 0, 14, 9, 0, 0, 0};
    ZarvoClockSet(&day);
    WriteFieldHeader(1, 2, "ME001", "Main field");
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
    ZarvoClockRun();
    PageFixture::TearDown();
  }

  // The stores go to the module: the test's own hold on them ends.
  void ReleaseStores() {
    if (common::Stores().fieldOpen) DataBaseUnitClose(common::kFieldStoreUnit);
    if (common::Stores().projectOpen) DataBaseUnitClose(common::kProjectStoreUnit);
    common::Stores().fieldOpen = false;
    common::Stores().projectOpen = false;
  }

  // Loads the module with its plan switched on and enters it; the plan opening's result.
  int Enter() {
    module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\TestModul.Dll");
    EXPECT_NE(module, nullptr);
    if (!module) return -1;
    ModuleOpenProc<void (*)(int)>(module, "TestModulUsePlan")(1);
    EXPECT_EQ(ModuleOpenProc<EntryFn>(module, "OndApplMain")(host, ond), 0);
    return ModuleOpenProc<int (*)()>(module, "TestModulOpenResult")();
  }
  void Command(int id, LPARAM lParam = 0) { host->window_proc_slot(mainWindow, WM_COMMAND, id, lParam); }
  // Closes the module as the host's close command does, and unloads it.
  void Leave() {
    Command(21002);
    FreeLibrary(module);
    module = nullptr;
    ond->field_state = 0;
  }
  int ModulePageCount() { return ModuleOpenProc<int (*)()>(module, "TestModulPageCount")(); }

  std::vector<uint8_t> StoredLog() {
    std::vector<uint8_t> log(common::kPlanningLogBytes);
    int length = 0;
    EXPECT_GE(DataBaseUnitOpen(9, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 0), 0);
    if (DataBaseSegmensRead(9, 0, 10, 1, log.data(), static_cast<int>(log.size()), &length) < 0) length = 0;
    DataBaseUnitClose(9);
    log.resize(static_cast<size_t>(length));
    return log;
  }
  std::vector<common::PlanningLogItem> Items(const std::vector<uint8_t>& log) {
    std::vector<common::PlanningLogItem> items(64);
    // The module's reader, from the module while it is loaded, else from a copy loaded for it.
    HMODULE reader = module ? module : LoadLibraryA("C:\\ZarvoWin32\\Strovan\\TestModul.Dll");
    auto read = ModuleOpenProc<int (*)(const uint8_t*, int, common::PlanningLogItem*, int)>(reader, "TestModulReadPlanningLog");
    int n = read(log.data(), static_cast<int>(log.size()), items.data(), static_cast<int>(items.size()));
    if (reader != module) FreeLibrary(reader);
    items.resize(static_cast<size_t>(n < 64 ? n : 64));
    return items;
  }
  // One module session of a user that lasts the given time and changes the plan.
  void Session(const char* user, DWORD milliseconds) {
    strcpy(ond->user_name, user);
    ASSERT_EQ(Enter(), 0);
    ond->plan_changed = 1;
    ZarvoClockAdvance(milliseconds);
    Leave();
  }

  HMODULE module = nullptr;
};

TEST_F(ModuleOpenTest, WithoutAProjectTheModuleDoesNotOpen) {
  ReleaseStores();
  memset(system.project_name, 0, sizeof system.project_name);
  EXPECT_EQ(Enter(), 1);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 52);
  EXPECT_EQ(boxes[0].texts[0], "");
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, mainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 21002u) << "the module is closed again";
}

TEST_F(ModuleOpenTest, AnOlderProjectOpensReadOnly) {
  DataBaseNameWrite(0, 0, 1, "ProjectData for Brinvexo STROVAN V8.4L");
  DataBaseNameWrite(common::kFieldStoreUnit, 0, 1, "FieldData for Brinvexo STROVAN V8.4L");
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  EXPECT_EQ(ond->project_version_code, 19);
  EXPECT_EQ(ond->project_writable, 0);
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(host->plan_writable, 0);
  EXPECT_EQ(host->page_redraw_callback != nullptr, true) << "the redraw callback is in its slot";
  Leave();
  EXPECT_EQ(host->page_redraw_callback, nullptr);
}

TEST_F(ModuleOpenTest, UnknownProjectsAndMissingFieldsAreRefusedWithTheirMessages) {
  struct Case {
    const char* signature;
    int field;
    uint8_t state;
    int message;
    const char* why;
  };
  const Case cases[] = {
      {"ProjectDataBase for Brinvexo STROVAN V?.0", 1, 2, 69, "code 1"},
      {"ProjectData for Brinvexo STROVAN V200L", 1, 2, 51, "an unknown store"},
      {"ProjectData for Brinvexo STROVAN V100L", 0, 2, 53, "no current field"},
      {"ProjectData for Brinvexo STROVAN V100L", 1, 0, 54, "the field does not exist"},
  };
  // The settings record is taken as it stands, so that the current field is the test's.
  ond->project_settings_loaded = 1;
  for (const Case& c : cases) {
    if (!common::Stores().projectOpen) {
      ASSERT_GE(DataBaseUnitOpen(0, "C:\\Projects\\Proj.All\\Proj.Let", 1), 0);
      common::Stores().projectOpen = true;
    }
    DataBaseNameWrite(0, 0, 1, c.signature);
    WriteFieldHeader(1, c.state, "ME001", "Main field");
    ReleaseStores();
    settings.current_field = static_cast<uint8_t>(c.field);
    hubrix_double::Reset();
    EXPECT_EQ(Enter(), 1) << c.why;
    std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(boxes.size(), 1u) << c.why;
    EXPECT_EQ(boxes[0].numbers[2], c.message) << c.why;
    EXPECT_EQ(boxes[0].texts[0].rfind("Proj", 0), 0u) << c.why;
    Leave();
  }
}

TEST_F(ModuleOpenTest, AnOlderFieldStoreOfACurrentProjectGetsTheCurrentSignature) {
  DataBaseNameWrite(common::kFieldStoreUnit, 0, 1, "FieldData for Brinvexo STROVAN V9.0L");
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  EXPECT_EQ(ond->field_store_writable, 1);
  EXPECT_EQ(host->plan_writable, 1);
  Leave();
  ASSERT_GE(DataBaseUnitOpen(9, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 0), 0);
  char name[64] = {0};
  DataBaseNameRead(9, 0, 1, name, sizeof name);
  EXPECT_STREQ(name, "FieldData for Brinvexo STROVAN V100L");
  for (int element = 7; element <= 9; ++element) {
    int count = 0;
    DataBaseGetSegmens(9, 0, element, &count, nullptr, 0);
    EXPECT_EQ(count, 4) << element;
  }
  DataBaseUnitClose(9);
}

// The close raises the certified versions the plan recorded; it does not replace them by those
// in use, so a plan made with a newer certified database keeps saying so.
TEST_F(ModuleOpenTest, TheCloseRaisesTheRecordedCertifiedVersions) {
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  ond->plan_changed = 1;
  ZarvoClockAdvance(2000);
  const size_t before = hubrix_double::Calls().size();
  Leave();
  std::vector<hubrix_double::Call> calls = hubrix_double::Calls();
  int loaded = -1, saved = -1;
  for (size_t i = before; i < calls.size(); ++i) {
    if (calls[i].name == "LoadPlanQualifiedVersions" && loaded < 0) loaded = static_cast<int>(i);
    if (calls[i].name == "SavePlanQualifiedVersions") saved = static_cast<int>(i);
  }
  ASSERT_GE(loaded, 0) << "the recorded versions are read first";
  ASSERT_GT(saved, loaded);
  EXPECT_EQ(calls[static_cast<size_t>(loaded)].numbers[0], common::kFieldStoreUnit);
  EXPECT_EQ(calls[static_cast<size_t>(saved)].numbers[3], common::kFieldStoreUnit);
}

TEST_F(ModuleOpenTest, PlanningTimeAddsUpPerUserAndDay) {
  ReleaseStores();
  Session("Kovacs", 5000);
  Session("Kovacs", 7400);
  std::vector<common::PlanningLogItem> items = Items(StoredLog());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].tag, 253);
  EXPECT_STREQ(items[0].text, "Kovacs");
  EXPECT_EQ(items[1].tag, 252);
  EXPECT_EQ(items[1].seconds, 12) << "two sessions of one user on one day";
  EXPECT_EQ(items[1].year * 10000 + items[1].month * 100 + items[1].day, 20240314);

  Session("Nagy", 3000);
  items = Items(StoredLog());
  ASSERT_EQ(items.size(), 4u);
  EXPECT_STREQ(items[2].text, "Nagy");
  EXPECT_EQ(items[3].seconds, 3);

  const std::vector<uint8_t> before = StoredLog();
  Session("Nagy", 900);
  EXPECT_EQ(StoredLog(), before) << "less than a second is not logged";
  // The texts are not kept in the clear.
  std::string raw(before.begin(), before.end());
  EXPECT_EQ(raw.find("Kovacs"), std::string::npos);
}

TEST_F(ModuleOpenTest, AFullLogStartsAgainWithTheSumOfItsTime) {
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  strcpy(ond->user_name, "Kovacs");
  std::vector<uint8_t> log(common::kPlanningLogBytes, 0);
  memcpy(log.data(), "V8.00", 6);
  int length = 7;
  while (length + 9 <= 63925) {
    log[length] = 252;
    int16_t year = 2020;
    int32_t seconds = 10;
    memcpy(&log[length + 1], &year, 2);
    log[length + 3] = 1;
    log[length + 4] = 1;
    memcpy(&log[length + 5], &seconds, 4);
    length += 9;
  }
  const int days = (length - 7) / 9;
  auto add = ModuleOpenProc<void (*)(int, uint8_t*, int*)>(module, "TestModulAddPlanningTime");
  add(30, log.data(), &length);
  log.resize(static_cast<size_t>(length));
  std::vector<common::PlanningLogItem> items = Items(log);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].tag, 254);
  EXPECT_STREQ(items[0].text, "Total planing time:");
  EXPECT_STREQ(items[1].text, "- - -");
  EXPECT_EQ(items[2].seconds, 10 * days);
  EXPECT_STREQ(items[3].text, "Kovacs");
  EXPECT_EQ(items[4].seconds, 30);
  Leave();
}

// The host's redraw draws the title block of the page over it, its system texts filled in.
TEST_F(ModuleOpenTest, TheRedrawDrawsTheTitleBlockWithItsSystemTexts) {
  common::SetDataFolder("C:\\Projects\\Proj.All\\");
  ASSERT_EQ(AllocEmblemMemory(2), 1);
  LoadEmblemPage(2, 1, 1);
  {
    common::EmblemStoreScope scope;
    ASSERT_TRUE(scope.Begin(true));
    PutText("#page", 200, 10, common::kStampFieldGraphicBase + common::StampFieldCode(common::kSfPageNumber));
    PutText("#time", 200, 5, common::kStampFieldGraphicBase + common::StampFieldCode(common::kSfPrintTime));
    // A change row that the plan has no entry for.
    PutText("#empty", 200, 20,
            common::kStampFieldGraphicBase + common::StampFieldCode(common::StampChangeFieldIndex(1, common::kScContent)));
    PutText("fixed", 200, 15, 5);
  }
  ASSERT_EQ(SaveEmblemPage(2, 1, 1), 1);
  FreeEmblemMemory();
  MakePages(1);
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  drawcore::ClearDisplayList();
  WindowRedraw();
  std::vector<std::string> texts;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList())
    if (item.op == drawcore::DisplayOp::Text) texts.push_back(item.text);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("2")) << "page 1 after the one page of slot 0";
  EXPECT_TRUE(has("9h 0' 0''.")) << "the time of the output";
  EXPECT_TRUE(has("fixed"));
  EXPECT_TRUE(has("page 1")) << "the sheet itself";
  EXPECT_FALSE(has("#page"));
  EXPECT_FALSE(has("#empty")) << "an empty system text is left out";
  Leave();
}

// The log viewer's jump: to a page of the current field, and to another field, whose store takes
// the place of the current one; the sheet left behind is saved first, in its own field.
TEST_F(ModuleOpenTest, TheLogViewerJumpsToTheLoggedPageAndField) {
  MakePages(3);
  MakeFieldStore(2, "FieldData for Brinvexo STROVAN V100L");
  WriteFieldHeader(2, 2, "ME002", "Second field");
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  auto go = ModuleOpenProc<int (*)(const char*)>(module, "TestModulLogViewerGoTo");
  // The viewer's selected line lies on this field and page.
  auto at = [](int field, int page) {
    hubrix_double::SetResult("LogViewerGetPosition", 1);
    hubrix_double::SetResult("LogViewerGetPosition.field", field);
    hubrix_double::SetResult("LogViewerGetPosition.page", page);
  };
  const int marks = hubrix_double::CountOf("ViewerAddSerchElem");
  PutText("edited 1", 20, 20);

  at(1, 3);
  EXPECT_EQ(go("Other A"), 0) << "not the log viewer's command";
  EXPECT_EQ(go("Viewer A"), 1);
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(hubrix_double::CountOf("ViewerAddSerchElem"), marks + 1);

  at(1, 2);
  go("Viewer X");
  EXPECT_EQ(plan.current_page, 3) << "an operation without a position only beeps";
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(hubrix_double::CountOf("ViewerAddSerchElem"), marks + 2) << "but is marked";

  at(1, 600);
  go("Viewer -");
  EXPECT_EQ(plan.current_page, 3) << "a page outside the plan only beeps";
  EXPECT_EQ(Beeps(), 2);

  PutText("edited 3", 20, 20);
  at(2, 1);
  go("Viewer -");
  EXPECT_EQ(settings.current_field, 2);
  EXPECT_EQ(ModulePageCount(), 0) << "the counts of the other field";
  EXPECT_EQ(plan.current_page, 1);

  at(1, 3);
  go("Viewer -");
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_EQ(ModulePageCount(), 3);
  Leave();

  ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
  common::Stores().fieldOpen = true;
  EXPECT_EQ(PageText(1), "edited 1") << "saved before the jump to page 3";
  EXPECT_EQ(PageText(3), "edited 3") << "saved before the field was left";
}

// The whole road: a facility of three pages made with the page manager, opened by the module,
// page 2 made current, a page inserted before it, the module closed and opened again.
TEST_F(ModuleOpenTest, PagesInsertedInTheModuleAreThereWhenItOpensAgain) {
  MakePages(3);
  CollectAllPageTitles(nullptr, 0);
  ReleaseStores();

  ASSERT_EQ(Enter(), 0);
  EXPECT_EQ(ModulePageCount(), 3);
  EXPECT_EQ(plan.current_page, 1);
  Command(8801, 2);
  EXPECT_EQ(plan.current_page, 2);
  ModuleOpenProc<void (*)(int, int, int)>(module, "TestModulSetPageDialogAnswers")(1, 0, 0);
  Command(12002);
  EXPECT_EQ(ModulePageCount(), 4);
  Leave();

  plan.current_page = 1;
  plan.plan_kind = 255;
  memset(ond->page_titles, 0, sizeof ond->page_titles);
  ASSERT_EQ(Enter(), 0);
  EXPECT_EQ(ModulePageCount(), 4);
  EXPECT_EQ(plan.current_page, 2) << "the plan state kept the current page";
  std::vector<std::string> titles = TitleLines();
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[0], "page 1");
  EXPECT_EQ(titles[1], "") << "the inserted page";
  EXPECT_EQ(titles[2], "page 2");
  EXPECT_EQ(titles[3], "page 3");
  Leave();
}

// The field switch of the modules' page commands to the field already current: no save of the
// page, no change marks, the page stays.
std::string StoredPageBytes(const char* path) {
  std::string bytes;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

TEST_F(ModuleOpenTest, SwitchingToTheCurrentFieldDoesNothingNotEvenASave) {
  MakePages(2);
  ReleaseStores();
  ASSERT_EQ(Enter(), 0);
  Command(8801, 2);
  ASSERT_EQ(plan.current_page, 2);
  char path[MAX_PATH];
  MakePlanPageFilePath(2, path);
  const std::string before = StoredPageBytes(path);
  ASSERT_FALSE(before.empty());
  PutText("not saved", 40, 40);
  ond->plan_changed = 1;
  plan.change_marker = 255;
  settings.change_marker = 255;
  ModuleOpenProc<void (*)(int, int)>(module, "TestModulSwitchToField")(1, 1);
  EXPECT_EQ(plan.current_page, 2);
  EXPECT_EQ(plan.change_marker, 255);
  EXPECT_EQ(settings.change_marker, 255);
  EXPECT_EQ(StoredPageBytes(path), before) << "the page was not saved";
  Leave();
}

}  // namespace
