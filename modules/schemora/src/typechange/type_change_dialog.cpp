/*
 * Runs the dialog that prepares one new type for many devices of the same type: it lists them,
 * lets the user mark them and choose a target, and shows whether the parts fit.
 * AllDeviceTypeModificDlg fills the shared session with settings, source image and remembered
 * target before opening. The list is collected once, when the dialog is already up, and scope
 * changes merely filter it again. Changes of marks, scope, part sequence or count condition end in
 * MatchTypeChangeParts, whose outcome enables OK. After closing, TypeChangeListKept tells whether
 * the session's list is still there for the change.
 */
#include "typechange/type_change_dialog.h"

#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/item_animation.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/pickora_binding.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "devices/device_modify_dialog.h"
#include "devices/type_change_matching.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "typechange/type_change_data.h"
#include "typechange/type_change_editor.h"
#include "typechange/type_change_images.h"
#include "typechange/type_change_lists.h"
#include "typechange/type_change_mapping.h"
#include "common/masterdata/pickora_exports.h"

namespace schemora {
namespace {

const char kSection[] = "AllDeviceType";
const char kNoType[] = "Nincs tipusa";
const char kNoNominal[] = "Nincs...  ";
const char kDeviceBase[] = "Keszulek";
const char kDeviceSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";
constexpr int kDeviceKind = 5, kMasterDeviceKind = 6, kLocalDeviceUnit = 12;
constexpr int kList = 1651, kOptions = 1111, kMark = 1614, kUnmark = 1615, kEditMapping = 1625, kMarkAll = 1690,
              kChoose = 1722, kOutcome = 1723, kHelp = 2082, kSourceMakerProperty = 4103, kSourceLogo = 4104,
              kTargetMakerProperty = 4108, kTargetLogo = 4109, kTargetType = 32111, kProjectSelect = 32112,
              kSymbolSequence = 32113, kPartNumber0 = 32114, kScope1 = 32121;
constexpr int kHelpTopic = 255;
constexpr int kCollecting = 1842, kCollectingClip = 1001;
constexpr int kResetColumns = 1006, kPropertiesTip = 1673;
constexpr int kNoItemAnswer = 7;
constexpr int kChooseMode = 32, kChooseProjectMode = 34;
// Posted at opening: an empty owner-drawn list draws no row, so its first drawing alone would
// leave the list uncollected.
constexpr UINT kCollectMessage = WM_APP + 165;

// Static like the session, so it survives the dialog: keepList is asked for after closing, and the
// default widths serve later openings too.
struct DialogState {
  // True only after an accepted dialog whose list is to be used; otherwise the session is emptied
  // on the way out.
  bool keepList = false;
  // The edited device and sub-device (-1 the main device); their row is selected and drawn in a
  // stronger colour.
  int device = 0;
  int subDevice = -1;
  // True until the list has been collected; CollectOnce clears it.
  bool firstDraw = true;
  int32_t projectSelect = 0, storedProjectSelect = 0;
  // The stored values are those read from User.ini; WriteSettings passes them along with the
  // current ones.
  int32_t storedSymbolSequence = 1, storedPartNumber = 1;
  HWND list = nullptr;
  HBITMAP checked = nullptr, unchecked = nullptr, outcomes = nullptr;
  ToolTipSet tips{};
  int32_t defaultWidths[kListMaxColumns] = {};
  bool widthsKept = false;
};
DialogState& D() {
  static DialogState state;
  return state;
}

// Built once and then shared by the list's set-up, drawing and closing. The column count 11 also
// stands in the width table, in the loop of DrawTypeChangeListItem and in the cases of ColumnText,
// so a new column has to be added in all of them.
ListControlDesc& Desc() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "DeviceToList");
    d.column_count = 11;
    d.current_item = -1;
    d.first_title_id = 20221;
    d.control_id = kList;
    const int widths[11] = {44, 54, 56, 66, 37, 169, 67, 71, 98, 48, 43};
    for (int i = 0; i < 11; ++i) d.saved_widths[i] = widths[i];
    // Alignment 1 is centred, 0 left and any other value right, as DrawTypeChangeListItem reads
    // it.
    d.alignments[0] = d.alignments[4] = d.alignments[9] = d.alignments[10] = 1;
    return d;
  }();
  return desc;
}

// Zero and negative counts show "-", so a type without parts or a missing target does not look
// like a counted 0.
void SetCount(HWND dialog, int id, int value) {
  char text[16] = "-";
  if (value > 0) snprintf(text, sizeof text, "%i", value);
  SetDlgItemTextA(dialog, id, text);
}

// The record fields have a fixed width and may be full without a terminator; a 37-byte type name
// then yields 37 characters instead of running into the next field.
std::string Slot(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

void ReadSettings() {
  TypeChangeSession& s = TypeChange();
  DialogState& d = D();
  // Both variables are set again before each read, since the call gets pointers to both and a
  // former value must not serve as the next default.
  int32_t value = 0, fallback = 0;
  ReadUserIniInt(kSection, "ProjectSelect", &value, &fallback, 0, 1);
  d.projectSelect = d.storedProjectSelect = value;
  value = fallback = 1;
  ReadUserIniInt(kSection, "SymbolSequence", &value, &fallback, 0, 1);
  s.symbolSequence = d.storedSymbolSequence = value;
  value = fallback = 1;
  ReadUserIniInt(kSection, "PartNumber", &value, &fallback, 0, 2);
  s.partNumber = d.storedPartNumber = value;
}

// The scope is left out because the caller of the dialog sets it at each opening.
void WriteSettings() {
  const TypeChangeSession& s = TypeChange();
  const DialogState& d = D();
  WriteUserIniInt(kSection, "ProjectSelect", d.storedProjectSelect, d.projectSelect);
  WriteUserIniInt(kSection, "SymbolSequence", d.storedSymbolSequence, s.symbolSequence);
  WriteUserIniInt(kSection, "PartNumber", d.storedPartNumber, s.partNumber);
}

// Zeroing leaves typeNumber at 0, which the dialog and the matching report test as "no target";
// the texts are there only so that the fields do not look empty.
void NoTarget() {
  DeviceTypeImage& t = TypeChange().target;
  memset(&t, 0, sizeof t);
  strcpy(t.typeName, kNoType);
  strcpy(t.nominalText, kNoNominal);
  strcpy(t.nominalValues[0], kNoNominal);
}

// The device database of a maker (or the system's own without one): its unit, -1 when it cannot
// be opened; *local when unit 12 was opened here.
int OpenTargetDatabase(HWND parent, const char* maker, bool* local) {
  *local = false;
  // A manufacturer's database counts as open only with a unit from 17 to 127; *local stays false,
  // so the caller does not close that unit.
  if (maker[0]) {
    const int unit = OpenQualifiedDataBase_Manufacturer(parent, kDeviceKind, maker, 1);
    return unit >= 17 && unit <= 127 ? unit : -1;
  }
  if (OpenMasterDataFile(kLocalDeviceUnit, nullptr, kMasterDeviceKind, kDeviceBase, kDeviceSignature, 0) < 0) return -1;
  *local = true;
  return kLocalDeviceUnit;
}

void ShowSourceData(HWND dialog) {
  const TypeChangeSession& s = TypeChange();
  const DeviceTypeImage& src = s.source;
  // Scopes start at 1 and the radio ids at 32121, so scope 3 checks 32123.
  CheckRadioButton(dialog, kScope1, kScope1 + 2, kScope1 + s.scope - 1);
  const DeviceWorkRecord& w = common::CurrentDevice();
  char text[300] = {};
  char sign[64] = {};
  AppendFieldSign(sign);
  snprintf(text, sizeof text, "Mez\xf5: %s%s", sign, Slot(common::Stores().fieldHeader.name, 36).c_str());
  SetDlgItemTextA(dialog, 32221, text);
  char place[260] = {};
  // Place numbers start at 1 while the designation calls get an index from 0: place 3 is passed as
  // 2.
  AppendFieldDesignation(place, w.placeNumber - 1, 1);
  AppendPlaceDesignation(place, w.placeNumber - 1, w.panelNumber, 1);
  snprintf(text, sizeof text, "Szerel\xe9si hely: %s", place);
  SetDlgItemTextA(dialog, 32222, text);
  char device[64] = {};
  AppendDeviceSign(device);
  snprintf(text, sizeof text, "Tervjel oszt\xe1ly: %s%s", device, Slot(s.editedCode, sizeof s.editedCode).c_str());
  SetDlgItemTextA(dialog, 32223, text);
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, 1628 + i, Slot(src.nominalNames[i], 21).c_str());
  SetDlgItemTextA(dialog, kMarkAll, Slot(src.typeName, sizeof src.typeName).c_str());
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, 10501 + i, Slot(src.nominalValues[i], 21).c_str());
  SetCount(dialog, 32201, src.symbolPartCount);
  SetCount(dialog, 32301, src.boxElementCount);
  char maker[256] = {};
  GetManufacturerNameText(src.maker, src.typeNumber, maker, sizeof maker);
  SetDlgItemTextA(dialog, 4102, maker);
  CheckDlgButton(dialog, kProjectSelect, D().projectSelect ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kSymbolSequence, s.symbolSequence ? BST_CHECKED : BST_UNCHECKED);
  // The part number setting starts at 0, so unlike the scope it is added to the first radio id
  // directly: 2 checks 32116.
  CheckRadioButton(dialog, kPartNumber0, kPartNumber0 + 2, kPartNumber0 + s.partNumber);
}

// Used at opening and again after a new choice, so each field is written even when there is no
// target; the maker's line is then cleared.
void ShowTargetData(HWND dialog) {
  const DeviceTypeImage& t = TypeChange().target;
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, 32401 + i, Slot(t.nominalNames[i], 21).c_str());
  SetDlgItemTextA(dialog, kTargetType, Slot(t.typeName, sizeof t.typeName).c_str());
  for (int i = 0; i < 3; ++i) SetDlgItemTextA(dialog, 32101 + i, Slot(t.nominalValues[i], 21).c_str());
  SetCount(dialog, 32202, t.symbolPartCount);
  SetCount(dialog, 32302, t.boxElementCount);
  char maker[256] = {};
  if (t.typeNumber > 0) GetManufacturerNameText(t.maker, t.typeNumber, maker, sizeof maker);
  SetDlgItemTextA(dialog, 4107, maker);
}

void UpdateNeededPartCounts(HWND dialog) {
  const NeededCounts n = NeededTypeChangeCounts(TypeChange());
  SetCount(dialog, 32203, n.symbolParts);
  SetCount(dialog, 32303, n.boxElements);
}

// Builds the rows again from the entries in scope and matches afterwards. Each row carries the
// entry's index in the session list, not its own position: if the scope drops entry 0, the first
// row carries 1. Anything that goes from a row to an entry has to use that index.
void FillTypeChangeDeviceList(HWND dialog) {
  HWND list = D().list;
  if (!list) return;
  ListControlDesc& desc = Desc();
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // The descriptor keeps its own row count and current row, which have to go back together with
  // the control's rows.
  desc.item_count = 0;
  desc.current_item = -1;
  const TypeChangeSession& s = TypeChange();
  for (size_t i = 0; i < s.list.size(); ++i) {
    const TypeChangeListEntry& e = s.list[i];
    if (!InScope(s, e)) continue;
    // Read before the row is added, when item_count is still the position the new row gets.
    if (e.deviceNumber == D().device && e.subDevice == D().subDevice) desc.current_item = desc.item_count;
    ListControlAppendItem(list, &desc, static_cast<LPARAM>(i));
  }
  if (desc.current_item >= 0) ListControlSelectCurrent(list, &desc);
  ListControlShowSelected(list, &desc);
  MatchTypeChangeParts(dialog, 0);
}

// For changes that alter the rows or their used counts; a changed mark goes through AfterMarking,
// which leaves the rows and their selection alone.
void Refresh(HWND dialog) {
  UpdateNeededPartCounts(dialog);
  FillTypeChangeDeviceList(dialog);
}

// The list entry of the current row (the focused one, else the first selected); -1 none.
int CurrentEntry() {
  HWND list = D().list;
  int row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  if (row < 0) row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (row < 0 || !SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return -1;
  // The carried index is checked against the list, so a row that stands for no entry gives -1 as
  // well.
  return item.lParam >= 0 && static_cast<size_t>(item.lParam) < TypeChange().list.size() ? static_cast<int>(item.lParam)
                                                                                          : -1;
}

// The entries of the selected rows marked (1) or unmarked (0); true when one changed.
bool MarkSelected(int mark) {
  HWND list = D().list;
  TypeChangeSession& s = TypeChange();
  bool changed = false;
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < rows; ++r) {
    if (!(SendMessageA(list, LVM_GETITEMSTATE, r, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = r;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (item.lParam < 0 || static_cast<size_t>(item.lParam) >= s.list.size()) continue;
    TypeChangeListEntry& e = s.list[item.lParam];
    // Only a real change is reported, so pressing Insert on rows that are already marked starts no
    // new matching.
    if (e.marked != mark) {
      e.marked = static_cast<uint8_t>(mark);
      changed = true;
    }
  }
  return changed;
}

// The text of one cell by column number. Column 0 gives the row number, although the drawing puts
// the mark's picture there instead.
std::string ColumnText(const TypeChangeListEntry& e, int column, int row) {
  static const char* const kStates[5] = {"", "Megl\xe9v\xf5.......", "Felhaszn\xe1lt.......", "Bontand\xf3........",
                                         "Cser\xe9lend\xf5........"};
  char text[300] = {};
  switch (column) {
    case 0: snprintf(text, sizeof text, "%i", row + 1); break;
    case 1: AppendFieldDesignation(text, e.place - 1, 0); break;
    case 2: AppendPlaceDesignation(text, e.place - 1, e.panel, 0); break;
    case 3: return Slot(e.designation, sizeof e.designation);
    case 4:
      // The main device leaves the cell empty. A sub-device shows its suffix or, without one, its
      // number from 1: sub-device 3 reads "[4]".
      if (e.subDevice < 0) return "";
      if (e.subSuffix[0]) return Slot(e.subSuffix, sizeof e.subSuffix);
      snprintf(text, sizeof text, "[%i]", e.subDevice + 1);
      break;
    case 5: return Slot(e.description, sizeof e.description);
    case 6: return e.constructionState >= 1 && e.constructionState <= 4 ? kStates[e.constructionState] : "";
    case 7: return e.cableFlag ? "K\xe1" "belezhet\xf5...." : "";
    case 8: return e.terminalFlag ? "Sorkapocs t\xedpus\xfa...." : "";
    case 9:
      // "-" means that the source type has no symbol parts at all, while 0 means that this device
      // has placed none of them.
      if (TypeChange().source.symbolPartCount <= 0) return "-";
      snprintf(text, sizeof text, "%i", e.usedSymbolParts);
      break;
    case 10:
      if (TypeChange().source.boxElementCount <= 0) return "-";
      snprintf(text, sizeof text, "%i", e.usedBoxElements);
      break;
  }
  return text;
}

// The order of the tests matters: an unmarked entry is grey whatever its state, and an entry with
// both state bits (3) is yellow, not green. Marked entries with neither bit are red, and the
// edited device gets the stronger shade of its colour.
COLORREF RowBackground(const TypeChangeListEntry& e) {
  const bool edited = e.deviceNumber == D().device && e.subDevice == D().subDevice;
  if (!e.marked) return edited ? RGB(170, 170, 170) : RGB(210, 210, 210);
  if (e.state & kEntryApproximate) return edited ? RGB(255, 255, 110) : RGB(255, 255, 180);
  if (e.state & kEntryChangeable) return edited ? RGB(200, 255, 200) : RGB(220, 255, 220);
  return edited ? RGB(255, 200, 200) : RGB(255, 220, 220);
}

void DrawTypeChangeListItem(const DRAWITEMSTRUCT* item) {
  const TypeChangeSession& s = TypeChange();
  // Rows that carry no valid entry index are left to the list control's own drawing; indexing the
  // session list with them would read outside it.
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem) || item->itemData >= s.list.size()) {
    DrawListControlItem(item, D().list, &Desc(), 1);
    return;
  }
  const TypeChangeListEntry& e = s.list[item->itemData];
  HDC dc = item->hDC;
  const bool selected = item->itemState & ODS_SELECTED;
  const COLORREF back = selected ? RGB(0, 0, 127) : RowBackground(e);
  HBRUSH brush = CreateSolidBrush(back);
  RECT row = item->rcItem;
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  ReadListColumnWidths(item, &Desc());
  int x = row.left;
  for (int c = 0; c < 11; ++c) {
    // A current width of 0 or less falls back to the saved one, so the column still takes up its
    // place.
    const int width = Desc().current_widths[c] > 0 ? Desc().current_widths[c] : Desc().saved_widths[c];
    RECT cell{x + 2, row.top, x + width - 2, row.bottom};
    if (c == 0) {
      HBITMAP bitmap = e.marked ? D().checked : D().unchecked;
      if (bitmap) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // The 16 pixel picture is centred in the column: at a width of 44 it starts 14 pixels from
        // the column's left edge.
        BitBlt(dc, x + width / 2 - 8, row.top, 16, row.bottom - row.top, memory, 0, 0, SRCCOPY);
        // The former bitmap goes back before the memory context is deleted, since a bitmap still
        // selected into a context cannot be deleted in WM_DESTROY.
        SelectObject(memory, old);
        DeleteDC(memory);
      }
    } else {
      char text[300];
      snprintf(text, sizeof text, "%s", ColumnText(e, c, static_cast<int>(item->itemID)).c_str());
      const UINT align = Desc().alignments[c] == 1 ? DT_CENTER : Desc().alignments[c] == 0 ? DT_LEFT : DT_RIGHT;
      DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell, align | DT_SINGLELINE | DT_VCENTER);
    }
    x += width;
  }
}

// The bitmap is a strip of square pictures whose side is its height, and the outcome is the index
// into it: with a height of 32, outcome 3 is copied from x 96. Outcome 0, set at opening, shows
// the first picture until a matching has run.
void DrawTypeChangeStatePicture(const DRAWITEMSTRUCT* item) {
  if (!D().outcomes) return;
  BITMAP info{};
  GetObjectA(D().outcomes, sizeof info, &info);
  const int side = info.bmHeight;
  const RECT& r = item->rcItem;
  HDC memory = CreateCompatibleDC(item->hDC);
  HGDIOBJ old = SelectObject(memory, D().outcomes);
  BitBlt(item->hDC, (r.left + r.right - side) / 2, (r.top + r.bottom - side) / 2, side, side, memory,
         side * TypeChange().outcome, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void PopupMenu(HWND dialog) {
  const TypeChangeSession& s = TypeChange();
  // Decides which menu items are grey. With no entry in scope allMarked stays true, so marking all
  // is then not offered.
  bool allMarked = true, selectedUnmarked = false, selectedMarked = false;
  for (const TypeChangeListEntry& e : s.list)
    if (InScope(s, e) && !e.marked) allMarked = false;
  HWND list = D().list;
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < rows; ++r) {
    if (!(SendMessageA(list, LVM_GETITEMSTATE, r, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = r;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (item.lParam < 0 || static_cast<size_t>(item.lParam) >= s.list.size()) continue;
    (s.list[item.lParam].marked ? selectedMarked : selectedUnmarked) = true;
  }
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (allMarked ? MF_GRAYED : 0), kMarkAll, "Valamennyi megjel\xf6l\xe9se v\xe9grehajt\xe1sra!");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (selectedUnmarked ? 0 : MF_GRAYED), kMark,
              "A kijel\xf6ltek megjel\xf6l\xe9se v\xe9grehajt\xe1sra\t  /Dupla, Insert");
  AppendMenuA(menu, MF_STRING | (selectedMarked ? 0 : MF_GRAYED), kUnmark,
              "A kijel\xf6ltek megjel\xf6l\xe9s\xe9nek visszavon\xe1sa\t  /Dupla, Delete");
  POINT at{};
  GetCursorPos(&at);
  // Without TPM_RETURNCMD the choice arrives as a WM_COMMAND message, so the item ids have to be
  // those the dialog procedure handles.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

// Marks decide which entries the needed counts cover, so these are renewed together with the
// matching.
void AfterMarking(HWND dialog) {
  UpdateNeededPartCounts(dialog);
  MatchTypeChangeParts(dialog, 0);
}

// The list is collected at its first drawing, so that the dialog shows while it is read.
void CollectOnce(HWND dialog) {
  if (!D().firstDraw) return;
  // Cleared before the collecting starts: a draw message that arrives meanwhile would otherwise
  // begin a second collection.
  D().firstDraw = false;
  HWND animation = common::StartDlgItemAnimation(dialog, kCollecting, Resources(), kCollectingClip);
  CollectTypeChangeDevices(TypeChange(), common::kFieldStoreUnit);
  common::StopDlgItemAnimation(dialog, animation, kCollecting);
  // Fills the rows, selects the edited device and runs the first matching, which may enable OK.
  Refresh(dialog);
}

// Asks through the check list only when the outcome is "differences" and some entry fits
// approximately. Answer 7 returns to the open dialog. Cancel in the check list still ends this
// dialog with IDOK but drops the list, so the caller has to ask TypeChangeListKept and not rely on
// the answer alone.
void Accept(HWND dialog) {
  const TypeChangeSession& s = TypeChange();
  if (s.outcome == kOutcomeDifferences && s.approximate) {
    const int answer = ShowTypeChangeCheckList(dialog, true);
    if (answer == kNoItemAnswer) return;
    D().keepList = answer != IDCANCEL;
  } else {
    D().keepList = true;
  }
  EndDialog(dialog, IDOK);
}

// Handles the messages of the dialog; its state lies in D() and TypeChange(), both static, so
// nothing is attached to the window.
INT_PTR CALLBACK AllDeviceTypeModificBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  TypeChangeSession& s = TypeChange();
  switch (message) {
    case WM_INITDIALOG:
      // The widths are copied once, before the first InitListControlColumns gets the descriptor,
      // so that the reset command does not return to a user's own widths.
      if (!D().widthsKept) {
        memcpy(D().defaultWidths, Desc().saved_widths, sizeof D().defaultWidths);
        D().widthsKept = true;
      }
      SetDlgSysMenu(dialog);
      ShowSourceData(dialog);
      ShowTargetData(dialog);
      // Set before the list control is prepared, so that a drawing it causes already counts as the
      // first one.
      D().firstDraw = true;
      D().list = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
      D().checked = LoadBitmapA(Resources(), "Checked");
      D().unchecked = LoadBitmapA(Resources(), "CheckedNo");
      D().outcomes = LoadBitmapA(Resources(), "DeviceChange");
      if (D().outcomes) SetBmpBackColor(dialog, D().outcomes);
      ShowWindow(GetDlgItem(dialog, kCollecting), SW_HIDE);
      memset(&D().tips, 0, sizeof D().tips);
      SetModulRc(Resources());
      SetToolTipWindow(&D().tips, dialog, kSourceMakerProperty, kPropertiesTip, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&D().tips, dialog, kTargetMakerProperty, kPropertiesTip, TOOLTIP_SOURCE_MODULE);
      // Both start disabled: OK is released by MatchTypeChangeParts, the mapping editor by
      // selecting a marked row.
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      EnableWindow(GetDlgItem(dialog, kEditMapping), FALSE);
      PostMessageA(dialog, kCollectMessage, 0, 0);
      return TRUE;
    case kCollectMessage:
      // The dialog is painted first, so that it shows while the list is read.
      UpdateWindow(dialog);
      // Does nothing when a first drawing has already collected the list.
      CollectOnce(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (static_cast<int>(wParam) == kList) {
        if (D().firstDraw) {
          // This item is not drawn: collecting deletes the old rows and adds new ones, which get
          // draw messages of their own.
          CollectOnce(dialog);
        } else {
          DrawTypeChangeListItem(item);
        }
      } else if (static_cast<int>(wParam) == kOutcome) {
        DrawTypeChangeStatePicture(item);
      } else if (static_cast<int>(wParam) == kSourceLogo) {
        DrawManufacturerLogoButton(dialog, kSourceLogo, s.source.maker, kDeviceKind, s.source.typeNumber);
      } else if (static_cast<int>(wParam) == kTargetLogo) {
        DrawManufacturerLogoButton(dialog, kTargetLogo, s.target.maker, kDeviceKind, s.target.typeNumber);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (static_cast<int>(n->idFrom) != kList) return FALSE;
      if (n->code == NM_DBLCLK) {
        // A double click turns the mark of the focused row over, whatever else is selected.
        const int row = static_cast<int>(SendMessageA(D().list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        if (row >= 0 && SendMessageA(D().list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) &&
            static_cast<size_t>(item.lParam) < s.list.size()) {
          s.list[item.lParam].marked ^= 1;
          AfterMarking(dialog);
        }
      } else if (n->code == NM_RCLICK) {
        PopupMenu(dialog);
      } else if (n->code == LVN_KEYDOWN) {
        const NMLVKEYDOWN* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
        // The key is tested first, because MarkSelected changes the marks; the matching follows
        // only when it reports a change.
        if ((key->wVKey == VK_INSERT || key->wVKey == VK_DELETE) && MarkSelected(key->wVKey == VK_INSERT ? 1 : 0))
          AfterMarking(dialog);
      } else if (n->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The parts of an unmarked entry cannot be edited. The cast turns a negative index into a
        // huge one, so the single comparison refuses it too.
        if ((v->uNewState & LVIS_SELECTED) && static_cast<size_t>(v->lParam) < s.list.size())
          EnableWindow(GetDlgItem(dialog, kEditMapping), s.list[v->lParam].marked ? TRUE : FALSE);
      }
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // A command that comes before the list was first drawn works on the collected list.
      if (id != IDCANCEL) CollectOnce(dialog);
      switch (id) {
        case IDOK: Accept(dialog); break;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
        case kOptions:
          // Gives the options button as the anchor for the box opened next.
          SetDialogAnchor(GetDlgItem(dialog, kOptions));
          ShowDeviceTypeChangeModeBox(dialog);
          break;
        case kMark:
        case kUnmark:
          // The popup menu's items arrive here too, under the same ids as the buttons.
          MarkSelected(id == kMark ? 1 : 0);
          AfterMarking(dialog);
          break;
        case kMarkAll: {
          bool changed = false;
          for (TypeChangeListEntry& e : s.list)
            if (InScope(s, e) && !e.marked) {
              e.marked = 1;
              changed = true;
            }
          // One matching after all marks are set, not one per entry.
          if (changed) AfterMarking(dialog);
          break;
        }
        case kEditMapping: EditDevicePartMapping(dialog, CurrentEntry()); break;
        case kChoose: ChooseTypeChangeTarget(dialog); break;
        case kHelp: OpenDeviceHelp(dialog, kHelpTopic); break;
        case kSourceMakerProperty:
          GetQualifiedDataBase_Property(dialog, s.source.maker, kDeviceKind, kSourceMakerProperty);
          break;
        case kTargetMakerProperty:
          GetQualifiedDataBase_Property(dialog, s.target.maker, kDeviceKind, kTargetMakerProperty);
          break;
        case kProjectSelect:
          // Only changes the mode of the next choice in ChooseTypeChangeTarget, so nothing is
          // matched again.
          D().projectSelect ^= 1;
          CheckDlgButton(dialog, kProjectSelect, D().projectSelect ? BST_CHECKED : BST_UNCHECKED);
          break;
        case kSymbolSequence:
          s.symbolSequence ^= 1;
          CheckDlgButton(dialog, kSymbolSequence, s.symbolSequence ? BST_CHECKED : BST_UNCHECKED);
          // Has to come before Refresh, which draws the used counts. A device with positions 0 and
          // 4 placed changes from 2 to 5 when the setting is switched off.
          RecountUsedParts(s);
          Refresh(dialog);
          break;
        default:
          // A click on the button already chosen does nothing. Id 32115 means part number 1, at
          // least as many parts as needed.
          if (id >= kPartNumber0 && id <= kPartNumber0 + 2 && s.partNumber != id - kPartNumber0) {
            s.partNumber = id - kPartNumber0;
            CheckRadioButton(dialog, kPartNumber0, kPartNumber0 + 2, id);
            Refresh(dialog);
          } else if (id >= kScope1 && id <= kScope1 + 2 && s.scope != id - kScope1 + 1) {
            s.scope = id - kScope1 + 1;
            CheckRadioButton(dialog, kScope1, kScope1 + 2, id);
            Refresh(dialog);
          }
      }
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xfff0) == kResetColumns || wParam == static_cast<WPARAM>(kResetColumns)) {
        SetListControlColumnWidths(D().list, Desc(), D().defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&D().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&D().tips, dialog, wParam, lParam);
      // FALSE lets Windows go on with its own handling of the cursor and the activation.
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&D().tips, dialog);
      // The handles are set to null because the state outlives the window and the next opening
      // loads the bitmaps again.
      for (HBITMAP* b : {&D().checked, &D().unchecked, &D().outcomes})
        if (*b) {
          DeleteObject(*b);
          *b = nullptr;
        }
      CloseListControl(&D().list, &Desc(), kUserListIni);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// Valid until the next AllDeviceTypeModificDlg, which clears it first.
bool TypeChangeListKept() { return D().keepList; }

// The one way to a new outcome in this dialog. With report 0, used after marking and refilling, it
// stays silent; with 1, used after a choice, it shows either the message for a refused part count
// or, if the target does not fit exactly, the check list.
void MatchTypeChangeParts(HWND dialog, int report) {
  TypeChangeSession& s = TypeChange();
  // Read again each time, since the options box may have changed the mode since the last matching.
  s.mode = LoadDeviceTypeChangeMode();
  const CountRefusal refusal = MatchTypeChangeEntries(s, report != 0);
  if (report && refusal != CountRefusal::kNone)
    StrovanBoxQuestion(dialog, Resources(), refusal == CountRefusal::kSymbolParts ? 124 : 125, "", 16, 0);
  else if (report && s.target.typeNumber > 0 && s.outcome != kOutcomeExact)
    ShowTypeChangeCheckList(dialog, false);
  InvalidateRect(GetDlgItem(dialog, kOutcome), nullptr, TRUE);
  // Differences also enable OK, because Accept can still ask about them; outcome 2, none, keeps it
  // disabled.
  EnableWindow(GetDlgItem(dialog, IDOK), s.outcome == kOutcomeExact || s.outcome == kOutcomeDifferences ? TRUE : FALSE);
  // The matching writes the entries' state bits, and the row colours come from these.
  if (D().list) RedrawListVisibleItems(D().list);
}

bool LoadTypeChangeTarget(HWND parent) {
  TypeChangeSession& s = TypeChange();
  LoadRememberedTypeChangeTarget(s);
  // Nothing remembered is a normal start: the dialog opens with the "no type" texts and waits for
  // a choice.
  if (s.target.typeNumber <= 0) {
    NoTarget();
    return true;
  }
  bool local = false;
  const int unit = OpenTargetDatabase(parent, s.target.maker.name, &local);
  // A remembered target whose database is gone is offered as no target at all.
  if (unit < 0) {
    NoTarget();
    return true;
  }
  LoadTargetImageFromUnit(s.target, unit);
  // Only the system database, opened here on unit 12, is closed here; a manufacturer's unit stays
  // open.
  if (local) DataBaseUnitClose(kLocalDeviceUnit);
  return true;
}

// Passes everything on to the library's exported picker and turns the result of the call into 1 or
// 0. The picker gets type and nominal as pointers, so they hold the starting choice before the
// call and the answer after it.
int CallSetDeviceType(HWND dialog, int mode, const char* maker, int32_t* type, int32_t* nominal,
                      const TypeChangeRequest& request) {
  using SetDeviceTypeProc = pickora_exports::SetDeviceTypeProc;
  return common::CallPickora<SetDeviceTypeProc>(
             dialog, "SetDeviceType",
             [&](SetDeviceTypeProc pick) { return pick(dialog, mode, maker, type, nominal, request); },
             "Proc: SetDeviceType")
             ? 1
             : 0;
}

// Returns 1 when a new target was taken, else 0. The old target is overwritten only after the
// picker has given a type and its database unit is known, so a cancelled choice leaves target and
// matching as they were.
int ChooseTypeChangeTarget(HWND dialog) {
  TypeChangeSession& s = TypeChange();
  TypeChangeRequest request;
  BuildTypeChangeRequest(s, &request);
  char maker[sizeof(ManufacturerRef)] = {};
  memcpy(maker, s.source.maker.name, sizeof s.source.maker.name);
  // The picker starts from the source type, not from the target chosen before.
  int32_t type = s.source.typeNumber, nominal = s.source.nominalNumber;
  const int mode = D().projectSelect ? kChooseProjectMode : kChooseMode;
  if (!CallSetDeviceType(dialog, mode, maker, &type, &nominal, request) || type <= 0) return 0;
  ManufacturerRef chosen{};
  const int unit = GetSelectedQualifiedDataBase_ManufacturerUnit(dialog, kDeviceKind, &chosen);
  if (unit < kLocalDeviceUnit) return 0;
  DeviceTypeImage& t = s.target;
  // Wiped first, so that no symbols, frames or names of the former target remain beside those
  // loaded now.
  memset(&t, 0, sizeof t);
  t.typeNumber = static_cast<int16_t>(type);
  t.nominalNumber = static_cast<int16_t>(nominal > 0 ? nominal : 0);
  // With unit 12 the maker stays empty, which stands for the system's device database when the
  // target is opened again.
  if (unit != kLocalDeviceUnit) t.maker = chosen;
  LoadTargetImageFromUnit(t, unit);
  if (unit == kLocalDeviceUnit) DataBaseUnitClose(kLocalDeviceUnit);
  ShowTargetData(dialog);
  // Reports this time, so the user learns at once why a chosen type does not fit.
  MatchTypeChangeParts(dialog, 1);
  return 1;
}

// Opens the dialog for the current device and returns IDOK or IDCANCEL. The device's record, parts
// and boxes are copied first and put back whatever the answer, because they are shared and the
// work in between may use them for other devices.
int AllDeviceTypeModificDlg(HWND parent, int scope, int device, int subDevice) {
  DialogState& d = D();
  d.keepList = false;
  std::unique_ptr<DeviceWorkRecord> work(new (std::nothrow) DeviceWorkRecord(common::CurrentDevice()));
  std::unique_ptr<DevicePartTable> parts(new (std::nothrow) DevicePartTable(common::CurrentParts()));
  std::unique_ptr<DeviceBoxTable> boxes(new (std::nothrow) DeviceBoxTable(common::CurrentBoxes()));
  // A failed allocation ends here, before the settings or the session are touched.
  if (!work || !parts || !boxes) return IDCANCEL;
  ReadSettings();
  // Clearing keeps the settings, so those just read stay in force.
  ClearTypeChangeSession();
  TypeChangeSession& s = TypeChange();
  // A scope outside 1 to 3 is taken as all devices, which also keeps the radio button's id valid.
  s.scope = scope >= 1 && scope <= 3 ? scope : kScopeAll;
  // Copies three characters; the fourth byte stays 0 from the session's start and ends the code.
  memcpy(s.editedCode, common::CurrentDevice().designationCode, sizeof s.editedCode - 1);
  s.editedPlace = common::CurrentDevice().placeNumber;
  d.device = device;
  d.subDevice = subDevice;
  s.outcome = 0;
  // Needs the edited device still in the current records, so it runs before the dialog starts
  // collecting others.
  FillSourceImageFromDevice(s.source, subDevice);
  INT_PTR result = IDCANCEL;
  if (LoadTypeChangeTarget(parent)) {
    // The window registered for database messages is remembered here and set again once the dialog
    // is gone.
    HWND owner = GetDatabaseHwnd();
    result = DialogBoxParamA(Resources(), "AllDeviceTypeModificBox", parent, AllDeviceTypeModificBoxProc, 0);
    SetNewHwnd(owner);
    // Written after Cancel as well: the settings belong to the user, not to the single change.
    WriteSettings();
  }
  common::CurrentDevice() = *work;
  common::CurrentParts() = *parts;
  common::CurrentBoxes() = *boxes;
  if (!d.keepList) ClearTypeChangeSession();
  // A dialog that could not be opened gives -1, which the caller sees as IDCANCEL.
  return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace schemora
