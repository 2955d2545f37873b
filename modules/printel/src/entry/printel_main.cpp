// The library's only export LapNyomtatasMain: the two shared records checked, the caller's page
// data installed, the page printed (mode 1) or written as a DXF file (mode 0), with the project's
// SQLite database open for the time of the call.
#include <stdint.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/shared_records_check.h"
#include "common/fieldfiles/page_printing.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/sqlite/project_database.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "dxf/page_dxf.h"
#include "entry/print_settings_dialog.h"
#include "entry/one_page_settings.h"
#include "entry/page_data.h"
#include "entry/page_print.h"
#include "core/printel_state.h"
#include "core/sheet_output.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace printel {

namespace {

constexpr char kFaultCaption[] = "Brinvexo STROVAN V10.0 system ERROR:";
// Projects of this version code and later keep a SQLite database.
constexpr int kFirstSqlProjectCode = 25;

// Every call starts as a freshly loaded library: nothing of an earlier call is used.
void ForgetEarlierCall() {
  State() = PrintelState();
  const HINSTANCE instance = common::Module().instance;
  common::Module() = common::ModuleState();
  common::Module().instance = instance;
  common::Emblem() = common::EmblemMemory();
  common::TitleBlockSlots() = common::TitleBlockTexts();
  common::Stores() = common::ProjectStoreState();
  common::PlanData() = common::PlanDataState();
  common::Pages() = common::PageNumbering();
  sheet::Planes() = LogicalGridPlanes();
  sheet::Loaded() = sheet::LoadedPage();
  pageoutput::Printer() = pageoutput::PrinterState();
  pageoutput::Blocks() = pageoutput::PageBlocks();
  pageoutput::Output().PrintAbortFlag = 0;
  pageoutput::Output().cancelWindow = nullptr;
  pageoutput::Output().fillsFirst = 0;
}

bool Refused(const char* fault) {
  if (!fault) return false;
  BaseMessageBox(GetFocus(), fault, kFaultCaption, MB_ICONSTOP);
  return true;
}

void Run(ApplDllVezMu* host, Ond* ond, const EntryWords& words) {
  ForgetEarlierCall();
  common::ModuleState& m = common::Module();
  m.host = host;
  if (Refused(common::HostRecordFault(host))) return;
  m.ond = ond;
  if (Refused(common::OndRecordFault(ond))) return;
  StorePageData(words);
  InstallPlaceholderTexts();
  BindSheetOutput();
  const bool printing = words.mode != 0;
  if (printing && IsOnePagePrint() && PagePrintSettingsDlg() == 0) return;
  // An older project has no database: its host flags stay as the caller left them.
  if (ond->project_version_code >= kFirstSqlProjectCode) OpenProjectSqliteDatabase();
  if (printing) {
    PrintCurrentPage();
    if (IsOnePagePrint()) SaveOnePrintSettings();
  } else {
    ExportPageDxf();
  }
  CloseProjectSqliteDatabase();
}

}  // namespace

}  // namespace printel

extern "C" ZARVO_EXPORT void LapNyomtatasMain(ApplDllVezMu* host, Ond* ond, int32_t textStyleMode,
                                              DrawingSizeBlock* textStyle, DrawingSizeBlock* drawingSize,
                                              DrawingStoreDescriptor emblem, const void* titleBlockTexts,
                                              ProjectSettingsRecord* settings, PlanStateRecord* planState, void* halo,
                                              void* kieg, void* leir, void* wire, void* term,
                                              MountingPlaceRecord* places, ProjectFieldTable* fieldTable,
                                              const void* fieldGroups, TerminalStripList* strips,
                                              BusWireTable* busWires, void* symbolGraphics, int32_t pageOffset,
                                              int32_t placeCount, const int16_t* fieldPageOffsets, int32_t mode,
                                              int32_t printOption, int32_t) {
  // The callers' declaration and this definition stay one signature.
  LapNyomtatasMainProc sameSignature = &LapNyomtatasMain;
  (void)sameSignature;
  const printel::EntryWords words = {textStyleMode, textStyle, drawingSize, emblem,     titleBlockTexts,
                                     settings,      planState, halo,        kieg,       leir,
                                     wire,          term,      places,      fieldTable, fieldGroups,
                                     strips,        busWires,  symbolGraphics, pageOffset, placeCount,
                                     fieldPageOffsets, mode,   printOption};
  printel::Run(host, ond, words);
}
