// The device modify dialog (see device_modify_dialog.h).
#include "device_modify_dialog.h"

#include <stdio.h>
#include <string.h>

#include <type_traits>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/combo_history.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "device_part_bookkeeping.h"
#include "libs/devicedialogs/device_questions.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "device_terminal_question.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "box_picture_dialog.h"
#include "device_functions_dialog.h"
#include "part_move.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "panel_position_dialog.h"
#include "libs/devicedialogs/typeless_settings_dialog.h"
#include "libs/devicedialogs/nominal_data.h"
#include "sub_device_append.h"
#include "symbol_functions_dialog.h"
#include "symbol_picture_settings.h"
#include "terminal_list_window.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "libs/sheet/cell_elements.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"

namespace schemora {

namespace {

// Controls.
constexpr int kNameCombo = 10409, kStateCombo = 10410, kCableable = 10406, kTerminalType = 1108;
constexpr int kOptions1501 = 1501, kPanelButton = 1503, kSignSwitch = 10405, kTableSwitch = 10413;
constexpr int kHistoryAdd = 2071, kHistoryDelete = 2072, kHelpButton = 2082, kTakeOff = 10411, kPartMove = 1627;
constexpr int kBoxPicture = 1663, kSymbolPicture = 31000, kSymbolList = 31102, kSymbolFunctions = 32101;
constexpr int kBoxList = 10412, kBoxFunctions = 32102, kMakerButton = 4103, kMakerLogo = 4104;
constexpr int kDesignationButton = 10404, kNominalButton = 10214, kSubDevices = 10305;
constexpr int kHelpTopic = 180;
constexpr int kTakeOffQuestion = 205;
// The limit of the name in characters. The text buffers in this file hold 31 bytes to leave room
// for the terminator.
constexpr int kNameChars = 30;
const char kHistoryFile[] = "TerminalsName.Ini";
const char kHistorySection[] = "AparatNames";

constexpr int kProjectTypeChange = 1640;

// What the open dialog holds besides its controls. The bitmap belongs to this struct from
// WM_INITDIALOG until WM_DESTROY deletes it.
struct DialogExtras {
  ToolTipSet tips{};
  HBITMAP submenu = nullptr;
};
DialogExtras& X() {
  static DialogExtras extras;
  return extras;
}

}  // namespace

void OpenDeviceHelp(HWND dialog, int topic) {
  char path[MAX_PATH] = {};
  SetSystemHelpName("Logical", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

namespace {

bool HasSymbolParts() { return common::CurrentDevice().symbolPartCount > 0; }
bool HasPoints() { return common::CurrentDevice().terminalPointCount > 0; }

void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

// Run again after each command that can change the device's type or sub-devices, because the part
// and point counts behind these buttons may have changed with it.
void Refresh(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, kSymbolList), HasSymbolParts());
  EnableWindow(GetDlgItem(dialog, kSymbolFunctions), HasSymbolParts());
  EnableWindow(GetDlgItem(dialog, kBoxList), HasPoints());
  EnableWindow(GetDlgItem(dialog, kBoxFunctions), HasPoints());
  EnablePartMoveButton(dialog);
}

// Clearing `unchanged` also locks the part move: its button is enabled, and its command accepted,
// while the value is 1. An edit handler that skips this call leaves the move available.
void Changed(HWND dialog) {
  DeviceDialog().unchanged = 0;
  EnablePartMoveButton(dialog);
}

// Before the dialog closes: a list window open now reopens next time; one the device could show
// but that is closed does not.
void RememberListWindows() {
  // Works as a memory with three outcomes per list: open sets 1, closed with something to show
  // sets 0, and a device without such parts leaves the earlier answer standing for the next
  // device.
  ModifyDialogMemory& m = ModifyMemory();
  const DeviceDialogState& d = DeviceDialog();
  if (d.symbolListOpen) m.reopenSymbolList = 1;
  else if (HasSymbolParts()) m.reopenSymbolList = 0;
  if (d.terminalListOpen) m.reopenBoxList = 1;
  else if (HasPoints()) m.reopenBoxList = 0;
}

void OptionSwitchChecks(HWND dialog) {
  const common::DeviceOptionSwitches& o = common::DeviceOptions();
  Check(dialog, kSignSwitch, o.drawSign);
  Check(dialog, kTableSwitch, o.drawPageReference);
}

void InitDialog(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  ModifyDialogMemory& m = ModifyMemory();
  SetNewHwnd(dialog);
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  DialogBoxPontMelleIgazit(dialog, &cursor, 64, 64);
  SetDlgSysMenu(dialog);
  // The state combo has to be filled before ReadModifyDialogFields selects the current state in
  // it; a selection in an empty combo would fail.
  SendDlgItemMessageA(dialog, kStateCombo, CB_RESETCONTENT, 0, 0);
  FillDeviceStateCombo(dialog, kStateCombo);
  LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameChars, 0);
  GetWindowRect(dialog, &m.window);
  m.height = m.window.bottom - m.window.top;
  // Loads the dialog state from the work record. The nominal values, the hidden picture button and
  // the option buttons set further down read that state, so they must follow this call.
  ReadModifyDialogFields(dialog);
  ShowDeviceDesignationTexts(dialog);
  SetNominalDataLabels(dialog, common::CurrentDevice().attributeTexts, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, d.nominalText);
  SetDeviceTypeButtonText(dialog);
  ShowTypelessButton(dialog);
  // The list windows open again where they were open when the dialog closed last.
  if (m.reopenSymbolList && HasSymbolParts()) ToggleSzimbolListaBox(dialog);
  if (m.reopenBoxList && HasPoints()) ShowDobozKapocsListaBox(dialog);
  // Just one of the two picture buttons fits the part the dialog was opened on; the other kind's
  // button is hidden.
  ShowWindow(GetDlgItem(dialog, d.partKind == kBoxPart ? kSymbolPicture : kBoxPicture), SW_HIDE);
  Refresh(dialog);
  // The tooltip set is static and still carries the handles of the previous run, so it is cleared
  // before new tooltips are added.
  memset(&X().tips, 0, sizeof X().tips);
  SetModulRc(Resources());
  // Each row is a control id, a text id and the source the text is taken from. Controls the dialog
  // template lacks are skipped by the loop.
  const int tips[][3] = {{2072, 15002, TOOLTIP_SOURCE_HUBRIX}, {2071, 15001, TOOLTIP_SOURCE_HUBRIX},
                         {10214, 15012, TOOLTIP_SOURCE_HUBRIX}, {kBoxList, 4620, TOOLTIP_SOURCE_MODULE},
                         {kSymbolList, 4621, TOOLTIP_SOURCE_MODULE}, {kBoxPicture, 4622, TOOLTIP_SOURCE_MODULE},
                         {kMakerButton, 1673, TOOLTIP_SOURCE_HUBRIX}, {1640, 4666, TOOLTIP_SOURCE_MODULE},
                         {kSymbolPicture, 4668, TOOLTIP_SOURCE_MODULE}, {kPanelButton, 4669, TOOLTIP_SOURCE_MODULE},
                         {kOptions1501, 4672, TOOLTIP_SOURCE_MODULE}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&X().tips, dialog, t[0], t[1], t[2]);
  X().submenu = LoadBitmapA(Resources(), "ButtonSubmenu");
  // The button doesn't take ownership of the bitmap, so the handle is kept for WM_DESTROY.
  if (X().submenu) SendDlgItemMessageA(dialog, kPanelButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(X().submenu));
  EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
}

// The single way out of the dialog. The list windows' state must be remembered before the two
// close calls. A code of 0 leaves the stored result alone, which suits the exits with result 0,
// where ModifyDeviceAtCell doesn't look at it.
void End(HWND dialog, int result, int code) {
  RememberListWindows();
  CloseDobozKapocsListaBox();
  CloseDeviceSymbolListWindow();
  if (code) DeviceDialog().result = code;
  EndDialog(dialog, result);
}

// Edits go to the dialog state or the current device's work data. Leaving with OK, take-off or
// move passes a result code to ModifyDeviceAtCell, which does the work on the page after the
// dialog has closed.
void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  switch (id) {
    case kProjectTypeChange:
      // Accepted with the list kept: this dialog closes and the change runs after it.
      if (AllDeviceTypeModificDlg(dialog, 1, d.device, -1) == IDOK) {
        // The result 0 given next normally means nothing was done. This flag makes
        // ModifyDeviceAtCell start the project-wide change instead and return 1.
        ModifyMemory().projectWideChange = TypeChangeListKept() ? 1 : 0;
        End(dialog, 0, 0);
      }
      return;
    case kPanelButton:
      if (ShowSzerelesSorkapocsKeszBox(dialog) == 1) Changed(dialog);
      return;
    case kBoxPicture:
      // Box parts only (the button is hidden for a symbol part).
      ShowBoxPictureSettingsDialog(dialog);
      // The two check boxes are set again from the shared switches, so they agree with them after
      // the settings dialog has closed.
      OptionSwitchChecks(dialog);
      return;
    case kBoxList:
      ShowDobozKapocsListaBox(dialog);
      return;
    case kSymbolList:
      ToggleSzimbolListaBox(dialog);
      return;
    case kSymbolPicture:
      if (d.partKind == kSymbolPart) {
        ShowPartSymbolPictureSetBox(dialog);
        EnablePartMoveButton(dialog);
      }
      return;
    case kSymbolFunctions:
      // Only a confirmed dialog marks the current symbol part for redrawing.
      if (ShowSetSymbolDeviceFunctionsBox(dialog, d.partKind == kSymbolPart) == 1) {
        if (d.partKind == kSymbolPart && d.partIndex >= 0 && d.partIndex < DEVICE_SYMBOL_PARTS)
          d.partMarks[d.partIndex] = kPartStoreAndRedraw;
        EnablePartMoveButton(dialog);
      }
      return;
    case kBoxFunctions:
      // Only a confirmed dialog marks the current box part for redrawing.
      if (ShowSetDeviceFunctionsBox(dialog, 0, d.partKind == kBoxPart) == 1) {
        if (d.partKind == kBoxPart && d.partIndex >= 0 && d.partIndex < DEVICE_BOX_PARTS)
          d.boxMarks[d.partIndex] = kPartStoreAndRedraw;
        EnablePartMoveButton(dialog);
      }
      return;
    case kPartMove:
      // The state is tested here as well as through the button, because the move applies without
      // ApplyModifyDialog and edits made earlier in the dialog would not be stored by it.
      if (d.unchanged == 1 && ShowDevicePartMoveBox(dialog)) End(dialog, 1, kDialogMovePart);
      return;
    case 10505:
      ShowFeliratiTablaBox(dialog);
      return;
    case 1106:
      // Another type is picked while the comparison asks for one.
      while (ChangeDeviceType(dialog) == 2) {
      }
      ShowTypelessButton(dialog);
      Refresh(dialog);
      if (!DeviceDialog().unchanged) EnablePartMoveButton(dialog);
      return;
    case kSubDevices:
      if (ShowKeszulekHozzafuzBox(dialog, 1)) {
        // Confirming the append dialog is not a change in itself; one of these three flags has to
        // be set before the move is locked.
        if (d.subDevicesChanged || d.symbolPartsEdited || d.terminalPointsChanged) Changed(dialog);
        ShowTypelessButton(dialog);
        Refresh(dialog);
      }
      return;
    case 10304:
      // A typed device is made typeless; a typeless one gets its settings.
      if (common::CurrentDevice().typeReference <= 0 ? ShowWithoutTypeDeviceSetBox(dialog) == 1
                                                     : MakeDeviceTypeless(dialog) == 0) {
        Changed(dialog);
        ShowTypelessButton(dialog);
        Refresh(dialog);
      }
      return;
    case IDOK: {
      // Answer 2 keeps the dialog open for correcting the names, answer 7 closes it without
      // applying, and any other answer goes on to store.
      const int answer = AskDeviceTerminalNameErrors(dialog);
      if (answer == 2) return;
      if (answer == 7) {
        End(dialog, 0, 0);
        return;
      }
      // The buffer is zeroed first, so the bytes behind a short name are zero when the whole block
      // is copied into the state.
      char name[31] = {};
      GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
      memcpy(d.name, name, sizeof d.name);
      End(dialog, 1, kDialogApply);
      return;
    }
    case IDCANCEL:
      End(dialog, 0, 0);
      return;
    case kStateCombo: {
      // A combo box sends several notifications through WM_COMMAND; without this test, opening or
      // focusing the list would already count as a change.
      if (code != CBN_SELCHANGE) return;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
      // With nothing selected the index is -1, which fails this range test and beeps instead of
      // becoming the state.
      if (i < 0 || i > 4) {
        MessageBeep(0);
        return;
      }
      d.state = i;
      Changed(dialog);
      return;
    }
    case kHistoryAdd: {
      // The flag is needed for the call but not read: the history belongs to the combo, so editing
      // it doesn't mark the device as changed.
      int changed = 0;
      AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, 31, &changed);
      return;
    }
    case kHistoryDelete: {
      int changed = 0;
      DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, 31, &changed);
      return;
    }
    case kTerminalType:
      d.terminalType = !d.terminalType;
      Check(dialog, kTerminalType, d.terminalType);
      Changed(dialog);
      EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
      // Runs after the toggle because it does nothing while the terminal type is off. Switching it
      // on gives a device without a panel position the panel of its cell.
      TakeCellPanelAsDeviceDefault();
      return;
    case kCableable:
      d.cableable = !d.cableable;
      Check(dialog, kCableable, d.cableable);
      Changed(dialog);
      return;
    case kOptions1501:
      d.options1501 = (d.options1501 & 1) ? 0 : (d.options1501 | 1);
      EnableDeviceOptionButtons(dialog, d.terminalType, d.options1501);
      return;
    case kSignSwitch:
    case kTableSwitch: {
      common::DeviceOptionSwitches& o = common::DeviceOptions();
      // A reference into the shared switches, so the toggle takes effect there; ApplyModifyDialog
      // packs them into the option bytes later.
      bool& on = id == kSignSwitch ? o.drawSign : o.drawPageReference;
      on = !on;
      Check(dialog, id, on);
      Changed(dialog);
      return;
    }
    case kNominalButton:
      SelectDeviceNominalData(dialog);
      EnablePartMoveButton(dialog);
      return;
    case kDesignationButton:
      ShowKeszulekTervBox(dialog);
      Changed(dialog);
      return;
    case kTakeOff:
      // A declined question leaves the dialog open. The part itself is taken off by TakeOffPart
      // after the dialog has closed.
      if (AskConfirmDeclined(dialog, kTakeOffQuestion)) return;
      End(dialog, 1, kDialogUnplacePart);
      return;
    case kMakerButton: {
      // The type source is stored as plain bytes; copying them into a local reference avoids
      // reading them through a pointer of another type.
      ManufacturerRef maker{};
      memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
      GetQualifiedDataBase_Property(dialog, maker, 5, 0);
      return;
    }
    case kHelpButton:
      OpenDeviceHelp(dialog, kHelpTopic);
      return;
    default:
      return;
  }
}

// The part's option bytes and name block against the working ones: each difference (or a forced
// byte) copied, the part marked for its redraw and its table for the write.
void ApplyPartOptions() {
  DeviceDialogState& d = DeviceDialog();
  const ModifyDialogMemory& m = ModifyMemory();
  const int index = d.partIndex;
  bool differs = false;
  // Compares before it assigns. With field 2 and value 2 nothing is noted, but with `force` the
  // same pair still counts as a difference and gets the part marked.
  auto take = [&differs](uint8_t& field, uint8_t value, bool force) {
    if (field != value || force) differs = true;
    field = value;
  };
  if (d.partKind == kBoxPart) {
    // A part index outside the table leaves without marks. It starts as part - 1, so a part number
    // of 0 arrives here as -1.
    if (index < 0 || index >= DEVICE_BOX_PARTS) return;
    DeviceBoxPart& b = common::CurrentBoxes().boxes[index];
    take(b.optionA, d.optionA, false);
    take(b.optionC, d.optionC, m.forceC);
    take(b.optionD, d.optionD, m.forceD);
    // forceD covers the text block as well as the option byte, so a forced part is redrawn and
    // stored even when both are equal.
    if (memcmp(&b.textBlock, &d.nameBlock, sizeof d.nameBlock) != 0 || m.forceD) differs = true;
    b.textBlock = d.nameBlock;
    take(b.optionB, d.optionB, false);
    if (differs) {
      d.boxPartsChanged = 1;
      d.boxMarks[index] = kPartStoreAndRedraw;
    }
  } else {
    if (index < 0 || index >= DEVICE_SYMBOL_PARTS) return;
    DevicePartRecord& p = common::CurrentParts().parts[index];
    take(p.optionA, d.optionA, false);
    // A symbol part takes option E where a box part takes C and D, and it answers to forceD;
    // forceC has no effect on this branch.
    take(p.optionE, d.optionE, m.forceD);
    if (memcmp(&p.textBlock, &d.nameBlock, sizeof d.nameBlock) != 0 || m.forceD) differs = true;
    p.textBlock = d.nameBlock;
    take(p.optionB, d.optionB, false);
    if (differs) {
      d.symbolPartsChanged = 1;
      d.partMarks[index] = kPartStoreAndRedraw;
    }
  }
}

// The cells of the part taken off: a free symbol with the part's symbol, or an untyped box.
void TakeOffPart(int column, int row) {
  DeviceDialogState& d = DeviceDialog();
  // The first redraw runs with the mask at 0 while the cells still describe the old part; the
  // second runs with it at 1 once they are rewritten. Changing the cells first would lose what the
  // first pass has to draw.
  set_draw_maszk(0);
  RedrawCellSymbol(3, column, row);
  if (d.device > 0 && d.part > 0) UnplaceDeviceSymbolPart(d.device, d.part, d.partKind);
  // A box part leaves symbol 0 in its cells, while a symbol part leaves the symbol number that
  // ModifyDeviceAtCell read from its record.
  SetSymbolCellsDevice(column, row, d.device, d.part, d.partKind == kBoxPart ? 0 : d.symbol, 0, d.partKind);
  sheet::MarkLogicalPageChanged();
  set_draw_maszk(1);
  RedrawCellSymbol(3, column, row);
}

}  // namespace

// Static, so the reopen flags outlive one run of the dialog. The force flags, the project-wide
// flag and the flags at opening are set anew by ModifyDeviceAtCell each time.
ModifyDialogMemory& ModifyMemory() {
  static ModifyDialogMemory memory;
  return memory;
}

void EnableDeviceOptionButtons(HWND dialog, int enable, int optionBits) {
  EnableWindow(GetDlgItem(dialog, kOptions1501), enable ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kPanelButton), enable ? TRUE : FALSE);
  // The box is shown unchecked while the buttons are disabled, but the option bits stay as they
  // are: bits of 1 with enable 0 show no check, and the check returns when enabled again.
  Check(dialog, kOptions1501, enable && (optionBits & 1));
}

void EnablePartMoveButton(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, kPartMove), DeviceDialog().unchanged == 1 ? TRUE : FALSE);
}

void TakeCellPanelAsDeviceDefault() {
  DeviceDialogState& d = DeviceDialog();
  // A position of -1 means that no panel has been set. The function replaces it with 0, so a
  // second call changes nothing. A cell panel of 3 gives panel 3, and a cell panel of 0 gives
  // panel 1.
  if (!d.terminalType || d.panelPosition != -1) return;
  d.panelNumber = d.cellPanel > 0 ? d.cellPanel : 1;
  d.panelPosition = 0;
}

// Copies the work record and the current part's options into the dialog state, then shows some of
// them. ApplyModifyDialog is the way back, so a field added here usually needs its counterpart
// there.
void ReadModifyDialogFields(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  d.typeNumber = w.typeReference;
  d.nominalNumber = w.nominalReference;
  d.cableable = w.flags[0];
  d.terminalType = w.flags[1];
  // The states run from 0 to 4; a stored 7 is read as 0, and as ApplyModifyDialog compares with
  // the record, OK then writes that 0.
  d.state = w.flags[3] <= 4 ? w.flags[3] : 0;
  memset(d.name, 0, sizeof d.name);
  // At most 30 bytes are taken, as a full name field may have no terminator; the cleared buffer
  // supplies it.
  memcpy(d.name, w.deviceName, strnlen(w.deviceName, 30));
  memcpy(d.typeName, w.typeName, sizeof d.typeName);
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
  TakeRecordDesignation(w);
  d.options = w.value_5861;
  d.options1501 = w.value_14269;
  d.panelPosition = w.panelPosition;
  d.panelNumber = w.panelByte;
  // A missing panel byte falls back to the record's panel number, then to 1: byte 0 with number 5
  // gives 5, and 0 with 0 gives 1.
  if (d.panelNumber < 1) d.panelNumber = w.panelNumber > 0 ? w.panelNumber : 1;
  LoadLabelPlateBlocks(w);
  // Defaults for options the part kind lacks, or for a part index outside its table. A box part
  // has no option E, a symbol part no C or D, and those keep 0.
  d.optionA = 1;
  d.optionB = d.optionC = d.optionD = d.optionE = 0;
  memset(&d.nameBlock, 0, sizeof d.nameBlock);
  if (d.partKind == kBoxPart && d.partIndex >= 0 && d.partIndex < DEVICE_BOX_PARTS) {
    const DeviceBoxPart& b = common::CurrentBoxes().boxes[d.partIndex];
    d.optionA = b.optionA, d.optionB = b.optionB, d.optionC = b.optionC, d.optionD = b.optionD;
    d.nameBlock = b.textBlock;
  } else if (d.partKind == kSymbolPart && d.partIndex >= 0 && d.partIndex < DEVICE_SYMBOL_PARTS) {
    const DevicePartRecord& p = common::CurrentParts().parts[d.partIndex];
    d.optionA = p.optionA, d.optionB = p.optionB, d.optionE = p.optionE;
    d.nameBlock = p.textBlock;
  }
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  // The option bytes must be in the shared switches before they are unpacked; OptionSwitchChecks
  // below reads the same struct. ApplyModifyDialog goes the opposite way, packing first and
  // copying back afterwards.
  o.optionA = d.optionA, o.optionB = d.optionB, o.optionC = d.optionC, o.optionD = d.optionD, o.optionE = d.optionE;
  UnpackBoxDeviceOptionFlags();
  // Without a dialog the state is still filled, and just the controls are left out.
  if (!dialog) return;
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, d.state, 0);
  Check(dialog, kCableable, d.cableable);
  Check(dialog, kTerminalType, d.terminalType);
  OptionSwitchChecks(dialog);
}

// Brings the confirmed state into the work record and the page, gathering in `record` whether the
// device record differs. The part tables have flags of their own, so the write at the end can name
// what changed.
void ApplyModifyDialog() {
  DeviceDialogState& d = DeviceDialog();
  const ModifyDialogMemory& m = ModifyMemory();
  DeviceWorkRecord& w = common::CurrentDevice();
  bool record = false;
  auto take = [&record](auto& field, auto value) {
    using Field = typename std::remove_reference<decltype(field)>::type;
    // The value is converted to the field's type before comparing. Otherwise an int of -1 against
    // an unsigned byte of 255 would differ each time and force a write although the stored byte
    // stays the same.
    if (field == static_cast<Field>(value)) return;
    field = static_cast<Field>(value);
    record = true;
  };
  take(w.nominalReference, d.nominalNumber);
  // These flags live in the work record itself, so the value kept before the dialog opened is the
  // one way to see a change here.
  if (w.value_14268 != m.flagsAtOpen) record = true;
  if (strncmp(w.nominalText, d.nominalText, sizeof w.nominalText) != 0) record = true;
  take(w.flags[0], d.cableable);
  take(w.flags[1], d.terminalType);
  take(w.flags[3], d.state);
  if (strncmp(w.deviceName, d.name, kNameChars) != 0) {
    // Cleared before the copy so that a shorter name leaves no remains: "AB" over "ABCDEF" would
    // otherwise read "ABCDEF" still.
    memset(w.deviceName, 0, sizeof w.deviceName);
    memcpy(w.deviceName, d.name, strnlen(d.name, kNameChars));
    record = true;
  }
  take(w.value_5861, d.options);
  take(w.value_14269, d.options1501);
  // A device without the terminal type keeps no panel position. This must come before the two
  // takes below, which carry the values into the record.
  if (!d.terminalType) {
    d.panelPosition = -1;
    d.panelNumber = w.panelNumber;
  }
  take(w.panelPosition, d.panelPosition);
  take(w.panelByte, d.panelNumber);
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  // Packing comes before the copy back and the copy before ApplyPartOptions, which compares the
  // part with these option bytes; in another order a toggled switch would be missed.
  PackBoxDeviceOptionFlags();
  d.optionA = o.optionA, d.optionB = o.optionB, d.optionC = o.optionC, d.optionD = o.optionD, d.optionE = o.optionE;
  ApplyPartOptions();
  // The designation first (the parts that show it are marked), then the marked parts erased,
  // renumbered in their cells, stored and drawn again.
  RefileDeviceDesignation();
  // Read after the designation is refiled, so that a flag raised during that step still gets the
  // record written.
  if (d.deviceChanged) record = true;
  FlagDevicePartsForRedraw();
  RedrawFlaggedDeviceParts(0);
  RewriteDevicePartCellsOnPages();
  SaveFlaggedDeviceParts();
  RedrawFlaggedDeviceParts(1);
  if (d.subDevicesChanged) record = true;
  // Changed terminal points need both the box part table and the device record written; edited
  // symbol parts need the symbol table and the record.
  if (d.terminalPointsChanged) d.boxPartsChanged = 1, record = true;
  if (d.symbolPartsEdited) d.symbolPartsChanged = 1, record = true;
  if (StoreLabelPlateBlocks(w)) record = true;
  // The slot numbers given by ModifyDeviceAtCell serve this run alone and are cleared before the
  // record is written.
  for (DevicePartRecord& p : common::CurrentParts().parts) p.placedIndex = 0;
  if (record) d.recordChanged = 1;
  // Nothing is written when no flag is set, so OK without an edit can leave the store untouched.
  if (d.recordChanged || d.symbolPartsChanged || d.boxPartsChanged)
    WriteDeviceWorkRecord(common::Stores().fieldUnit, d.device, d.recordChanged, d.symbolPartsChanged,
                          d.boxPartsChanged);
}

int ModifyDeviceAtCell(int column, int row, int number, int part, int box, int highlight) {
  DeviceDialogState& d = DeviceDialog();
  ModifyDialogMemory& m = ModifyMemory();
  // The reset comes before the fields are filled, since it would wipe them, and it keeps marks and
  // flags of an earlier device out of this run.
  ResetDeviceDialogState();
  d.device = number;
  d.part = part;
  d.partIndex = part - 1;
  d.partKind = box ? kBoxPart : kSymbolPart;
  m.forceC = m.forceD = 0;
  // A device that can't be read ends here with 0, before anything is highlighted or opened.
  if (ReadDeviceWorkRecord(common::Stores().fieldUnit, number, 1, 1) < 0) return 0;
  if (d.partKind == kSymbolPart && d.partIndex >= 0 && d.partIndex < DEVICE_SYMBOL_PARTS)
    d.symbol = common::CurrentParts().parts[d.partIndex].symbolNumber;
  // Used slots get their index plus 1, so slot 0 is numbered 1 and 0 stays free to mean no number.
  // ApplyModifyDialog clears the numbers again.
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
    if (common::CurrentParts().parts[i].state > 0) common::CurrentParts().parts[i].placedIndex = static_cast<uint8_t>(i + 1);
  if (highlight) {
    SetHighLight();
    RedrawCellSymbol(3, column, row);
    SetDrawLight();
  }
  if (InitDevicePartState()) return 0;
  SetTranszform(0, nullptr, nullptr, nullptr);
  m.projectWideChange = 0;
  // Taken after the record is read and before the dialog can alter it; ApplyModifyDialog compares
  // against this value.
  m.flagsAtOpen = common::CurrentDevice().value_14268;
  int panel = 0;
  d.cellPlace = static_cast<int16_t>(sheet::GetCellPlaceNumber(row * 80, column, nullptr, &panel));
  // The panel the cell lies on, kept for TakeCellPanelAsDeviceDefault.
  d.cellPanel = static_cast<int16_t>(panel);
  const INT_PTR result = DialogBoxParamA(Resources(), "KeszulekModositBox", MainWindow(), KeszulekModositBoxProc, 0);
  SetNewHwnd(MainWindow());
  DrawingDataAdress(1);
  FreeDevicePartState();
  // Draws the symbol once more after the normal drawing mode was restored above, which replaces
  // the highlighted picture whichever way the dialog ended.
  if (highlight) RedrawCellSymbol(3, column, row);
  if (result == 0) {
    if (m.projectWideChange) {
      m.projectWideChange = 0;
      // Started after the modify dialog has closed and its part state is freed, so the two dialogs
      // don't work on the same state at once.
      DeviceChangeGeneralasDlg();
      return 1;
    }
    return 0;
  }
  // The dialog's return value just separates leaving from doing something; the stored code tells
  // which of the three actions End was given.
  if (d.result == kDialogUnplacePart) {
    TakeOffPart(column, row);
  } else if (d.result == kDialogApply) {
    ApplyModifyDialog();
  } else if (d.result == kDialogMovePart) {
    ApplyConfirmedDevicePartMove(column, row);
  }
  return static_cast<int>(result);
}

INT_PTR CALLBACK KeszulekModositBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_MOVE:
      // Keeps the remembered rectangle in step with the dialog after InitDialog first read it.
      GetWindowRect(dialog, &ModifyMemory().window);
      return FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Drawing requests for other controls are returned unhandled.
      if (!item || item->CtlID != static_cast<UINT>(kMakerLogo)) return FALSE;
      ManufacturerRef maker{};
      memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
      DrawManufacturerLogoButton(dialog, kMakerLogo, maker, 5, common::CurrentDevice().typeReference);
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&X().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&X().tips, dialog, wParam, lParam);
      // FALSE lets the dialog go on with its own cursor and activation handling after the tooltips
      // have seen the message.
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&X().tips, dialog);
      if (X().submenu) DeleteObject(X().submenu);
      // The struct outlives the dialog, so the deleted handle is cleared to prevent a later run
      // from deleting it again if its own load fails.
      X().submenu = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
