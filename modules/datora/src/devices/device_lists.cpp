// The device tree in a dialog's controls (see device_lists.h).
#include "devices/device_lists.h"

#include <string.h>

#include <memory>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/lists/example_window.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/mounting_picture.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "libs/masterdialogs/device_type_preview.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/element_records.h"

namespace datora {

namespace {

// Shows the device tree, from main groups down to nominal data, in a dialog's controls and moves
// the selection through it. Choosing an entry reads the list of the next level and chooses its
// first entry, so each choice runs down to the nominal data. The state behind T() is shared: it
// holds the lists, the selection, and the label texts both as stored and as edited. The fill
// functions only show this state, so the data must have been read before them. The Select
// functions also accept a null dialog and then change the state alone.
DeviceTreeState& T() { return DeviceTree(); }

// Not owned here. Whoever opens a dialog sets it before the first type is read and clears it when
// the memory goes.
void* g_previewBuffer = nullptr;
// Passed as the size for whichever buffer is set, so that buffer must hold at least this many
// bytes.
constexpr int kPreviewBytes = 128000;
// A hex escape runs on as long as hex digits follow. It ends here because "p" is none; keep this
// in mind when changing the accented texts in this area.
const char kNoTypesText[] = "Nincsenek t\xedpusok!!!";

// A control the dialog does not have is skipped, which lets one enabling routine serve dialogs
// with different sets of buttons.
void EnableControl(HWND dialog, int id, bool on) {
  if (HWND control = GetDlgItem(dialog, id)) EnableWindow(control, on ? TRUE : FALSE);
}

// A list box filled with the level's names, the current name selected (exact match, any case),
// the title showing it; in selection mode's flat list the list shows only the shared text 123.
void FillNameListBox(HWND dialog, int level, int listId, int titleId) {
  HWND box = GetDlgItem(dialog, listId);
  if (!box) return;
  SendMessageA(box, LB_RESETCONTENT, 0, 0);
  // The flat list has no levels to choose from, so the box is disabled and carries the shared text
  // in place of names.
  if (!T().editorMode && T().flatList) {
    EnableWindow(box, FALSE);
    SetDlgItemTextA(dialog, titleId, " - - - ");
    char shared[128] = {0};
    VrSysString(123, shared, sizeof shared);
    SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shared));
    return;
  }
  for (int row = 0; row < DeviceListCount(level); ++row)
    SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(EntryName(level, row).c_str()));
  const DeviceSelectionRecord& s = T().selection;
  const char* current = level == kMainGroups ? s.mainGroupName : level == kDeviceGroups ? s.groupName : s.deviceNameText;
  const std::string name = NameOf(current, kDeviceNameBytes);
  // The start value -1 searches the whole box from the top. If nothing matches, no row is
  // selected, but the title still shows the remembered name.
  const LRESULT found = SendMessageA(box, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
  if (found >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
  SetDlgItemTextA(dialog, titleId, name.c_str());
}

// The element at the index becomes current (-1 and the placeholder outside the list).
void ChooseIndex(int level, int index) {
  // Callers may pass 0 without looking at the count: on an empty list 0 is already outside, so the
  // level gets element -1 and the placeholder.
  if (index >= 0 && index < DeviceListCount(level))
    SetCurrentDeviceElement(level, EntryElement(level, index), EntryName(level, index).c_str());
  else
    SetCurrentDeviceElement(level, -1, nullptr);
}

void ReadNominalValues() {
  DeviceTreeState& t = T();
  // All three values get the placeholder first, and it remains when the current nominal datum is
  // not in the list. Otherwise the entry's single text is split into the three values.
  for (auto& value : t.selection.values) common::CopyFieldText(value, kDeviceValueBytes, kNothingText, 20);
  const int row = RowOfElement(kNominals, t.selection.nominal);
  if (row < 0) return;
  const std::string text = EntryName(kNominals, row);
  char values[3][kDeviceValueBytes] = {};
  SplitNominalValues(text.c_str(), values[0], values[1], values[2]);
  for (int i = 0; i < 3; ++i) common::CopyFieldText(t.selection.values[i], kDeviceValueBytes, values[i], 20);
  t.nominalFlags = EntryFlags(kNominals, row);
}

// The editor counts the labels being edited, so the columns follow the typing; in selection mode
// the stored labels count.
const char (*CountedLabels())[kDeviceLabelBytes] { return T().editorMode ? T().labels : T().storedLabels; }

// Brings the state up to the current type, its drawing included, but repaints nothing.
// FillTypeList shows the result afterwards.
void ReadTypeData() {
  DeviceTreeState& t = T();
  t.terminalProperty = GetDeviceTerminalProperty(t.unit, t.selection.deviceType);
  LoadDeviceTypeGraphics(t.unit, t.selection.deviceType, g_previewBuffer);
  t.typeFlags = ReadLifeFlags(kDeviceTypes, t.selection.deviceType);
}

void ReadNominalData() {
  DeviceTreeState& t = T();
  ReadExtendedNominalData(t.unit, t.selection.nominal, t.dataValues);
  // The article code has one shared buffer. Without a nominal datum it is cleared to "?", so the
  // previous datum's code does not stay visible.
  char* code = common::ElementRecords().code;
  if (t.selection.nominal < 1) {
    memset(code, 0, ARTICLE_CODE_BYTES);
    code[0] = '?';
  } else {
    ReadArticleCode(t.unit, kNominals, t.selection.nominal);
  }
}

// Refreshes the stored side for the new name. Callers then copy it over the edited side; without
// that, the next StoreDeviceNameLabels would see the former name's texts as edits and write them
// to the new name.
void ReadNameTexts() {
  DeviceTreeState& t = T();
  LoadElementAttributeTexts_Datora(t.unit, t.selection.deviceName);
  ReadNameShortCodeText(t.unit, t.selection.deviceName, t.storedShortCode);
}

}  // namespace

ListControlDesc& NominalListDesc() {
  static ListControlDesc desc = {"NominalList", 0, 3, 0, -1, 20691, kNominalListControl,
                                 {0, 0, 0}, {139, 139, 138}, {139, 139, 138}};
  return desc;
}

// Hands out the slot itself, since the dialog assigns the window here when it creates the list and
// passes the slot's address when it closes it.
HWND& NominalListWindow() {
  static HWND list = nullptr;
  return list;
}

void SetPreviewBuffer(void* buffer) { g_previewBuffer = buffer; }

// Without an application state the answer is no.
bool DeviceEditPermission() {
  const Ond* ond = Application();
  return ond && ond->edit_permission != 0;
}

// ---- Choosing ----

void SelectMainGroupEntry(HWND dialog, int index, bool refill) {
  // The order is the same at each level: set the element, show this list, read the list below,
  // choose there. ReadDeviceList works from the current element above, so it must follow
  // ChooseIndex.
  ChooseIndex(kMainGroups, index);
  T().selection.state = 1;
  if (dialog) FillMainGroupList(dialog);
  ReadDeviceList(kDeviceGroups);
  SelectGroupEntry(dialog, 0, refill);
}

void SelectGroupEntry(HWND dialog, int index, bool refill) {
  ChooseIndex(kDeviceGroups, index);
  T().selection.state = 1;
  if (dialog) FillGroupList(dialog);
  ReadDeviceList(kDeviceNames);
  SelectDeviceNameEntry(dialog, 0, refill);
}

void SelectDeviceNameEntry(HWND dialog, int index, bool refill) {
  // Must come before ChooseIndex, because the labels are written under the name that is current at
  // the time. When a main group or group changes, that is still the old name here, so its edits
  // are kept too.
  if (T().editorMode) StoreDeviceNameLabels(dialog);
  ChooseIndex(kDeviceNames, index);
  T().selection.state = 1;
  ReadNameTexts();
  if (dialog) {
    FillDeviceNameList(dialog);
    ShowDeviceNameLabels(dialog);
  } else {
    // Without a dialog ShowDeviceNameLabels is not called, so the edited texts are brought level
    // with the stored ones here.
    memcpy(T().labels, T().storedLabels, sizeof T().labels);
    memcpy(T().shortCode, T().storedShortCode, sizeof T().shortCode);
  }
  ReadDeviceList(kDeviceTypes);
  SelectDeviceTypeEntry(dialog, 0, refill, true);
}

void SelectDeviceTypeEntry(HWND dialog, int index, bool refillNominals, bool refillTypes) {
  ChooseIndex(kDeviceTypes, index);
  T().selection.state = 1;
  // Read before FillTypeList, which takes the check box and the preview from this data.
  ReadTypeData();
  if (dialog) {
    EnableControl(dialog, 1663, DeviceListCount(kDeviceTypes) > 0);
    EnableControl(dialog, 1104, DeviceListCount(kDeviceTypes) > 0);
    FillTypeList(dialog, refillTypes);
  }
  ReadDeviceList(kNominals);
  SelectNominalEntry(dialog, 0, false, refillNominals);
}

void SelectNominalEntry(HWND dialog, int index, bool store, bool refill) {
  DeviceTreeState& t = T();
  // The code in the dialog's field belongs to the nominal datum being left, so it is stored under
  // that element before the next one becomes current.
  if (t.editorMode && store && dialog && t.selection.nominal >= 1)
    StoreArticleCodeFromDialog(dialog, kNominals, t.selection.nominal);
  ChooseIndex(kNominals, index);
  ReadNominalValues();
  ReadNominalData();
  if (dialog) {
    ShowArticleCode(dialog);
    UpdateNominalControls(dialog, true, refill);
  }
  t.selection.state = 1;
}

// The row comes from the list control and is checked against the list as read. A click outside it
// beeps and leaves the selection as it is.
void NominalListRowSelected(HWND dialog, LPARAM row) {
  if (row < 0 || row >= DeviceListCount(kNominals)) {
    MessageBeep(0);
    return;
  }
  // Stores the article code being left, and passes false for the refill so that the list is not
  // reset from within its own notification.
  SelectNominalEntry(dialog, static_cast<int>(row), true, false);
}

// Follows a loaded selection from the top, without a dialog. The levels must go downwards because
// each list depends on the element chosen above it.
void LoadTreeDownSelection() {
  DeviceTreeState& t = T();
  // Each level: the remembered element when it is 1 or above, else the list's first entry.
  for (int level = kMainGroups; level <= kNominals; ++level) {
    ReadDeviceList(level);
    // With no remembered element, a list of four entries gives its first one and an empty list
    // gives -1.
    if (CurrentDeviceElement(level) < 1) ChooseIndex(level, DeviceListCount(level) > 0 ? 0 : -1);
    if (level == kDeviceNames) {
      ReadNameTexts();
      memcpy(t.labels, t.storedLabels, sizeof t.labels);
      memcpy(t.shortCode, t.storedShortCode, sizeof t.shortCode);
    }
    if (level == kDeviceTypes) ReadTypeData();
  }
  // Only after the loop, since the values are looked up in the nominal list that its last round
  // has read.
  ReadNominalValues();
  ReadNominalData();
}

// ---- Filling ----

void FillMainGroupList(HWND dialog) { FillNameListBox(dialog, kMainGroups, kMainGroupList, kMainGroupText); }
void FillGroupList(HWND dialog) { FillNameListBox(dialog, kDeviceGroups, kGroupList, kGroupText); }
void FillDeviceNameList(HWND dialog) { FillNameListBox(dialog, kDeviceNames, kNameList, kNameText); }

// With refill false the rows stay as they are, while the title, the preview and the terminal check
// box are still brought up to date.
void FillTypeList(HWND dialog, bool refill) {
  HWND box = GetDlgItem(dialog, kTypeList);
  if (box && refill) {
    SendMessageA(box, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < DeviceListCount(kDeviceTypes); ++row)
      SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(EntryName(kDeviceTypes, row).c_str()));
    // Looked up by element rather than by name, so the selected row does not depend on the text.
    const int row = RowOfElement(kDeviceTypes, T().selection.deviceType);
    if (row >= 0) SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
  SetDlgItemTextA(dialog, kTypeText, NameOf(T().selection.typeName, kDeviceNameBytes).c_str());
  RefreshPreviewWindow();
  CheckDlgButton(dialog, kTerminalCheck, T().terminalProperty == 1 ? BST_CHECKED : BST_UNCHECKED);
}

bool AnswerListDisplayInfo(const NMHDR* notification, std::string (*text)(int row, int column)) {
  if (!notification || notification->code != LVN_GETDISPINFOA) return false;
  // The notification header is the first member of the larger structure, which makes the cast
  // valid. The const is removed because the answer is written into that structure.
  NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(notification));
  // Text is wanted only when the mask says so and a buffer is given. The row is taken from the
  // item's lParam, and one byte less than cchTextMax is copied to leave room for the terminator.
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
    common::CopyFieldText(info->item.pszText, static_cast<size_t>(info->item.cchTextMax),
                          text(static_cast<int>(info->item.lParam), info->item.iSubItem).c_str(),
                          static_cast<size_t>(info->item.cchTextMax) - 1);
  return true;
}

// Expects a column from 0 to 2 and does not check it. A label that is not set gives "-" as the
// title.
std::string NominalColumnTitle(int column) {
  const char* label = CountedLabels()[column];
  return IsLabelSet(label) ? NameOf(label, kDeviceLabelBytes) : std::string("-");
}

std::string NominalCellText(int row, int column) {
  if (row < 0 || row >= DeviceListCount(kNominals) || column < 0 || column > 2) return std::string();
  // The number of defined labels decides which cells are used. With two labels, columns 0 and 1
  // show their values and column 2 stays empty; with none, column 0 shows the placeholder text
  // alone.
  const int defined = DefinedLabelCount(CountedLabels());
  if (defined == 0) return column == 0 ? std::string(kNothingText) : std::string();
  if (column >= defined) return std::string();
  char values[3][kDeviceValueBytes] = {};
  SplitNominalValues(EntryName(kNominals, row).c_str(), values[0], values[1], values[2]);
  return NameOf(values[column], kDeviceValueBytes);
}

void FillNominalListControl(HWND list, ListControlDesc* desc) {
  if (!list || !desc) return;
  for (int column = 0; column < 3; ++column) {
    // The column structure wants a writable pointer, hence &title[0] instead of c_str(). The
    // string lives until the message has been handled.
    std::string title = NominalColumnTitle(column);
    LVCOLUMNA info = {};
    info.mask = LVCF_TEXT;
    info.pszText = &title[0];
    SendMessageA(list, LVM_SETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
  }
  // The selected row is searched again by element, as its position may differ in the newly read
  // list.
  ListControlResetItems(list, desc, DeviceListCount(kNominals), RowOfElement(kNominals, T().selection.nominal));
  ListControlShowSelected(list, desc);
}

// The flags are independent: refill rebuilds the list control, show rewrites the three value
// fields, and the enabling is applied in either case.
void UpdateNominalControls(HWND dialog, bool show, bool refill) {
  const int defined = DefinedLabelCount(CountedLabels());
  if (refill) FillNominalListControl(NominalListWindow(), &NominalListDesc());
  if (show) {
    const DeviceSelectionRecord& s = T().selection;
    // One defined label fills the first field only, two fill the first and second. The temporary
    // strings live until the end of the whole call, so passing their c_str() is valid.
    SetDlgItemTextA(dialog, kValue1, defined == 0 ? kNothingText : NameOf(s.values[0], kDeviceValueBytes).c_str());
    SetDlgItemTextA(dialog, kValue2, defined >= 2 ? NameOf(s.values[1], kDeviceValueBytes).c_str() : "");
    SetDlgItemTextA(dialog, kValue3, defined >= 3 ? NameOf(s.values[2], kDeviceValueBytes).c_str() : "");
  }
  ApplyDeviceEnabling(dialog);
}

void ShowDeviceNameLabels(HWND dialog) {
  DeviceTreeState& t = T();
  // Overwrites the edited texts, so pending edits must have been stored before, as
  // SelectDeviceNameEntry does. It also precedes the field updates, because setting the short code
  // makes the editor take the text over from the field again.
  memcpy(t.labels, t.storedLabels, sizeof t.labels);
  memcpy(t.shortCode, t.storedShortCode, sizeof t.shortCode);
  if (!dialog) return;
  const int ids[3] = {kLabel1, kLabel2, kLabel3};
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, ids[i], NameOf(t.labels[i], kDeviceLabelBytes).c_str());
  SetDlgItemTextA(dialog, kShortCode, NameOf(t.shortCode, NAME_SHORT_CODE_BYTES).c_str());
  if (t.editorMode) ApplyDeviceEnabling(dialog);
}

// Writes only in the editor, only for an existing name, and only the part that differs, so calling
// it repeatedly costs no further write.
void StoreDeviceNameLabels(HWND) {
  DeviceTreeState& t = T();
  if (!t.editorMode || t.selection.deviceName < 1) return;
  if (memcmp(t.labels, t.storedLabels, sizeof t.labels) != 0) {
    // WriteNameAttributes receives no texts, only the unit and the element, so the stored labels
    // are brought up to date before the call.
    memcpy(t.storedLabels, t.labels, sizeof t.labels);
    WriteNameAttributes(t.unit, t.selection.deviceName);
  }
  // Compared as text up to the terminator, so bytes behind it do not count as a change; the labels
  // above are compared byte for byte.
  if (strncmp(t.shortCode, t.storedShortCode, NAME_SHORT_CODE_BYTES) != 0) {
    memcpy(t.storedShortCode, t.shortCode, sizeof t.shortCode);
    // The change is recorded only when the write itself reported success, that is 0 or more.
    if (WriteNameShortCodeText(t.unit, t.selection.deviceName, t.shortCode) >= 0)
      RecordNameShortCode(t.unit, t.selection.deviceName, t.shortCode);
  }
}

void ResetNominalTexts() {
  DeviceTreeState& t = T();
  for (auto& label : t.labels) label[0] = '?';
  common::CopyFieldText(t.shortCode, NAME_SHORT_CODE_BYTES, "?", 3);
  common::CopyFieldText(t.storedShortCode, NAME_SHORT_CODE_BYTES, "?", 3);
  memset(t.dataNames, 0, sizeof t.dataNames);
}

// Reads nothing from the store and shows the edited labels, not the stored ones, so it can run
// without losing what is being typed. The state must have been loaded before.
void FillAllDeviceControls(HWND dialog) {
  FillMainGroupList(dialog);
  FillGroupList(dialog);
  FillDeviceNameList(dialog);
  const int ids[3] = {kLabel1, kLabel2, kLabel3};
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, ids[i], NameOf(T().labels[i], kDeviceLabelBytes).c_str());
  SetDlgItemTextA(dialog, kShortCode, NameOf(T().shortCode, NAME_SHORT_CODE_BYTES).c_str());
  FillTypeList(dialog, true);
  UpdateNominalControls(dialog, true, true);
  ShowArticleCode(dialog);
}

// ---- Enabling ----

void ApplyDeviceEnabling(HWND dialog) {
  if (!dialog) return;
  // Everything below follows from the number of entries per level, so this must run again after
  // any list has been read.
  const int* c = T().counts;
  const int mains = c[kMainGroups], groups = c[kDeviceGroups], names = c[kDeviceNames], types = c[kDeviceTypes],
            nominals = c[kNominals];
  // Selection mode has rules of its own and needs no edit permission: the attribute button asks
  // for at least one attribute name, the data button for at least one value.
  if (!T().editorMode) {
    bool anyName = false, anyValue = false;
    for (const auto& name : T().dataNames) anyName = anyName || name[0];
    for (const auto& value : T().dataValues) anyValue = anyValue || value[0];
    EnableControl(dialog, 1819, names > 0 && anyName);
    for (int id : {1663, 1104, 1108}) EnableControl(dialog, id, types > 0);
    EnableControl(dialog, 1220, nominals > 0);
    EnableControl(dialog, 1237, nominals > 0 && anyValue);
    EnableControl(dialog, 1221, nominals > 0);
    EnableControl(dialog, 1314, nominals > 0);
    return;
  }
  const bool e = DeviceEditPermission();
  // The patterns repeat per level: a new entry needs room and a parent (main groups have none),
  // changing needs one entry, sorting two, and moving a second parent to move to.
  EnableControl(dialog, 1603, mains < kDeviceListEntries && e);
  for (int id : {1604, 1606}) EnableControl(dialog, id, mains > 0 && e);
  EnableControl(dialog, 1605, mains >= 2 && e);
  EnableControl(dialog, 1303, groups < kDeviceListEntries && mains > 0 && e);
  for (int id : {1304, 1306}) EnableControl(dialog, id, groups > 0 && e);
  EnableControl(dialog, 1305, groups >= 2 && e);
  EnableControl(dialog, 1613, groups > 0 && e && mains > 1);
  EnableControl(dialog, 1623, names < kDeviceListEntries && groups > 0 && e);
  // A braced list in a range-for must have a single element type, so the named ids are converted
  // to int to stand beside the literals.
  for (int id : {1624, 1626, int(kLabel1), int(kLabel2), int(kLabel3), int(kShortCode)}) EnableControl(dialog, id, names > 0 && e);
  EnableControl(dialog, 1640, names > 0 && e && CanEditMasterData());
  // Does not ask for the permission, so the attributes can be opened without it; the same holds
  // for the picture and structure buttons of a type.
  EnableControl(dialog, 1819, names > 0);
  EnableControl(dialog, 1625, names >= 2 && e);
  EnableControl(dialog, 1627, names > 0 && e && groups > 1);
  EnableControl(dialog, 1634, types < kDeviceListEntries && names > 0 && e);
  for (int id : {1663, 1104, 1662, 1103}) EnableControl(dialog, id, types > 0);
  for (int id : {1635, 1637, 1108}) EnableControl(dialog, id, types > 0 && e);
  EnableControl(dialog, 1636, types >= 2 && e);
  EnableControl(dialog, 1638, types > 0 && e && names > 1);
  EnableControl(dialog, 1639, types >= 1 && types <= 127 && e);
  EnableControl(dialog, 1220, nominals > 0);
  for (int id : {1658, 1660, 1221, 1314}) EnableControl(dialog, id, nominals > 0 && e);
  EnableControl(dialog, 1659, nominals >= 2 && e);
  EnableControl(dialog, 1661, nominals >= 1 && nominals <= 127 && e);
  // One button with two meanings. With edit permission it makes a new nominal datum; without it
  // the button offers the extended data and is enabled only when one of them has a value.
  if (e) {
    SetDlgItemTextA(dialog, kNominalButton, "\xdaj n\xe9vleges adat....");
    EnableControl(dialog, kNominalButton, nominals < kDeviceListEntries && types > 0);
  } else {
    bool anyValue = false;
    for (const auto& value : T().dataValues) anyValue = anyValue || value[0];
    SetDlgItemTextA(dialog, kNominalButton, "B\xf5v\xedtett adatok?....");
    EnableControl(dialog, kNominalButton, nominals < kDeviceListEntries && types > 0 && anyValue);
  }
}

// ---- Drawing ----

void DrawTypeListItem(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  // Windows reports item -1 when an empty box has to be drawn. The cast keeps that as a negative
  // row, which is drawn from the "no types" text without a name.
  const int row = static_cast<int>(item->itemID);
  const bool beyond = row < 0 || row >= DeviceListCount(kDeviceTypes);
  const std::string name = beyond ? std::string() : EntryName(kDeviceTypes, row);
  DrawEditorListRow(item, beyond ? nullptr : name.c_str(), !beyond && EntryFlags(kDeviceTypes, row) != 0, kNoTypesText);
}

void DrawNominalListItem(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  // Read before drawing, so that the cells follow the widths the columns have now.
  ReadListColumnWidths(item, &NominalListDesc());
  DrawListControlItem(item, NominalListWindow(), &NominalListDesc(), 1);
}

// ---- Preview ----

void InitPreviewView() { FitDeviceTypePreview(); }

int LoadDeviceTypeGraphics(int unit, int deviceType, void* buffer) {
  return ReadDeviceTypeDrawing(unit, deviceType, buffer, kPreviewBytes);
}

// Needed when the stored drawing may have changed while the type stayed the same;
// RefreshPreviewWindow alone would repaint the old buffer.
void ReloadCurrentTypePreview() {
  LoadDeviceTypeGraphics(T().unit, T().selection.deviceType, g_previewBuffer);
  RefreshPreviewWindow();
}

void EnablePreviewWindow(bool enable) { EnableDeviceTypePreview(enable); }

void OpenSymbolDataBasesForDevice(HWND window) {
  // A type without circuit symbols takes nothing from a symbol store. The module's list of them is
  // read for the question and given back as it was.
  const std::unique_ptr<DeviceConnectPointList> kept(new DeviceConnectPointList(common::DeviceConnectPoints()));
  ReadDeviceSymbolConnectPoints(T().unit, T().selection.deviceType);
  const bool symbols = T().selection.deviceType >= 1 && common::DeviceConnectPoints().count > 0;
  // Put back before any store is opened, so that the rest of the module finds its own list again
  // whatever the answer was.
  common::DeviceConnectPoints() = *kept;
  MountingStores stores;
  // The stores are closed again at once, and only when opening returned 0. The preview is reloaded
  // in every case.
  if (symbols && OpenMountingSymbolStores(window, &stores) == 0) CloseMountingSymbolStores(&stores);
  ReloadCurrentTypePreview();
}

void PaintPreviewWindow() { PaintDeviceTypePreview(); }

// Repaints from what is in the buffer; the callers load the type's drawing beforehand.
void RefreshPreviewWindow() {
  DrawingDataAdress(1);
  RedrawBoxExample(0);
}

void RestorePreviewWindowView() { RestoreDeviceTypePreviewView(); }

void AddDefaultPlaceMenuItem(HWND dialog) {
  HMENU system = GetSystemMenu(dialog, FALSE);
  // FALSE asks for the dialog's own copy of the system menu, so other windows keep theirs
  // unchanged.
  if (!system) return;
  char text[128] = "Alap\xe9rtelmezett hely";
  VrSysString(1536, text, sizeof text);
  // Both inserts go to position 0, so the later one ends on top: the command first, then the
  // separator, then the former items.
  InsertMenuA(system, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  InsertMenuA(system, 0, MF_BYPOSITION | MF_STRING, kDefaultPlaceCommand, text);
}

}  // namespace datora
