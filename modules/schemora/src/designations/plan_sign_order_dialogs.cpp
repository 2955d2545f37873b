#include "designations/plan_sign_order_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "libs/devicedialogs/plan_sign_list.h"
#include "designations/plan_sign_order.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

constexpr int kStatus = 1670, kCounter = 32121, kPreview = 32119, kDeviceListControl = 10408;
constexpr int kHorizontalNo = 32102, kHorizontalYes = 32103, kPictureNo = 10327, kPictureYes = 10329;
constexpr int kPlaceRepeat = 32101, kQuestion = 32105, kFirstSymbol = 32106;
constexpr int kPageInSign = 32111, kIsPrefix = 32112, kPrefix = 32113, kIsSufix = 32114, kSufix = 32115;
constexpr int kAfterClassYes = 32116, kAfterClassNo = 32117;
constexpr int kSaveAndClose = 7, kHelpTopic = 278;

struct OrderDialog {
  int all = 0;          // "AllPlanSignOrderBox"
  int renumbered = 0;   // a run changed something
  bool stopped = false;  // the last run was stopped: its status line shows in red
  HBITMAP bitmaps[4] = {};
};
OrderDialog& O() {
  static OrderDialog o;
  return o;
}

PlanSignOrderSettings& W() { return WorkingPlanSignOrder(); }

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

void ShowHelp(HWND dialog) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Logical", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
}

void ShowPreview(HWND dialog) {
  char text[17];
  PlanSignOrderPreview(text);
  SetDlgItemTextA(dialog, kPreview, text);
}

void RefreshOptions(HWND dialog) {
  const PlanSignOrderSettings& s = W();
  Check(dialog, kIsPrefix, s.isPrefix);
  Check(dialog, kIsSufix, s.isSufix);
  Check(dialog, kPageInSign, s.pageInSign);
  Enable(dialog, kPrefix, s.isPrefix);
  Enable(dialog, kSufix, s.isSufix);
  Check(dialog, kAfterClassYes, s.afterClass);
  Check(dialog, kAfterClassNo, !s.afterClass);
  Enable(dialog, kAfterClassYes, s.pageInSign);
  Enable(dialog, kAfterClassNo, s.pageInSign);
  ShowPreview(dialog);
}

// The direction: the pushed picture button shows its highlighted bitmap.
void ShowDirection(HWND dialog) {
  const int h = W().horizontal;
  Check(dialog, kHorizontalYes, h);
  Check(dialog, kHorizontalNo, !h);
  const OrderDialog& o = O();
  SendDlgItemMessageA(dialog, kPictureNo, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(o.bitmaps[h ? 1 : 3]));
  SendDlgItemMessageA(dialog, kPictureYes, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(o.bitmaps[h ? 2 : 0]));
}

void ShowAll(HWND dialog) {
  const PlanSignOrderSettings& s = W();
  Check(dialog, kPlaceRepeat, !s.placeRepeat);
  Check(dialog, kQuestion, !s.questionIs);
  Check(dialog, kFirstSymbol, !s.firstSymbol);
  ShowDirection(dialog);
  RefreshOptions(dialog);
}

ListControlDesc& OrderListDesc() {
  static ListControlDesc desc = DeviceListDescriptor("PlanSignListL");
  return desc;
}
int32_t* DefaultWidths() {
  static int32_t widths[kListMaxColumns] = {};
  static bool taken = false;
  if (!taken) {
    taken = true;
    memcpy(widths, OrderListDesc().saved_widths, sizeof widths);
  }
  return widths;
}

// A static drawn in red, on white or on the button face.
INT_PTR RedStatic(WPARAM dc, bool onWhite) {
  HDC hdc = reinterpret_cast<HDC>(dc);
  SetTextColor(hdc, RGB(255, 0, 0));
  SetBkColor(hdc, onWhite ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<INT_PTR>(onWhite ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                           : GetSysColorBrush(COLOR_BTNFACE));
}
int ControlId(LPARAM control) { return GetDlgCtrlID(reinterpret_cast<HWND>(control)); }

INT_PTR CALLBACK QuestionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      return ControlId(lParam) == 32101 ? RedStatic(wParam, false) : FALSE;
    case WM_INITDIALOG:
      DialogBoxKozepre(GetParent(dialog), dialog);
      Check(dialog, kFirstSymbol, !W().questionIs);
      return TRUE;
    case WM_HELP:
      ShowHelp(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kFirstSymbol:
          W().questionIs = !W().questionIs;
          Check(dialog, kFirstSymbol, !W().questionIs);
          return TRUE;
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
        case kSaveAndClose:
          EndDialog(dialog, 0);
          return TRUE;
        case 2082:
          ShowHelp(dialog);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

void Run(HWND dialog) {
  if (!W().questionIs) {
    const INT_PTR go = DialogBoxParamA(Resources(), "PlanSignOrderQuestionBox", dialog, QuestionProc, 0);
    Check(dialog, kQuestion, !W().questionIs);
    if (go != 1) return;
  }
  if (DropEmptyPlanSignAffixes(W())) RefreshOptions(dialog);
  O().stopped = false;
  StartPlanSignRun(dialog);
  Enable(dialog, kCounter, true);
  Enable(dialog, kStatus, true);
  char caption[64] = "Le\xe1ll\xedt\xe1s";
  VrSysString(481, caption, sizeof caption);
  SetDlgItemTextA(dialog, IDCANCEL, caption);
  Enable(dialog, IDOK, false);
  Enable(dialog, kSaveAndClose, false);
  const DeviceDialogState& d = DeviceDialog();
  const PlanSignOrderSettings s = W();
  const int changed = O().all ? RenumberAllPlanSigns(dialog, d.codeElement, s.placeRepeat, s.firstSymbol, s.horizontal)
                              : RenumberPlanSign(dialog, d.codeElement, d.designationCode, s.placeRepeat,
                                                 s.firstSymbol, s.horizontal);
  PlanSignRun& r = CurrentPlanSignRun();
  r.running = 0;
  Enable(dialog, kSaveAndClose, true);
  SetDlgItemTextA(dialog, IDCANCEL, "Eldob");
  if (PlanSignRunStopped()) {
    O().stopped = true;
    InvalidateRect(GetDlgItem(dialog, kStatus), nullptr, TRUE);
    SetDlgItemTextA(dialog, kStatus, "A folyamatot a felhaszn\xe1l\xf3 megszak\xedtotta!!!");
    Enable(dialog, IDOK, true);
  } else {
    Enable(dialog, IDCANCEL, false);
    char text[160];
    int n = snprintf(text, sizeof text, " .... elv\xe9gezve. %i k\xe9sz\xfcl\xe9kb\xf5l %i tervjel m\xf3" "dosult.",
                     r.devices, r.changed);
    if (r.deviations > 0) snprintf(text + n, sizeof text - n, " (Elt\xe9rt:%i.)", r.deviations);
    SetDlgItemTextA(dialog, kStatus, text);
  }
  // A stopped run answers 0, but the designations it gave before the stop are on the records:
  // the lists are refilled for them as after a whole run.
  if (changed || (PlanSignRunStopped() && r.changed > 0)) {
    O().renumbered = 1;
    if (!O().all) ShowPlanSignDevices(dialog);
    if (r.redraw) WindowRedraw();
  }
}

INT_PTR CALLBACK OrderProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  PlanSignOrderSettings& s = W();
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      // The preview red on white, its label red on the face, the status line red once stopped.
      const int id = ControlId(lParam);
      if (id == kPreview) return RedStatic(wParam, true);
      if (id == 32104) return RedStatic(wParam, false);
      if (id == kStatus && O().stopped) return RedStatic(wParam, true);
      return FALSE;
    }
    case WM_INITDIALOG:
      O().stopped = false;
      Enable(dialog, kCounter, false);
      Enable(dialog, kStatus, false);
      SendDlgItemMessageA(dialog, kPrefix, EM_LIMITTEXT, 3, 0);
      SendDlgItemMessageA(dialog, kSufix, EM_LIMITTEXT, 3, 0);
      SetDlgItemTextA(dialog, kPrefix, s.prefix);
      SetDlgItemTextA(dialog, kSufix, s.sufix);
      ShowAll(dialog);
      if (!O().all) {
        DefaultWidths();
        SetDlgSysMenu(dialog);
        InitListControlColumns(dialog, Resources(), &OrderListDesc(), kUserListIni);
        ShowPlanSignDevices(dialog);
      }
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006 && !O().all) {
        SetListControlColumnWidths(GetDlgItem(dialog, kDeviceListControl), OrderListDesc(), DefaultWidths());
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      ShowHelp(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          Run(dialog);
          return TRUE;
        case IDCANCEL:
          if (CurrentPlanSignRun().running) {
            StopPlanSignRun();
            return TRUE;
          }
          break;
        case kSaveAndClose:
          if (DropEmptyPlanSignAffixes(s)) RefreshOptions(dialog);
          SavePlanSignOrderSettings();
          break;
        case 2082:
          ShowHelp(dialog);
          return TRUE;
        case kPictureNo:
        case kHorizontalNo:
          s.horizontal = 0;
          ShowDirection(dialog);
          return TRUE;
        case kPictureYes:
        case kHorizontalYes:
          s.horizontal = 1;
          ShowDirection(dialog);
          return TRUE;
        case kPlaceRepeat:
          s.placeRepeat = !s.placeRepeat;
          Check(dialog, id, !s.placeRepeat);
          return TRUE;
        case kQuestion:
          s.questionIs = !s.questionIs;
          Check(dialog, id, !s.questionIs);
          return TRUE;
        case kFirstSymbol:
          s.firstSymbol = !s.firstSymbol;
          Check(dialog, id, !s.firstSymbol);
          return TRUE;
        case kPageInSign:
          s.pageInSign = !s.pageInSign;
          RefreshOptions(dialog);
          return TRUE;
        case kIsPrefix:
          s.isPrefix = !s.isPrefix;
          RefreshOptions(dialog);
          return TRUE;
        case kIsSufix:
          s.isSufix = !s.isSufix;
          RefreshOptions(dialog);
          return TRUE;
        case kAfterClassYes:
        case kAfterClassNo:
          s.afterClass = id == kAfterClassYes;
          RefreshOptions(dialog);
          return TRUE;
        case kPrefix:
        case kSufix:
          if (HIWORD(wParam) == EN_CHANGE && (id == kPrefix ? s.isPrefix : s.isSufix)) {
            char text[4] = {};
            GetDlgItemTextA(dialog, id, text, sizeof text);
            char* target = id == kPrefix ? s.prefix : s.sufix;
            if (strcmp(text, target) != 0) {
              memcpy(target, text, sizeof text);
              ShowPreview(dialog);
            }
          }
          return TRUE;
        default:
          return FALSE;
      }
      if (!O().all) {
        HWND list = GetDlgItem(dialog, kDeviceListControl);
        CloseListControl(&list, &OrderListDesc(), kUserListIni);
      }
      EndDialog(dialog, id == kSaveAndClose ? 1 : 0);
      return TRUE;
    }
  }
  return FALSE;
}

int ShowOrderDialog(HWND owner, int all) {
  static const char* const names[4] = {"DeviceAreaHorN", "DeviceAreaVerN", "DeviceAreaHorNh", "DeviceAreaVerNh"};
  OrderDialog& o = O();
  for (int i = 0; i < 4; ++i) o.bitmaps[i] = LoadBitmapA(Resources(), names[i]);
  LoadPlanSignOrderSettings();
  o.all = all;
  o.renumbered = 0;
  DialogBoxParamA(Resources(), all ? "AllPlanSignOrderBox" : "PlanSignOrderBox", owner, OrderProc, 0);
  for (HBITMAP& b : o.bitmaps) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
  if (o.renumbered && owner) ShowPlanSignDevices(owner);
  return o.renumbered;
}

}  // namespace

void PlanSignOrderPreview(char out[17]) { FormatOrderedDesignation("SR", 12, 24, out); }

int ShowPlanSignOrderBox(HWND owner) { return ShowOrderDialog(owner, 0); }
int ShowAllPlanSignOrderBox(HWND owner) { return ShowOrderDialog(owner, 1); }

}  // namespace schemora
