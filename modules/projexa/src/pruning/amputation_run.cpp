// The master-data pruning command and its run (see amputation_run.h).
#include "pruning/amputation_run.h"

#include <string.h>

#include <memory>

#include <htmlhelp.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "libs/dialogmodule/dialog_module.h"
#include "pruning/field_usage.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/system_state_block.h"

namespace projexa {

namespace {

constexpr int kQuestion = 1701;
constexpr int kCountingText = 1702;
constexpr int kDeletedSuffixText = 1711;
constexpr int kUnreadText = 1712;
constexpr int kAboutButton = 21006;
constexpr int kHelpContext = 102;
constexpr int kStopIcon = 16;
constexpr int kOkCancel = 1;
constexpr int kOk = 1;
constexpr char kProgressTemplate[] = "ThreadBox";
constexpr char kOptionsTemplate[] = "AmputationBox";

struct AmputationRunState {
  std::unique_ptr<UsageMarks> marks;
  char deletedSuffix[18] = " ---> T\xf6r\xf6lve!...";
  std::string failure;
};
AmputationRunState& RunState() {
  static AmputationRunState state;
  return state;
}

std::string Slot(const char* text, size_t room) { return std::string(text, strnlen(text, room)); }

// Projects folder + facility name + ".All" + "\".
std::string RunFolder() {
  const SystemStateBlock* s = SystemState();
  if (!s) return std::string();
  std::string projects = Slot(s->projects_folder, sizeof s->projects_folder);
  if (!projects.empty() && projects.back() != '\\') projects += '\\';
  return projects + CurrentProjectName() + ".All\\";
}

void LoadRunTexts() {
  char text[32] = {0};
  if (LoadStringA(Resources(), kDeletedSuffixText, text, sizeof RunState().deletedSuffix) > 0)
    memcpy(RunState().deletedSuffix, text, sizeof RunState().deletedSuffix);
  RunState().deletedSuffix[sizeof RunState().deletedSuffix - 1] = 0;
}

}  // namespace

const std::string& LastAmputationFailure() { return RunState().failure; }

int AllocAmputationBuffers() {
  FreeAmputationBuffers();
  RunState().marks.reset(new (std::nothrow) UsageMarks());
  return RunState().marks ? 0 : 1;
}

void FreeAmputationBuffers() { RunState().marks.reset(); }

void ShowAmputationStep(int textId) {
  if (!common::PageRunTextsOn()) return;
  char text[256] = {0};
  LoadStringA(Resources(), static_cast<UINT>(textId), text, sizeof text);
  SetProgressMessageText(text);
}

void RunDataAmputation(PruneRun& run) {
  RunState().failure.clear();
  if (!run.options.AnyDatabase()) return;
  if (PlanStateRecord* plan = common::Module().planState) plan->plan_kind = 2;
  const int field = CurrentField();
  const bool collected = CollectFieldUsage(run);
  SetCurrentField(field);
  RunState().failure = run.failure;
  // A run that could not see every field and list file prunes nothing: each item only the unread
  // store or file used would go.
  if (collected && run.failure.empty() && !run.Stopped()) PruneMasterDatabases(run, run.options);
}

DWORD WINAPI DataAmputationWorker(LPVOID) {
  common::PageRunState& r = common::PageRun();
  common::SetPageRunBusy(true);
  Ond* ond = TheOnd();
  const int errorsBefore = ond ? ond->error_count : 0;
  DataBaseSetErrorMapping(WriteErrorReportLine);
  const AmputationOptions& o = Amputation().now;
  r.counter = 0;
  r.total = 0;
  ShowAmputationStep(kCountingText);
  r.total = CountAmputationSteps(o, CountPlannedFields());
  PruneRun run;
  run.folder = RunFolder();
  run.options = o;
  run.stopped = [] { return !common::PageRunMayGoOn(); };
  run.showItem = [](const char* text) { SetProgressItemText(text); };
  run.showStep = [](int text) { ShowAmputationStep(text); };
  run.advance = [] { StepPageProgressBar(1); };
  run.messages = common::PageRunTextsOn();
  run.deletedSuffix = RunState().deletedSuffix;
  run.progress = r.progress ? GetDlgItem(r.progress, common::kProgressStepItem) : nullptr;
  if (AllocAmputationBuffers() == 0) {
    run.marks = RunState().marks.get();
    RunDataAmputation(run);
  }
  DataBaseSetErrorMapping(nullptr);
  FreeAmputationBuffers();
  if (ond && ond->error_count != errorsBefore && o.On(o.message)) MessageBeep(0);
  common::SetPageRunBusy(false);
  if (r.progress) PostMessageA(r.progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void RunDataAmputationThread(HWND owner) {
  if (common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  common::PageRunState& r = common::PageRun();
  AmputationOptions& o = Amputation().now;
  Ond* ond = TheOnd();
  r.worker = DataAmputationWorker;
  r.owner = owner;
  r.hideOwner = 0;
  r.position = {-16384, -16384};
  if (ond) {
    ond->progress_texts_on = o.On(o.message) ? 1 : 0;
    ond->ProgressShowPages = o.On(o.error) ? 1 : 0;
  }
  DialogBoxParamA(Resources(), kProgressTemplate, owner, PageRunProgressDlgProc, 0);
  if (ond) {
    o.message = ond->progress_texts_on ? 1 : 0;
    o.error = ond->ProgressShowPages ? 1 : 0;
  }
  if (!RunState().failure.empty())
    StrovanBoxQuestion(owner, Resources(), kUnreadText, RunState().failure.c_str(), kStopIcon, 0);
}

void ShowAmputationOptions(HWND dialog) {
  OptionBox boxes[8];
  ShowAmputationBoxes(Amputation().now, boxes);
  for (const OptionBox& b : boxes) {
    CheckDlgButton(dialog, b.id, b.checked ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, b.id), b.enabled ? TRUE : FALSE);
  }
}

INT_PTR CALLBACK AmputationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowAmputationOptions(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (ToggleAmputationOption(Amputation().now, id)) {
        ShowAmputationOptions(dialog);
        return TRUE;
      }
      switch (id) {
        case IDOK:
          if (!Amputation().now.AnyDatabase()) {
            MessageBeep(0);
            return TRUE;
          }
          if (StrovanBoxQuestion(dialog, Resources(), kQuestion, CurrentProjectName(), kStopIcon, kOkCancel) != kOk)
            return TRUE;
          RunDataAmputationThread(dialog);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kAboutButton:
          BoxAbout(dialog, Resources(), 1, kModuleVersion);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_HELP:
      HtmlHelpA(dialog, dialogmodule::Shell().helpPath, HH_HELP_CONTEXT, kHelpContext);
      return TRUE;
    default:
      return FALSE;
  }
}

void StartDataAmputation(HWND owner) {
  // The run reads the open facility's field register: without an open facility it has nothing to
  // walk (and every database item would go).
  if (!HasProjectName() || !State().facility.open) {
    MessageBeep(0);
    return;
  }
  LoadRunTexts();
  LoadAmputationOptions();
  // The run opens every field's store itself: the field in hand is closed with its edits kept, and
  // opened again afterwards.
  const int field = CurrentField();
  CloseCurrentField(owner, 1);
  const INT_PTR result = DialogBoxParamA(Resources(), kOptionsTemplate, owner, AmputationDlgProc, 0);
  if (result == 1) SaveAmputationOptions();
  SetCurrentField(field);
  OpenFieldStore(owner, field);
}

}  // namespace projexa
