// The new-device command and its dialog (see new_device_dialog.h).
#include "new_device_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/memory_blocks.h"
#include "common/base/user_ini.h"
#include "common/lists/example_window.h"
#include "common/lists/list_control.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "devices/box_terminal_list.h"
#include "devices/dialog_point.h"
#include "libs/devicedialogs/designation_entry.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/designation_rows.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_part_bookkeeping.h"
#include "devices/device_symbol_grid.h"
#include "devices/device_terminal_question.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/panel_position_dialog.h"
#include "devices/symbol_functions_dialog.h"
#include "devices/symbol_picture_settings.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "device_append_run.h"
#include "device_grid_scroll.h"
#include "new_device_grid.h"
#include "symbol_part_grid.h"
#include "part_placement.h"
#include "placement/circuit_symbol_pick.h"
#include "libs/devicedialogs/device_store.h"
#include "multi_part_dialog.h"
#include "multi_part_group.h"
#include "multi_part_placement.h"
#include "multi_part_selection.h"
#include "multi_part_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

// Runs the new-device command: it prepares the shared device state, shows a modal dialog and then
// starts placing the chosen part or parts. A second dialog, for a symbol being placed, shares the
// same message handling; each dialog procedure first sets Kind(), which selects the saved
// position, the help topic and the entry branches. Choosing a code, number or listed device
// changes DeviceDialog(), after which Reload brings the records, part grid and buttons into line.
// The working records are shared, so filling the list has to put the current device back. When the
// dialog ends, the command checks the state again and chooses between group, successive and single
// placement.
constexpr int kCommand = 13027;
constexpr int kCodeList = 10402, kTypeCodeList = 10401, kDeviceList = 10408, kNameCombo = 10409, kStateCombo = 10410;
constexpr int kCodeButton = 1511, kNumberButton = 10404, kStatus = 1106, kPartList = 31102;
constexpr int kSwitchA = 10405, kSwitchB = 10413, kSecondOption = 10406, kPanelOption = 1108, kOption1501 = 1501;
constexpr int kPanelButton = 1503, kHistoryAdd = 2071, kHistoryDelete = 2072, kHelpButton = 2082;
constexpr int kMakerButton = 4103, kMakerLogo = 4104;
constexpr int kHelpContext = 173;  // also button 2082's (the device entry dialog's F1 is 175)
constexpr int kNameChars = 30;
const char kHistoryFile[] = "TerminalsName.Ini";
const char kHistorySection[] = "AparatNames";
constexpr int kSymbolPictureButton = 20118, kSymbolFunctionsButton = 1625;

// Kept for the module's load, per dialog: its saved point and its first rectangle.
struct DialogMemory : DialogPoint {
  RECT first{};
  bool haveFirst = false;
  ToolTipSet tips{};
  HBITMAP submenu = nullptr;
  int32_t defaultWidths[kListMaxColumns] = {};  // the list's widths before the first set-up
  bool haveWidths = false;
};

// The device list of the dialogs (its widths kept in the users' list settings).
ListControlDesc& DeviceListDesc() {
  static ListControlDesc desc = DeviceListDescriptor("AparatList");
  return desc;
}
HWND& DeviceListWindow() {
  static HWND list = nullptr;
  return list;
}
// The two dialogs of the family: the new-device dialog and the device entry dialog of a symbol
// being placed (its own saved point and help topic, the symbol's codes, the chosen symbol fixed).
struct DialogKind {
  const char* keyX;
  const char* keyY;
  int help;
  bool entry;
};
const DialogKind kNewDeviceKind = {"DataDevice.Point.X", "DataDevice.Point.Y", 173, false};
const DialogKind kEntryKind = {"SymbolDevice.Point.X", "SymbolDevice.Point.Y", 175, true};
// Returned by reference so that the dialog procedures can switch it. EntryDialog, Memory and the
// position keys all depend on it, so it must be set before any of them is used.
const DialogKind*& Kind() {
  static const DialogKind* kind = &kNewDeviceKind;
  return kind;
}
bool EntryDialog() { return Kind()->entry; }

// The dialog kind picks the memory, so neither dialog overwrites the other's position, first
// rectangle or tooltips.
DialogMemory& Memory() {
  static DialogMemory newDevice, entry;
  return EntryDialog() ? entry : newDevice;
}

int Unit() { return common::Stores().fieldUnit; }
common::DeviceModelState& M() { return common::Devices(); }

std::string Sign() {
  char sign[64] = {};
  AppendDeviceSign(sign);
  return sign;
}

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

// Check box 32103: usable while the parts are placed together and more than one is chosen;
// checked when group placement is on as well.
constexpr int kGroupCheck = 32103, kSeveralPartsButton = 2102;
void RefreshGroupPlacementCheck(HWND dialog) {
  const bool several = GetSelectedPartCount() > 1;
  const MultiPartSettings& s = MultiPartSetup();
  EnableWindow(GetDlgItem(dialog, kGroupCheck), s.placeMode == 1 && several ? TRUE : FALSE);
  // With one part chosen the box is shown unchecked although multiMode may still be 1; the setting
  // itself is kept and shows again once a second part is chosen.
  Check(dialog, kGroupCheck, s.multiMode && several);
}
void ToggleGroupPlacement(HWND dialog) {
  MultiPartSettings& s = MultiPartSetup();
  if (s.placeMode != 1 || GetSelectedPartCount() <= 1) {
    MessageBeep(0);
  } else {
    s.multiMode = !s.multiMode;
  }
  // Refreshed after a refusal as well, so the box shows the settings again whatever the click did
  // to it.
  RefreshGroupPlacementCheck(dialog);
}

void ReadPositionKeys() { Memory().Read(Kind()->keyX, Kind()->keyY); }

void WritePositionKeys() { Memory().Write(Kind()->keyX, Kind()->keyY); }

}  // namespace

namespace {

void ShowDeviceFields(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  SetDlgItemTextA(dialog, kNameCombo, d.name);
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, std::min(std::max(d.state, 0), 4), 0);
  Check(dialog, kSecondOption, d.cableable != 0);
  Check(dialog, kPanelOption, d.terminalType != 0);
  SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
  ShowDeviceEntryStatus(dialog);
}

// A stored device's values from its record into the working state; the placement switches stay
// as they are (they are the dialog's for the module's run, not the device's).
void ReadDeviceDialogFields() {
  DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  d.typeNumber = w.typeReference;
  d.nominalNumber = w.nominalReference;
  d.cableable = w.flags[0];
  d.terminalType = w.flags[1];
  // An unknown state falls back to 0 here, not to the nearest line: 4 stays 4, but 9 becomes 0.
  d.state = w.flags[3] <= 4 ? w.flags[3] : 0;
  memset(d.name, 0, sizeof d.name);
  // At most 30 characters are taken, since the record's name may fill its field without a
  // terminating zero.
  memcpy(d.name, w.deviceName, strnlen(w.deviceName, 30));
  memcpy(d.typeName, w.typeName, sizeof d.typeName);
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
  d.options = w.value_5861;
  d.options1501 = w.value_14269;
  d.panelPosition = w.panelPosition;
  d.panelNumber = w.panelByte;
  // The panel number is at least 1: with panelByte 0 and panelNumber 3 it becomes 3, with both 0
  // it becomes 1.
  if (d.panelNumber < 1) d.panelNumber = w.panelNumber > 0 ? w.panelNumber : 1;
}

// After the device or its code changed: the device loaded, the part list and the buttons.
void Reload(HWND dialog) {
  if (EntryDialog()) {
    // A device that is not stored has no record to read, so the records are cleared first. For the
    // new-device dialog LoadDeviceForNewDeviceDlg does this itself.
    if (DeviceDialog().device <= 0) ResetDeviceWorkRecords(1, 1, 1);
    LoadDeviceForEntry(dialog, 1, 1, 0, 1);
  } else {
    LoadDeviceForNewDeviceDlg(dialog, 1);
  }
  // Only a stored device replaces the dialog's values. For a device being entered, the name, state
  // and options set so far survive a change of code.
  if (DeviceDialog().device > 0) ReadDeviceDialogFields();
  ShowDeviceFields(dialog);
  // The grid and the buttons depend on the part index, symbol and entry count set by the loading
  // above, so they are refreshed after it.
  RefreshNewDeviceGrid(dialog, EntryDialog());
  if (!EntryDialog()) RefreshGroupPlacementCheck(dialog);
  UpdateNewDeviceDlgButtons(dialog);
  // The returned mode also decides what button 1690 does in OnCommand, so text and action change
  // together.
  DeviceDialog().entry.typeButtonMode = SetDeviceTypeButtonText(dialog);
  InvalidateRect(GetDlgItem(dialog, kMakerLogo), nullptr, TRUE);
}

// From the code on: its table entry, its devices, a proposed number, the list, the device.
void TakeCode(HWND dialog) {
  ShowDeviceDesignationChain(dialog);
  Reload(dialog);
}

void InitDialog(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  DialogMemory& m = Memory();
  ReadPositionKeys();
  // Taken at the first opening only, and before the dialog is moved to its saved point; otherwise
  // the layout reset would lead back to the saved place instead of the original one.
  if (!m.haveFirst) {
    GetWindowRect(dialog, &m.first);
    m.haveFirst = true;
  }
  SetDlgSysMenu(dialog);
  SendDlgItemMessageA(dialog, kStateCombo, CB_RESETCONTENT, 0, 0);
  FillDeviceStateCombo(dialog, kStateCombo);
  LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
  ShownGridCaptionCell() = -1;
  ShownHoverCode() = -2;
  PartListMarks() = SymbolPartListMarks();  // no part selection when a dialog opens
  LayDevicePartGrid(dialog, kDeviceGridLayoutNewDevice, 0);
  MoveDialogToSavedPoint(dialog, m.x, m.y);
  if (EntryDialog()) {
    d.entry.dialogModeFlags = 0;
    // The callback belongs to the entry dialog's lifetime: WM_DESTROY sets it back to null, so the
    // host does not keep calling it for a closed dialog.
    if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = RedrawPlacementPreview;
  } else if (d.entry.dialogModeFlags & 4) {
    // The bits worth 2 and 4 are cleared and 2 is set again, the others stay: 4 becomes 2 and 5
    // becomes 3.
    d.entry.dialogModeFlags = (d.entry.dialogModeFlags & ~6) | 2;
  }
  if (!m.haveWidths) {
    // Must come before the columns are set up with the user's list settings, as ResetDialogLayout
    // needs the widths from before that. Later openings keep the first copy.
    memcpy(m.defaultWidths, DeviceListDesc().saved_widths, sizeof m.defaultWidths);
    m.haveWidths = true;
  }
  DeviceListWindow() = InitListControlColumns(dialog, Resources(), &DeviceListDesc(), kUserListIni);
  FillTypeSignCodeList(dialog, 1);
  if (!EntryDialog()) {
    ShowWindow(GetDlgItem(dialog, kTypeCodeList), SW_HIDE);
    ShowWindow(GetDlgItem(dialog, 32102), SW_HIDE);
  }
  FillPlanCodeList(dialog);
  TakeCode(dialog);
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  Check(dialog, kSwitchA, o.drawSign != 0);
  Check(dialog, kSwitchB, o.drawPageReference != 0);
  memset(&m.tips, 0, sizeof m.tips);
  SetModulRc(Resources());
  // Each row holds the control, its text number and the source of that text. A control that the
  // dialog's template does not contain is passed over below.
  const int tips[][3] = {{2072, 15002, TOOLTIP_SOURCE_HUBRIX}, {2071, 15001, TOOLTIP_SOURCE_HUBRIX},
                         {kCodeButton, 4602, TOOLTIP_SOURCE_MODULE}, {kNumberButton, 4603, TOOLTIP_SOURCE_MODULE},
                         {4103, 1673, TOOLTIP_SOURCE_HUBRIX}, {kPanelButton, 4669, TOOLTIP_SOURCE_MODULE},
                         {kOption1501, 4672, TOOLTIP_SOURCE_MODULE}, {2102, 4674, TOOLTIP_SOURCE_MODULE}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&m.tips, dialog, t[0], t[1], t[2]);
  m.submenu = LoadBitmapA(Resources(), "ButtonSubmenu");
  // The button only shows the bitmap and does not own it, so the handle is kept and deleted in
  // WM_DESTROY.
  if (m.submenu) SendDlgItemMessageA(dialog, kPanelButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m.submenu));
  // Follows TakeCode because loading a stored device may have changed both values.
  EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
}

// OK, or the multi-part box's go-ahead: the designation copied, the device's errors asked about
// (Cancel stays, No ends with 0), the name taken, and the dialog ended with the result.
void CloseWithDevice(HWND dialog, int result) {
  DeviceDialogState& d = DeviceDialog();
  memcpy(common::CurrentDevice().designation, d.designation, sizeof common::CurrentDevice().designation - 1);
  const int answer = AskDeviceTerminalNameErrors(dialog);
  // The answers are the standard message box results: 2 is Cancel and returns to the open dialog,
  // 7 is No. Any other answer goes on to accept the device.
  if (answer == 2) return;
  if (answer == 7) {
    EndDialog(dialog, 0);
    return;
  }
  char name[31] = {};
  // The length includes the terminating zero, so 31 lets all 30 characters through, matching the
  // limit set on the combo box.
  GetDlgItemTextA(dialog, kNameCombo, name, kNameChars + 1);
  memcpy(d.name, name, sizeof d.name);
  EndDialog(dialog, result);
}

// 1690 in type mode: the type picked in the master data fills the records; the dialog shows the
// device from them (not read again), the part choice starts afresh and the panel option with its
// buttons and the cell's panel follow the type's terminal flag.
void ChooseTypeFromMaster(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  // When no type is taken, nothing in the dialog is touched.
  if (!SelectDeviceTypeFromMaster(dialog, 0, 0, 1)) return;
  if (EntryDialog()) {
    LoadDeviceForEntry(dialog, 0, 1, 0, 1);
  } else {
    // The 0 skips reading the stored device, which would overwrite the type just put into the
    // records. The part choice and grid state are still reset.
    LoadDeviceForNewDeviceDlg(dialog, 0);
  }
  RefreshNewDeviceGrid(dialog, EntryDialog());
  if (!EntryDialog()) RefreshGroupPlacementCheck(dialog);
  UpdateNewDeviceDlgButtons(dialog);
  Check(dialog, kPanelOption, d.terminalType != 0);
  if (!EntryDialog()) {
    EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
    TakeCellPanelAsDeviceDefault();
  }
  InvalidateRect(GetDlgItem(dialog, kMakerLogo), nullptr, TRUE);
}

void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  // The part grid is asked first, and a command it handles does not reach the switch below. Such a
  // command may change the choice of parts, so the group box and buttons are brought up to date
  // here.
  if (OnNewDeviceGridCommand(dialog, id, EntryDialog())) {
    if (!EntryDialog()) RefreshGroupPlacementCheck(dialog);
    UpdateNewDeviceDlgButtons(dialog);
    return;
  }
  switch (id) {
    case 1690:
      // Append mode (the device has a type and placed parts): its sub-devices; type mode: the
      // device's type chosen from the master data.
      if (d.entry.typeButtonMode == 0) AppendFromDeviceDialog(dialog, EntryDialog() ? 1 : 0);
      else ChooseTypeFromMaster(dialog);
      return;
    case kSymbolPictureButton:
      ShowPartSymbolPictureSetBox(dialog);
      return;
    case kPanelButton:
      ShowSzerelesSorkapocsKeszBox(dialog);
      return;
    case kSymbolFunctionsButton:
      ShowSetSymbolDeviceFunctionsBox(dialog, 1);
      return;
    case kGroupCheck:
      ToggleGroupPlacement(dialog);
      return;
    case IDOK:
      CloseWithDevice(dialog, IDOK);
      return;
    case kSeveralPartsButton: {
      const int part = d.partIndex;
      // The placing dialog works on the shared marks, so only a copy taken beforehand can show
      // whether the choice has changed.
      const SymbolPartListMarks before = PartListMarks();
      const int result = RunMultiPartPlacingDialog(dialog);
      if (result) {
        // The value 2 is passed on as the request for group placement. It equals IDCANCEL, but
        // both dialogs end with 0 on Cancel, so NewDeviceCommand can tell the two apart.
        CloseWithDevice(dialog, result == 2 ? 2 : IDOK);
        return;
      }
      // With the same part and the same orders the grid is still right and is not rebuilt.
      if (part == d.partIndex && memcmp(before.selectionOrder, PartListMarks().selectionOrder, sizeof before.selectionOrder) == 0)
        return;
      // The symbol follows the newly selected part. Without a valid part, or for a part with no
      // symbol number, the earlier symbol stays.
      if (d.partIndex >= 0 && d.partIndex < DEVICE_SYMBOL_PARTS && common::CurrentParts().parts[d.partIndex].symbolNumber > 0)
        d.symbol = common::CurrentParts().parts[d.partIndex].symbolNumber;
      RefreshNewDeviceGrid(dialog, false);
      RefreshGroupPlacementCheck(dialog);
      return;
    }
    case kMakerButton:
      ShowDeviceDialogMakerProperties(dialog);
      return;
    case IDCANCEL:
      // The dialog state outlives the window, so the highlight is cleared or it would still be set
      // afterwards.
      d.entry.gridHighlight = -1;
      EndDialog(dialog, 0);
      return;
    case kCodeButton:
      // Only Reload is needed, not TakeCode, because the entry function was given the callbacks
      // that refill the list and the status line.
      if (EnterDeviceDesignationCode(dialog, kCodeButton)) Reload(dialog);
      return;
    case kNumberButton:
      if (EnterDeviceDesignationNumber(dialog, kNumberButton)) Reload(dialog);
      return;
    case kCodeList: {
      if (code != LBN_SELCHANGE) return;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kCodeList, LB_GETCURSEL, 0, 0));
      // Also catches the -1 that the list box returns when nothing is selected.
      if (i < 0 || i >= M().codeCount) {
        MessageBeep(0);
        return;
      }
      memset(d.designationCode, 0, sizeof d.designationCode);
      memcpy(d.designationCode, M().codes[i].code, 3);
      TakeCode(dialog);
      return;
    }
    case kStateCombo: {
      if (code != CBN_SELCHANGE) return;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
      if (i < 0 || i > 4) {
        MessageBeep(0);
        return;
      }
      d.state = i;
      return;
    }
    case kPartList: {
      if (code != CBN_SELCHANGE) return;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kPartList, CB_GETCURSEL, 0, 0));
      if (i < 0 || i >= d.gridEntries) {
        MessageBeep(0);
        return;
      }
      // The part index is stored with the line as item data; the line number must not be used in
      // its place.
      const int part = static_cast<int>(SendDlgItemMessageA(dialog, kPartList, CB_GETITEMDATA, i, 0));
      if (!ChooseNewDevicePart(dialog, part, EntryDialog())) {
        // Refused: the line of the part chosen before comes back.
        RefreshNewDeviceGrid(dialog, EntryDialog());
        return;
      }
      UpdateNewDeviceDlgButtons(dialog);
      return;
    }
    case kSwitchA:
    case kSwitchB: {
      common::DeviceOptionSwitches& o = common::DeviceOptions();
      // The reference lets one branch serve both switches. They live in the shared device options
      // and change at once, so Cancel does not take them back.
      bool& on = id == kSwitchA ? o.drawSign : o.drawPageReference;
      on = !on;
      Check(dialog, id, on);
      return;
    }
    case kSecondOption:
      d.cableable = !d.cableable;
      Check(dialog, id, d.cableable != 0);
      return;
    case kPanelOption:
      d.terminalType = !d.terminalType;
      Check(dialog, id, d.terminalType != 0);
      EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
      // The panel default depends on the terminal flag, so it is taken again after each change of
      // that flag, as ChooseTypeFromMaster does after a new type.
      TakeCellPanelAsDeviceDefault();
      return;
    case kOption1501:
      // Only the lowest bit is switched and the others are kept: 5 becomes 4, and 4 becomes 5
      // again.
      d.options1501 ^= 1;
      EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
      return;
    case kHistoryAdd:
    case kHistoryDelete: {
      int changed = 0;
      if (id == kHistoryAdd) AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars + 1, &changed);
      else DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars + 1, &changed);
      return;
    }
    case kHelpButton:
      OpenDeviceHelp(dialog, kHelpContext);
      return;
    case kTypeCodeList: {
      // The codes the placed symbol allows: a choice continues as one in the plan's list.
      if (code != LBN_SELCHANGE) return;
      char text[8] = {};
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kTypeCodeList, LB_GETCURSEL, 0, 0));
      // Refuses no selection, an unreadable or empty line, and the "?" entry, which is not a
      // usable code.
      if (i < 0 || SendDlgItemMessageA(dialog, kTypeCodeList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text)) <= 0 ||
          strcmp(text, "?") == 0) {
        MessageBeep(0);
        return;
      }
      memset(d.designationCode, 0, sizeof d.designationCode);
      memcpy(d.designationCode, text, strnlen(text, 3));
      TakeCode(dialog);
      return;
    }
    default:
      return;
  }
}

}  // namespace

void ShowDeviceDesignationChain(HWND dialog) {
  // The order matters: the code is settled first, then its devices are read and a number proposed,
  // and the list comes last because it shows the entries and the current entry left by those
  // steps.
  SelectPlanSignCode(dialog);
  ShowDesignationWithCode(dialog);
  ReadCodeDevices();
  ProposeDeviceDesignationNumber(dialog, 1);
  FillDeviceListView(dialog);
}

void ShowDeviceEntryStatus(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  const std::string text = Sign() + d.designation + "  :  " +
                           (d.device > 0 ? "Megl\xe9v\xf5 k\xe9sz\xfcl\xe9k........." : "\xdaj k\xe9sz\xfcl\xe9k.......");
  SetDlgItemTextA(dialog, kStatus, text.c_str());
}

int EnterDeviceDesignationCode(HWND dialog, int anchor) {
  // The callbacks refresh the device list and status line during the entry; loading the device is
  // left to the caller, which acts on the returned value.
  return EnterDesignationCodeWith(dialog, anchor, {FillDeviceListView, ShowDeviceEntryStatus});
}

int EnterDeviceDesignationNumber(HWND dialog, int anchor) {
  return EnterDesignationNumberWith(dialog, anchor, {FillDeviceListView, ShowDeviceEntryStatus});
}

void FillDeviceListView(HWND dialog) {
  // Rebuilds the list from deviceList and records in rowSlots which entry each row shows. Rows and
  // entries differ as soon as one is skipped: if entry 0 has no device, entry 1 stands in row 0
  // and rowSlots[0] is 1.
  DeviceDialogState& d = DeviceDialog();
  HWND list = GetDlgItem(dialog, kDeviceList);
  if (!list) return;
  ListControlDesc& desc = DeviceListDesc();
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (int& s : d.rowSlots) s = -1;
  // The rows read each stored device's record: the current device's record is kept aside.
  DeviceWorkRecord& record = common::CurrentDevice();
  // The record is saved and restored as raw bytes, so it must remain a plain structure without
  // members that manage memory.
  std::vector<uint8_t> kept(reinterpret_cast<const uint8_t*>(&record),
                            reinterpret_cast<const uint8_t*>(&record) + sizeof record);
  int row = 0, current = -1;
  for (int i = 0; i < d.deviceListCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
    const DesignationGroupItem& e = d.deviceList[i];
    // Entries without a stored device are left out, except the one for the device being entered.
    if (e.device <= 0 && e.device != kDeviceBeingEntered) continue;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.lParam = row;
    item.pszText = const_cast<char*>("");
    // After a failed insertion the loop ends but the code below still runs, so the record is
    // restored and the counts match the rows actually added.
    if (SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) break;
    // A device being entered has no stored record, so its row is filled from the list entry alone.
    const bool read = e.device > 0 && ReadDeviceWorkRecord(Unit(), e.device, 0, 0) >= 0;
    SetDesignationRowTexts(list, row, e, read, nullptr);
    d.rowSlots[row] = i;
    if (i == d.currentListEntry) current = row;
    ++row;
  }
  memcpy(&record, kept.data(), sizeof record);
  // Stays -1 when the current entry was not among the rows shown.
  d.currentRow = current;
  desc.item_count = row;
  desc.current_item = current;
}

namespace {

// The device-list entry of a row: -1 for a row without one or with an entry without a device.
int ListedEntry(int row) {
  const DeviceDialogState& d = DeviceDialog();
  // The row is checked before it indexes the table, and an unused row already holds -1. The entry
  // is then checked again, since the device list may have become shorter.
  const int entry = row >= 0 && row < DESIGNATION_GROUP_ITEMS ? d.rowSlots[row] : -1;
  if (entry < 0 || entry >= d.deviceListCount || d.deviceList[entry].device == kNoDevice ||
      (d.deviceList[entry].device < 0 && d.deviceList[entry].device != kDeviceBeingEntered))
    return -1;
  return entry;
}

void TakeEntry(int entry) {
  DeviceDialogState& d = DeviceDialog();
  const DesignationGroupItem& e = d.deviceList[entry];
  // The entry and its device are remembered as a pair, by which SelectListedDevice recognises a
  // second click on the same line.
  d.entry.takenEntry = entry;
  d.entry.takenDevice = e.device;
  d.currentListEntry = entry;
  d.device = e.device;
  memset(d.designation, 0, sizeof d.designation);
  memcpy(d.designation, e.designation, strnlen(e.designation, 16));
  // The number is what follows the code: with code "K", the designation "K12" gives "12". A
  // designation shorter than the code leaves the number empty.
  const size_t codeLength = strlen(d.designationCode);
  memset(d.designationNumber, 0, sizeof d.designationNumber);
  if (strlen(d.designation) >= codeLength)
    snprintf(d.designationNumber, sizeof d.designationNumber, "%s", d.designation + codeLength);
}

}  // namespace

int TakeListedDeviceEntry(int row) {
  // Changes the dialog state only; the records and controls are not reloaded, which is up to the
  // caller.
  const int entry = ListedEntry(row);
  if (entry < 0) return 0;
  TakeEntry(entry);
  return 1;
}

void SelectListedDevice(HWND dialog, int row) {
  DeviceDialogState& d = DeviceDialog();
  const int entry = ListedEntry(row);
  if (entry < 0) {
    MessageBeep(0);
    return;
  }
  const DesignationGroupItem& e = d.deviceList[entry];
  // Loading again would clear the choice of parts, so in the new-device dialog a repeated click on
  // the taken device does nothing. The entry dialog loads it every time.
  if (!EntryDialog() && entry == d.entry.takenEntry && e.device == d.entry.takenDevice) return;
  TakeEntry(entry);
  Reload(dialog);
}

void LoadDeviceForNewDeviceDlg(HWND, int reload) {
  DeviceDialogState& d = DeviceDialog();
  // Cleared first, because the orders refer to positions in the part table that is about to be
  // replaced.
  ClearPartSelection();
  if (reload) {
    if (d.device > 0 && ReadDeviceWorkRecord(Unit(), d.device, 1, 1) >= 0) {
      DevicePartTable& parts = common::CurrentParts();
      // Placed parts get their position counted from 1, so the part at index 0 gets 1.
      for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
        if (parts.parts[i].state > 0) parts.parts[i].placedIndex = static_cast<uint8_t>(i + 1);
    } else if (d.device <= 0) {
      ResetDeviceWorkRecords(1, 1, 1);
    }
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  d.symbolPartsChanged = d.boxPartsChanged = d.subDevicesChanged = d.structureChanged = 0;
  // Limited to the table's size, so that a wrong count in the record cannot lead the loop below,
  // or later checks against gridEntries, past its end.
  d.gridEntries = std::min(std::max<int>(w.symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  d.typeNumber = w.typeReference;
  d.entry.selectedPart = -1;
  d.entry.gridTop = 0;
  d.entry.gridHighlight = -1;
  d.partIndex = -1;
  // Selects the first part that is still free and has a symbol. If part 0 is placed and part 1 is
  // free with symbol 120, partIndex becomes 1 and the symbol 120.
  for (int i = 0; i < d.gridEntries && d.partIndex < 0; ++i) {
    const DevicePartRecord& p = common::CurrentParts().parts[i];
    if (p.state <= 0 && p.symbolNumber > 0) d.partIndex = i;
  }
  if (d.partIndex >= 0) {
    d.symbol = common::CurrentParts().parts[d.partIndex].symbolNumber;
  } else if (w.typeReference > 0) {
    // A device with a type but no free part must not be placed with the command's symbol; -1 keeps
    // OK disabled. Without a type the symbol stays as it was.
    d.symbol = -1;
  }
  d.entry.selectedPart = d.partIndex;
  if (d.device > 0) {
    d.cellPlace = w.placeNumber;
    d.cellPanel = w.panelNumber;
  }
}

void UpdateNewDeviceDlgButtons(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  // Needs a selected part, a stored device or one being entered, and a symbol. NewDeviceCommand
  // makes similar checks once the dialog has closed.
  const bool ok = d.partIndex >= 0 && (d.device > 0 || d.device == kDeviceBeingEntered) && d.symbol > 0;
  EnableWindow(GetDlgItem(dialog, IDOK), ok ? TRUE : FALSE);
  // The part must also lie within the device's own part count: with 3 parts, index 2 enables both
  // buttons, while index 3 leaves them off.
  const bool own = ok && d.partIndex < common::CurrentDevice().symbolPartCount;
  EnableWindow(GetDlgItem(dialog, 20118), own ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, 2102), own ? TRUE : FALSE);
}

namespace {

INT_PTR DeviceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace

INT_PTR CALLBACK NewDeviceDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Set on every message and not just at the start, because both dialogs share this setting and
  // the other one may have changed it in between.
  Kind() = &kNewDeviceKind;
  return DeviceDialogProc(dialog, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK KeszulekMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Kind() = &kEntryKind;
  return DeviceDialogProc(dialog, message, wParam, lParam);
}

namespace {

// The system menu's reset: the first position and the list's first column widths.
void ResetDialogLayout(HWND dialog) {
  DialogMemory& m = Memory();
  // The zero size is ignored because of SWP_NOSIZE. The move raises WM_MOVE, so the first position
  // also becomes the one saved on closing.
  SetWindowPos(dialog, nullptr, m.first.left, m.first.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (m.haveWidths && DeviceListWindow()) SetListControlColumnWidths(DeviceListWindow(), DeviceListDesc(), m.defaultWidths);
}

void ListedDeviceChosen(HWND dialog, LPARAM row) { SelectListedDevice(dialog, static_cast<int>(row)); }

INT_PTR DeviceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogMemory& m = Memory();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == 1006) {
        ResetDialogLayout(dialog);
        return TRUE;
      }
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        ResetDialogLayout(dialog);
        return TRUE;
      }
      // Other system commands, such as moving or closing, are left to the default handling.
      return FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kDeviceList)) return FALSE;
      ListControlNotify(dialog, kDeviceList, n, &DeviceListDesc(), ListedDeviceChosen, nullptr, nullptr, nullptr,
                        nullptr, 0);
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, Kind()->help);
      return TRUE;
    case WM_TIMER:
      // Two timers arrive here: one drives the tooltips, the other shows the example for the grid
      // cell under the mouse.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&m.tips, dialog);
      else if (wParam == kExampleHoverTimer) ShowNewDeviceGridExample(dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&m.tips, dialog, wParam, lParam);
      if (EntryDialog()) ShowSymbolGridHoverCaption(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)), dialog);
      else ShowSymbolPartGridHoverText(reinterpret_cast<HWND>(wParam), dialog);
      TrackNewDeviceGridHover(dialog, reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      // FALSE lets Windows go on and set the cursor; this message is only used to follow the
      // mouse.
      return FALSE;
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) == kMakerLogo) {
        DrawDeviceDialogMakerLogo(dialog);
        return TRUE;
      }
      if (static_cast<int>(wParam) == kDeviceList) {
        DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), DeviceListWindow(), &DeviceListDesc(), 1);
        return TRUE;
      }
      return OnNewDeviceGridDrawItem(dialog, static_cast<int>(wParam), reinterpret_cast<const DRAWITEMSTRUCT*>(lParam),
                                     EntryDialog())
                 ? TRUE
                 : FALSE;
    case WM_VSCROLL:
      OnDeviceSymbolGridScroll(wParam, dialog);
      return TRUE;
    case WM_MOVE: {
      RECT r{};
      if (GetWindowRect(dialog, &r)) {
        // The position is tracked while the dialog moves and written to the settings only in
        // WM_DESTROY.
        m.x = r.left;
        m.y = r.top;
      }
      return FALSE;
    }
    case WM_DESTROY:
      if (EntryDialog())
        if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
      DestroyToolTipWindow(&m.tips, dialog);
      // The list window still exists at this point, because a parent receives WM_DESTROY before
      // its children are destroyed.
      CloseListControl(&DeviceListWindow(), &DeviceListDesc(), kUserListIni);
      KillTimer(dialog, 10000);
      WritePositionKeys();
      if (m.submenu) {
        DeleteObject(m.submenu);
        m.submenu = nullptr;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void NewDeviceCommand() {
  DeviceDialogState& d = DeviceDialog();
  PressedToolBar(kCommand);
  // A nonzero result means the command cannot start. Every way out without a placement enables the
  // toolbar again, while the placing branches at the end return without doing so.
  if (InitDevicePartState()) {
    EnabledToolBarAll();
    return;
  }
  // The symbol of the command: its name from the circuit symbol store, "?" without one.
  const int number = CurrentCircuitSymbol().number;
  d.symbol = static_cast<int16_t>(number > 0 ? number : 0);
  memset(d.symbolName, 0, sizeof d.symbolName);
  if (number > 0) {
    // The symbol number is split into its unit and its element there, which together address the
    // name.
    const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, number, 0);
    const int element = SymbolNumber_From_SymbolNumber(number);
    // A failed read and an empty name both show as "?". The buffer is cleared beforehand and its
    // last byte is withheld from the read, so the name stays terminated.
    if (DataBaseNameRead(unit, 1, element, d.symbolName, sizeof d.symbolName - 1) < 0 || !d.symbolName[0])
      strcpy(d.symbolName, "?");
  } else {
    strcpy(d.symbolName, "?");
  }
  memset(d.entry.symbolCodes, 0, sizeof d.entry.symbolCodes);
  d.entry.symbolCodes[0] = 1;
  d.entry.symbolCodes[2] = '?';
  ReadGroupIndexTable(Unit());
  d.device = kDeviceBeingEntered;
  // No line has been taken yet, so the first click in the list cannot pass for a repeated one.
  d.entry.takenEntry = d.entry.takenDevice = -1;
  // The dialog shows the group placement box from these settings, so they are loaded before it
  // opens. After the first time this returns at once.
  LoadMultiPartSettings();
  const INT_PTR result = DialogBoxParamA(Resources(), "NewKeszulekMegadBox", MainWindow(), NewDeviceDlg, 0);
  FreeDevicePartState();
  DrawingDataAdress(1);
  // The state is checked here too, since the dialog for several parts can end this one without the
  // OK button and its conditions.
  if (!result || d.symbol <= 0 || d.partIndex < 0 || d.partIndex >= d.gridEntries ||
      !(d.device > 0 || d.device == kDeviceBeingEntered)) {
    EnabledToolBarAll();
    return;
  }
  // Reached only when a device was accepted. After Cancel, changed settings stay in memory and go
  // to the files with the next accepted device.
  SaveMultiPartSettings();
  int groupResult = static_cast<int>(result);
  // A plain OK turns into group placement when the settings ask for it and several parts are
  // chosen. A result of 2 asks for it directly, whatever the switch says.
  if (result == IDOK && IsGroupPlacementWanted()) {
    PrepareGroupRubberImage();
    groupResult = 2;
  }
  DeviceWorkRecord& w = common::CurrentDevice();
  // Without a type the part takes the symbol held by the dialog; with a type the part's own symbol
  // number is kept.
  if (w.typeReference < 1) common::CurrentParts().parts[d.partIndex].symbolNumber = d.symbol;
  memset(w.designation, 0, sizeof w.designation);
  // Copies at most 16 characters into the cleared field, so nothing of a longer earlier
  // designation remains behind the new one.
  memcpy(w.designation, d.designation, strnlen(d.designation, 16));
  if (groupResult == 2) {
    PrepareGroupRubberImage();
    StartGroupPlacement();
    return;
  }
  // Several parts without group placement are placed one after another, starting here with the
  // next chosen one.
  if (GetSelectedPartCount() > 1) {
    PlaceNextSelectedPart();
    return;
  }
  SetNextPartSequence(nullptr);
  PreparePartRubberImage();
  StartDevicePartPlacement(1);
}

}  // namespace schemora
