// The device append dialog (see device_append_dialog.h).
#include "device_append_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "device_grid_scroll.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_materials.h"
#include "device_modify_dialog.h"
#include "device_symbol_grid.h"
#include "symbol_list_lines.h"
#include "device_terminal_question.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "structure_previews.h"
#include "sub_device_append.h"
#include "sub_device_lists.h"

namespace schemora {

namespace {

// Runs the dialog that composes the current device from sub-devices, editing the device work
// record and the part and terminal backups, which hold one image per slot. Messages enter at
// KeszulekHozzafuzBoxProc and pass to OnCommand, the list callbacks or the part grid; structural
// edits set the change flags in MarkStructureChanged and refill the views in RefreshSelection. The
// selected slot lives in the shared dialog state, window handles and drag state in one static
// AppendRun. InitDialog sets the opener's grid aside and WM_DESTROY puts it back, so the two
// belong together. OK rebuilds the part records after a change, then checks the terminal names.
constexpr int kNominalButton = 1106, kAppendButton = 1614, kInsertButton = 1634, kTypeButton = 1690;
constexpr int kDeleteButton = 1615, kSignButton = 1511, kProjectTypeChange = 1640, kHelpButton = 2082;
constexpr int kStateCombo = 10410, kNoStateSwitch = 32103, kOwnStateSwitch = 32104;
constexpr int kPlacedPartMessage = 137, kAssignedPointMessage = 138;
constexpr int kHelpTopic = 181;
constexpr int kProjectChangeResult = 2;  // the dialog state's result after a project-wide type change
constexpr char kDefaultSeparator = ':';
constexpr int kGridCaption = 31101;
// The grid's corner as parts of the dialog's client: 434/578 of its width, 2/194 of its height.

// The part grid of the dialog that opened this one, set aside while this dialog shows its own.
struct OpenerGrid {
  DeviceGridState grid;
  DeviceGridEntryList entries;
  // These three live outside DeviceGridState, in the dialog state's entry and in
  // ShownGridCaptionCell, so copying the grid alone would lose them.
  int gridTop = 0, gridHighlight = -1, shownCaption = -1;
  // Whether the opener itself used the sub-device symbol loader; PutOpenerGridBack hands this to
  // SetSubDeviceDialogOpen, so nested dialogs return to the mode they had.
  bool subDeviceTables = false;
};

// Limits a stored count to 0..limit, limit included, so that it can bound a loop over an array of
// that size: -3 gives 0, and a count above the limit gives the limit.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// One static instance serves every opening of the dialog. InitDialog resets the handles, the drag,
// the running flag and the tips, while the default widths stay from the first opening.
struct AppendRun {
  HWND typesList = nullptr, boxList = nullptr, materialList = nullptr;
  // Widths in the order types, box, materials. Command 1006 puts them back by the same index, so
  // the order must match the descriptor arrays there and in InitDialog.
  int32_t defaults[3][kListMaxColumns] = {};
  bool defaultsNoted = false;
  int dragging = 0;      // the list a row drag runs in (0 none)
  int running = 0;       // a step opened from a button runs: further clicks do nothing
  int optionsAtOpen = 0; // the dialog state's option byte as the dialog found it
  ToolTipSet tips{};
  std::unique_ptr<OpenerGrid> opener;
};
AppendRun& A() {
  static AppendRun run;
  return run;
}

// Slots in use count from 0 without gaps, so a selection is valid from 0 to Used() - 1; with 0
// there is no valid one.
int Used() { return UsedSubDeviceSlots(common::CurrentDevice()); }

// Clears the whole target first, so the text ends in a zero and no old bytes stay behind it. The
// source may fill its field without a terminator. A 10-character source in an 8-byte target keeps
// 7 characters.
void CopyText(char* to, size_t size, const char* from, size_t fromSize) {
  memset(to, 0, size);
  memcpy(to, from, std::min(strnlen(from, fromSize), size - 1));
}

// Every entry of a slot emptied, its part and terminal images too.
void ClearSlot(int s) {
  DeviceWorkRecord& w = common::CurrentDevice();
  // A type reference of 0 marks the slot as free: the shift in DeleteSubDevice goes on only while
  // the next slot's reference is above 0.
  w.subTypeReferences[s] = w.subSecondReferences[s] = 0;
  w.subPartCounts[s] = w.subPointCounts[s] = 0;
  w.subBytes[s] = 0;
  w.subUseModes[s] = 0;
  memset(w.subTypeNames[s], 0, sizeof w.subTypeNames[s]);
  memset(w.subNominalTexts[s], 0, sizeof w.subNominalTexts[s]);
  memset(w.subPrefixes[s], 0, sizeof w.subPrefixes[s]);
  memset(w.subTypeSources[s], 0, sizeof w.subTypeSources[s]);
  memset(w.subTexts[s], 0, sizeof w.subTexts[s]);
  // The backups are reached by pointer and may be absent; the work record's entries are emptied
  // either way.
  if (SubDevicePartBackup* parts = PartBackup()) {
    parts->counts[s] = 0;
    memset(&parts->images[s], 0, sizeof parts->images[s]);
  }
  if (SubDeviceBoxBackup* boxes = BoxBackup()) {
    boxes->counts[s] = 0;
    memset(&boxes->images[s], 0, sizeof boxes->images[s]);
  }
}

// The structure changed: everything is stored again, and the part move of the device dialog
// (enabled only while nothing changed) is no longer offered.
void MarkStructureChanged() {
  DeviceDialogState& d = DeviceDialog();
  d.subDevicesChanged = d.symbolPartsChanged = d.boxPartsChanged = d.structureChanged = 1;
  d.unchanged = 0;
}

// "<prefix><separator><text>", or the text alone without a prefix.
std::string WithPrefix(const char* prefix, const char* text, size_t textSize) {
  std::string out;
  if (prefix[0]) {
    // A separator of 0 falls back to ':', so prefix "K1" and text "A2" give "K1:A2". The prefix is
    // read up to 6 bytes and the text up to textSize, so neither field needs a terminator.
    const char separator = common::TerminalSeparator();
    out.assign(prefix, strnlen(prefix, 6));
    out += separator ? separator : kDefaultSeparator;
  }
  out.append(text, strnlen(text, textSize));
  return out;
}

// 1 with the message shown when sub-device s has a placed symbol part or a terminal point on a
// box part.
int RefuseDeletion(HWND dialog, int s) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const SubDevicePartBackup* parts = PartBackup();
  const SubDeviceBoxBackup* boxes = BoxBackup();
  if (!parts || !boxes) return 0;
  const DevicePartTable& table = parts->images[s];
  // The count comes from the work record and is limited to the table size. The first part with a
  // state above 0 ends the scan, so one message names one part, numbered from 1: index 2 is shown
  // as [3.].
  for (int k = 0; k < Clamp(w.subPartCounts[s], DEVICE_SYMBOL_PARTS); ++k) {
    const DevicePartRecord& p = table.parts[k];
    if (p.state <= 0) continue;
    char text[96] = {};
    snprintf(text, sizeof text, "'%s' [%i.]", WithPrefix(w.subPrefixes[s], p.connectionList, sizeof p.connectionList).c_str(),
             k + 1);
    StrovanBoxQuestion(dialog, Resources(), kPlacedPartMessage, text, 16, 0);
    return 1;
  }
  const DeviceBoxTable& points = boxes->images[s];
  for (int k = 0; k < Clamp(w.subPointCounts[s], DEVICE_TERMINAL_POINTS); ++k) {
    const DeviceTerminalPoint& t = points.points[k];
    if (t.ownerBox <= 0) continue;
    // One byte longer than the field, because a description that fills the field has no terminator
    // of its own and is printed with %s below.
    char description[sizeof t.description + 1] = {};
    memcpy(description, t.description, sizeof t.description);
    char text[160] = {};
    snprintf(text, sizeof text, "'%s' %s [%i.]", WithPrefix(w.subPrefixes[s], t.name, sizeof t.name).c_str(), description,
             k + 1);
    StrovanBoxQuestion(dialog, Resources(), kAssignedPointMessage, text, 16, 0);
    return 1;
  }
  return 0;
}

// The grid shows the selected sub-device's parts from the top, none chosen, no caption shown.
void ShowSubDeviceGrid(HWND dialog) {
  // The fill gets no slot number, so callers must set selectedSubDevice before they call this.
  ResetSubDeviceSymbolGrid();
  FillSubDeviceSymbolGrid(dialog);
  UpdateDeviceSymbolGridScrollPos();
  SetDlgItemTextA(dialog, kGridCaption, "");
  ShownGridCaptionCell() = -1;
}

// The buttons that act on the selected sub-device: off while there is none.
void EnableSubDeviceButtons(HWND dialog, BOOL on) {
  // Append and insert are left out on purpose of the empty case: they stay usable when there is no
  // sub-device, which is how the first one gets in.
  for (int id : {kDeleteButton, kSignButton, kTypeButton, kNominalButton, kProjectTypeChange})
    EnableWindow(GetDlgItem(dialog, id), on);
}

// The list refilled with the selection; a sub-device there (the first one just appended) turns
// its buttons on again.
void RefreshSelection(HWND dialog) {
  // Buttons are only turned on here; turning them off is left to InitDialog and DeleteSubDevice,
  // which know that no sub-device is there.
  if (Used() > 0) EnableSubDeviceButtons(dialog, TRUE);
  FillAppendTypesList(dialog, DeviceDialog().selectedSubDevice);
  ShowDeviceStateControls(dialog);
  ShowSubDeviceGrid(dialog);
}

// The opener's grid kept and a fresh one begun, laid out right of the lists with 1640 under it.
void CreateOwnGrid(HWND dialog) {
  AppendRun& r = A();
  const DeviceDialogState& d = DeviceDialog();
  r.opener.reset(new (std::nothrow) OpenerGrid);
  if (r.opener) {
    // The copy has to come before the grid is replaced and the sub-device mode is switched on
    // below, since the grid, its entries and the caption cell are shared by both dialogs.
    r.opener->grid = DevicePartGrid();
    r.opener->entries = DeviceGridEntries();
    r.opener->gridTop = d.entry.gridTop;
    r.opener->gridHighlight = d.entry.gridHighlight;
    r.opener->shownCaption = ShownGridCaptionCell();
    r.opener->subDeviceTables = ExampleSymbolLoader() == LoadSubDevicePartSymbol;
  }
  DevicePartGrid() = DeviceGridState();
  SetSubDeviceDialogOpen(1);
  LayDevicePartGrid(dialog, kDeviceGridLayoutRight, kProjectTypeChange);
}

// Called from WM_DESTROY, so it runs whichever way the dialog ended. Dropping the copy at the end
// makes a second call do nothing.
void PutOpenerGridBack() {
  AppendRun& r = A();
  if (!r.opener) return;
  DeviceDialogState& d = DeviceDialog();
  DevicePartGrid() = r.opener->grid;
  DeviceGridEntries() = r.opener->entries;
  d.entry.gridTop = r.opener->gridTop;
  d.entry.gridHighlight = r.opener->gridHighlight;
  ShownGridCaptionCell() = r.opener->shownCaption;
  SetSubDeviceDialogOpen(r.opener->subDeviceTables ? 1 : 0);
  r.opener.reset();
}

// A cell or a line of 31102 chosen: its part selected, its code the chosen grid code; a line's
// caption shown. An empty cell or a line outside the parts beeps.
void GridChoice(HWND dialog, int id, int code) {
  // OnCommand sends every id without a case of its own here, so 0 must end quietly. Only a
  // negative result beeps, and only a positive one is a choice.
  const int chosen = ChooseDevicePartGridEntry(dialog, id, code, true);
  if (chosen < 0) MessageBeep(0);
  if (chosen <= 0) return;
  const DeviceGridState& g = DevicePartGrid();
  DeviceDialog().entry.gridHighlight = g.selectedId;
  if (id != kDeviceGridCombo) return;
  const DeviceGridEntryList& e = DeviceGridEntries();
  // The extra byte terminates a name that fills its field. A selected record outside the entries
  // leaves the buffer empty, which clears the caption.
  char caption[sizeof e.entries[0].name + 1] = {};
  if (g.selectedRecord >= 0 && g.selectedRecord < e.count)
    memcpy(caption, e.entries[g.selectedRecord].name, sizeof e.entries[0].name);
  SetDlgItemTextA(dialog, kGridCaption, caption);
  ShownGridCaptionCell() = -1;
}

// The box list shows the selected sub-device's terminal points.
void FillSubDeviceBoxList(HWND dialog) { FillSubDeviceTerminalList(GetDlgItem(dialog, kAppendBoxList)); }

// Copies the option byte from the work record to the dialog state, so both agree before the
// controls are shown. The -1 stands where StatePicked gives a single slot, as this change is not
// tied to one.
void OptionsChanged(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  d.options = common::CurrentDevice().value_5861;
  ShowDeviceStateControls(dialog);
  ShowSubDeviceStateTexts(dialog, -1);
}

// 32103 and 32104: the state does not apply, or each sub-device has its own (the first time with
// the device's state copied into every sub-device); setting one clears the other.
void StateSwitch(HWND dialog, int id) {
  DeviceWorkRecord& w = common::CurrentDevice();
  uint8_t& o = w.value_5861;
  if (id == kNoStateSwitch) {
    // The two option bits exclude each other. With only kStatePerSubDevice set, a click on 32103
    // sets kStateNotApplying and clears the other; a second click clears kStateNotApplying too and
    // leaves both off.
    o ^= kStateNotApplying;
    if (o & kStateNotApplying) o &= static_cast<uint8_t>(~kStatePerSubDevice);
  } else {
    o ^= kStatePerSubDevice;
    if (o & kStatePerSubDevice) {
      o &= static_cast<uint8_t>(~kStateNotApplying);
      // Runs each time the bit goes on, not when it goes off.
      SpreadDeviceStateToSubDevices(&w, DeviceDialog().state);
    }
  }
  OptionsChanged(dialog);
}

void StatePicked(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  const int s = DeviceDialog().selectedSubDevice;
  const int index = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
  // A pick counts only while each sub-device has its own state, for a used slot and an index of 0
  // to 4. CB_GETCURSEL gives -1 without a selection, which is refused too. Showing the controls
  // again after the beep brings the combo back in line with the stored data.
  if (!(w.value_5861 & kStatePerSubDevice) || s < 0 || s >= Used() || index < 0 || index > 4) {
    MessageBeep(0);
    ShowDeviceStateControls(dialog);
    return;
  }
  // Picking the state already stored ends here, before the change flag is set, so it alone does
  // not cause a rebuild on OK.
  if (w.subBytes[s] == index) return;
  w.subBytes[s] = static_cast<uint8_t>(index);
  DeviceDialog().subDevicesChanged = 1;
  ShowSubDeviceStateTexts(dialog, s);
}

// The project-wide type change of this device and its selected sub-device: 1 when accepted; the
// change then runs after the device dialogs have closed, as from the modify dialog's 1640.
int RunProjectTypeChange(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  // Anything but IDOK counts as not accepted, and OnCommand then leaves this dialog open.
  if (AllDeviceTypeModificDlg(dialog, 1, d.device, d.selectedSubDevice) != IDOK) return 0;
  ModifyMemory().projectWideChange = TypeChangeListKept() ? 1 : 0;
  return 1;
}

// Rebuilds the part records if needed, then lets the terminal name check decide: answer 2 keeps
// the dialog open, 7 ends it with 0, and any other answer accepts with 1.
void Accept(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  // The rebuild starts the sub-device count again; the dialog that stays on keeps its own.
  const int16_t parts = w.symbolPartCount, points = w.terminalPointCount;
  const int subDevices = d.subDeviceCount;
  // One flag is enough. MarkStructureChanged sets all three, a picked state only
  // subDevicesChanged.
  if (d.subDevicesChanged || d.symbolPartsChanged || d.boxPartsChanged) RestoreDevicePartRecords(nullptr, nullptr);
  const int answer = AskDeviceTerminalNameErrors(dialog);
  if (answer == 2) {
    // The dialog goes on working with the backups, so the counts taken before the rebuild come
    // back; otherwise a second OK would start from the rebuilt ones.
    w.symbolPartCount = parts, w.terminalPointCount = points;
    d.subDeviceCount = subDevices;
    return;
  }
  if (answer == 7) {
    EndDialog(dialog, 0);
    return;
  }
  // The material rows are edited in a table of their own that InitDialog loaded, and this is where
  // they reach the work record. The exits above leave before it.
  w.materials = MaterialRows().table;
  EndDialog(dialog, 1);
}

// A step behind a button: shown pressed while it runs, a click meanwhile does nothing.
template <typename Step>
void Guarded(HWND dialog, int id, Step step) {
  // A step may open a modal dialog, whose message loop still delivers clicks to this one. The flag
  // makes such a click return at once instead of starting a second step.
  AppendRun& r = A();
  if (r.running) return;
  r.running = 1;
  HWND button = GetDlgItem(dialog, id);
  if (button) SendMessageA(button, BM_SETSTATE, TRUE, 0);
  step();
  // Still valid after a step that called EndDialog: that only marks the dialog to close, and the
  // window is destroyed after this handler has returned.
  if (button) SendMessageA(button, BM_SETSTATE, FALSE, 0);
  r.running = 0;
}

void OnCommand(HWND dialog, int id, int code) {
  DeviceDialogState& d = DeviceDialog();
  // The material rows get the command first; an id they take never reaches the switch.
  if (MaterialRowCommand(dialog, id)) return;
  switch (id) {
    case kNominalButton:
      Guarded(dialog, id, [&] {
        // Nominal data alters one row's texts but not the structure, so only that row is shown
        // again and MarkStructureChanged is not called.
        if (PickSubDeviceNominalData(dialog)) ShowAppendTypesRow(dialog, d.selectedSubDevice);
      });
      return;
    case kAppendButton:
    case kInsertButton:
      Guarded(dialog, id, [&] {
        // Append and insert differ only in this flag. With 0 returned, neither the change flags
        // nor the lists are touched.
        if (AddSubDeviceOfType(dialog, id == kInsertButton ? 1 : 0)) {
          MarkStructureChanged();
          RefreshSelection(dialog);
        }
      });
      return;
    case kTypeButton:
      Guarded(dialog, id, [&] {
        if (AssignSubDeviceType(dialog)) {
          MarkStructureChanged();
          RefreshSelection(dialog);
        }
      });
      return;
    case kDeleteButton:
      DeleteSubDevice(dialog);
      return;
    case kSignButton:
      EditSubDevicePrefix(dialog);
      return;
    case kProjectTypeChange:
      // InitDialog already hides the button when the change is not offered; this also stops the
      // command if it arrives without a click on it.
      if (!AppendDialogAllowsProjectTypeChange()) {
        MessageBeep(0);
        return;
      }
      Guarded(dialog, id, [&] {
        if (RunProjectTypeChange(dialog) == 1) {
          d.result = kProjectChangeResult;
          EndDialog(dialog, 0);
        }
      });
      return;
    case kNoStateSwitch:
    case kOwnStateSwitch:
      if (code == BN_CLICKED) StateSwitch(dialog, id);
      return;
    case kStateCombo:
      if (code == CBN_SELCHANGE) StatePicked(dialog);
      return;
    case IDOK:
      Accept(dialog);
      return;
    case IDCANCEL:
      // OptionsChanged writes the dialog state's option byte at once, so Cancel puts back the
      // value noted at opening.
      d.options = A().optionsAtOpen;
      EndDialog(dialog, 0);
      return;
    case kHelpButton:
      OpenDeviceHelp(dialog, kHelpTopic);
      return;
    default:
      GridChoice(dialog, id, code);
      return;
  }
}

// Selection callback of the types list. The new slot is stored before the three views are
// refreshed, since they are not given it and take it from the dialog state.
void SubDeviceSelected(HWND dialog, LPARAM row) {
  if (row < 0 || row >= Used()) return;
  DeviceDialog().selectedSubDevice = static_cast<int>(row);
  ShowDeviceStateControls(dialog);
  FillSubDeviceBoxList(dialog);
  ShowSubDeviceGrid(dialog);
}

void InitDialog(HWND dialog) {
  AppendRun& r = A();
  DeviceDialogState& d = DeviceDialog();
  ListControlDesc* descs[3] = {&AppendTypesListDesc(), &AppendBoxListDesc(), &MaterialListDescriptor()};
  // The defaults are noted once, before the descriptors go to InitListControlColumns. Noting them
  // at a later opening could pick up widths the user has set since.
  if (!r.defaultsNoted) {
    for (int i = 0; i < 3; ++i) std::copy(descs[i]->saved_widths, descs[i]->saved_widths + kListMaxColumns, r.defaults[i]);
    r.defaultsNoted = true;
  }
  SetDlgSysMenu(dialog);
  SetNewHwnd(dialog);
  // The first slot is selected before the lists, the grid and the state controls are filled,
  // because they depend on the selection.
  d.selectedSubDevice = 0;
  CreateOwnGrid(dialog);
  r.optionsAtOpen = d.options;
  r.dragging = r.running = 0;
  LoadMaterialRows(common::CurrentDevice().materials);
  r.typesList = InitListControlColumns(dialog, Resources(), descs[0], kUserListIni);
  r.boxList = InitListControlColumns(dialog, Resources(), descs[1], kUserListIni);
  r.materialList = InitListControlColumns(dialog, Resources(), descs[2], kUserListIni);
  AppendBoxListDesc().current_item = -1;
  FillAppendTypesList(dialog, 0);
  FillMaterialRowList(dialog, 0);
  FillSubDeviceBoxList(dialog);
  ShowSubDeviceGrid(dialog);
  if (!AppendDialogAllowsProjectTypeChange()) ShowWindow(GetDlgItem(dialog, kProjectTypeChange), SW_HIDE);
  SendDlgItemMessageA(dialog, kStateCombo, CB_RESETCONTENT, 0, 0);
  FillDeviceStateCombo(dialog, kStateCombo);
  ShowDeviceStateControls(dialog);
  if (Used() == 0) EnableSubDeviceButtons(dialog, FALSE);
  CheckDialogBoxInMultiMonitorScreen(dialog);
  // AppendRun outlives the window, so tips from an earlier opening are wiped before new ones are
  // added.
  memset(&r.tips, 0, sizeof r.tips);
  SetModulRc(Resources());
  SetToolTipWindow(&r.tips, dialog, kNominalButton, 15012, TOOLTIP_SOURCE_HUBRIX | 1);
  SetToolTipWindow(&r.tips, dialog, kAppendBoxList, 4620, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&r.tips, dialog, kProjectTypeChange, 4666, TOOLTIP_SOURCE_MODULE);
}

// A row dragged out of its list deletes it; dropped on a row it moves there.
void EndDrag(HWND dialog) {
  AppendRun& r = A();
  const int list = r.dragging;
  // Cleared before the drop is handled: a deletion can bring up a message box, and mouse messages
  // arriving during it must not count as part of the drag.
  r.dragging = 0;
  const int target = ListControlDragEnd();
  if (list == kMaterialListControl) MaterialRowDropped(dialog, target);
  else if (target < 0) DeleteSubDevice(dialog);
  else MoveSubDevice(dialog, target);
}

}  // namespace

int& AppendDialogAllowsProjectTypeChange() {
  static int allowed = 0;
  return allowed;
}

void MoveSubDevice(HWND dialog, int target) {
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  const int n = Used(), a = d.selectedSubDevice;
  if (target < 0 || target >= n || a < 0 || a >= n) {
    MessageBeep(0);
    return;
  }
  if (target == a) return;
  SubDevicePartBackup* parts = PartBackup();
  SubDeviceBoxBackup* boxes = BoxBackup();
  // Everything that can fail comes before the first slot is changed, so a failed allocation or an
  // absent backup leaves the device as it was.
  std::unique_ptr<DeviceWorkRecord> kept(new (std::nothrow) DeviceWorkRecord(w));
  std::unique_ptr<DevicePartTable> keptParts(new (std::nothrow) DevicePartTable);
  std::unique_ptr<DeviceBoxTable> keptBoxes(new (std::nothrow) DeviceBoxTable);
  if (!parts || !boxes || !kept || !keptParts || !keptBoxes) return;
  *keptParts = parts->images[a];
  *keptBoxes = boxes->images[a];
  const int keptPartCount = parts->counts[a], keptPointCount = boxes->counts[a];
  // A rotation of the slots between the two positions. With A B C D, moving slot 0 to 2 shifts B
  // and C down and gives B C A D; moving slot 3 to 1 shifts C and B up and gives A D B C. Each
  // loop starts at the moved slot, so no slot is overwritten before it has been copied.
  if (a < target)
    for (int s = a; s < target; ++s) CopyDeviceSubPartSlot(s + 1, s);
  else
    for (int s = a; s > target; --s) CopyDeviceSubPartSlot(s - 1, s);
  // The moved sub-device's entries and parts into the target slot.
  const DeviceWorkRecord& k = *kept;
  // Slot a was overwritten by the shift, so its entries come from the kept copy. A new per-slot
  // field needs a line here and one in ClearSlot.
  w.subTypeReferences[target] = k.subTypeReferences[a];
  w.subSecondReferences[target] = k.subSecondReferences[a];
  w.subPartCounts[target] = k.subPartCounts[a];
  w.subPointCounts[target] = k.subPointCounts[a];
  w.subBytes[target] = k.subBytes[a];
  w.subUseModes[target] = k.subUseModes[a];
  CopyText(w.subTypeNames[target], sizeof w.subTypeNames[target], k.subTypeNames[a], sizeof k.subTypeNames[a]);
  CopyText(w.subNominalTexts[target], sizeof w.subNominalTexts[target], k.subNominalTexts[a], sizeof k.subNominalTexts[a]);
  CopyText(w.subPrefixes[target], sizeof w.subPrefixes[target], k.subPrefixes[a], sizeof k.subPrefixes[a]);
  memcpy(w.subTypeSources[target], k.subTypeSources[a], sizeof w.subTypeSources[target]);
  memset(w.subTexts[target], 0, sizeof w.subTexts[target]);
  parts->images[target] = *keptParts;
  boxes->images[target] = *keptBoxes;
  parts->counts[target] = keptPartCount;
  boxes->counts[target] = keptPointCount;
  MarkStructureChanged();
  // The selection follows the moved sub-device to its new slot. Without a dialog the data is
  // changed all the same and only the views are skipped.
  d.selectedSubDevice = target;
  if (dialog) RefreshSelection(dialog);
}

void DeleteSubDevice(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  const int n = Used(), i = d.selectedSubDevice;
  if (n == 0 || i < 0 || i >= n) return;
  // Asked before anything is altered, so a refusal leaves slots, flags and selection untouched.
  if (RefuseDeletion(dialog, i)) return;
  int s = i;
  // Moves later slots up until the next one is free. With four in use and slot 1 deleted, 2 goes
  // to 1 and 3 to 2, and the loop ends at s = 3, which is cleared. The limit of one less than the
  // slot count keeps s + 1 inside the arrays.
  for (; s < DEVICE_SUB_DEVICES - 1 && w.subTypeReferences[s + 1] > 0; ++s) CopyDeviceSubPartSlot(s + 1, s);
  ClearSlot(s);
  MarkStructureChanged();
  // n is the count before the deletion. After the only one goes, the selection is 0 and the
  // buttons go off; after the last of several it steps back one. Otherwise the index stays and now
  // means the sub-device that moved up.
  if (n == 1) {
    d.selectedSubDevice = 0;
    if (dialog) EnableSubDeviceButtons(dialog, FALSE);
  } else if (i == n - 1) {
    d.selectedSubDevice = i - 1;
  }
  if (dialog) RefreshSelection(dialog);
}

INT_PTR CALLBACK KeszulekHozzafuzBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AppendRun& r = A();
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The grid's cells are offered the item first, then the grid's combo list, then the material
      // list; any other control is left to the default drawing.
      if (OnDevicePartGridCellDrawItem(dialog, static_cast<int>(wParam), item)) return TRUE;
      if (item && item->CtlID == static_cast<UINT>(kDeviceGridCombo)) {
        DrawDeviceSymbolListItem(item, kListAppend);
        return TRUE;
      }
      if (!item || item->CtlID != static_cast<UINT>(kMaterialListControl)) return FALSE;
      DrawListControlItem(item, r.materialList, &MaterialListDescriptor(), 1);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (n->idFrom == static_cast<UINT_PTR>(kAppendTypesList)) {
        // A nonzero result means a row drag has begun. Noting the list here lets WM_MOUSEMOVE
        // follow the drag and the button release end it in EndDrag.
        if (ListControlNotify(dialog, kAppendTypesList, n, &AppendTypesListDesc(), SubDeviceSelected, nullptr, nullptr,
                              nullptr, nullptr, 1))
          r.dragging = kAppendTypesList;
        return TRUE;
      }
      if (n->idFrom == static_cast<UINT_PTR>(kMaterialListControl)) {
        if (ListControlNotify(dialog, kMaterialListControl, n, &MaterialListDescriptor(), MaterialListSelect,
                              MaterialListDeleteKey, MaterialListInsertKey, MaterialListDoubleClick,
                              MaterialListContextMenu, 1))
          r.dragging = kMaterialListControl;
        return TRUE;
      }
      return FALSE;
    }
    case WM_MOUSEMOVE:
      if (r.dragging) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (r.dragging) EndDrag(dialog);
      return FALSE;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      // Tested before system commands are turned away below, because 1006 is accepted as either
      // message. It sets the three lists back to their default widths.
      if (LOWORD(wParam) == 1006) {
        HWND lists[3] = {r.typesList, r.boxList, r.materialList};
        const ListControlDesc* descs[3] = {&AppendTypesListDesc(), &AppendBoxListDesc(), &MaterialListDescriptor()};
        for (int i = 0; i < 3; ++i)
          if (lists[i]) SetListControlColumnWidths(lists[i], *descs[i], r.defaults[i]);
        return TRUE;
      }
      // Returning FALSE leaves moving, closing and the other system commands to Windows.
      if (message == WM_SYSCOMMAND) return FALSE;
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_TIMER:
      // Two timers share this message: one drives the tooltips, the other shows the example of the
      // grid entry under the cursor and is stopped in WM_DESTROY.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&r.tips, dialog);
      else if (wParam == kExampleHoverTimer) ShowDevicePartGridExample(dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&r.tips, dialog, wParam, lParam);
      TrackDevicePartGridHover(dialog, reinterpret_cast<HWND>(wParam), HIWORD(lParam));
      ShowSymbolGridHoverCaption(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)), dialog);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&r.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_VSCROLL:
      OnDeviceSymbolGridScroll(wParam, dialog);
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kExampleHoverTimer);
      PutOpenerGridBack();
      DestroyToolTipWindow(&r.tips, dialog);
      if (r.typesList) CloseListControl(&r.typesList, &AppendTypesListDesc(), kUserListIni);
      if (r.boxList) CloseListControl(&r.boxList, &AppendBoxListDesc(), kUserListIni);
      if (r.materialList) CloseListControl(&r.materialList, &MaterialListDescriptor(), kUserListIni);
      AppendDialogAllowsProjectTypeChange() = 0;
      SetNewHwnd(GetParent(dialog));
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
