// The registry generation's worker on a kept registry (the collection keeps a list made with the
// same settings): a whole run writes its pages and cuts the earlier registry's pages after them; a
// run stopped at the end of its third page of eight keeps pages 4-8 of the earlier run and says in
// the report that the registry is incomplete; a page that cannot be stored ends the registry
// there as a stop does, reported, with no page cut; the end sound by the error count; a second start
// while a run is busy beeps; scope 1 without a selected field shows message 22001 and writes nothing;
// the progress window closes itself after a whole run when "GenDlgClose" asks it.
#include <commctrl.h>
#include <drawcore.h>
#include <hubrix_double.h>
#include <standin/call_log.h>
#include <testsupport/sheet_records.h>
#include <standin/ui_script.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "common/base/whole_file.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "generation/generation_dialog.h"
#include "generation/generation_run.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_collect.h"
#include "libs/planregistry/registry_entries.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace planoratest {
namespace {

constexpr char kReport[] = "Projects/Proj.All/HibaNaplo.txt";

// The progress bar of the test's run: the run flag is cleared once the bar shows three pages of
// eight, as the progress window's stop button would clear it.
LRESULT CALLBACK StopAtThirdPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_SETPOS && wParam >= 375)
    if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
  return DefWindowProcA(window, message, wParam, lParam);
}

// The progress window of the test's run: the commands posted to it.
std::vector<int>& ProgressCommands() {
  static std::vector<int> commands;
  return commands;
}
LRESULT CALLBACK RecordingProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) ProgressCommands().push_back(LOWORD(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

class GenerationRunTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    ond->project_writable = 1;
    ond->OperationRunFlag = 1;
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    settings.registry_field_scope = 0;
    planregistry::ForgetPlansListsSettings();
    planregistry::PlansLists() = planregistry::DefaultPlansListsSettings();
    planregistry::StoredPlansLists() = planregistry::DefaultPlansListsSettings();
    planregistry::PlansLists().StartPage = 1;
    // Four rows a page.
    planregistry::PlansLists().DataDist = 40;
    planora::GenerationSettings() = planora::GenerationUserSettings();
    planora::GenerationRun() = planora::GenerationRunState();
  }
  void TearDown() override {
    common::PageRun().bar = nullptr;
    common::PageRun().progress = nullptr;
    if (bar) DestroyWindow(bar);
    if (progress) DestroyWindow(progress);
    planregistry::ResetHighlightMarkerList();
    planregistry::ForgetPlansListsSettings();
    planora::GenerationRun() = planora::GenerationRunState();
    FrameFixture::TearDown();
  }

  // A kept registry of field 1: plans "<prefix> 0" .. "<prefix> n-1".
  void KeepRegistry(const char* prefix, int plans) {
    planregistry::ResetHighlightMarkerList();
    for (int i = 0; i < plans; ++i) {
      planregistry::RegistryEntry e;
      e.field = 1;
      e.kind = 1;
      e.pageCount = 1;
      snprintf(e.names.stamp1, sizeof e.names.stamp1, "%s %i", prefix, i);
      planregistry::AppendRegistryEntry(e);
    }
    planregistry::RememberRegistrySettings();
  }

  void Run() {
    standin::ClearCallLog();
    RegistryGenerationThread(nullptr);
  }

  // The plan numbers on a stored registry page.
  std::vector<std::string> Numbers(int page) {
    LoadPlanPage(page);
    std::vector<std::string> out;
    for (const testsupport::SheetRecord& r : testsupport::ReadSheetRecords(host->drawing_settings))
      if (r.type == 5 && (r.text.rfind("OLD ", 0) == 0 || r.text.rfind("NEW ", 0) == 0)) out.push_back(r.text);
    return out;
  }

  void MakeSound(const char* wave) {
    ASSERT_TRUE(common::WriteFileWhole((std::string("C:\\ZarvoWin32\\Strovan\\") + wave).c_str(), "RIFF", 4));
  }
  bool Played(const char* wave) { return Logged(std::string("PlaySound C:\\ZarvoWin32\\Strovan\\") + wave); }

  // A progress window that keeps what is posted to it.
  void WithProgressWindow() {
    WNDCLASSA type = {};
    type.lpfnWndProc = RecordingProgressProc;
    type.lpszClassName = "RegistryRecordingProgress";
    RegisterClassA(&type);
    progress = CreateWindowA("RegistryRecordingProgress", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    common::PageRun().progress = progress;
    ProgressCommands().clear();
  }
  std::vector<int> Posted() {
    MSG m;
    while (PeekMessageA(&m, progress, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    return ProgressCommands();
  }

  HWND bar = nullptr;
  HWND progress = nullptr;
};

TEST_F(GenerationRunTest, AWholeRunCutsTheEarlierPagesAfterItsLast) {
  KeepRegistry("OLD", 45);
  Run();
  ASSERT_TRUE(planora::GenerationRun().generated);
  EXPECT_EQ(common::Pages().pageCount, 8);
  KeepRegistry("NEW", 9);
  Run();
  EXPECT_FALSE(planora::GenerationRun().stopped);
  EXPECT_EQ(plan.current_page, 1) << "the first registry page is shown";
  EXPECT_EQ(common::Pages().pageCount, 2) << "the pages the new registry does not need are gone";
  EXPECT_EQ(Numbers(2).back(), "NEW 8");
}

TEST_F(GenerationRunTest, AStoppedRunKeepsTheEarlierPagesAfterThoseItWrote) {
  KeepRegistry("OLD", 45);
  Run();
  ASSERT_EQ(common::Pages().pageCount, 8);
  std::vector<std::vector<std::string>> earlier;
  for (int page = 1; page <= 8; ++page) earlier.push_back(Numbers(page));

  WNDCLASSA type = {};
  type.lpfnWndProc = StopAtThirdPageProc;
  type.lpszClassName = "RegistryStopAtThirdPage";
  RegisterClassA(&type);
  bar = CreateWindowA("RegistryStopAtThirdPage", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  common::PageRun().bar = bar;
  KeepRegistry("NEW", 45);
  Run();
  EXPECT_TRUE(planora::GenerationRun().stopped);
  EXPECT_EQ(planora::GenerationRun().pages.lastPage, 3);
  EXPECT_EQ(common::Pages().pageCount, 8) << "no page file deleted";
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(Numbers(page).front().substr(0, 3), "NEW") << "page " << page;
  for (int page = 4; page <= 8; ++page) EXPECT_EQ(Numbers(page), earlier[page - 1]) << "page " << page << " untouched";
  const std::string report = root->ReadFile(kReport);
  EXPECT_NE(report.find("A tervjegyz\xe9k nem teljes"), std::string::npos) << report;
}

TEST_F(GenerationRunTest, APageThatCannotBeStoredEndsTheRegistryThereAndCutsNothing) {
  KeepRegistry("OLD", 45);
  Run();
  ASSERT_EQ(common::Pages().pageCount, 8);
  std::vector<std::vector<std::string>> earlier;
  for (int page = 1; page <= 8; ++page) earlier.push_back(Numbers(page));
  // A folder where page 3's file goes.
  char path[MAX_PATH];
  MakePlanPageFilePath(3, path);
  ASSERT_TRUE(DeleteFileA(path));
  ASSERT_TRUE(CreateDirectoryA(path, nullptr));
  hubrix_double::Reset();
  KeepRegistry("NEW", 45);
  Run();
  EXPECT_TRUE(planora::GenerationRun().pages.saveFailed);
  EXPECT_TRUE(planora::GenerationRun().stopped) << "the registry is not whole";
  EXPECT_EQ(planora::GenerationRun().pages.lastPage, 3);
  EXPECT_EQ(common::Pages().pageCount, 8) << "no page file deleted";
  int reports = 0;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 71 && c.texts[0] == path) ++reports;
  EXPECT_EQ(reports, 1);
  for (int page = 1; page <= 2; ++page) EXPECT_EQ(Numbers(page).front().substr(0, 3), "NEW") << "page " << page;
  for (int page = 4; page <= 8; ++page) EXPECT_EQ(Numbers(page), earlier[page - 1]) << "page " << page << " untouched";
  const std::string report = root->ReadFile(kReport);
  EXPECT_NE(report.find("A tervjegyz\xe9k nem teljes"), std::string::npos) << report;
  ASSERT_TRUE(RemoveDirectoryA(path));
}

TEST_F(GenerationRunTest, TheEndSoundFollowsTheErrorCount) {
  MakeSound("ElemzesKesz.Wav");
  MakeSound("ElemzesHiba.Wav");
  KeepRegistry("NEW", 2);
  Run();
  EXPECT_TRUE(Played("ElemzesKesz.Wav"));
  EXPECT_FALSE(Played("ElemzesHiba.Wav"));
  EXPECT_NE(root->ReadFile(kReport).find("Tervjegyz\xe9k"), std::string::npos) << "the report is written";
  // A stopped run counts its line: the error sound.
  ond->OperationRunFlag = 0;
  Run();
  EXPECT_TRUE(Played("ElemzesHiba.Wav"));
  // The sound switch off: nothing played.
  ond->OperationRunFlag = 1;
  planora::GenerationSettings().sound = 0;
  Run();
  EXPECT_FALSE(Logged("PlaySound"));
}

TEST_F(GenerationRunTest, ASecondStartWhileBusyBeepsAndScopeOneWithoutFieldsWritesNothing) {
  planora::GenerationRun().busy = 1;
  standin::ClearCallLog();
  planora::StartRegistryGeneration(mainWindow);
  EXPECT_TRUE(Logged("MessageBeep"));
  EXPECT_FALSE(Logged("DialogBox")) << "no progress window";
  planora::GenerationRun().busy = 0;

  settings.registry_field_scope = 1;
  memset(settings.registry_field_selection, 0, sizeof settings.registry_field_selection);
  KeepRegistry("NEW", 2);
  planora::StartRegistryGeneration(mainWindow);
  EXPECT_EQ(common::Pages().pageCount, 0) << "no page written";
  std::vector<long long> shown;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) shown.push_back(c.numbers[2]);
  EXPECT_EQ(shown, (std::vector<long long>{22001}));
}

// "GenDlgClose" closes the progress window at the end of a whole run (21002), not after a stop.
TEST_F(GenerationRunTest, TheProgressWindowClosesItselfAsAsked) {
  WithProgressWindow();
  KeepRegistry("NEW", 2);
  struct Case {
    int closeAtEnd;
    int runFlag;
    std::vector<int> posted;
    const char* why;
  };
  const Case cases[] = {{1, 1, {common::kRunEndedCommand}, "closed at the end"},
                        {0, 1, {}, "left open for the user to read"},
                        {1, 0, {}, "a stopped run stays open with its message"}};
  for (const Case& c : cases) {
    planregistry::PlansLists().GenDlgClose = c.closeAtEnd;
    ond->OperationRunFlag = c.runFlag;
    ProgressCommands().clear();
    Run();
    EXPECT_EQ(Posted(), c.posted) << c.why;
  }
}

}  // namespace
}  // namespace planoratest
