// The box device dialog (see box_device_dialog.h).
#include "box_device_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "box_device_geometry.h"
#include "box_picture_dialog.h"
#include "box_picture_settings.h"
#include "box_terminal_list.h"
#include "box_terminal_reassign.h"
#include "box_terminal_sequence.h"
#include "devices/dialog_point.h"
#include "libs/devicedialogs/designation_groups.h"
#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "device_terminal_question.h"
#include "device_functions_dialog.h"
#include "libs/devicedialogs/device_type_change.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "part_move.h"
#include "sub_device_append.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "terminal_list_window.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "panel_position_dialog.h"

namespace schemora {

namespace {

// Control ids of the dialog template. Several are also written as plain numbers in the tooltip
// table below, so a changed id has to be changed there too.
constexpr int kNameCombo = 10409, kStateCombo = 10410, kUntypedButton = 10411, kTerminalList = 10412;
constexpr int kFunctionsButton = 1625;
constexpr int kSwitchA = 10405, kSwitchB = 10413, kPictureButton = 1663, kHelpButton = 2082;
constexpr int kTypeCodeList = 10401, kCodeList = 10402, kNumberButton = 10404, kCodeButton = 1511;
constexpr int kDeviceList = 10408;
constexpr int kCtrlCheck = 32103, kClearAll = 32110, kClearSelected = 32111;
constexpr int kOptionB = 10406, kOptionA = 1108, kOption1501 = 1501, kPanelButton = 1503;
constexpr int kTypeButton = 1690, kHistoryAdd = 2071, kHistoryDelete = 2072, kMakerButton = 4103, kMakerLogo = 4104;
constexpr int kDefaultsItem = 1006;
const char kHistorySection[] = "AparatNames", kHistoryFile[] = "TerminalsName.Ini";
constexpr int kHelpTopic = 177;
constexpr int kNameChars = 30;
// Answers of the name question: 2 keeps the dialog open and 7 ends it. The free-terminal check in
// Confirm uses the same two numbers the other way round.
constexpr int kAnswerBack = 2, kAnswerCancel = 7;
// The order is the meaning: the combo index is stored directly as the device's state, 0 to 4, and
// compared with the state byte of the device record. Reordering the texts would change what stored
// devices show.
const char* const kStates[5] = {"\xdaj berendez\xe9s...", "Megl\xe9v\xf5 berendez\xe9s...",
                                "Felhaszn\xe1lt berendez\xe9s...", "Bontand\xf3 berendez\xe9s...",
                                "Cser\xe9lend\xf5 berendez\xe9s..."};

// The dialog's screen position, remembered for the module's life: read once from User.ini,
// written back when the dialog closes at another place than the one stored.
struct RememberedPoint : DialogPoint {
  // The place where the dialog first opened in this module run, before it was moved to the saved
  // point. The defaults item of the system menu returns to it.
  bool firstKept = false;
  int firstX = kUnsetWindowPosition, firstY = kUnsetWindowPosition;
};
RememberedPoint& Remembered() {
  static RememberedPoint point;
  return point;
}
const char kKeyX[] = "BoxDevice.Point.X", kKeyY[] = "BoxDevice.Point.Y";

ToolTipSet& Tips() {
  static ToolTipSet tips{};
  return tips;
}

// The tooltips of the dialog's buttons: control, text id, where the text is.
void SetTips(HWND dialog) {
  memset(&Tips(), 0, sizeof Tips());
  SetModulRc(Resources());
  const int tips[][3] = {{2072, 15002, TOOLTIP_SOURCE_HUBRIX}, {2071, 15001, TOOLTIP_SOURCE_HUBRIX},
                         {kCodeButton, 4602, TOOLTIP_SOURCE_MODULE}, {kNumberButton, 4603, TOOLTIP_SOURCE_MODULE},
                         {kPictureButton, 4622, TOOLTIP_SOURCE_MODULE}, {4103, 1673, TOOLTIP_SOURCE_HUBRIX},
                         {1503, 4669, TOOLTIP_SOURCE_MODULE}, {1501, 4672, TOOLTIP_SOURCE_MODULE}};
  // A control that the dialog template lacks is skipped, so the table may name buttons that are
  // not present.
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&Tips(), dialog, t[0], t[1], t[2]);
}

void ReadRememberedPoint() { Remembered().Read(kKeyX, kKeyY); }

void WriteRememberedPoint() { Remembered().Write(kKeyX, kKeyY); }

// The device list "BoxAparatList" (its widths kept in the users' list settings).
ListControlDesc& DeviceListDesc() {
  static ListControlDesc desc = DeviceListDescriptor("BoxAparatList");
  return desc;
}
// Set by InitDialog only when the designation services are there. The message handlers test it
// before they touch the device list.
HWND& DeviceListWindow() {
  static HWND list = nullptr;
  return list;
}
HWND& BoxTerminalListControl() {
  static HWND list = nullptr;
  return list;
}

// Limits the stored count to the table: a negative count gives 0, and one above
// DEVICE_TERMINAL_POINTS gives that maximum. Loops over the points can therefore use it as their
// bound without a further check.
int PointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n;
}

// The box part the confirmed device's points go to: the one chosen for the device, else its
// first free box part; -1 when every box part is placed.
int BoxPartIndex() {
  // selectedPart is an index from 0, whereas BoxCommand().part holds the index plus one. Index 2
  // is passed on as part 3, and -1 from here becomes 0, meaning no part.
  const int chosen = DeviceDialog().entry.selectedPart;
  if (chosen >= 0 && chosen < DEVICE_BOX_PARTS) return chosen;
  for (int i = 0; i < DEVICE_BOX_PARTS; ++i)
    if (common::CurrentBoxes().boxes[i].state <= 0) return i;
  return -1;
}

// Also true for a device still being entered. Code that needs a stored record tests device > 0
// alone, so the entered device passes here but has nothing read from a record.
bool HasDevice() {
  const int device = DeviceDialog().device;
  return device > 0 || device == kDeviceBeingEntered;
}

// OK: a device chosen or entered and an unplaced point chosen (marked, in CTRL mode).
void EnableOk(HWND dialog) {
  // The list code is not given the device as an argument but looks it up here, so it is brought up
  // to date before OK is decided.
  BoxTerminalListDevice() = DeviceDialog().device;
  if (BoxConnectCtrlMode()) {
    bool marked = false;
    const DeviceBoxTable& t = common::CurrentBoxes();
    // In CTRL mode the marks in the point table decide, not the rows selected in the list; one
    // marked point is enough.
    for (int i = 0; i < PointCount(); ++i) marked = marked || t.points[i].ownerBox == kMarkedForPlacing;
    EnableWindow(GetDlgItem(dialog, IDOK), HasDevice() && marked);
  } else {
    EnableBoxTerminalOk(dialog);
  }
}

// Loaded in InitDialog for the panel button and deleted in WM_DESTROY. It is set to null
// afterwards so that the next opening starts without a stale handle.
HBITMAP& Submenu() {
  static HBITMAP bitmap = nullptr;
  return bitmap;
}

// Shows the state and never changes it: the button handlers flip the value in DeviceDialog() first
// and then call this. Only bit 0 of options1501 belongs to the third button, so a value of 6 shows
// it unchecked and 7 shows it checked.
void SetOptionButtons(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  CheckDlgButton(dialog, kOptionA, d.terminalType ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOptionB, d.cableable ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOption1501, (d.options1501 & 1) ? BST_CHECKED : BST_UNCHECKED);
  EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
}

// The designation and table checks as the box picture's working copy has them.
void ShowPictureSwitches(HWND dialog) {
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  CheckDlgButton(dialog, kSwitchA, o.drawSign ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kSwitchB, o.drawPageReference ? BST_CHECKED : BST_UNCHECKED);
}

void InitDialog(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  SetNewHwnd(dialog);
  // The saved point has to be read before the dialog is moved, because WM_MOVE overwrites the
  // remembered point with the window's current place.
  ReadRememberedPoint();
  RememberedPoint& remembered = Remembered();
  // Measured once in the module's life and before MoveDialogToSavedPoint, so it holds the place
  // the dialog had without the saved position.
  if (!remembered.firstKept) {
    RECT r{};
    GetWindowRect(dialog, &r);
    remembered.firstX = r.left;
    remembered.firstY = r.top;
    remembered.firstKept = true;
  }
  SetDlgSysMenu(dialog);
  MoveDialogToSavedPoint(dialog, Remembered().x, Remembered().y);
  LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kStateCombo, CB_RESETCONTENT, 0, 0);
  for (const char* s : kStates) SendDlgItemMessageA(dialog, kStateCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  // A state outside 0 to 4 is shown as the first entry, and d.state itself is left as it is.
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, d.state >= 0 && d.state <= 4 ? d.state : 0, 0);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
  SetDlgItemTextA(dialog, kNameCombo, d.name);
  ReadBoxConnectCtrlMode();
  CheckDlgButton(dialog, kCtrlCheck, BoxConnectCtrlMode() ? BST_CHECKED : BST_UNCHECKED);
  BoxTerminalListControl() = InitListControlColumns(dialog, Resources(), &BoxTerminalListDesc(kBoxConnectList), kUserListIni);
  // FillBoxTerminalList gets no device number, so the device must be set before each filling. The
  // same pair of steps recurs wherever the list is filled for a possibly different device.
  BoxTerminalListDevice() = d.device;
  FillBoxTerminalList(nullptr, GetDlgItem(dialog, kTerminalList), &BoxTerminalListDesc(kBoxConnectList), 0);
  const BoxDesignationServices& services = BoxDesignation();
  // All three functions are needed for choosing a device by its designation. Without them the
  // device list is not set up, and the dialog works with the device already in hand.
  if (services.fillPlanCodes && services.fillTypeCodes && services.showChain) {
    // A negative place counts as 0, so -1 becomes 0, while the panel number is taken over
    // unchanged. Both are set before the chain runs and the device is loaded.
    d.cellPlace = static_cast<int16_t>(std::max(BoxCommand().place, 0));  // the box's place
    d.cellPanel = static_cast<int16_t>(BoxCommand().panel);
    DeviceListWindow() = InitListControlColumns(dialog, Resources(), &DeviceListDesc(), kUserListIni);
    services.fillTypeCodes(dialog, BoxCommand().designationCodes);
    services.fillPlanCodes(dialog);
    // The chain runs before the refresh because the refresh loads and shows the device that is
    // current by then. TakeListedCode keeps the same order.
    services.showChain(dialog);
    RefreshBoxDeviceState(dialog);
  }
  // Loaded before ShowPictureSwitches so that the two checks show the working copy from the start.
  if (BoxPictureSettings().boxPictureMode) LoadBoxPictureWorkingCopy();
  ShowPictureSwitches(dialog);
  EnableOk(dialog);  // OK only with a device chosen or entered
  SetTips(dialog);
  Submenu() = LoadBitmapA(Resources(), "ButtonSubmenu");
  if (Submenu()) SendDlgItemMessageA(dialog, kPanelButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(Submenu()));
  SetOptionButtons(dialog);
  // The result is kept because ChooseType decides by it: 0 means appending sub-devices, anything
  // else means changing the type.
  DeviceDialog().entry.typeButtonMode = SetDeviceTypeButtonText(dialog);
}

// OK: the name question first (back keeps the dialog open, cancel ends it as Cancel), then the
// chosen points are marked and the name taken.
void Confirm(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  if (!HasDevice()) {
    MessageBeep(0);
    return;
  }
  // Asked before anything is written, so going back or cancelling leaves the marks, the name and
  // the command state as they were.
  const int answer = AskDeviceTerminalNameErrors(dialog);
  if (answer == kAnswerBack) return;
  if (answer == kAnswerCancel) {
    EndDialog(dialog, 0);
    return;
  }
  const int part = BoxPartIndex();
  // Every box part is already placed and none was chosen, so there is nothing to confirm; the
  // dialog stays open.
  if (part < 0) {
    MessageBeep(0);
    return;
  }
  // A box part moved into this device and placed again: the device needs free points for the
  // points the part had (its number in the source is noted in the source's copy of the part).
  const MoveSource* source = CurrentMoveSource();
  if (BoxPartAgain().old && source) {
    const int check = CheckFreeTerminalsForBoxPart(dialog, source->boxes.boxes[part].oldNumber);
    // 7 (the warning accepted, or No to the unmarked points) keeps the dialog open, 2 ends it.
    if (check == IDNO) return;
    if (check == IDCANCEL) {
      EndDialog(dialog, 0);
      return;
    }
  }
  WriteBoxConnectCtrlMode();
  // The selection exists only in the list control, so it is carried into the point table before
  // EndDialog closes the window.
  MarkSelectedTerminals(GetDlgItem(dialog, kTerminalList));
  char name[sizeof d.name] = {};
  GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
  // The whole zero-filled buffer is copied, not just the text, so a short name leaves no remains
  // of a longer one: "K1" over "K100" leaves only zeros behind it.
  memcpy(d.name, name, sizeof d.name);
  d.name[sizeof d.name - 1] = 0;
  BoxCommandState& s = BoxCommand();
  // The caller learns the result from BoxCommand(), since OK and the untyped button both end the
  // dialog with IDOK. The part is stored from 1 here and from 0 in selectedPart.
  s.outcome = kBoxOutcomeConfirmed;
  s.device = d.device;
  s.part = part + 1;
  d.entry.selectedPart = part;
  EndDialog(dialog, IDOK);
}

void ShowDeviceFields(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  SetDlgItemTextA(dialog, kNameCombo, d.name);
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, d.state >= 0 && d.state <= 4 ? d.state : 0, 0);
  SetDlgItemTextA(dialog, kNumberButton, d.designationNumber);
  EnableOk(dialog);
}

// A stored device's name and state from its record.
void ReadDeviceFields() {
  DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  // A state byte above 4 has no text in kStates and is read as 0, so 3 stays 3 and 7 becomes 0.
  d.state = w.flags[3] <= 4 ? w.flags[3] : 0;
  memset(d.name, 0, sizeof d.name);
  // strnlen stops after 30 characters, so the record's name needs no terminator within them. The
  // field was zeroed just before, which ends the copy.
  memcpy(d.name, w.deviceName, strnlen(w.deviceName, kNameChars));
}

// 10401 or 10402: the chosen code becomes the current one and the chain runs from it.
void TakeListedCode(HWND dialog, int id) {
  DeviceDialogState& d = DeviceDialog();
  const BoxDesignationServices& services = BoxDesignation();
  char text[8] = {};
  const int i = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0));
  const int count = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0));
  // The tests run from left to right, so the text is fetched only for a valid index; with nothing
  // selected LB_GETCURSEL gives -1. An empty entry and the "?" entry are no codes and only cause a
  // beep.
  if (!services.showChain || i < 0 || i >= count ||
      SendDlgItemMessageA(dialog, id, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text)) <= 0 || strcmp(text, "?") == 0) {
    MessageBeep(0);
    return;
  }
  memset(d.designationCode, 0, sizeof d.designationCode);
  // At most three characters are taken, so "ABCD" would become "ABC". The zeroed field supplies
  // the end of the text.
  memcpy(d.designationCode, text, strnlen(text, 3));
  services.showChain(dialog);
  RefreshBoxDeviceState(dialog);
}

// 1511 and 10404: the code or number dialog; a new text refreshes the dialog.
void EnterDesignation(HWND dialog, int id) {
  const BoxDesignationServices& services = BoxDesignation();
  int (*enter)(HWND, int) = id == kCodeButton ? services.enterCode : services.enterNumber;
  // With no such function set, or when it returns 0, nothing is refreshed and the fields shown
  // stay as they are.
  if (enter && enter(dialog, id)) RefreshBoxDeviceState(dialog);
}

// Gives SelectBoxDeviceListEntry the signature ListControlNotify expects; the LPARAM carries the
// number of the list entry.
void ListedDeviceChosen(HWND dialog, LPARAM row) { SelectBoxDeviceListEntry(dialog, static_cast<int>(row)); }

// 1690 in append mode: sub-devices appended in "KeszulekHozzafuzBox" (placing no box part from
// there), the box part in hand kept across it. After an append the points are listed again with
// no mark left, since the device's points may have moved with its new sub-devices.
void AppendSubDevices(HWND dialog) {
  BoxCommandState& s = BoxCommand();
  const int part = s.part;
  const int appended = ShowKeszulekHozzafuzBox(dialog, 0);
  s.part = part;
  if (!appended) return;
  UnmarkAllTerminalPoints();
  BoxTerminalListDevice() = DeviceDialog().device;
  FillBoxTerminalList(nullptr, GetDlgItem(dialog, kTerminalList), &BoxTerminalListDesc(kBoxConnectList), 0);
  EnableOk(dialog);
}

// 1690: in type-change mode the type chosen from the master data, the dialog refreshed without
// reading the device again; in append mode the sub-device append.
void ChooseType(HWND dialog) {
  if (!DeviceDialog().entry.typeButtonMode) {
    AppendSubDevices(dialog);
    return;
  }
  if (!SelectDeviceTypeFromMaster(dialog, 0, 0, 0)) return;
  // The argument after dialog is 0 here and 1 in RefreshBoxDeviceState. That is the difference
  // between refreshing the display and loading the device again.
  if (BoxDesignation().loadDevice) BoxDesignation().loadDevice(dialog, 0, 0, 1, 1);
  HWND list = GetDlgItem(dialog, kTerminalList);
  BoxTerminalListDevice() = DeviceDialog().device;
  FillBoxTerminalList(nullptr, list, &BoxTerminalListDesc(kBoxConnectList), 0);
  const BoxPartPlacedAgain& again = BoxPartAgain();
  // Works on the filled list, so it has to follow FillBoxTerminalList. It applies only when a box
  // part is being placed again and the device is a stored one.
  if (again.old && DeviceDialog().device > 0) ReassignBoxPartTerminals(list, *again.old, again.oldCount);
  SetOptionButtons(dialog);
  TakeCellPanelAsDeviceDefault();
  // The choice of a type can change what the button is for, so its text and mode are determined
  // again.
  DeviceDialog().entry.typeButtonMode = SetDeviceTypeButtonText(dialog);
  EnableOk(dialog);
}

}  // namespace

// One set of function pointers that connects the dialog with the designation code. The dialog
// tests each pointer before it calls it, so a set that is not filled in switches off those
// functions instead of failing.
BoxDesignationServices& BoxDesignation() {
  static BoxDesignationServices services;
  return services;
}

// While old is null no box part is being placed again; then the terminal reassignment and the
// free-terminal check on OK are both skipped.
BoxPartPlacedAgain& BoxPartAgain() {
  static BoxPartPlacedAgain again;
  return again;
}

// The common path after the device or its designation has changed: load the device, fill the
// terminal list, reassign points of a part placed again, then show the fields. The order matters,
// as each step uses what the one before has set.
void RefreshBoxDeviceState(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  if (BoxDesignation().loadDevice) {
    // Without a stored device the work records are emptied first, so the terminal list does not
    // show points of the device that was in hand before.
    if (d.device <= 0) ResetDeviceWorkRecords(1, 1, 1);
    BoxDesignation().loadDevice(dialog, 1, 0, 1, 1);
  }
  HWND list = GetDlgItem(dialog, kTerminalList);
  BoxTerminalListDevice() = d.device;
  FillBoxTerminalList(nullptr, list, &BoxTerminalListDesc(kBoxConnectList), 0);
  const BoxPartPlacedAgain& again = BoxPartAgain();
  if (again.old && d.device > 0) ReassignBoxPartTerminals(list, *again.old, again.oldCount);
  // For a device being entered there is no record to read, so the name and state held in the
  // dialog state are kept and shown again.
  if (d.device > 0) ReadDeviceFields();
  ShowDeviceFields(dialog);
}

void SelectBoxDeviceListEntry(HWND dialog, int row) {
  const BoxDesignationServices& services = BoxDesignation();
  // The service decides whether the row is a device that can be taken. When it refuses, the dialog
  // only beeps and is not refreshed.
  if (!services.takeListedEntry || !services.takeListedEntry(row)) {
    MessageBeep(0);
    return;
  }
  RefreshBoxDeviceState(dialog);
}

void MarkSelectedTerminals(HWND list) {
  DeviceBoxTable& table = common::CurrentBoxes();
  // Starts at -1, which is before the first row, and goes on from each hit until LVM_GETNEXTITEM
  // returns -1 for no further selected row.
  for (int at = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)); at >= 0;
       at = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, at, LVNI_SELECTED))) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = at;
    if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) continue;
    // The item's lParam holds the index into the point table. The row number is not used for it,
    // so the order of the rows in the list does not matter.
    const int index = static_cast<int>(item.lParam);
    // A point with a positive ownerBox already belongs to a box part and keeps it: an owner of 2
    // stays 2, while 0 becomes kMarkedForPlacing.
    if (index >= 0 && index < PointCount() && table.points[index].ownerBox <= 0)
      table.points[index].ownerBox = kMarkedForPlacing;
  }
}

int RunBoxDeviceDialog() {
  const INT_PTR result = DialogBoxParamA(Resources(), "DobozMegadBox", MainWindow(), DobozKeszulekMegadDlg, 0);
  // DialogBoxParamA gives -1 when the dialog cannot be created and 0 after Cancel; both are
  // returned as 0, so callers need to compare with IDOK only.
  return result == IDOK ? IDOK : 0;
}

}  // namespace schemora

using namespace schemora;

// Handlers that return FALSE leave the message to the default dialog handling as well, which
// painting, moving and the cursor rely on. The dialog's data lives in shared module state, not in
// the window.
extern "C" INT_PTR CALLBACK DobozKeszulekMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_MOVE: {
      RECT r{};
      if (GetWindowRect(dialog, &r)) {
        // Follows every move, so the last place is known when WM_DESTROY writes it.
        Remembered().x = r.left;
        Remembered().y = r.top;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      // Only the added menu item is handled; closing, moving and the other system commands must
      // reach the default handling.
      if (LOWORD(wParam) != kDefaultsItem) return FALSE;
      // The first position and both lists' default widths.
      if (Remembered().firstKept) SetWindowPos(dialog, nullptr, Remembered().firstX, Remembered().firstY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      // A newly made descriptor supplies the default widths, because DeviceListDesc() holds those
      // the user has set.
      if (DeviceListWindow()) SetListControlColumnWidths(DeviceListWindow(), DeviceListDesc(), DeviceListDescriptor("BoxAparatList").saved_widths);
      SetListControlColumnWidths(GetDlgItem(dialog, kTerminalList), BoxTerminalListDesc(kBoxConnectList),
                                 BoxTerminalListDefaultWidths(kBoxConnectList));
      return TRUE;
    case WM_PAINT:
      // The working copy may have been changed behind the dialog (the picture settings).
      ShowPictureSwitches(dialog);
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&Tips(), dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&Tips(), dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&Tips(), dialog);
      // WM_DESTROY reaches the dialog before its child windows are destroyed, so the lists still
      // exist here and can be closed with their settings.
      if (DeviceListWindow()) CloseListControl(&DeviceListWindow(), &DeviceListDesc(), kUserListIni);
      if (BoxTerminalListControl()) CloseListControl(&BoxTerminalListControl(), &BoxTerminalListDesc(kBoxConnectList), kUserListIni);
      WriteRememberedPoint();
      // A button does not take ownership of a bitmap set with BM_SETIMAGE, so the dialog has to
      // delete it.
      if (Submenu()) DeleteObject(Submenu());
      Submenu() = nullptr;
      return FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && n->idFrom == static_cast<UINT_PTR>(kTerminalList)) {
        BoxTerminalListNotify(dialog, n, &BoxTerminalListDesc(kBoxConnectList));
        // The list's own handling decides about OK by the selection. This runs after it and takes
        // OK away again while no device is chosen or entered.
        if (n->code == LVN_ITEMCHANGED && !HasDevice()) EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
        return TRUE;
      }
      if (!n || n->idFrom != static_cast<UINT_PTR>(kDeviceList) || !DeviceListWindow()) return FALSE;
      ListControlNotify(dialog, kDeviceList, n, &DeviceListDesc(), ListedDeviceChosen, nullptr, nullptr, nullptr,
                        nullptr, 0);
      return TRUE;
    }
    // For owner-drawn controls wParam is the control id. The maker logo and the two lists are
    // drawn here; other ids return FALSE.
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) == kMakerLogo) {
        DrawDeviceDialogMakerLogo(dialog);
        return TRUE;
      }
      if (static_cast<int>(wParam) == kTerminalList) {
        DrawBoxTerminalListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), GetDlgItem(dialog, kTerminalList),
                                &BoxTerminalListDesc(kBoxConnectList), -1);
        return TRUE;
      }
      if (static_cast<int>(wParam) == kDeviceList && DeviceListWindow()) {
        DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), DeviceListWindow(), &DeviceListDesc(), 1);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStateCombo:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            const int state = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
            // The state is taken as soon as it is selected, unlike the name, which Confirm reads
            // from the combo. CB_GETCURSEL gives -1 without a selection, and the range test drops
            // that.
            if (state >= 0 && state <= 4) DeviceDialog().state = state;
          }
          return TRUE;
        case kSwitchA:
        case kSwitchB: {
          common::DeviceOptionSwitches& o = common::DeviceOptions();
          // A reference, so flipping it changes DeviceOptions() directly. WM_PAINT shows the same
          // values, so check and data stay together.
          bool& on = LOWORD(wParam) == kSwitchA ? o.drawSign : o.drawPageReference;
          on = !on;
          CheckDlgButton(dialog, LOWORD(wParam), on ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        }
        case kPictureButton:
          OpenBoxPictureSettingsFromDialog(dialog);
          return TRUE;
        case kFunctionsButton:
          // The functions dialog works on the same device, so the terminal list is filled again
          // when it returns a nonzero result.
          if (ShowSetDeviceFunctionsBox(dialog, 1, 1)) FillBoxTerminalList(nullptr, GetDlgItem(dialog, kTerminalList), &BoxTerminalListDesc(kBoxConnectList), 0);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        case kTypeCodeList:
        case kCodeList:
          if (HIWORD(wParam) == LBN_SELCHANGE) TakeListedCode(dialog, LOWORD(wParam));
          return TRUE;
        case kCodeButton:
        case kNumberButton:
          EnterDesignation(dialog, LOWORD(wParam));
          return TRUE;
        case kOptionB:
          DeviceDialog().cableable = !DeviceDialog().cableable;
          SetOptionButtons(dialog);
          return TRUE;
        case kOptionA:
          DeviceDialog().terminalType = !DeviceDialog().terminalType;
          SetOptionButtons(dialog);
          // Called after the terminal type has been flipped, as it is after a type choice in
          // ChooseType, so that the panel default goes with the new setting.
          TakeCellPanelAsDeviceDefault();
          return TRUE;
        case kOption1501:
          // Flips bit 0 alone and keeps the other bits: 6 becomes 7, and 7 becomes 6 again.
          DeviceDialog().options1501 ^= 1;
          SetOptionButtons(dialog);
          return TRUE;
        case kPanelButton:
          ShowSzerelesSorkapocsKeszBox(dialog);
          return TRUE;
        case kTypeButton:
          ChooseType(dialog);
          return TRUE;
        case kHistoryAdd:
        case kHistoryDelete: {
          int changed = 0;
          if (LOWORD(wParam) == kHistoryAdd)
            AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars + 1, &changed);
          else
            DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars + 1, &changed);
          return TRUE;
        }
        case kMakerButton:
          ShowDeviceDialogMakerProperties(dialog);
          return TRUE;
        case kCtrlCheck:
          ToggleBoxConnectCtrlMode(dialog, GetDlgItem(dialog, kTerminalList), kCtrlCheck);
          // Switching the mode may change OK by the points alone, so the condition that a device
          // is needed is applied again afterwards.
          if (!HasDevice()) EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
          return TRUE;
        case kClearAll:
          ClearAllTerminalMarks(dialog);
          return TRUE;
        case kClearSelected:
          ClearSelectedTerminalMarks(dialog);
          return TRUE;
        // Ends with IDOK but without the name question and without marking points; the outcome
        // tells the caller which way was taken. When no box part is free the part is 0.
        case kUntypedButton: {
          BoxCommandState& s = BoxCommand();
          s.outcome = kBoxOutcomeUntyped;
          s.part = BoxPartIndex() + 1;
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDOK:
          Confirm(dialog);
          return TRUE;
        case IDCANCEL:
          // The outcome is not set on this path, so the caller has to go by the dialog result.
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}
