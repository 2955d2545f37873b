#include "batch/batch_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "batch/batch_run.h"
#include "batch/dxf_batch_names.h"
#include "common/pages/page_runs.h"
#include "core/docuvane_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/pageoutput/print_job.h"

namespace docuvane {

namespace {

constexpr int kStartWorker = 21001;
constexpr int kWorkerEnded = 21002;

// ---- The progress dialog ----

void PlaceProgressDialog(HWND dialog) {
  const PrintStateRecord& p = State().print;
  POINT at{p.ProgressLeft, p.ProgressTop};
  ClientToScreen(MainWindow(), &at);
  RECT r{};
  GetWindowRect(dialog, &r);
  MoveWindow(dialog, at.x, at.y, r.right - r.left, r.bottom - r.top, TRUE);
}

void RememberProgressPlace(HWND dialog) {
  RECT r{};
  GetWindowRect(dialog, &r);
  POINT at{r.left, r.top};
  ScreenToClient(MainWindow(), &at);
  PrintStateRecord& p = State().print;
  if (p.ProgressLeft == at.x && p.ProgressTop == at.y) return;
  p.ProgressLeft = at.x;
  p.ProgressTop = at.y;
  p.ChangeMark = kRecordChanged;
}

LPTHREAD_START_ROUTINE g_worker = BatchOutputThread;  // the body the open progress dialog starts

void StartWorker() { StartModuleWorkerThread(g_worker); }

// ---- The DXF settings dialog ----

constexpr int kFolderPreview = 32101, kChooseFolder = 32102, kProjectFolder = 32103, kFieldWord = 32104,
              kFieldPreview = 32105, kFieldMode0 = 32106, kPlanMode0 = 32119, kPlaceMode0 = 32122,
              kPlanEdit0 = 32211, kPlanSample0 = 32311, kWidths = 1004, kRelease = 1006;

std::string FolderPreview(const DxfBatchSettings& s) {
  std::string text = s.sDXFPath;
  if (s.bProjetName) text += std::string(CurrentProjectName()) + "\\";
  return text;
}

std::string FieldPreview(const DxfBatchSettings& s, const DxfBatchNames& names) {
  std::string text = "...\\";
  if (s.bProjetName) text += std::string(CurrentProjectName()) + "\\";
  if (s.bFieldMod == 2) return text + "AE.01";
  return text + (s.bFieldMod == 1 ? s.sDXFField : names.fieldWord) + "__1";
}

void ShowPreviews(HWND dialog) {
  const DxfBatchNames& names = DxfNames();
  SetDlgItemTextA(dialog, kFolderPreview, FolderPreview(names.settings).c_str());
  SetDlgItemTextA(dialog, kFieldPreview, FieldPreview(names.settings, names).c_str());
}

void ShowPlanSamples(HWND dialog) {
  const DxfBatchNames& names = DxfNames();
  const DxfBatchSettings& s = names.settings;
  static const char* const kPlace[] = {"=AE.01+NE", "-AE.01-NE", "-iii"};
  for (int k = 0; k < 8; ++k) {
    std::string name;
    if (s.bPlanMod == 2) name = s.sDXFPlan[k];
    else if (s.bPlanMod == 1) name = "ABC.00" + std::to_string(k);
    else name = names.planNames[k];
    SetDlgItemTextA(dialog, kPlanEdit0 + k, name.c_str());
    EnableWindow(GetDlgItem(dialog, kPlanEdit0 + k), s.bPlanMod == 2);
    std::string sample = name;
    if (s.bPlanMod != 1 && (k == 2 || k == 3)) sample += kPlace[s.bPlaceMod < 0 || s.bPlaceMod > 2 ? 0 : s.bPlaceMod];
    if (s.bPlanMod != 1 && k == 5) sample += "-iii";
    SetDlgItemTextA(dialog, kPlanSample0 + k, (sample + "-nnn.Dxf").c_str());
  }
  for (int i = 0; i < 3; ++i) {
    EnableWindow(GetDlgItem(dialog, kPlaceMode0 + i), s.bPlanMod != 1);
    CheckDlgButton(dialog, kPlaceMode0 + i, s.bPlanMod != 1 && s.bPlaceMod == i ? BST_CHECKED : BST_UNCHECKED);
  }
}

void ShowSwitches(HWND dialog) {
  const DxfBatchSettings& s = DxfNames().settings;
  CheckDlgButton(dialog, kProjectFolder, s.bProjetName ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, kFieldMode0, kFieldMode0 + 2, kFieldMode0 + (s.bFieldMod < 0 || s.bFieldMod > 2 ? 0 : s.bFieldMod));
  CheckRadioButton(dialog, kPlanMode0, kPlanMode0 + 2, kPlanMode0 + (s.bPlanMod < 0 || s.bPlanMod > 2 ? 0 : s.bPlanMod));
  EnableWindow(GetDlgItem(dialog, kFieldWord), s.bFieldMod == 1);
}

void ShowFieldWord(HWND dialog) {
  const DxfBatchNames& names = DxfNames();
  const DxfBatchSettings& s = names.settings;
  SetDlgItemTextA(dialog, kFieldWord, s.bFieldMod == 1 ? s.sDXFField : (s.bFieldMod == 2 ? "AE.01" : names.fieldWord));
}

void InitDxfDialog(HWND dialog) {
  SendDlgItemMessageA(dialog, kFieldWord, EM_LIMITTEXT, 16, 0);
  for (int k = 0; k < 8; ++k) SendDlgItemMessageA(dialog, kPlanEdit0 + k, EM_LIMITTEXT, 16, 0);
  ShowFieldWord(dialog);
  ShowPreviews(dialog);
  CheckDlgButton(dialog, kWidths, pageoutput::Dxf().DxfWithWidths ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {2000, 2001}) {
    char text[64] = {0};
    LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
    const LRESULT at = SendDlgItemMessageA(dialog, kRelease, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendDlgItemMessageA(dialog, kRelease, CB_SETITEMDATA, static_cast<WPARAM>(at), id);
  }
  SendDlgItemMessageA(dialog, kRelease, CB_SETCURSEL, 1, 0);
  ShowSwitches(dialog);
  ShowPlanSamples(dialog);
}

void ChooseFolder(HWND dialog) {
  static char filter[128], title[128], label[128], okText[64];
  if (!filter[0]) {
    LoadStringA(Resources(), 501, filter, sizeof filter);
    LoadStringA(Resources(), 502, title, sizeof title);
    LoadStringA(Resources(), 503, label, sizeof label);
    VrSysString(1832, okText, sizeof okText);
  }
  DxfBatchSettings& s = DxfNames().settings;
  char file[MAX_PATH] = {0};
  strncpy(file, label, sizeof file - 1);
  char folder[MAX_PATH] = {0};
  strncpy(folder, s.sDXFPath, sizeof folder - 1);
  if (!ShowOpenFileDialog(dialog, file, folder, MAX_PATH, filter, 1, "", title, okText)) return;
  std::string chosen = folder;
  if (!chosen.empty() && chosen.back() != '\\') chosen += '\\';
  if (chosen.size() >= sizeof s.sDXFPath) return;  // a folder the setting cannot hold is not taken
  memcpy(s.sDXFPath, chosen.c_str(), chosen.size() + 1);
  ShowPreviews(dialog);
}

INT_PTR DxfCommand(HWND dialog, int id, int code) {
  DxfBatchSettings& s = DxfNames().settings;
  switch (id) {
    case IDOK: {
      const LRESULT at = SendDlgItemMessageA(dialog, kRelease, CB_GETCURSEL, 0, 0);
      const LRESULT data = at < 0 ? 2000 : SendDlgItemMessageA(dialog, kRelease, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
      pageoutput::Dxf().DxfR14 = data == 2001 ? 1 : 0;
      SaveDxfBatchSettings();
      EndDialog(dialog, 1);
      return TRUE;
    }
    case 101:
      SaveDxfBatchSettings();
      EndDialog(dialog, 0);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case kProjectFolder:
      s.bProjetName = s.bProjetName ? 0 : 1;
      ShowSwitches(dialog);
      ShowPreviews(dialog);
      return TRUE;
    case kFieldMode0:
    case kFieldMode0 + 1:
    case kFieldMode0 + 2:
      s.bFieldMod = id - kFieldMode0;
      ShowSwitches(dialog);
      ShowFieldWord(dialog);
      ShowPreviews(dialog);
      return TRUE;
    case kFieldWord:
      if (code == EN_CHANGE && s.bFieldMod == 1) {
        GetDlgItemTextA(dialog, kFieldWord, s.sDXFField, sizeof s.sDXFField);
        ShowPreviews(dialog);
      }
      return TRUE;
    case kPlanMode0:
    case kPlanMode0 + 1:
    case kPlanMode0 + 2:
      s.bPlanMod = id - kPlanMode0;
      ShowSwitches(dialog);
      ShowPlanSamples(dialog);
      return TRUE;
    case kPlaceMode0:
    case kPlaceMode0 + 1:
    case kPlaceMode0 + 2:
      s.bPlaceMod = id - kPlaceMode0;
      ShowPlanSamples(dialog);
      return TRUE;
    case kWidths:
      pageoutput::Dxf().DxfWithWidths = pageoutput::Dxf().DxfWithWidths ? 0 : 1;
      return TRUE;
    case kChooseFolder:
      ChooseFolder(dialog);
      return TRUE;
    case 2082:
      dialogmodule::OpenModuleHelpTopic(205);
      return TRUE;
    default:
      if (id >= kPlanEdit0 && id < kPlanEdit0 + 8 && code == EN_CHANGE && s.bPlanMod == 2) {
        GetDlgItemTextA(dialog, id, s.sDXFPlan[id - kPlanEdit0], sizeof s.sDXFPlan[0]);
        ShowPlanSamples(dialog);
      }
      return TRUE;
  }
}

void OpenProgressDialog(HWND owner, const char* name) {
  RunBatchProgressDialog(owner, name, BatchOutputThread);
}

}  // namespace

void RunBatchProgressDialog(HWND owner, const char* name, LPTHREAD_START_ROUTINE worker) {
  g_worker = worker;
  DialogBoxParamA(Resources(), name, MainWindow() ? MainWindow() : owner, BatchProgressDlgProc, 0);
  g_worker = BatchOutputThread;
}

DWORD WINAPI BatchOutputThread(LPVOID) {
  HWND progress = BatchProgressWindow();
  RunBatchOutput(State().dialog ? State().dialog : MainWindow());
  if (progress) PostMessageA(progress, WM_COMMAND, kWorkerEnded, 0);
  return 0;
}

INT_PTR CALLBACK BatchProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DocuvaneState& s = State();
  switch (message) {
    case WM_INITDIALOG:
      if (s.dialog) ShowWindow(s.dialog, SW_HIDE);
      SetBatchProgressWindow(dialog);
      pageoutput::Output().cancelWindow = dialog;
      PlaceProgressDialog(dialog);
      SendDlgItemMessageA(dialog, kProgressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 1000));
      SendDlgItemMessageA(dialog, kProgressBar, PBM_SETSTEP, 1, 0);
      BatchRun().BatchCancel = 0;
      // The run's progress-text switch, for the dialogs that carry its check box.
      if (Ond* ond = TheOnd())
        CheckDlgButton(dialog, common::kProgressTextsBox, ond->progress_texts_on ? BST_CHECKED : BST_UNCHECKED);
      s.ModuleWorkerBusy = 1;
      PostMessageA(dialog, WM_COMMAND, kStartWorker, 0);
      return TRUE;
    case WM_MOVE:
      RememberProgressPlace(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartWorker:
          StartWorker();
          return TRUE;
        case IDCANCEL:
          BatchRun().BatchCancel = 1;
          pageoutput::Output().PrintAbortFlag = 1;
          if (!s.ModuleWorkerBusy) {
            if (s.dialog) ShowWindow(s.dialog, SW_SHOW);
            SetBatchProgressWindow(nullptr);
            pageoutput::Output().cancelWindow = nullptr;
            EndDialog(dialog, 1);
          }
          return TRUE;
        case kWorkerEnded:
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          return TRUE;
        case common::kProgressTextsBox:
          if (Ond* ond = TheOnd())
            ond->progress_texts_on = IsDlgButtonChecked(dialog, common::kProgressTextsBox) == BST_CHECKED ? 1 : 0;
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DxfFileMadeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitDxfDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return DxfCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(205);
      return TRUE;
    default:
      return FALSE;
  }
}

void StartBatchPrint(HWND owner) {
  if (State().ModuleWorkerBusy) {
    MessageBeep(MB_OK);
    return;
  }
  BatchRun().BatchDxfMode = 0;
  OpenProgressDialog(owner, "NyomtatasBox");
}

void StartBatchDxf(HWND owner) {
  if (State().ModuleWorkerBusy) {
    MessageBeep(MB_OK);
    return;
  }
  LoadDxfBatchSettings();
  if (DialogBoxParamA(Resources(), "DXFFileMadeBox", owner, DxfFileMadeDlgProc, 0) != 1) return;
  BatchRun().BatchDxfMode = 1;
  if (State().ModuleWorkerBusy) {
    MessageBeep(MB_OK);
    return;
  }
  const DxfBatchSettings& s = DxfNames().settings;
  if (s.bProjetName) {
    const std::string folder = std::string(s.sDXFPath) + PlainNamePart(CurrentProjectName());
    if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      StrovanBoxQuestion(owner, Resources(), 74, folder.c_str(), kStopIcon, 0);
      return;
    }
  }
  OpenProgressDialog(owner, "DXFFilesBox");
}

}  // namespace docuvane
