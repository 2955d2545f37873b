// The equipment list (see equipment_list.h).
#include "equipment/equipment_list.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <commctrl.h>
#include <htmlhelp.h>

#include <hubrix/messages.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_tooltips.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "common/titleblock/emblem_pages.h"
#include "drawing/drawing_kit.h"
#include "drawing/equipment_positions.h"
#include "drawing/line_labels.h"
#include "equipment/equipment_model.h"
#include "equipment/equipment_refresh.h"
#include "equipment/label_templates.h"
#include "frame/equipment_steps.h"
#include "frame/linova_state.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_rows.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/nominal_data.h"
#include "libs/devicedialogs/typeless_settings_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "symbols/symbol_graphics.h"

namespace linova {

namespace {

constexpr int kListCommand = 13604;
constexpr int kListControl = 10408;
constexpr int kNameCombo = 10409, kStateCombo = 10410;
constexpr int kPlacedPageText = 22053, kPlacedPointText = 22054;
constexpr int kRefreshButton = 1623, kReportButton = 1821, kGoToButton = 10414;
constexpr int kListHelpButton = 2082, kListHelpTopic = 103;
// Any value other than 1 (OK) and 0 (cancel) would do here; ShowEquipmentListDialog compares the
// dialog's result with it to tell a go-to from a plain close.
constexpr int kGoToResult = 2;
constexpr int kListCoverPagePlanKind = 1;
constexpr int kListCoverPageText = 204, kListSingleLineText = 205, kListPageText = 101;
constexpr int kNotPlacedText = 206;
// Column numbers are shared by FillEquipmentRow, the in-place editors and the double click, so a
// column inserted in the list must be followed here and in the type and nominal columns below.
constexpr int kNameColumn = 5, kPlacementColumn = 6, kStateColumn = 10;
// The size includes the terminating zero: the combo limit and the in-place editor both take
// kNameBytes - 1, so a name has at most 30 characters.
constexpr int kNameBytes = 31;
constexpr double kMarkerMargin = 1.0;
constexpr int kListTypeButton = 1635, kListNominalButton = 1516, kListMakerProperties = 4103;
constexpr int kListNameAdd = 2071, kListNameDelete = 2072;
constexpr int kTypeColumn = 4, kFirstNominalColumn = 7, kLastNominalColumn = 9;
constexpr int kListFollowAngle = 1501, kListLabelTable = 10505;
constexpr WPARAM kListDefaultWidthsItem = 1006;  // the system menu's "default column widths"
constexpr char kListNameSection[] = "AparatNames";
constexpr char kListNameFile[] = "TerminalsName.Ini";

constexpr common::ModuleToolTip kEquipmentListTips[] = {{kListNameDelete, 15002},
                                                        {kListNameAdd, 15001},
                                                        {kListTypeButton, 15011},
                                                        {kListNominalButton, 15012},
                                                        {kListMakerProperties, 1673}};

ToolTipSet& EquipmentListTips() {
  static ToolTipSet tips;
  return tips;
}

// The column widths the list descriptor brings, kept before the user's widths are read.
int32_t* EquipmentListDefaultWidths() {
  static int32_t widths[kListMaxColumns] = {0};
  return widths;
}

// Built once from the shared device list descriptor and then kept for the life of the module. Row
// count, current item and column widths therefore stay in it between two openings of the dialog,
// which is why InitEquipmentListDialog asks widths_loaded before copying the defaults.
ListControlDesc& EquipmentListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d = schemora::DeviceListDescriptor("SinglAparatList");
    d.column_count = kEquipmentListColumnCount;
    d.control_id = kListControl;
    d.first_title_id = 20221;
    return d;
  }();
  return desc;
}

int ListUnit() { return common::Stores().fieldUnit; }

// Without a single code there is nothing to edit; a missing host record counts as a writable plan.
// The store itself does not ask this, so the controls and commands that set deviceChanged rely on
// it being asked beforehand.
bool ListEditingAllowed() {
  const ApplDllVezMu* host = common::Module().host;
  return common::Devices().codeCount > 0 && (!host || host->plan_writable != 0);
}

// A missing state block counts as messages off, so ChangeListCode then writes a changed order
// without asking.
bool SystemMessagesOn() {
  const Ond* ond = common::Module().ond;
  return ond && ond->system_state && ond->system_state->system_messages != 0;
}

// Returns 0 when codeIndex names no code, including the -1 that InitEquipmentListDialog passes for
// an empty code table. Callers read or write the device group only for a positive result.
int CurrentCodeElement() {
  const EquipmentListState& s = EquipmentList();
  const common::DeviceModelState& m = common::Devices();
  return s.codeIndex >= 0 && s.codeIndex < m.codeCount ? m.codes[s.codeIndex].groupElement : 0;
}

// A list row is not an index into the code's device group, because FillEquipmentList skips entries
// without a device. With group devices 12, 0, 15 the rows are 0 and 1 and rowMap holds 0 and 2, so
// row 1 gives device 15. Returns 0 for a row outside the list, an unmapped row or an index past
// the group; callers take that as no device.
int DeviceOfRow(int row) {
  const EquipmentListState& s = EquipmentList();
  const common::DeviceModelState& m = common::Devices();
  if (row < 0 || row >= s.rows || s.rowMap[row] < 0 || s.rowMap[row] >= m.groupCount) return 0;
  return m.group[s.rowMap[row]].device;
}

// The list view copies the text during the call, so a temporary string may be passed; the cast is
// needed only because LVITEM has a non-const pointer.
void SetListCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// One row's eleven texts from the device's record (the current work record, read by the caller).
void FillEquipmentRow(HWND list, int row, const DesignationGroupItem& entry, bool read) {
  // The shared row texts have no placement column, so they are split around it: texts 0 to 5 go to
  // columns 0 to 5, the placement goes to column 6, texts 6 to 8 go to columns 7 to 9, and the
  // state goes to column 10. When the record could not be read, placement and state stay empty.
  std::string texts[schemora::kDesignationRowTexts];
  schemora::DesignationRowTexts(entry, read, nullptr, texts);
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int c = 0; c < kPlacementColumn; ++c) SetListCell(list, row, c, texts[c]);
  SetListCell(list, row, kPlacementColumn, read ? EquipmentListPlacementText(w, common::CurrentPlanKind()) : "");
  for (int c = 0; c < 3; ++c) SetListCell(list, row, kPlacementColumn + 1 + c, texts[kPlacementColumn + c]);
  SetListCell(list, row, kStateColumn, read ? EquipmentStateListText(w.flags[3]) : "");
}

// Selecting a row makes the list send a change notification; during a fill it is ignored through
// g_equipmentListFilling.
void SelectListRow(HWND list, int row) {
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
  SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), 0);
}

// True while FillEquipmentList deletes, inserts and selects rows. The dialog procedure and
// OnListRowSelected then ignore the list's notifications; otherwise the selection made by the fill
// would store and reload devices in the middle of it.
bool g_equipmentListFilling = false;

// The rows anew from the code's device list; the current row kept where it still is.
void FillEquipmentList(HWND dialog) {
  EquipmentListState& s = EquipmentList();
  const common::DeviceModelState& m = common::Devices();
  HWND list = GetDlgItem(dialog, kListControl);
  if (!list) return;
  g_equipmentListFilling = true;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // Old row numbers must not reach the group any more: -1 makes DeviceOfRow answer 0 for rows not
  // filled again.
  for (int& r : s.rowMap) r = -1;
  s.rows = 0;
  // Each row is filled by reading its device into the one shared work record, so the record the
  // dialog is working on is put aside here and put back after the loop. It is kept on the heap,
  // not on the stack.
  std::unique_ptr<DeviceWorkRecord> kept(new DeviceWorkRecord(common::CurrentDevice()));
  // At most 256 rows are filled, and an insertion the list refuses ends the loop with the rows so
  // far. Each row carries its own number as item data, which is what OnListRowSelected receives.
  for (int i = 0; i < m.groupCount && s.rows < 256; ++i) {
    const DesignationGroupItem& entry = m.group[i];
    if (entry.device <= 0) continue;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = s.rows;
    item.lParam = s.rows;
    item.pszText = const_cast<char*>("");
    if (SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) break;
    const bool read = ReadDeviceWorkRecord(ListUnit(), entry.device, 0, 0) >= 0;
    // A failed read must not leave the previous device's data in the work record, or this row
    // would show them.
    if (!read) memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    FillEquipmentRow(list, s.rows, entry, read);
    s.rowMap[s.rows++] = i;
  }
  common::CurrentDevice() = *kept;
  EquipmentListDesc().item_count = s.rows;
  // The current row is pulled back into the list: row 5 with 4 rows left becomes 3. With no rows
  // it becomes -1, and DeviceOfRow then gives 0, so the dialog is loaded with an empty record.
  if (s.currentRow >= s.rows) s.currentRow = s.rows - 1;
  if (s.currentRow < 0 && s.rows > 0) s.currentRow = 0;
  EquipmentListDesc().current_item = s.currentRow;
  if (s.currentRow >= 0) SelectListRow(list, s.currentRow);
  g_equipmentListFilling = false;
}

// Page 1 or higher means placed. Of equipmentPlacement, elements 0 and 1 are the point, 2 is the
// stored angle, and 3 and 4 are the label offsets used by the sample. The go-to button is enabled
// only for a device placed on the plan kind now open, the same condition GoToEquipment checks
// again.
void ShowEquipmentPlacementTexts(HWND dialog, const DeviceWorkRecord& w) {
  const bool placed = w.equipmentPage >= 1;
  char page[96] = {0}, point[128] = {0};
  if (placed) {
    snprintf(page, sizeof page, "%s :%i.%s ",
             ModuleText(w.equipmentPlanKind == kListCoverPagePlanKind ? kListCoverPageText : kListSingleLineText),
             static_cast<int>(w.equipmentPage), ModuleText(kListPageText));
    // The angle is shown as the negative of the stored one, brought into 0 to 360: a stored 90
    // gives -90 from fmod and then 270. Adding 0.0 when printing turns a negative zero into a
    // plain one, so that a stored 0 does not appear as -0.0.
    double shown = fmod(-w.equipmentPlacement[2], 360.0);
    if (shown < 0) shown += 360.0;
    snprintf(point, sizeof point, "X= %.1f, Y= %.1f mm Fi=%.1f %s", w.equipmentPlacement[0], w.equipmentPlacement[1],
             shown + 0.0, LoadLengthUnitText());
  } else {
    snprintf(page, sizeof page, "%s", ModuleText(kNotPlacedText)[0] ? ModuleText(kNotPlacedText) : "Nincs elhelyezve!...");
    snprintf(point, sizeof point, "-");
  }
  SetDlgItemTextA(dialog, kPlacedPageText, page);
  SetDlgItemTextA(dialog, kPlacedPointText, point);
  EnableWindow(GetDlgItem(dialog, kGoToButton),
               placed && w.equipmentPlanKind == common::CurrentPlanKind() ? TRUE : FALSE);
}

// The current row's device into the controls: name, state and placement.
void LoadEquipmentIntoListDialog(HWND dialog) {
  // Runs after each change of the current row and leaves that row's device in the shared work
  // record. The sample drawing, the lock checks and the type dialogs all work on that record
  // afterwards, so code that reads another device in between has to restore it.
  EquipmentListState& s = EquipmentList();
  const int device = DeviceOfRow(s.currentRow);
  s.deviceChanged = false;
  s.goToDevice = device;
  const bool read = device > 0 && ReadDeviceWorkRecord(ListUnit(), device, 0, 0) >= 0;
  // With no device or a failed read the controls are filled from a zeroed record, and editing
  // below is false, so that name, state, type and label table are disabled.
  if (!read) memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
  const DeviceWorkRecord& w = common::CurrentDevice();
  // The label table dialog of this device works on the dialog state's copies of its blocks.
  s.labelPlateEdited = false;
  schemora::LoadLabelPlateBlocks(w);
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  snprintf(d.designation, sizeof d.designation, "%.*s", static_cast<int>(sizeof w.designation), w.designation);
  // One byte longer than the copied part, so the text is terminated even if the record's name
  // fills all 31 bytes.
  char name[kNameBytes + 1] = {0};
  memcpy(name, w.deviceName, kNameBytes);
  SetDlgItemTextA(dialog, kNameCombo, name);
  // The combo has five states, 0 to 4; a larger stored value is shown as 4.
  SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, std::min<int>(w.flags[3], 4), 0);
  ShowEquipmentPlacementTexts(dialog, w);
  const bool editing = read && ListEditingAllowed();
  // A locked identity blocks the name, its history buttons, the type and the nominal data, but not
  // the state or the label table.
  const bool locked = common::IsDeviceIdentityLocked(w);
  EnableWindow(GetDlgItem(dialog, kStateCombo), editing ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kNameCombo), editing && !locked ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kListNameAdd), editing && !locked ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kListNameDelete), editing && !locked ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, IDOK), ListEditingAllowed() ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kListLabelTable), editing ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kListTypeButton),
               editing && !common::IsDevicePlacedInParts() && !locked ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kListNominalButton), editing && w.typeReference > 0 && !locked ? TRUE : FALSE);
  if (read) schemora::ShowDeviceTypeAndMaker(dialog);
  UpdateTypelessButton(dialog, editing);
  InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
}

// The current device's record as the type and nominal choices left it, until it is stored.
DeviceWorkRecord& ListTypedRecord() {
  // A copy of its own is needed because the shared work record is overwritten by every device
  // read, including the one StoreListDevice makes just before it applies this copy.
  static std::unique_ptr<DeviceWorkRecord> record(new DeviceWorkRecord());
  return *record;
}
// Set by ListDeviceTypeChosen together with deviceChanged, and taken by StoreListDevice, which
// then starts from ListTypedRecord instead of the record it has just read.
bool g_listTypeChanged = false;

// The current device's edits written into its record (only when something changed).
void StoreListDevice(HWND dialog) {
  // Must run while currentRow, rowMap and the controls still belong to the device being left, so
  // callers store first and only then switch row, code or order. Name and state are taken from the
  // controls, not from the list cells.
  EquipmentListState& s = EquipmentList();
  const int device = DeviceOfRow(s.currentRow);
  // The flag is taken and cleared ahead of the early return, so this call leaves no type choice
  // behind for the row that is loaded next.
  const bool typed = g_listTypeChanged;
  g_listTypeChanged = false;
  if (!s.deviceChanged || device < 1) return;
  s.deviceChanged = false;
  if (ReadDeviceWorkRecord(ListUnit(), device, 0, 0) < 0) return;
  DeviceWorkRecord& w = common::CurrentDevice();
  // The edits are laid over the record in a fixed order: the whole typed copy first, then the
  // label plate, name and state. The other way round the typed copy would overwrite them. The
  // untouched record is kept for the comparison at the end, so that deviceChanged without a real
  // difference writes nothing.
  const DeviceWorkRecord before = w;
  if (typed) w = ListTypedRecord();
  if (s.labelPlateEdited) schemora::StoreLabelPlateBlocks(w);
  s.labelPlateEdited = false;
  // Asked of the record as it is now, after any typed copy; a locked device keeps its stored name
  // whatever the combo holds.
  if (!common::IsDeviceIdentityLocked(w)) {
    char name[kNameBytes] = {0};
    GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
    memset(w.deviceName, 0, sizeof w.deviceName);
    memcpy(w.deviceName, name, strnlen(name, sizeof w.deviceName - 1));
  }
  // With nothing selected the combo gives -1 (CB_ERR), and the stored state stays.
  const LRESULT state = SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0);
  if (state >= 0 && state <= 4) w.flags[3] = static_cast<uint8_t>(state);
  if (memcmp(&before, &w, sizeof w) != 0) WriteDeviceWorkRecord(ListUnit(), device, 1, typed ? 1 : 0, typed ? 1 : 0);
}

// After a type, typeless or nominal choice on the current device: its row and the type controls
// renewed, the changed record kept for the store.
void ListDeviceTypeChosen(HWND dialog) {
  // Expects the choice to have been made in the shared work record, which is copied at once,
  // before another read can replace it. Nothing is written here; the store happens when the row is
  // left or the dialog is closed with OK, go-to or refresh.
  EquipmentListState& s = EquipmentList();
  ListTypedRecord() = common::CurrentDevice();
  g_listTypeChanged = true;
  s.deviceChanged = true;
  if (s.currentRow >= 0 && s.rowMap[s.currentRow] >= 0)
    FillEquipmentRow(GetDlgItem(dialog, kListControl), s.currentRow, common::Devices().group[s.rowMap[s.currentRow]], true);
  schemora::ShowDeviceTypeAndMaker(dialog);
  const bool locked = common::IsDeviceIdentityLocked(common::CurrentDevice());
  EnableWindow(GetDlgItem(dialog, kListNominalButton),
               common::CurrentDevice().typeReference > 0 && !locked ? TRUE : FALSE);
  UpdateTypelessButton(dialog, ListEditingAllowed());
}

// The condition for changing the type itself: an editable plan, a real device on the row, not
// placed in parts and not locked. It is asked again in the commands because a double click reaches
// them without passing the buttons' enabled state.
bool ListIdentityFree() {
  return ListEditingAllowed() && DeviceOfRow(EquipmentList().currentRow) > 0 && !common::IsDevicePlacedInParts() &&
         !common::IsDeviceIdentityLocked(common::CurrentDevice());
}

void ChooseListDeviceType(HWND dialog) {
  if (!ListIdentityFree()) return;
  if (schemora::SelectDeviceTypeFromMaster(dialog, 0, 0, 1)) ListDeviceTypeChosen(dialog);
}

// Unlike a type change, this is also allowed for a device placed in parts, so ListIdentityFree is
// not used here.
void ChooseListNominalData(HWND dialog) {
  if (!ListEditingAllowed() || DeviceOfRow(EquipmentList().currentRow) < 1 ||
      common::IsDeviceIdentityLocked(common::CurrentDevice()))
    return;
  if (schemora::SelectDeviceNominalData(dialog)) ListDeviceTypeChosen(dialog);
}

// A typeless device gets its settings; a typed one is made typeless.
void MakeListDeviceTypeless(HWND dialog) {
  if (!ListIdentityFree()) return;
  // The two calls report success in opposite ways: the settings box with a nonzero result,
  // MakeDeviceTypeless with 0.
  const bool done = common::CurrentDevice().typeReference <= 0 ? schemora::ShowWithoutTypeDeviceSetBox(dialog) != 0
                                                              : schemora::MakeDeviceTypeless(dialog) == 0;
  if (done) ListDeviceTypeChosen(dialog);
}

// The group is written under the code that codeIndex names, so this has to run before LoadListCode
// changes the index and reads another group into the same array.
void WriteListOrder() {
  EquipmentListState& s = EquipmentList();
  if (s.orderChanged && CurrentCodeElement() > 0) WriteDeviceGroupItems(ListUnit(), CurrentCodeElement());
  s.orderChanged = false;
}

// Drops an unsaved order and starts on row 0, so callers must have written or given up their
// changes. An index of -1 shows an empty list and leaves the combo without a selection. Setting
// the combo from here sends no CBN_SELCHANGE, so ChangeListCode is not entered again.
void LoadListCode(HWND dialog, int index) {
  EquipmentListState& s = EquipmentList();
  s.codeIndex = index;
  s.orderChanged = false;
  s.currentRow = 0;
  // Emptied first, so that without a valid code the former code's devices do not stay in the list.
  common::Devices().groupCount = 0;
  if (CurrentCodeElement() > 0) ReadDeviceGroupItems(ListUnit(), CurrentCodeElement());
  FillEquipmentList(dialog);
  LoadEquipmentIntoListDialog(dialog);
  SendDlgItemMessageA(dialog, kEquipmentCodeCombo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Another code chosen: a changed order asks question 419 while system messages are on (Cancel
// keeps the code and the changed order, Yes writes it, No drops it); without messages it is
// written.
void ChangeListCode(HWND dialog) {
  EquipmentListState& s = EquipmentList();
  const int chosen = static_cast<int>(SendDlgItemMessageA(dialog, kEquipmentCodeCombo, CB_GETCURSEL, 0, 0));
  if (chosen < 0 || chosen >= common::Devices().codeCount) {
    MessageBeep(0);
    return;
  }
  if (chosen == s.codeIndex) return;
  if (s.orderChanged) {
    if (SystemMessagesOn()) {
      const int answer = StrovanBoxQuestion(dialog, Resources(), kEquipmentOrderQuestion, "", 32, 3);
      if (answer == IDCANCEL) {
        // The combo already shows the new code, so Cancel has to set it back to the one still
        // loaded.
        SendDlgItemMessageA(dialog, kEquipmentCodeCombo, CB_SETCURSEL, static_cast<WPARAM>(s.codeIndex), 0);
        return;
      }
      if (answer == IDYES) WriteListOrder();
    } else {
      WriteListOrder();
    }
  }
  // The device edits are stored for Yes and No alike, since the question is about the order only.
  // It must come before LoadListCode, because the current row is still looked up in the old group.
  StoreListDevice(dialog);
  LoadListCode(dialog, chosen);
}

// The in-place editor that goes on with the next row when it was left with a cursor key.
enum class ListCellEdit { kNone, kName, kState };
ListCellEdit g_pendingListEdit = ListCellEdit::kNone;

void TakeListCellEditKey(HWND list, ListCellEdit edit, int key) {
  // The editor is noted before the scroll, since OnListRowSelected looks for it as soon as the row
  // changes. Without a cursor key the note is cleared and editing ends on this row.
  g_pendingListEdit = key ? edit : ListCellEdit::kNone;
  if (key) ListControlKeyScroll(list, EquipmentList().currentRow, key);
}

// The name edited over column 5 (30 characters), mirrored into 10409.
void EditListNameInPlace(HWND dialog) {
  EquipmentListState& s = EquipmentList();
  HWND list = GetDlgItem(dialog, kListControl);
  if (!list || DeviceOfRow(s.currentRow) < 1 || !ListEditingAllowed() ||
      common::IsDeviceIdentityLocked(common::CurrentDevice()))
    return;
  char name[kNameBytes] = {0};
  GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
  // Name, cell and deviceChanged are all set before the key is passed on: the row change it can
  // cause stores the row being left from the combo, and only when deviceChanged is set.
  int key = 0;
  ListControlTextEdit(dialog, list, &EquipmentListDesc(), kNameColumn, name, kNameBytes - 1, kNameCombo, &key, 1, nullptr);
  SetDlgItemTextA(dialog, kNameCombo, name);
  SetListCell(list, s.currentRow, kNameColumn, name);
  s.deviceChanged = true;
  TakeListCellEditKey(list, ListCellEdit::kName, key);
}

// The state chosen from a drop-down of the five states over column 10.
void EditListStateInPlace(HWND dialog) {
  EquipmentListState& s = EquipmentList();
  HWND list = GetDlgItem(dialog, kListControl);
  if (!list || DeviceOfRow(s.currentRow) < 1 || !ListEditingAllowed()) return;
  // The drop-down offers the combo's own five texts, so both show the same wording.
  char texts[5][64] = {{0}};
  for (int i = 0; i < 5; ++i)
    SendDlgItemMessageA(dialog, kStateCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texts[i]));
  const int current = static_cast<int>(SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0));
  int key = 0;
  // Only the low byte is looked at, so a result of -1 becomes 255, fails the test against 4 and
  // leaves the state as it was.
  const int chosen = ListControlComboEdit(dialog, list, &EquipmentListDesc(), kStateColumn, current, texts[0], texts[1],
                                          texts[2], texts[3], texts[4], &key) & 0xFF;
  if (chosen <= 4) {
    SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    SetListCell(list, s.currentRow, kStateColumn, EquipmentStateListText(chosen));
    s.deviceChanged = true;
  }
  TakeListCellEditKey(list, ListCellEdit::kState, key);
}

void ChooseListDeviceType(HWND dialog);
void ChooseListNominalData(HWND dialog);

// A double click acts by the column under the cursor: 4 the type, 5 the name, 7 to 9 the nominal
// data, 10 the state.
void OnEquipmentListDoubleClick(HWND dialog) {
  HWND list = GetDlgItem(dialog, kListControl);
  const int row = EquipmentList().currentRow;
  // The loop stops at the first column under the cursor; if none is hit, column stays -1 and no
  // branch below applies.
  int column = -1;
  for (int c = 0; c < kEquipmentListColumnCount && column < 0; ++c)
    if (common::fieldgroups::CursorInListCell(list, row, c)) column = c;
  if (column == kTypeColumn) ChooseListDeviceType(dialog);
  else if (column == kNameColumn) EditListNameInPlace(dialog);
  else if (column >= kFirstNominalColumn && column <= kLastNominalColumn) ChooseListNominalData(dialog);
  else if (column == kStateColumn) EditListStateInPlace(dialog);
}

void OnListRowSelected(HWND dialog, LPARAM itemData) {
  EquipmentListState& s = EquipmentList();
  // Two cases are turned away: selections made by the fill itself, and a repeated notice for the
  // row already current, which would otherwise reload the controls over unsaved typing.
  if (g_equipmentListFilling) return;
  const int row = static_cast<int>(itemData);
  if (row == s.currentRow) return;
  // currentRow still names the row being left, so its edits are stored and its cells are renewed
  // from the freshly read record before the index moves on.
  StoreListDevice(dialog);
  if (s.currentRow >= 0 && DeviceOfRow(s.currentRow) > 0 &&
      ReadDeviceWorkRecord(ListUnit(), DeviceOfRow(s.currentRow), 0, 0) >= 0)
    FillEquipmentRow(GetDlgItem(dialog, kListControl), s.currentRow,
                     common::Devices().group[s.rowMap[s.currentRow]], true);
  s.currentRow = row;
  EquipmentListDesc().current_item = row;
  LoadEquipmentIntoListDialog(dialog);
  // An editor left with a cursor key goes on over the new row.
  const ListCellEdit pending = g_pendingListEdit;
  // Cleared before the editor opens, because that editor may end with a cursor key too and note
  // itself again for the following row.
  g_pendingListEdit = ListCellEdit::kNone;
  if (pending == ListCellEdit::kName) EditListNameInPlace(dialog);
  if (pending == ListCellEdit::kState) EditListStateInPlace(dialog);
}

// The current row dropped on another row: its entry moves there in the code's device list.
bool MoveListRow(HWND dialog, int target) {
  EquipmentListState& s = EquipmentList();
  if (target < 0) return true;  // dropped outside the rows: nothing
  // False makes the caller beep; a drop outside the rows or on the row itself counts as done and
  // changes nothing.
  if (DeviceOfRow(target) < 1 || DeviceOfRow(s.currentRow) < 1) return false;
  if (target == s.currentRow) return true;
  // Stored before the move, while rowMap still leads from the current row to its device.
  StoreListDevice(dialog);
  DesignationGroupItem scratch;
  // Positions are passed counted from 1 and refer to the group, not to the rows. With rowMap 0, 2
  // a drag of row 0 onto row 1 moves position 1 to position 3. The skipped entry in between shifts
  // along, and the device does appear in row 1, so target can be taken as the current row.
  MoveRecordInArray(common::Devices().group, sizeof scratch, s.rowMap[s.currentRow] + 1, s.rowMap[target] + 1, &scratch);
  s.currentRow = target;
  // The new order exists only in memory until WriteListOrder runs; closing with cancel leaves it
  // unwritten.
  s.orderChanged = true;
  FillEquipmentList(dialog);
  LoadEquipmentIntoListDialog(dialog);
  return true;
}

void RunListRefresh(HWND dialog) {
  // Order and device edits are written first, because the refresh works on stored data and
  // LoadListCode below reads the group anew.
  WriteListOrder();
  StoreListDevice(dialog);
  ReadLabelTemplates();
  RefreshSingleLineEquipment(dialog);
  ReadGroupIndexTable(ListUnit());
  // LoadListCode goes to row 0, so the former row is remembered and, if the renewed list still has
  // it, selected by a second fill.
  const int row = EquipmentList().currentRow;
  LoadListCode(dialog, EquipmentList().codeIndex);
  if (row >= 0 && row < EquipmentList().rows) {
    EquipmentList().currentRow = row;
    FillEquipmentList(dialog);
    LoadEquipmentIntoListDialog(dialog);
  }
}

void InitEquipmentListDialog(HWND dialog) {
  EquipmentListState& s = EquipmentList();
  // The state outlives the dialog, so it is reset on opening; row, code and change flags of the
  // last session must not carry over.
  s = EquipmentListState();
  SetDlgSysMenu(dialog);
  FillEquipmentStateCombo(GetDlgItem(dialog, kStateCombo), 0);
  LoadComboHistory(dialog, kNameCombo, kListNameSection, kListNameFile);
  SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, kNameBytes - 1, 0);
  // Has to come before InitListControlColumns, which brings in the user's widths. On later
  // openings the descriptor already holds those, and copying them would lose the defaults.
  if (!EquipmentListDesc().widths_loaded)
    memcpy(EquipmentListDefaultWidths(), EquipmentListDesc().saved_widths, sizeof EquipmentListDesc().saved_widths);
  InitListControlColumns(dialog, Resources(), &EquipmentListDesc(), kUserListIni);
  ReadGroupIndexTable(ListUnit());
  const common::DeviceModelState& m = common::Devices();
  const schemora::DeviceDialogState& d = schemora::DeviceDialog();
  // The list opens on the code last confirmed with OK, or on the first code when that one is not
  // in the table.
  int current = 0;
  for (int i = 0; i < m.codeCount; ++i) {
    // One byte longer than the code field, which may be filled to its end without a terminating
    // zero.
    char code[sizeof m.codes[i].code + 1] = {0};
    memcpy(code, m.codes[i].code, sizeof m.codes[i].code);
    SendDlgItemMessageA(dialog, kEquipmentCodeCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(code));
    if (strncmp(code, d.entry.lastCode, sizeof d.entry.lastCode) == 0) current = i;
  }
  LoadListCode(dialog, m.codeCount > 0 ? current : -1);
  EnableWindow(GetDlgItem(dialog, kRefreshButton), ListEditingAllowed() ? TRUE : FALSE);
  CheckDlgButton(dialog, kListFollowAngle, SymbolLines().stored.exampleRotate ? BST_CHECKED : BST_UNCHECKED);
  common::RegisterModuleToolTips(&EquipmentListTips(), dialog, kEquipmentListTips);
}

// The label sample of the current device: its sign and designation at its label offsets, turned
// by its stored angle while the sample follows the angle.
void DrawEquipmentListSample(const DRAWITEMSTRUCT* item) {
  // Draws from the shared work record, which LoadEquipmentIntoListDialog leaves on the current
  // row's device. The label stays empty when the row has no device or the device has no
  // single-line symbol.
  const DeviceWorkRecord& w = common::CurrentDevice();
  char label[64] = {0};
  if (DeviceOfRow(EquipmentList().currentRow) > 0 && w.singleLineSymbol > 0) {
    AppendDeviceSign(label);
    const size_t used = strlen(label);
    snprintf(label + used, sizeof label - used, "%.*s", static_cast<int>(sizeof w.designation), w.designation);
  }
  // The stored angle is used as it is, without the sign change made for the placement text.
  const double angle = SymbolLines().stored.exampleRotate ? w.equipmentPlacement[2] : 0.0;
  DrawLabelSample(item, w.equipmentPlacement[3], w.equipmentPlacement[4], label, angle);
}

// Called for OK only; InitEquipmentListDialog compares the codes with this text at the next
// opening. Clearing first and copying at most one byte less than the field keeps it terminated.
void TakeListCodeAsLast() {
  const EquipmentListState& s = EquipmentList();
  const common::DeviceModelState& m = common::Devices();
  if (s.codeIndex < 0 || s.codeIndex >= m.codeCount) return;
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  memset(d.entry.lastCode, 0, sizeof d.entry.lastCode);
  memcpy(d.entry.lastCode, m.codes[s.codeIndex].code, std::min(sizeof d.entry.lastCode - 1, sizeof m.codes[s.codeIndex].code));
}

// Returns false for identifiers it does not know. OK, go-to and refresh store the current device
// and the order; cancel stores neither, but devices of rows left earlier were already written when
// the row changed.
bool EquipmentListCommand(HWND dialog, int id, int code) {
  EquipmentListState& s = EquipmentList();
  switch (id) {
    case IDOK:
      TakeListCodeAsLast();
      StoreListDevice(dialog);
      WriteListOrder();
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kGoToButton:
      WriteListOrder();
      StoreListDevice(dialog);
      // The device is handed over in the static state, which still exists when
      // ShowEquipmentListDialog acts on the result after the dialog is gone.
      s.goToDevice = DeviceOfRow(s.currentRow);
      EndDialog(dialog, kGoToResult);
      return true;
    case kEquipmentCodeCombo:
      if (code == CBN_SELCHANGE) ChangeListCode(dialog);
      return true;
    case kNameCombo:
      if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE) {
        char name[kNameBytes] = {0};
        // At CBN_SELCHANGE the edit field still holds the former text, so the chosen entry is read
        // from the combo's list; for typed text the edit field is already up to date.
        if (code == CBN_SELCHANGE) {
          const LRESULT at = SendDlgItemMessageA(dialog, kNameCombo, CB_GETCURSEL, 0, 0);
          if (at >= 0) SendDlgItemMessageA(dialog, kNameCombo, CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(name));
        } else {
          GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
        }
        if (s.currentRow >= 0) SetListCell(GetDlgItem(dialog, kListControl), s.currentRow, kNameColumn, name);
        s.deviceChanged = true;
      }
      return true;
    case kStateCombo:
      if (code == CBN_SELCHANGE) {
        const LRESULT state = SendDlgItemMessageA(dialog, kStateCombo, CB_GETCURSEL, 0, 0);
        if (state < 0 || state > 4) {
          MessageBeep(0);
          return true;
        }
        if (s.currentRow >= 0)
          SetListCell(GetDlgItem(dialog, kListControl), s.currentRow, kStateColumn,
                      EquipmentStateListText(static_cast<int>(state)));
        s.deviceChanged = true;
      }
      return true;
    case kListTypeButton:
      ChooseListDeviceType(dialog);
      return true;
    case kTypelessButtonId:
      MakeListDeviceTypeless(dialog);
      return true;
    case kListNominalButton:
      ChooseListNominalData(dialog);
      return true;
    case kListNameAdd:
    case kListNameDelete: {
      // Changes to the name history are refused as well while the current device is locked, in
      // line with the disabled buttons.
      if (common::IsDeviceIdentityLocked(common::CurrentDevice())) return true;
      int changed = 0;
      if (id == kListNameAdd)
        AddComboTextToHistory(dialog, kNameCombo, kListNameSection, kListNameFile, kNameBytes, &changed);
      else
        DeleteComboTextFromHistory(dialog, kNameCombo, kListNameSection, kListNameFile, kNameBytes, &changed);
      return true;
    }
    case kListMakerProperties: {
      ManufacturerRef maker{};
      memcpy(&maker, common::CurrentDevice().typeSource, sizeof maker);
      GetQualifiedDataBase_Property(dialog, maker, 5, kListMakerProperties);
      return true;
    }
    case kListLabelTable: {
      // The plate's first line may show the name being typed.
      schemora::DeviceDialogState& d = schemora::DeviceDialog();
      memset(d.name, 0, sizeof d.name);
      GetDlgItemTextA(dialog, kNameCombo, d.name, sizeof d.name);
      // Both flags are needed: labelPlateEdited makes the store copy the plate blocks into the
      // record, but StoreListDevice returns at once when deviceChanged is not set.
      if (schemora::ShowFeliratiTablaBox(dialog) == 1) s.labelPlateEdited = s.deviceChanged = true;
      return true;
    }
    case kListFollowAngle:
      // Kept in the stored symbol settings, not in the dialog, so the choice is there at the next
      // opening; the sample is then only invalidated and redrawn by WM_DRAWITEM.
      SymbolLines().stored.exampleRotate = IsDlgButtonChecked(dialog, kListFollowAngle) == BST_CHECKED ? 1 : 0;
      InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
      return true;
    case kRefreshButton:
      if (ListEditingAllowed()) RunListRefresh(dialog);
      return true;
    case kReportButton: {
      const ProjectSettingsRecord* settings = Settings();
      OpenErrorReportFile(dialog, 1, settings ? settings->current_field : 0, kRefreshReportName);
      return true;
    }
    case kListHelpButton: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kListHelpTopic));
      return true;
    }
    default:
      return false;
  }
}

// The group of a device's equipment on the sheet: its box and insertion point, 1 mm wider.
bool FindEquipmentFrame(int device, DrawPoint corners[5]) {
  // Walks the group heads of the sheet now loaded, so the device's page has to be shown first. The
  // first equipment group with this device number is taken; false leaves corners untouched.
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_GROUP_HEADS, 1); type; type = next_record(DC_WALK_GROUP_HEADS, 1)) {
    if (type != DC_REC_GROUP_HEAD || !record_data_read(DC_REC_GROUP_HEAD)) continue;
    if (GetGrafikType() != kEquipmentGraphicType || recordgroups::GroupHeadSymbol().device != device) continue;
    double frame[8] = {0}, place[3] = {0};
    recordgroups::GetGroupCorners(frame);
    recordgroups::GetGroupGeometry(nullptr, place);
    // The box starts from the insertion point and is widened by the four corners, so it contains
    // the point even where the point lies outside the symbol. An insertion at X 10 and corners
    // from 12 to 20 give 10 to 20, and with the margin 9 to 21.
    double lowX = place[0], highX = place[0], lowY = place[1], highY = place[1];
    for (int i = 0; i < 4; ++i) {
      lowX = std::min(lowX, frame[2 * i]);
      highX = std::max(highX, frame[2 * i]);
      lowY = std::min(lowY, frame[2 * i + 1]);
      highY = std::max(highY, frame[2 * i + 1]);
    }
    lowX -= kMarkerMargin;
    lowY -= kMarkerMargin;
    highX += kMarkerMargin;
    highY += kMarkerMargin;
    corners[0] = {lowX, lowY};
    corners[1] = {highX, lowY};
    corners[2] = {highX, highY};
    corners[3] = {lowX, highY};
    // The first corner is repeated so that the five points form a closed outline.
    corners[4] = {lowX, lowY};
    return true;
  }
  return false;
}

}  // namespace

// Three results: empty when not placed, only the plan's name when the device stands on the other
// plan kind, and page with point when it is on the one now open.
std::string EquipmentListPlacementText(const DeviceWorkRecord& device, int currentPlanKind) {
  if (device.equipmentPage < 1) return "";
  if (device.equipmentPlanKind != currentPlanKind)
    return ModuleText(device.equipmentPlanKind == kListCoverPagePlanKind ? kListCoverPageText : kListSingleLineText);
  char text[128];
  snprintf(text, sizeof text, "%i.%s: X= %6.2f,  Y= %6.2f mm", static_cast<int>(device.equipmentPage),
           ModuleText(kListPageText), device.equipmentPlacement[0], device.equipmentPlacement[1]);
  return text;
}

EquipmentListState& EquipmentList() {
  static EquipmentListState state;
  return state;
}

FoundEquipmentMarker& FoundMarker() {
  static FoundEquipmentMarker marker;
  return marker;
}

// Used both directly by GoToEquipment and as the page's redraw overlay, so it checks on its own
// whether the marker is shown and belongs to the current page. On another page it draws nothing,
// but the marker is kept and appears again on return.
void DrawFoundEquipmentMarker() {
  const FoundEquipmentMarker& m = FoundMarker();
  if (!m.shown || m.page != common::CurrentPlanPage()) return;
  const ProjectSettingsRecord* settings = Settings();
  FillStyleData fill{};
  if (settings) memcpy(&fill, &settings->marker_fill_style_a, sizeof fill);
  // The outline takes the fill's brush colour, so frame and filling match; without project
  // settings both come from a zeroed style.
  const LineStyleData style{0, fill.brush.BrushColor, 1};
  SetBrush(&fill);
  SetLine(&style, 5, m.corners);
  set_draw_maszk(1);
  FillLineDraw(1);
}

// Only the flag is cleared: the overlay stays registered and draws nothing from then on. No redraw
// is started here.
void ClearFoundEquipmentMarker() { FoundMarker().shown = false; }

void GoToEquipment(int device) {
  if (device < 1 || ReadDeviceWorkRecord(ListUnit(), device, 0, 0) < 0) return;
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int page = w.equipmentPage;
  // A device on the other plan kind or on a page outside the limit is left without a message, and
  // the view does not change.
  if (w.equipmentPlanKind != common::CurrentPlanKind() || page < 1 || page > common::PlanPageLimit()) return;
  const int shown = common::CurrentPlanPage();
  if (page != shown) {
    // The page now shown is saved before another one replaces it on the sheet.
    SaveCurrentPlanPage(shown);
    // The first page has a title block of its own.
    if ((shown == 1) != (page == 1)) LoadEmblemPage(common::CurrentPlanKind(), page, 1);
    common::ShowPlanPage(page);
  }
  FoundEquipmentMarker& m = FoundMarker();
  // Searched after the page change, since the search covers only the loaded sheet. If the group is
  // not there, the new page stays shown, any former marker is hidden and a beep tells that nothing
  // was found.
  if (!FindEquipmentFrame(device, m.corners)) {
    m.shown = false;
    MessageBeep(0);
    WindowRedrawExt();
    return;
  }
  // Page and flag are set before the drawing call, which tests both and would otherwise return
  // without drawing.
  m.page = page;
  m.shown = true;
  SetPageRedrawOverlay(DrawFoundEquipmentMarker);
  DrawFoundEquipmentMarker();
  WindowRedrawExt();
}

INT_PTR CALLBACK EquipmentListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitEquipmentListDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      return EquipmentListCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_HELP:
      EquipmentListCommand(dialog, kListHelpButton, 0);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Notices from other controls, and those sent while the list is being filled, are left
      // unhandled.
      if (!nm || static_cast<int>(nm->idFrom) != kListControl || g_equipmentListFilling) return FALSE;
      // Rows can be dragged only when the plan is editable and there are at least two of them.
      const bool drag = ListEditingAllowed() && EquipmentList().rows > 1;
      if (ListControlNotify(dialog, kListControl, nm, &EquipmentListDesc(), OnListRowSelected, nullptr, nullptr,
                            OnEquipmentListDoubleClick, nullptr, drag ? 1 : 0)) {
        if (const Ond* ond = common::Module().ond) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_not);
      }
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (!IsListControlDragActive()) return FALSE;
      // The drag is ended first and gives the row under the cursor; the beep marks only a refused
      // move, not a drop outside the rows.
      if (!MoveListRow(dialog, ListControlDragEnd())) MessageBeep(0);
      return TRUE;
    case WM_DRAWITEM:
      if (static_cast<int>(wParam) != kLabelSampleControl) return FALSE;
      DrawEquipmentListSample(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SYSCOMMAND:
      // Other system commands must return FALSE, or closing and moving the window through the
      // system menu would stop working.
      if (wParam != kListDefaultWidthsItem) return FALSE;
      SetListControlColumnWidths(GetDlgItem(dialog, kListControl), EquipmentListDesc(), EquipmentListDefaultWidths());
      return TRUE;
    case WM_DESTROY: {
      // At WM_DESTROY the child windows still exist, so the list can still be reached here.
      HWND list = GetDlgItem(dialog, kListControl);
      CloseListControl(&list, &EquipmentListDesc(), kUserListIni);
      return FALSE;
    }
    default:
      break;
  }
  // Messages not answered above go to the tool tips, whose result becomes the procedure's own.
  return common::FeedToolTips(&EquipmentListTips(), dialog, message, wParam, lParam) ? TRUE : FALSE;
}

void ShowEquipmentListDialog() {
  PressedToolBar(kListCommand);
  const INT_PTR result = DialogBoxParamA(Resources(), "EgyvonalasListaBox", MainWindow(), EquipmentListDlgProc, 0);
  DrawingDataAdress(1);
  // The go-to waits until the modal dialog has closed and the main window can show the page; OK
  // and cancel go straight on to releasing the toolbar.
  if (result == kGoToResult) GoToEquipment(EquipmentList().goToDevice);
  EnabledToolBarAll();
}

}  // namespace linova
