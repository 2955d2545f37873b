// The sub-device lists and a sub-device taken off the plan (see sub_device_lists.h).
#include "sub_device_lists.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "device_part_upkeep.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_materials.h"
#include "device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "part_list_rows.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "terminal_list_window.h"

namespace schemora {

// Used both as the text of the state column and as the extra combo entry behind the five real
// states.
const char kNoStateText[] = " ---";

namespace {

// The index is the stored state number, so the order must not change. Letters outside ASCII are
// written as byte escapes, which keeps the texts independent of the encoding of the source.
const char* const kStateTexts[5] = {"\xdaj........", "Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......",
                                    "Bontand\xf3........", "Cser\xe9lend\xf5........"};

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// Turns a count and a zero-based start into a count with a one-based range: 4 parts from index 10
// give " 4 (11-14)". The format must take exactly three integers.
std::string Range(const char* format, int count, int first) {
  char text[32];
  snprintf(text, sizeof text, format, count, first + 1, first + count);
  return text;
}

}  // namespace

// A state outside 0 to 4 gives an empty text instead of reading past the table.
const char* SubDeviceStateText(int state) { return state >= 0 && state <= 4 ? kStateTexts[state] : ""; }

// The switch for no state wins over the one for separate states. With neither set, each row shows
// the device's working state. The slot is not checked here; the caller has to pass a valid one.
std::string SubDeviceStateColumn(const DeviceWorkRecord& record, int slot, int workingState) {
  if (record.value_5861 & kStateNotApplying) return kNoStateText;
  if (record.value_5861 & kStatePerSubDevice) return SubDeviceStateText(record.subBytes[slot]);
  return SubDeviceStateText(workingState);
}

// Builds the nine cell texts without touching a window, so a full fill and a single row refresh
// show the same. A slot outside the array gives a row of empty texts.
AppendTypesRow AppendTypesRowTexts(const DeviceWorkRecord& record, int slot, int workingState) {
  AppendTypesRow row;
  if (slot < 0 || slot >= DEVICE_SUB_DEVICES) return row;
  const char* prefix = record.subPrefixes[slot];
  // A slot without a prefix is named by its one-based number, so slot 0 shows [1].
  if (prefix[0]) {
    // The length is bounded by the field, since a stored text may fill it without a terminating
    // zero.
    row.columns[0].assign(prefix, strnlen(prefix, sizeof record.subPrefixes[slot]));
  } else {
    char text[8];
    snprintf(text, sizeof text, "[%i]", slot + 1);
    row.columns[0] = text;
  }
  ManufacturerRef maker{};
  memcpy(&maker, record.subTypeSources[slot], sizeof maker);
  char name[64] = {};
  GetManufacturerNameText(maker, record.subTypeReferences[slot], name, sizeof name);
  row.columns[1] = name;
  row.columns[2].assign(record.subTypeNames[slot], strnlen(record.subTypeNames[slot], sizeof record.subTypeNames[slot]));
  if (record.subSecondReferences[slot] > 0) {
    char nominal[64] = {}, values[3][21] = {};
    // Copied into a larger zeroed buffer so that the text is surely terminated before it is split.
    memcpy(nominal, record.subNominalTexts[slot], sizeof record.subNominalTexts[slot]);
    SplitNominalValues(nominal, values[0], values[1], values[2]);
    for (int k = 0; k < 3; ++k) row.columns[3 + k] = strcmp(values[k], "?") == 0 ? "" : values[k];
  }
  row.columns[6] = SubDeviceStateColumn(record, slot, workingState);
  int firstPart = record.subFirstPart, firstPoint = record.subFirstPoint;
  // A slot's parts follow those of the slots before it, so its start is the block start plus their
  // counts. With the block at 10 and counts 4 and 6, slot 1 starts at index 14 and shows " 6
  // (15-20)".
  for (int s = 0; s < slot; ++s) firstPart += record.subPartCounts[s], firstPoint += record.subPointCounts[s];
  if (record.subPartCounts[slot] > 0) row.columns[7] = Range("%2i (%i-%i)", record.subPartCounts[slot], firstPart);
  if (record.subPointCounts[slot] > 0) row.columns[8] = Range("%3i (%i-%i)", record.subPointCounts[slot], firstPoint);
  return row;
}

void SpreadDeviceStateToSubDevices(DeviceWorkRecord* record, int workingState) {
  // Runs once per device: the initialised bit is set with the first spreading, so a later call
  // does not overwrite states chosen for single sub-devices.
  if (!(record->value_5861 & kStatePerSubDevice) || (record->value_5861 & kStatesInitialised)) return;
  record->value_5861 |= kStatesInitialised;
  for (int s = 0; s < UsedSubDeviceSlots(*record); ++s) record->subBytes[s] = static_cast<uint8_t>(workingState);
}

namespace {

constexpr int kNewButton = 1614, kStateCombo = 10410, kNoStateSwitch = 32103, kOwnStateSwitch = 32104;
constexpr int kStateButton = 32105;
constexpr int kStateCount = 5;

// The width array must hold at least as many entries as there are columns. The row -1 stands for
// no current row.
ListControlDesc MakeDesc(const char* section, int columns, int firstTitle, int control, const int* widths) {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "%s", section);
  d.column_count = columns;
  d.first_title_id = firstTitle;
  d.control_id = control;
  for (int c = 0; c < columns; ++c) d.saved_widths[c] = widths[c];
  d.current_item = -1;
  return d;
}

// Writes one cell of a row that exists already, as LVM_SETITEMTEXTA does not create rows. The list
// keeps its own copy of the text, so a temporary string may be passed; the const_cast is needed
// because the structure is also used for reading.
void SetCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// One description for the whole program run: the fills store the row count and current row in it,
// and the in-place state edit uses it too. The widths given here apply when it is first created.
ListControlDesc& AppendTypesListDesc() {
  static const int widths[9] = {50, 80, 110, 60, 60, 60, 90, 80, 90};
  static ListControlDesc d = MakeDesc("AppendTypes", 9, 20321, kAppendTypesList, widths);
  return d;
}

ListControlDesc& AppendBoxListDesc() {
  static const int widths[5] = {70, 150, 150, 40, 80};
  static ListControlDesc d = MakeDesc("AppendBoxList", 5, 20331, kAppendBoxList, widths);
  return d;
}

// Refills the list from the work record. The requested row is limited to the slots in use, so row
// 5 with 3 slots selects row 2, and an empty device selects none. The selection kept in the dialog
// state is not changed here; the caller sets it.
void FillAppendTypesList(HWND dialog, int row) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int used = UsedSubDeviceSlots(w);
  EnableWindow(GetDlgItem(dialog, kNewButton), used < DEVICE_SUB_DEVICES);
  HWND list = GetDlgItem(dialog, kAppendTypesList);
  if (!list) return;
  ListControlDesc& d = AppendTypesListDesc();
  const int current = used > 0 ? Clamp(row, used - 1) : -1;
  // The reset comes before the cells, because they can only be written into rows the list already
  // has.
  ListControlResetItems(list, &d, used, current);
  for (int i = 0; i < used; ++i) {
    const AppendTypesRow texts = AppendTypesRowTexts(w, i, DeviceDialog().state);
    for (int c = 0; c < 9; ++c) SetCell(list, i, c, texts.columns[c]);
  }
  d.item_count = used;
  d.current_item = current;
  ListControlShowSelected(list, &d);
}

// Refreshes one row without a refill, leaving the other rows and the list's selection alone. A row
// outside the used slots is ignored.
void ShowAppendTypesRow(HWND dialog, int row) {
  HWND list = GetDlgItem(dialog, kAppendTypesList);
  if (!list || row < 0 || row >= UsedSubDeviceSlots(common::CurrentDevice())) return;
  const AppendTypesRow texts = AppendTypesRowTexts(common::CurrentDevice(), row, DeviceDialog().state);
  for (int c = 0; c < 9; ++c) SetCell(list, row, c, texts.columns[c]);
  ListView_RedrawItems(list, row, row);
}

// A negative row refreshes the state column of all used slots, otherwise just that row. A row past
// the last slot makes the loop run zero times.
void ShowSubDeviceStateTexts(HWND dialog, int row) {
  HWND list = GetDlgItem(dialog, kAppendTypesList);
  if (!list) return;
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int used = UsedSubDeviceSlots(w);
  for (int i = row < 0 ? 0 : row; i < (row < 0 ? used : std::min(row + 1, used)); ++i)
    SetCell(list, i, 6, SubDeviceStateColumn(w, i, DeviceDialog().state));
  RedrawListVisibleItems(list);
}

void ShowDeviceStateControls(HWND dialog) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DeviceDialogState& d = DeviceDialog();
  CheckDlgButton(dialog, kNoStateSwitch, (w.value_5861 & kStateNotApplying) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kOwnStateSwitch, (w.value_5861 & kStatePerSubDevice) ? BST_CHECKED : BST_UNCHECKED);
  HWND combo = GetDlgItem(dialog, kStateCombo);
  if (combo) {
    const int entries = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    if (w.value_5861 & kStateNotApplying) {
      // Added only while the combo has no more than its five states, so repeated calls do not pile
      // up entries.
      if (entries <= kStateCount) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNoStateText));
      SendMessageA(combo, CB_SETCURSEL, kStateCount, 0);
    } else {
      // Deleted from the end, since removing an entry moves the later ones down a place.
      for (int i = entries - 1; i >= kStateCount; --i) SendMessageA(combo, CB_DELETESTRING, i, 0);
      const int slot = d.selectedSubDevice;
      const int state = (w.value_5861 & kStatePerSubDevice) && slot >= 0 && slot < DEVICE_SUB_DEVICES
                            ? w.subBytes[slot]
                            : d.state;
      // The range limit keeps the selection on one of the five real states even if the stored byte
      // is larger.
      SendMessageA(combo, CB_SETCURSEL, Clamp(state, kStateCount - 1), 0);
    }
  }
  // With one state for the whole device, the combo here just displays it; it can be used when the
  // sub-devices have their own states.
  const BOOL own = (w.value_5861 & kStatePerSubDevice) ? TRUE : FALSE;
  EnableWindow(combo, own);
  EnableWindow(GetDlgItem(dialog, kStateButton), own);
}

namespace {

constexpr int kDeleteButton = 1615, kPrefixButton = 1511, kTypeButton = 1690, kNominalButton = 1106;
constexpr int kTypeChangeButton = 1640, kInsertCommand = 1634;

int UsedSlots() { return UsedSubDeviceSlots(common::CurrentDevice()); }
// The stored selection may point past the end after slots were removed, so it is compared with the
// present count each time.
bool RowSelected() {
  const int slot = DeviceDialog().selectedSubDevice;
  return slot >= 0 && slot < UsedSlots();
}

// The state of the selected row chosen in place over column 6: stored, shown in the row and the
// combo when it differs.
void EditRowState(HWND dialog, HWND list) {
  DeviceWorkRecord& w = common::CurrentDevice();
  const int slot = DeviceDialog().selectedSubDevice;
  if (!(w.value_5861 & kStatePerSubDevice) || slot < 0 || slot >= UsedSlots()) return;
  int key = 0;
  // Just the low byte counts: a result of 5 or more, such as -1 turning into 255, is taken as no
  // choice and leaves the state alone.
  const int chosen = ListControlComboEdit(dialog, list, &AppendTypesListDesc(), 6, w.subBytes[slot], kStateTexts[0],
                                          kStateTexts[1], kStateTexts[2], kStateTexts[3], kStateTexts[4], &key) &
                     0xff;
  if (chosen >= kStateCount || chosen == w.subBytes[slot]) return;
  w.subBytes[slot] = static_cast<uint8_t>(chosen);
  DeviceDialog().subDevicesChanged = 1;
  DeviceDialog().unchanged = 0;
  ShowSubDeviceStateTexts(dialog, slot);
  ShowDeviceStateControls(dialog);
}

// Posted, not sent: the command runs after the present handler has returned to the message loop,
// through the same handling as a press of the button.
void Post(HWND dialog, int command) { PostMessageA(dialog, WM_COMMAND, command, 0); }

}  // namespace

// Deleting depends on whether parts of the sub-device are placed, the other buttons on a selected
// row. The type change also needs the caller's permission.
void EnableAppendTypesButtons(HWND dialog, int allowTypeChange) {
  const BOOL selected = RowSelected() ? TRUE : FALSE;
  EnableWindow(GetDlgItem(dialog, kDeleteButton), SubDeviceHasNothingPlaced() ? TRUE : FALSE);
  for (int id : {kPrefixButton, kTypeButton, kNominalButton}) EnableWindow(GetDlgItem(dialog, id), selected);
  EnableWindow(GetDlgItem(dialog, kTypeChangeButton), selected && allowTypeChange ? TRUE : FALSE);
}

void FillSubDeviceTerminalList(HWND list) {
  if (!list) return;
  ListControlDesc& d = AppendBoxListDesc();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const SubDeviceBoxBackup* images = BoxBackup();
  const int slot = DeviceDialog().selectedSubDevice;
  // Without backups or a valid selection the count is 0 and the list is just emptied, so the image
  // is read below only when it exists.
  const int count = images && slot >= 0 && slot < UsedSlots() ? Clamp(images->counts[slot], DEVICE_TERMINAL_POINTS) : 0;
  ListControlResetItems(list, &d, count, count > 0 ? 0 : -1);
  char prefix[8] = {};
  if (count > 0) memcpy(prefix, w.subPrefixes[slot], sizeof prefix - 1);
  for (int i = 0; i < count; ++i) {
    const DeviceTerminalPoint& p = images->images[slot].points[i];
    char name[9] = {}, full[32] = {};
    // The name field holds up to 8 characters without a terminator, hence the buffer of 9.
    memcpy(name, p.name, 8);
    if (prefix[0]) ComposeTerminalName(full, prefix, name);
    else memcpy(full, name, sizeof name);
    SetCell(list, i, 0, full);
    SetCell(list, i, 1, std::string(p.description, strnlen(p.description, sizeof p.description)));
    SetCell(list, i, 2, std::string(p.secondText, strnlen(p.secondText, sizeof p.secondText)));
    // The point comes from the slot's image, but its box is looked up in the device's current box
    // table and page numbering.
    const TerminalPlaceTexts place = AppendListPlaceTexts(common::CurrentBoxes(), p, common::Pages().pageOffset);
    SetCell(list, i, 3, place.owner);
    SetCell(list, i, 4, place.place);
  }
  d.item_count = count;
  ListControlShowSelected(list, &d);
}

// Makes a row the working sub-device and brings the grid, buttons, terminal list and state combo
// in line with it. A row outside the used slots beeps and leaves the former selection in place.
void SelectAppendTypesRow(HWND dialog, LPARAM row) {
  if (row < 0 || row >= UsedSlots()) {
    MessageBeep(0);
    return;
  }
  DeviceDialogState& d = DeviceDialog();
  // Set before the calls below, because the button and terminal list functions take the slot from
  // the dialog state and not as an argument.
  d.selectedSubDevice = static_cast<int>(row);
  // Part numbers are counted within the sub-device, so the selection starts again at its first
  // part.
  d.partIndex = 0;
  d.part = 1;
  ShowDeviceTypeAndMaker(dialog, 2);
  BuildSubDeviceGridEntries();
  InitDeviceSymbolGrid(0);
  FillSubDeviceSymbolGrid(dialog);
  UpdateDeviceSymbolGridScrollPos();
  // The visibility of the type change button serves as the permission: a dialog that hides it does
  // not get it enabled.
  EnableAppendTypesButtons(dialog, IsWindowVisible(GetDlgItem(dialog, kTypeChangeButton)));
  FillSubDeviceTerminalList(GetDlgItem(dialog, kAppendBoxList));
  if (common::CurrentDevice().value_5861 & kStatePerSubDevice)
    SendDlgItemMessageA(dialog, kStateCombo, CB_SETCURSEL, Clamp(common::CurrentDevice().subBytes[row], kStateCount - 1), 0);
}

void AppendTypesDeleteKey(HWND dialog) { Post(dialog, kDeleteButton); }
void AppendTypesInsertKey(HWND dialog) { Post(dialog, kInsertCommand); }

// Adds up the column widths until the cursor's x position falls into one. With widths 50, 80 and
// 110, x = 60 lies in column 1, which covers 50 to 129. Behind the last column, or left of the
// first, the result is -1.
int AppendTypesColumnAtCursor(HWND list) {
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(list, &at);
  const ListControlDesc& d = AppendTypesListDesc();
  int left = 0;
  for (int c = 0; c < d.column_count; ++c) {
    const int width = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
    if (at.x >= left && at.x < left + width) return c;
    left += width;
  }
  return -1;
}

// Each column leads to the command that edits its content: the prefix, the type for maker and type
// name, the nominal data for its three values. Without a selected row the column is -1 and no
// command is posted.
void AppendTypesDoubleClick(HWND dialog) {
  HWND list = GetDlgItem(dialog, kAppendTypesList);
  const int column = list && RowSelected() ? AppendTypesColumnAtCursor(list) : -1;
  if (column == 0) return Post(dialog, kPrefixButton);
  if (column == 1 || column == 2) return Post(dialog, kTypeButton);
  if (column >= 3 && column <= 5) return Post(dialog, kNominalButton);
  if (column == 6) EditRowState(dialog, list);
  MessageBeep(0);
}

void AppendTypesContextMenu(HWND dialog) {
  const int commands[4] = {kNewButton, kInsertCommand, kTypeButton, kDeleteButton};
  ShowListEditMenu(dialog, commands, UsedSlots() >= DEVICE_SUB_DEVICES, SubDeviceHasNothingPlaced());
}

void SelectSubPartStructureRow(HWND dialog, LPARAM row) {
  // Comes first, because it enables the prefix button for whichever row is selected; the lines
  // after it narrow that to the last sub-device.
  SelectAppendTypesRow(dialog, row);
  // With no slots in use the last row would be -1, so a row of -1 has to be ruled out separately.
  const bool last = row >= 0 && row == UsedSlots() - 1;
  const bool valid = row >= 0 && row < UsedSlots();
  EnableWindow(GetDlgItem(dialog, kPrefixButton), valid && last ? TRUE : FALSE);
  if (common::CurrentDevice().value_5861 & kStatePerSubDevice)
    EnableWindow(GetDlgItem(dialog, kStateCombo), last ? TRUE : FALSE);
}

void SubPartStructureDoubleClick(HWND dialog) {
  HWND list = GetDlgItem(dialog, kAppendTypesList);
  // RowSelected also rules out the case of no slots, where a selection of -1 would equal the last
  // row.
  const bool last = DeviceDialog().selectedSubDevice == UsedSlots() - 1 && RowSelected();
  const int column = list && last ? AppendTypesColumnAtCursor(list) : -1;
  if (column == 0) return Post(dialog, kPrefixButton);
  if (column == 6) EditRowState(dialog, list);
  MessageBeep(0);
}

// Copies a slot with its images, and serves both for making room at an insert and for closing the
// gap after a removal. Source and target must differ, as the target's images are cleared before
// the copy. The order over several slots is up to the caller.
void CopyDeviceSubPartSlot(int source, int target) {
  if (source < 0 || source >= DEVICE_SUB_DEVICES || target < 0 || target >= DEVICE_SUB_DEVICES) return;
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[target] = w.subTypeReferences[source];
  w.subSecondReferences[target] = w.subSecondReferences[source];
  w.subPartCounts[target] = w.subPartCounts[source];
  w.subPointCounts[target] = w.subPointCounts[source];
  w.subBytes[target] = w.subBytes[source];
  memcpy(w.subTypeNames[target], w.subTypeNames[source], sizeof w.subTypeNames[target]);
  memcpy(w.subNominalTexts[target], w.subNominalTexts[source], sizeof w.subNominalTexts[target]);
  memcpy(w.subPrefixes[target], w.subPrefixes[source], sizeof w.subPrefixes[target]);
  memcpy(w.subTypeSources[target], w.subTypeSources[source], sizeof w.subTypeSources[target]);
  w.subUseModes[target] = w.subUseModes[source];
  // The extra texts are not carried along; the target's are cleared.
  memset(w.subTexts[target], 0, sizeof w.subTexts[target]);
  SubDevicePartBackup* parts = PartBackup();
  SubDeviceBoxBackup* boxes = BoxBackup();
  // The work record is copied by now, so without backups the slot's data still moves and just the
  // images are left out.
  if (!parts || !boxes) return;
  const int partCount = Clamp(w.subPartCounts[source], DEVICE_SYMBOL_PARTS);
  const int pointCount = Clamp(w.subPointCounts[source], DEVICE_TERMINAL_POINTS);
  // Cleared in full, because the copy covers the source's count alone and a longer former image
  // would leave records behind it.
  memset(parts->images[target].parts, 0, sizeof parts->images[target].parts);
  memset(boxes->images[target].points, 0, sizeof boxes->images[target].points);
  parts->counts[target] = partCount;
  boxes->counts[target] = pointCount;
  memcpy(parts->images[target].parts, parts->images[source].parts, sizeof(DevicePartRecord) * partCount);
  memcpy(boxes->images[target].points, boxes->images[source].points, sizeof(DeviceTerminalPoint) * pointCount);
}

// Takes the sub-device named by the current move off the plan: its placements are cleared in the
// device's tables and stored, then the slot itself is dropped if deleteSlot is set. A device left
// without use is deleted altogether. Returns 0 when there is no valid slot to work on.
int RemoveSubDeviceFromPlan(int device, int deleteSlot) {
  const MoveSource* source = CurrentMoveSource();
  DeviceWorkRecord& w = common::CurrentDevice();
  const int slot = source ? source->subDevice : -1;
  if (slot < 0 || slot >= UsedSubDeviceSlots(w)) return 0;
  int firstPart = w.subFirstPart, firstPoint = w.subFirstPoint;
  // The slot's range in the device's tables is found as in the list texts: block start plus the
  // counts of the slots before it. The ends are capped so that wrong counts cannot lead past the
  // tables.
  for (int s = 0; s < slot; ++s) firstPart += w.subPartCounts[s], firstPoint += w.subPointCounts[s];
  const int lastPart = std::min(firstPart + w.subPartCounts[slot], DEVICE_SYMBOL_PARTS);
  const int lastPoint = std::min(firstPoint + w.subPointCounts[slot], DEVICE_TERMINAL_POINTS);
  DevicePartTable& parts = common::CurrentParts();
  DeviceBoxTable& boxes = common::CurrentBoxes();
  int partsChanged = 0, boxesChanged = 0;
  for (int i = std::max(firstPart, 0); i < lastPart; ++i) {
    DevicePartRecord& p = parts.parts[i];
    // State 2 marks a placed part; the others have nothing on the plan to clear.
    if (p.state != 2) continue;
    // With a device type the part stays as an unplaced one and keeps its type data. Without a type
    // nothing else defines the part, so the whole record is cleared.
    if (w.typeReference > 0) p.state = 0, p.placeNumber = 0, p.panelNumber = 0, p.pageNumber = 0, p.column = 0, p.row = 0;
    else memset(&p, 0, sizeof p);
    WriteDevicePartSegment(device, i, kSymbolPart);
    partsChanged = 1;
  }
  for (int j = std::max(firstPoint, 0); j < lastPoint; ++j) {
    DeviceTerminalPoint& t = boxes.points[j];
    const int b = t.ownerBox;
    if (b <= 0) continue;
    // ownerBox is one-based with 0 for none, so box 1 is record 0. A number past the box table has
    // no record to clear, but the point is still detached. Points that share a box clear it more
    // than once, with the same result.
    if (b <= DEVICE_BOX_PARTS) {
      memset(&boxes.boxes[b - 1], 0, sizeof boxes.boxes[b - 1]);
      WriteDevicePartSegment(device, b - 1, kBoxPart);
    }
    t.ownerBox = 0, t.side = 0, t.position = 0;
    boxesChanged = 1;
  }
  const int unit = common::Stores().fieldUnit;
  // Asked after the loops above, when the sub-device's placements are already gone from the
  // tables. The device's deletion makes the remaining steps pointless, so it returns at once.
  if (!IsDeviceInUse()) {
    char code[4] = {};
    memcpy(code, w.designationCode, sizeof code - 1);
    DataBaseDeleteElem(unit, DEVICE_LEVEL, device);
    RemoveDeviceFromDesignationGroup(code, device);
    return 1;
  }
  const int count = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  // Marks the remaining placed parts by their one-based number, 0 for the others, before the
  // device's place is worked out from the parts. The limit of 248 parts keeps the number within a
  // byte.
  for (int i = 0; i < count; ++i) parts.parts[i].placedIndex = parts.parts[i].state == 2 ? static_cast<uint8_t>(i + 1) : 0;
  const int moved = UpdateDevicePlaceFromParts(device);
  // A result of 0 means the backups were taken. If they cannot be had, the slot stays, but the
  // removal from the plan is still written below.
  if (deleteSlot && !BackupDevicePartRecords()) {
    const int used = UsedSubDeviceSlots(w);
    // Runs upwards so each slot is read before it is overwritten: removing slot 1 of 4 copies 2 to
    // 1, then 3 to 2.
    for (int s = slot; s + 1 < used; ++s) CopyDeviceSubPartSlot(s + 1, s);
    const int last = used - 1;
    // After the shift the last slot is still a duplicate of the one before it, or the removed slot
    // itself if that was the last, so its block is emptied.
    w.subTypeReferences[last] = w.subSecondReferences[last] = 0;
    w.subPartCounts[last] = w.subPointCounts[last] = 0;
    w.subBytes[last] = 0, w.subUseModes[last] = 0;
    memset(w.subTypeNames[last], 0, sizeof w.subTypeNames[last]);
    memset(w.subNominalTexts[last], 0, sizeof w.subNominalTexts[last]);
    memset(w.subPrefixes[last], 0, sizeof w.subPrefixes[last]);
    memset(w.subTypeSources[last], 0, sizeof w.subTypeSources[last]);
    memset(w.subTexts[last], 0, sizeof w.subTexts[last]);
    // The image counts go to 0 with the record's, so that the last slot brings no parts into the
    // rebuilt tables.
    PartBackup()->counts[last] = BoxBackup()->counts[last] = 0;
    RestoreDevicePartRecords(nullptr, nullptr);
    FreeDevicePartBackups();
    RenumberDevicePartOrdinals(device);
    // Closing the gap shifts the numbers of later parts, so each placed part is written to its
    // segment again with its new index.
    for (int i = 0; i < Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS); ++i)
      if (parts.parts[i].state == 2) WriteDevicePartSegment(device, i, kSymbolPart);
    partsChanged = boxesChanged = 1;
  }
  (void)moved;
  // Stored last, once the record and both tables are final; the two flags tell which tables
  // changed.
  WriteDeviceWorkRecord(unit, device, 1, partsChanged, boxesChanged);
  return 1;
}

}  // namespace schemora
