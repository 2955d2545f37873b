// The analysis settings dialog "SetElemzesBox" (see analysis_settings.h).
#include "libs/analysissettings/analysis_settings.h"

#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "libs/analysissettings/cable_sign_mode.h"
#include "libs/analysissettings/gland_selection.h"
#include "records/ond.h"

namespace analysissettings {

namespace {

// Runs a modal dialog whose controls write straight into the live project settings record and are
// then redrawn from it, so what is shown follows the record and not the buttons. The edits made
// here end in MarkSettingsChanged, which marks the record and sets a flag in the static run state.
// SetElemzesBoxDlg copies the record before the dialog opens and uses that flag to decide whether
// leaving without OK must put the copy back. The message, tooltip and help functions at the end
// take the dialog and topic as arguments, so other settings dialogs can use them.
constexpr int kFirstMergeString = 351;
constexpr int kCableSignTip = 2001, kGlandTip = 565;

// The combos' record bytes in control order: kinds 2, 3, 4 and 5.
uint8_t ProjectSettingsRecord::*const kMergeBytes[4] = {
    &ProjectSettingsRecord::merge_level_kind2, &ProjectSettingsRecord::merge_level_kind3,
    &ProjectSettingsRecord::merge_level_kind4, &ProjectSettingsRecord::merge_level_kind5};
// Indexed by control number minus kSwitch1, so the order here must follow the control ids.
int32_t ProjectSettingsRecord::*const kSwitches[3] = {&ProjectSettingsRecord::terminal_analysis_switch_1,
                                                      &ProjectSettingsRecord::terminal_analysis_switch_2,
                                                      &ProjectSettingsRecord::terminal_analysis_switch_3};

// One instance serves each run of the dialog. The flag is cleared before the dialog opens and
// again after it closes, and the tips are zeroed when the dialog is initialised.
struct DialogRun {
  bool changed = false;
  ToolTipSet tips = {};
};
DialogRun& Run() {
  static DialogRun run;
  return run;
}

// The longest built-in text has 23 characters, which with the terminator fills its 24 bytes
// exactly.
struct MergeTexts {
  bool loaded = false;
  char texts[kMergeLevels][24] = {"Nincs \xf6sszevon\xe1s", "1. bek\xf6t\xe9sig \xf6sszevonva",
                                   "2. bek\xf6t\xe9sig \xf6sszevonva", "3. bek\xf6t\xe9sig \xf6sszevonva",
                                   "4. bek\xf6t\xe9sig \xf6sszevonva"};
};
MergeTexts& Texts() {
  static MergeTexts texts;
  return texts;
}

void LoadMergeTexts() {
  MergeTexts& t = Texts();
  if (t.loaded) return;
  // Set before the module handle is looked at, so loading is tried once and the built-in texts
  // stay in use if there was no handle then.
  t.loaded = true;
  HINSTANCE resources = common::Module().resources;
  if (!resources) return;
  for (int i = 0; i < kMergeLevels; ++i) {
    char text[64] = {0};
    // The first text is at most 16 characters, the others 23.
    const int room = i == 0 ? 17 : 24;
    // A string that is missing from the resources leaves its own built-in text in place, so loaded
    // and built-in texts can stand side by side. The row is zeroed first, so a shorter text leaves
    // no tail of the old one.
    if (LoadStringA(resources, static_cast<UINT>(kFirstMergeString + i), text, room) > 0) {
      memset(t.texts[i], 0, sizeof t.texts[i]);
      memcpy(t.texts[i], text, strnlen(text, static_cast<size_t>(room - 1)));
    }
  }
}

void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND dialog, int control, bool on) {
  if (HWND item = GetDlgItem(dialog, control)) EnableWindow(item, on ? TRUE : FALSE);
}

void ShowOptions(HWND dialog) {
  const ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  for (int i = 0; i < 3; ++i) Check(dialog, kSwitch1 + i, r->*kSwitches[i] != 0);
  const int32_t numbering = r->terminal_numbering_options;
  // Bit 1 governs bit 2 on the screen. With the word at 3 both boxes are checked; at 2 both are
  // clear and the labels box is greyed, although bit 2 is still stored.
  Check(dialog, kNumberingUnique, (numbering & 1) != 0);
  Check(dialog, kNumberingLabels, (numbering & 1) && (numbering & 2));
  Enable(dialog, kNumberingLabels, (numbering & 1) != 0);
  Check(dialog, kStripOption1, (r->terminal_strip_analysis_options & 1) != 0);
  Check(dialog, kStripOption2, (r->terminal_strip_analysis_options & 2) != 0);
}

void ShowMergeLevels(HWND dialog) {
  const ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  // A stored byte beyond the last entry selects nothing, as CB_SETCURSEL then clears the
  // selection.
  for (int i = 0; i < 4; ++i)
    SendDlgItemMessageA(dialog, kMergeCombo1 + i, CB_SETCURSEL, static_cast<WPARAM>(r->*kMergeBytes[i]), 0);
}

void FillMergeCombos(HWND dialog) {
  LoadMergeTexts();
  for (int combo = kMergeCombo1; combo <= kMergeCombo4; ++combo) {
    SendDlgItemMessageA(dialog, combo, CB_RESETCONTENT, 0, 0);
    // The texts are added in level order because the chosen index is stored as the level itself; a
    // combo that sorted its entries would break that.
    for (int level = 0; level < kMergeLevels; ++level)
      SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(MergeLevelText(level)));
  }
  ShowMergeLevels(dialog);
}

bool ProjectWorkAllowed() {
  const Ond* ond = common::Module().ond;
  return ond && ond->project_writable;
}

bool OnCommand(HWND dialog, int id, int code) {
  // Combo notifications are taken before the BN_CLICKED test below, which would turn them away as
  // unhandled.
  if (id >= kMergeCombo1 && id <= kMergeCombo4) {
    if (code == CBN_SELCHANGE) {
      const LRESULT index = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
      // With nothing selected the index is CB_ERR, that is -1. SetMergeLevel refuses it, and the
      // combos are set back to what the record holds.
      if (!SetMergeLevel(id, static_cast<int>(index))) ShowMergeLevels(dialog);
    }
    return true;
  }
  if (code != BN_CLICKED) return false;
  if (ToggleAnalysisOption(id)) {
    ShowOptions(dialog);
    return true;
  }
  switch (id) {
    case IDOK: EndDialog(dialog, 1); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    case kDefaults:
      SetAnalysisDefaults();
      ShowMergeLevels(dialog);
      ShowOptions(dialog);
      return true;
    case kSaveUserDefaults:
      if (!SaveAnalysisUserDefaults()) MessageBeep(0);
      return true;
    case kLoadUserDefaults:
      // Just a refused file beeps. The controls are redrawn in every case, since a missing file
      // returns 0 and needs no different handling here.
      if (LoadAnalysisUserDefaults() < 0) MessageBeep(0);
      ShowMergeLevels(dialog);
      ShowOptions(dialog);
      return true;
    case kCableSignButton: CableSignWriteModDlg(dialog); return true;
    case kGlandButton: TomszelenceModDlg(dialog); return true;
    case kHelpButton: OpenSettingsHelp(dialog, kSettingsHelpTopic); return true;
    default: return false;
  }
}

}  // namespace

const char* MergeLevelText(int level) {
  return level >= 0 && level < kMergeLevels ? Texts().texts[level] : "";
}

uint8_t* MergeLevelOf(int combo) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r || combo < kMergeCombo1 || combo > kMergeCombo4) return nullptr;
  // The four control ids are consecutive: 6003 gives index 2, the byte of kind 4.
  return &(r->*kMergeBytes[combo - kMergeCombo1]);
}

// The cable sign dialog calls this too, so what it stored after its own OK is still undone when
// the settings dialog around it is cancelled.
void MarkSettingsChanged() {
  if (ProjectSettingsRecord* r = common::Settings()) r->change_marker = kSettingsChanged;
  Run().changed = true;
}

bool SettingsChangedInDialog() { return Run().changed; }

bool SetMergeLevel(int combo, int index) {
  uint8_t* level = MergeLevelOf(combo);
  if (!level || index < 0 || index >= kMergeLevels) {
    MessageBeep(0);
    return false;
  }
  *level = static_cast<uint8_t>(index);
  MarkSettingsChanged();
  return true;
}

bool ToggleAnalysisOption(int control) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return false;
  if (control >= kSwitch1 && control <= kSwitch3) {
    int32_t& value = r->*kSwitches[control - kSwitch1];
    // Any non-zero value counts as on, so a stored 5 becomes 0 on the first click and 1 on the
    // second.
    value = value ? 0 : 1;
  } else if (control == kNumberingUnique || control == kNumberingLabels) {
    // One bit is flipped and the other kept. From 3, a click on the unique box gives 2, and the
    // next click brings back 3 with the labels choice intact.
    r->terminal_numbering_options ^= control == kNumberingUnique ? 1 : 2;
  } else if (control == kStripOption1 || control == kStripOption2) {
    r->terminal_strip_analysis_options ^= control == kStripOption1 ? 1 : 2;
  } else {
    return false;
  }
  MarkSettingsChanged();
  return true;
}

void SetAnalysisDefaults() {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return;
  r->merge_level_kind2 = 2;
  r->merge_level_kind3 = r->merge_level_kind4 = r->merge_level_kind5 = 0;
  for (int32_t ProjectSettingsRecord::*s : kSwitches) r->*s = 1;
  MarkSettingsChanged();
}

int SaveAnalysisUserDefaults() { return SaveUserProjectSettingsCopy(); }

int LoadAnalysisUserDefaults() {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return 0;
  // Taken before the load, which reads the file over the record this value lives in.
  const uint8_t field = r->current_field;
  const int read = LoadUserProjectSettingsCopy();
  if (read < 0) return read;  // refused and logged by the store: the record as it was
  if (read > 0) r->cable_type_check_state = 0;
  r->current_field = field;
  MarkSettingsChanged();
  return read;
}

void ShowAnalysisSettings(HWND dialog) {
  FillMergeCombos(dialog);
  ShowOptions(dialog);
  // Without write permission OK is greyed while the other controls still edit the record. The
  // dialog is then left by Cancel, which puts those edits back.
  const bool allowed = ProjectWorkAllowed();
  for (int c : {static_cast<int>(IDOK), static_cast<int>(kLoadUserDefaults), static_cast<int>(kDefaults)})
    Enable(dialog, c, allowed);
}

INT_PTR CALLBACK AnalysisSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DialogRun& run = Run();
  switch (message) {
    case WM_INITDIALOG:
      ShowAnalysisSettings(dialog);
      memset(&run.tips, 0, sizeof run.tips);
      SetModulRc(common::Module().resources);
      SetToolTipWindow(&run.tips, dialog, kCableSignButton, kCableSignTip, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&run.tips, dialog, kGlandButton, kGlandTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    default:
      return SettingsDialogMessage(&run.tips, dialog, message, wParam, kSettingsHelpTopic);
  }
}

int SetElemzesBoxDlg(HWND parent) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return 0;
  // The pointer is used again after the modal run, so the record has to stay at the same address
  // while the dialog is open.
  const ProjectSettingsRecord before = *r;
  Run().changed = false;
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "SetElemzesBox", parent, AnalysisSettingsDlgProc, 0);
  // The whole record, its changed mark included, only when this run changed something: a record
  // that was marked changed before keeps what was changed then.
  if (result != 1 && Run().changed) *r = before;
  Run().changed = false;
  // A dialog that could not be created returns -1 and is reported as 0, like Cancel.
  return result == 1 ? 1 : 0;
}

INT_PTR SettingsDialogMessage(ToolTipSet* tips, HWND dialog, UINT message, WPARAM wParam, int helpTopic) {
  switch (message) {
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      // These two messages return FALSE so that the tooltips see them and Windows still does its
      // own cursor and activation work.
      CallToolTipWindow(tips, dialog, wParam, 0);
      return FALSE;
    case WM_HELP:
      OpenSettingsHelp(dialog, helpTopic);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(tips, dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

void OpenSettingsHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("Settings", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

}  // namespace analysissettings
