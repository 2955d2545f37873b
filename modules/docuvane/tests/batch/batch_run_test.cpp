// A batch run over the scope: the DXF run with its copies and without a printer, the symbol
// database's refusal, a cancelled run, and the print jobs of the scope's rules (the one page of scope
// 0 its own job, one job for the field).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <commctrl.h>

#include <drawcore/host_blocks.h>
#include <standin/display_list.h>
#include <tabulon.h>

#include "batch/batch_run.h"
#include "batch/batch_walk.h"
#include "batch/dxf_batch_names.h"
#include "batch/print_list.h"
#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "selection/selection_fixture.h"

namespace docuvanetest {
namespace {

constexpr char kOut[] = "C:\\DxfOut\\";
constexpr char kSymbols[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";

class BatchRunTest : public SelectionFixture {
 protected:
  void SetUp() override {
    SelectionFixture::SetUp();
    planregistry::PlanTypes() = planregistry::PlanTypeOrder();
    docuvane::BatchRunState& r = docuvane::BatchRun();
    r.BatchCancel = 0;
    r.BatchDxfMode = 0;
    r.BatchCounting = 0;
    r.BatchProgress = r.BatchTotal = r.BatchPageCount = 0;
    docuvane::State().print = docuvane::PrintStateRecord();
    host->drawing_settings->printCopies = 1;
    // Circuit pages 1..3 selected and saved, the field store given back as after the module's open.
    ASSERT_EQ(pageselection::LoadPageSelections(1), 0);
    Select({1, 2, 3});
    pageselection::SumFieldSelection();
    ASSERT_GE(pageselection::SavePageSelections(), 0);
    docuvane::CloseFieldStore();
    ASSERT_GE(DataBaseUnitOpen(0, "C:\\Projects\\Doc.All\\Doc.Let", 1), 0);
    common::Stores().projectOpen = true;
    ond->project_version_code = 39;  // the field folder may be written: the selection file lies there
    ReadFieldDescriptions(0);        // field 1 planned: the walk over every field takes it
    common::SetDataFolder("C:\\ZarvoWin32\\Data\\");
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
    Symbols("LogikalSymbolData for Brinvexo STROVAN V8.4");
    docuvane::LoadDxfBatchSettings();
    strcpy(docuvane::DxfNames().settings.sDXFPath, kOut);
    docuvane::DxfNames().settings.bProjetName = 0;
    CreateDirectoryA("C:\\DxfOut", nullptr);
  }
  void TearDown() override {
    if (pageoutput::Printer().dc) DeleteDC(pageoutput::Printer().dc);
    pageoutput::Printer() = pageoutput::PrinterState();
    common::ResetDataFolder();
    DataBaseUnitClose(0);
    common::Stores().projectOpen = false;
    SelectionFixture::TearDown();
  }
  static void Symbols(const char* name) {
    DeleteFileA(kSymbols);
    const short levels[] = {4, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, kSymbols, levels), 0);
    DataBaseNameWrite(9, 0, 1, name);
    DataBaseUnitClose(9);
  }
  static void UsePrinter() {
    pageoutput::PrinterState& p = pageoutput::Printer();
    p.dc = CreateDCA("winspool", "Office", nullptr, nullptr);
    strcpy(p.name, "Office");
    p.horzSize = 420;
    p.vertSize = 297;
    p.horzRes = 4960;
    p.vertRes = 3508;
  }
  // The files of the folder whose names end in the pattern ("*.Dxf", "*.tmp").
  static std::vector<std::string> Files(const std::string& folder, const char* pattern) {
    std::vector<std::string> out;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder + pattern).c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return out;
    do out.push_back(found.cFileName);
    while (FindNextFileA(h, &found));
    FindClose(h);
    return out;
  }
  static std::string FieldFolder() { return std::string(kOut) + "Mezo__1\\"; }
  // The module's resource library of the copied installation, as the module's start loads it.
  HINSTANCE LoadResources() {
    root->CopyInstallation();
    HINSTANCE resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\DokumentalHunRc.dll");
    common::Module().resources = resources;
    return resources;
  }
  static void FreeResources(HINSTANCE resources) {
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
  }
  static INT_PTR CALLBACK DefaultProgressProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
  void Scope(int scope) { settings.DocumentPageScope = static_cast<uint8_t>(scope); }
};

TEST_F(BatchRunTest, ADxfRunWritesEachPageOnceCountsItsCopiesAndNeedsNoPrinter) {
  host->drawing_settings->printCopies = 2;
  Scope(1);
  docuvane::BatchRun().BatchDxfMode = 1;
  ASSERT_EQ(pageoutput::Printer().dc, nullptr) << "no printer on this machine";
  EXPECT_EQ(docuvane::RunBatchOutput(nullptr), 3);
  EXPECT_EQ(Files(FieldFolder(), "*.Dxf").size(), 3u);
  EXPECT_TRUE(Files(FieldFolder(), "*.tmp").empty());
  EXPECT_EQ(docuvane::BatchRun().BatchTotal, 6);
  EXPECT_EQ(docuvane::BatchRun().BatchProgress, 6);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(docuvane::State().ModuleWorkerBusy.load(), 0);
  EXPECT_EQ(DataBaseUnitClose(docuvane::kRunSymbolUnit) < 0, true) << "the symbol database closed";
}

TEST_F(BatchRunTest, AForeignSymbolDatabaseOrACancelledRunOutputsNothing) {
  Scope(1);
  docuvane::BatchRun().BatchDxfMode = 1;
  Symbols("LogikalSymbolData for Brinvexo STROVAN V7.0");
  EXPECT_EQ(docuvane::RunBatchOutput(nullptr), 0);
  EXPECT_EQ(Messages(), std::vector<long long>{70});
  EXPECT_TRUE(Files(FieldFolder(), "*.Dxf").empty());

  Symbols("LogikalSymbolData for Brinvexo STROVAN V8.4");
  docuvane::BatchRun().BatchCancel = 1;
  EXPECT_EQ(docuvane::RunBatchOutput(nullptr), 0);
  EXPECT_TRUE(Files(FieldFolder(), "*.Dxf").empty());
}

TEST_F(BatchRunTest, PrintJobsFollowTheScope) {
  UsePrinter();
  docuvane::State().print.OneJobForAll = 1;
  struct Case {
    int scope;  // 3: scope 2 without a job per field
    std::vector<std::string> jobs;
    size_t pages;
    const char* why;
  };
  const Case kCases[] = {
      {0, {"Brinvexo STROVAN V10-1: 1- "}, 1, "the current page alone, its own job even with one job for all"},
      {1, {"Brinvexo STROVAN V10-1-Doc=ME001"}, 3, "the field's pages in one job (the field table's id)"},
      {2, {"Brinvexo STROVAN V10-1-Doc=ME001"}, 3, "every field, a job per field"},
      {3, {"Brinvexo STROVAN V10-1-Doc"}, 3, "every field, one job for all"},
  };
  for (const Case& c : kCases) {
    standin::gdi::ClearPrintedDocuments();
    // Circuit page 2 is the field's current page.
    ASSERT_EQ(OpenFieldData(nullptr, 1), 0);
    plan.plan_kind = 2;
    plan.current_page = 2;
    memcpy(plan.version, "V7.00", 6);
    plan.change_marker = 1;  // written only when changed
    SaveFieldPlanState();
    docuvane::CloseFieldStore();
    Scope(c.scope > 2 ? 2 : c.scope);
    docuvane::State().print.JobPerField = c.scope == 2 ? 1 : 0;
    docuvane::RunBatchPages(1, docuvane::BatchOutputSink());
    const std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
    ASSERT_EQ(docs.size(), c.jobs.size()) << c.why;
    for (size_t i = 0; i < docs.size(); ++i) {
      // A page's own job is titled with its status text, which begins with its number in the run.
      if (c.scope == 0) {
        EXPECT_EQ(docs[i].name.rfind(c.jobs[i], 0), 0u) << docs[i].name;
      } else {
        EXPECT_EQ(docs[i].name, c.jobs[i]) << c.why;
      }
      EXPECT_EQ(docs[i].state, standin::gdi::PrintedDocument::Ended) << c.why;
      EXPECT_EQ(docs[i].pages.size(), c.pages) << c.why;
    }
  }
}

TEST_F(BatchRunTest, ThePrintListShowsEachPageOnceHoweverOftenItIsFilled) {
  Scope(1);
  UsePrinter();
  for (int fill = 0; fill < 2; ++fill) {
    standin::gdi::ClearPrintedDocuments();
    docuvane::FillPrintList();
    const std::vector<docuvane::PrintListRow>& rows = docuvane::PrintListRows();
    ASSERT_EQ(rows.size(), 3u) << "fill " << fill;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i][0], std::to_string(i + 1) + ".");
      EXPECT_EQ(rows[i][3].substr(0, 8), "    " + std::to_string(i + 1) + "./3") << rows[i][3];
    }
    EXPECT_TRUE(standin::gdi::PrintedDocuments().empty()) << "a list prints nothing";
  }
}

// A run cancelled after its first page (the user's cancel between two pages): no further page is
// output, the field's job of one job for all is aborted rather than left open or ended as if whole,
// and a DXF run leaves the first page's file and no temporary one.
class CancelAfterFirstPage : public docuvane::BatchPageSink {
 public:
  void Page(const docuvane::BatchPage& page) override {
    docuvane::OutputBatchPage(page);
    if (!docuvane::BatchRun().BatchCounting) docuvane::BatchRun().BatchCancel = 1;
  }
};

TEST_F(BatchRunTest, ACancelBetweenPagesOutputsNoFurtherPageAndLeavesNoOpenJob) {
  Scope(1);
  CancelAfterFirstPage sink;
  UsePrinter();
  docuvane::State().print.OneJobForAll = 1;
  standin::gdi::ClearPrintedDocuments();
  docuvane::RunBatchPages(1, sink);
  std::vector<standin::gdi::PrintedDocument> docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Aborted);
  EXPECT_EQ(docs[0].pages.size(), 1u);

  docuvane::BatchRun().BatchCancel = 0;
  docuvane::State().print.OneJobForAll = 0;
  standin::gdi::ClearPrintedDocuments();
  docuvane::RunBatchPages(1, sink);
  docs = standin::gdi::PrintedDocuments();
  ASSERT_EQ(docs.size(), 1u) << "a job per page: the second never starts";
  EXPECT_EQ(docs[0].state, standin::gdi::PrintedDocument::Ended);

  docuvane::BatchRun().BatchCancel = 0;
  docuvane::BatchRun().BatchDxfMode = 1;
  ASSERT_TRUE(docuvane::MakeBatchFieldFolder(nullptr));
  docuvane::RunBatchPages(1, sink);
  EXPECT_EQ(Files(FieldFolder(), "*.Dxf").size(), 1u);
  EXPECT_TRUE(Files(FieldFolder(), "*.tmp").empty());
}

// The print list opened twice and resized each time shows each of the three pages once: the rows
// are filled after the dialog opened, never at a resize.
TEST_F(BatchRunTest, ThePrintListOpenedTwiceAndResizedShowsEachPageOnce) {
  Scope(1);
  HINSTANCE resources = LoadResources();
  ASSERT_NE(resources, nullptr);
  for (int opened = 0; opened < 2; ++opened) {
    HWND dialog = CreateDialogParamA(resources, "NyomtatasListaBox", nullptr, docuvane::PrintListDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    const auto deliver = [] {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    };
    deliver();
    for (int size = 0; size < 3; ++size) {
      SendMessageA(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(400 + 10 * size, 300));
      MoveWindow(dialog, 0, 0, 500 + 10 * size, 320, TRUE);
      deliver();
    }
    EXPECT_EQ(ListView_GetItemCount(GetDlgItem(dialog, 1651)), 3) << "opening " << opened;
    EXPECT_EQ(docuvane::PrintListRows().size(), 3u) << "opening " << opened;
    DestroyWindow(dialog);
  }
  FreeResources(resources);
}

// The progress window of a run shows the pages the counting pass found (29070) and, at the end, the
// last page's number in the run (1651) and its file (2100).
TEST_F(BatchRunTest, TheProgressWindowShowsThePagesOfTheRun) {
  Scope(1);
  HINSTANCE resources = LoadResources();
  ASSERT_NE(resources, nullptr);
  HWND progress = CreateDialogParamA(resources, "DXFFilesBox", nullptr, DefaultProgressProc, 0);
  ASSERT_NE(progress, nullptr);
  docuvane::SetBatchProgressWindow(progress);
  docuvane::BatchRun().BatchDxfMode = 1;
  EXPECT_EQ(docuvane::RunBatchOutput(nullptr), 3);
  char text[MAX_PATH] = {0};
  GetDlgItemTextA(progress, 29070, text, sizeof text);
  EXPECT_STREQ(text, "3");
  GetDlgItemTextA(progress, 1651, text, sizeof text);
  EXPECT_STREQ(text, "3.");
  GetDlgItemTextA(progress, 2100, text, sizeof text);
  // Circuit page 3 is the field's fourth: the cover page counts before the circuit pages even in a
  // field that has none.
  EXPECT_EQ(std::string(text), FieldFolder() + "\xc1ramut-4.Dxf");
  docuvane::SetBatchProgressWindow(nullptr);
  DestroyWindow(progress);
  FreeResources(resources);
}

}  // namespace
}  // namespace docuvanetest
