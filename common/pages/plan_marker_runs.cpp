// Plan-marker commands and the marker delete and refresh runs over all pages.
#include <string.h>

#include <drawcore.h>
#include <hubrix/page_services.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/pages/plan_marker_runs.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {

const char kMarkerDeleteTemplate[] = "MarkerGeneralDeleteBox";
const char kMarkerRefreshTemplate[] = "MarkerGeneralRefreshBox";

namespace {

constexpr int kRefreshMessage = 1667;
constexpr int kEndMessage = 114;
constexpr int kContextLineBytes = 256;

// Stores what a marker command changed: the titles (which store the marks too) or the marks.
// True when the flags named neither.
bool StoreChanged(int flags) {
  if (flags & 1) {
    SavePageTitleTexts();
    return false;
  }
  if (flags & 2) {
    SavePageMarks();
    return false;
  }
  return true;
}

// Appends the loaded page's context line to the title text, one line per page.
void AppendContextLine() {
  Ond* ond = Module().ond;
  if (!ond) return;
  char line[kContextLineBytes + 1] = {0};
  GetContextListFromOnePage(line, kContextLineBytes);
  const size_t lineLength = strnlen(line, kContextLineBytes);
  const size_t used = strnlen(ond->page_titles, sizeof ond->page_titles);
  const bool ended = lineLength > 0 && line[lineLength - 1] == '\n';
  // The text keeps its terminating zero; a line that does not fit is left out whole.
  if (used + lineLength + (ended ? 0 : 1) >= sizeof ond->page_titles) return;
  memcpy(ond->page_titles + used, line, lineLength);
  if (!ended) ond->page_titles[used + lineLength] = '\n';
}

// The work of one page of both runs (the page is loaded; it is saved afterwards).
int MarkerPageWork(int, void* data) {
  if (!PageRunMayGoOn()) return 0;
  if (*static_cast<const bool*>(data)) MarkeredDeleteAreaSelect(1, 0, 0, 0, 0, 0);
  Order_Markered_Elems();
  AppendContextLine();
  return 1;
}

DWORD MarkerRun(bool deleteMarkers) {
  if (PageRunMayGoOn()) ClearPageTitleTexts();
  RunPagesInWorker(MarkerPageWork, &deleteMarkers);
  return 0;
}

// The end of every marker command: the command's state cleared and the marker toolbar set from
// the current page's marks.
void EndMarkerCommand() {
  const ApplDllVezMu* host = Module().host;
  const Ond* ond = Module().ond;
  all_command_arrow_clear();
  SetWriteGrafikType(0);
  ApplPageToolSet(-3, 0, 0);
  MessageLine(kEndMessage, host ? host->resource_instance : nullptr);
  const int page = CurrentPlanPage();
  const int marks = ond && page >= 1 && page <= 2048 ? ond->page_marks[page - 1] : 0;
  MarkeredDisabledSTROVANToolBar(1, marks);
  EnabledToolBarAll();
}

bool KeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

INT_PTR RunMarkerPagesRun(bool deleteMarkers) {
  if (PageRunBusy()) {
    MessageBeep(0);
    return -1;
  }
  Ond* ond = Module().ond;
  ApplDllVezMu* host = Module().host;
  ProjectSettingsRecord* settings = Module().settings;
  PageRunState& r = PageRun();
  int x = -16384, y = -16384, showPages = 0;
  GetUserMarkered_PageExecute(&x, &y, &showPages);
  r.position = POINT{x, y};
  if (ond) ond->ProgressShowPages = showPages;
  // The start message of page runs is not shown for marker runs.
  const int32_t startMessage = settings ? settings->run_message_line_echo : 0;
  if (settings) settings->run_message_line_echo = 0;
  const INT_PTR result =
      RunPagesWithProgress(host ? host->main_window : nullptr, deleteMarkers ? kMarkerDeleteTemplate : kMarkerRefreshTemplate,
                           deleteMarkers ? MarkerDeleteWorker : MarkerRefreshWorker);
  SaveUserMarkered_PageExecute(r.position.x, r.position.y, ond ? ond->ProgressShowPages : 0);
  if (settings) settings->run_message_line_echo = startMessage;
  SavePageTitleTexts();
  return result;
}

}  // namespace common

DWORD WINAPI MarkerDeleteWorker(LPVOID) { return common::MarkerRun(true); }
DWORD WINAPI MarkerRefreshWorker(LPVOID) { return common::MarkerRun(false); }

void OnMarkerDeleteResult(int flags) {
  if (common::StoreChanged(flags) && (flags & 4)) common::RunMarkerPagesRun(true);
}

void OnMarkerCommandResult(int flags) { common::StoreChanged(flags); }

void ShowMarkerGeneralRefreshBox(void) {
  const Ond* ond = common::Module().ond;
  PressedToolBar(common::kMarkerRefreshCommand);
  MessageLine(common::kRefreshMessage, ond ? ond->hubrix_resources : nullptr);
  if (common::KeyHeld(VK_SHIFT) || common::KeyHeld(VK_CONTROL) || common::KeyHeld(VK_SPACE)) {
    common::RunMarkerPagesRun(false);
  } else {
    const int reordered = Order_Markered_Elems();
    if (RefreshContextListOnePage())
      SavePageTitleTexts();
    else if (reordered)
      SavePageMarks();
    WindowRedraw();
  }
  common::EndMarkerCommand();
}

int RunPlanMarkerCommand(int command) {
  if (command < common::kFirstMarkerCommand || command > common::kLastMarkerCommand) return 0;
  if (command == common::kMarkerDeleteCommand)
    ExecuteMarkeredCommand(command, OnMarkerDeleteResult);
  else if (command == common::kMarkerRefreshCommand)
    ShowMarkerGeneralRefreshBox();
  else
    ExecuteMarkeredCommand(command, OnMarkerCommandResult);
  return 1;
}
