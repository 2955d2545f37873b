#include "batch/batch_run.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "batch/dxf_batch_names.h"
#include "common/lists/field_groups.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_page_content.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/pageselection/page_selections.h"
#include "libs/planregistry/plan_type_order.h"
#include "libs/sheet/logical_page_store.h"
#include "print/sheet_output.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace docuvane {

using namespace pageselection;

namespace {

constexpr char kProductText[] = "Brinvexo STROVAN V10.1";
constexpr int32_t kNoScreenOutput = 0x10;

HWND g_progress = nullptr;
HWND g_owner = nullptr;
int g_runOutput = 0;  // the output flag of the running RunBatchPages

BatchRunState& Run() { return BatchRun(); }
bool Cancelled() { return Run().BatchCancel.load() != 0; }

void Show(int id, const char* text) {
  if (g_progress) SetDlgItemTextA(g_progress, id, text);
}

void MoveBar() {
  if (!g_progress) return;
  const BatchRunState& r = Run();
  const int position = r.BatchTotal > 0 ? static_cast<int>(static_cast<long long>(r.BatchProgress) * 1000 / r.BatchTotal) : 1;
  SendDlgItemMessageA(g_progress, kProgressBar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

// Print output into jobs of the scope: not the print list, not the counting pass, not DXF.
bool JobsTaken() { return g_runOutput && !Run().BatchCounting && !Run().BatchDxfMode; }

std::string FieldDesignation() {
  const ProjectSettingsRecord* settings = Settings();
  const int field = settings ? settings->current_field : 0;
  if (field < 1 || field > 255) return std::string();
  const char* id = common::Stores().fieldTable.field_ids[field - 1];
  return std::string(id, strnlen(id, sizeof common::Stores().fieldTable.field_ids[0]));
}

// The scope's job at its end: a cancelled run aborts it, so that no job is left with a part of the
// pages as if it were whole.
void EndJob() {
  if (Cancelled()) AbortDoc(pageoutput::Printer().dc);
  else pageoutput::EndPrintDocument();
}

void StartJob(bool withField) {
  char title[256];
  if (withField)
    snprintf(title, sizeof title, "%s-%s=%s", kProductText, CurrentProjectName(), FieldDesignation().c_str());
  else
    snprintf(title, sizeof title, "%s-%s", kProductText, CurrentProjectName());
  if (!pageoutput::StartPrintDocument(g_owner, title)) Run().BatchCancel = 1;
}

// The field opened with what its pages are walked over: the plan state, the places with their
// index, the bus wires, the terminal strips and the technical plan list. False when the field or its
// technical plan store does not open.
bool OpenRunField(int field) {
  if (OpenFieldData(g_owner, field) != 0) return false;
  PlanStateRecord* plan = PlanState();
  // The technical plan store's open makes kind 12 current: the field's own page is kept.
  const PlanStateRecord kept = plan ? *plan : PlanStateRecord{};
  const bool opened = OpenTechnicalPlanDataBase(g_owner, 0, 0) == 0;
  if (plan) *plan = kept;
  if (!opened) return false;
  LoadSzerhelyRecords();
  LoadBusWireTable();
  LoadTerminalStripList();
  LoadTechnicalPlanList(0);
  return true;
}

void CloseRunUnits() {
  CloseSheetStores();
  CloseFieldStore();
  if (common::TechnicalPlans().open) DataBaseUnitClose(common::TechnicalPlanUnit());
  common::TechnicalPlans().open = false;
}

bool SomethingSelected() {
  const PageSelections& s = Selections();
  return s.fieldSlot >= 0 && s.fieldSlot < kSelectionFields && s.fieldTotals[s.fieldSlot].state > 1;
}

BatchPageSink* g_sink = nullptr;

// The plan types of the loaded field; a DXF output pass makes the field's folder first (message 80
// and the run cancelled when it cannot).
void RunFieldPlanTypes(BatchPageSink& sink) {
  if (g_runOutput && Run().BatchDxfMode && !Run().BatchCounting && !MakeBatchFieldFolder(g_owner)) {
    Run().BatchCancel = 1;
    return;
  }
  RunPlanTypes(sink);
}

int RunField(int index) {
  if (Cancelled()) return 1;
  const auto* descriptions = static_cast<const ProjectFieldDescriptions*>(State().fieldDescriptions);
  if (index < 0 || index >= 255) return 0;
  if (descriptions && descriptions->field_state[index] != 2) return 0;  // not planned
  if (OpenRunField(index + 1) && LoadPageSelections(1) == 0 && SomethingSelected()) {
    const PrintStateRecord& print = State().print;
    if (JobsTaken() && print.OneJobForAll && print.JobPerField) {
      if (Run().BatchJobOpen) EndJob();
      Run().BatchJobOpen = 0;
      StartJob(true);
      Run().BatchJobOpen = Cancelled() ? 0 : 1;
    }
    if (!Cancelled()) RunFieldPlanTypes(*g_sink);
  }
  CloseRunUnits();
  return Cancelled() ? 1 : 0;
}

// The text with the number in place of its "%i" (the number alone when it has none).
std::string WithNumber(const char* text, int number) {
  const std::string t = text;
  const size_t at = t.find("%i");
  if (at == std::string::npos) return std::to_string(number);
  return t.substr(0, at) + std::to_string(number) + t.substr(at + 2);
}

class OutputSink : public BatchPageSink {
 public:
  void Page(const BatchPage& page) override { OutputBatchPage(page); }
};

}  // namespace

void SetBatchProgressWindow(HWND window) { g_progress = window; }
HWND BatchProgressWindow() { return g_progress; }

BatchPageSink& BatchOutputSink() {
  static OutputSink sink;
  return sink;
}

int BatchCopies() {
  const ApplDllVezMu* host = Host();
  const int copies = host && host->drawing_settings ? host->drawing_settings->printCopies : 1;
  return copies < 1 ? 1 : copies;
}

void RunBatchPages(int output, BatchPageSink& sink) {
  BatchRunState& r = Run();
  ProjectSettingsRecord* settings = Settings();
  if (!settings) return;
  PrintStateRecord& print = State().print;
  const int current = settings->current_field;
  g_owner = State().dialog ? State().dialog : MainWindow();
  g_runOutput = output;
  g_sink = &sink;
  r.BatchPageCount = 0;
  switch (settings->DocumentPageScope) {
    case 0: {
      ClearPageSelections();
      if (OpenRunField(current)) {
        SelectCurrentPageOnly();
        // The one page is always a job of its own.
        const int32_t oneJob = print.OneJobForAll;
        print.OneJobForAll = 0;
        RunFieldPlanTypes(sink);
        print.OneJobForAll = oneJob;
      }
      CloseRunUnits();
      break;
    }
    case 1:
      if (OpenRunField(current) && LoadPageSelections(1) == 0 && SomethingSelected()) {
        const bool job = JobsTaken() && print.OneJobForAll;
        if (job) StartJob(true);
        if (!Cancelled()) RunFieldPlanTypes(sink);
        if (job) EndJob();
      }
      CloseRunUnits();
      break;
    default: {
      const bool oneJob = JobsTaken() && print.OneJobForAll && !print.JobPerField;
      if (oneJob) StartJob(false);
      r.BatchJobOpen = 0;
      // The field walk goes on while the operation's run flag is up; the run's cancel stops it.
      Ond* ond = TheOnd();
      const int32_t running = ond ? ond->OperationRunFlag : 0;
      if (ond) ond->OperationRunFlag = 1;
      ForEachSelectedField(RunField, 0);
      if (ond) ond->OperationRunFlag = running;
      if (JobsTaken() && print.OneJobForAll && (oneJob || r.BatchJobOpen)) EndJob();
      r.BatchJobOpen = 0;
      break;
    }
  }
  g_sink = nullptr;
  g_runOutput = 0;
  // The field the user works on is the current one again.
  if (current >= 1) {
    OpenFieldData(g_owner, current);
    CloseFieldStore();
  }
}

void OutputBatchPage(const BatchPage& page) {
  BatchRunState& r = Run();
  char status[320];
  char field[64] = {0};
  AppendFieldSign(field);
  strncat(field, FieldDesignation().c_str(), sizeof field - strlen(field) - 1);
  const char* plan = common::PlanStamp().plan_name;
  snprintf(status, sizeof status, "%i. %s %.*s %i. %s %s%s%s", r.BatchPageCount, field,
           static_cast<int>(strnlen(plan, sizeof common::PlanStamp().plan_name)), plan, page.page, State().texts.page,
           page.label.c_str(), page.extra.empty() ? "" : " ", page.extra.c_str());
  Show(kProgressPageStatus, status);
  if (r.BatchCounting) return;

  ApplDllVezMu* host = Host();
  PlanStateRecord* state = PlanState();
  if (!host || !state) return;
  char title[400];
  snprintf(title, sizeof title, "%s: %s", kProductText, status);

  state->plan_kind = static_cast<uint8_t>(page.planKind);
  state->current_page = static_cast<int16_t>(page.page);
  // The place the page is named after: a place page's own, else the first.
  state->place_number = static_cast<int16_t>(page.planKind == 8 || page.planKind == 10 ? page.index + 1 : 1);
  if (page.planKind == 12 && page.index >= 0 && page.index < common::TechnicalPlans().count)
    state->technical_plan_number = static_cast<int16_t>(common::TechnicalPlans().plans[page.index]);

  const int separate = page.planKind == 10 || page.planKind == 12 ? 1 : 0;
  State().separateFormat = separate;
  if (page.planKind == 2) {
    sheet::LoadLogicalPage(page.page);
    OpenSheetSymbolStore();
  }
  LoadEmblemPage(page.planKind, page.page, 1);
  const PrintStateRecord& print = State().print;
  const int32_t kept = host->system_flags;
  if (!print.ShowPagesWhilePrinting) host->system_flags |= kNoScreenOutput;
  LoadPlanPage(page.page);
  host->system_flags = kept;
  pageoutput::PageBlocks& blocks = pageoutput::Blocks();
  blocks.separateFormat = separate;
  blocks.emblem = separate ? common::Emblem().textStyle : nullptr;
  blocks.page = separate ? host->drawing_size : nullptr;
  // The title-block texts of the page (its number, field, place ...). A shown page's redraw would
  // prepare them, but the module's redraw hooks draw nothing while the run's worker is busy, so
  // they are prepared here whether the pages are shown or not.
  PrepareStampTexts();
  const int copies = BatchCopies();

  if (r.BatchDxfMode) {
    char path[MAX_PATH];
    if (!MakeBatchDxfFileName(page.page, path, sizeof path)) {
      StrovanBoxQuestion(g_owner, Resources(), 80, path, kStopIcon, 0);
      r.BatchCancel = 1;
    } else {
      Show(kProgressTarget, path);
      pageoutput::Dxf().progressWindow = g_progress;
      pageoutput::WriteSheetDxfFile(path, pageoutput::DxfPageContent);
    }
    r.BatchProgress += copies;
    MoveBar();
  } else {
    char copyText[96] = {0};
    VrSysString(110, copyText, sizeof copyText);
    for (int i = 1; i <= copies && !Cancelled(); ++i) {
      Show(kProgressCopyStatus, WithNumber(copyText, i).c_str());
      const int printed = print.OneJobForAll ? pageoutput::PrintPage() : pageoutput::PrintDocumentPages(g_owner, title);
      if (printed <= 0 || pageoutput::Output().PrintAbortFlag) r.BatchCancel = 1;
      ++r.BatchProgress;
      MoveBar();
    }
  }
  // The circuit page's stores go; the field store stays open for the walk's page counts.
  if (page.planKind == 2) CloseSheetSymbolStore();
  char counter[24];
  snprintf(counter, sizeof counter, "%i.", r.BatchPageCount);
  Show(kProgressCounter, counter);
}

int RunBatchOutput(HWND owner) {
  BatchRunState& r = Run();
  DocuvaneState& s = State();
  s.ModuleWorkerBusy = 1;
  g_owner = owner;
  int output = 0;
  pageoutput::Output().PrintAbortFlag = 0;
  const bool ready = r.BatchDxfMode || pageoutput::BeginPrinterOutput() == 0;
  if (!Cancelled() && ready) {
    planregistry::LoadPlanTypeOrder();
    if (!r.BatchDxfMode) Show(kProgressTarget, pageoutput::Printer().name);
    char text[64] = {0};
    if (Resources()) LoadStringA(Resources(), 1110, text, sizeof text);
    Show(kProgressCopyStatus, text);
    r.BatchCounting = 1;
    r.BatchProgress = 0;
    RunBatchPages(1, BatchOutputSink());
    if (!Cancelled() && OpenRunSymbolDatabase(owner)) {
      // Checked only: a circuit page opens the symbol store it is drawn from (the project's own) in
      // the same unit while it is output.
      DataBaseUnitClose(kRunSymbolUnit);
      r.BatchTotal = r.BatchPageCount;
      char pages[16];
      snprintf(pages, sizeof pages, "%i", r.BatchTotal);
      Show(kProgressPageTotal, pages);
      r.BatchTotal *= BatchCopies();
      r.BatchCounting = 0;
      // The DXF files of the run read the writer's installed files once.
      const pageoutput::DxfRun run(r.BatchDxfMode != 0);
      RunBatchPages(1, BatchOutputSink());
      output = r.BatchPageCount;
    }
    r.BatchCounting = 0;
  }
  pageoutput::PrinterState& printer = pageoutput::Printer();
  if (printer.dc) DeleteDC(printer.dc);
  printer.dc = nullptr;
  s.ModuleWorkerBusy = 0;
  ApplPageToolSet(-1, 0, 0);
  return output;
}

}  // namespace docuvane
