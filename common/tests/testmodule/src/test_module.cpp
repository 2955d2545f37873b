// A minimal module library for the tests of the module entry: it carries the module framework
// and has a tiny start (its resource library "TestModul" is loaded as every module loads its own),
// a window procedure, and initialisation and exit stubs. With its plan switched on
// (TestModulUsePlan) the initialisation opens the current project and field and the current
// page of the circuit plan as a drawing module does, the window procedure routes the page
// commands, and the exit closes the plan again.
#include <drawcore.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/entry/module_entry.h"
#include "common/entry/module_hooks.h"
#include "common/entry/module_open.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "test_pages.h"

namespace {

constexpr int kCloseModuleCommand = 21002;
constexpr int kOwnModuleCommand = 32119;

bool g_usePlan = false;
int g_openResult = -1;

// The circuit plan of the current field: count slot 1 and the page element of the field store.
int OpenPlan() {
  PlanStateRecord* plan = common::Module().planState;
  DataBaseStart(common::Module().host->main_window, "Hun", "");
  testpages::Install();
  g_openResult = OpenModuleFieldData();
  if (g_openResult != 0) return 1;
  if (plan->plan_kind < 1 || plan->plan_kind > 20) plan->plan_kind = 2;
  AllocEmblemMemory(plan->plan_kind);
  // The plan data of a circuit module.
  ReadFieldDescriptions(common::Stores().projectUnit);
  LoadSzerhelyRecords();
  LoadBusWireTable();
  LoadTerminalStripList();
  common::PageCountLocation counts;
  counts.unit = common::Stores().fieldUnit;
  common::SetPlanPageCountLocation(1, counts);
  common::StampLocation stamp;
  stamp.unit = common::Stores().fieldUnit;
  common::SetPlanStampLocation(stamp);
  if (plan->current_page < 1) plan->current_page = 1;
  LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
  LoadDeviceNumberRegister();
  LoadPlanPageCounts();
  LoadPlanStampData();
  LoadPlanMarkerText();
  LoadPlanPage(plan->current_page);
  ReadFieldPageNumberOffsets(common::Stores().projectUnit);
  return 0;
}

int InitModule() { return g_usePlan ? OpenPlan() : 0; }

void ExitModule() {
  if (g_usePlan) {
    if (common::PlanData().numbersDirty) SaveDeviceNumberRegister();
    CloseModuleFieldData();
    DataBaseStop();
  }
}

void PostClose(const ApplDllVezMu* host) { PostMessageA(host->main_window, WM_COMMAND, kCloseModuleCommand, 0); }

// The page commands of a drawing module; true when the command was one.
bool PageCommand(HWND window, int command, LPARAM lParam) {
  if (!g_usePlan) return false;
  switch (command) {
    case 1001: GoToNewPlanPage(); return true;
    case 8801: GoToPlanPage(static_cast<int>(lParam)); return true;
    case 13003: RunLapKijelolBox(common::CurrentPlanPage()); return true;
    case 13004: GoToAdjacentPlanPage(0); return true;
    case 13005: GoToAdjacentPlanPage(1); return true;
    // The page selection dialog's insert, delete and move buttons.
    case 12002: InsertPlanPages(window); return true;
    case 12003: DeletePlanPage(window); return true;
    case 12004: MovePlanPage(window); return true;
    default: return false;
  }
}

}  // namespace

void StartModule() {
  ApplDllVezMu* host = common::Module().host;
  char name[260] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\TestModul", name, sizeof name);
  HMODULE resources = LoadLibraryA(name);
  if (!resources) {
    BaseMessageBox(host->main_window, name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostClose(host);
    return;
  }
  common::Module().resources = resources;
  char help[260] = {0};
  SetSystemHelpName("TestModul", help, sizeof help);
  if (InitModule() != 0) {
    PostClose(host);
    return;
  }
  host->host_flags &= ~0x100;
}

LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    int command = LOWORD(wParam);
    bool otherModule = command >= 32100 && command <= 32120 && command != kOwnModuleCommand;
    if (command == kCloseModuleCommand || otherModule) {
      ExitModule();
      CloseModule();
      return 0;
    }
    if (PageCommand(window, command, lParam)) return 0;
  }
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
    ExitModule();
    CloseModule();
  }
  return CallHostWindowProc(window, message, wParam, lParam);
}

// For the tests: what the library keeps, so that a test can see a fresh library after it was
// freed and loaded again.
WIN32_API const void* TestModulKeptHost() { return common::Module().host; }
WIN32_API HINSTANCE TestModulInstance() { return common::Module().instance; }
WIN32_API HINSTANCE TestModulResources() { return common::Module().resources; }
// The plan switch (before OndApplMain), the result of the last plan opening, the page count of
// the plan and the answers of the page dialogs.
WIN32_API void TestModulUsePlan(int on) { g_usePlan = on != 0; }
WIN32_API int TestModulOpenResult() { return g_openResult; }
WIN32_API int TestModulPageCount() { return common::Pages().pageCount; }
WIN32_API void TestModulSetPageDialogAnswers(int insertCount, int moveTarget, int chosenPage) {
  testpages::S().insertCount = insertCount;
  testpages::S().moveTarget = moveTarget;
  testpages::S().chosenPage = chosenPage;
}
// The log viewer's jump (command 2051) of the library.
WIN32_API void TestModulSwitchToField(int field, int page) { SwitchToField(field, page); }
WIN32_API int TestModulLogViewerGoTo(const char* commandText) {
  return common::OnLogViewerGoTo(commandText);
}
// The planning-time log routine of the library, for the log's own tests.
WIN32_API void TestModulAddPlanningTime(int seconds, uint8_t* log, int* length) { AddPlanningTime(seconds, log, length); }
WIN32_API int TestModulReadPlanningLog(const uint8_t* log, int length, common::PlanningLogItem* items, int room) {
  std::vector<common::PlanningLogItem> read = common::ReadPlanningLog(log, length);
  int n = 0;
  for (const common::PlanningLogItem& item : read)
    if (n < room) items[n++] = item;
  return static_cast<int>(read.size());
}
