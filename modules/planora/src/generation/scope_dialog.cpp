// The registry scope dialog (see scope_dialog.h).
#include "scope_dialog.h"

#include <htmlhelp.h>

#include "breaks/break_dialog.h"
#include "frame/planora_state.h"
#include "frame/selection_editors.h"
#include "libs/planregistry/registry_fields.h"
#include "records/project_settings_record.h"

namespace planora {
namespace {

constexpr int kScopeCurrentField = 23001;  // 23001..23003: scope mode 0..2
constexpr int kScopeFields = 2025;
constexpr int kScopeAllPages = 32101;
constexpr int kScopeSelectedPages = 32102;
constexpr int kScopeDifferences = 32103;
constexpr int kScopeBreaks = 32104;
constexpr int kScopeHelpButton = 2082;
constexpr int kScopeHelpTopic = 101;
constexpr uint8_t kSelectedPagesFlag = 1;

// The choices stay here while the dialog is open and reach the project settings only on OK, apart
// from the short loan in RunScopeBreaks. There is one shared instance, so only one such dialog can
// be open at a time.
struct ScopeDialogState {
  int32_t mode = 0;        // what the dialog shows
  int flag = 0;
  int32_t openedMode = 0;  // the record's at the opening
  int openedFlag = 0;
  INT_PTR noted = 0;       // 1 after the page differences, the field selection's result
};
ScopeDialogState& ScopeDialog() {
  static ScopeDialogState state;
  return state;
}

// Run after each change of mode or flag, since the enabled controls depend on both: the field
// selection needs mode 1, the page differences need the flag.
void ShowRegistryScope(HWND dialog) {
  const ScopeDialogState& d = ScopeDialog();
  CheckRadioButton(dialog, kScopeCurrentField, kScopeCurrentField + 2, kScopeCurrentField + d.mode);
  CheckRadioButton(dialog, kScopeAllPages, kScopeSelectedPages, d.flag ? kScopeSelectedPages : kScopeAllPages);
  const ProjectSettingsRecord* s = Settings();
  const bool currentField = s && s->current_field > 0;
  EnableWindow(GetDlgItem(dialog, kScopeCurrentField), currentField ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kScopeFields), d.mode == 1 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kScopeDifferences), d.flag ? TRUE : FALSE);
}

// The dialog's scope in the project settings while the breaks dialog runs; the registry is
// collected anew when it is another than the last run's, and becomes the last run's.
void RunScopeBreaks(HWND dialog) {
  ProjectSettingsRecord* s = Settings();
  if (!s) return;
  ScopeDialogState& d = ScopeDialog();
  const int32_t keptMode = s->registry_field_scope;
  const uint8_t keptFlags = s->registry_flags;
  s->registry_field_scope = d.mode;
  // Only bit 0 is touched, the other registry flags pass through: flags 6 become 7 with selected
  // pages on, and 7 becomes 6 with them off.
  s->registry_flags = static_cast<uint8_t>(d.flag ? (keptFlags | kSelectedPagesFlag) : (keptFlags & ~kSelectedPagesFlag));
  // Before the first run both members are -1, which no dialog value matches, so the first run
  // always marks the registry as changed.
  RegistryScopeRun& last = LastVolumeBreakRun();
  if (last.mode != d.mode || last.flag != d.flag) State().registryChanged = 1;
  last.mode = d.mode;
  last.flag = d.flag;
  SetRegistryBreaks(dialog);
  // The record gets its own scope back, so that Cancel leaves the settings as they were; the scope
  // just used survives only in the last run.
  s->registry_field_scope = keptMode;
  s->registry_flags = keptFlags;
}

// 1 when the record's scope or flag is another than at the opening or at the last volume-break
// run; else what the dialog noted.
INT_PTR ScopeDialogResult() {
  // The comparison reads the record, not the dialog's choices, so on OK it must come after the
  // record is written. Example: opened at mode 0, breaks run for mode 2, then Cancel: the record
  // still holds 0, the last run holds 2, and the result is 1.
  const ScopeDialogState& d = ScopeDialog();
  const ProjectSettingsRecord* s = Settings();
  if (!s) return d.noted;
  const int32_t mode = s->registry_field_scope;
  const int flag = s->registry_flags & kSelectedPagesFlag;
  const RegistryScopeRun& last = LastVolumeBreakRun();
  if (mode != d.openedMode || flag != d.openedFlag) return 1;
  if (last.mode >= 0 && (mode != last.mode || flag != last.flag)) return 1;
  return d.noted;
}

void ShowScopeHelp() { HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kScopeHelpTopic); }

bool OnScopeCommand(HWND dialog, int id) {
  ScopeDialogState& d = ScopeDialog();
  if (id >= kScopeCurrentField && id <= kScopeCurrentField + 2) {
    d.mode = id - kScopeCurrentField;
    ShowRegistryScope(dialog);
    return true;
  }
  switch (id) {
    case kScopeAllPages:
    case kScopeSelectedPages:
      d.flag = id == kScopeSelectedPages ? 1 : 0;
      ShowRegistryScope(dialog);
      return true;
    case kScopeDifferences:
      ShowRegistryScopeDifferences(dialog, d.mode);
      d.noted = 1;
      return true;
    case kScopeBreaks:
      RunScopeBreaks(dialog);
      return true;
    case kScopeFields:
      d.noted = planregistry::SelectRegistryFields(dialog) ? 1 : 0;
      return true;
    case kScopeHelpButton:
      ShowScopeHelp();
      return true;
    case IDOK: {
      if (ProjectSettingsRecord* s = Settings()) {
        // The one place where the dialog's choice is stored for good. The marker is set even if
        // the values are the same as before.
        s->registry_field_scope = d.mode;
        s->registry_flags =
            static_cast<uint8_t>(d.flag ? (s->registry_flags | kSelectedPagesFlag) : (s->registry_flags & ~kSelectedPagesFlag));
        s->change_marker = 1;
      }
      EndDialog(dialog, ScopeDialogResult());
      return true;
    }
    // Cancel works out a result too, because a breaks run made in this dialog may have used
    // another scope than the record's.
    case IDCANCEL:
      EndDialog(dialog, ScopeDialogResult());
      return true;
  }
  return false;
}

}  // namespace

RegistryScopeRun& LastVolumeBreakRun() {
  static RegistryScopeRun run;
  return run;
}

INT_PTR RunRegistryScopeDialog(HWND owner) {
  ScopeDialogState& d = ScopeDialog();
  d = ScopeDialogState();
  if (const ProjectSettingsRecord* s = Settings()) {
    // A stored mode outside 0..2 is shown as 0, while openedMode keeps the stored number. A record
    // with 7 that is accepted as 0 therefore counts as changed.
    d.mode = s->registry_field_scope >= 0 && s->registry_field_scope <= 2 ? s->registry_field_scope : 0;
    d.flag = s->registry_flags & kSelectedPagesFlag;
    d.openedMode = s->registry_field_scope;
    d.openedFlag = d.flag;
  }
  const INT_PTR result = DialogBoxParamA(Resources(), "RajzTerjedelemBox", owner, RajzTerjedelemDlgProc, 0);
  // DialogBoxParamA gives -1 when the dialog can't be created; that is reported as no change.
  return result > 0 ? 1 : 0;
}

INT_PTR CALLBACK RajzTerjedelemDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowRegistryScope(dialog);
      return TRUE;
    case WM_HELP:
      ShowScopeHelp();
      return TRUE;
    case WM_COMMAND:
      return OnScopeCommand(dialog, LOWORD(wParam)) ? TRUE : FALSE;
  }
  return FALSE;
}

}  // namespace planora
