// The hub of the database lists "DataListsGeneral".
#include "settings/data_lists_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <htmlhelp.h>

#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "base/listora_module.h"
#include "cells/cell_dialogs.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/entry/module_about.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/datascope/data_scope.h"
#include "libs/dbase/code_page_conversion.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "run/list_run.h"
#include "store/data_list_kinds.h"
#include "settings/line_settings_dialog.h"
#include "cells/list_page_frame.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listora {
namespace {

constexpr int kBusyMessage = 2;
constexpr int kStopIcon = 16;
constexpr int kHubHelpTopic = 100;
constexpr int kHubHelpButton = 2082;
constexpr int kAboutButton = 21006;
constexpr int kDbaseChooseButton = 1516;
constexpr int kDbaseText = 1617;
constexpr int kDbaseBox = 1515;
constexpr int kOpenReportButton = 1821;
constexpr int kReportSwitch = 1705;
constexpr int kOverwriteBox = 1706;
constexpr int kPropertyButton = 4103;
constexpr int kChooseMakerButton = 4105;
constexpr int kReportNameLimit = 20;
constexpr int kHubrixTexts = TOOLTIP_SOURCE_HUBRIX;
constexpr int kModuleTexts = TOOLTIP_SOURCE_MODULE;

using R = ProjectSettingsRecord;
// Ties a check box to an int32_t member of the settings record by a pointer to member, so one loop
// shows the options and another toggles them without a case for each control.
struct RunOptionBox {
  int control;
  int32_t R::*option;
};
// In the order the checks are refreshed.
const RunOptionBox kRunOptionBoxes[] = {{1810, &R::run_show_pages},      {1811, &R::run_show_progress_texts},
                                        {1703, &R::run_hide_dialog},     {1812, &R::run_message_line_echo},
                                        {kReportSwitch, &R::run_write_report}, {kOverwriteBox, &R::report_new_file}};

// The text number has a meaning only together with its source: button 4103 takes 1673 from the
// Hubrix texts, while 32401 takes 503 from the module's own.
struct HubTip {
  int control, text, source;
};
const HubTip kHubTips[] = {
    {11801, 15006, kHubrixTexts}, {11803, 15007, kHubrixTexts}, {16303, 4511, kModuleTexts},
    {16306, 4512, kModuleTexts},  {16309, 4513, kModuleTexts},  {16312, 4514, kModuleTexts},
    {16315, 4515, kModuleTexts},  {1722, 4516, kModuleTexts},   {16333, 4517, kModuleTexts},
    {16336, 4518, kModuleTexts},  {16343, 4519, kModuleTexts},  {16346, 4520, kModuleTexts},
    {16353, 4521, kModuleTexts},  {16356, 4522, kModuleTexts},  {16363, 4523, kModuleTexts},
    {16366, 4524, kModuleTexts},  {16502, 4525, kModuleTexts},  {16512, 4526, kModuleTexts},
    {16522, 4527, kModuleTexts},  {16532, 4528, kModuleTexts},  {4103, 1673, kHubrixTexts},
    {4105, 1674, kHubrixTexts},   {32401, 503, kModuleTexts},   {32402, 504, kModuleTexts},
    {1516, 12001, kModuleTexts},
};

// A function static because the set must outlive InitHub, which fills it: ScopePanelMessage drives
// it on later messages and destroys it on WM_DESTROY.
ToolTipSet& HubTips() {
  static ToolTipSet tips;
  return tips;
}

ProjectSettingsRecord* Settings() { return common::Module().settings; }
void HubEnable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }
void HubCheck(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }

// Reads at most width bytes, so a fixed record field that is filled to its last byte without a
// terminating zero still gives a bounded string. Null gives an empty one.
std::string FieldText(const char* text, size_t width) { return text ? std::string(text, strnlen(text, width)) : ""; }

// A facility counts as open when the system state holds a project name that is not empty and does
// not start with a dot: "Plant" is open, ".Plant" is not. A missing application record or state
// block means closed.
bool FacilityOpen() {
  const Ond* ond = Application();
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  const std::string name = system ? FieldText(system->project_name, sizeof system->project_name) : "";
  return !name.empty() && name[0] != '.';
}

// The four scope texts: 109 workspace, 110 central, 111 facility, 501 manufacturer.
std::string ScopeText(int scope) {
  const ModuleShell& s = Shell();
  if (scope == datascope::kScopeQualified) return FieldText(s.qualifiedName, sizeof s.qualifiedName);
  // Index into scopeNames: central 1, facility 2, and 0 for the workspace and any other value. The
  // manufacturer scope has already returned with its own field.
  const int at = scope == datascope::kScopeCentral ? 1 : scope == datascope::kScopeProject ? 2 : 0;
  return FieldText(s.scopeNames[at], sizeof s.scopeNames[at]);
}

// Without a settings record the controls are disabled, as when the report is switched off.
void EnableReportControls(HWND dialog) {
  const ProjectSettingsRecord* r = Settings();
  const bool on = r && r->run_write_report;
  for (int id : {kReportNameEdit, kOverwriteBox, 11801, 11802, kOpenReportButton}) HubEnable(dialog, id, on);
}

void ShowSounds(HWND dialog) { HubCheck(dialog, kSoundsBox, ListRun().sounds != 0); }

void ShowHubHelp() { HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, kHubHelpTopic); }

void InitHub(HWND dialog) {
  DataListHub& hub = Hub();
  hub.owner = dialog;
  // Held until the last line of the function: setting the report name raises EN_CHANGE, and
  // CopyReportName would otherwise mark the list state as changed just because the dialog opened.
  hub.filling = true;
  ShowScopeEditPermission_Listora(dialog);
  FillDataListScopeCombo(dialog);
  SendDlgItemMessageA(dialog, kReportNameEdit, EM_LIMITTEXT, kReportNameLimit, 0);
  LoadErrorReportSettings(dialog, "DataListSumm");
  EnableErrorReportButtons(dialog);
  RefreshDataListChecks(dialog);
  ShowSounds(dialog);
  ToolTipSet& tips = HubTips();
  // The set is static, so what an earlier opening left in it is wiped before the tips are
  // registered for this dialog's window.
  memset(&tips, 0, sizeof tips);
  SetModulRc(Resources());
  for (const HubTip& t : kHubTips) SetToolTipWindow(&tips, dialog, t.control, t.text, t.source);
  ShowDataScopeText(dialog);
  dbase::LoadDbaseTxtKonvert();
  dbase::ShowDbaseCodePageChoice(dialog, kDbaseText, kDbaseBox);
  hub.filling = false;
}

// Flips the stored switch first and then makes the controls follow it: any nonzero switch becomes
// 0, and 0 becomes 1. Run and settings buttons are usable only while the kind is on.
void ToggleKindSwitch(HWND dialog, const DataListKind& k) {
  ListState& s = State();
  const int on = DataListKindSwitch(s, k.kind) ? 0 : 1;
  SetDataListKindSwitch(s, k.kind, on);
  HubCheck(dialog, k.checkBox, on != 0);
  HubEnable(dialog, k.runButton, on != 0);
  if (k.settingsButton) HubEnable(dialog, k.settingsButton, on != 0);
  s.marker = kStateChanged;
}

void OpenKindSettings(HWND dialog, const DataListKind& k) {
  // A nonzero linesOffset marks a text list, whose two values are edited by one shared dialog.
  // Zero therefore means "no line settings", and the line count of a list can't be the first
  // member of ListState.
  if (k.linesOffset) {
    ListaSorSetDlg(dialog, k.settingsButton, k.linesOffset, k.formFeedOffset);
    return;
  }
  switch (k.kind) {
    case 2: KeretBeallitDlg(dialog); return;
    case 3: SzimbolBeallitDlg(dialog); return;
    case 4: EgyvonalBeallitDlg(dialog); return;
    case 5: ElrendezBeallitDlg(dialog); return;
    case 6: SzekrenyBeallitDlg(dialog); return;
    case 7: KeszulekBeallitDlg(dialog); return;
    default: return;
  }
}

// Runs on each EN_CHANGE, so the list state follows the typing and nothing has to be collected
// when the hub closes.
void CopyReportName(HWND dialog) {
  if (Hub().filling) return;
  char text[64] = {0};
  GetDlgItemTextA(dialog, kReportNameEdit, text, sizeof text);
  ListState& s = State();
  memset(s.reportName, 0, sizeof s.reportName);
  // Copies no more than 20 characters into the zeroed field, even if the edit holds more. The
  // field need not end in a zero, which is why its readers go through FieldText.
  memcpy(s.reportName, text, strnlen(text, kReportNameLimit));
  s.marker = kStateChanged;
}

// Both closing buttons come through here, so they differ only in the result, 1 or 0. The list
// state is not saved at this point; its marker just records that it changed.
void CloseHub(HWND dialog, int result) {
  SaveErrorReportSettings();
  dbase::SaveDbaseTxtKonvert();
  EndDialog(dialog, result);
}

void HubCommand(HWND dialog, WPARAM wParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Comes before all other handling, so during a run even OK, Cancel and the switches are refused.
  // That keeps the hub, the owner of the run, open and its settings unchanged by clicks.
  if (ListRun().busy) {
    // A command (not a focus or edit notification) is refused while a list run goes on.
    if (code == BN_CLICKED || (id == kScopeComboId && code == CBN_SELCHANGE))
      StrovanBoxQuestion(dialog, Resources(), kBusyMessage, "", kStopIcon, 0);
    return;
  }
  // The combo and the edit are handled before the BN_CLICKED test because their notifications
  // carry other codes and would be dropped by it.
  if (id == kScopeComboId) {
    if (code == CBN_SELCHANGE) ChangeDataListScope(dialog, RefreshDataListChecks);
    return;
  }
  if (id == kReportNameEdit) {
    if (code == EN_CHANGE) CopyReportName(dialog);
    return;
  }
  if (code != BN_CLICKED) return;
  for (const RunOptionBox& box : kRunOptionBoxes) {
    ProjectSettingsRecord* r = Settings();
    // Without a settings record no option box matches, and the id goes on to the tests below.
    if (box.control != id || !r) continue;
    r->*box.option = r->*box.option ? 0 : 1;
    r->change_marker = 1;
    HubCheck(dialog, id, r->*box.option != 0);
    if (id == kReportSwitch) {
      EnableReportControls(dialog);
      EnableErrorReportButtons(dialog);
    }
    return;
  }
  // One lookup serves the check box, run button and settings button of a kind; whatever is neither
  // of the first two is taken as the settings button.
  if (const DataListKind* k = DataListKindOfControl(id)) {
    if (id == k->checkBox) ToggleKindSwitch(dialog, *k);
    else if (id == k->runButton) ::StartListRun(dialog, k->kind);
    else OpenKindSettings(dialog, *k);
    return;
  }
  switch (id) {
    case IDOK: CloseHub(dialog, 1); return;
    case IDCANCEL: CloseHub(dialog, 0); return;
    case kDbaseChooseButton: {
      int changed = 0;
      dbase::ChooseDbaseCodePageDlg(dialog, Resources(), &changed, kDbaseChooseButton);
      dbase::ShowDbaseCodePageChoice(dialog, kDbaseText, kDbaseBox);
      return;
    }
    case kOpenReportButton: {
      // The stored name has no extension: with "summary" the path is the list subfolder followed
      // by "summary.txt".
      const std::string path = ListSubfolder() + FieldText(State().reportName, sizeof State().reportName) + ".txt";
      OpenErrorReportFile(dialog, 0, REPORT_FOLDER_FULL_PATH, path.c_str());
      return;
    }
    case 11801: ToggleErrorSummaryOption(dialog); return;
    case 11803: ShowErrorSummaryDialog(dialog); return;
    case kSoundsBox:
      ListRun().sounds = ListRun().sounds ? 0 : 1;
      ShowSounds(dialog);
      return;
    case kPropertyButton: ShowDataListManufacturerProperty(dialog); return;
    case kChooseMakerButton:
      // The checks depend on the store that is opened after a choice, so they are refreshed only
      // when one was made. The scope text and the logo are redrawn even after a cancel.
      if (ChooseDataListManufacturer(dialog)) RefreshDataListChecks(dialog);
      ShowDataScopeText(dialog);
      InvalidateRect(GetDlgItem(dialog, kLogoButton), nullptr, TRUE);
      return;
    case kHubHelpButton: ShowHubHelp(); return;
    case kAboutButton: ShowModuleAbout(dialog, Resources(), kListsModuleVersion); return;
    default: return;
  }
}

}  // namespace

DataListHub& Hub() {
  static DataListHub hub;
  return hub;
}


bool MayEditScope() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}

// Fills the array from the front and returns the number of entries, 1 to 4. The manufacturer scope
// is added in every ordinary project, so the list is never empty; single may be null.
int ScopeComboEntries(ScopeEntry entries[4], bool* single) {
  int count = 0;
  const auto add = [&](const std::string& text, int scope) {
    ScopeEntry& e = entries[count++];
    // Cuts a text longer than 39 characters to fit the entry, terminating zero included.
    snprintf(e.text, sizeof e.text, "%s", text.c_str());
    e.scope = scope;
  };
  const Ond* ond = Application();
  const int singleLine = ond ? ond->single_line_project_kind : 0;
  if (single) *single = singleLine >= 1;
  // A missing application record counts as kind 0 and takes this branch, so ond is certainly not
  // null in the code after it.
  if (singleLine < 1) {
    const datascope::ScopeState& d = datascope::Scope();
    if (FacilityOpen()) add(ScopeText(datascope::kScopeProject), datascope::kScopeProject);
    if (d.workInUse) add(ScopeText(datascope::kScopeWorkspace), datascope::kScopeWorkspace);
    if (d.centerInUse) add(ScopeText(datascope::kScopeCentral), datascope::kScopeCentral);
    add(ScopeText(datascope::kScopeQualified), datascope::kScopeQualified);
    return count;
  }
  const bool centreNamed = ond->single_line_centre_folder[0] != 0;
  // The hex escapes are single ANSI bytes for the A functions of Windows. Each is followed by "z",
  // which is no hex digit, so the escape ends where it should; a letter from a to f there would be
  // swallowed by it.
  const char* name = !centreNamed          ? nullptr
                     : singleLine == 1     ? "Corvel K\xf6zponti adatb\xe1zis"
                     : singleLine == 2     ? "Brasko K\xf6zponti adatb\xe1zis"
                                           : nullptr;
  add(name ? std::string(name) : ScopeText(datascope::kScopeCentral), datascope::kScopeCentral);
  return count;
}

void FillDataListScopeCombo(HWND dialog) {
  ScopeEntry entries[4];
  bool single = false;
  const int count = ScopeComboEntries(entries, &single);
  // Must come before the loop, which compares each entry with the current scope to find the one to
  // select.
  if (single) Shell().choice.scope = datascope::kScopeCentral;
  SendDlgItemMessageA(dialog, kScopeComboId, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) {
    SendDlgItemMessageA(dialog, kScopeComboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i].text));
    // When the current scope is not offered, for instance the facility scope with no facility
    // open, no entry is selected.
    if (entries[i].scope == CurrentScope()) SendDlgItemMessageA(dialog, kScopeComboId, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  }
  HubEnable(dialog, kScopeComboId, !single);
}

void ChangeDataListScope(HWND dialog, void (*refresh)(HWND), void (*beforeChange)()) {
  const LRESULT at = SendDlgItemMessageA(dialog, kScopeComboId, CB_GETCURSEL, 0, 0);
  char text[64] = {0};
  // Leaves when nothing is selected or the text would not fit: the length excludes the terminating
  // zero, so 63 characters pass and 64 do not.
  if (at < 0 ||
      SendDlgItemMessageA(dialog, kScopeComboId, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) >= static_cast<LRESULT>(sizeof text))
    return;
  SendDlgItemMessageA(dialog, kScopeComboId, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
  int scope = -1;
  // The scope is found by its text, not by its position, because positions shift: the workspace is
  // entry 1 with a facility open and entry 0 without one. If two scopes had the same text, the
  // later one in this list would win.
  for (int s : {datascope::kScopeWorkspace, datascope::kScopeQualified, datascope::kScopeCentral})
    if (ScopeText(s) == text) scope = s;
  if (ScopeText(datascope::kScopeProject) == text) {
    if (FacilityOpen()) scope = datascope::kScopeProject;
    else MessageBeep(0);
  } else if (scope < 0) {
    MessageBeep(0);
  }
  if (scope >= 0 && scope != CurrentScope()) {
    // The old scope's state has to be saved while that scope is still set. Only then are the
    // shell's choice and the datascope state switched, both to the same value, and the store
    // opened for the new scope.
    if (beforeChange) beforeChange();
    SaveListState();
    ModuleShell& s = Shell();
    s.choice.scope = static_cast<uint8_t>(scope);
    s.choice.changed = 1;
    datascope::Scope().scope = scope;
    if (scope == datascope::kScopeProject) ApplyProjectDisplaySettings();
    else ClearHostDisplaySettings();
    OpenListPageStore();
    if (refresh) refresh(dialog);
  }
  // From here on the steps run even when the scope stayed the same, so the panel is brought up to
  // date after a refused choice too.
  ShowScopeEditPermission_Listora(dialog);
  LoadScopeGrafikSymbolTable(1);
  ShowDataScopeText(dialog);
  InvalidateRect(GetDlgItem(dialog, kLogoButton), nullptr, TRUE);
}

bool ChooseDataListManufacturer(HWND dialog) {
  if (RunSetDataListManufacturerTypeBox(dialog) == 0) return false;
  // Reached only after a real choice; the state is saved before the store is opened anew, so that
  // pending changes are not left behind.
  SaveListState();
  OpenListPageStore();
  return true;
}

// Three results matter to the caller: TRUE for handled, FALSE for seen but left to the default
// handling, and -1 for a message that is not the panel's. A caller must turn -1 into FALSE before
// returning it to Windows.
INT_PTR ScopePanelMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, ToolTipSet& tips) {
  switch (message) {
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kLogoButton) return FALSE;
      // With no manufacturer chosen the index is below 1, and logo 1 is drawn.
      const int index = listmakers::DataListMakers().kindIndex;
      DrawDataListManufacturerLogo(dialog, index >= 1 ? index : 1, kLogoButton);
      return TRUE;
    }
    case WM_SETCURSOR: CallToolTipWindow(&tips, dialog, wParam, lParam); return FALSE;
    case WM_MOUSEACTIVATE: CloseToolTipWindow(&tips, dialog); return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&tips, dialog);
      return TRUE;
    case WM_DESTROY: DestroyToolTipWindow(&tips, dialog); return FALSE;
    default: return -1;
  }
}


}  // namespace listora

using namespace listora;

void RefreshDataListChecks(HWND dialog) {
  DataListHub& hub = Hub();
  // Saved and put back instead of simply cleared, because InitHub calls this with the flag already
  // set and needs it to stay set until its own end.
  const bool filling = hub.filling;
  hub.filling = true;
  const ProjectSettingsRecord* r = Settings();
  for (const RunOptionBox& box : kRunOptionBoxes) HubCheck(dialog, box.control, r && r->*box.option);
  SetDlgItemTextA(dialog, kReportNameEdit, FieldText(State().reportName, sizeof State().reportName).c_str());
  EnableReportControls(dialog);

  int values[kDataListGroups];
  ScopeAvailability(values);
  const int scope = CurrentScope();
  const bool mayEdit = MayEditScope();
  const ListState& s = State();
  for (int kind = kFirstDataListKind; kind <= kLastDataListKind; ++kind) {
    // The pointer is used without a test, so the kind table must have an entry for every number
    // from the first kind to the last.
    const DataListKind& k = *FindDataListKind(kind);
    const bool available = DataListGroupAvailable(scope, k.group, values);
    const bool dbase = kind >= 16 && kind <= 19;
    // The dBase lists write no page: they stay available to a user who may not edit.
    const bool enabled = dbase ? available : mayEdit && available;
    // A kind that is switched on but not available is shown unchecked, while its stored switch
    // stays as it is and shows again in a scope that offers it.
    const bool set = enabled && DataListKindSwitch(s, kind);
    HubCheck(dialog, k.checkBox, set);
    HubEnable(dialog, k.checkBox, enabled);
    HubEnable(dialog, k.runButton, set);
    if (k.settingsButton) HubEnable(dialog, k.settingsButton, set);
  }
  for (int id = 1701; id <= 1707; ++id) HubEnable(dialog, id, mayEdit);
  HubEnable(dialog, kRunAllButton, mayEdit);
  hub.filling = filling;
}

int DataListDlg(HWND owner) {
  CurrentListPageFrame() = ComputeListPageFrame(Host());
  DataListHub& hub = Hub();
  // Read once per module load. At later openings ListRun().sounds already holds the current
  // choice, and reading again could replace it.
  if (!hub.soundsRead) {
    int32_t fallback = 1;
    ReadUserIniInt("Sounds", "DataList", &ListRun().sounds, &fallback, 0, 1);
    hub.soundsStored = ListRun().sounds;
    hub.soundsRead = true;
  }
  const INT_PTR result = DialogBoxParamA(Resources(), "DataListsGeneral", owner, DataListsGeneralDlgProc, 0);
  // Runs after the modal dialog has returned, however it was closed, so the sound option is kept
  // after Cancel as well.
  WriteUserIniInt("Sounds", "DataList", hub.soundsStored, ListRun().sounds);
  hub.soundsStored = ListRun().sounds;
  hub.owner = nullptr;
  return static_cast<int>(result);
}

INT_PTR CALLBACK DataListsGeneralDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitHub(dialog); return TRUE;
    case WM_COMMAND: HubCommand(dialog, wParam); return TRUE;
    case WM_HELP: ShowHubHelp(); return TRUE;
    default: {
      const INT_PTR handled = ScopePanelMessage(dialog, message, wParam, lParam, HubTips());
      // Windows expects FALSE for an unhandled message; the -1 of the panel code would count as
      // handled.
      return handled < 0 ? FALSE : handled;
    }
  }
}
