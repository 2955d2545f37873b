// The device modification dialog over a mounting place's devices (see place_device_dialog.h).
#include "place_device_dialog.h"

#include <string.h>

#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "cables/cable_list_kit.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/lists/list_editors.h"
#include "common/lists/place_list.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/nominal_data.h"
#include "device_edit_controls.h"
#include "device_parts_append.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "place_device_rows.h"

namespace schemora {

namespace {

// Runs the dialog that edits the devices of one mounting place at a time. S() holds the windows
// and list descriptors, PlaceDevices() the current place and entry, and DeviceDialog() the device
// being edited. Choosing another device or place first writes the current one back, then loads and
// shows the new one; the place's device list is saved on a change of place, on OK and on Cancel.
// OpenPlaceDeviceModifyDialog loads the place before the dialog starts and runs a requested
// general device change after it has closed.
constexpr int kNominalButton = kEditNominalButton, kTypeChange = kEditTypeChange, kAppendParts = kEditAppendParts;
constexpr int kCableable = kEditCableable, kTerminalType = kEditTerminalType, kHelpButton = kEditHelpButton;
constexpr int kResetWidths = 1006;
constexpr int kDeviceColumns = 10, kPlaceColumns = 6;
constexpr int kDeviceTitles = 4940, kPlaceTitles = 4730;

// One static instance serves all openings, so descriptors and default widths persist from one to
// the next, while window handles and the place rows are set anew by InitDialog.
struct DialogState {
  ListControlDesc devices{}, places{};
  int32_t deviceDefaults[kListMaxColumns] = {};
  int32_t placeDefaults[kListMaxColumns] = {};
  bool opened = false;  // the first opening of the module run took the defaults and the caption
  HWND deviceList = nullptr, placeList = nullptr;
  ListHeaderButtons placeFields{};  // the place's data fields, a row under the place list's columns
  std::vector<int> placeIndexes;
  DeviceEditExtras extras;
  int generalChange = 0;
};
DialogState& S() {
  static DialogState state;
  return state;
}

void MakeDescriptors() {
  DialogState& s = S();
  // A non-zero column count marks the descriptors as built. Building them again would throw away
  // the widths they have taken on since.
  if (s.devices.column_count) return;
  static const int32_t widths[kDeviceColumns] = {80, 80, 110, 110, 50, 50, 50, 90, 90, 150};
  s.devices = MakeCableListDesc("SetFitApList", kPlaceDeviceList, kDeviceColumns, kDeviceTitles, widths, nullptr);
  static const int32_t places[kPlaceColumns] = {60, 80, 100, 70, 50, 50};
  s.places = MakeCableListDesc("SetPlaceList", kPlaceChoiceList, kPlaceColumns, kPlaceTitles, places, nullptr);
}

void RedrawCurrentRow() {
  const int i = PlaceDevices().currentItem;
  if (S().deviceList && i >= 0) ListView_RedrawItems(S().deviceList, i, i);
}

// After every change: into the device and its entry, and the entry's row drawn again.
void Changed(HWND dialog) {
  WriteBackPlaceDevice(dialog, 0, 0);
  RedrawCurrentRow();
}

void EnableOptions(HWND dialog) { EnableDeviceEditOptions(dialog); }

// The place's devices into the device list, the first one current and shown.
void FillDevices(HWND dialog) {
  DialogState& s = S();
  const int count = PlacedDeviceCount();
  // No entry is current while the rows are exchanged, so an index from the old list is not applied
  // to the new one. An empty list keeps -1, and the device controls are then cleared.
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
  // Places are numbered from 1 and list rows from 0, so place 3 selects the row with id 2.
  ListControlResetItemsSelectId(s.placeList, &s.places, ids.data(), static_cast<int>(ids.size()),
                                PlaceDevices().place - 1);
}

void InitDialog(HWND dialog) {
  DialogState& s = S();
  MakeDescriptors();
  // The default widths are copied before InitListControlColumns works on the descriptors with the
  // user's list settings; the width reset in WM_SYSCOMMAND goes back to these copies.
  if (!s.opened) {
    s.opened = true;
    memcpy(s.deviceDefaults, s.devices.saved_widths, sizeof s.deviceDefaults);
    memcpy(s.placeDefaults, s.places.saved_widths, sizeof s.placeDefaults);
    char caption[16] = {};
    // All 16 bytes are copied, so cableableCaption must be at least that large. The caption is
    // loaded at the first opening only, which is why OpenPlaceDeviceModifyDialog carries it over
    // its session reset.
    if (Resources() && LoadStringA(Resources(), 20211, caption, sizeof caption) > 0)
      memcpy(PlaceDevices().cableableCaption, caption, sizeof caption);
  }
  SetDlgSysMenu(dialog);
  SetNewHwnd(dialog);
  MeasureListHeaderButtons(dialog, &s.places, &s.placeFields, kPlaceFieldDesignationItem, 0);
  s.placeList = InitListControlColumns(dialog, Resources(), &s.places, kUserListIni);
  FillPlaces();
  ShowPlaceDataFields(dialog);
  // This has to come before FillDevices: it empties and refills the combos in which FillDevices
  // shows the first device.
  InitDeviceEditControls(dialog, &s.extras);
  s.deviceList = InitListControlColumns(dialog, Resources(), &s.devices, kUserListIni);
  FillDevices(dialog);
  EnableOptions(dialog);
}

// Saves under the place number held in the session, so it must run before that number changes.
void SavePlace() { SavePlacedDevices(PlaceDevices().place, kPlacedDeviceSegment); }

void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  switch (id) {
    case IDOK:
      WriteBackPlaceDevice(dialog, 0, 1);
      SavePlace();
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      // Cancel is no undo: changes were written back as they were made, so the list is saved here
      // too. What it leaves out is the final write-back of the current device that OK does.
      SavePlace();
      EndDialog(dialog, 0);
      return;
    case kHelpButton: OpenDeviceHelp(dialog, kPlaceDeviceHelpTopic); return;
    default: break;
  }
  // The shared commands count as having a device only when a device is loaded and a list entry is
  // current; Changed needs both, since it writes into the entry as well.
  if (HandleDeviceEditCommand(dialog, id, code, d.device > 0 && PlaceDevices().currentItem >= 0, Changed)) return;
  if (d.device < 1 || PlaceDevices().currentItem < 0) return;
  switch (id) {
    case kNominalButton:
      if (SelectDeviceNominalData(dialog) == 1) Changed(dialog);
      return;
    case kTypeChange:
      // The devices of this place; accepted with the list kept, the change runs after this dialog.
      if (AllDeviceTypeModificDlg(dialog, 2, d.device, -1) == IDOK) {
        // The caller starts the general change only when this flag is set and the dialog ended
        // with 0, so the two lines belong together.
        S().generalChange = TypeChangeListKept() ? 1 : 0;
        EndDialog(dialog, 0);
      }
      return;
    case kAppendParts:
      AppendDeviceParts(dialog, 1);
      // Posted rather than called, so this command finishes first and the dialog then closes by
      // the normal Cancel path, which saves the place.
      if (DeviceDialog().result == kAppendAsksToClose) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    default: return;
  }
}

}  // namespace

// Builds the descriptors on demand, so it also works before the dialog has been opened.
ListControlDesc& PlaceDeviceListDesc() {
  MakeDescriptors();
  return S().devices;
}
ListControlDesc& PlaceChoiceListDesc() {
  MakeDescriptors();
  return S().places;
}
int& PlaceDeviceGeneralChange() { return S().generalChange; }

// A column owns its left edge but not its right one: with left 0 and widths 80 and 80, x = 79
// gives column 0 and x = 80 gives column 1. A row scrolled sideways has a negative left: with -80,
// x = 10 falls in column 1. An x before the row gives -1 as well.
int PlaceDeviceColumnAt(const ListControlDesc& desc, int left, int x) {
  for (int c = 0; c < desc.column_count; ++c) {
    if (x >= left && x < left + desc.current_widths[c]) return c;
    left += desc.current_widths[c];
  }
  return -1;
}

// The result is a control id, so a double click on a cell runs the same OnCommand path as the
// matching button. Columns 0 to 3 and 7 have no command.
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
  // The row rectangle is in list coordinates, so the cursor position is converted from screen
  // coordinates before the two are compared.
  ScreenToClient(s.deviceList, &at);
  RECT item{};
  ListView_GetItemRect(s.deviceList, s.devices.current_item, &item, LVIR_BOUNDS);
  // The widths are read from the live list because the user may have dragged the columns since the
  // descriptor was last filled.
  for (int c = 0; c < s.devices.column_count; ++c) s.devices.current_widths[c] = ListView_GetColumnWidth(s.deviceList, c);
  const int command = PlaceDeviceCellCommand(PlaceDeviceColumnAt(s.devices, item.left, at.x));
  if (command) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

// The working state is reset before the entry is read, so nothing of the previous device shows
// through. An index without an entry passes -1 on, which clears and disables the device controls.
void ShowSelectedPlaceDevice(HWND dialog) {
  PlaceDeviceSession& s = PlaceDevices();
  ResetDeviceDialogState();
  TakePlaceDeviceCopy(s.currentItem);
  const PlacedDeviceItem* item = PlacedDeviceEntry(s.currentItem);
  ShowDeviceInEditControls(dialog, item ? PlacedInt16(*item, placed::kDevice) : -1);
}

void SelectPlaceDevice(HWND dialog, LPARAM item) {
  PlaceDeviceSession& s = PlaceDevices();
  if (item < 0 || item >= PlacedDeviceCount()) {
    MessageBeep(0);
    return;
  }
  // Selecting the current row again does nothing; otherwise the device would be written back and
  // loaded anew.
  if (item == s.currentItem) return;
  // The device being left is written back and its row redrawn while currentItem still points to
  // it; moving the index first would redraw the wrong row.
  WriteBackPlaceDevice(dialog, 1, 1);
  RedrawCurrentRow();
  s.currentItem = static_cast<int>(item);
  // The list descriptor keeps its own current row, which EditPlaceDeviceCell reads, so it has to
  // follow the session's.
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
  // The row leads to a zero-based place index, and the session counts places from 1: index 0 is
  // place 1.
  const int place = ds.placeIndexes[static_cast<size_t>(item)] + 1;
  if (place == s.place) return;
  // The old place is finished first: its current device is written back, then its list is saved
  // while s.place still names it. Only then may the place change and LoadPlacedDevices bring in
  // the new list.
  WriteBackPlaceDevice(dialog, 1, 1);
  SavePlace();
  s.place = place;
  common::PlanDataState& plan = common::PlanData();
  // The project's current place follows the dialog and is set before the index is rebuilt and the
  // fields are shown. A position without a place gives number 0.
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
        // The data field buttons stand under the list's columns, so they are moved along when the
        // columns change, and their values are shown again, before the list handles the
        // notification itself.
        if (MoveListHeaderButtons(s.placeList, &s.places, &s.placeFields)) ShowPlaceDataFields(dialog);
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
      return DrawDeviceEditLogo(dialog, item) ? TRUE : FALSE;
    }
    case WM_SYSCOMMAND:
      // FALSE leaves the other system commands, such as moving or closing the window, to their
      // default handling.
      if (LOWORD(wParam) != kResetWidths) return FALSE;
      SetListControlColumnWidths(s.deviceList, s.devices, s.deviceDefaults);
      SetListControlColumnWidths(s.placeList, s.places, s.placeDefaults);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&s.extras.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&s.extras.tips, dialog, wParam, lParam);
      // The tooltips just look on: FALSE lets the normal cursor and activation handling continue.
      return FALSE;
    case WM_DESTROY:
      // The child windows still exist while the dialog gets WM_DESTROY, so the tooltips and both
      // lists can still be reached here.
      CloseDeviceEditControls(dialog, &s.extras);
      CloseListControl(&s.deviceList, &s.devices, kUserListIni);
      CloseListControl(&s.placeList, &s.places, kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

void OpenPlaceDeviceModifyDialog() {
  // A positive result ends the command before the session is touched.
  if (OpenPlaceAparatFile(1) > 0) return;
  PlaceDeviceSession& s = PlaceDevices();
  char caption[sizeof s.cableableCaption] = {};
  memcpy(caption, s.cableableCaption, sizeof caption);
  // s refers to the shared session, so this resets it for the whole dialog. The caption is saved
  // around it because a later opening does not load it again.
  s = PlaceDeviceSession{};
  memcpy(s.cableableCaption, caption, sizeof caption);
  s.place = common::PlanData().currentPlacePosition;
  common::PlacedDevices();
  LoadPlacedDevices(s.place, 0, kPlacedDeviceSegment);
  BuildSzerhelyIndex();
  ResetDeviceDialogState();
  common::CurrentDevice() = DeviceWorkRecord();
  // The flag lives in static state and could still be set from an earlier opening.
  S().generalChange = 0;
  const INT_PTR result = DialogBoxParamA(Resources(), "KeszSzerModBox", MainWindow(), PlaceDeviceModifyDlgProc, 0);
  DataBaseUnitClose(15);
  SetNewHwnd(MainWindow());
  // Cancel also ends with 0, so the flag tells a requested general change from a plain cancel.
  if (result == 0 && S().generalChange) DeviceChangeGeneralasDlg();
  ResetDeviceDialogState();
  s.currentItem = -1;
}

}  // namespace schemora
