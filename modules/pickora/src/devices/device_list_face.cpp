// The list face of the device type picker, "ListasKeszulekSelectBox": every type of one database,
// or of all offered ones, as one filterable row list; the chosen row's nominal data below it.
#include "devices/device_type_picker.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/project_folder.h"
#include "devices/arrangement_view.h"
#include "devices/device_detail_views.h"
#include "devices/device_list_rows.h"
#include "devices/device_picker_state.h"
#include "devices/device_tree_face.h"
#include "frame/library_state.h"
#include "frame/list_scope_slots.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/device_selection.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickora {
namespace {

constexpr int kRowList = 1651;
constexpr int kNominalList = 1652;
constexpr int kDeviceSwitch = 32115, kTypeSwitch = 32116, kDeviceText = 32123, kTypeText = 32124;
constexpr int kChosenTexts[5] = {32120, 32121, 32122, 32123, 32124};
constexpr int kValueTexts[3] = {1653, 1654, 1655};
constexpr int kHeaderTexts[3] = {1628, 1629, 1630};
constexpr int32_t kNominalWidths[3] = {139, 139, 138};  // the defaults of the system menu's 1006
constexpr int32_t kRowWidths[5] = {90, 110, 110, 120, 120};
constexpr int kStartFill = 1024;
constexpr int kFirstFillTrigger = 1025;  // its first paint starts the first fill
constexpr int kPicturePlace = 1670;
constexpr int kDetailButtons[] = {1819, 1663, 1104, 1108, 1237, 1314, 1221, 1220, IDOK, datascope::kPropertyButton};
constexpr int kFirstQualifiedUnit = 17;        // a maker's database is open on 17..127
constexpr int kQualifiedConversionLevel = 5;

// The state of one run of the dialog, set back to defaults by PickDeviceTypeFromList. chosenSlot
// and chosenRow are valid together or both -1; chosenRow indexes the slot's unfiltered rows, not
// the lines of the list. While filling is true, list notifications and changes of the filter
// fields that the code itself causes are not taken as the user's.
struct ListFaceState {
  HWND rows = nullptr, nominals = nullptr;
  int chosenSlot = -1, chosenRow = -1;
  int nominalCount = 0;
  bool attributeNames = false;  // the chosen row's device name has attribute names
  GivenDevice given;
  int startScope = 0;
  int rememberedScope = 0;     // the scope before the caller's device was preset, else the start scope
  int startQualified = 0;      // the kind's Qualified flag as the call found it
  char startMaker[25] = {0};   // the maker of a qualified start scope
  int givenUnit = 12;          // the unit the caller's device is read from
  bool givenBuilt = false;     // the given-device record holds the caller's device
  bool filling = false;
  bool firstPainted = false;   // 1025 has had its first paint in this dialog
  char headers[3][datora::kDeviceLabelBytes] = {};
};
ListFaceState& L() {
  static ListFaceState state;
  return state;
}
DevicePickerState& P() { return DevicePicker(); }

ListControlDesc& RowDesc() {
  static ListControlDesc desc = {"DataTypeDList", 0, 5, 0, -1, 20694, kRowList,
                                 {0, 0, 0, 0, 0}, {90, 110, 110, 120, 120}, {90, 110, 110, 120, 120}};
  return desc;
}
ListControlDesc& NominalDesc() {
  static ListControlDesc desc = {"NominalList", 0, 3, 0, -1, 20691, kNominalList,
                                 {0, 0, 0}, {139, 139, 138}, {139, 139, 138}};
  return desc;
}

// Buffers 0 to 3 are handed to the row building and buffer 4 holds the nominal list of the chosen
// type. The result is null while the picker has no buffers.
datora::NominalList* Nominals() { return P().buffers ? static_cast<datora::NominalList*>(P().buffers[4]) : nullptr; }


// Clears the whole field before copying, so no rest of a longer former text stays behind, and cuts
// the text to size - 1 bytes to keep a closing zero. A null text leaves the field empty.
void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text) memcpy(field, text, strnlen(text, size - 1));
}

// Reads the slot's state file into its selection; the picker's record follows the slot that is
// shown (while all databases are shown, only the marked one).
void LoadScopeSelectionState(int slot, const std::string& folder, const char* maker) {
  DeviceScopeSlot& s = Slots()[slot];
  const std::string path = maker ? MakerPositionFile(maker, kDeviceBaseName) : folder + kDeviceBaseName + ".Sta";
  LoadDeviceSelection(path, s.stored);
  // stored keeps what the file held, while selection follows the user's choices in this slot.
  // ShowRememberedStart relies on the difference to go back.
  s.selection = s.stored;
  s.folder = maker ? ManufacturersFolder() : folder;
  s.stateFile = path;
  // The caller's device replaces the working selection only in the slot of its own scope; stored
  // is left as read. This is why both marks must be set before this function is called.
  if (L().given.shown && s.startMark) s.selection = L().given.record;
  const bool marked = L().given.shown ? s.startMark : s.rememberedMark;
  if (!ListShowsAllScopes() || marked) P().selection = s.selection;
}

// Appends those rows of one slot that pass the filters and notes which line is to be chosen.
// P().selection must already hold this slot's selection, as it is compared with each row.
void InsertRows(int slot) {
  ListFaceState& f = L();
  const DeviceScopeSlot& s = Slots()[slot];
  const bool marked = f.given.shown ? s.startMark : s.rememberedMark;
  const datora::DeviceSelectionRecord& r = P().selection;
  for (size_t i = 0; i < s.rows.size(); ++i) {
    const DeviceListRow& row = s.rows[i];
    if (!RowPassesFilters(row)) continue;
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(SendMessageA(f.rows, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = LPSTR_TEXTCALLBACKA;
    item.lParam = EncodeListItemKey(slot, static_cast<int>(i));
    const int at = static_cast<int>(SendMessageA(f.rows, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    RowDesc().item_count++;
    // Element numbers belong to one database, so with all databases shown the same numbers may
    // turn up in several slots; only the marked slot may then set the chosen line. Rows without a
    // type cannot be matched.
    if ((!ListShowsAllScopes() || marked) && row.elements[3] >= 1 && row.elements[2] == r.deviceName && row.elements[3] == r.deviceType)
      RowDesc().current_item = at;
  }
}

// The slot of a local scope loaded (its rows built once) and inserted.
void LoadLocalSlot(int index) {
  const int slot = SlotOfComboPosition(LocalComboPosition(index));
  if (slot < 0 || slot >= kDeviceScopeSlots) return;
  DeviceScopeSlot& s = Slots()[slot];
  // Rows already built are used again when a filter or the scope changes, so the store and its
  // state file are read only on the first successful load.
  if (!s.loaded) {
    const int unit = OpenLocalListStore(index, kKindDevices, kDeviceBaseName, kDeviceSignature);
    if (unit < 0) return;
    const std::string folder = LocalScopeFolder(index);
    Put(s.label, sizeof s.label, kLocalSlotLabels[index]);
    // Both marks are set now, although only one counts at a time, because the user can later
    // switch between the caller's device and the remembered position without the slot being loaded
    // again.
    s.startMark = L().startScope == kLocalSlotScopes[index];
    s.rememberedMark = L().rememberedScope == kLocalSlotScopes[index];
    LoadScopeSelectionState(slot, folder, nullptr);
    if (!BuildScopeDeviceRows(unit, slot, Scope().scopeLevels[index], {P().buffers[0], P().buffers[1], P().buffers[2], P().buffers[3]}))
      return;
  } else {
    // The slot's last choice comes back from memory, not from the file, so a choice made earlier
    // in this dialog survives a refill. InsertRows needs it in the shared selection.
    P().selection = L().given.shown && s.startMark ? L().given.record : s.selection;
  }
  InsertRows(slot);
}

// The slot of a maker's database loaded (reopened on its own unit, its rows built once) and
// inserted; a database that does not reopen leaves its slot empty.
void LoadManufacturerScopeRows(HWND dialog, const MakerListEntry& entry) {
  // A maker's entry beyond the slot array is left out of the list.
  if (entry.slot >= kDeviceScopeSlots) return;
  DeviceScopeSlot& s = Slots()[entry.slot];
  if (!s.loaded) {
    const int unit = OpenMakerListStore(dialog, entry.makerSlot);
    // Makers' databases begin at unit 17, so any lower answer means that none was opened and the
    // slot stays without rows.
    if (unit < kFirstQualifiedUnit) return;
    Put(s.label, sizeof s.label, entry.name);
    s.qualified = true;
    // The scope code is the same for each maker, so the name decides as well. The label must be
    // set before this, and 24 characters are compared because startMaker holds that many plus the
    // closing zero.
    s.startMark = L().startScope == kScopeManufacturer && strncmp(s.label, L().startMaker, 24) == 0;
    s.rememberedMark = L().rememberedScope == kScopeManufacturer && strncmp(s.label, Scope().rememberedMaker, 24) == 0;
    LoadScopeSelectionState(entry.slot, std::string(), s.label);
    if (!BuildScopeDeviceRows(unit, entry.slot, kQualifiedConversionLevel, {P().buffers[0], P().buffers[1], P().buffers[2], P().buffers[3]}))
      return;
  } else {
    P().selection = L().given.shown && s.startMark ? L().given.record : s.selection;
  }
  InsertRows(entry.slot);
}

// Brings the texts and buttons in line with the chosen row, or with none. It reads both the slot's
// row and the shared selection, so these have to agree before the call.
void ShowChosenTexts(HWND dialog) {
  const ListFaceState& f = L();
  const DeviceListRow* row = f.chosenSlot >= 0 ? &Slots()[f.chosenSlot].rows[f.chosenRow] : nullptr;
  const char* texts[5] = {row ? Slots()[f.chosenSlot].label : "-", row ? row->mainGroupName : "-",
                          row ? row->groupName : "-", row ? row->deviceName : datora::kNothingText,
                          row ? row->typeName : datora::kNoTypeText};
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, kChosenTexts[i], texts[i]);
  // This field shows the chosen device only while its filter is off. With the filter on it holds
  // the user's filter text, which must not be overwritten; the type field below works the same
  // way.
  if (!ListFilters().deviceOn) SetDlgItemTextA(dialog, kDeviceText, texts[3]);
  if (!ListFilters().typeOn) SetDlgItemTextA(dialog, kTypeText, texts[4]);
  const datora::DeviceSelectionRecord& r = P().selection;
  for (int i = 0; i < 3; ++i) {
    const bool set = f.headers[i][0] && f.headers[i][0] != '?';
    SetDlgItemTextA(dialog, kHeaderTexts[i], set ? f.headers[i] : "");
    SetDlgItemTextA(dialog, kValueTexts[i], set ? r.values[i] : "-");
  }
  SetDlgItemTextA(dialog, 1631, row ? row->signCode : "");
  CheckDlgButton(dialog, 1108, P().terminalProperty == 1 ? BST_CHECKED : BST_UNCHECKED);
  // A row can end at a group or a device name. OK, the connection points and the arrangement need
  // a type, whereas the attribute names need only a device name.
  const bool typed = row && row->elements[3] >= 1;
  for (int id : {IDOK, 1663, 1104}) EnableWindow(GetDlgItem(dialog, id), typed);
  EnableWindow(GetDlgItem(dialog, datascope::kPropertyButton), row && Slots()[f.chosenSlot].qualified);
  EnableWindow(GetDlgItem(dialog, 1819), row && f.attributeNames);
}

// Refills the lower list from the entries already read, titles its columns with the device's value
// headers and marks the selection's nominal datum. With nominalCount 0 it serves to empty the
// list.
void FillNominalList(HWND dialog) {
  ListFaceState& f = L();
  if (!f.nominals) return;
  // Filling and selecting make the list send notifications, which would otherwise reach
  // SelectNominalEntry as if the user had clicked. The flag is cleared again at the end, so a
  // caller that needs it set must set it after this call.
  f.filling = true;
  for (int column = 0; column < 3; ++column) {
    char title[32];
    const bool set = f.headers[column][0] && f.headers[column][0] != '?';
    snprintf(title, sizeof title, "%s", set ? f.headers[column] : "-------------");
    LVCOLUMNA info = {};
    info.mask = LVCF_TEXT;
    info.pszText = title;
    SendMessageA(f.nominals, LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
  }
  // Stays -1 when the selection's nominal datum is not among the entries, and then no line is
  // chosen.
  int current = -1;
  for (int i = 0; i < f.nominalCount && current < 0; ++i)
    if (Nominals()->entries[i].element == P().selection.nominal) current = i;
  ListControlResetItems(f.nominals, &NominalDesc(), f.nominalCount, current);
  ListControlShowSelected(f.nominals, &NominalDesc());
  f.filling = false;
  ShowChosenTexts(dialog);
}

// Splits an entry's text into its three values and stores them in the selection. An empty value,
// and each of the three for a null text, becomes kNothingText.
void TakeValues(const char* text) {
  char values[3][64] = {};
  SplitNominalValues(text ? text : "", values[0], values[1], values[2]);
  for (int i = 0; i < 3; ++i) Put(P().selection.values[i], datora::kDeviceValueBytes, values[i][0] ? values[i] : datora::kNothingText);
}

// Rebuilds the whole selection from one row, level by level as far as the row goes, then reads the
// nominal data of its type. The refill uses it for the line it restores and the list for a click,
// so both paths end in the same state.
void SelectDeviceListRow(HWND dialog, LPARAM key) {
  ListFaceState& f = L();
  int slot = -1, row = -1;
  int rows[kDeviceScopeSlots];
  // Decoding checks the row index against the current size of each slot, so the sizes are
  // collected afresh for each key.
  for (int i = 0; i < kDeviceScopeSlots; ++i) rows[i] = static_cast<int>(Slots()[i].rows.size());
  if (!DecodeListItemKey(static_cast<int>(key), &slot, &row, rows)) {
    f.chosenSlot = f.chosenRow = -1;
    return;
  }
  f.chosenSlot = slot;
  f.chosenRow = row;
  f.attributeNames = false;
  Outdated() = OutdatedFlags();
  DeviceScopeSlot& s = Slots()[slot];
  const DeviceListRow& r = s.rows[row];
  datora::DeviceSelectionRecord& rec = P().selection;
  // The row's elements run from main group, group, device name and type to the nominal datum, each
  // below 1 where the row has none. The last one is only a wish here, as it may not be among the
  // type's entries.
  const int nominal = r.elements[4];
  // Starting from an empty record means that the levels this row lacks do not keep names or
  // numbers of the row chosen before.
  rec = datora::EmptyDeviceSelection();
  P().unit = s.unit;
  memset(f.headers, 0, sizeof f.headers);
  rec.mainGroup = r.elements[0];
  Put(rec.mainGroupName, sizeof rec.mainGroupName, r.mainGroupName);
  if (r.elements[1] >= 1) {
    rec.group = r.elements[1];
    Put(rec.groupName, sizeof rec.groupName, r.groupName);
  }
  if (r.elements[2] >= 1) {
    rec.deviceName = r.elements[2];
    Put(rec.deviceNameText, sizeof rec.deviceNameText, r.deviceName);
    // The attribute texts lie in a shared record, so they are cleared before the read; otherwise
    // the headers of another device could be copied below.
    ClearAttributeTexts();
    ReadAttributeTexts(s.unit, rec.deviceName);
    for (int i = 0; i < 3; ++i) Put(f.headers[i], sizeof f.headers[i], common::ElementRecords().attributes.texts[i]);
    // Static because the table of all slots is large for the stack. Only whether some name exists
    // matters here; the attribute view reads the names again for itself.
    static char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES];
    ReadNameExtendedAttributeNames(s.unit, rec.deviceName, names);
    f.attributeNames = AttributeCount(names) > 0;
  }
  f.nominalCount = 0;
  P().terminalProperty = 0;
  if (r.elements[3] >= 1) {
    rec.deviceType = r.elements[3];
    Put(rec.typeName, sizeof rec.typeName, r.typeName);
    P().typeFlags = r.lifeFlags;
    P().terminalProperty = GetDeviceTerminalProperty(s.unit, rec.deviceType);
    datora::NominalList* list = Nominals();
    memset(list, 0, sizeof *list);
    int count = 0;
    // A negative answer leaves nominalCount at 0, and a count outside the list's capacity is cut
    // to it, so the loops below stay within the entries.
    if (DataNameListBE_Version(s.unit, datora::kDeviceTypes, sizeof *list, sizeof(datora::NominalEntry),
                               datora::kDeviceListEntries, list, rec.deviceType, &count, datora::kNominalListTag, 18) >= 0)
      f.nominalCount = count < 0 ? 0 : count > datora::kDeviceListEntries ? datora::kDeviceListEntries : count;
    // The row's own nominal datum is taken if it is listed, else the first entry. With entries 40,
    // 42 and 45, a row with 42 takes index 1, while a row with 50 or with none takes index 0. An
    // empty list leaves no nominal datum.
    int take = -1;
    for (int i = 0; i < f.nominalCount; ++i)
      if (nominal >= 1 && list->entries[i].element == nominal) take = i;
    if (take < 0 && f.nominalCount > 0) take = 0;
    if (take >= 0) {
      rec.nominal = list->entries[take].element;
      TakeValues(list->entries[take].text);
      P().nominalFlags = list->entries[take].lifeFlags;
    }
  }
  rec.state = 1;
  // The slot keeps a copy of the choice, which a later refill restores and which becomes the
  // result on OK.
  s.selection = rec;
  FillNominalList(dialog);
}

// Changes only the nominal part of the selection, so it needs a chosen row; the beep answers a
// click on the empty list's own item.
void SelectNominalEntry(HWND dialog, LPARAM row) {
  ListFaceState& f = L();
  if (row < 0 || row >= f.nominalCount || f.chosenSlot < 0) {
    MessageBeep(0);
    return;
  }
  const datora::NominalEntry& e = Nominals()->entries[row];
  P().selection.nominal = e.element;
  TakeValues(e.text);
  P().nominalFlags = e.lifeFlags;
  P().selection.state = 1;
  // The slot's copy is what the picker finally returns, so it takes over only an entry that has a
  // valid element number.
  if (e.element >= 1) Slots()[f.chosenSlot].selection = P().selection;
  ShowChosenTexts(dialog);
}

// The chosen row as the detail views show it.
DetailChoice ListChoice() {
  DetailChoice c;
  const datora::DeviceSelectionRecord& r = P().selection;
  // Without a chosen row the unit and the type become -1, by which the views opened from here see
  // that there is nothing to show. The texts are pointers into the picker's state and hold as long
  // as the selection is unchanged, which a modal view ensures.
  c.unit = L().chosenSlot >= 0 ? Slots()[L().chosenSlot].unit : -1;
  c.deviceName = r.deviceName;
  c.type = L().chosenSlot >= 0 ? r.deviceType : -1;
  c.nominal = r.nominal;
  c.deviceNameText = r.deviceNameText;
  for (int i = 0; i < 3; ++i) {
    c.headers[i] = L().headers[i];
    c.values[i] = r.values[i];
  }
  return c;
}

// 1104: the arrangement view of the chosen row, from the row's database; a beep without a row.
void ShowRowArrangement(HWND dialog) {
  const ListFaceState& f = L();
  if (f.chosenSlot < 0) {
    MessageBeep(0);
    return;
  }
  const DeviceScopeSlot& s = Slots()[f.chosenSlot];
  const datora::DeviceSelectionRecord& r = P().selection;
  ArrangementChoice c;
  c.unit = s.unit;
  c.type = r.deviceType;
  c.nominal = r.nominal;
  c.typeName = r.typeName;
  for (int i = 0; i < 3; ++i) {
    c.headers[i] = f.headers[i];
    c.values[i] = r.values[i];
  }
  c.nominals = Nominals() ? Nominals()->entries : nullptr;
  c.nominalCount = f.nominalCount;
  c.qualified = s.qualified;
  c.maker = s.label;
  c.folder = s.folder;
  ShowChoiceArrangement(dialog, c, s.rows[static_cast<size_t>(f.chosenRow)].signCode);
}

// A control that the dialog does not contain is skipped, so the lists of numbers may name more
// than a template has.
void EnableControl(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, on);
}

// The dialog's controls off while the rows are built and on again after. Switched off, the chosen
// row's buttons go off too and its texts are blanked; switched on, the row choice that follows
// decides on OK and the type's buttons, while cost, extended data and the article code, which no
// row choice switches, come back with the rest.
void EnableDeviceListControls(HWND dialog, bool on) {
  const DeviceListFilters& t = ListFilters();
  const bool free = !(Scope().flags & kTakeOverMode);
  for (int id : {kDeviceSwitch, kTypeSwitch, 4004, datascope::kScopeCombo, 32230, 32231, 32232, 32135})
    EnableControl(dialog, id, on);
  // These two stay off in take-over mode even after a fill, and the caller's device below can be
  // chosen only if a type was given. The handlers of 32331 and 32332 check the same conditions.
  EnableControl(dialog, 32330, on && free);
  EnableControl(dialog, 32331, on && free);
  EnableControl(dialog, 32332, on && P().givenType > 0);
  EnableControl(dialog, kDeviceText, on && t.deviceOn);
  EnableControl(dialog, kTypeText, on && t.typeOn);
  if (HWND picture = GetDlgItem(dialog, kPicturePlace)) ShowWindow(picture, on ? SW_SHOW : SW_HIDE);
  if (on) {
    for (int id : {1220, 1221, 1237}) EnableControl(dialog, id, true);
    return;
  }
  for (int id : kDetailButtons) EnableControl(dialog, id, false);
  for (int i = 0; i < 3; ++i) {
    SetDlgItemTextA(dialog, kChosenTexts[i], "-");
    SetDlgItemTextA(dialog, kValueTexts[i], "-");
  }
  // As in ShowChosenTexts, a field whose filter is on keeps the user's text.
  if (!t.deviceOn) SetDlgItemTextA(dialog, kDeviceText, datora::kNothingText);
  if (!t.typeOn) SetDlgItemTextA(dialog, kTypeText, datora::kNoTypeText);
}

// Builds the list anew after any change of filter, scope or start position. It empties both lists
// and the selection, inserts the slots in scope, and then chooses the line that InsertRows noted.
// The slots' own selections are kept, which is how the earlier choice is found again.
void RefillDeviceList(HWND dialog) {
  ListFaceState& f = L();
  if (Application()) Application()->OperationRunFlag = 1;
  Outdated() = OutdatedFlags();
  f.chosenSlot = f.chosenRow = -1;
  f.nominalCount = 0;
  memset(f.headers, 0, sizeof f.headers);
  FillNominalList(dialog);  // no entries, the titles "-------------"
  // Must follow FillNominalList, which ends by clearing the flag. From here until the rows are in,
  // notifications from the row list cannot choose a row.
  f.filling = true;
  EnableDeviceListControls(dialog, false);
  StartListFillAnimation(dialog, kListFillPlace);
  SendMessageA(f.rows, LVM_DELETEALLITEMS, 0, 0);
  // The description's count and chosen line are reset together with the list, because InsertRows
  // adds to the count for each row and sets the line only on a match.
  RowDesc().item_count = 0;
  RowDesc().current_item = -1;
  P().selection = datora::EmptyDeviceSelection();
  const int scope = Scope().current;
  // A local scope is loaded if it is the current one or all are shown, and in both cases only if
  // the caller's flags offer it.
  for (int i = 0; i < 3; ++i)
    if ((scope == kScopeAll || scope == kLocalSlotScopes[i]) && (Scope().flags & kLocalSlotFlags[i])) LoadLocalSlot(i);
  for (const MakerListEntry& entry : MakerListEntries(dialog)) LoadManufacturerScopeRows(dialog, entry);
  if (HWND animation = GetDlgItem(dialog, kFillAnimationId)) DestroyWindow(animation);
  ShowWindow(GetDlgItem(dialog, kListFillPlace), SW_HIDE);
  // Still within the filling phase, so marking the line does not choose it; the explicit call
  // below does that once the controls are on again.
  ListControlShowSelected(f.rows, &RowDesc());
  EnableDeviceListControls(dialog, true);
  f.filling = false;
  // The noted line number is turned back into the row's key by asking the list for the item's
  // lParam. If there is no such line, the lower list and the texts are shown empty instead.
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = RowDesc().current_item;
  if (item.iItem >= 0 && SendMessageA(f.rows, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
    SelectDeviceListRow(dialog, item.lParam);
  else
    FillNominalList(dialog);
}

void ShowDeviceListFilters(HWND dialog) {
  const DeviceListFilters& t = ListFilters();
  CheckDlgButton(dialog, kDeviceSwitch, t.deviceOn ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kTypeSwitch, t.typeOn ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kDeviceText), t.deviceOn);
  EnableWindow(GetDlgItem(dialog, kTypeText), t.typeOn);
  // Setting the text sends EN_CHANGE at once, which would start a refill for each field; the flag
  // makes the handler ignore it.
  L().filling = true;
  if (t.deviceOn) SetDlgItemTextA(dialog, kDeviceText, t.device);
  if (t.typeOn) SetDlgItemTextA(dialog, kTypeText, t.type);
  L().filling = false;
}

// The row list's cell texts: the slot's label, then the row's names as far as the row goes.
const char* CellText(const DeviceListRow& row, int slot, int column) {
  switch (column) {
    case 0: return Slots()[slot].label;
    case 1: return row.mainGroupName;
    case 2: return row.elements[1] >= 1 ? row.groupName : "";
    case 3: return row.elements[2] >= 1 ? row.deviceName : "";
    default: return row.elements[3] >= 1 ? row.typeName : "";
  }
}

// A maker's scope (or a local one) for the kind: its Qualified flag and maker name.
void SetKindMaker(bool qualified, const char* maker) {
  // The kind's state is kept for the rest of the program's pickers as well as
  // Scope().currentMaker, so both are changed together. For a local scope both names are blank.
  QualifiedKindState* k = KindState(kDeviceMakerKind);
  if (k) {
    k->qualified = qualified ? 1 : 0;
    memset(k->name, 0, sizeof k->name);
    // The name is a field of fixed size and may fill it without a closing zero, unlike
    // currentMaker, where the last byte is kept for it.
    if (qualified && maker) memcpy(k->name, maker, strnlen(maker, sizeof k->name));
  }
  memset(Scope().currentMaker, 0, sizeof Scope().currentMaker);
  if (qualified && maker) memcpy(Scope().currentMaker, maker, strnlen(maker, 24));
}

// 32331: the remembered position again, in the remembered scope; every slot back at its stored
// selection and the caller's device no longer shown.
void ShowRememberedStart(HWND dialog) {
  ListFaceState& f = L();
  const bool maker = f.startQualified == 1 && Scope().rememberedMaker[0];
  SetKindMaker(maker, Scope().rememberedMaker);
  // Puts back the flag as it was found at the start, since SetKindMaker has cleared it when the
  // flag was set but no maker was remembered.
  if (QualifiedKindState* k = KindState(kDeviceMakerKind)) k->qualified = f.startQualified;
  // Done for each slot, loaded or not, because loaded slots take their selection from memory in
  // the refill and would otherwise return to the user's last click.
  for (int i = 0; i < kDeviceScopeSlots; ++i) Slots()[i].selection = Slots()[i].stored;
  Scope().current = f.rememberedScope;
  f.given.shown = false;
  ShowListScopeInCombo(dialog, Scope().current, Scope().rememberedMaker);
  CheckRadioButton(dialog, 32331, 32332, 32331);
  ShowSignFilterControls(dialog, false);
  RefillDeviceList(dialog);
}

// 32332: the caller's device again, in its database.
void ShowCallersDevice(HWND dialog) {
  ListFaceState& f = L();
  const bool maker = Scope().callerMaker[0] != 0;
  SetKindMaker(maker, Scope().callerMaker);
  // The record is built at most once, the first time it is needed, and from the unit noted at the
  // start, because the scope may have changed since then.
  if (!f.givenBuilt && !BuildGivenDeviceSelection(f.givenUnit, P().givenType, P().givenNominal, f.given.record)) {
    MessageBeep(0);
    return;
  }
  f.givenBuilt = true;
  P().selection = f.given.record;
  Scope().current = f.startScope;
  f.given.shown = true;
  ShowListScopeInCombo(dialog, Scope().current, Scope().callerMaker);
  CheckRadioButton(dialog, 32331, 32332, 32332);
  ShowSignFilterControls(dialog, true);
  RefillDeviceList(dialog);
}

// 4103: the properties of the chosen row's maker database; a beep for any other row.
void ShowChosenDatabaseProperty(HWND dialog) {
  const ListFaceState& f = L();
  if (f.chosenSlot < 0 || !Slots()[f.chosenSlot].qualified) {
    MessageBeep(0);
    return;
  }
  ManufacturerRef ref = {};
  memcpy(ref.name, Slots()[f.chosenSlot].label, strnlen(Slots()[f.chosenSlot].label, sizeof ref.name));
  ref.version = -1;
  GetQualifiedDataBase_Property(dialog, ref, kDeviceMakerKind, datascope::kPropertyButton);
}

// A row of the list: the chosen one white on blue, the empty list's own item red on light grey
// with its text, a key that names no row red on light grey with the bad-data text, a type with
// outdated flags light orange; the columns' texts stop after the row's last level.
void DrawDeviceListItem(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  int slot = -1, index = -1;
  int counts[kDeviceScopeSlots];
  for (int i = 0; i < kDeviceScopeSlots; ++i) counts[i] = static_cast<int>(Slots()[i].rows.size());
  const LPARAM key = static_cast<LPARAM>(item->itemData);
  const bool known = DecodeListItemKey(static_cast<int>(key), &slot, &index, counts);
  if (!known && key != kListPlaceholderItem) {
    HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, RGB(255, 0, 0));
    char text[] = "Hib\xe1s adat!";
    RECT r = item->rcItem;
    DrawTextEllipsis(item->hDC, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    return;
  }
  // Known is tested first, as slot and index mean nothing for the empty list's own item, which
  // also comes this far.
  const bool outdated = known && Slots()[slot].rows[static_cast<size_t>(index)].lifeFlags != 0;
  const ListRowColours colours = {RGB(0, 0, 128), RGB(255, 204, 153), outdated ? 1 : 0};
  DrawListControlItemColoured(item, L().rows, &RowDesc(), 1, &colours);
}

// Most handlers change a filter, the scope or the start position and then call RefillDeviceList;
// the lists bring a choice back through WM_NOTIFY. OK and Cancel leave through
// EndDevicePickerFace, and PickDeviceTypeFromList evaluates the state afterwards.
INT_PTR CALLBACK DeviceTypeListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ListFaceState& f = L();
  switch (message) {
    case WM_INITDIALOG: {
      datascope::ScopeComboState& combo = datascope::ScopeCombo();
      combo.allowed = static_cast<uint8_t>(Scope().flags & 0x2F);
      combo.current = Scope().current;
      datascope::FillDataBaseScopeCombo(dialog);
      f.rows = InitListControlColumns(dialog, Resources(), &RowDesc(), kUserListIni);
      f.nominals = InitListControlColumns(dialog, Resources(), &NominalDesc(), kUserListIni);
      ShowDeviceListFilters(dialog);
      InitPickerScopeRadios(dialog, kDeviceMakerKind, P().givenType, f.given.shown);
      ShowSignFilterControls(dialog, f.given.shown);
      f.firstPainted = false;  // the first paint of 1025 starts the first fill
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return 0;
      const int id = static_cast<int>(nm->idFrom);
      // Cell texts are answered before the filling flag is looked at, because the list may ask for
      // them while it is being filled.
      if (nm->code == LVN_GETDISPINFOA && (id == kRowList || id == kNominalList)) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
        if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return 1;
        const size_t size = static_cast<size_t>(info->item.cchTextMax);
        info->item.pszText[0] = 0;
        if (id == kRowList) {
          int slot = -1, row = -1;
          int rows[kDeviceScopeSlots];
          for (int i = 0; i < kDeviceScopeSlots; ++i) rows[i] = static_cast<int>(Slots()[i].rows.size());
          if (DecodeListItemKey(static_cast<int>(info->item.lParam), &slot, &row, rows))
            snprintf(info->item.pszText, size, "%s", CellText(Slots()[slot].rows[row], slot, info->item.iSubItem));
          else
            snprintf(info->item.pszText, size, "Hib\xe1s adat!");
        } else {
          const int row = static_cast<int>(info->item.lParam), column = info->item.iSubItem;
          if (row >= 0 && row < f.nominalCount && column >= 0 && column < 3) {
            char values[3][64] = {};
            SplitNominalValues(Nominals()->entries[row].text, values[0], values[1], values[2]);
            snprintf(info->item.pszText, size, "%s", values[column]);
          }
        }
        return 1;
      }
      if (f.filling) return 1;
      if (id == kRowList) ListControlNotifySimple(dialog, kRowList, nm, &RowDesc(), SelectDeviceListRow, 1);
      else if (id == kNominalList) ListControlNotifySimple(dialog, kNominalList, nm, &NominalDesc(), SelectNominalEntry, 1);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      DeviceListFilters& t = ListFilters();
      switch (id) {
        case kStartFill:
          RefillDeviceList(dialog);
          return TRUE;
        case IDOK: {
          // The same condition that enables the button is checked again here, because Enter can
          // send IDOK as well.
          if (f.chosenSlot < 0 || P().selection.deviceType < 1) {
            MessageBeep(0);
            return TRUE;
          }
          EndDevicePickerFace(dialog, true);
          return TRUE;
        }
        case IDCANCEL:
          EndDevicePickerFace(dialog, false);
          return TRUE;
        case kDeviceSwitch:
        case kTypeSwitch: {
          // A reference to the kept switch, so toggling it changes the filter that
          // RowPassesFilters sees in the refill.
          int& on = id == kDeviceSwitch ? t.deviceOn : t.typeOn;
          on = !on;
          ShowDeviceListFilters(dialog);
          RefillDeviceList(dialog);
          return TRUE;
        }
        case kDeviceText:
        case kTypeText: {
          // ShowChosenTexts also writes these fields, but outside the filling phase; such a change
          // is stopped by the next test, since it writes only where the filter is off.
          if (code != EN_CHANGE || f.filling) return TRUE;
          const bool on = id == kDeviceText ? t.deviceOn : t.typeOn;
          if (!on) return TRUE;
          char text[kFilterTextBytes] = {0};
          GetDlgItemTextA(dialog, id, text, sizeof text);
          char* kept = id == kDeviceText ? t.device : t.type;
          // A change that leaves the text as it was is not worth a refill, which inserts the rows
          // again.
          if (strcmp(text, kept) == 0) return TRUE;
          Put(kept, kFilterTextBytes, text);
          RefillDeviceList(dialog);
          return TRUE;
        }
        case 32135:
          // The search options matter only to the text filters, so the list is refilled only if
          // the call answers 0 and at least one of them is on.
          if (!ShowListSearchOptions(dialog, 32135, kDeviceMakerKind) && (t.deviceOn || t.typeOn)) RefillDeviceList(dialog);
          return TRUE;
        case 1671:
        case 1672:
          if (P().takeOver) return TRUE;
          // Filtering by sign needs a sign code and is left off while the caller's device is
          // shown; the radio buttons are then set to what really applies, not to what was clicked.
          P().signFilter = id == 1672 && P().signCode[0] && !f.given.shown;
          CheckRadioButton(dialog, 1671, 1672, P().signFilter ? 1672 : 1671);
          RefillDeviceList(dialog);
          return TRUE;
        case 1680:
        case 1681:
          if (P().takeOver) return TRUE;
          P().symbolFilter = id == 1680;
          CheckRadioButton(dialog, 1680, 1681, id);
          RefillDeviceList(dialog);
          return TRUE;
        case 32231:
        case 32232:
          SwitchPickerView(id, dialog, kDeviceMakerKind);
          return TRUE;
        case 1111:
          if (code != CBN_SELCHANGE) return TRUE;
          // An answer of 0 means that no scope can be shown, and the dialog ends with 0, which the
          // caller treats as nothing chosen.
          if (const int scope = ChosenListScope(dialog, kDeviceMakerKind)) {
            Scope().current = scope;
          } else {
            EndDialog(dialog, 0);
            return TRUE;
          }
          RefillDeviceList(dialog);
          return TRUE;
        case 1104: ShowRowArrangement(dialog); return TRUE;
        case 1663: ShowBoxStructureDialog(dialog, ListChoice()); return TRUE;
        case 1819: ShowDeviceAttributesDialog(dialog, ListChoice()); return TRUE;
        case 1220: ShowNominalCost(dialog, ListChoice()); return TRUE;
        case 1237: ShowExtendedDataBox(dialog, ListChoice()); return TRUE;
        case 4103: ShowChosenDatabaseProperty(dialog); return TRUE;
        case 32331:
          if (P().takeOver || (Scope().flags & kTakeOverMode)) return TRUE;
          ShowRememberedStart(dialog);
          return TRUE;
        case 32332:
          if (P().takeOver || (Scope().flags & kTakeOverMode) || P().givenType < 1) return TRUE;
          ShowCallersDevice(dialog);
          return TRUE;
      }
      return FALSE;
    }
    // For owner-drawn controls Windows can send this before WM_INITDIALOG, so the answer rests on
    // the control's number alone and not on the list state.
    case WM_MEASUREITEM:
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
        m->itemHeight = m->CtlID == static_cast<UINT>(datascope::kScopeCombo) ? 20 : 13;
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (item->CtlID == static_cast<UINT>(datascope::kScopeCombo)) datascope::DrawDataBaseScopeItem(item);
      else if (item->CtlID == static_cast<UINT>(kRowList)) DrawDeviceListItem(item);
      else if (item->CtlID == static_cast<UINT>(kNominalList)) DrawListControlItem(item, f.nominals, &NominalDesc(), 1);
      else if (item->CtlID == static_cast<UINT>(kFirstFillTrigger) && !f.firstPainted) {
        // Painting can happen many times, but only the first one may start the fill. Waiting for
        // it lets the dialog appear before the databases are read.
        f.firstPainted = true;
        ShowWindow(GetDlgItem(dialog, kFirstFillTrigger), SW_HIDE);
        // Posted, not sent, so that this paint is finished before the long fill begins.
        PostMessageA(dialog, WM_COMMAND, kStartFill, 0);
      }
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(f.rows, RowDesc(), kRowWidths);
      SetListControlColumnWidths(f.nominals, NominalDesc(), kNominalWidths);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&f.rows, &RowDesc(), kUserListIni);
      CloseListControl(&f.nominals, &NominalDesc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

// The loaded copies keep the filters as they were read, so that SaveTextFilters can hand over the
// old and the new value of each.
void LoadTextFilters(HWND owner) {
  DeviceListFilters& t = ListFilters();
  t = DeviceListFilters();
  LoadQualifiedDataBaseState_Property(owner, kDeviceMakerKind, "Device", "", t.device, kFilterTextBytes);
  LoadQualifiedDataBaseState_Property(owner, kDeviceMakerKind, "Type", "", t.type, kFilterTextBytes);
  memcpy(t.loadedDevice, t.device, sizeof t.device);
  memcpy(t.loadedType, t.type, sizeof t.type);
  t.deviceOn = t.loadedDeviceOn = LoadQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "DeviceFilter") == 1;
  t.typeOn = t.loadedTypeOn = LoadQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "TypeFilter") == 1;
}

void SaveTextFilters(HWND owner) {
  DeviceListFilters& t = ListFilters();
  SaveQualifiedDataBaseState_Property(owner, kDeviceMakerKind, "Device", t.loadedDevice, t.device, kFilterTextBytes);
  SaveQualifiedDataBaseState_Property(owner, kDeviceMakerKind, "Type", t.loadedType, t.type, kFilterTextBytes);
  SaveQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "DeviceFilter", &t.loadedDeviceOn, t.deviceOn);
  SaveQualifiedDataBaseState_Property_State(owner, kDeviceMakerKind, "TypeFilter", &t.loadedTypeOn, t.typeOn);
}

// Closes the units of the three local scopes that are open and marks each as closed with -1, so a
// second call does not close a unit again.
void CloseLocalScopes() {
  for (int i = 0; i < 3; ++i) {
    if (Scope().scopeUnits[i] > 0) DataBaseUnitClose(Scope().scopeUnits[i]);
    Scope().scopeUnits[i] = -1;
  }
}

}  // namespace

// Runs the list face from opening the database to storing the choice and returns 1 only if a
// device type was taken. The order matters: the stored selection is loaded first, then the
// caller's device is prepared, and the start scope is noted after that.
int PickDeviceTypeFromList(HWND owner, int scopeFlags) {
  if (OpenPickerDataBase(owner, scopeFlags, kDeviceMakerKind, kKindDevices, kDeviceBaseName, kDeviceSignature)) return 0;
  ListFaceState& f = L();
  f = ListFaceState();
  DevicePickerState& p = P();
  LoadDeviceSelection(Scope().stateFile, p.selection);
  static DataSystemStateRecord dataSystem;
  LoadDataBaseState(Scope().folder.c_str(), &dataSystem);
  LoadTextFilters(owner);
  f.given = PrepareGivenDevice(scopeFlags);
  // If the caller's device is shown from the start, its record is already there and
  // ShowCallersDevice need not build it.
  f.givenBuilt = f.given.shown;
  f.givenUnit = Scope().unit;
  f.startScope = Scope().current;
  const QualifiedKindState* start = KindState(kDeviceMakerKind);
  f.startQualified = start ? start->qualified : 0;
  if (f.startScope == kScopeManufacturer) Put(f.startMaker, sizeof f.startMaker, Scope().currentMaker);
  // Without a preset device the two scopes are the same. With one, a remembered maker comes first,
  // then the offered local scope with the highest index: if indexes 0 and 2 are offered, 2 is
  // taken.
  f.rememberedScope = f.startScope;
  if (f.given.shown) {
    // The scope the user had before the caller's device was preset.
    if (Scope().rememberedQualified == 1 && Scope().rememberedMaker[0]) f.rememberedScope = kScopeManufacturer;
    else
      for (int i = 2; i >= 0; --i)
        if (Scope().flags & kLocalSlotFlags[i]) {
          f.rememberedScope = kLocalSlotScopes[i];
          break;
        }
  }
  // The rows are emptied at the end of a run, so a slot still marked as loaded from an earlier run
  // would be inserted without rows; the slots are therefore cleared before the dialog.
  ClearSlots();
  RecordListScopeUnits(kDeviceMakerKind);
  // The window known to the database library is noted before the dialog and set again after it.
  HWND tabulonWindow = GetDatabaseHwnd();
  const int answer = static_cast<int>(DialogBoxParamA(Resources(), "ListasKeszulekSelectBox", owner, DeviceTypeListDialogProc, 0));
  SetNewHwnd(tabulonWindow);
  // The dialog's answer alone is not enough: a row must be chosen and the selection must have a
  // type.
  int result = answer == 1 && f.chosenSlot >= 0 && p.selection.deviceType >= 1 ? 1 : 0;
  if (QualifiedKindState* k = KindState(kDeviceMakerKind)) k->select_from_all = ListShowsAllScopes() ? 1 : 0;
  if (result) {
    DeviceScopeSlot& slot = Slots()[f.chosenSlot];
    // A nonzero answer means that the chosen database could not be taken over; the result becomes
    // 0 and the selection is not saved.
    if (ApplyListChoiceScope(kDeviceMakerKind, kKindDevices, kDeviceBaseName, kDeviceSignature, f.chosenSlot, slot.label,
                             !p.takeOver)) {
      result = 0;
    } else {
      // The slot's copy is returned because it is updated only with valid choices. It is also
      // saved in that slot's own state file, where the next run finds it as the stored position.
      p.selection = slot.selection;
      if (slot.qualified) Put(Scope().currentMaker, sizeof Scope().currentMaker, slot.label);
      SaveDeviceSelection(slot.stateFile, p.selection);
      SaveTextFilters(owner);
    }
  } else {
    CloseLocalScopes();
    SaveTextFilters(owner);
  }
  // Only now may the rows go, since chosenRow and the slot were needed up to here. Later calls
  // build them again.
  for (int i = 0; i < kDeviceScopeSlots; ++i) Slots()[i].rows.clear();
  return result;
}

}  // namespace pickora
