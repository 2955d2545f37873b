// The device search dialog (see device_search_dialog.h).
#include "search/device_search_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices/box_terminal_list.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/designation_rows.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_part_bookkeeping.h"
#include "devices/dialog_point.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "grid/highlight_markers.h"
#include "newdevice/new_device_dialog.h"
#include "libs/places/place_dialogs.h"
#include "records/appl_dll_vez_mu.h"
#include "search/device_element_display.h"
#include "search/device_search_windows.h"

namespace schemora {

namespace {

// Runs the modal search in which a chosen code fills the device list and a chosen row loads that
// device's record and shows its data. The selection and the hit are kept in DeviceSearch(), the
// listed devices and the current device in DeviceDialog(), and the window's own things in
// Memory(). After a selection changes, ShowDeviceSearchData loads the record before
// RefillDeviceSearchWindows runs. DeviceSearchCommand frames the whole run: it clears the old hit,
// opens the dialog, restores the view and then shows the hit on the sheet.
constexpr int kCommand = 13038;
constexpr int kCodeList = 10402, kTypeCodeList = 10401, kDeviceList = 10408, kStateCombo = 10410;
constexpr int kSign = 1511, kNumber = 10504, kName = 10409, kMore = 1690, kPlacement = 1103;
constexpr int kCableable = 10406, kTerminalType = 1108, kDash = 4102, kSecondMaker = 4105;
constexpr int kMakerButton = 4103, kMakerLogo = 4104, kSymbolWindow = 1106, kBoxWindow = 10412;
constexpr int kClearMarkers = 26018, kHelpButton = 2082, kReset = 1006;
constexpr int kHelpContext = 122;
constexpr int kMaxDevice = 4090;
constexpr COLORREF kRed = RGB(202, 0, 0);
constexpr char kKeyX[] = "DeviceSearch.Point.X", kKeyY[] = "DeviceSearch.Point.Y";

// Kept for the module's run: the saved point, the first rectangle and widths, the tooltips.
struct DialogMemory : DialogPoint {
  RECT first{};
  bool haveFirst = false;
  int32_t firstWidths[kListMaxColumns] = {};
  ToolTipSet tips{};
  // Created in InitDialog and deleted in WM_DESTROY; WM_CTLCOLORSTATIC lends it to the system, so
  // it must live as long as the dialog.
  HBRUSH brush = nullptr;
  HWND list = nullptr;
};
DialogMemory& Memory() {
  static DialogMemory m;
  return m;
}

ListControlDesc& ListDesc() {
  // The lambda runs on the first call only, so later changes to the descriptor last from one
  // opening of the dialog to the next.
  static ListControlDesc d = [] {
    ListControlDesc desc = DeviceListDescriptor("DeviceSearchList");
    const int32_t widths[12] = {56, 68, 66, 100, 102, 120, 72, 72, 72, 68, 72, 96};
    for (int i = 0; i < 12; ++i) desc.saved_widths[i] = widths[i];
    return desc;
  }();
  return d;
}

int Unit() { return common::Stores().fieldUnit; }

// The central texts of the placement line, each taken once into its buffer.
struct Word {
  int id;
  // Size with the terminator: at most bytes - 1 characters are kept, so 6 holds the five of
  // "lap..". It must not exceed the size of text.
  int bytes;
  const char* fallback;
  char text[24];
  bool loaded;
};
Word g_cover = {204, 16, " -Fed\xf5lap- ....", {}, false};
Word g_singleLine = {205, 19, " -Egyvonalas- ....", {}, false};
Word g_page = {101, 6, "lap..", {}, false};
Word g_unplaced = {206, 21, "Nincs elhelyezve!...", {}, false};

const char* Load(Word& w) {
  if (!w.loaded) {
    // Set before the lookup, so a text that cannot be found is not asked for again and the
    // fallback stays.
    w.loaded = true;
    snprintf(w.text, sizeof w.text, "%.*s", w.bytes - 1, w.fallback);
    char text[64] = {};
    // The fallback is already in place and gives way only to a text of positive length.
    if (VrSysString(w.id, text, sizeof text) > 0) snprintf(w.text, sizeof w.text, "%.*s", w.bytes - 1, text);
  }
  return w.text;
}

// The page of the device's single-line or cover-page symbol and that page's kind (1 cover page).
// The work record's layout names no field for either, so a device counts as placed there nowhere.
int SingleLinePlacementPage(const DeviceWorkRecord&, int* kind) {
  *kind = 0;
  return 0;
}

void ReadPositionKeys() { Memory().Read(kKeyX, kKeyY); }

void WritePositionKeys() { Memory().Write(kKeyX, kKeyY); }

// The dialog's screen rectangle and the docking height of the windows below it.
void TakeDialogRect(HWND dialog) {
  DeviceSearchState& s = DeviceSearch();
  GetWindowRect(dialog, &s.rect);
  // The outer height less two frame widths: a window 400 high with a frame of 3 gives 394.
  s.dockHeight = (s.rect.bottom - s.rect.top) - 2 * GetSystemMetrics(SM_CXDLGFRAME);
}

// The devices of the current code read and listed.
void ListCodeDevices(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  SelectPlanSignCode(dialog);
  // Without a code, or when the group cannot be read, the list is emptied, so that rows of the
  // previous code cannot be chosen.
  if (d.codeElement > 0 && ReadDeviceGroupItems(Unit(), d.codeElement) >= 0) {
    memcpy(d.deviceList, common::Devices().group, sizeof d.deviceList);
    // The count is capped at the array's size, because it later serves as the limit for indexes
    // into deviceList.
    d.deviceListCount = std::min(common::Devices().groupCount, DESIGNATION_GROUP_ITEMS);
  } else {
    memset(d.deviceList, 0, sizeof d.deviceList);
    d.deviceListCount = 0;
  }
  d.currentListEntry = -1;
  FillDeviceListView(dialog);
  HWND list = GetDlgItem(dialog, kDeviceList);
  // Counted from the control after filling; OnDeviceSearchListSelect takes this number as its row
  // limit. A missing list counts as empty.
  ListDesc().item_count = list ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
  ListDesc().current_item = -1;
}

void ChooseCode(HWND dialog) {
  DeviceSearchState& s = DeviceSearch();
  // LB_GETCURSEL answers -1 when nothing is selected, which the range check below catches.
  const int i = static_cast<int>(SendDlgItemMessageA(dialog, kCodeList, LB_GETCURSEL, 0, 0));
  const common::DeviceModelState& m = common::Devices();
  if (i < 0 || i >= m.codeCount || i >= DESIGNATION_CODES) {
    MessageBeep(0);
    return;
  }
  // The whole field is cleared first, since the copy writes just the three characters of the code.
  memset(s.chosenCode, 0, sizeof s.chosenCode);
  memcpy(s.chosenCode, m.codes[i].code, 3);
  memset(DeviceDialog().designationCode, 0, sizeof DeviceDialog().designationCode);
  memcpy(DeviceDialog().designationCode, s.chosenCode, 3);
  // The old selection belongs to the previous code's list. Item -1 makes ShowDeviceSearchData show
  // the panel of no device until a row is chosen.
  s.selectedItem = -1;
  s.selectedEntry = 0;
  ListCodeDevices(dialog);
  ShowDeviceSearchData(dialog);
  RefillDeviceSearchWindows();
}

void InitDialog(HWND dialog) {
  DeviceSearchState& s = DeviceSearch();
  DeviceDialogState& d = DeviceDialog();
  DialogMemory& m = Memory();
  ReadPositionKeys();
  // Taken at the first opening, before the dialog moves to its saved point and before the list
  // columns are set up; ResetLayout returns to these values.
  if (!m.haveFirst) {
    GetWindowRect(dialog, &m.first);
    memcpy(m.firstWidths, ListDesc().saved_widths, sizeof m.firstWidths);
    m.haveFirst = true;
  }
  MoveDialogToSavedPoint(dialog, m.x, m.y);
  SetDlgSysMenu(dialog);
  s.redPlacement = 0;
  m.list = InitListControlColumns(dialog, Resources(), &ListDesc(), kUserListIni);
  SendDlgItemMessageA(dialog, kStateCombo, CB_RESETCONTENT, 0, 0);
  FillDeviceStateCombo(dialog, kStateCombo);
  // The code of the last OK, the allowed codes of no type ("?"), the plan's codes.
  memcpy(s.chosenCode, s.rememberedCode, sizeof s.chosenCode);
  d.codeIndex = d.codeElement = -1;
  s.selectedItem = -1;
  s.selectedEntry = 0;
  ReadGroupIndexTable(Unit());
  uint8_t codes[50] = {1, 0, '?'};
  FillTypeSignCodeList(dialog, 1, codes);
  memset(d.designationCode, 0, sizeof d.designationCode);
  memcpy(d.designationCode, s.rememberedCode, 3);
  FillPlanCodeList(dialog);
  ListCodeDevices(dialog);
  ShowDeviceSearchData(dialog);
  s.dialog = dialog;
  // The rectangle and docking height must be known before the search windows are opened below.
  TakeDialogRect(dialog);
  s.symbolDockWidth = -1;
  s.hitKind = -1;
  // The search windows that were open when the dialog last closed are opened again.
  if (s.symbolWindowWanted) ToggleSymbolPartSearchWindow(dialog);
  if (s.boxWindowWanted) ToggleBoxTerminalSearchWindow(dialog);
  SetModulRc(Resources());
  memset(&m.tips, 0, sizeof m.tips);
  // Each row gives a control, its text number and the source of the text; controls absent from the
  // dialog are skipped.
  const int tips[][3] = {{kClearMarkers, 4801, TOOLTIP_SOURCE_MODULE},
                         {kBoxWindow, 4804, TOOLTIP_SOURCE_MODULE},
                         {kSymbolWindow, 4805, TOOLTIP_SOURCE_MODULE},
                         {kMakerButton, 1673, TOOLTIP_SOURCE_HUBRIX}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&m.tips, dialog, t[0], t[1], t[2]);
  m.brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
}

// Ends the dialog for OK and Cancel alike. The open search windows are noted before they are
// closed, as afterwards both would count as closed. The chosen code is remembered on OK only, so
// Cancel leaves the next opening with the earlier one. The result tells DeviceSearchCommand
// whether a hit may be shown.
void Close(HWND dialog, int ok) {
  DeviceSearchState& s = DeviceSearch();
  s.symbolWindowWanted = IsSymbolPartSearchWindowOpen() ? 1 : 0;
  s.boxWindowWanted = IsBoxTerminalSearchWindowOpen() ? 1 : 0;
  CloseBoxTerminalSearchWindow();
  CloseSymbolPartSearchWindow();
  if (ok) memcpy(s.rememberedCode, s.chosenCode, sizeof s.rememberedCode);
  EndDialog(dialog, ok ? 1 : 0);
}

// Puts back the position, size and column widths of the first opening. SWP_NOZORDER makes the null
// insert-after window ignored.
void ResetLayout(HWND dialog) {
  DialogMemory& m = Memory();
  SetWindowPos(dialog, nullptr, m.first.left, m.first.top, m.first.right - m.first.left, m.first.bottom - m.first.top,
               SWP_NOZORDER);
  if (m.list) SetListControlColumnWidths(m.list, ListDesc(), m.firstWidths);
}

void OnCommand(HWND dialog, int id, int code) {
  switch (id) {
    case kCodeList:
      if (code == LBN_SELCHANGE) ChooseCode(dialog);
      return;
    case kSymbolWindow:
      ToggleSymbolPartSearchWindow(dialog);
      return;
    case kBoxWindow:
      ToggleBoxTerminalSearchWindow(dialog);
      return;
    case kClearMarkers:
      ClearHighlightMarkers(1);
      return;
    case kMakerButton: {
      ManufacturerRef maker{};
      // The record holds the reference as raw bytes, so it is copied into a properly typed
      // variable; typeSource must be at least that large.
      memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
      GetQualifiedDataBase_Property(dialog, maker, 5, kMakerButton);
      return;
    }
    case kHelpButton:
      OpenDeviceHelp(dialog, kHelpContext);
      return;
    case kReset:
      ResetLayout(dialog);
      return;
    case IDOK:
      Close(dialog, 1);
      return;
    case IDCANCEL:
      Close(dialog, 0);
      return;
    default:
      return;
  }
}

// Adapts the list control's callback, which passes the row as LPARAM, to the handler's int index.
void ListRowChosen(HWND dialog, LPARAM row) { OnDeviceSearchListSelect(dialog, static_cast<int>(row)); }

// The panel of no device.
void ShowNoDevice(HWND dialog) {
  const char empty[3][21] = {};
  SetNominalDataLabels(dialog, empty, 1628, 1629, 1630);
  for (int id : {kSign, kMore, kNumber, 10501, 10502, 10503, kName, kPlacement}) SetDlgItemTextA(dialog, id, "");
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, 0, 0);
  CheckDlgButton(dialog, kCableable, BST_UNCHECKED);
  CheckDlgButton(dialog, kTerminalType, BST_UNCHECKED);
  SetDlgItemTextA(dialog, kDash, "-");
  EnableWindow(GetDlgItem(dialog, kMakerButton), FALSE);
  EnableWindow(GetDlgItem(dialog, kSecondMaker), FALSE);
  // Cleared so that the placement field is no longer coloured red.
  DeviceSearch().redPlacement = 0;
}

// The device's state as the device dialogs hold it: its flags shown, its place and panel made
// the module's current ones.
void LoadDeviceState(HWND dialog) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  d.cableable = w.flags[0];
  d.terminalType = w.flags[1];
  // States 0 to 4 are accepted; a larger value, such as 7, is shown as state 0.
  d.state = w.flags[3] <= 4 ? w.flags[3] : 0;
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, d.state, 0);
  CheckDlgButton(dialog, kCableable, d.cableable ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kTerminalType, d.terminalType ? BST_CHECKED : BST_UNCHECKED);
  // A place number outside 1 to placeCount leaves the current place and panel as they were.
  if (w.placeNumber >= 1 && w.placeNumber <= common::PlanData().placeCount) {
    common::PlanData().currentPlacePosition = w.placeNumber;
    // Panel numbers count from 1 and slots from 0: panel 3 selects slot 2, and a device without a
    // panel number gets slot 0.
    SetCurrentPlaceSlot(w.panelNumber >= 1 ? w.panelNumber - 1 : 0);
  }
}

}  // namespace

DeviceSearchState& DeviceSearch() {
  static DeviceSearchState state;
  return state;
}

// Describes the current device record, which must be loaded before the call. The cases are tried
// in order and the first that fits is written, bounded by size; red is reset at the start and set
// by the cases that need it.
void DevicePlacementText(char* out, int size, int* red) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  *red = 0;
  if (const int page = common::ProtectionControlReferencePage(w)) {
    // The literal is split after \xe9 because the following "de" would otherwise be read as more
    // hex digits of the escape.
    snprintf(out, size, "%s:%i.%s [V\xe9" "delmi/ir\xe1ny\xedt\xe1stechnikai]", Load(g_cover), page, Load(g_page));
    *red = 1;
    return;
  }
  int kind = 0;
  const int page = SingleLinePlacementPage(w, &kind);
  if (page > 0) {
    snprintf(out, size, "%s:%i.%s ", kind == 1 ? Load(g_cover) : Load(g_singleLine), page, Load(g_page));
    bool placed = false;
    for (const DeviceBoxPart& b : common::CurrentBoxes().boxes) placed = placed || b.state > 0;
    // The stored count is clamped to the table, so a negative one gives no parts and one that is
    // too large stops at the array's end.
    const int parts = std::min<int>(std::max<int>(w.symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
    for (int i = 0; i < parts; ++i) placed = placed || common::CurrentParts().parts[i].state > 0;
    *red = placed ? 0 : 1;
    return;
  }
  snprintf(out, size, "%s", Load(g_unplaced));
}

void ShowDeviceSearchData(HWND dialog) {
  DeviceSearchState& s = DeviceSearch();
  DeviceDialogState& d = DeviceDialog();
  // selectedEntry is 0 after a reset, which is also a valid index, so selectedItem decides whether
  // anything is selected.
  const int entry = s.selectedItem >= 0 ? s.selectedEntry : -1;
  d.device = entry >= 0 && entry < d.deviceListCount ? d.deviceList[entry].device : kNoDevice;
  // The records are cleared before the read, so nothing of the previously shown device remains
  // when no device is chosen.
  ResetDeviceWorkRecords(1, 1, 1);
  if (d.device < 1 || d.device > kMaxDevice || ReadDeviceWorkRecord(Unit(), d.device, 1, 1) < 0) {
    // A failed read may have filled part of the records, so they are cleared once more.
    if (d.device >= 1) ResetDeviceWorkRecords(1, 1, 1);
    d.device = kNoDevice;
    ShowNoDevice(dialog);
    InvalidateRect(GetDlgItem(dialog, kPlacement), nullptr, TRUE);
    return;
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  char names[3][21] = {};
  // Twenty bytes are copied into a zeroed field of 21, which keeps the text terminated even when
  // the source fills its whole width.
  memcpy(names[0], w.attributeTexts[0], sizeof names[0] - 1);
  memcpy(names[1], w.attributeTexts[1], sizeof names[1] - 1);
  memcpy(names[2], w.attributeTexts[2], sizeof names[2] - 1);
  SetNominalDataLabels(dialog, names, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, w.nominalText);
  LoadDeviceState(dialog);
  ShowDeviceDesignationTexts(dialog);
  char placed[128] = {};
  // The red flag is set before the text, because WM_CTLCOLORSTATIC reads it when the field is
  // painted.
  DevicePlacementText(placed, sizeof placed, &s.redPlacement);
  SetDlgItemTextA(dialog, kPlacement, placed);
  // The logo is owner-drawn and has no text whose change would repaint it, so it is invalidated
  // for the new device.
  InvalidateRect(GetDlgItem(dialog, kMakerLogo), nullptr, TRUE);
}

void OnDeviceSearchListSelect(HWND dialog, int index) {
  DeviceSearchState& s = DeviceSearch();
  const DeviceDialogState& d = DeviceDialog();
  const int rows = ListDesc().item_count;
  // rowSlots translates the displayed row into an index of deviceList; the two need not be equal.
  // Rows beyond the count or the array give -1 and end in a beep.
  const int entry = index >= 0 && index < rows && index < DESIGNATION_GROUP_ITEMS ? d.rowSlots[index] : -1;
  if (entry < 0) {
    MessageBeep(0);
    return;
  }
  // A repeated notification for the same row does not read the device again. The entry is compared
  // too, as a row may stand for another device after a refill.
  if (index == s.selectedItem && entry == s.selectedEntry) return;
  s.selectedItem = index;
  s.selectedEntry = entry;
  ShowDeviceSearchData(dialog);
  RefillDeviceSearchWindows();
}

INT_PTR CALLBACK DeviceSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogMemory& m = Memory();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == kReset) {
        ResetLayout(dialog);
        return TRUE;
      }
      // Other system commands, such as moving or closing, are left to the default handling.
      return FALSE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kDeviceList)) return FALSE;
      ListControlNotify(dialog, kDeviceList, n, &ListDesc(), ListRowChosen, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpContext);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&m.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&m.tips, dialog, wParam, lParam);
      // FALSE lets the system still set the normal cursor.
      return FALSE;
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) == kMakerLogo) {
        DrawDeviceDialogMakerLogo(dialog);
        return TRUE;
      }
      if (static_cast<int>(wParam) == kDeviceList) {
        DrawListControlItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), m.list, &ListDesc(), 1);
        return TRUE;
      }
      return FALSE;
    case WM_CTLCOLORSTATIC: {
      // Applies to the placement field while its flag is set; other static controls keep their
      // default colours. The text background and the returned brush use the same system colour, so
      // no box shows behind the letters. For this message the dialog procedure returns the brush
      // directly.
      HWND control = reinterpret_cast<HWND>(lParam);
      if (GetDlgCtrlID(control) != kPlacement || !DeviceSearch().redPlacement) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, kRed);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(m.brush);
    }
    // Remembers the position at each move, for WM_DESTROY to write out, and keeps the docking
    // rectangle current.
    case WM_MOVE: {
      RECT r{};
      if (GetWindowRect(dialog, &r)) {
        m.x = r.left;
        m.y = r.top;
      }
      TakeDialogRect(dialog);
      return FALSE;
    }
    case WM_DESTROY:
      if (m.brush) DeleteObject(m.brush);
      m.brush = nullptr;
      DestroyToolTipWindow(&m.tips, dialog);
      CloseListControl(&m.list, &ListDesc(), kUserListIni);
      WritePositionKeys();
      // The state outlives the window, so its handle must not remain there.
      DeviceSearch().dialog = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

void DeviceSearchCommand() {
  DeviceSearchState& s = DeviceSearch();
  DeviceDialogState& d = DeviceDialog();
  PressedToolBar(kCommand);
  ClearHighlightMarkers(0);
  // A hit left from the previous run would otherwise be shown again after OK.
  s.hitKind = s.chosenTerminal = s.chosenPart = -1;
  d.device = kNoDevice;
  d.partIndex = -1;
  // A non-zero answer ends the command before the dialog; the toolbar must be enabled again on
  // this path too.
  if (InitDevicePartState()) {
    EnabledToolBarAll();
    return;
  }
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* block = host ? host->drawing_settings : nullptr;
  DrawPoint viewMin{}, viewMax{};
  // The view window is kept over the dialog and put back after DrawingDataAdress, before ViewSet
  // applies it. A null block skips both steps.
  if (block) viewMin = block->viewWindowMin, viewMax = block->viewWindowMax;
  ResetDeviceWorkRecords(1, 0, 0);
  const INT_PTR result = DialogBoxParamA(Resources(), "KeszulekKeresesBox", MainWindow(), DeviceSearchDlgProc, 0);
  DrawingDataAdress(1);
  if (block) {
    block->viewWindowMin = viewMin, block->viewWindowMax = viewMax;
    // host is not null here, since block is taken from it.
    const RECT& v = host->view_rect;
    block->viewRect[0] = v.left, block->viewRect[1] = v.top, block->viewRect[2] = v.right, block->viewRect[3] = v.bottom;
  }
  ViewSet();
  // hitKind stays -1 when nothing was picked, so OK alone leaves the sheet where it was.
  if (result && s.hitKind > 0) ShowDeviceElementOnSheet(s.hitKind, s.chosenTerminal, s.chosenPart, 1);
  // Released after the showing, which still works from the device loaded during the dialog.
  FreeDevicePartState();
  EnabledToolBarAll();
}

}  // namespace schemora
