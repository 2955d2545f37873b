// The main analysis dialog "ApplDialogBox": the steps of a full run, the report options, the
// field's cable core and identifier, the sound switch; its end closes the module.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/page_tree.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/report/error_report.h"
#include "cables/cable_defaults.h"
#include "checks/check_run.h"
#include "dialog/cable_type.h"
#include "dialog/field_cable_list.h"
#include "dialog/main_dialog_rules.h"
#include "dialog/terminal_position.h"
#include "libs/analysissettings/analysis_settings.h"
#include "libs/analysissettings/cable_sign_mode.h"
#include "libs/analysissettings/gland_selection.h"
#include "libs/dialogmodule/dialog_module.h"
#include "run/analysis_run.h"
#include "search/recording_run.h"
#include "search/search_run.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "shell/analysis_module.h"

namespace analyra {

// Declared ahead because Command calls it after the settings dialog, while its definition has to
// stand below the helpers it uses.
void RefreshAnalysisDialog(HWND dialog);

namespace {

constexpr int kReportName = 1707;
constexpr int kCableIdentifier = 1805;
constexpr int kFieldCableList = 1512;
constexpr int kDefaultTerminalPositionButton = 503;
constexpr int kCoreLabel = 1802;
constexpr int kCoreUp = 1803;
constexpr int kCoreDown = 1804;
constexpr int kWriteReport = 1705;
constexpr int kNewReportFile = 1706;
constexpr int kOpenReport = 1821;
constexpr int kCableSignOption = 2001;
constexpr int kCableSignStep = 2003;
constexpr int kSoundSwitch = 32120;
const char kReportSettingsName[] = "AnalysisSumm";
const char kModuleVersion[] = "V10.1.230912";

ProjectSettingsRecord* Settings() { return common::Module().settings; }
HINSTANCE Resources() { return common::Module().resources; }
void MarkChanged(ProjectSettingsRecord& s) { s.change_marker = 1; }
void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }

}  // namespace

// The core index counts from 0. With a core count of 3, index 0 leaves only the up button enabled,
// index 2 only the down button, and with a count of 0 or 1 and index 0 both are disabled.
// DefaultCableDialog also receives this function as a callback, so it draws from the record it is
// given and not from Settings().
void ShowCoreLabel(HWND dialog, const ProjectSettingsRecord& s) {
  char label[32];
  FormatCoreLabel(s.cable_current_core, label, sizeof label);
  SetDlgItemTextA(dialog, kCoreLabel, label);
  Enable(dialog, kCoreDown, s.cable_current_core > 0);
  Enable(dialog, kCoreUp, s.cable_current_core + 1 < s.cable_core_count);
}

// The maker, type and construction names of the field cable type.
void ShowCableType(HWND dialog, const ProjectSettingsRecord& s) {
  ManufacturerRef maker{};
  // The maker is kept in the record as the raw bytes of a ManufacturerRef, so the record's field
  // must hold at least sizeof maker bytes.
  memcpy(&maker, s.default_cable_maker_name, sizeof maker);
  char text[64] = {0};
  GetManufacturerNameText(maker, text, sizeof text);
  SetDlgItemTextA(dialog, 4102, text);
  const Ond* ond = common::Module().ond;
  // The maker's data can be opened only with a chosen type (index above 0), a maker name and a
  // writable field store; a missing Ond counts as not writable.
  Enable(dialog, 4103, s.default_cable_type_index > 0 && maker.name[0] && ond && ond->field_store_writable);
  // The stored names are copied by field size and may lack a terminator. The zeroed buffer
  // supplies it as long as both fields stay shorter than 32 bytes.
  char name[32] = {0};
  memcpy(name, s.default_cable_type_name, sizeof s.default_cable_type_name);
  SetDlgItemTextA(dialog, 1211, name);
  // If the construction name fills its field, bytes left over from the type name could otherwise
  // be shown behind it.
  memset(name, 0, sizeof name);
  memcpy(name, s.default_cable_construction_name, sizeof s.default_cable_construction_name);
  SetDlgItemTextA(dialog, 1215, name);
}

namespace {

// The tooltips of the dialog's controls: control, text id, 1 for a text of the central library.
void RegisterTooltips(HWND dialog) {
  static const int kTips[][3] = {{11801, 15006, 1}, {11803, 15007, 1}, {1801, 15008, 1}, {1708, 4501, 0},
                                 {1710, 4502, 0},   {1712, 4503, 0},   {1716, 4504, 0},  {1714, 4505, 0},
                                 {1728, 4506, 0},   {1718, 4507, 0},   {1720, 4508, 0},  {1722, 4509, 0},
                                 {1724, 4510, 0},   {1727, 4511, 0},   {503, 4512, 0},   {2002, 2001, 0},
                                 {2003, 2002, 0},   {1512, 530, 0},    {1730, 2061, 0},  {4103, 1673, 1},
                                 {1733, 565, 0},    {1734, 566, 0}};
  for (const auto& t : kTips) SetToolTipWindow(&Module().tooltips, dialog, t[0], t[1], t[2]);
}

// Ends the dialog and cuts the module's ties to it. EndDialog only marks the dialog as ending, so
// the lines after it still run; clearing mainDialog and the cable callbacks keeps later code from
// drawing into a window that is going away.
void EndMainDialog(HWND dialog, INT_PTR result) {
  SaveErrorReportSettings();
  EndDialog(dialog, result);
  // Posted rather than sent, so this handler goes on without waiting for the host to close the
  // module.
  if (HWND main = dialogmodule::HostMainWindow())
    PostMessageA(main, WM_COMMAND, dialogmodule::kCloseModuleCommand, 0);
  Module().mainDialog = nullptr;
  DefaultCableDialog() = DefaultCableDialogItems();
}

void ShowFieldCableIdentifier(HWND dialog, const ProjectSettingsRecord& s) {
  // One byte more than the field, because an identifier of full length is stored without a
  // terminator.
  char identifier[sizeof s.current_field_cable_identifier + 1] = {0};
  memcpy(identifier, s.current_field_cable_identifier, sizeof s.current_field_cable_identifier);
  SetDlgItemTextA(dialog, kCableIdentifier, identifier);
}

// A refused name stays in the edit as typed while the record keeps the last accepted one, so the
// two can differ until the text is acceptable again.
void TakeReportName(HWND dialog, ProjectSettingsRecord& s) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, kReportName, text, sizeof text);
  if (!StoreReportName(s, text)) MessageBeep(0);
  MarkChanged(s);
}

void TakeCableIdentifier(HWND dialog, ProjectSettingsRecord& s) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, kCableIdentifier, text, sizeof text);
  StoreFieldCableIdentifier(s, text);
  MarkChanged(s);
}

// The two table lookups come before the switch, so an id found in either table never reaches a
// case. The return value is 1 only for IDOK and IDCANCEL.
INT_PTR Command(HWND dialog, int id) {
  ProjectSettingsRecord* record = Settings();
  if (!record) return 0;
  ProjectSettingsRecord& s = *record;
  // Step numbers start at 1, so 0 can mean that the id is no step button; 1716, for example, gives
  // step 6.
  if (const int step = SingleStepOfButton(id)) {
    RunAnalysisStep(step);
    return 0;
  }
  if (int32_t* option = FullRunOption(s, id)) {
    *option = *option ? 0 : 1;
    // The mark is set from the record after the flip, so the box shows the stored option whatever
    // state the button itself had.
    Check(dialog, id, *option != 0);
    MarkChanged(s);
    return 0;
  }
  switch (id) {
    case IDOK:
    case IDCANCEL:
      EndMainDialog(dialog, 1);
      SetPlansWiewCommand(dialogmodule::kNothingCommand);
      return 1;
    // This command ends the dialog with result 0 instead of 1 and leaves the plan view command
    // alone.
    case dialogmodule::kCloseModuleCommand:
      EndMainDialog(dialog, 0);
      return 0;
    case kCableSignStep:
      if (CableSignStepAllowed(s)) {
        RunAnalysisStep(11);
      } else {
        // The marker has to be set before the option is cleared, since afterwards nothing would
        // tell that it had been on. A refusal with the option already off leaves the record as it
        // was.
        if (s.full_run_cable_signs) MarkChanged(s);
        s.full_run_cable_signs = 0;
        MessageBeep(0);
      }
      return 0;
    case kCableSignOption:
      if (CableSignStepAllowed(s)) {
        s.full_run_cable_signs = s.full_run_cable_signs ? 0 : 1;
        MarkChanged(s);
      } else {
        if (s.full_run_cable_signs) MarkChanged(s);
        s.full_run_cable_signs = 0;
        MessageBeep(0);
      }
      // Both conditions are needed: an option still stored from an earlier mode must show unticked
      // when the present mode writes no signs.
      Check(dialog, kCableSignOption, s.full_run_cable_signs && CableSignStepAllowed(s));
      return 0;
    case 1818:
      RunAnalysisStep(kFullRun);
      return 0;
    case kWriteReport:
      s.run_write_report = s.run_write_report ? 0 : 1;
      Check(dialog, kWriteReport, s.run_write_report != 0);
      MarkChanged(s);
      for (int c : {kReportName, kNewReportFile, kOpenReport}) Enable(dialog, c, s.run_write_report != 0);
      EnableErrorReportButtons(dialog);
      return 0;
    case kCoreUp:
    case kCoreDown:
      // The label is redrawn after a refusal too, because clamping can still move the index. With
      // index 5 and a core count of 3, a step down wants 4, is set to 2 and beeps.
      if (!StepCurrentCore(s, id == kCoreUp ? 1 : -1)) MessageBeep(0);
      ShowCoreLabel(dialog, s);
      return 0;
    case 1801:
      // The up and down buttons depend on the core count, so the core label is refreshed together
      // with the type.
      if (CallPickoraSetKabelTipus(dialog)) {
        ShowCableType(dialog, s);
        ShowCoreLabel(dialog, s);
      }
      return 0;
    case kOpenReport:
      OpenErrorReportFile(dialog, 1, s.current_field, s.report_name);
      return 0;
    case kSoundSwitch:
      // The sound switch lives in the module state and not in the settings record, so the change
      // marker is not touched.
      Module().sound = Module().sound ? 0 : 1;
      Check(dialog, kSoundSwitch, Module().sound != 0);
      return 0;
    case 11801:
      ToggleErrorSummaryOption(dialog);
      return 0;
    case 11803:
      ShowErrorSummaryDialog(dialog);
      return 0;
    case 21005:
      dialogmodule::OpenModuleHelp();
      return 0;
    case 21006:
      BoxAbout(dialog, Resources(), 1, kModuleVersion);
      return 0;
    case 1823:
      analysissettings::SetElemzesBoxDlg(dialog);
      RefreshAnalysisDialog(dialog);
      return 0;
    case 2002:
      analysissettings::CableSignWriteModDlg(dialog);
      return 0;
    case 1733:
      analysissettings::TomszelenceModDlg(dialog);
      return 0;
    case kFieldCableList:
      // On OK the list dialog has already reloaded the current field's identifier into the record,
      // so it only has to be shown. After a cancel the edit is still right.
      if (ShowFieldCableListDialog(dialog)) ShowFieldCableIdentifier(dialog, s);
      return 0;
    case kDefaultTerminalPositionButton:
      ShowTerminalPositionDialog(dialog);
      return 0;
    case 1822:
      OpenSearchSelectionDialog();
      return 0;
    case 1820:
      StartRecordingRun();
      return 0;
    case 1819:
      StartCheckRun();
      return 0;
    case 4103:
      ShowCableMakerData(dialog);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// Draws the whole dialog from the settings record; without a record the controls stay as they are.
// The order matters at two places: the identifier is reloaded before it is shown, and the write
// restrictions are applied last.
void RefreshAnalysisDialog(HWND dialog) {
  const ProjectSettingsRecord* record = Settings();
  if (!record) return;
  const ProjectSettingsRecord& s = *record;
  for (const FullRunCheckBox& box : kRefreshOrder) Check(dialog, box.control, s.*box.option != 0);
  Check(dialog, kCableSignOption, s.full_run_cable_signs && CableSignStepAllowed(s));
  Enable(dialog, kCableSignOption, CableSignStepAllowed(s));
  Enable(dialog, kCableSignStep, CableSignStepAllowed(s));
  Check(dialog, kWriteReport, s.run_write_report != 0);
  Check(dialog, kNewReportFile, s.report_new_file != 0);
  char name[sizeof s.report_name + 1] = {0};
  memcpy(name, s.report_name, sizeof s.report_name);
  SetDlgItemTextA(dialog, kReportName, name);
  for (int c : {kReportName, kNewReportFile, kOpenReport}) Enable(dialog, c, s.run_write_report != 0);
  ShowCableType(dialog, s);
  // Must come before ShowFieldCableIdentifier. Setting the edit's text raises EN_CHANGE, which
  // stores that text as the identifier and in the current field's table entry, so showing an old
  // identifier first would overwrite the entry that is to be reloaded.
  if (s.current_field > 0) ReloadCurrentFieldCableIdentifier(*Settings());
  ShowCoreLabel(dialog, s);
  ShowFieldCableIdentifier(dialog, s);
  ShowDefaultTerminalPosition(dialog);
  // The restrictions come after all the enabling above, or that would undo them: with the report
  // switch on, 1707 is enabled by the loop and has to be disabled again here when the field store
  // is read-only. A missing Ond counts as having no write rights, so both groups are disabled.
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->project_writable)
    for (int c : kSqliteWorkControls) Enable(dialog, c, false);
  if (!ond || !ond->field_store_writable)
    for (int c : kFieldWritingControls) Enable(dialog, c, false);
}

}  // namespace analyra

// Returning 0 leaves a message to the default handling of the dialog manager; 1 from WM_INITDIALOG
// lets it set the initial focus.
INT_PTR CALLBACK AnalysisDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace analyra;
  switch (message) {
    case WM_INITDIALOG:
      Module().mainDialog = dialog;
      // Gives the cable code this window and the two functions that redraw its cable type and core
      // label; EndMainDialog takes them back.
      DefaultCableDialog() = DefaultCableDialogItems{dialog, ShowCableType, ShowCoreLabel};
      // EM_LIMITTEXT limits only what the user enters, not text set by the program, so the store
      // functions cut to the same lengths again.
      SendDlgItemMessageA(dialog, kReportName, EM_LIMITTEXT, kReportNameLimit, 0);
      SendDlgItemMessageA(dialog, kCableIdentifier, EM_LIMITTEXT, kCableIdentifierLimit, 0);
      RefreshAnalysisDialog(dialog);
      LoadErrorReportSettings(dialog, kReportSettingsName);
      EnableErrorReportButtons(dialog);
      Check(dialog, kSoundSwitch, Module().sound != 0);
      SetModulRc(Resources());
      RegisterTooltips(dialog);
      dialogmodule::LockMainToolBarButtons(1);
      return 1;
    case WM_SETCURSOR:
      CallToolTipWindow(&Module().tooltips, dialog, wParam, lParam);
      return 0;
    case WM_TIMER:
      // Timers with another id are ignored here.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Module().tooltips, dialog);
      return 0;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&Module().tooltips, dialog);
      return 0;
    case WM_DESTROY:
      // The tooltip goes while the dialog window still exists.
      DestroyToolTipWindow(&Module().tooltips, dialog);
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      // The edits take their text as it changes.
      if (id == kReportName || id == kCableIdentifier) {
        // Code 0 is a command without a notification and stores the text as well. Other
        // notifications of the two edits, such as a focus change, end here and never reach
        // Command.
        if (code == EN_CHANGE || code == 0) {
          if (ProjectSettingsRecord* s = Settings()) {
            if (id == kReportName) TakeReportName(dialog, *s);
            else TakeCableIdentifier(dialog, *s);
          }
        }
        return 0;
      }
      return Command(dialog, id);
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelp();
      return 1;
    default:
      return 0;
  }
}
