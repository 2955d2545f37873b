// The target of a whole-device or sub-device move: "SubDevicePartMovePart" (see part_move.h).
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "common/base/combo_history.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "box_device_dialog.h"
#include "libs/devicedialogs/designation_groups.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "part_move.h"
#include "structure_previews.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "panel_position_dialog.h"

namespace schemora {

namespace {

constexpr int kCodeButton = 1511, kNumberButton = 10404, kPlanCodes = 10402;
constexpr int kDeviceList = 10408, kNameCombo = 10409, kStateCombo = 10410;
constexpr int kCableable = 10406, kTerminalType = 1108, kOptions = 1501, kPanelButton = 1503;
constexpr int kDeleteOption = 1615, kPrefixEdit = 1614, kWholePreview = 1621, kAppendPreview = 1622;
constexpr int kTargetMaker = 4103, kSourceMaker = 4108, kTargetLogo = 4104, kSourceLogo = 4109;
constexpr int kHistoryAdd = 2071, kHistoryDelete = 2072, kHelpButton = 2082, kHelpTopic = 247;
constexpr int kTooManyParts = 290, kPrefixUsed = 458;
constexpr int kResetColumns = 1006;
constexpr int kMakerKind = 5;
constexpr int kNameChars = 30;
const char kHistoryFile[] = "TerminalsName.Ini";
const char kHistorySection[] = "AparatNames";
const char* const kStates[5] = {"\xdaj berendez\xe9s...", "Megl\xe9v\xf5 berendez\xe9s...",
                                "Felhaszn\xe1lt berendez\xe9s...", "Bontand\xf3 berendez\xe9s...",
                                "Cser\xe9lend\xf5 berendez\xe9s..."};

struct TargetDialog {
  int savedDelete = 0;
  HWND list = nullptr;
  int32_t defaultWidths[kListMaxColumns] = {};
  bool widthsKept = false;
};
TargetDialog& T() {
  static TargetDialog dialog;
  return dialog;
}
ListControlDesc& ListDesc() {
  static ListControlDesc desc = DeviceListDescriptor("AparatList");
  return desc;
}

int MoveMode() {
  const MoveSource* source = CurrentMoveSource();
  return source ? source->mode : 0;
}

ManufacturerRef MakerOf(const char* source33) {
  ManufacturerRef maker{};
  memcpy(&maker, source33, sizeof maker);
  return maker;
}

// The source's maker identity and type: its sub-device's in mode 2, else the device's own.
bool SourceMaker(ManufacturerRef* maker, int* type) {
  const MoveSource* source = CurrentMoveSource();
  if (!source) return false;
  const DeviceWorkRecord& r = source->record;
  if (source->mode >= 2) {
    if (source->subDevice < 0 || source->subDevice >= DEVICE_SUB_DEVICES) return false;
    *maker = MakerOf(r.subTypeSources[source->subDevice]);
    *type = r.subTypeReferences[source->subDevice];
    return true;
  }
  *maker = MakerOf(r.typeSource);
  *type = r.typeReference;
  return true;
}

void ShowPrefix(HWND dialog) {
  const MoveSource* source = CurrentMoveSource();
  SetDlgItemTextA(dialog, kPrefixEdit, source ? source->prefix : "");
}

void ReadPrefix(HWND dialog) {
  MoveSource* source = CurrentMoveSource();
  if (!source) return;
  char text[8] = {};
  GetDlgItemTextA(dialog, kPrefixEdit, text, 7);
  memset(source->prefix, 0, sizeof source->prefix);
  memcpy(source->prefix, text, strnlen(text, 6));
}

// The target as the designation now names it: a stored device read, a new one reset.
void Refresh(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  const BoxDesignationServices& services = BoxDesignation();
  if (services.loadDevice) {
    if (d.device <= 0) ResetDeviceWorkRecords(1, 1, 1);
    services.loadDevice(dialog, 1, 0, 0, 0);
  }
  DeviceWorkRecord& w = common::CurrentDevice();
  if (UsedSubDeviceSlots(w) == 0) {
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
  }
  SetDlgItemTextA(dialog, kNameCombo, d.name);
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, d.state >= 0 && d.state <= 4 ? d.state : 0, 0);
  CheckDlgButton(dialog, kDeleteOption, PartMoveSettings().deleteMoved ? BST_CHECKED : BST_UNCHECKED);
  InvalidateRect(GetDlgItem(dialog, kTargetLogo), nullptr, TRUE);
}

void InitDialog(HWND dialog) {
  TargetDialog& t = T();
  if (!t.widthsKept) {
    memcpy(t.defaultWidths, ListDesc().saved_widths, sizeof t.defaultWidths);
    t.widthsKept = true;
  }
  SetDlgSysMenu(dialog);
  t.savedDelete = PartMoveSettings().deleteMoved;
  for (const char* s : kStates) SendDlgItemMessageA(dialog, kStateCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
  SendDlgItemMessageA(dialog, kPrefixEdit, EM_LIMITTEXT, 6, 0);
  t.list = InitListControlColumns(dialog, Resources(), &ListDesc(), kUserListIni);
  const BoxDesignationServices& services = BoxDesignation();
  if (services.fillTypeCodes && services.fillPlanCodes && services.showChain) {
    static uint8_t codes[50] = {};
    services.fillTypeCodes(dialog, codes);
    services.fillPlanCodes(dialog);
    services.showChain(dialog);
  }
  ShowPrefix(dialog);
  EnableWindow(GetDlgItem(dialog, kDeleteOption), MoveMode() >= 2);
  Refresh(dialog);
}

void EnterDesignation(HWND dialog, int id) {
  const BoxDesignationServices& services = BoxDesignation();
  int (*enter)(HWND, int) = id == kCodeButton ? services.enterCode : services.enterNumber;
  if (enter && enter(dialog, id)) Refresh(dialog);
}

void PlanCodeChosen(HWND dialog) {
  const int index = static_cast<int>(SendDlgItemMessageA(dialog, kPlanCodes, LB_GETCURSEL, 0, 0));
  const common::DeviceModelState& m = common::Devices();
  const BoxDesignationServices& services = BoxDesignation();
  if (index < 0 || index >= m.codeCount || !services.showChain) {
    MessageBeep(0);
    return;
  }
  DeviceDialogState& d = DeviceDialog();
  memset(d.designationCode, 0, sizeof d.designationCode);
  memcpy(d.designationCode, m.codes[index].code, strnlen(m.codes[index].code, 3));
  services.showChain(dialog);
  Refresh(dialog);
}

void ListedDeviceChosen(HWND dialog, LPARAM row) {
  const BoxDesignationServices& services = BoxDesignation();
  if (!services.takeListedEntry || !services.takeListedEntry(static_cast<int>(row))) {
    MessageBeep(0);
    return;
  }
  Refresh(dialog);
}

void EndCancelled(HWND dialog) {
  PartMoveSettings().deleteMoved = T().savedDelete;
  EndDialog(dialog, 0);
}

// OK: a new device ends at once; an existing one must take the source and its prefix.
void Confirm(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  char name[kNameChars + 2] = {};
  GetDlgItemTextA(dialog, kNameCombo, name, kNameChars + 1);
  memset(d.name, 0, sizeof d.name);
  memcpy(d.name, name, std::min(strlen(name), sizeof d.name - 1));
  if (MoveMode() < 1 || d.device < 1) {
    EndDialog(dialog, 1);
    return;
  }
  int slot = 0;
  if (CheckSubDeviceAppendLimits(dialog, &slot)) {
    if (StrovanBoxQuestion(dialog, Resources(), kTooManyParts, "", 16, 1) != IDOK) EndCancelled(dialog);
    return;
  }
  ReadPrefix(dialog);
  const MoveSource* source = CurrentMoveSource();
  if (!source || !IsSubDevicePrefixUsed(source->prefix)) {
    EndDialog(dialog, 1);
    return;
  }
  if (StrovanBoxQuestion(dialog, Resources(), kPrefixUsed, source->prefix, 16, 1) != IDOK) EndCancelled(dialog);
}

void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  switch (id) {
    case IDOK:
      Confirm(dialog);
      break;
    case IDCANCEL:
      EndCancelled(dialog);
      break;
    case kCodeButton:
    case kNumberButton:
      EnterDesignation(dialog, id);
      break;
    case kPlanCodes:
      if (code == LBN_SELCHANGE) PlanCodeChosen(dialog);
      break;
    case kStateCombo:
      if (code == CBN_SELCHANGE) {
        const int state = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
        if (state >= 0 && state <= 4) d.state = state;
      }
      break;
    case kCableable:
      d.cableable = d.cableable ? 0 : 1;
      CheckDlgButton(dialog, kCableable, d.cableable ? BST_CHECKED : BST_UNCHECKED);
      break;
    case kTerminalType:
      d.terminalType = d.terminalType ? 0 : 1;
      CheckDlgButton(dialog, kTerminalType, d.terminalType ? BST_CHECKED : BST_UNCHECKED);
      break;
    case kOptions:
      d.options1501 = (d.options1501 & 1) ? 0 : (d.options1501 | 1);
      CheckDlgButton(dialog, kOptions, (d.options1501 & 1) ? BST_CHECKED : BST_UNCHECKED);
      break;
    case kPanelButton:
      ShowSzerelesSorkapocsKeszBox(dialog);
      break;
    case kDeleteOption:
      if (MoveMode() >= 2) {
        PartMoveSettings().deleteMoved = PartMoveSettings().deleteMoved ? 0 : 1;
        CheckDlgButton(dialog, kDeleteOption, PartMoveSettings().deleteMoved ? BST_CHECKED : BST_UNCHECKED);
      }
      break;
    case kWholePreview:
      ShowDeviceStructureBox(dialog);
      break;
    case kAppendPreview:
      ReadPrefix(dialog);
      ShowDeviceSubPartStructureBox(dialog);
      ShowPrefix(dialog);
      break;
    case kTargetMaker:
      GetQualifiedDataBase_Property(dialog, MakerOf(common::CurrentDevice().typeSource), kMakerKind, 0);
      break;
    case kSourceMaker: {
      ManufacturerRef maker{};
      int type = 0;
      if (SourceMaker(&maker, &type)) GetQualifiedDataBase_Property(dialog, maker, kMakerKind, 0);
      else MessageBeep(0);
      break;
    }
    case kHistoryAdd: {
      int changed = 0;
      AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, 31, &changed);
      break;
    }
    case kHistoryDelete: {
      int changed = 0;
      DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, 31, &changed);
      break;
    }
    case kHelpButton:
      OpenDeviceHelp(dialog, kHelpTopic);
      break;
    default:
      break;
  }
}

}  // namespace

INT_PTR CALLBACK SubDevicePartMovePartProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TargetDialog& t = T();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kDeviceList) || !t.list) return FALSE;
      ListControlNotify(dialog, kDeviceList, n, &ListDesc(), ListedDeviceChosen, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kDeviceList && t.list) {
        DrawListControlItem(item, t.list, &ListDesc(), 1);
      } else if (id == kTargetLogo) {
        const DeviceWorkRecord& w = common::CurrentDevice();
        DrawManufacturerLogoButton(dialog, id, MakerOf(w.typeSource), kMakerKind, w.typeReference);
      } else if (id == kSourceLogo) {
        ManufacturerRef maker{};
        int type = 0;
        if (SourceMaker(&maker, &type)) DrawManufacturerLogoButton(dialog, id, maker, kMakerKind, type);
      }
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xfff0) == kResetColumns || wParam == static_cast<WPARAM>(kResetColumns)) {
        SetListControlColumnWidths(t.list, ListDesc(), t.defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      if (t.list) CloseListControl(&t.list, &ListDesc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

int ShowSubDevicePartMovePart(HWND owner) {
  return DialogBoxParamA(Resources(), "SubDevicePartMovePart", owner, SubDevicePartMovePartProc, 0) == 1 ? 1 : 0;
}

}  // namespace schemora
