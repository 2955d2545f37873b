/*
 * Runs the tree face of the device type picker, a dialog with one list per level: main group,
 * group, device name, type and nominal. The selection record in DevicePicker() is the single
 * source of the choice; the lists are read into the picker's work buffers, with their row counts
 * in Face(). A user's choice goes through ChooseTreeEntry, which clears the levels below and lets
 * LoadDeviceSelectionChain reread the lists, fill empty levels with first rows and refresh the
 * controls. PickDeviceTypeFromTree opens the database, prepares the record, runs the dialog and
 * saves the record only after a confirmed choice.
 */
#include "devices/device_tree_face.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "devices/arrangement_view.h"
#include "devices/device_detail_views.h"
#include "devices/device_picker_state.h"
#include "devices/device_type_picture.h"
#include "devices/device_type_picker.h"
#include "frame/library_state.h"
#include "frame/picker_dialog.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/picker_scope_switch.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/device_selection.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickora {
namespace {

using datora::DeviceNameList;
using datora::DeviceSelectionRecord;
using datora::DeviceTypeList;
using datora::NominalList;

const PickerStore kDeviceStore = {kDeviceMakerKind, kKindDevices, kDeviceBaseName, kDeviceSignature};
// Indexed by level, 0 main group to 3 type, like kChosenTexts, NameField and the counts; the
// nominal, level 4, has a list control of its own.
constexpr int kListBoxes[4] = {1602, 1612, 1622, 1633};
constexpr int kChosenTexts[4] = {1601, 1611, 1621, 1632};
constexpr int kNominalListControl = 1652;
constexpr int kValueTexts[3] = {1653, 1654, 1655};
constexpr int kHeaderTexts[3] = {1628, 1629, 1630};
constexpr int kSignCodeText = 1631;
constexpr int kTerminalCheck = 1108;
constexpr int kArticleText = 1221;
constexpr int32_t kNominalWidths[3] = {139, 139, 138};  // the defaults of the system menu's 1006
// The hex escape ends at the p, which is not a hex digit, so it yields one byte of an ANSI code
// page.
constexpr char kNoTypesText[] = "Nincsenek t\xedpusok!!!";

// Lives in a static, so values of an earlier call remain until PickDeviceTypeFromTree assigns a
// new one.
struct TreeFaceState {
  int counts[5] = {0, 0, 0, 0, 0};
  char headers[3][datora::kDeviceLabelBytes] = {};
  char signCode[4] = {0};
  bool showingCaller = false;
  DeviceSelectionRecord given = {};
  HWND nominalList = nullptr;
  bool filling = false;  // the nominal list's own notifications while it is refilled are not choices
  bool versionChecked = false;
};
TreeFaceState& Face() {
  static TreeFaceState state;
  return state;
}

ListControlDesc& NominalDesc() {
  static ListControlDesc desc = {"NominalList", 0, 3, 0, -1, 20691, kNominalListControl,
                                 {0, 0, 0}, {139, 139, 138}, {139, 139, 138}};
  return desc;
}

DevicePickerState& P() { return DevicePicker(); }
DeviceSelectionRecord& R() { return P().selection; }
int Unit() { return Scope().unit; }

// Buffers 0 to 2 hold name lists, 3 the types and 4 the nominals. The pointers are null while the
// picker has no buffers.
DeviceNameList* NameBuffer(int level) { return P().buffers ? static_cast<DeviceNameList*>(P().buffers[level]) : nullptr; }
DeviceTypeList* Types() { return P().buffers ? static_cast<DeviceTypeList*>(P().buffers[3]) : nullptr; }
NominalList* Nominals() { return P().buffers ? static_cast<NominalList*>(P().buffers[4]) : nullptr; }

// Clears the whole field first, so a shorter text leaves no old bytes in the saved record and the
// last byte stays zero. The text must therefore not point into the field itself.
void Put(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  if (text) memcpy(field, text, strnlen(text, size - 1));
}

// Accepts levels 0 to 4, while NameField ends at 3, because a nominal is stored as three values
// and not as a name.
int16_t* ElementField(int level) {
  int16_t* fields[5] = {&R().mainGroup, &R().group, &R().deviceName, &R().deviceType, &R().nominal};
  return fields[level];
}
char* NameField(int level) {
  char* fields[4] = {R().mainGroupName, R().groupName, R().deviceNameText, R().typeName};
  return fields[level];
}

// A level's list of the owner into its buffer: the count (0 without an owner or on a failed read).
int ReadList(int level, int owner) {
  void* buffer = level < 3 ? static_cast<void*>(NameBuffer(level)) : level == 3 ? static_cast<void*>(Types())
                                                                                 : static_cast<void*>(Nominals());
  const int bytes = level < 3 ? sizeof(DeviceNameList) : level == 3 ? sizeof(DeviceTypeList) : sizeof(NominalList);
  const int entry = level < 3 ? sizeof(datora::DeviceNameEntry) : level == 3 ? sizeof(datora::DeviceTypeEntry)
                                                                           : sizeof(datora::NominalEntry);
  const char* tag = level < 3 ? datora::kNameListTag : level == 3 ? datora::kTypeListTag : datora::kNominalListTag;
  const int tagBytes = level == 4 ? 18 : 15;
  // A missing buffer gives a count of 0, which also keeps EntryElement from touching it.
  if (!buffer) return 0;
  memset(buffer, 0, static_cast<size_t>(bytes));
  if (owner < 1) return 0;
  int count = 0;
  // The owner lies one level up, so types (3) are read by their device name (2). Main groups have
  // no level above and are read at level 0 with the owner the caller passes, which is 1.
  const int ownerLevel = level == 0 ? 0 : level - 1;
  if (DataNameListBE_Version(Unit(), ownerLevel, bytes, entry, datora::kDeviceListEntries, buffer, owner, &count, tag,
                             tagBytes) < 0 || count < 0) {
    // A failed read may have filled part of the buffer, so it is cleared again to match the count
    // of 0.
    memset(buffer, 0, static_cast<size_t>(bytes));
    return 0;
  }
  return count > datora::kDeviceListEntries ? datora::kDeviceListEntries : count;
}

int EntryElement(int level, int row) {
  if (row < 0 || row >= Face().counts[level]) return -1;
  if (level < 3) return NameBuffer(level)->entries[row].element;
  if (level == 3) return Types()->entries[row].element;
  return Nominals()->entries[row].element;
}

// Unlike EntryElement this checks no range; callers pass only rows below the level's count.
const char* EntryText(int level, int row) {
  if (level < 3) return NameBuffer(level)->entries[row].name;
  if (level == 3) return Types()->entries[row].name;
  return Nominals()->entries[row].text;
}

// The -1 for an element not in the list is used directly as "no selection" by the list boxes and
// the nominal list.
int RowOf(int level, int element) {
  for (int row = 0; row < Face().counts[level]; ++row)
    if (EntryElement(level, row) == element) return row;
  return -1;
}

void SplitValues(const char* text) {
  char values[3][64] = {};
  SplitNominalValues(text ? text : "", values[0], values[1], values[2]);
  for (int i = 0; i < 3; ++i) Put(R().values[i], datora::kDeviceValueBytes, values[i][0] ? values[i] : datora::kNothingText);
}

void ClearValues() {
  for (auto& value : R().values) Put(value, datora::kDeviceValueBytes, datora::kNothingText);
}

// The entry of a row taken into the record.
void TakeRow(int level, int row) {
  *ElementField(level) = static_cast<int16_t>(EntryElement(level, row));
  if (level < 4) Put(NameField(level), datora::kDeviceNameBytes, EntryText(level, row));
  else SplitValues(EntryText(level, row));
  if (level == 3) P().typeFlags = Types()->entries[row].lifeFlags;
  if (level == 4) P().nominalFlags = Nominals()->entries[row].lifeFlags;
  // Only this level's fields change. Callers that move to another entry clear the levels below
  // themselves, or a type would keep the nominal of the previous one.
  R().state = 1;
}

void TakeNone(int level) {
  *ElementField(level) = -1;
  if (level < 4) Put(NameField(level), datora::kDeviceNameBytes, level == 3 ? datora::kNoTypeText : datora::kNothingText);
  if (level >= 3) ClearValues();
  if (level == 3) P().typeFlags = 0;
  // Cleared at every level, since losing any level above also loses the nominal the flags belong
  // to.
  P().nominalFlags = 0;
}

// The name's headers ("?" or empty: absent) and its sign code.
void ReadNameTexts(int name) {
  TreeFaceState& f = Face();
  // The attribute texts are shared, so without this a name below 1 would show the headers of the
  // name read before it.
  ClearAttributeTexts();
  if (name >= 1) ReadAttributeTexts(Unit(), name);
  for (int i = 0; i < 3; ++i) Put(f.headers[i], sizeof f.headers[i], common::ElementRecords().attributes.texts[i]);
  memset(f.signCode, 0, sizeof f.signCode);
  if (name < 1 || ReadNameShortCodeText(Unit(), name, f.signCode) < 0) strcpy(f.signCode, "?");
}

bool HeaderSet(int i) {
  const char* h = Face().headers[i];
  return h[0] && h[0] != '?';
}

// ---- The dialog's controls ----
void FillListBox(HWND dialog, int level) {
  if (!dialog) return;
  HWND box = GetDlgItem(dialog, kListBoxes[level]);
  SendMessageA(box, LB_RESETCONTENT, 0, 0);
  const int count = Face().counts[level];
  for (int row = 0; row < count; ++row) SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(EntryText(level, row)));
  // The message row has no entry behind it: the count stays 0, so a click on it is turned away in
  // ChooseTreeEntry with a beep.
  if (level == 3 && count == 0) SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNoTypesText));
  // With no matching row RowOf gives -1, which clears the list box's selection.
  SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(RowOf(level, *ElementField(level))), 0);
  SetDlgItemTextA(dialog, kChosenTexts[level], NameField(level));
}

void FillNominalControls(HWND dialog, bool refillList = true) {
  if (!dialog) return;
  TreeFaceState& f = Face();
  for (int i = 0; i < 3; ++i) {
    // A value without a header is shown blank even if the record holds one, and its list column
    // gets "-" as title.
    SetDlgItemTextA(dialog, kHeaderTexts[i], HeaderSet(i) ? f.headers[i] : "");
    SetDlgItemTextA(dialog, kValueTexts[i], HeaderSet(i) ? R().values[i] : "");
  }
  SetDlgItemTextA(dialog, kSignCodeText, f.signCode);
  CheckDlgButton(dialog, kTerminalCheck, P().terminalProperty == 1 ? BST_CHECKED : BST_UNCHECKED);
  // The refill is skipped when the choice came from this very list, which would otherwise be reset
  // in the middle of its own notification.
  if (f.nominalList && refillList) {
    f.filling = true;
    for (int column = 0; column < 3; ++column) {
      char title[32];
      snprintf(title, sizeof title, "%s", HeaderSet(column) ? f.headers[column] : "-");
      LVCOLUMNA info = {};
      info.mask = LVCF_TEXT;
      info.pszText = title;
      SendMessageA(f.nominalList, LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
    }
    ListControlResetItems(f.nominalList, &NominalDesc(), f.counts[4], RowOf(4, R().nominal));
    ListControlShowSelected(f.nominalList, &NominalDesc());
    f.filling = false;
  }
  SetDlgItemTextA(dialog, kArticleText, R().nominal >= 1 ? common::MasterDataCode() : "?");
  // A type is enough for OK; a nominal is not required, as a type may have none.
  EnableWindow(GetDlgItem(dialog, IDOK), R().deviceType >= 1);
}

// The list boxes from a level down (a list box is not refilled while it reports its own choice).
void FillAll(HWND dialog, int fromLevel) {
  for (int level = fromLevel; level < 4; ++level) FillListBox(dialog, level);
  FillNominalControls(dialog);
}

// Levels 3 and 4 of the chain: the type's list filtered, its data and its nominal data.
void LoadTypeAndBelow() {
  TreeFaceState& f = Face();
  DeviceSelectionRecord& r = R();
  // An element outside the level's range is not used as an owner, and the list is left empty.
  f.counts[3] = r.deviceName >= 1 && r.deviceName <= datora::kLevelHighest[2] ? ReadList(3, r.deviceName) : 0;
  // Takes the first row of the unfiltered list; the filter runs next, and a type it removes is
  // replaced below.
  if (r.deviceType < 1 && f.counts[3] > 0) TakeRow(3, 0);
  f.counts[3] = FilterTypeListBySymbols(Unit(), *Types(), f.counts[3]);
  // Example: types 7, 8, 9 with 7 chosen, and only 8 and 9 fit. The list shrinks to 8, 9, RowOf(3,
  // 7) gives -1, and row 0, type 8, is taken with its nominal cleared so that the first one of
  // type 8 follows.
  if (P().symbolFilter && RowOf(3, r.deviceType) < 0) {
    if (f.counts[3] > 0) {
      TakeRow(3, 0);
      r.nominal = -1;
      ClearValues();
    } else {
      TakeNone(3);
    }
  }
  // Reached with no type, with one the filter emptied away, or with a number out of range.
  // Everything that hangs on the type is reset here, the picture included, because the return
  // skips the code below.
  if (r.deviceType < 1 || r.deviceType > datora::kLevelHighest[3]) {
    TakeNone(3);
    r.nominal = -1;
    f.counts[4] = 0;
    P().terminalProperty = 0;
    ShowTypePicture(Unit(), -1);
    return;
  }
  P().terminalProperty = GetDeviceTerminalProperty(Unit(), r.deviceType);
  ShowTypePicture(Unit(), r.deviceType);
  f.counts[4] = ReadList(4, r.deviceType);
  // A nominal already in the record is kept; only an empty one is filled from the first row.
  if (r.nominal < 1 && f.counts[4] > 0) TakeRow(4, 0);
  if (f.counts[4] == 0) {
    r.nominal = -1;
    ClearValues();
  }
  // Has to run before FillNominalControls, which shows the shared article code for a nominal of 1
  // or more.
  if (r.nominal >= 1) ReadArticleCode(Unit(), datora::kNominals, r.nominal);
}

// While the caller's own device is shown the sign filter is ignored, so that the filter cannot
// replace that device with another one.
bool SignFilterShown() { return P().signFilter && P().signCode[0] && !P().takeOver && !Face().showingCaller; }

}  // namespace

void ShowSignFilterControls(HWND dialog, bool showingCaller) {
  const bool hide = P().takeOver;
  for (int id : {32233, 1680, 1681, 32109, 32333, 1671, 1672, 32108}) ShowWindow(GetDlgItem(dialog, id), hide ? SW_HIDE : SW_SHOW);
  if (hide) return;
  // The symbol filter can be chosen only if the caller gave a symbol number, where 0 counts as
  // given, or asked for a type change.
  CheckDlgButton(dialog, 32109, P().symbolNumber >= 0 || P().typeChange ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, 1680), P().symbolNumber >= 0 || P().typeChange);
  SetDlgItemTextA(dialog, 32108, P().signCode);
  EnableWindow(GetDlgItem(dialog, 1672), P().signCode[0] && !showingCaller);
  CheckRadioButton(dialog, 1680, 1681, P().symbolFilter ? 1680 : 1681);
  CheckRadioButton(dialog, 1671, 1672, P().signFilter ? 1672 : 1671);
}

int TreeListCount(int level) { return level >= 0 && level < 5 ? Face().counts[level] : 0; }

void LoadDeviceSelectionChain(HWND dialog, int refillFrom) {
  TreeFaceState& f = Face();
  DeviceSelectionRecord& r = R();
  f.counts[0] = ReadList(0, 1);
  // At each level the first row is taken only if the record has nothing there. A stored element is
  // kept, so a remembered choice comes back when the face opens.
  if (r.mainGroup < 1 && f.counts[0] > 0) TakeRow(0, 0);
  // Cleared first, because the reads below are skipped without a main group or a valid group and
  // old counts would then describe stale buffers.
  f.counts[1] = f.counts[2] = 0;
  if (r.mainGroup > 0) {
    f.counts[1] = ReadList(1, r.mainGroup);
    if (r.group < 1 && f.counts[1] > 0) TakeRow(1, 0);
    if (r.group >= 1 && r.group <= datora::kLevelHighest[1]) {
      f.counts[2] = ReadList(2, r.group);
      if (r.deviceName < 1 && f.counts[2] > 0) TakeRow(2, 0);
    }
  }
  if (SignFilterShown()) {
    // Replaces the group's names in the same buffer with the names carrying the sign code,
    // whatever group they belong to.
    f.counts[2] = CollectDevicesBySignCode(dialog, Unit(), P().signCode, *NameBuffer(2));
    if (RowOf(2, r.deviceName) < 0) {
      // The type belonged to a name no longer listed; with -1 in place LoadTypeAndBelow takes the
      // first type of the new name.
      r.deviceType = r.nominal = -1;
      if (f.counts[2] > 0) TakeRow(2, 0);
      else TakeNone(2);
    }
  }
  // The name is final only here, after the sign filter; the headers have to be read before FillAll
  // writes them to the controls.
  ReadNameTexts(r.deviceName);
  LoadTypeAndBelow();
  FillAll(dialog, refillFrom);
}

void ChooseTreeEntry(HWND dialog, int level, int index) {
  // Also catches the -1 of a list box without a selection and any index into an empty list.
  if (level < 0 || level > 4 || index < 0 || index >= Face().counts[level]) {
    MessageBeep(0);
    return;
  }
  TakeRow(level, index);
  // Choosing a group (level 1) empties name, type and nominal; the chain then rereads the lists
  // and takes the first row of each of these levels, where there is one.
  for (int below = level + 1; below < 5; ++below) TakeNone(below);
  if (level < 4) {
    LoadDeviceSelectionChain(dialog, level + 1);
    // The refill starts one level lower, so the text of the chosen level has to be set here.
    SetDlgItemTextA(dialog, kChosenTexts[level], NameField(level));
    return;
  }
  if (R().nominal >= 1) ReadArticleCode(Unit(), datora::kNominals, R().nominal);
  // No list is reread for a nominal; only the values, the article code and the other texts change.
  FillNominalControls(dialog, false);
}

bool BuildGivenDeviceSelection(int unit, int type, int nominal, DeviceSelectionRecord& record) {
  // Built in a local record and handed over at the end, so the caller's record is untouched when
  // any read fails.
  DeviceSelectionRecord r = datora::EmptyDeviceSelection();
  r.deviceType = static_cast<int16_t>(type);
  if (DataBaseNameRead(unit, datora::kDeviceTypes, type, r.typeName, datora::kDeviceNameBytes) < 0) return false;
  r.typeName[datora::kDeviceNameBytes - 1] = 0;
  // A missing nominal is no failure: the record then ends at the type with its values as reset.
  if (nominal >= 1) {
    char text[datora::kDeviceNominalTextBytes] = {0};
    r.nominal = static_cast<int16_t>(nominal);
    DataBaseNameRead(unit, datora::kNominals, nominal, text, sizeof text);
    text[sizeof text - 1] = 0;
    char values[3][64] = {};
    SplitNominalValues(text, values[0], values[1], values[2]);
    for (int i = 0; i < 3; ++i) Put(r.values[i], datora::kDeviceValueBytes, values[i][0] ? values[i] : datora::kNothingText);
  }
  // The parent links up from the type: device name, group, main group.
  int16_t* parents[3] = {&r.deviceName, &r.group, &r.mainGroup};
  char* names[3] = {r.deviceNameText, r.groupName, r.mainGroupName};
  // Climbs one level per pass: the parent segment of the type gives the device name, whose own
  // parent gives the group, and that one the main group. Each parent becomes the child of the next
  // pass.
  int child = type;
  for (int i = 0; i < 3; ++i) {
    int16_t parent = -1;
    int length = 0;
    const int level = datora::kDeviceTypes - i;
    // The link must be exactly the two bytes of an int16_t and at least 1; a broken link at any
    // level rejects the whole selection.
    if (DataBaseSegmensRead(unit, level, child, datora::kParentSegment, &parent, sizeof parent, &length) < 0 ||
        length != sizeof parent || parent < 1)
      return false;
    *parents[i] = parent;
    memset(names[i], 0, datora::kDeviceNameBytes);
    DataBaseNameRead(unit, level - 1, parent, names[i], datora::kDeviceNameBytes);
    names[i][datora::kDeviceNameBytes - 1] = 0;
    child = parent;
  }
  r.state = 1;
  record = r;
  return true;
}

namespace {


// The tree's choice as the detail views show it.
DetailChoice TreeChoice() {
  static DetailChoice c;
  c = DetailChoice();
  c.unit = Scope().unit;
  c.deviceName = R().deviceName;
  c.type = R().deviceType;
  c.nominal = R().nominal;
  c.deviceNameText = R().deviceNameText;
  for (int i = 0; i < 3; ++i) {
    c.headers[i] = Face().headers[i];
    c.values[i] = R().values[i];
  }
  return c;
}

// The tree's choice as the arrangement view shows it.
ArrangementChoice TreeArrangement() {
  ArrangementChoice c;
  c.unit = Scope().unit;
  c.type = R().deviceType;
  c.nominal = R().nominal;
  c.typeName = R().typeName;
  for (int i = 0; i < 3; ++i) {
    c.headers[i] = Face().headers[i];
    c.values[i] = R().values[i];
  }
  c.nominals = Nominals() ? Nominals()->entries : nullptr;
  // The count goes with the nominals pointer: both describe the list last read for the chosen
  // type.
  c.nominalCount = Face().counts[4];
  const QualifiedKindState* k = KindState(kDeviceMakerKind);
  c.qualified = k && k->qualified == 1;
  c.maker = Scope().currentMaker;
  c.folder = Scope().folder;
  return c;
}

// The record of the state file of the shown database, and the chain over it.
PickerDialogLook& Look() {
  static PickerDialogLook look;
  return look;
}

void ReloadShownDatabase(HWND dialog) {
  // The order matters: the scope is updated before its state file is read, and the caller mark is
  // cleared before the chain runs, since SignFilterShown depends on it.
  UpdatePickerDialogScope(dialog, Look());
  LoadDeviceSelection(Scope().stateFile, P().selection);
  Face().showingCaller = false;
  LoadDeviceSelectionChain(dialog);
}

// A detail dialog over the face: the picture takes no input meanwhile and gets its view back after.
template <typename Show>
void OverPicture(HWND dialog, Show show) {
  // The choice is gathered by TreeChoice at the moment of the call, so the detail dialog starts
  // from the current record.
  EnableTypePicture(false);
  show(dialog, TreeChoice());
  EnableTypePicture(true);
  RestoreTypePictureView();
}

// The type list's rows: the chosen one white on blue, an outdated type light orange, an empty
// list's own text red on grey.
void DrawTypeItem(const DRAWITEMSTRUCT* item) {
  // Windows sends the item number -1 for a list box without items, for example to draw its focus.
  if (!item || item->itemID == static_cast<UINT>(-1)) return;
  const int row = static_cast<int>(item->itemID);
  const bool empty = Face().counts[3] == 0;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = GetSysColor(COLOR_WINDOWTEXT);
  if (empty) {
    back = RGB(192, 192, 192);
    text = RGB(255, 0, 0);
  } else if (item->itemState & ODS_SELECTED) {
    back = RGB(0, 0, 128);
    text = RGB(255, 255, 255);
  } else if (row < Face().counts[3] && Types()->entries[row].lifeFlags) {
    back = RGB(255, 204, 153);
  }
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, text);
  RECT r = item->rcItem;
  r.left += 2;
  const char* label = empty ? kNoTypesText : row < Face().counts[3] ? Types()->entries[row].name : "";
  DrawTextA(item->hDC, label, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

}  // namespace

INT_PTR CALLBACK DeviceTypeTreeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TreeFaceState& f = Face();
  INT_PTR answer = 0;
  // The handling shared by the pickers comes first; what it answers never reaches the switch
  // below.
  if (PickerDialogMessage(dialog, message, wParam, lParam, Look(), &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      InitPickerDialog(dialog, Look(), kDeviceMakerKind, kDeviceMakerKind);
      // The list control has to exist before the chain is loaded, because FillNominalControls
      // skips the list while its handle is null.
      f.nominalList = InitListControlColumns(dialog, Resources(), &NominalDesc(), kUserListIni);
      CreateTypePicture(dialog);
      FillPickerScopeCombo(dialog);
      LoadDeviceSelectionChain(dialog);
      InitPickerScopeRadios(dialog, kDeviceMakerKind, P().givenType, f.showingCaller);
      ShowSignFilterControls(dialog, f.showingCaller);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kNominalListControl) return 0;
      // Texts are supplied on request from the nominal buffer, so the list itself stores none.
      // This comes before the filling test because the list may ask for texts during a refill too.
      if (nm->code == LVN_GETDISPINFOA) {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
        const int row = static_cast<int>(info->item.lParam), column = info->item.iSubItem;
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0 && row >= 0 &&
            row < f.counts[4] && column >= 0 && column < 3) {
          char values[3][64] = {};
          // The row's text is split anew for each cell, and the column picks one of the three
          // parts.
          SplitNominalValues(Nominals()->entries[row].text, values[0], values[1], values[2]);
          snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", values[column]);
        }
        return 1;
      }
      if (f.filling) return 1;
      ListControlNotifySimple(dialog, kNominalListControl, nm, &NominalDesc(),
                              [](HWND d, LPARAM row) { ChooseTreeEntry(d, 4, static_cast<int>(row)); }, 1);
      return 1;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      for (int level = 0; level < 4; ++level)
        if (id == kListBoxes[level]) {
          // A double click posts IDOK instead of handling it at once, so the list box finishes its
          // notification before the dialog can end.
          if (code == LBN_SELCHANGE)
            ChooseTreeEntry(dialog, level, static_cast<int>(SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0)));
          else if (code == LBN_DBLCLK)
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
          return TRUE;
        }
      switch (id) {
        case IDOK: {
          if (R().deviceType < 1) {
            MessageBeep(0);
            return TRUE;
          }
          // The face may stay open after this: answering No to the question about an outdated
          // choice returns without ending the dialog.
          EndDevicePickerFace(dialog, true);
          return TRUE;
        }
        case IDCANCEL:
          EndDevicePickerFace(dialog, false);
          return TRUE;
        case 1671:
        case 1672:
          if (P().takeOver) return TRUE;
          // Without a sign code, or with the caller's device shown, the flag stays 0 and the next
          // line puts the radio button back to 1671.
          P().signFilter = id == 1672 && P().signCode[0] && !f.showingCaller;
          CheckRadioButton(dialog, 1671, 1672, P().signFilter ? 1672 : 1671);
          LoadDeviceSelectionChain(dialog);
          return TRUE;
        case 1680:
        case 1681:
          if (P().takeOver) return TRUE;
          P().symbolFilter = id == 1680;
          CheckRadioButton(dialog, 1680, 1681, id);
          // Choosing the current name again clears type and nominal, so the first type that fits
          // the new filter setting is taken. With no names listed, index 0 is refused with a beep.
          ChooseTreeEntry(dialog, 2, RowOf(2, R().deviceName) >= 0 ? RowOf(2, R().deviceName) : 0);
          return TRUE;
        case 32231:
        case 32232:
          SwitchPickerView(id, dialog, kDeviceMakerKind);
          return TRUE;
        case 1104:
          OverPicture(dialog, [](HWND d, const DetailChoice&) { ShowChoiceArrangement(d, TreeArrangement(), Face().signCode); });
          return TRUE;
        case 1663: OverPicture(dialog, ShowBoxStructureDialog); return TRUE;
        case 1819: OverPicture(dialog, ShowDeviceAttributesDialog); return TRUE;
        case 1220:
          OverPicture(dialog, [](HWND d, const DetailChoice& c) { ShowNominalCost(d, c); });
          return TRUE;
        case 1237: OverPicture(dialog, ShowExtendedDataBox); return TRUE;
        case 1111:
          if (code != CBN_SELCHANGE) return TRUE;
          // With no database open there is nothing left to show, so the dialog ends as if nothing
          // was chosen.
          if (OpenPickerComboEntry(dialog, kDeviceStore) < 0) {
            EndDialog(dialog, 0);
            return TRUE;
          }
          ReloadShownDatabase(dialog);
          VersionTimerRan(dialog, kVersionTimer, Scope().unit);
          return TRUE;
        case 32331:
          if (P().takeOver || (Scope().flags & kTakeOverMode)) return TRUE;
          if (!ReopenPickerStore(dialog, kDeviceStore, Scope().rememberedQualified == 1 && Scope().rememberedMaker[0], Scope().rememberedMaker)) {
            EndDialog(dialog, 0);
            return TRUE;
          }
          ReloadShownDatabase(dialog);
          CheckRadioButton(dialog, 32331, 32332, 32331);
          ShowSignFilterControls(dialog, false);
          return TRUE;
        case 32332: {
          if (P().takeOver || (Scope().flags & kTakeOverMode) || P().givenType < 1) return TRUE;
          const QualifiedKindState* k = KindState(kDeviceMakerKind);
          const bool callerQualified = Scope().callerMaker[0] != 0;
          const bool shownQualified = k && k->qualified == 1;
          const bool sameMaker = callerQualified && shownQualified && strncmp(k->name, Scope().callerMaker, 24) == 0;
          // The store is reopened only if the shown database differs from the caller's. Local to
          // local needs nothing, nor does the same maker on both sides; maker to local, local to
          // maker and one maker to another do.
          if ((callerQualified || shownQualified) && !sameMaker &&
              !ReopenPickerStore(dialog, kDeviceStore, callerQualified, Scope().callerMaker)) {
            EndDialog(dialog, 0);
            return TRUE;
          }
          UpdatePickerDialogScope(dialog, Look());
          if (!BuildGivenDeviceSelection(Scope().unit, P().givenType, P().givenNominal, f.given)) {
            MessageBeep(0);
            return TRUE;
          }
          P().selection = f.given;
          // Set before the chain is loaded, so that the sign filter is already out of effect when
          // the names are read.
          f.showingCaller = true;
          LoadDeviceSelectionChain(dialog);
          CheckRadioButton(dialog, 32331, 32332, 32332);
          ShowSignFilterControls(dialog, true);
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_MEASUREITEM:
      // The scope combo needs taller rows than the type list and the nominal list.
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) m->itemHeight = m->CtlID == 1111 ? 20 : 13;
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (VersionTriggerPainted(dialog, item, &f.versionChecked)) return TRUE;
      if (item->CtlID == datascope::kScopeCombo) datascope::DrawDataBaseScopeItem(item);
      else if (item->CtlID == static_cast<UINT>(kListBoxes[3])) DrawTypeItem(item);
      else if (item->CtlID == static_cast<UINT>(kNominalListControl)) DrawListControlItem(item, f.nominalList, &NominalDesc(), 1);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // Only the added menu command is handled; FALSE leaves the other system commands to the
      // dialog manager.
      if (LOWORD(wParam) != 1006) return FALSE;
      SetListControlColumnWidths(f.nominalList, NominalDesc(), kNominalWidths);
      return TRUE;
    case WM_TIMER:
      return VersionTimerRan(dialog, wParam, Scope().unit) ? TRUE : FALSE;
    case WM_DESTROY:
      DestroyTypePicture();
      CloseListControl(&f.nominalList, &NominalDesc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

GivenDevice PrepareGivenDevice(int scopeFlags) {
  GivenDevice given;
  const DevicePickerState& p = P();
  // The conditions run left to right, so the database is read only for a preset scope with a given
  // type outside take-over mode. If the parent links cannot be followed, the stored selection is
  // used.
  given.shown = Scope().preset && p.givenType >= 1 && !(scopeFlags & kTakeOverMode) &&
                BuildGivenDeviceSelection(Scope().unit, p.givenType, p.givenNominal, given.record);
  if (!given.shown) given.record = p.selection;
  return given;
}

int PickDeviceTypeFromTree(HWND owner, int scopeFlags) {
  if (OpenPickerDataBase(owner, scopeFlags, kDeviceMakerKind, kKindDevices, kDeviceBaseName, kDeviceSignature)) return 0;
  DevicePickerState& p = P();
  TreeFaceState& f = Face();
  // Must come before the chain is loaded and before given and showingCaller are set below, or it
  // would wipe them.
  f = TreeFaceState();
  LoadDeviceSelection(Scope().stateFile, p.selection);
  // For a maker's database the data system state comes from the standard set's folder, not from
  // the folder of the scope.
  const QualifiedKindState* k = KindState(kDeviceMakerKind);
  const bool qualified = k && k->qualified == 1;
  const std::string dataFolder = qualified ? ManufacturersFolder() + QUALIFIED_STANDARD_SET + "-" : Scope().folder;
  static DataSystemStateRecord dataSystem;
  LoadDataBaseState(dataFolder.c_str(), &dataSystem);
  const GivenDevice given = PrepareGivenDevice(scopeFlags);
  f.given = given.record;
  f.showingCaller = given.shown;
  if (given.shown) p.selection = given.record;
  // The database window is noted before the dialog and set again after it, whatever the dialog's
  // outcome.
  HWND tabulonWindow = GetDatabaseHwnd();
  const int chosen = static_cast<int>(DialogBoxParamA(Resources(), "KeszulekSelectBox", owner, DeviceTypeTreeDialogProc, 0));
  SetNewHwnd(tabulonWindow);
  // The dialog's 1 is not enough by itself; the record must also still hold a type.
  int result = chosen == 1 && p.selection.deviceType >= 1 ? 1 : 0;
  // Looked up again, because the user may have switched between a local and a maker's database in
  // the dialog.
  const bool local = !(k = KindState(kDeviceMakerKind)) || k->qualified != 1;
  // After a normal choice the local unit stays open when this returns 1; it is closed here without
  // a choice or in take-over. A maker's unit is not closed here.
  if ((!result || p.takeOver) && local) DataBaseUnitClose(Scope().unit);
  if (!result) return 0;
  // The path is read after the dialog, so the choice goes to the state file of the database shown
  // last, not the one opened first.
  SaveDeviceSelection(Scope().stateFile, p.selection);
  if (scopeFlags & kTakeOverMode) {
    if (QualifiedKindState* kind = KindState(kDeviceMakerKind)) {
      // Take-over mode also notes where the choice came from; the selected entry is passed on only
      // for a maker's database.
      kind->lift_type = Scope().takeOver;
      if (Scope().takeOver == kTakeOverQualified) kind->lift_data = kind->selected;
    }
  }
  return 1;
}

}  // namespace pickora
