// The device modification dialog over a designation code's devices (see plan_device_dialog.h).
#include "plan_device_dialog.h"

#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/designation_rows.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/nominal_data.h"
#include "libs/devicedialogs/plan_sign_list.h"
#include "device_edit_controls.h"
#include "device_parts_append.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "newdevice/new_device_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

const char* const kRowStates[5] = {"", "Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......", "Bontand\xf3........",
                                   "Cser\xe9lend\xf5........"};
const char* const kStateChoices[5] = {"\xdaj berendez\xe9s...", "Megl\xe9v\xf5 berendez\xe9s...",
                                      "Felhaszn\xe1lt berendez\xe9s...", "Bontand\xf3 berendez\xe9s...",
                                      "Cser\xe9lend\xf5 berendez\xe9s..."};

struct DialogState {
  ListControlDesc devices{};
  HWND list = nullptr;
  int32_t defaults[kListMaxColumns] = {};  // the column widths before the first opening
  DeviceEditExtras extras;
};
DialogState& S() {
  static DialogState state;
  return state;
}

constexpr int kDesignationButton = 10404;
constexpr int kRenameHelpTopic = 251;

int Unit() { return common::Stores().fieldUnit; }

int RowCount() { return S().list ? static_cast<int>(ListView_GetItemCount(S().list)) : 0; }

void RefreshRow(int row);
void ShowEditsInRow(HWND dialog);

// A row dropped on another: the current device moves there in its code's group.
void EndRowDrag(HWND dialog) {
  const int target = ListControlDragEnd();
  if (target >= 0) MoveDeviceInGroup(dialog, target);
}

bool RowDragAllowed() {
  const ApplDllVezMu* host = Host();
  return host && host->plan_writable != 0 && RowCount() >= 2;
}

void SetCell(int row, int column, const char* text) {
  if (!S().list || row < 0) return;
  LVITEMA sub{};
  sub.iSubItem = column;
  sub.pszText = const_cast<char*>(text);
  SendMessageA(S().list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
}

std::string Caption(int id) {
  char text[32] = {};
  if (Resources()) LoadStringA(Resources(), id, text, sizeof text);
  return text;
}

// The edited columns of the current row from the working values.
void ShowEditsInRow(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  if (dialog) {
    char name[kEditNameChars + 1] = {};
    GetDlgItemTextA(dialog, kEditNameCombo, name, sizeof name);
    memset(d.name, 0, sizeof d.name);
    memcpy(d.name, name, strnlen(name, kEditNameChars));
  }
  const int row = PlanDevices().currentRow;
  SetCell(row, kPlanNameColumn, d.name);
  SetCell(row, kPlanStateColumn, d.state >= 1 && d.state <= 4 ? kRowStates[d.state] : "");
  SetCell(row, kPlanCableColumn, d.cableable ? Caption(20211).c_str() : "");
  SetCell(row, kPlanStripColumn, d.terminalType ? Caption(20212).c_str() : "");
  if (S().list && row >= 0) ListView_RedrawItems(S().list, row, row);
}

void ReadCodeGroup() {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& m = common::Devices();
  if (d.codeElement > 0 && ReadDeviceGroupItems(Unit(), d.codeElement) >= 0) {
    memcpy(d.deviceList, m.group, sizeof d.deviceList);
    d.deviceListCount = std::min(m.groupCount, DESIGNATION_GROUP_ITEMS);
  } else {
    memset(d.deviceList, 0, sizeof d.deviceList);
    d.deviceListCount = 0;
  }
}

void WriteCodeGroup() {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& m = common::Devices();
  if (d.codeElement < 1) return;
  memcpy(m.group, d.deviceList, sizeof d.deviceList);
  m.groupCount = d.deviceListCount;
  WriteDeviceGroupItems(Unit(), d.codeElement);
}

// Every text of a row from its device (the device in hand with its working nominal choice).
void RefreshRow(int row) {
  const DeviceDialogState& d = DeviceDialog();
  const int entry = row >= 0 && row < DESIGNATION_GROUP_ITEMS ? d.rowSlots[row] : -1;
  if (entry >= 0 && entry < d.deviceListCount) RefreshDevicePlanRow(S().list, row, entry, d.deviceList[entry].device);
}

// The devices of the code in hand listed, the first one current.
void LoadCode(HWND dialog) {
  PlanDeviceSession& s = PlanDevices();
  DeviceDialogState& d = DeviceDialog();
  memset(d.designationCode, 0, sizeof d.designationCode);
  memcpy(d.designationCode, s.code, strnlen(s.code, 3));
  SelectPlanSignCode(dialog);
  ReadCodeGroup();
  s.groupChanged = 0;
  d.currentListEntry = -1;
  FillDeviceListView(dialog);
  S().devices.item_count = RowCount();
  S().devices.current_item = -1;
  s.currentRow = -1;
  d.device = kNoDevice;
  for (int row = 0; row < RowCount() && row < DESIGNATION_GROUP_ITEMS; ++row) RefreshRow(row);
  if (RowCount() > 0) {
    ListControlSetSingleSelection(S().list, &S().devices, 0, 1);
    DevicePlanRowSelected(dialog, 0);
  } else {
    ShowDeviceInEditControls(dialog, -1);
  }
  if (d.codeIndex >= 0) SendDlgItemMessageA(dialog, kPlanCodeList, LB_SETCURSEL, static_cast<WPARAM>(d.codeIndex), 0);
}

// After the code was renamed: the rename read every device of the code into the current device
// and has refilled the lists, so the code in hand takes the new text and the current row's device
// is read and shown again from its record.
void ShowRenamedCode(HWND dialog) {
  PlanDeviceSession& s = PlanDevices();
  DeviceDialogState& d = DeviceDialog();
  memset(s.code, 0, sizeof s.code);
  memcpy(s.code, d.designationCode, strnlen(d.designationCode, 3));
  const int row = s.currentRow;
  S().devices.item_count = RowCount();
  for (int r = 0; r < RowCount() && r < DESIGNATION_GROUP_ITEMS; ++r) RefreshRow(r);
  s.currentRow = -1;
  d.currentListEntry = -1;
  d.device = kNoDevice;
  if (row < 0 || row >= RowCount()) {
    ShowDeviceInEditControls(dialog, -1);
    return;
  }
  ListControlSetSingleSelection(S().list, &S().devices, row, 1);
  DevicePlanRowSelected(dialog, row);
}

// The edits of the current device taken into it (question 127 with ask); 1 when declined.
int TakeEdits(HWND dialog, int ask) { return DeviceDialog().device > 0 ? ApplyDeviceDialogToRecord(dialog, ask) : 0; }

void InitDialog(HWND dialog) {
  DialogState& ds = S();
  PlanDeviceSession& s = PlanDevices();
  if (!ds.devices.column_count) {
    ds.devices = DeviceListDescriptor("DevicePlanList");
    memcpy(ds.defaults, ds.devices.saved_widths, sizeof ds.defaults);
  }
  ds.devices.control_id = kPlanDeviceList;
  SetDlgSysMenu(dialog);
  SetNewHwnd(dialog);
  ReadGroupIndexTable(Unit());
  // The code work record holds the one code in hand; "?" (or none) gives the plan's first code.
  uint8_t* codes = DeviceDialog().entry.symbolCodes;
  memset(codes, 0, sizeof DeviceDialog().entry.symbolCodes);
  const int16_t one = 1;
  memcpy(codes, &one, sizeof one);
  if (s.code[0]) memcpy(codes + 2, s.code, strnlen(s.code, 3));
  else codes[2] = '?';
  FillTypeSignCodeList(dialog, 1);
  memset(s.code, 0, sizeof s.code);
  memcpy(s.code, DeviceDialog().designationCode, strnlen(DeviceDialog().designationCode, 3));
  const common::DeviceModelState& m = common::Devices();
  bool known = false;
  for (int i = 0; i < m.codeCount; ++i) known |= strncmp(m.codes[i].code, s.code, 3) == 0 && s.code[0];
  if (!known) {
    memset(s.code, 0, sizeof s.code);
    if (m.codeCount > 0) memcpy(s.code, m.codes[0].code, 3);
  }
  FillPlanCodeList(dialog);
  ds.list = InitListControlColumns(dialog, Resources(), &ds.devices, kUserListIni);
  InitDeviceEditControls(dialog, &ds.extras);
  LoadCode(dialog);
}

bool GroupQuestionAsked() {
  const Ond* ond = TheOnd();
  return ond && ond->system_state && ond->system_state->confirm_questions != 0;
}

void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  switch (id) {
    case IDOK:
      if (PlanDevices().groupChanged) WriteCodeGroup();
      TakeEdits(dialog, 0);
      EndDialog(dialog, 1);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case kEditHelpButton: OpenDeviceHelp(dialog, kPlanDeviceHelpTopic); return;
    case kPlanCodeList:
      if (code == LBN_SELCHANGE)
        ChoosePlanDeviceCode(dialog, static_cast<int>(SendDlgItemMessageA(dialog, kPlanCodeList, LB_GETCURSEL, 0, 0)));
      return;
    default: break;
  }
  if (HandleDeviceEditCommand(dialog, id, code, d.device > 0, ShowEditsInRow)) return;
  if (d.device < 1) return;
  switch (id) {
    case kEditNominalButton:
      if (SelectDeviceNominalData(dialog) == 1) {
        RefreshRow(PlanDevices().currentRow);
        ShowEditsInRow(dialog);
      }
      return;
    case kEditTypeChange:
      // The devices of this designation code; accepted with the list kept, the change runs after
      // this dialog.
      if (AllDeviceTypeModificDlg(dialog, 3, d.device, -1) == IDOK) {
        PlanDevices().generalChange = TypeChangeListKept() ? 1 : 0;
        EndDialog(dialog, 0);
        return;
      }
      ReadCodeGroup();
      return;
    case kDesignationButton:
      TakeEdits(dialog, 1);
      RefreshRow(PlanDevices().currentRow);
      ShowEditsInRow(dialog);
      if (ShowTervModositBox(dialog, kRenameHelpTopic) == 1) ShowRenamedCode(dialog);
      return;
    case kEditAppendParts:
      AppendDeviceParts(dialog, 1);
      if (DeviceDialog().result == kAppendAsksToClose) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    default: return;
  }
}

}  // namespace

PlanDeviceSession& PlanDevices() {
  static PlanDeviceSession session;
  return session;
}

ListControlDesc& PlanDeviceListDesc() { return S().devices; }

void ChoosePlanDeviceCode(HWND dialog, int index) {
  PlanDeviceSession& s = PlanDevices();
  const common::DeviceModelState& m = common::Devices();
  if (index < 0 || index >= m.codeCount) {
    MessageBeep(0);
    return;
  }
  if (s.groupChanged) {
    int answer = IDYES;
    if (GroupQuestionAsked()) answer = StrovanBoxQuestion(dialog, Resources(), kGroupOrderQuestion, s.code, 32, 3);
    if (answer == IDCANCEL) {
      const int previous = DeviceDialog().codeIndex;
      if (dialog && previous >= 0) SendDlgItemMessageA(dialog, kPlanCodeList, LB_SETCURSEL, static_cast<WPARAM>(previous), 0);
      return;
    }
    if (answer == IDYES) WriteCodeGroup();
  }
  TakeEdits(dialog, 1);
  memset(s.code, 0, sizeof s.code);
  memcpy(s.code, m.codes[index].code, 3);
  LoadCode(dialog);
}

void MoveDeviceInGroup(HWND dialog, int target) {
  PlanDeviceSession& s = PlanDevices();
  DeviceDialogState& d = DeviceDialog();
  const int rows = std::min(RowCount(), DESIGNATION_GROUP_ITEMS);
  const int from = s.currentRow >= 0 && s.currentRow < rows ? d.rowSlots[s.currentRow] : -1;
  const int to = target >= 0 && target < rows ? d.rowSlots[target] : -1;
  if (from < 0 || to < 0 || from >= d.deviceListCount || to >= d.deviceListCount) {
    MessageBeep(0);
    return;
  }
  if (from == to) return;
  // The group's items between the two rows shift by one; the unlisted free items among them go
  // with them, so the rows keep their order otherwise.
  DesignationGroupItem scratch;
  MoveRecordInArray(d.deviceList, static_cast<int>(sizeof scratch), from + 1, to + 1, &scratch);
  d.currentListEntry = to;
  s.groupChanged = 1;
  if (!dialog) return;
  FillDeviceListView(dialog);
  S().devices.item_count = RowCount();
  for (int row = 0; row < RowCount() && row < DESIGNATION_GROUP_ITEMS; ++row) RefreshRow(row);
  s.currentRow = d.currentRow;
  S().devices.current_item = s.currentRow;
  if (s.currentRow >= 0) ListControlSetSingleSelection(S().list, &S().devices, s.currentRow, 1);
  ShowEditsInRow(dialog);
}

void DevicePlanRowSelected(HWND dialog, LPARAM item) {
  PlanDeviceSession& s = PlanDevices();
  DeviceDialogState& d = DeviceDialog();
  const int row = static_cast<int>(item);
  const int entry = row >= 0 && row < RowCount() && row < DESIGNATION_GROUP_ITEMS ? d.rowSlots[row] : -1;
  if (entry < 0 || entry >= d.deviceListCount || d.deviceList[entry].device < 1) {
    MessageBeep(0);
    return;
  }
  if (row == s.currentRow && entry == d.currentListEntry) return;
  if (d.device > 0) {
    TakeEdits(dialog, 1);
    RefreshRow(s.currentRow);
    ShowEditsInRow(dialog);
  }
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = d.structureChanged = 0;
  d.subDevicesChanged = d.symbolPartsEdited = d.terminalPointsChanged = 0;
  TakeListedDeviceEntry(row);
  s.currentRow = row;
  S().devices.current_item = row;
  ShowDeviceInEditControls(dialog, d.deviceList[entry].device);
  EnableDeviceEditOptions(dialog);
  if (!dialog || !S().list) return;
  int key = 0;
  if (s.pendingName) {
    s.pendingName = 0;
    ListControlKeyScroll(S().list, row, VK_DOWN);
    char name[kEditNameChars + 1] = {};
    GetDlgItemTextA(dialog, kEditNameCombo, name, sizeof name);
    ListControlTextEdit(dialog, S().list, &S().devices, kPlanNameColumn, name, kEditNameChars, kEditNameCombo, &key, 1,
                        nullptr);
    if (key) s.pendingName = 1;
    ShowEditsInRow(dialog);
  } else if (s.pendingState) {
    s.pendingState = 0;
    const int choice = ListControlComboEdit(dialog, S().list, &S().devices, kPlanStateColumn, d.state, kStateChoices[0],
                                            kStateChoices[1], kStateChoices[2], kStateChoices[3], kStateChoices[4],
                                            &key) & 0xFF;
    if (choice <= 4) {
      d.state = choice;
      SendDlgItemMessageA(dialog, kEditStateCombo, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
    }
    if (key) s.pendingState = 1;
    ShowEditsInRow(dialog);
  }
}

int DevicePlanCellAction(int column) {
  switch (column) {
    case kPlanNameColumn: return kPlanEditName;
    case 6:
    case 7:
    case 8: return kEditNominalButton;
    case kPlanStateColumn: return kPlanEditState;
    case kPlanCableColumn: return kEditCableable;
    case kPlanStripColumn: return kEditTerminalType;
    default: return 0;
  }
}

void DevicePlanCellClicked(HWND dialog) {
  DialogState& ds = S();
  PlanDeviceSession& s = PlanDevices();
  DeviceDialogState& d = DeviceDialog();
  if (!ds.list || s.currentRow < 0 || d.device < 1) return;
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(ds.list, &at);
  RECT item{};
  ListView_GetItemRect(ds.list, s.currentRow, &item, LVIR_BOUNDS);
  int column = -1;
  for (int c = 0, x = item.left; c < ds.devices.column_count; ++c) {
    const int w = ListView_GetColumnWidth(ds.list, c);
    if (at.x >= x && at.x < x + w) {
      column = c;
      break;
    }
    x += w;
  }
  const int action = DevicePlanCellAction(column);
  int key = 0;
  if (action == kPlanEditName) {
    char name[kEditNameChars + 1] = {};
    GetDlgItemTextA(dialog, kEditNameCombo, name, sizeof name);
    ListControlTextEdit(dialog, ds.list, &ds.devices, kPlanNameColumn, name, kEditNameChars, kEditNameCombo, &key, 1,
                        nullptr);
    if (key) s.pendingName = 1;
    ShowEditsInRow(dialog);
  } else if (action == kPlanEditState) {
    const int choice = ListControlComboEdit(dialog, ds.list, &ds.devices, kPlanStateColumn, d.state, kStateChoices[0],
                                            kStateChoices[1], kStateChoices[2], kStateChoices[3], kStateChoices[4],
                                            &key) & 0xFF;
    if (choice <= 4) {
      d.state = choice;
      SendDlgItemMessageA(dialog, kEditStateCombo, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
    }
    if (key) s.pendingState = 1;
    ShowEditsInRow(dialog);
  } else if (action > 0) {
    PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(action), 0);
  }
}

INT_PTR CALLBACK PlanDeviceModifyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState& ds = S();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kPlanDeviceHelpTopic);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kPlanDeviceList) return FALSE;
      ListControlNotify(dialog, kPlanDeviceList, nm, &ds.devices, DevicePlanRowSelected, nullptr, nullptr,
                        DevicePlanCellClicked, nullptr, RowDragAllowed() ? 1 : 0);
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (IsListControlDragActive()) EndRowDrag(dialog);
      return FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kPlanDeviceList) {
        DrawListControlItem(item, ds.list, &ds.devices, 1);
        return TRUE;
      }
      return DrawDeviceEditLogo(dialog, item) ? TRUE : FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(ds.list, ds.devices, ds.defaults);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&ds.extras.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&ds.extras.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      CloseDeviceEditControls(dialog, &ds.extras);
      CloseListControl(&ds.list, &ds.devices, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

void OpenPlanDeviceModifyDialog() {
  PlanDeviceSession& s = PlanDevices();
  ResetDeviceDialogState();
  common::CurrentDevice() = DeviceWorkRecord();
  s.generalChange = 0;
  s.groupChanged = 0;
  s.pendingName = s.pendingState = 0;
  const INT_PTR result = DialogBoxParamA(Resources(), "KeszTervModBox", MainWindow(), PlanDeviceModifyDlgProc, 0);
  SetNewHwnd(MainWindow());
  if (result == 0 && s.generalChange) DeviceChangeGeneralasDlg();
  ResetDeviceDialogState();
  s.currentRow = -1;
}

}  // namespace schemora
