// The device modification dialog over a mounting place's devices (see place_device_dialog.h).
#include "place_device_dialog.h"

#include <string.h>

#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "cables/cable_list_kit.h"
#include "common/base/combo_history.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/lists/place_list.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices/device_identity_texts.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_record_ops.h"
#include "devices/device_work_state.h"
#include "devices/nominal_data.h"
#include "device_parts_append.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "place_device_rows.h"

namespace schemora {

namespace {

constexpr int kNameCombo = 10409, kStateCombo = 10410, kCableable = 10406, kTerminalType = 1108;
constexpr int kNominalButton = 1106, kOptions1501 = 1501, kStripButton = 1503, kTypeChange = 1640;
constexpr int kHistoryAdd = 2071, kHistoryDelete = 2072, kMakerButton = 4103, kMakerLogo = 4104;
constexpr int kAppendParts = 10305, kLabelTable = 10505, kHelpButton = 2082;
constexpr int kResetWidths = 1006;
constexpr int kNameChars = 30;
constexpr int kDeviceColumns = 10, kPlaceColumns = 6;
constexpr int kDeviceTitles = 4940, kPlaceTitles = 4730;
const char kHistoryFile[] = "TerminalsName.Ini";
const char kHistorySection[] = "AparatNames";
// The controls that need a current device.
const int kDeviceControls[] = {kStateCombo, kCableable, kTerminalType, kNameCombo, kHistoryAdd,
                               kHistoryDelete, kNominalButton, kAppendParts, kTypeChange};

struct DialogState {
  ListControlDesc devices{}, places{};
  int32_t deviceDefaults[kListMaxColumns] = {};
  int32_t placeDefaults[kListMaxColumns] = {};
  bool opened = false;  // the first opening of the module run took the defaults and the caption
  HWND deviceList = nullptr, placeList = nullptr;
  std::vector<int> placeIndexes;
  ToolTipSet tips{};
  HBITMAP submenu = nullptr;
  int generalChange = 0;
};
DialogState& S() {
  static DialogState state;
  return state;
}

void MakeDescriptors() {
  DialogState& s = S();
  if (s.devices.column_count) return;
  static const int32_t widths[kDeviceColumns] = {80, 80, 110, 110, 50, 50, 50, 90, 90, 150};
  s.devices = MakeCableListDesc("SetFitApList", kPlaceDeviceList, kDeviceColumns, kDeviceTitles, widths, nullptr);
  static const int32_t places[kPlaceColumns] = {60, 80, 100, 70, 50, 50};
  s.places = MakeCableListDesc("SetPlaceList", kPlaceChoiceList, kPlaceColumns, kPlaceTitles, places, nullptr);
}

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void RedrawCurrentRow() {
  const int i = PlaceDevices().currentItem;
  if (S().deviceList && i >= 0) ListView_RedrawItems(S().deviceList, i, i);
}

// After every change: into the device and its entry, and the entry's row drawn again.
void Changed(HWND dialog) {
  WriteBackPlaceDevice(dialog, 0, 0);
  RedrawCurrentRow();
}

void EnableOptions(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  EnableDeviceOptionButtons(dialog, d.device > 0 && d.terminalType, d.options1501);
}

// The place's devices into the device list, the first one current and shown.
void FillDevices(HWND dialog) {
  DialogState& s = S();
  const int count = PlacedDeviceCount();
  PlaceDevices().currentItem = -1;
  ListControlResetItems(s.deviceList, &s.devices, count, count > 0 ? 0 : -1);
  ListControlShowSelected(s.deviceList, &s.devices);
  PlaceDevices().currentItem = count > 0 ? 0 : -1;
  ShowSelectedPlaceDevice(dialog);
  EnableOptions(dialog);
}

void FillPlaces() {
  DialogState& s = S();
  const common::PlanDataState& plan = common::PlanData();
  s.placeIndexes.clear();
  std::vector<int> ids;
  for (int p = 0; plan.places && p < plan.placeCount; ++p) {
    s.placeIndexes.push_back(p);
    ids.push_back(p);
  }
  ListControlResetItemsSelectId(s.placeList, &s.places, ids.data(), static_cast<int>(ids.size()),
                                PlaceDevices().place - 1);
}

void InitDialog(HWND dialog) {
  DialogState& s = S();
  MakeDescriptors();
  if (!s.opened) {
    s.opened = true;
    memcpy(s.deviceDefaults, s.devices.saved_widths, sizeof s.deviceDefaults);
    memcpy(s.placeDefaults, s.places.saved_widths, sizeof s.placeDefaults);
    char caption[16] = {};
    if (Resources() && LoadStringA(Resources(), 20211, caption, sizeof caption) > 0)
      memcpy(PlaceDevices().cableableCaption, caption, sizeof caption);
  }
  SetDlgSysMenu(dialog);
  SetNewHwnd(dialog);
  s.placeList = InitListControlColumns(dialog, Resources(), &s.places, kUserListIni);
  FillPlaces();
  ShowPlaceDataFields(dialog);
  SendDlgItemMessageA(dialog, kStateCombo, CB_RESETCONTENT, 0, 0);
  FillDeviceStateCombo(dialog, kStateCombo);
  LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
  s.deviceList = InitListControlColumns(dialog, Resources(), &s.devices, kUserListIni);
  FillDevices(dialog);
  memset(&s.tips, 0, sizeof s.tips);
  SetModulRc(Resources());
  const int tips[][3] = {{kHistoryDelete, 15002, TOOLTIP_SOURCE_HUBRIX}, {kHistoryAdd, 15001, TOOLTIP_SOURCE_HUBRIX},
                         {kNominalButton, 15012, TOOLTIP_SOURCE_HUBRIX}, {kMakerButton, 1673, TOOLTIP_SOURCE_HUBRIX},
                         {kTypeChange, 4666, TOOLTIP_SOURCE_MODULE}, {kStripButton, 4669, TOOLTIP_SOURCE_MODULE},
                         {kOptions1501, 4672, TOOLTIP_SOURCE_MODULE}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&s.tips, dialog, t[0], t[1], t[2]);
  s.submenu = LoadBitmapA(Resources(), "ButtonSubmenu");
  if (s.submenu) SendDlgItemMessageA(dialog, kStripButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(s.submenu));
  EnableOptions(dialog);
}

void SavePlace() { SavePlacedDevices(PlaceDevices().place, kPlacedDeviceSegment); }

void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  const bool device = d.device > 0 && PlaceDevices().currentItem >= 0;
  switch (id) {
    case IDOK:
      WriteBackPlaceDevice(dialog, 0, 1);
      SavePlace();
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      SavePlace();
      EndDialog(dialog, 0);
      return;
    case kHelpButton: OpenDeviceHelp(dialog, kPlaceDeviceHelpTopic); return;
    case kHistoryAdd:
    case kHistoryDelete: {
      int changed = 0;
      if (id == kHistoryAdd) AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars + 1, &changed);
      else DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, kNameChars + 1, &changed);
      return;
    }
    default: break;
  }
  if (!device) return;
  switch (id) {
    case kNominalButton:
      if (SelectDeviceNominalData(dialog) == 1) Changed(dialog);
      return;
    case kTerminalType:
      d.terminalType = !d.terminalType;
      Check(dialog, kTerminalType, d.terminalType);
      Changed(dialog);
      EnableOptions(dialog);
      TakeCellPanelAsDeviceDefault();
      return;
    case kCableable:
      d.cableable = !d.cableable;
      Check(dialog, kCableable, d.cableable);
      Changed(dialog);
      return;
    case kOptions1501:
      d.options1501 = (d.options1501 & 1) ? 0 : (d.options1501 | 1);
      EnableOptions(dialog);
      Changed(dialog);
      return;
    case kStripButton:
      ReportNotBuilt(kStripButton, "box terminal strip \"SzerelesSorkapocsKeszBox\"");
      return;
    case kTypeChange:
      ReportNotBuilt(kTypeChange, "project-wide type change \"AllDeviceTypeModificDlg\"");
      return;
    case kLabelTable:
      ReportNotBuilt(kLabelTable, "label table \"ShowFeliratiTablaBox\"");
      Changed(dialog);
      return;
    case kNameCombo: {
      char text[kNameChars + 1] = {};
      if (code == CBN_EDITCHANGE) {
        GetDlgItemTextA(dialog, kNameCombo, text, sizeof text);
      } else if (code == CBN_SELCHANGE) {
        const LRESULT i = SendDlgItemMessageA(dialog, kNameCombo, CB_GETCURSEL, 0, 0);
        if (i < 0) return;
        char chosen[256] = {};
        SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(chosen));
        memcpy(text, chosen, strnlen(chosen, kNameChars));
        SetDlgItemTextA(dialog, kNameCombo, text);
      } else {
        return;
      }
      if (strcmp(text, " ") == 0) return;
      Changed(dialog);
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
      Changed(dialog);
      return;
    }
    case kMakerButton: {
      if (common::CurrentDevice().typeReference < 1) return;
      ManufacturerRef maker{};
      memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
      GetQualifiedDataBase_Property(dialog, maker, 5, 0);
      return;
    }
    case kAppendParts:
      AppendDeviceParts(dialog, 1);
      if (DeviceDialog().result == kAppendAsksToClose) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    default: return;
  }
}

}  // namespace

ListControlDesc& PlaceDeviceListDesc() {
  MakeDescriptors();
  return S().devices;
}
ListControlDesc& PlaceChoiceListDesc() {
  MakeDescriptors();
  return S().places;
}
int& PlaceDeviceGeneralChange() { return S().generalChange; }

int PlaceDeviceColumnAt(const ListControlDesc& desc, int left, int x) {
  for (int c = 0; c < desc.column_count; ++c) {
    if (x >= left && x < left + desc.current_widths[c]) return c;
    left += desc.current_widths[c];
  }
  return -1;
}

int PlaceDeviceCellCommand(int column) {
  if (column >= 4 && column <= 6) return kNominalButton;
  if (column == 8) return kCableable;
  if (column == 9) return kTerminalType;
  return 0;
}

void EditPlaceDeviceCell(HWND dialog) {
  DialogState& s = S();
  if (!s.deviceList || s.devices.current_item < 0) return;
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(s.deviceList, &at);
  RECT item{};
  ListView_GetItemRect(s.deviceList, s.devices.current_item, &item, LVIR_BOUNDS);
  for (int c = 0; c < s.devices.column_count; ++c) s.devices.current_widths[c] = ListView_GetColumnWidth(s.deviceList, c);
  const int command = PlaceDeviceCellCommand(PlaceDeviceColumnAt(s.devices, item.left, at.x));
  if (command) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void ShowSelectedPlaceDevice(HWND dialog) {
  PlaceDeviceSession& s = PlaceDevices();
  ResetDeviceDialogState();
  DeviceDialogState& d = DeviceDialog();
  common::CurrentDevice() = DeviceWorkRecord();
  TakePlaceDeviceCopy(s.currentItem);
  const PlacedDeviceItem* item = PlacedDeviceEntry(s.currentItem);
  const int number = item ? PlacedInt16(*item, placed::kDevice) : -1;
  const bool shown = number > 0 && ReadDeviceWorkRecord(common::Stores().fieldUnit, number, 1, 1) >= 0;
  d.device = shown ? number : kNoDevice;
  if (!shown) common::CurrentDevice() = DeviceWorkRecord();
  if (!dialog) {
    if (shown) ReadModifyDialogFields(nullptr);
    return;
  }
  for (int id : kDeviceControls) EnableWindow(GetDlgItem(dialog, id), shown ? TRUE : FALSE);
  if (!shown) {
    SetDlgItemTextA(dialog, kNameCombo, "");
    SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Check(dialog, kCableable, false);
    Check(dialog, kTerminalType, false);
    ShowNominalDataValues(dialog, "");
    for (int id : {1511, 10504, 1690, 4102}) SetDlgItemTextA(dialog, id, "");
    return;
  }
  ReadModifyDialogFields(dialog);
  SetDlgItemTextA(dialog, kNameCombo, d.name);
  ShowDeviceDesignationTexts(dialog);
  ShowDeviceTypeAndMaker(dialog);
  SetNominalDataLabels(dialog, common::CurrentDevice().attributeTexts, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, d.nominalText);
  InvalidateRect(GetDlgItem(dialog, kMakerLogo), nullptr, TRUE);
}

void SelectPlaceDevice(HWND dialog, LPARAM item) {
  PlaceDeviceSession& s = PlaceDevices();
  if (item < 0 || item >= PlacedDeviceCount()) {
    MessageBeep(0);
    return;
  }
  if (item == s.currentItem) return;
  WriteBackPlaceDevice(dialog, 1, 1);
  RedrawCurrentRow();
  s.currentItem = static_cast<int>(item);
  S().devices.current_item = s.currentItem;
  ShowSelectedPlaceDevice(dialog);
  EnableOptions(dialog);
}

void DevicePlaceSelected(HWND dialog, LPARAM item) {
  DialogState& ds = S();
  PlaceDeviceSession& s = PlaceDevices();
  if (item < 0 || item >= static_cast<LPARAM>(ds.placeIndexes.size())) {
    MessageBeep(0);
    return;
  }
  const int place = ds.placeIndexes[static_cast<size_t>(item)] + 1;
  if (place == s.place) return;
  WriteBackPlaceDevice(dialog, 1, 1);
  SavePlace();
  s.place = place;
  common::PlanDataState& plan = common::PlanData();
  plan.currentPlacePosition = place;
  plan.currentPlaceNumber = common::PlaceAt(place) ? common::PlaceAt(place)->place_number : 0;
  BuildSzerhelyIndex();
  if (dialog) ShowPlaceDataFields(dialog);
  LoadPlacedDevices(place, 0, kPlacedDeviceSegment);
  FillDevices(dialog);
}

INT_PTR CALLBACK PlaceDeviceModifyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState& s = S();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kPlaceDeviceHelpTopic);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return FALSE;
      if (static_cast<int>(nm->idFrom) == kPlaceDeviceList) {
        ListControlNotify(dialog, kPlaceDeviceList, nm, &s.devices, SelectPlaceDevice, nullptr, nullptr,
                          EditPlaceDeviceCell, nullptr, 0);
        return TRUE;
      }
      if (static_cast<int>(nm->idFrom) == kPlaceChoiceList) {
        ListControlNotify(dialog, kPlaceChoiceList, nm, &s.places, DevicePlaceSelected, nullptr, nullptr, nullptr,
                          nullptr, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kPlaceDeviceList) {
        DrawPlaceDeviceRow(item, &s.devices, &common::PlacedDevices());
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) == kPlaceChoiceList) {
        DrawPlaceFieldListItem(item, &s.places, common::PlanData().places, s.placeIndexes.data(),
                               static_cast<int>(s.placeIndexes.size()), nullptr, kPlaceListColouredWithCurrent);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) == kMakerLogo) {
        ManufacturerRef maker{};
        memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
        DrawManufacturerLogoButton(dialog, kMakerLogo, maker, 5, common::CurrentDevice().typeReference);
        return TRUE;
      }
      return FALSE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kResetWidths) return FALSE;
      SetListControlColumnWidths(s.deviceList, s.devices, s.deviceDefaults);
      SetListControlColumnWidths(s.placeList, s.places, s.placeDefaults);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&s.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&s.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&s.tips, dialog);
      if (s.submenu) DeleteObject(s.submenu);
      s.submenu = nullptr;
      CloseListControl(&s.deviceList, &s.devices, kUserListIni);
      CloseListControl(&s.placeList, &s.places, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

void OpenPlaceDeviceModifyDialog() {
  if (OpenPlaceAparatFile(1) > 0) return;
  PlaceDeviceSession& s = PlaceDevices();
  char caption[sizeof s.cableableCaption] = {};
  memcpy(caption, s.cableableCaption, sizeof caption);
  s = PlaceDeviceSession{};
  memcpy(s.cableableCaption, caption, sizeof caption);
  s.place = common::PlanData().currentPlacePosition;
  common::PlacedDevices();
  LoadPlacedDevices(s.place, 0, kPlacedDeviceSegment);
  BuildSzerhelyIndex();
  ResetDeviceDialogState();
  common::CurrentDevice() = DeviceWorkRecord();
  S().generalChange = 0;
  const INT_PTR result = DialogBoxParamA(Resources(), "KeszSzerModBox", MainWindow(), PlaceDeviceModifyDlgProc, 0);
  DataBaseUnitClose(15);
  SetNewHwnd(MainWindow());
  if (result == 0 && S().generalChange)
    ReportNotBuilt(kTypeChange, "general device change \"DeviceChangeGeneralasDlg\"");
  ResetDeviceDialogState();
  s.currentItem = -1;
}

}  // namespace schemora
