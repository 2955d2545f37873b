// The structure previews of a part move and the sub-device prefix (see structure_previews.h).
#include "structure_previews.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/lists/list_control.h"
#include "device_grid_scroll.h"
#include "libs/devicedialogs/device_materials.h"
#include "device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "sub_device_lists.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "symbol_list_lines.h"
#include "terminal_list_window.h"

namespace schemora {

namespace {

// Shows the result of a move by building it in the live global records, so that the grid, list and
// drawing helpers work on the preview as on a real device. Each Show function takes a snapshot,
// builds the moved structure, runs a modal dialog on it and writes the snapshot back. The two
// preview procedures share the helpers for the part grid, hover popup, column widths and dialog
// position. Prefix editing runs through a small buffer of its own, so the records change only
// after its dialog ends with OK.
constexpr int kPrefixButton = 1511, kPrefixEdit = 1511, kStateCombo = 10410;
constexpr int kTooManyParts = 290, kPrefixUsed = 458;
constexpr int kPrefixChars = 6;
constexpr int kResetWidths = 1006;
constexpr int kBoxListTip = 4620;

// The device's records as the preview found them, and the part grid of the dialog it returns to
// (the preview lays its own cells and scroll bar into the one grid state).
struct Records {
  DeviceWorkRecord work;
  DevicePartTable parts;
  DeviceBoxTable boxes;
  DeviceDialogState state;
  DeviceGridState grid;
  DeviceGridEntryList entries;
  int shownCaption;
};
// Returns null when memory is short; the callers then leave before anything has been changed. The
// copy lies on the heap because it holds whole device tables.
std::unique_ptr<Records> Keep() {
  std::unique_ptr<Records> kept(new (std::nothrow) Records);
  if (!kept) return kept;
  kept->work = common::CurrentDevice();
  kept->parts = common::CurrentParts();
  kept->boxes = common::CurrentBoxes();
  kept->state = DeviceDialog();
  kept->grid = DevicePartGrid();
  kept->entries = DeviceGridEntries();
  kept->shownCaption = ShownGridCaptionCell();
  // The grid state is emptied only after it was copied, else PutBack would restore the empty one
  // to the dialog behind.
  DevicePartGrid() = DeviceGridState();
  return kept;
}
// Writes back by value the same seven records that Keep copied. A further global that a preview
// changes must be added to both functions or saved separately, as the material list does.
void PutBack(const Records& kept) {
  common::CurrentDevice() = kept.work;
  common::CurrentParts() = kept.parts;
  common::CurrentBoxes() = kept.boxes;
  DeviceDialog() = kept.state;
  DevicePartGrid() = kept.grid;
  DeviceGridEntries() = kept.entries;
  ShownGridCaptionCell() = kept.shownCaption;
}

// A list's column widths as the previews first found them, which the system menu's reset (1006)
// puts back.
struct FirstWidths {
  bool kept = false;
  int32_t widths[kListMaxColumns] = {};
};
// The list is recognised by the address of its descriptor, not by its content. Any descriptor not
// named here shares the widths of the sub-device point list, so a new list needs its own static
// and its own branch.
FirstWidths& FirstWidthsOf(const ListControlDesc& desc) {
  static FirstWidths devicePoints, types, points, materials;
  if (&desc == &MaterialListDescriptor()) return materials;
  if (&desc == &StructureAppendBoxListDesc()) return devicePoints;
  return &desc == &AppendTypesListDesc() ? types : points;
}
HWND InitPreviewList(HWND dialog, ListControlDesc& desc) {
  FirstWidths& first = FirstWidthsOf(desc);
  // Taken at the first opening only. The statics last as long as the module, so a later opening
  // does not replace the first widths with ones the user has dragged since.
  if (!first.kept) {
    // Copies kListMaxColumns values whatever the number of columns in use, so saved_widths has to
    // hold that many.
    memcpy(first.widths, desc.saved_widths, sizeof first.widths);
    first.kept = true;
  }
  return InitListControlColumns(dialog, Resources(), &desc, kUserListIni);
}
void ResetPreviewList(HWND dialog, int control, const ListControlDesc& desc) {
  if (HWND list = GetDlgItem(dialog, control)) SetListControlColumnWidths(list, desc, FirstWidthsOf(desc).widths);
}

// What the prefix dialog edits: the prefix and the slot it belongs to.
struct PrefixEdit {
  // Six characters and the closing zero.
  char prefix[7];
  int slot;
};

void FillStateCombo(HWND dialog) {
  HWND combo = GetDlgItem(dialog, kStateCombo);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // The position in the combo is the state value itself, 0 to 4. The command handler stores the
  // selected index directly, so the entries must stay in this order.
  for (int s = 0; s < 5; ++s) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(SubDeviceStateText(s)));
}

// The part grid over the current parts (the whole device) or the selected sub-device's image.
void ShowGrid(HWND dialog, bool subDevice) {
  // The flag decides only where the entries come from; laying out, filling and scrolling are the
  // same for both sources.
  if (subDevice) BuildSubDeviceGridEntries();
  else BuildDeviceSymbolGridEntries(0);
  InitDeviceSymbolGrid(0);
  FillSubDeviceSymbolGrid(dialog);
  UpdateDeviceSymbolGridScrollPos();
}

// The grid's cell and combo commands: the part made current, the grid filled again.
bool GridCommand(HWND dialog, int id, int code, bool subDevice) {
  // The cell range is half open: the last cell is kDeviceGridFirstId + kDeviceGridShownCells - 1.
  // For other ids the result false lets the dialog procedure report the command as not handled.
  if (id != kDeviceGridCombo && (id < kDeviceGridFirstId || id >= kDeviceGridFirstId + kDeviceGridShownCells))
    return false;
  ChooseDevicePartGridEntry(dialog, id, code, subDevice);
  return true;
}

// The appended sub-device takes the last used slot: with three slots in use it is slot 2. With
// none in use the result is -1, which matches no valid slot.
int AppendedSlot() { return UsedSubDeviceSlots(common::CurrentDevice()) - 1; }

// A preview reaching below the bottom of the host's drawing window is moved up to end there.
void KeepAboveDrawingBottom(HWND dialog) {
  const ApplDllVezMu* host = common::Module().host;
  RECT r{};
  // A host rectangle without height counts as not set, and the dialog then stays where it is.
  if (!host || host->window_rect.bottom <= host->window_rect.top || !GetWindowRect(dialog, &r)) return;
  // With the dialog's bottom at 900 and the window's at 850, over is 50 and the dialog moves up by
  // 50; its left edge and size stay.
  const int over = r.bottom - host->window_rect.bottom;
  if (over > 0) SetWindowPos(dialog, nullptr, r.left, r.top - over, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The cursor over a preview: the hovered cell's entry name in the caption and its example popup
// armed; anything but a filled cell clears the one and closes the other.
void TrackPreviewCursor(HWND dialog, WPARAM wParam, LPARAM lParam) {
  HWND over = reinterpret_cast<HWND>(wParam);
  // WM_SETCURSOR brings the window under the cursor in wParam and the mouse message in the high
  // word of lParam. Without a window the caption gets -1, which is no cell.
  TrackDevicePartGridHover(dialog, over, HIWORD(lParam));
  ShowSymbolGridHoverCaption(over ? GetDlgCtrlID(over) : -1, dialog);
}

// The preview's material list "ApparatMaterial": the device's materials in list 1906, its
// descriptor copied from the materials list's and put back at closing with the working rows.
struct PreviewMaterials {
  ListControlDesc kept{};
  MaterialRowsState rows{};
};
// There is a single save area, so a second material preview must not open before the first has
// closed.
PreviewMaterials& Materials() {
  static PreviewMaterials m;
  return m;
}
void OpenMaterialList(HWND dialog) {
  PreviewMaterials& m = Materials();
  ListControlDesc& desc = MaterialListDescriptor();
  // Descriptor and rows are shared with the regular materials list and are not part of Records, so
  // they are saved here, before the section name and the rows are replaced.
  m.kept = desc;
  m.rows = MaterialRows();
  snprintf(desc.section, sizeof desc.section, "%s", "ApparatMaterial");
  InitPreviewList(dialog, desc);
  LoadMaterialRows(common::CurrentDevice().materials);
  FillMaterialRowList(dialog, 0);
}
void CloseMaterialList(HWND dialog) {
  PreviewMaterials& m = Materials();
  HWND list = GetDlgItem(dialog, kMaterialListControl);
  // The list is closed while the descriptor still carries the preview's section name. With the
  // descriptor put back first, the preview would be closed under the section of the regular
  // materials list.
  CloseListControl(&list, &MaterialListDescriptor(), kUserListIni);
  MaterialListDescriptor() = m.kept;
  MaterialRows() = m.rows;
}

}  // namespace

void ShowDeviceStructureBox(HWND dialog) {
  std::unique_ptr<Records> kept = Keep();
  if (!kept) return;
  // A result other than 0 skips the dialog, but the records are put back in either case, since the
  // build works directly on them.
  if (BuildMovedDeviceRecord(dialog) == 0)
    DialogBoxParamA(Resources(), "DeviceStructureBox", dialog, DeviceStructureBoxProc, 0);
  PutBack(*kept);
}

void ShowDeviceSubPartStructureBox(HWND dialog) {
  int slot = 0;
  // Checked before the snapshot is taken, so this exit has nothing to restore. On success slot
  // names the place for the new sub-device.
  if (CheckSubDeviceAppendLimits(dialog, &slot)) {
    StrovanBoxQuestion(dialog, Resources(), kTooManyParts, "", 16, 0);
    return;
  }
  std::unique_ptr<Records> kept = Keep();
  if (!kept) return;
  if (BackupDevicePartRecords() == 0) {
    if (AppendSourceAsSubDevice(dialog, slot) == 0) {
      DeviceWorkRecord& w = common::CurrentDevice();
      // Selects the new sub-device in advance, as the preview allows changes to that one only.
      DeviceDialog().selectedSubDevice = slot;
      // The mark is set just for the time of the modal call and must be cleared on every way out
      // of it.
      SetSubDeviceDialogOpen(1);
      // The answer is not looked at: OK and Cancel both go on to the prefix takeover below.
      DialogBoxParamA(Resources(), "DeviceSubPartStructureBox", dialog, DeviceSubPartStructureBoxProc, 0);
      SetSubDeviceDialogOpen(0);
      // The prefix typed for the appended sub-device is the one the move gives it.
      if (MoveSource* source = CurrentMoveSource()) memcpy(source->prefix, w.subPrefixes[slot], sizeof source->prefix);
    }
  }
  // Runs also when the backup or the append did not succeed.
  FreeDevicePartBackups();
  // Has to come after the prefix was copied to the move source, because it overwrites subPrefixes,
  // from which that prefix is read.
  PutBack(*kept);
}

void EditSubDevicePrefix(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  const int slot = d.selectedSubDevice;
  // Covers both no selection (a negative slot) and a row behind the used slots; with two slots in
  // use only 0 and 1 pass.
  if (slot < 0 || slot >= UsedSubDeviceSlots(w)) {
    MessageBeep(0);
    return;
  }
  PrefixEdit edit{};
  // The stored prefix may fill all six characters without a closing zero. The zeroed seventh byte
  // of the buffer ends the text.
  memcpy(edit.prefix, w.subPrefixes[slot], kPrefixChars);
  edit.slot = slot;
  // PlaceDialogBelowAnchor reads this anchor while the dialog starts. It is cleared right after
  // the call so that a later dialog is not placed by this button.
  SetDialogAnchor(GetDlgItem(dialog, kPrefixButton));
  const INT_PTR answer = DialogBoxParamA(Resources(), "ConnectDeviceSignSetBox", dialog, ConnectDeviceSignSetBoxProc,
                                         reinterpret_cast<LPARAM>(&edit));
  SetDialogAnchor(nullptr);
  if (answer != IDOK) return;
  // Clearing first removes the rest of a longer old prefix: writing XY over ABCDEF would otherwise
  // leave XYCDEF.
  memset(w.subPrefixes[slot], 0, sizeof w.subPrefixes[slot]);
  memcpy(w.subPrefixes[slot], edit.prefix, strnlen(edit.prefix, kPrefixChars));
  d.subDevicesChanged = 1;
  ShowAppendTypesRow(dialog, slot);
  ShowGrid(dialog, true);
  FillSubDeviceTerminalList(GetDlgItem(dialog, kAppendBoxList));
  d.structureChanged = 1;
}

INT_PTR CALLBACK ConnectDeviceSignSetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // WM_COMMAND does not carry the pointer, so it is kept with the window. It points to a local
      // of the caller, which stays valid because the dialog is modal.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      PlaceDialogBelowAnchor(dialog);
      const PrefixEdit* edit = reinterpret_cast<const PrefixEdit*>(lParam);
      SendDlgItemMessageA(dialog, kPrefixEdit, EM_LIMITTEXT, kPrefixChars, 0);
      SetDlgItemTextA(dialog, kPrefixEdit, edit ? edit->prefix : "");
      return TRUE;
    }
    case WM_COMMAND: {
      PrefixEdit* edit = reinterpret_cast<PrefixEdit*>(GetWindowLongPtrA(dialog, DWLP_USER));
      // Commands can arrive while no pointer is stored. Cancel still closes the dialog then, and
      // the others are swallowed before edit is used.
      if (LOWORD(wParam) == IDCANCEL || !edit) {
        if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
        return TRUE;
      }
      if (LOWORD(wParam) != IDOK) return FALSE;
      char text[8] = {};
      // The size passed to GetDlgItemTextA includes the closing zero, so 7 lets six characters
      // through; the buffer has room for 8.
      GetDlgItemTextA(dialog, kPrefixEdit, text, kPrefixChars + 1);
      const int listed = UsedSubDeviceSlots(common::CurrentDevice());
      // The slot being edited is passed along so that confirming an unchanged prefix is not taken
      // for a clash with itself.
      if (IsSubDevicePrefixUsedByOther(text, edit->slot, listed)) {
        if (StrovanBoxQuestion(dialog, Resources(), kPrefixUsed, text, 16, 1) != IDOK) EndDialog(dialog, 0);
        return TRUE;
      }
      // The buffer is written only after the check has passed. On the other ways out the caller's
      // copy keeps the old prefix.
      memset(edit->prefix, 0, sizeof edit->prefix);
      memcpy(edit->prefix, text, strnlen(text, kPrefixChars));
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    default: return FALSE;
  }
}

INT_PTR CALLBACK DeviceStructureBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      DeviceDialog().partIndex = 0;
      // The stored cell belongs to the grid of the dialog behind; -1 says that no caption is shown
      // yet.
      ShownGridCaptionCell() = -1;
      SetDlgSysMenu(dialog);
      // The cells are laid out before ShowGrid fills them.
      LayDevicePartGrid(dialog, kDeviceGridLayoutLeft, 0);
      ShowGrid(dialog, false);
      KeepAboveDrawingBottom(dialog);
      HWND list = InitPreviewList(dialog, StructureAppendBoxListDesc());
      FillAppendBoxList(list, &StructureAppendBoxListDesc());
      return TRUE;
    }
    case WM_SETCURSOR:
      TrackPreviewCursor(dialog, wParam, lParam);
      // FALSE leaves the message to the dialog manager, which still sets the cursor shape.
      return FALSE;
    case WM_TIMER:
      if (wParam == kExampleHoverTimer) ShowDevicePartGridExample(dialog);
      return TRUE;
    case WM_VSCROLL:
      OnDeviceSymbolGridScroll(wParam, dialog);
      return TRUE;
    case WM_SYSCOMMAND:
      // Other system commands, such as moving or closing the window, must go on to the default
      // handling.
      if (LOWORD(wParam) != kResetWidths) return FALSE;
      ResetPreviewList(dialog, kAppendBoxList, StructureAppendBoxListDesc());
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return GridCommand(dialog, LOWORD(wParam), HIWORD(wParam), false) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The grid is asked first and reports whether the item was one of its cells. What remains is
      // the combo or, in the last branch, the point list.
      if (OnDeviceSymbolGridDrawItem(dialog, static_cast<int>(wParam), item)) return TRUE;
      if (static_cast<int>(wParam) == kDeviceGridCombo) DrawDeviceSymbolListItem(item, kListDeviceModify);
      else DrawListControlItem(item, GetDlgItem(dialog, kAppendBoxList), &StructureAppendBoxListDesc(), 1);
      return TRUE;
    }
    case WM_DESTROY: {
      TrackExampleWindowHover(dialog, nullptr, -1, 0);  // the timer stopped, the popup closed
      // WM_DESTROY reaches the dialog before its child windows are destroyed, so the list can
      // still be found and closed here.
      HWND list = GetDlgItem(dialog, kAppendBoxList);
      CloseListControl(&list, &StructureAppendBoxListDesc(), kUserListIni);
      return FALSE;
    }
    default: return FALSE;
  }
}

// The tooltip of the sub-device preview's terminal point list.
ToolTipSet& SubPartPreviewTips() {
  static ToolTipSet tips{};
  return tips;
}

INT_PTR CALLBACK DeviceSubPartStructureBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      DeviceDialogState& d = DeviceDialog();
      d.partIndex = 0;
      ShownGridCaptionCell() = -1;
      SetDlgSysMenu(dialog);
      LayDevicePartGrid(dialog, kDeviceGridLayoutRight, 0);
      KeepAboveDrawingBottom(dialog);
      // The tip set is static and still holds the state of the previous opening, so it is cleared
      // before it is used again.
      memset(&SubPartPreviewTips(), 0, sizeof(ToolTipSet));
      // Set before the tip is attached, because the tip names the module as the source of its
      // text.
      SetModulRc(Resources());
      SetToolTipWindow(&SubPartPreviewTips(), dialog, kAppendBoxList, kBoxListTip, TOOLTIP_SOURCE_MODULE);
      InitPreviewList(dialog, AppendTypesListDesc());
      InitPreviewList(dialog, AppendBoxListDesc());
      OpenMaterialList(dialog);
      FillStateCombo(dialog);
      const int last = AppendedSlot();
      FillAppendTypesList(dialog, last);
      // The same function is the selection callback in WM_NOTIFY, so the opening state comes about
      // in the same way as a later choice of a row.
      SelectSubPartStructureRow(dialog, last);
      ShowDeviceStateControls(dialog);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      DeviceDialogState& d = DeviceDialog();
      switch (id) {
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        case kPrefixButton: {
          // The sub-devices the target already had can be looked at but not changed: with five in
          // the list only slot 4 passes.
          if (d.selectedSubDevice != AppendedSlot()) {
            MessageBeep(0);
            return TRUE;
          }
          // EditSubDevicePrefix sets both marks for the append dialog. Here the edit touches only
          // the preview's records, so the marks get their former values back.
          const int changed = d.subDevicesChanged, structure = d.structureChanged;
          EditSubDevicePrefix(dialog);
          d.subDevicesChanged = changed, d.structureChanged = structure;
          return TRUE;
        }
        case kStateCombo: {
          // Opening the list, focus changes and other notifications of the combo are taken as
          // handled without any effect.
          if (HIWORD(wParam) != CBN_SELCHANGE) return TRUE;
          DeviceWorkRecord& w = common::CurrentDevice();
          const int slot = d.selectedSubDevice;
          const int state = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
          // The state can be set only if the device keeps one per sub-device and the appended one
          // is selected.
          if (!(w.value_5861 & kStatePerSubDevice) || slot != AppendedSlot()) {
            MessageBeep(0);
            return TRUE;
          }
          // CB_GETCURSEL gives -1 when nothing is selected, and the range check keeps that out of
          // the unsigned byte. An unchanged state causes no redraw.
          if (state >= 0 && state <= 4 && state != w.subBytes[slot]) {
            w.subBytes[slot] = static_cast<uint8_t>(state);
            ShowSubDeviceStateTexts(dialog, slot);
          }
          return TRUE;
        }
        default: return GridCommand(dialog, id, HIWORD(wParam), true) ? TRUE : FALSE;
      }
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kResetWidths) return FALSE;
      ResetPreviewList(dialog, kAppendTypesList, AppendTypesListDesc());
      ResetPreviewList(dialog, kAppendBoxList, AppendBoxListDesc());
      ResetPreviewList(dialog, kMaterialListControl, MaterialListDescriptor());
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      // Only the list of sub-devices reacts to notifications; the point and material lists just
      // display. Choosing a row goes to SelectSubPartStructureRow, a double click to
      // SubPartStructureDoubleClick.
      ListControlNotify(dialog, kAppendTypesList, n, &AppendTypesListDesc(), SelectSubPartStructureRow, nullptr,
                        nullptr, SubPartStructureDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // As in the whole-device preview the grid comes first, but with three lists each one is
      // matched by its id and an unknown control is left undrawn.
      if (OnDeviceSymbolGridDrawItem(dialog, static_cast<int>(wParam), item)) return TRUE;
      if (static_cast<int>(wParam) == kDeviceGridCombo)
        DrawDeviceSymbolListItem(item, kListAppend);
      else if (static_cast<int>(wParam) == kAppendTypesList)
        DrawListControlItem(item, GetDlgItem(dialog, kAppendTypesList), &AppendTypesListDesc(), 1);
      else if (static_cast<int>(wParam) == kAppendBoxList)
        DrawListControlItem(item, GetDlgItem(dialog, kAppendBoxList), &AppendBoxListDesc(), 1);
      else if (static_cast<int>(wParam) == kMaterialListControl)
        DrawListControlItem(item, GetDlgItem(dialog, kMaterialListControl), &MaterialListDescriptor(), 1);
      return TRUE;
    }
    case WM_TIMER:
      // The tooltip and the example popup each run a timer on this window, and only the timer id
      // tells them apart.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&SubPartPreviewTips(), dialog);
      else if (wParam == kExampleHoverTimer) ShowDevicePartGridExample(dialog);
      return TRUE;
    case WM_SETCURSOR:
      // The tooltip and the grid hover both follow the cursor through this one message, so neither
      // call may be left out when the other has acted.
      CallToolTipWindow(&SubPartPreviewTips(), dialog, wParam, lParam);
      TrackPreviewCursor(dialog, wParam, lParam);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&SubPartPreviewTips(), dialog, wParam, lParam);
      // FALSE keeps the normal activation of the window by the click.
      return FALSE;
    case WM_VSCROLL:
      OnDeviceSymbolGridScroll(wParam, dialog);
      return TRUE;
    case WM_DESTROY: {
      TrackExampleWindowHover(dialog, nullptr, -1, 0);  // the timer stopped, the popup closed
      DestroyToolTipWindow(&SubPartPreviewTips(), dialog);
      // This runs inside the modal call, so the material descriptor and rows are back before
      // ShowDeviceSubPartStructureBox restores the device records.
      CloseMaterialList(dialog);
      HWND types = GetDlgItem(dialog, kAppendTypesList), points = GetDlgItem(dialog, kAppendBoxList);
      CloseListControl(&types, &AppendTypesListDesc(), kUserListIni);
      CloseListControl(&points, &AppendBoxListDesc(), kUserListIni);
      return FALSE;
    }
    default: return FALSE;
  }
}

}  // namespace schemora
