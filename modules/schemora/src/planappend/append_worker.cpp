#include "planappend/append_worker.h"

#include <stdio.h>
#include <string.h>

#include <atomic>
#include <memory>

#include <drawcore.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/marker_codes.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_device_copy.h"
#include "planappend/append_page_copy.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_settings.h"
#include "planappend/append_source.h"
#include "planappend/append_state.h"
#include "planappend/page_scan.h"
#include "planappend/source_choice.h"
#include "potentials/potential_commands.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr int kChangedLogicalPage = 2;
constexpr int kStepsPerAppendPage = 3;

std::atomic<int>& AppendWorkerRunning() {
  static std::atomic<int> running{0};
  return running;
}

AppendPageSavedHook& PageSavedHook() {
  static AppendPageSavedHook hook = nullptr;
  return hook;
}

// "%3i. lap..." of a page of the open field in the box's page item, and the step text.
void ShowAppendProgress(int displayNumber, const char* step) {
  const common::PageRunState& r = common::PageRun();
  if (!r.progress || !common::PageRunTextsOn()) return;
  char text[48];
  snprintf(text, sizeof text, "%3i. %s", displayNumber, common::PageStates().page);
  SetDlgItemTextA(r.progress, common::kProgressPageItem, text);
  SetDlgItemTextA(r.progress, 12005, step);
}

void ShowMovedPage(int page) { ShowAppendProgress(page + common::Pages().pageOffset, common::PageRunLoadText()); }

bool AppendSourceIsOpenField() { return !AppendSourceDiffers(); }

// The loaded page marked changed and saved as page `page` of the open field; false when it could
// not be stored (reported).
bool SaveAppendedPage(int page) {
  common::ModuleState& m = common::Module();
  if (m.planState) m.planState->current_page = static_cast<int16_t>(page);
  if (m.host) m.host->logical_page_state = kChangedLogicalPage;
  common::SetDrawingChanged(true);
  return SaveCurrentPlanPage(page) != common::kPlanPageNotStored;
}

// Source page n rewritten through the redirections and saved as page d (first: the first new
// page). False when the copy is to end: the source store did not open, a step stopped the run or
// the page could not be stored.
bool CopySelectedPage(HWND owner, int n, int d, int first, DeviceRedirectTable* devices) {
  PlanAppendState& s = PlanAppend();
  const bool ownStore = AppendSourceDiffers();
  if (ownStore) {
    AppendSourceNames names;
    if (OpenSourceFieldStore(owner, s.sourceField) != 0) return false;
  }
  const int sourceUnit = ownStore ? s.sourceFieldUnit : common::Stores().fieldUnit;
  ShowAppendProgress(n + AppendSourcePageOffset(), common::PageRunLoadText());
  LoadScanSourcePage(n);
  StepPageProgressBar(1);
  ApplyPlaceRedirects(owner);
  if (common::PageRunMayGoOn()) ApplyBusWireRedirects(owner);
  if (common::PageRunMayGoOn()) ApplyTerminalStripRedirects(owner);
  if (common::PageRunMayGoOn()) ApplyWireTypeRedirects(owner);
  if (common::PageRunMayGoOn()) {
    if (TestProjectModeFlags(0)) CopyPagePotencials(owner, d);
    ApplyCableRedirects(d - 1);
    RenumberPageConnections(first - 1);
    ApplyDeviceRedirects(owner, sourceUnit, devices, d - 1);
  }
  if (ownStore) CloseSourceFieldStore();
  if (!common::PageRunMayGoOn()) return false;
  if (common::PageRunLiveRedraw()) {
    set_draw_maszk(1);
    ViewSet();
    FastWindowRedraw();
  }
  if (ownStore) DeletePlanMarkerRecords();
  StepPageProgressBar(1);
  ShowAppendProgress(d + common::Pages().pageOffset, common::PageRunSaveText());
  if (!SaveAppendedPage(d)) return false;
  StepPageProgressBar(1);
  if (PageSavedHook()) PageSavedHook()(d);
  return true;
}

// The copy itself: the places and cable lists of the target made ready, the room for the new
// pages made, then every selected page copied. The last new page (0 none); *completed when every
// selected page was copied.
int RunAppendCopy(HWND owner, bool* completed) {
  *completed = false;
  PlanAppendState& s = PlanAppend();
  const PlanAppendSettings& options = AppendSettings().values;
  const int selected = CountSelectedAppendPages();
  const int current = common::CurrentPlanPage();
  const int first = FirstAppendCopyPage(common::Pages().pageCount, current, options.insertMode, selected);
  // A field holds at most its page limit: a copy that would pass it is refused before anything
  // moves, so that no page is numbered where it cannot be stored.
  if (first == 0) {
    MessageBeep(MB_ICONHAND);
    return 0;
  }
  // The merged places (the new ones made) become the field's; a field without places saves none.
  if (BuildAppendPlaceTable(owner, 0) != 0 || !UseMergedPlaces()) return 0;
  if (common::PlanData().places && !SaveAppendedPlaces()) return 0;
  if (!s.targetCables.entries) {
    BuildTargetCableList();
    if (AllocCableSetList()) BuildCableSetList();
  }
  FlushAppendCableCore();
  if (ReadGroupIndexTable(common::kFieldStoreUnit) < 0) return 0;
  if (current >= 1) SaveCurrentPlanPage(current);
  std::unique_ptr<DeviceRedirectTable> devices(new DeviceRedirectTable());
  common::PageRunState& run = common::PageRun();
  run.counter = 0;
  run.total = kStepsPerAppendPage * selected;
  if (first <= common::Pages().pageCount) {
    // Insert before the current page: the later pages move up with their links and device parts,
    // and with the open field as its own source their selection moves with them.
    common::MovePagesUpForInsert(first, selected, ShowMovedPage);
    if (AppendSourceIsOpenField()) ShiftAppendSelection(first, selected);
  }
  for (int32_t& g : s.busWireGroupCreated) g = -1;
  int d = first, last = 0, copied = 0;
  for (int n = 1; n <= kAppendPages; ++n) {
    if (!s.pageSelected[n - 1]) continue;
    if (!common::PageRunMayGoOn() || !CopySelectedPage(owner, n, d, first, devices.get())) break;
    last = d++;
    ++copied;
  }
  *completed = copied == selected;
  return last;
}

}  // namespace

void SetAppendPageSavedHook(AppendPageSavedHook hook) { PageSavedHook() = hook; }

bool AppendCopyRunning() { return AppendWorkerRunning().load() != 0; }

int CountSelectedAppendPages() {
  int count = 0;
  for (int16_t flag : PlanAppend().pageSelected) count += flag ? 1 : 0;
  return count;
}

int FirstAppendCopyPage(int pageCount, int currentPage, int insertMode, int selected) {
  if (selected < 1 || pageCount < 0 || pageCount + selected > common::PlanPageLimit()) return 0;
  if (insertMode && currentPage >= 1 && currentPage <= pageCount) return currentPage;
  return pageCount + 1;
}

void ShiftAppendSelection(int from, int by) {
  int16_t* flags = PlanAppend().pageSelected;
  if (from < 1 || by < 1) return;
  for (int page = kAppendPages; page >= from; --page) {
    const int moved = page + by;
    if (moved <= kAppendPages) flags[moved - 1] = flags[page - 1];
    flags[page - 1] = 0;
  }
}

int DeletePlanMarkerRecords() {
  const bool shown = common::PageRunLiveRedraw();
  if (shown) {
    set_draw_maszk(0);
    ScreenON();
  }
  int removed = 0;
  DrawingDataAdress(1);
  rewind_record();
  while (const int type = next_record(DC_WALK_ALL, 1)) {
    const int graphic = GetGrafikType();
    if (graphic < common::kMarkerCodeFirst || graphic > common::kMarkerCodeLast) continue;
    if (shown && record_data_read(type)) record_wiew(type);
    set_record_sign(0, get_record_adress(DC_ADDRESS_CURRENT));
    ++removed;
  }
  if (shown) {
    ScreenOFF();
    set_draw_maszk(1);
    if (removed) WindowRedraw();
  }
  if (removed) common::SetDrawingChanged(true);
  return removed;
}

DWORD WINAPI AppendCopyWorker(LPVOID) {
  AppendWorkerRunning() = 1;
  common::PageRunState& run = common::PageRun();
  HWND owner = run.progress ? run.progress : MainWindow();
  bool completed = false;
  // The copy's writes to the field store are one transaction, and its page drawings are staged
  // beside their files: a copy stopped by the end of the process leaves the field as before, and
  // one stopped after the commit is finished at the field's next opening.
  const int unit = common::Stores().fieldOpen ? common::Stores().fieldUnit : 0;
  const int pagesBefore = common::Pages().pageCount;
  if (unit) DataBaseUnitHoldCommits(unit, 1);
  common::StagePageFiles();
  ApplDllVezMu* host = Host();
  const bool flagWasSet = host && (host->system_flags & common::kPageRunHostFlag);
  if (host) host->system_flags |= common::kPageRunHostFlag;
  const int last = RunAppendCopy(owner, &completed);
  CloseSourceFieldStore();
  if (last > 0) {
    // The pages made so far are whole pages of the field, also after a stop: their cable cores,
    // device numbers and titles are written and the last of them is shown.
    FlushAppendCableCore();
    SaveDeviceNumberRegister();
    CollectAllPageTitles(owner, 0);
    LoadPlanPage(last);
    UpdatePageNavigationButtons();
  }
  // The journal first (without it only a stop while the drawings are put in place would leave
  // some of them behind), then the store's commit, then the drawings. A drawing that could not be
  // put in place is reported and left to the journal: the copy is then not complete, and neither is
  // one whose journal could not be written (reported too). Only a complete copy keeps the state for
  // the next use.
  const bool journaled = common::WriteStagedPageJournal(pagesBefore, common::Pages().pageCount);
  if (unit) DataBaseUnitHoldCommits(unit, 0);
  const bool drawingsInPlace = common::CommitStagedPageFiles();
  if (last > 0 && completed && journaled && drawingsInPlace) SavePlanAppendState();
  if (host && !flagWasSet) host->system_flags &= ~common::kPageRunHostFlag;
  ViewSet();
  WindowRedraw();
  HWND progress = run.progress;
  AppendWorkerRunning() = 0;
  common::SetPageRunBusy(false);
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void StartAppendCopy(HWND owner) {
  if (AppendCopyRunning() || common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  ReadPlanAppendProgressSettings();
  PlanAppendSettings& v = AppendSettings().values;
  common::PageRunState& run = common::PageRun();
  run.position = {v.progressX, v.progressY};
  Ond* ond = TheOnd();
  if (ond) ond->ProgressShowPages = v.showPages;
  // The box shows the copy's own message switch and hands it back as the user left it.
  common::RunPagesWithProgress(owner, kAppendProgressTemplate, AppendCopyWorker, false, false,
                               v.progressMessages != 0);
  v.progressX = run.position.x;
  v.progressY = run.position.y;
  if (ond) {
    v.showPages = ond->ProgressShowPages ? 1 : 0;
    v.progressMessages = ond->progress_texts_on ? 1 : 0;
  }
  WritePlanAppendSettings();
}

}  // namespace schemora
