// The device editor "KeszulekBox" (see device_editor.h).
#include "devices/device_editor.h"

#include <string.h>

#include <string>
#include <vector>

#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/combo_history.h"
#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/entry/module_about.h"
#include "common/lists/example_window.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/project/project_store.h"
#include "devices/arrangement_picture_dialog.h"
#include "devices/box_points.h"
#include "devices/check_runs.h"
#include "devices/cost_hooks.h"
#include "devices/device_attributes.h"
#include "devices/device_lists.h"
#include "devices/device_search.h"
#include "devices/device_tree.h"
#include "devices/device_tree_edits.h"
#include "devices/device_usage.h"
#include "devices/nominal_data.h"
#include "devices/symbol_structure_dialogs.h"
#include "devices/device_type_take_over.h"
#include "devices/type_copy.h"
#include "editors/editor_pattern.h"
#include "shell/store_data.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"
#include "shell/module_shell.h"
#include "shell/qualified_identity.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"

namespace datora {

// Runs the device dialog as one modal session. OpenDeviceEditor takes the memory, restores the
// remembered selection, search and display state, shows the dialog, and afterwards writes the
// state back and releases what it took. Messages arrive in DeviceEditorDlgProc; commands pass
// through Command, which disables the preview around those that open a window, to RunCommand,
// which hands the tree work to other units. The tree state behind T() is shared with those units,
// while R() keeps what belongs to this run. The blocks must be taken before a selection is loaded,
// because the tree's lists lie inside them.
const int kDeviceEditorBlockBytes[kDeviceEditorBlocks] = {5046, 5046, 5046, 5562, 8919, 86510, 62861, 631414};

namespace {

DeviceTreeState& T() { return DeviceTree(); }

constexpr int kDeviceKind = 5;  // "Device" section of "Qualified.Ini"
constexpr int kHelpTopic = 6;
constexpr COLORREF kSingleScopeColour = 13684944;  // RGB(208, 208, 208)
// A COLORREF holds red in the lowest byte, so this is 208 + 225 * 256 + 225 * 65536.
constexpr COLORREF kScopeColour = 14803408;        // RGB(208, 225, 225)
// Runs parallel to kLabelHistories: the same index 0..2 picks the combo box and the history
// section that belongs to it, so both arrays must keep the same order.
constexpr int kLabelFields[3] = {kLabel1, kLabel2, kLabel3};
const char* const kLabelHistories[3] = {"DeviceAttributes-1", "DeviceAttributes-2", "DeviceAttributes-3"};
constexpr char kHistoryFile[] = "DeviceAttributes.Ini";
constexpr UINT_PTR kVersionTimer = 4002;
constexpr int kQualificationButton = 3205;
// The tooltips: remove from and add to a label's history, and the device qualification button.
constexpr int kHistoryRemoveTip = 15002;
constexpr int kHistoryAddTip = 15001;
constexpr int kQualificationTip = 3205;

// The commands that open a window of their own (a dialog, a message box, the progress window,
// the help or the text editor): the preview is disabled while it is open.
constexpr int kWindowCommands[] = {1603, 1604, 1303, 1304, 1623, 1624, 1634, 1635, 1605, 1305, 1625, 1636,
                                   1659, 1606, 1306, 1626, 1613, 1627, 1638, 1657, 1658, 1661, 1660, 1637,
                                   1231, 1238, 16901, 1220, 1819, 1233, 1235, 1237, 32103, 21005, 21006};

// Lives in a static and therefore outlasts the dialog. Whatever a second opening must find fresh
// is reset in InitEditorDialog (versionChecked, tips) or nulled when it is released (brush,
// bitmap).
struct EditorRun {
  void* blocks[kDeviceEditorBlocks] = {};
  HBRUSH scopeBrush = nullptr;
  HBITMAP manufacturerBitmap = nullptr;
  ToolTipSet tips = {};
  bool versionChecked = false;
  std::string stateFile;
  // "Qualified.Ini" [Device]: as read and as current.
  char readName[kDeviceNameBytes] = {0}, readType[kDeviceNameBytes] = {0};
  // Kept as the integers that were read, not as bool, because SaveSearchState passes their
  // addresses next to the current 0 or 1.
  int readOn = 0, readNameFilter = 0, readTypeFilter = 0;
  double savedDrawingSize = 0;
};
EditorRun& R() {
  static EditorRun run;
  return run;
}

bool CertifiedScope() { return Scope() == datascope::kScopeQualified; }

}  // namespace

// Returns the slot itself, so the same call serves to register a command by assignment and to test
// or run it. The slot starts as null.
DeviceEditorCommand& DeviceQualificationEntry() {
  static DeviceEditorCommand command = nullptr;
  return command;
}

namespace {


// Writes what the user changed but has not yet stored, for the name and nominal datum that are
// still current. It has to run before the selection or the unit changes, since both writes go to
// the current elements. The labels come from the tree state, which the change notifications keep
// up to date. Without a nominal datum (element below 1) there is no article code to write.
void StorePendingEdits(HWND dialog) {
  StoreDeviceNameLabels(dialog);
  if (T().selection.nominal >= 1) StoreArticleCodeFromDialog(dialog, kNominals, T().selection.nominal);
}

// Skips null entries, so it also serves after a partly failed TakeBlocks. The tree's list pointers
// point into these blocks and are cleared with them, otherwise they would be left dangling.
void FreeBlocks() {
  for (void*& block : R().blocks)
    if (block) ZarvoMemFree(&block);
  DeviceTreeState& t = T();
  t.mainGroups = t.groups = t.names = nullptr;
  t.types = nullptr;
  t.nominals = nullptr;
}

// Takes all blocks or none: if block 3 is refused, blocks 0 to 2 are freed again and false is
// returned. The tree's pointers are set only once every block is there.
bool TakeBlocks() {
  for (int i = 0; i < kDeviceEditorBlocks; ++i)
    if (!ZarvoMemLock(&R().blocks[i], static_cast<DWORD>(kDeviceEditorBlockBytes[i]))) {
      FreeBlocks();
      return false;
    }
  DeviceTreeState& t = T();
  // The casts rely on the order of kDeviceEditorBlockBytes: the three blocks of 5046 bytes for the
  // name lists, then 5562 for the types and 8919 for the nominal data. Reordering one side means
  // reordering the other.
  t.mainGroups = static_cast<DeviceNameList*>(R().blocks[0]);
  t.groups = static_cast<DeviceNameList*>(R().blocks[1]);
  t.names = static_cast<DeviceNameList*>(R().blocks[2]);
  t.types = static_cast<DeviceTypeList*>(R().blocks[3]);
  t.nominals = static_cast<NominalList*>(R().blocks[4]);
  return true;
}

// Reads each remembered value into R() and copies it to the search state. The first copy stays
// untouched during the run, so that SaveSearchState can pass the value as read beside the current
// one.
void ReadSearchState(HWND owner) {
  EditorRun& r = R();
  DeviceSearchState& s = DeviceSearch();
  LoadQualifiedDataBaseState_Property(owner, kDeviceKind, "DataDevice", "", r.readName, sizeof r.readName);
  LoadQualifiedDataBaseState_Property(owner, kDeviceKind, "DataType", "", r.readType, sizeof r.readType);
  r.readOn = LoadQualifiedDataBaseState_Property_State(owner, kDeviceKind, "DataAllList");
  r.readNameFilter = LoadQualifiedDataBaseState_Property_State(owner, kDeviceKind, "DataDeviceFilter");
  r.readTypeFilter = LoadQualifiedDataBaseState_Property_State(owner, kDeviceKind, "DataTypeFilter");
  // The byte count is that of the destination, so readName and readType must be at least as large
  // as the search texts.
  memcpy(s.nameText, r.readName, sizeof s.nameText);
  memcpy(s.typeText, r.readType, sizeof s.typeText);
  s.switchedOn = r.readOn != 0;
  s.nameFilter = r.readNameFilter != 0;
  s.typeFilter = r.readTypeFilter != 0;
}

// The counterpart of ReadSearchState. The switches go back as 0 or 1: a state read as 2 counted as
// on, and is handed over as read value 2 with current value 1.
void SaveSearchState(HWND owner) {
  EditorRun& r = R();
  DeviceSearchState& s = DeviceSearch();
  SaveQualifiedDataBaseState_Property(owner, kDeviceKind, "DataDevice", r.readName, s.nameText, sizeof r.readName);
  SaveQualifiedDataBaseState_Property(owner, kDeviceKind, "DataType", r.readType, s.typeText, sizeof r.readType);
  SaveQualifiedDataBaseState_Property_State(owner, kDeviceKind, "DataAllList", &r.readOn, s.switchedOn ? 1 : 0);
  SaveQualifiedDataBaseState_Property_State(owner, kDeviceKind, "DataDeviceFilter", &r.readNameFilter, s.nameFilter ? 1 : 0);
  SaveQualifiedDataBaseState_Property_State(owner, kDeviceKind, "DataTypeFilter", &r.readTypeFilter, s.typeFilter ? 1 : 0);
}

// The application state file of the circuit symbols' display: data folder, "Zarvo-Standard-" in
// a certified scope, "Radadevo.Ini". The host's colours (kept when the drawing buffers were made)
// come back unless the circuit symbols carry colours of their own (colour bit 0x1); the project's
// display settings apply in the project scope, elsewhere the host's copy is cleared.
void LoadDisplayState() {
  // The scope's own folder, as the symbol editor keeps the same file there.
  std::string path = FieldText(State().scopeFolder, sizeof State().scopeFolder);
  // The prefix gives the certified scope a display file of its own beside the plain
  // "Radadevo.Ini".
  if (CertifiedScope()) path += "Zarvo-Standard-";
  path += "Radadevo.Ini";
  LoadApplicationState(path.c_str(), 0);
  const Ond* ond = Application();
  // Looked at after LoadApplicationState, since the loaded state decides. Colour bits 0x2 leave
  // bit 0x1 clear and bring the host's colours back, 0x3 keeps the loaded ones, and a missing
  // application state counts as having none of its own.
  if (!ond || (ond->module_colour_bits & 0x1) == 0) RestoreDrawingColours();
  if (Scope() == datascope::kScopeProject)
    ApplyProjectDisplaySettings();
  else
    ClearHostDisplaySettings();
}

// The host values the editor holds: five integers and three reals of the drawing settings
// cleared, the drawing-size value at +84 set to 1.0 (given back at the end).
void HoldHostValues() {
  ApplDllVezMu* host = common::Module().host;
  if (!host) return;
  if (host->drawing_settings) {
    uint8_t* block = reinterpret_cast<uint8_t*>(host->drawing_settings);
    // The values are addressed by byte offset and many are not aligned for their type (75, 146),
    // hence memset and memcpy instead of typed pointers. The three reals of 8 bytes lie back to
    // back and cover bytes 146 to 169.
    for (int at : {75, 79, 83, 87, 99}) memset(block + at, 0, 4);
    for (int at : {146, 154, 162}) memset(block + at, 0, 8);
  }
  if (host->drawing_size) {
    uint8_t* block = reinterpret_cast<uint8_t*>(host->drawing_size);
    // Saved before it is overwritten with 1.0; GiveHostValuesBack writes this copy back.
    memcpy(&R().savedDrawingSize, block + 84, sizeof(double));
    const double one = 1.0;
    memcpy(block + 84, &one, sizeof one);
  }
}

// Only meaningful after HoldHostValues in the same run, because it writes whatever
// savedDrawingSize holds. Without a host or a drawing_size block neither of the two functions
// touches the value.
void GiveHostValuesBack() {
  ApplDllVezMu* host = common::Module().host;
  if (host && host->drawing_size) memcpy(reinterpret_cast<uint8_t*>(host->drawing_size) + 84, &R().savedDrawingSize, sizeof(double));
}

// An empty project name and the name "." both count as no open project, as does a missing
// application or system state.
bool ProjectOpen() {
  const Ond* ond = Application();
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  return system && system->project_name[0] && strcmp(system->project_name, ".") != 0;
}

// The order matters. The scope combo is filled first because its count chooses the background
// brush, and the nominal list and the preview window are created before FillAllDeviceControls,
// which fills the one and refreshes the other.
void InitEditorDialog(HWND dialog) {
  EditorRun& r = R();
  r.versionChecked = false;
  datascope::InitDataBaseScopeFromState(Scope());
  const bool single = datascope::FillDataBaseScopeCombo(dialog) == 1;
  r.scopeBrush = CreateSolidBrush(single ? kSingleScopeColour : kScopeColour);
  SetDlgSysMenu(dialog);
  NominalListWindow() = InitListControlColumns(dialog, Resources(), &NominalListDesc(), kUserListIni);
  CheckSearchWindowRadio(dialog);
  SetNewHwnd(dialog);
  CreateBoxExampleWindow(dialog, kPreviewPlace, PaintPreviewWindow, InitPreviewView);
  SendDlgItemMessageA(dialog, 1221, EM_LIMITTEXT, 14, 0);
  SendDlgItemMessageA(dialog, kShortCode, EM_LIMITTEXT, 3, 0);
  for (int i = 0; i < 3; ++i) {
    SendDlgItemMessageA(dialog, kLabelFields[i], CB_LIMITTEXT, 20, 0);
    LoadComboHistory(dialog, kLabelFields[i], kLabelHistories[i], kHistoryFile);
  }
  r.tips = ToolTipSet{};
  for (int i = 0; i < 3; ++i) {
    // The history buttons are numbered by label: field 2 has 32203 for removing and 32303 for
    // adding. RunCommand reverses the same arithmetic.
    SetToolTipWindow(&r.tips, dialog, 32201 + i, kHistoryRemoveTip, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&r.tips, dialog, 32301 + i, kHistoryAddTip, TOOLTIP_SOURCE_MODULE);
  }
  FillAllDeviceControls(dialog);
  Enable(dialog, 1231, DeviceEditPermission());
  Enable(dialog, 1238, DeviceEditPermission());
  if (HWND button = GetDlgItem(dialog, kQualificationButton)) {
    if (CertifiedScope()) {
      ShowWindow(button, SW_HIDE);
    } else {
      // The bitmap stays ours: a button does not take ownership through BM_SETIMAGE, so the handle
      // is kept in R() and deleted in DestroyEditorDialog.
      r.manufacturerBitmap = LoadBitmapA(Resources(), "Set_To_Manufacturer");
      if (r.manufacturerBitmap) SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(r.manufacturerBitmap));
      SetToolTipWindow(&r.tips, dialog, kQualificationButton, kQualificationTip, TOOLTIP_SOURCE_MODULE);
    }
  }
  common::MasterData().stampedLevel = common::MasterData().versionLevel;
  ShowMasterDataVersionInTitle(dialog);
  // The usage button needs both the project scope and an open project; in other cases it is
  // hidden, not just disabled.
  if (HWND button = GetDlgItem(dialog, 16901))
    ShowWindow(button, Scope() == datascope::kScopeProject && ProjectOpen() ? SW_SHOW : SW_HIDE);
  if (DeviceSearch().switchedOn) OpenDeviceSearchWindow(dialog);
}

// Translates the list box to its tree level and chooses the clicked row there. Exactly one of the
// Select functions runs, and it carries the choice down to the nominal data itself. An empty level
// is ignored silently; a filled list without a current row beeps.
void OnTreeListSelection(HWND dialog, int id) {
  const int level = id == kMainGroupList ? kMainGroups : id == kGroupList ? kDeviceGroups : id == kNameList ? kDeviceNames : kDeviceTypes;
  if (DeviceListCount(level) == 0) return;
  const int row = static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0));
  if (row < 0) {
    MessageBeep(0);
    return;
  }
  if (level == kMainGroups) SelectMainGroupEntry(dialog, row, true);
  if (level == kDeviceGroups) SelectGroupEntry(dialog, row, true);
  if (level == kDeviceNames) SelectDeviceNameEntry(dialog, row, true);
  if (level == kDeviceTypes) SelectDeviceTypeEntry(dialog, row, true, true);
  ApplyDeviceEnabling(dialog);
}

void LabelNotification(HWND dialog, int id, int code) {
  // Relies on the three label ids being consecutive: 1628 gives field 0 and 1630 gives field 2.
  const int field = id - kLabel1;
  char text[64] = {0};
  if (code == CBN_SELCHANGE) {
    // While CBN_SELCHANGE is handled the edit part still shows the former text, so the chosen text
    // is taken from the list row. At CBN_EDITCHANGE the edit part is already up to date and is
    // read directly.
    const LRESULT row = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
    if (row < 0) return;
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
  } else if (code == CBN_EDITCHANGE) {
    GetDlgItemTextA(dialog, id, text, kDeviceLabelBytes);
  } else {
    return;
  }
  DeviceLabelFieldChanged(dialog, field, text);
}

// Moves the running editor to another manufacturer's data base. It does nothing unless the scope
// combo stands on manufacturer data and a slot is selected there.
void SwitchScope(HWND dialog) {
  if (datascope::ScopeCombo().current != datascope::kManufacturerData) return;
  const int slot = datascope::SelectedManufacturerSlot(dialog);
  if (slot < 0) return;
  EditorRun& r = R();
  // Edits and selection are saved while the unit and stateFile still name the data base being
  // left. After the switch they would go to the wrong store.
  StorePendingEdits(dialog);
  if (!r.stateFile.empty()) SaveDataState(r.stateFile.c_str(), &T().selection, sizeof T().selection);
  int write = 1;
  // A non-zero result ends the editor with 0. The unit and stateFile are still the former ones
  // then, so the closing save in OpenDeviceEditor goes to the former file.
  if (datascope::SelectQualifiedManufacturerDataBase(dialog, slot, &write) != 0) {
    EndDialog(dialog, 0);
    return;
  }
  T().unit = datascope::ScopeCombo().chosenUnit;
  common::MasterData().currentUnit = T().unit;
  r.stateFile = datascope::ScopeCombo().stateFile;
  // Cleared before loading, so that nothing of the former data base's selection remains where the
  // state file supplies nothing.
  ResetDeviceSelection();
  LoadDataState(r.stateFile.c_str(), &T().selection, sizeof T().selection);
  LoadTreeDownSelection();
  if (DeviceSearch().window) RefreshDeviceSearchWindow();
  else FillAllDeviceControls(dialog);
  UpdateNominalControls(dialog, true, true);
  ShowMasterDataVersionInTitle(dialog);
  Enable(dialog, 1231, DeviceEditPermission());
  Enable(dialog, 1238, DeviceEditPermission());
  // The timer's check runs once per dialog, so a newly chosen data base has to be checked here.
  CheckQualifiedPlanVersions(dialog, 0, 1, 2, T().unit, nullptr);
}

// Returns 1 for a command it knows, even when it refused it, and 0 otherwise. A new command that
// opens a window must also be entered in kWindowCommands, or the preview stays enabled behind that
// window.
INT_PTR RunCommand(HWND dialog, int id, int code) {
  switch (id) {
    case IDOK:
      StorePendingEdits(dialog);
      EndDialog(dialog, 1);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return 1;
    case kMainGroupList: case kGroupList: case kNameList: case kTypeList:
      if (code == LBN_SELCHANGE) OnTreeListSelection(dialog, id);
      return 1;
    // In this and the next three pairs the first id passes true and makes a new entry, the second
    // changes the current one.
    case 1603: case 1604: EditMainGroupName(dialog, id == 1603, id); return 1;
    case 1303: case 1304: EditGroupName(dialog, id == 1303, id); return 1;
    case 1623: case 1624: EditDeviceName(dialog, id == 1623, id); return 1;
    case 1634: case 1635: EditDeviceTypeName(dialog, id == 1634, id); return 1;
    case 1605: SortMainGroupListCommand(dialog, id); return 1;
    case 1305: SortGroupListCommand(dialog, id); return 1;
    case 1625: SortNameListCommand(dialog, id); return 1;
    case 1636: SortTypeListCommand(dialog, id); return 1;
    case 1659: SortNominalListCommand(dialog, id); return 1;
    case 1606: DeleteMainGroup(dialog); return 1;
    case 1306: DeleteGroup(dialog); return 1;
    case 1626: DeleteDeviceName(dialog); return 1;
    case 1613: MoveGroupCommand(dialog, id); return 1;
    case 1627: MoveDeviceName(dialog, id); return 1;
    case 1638: MoveDeviceType(dialog, id); return 1;
    case 1657: EditNominalDatum(dialog, true, id); return 1;
    case 1658: EditNominalDatum(dialog, false, id); return 1;
    case 1661: NewNominalDataCommand(dialog, id); return 1;
    case 1660: DeleteNominalDataCommand(dialog); return 1;
    case 1637: DeleteDeviceTypeCommand(dialog); return 1;
    case 1639: CopyDeviceTypeUnderNewName(dialog, id); return 1;
    case 1640: TakeOverDeviceType(dialog); return 1;
    case 1104: ArrangementPictureCommand(dialog); return 1;
    case 1663: EditBoxTerminalPoints(dialog); return 1;
    case 1231: CheckDataBaseCommand(dialog); return 1;
    case 16901:
      if (T().selection.deviceType >= 1) ShowDeviceUsageDlg(dialog, 0, 0);
      return 1;
    case 1238: RefreshGraphicsCommand(dialog); return 1;
    case 1220:
      if (T().selection.nominal >= 1)
        KoltsegMegadas(dialog, T().unit, kNominals, T().selection.nominal, 3, DeviceEditPermission() ? 1 : 0, 1);
      return 1;
    case kLabel1: case kLabel2: case kLabel3:
      LabelNotification(dialog, id, code);
      return 1;
    case kShortCode:
      // An edit control also sends EN_CHANGE when the program sets its text. Filling the field
      // therefore comes through here too and stores the text just shown.
      if (code == EN_CHANGE) {
        char text[8] = {0};
        GetDlgItemTextA(dialog, kShortCode, text, NAME_SHORT_CODE_BYTES);
        DeviceShortCodeChanged(dialog, text);
      }
      return 1;
    case kTerminalCheck:
      if (T().selection.deviceType >= 1 && DeviceEditPermission()) {
        // Flips between 0 and 1; any value other than 1 becomes 1.
        T().terminalProperty = T().terminalProperty == 1 ? 0 : 1;
        SetDeviceTerminalProperty(T().unit, T().selection.deviceType, static_cast<int16_t>(T().terminalProperty));
        OpenSymbolDataBasesForDevice(dialog);
      }
      // Runs after a refused click as well, so the box shows the property held in the tree state
      // and not the click.
      CheckDlgButton(dialog, kTerminalCheck, T().terminalProperty == 1 ? BST_CHECKED : BST_UNCHECKED);
      return 1;
    case 1819: ExtendedAttributesCommand(dialog); return 1;
    case 1662:
    case 1103:
      // The structure editors of the current type, the wiring option (1108) choosing the layout
      // of the mounting picture they rebuild.
      if (CurrentDeviceElement(kDeviceTypes) < 1) {
        MessageBeep(0);
        return 1;
      }
      // Set before either editor starts, because both find the choice in StructureRun().
      StructureRun().wired = IsDlgButtonChecked(dialog, 1108) == BST_CHECKED;
      if (id == 1662) EditDeviceSymbolList(dialog);
      else SingleLineStructureDlg(dialog);
      return 1;
    case 1233: OpenListInEditor("KeszulekKoltseg"); return 1;
    case 1235: OpenListInEditor("KeszulekElem"); return 1;
    case 1237:
      if (CertifiedScope()) QualifiedDataBaseIdentityDlg(dialog);
      else SymbolDataDlg(dialog);
      return 1;
    case 1111:
      if (code == CBN_SELCHANGE) SwitchScope(dialog);
      return 1;
    case 32103:
      // The switch is set first because CheckSearchWindowRadio derives the radio buttons from it;
      // the same holds for switching off below.
      DeviceSearch().switchedOn = true;
      OpenDeviceSearchWindow(dialog);
      CheckSearchWindowRadio(dialog);
      return 1;
    case 32104:
      DeviceSearch().switchedOn = false;
      CloseDeviceSearchWindow();
      CheckSearchWindowRadio(dialog);
      return 1;
    case 32201: case 32202: case 32203: case 32301: case 32302: case 32303: {
      // For example 32302 means adding for field 1, and 32201 means removing for field 0.
      const bool add = id >= 32301;
      const int field = add ? id - 32301 : id - 32201;
      int changed = 0;
      if (add)
        AddComboTextToHistory(dialog, kLabelFields[field], kLabelHistories[field], kHistoryFile, kDeviceLabelBytes, &changed);
      else
        DeleteComboTextFromHistory(dialog, kLabelFields[field], kLabelHistories[field], kHistoryFile, kDeviceLabelBytes,
                                   &changed);
      return 1;
    }
    case 21005:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case 21006:
      ShowModuleAbout(dialog, Resources(), kModuleVersion);
      return 1;
    case kQualificationButton:
      // The qualification registers itself at load; a build without it only beeps.
      if (!DeviceQualificationEntry()) {
        MessageBeep(0);
        return 1;
      }
      // Stored first, so that the registered command finds the labels and the article code already
      // written.
      StorePendingEdits(dialog);
      DeviceQualificationEntry()(dialog);
      return 1;
    default:
      // The article code field (1221) is taken when the pending edits are stored; it and the
      // article code button beside it (1314) only follow the nominal datum's enabling.
      return 0;
  }
}

bool OpensWindow(int id) {
  for (int command : kWindowCommands)
    if (command == id) return true;
  return false;
}

// Disables the preview for exactly the time the command runs. RunCommand returns through result,
// so the preview is enabled again on each of its return paths; commands outside the list leave its
// state alone.
INT_PTR Command(HWND dialog, int id, int code) {
  if (!OpensWindow(id)) return RunCommand(dialog, id, code);
  EnablePreviewWindow(false);
  const INT_PTR result = RunCommand(dialog, id, code);
  EnablePreviewWindow(true);
  return result;
}

// Releases what InitEditorDialog made, while the dialog's window handle is still valid. Handles
// are nulled after deletion because R() survives until the next opening.
void DestroyEditorDialog(HWND dialog) {
  EditorRun& r = R();
  DestroyBoxExampleWindow();
  CloseDeviceSearchWindow();
  FreeDeviceTypeTable();
  if (r.scopeBrush) DeleteObject(r.scopeBrush);
  r.scopeBrush = nullptr;
  if (r.manufacturerBitmap) DeleteObject(r.manufacturerBitmap);
  r.manufacturerBitmap = nullptr;
  DestroyToolTipWindow(&r.tips, dialog);
  CloseListControl(&NominalListWindow(), &NominalListDesc(), kUserListIni);
}

}  // namespace

void CheckSearchWindowRadio(HWND dialog) {
  CheckRadioButton(dialog, 32103, 32104, DeviceSearch().switchedOn ? 32103 : 32104);
}

// ApplyLabelEdit works on the edited labels and reports in question[] which fields must go back to
// "?". These are rewritten even after a refusal. A change refills the nominal list as well, since
// its column titles and the number of columns in use follow from the labels.
void DeviceLabelFieldChanged(HWND dialog, int field, const char* text) {
  bool question[3];
  const LabelEditResult result = ApplyLabelEdit(T().labels, field, text, question);
  if (result == kLabelRefused) MessageBeep(0);
  for (int i = 0; i < 3; ++i)
    if (question[i]) SetDlgItemTextA(dialog, kLabelFields[i], "?");
  if (result == kLabelUnchanged) return;
  UpdateNominalControls(dialog, true, true);
}

void DeviceShortCodeChanged(HWND, const char* text) {
  char* code = T().shortCode;
  // Clearing first pads the code with zeros, and as at most NAME_SHORT_CODE_BYTES - 1 characters
  // are copied it stays terminated. Null, empty and anything starting with "?" are kept as a plain
  // "?", so "?a" loses its "a".
  memset(code, 0, NAME_SHORT_CODE_BYTES);
  if (!text || !text[0] || text[0] == '?')
    code[0] = '?';
  else
    memcpy(code, text, strnlen(text, NAME_SHORT_CODE_BYTES - 1));
}

INT_PTR CALLBACK DeviceEditorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitEditorDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_PAINT:
      CheckDlgButton(dialog, kTerminalCheck, T().terminalProperty == 1 ? BST_CHECKED : BST_UNCHECKED);
      return 0;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Windows sends this for fixed-height owner-drawn boxes before WM_INITDIALOG, so the heights
      // may depend only on the control id: 20 for the scope combo, 13 for the others.
      if (m) m->itemHeight = m->CtlID == 1111 ? 20 : 13;
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      // Besides the scope combo and the two lists, control 4001 is used as a trigger: its first
      // drawing starts a 10 ms timer, which moves the version check to a time when the dialog is
      // already being painted.
      if (item->CtlID == 1111) datascope::DrawDataBaseScopeItem(item);
      else if (item->CtlID == kTypeList) DrawTypeListItem(item);
      else if (static_cast<int>(item->CtlID) == kNominalListControl) DrawNominalListItem(item);
      else if (item->CtlID == 4001 && !R().versionChecked) SetTimer(dialog, kVersionTimer, 10, nullptr);
      return 1;
    }
    case WM_SETCURSOR:
      CallToolTipWindow(&R().tips, dialog, wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      // The preview keeps no focus: the keys go to the dialog again once the mouse leaves it.
      if (HWND preview = common::example::BoxExample().window)
        if (GetFocus() == preview) SetFocus(dialog);
      return 0;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&R().tips, dialog);
      return 0;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) {
        CallTimerToolTipWindow(&R().tips, dialog);
        return 1;
      }
      if (wParam == kVersionTimer) {
        // A window timer repeats until it is killed, and versionChecked is set before the check
        // starts. Messages handled during the check can therefore neither repeat it nor start the
        // timer anew.
        KillTimer(dialog, kVersionTimer);
        if (HWND control = GetDlgItem(dialog, 4001)) {
          EnableWindow(control, FALSE);
          ShowWindow(control, SW_HIDE);
        }
        if (!R().versionChecked) {
          R().versionChecked = true;
          CheckQualifiedPlanVersions(dialog, 0, 1, 2, T().unit, nullptr);
        }
        return 1;
      }
      return 0;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kNominalListControl) return 0;
      // Requests for cell text are answered first; only the remaining notifications go to the
      // list's general handling, where a chosen row reaches NominalListRowSelected.
      if (AnswerListDisplayInfo(nm, NominalCellText)) return 1;
      ListControlNotify(dialog, kNominalListControl, nm, &NominalListDesc(), NominalListRowSelected, nullptr, nullptr,
                        nullptr, nullptr, 0);
      return 1;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        // The widths NominalListDesc starts with, 416 in all; they undo the user's column changes.
        const int32_t widths[3] = {139, 139, 138};
        SetListControlColumnWidths(NominalListWindow(), NominalListDesc(), widths);
        return 1;
      }
      return 0;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      // Returning the brush paints the background of these two texts in the scope colour, and the
      // transparent mode lets it show behind the letters. Without a brush the default colours
      // apply.
      if ((id == 1110 || id == 4004) && R().scopeBrush) {
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(R().scopeBrush);
      }
      return 0;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_DESTROY:
      DestroyEditorDialog(dialog);
      return 0;
    default:
      return 0;
  }
}

// Returns 1 when the editor was shown, whether it was left with OK or Cancel, and 0 when memory
// was refused; in that case the blocks already taken are freed again.
int OpenDeviceEditor(HWND owner) {
  EditorRun& r = R();
  DeviceTreeState& t = T();
  if (!TakeBlocks()) return 0;
  if (!CreateSymbolDrawBuffers()) {
    FreeBlocks();
    return 0;
  }
  t.unit = common::MasterData().currentUnit;
  t.editorMode = true;
  t.flatList = false;
  // The preview's drawing is read into the editor's graphic store.
  SetPreviewBuffer(DrawBuffers().data);
  // Reset, load, then read the tree, in this order: LoadTreeDownSelection keeps remembered
  // elements and fills the gaps, and it reads the type's drawing into the preview buffer set just
  // above.
  ResetDeviceSelection();
  ResetDeviceUsageCache();
  ReadSearchState(owner);
  r.stateFile = LastStateFilePath();
  if (!r.stateFile.empty()) LoadDataState(r.stateFile.c_str(), &t.selection, sizeof t.selection);
  LoadTreeDownSelection();
  LoadDisplayState();
  HoldHostValues();
  DialogBoxParamA(Resources(), "KeszulekBox", owner, DeviceEditorDlgProc, 0);
  GiveHostValuesBack();
  // Uses r.stateFile afresh, because SwitchScope may have replaced it while the dialog was open.
  if (!r.stateFile.empty()) SaveDataState(r.stateFile.c_str(), &t.selection, sizeof t.selection);
  SaveSearchState(owner);
  FreeSymbolDrawBuffers();
  // The preview buffer was part of the drawing buffers just freed, so the pointer is dropped at
  // once.
  SetPreviewBuffer(nullptr);
  FreeBlocks();
  SetNewHwnd(owner);
  return 1;
}

}  // namespace datora
