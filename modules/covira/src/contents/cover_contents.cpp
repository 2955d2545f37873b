// The cover-page contents: the plan-kind choice of command 13010, the steps of the table that
// follow from it, and the dialog and table building that the framework's command runs here.
#include "contents/cover_contents.h"

#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pagetexts/contents_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace covira {
namespace {

// Turns the five check boxes into an ordered list of steps and runs them to fill the framework's
// contents table. The dialog edits one static working copy of the choice, which the hooks load
// from the project settings and compare with them again. PlanCoverContents is plain arithmetic on
// that choice and the page counts. BuildContentsTable_Covira carries the plan out by switching the
// shared page list from kind to kind, so it has to put the cover pages' numbering back before it
// reloads the current page.
constexpr int kKind3SummaryText = 7;
constexpr int kKind4SummaryText = 6;
constexpr int kDifferenceDisplay = 0x10000;  // host page state flags: the difference display
constexpr int kLoadMarked = 0x80;            // host page state flags: a load under the display

// The array order must match ContentsChoiceIndex. The index is not checked here; callers loop over
// 0..4.
int32_t* StoredChoiceField(ProjectSettingsRecord& r, int index) {
  int32_t* fields[kContentsChoices] = {&r.contents_all, &r.contents_cover_pages, &r.contents_circuit_pages,
                                       &r.contents_kind3_pages, &r.contents_kind4_pages};
  return fields[index];
}

void ShowCoverChoiceBoxes(HWND dialog) {
  const ContentsChoice& c = WorkingContentsChoice();
  for (int i = 0; i < kContentsChoices; ++i)
    CheckDlgButton(dialog, kFirstContentsChoiceBox + i, c.on[i] ? BST_CHECKED : BST_UNCHECKED);
}

// Settings may hold the all choice together with single ones. 1,1,0,1,0 becomes 1,0,0,0,0 here,
// and WriteBackCoverChoice then reports a change even without a click.
void CopyOutCoverChoice() {
  WorkingContentsChoice() = StoredContentsChoice();
  NormalizeContentsChoice(WorkingContentsChoice());
}

// A difference from the stored choice is a change: the choice is saved with the settings.
bool WriteBackCoverChoice() {
  ProjectSettingsRecord* r = common::Module().settings;
  if (!r) return false;
  bool changed = false;
  for (int i = 0; i < kContentsChoices; ++i) {
    int32_t* field = StoredChoiceField(*r, i);
    if (*field != WorkingContentsChoice().on[i]) {
      *field = WorkingContentsChoice().on[i];
      changed = true;
    }
  }
  return changed;
}

// Adds no step for count 0, one for count 1, otherwise one each for the first and last page. With
// first 8 and count 4 they stand at 8 and 11. The slot is 0 for kind 3 and 2 for kind 4; entries
// not written stay -1.
void AddCoverSummaryEntries(ContentsPlan& plan, int kind, int first, int count, int planText, int slot) {
  if (count < 1) return;
  plan.steps.push_back({kind, 0, 0, first, planText});
  plan.summaryPages[slot] = first;
  if (count > 1) {
    const int last = first + count - 1;
    plan.steps.push_back({kind, 0, 0, last, planText});
    plan.summaryPages[slot + 1] = last;
  }
}

}  // namespace

void NormalizeContentsChoice(ContentsChoice& choice) {
  if (!choice.on[kContentsAll]) return;
  choice.on[kContentsAll] = 1;
  for (int i = kContentsCover; i < kContentsChoices; ++i) choice.on[i] = 0;
}

// Switching a choice off never switches another on, so all five can end up at 0, which plans an
// empty table.
void ToggleContentsChoice(ContentsChoice& choice, int index) {
  if (index < 0 || index >= kContentsChoices) return;
  choice.on[index] = choice.on[index] ? 0 : 1;
  if (index == kContentsAll) {
    for (int i = kContentsCover; i < kContentsChoices; ++i) choice.on[i] = 0;
  } else {
    choice.on[kContentsAll] = 0;
  }
}

// A scan's offset is the sum of the kinds before it, chosen or not. Counts 2, 3, 4, 5 give the
// offsets 0, 2, 5 and 9.
ContentsPlan PlanCoverContents(const ContentsChoice& choice, const int counts[4]) {
  ContentsPlan plan;
  const bool all = choice.on[kContentsAll] != 0;
  // A negative count is taken as 0, so that it cannot pull the later offsets back.
  const int cover = counts[0] > 0 ? counts[0] : 0, circuit = counts[1] > 0 ? counts[1] : 0;
  const int kind3 = counts[2] > 0 ? counts[2] : 0, kind4 = counts[3] > 0 ? counts[3] : 0;
  if (all || choice.on[kContentsCover]) plan.steps.push_back({1, cover, 0, 0, 0});
  if (all || choice.on[kContentsCircuit]) {
    plan.steps.push_back({2, circuit, cover, 0, 0});
    if (all) {
      // Offsets count the pages before a kind, while summary pages are numbers starting at 1,
      // hence the + 1.
      AddCoverSummaryEntries(plan, 3, cover + circuit + 1, kind3, kKind3SummaryText, 0);
      AddCoverSummaryEntries(plan, 4, cover + circuit + kind3 + 1, kind4, kKind4SummaryText, 2);
    }
  }
  // The test for the all choice matters when the choice was not normalized: kinds 3 and 4 would
  // otherwise be scanned in addition to their summaries.
  if (!all && choice.on[kContentsKind3]) plan.steps.push_back({3, kind3, cover + circuit, 0, 0});
  if (!all && choice.on[kContentsKind4]) plan.steps.push_back({4, kind4, cover + circuit + kind3, 0, 0});
  return plan;
}

ContentsChoice StoredContentsChoice() {
  ContentsChoice c;
  if (ProjectSettingsRecord* r = common::Module().settings)
    for (int i = 0; i < kContentsChoices; ++i) c.on[i] = *StoredChoiceField(*r, i);
  return c;
}

// The copy outlives the dialog; CopyOutCoverChoice replaces it as a whole.
ContentsChoice& WorkingContentsChoice() {
  static ContentsChoice choice;
  return choice;
}

// The hooks are static because the framework is handed their address.
void InstallCoverContents() {
  // The cover pages' "TartalomBox" (res/CoverContents.rc) comes in front of the framework's in this
  // library, so the name finds the template with the plan-kind choice.
  static const common::ContentsHooks hooks = {TartalomDlgProc_Covira, "TartalomBox", CopyOutCoverChoice,
                                              WriteBackCoverChoice};
  common::SetContentsHooks(&hooks);
}

}  // namespace covira

void ShowTartalomBox_Covira(void) {
  covira::InstallCoverContents();
  ShowTartalomBox();
}

INT_PTR CALLBACK TartalomDlgProc_Covira(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const INT_PTR result = TartalomDlgProc(dialog, message, wParam, lParam);
    covira::ShowCoverChoiceBoxes(dialog);
    return result;
  }
  if (message == WM_COMMAND) {
    const int id = LOWORD(wParam);
    if (id >= covira::kFirstContentsChoiceBox && id < covira::kFirstContentsChoiceBox + covira::kContentsChoices) {
      // The check boxes do not mark the other settings changed; the choice's own change is found
      // at OK by comparing it with the stored one.
      covira::ToggleContentsChoice(covira::WorkingContentsChoice(), id - covira::kFirstContentsChoiceBox);
      // One click can change several choices, so all five boxes are set again.
      covira::ShowCoverChoiceBoxes(dialog);
      return TRUE;
    }
    // OK is handled completely here and does not reach the framework's procedure. The table is
    // built first, while the dialog handle passed on is still valid.
    if (id == IDOK) {
      BuildContentsTable_Covira(dialog);
      EndDialog(dialog, 1);
      return TRUE;
    }
  }
  return TartalomDlgProc(dialog, message, wParam, lParam);
}

void BuildContentsTable_Covira(HWND dialog) {
  common::ContentsState& c = common::Contents();
  ApplDllVezMu* host = common::Module().host;
  if (!c.table || !host) return;
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  c.table->count = 0;
  const int current = common::CurrentPlanPage();
  // The current page is saved before the page list leaves it, since LoadPlanPage loads it again at
  // the end.
  SaveCurrentPlanPage(current);
  common::PageNumbering& pages = common::Pages();
  const int keptCount = pages.pageCount, keptOffset = pages.pageOffset;
  // The cover count comes from the live page count, the others from the stored counts. This relies
  // on plan kind 1 being current on entry.
  const int counts[4] = {keptCount, pages.counts[1], pages.counts[2], pages.counts[3]};
  const covira::ContentsPlan plan = covira::PlanCoverContents(covira::WorkingContentsChoice(), counts);
  for (const covira::ContentsStep& step : plan.steps) {
    if (step.planText) {
      char text[129] = {0};
      PlanString(step.planText, text, sizeof text);
      common::AddContentsEntry(*c.table, step.page, text, -1, 0);
      continue;
    }
    // Kind, count and offset must all be set before the scan, which is passed nothing but the
    // dialog.
    SetPageListKind1To4(step.kind);
    pages.pageCount = step.count;
    pages.pageOffset = step.offset;
    AppendContentsEntries(dialog);
  }
  // The kind, count and offset of the cover pages must be back before LoadPlanPage, because
  // current is a page number among them.
  SetPageListKind1To4(1);
  pages.pageCount = keptCount;
  pages.pageOffset = keptOffset;
  // The load mark is set only under the difference display and only for this one load.
  const bool marked = (host->page_state_flags & covira::kDifferenceDisplay) != 0;
  if (marked) host->page_state_flags |= covira::kLoadMarked;
  LoadPlanPage(current);
  if (marked) host->page_state_flags &= ~covira::kLoadMarked;
  DrawContentsTable();
  SetCursor(previous);
}
