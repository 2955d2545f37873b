// The plan nature settings "SetPlanNatureBox" (see plan_nature.h).
#include "plannature/plan_nature.h"

#include <string.h>

#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/dialog_tooltips.h"
#include "common/project/plan_nature_record.h"
#include "common/project/project_settings.h"
#include "core/settings_project.h"
#include "core/setvane_state.h"
#include "plannature/breakdown_block.h"
#include "records/ond.h"

namespace setvane {

namespace {

// Lets the user choose one of four modes and edit the block behind two of them, all on a working
// copy in one static state object. OpenPlanNatureSettings opens the project to load what the
// dialog draws with, closes its stores, runs the dialog and saves the settings record after OK if
// a project had been open. Each change ends in ShowPlanNatureState, which sets the controls and OK
// from the working copy. EditBreakDownSettings works on the same copy, so its result reaches the
// project only through OK here.
constexpr int kFirstMode = 5001;
constexpr int kLastMode = 5004;
constexpr int kBreakDownButton = 5005;
constexpr int kConstructionButton = 5006;
constexpr int kRealizationButton = 5007;
constexpr int kBreakDownName = 32101;
constexpr int kConstructionName = 32102;
constexpr int kHelpTopic = 127;

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

bool Writable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable;
}

void ShowName(HWND dialog, int control, bool shown, const char* name) {
  HWND item = GetDlgItem(dialog, control);
  if (!item) return;
  ShowWindow(item, shown ? SW_SHOW : SW_HIDE);
  if (shown) {
    char text[34] = {0};
    // The buffer is zeroed and longer than the 32 bytes copied, so a full-length name still ends.
    memcpy(text, name, 32);
    SetWindowTextA(item, text);
  }
}

// The defaults with the mode and the non-empty names kept; with the user default read over them
// when asked (1122).
void LoadDefaults(bool userDefault) {
  PlanNatureState& work = PlanNatureDialog().work;
  // A full copy, taken first because the reset and the load both write over the names and the
  // mode.
  const PlanNatureState kept = work;
  ResetPlanNatureState(reinterpret_cast<PlanNatureRecord*>(&work));
  if (userDefault) LoadPlanNatureState(0, &work);
  work.nature_mode = kept.nature_mode;
  // An empty name is not put back, so one from the defaults stays. The 33 bytes are the 32 of the
  // name and its terminator.
  if (kept.removal.compare_project[0]) memcpy(work.removal.compare_project, kept.removal.compare_project, 33);
  if (kept.construction.compare_project[0])
    memcpy(work.construction.compare_project, kept.construction.compare_project, 33);
}

void InitDialog(HWND dialog) {
  PlanNatureDialogState& s = PlanNatureDialog();
  // With no stored block the working copy stays as it is, and ShowPlanNatureState keeps OK grey.
  if (const PlanNatureState* stored = StoredPlanNature()) s.work = *stored;
  EnableWindow(GetDlgItem(dialog, 1120), Writable() ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, 1122), Writable() ? TRUE : FALSE);
  ShowPlanNatureState(dialog);
  // The set is static and still holds what an earlier dialog left, so it is cleared before tips
  // are added.
  memset(&Tips(), 0, sizeof Tips());
  SetModulRc(Resources());
  for (int id : {kBreakDownButton, kConstructionButton, kRealizationButton})
    SetToolTipWindow(&Tips(), dialog, id, id, TOOLTIP_SOURCE_MODULE);
}

INT_PTR Command(HWND dialog, int id) {
  PlanNatureDialogState& s = PlanNatureDialog();
  if (id >= kFirstMode && id <= kLastMode) {
    // Buttons 5001 to 5004 give modes 0 to 3, so 5003 is mode 2.
    s.work.nature_mode = static_cast<uint8_t>(id - kFirstMode);
    ShowPlanNatureState(dialog);
    return 1;
  }
  switch (id) {
    case kBreakDownButton:
    case kConstructionButton:
      SetDialogAnchor(GetDlgItem(dialog, id));
      // The button's id is not passed on: the block follows from the mode, which fits because each
      // button is enabled only in its own mode.
      if (EditBreakDownSettings(dialog) == 1) ShowPlanNatureState(dialog);
      return 1;
    case IDOK:
      if (PlanNatureState* stored = StoredPlanNature()) *stored = s.work;
      SavePlanNatureState(1, &s.work);
      EndDialog(dialog, 1);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    case 1120:
    case 1122:
      LoadDefaults(id == 1122);
      ShowPlanNatureState(dialog);
      return 1;
    case 1121:
      // The same 0 that LoadDefaults passes when loading, so 1122 brings back what was saved here.
      SavePlanNatureState(0, &s.work);
      return 1;
    case 2082:
      OpenHelpAt(dialog, kHelpTopic);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

PlanNatureDialogState& PlanNatureDialog() {
  static PlanNatureDialogState state;
  return state;
}

PlanNatureState* StoredPlanNature() {
  Ond* ond = TheOnd();
  return ond && ond->plan_nature ? reinterpret_cast<PlanNatureState*>(ond->plan_nature) : nullptr;
}

void ShowPlanNatureState(HWND dialog) {
  const PlanNatureState& work = PlanNatureDialog().work;
  // A stored mode above 3 is shown as mode 0, but the working copy keeps it until a mode button is
  // pressed.
  const int mode = work.nature_mode <= 3 ? work.nature_mode : 0;
  CheckRadioButton(dialog, kFirstMode, kLastMode, kFirstMode + mode);
  EnableWindow(GetDlgItem(dialog, kBreakDownButton), mode == 1 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kConstructionButton), mode == 2 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kRealizationButton), mode == 3 ? TRUE : FALSE);
  ShowName(dialog, kBreakDownName, mode == 1, work.removal.compare_project);
  ShowName(dialog, kConstructionName, mode == 2, work.construction.compare_project);
  const PlanNatureState* stored = StoredPlanNature();
  // Compares all bytes, so undoing a change greys OK again.
  const bool differs = stored && memcmp(stored, &work, sizeof work) != 0;
  EnableWindow(GetDlgItem(dialog, IDOK), Writable() && differs ? TRUE : FALSE);
}

void OpenPlanNatureSettings(HWND owner) {
  if (!StartSettingsDatabase(owner)) return;
  SetvaneState& s = State();
  if (OpenSettingsProject(owner, 1) == 1) {
    CloseSettingsProject();
    DataBaseStop();
    s.projectOpen = 0;
    return;
  }
  if (Ond* ond = TheOnd()) ond->single_line_project_kind = GetSingleLineProjectIndent();
  PlanNatureDialogState& d = PlanNatureDialog();
  // Read while the project is open; the samples of the breakdown dialog take their text styles
  // from it.
  LoadDataBaseState(s.projectFolder, &d.graphics);
  // Noted before the flag is cleared below, since the save after the dialog depends on it.
  const bool projectWasOpen = s.projectOpen != 0;
  // The stores are closed while the dialog runs; Tabulon stays started for the project choice.
  CloseSettingsProject();
  s.projectOpen = 0;
  const INT_PTR accepted = DialogBoxParamA(Resources(), "SetPlanNatureBox", owner, SetPlanNatureDlgProc, 0);
  // Closes what the project choice may have opened, before the database itself stops.
  CloseAllQualifiedDataBase(MainWindow());
  DataBaseStop();
  if (accepted == 1 && projectWasOpen) SaveProjectSettingsRecord();
}

}  // namespace setvane

INT_PTR CALLBACK SetPlanNatureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace setvane;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam));
    case WM_HELP:
      OpenHelpAt(dialog, kHelpTopic);
      return 1;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
    case WM_TIMER:
      // The tips only watch these messages; returning 0 leaves the normal handling to the dialog.
      common::FeedToolTips(&Tips(), dialog, message, wParam, lParam);
      return 0;
    case WM_DESTROY:
      DestroyToolTipWindow(&Tips(), dialog);
      return 0;
    default:
      return 0;
  }
}
