// The numbering dialog "PlanNumberBox" / "PlanRootBox" over the edit copy of the settings, and the
// progress window "PlanNumberGenBox" with the worker behind it.
#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/combo_history.h"
#include "common/pages/page_runs.h"
#include "common/base/module_state.h"
#include "libs/pageselection/dialog_tips.h"
#include "libs/pageselection/selection_host.h"
#include "libs/plannumbering/plan_numbering.h"
#include "records/project_settings_record.h"

namespace plannumbering {

using namespace pageselection;

namespace {

// Posted to the progress window as WM_COMMAND ids, so its procedure handles them in the same
// switch as the buttons. They belong to no control.
constexpr int kStartWorker = 21001;
constexpr int kWorkerEnded = 21002;
constexpr int kCommonNumber = 12001, kCommonCode = 12002, kCommonDate = 12003, kCommonKindText = 12005,
              kCommonTypeText = 12006, kToday = 32101, kKindHistoryDelete = 32103, kKindHistoryAdd = 32104,
              kTypeHistoryDelete = 32105, kTypeHistoryAdd = 32106, kCommonKindSwitch = 32203,
              kCommonTypeSwitch = 32205, kDeleteAll = 32131, kDeleteLast = 32132, kSaveOnly = 101;
// Each value is the id of row 0, and kind index i adds i: the switch of index 7 is 32210 + 7 =
// 32217. The bases 34320, 34330 and 34340 lie exactly ten apart, so with more than ten kinds these
// ranges would run into each other.
constexpr int kRowSwitch = 32210, kRowUnique = 32310, kRowPreview = 32110, kRowKindSwitch = 32410,
              kRowKindText = 34320, kRowTypeSwitch = 34330, kRowTypeText = 34340;
// Buffer size for a history text, terminator included; it matches the 73-byte kind and type fields
// of the settings.
constexpr int kHistoryText = 73;
ToolTipSet g_numberingTips;

int Rows() { return NumberingGostMode() ? kNumberingKinds : kNumberingKindsPlain; }

void Enable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }
void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }

// Set while the dialog itself writes its controls: the change notifications are not the user's.
bool g_showing = false;

// Writes one row from the edit copy. A kind or type box shows the row's own text, else the common
// text, else " -". With IsPlansUnique 1, IsPlansKind 0 and IsCommonKind 1 the row shows
// CommonKind, greyed. The record's own texts stay untouched, so switching a row off and on again
// brings them back.
void ShowNumberingRow(HWND dialog, int i) {
  const PlanNumberingSettings& e = Numbering().edit;
  const bool on = e.IsPlansUnique[i] != 0;
  // An edit control sends EN_CHANGE while its text is being set, so the flag must be up before the
  // first write. It does not nest: leaving this function clears it, so do not call this from
  // inside another function's guarded stretch.
  g_showing = true;
  Check(dialog, kRowSwitch + i, on);
  SetDlgItemTextA(dialog, kRowUnique + i, on ? e.PlansUnique[i] : " -");
  Enable(dialog, kRowUnique + i, on);
  Check(dialog, kRowKindSwitch + i, on && e.IsPlansKind[i]);
  Enable(dialog, kRowKindSwitch + i, on);
  const char* kind = on && e.IsPlansKind[i] ? e.PlansKind[i] : (e.IsCommonKind ? e.CommonKind : " -");
  SetDlgItemTextA(dialog, kRowKindText + i, kind);
  Enable(dialog, kRowKindText + i, on && e.IsPlansKind[i]);
  Check(dialog, kRowTypeSwitch + i, on && e.IsPlansType[i]);
  Enable(dialog, kRowTypeSwitch + i, on);
  const char* type = on && e.IsPlansType[i] ? e.PlansType[i] : (e.IsCommonType ? e.CommonType : " -");
  SetDlgItemTextA(dialog, kRowTypeText + i, type);
  Enable(dialog, kRowTypeText + i, on && e.IsPlansType[i]);
  char preview[kPlanNumberBytes];
  // Sequence number 0 asks for the pattern, which shows how the number will look without counting
  // a plan.
  FormPlanNumber(preview, e, i, 0);
  SetDlgItemTextA(dialog, kRowPreview + i, preview);
  g_showing = false;
}

void ShowRows(HWND dialog) {
  for (int i = 0; i < Rows(); ++i) ShowNumberingRow(dialog, i);
}

void LoadHistories(HWND dialog) {
  LoadComboHistory(dialog, kCommonKindText, kKindHistorySection, kPlanNameHistoryFile);
  LoadComboHistory(dialog, kCommonTypeText, kTypeHistorySection, kPlanNameHistoryFile);
  for (int i = 0; i < Rows(); ++i) {
    LoadComboHistory(dialog, kRowKindText + i, kKindHistorySection, kPlanNameHistoryFile);
    LoadComboHistory(dialog, kRowTypeText + i, kTypeHistorySection, kPlanNameHistoryFile);
  }
}

// Writes the common fields from the edit copy. The rows are not touched, so a change of a common
// text or switch needs ShowRows as well, because rows without their own text display the common
// one.
void ShowCommon(HWND dialog) {
  const PlanNumberingSettings& e = Numbering().edit;
  g_showing = true;
  SetDlgItemTextA(dialog, kCommonNumber, e.CommonNumber);
  SetDlgItemTextA(dialog, kCommonCode, e.CommonKod);
  SetDlgItemTextA(dialog, kCommonDate, e.CommonDate);
  SetDlgItemTextA(dialog, kCommonKindText, e.CommonKind);
  SetDlgItemTextA(dialog, kCommonTypeText, e.CommonType);
  Check(dialog, kCommonKindSwitch, e.IsCommonKind != 0);
  Check(dialog, kCommonTypeSwitch, e.IsCommonType != 0);
  for (int id : {kCommonKindText, kKindHistoryDelete, kKindHistoryAdd}) Enable(dialog, id, e.IsCommonKind != 0);
  for (int id : {kCommonTypeText, kTypeHistoryDelete, kTypeHistoryAdd}) Enable(dialog, id, e.IsCommonType != 0);
  Check(dialog, kDeleteAll, e.DeleteAllChange != 0);
  Check(dialog, kDeleteLast, e.DeleteLastChange != 0);
  g_showing = false;
}

void InitNumberingDialog(HWND dialog) {
  NumberingState& n = Numbering();
  LoadPlanNumberingSettings();
  // From here the controls change only the edit copy. OK and save-only copy it to the live record;
  // cancel leaves it, and the next opening overwrites it here.
  n.edit = n.live;
  SetDlgSysMenu(dialog);
  // Each limit is one less than the field's array, leaving room for the terminator: 15 for
  // CommonNumber[16], 24 for CommonKod[25], 72 for the 73-byte texts.
  SendDlgItemMessageA(dialog, kCommonNumber, EM_LIMITTEXT, 15, 0);
  SendDlgItemMessageA(dialog, kCommonCode, EM_LIMITTEXT, 24, 0);
  SendDlgItemMessageA(dialog, kCommonDate, EM_LIMITTEXT, 15, 0);
  for (int id : {kCommonKindText, kCommonTypeText}) SendDlgItemMessageA(dialog, id, CB_LIMITTEXT, 72, 0);
  // Runs over all ten rows, not Rows(), because the template's rows 8 and 9 have to be hidden
  // outside GOST mode.
  for (int i = 0; i < kNumberingKinds; ++i) {
    SendDlgItemMessageA(dialog, kRowUnique + i, EM_LIMITTEXT, 8, 0);
    SendDlgItemMessageA(dialog, kRowKindText + i, CB_LIMITTEXT, 72, 0);
    SendDlgItemMessageA(dialog, kRowTypeText + i, CB_LIMITTEXT, 72, 0);
    if (i >= Rows())
      for (int base : {kRowSwitch, kRowUnique, kRowPreview, kRowKindSwitch, kRowKindText, kRowTypeSwitch, kRowTypeText})
        ShowWindow(GetDlgItem(dialog, base + i), SW_HIDE);
  }
  // The lists are filled before the texts are written, so that what the boxes finally show comes
  // from the edit copy.
  LoadHistories(dialog);
  ShowCommon(dialog);
  ShowRows(dialog);
  SetModulRc(common::Module().resources);
  RegisterDialogTips(g_numberingTips, dialog,
                     {{kKindHistoryDelete, 15002}, {kTypeHistoryDelete, 15002}, {kKindHistoryAdd, 15001},
                      {kTypeHistoryAdd, 15001}});
}

// A combo's text: the edit text, or on a selection change the chosen row's.
void ComboText(HWND dialog, int control, int code, char* out, int size) {
  out[0] = 0;
  if (code == CBN_SELCHANGE) {
    // When CBN_SELCHANGE arrives the edit part still holds the old text, so the chosen row is read
    // from the list itself. CB_GETLBTEXT takes no buffer size, hence the length test first. A row
    // too long for the buffer falls through to the edit text, which is cut to size - 1.
    const LRESULT at = SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0);
    if (at >= 0 && SendDlgItemMessageA(dialog, control, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0) < size) {
      SendDlgItemMessageA(dialog, control, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(out));
      return;
    }
  }
  GetDlgItemTextA(dialog, control, out, size);
}

void ChangeHistory(HWND dialog, int combo, const char* section, bool add) {
  int changed = 0;
  if (add) AddComboTextToHistory(dialog, combo, section, kPlanNameHistoryFile, kHistoryText, &changed);
  else DeleteComboTextFromHistory(dialog, combo, section, kPlanNameHistoryFile, kHistoryText, &changed);
  // Without a change in the history file the row lists are still right and nothing is reloaded.
  if (!changed) return;
  // Compares addresses, not characters: callers have to pass the section constant itself, not
  // another string with the same text.
  const int base = section == kKindHistorySection ? kRowKindText : kRowTypeText;
  for (int i = 0; i < Rows(); ++i) LoadComboHistory(dialog, base + i, section, kPlanNameHistoryFile);
  ShowRows(dialog);
}

// The progress window is modal, so this returns only after that window has closed. OK relies on it
// to end the settings dialog after the run.
void RunNumbering(HWND dialog) {
  DialogBoxParamA(common::Module().resources, "PlanNumberGenBox", dialog, PlanNumberingProgressDlgProc, 0);
}

INT_PTR RowCommand(HWND dialog, int id, int code) {
  PlanNumberingSettings& e = Numbering().edit;
  // Turns a control id into its row, or -1 when it lies outside the ten ids from base. Id 32417
  // with base 32410 gives 7. The chain below tries one range after another until a row fits.
  auto row = [id](int base) { return id >= base && id < base + kNumberingKinds ? id - base : -1; };
  int i;
  if ((i = row(kRowSwitch)) >= 0) {
    // The record is toggled and the row redrawn from it, so the record, not the check box, holds
    // the state.
    e.IsPlansUnique[i] = e.IsPlansUnique[i] ? 0 : 1;
    ShowNumberingRow(dialog, i);
  } else if ((i = row(kRowKindSwitch)) >= 0) {
    if (e.IsPlansUnique[i]) e.IsPlansKind[i] = e.IsPlansKind[i] ? 0 : 1;
    ShowNumberingRow(dialog, i);
  } else if ((i = row(kRowTypeSwitch)) >= 0) {
    if (e.IsPlansUnique[i]) e.IsPlansType[i] = e.IsPlansType[i] ? 0 : 1;
    ShowNumberingRow(dialog, i);
  } else if ((i = row(kRowUnique)) >= 0) {
    // The test of IsPlansUnique keeps the " -" of an unnumbered row out of the record. Only the
    // preview is rewritten, because setting the text of the box being typed in would move its
    // caret.
    if (code == EN_CHANGE && !g_showing && e.IsPlansUnique[i]) {
      GetDlgItemTextA(dialog, id, e.PlansUnique[i], sizeof e.PlansUnique[i]);
      char preview[kPlanNumberBytes];
      FormPlanNumber(preview, e, i, 0);
      SetDlgItemTextA(dialog, kRowPreview + i, preview);
    }
  } else if ((i = row(kRowKindText)) >= 0) {
    // A row without its own kind text displays the common one; these tests keep that borrowed text
    // from being stored as the row's own.
    if ((code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && !g_showing && e.IsPlansUnique[i] && e.IsPlansKind[i])
      ComboText(dialog, id, code, e.PlansKind[i], sizeof e.PlansKind[i]);
  } else if ((i = row(kRowTypeText)) >= 0) {
    if ((code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && !g_showing && e.IsPlansUnique[i] && e.IsPlansType[i])
      ComboText(dialog, id, code, e.PlansType[i], sizeof e.PlansType[i]);
  }
  return TRUE;
}

INT_PTR NumberingCommand(HWND dialog, int id, int code) {
  NumberingState& n = Numbering();
  PlanNumberingSettings& e = n.edit;
  switch (id) {
    case IDOK:
      n.RegistryChanged = 1;
      // SavePlanNumberingSettings takes no record, so the edit copy has to become the live one
      // before it is called. The save also comes before the run, so stopping the run does not lose
      // the settings.
      n.live = e;
      SavePlanNumberingSettings();
      RunNumbering(dialog);
      EndDialog(dialog, 1);
      return TRUE;
    case kSaveOnly:
      n.live = e;
      SavePlanNumberingSettings();
      EndDialog(dialog, 0);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case 2082:
      OpenSelectionHelp(209);  // the carrying module's help file
      return TRUE;
    case kCommonNumber:
      if (code == EN_CHANGE && !g_showing) {
        GetDlgItemTextA(dialog, id, e.CommonNumber, sizeof e.CommonNumber);
        // The rows' previews are formed from the whole edit copy, so a new common number redraws
        // them all.
        ShowRows(dialog);
      }
      return TRUE;
    case kCommonCode:
      if (code == EN_CHANGE && !g_showing) GetDlgItemTextA(dialog, id, e.CommonKod, sizeof e.CommonKod);
      return TRUE;
    case kCommonDate:
      if (code == EN_CHANGE && !g_showing) GetDlgItemTextA(dialog, id, e.CommonDate, sizeof e.CommonDate);
      return TRUE;
    case kToday: {
      SYSTEMTIME now;
      GetLocalTime(&now);
      char date[32] = {0};
      DateString(date, now, 4);
      SetDlgItemTextA(dialog, kCommonDate, date);
      // Reading the date back from the control cuts it to the 16-byte field, at most 15
      // characters, whatever the length of the formatted text.
      GetDlgItemTextA(dialog, kCommonDate, e.CommonDate, sizeof e.CommonDate);
      return TRUE;
    }
    case kCommonKindSwitch:
      e.IsCommonKind = e.IsCommonKind ? 0 : 1;
      ShowCommon(dialog);
      ShowRows(dialog);
      return TRUE;
    case kCommonTypeSwitch:
      e.IsCommonType = e.IsCommonType ? 0 : 1;
      ShowCommon(dialog);
      ShowRows(dialog);
      return TRUE;
    case kCommonKindText:
      if ((code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && !g_showing) {
        ComboText(dialog, id, code, e.CommonKind, sizeof e.CommonKind);
        // Only the rows are redrawn. ShowCommon would rewrite the box the user is typing in.
        ShowRows(dialog);
      }
      return TRUE;
    case kCommonTypeText:
      if ((code == CBN_EDITCHANGE || code == CBN_SELCHANGE) && !g_showing) {
        ComboText(dialog, id, code, e.CommonType, sizeof e.CommonType);
        ShowRows(dialog);
      }
      return TRUE;
    case kKindHistoryDelete:
    case kKindHistoryAdd:
      ChangeHistory(dialog, kCommonKindText, kKindHistorySection, id == kKindHistoryAdd);
      return TRUE;
    case kTypeHistoryDelete:
    case kTypeHistoryAdd:
      ChangeHistory(dialog, kCommonTypeText, kTypeHistorySection, id == kTypeHistoryAdd);
      return TRUE;
    case kDeleteAll:
      e.DeleteAllChange = e.DeleteAllChange ? 0 : 1;
      // Switching one deletion choice on clears the other, and both may be off. With
      // DeleteLastChange set, a first click here gives 1 and 0, a second click 0 and 0.
      if (e.DeleteAllChange) e.DeleteLastChange = 0;
      ShowCommon(dialog);
      return TRUE;
    case kDeleteLast:
      e.DeleteLastChange = e.DeleteLastChange ? 0 : 1;
      if (e.DeleteLastChange) e.DeleteAllChange = 0;
      ShowCommon(dialog);
      return TRUE;
    default:
      return RowCommand(dialog, id, code);
  }
}

DWORD WINAPI PlanNumberingThread(LPVOID) {
  NumberingState& n = Numbering();
  // The handle is read once, so the end message goes to the window that this run began with.
  HWND progress = n.ListProgressWindow;
  RunPlanNumbering(progress);
  // The busy flag must fall before the end message is posted. In the other order the window could
  // handle the message while still busy, refuse to close, and get no further message to close it.
  n.RegistryWorkerBusy = 0;
  n.RegistryStop = 1;
  if (progress) PostMessageA(progress, WM_COMMAND, kWorkerEnded, 0);
  return 0;
}

}  // namespace

void StartPlanNumberingThread(HWND progress) {
  NumberingState& n = Numbering();
  // Releases the handle left by an earlier run. Closing a handle does not stop its thread.
  if (n.thread) CloseHandle(n.thread);
  n.thread = nullptr;
  if (!common::StartBelowNormalThread(PlanNumberingThread, nullptr, &n.RegistryWorkerBusy, &n.thread)) {
    // Nothing is numbered; the window closes.
    n.RegistryWorkerBusy = 0;
    // The busy flag is already 0, so the window's cancel branch closes it at once.
    PostMessageA(progress, WM_COMMAND, IDCANCEL, 0);
  }
}

INT_PTR CALLBACK PlanNumberingProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  NumberingState& n = Numbering();
  switch (message) {
    case WM_INITDIALOG:
      n.ListProgressWindow = dialog;
      // The previous worker leaves this flag at 1, and a run started without clearing it would
      // stop straight away.
      n.RegistryStop = 0;
      // Set before the worker exists. A cancel that arrives ahead of kStartWorker then only raises
      // the stop flag, and the window stays until the worker has started and ended.
      n.RegistryWorkerBusy = 1;
      // Posted rather than called, so the worker starts only after the dialog's initialization has
      // returned.
      PostMessageA(dialog, WM_COMMAND, kStartWorker, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartWorker:
          StartPlanNumberingThread(dialog);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          // Cancel is a request while the worker runs: the flag is raised and the window stays
          // open. The worker's end message comes back through this branch with the busy flag at 0,
          // and only then is the handle released and the window closed.
          n.RegistryStop = 1;
          if (!n.RegistryWorkerBusy) {
            n.ListProgressWindow = nullptr;
            if (n.thread) CloseHandle(n.thread);
            n.thread = nullptr;
            EndDialog(dialog, 1);
          }
          return TRUE;
        case kWorkerEnded:
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK PlanNumberingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The tips see every message first, and one they take does not reach the switch.
  if (DialogTipMessage(g_numberingTips, dialog, message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitNumberingDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return NumberingCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP:
      OpenSelectionHelp(209);  // the carrying module's help file
      return TRUE;
    default:
      return FALSE;
  }
}

int PlanNumberingCommand(HWND parent, int openField) {
  Numbering().PlanNumberingOpenField = openField;
  const ProjectSettingsRecord* settings = common::Module().settings;
  const char* name = settings && settings->current_field == 255 ? "PlanRootBox" : "PlanNumberBox";
  // Only OK ends the dialog with 1. Save-only and cancel give 0, and a dialog that cannot be
  // created gives -1, which also becomes 0 here.
  return DialogBoxParamA(common::Module().resources, name, parent, PlanNumberingDlgProc, 0) == 1 ? 1 : 0;
}

}  // namespace plannumbering
