/*
 * Lets the user list the devices of a field, give them a new construction state and write the
 * changes into their work records. OpenDeviceCostCodeDialog resets the static state and runs the
 * dialog; the first draw request for the main list then calls LoadDeviceCostItems, and FillRows
 * puts the rows that pass DeviceCostItemFilter into the list. Each row holds a current and a
 * pending state, and edits touch the pending one until Apply has counted, asked and written. The
 * filter decides the listing, the counting and the writing alike. The device model and the current
 * work record are shared globals that the next read may replace, so their contents are copied into
 * the rows right after reading.
 */
#include "device_states.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "cables/escape_key.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/lists/place_list.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "libs/places/place_dialogs.h"
#include "records/plan_state_record.h"
#include "terminals/strip_lists.h"

namespace schemora {
namespace {

constexpr int kMasterUnit = 2;
constexpr int kMakerDeviceKind = 5;
constexpr const char* kUserList = "ZarvoWin32\\UserSettings\\UserList.ini";

// DrawRow fixes the column order: 0 and 1 the states, 2 field, 3 place, 4 designation, 5 master
// type, 6 type, 7 device, 8 maker, 9 to 14 three pairs of attribute name and value, 15 and 16 the
// two flag texts.
const int kMainWidths[17] = {66, 78, 48, 50, 50, 94, 97, 128, 142, 56, 88, 60, 88, 60, 88, 41, 41};
const int kGroupWidths[1] = {126};
const int kPlaceWidths[5] = {80, 118, 326, 90, 80};

// The three lists' descriptors live as long as the module: their widths are read once.
ListControlDesc& MainDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetApKodList", 17, 20081, 1651, kMainWidths);
  return d;
}
ListControlDesc& GroupDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetSignKodList", 1, 23121, 10402, kGroupWidths);
  return d;
}
ListControlDesc& PlaceDesc() {
  static ListControlDesc d = common::MakeListControlDesc("SetPlaceKodList", 5, 20101, 10201, kPlaceWidths);
  return d;
}

// The row texts fetched once, at the first row drawn after the module was loaded.
struct RowTexts {
  bool loaded = false;
  std::string cableable, terminal, empty, notLoaded, erroneous;
};
RowTexts& Texts() {
  static RowTexts t;
  if (!t.loaded) {
    t.cableable = CostText(20096, "K\xe1" "belezhet\xf5....");
    t.terminal = CostText(20097, "Sorkapocs t\xedpus\xfa....");
    t.empty = CostCentralText(142, "Nincs adat!");
    t.notLoaded = CostCentralText(251, "Az adatok nincsenek bet\xf6ltve!!! (ESC!!!)....");
    t.erroneous = CostCentralText(252, "Hib\xe1s k\xe9sz\xfcl\xe9k!...");
    t.loaded = true;
  }
  return t;
}

// Reads at most width bytes, so the source may fill its array without a terminator, and always
// terminates the output. With size 4 and width 4, "ABCD" becomes "ABC". size must be at least 1,
// as size - 1 would wrap at 0.
void Copy(char* out, size_t size, const char* text, size_t width) {
  const size_t n = std::min(strnlen(text, width), size - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

// A leading '?' is the placeholder for an unknown text and counts as nothing to show.
bool Shown(const char* text) { return text[0] && text[0] != '?'; }

// Resets the row so that nothing from an earlier read remains, keeping the device and group that
// identify it. The question marks fill the columns in place of real texts.
void Erroneous(DeviceCostItem& r) {
  const int16_t device = r.device, group = r.group;
  r = DeviceCostItem();
  r.device = device;
  r.group = group;
  r.status = kCostErroneous;
  strcpy(r.fieldText, "=?");
  strcpy(r.placeText, "+?");
  strcpy(r.designation, "-?");
  strcpy(r.masterType, "?");
  strcpy(r.typeText, "?");
  strcpy(r.deviceText, "?");
}

// The row's texts from the current work record.
void TakeWorkRecord(DeviceCostItem& r) {
  // The work record is a shared global, so this must run straight after a successful
  // ReadDeviceWorkRecord for the same device.
  const DeviceWorkRecord& w = common::CurrentDevice();
  r.place = static_cast<uint8_t>(w.placeNumber);
  r.placeByte = static_cast<uint8_t>(w.panelNumber);
  // Both states start equal, which is what makes a freshly read row count as unchanged.
  r.current = r.pending = w.flags[3];
  r.typeElement = w.typeReference;
  r.secondElement = w.nominalReference;
  Copy(r.typeText, sizeof r.typeText, w.typeName, sizeof w.typeName);
  Copy(r.deviceText, sizeof r.deviceText, w.deviceName, sizeof w.deviceName);
  r.cableable = w.flags[0];
  r.terminalType = w.flags[1];
  memcpy(r.maker, w.typeSource, sizeof r.maker);
  // The byte at 32 of the type source is kept apart from the maker bytes; DrawRow joins the two
  // again in a ManufacturerRef.
  r.makerKind = static_cast<uint8_t>(w.typeSource[32]);
  char text[64] = {0};
  AppendDeviceSign(text);
  strncat(text, w.designation, strnlen(w.designation, sizeof w.designation));
  Copy(r.designation, sizeof r.designation, text, sizeof text);
  SplitNominalValues(w.nominalText, r.nominalValues[0], r.nominalValues[1], r.nominalValues[2]);
  const MountingPlaceRecord* place = common::PlaceAt(w.placeNumber);
  // A place that is not found gives field 0, and the field text then stays without an identifier.
  // Otherwise the field number is one above its index in field_ids.
  r.field = place ? place->field_number : 0;
  text[0] = 0;
  AppendFieldSign(text);
  if (r.field >= 1) strncat(text, common::Stores().fieldTable.field_ids[r.field - 1], 17);
  Copy(r.fieldText, sizeof r.fieldText, text, sizeof text);
  text[0] = 0;
  AppendPlaceDesignation(text, w.placeNumber - 1, w.panelNumber, 1);
  Copy(r.placeText, sizeof r.placeText, text, sizeof text);
}

// The type's name and attribute names from the master data of the maker that holds it (the
// project's own device database when the reference names none). False when that database is not
// available: the row then stays not loaded.
bool TakeMasterType(HWND dialog, DeviceCostItem& r) {
  char maker[33] = {0};
  Copy(maker, sizeof maker, r.maker, 24);
  const int unit = UnitNumber_From_ManufacturerName(dialog, maker, kMasterUnit, kMakerDeviceKind);
  // Accepted are units 0 to 127, and those below 17 only when the reference names no maker. An
  // empty maker with unit 2 passes and a named maker with unit 40 passes, but a named maker with
  // unit 5 or any unit 128 fails.
  if (!((maker[0] == 0 || unit >= 17) && unit >= 0 && unit < 128)) return false;
  ReadTypeParentTexts(unit, r.typeElement, r.masterType, r.attributeNames);
  return true;
}

int Unit() { return common::Stores().fieldUnit; }

bool Changed(const DeviceCostItem& r) { return r.status == kCostLoaded && r.pending != r.current; }

}  // namespace

CostDialogWindow& DeviceCostWindow() {
  static CostDialogWindow window;
  return window;
}

DeviceCostDialogState& DeviceCostDialog() {
  static DeviceCostDialogState state;
  return state;
}

// Kept outside the dialog state because OpenDeviceCostCodeDialog resets that state. Close stores
// the group code here and InitDialog takes it back; there is room for three characters and the
// terminator.
char* RememberedDeviceCostCode() {
  static char code[4] = {0};
  return code;
}

// The devices come from the items of every designation group, in the order of the group index;
// the list stops at the store's bound and counts what it left out. Then each device's work record
// is read for its row; ESC there leaves the remaining rows not loaded.
int LoadDeviceCostItems(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  s.rows.clear();
  s.leftOut = 0;
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  common::DeviceModelState& model = common::Devices();
  // The rows are gathered in a local list and handed over at the end, so s.rows stays empty while
  // the load runs.
  std::vector<DeviceCostItem> rows;
  if (ReadGroupIndexTable(Unit()) >= 0) {
    const int groups = std::min(model.codeCount, DESIGNATION_CODES);
    // ReadDeviceGroupItems works on the same shared model, so the loop runs over its own copy of
    // the codes and does not depend on what that call leaves in the model.
    std::vector<DesignationCodeEntry> codes(model.codes, model.codes + groups);
    for (const DesignationCodeEntry& code : codes) {
      // ESC while the devices are still being collected gives up the whole load: the result 1
      // makes DrawItem close the dialog. ESC in the second loop only ends the reading.
      if (PollEscapeKey(dialog)) {
        SetCursor(cursor);
        return 1;
      }
      if (ReadDeviceGroupItems(Unit(), code.groupElement) < 0) continue;
      const int items = std::min(model.groupCount, DESIGNATION_GROUP_ROOM);
      for (int i = 0; i < items; ++i) {
        if (model.group[i].device <= 0) continue;
        // The loop goes on after the bound is reached so that the status line can give the exact
        // number left out: with room for all but three devices, leftOut ends at 3.
        if (static_cast<int>(rows.size()) >= kDeviceCostRows) {
          ++s.leftOut;
          continue;
        }
        DeviceCostItem r;
        r.device = static_cast<int16_t>(model.group[i].device & 0xFFFF);
        r.group = code.groupElement;
        rows.push_back(r);
      }
    }
  }
  // A field without the master store of its devices lists them without type names.
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  // The result is kept as a flag, not treated as a failure: without the master file a typed device
  // gets "-" as its master type, just like a device without a type, and still counts as loaded.
  const bool master =
      OpenMasterDataFile(kMasterUnit, "ZarvoWin32\\Data\\", MASTERDATA_DEVICES, "Keszulek", common::kDeviceSignature, 0) >= 0;
  for (DeviceCostItem& r : rows) {
    // Leaving the loop here still closes the master file and hands over the rows, so those read so
    // far can be used.
    if (PollEscapeKey(dialog)) break;
    if (ReadDeviceWorkRecord(Unit(), r.device, 0, 0) < 0) {
      Erroneous(r);
      continue;
    }
    char status[64];
    snprintf(status, sizeof status, "-%.*s", static_cast<int>(sizeof common::CurrentDevice().designation),
             common::CurrentDevice().designation);
    SetCostStatus(dialog, status);
    TakeWorkRecord(r);
    // A device with a type becomes loaded only when its maker's database could be used. If it
    // could not, the row keeps its not-loaded status and cannot be changed, since changes count
    // for loaded rows only.
    if (r.typeElement > 0 && master) {
      if (TakeMasterType(dialog, r)) r.status = kCostLoaded;
    } else {
      strcpy(r.masterType, "-");
      r.status = kCostLoaded;
    }
  }
  if (master) DataBaseUnitClose(kMasterUnit);
  s.rows = std::move(rows);
  s.loaded = true;
  if (s.leftOut > 0) {
    char text[160];
    const std::string format = CostText(680, "A lista %i k\xe9sz\xfcl\xe9ket nem tartalmaz!");
    snprintf(text, sizeof text, strstr(format.c_str(), "%i") ? format.c_str() : "%i", s.leftOut);
    SetCostStatus(dialog, text);
  } else {
    SetCostStatus(dialog, "");
  }
  SetCursor(cursor);
  return 0;
}

bool DeviceCostItemFilter(const DeviceCostItem& r) {
  // Rows that are erroneous or not loaded pass whatever the switches and the scope say, so
  // problems stay visible in each view.
  if (r.status != kCostLoaded) return true;
  const CostCodeSettings& c = CostCodes().now;
  // The range check guards the index into show; a loaded row whose state lies outside the known
  // ones cannot be switched off and is judged by the scope alone.
  if (IsConstructionState(r.current) && !c.show[r.current]) return false;
  const DeviceCostScope& scope = DeviceCostDialog().scope;
  // With no group selected (row -1) this scope lists no loaded row at all.
  if (c.deviceScope == 1) return scope.groupRow >= 0 && r.group == scope.groupElement;
  if (c.deviceScope == 2) return r.place == scope.placeA;
  return true;
}

// Totals, erroneous and not-loaded rows are counted over the whole table, states and changes only
// over loaded rows that pass the filter. With 10 rows, 1 erroneous, 2 not loaded and 4 of the
// other 7 listed, total is 10 but the current counts add up to at most 4.
CostChangeCounters CountDeviceCostStates() {
  CostChangeCounters c;
  for (const DeviceCostItem& r : DeviceCostDialog().rows) {
    ++c.total;
    if (r.status == kCostErroneous) ++c.erroneous;
    if (r.status == kCostNotLoaded) ++c.notLoaded;
    if (r.status != kCostLoaded || !DeviceCostItemFilter(r)) continue;
    if (IsConstructionState(r.current)) ++c.current[r.current];
    if (r.pending != r.current) {
      ++c.changed;
      if (IsConstructionState(r.pending)) ++c.changedTo[r.pending];
    }
  }
  return c;
}

// Each changed listed row: its work record read, byte 40 set, the record written alone. A row
// whose read or write fails keeps its pending state, and the status line names the first such
// device beside the count written, so that a partial apply never reads as a complete one.
int ApplyDeviceCostCodes(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  int written = 0, failed = 0;
  std::string firstFailure;
  bool stopped = false;
  for (DeviceCostItem& r : s.rows) {
    // Rows hidden by the filter are passed over even if their pending state differs. They keep
    // that state, and as the counting uses the same filter, the question shown beforehand covers
    // exactly the rows tried here.
    if (!DeviceCostItemFilter(r)) continue;
    // ESC stops between two records. What was written before stays written, and the message set
    // here is kept because the closing status is skipped.
    if (PollEscapeKey(dialog)) {
      SetCostStatus(dialog, CostText(648, "Megszak\xedtva!").c_str());
      stopped = true;
      break;
    }
    if (!Changed(r)) continue;
    // The record is read again so that one byte is changed in its present contents; the row itself
    // holds only extracts and could not rebuild it.
    bool ok = ReadDeviceWorkRecord(Unit(), r.device, 0, 0) >= 0;
    if (ok) {
      DeviceWorkRecord& w = common::CurrentDevice();
      w.flags[3] = r.pending;
      char status[64];
      snprintf(status, sizeof status, "-%.*s", static_cast<int>(sizeof w.designation), w.designation);
      SetCostStatus(dialog, status);
      ok = WriteDeviceWorkRecord(Unit(), r.device, 1, 0, 0) >= 0;
    }
    if (ok) {
      // Making the states equal takes the row out of later applies, while a failed row still
      // differs and is tried again next time.
      r.current = r.pending;
      ++written;
    } else if (failed++ == 0) {
      firstFailure = r.designation;
    }
  }
  if (!stopped) SetCostStatus(dialog, CostApplyStatus(written, failed, firstFailure).c_str());
  SetCursor(cursor);
  return written;
}

// ---- The dialog ----

namespace {

int RowCount() { return static_cast<int>(DeviceCostDialog().rows.size()); }
// Hands out a pointer into the row, so the shared dialog code can set the pending state without
// knowing the row type. It is valid only until the rows are replaced or cleared.
CostRowStates RowStates(int index) {
  DeviceCostItem& r = DeviceCostDialog().rows[index];
  return {r.status, r.current, &r.pending};
}
bool RowListed(int index) { return DeviceCostItemFilter(DeviceCostDialog().rows[index]); }
// The shared dialog code reaches the rows through these three functions by index into s.rows, not
// by position in the filtered list.
const CostRowsView kView = {RowCount, RowStates, RowListed};

void UpdateButtons(HWND dialog) { UpdateCostButtons(dialog, DeviceCostWindow(), kView); }

void FillRows(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  if (!DeviceCostWindow().list) return;
  ListView_DeleteAllItems(DeviceCostWindow().list);
  ListControlDesc& d = MainDesc();
  d.item_count = 0;
  d.current_item = -1;
  // Each list item carries its index in s.rows as item data. Positions and indexes differ once
  // rows are filtered out: if row 0 is hidden, item 0 carries 1, and DrawRow looks the row up by
  // that value.
  for (size_t i = 0; i < s.rows.size(); ++i)
    if (DeviceCostItemFilter(s.rows[i])) ListControlAppendItem(DeviceCostWindow().list, &d, static_cast<LPARAM>(i));
  if (d.item_count > 0) {
    d.current_item = 0;
    ListControlSetSingleSelection(DeviceCostWindow().list, &d, 0, 1);
  }
  ListControlShowSelected(DeviceCostWindow().list, &d);
  UpdateButtons(dialog);
}

void ShowScopeControls(HWND dialog) {
  const int scope = CostCodes().now.deviceScope;
  // The radio buttons follow the scope value: scope 0 checks 32104, scope 1 checks 32105 and scope
  // 2 checks 32106. Command turns the id back into the scope in the same way.
  CheckRadioButton(dialog, 32104, 32106, 32104 + scope);
  const bool groups = common::Devices().codeCount > 0;
  EnableWindow(GetDlgItem(dialog, 10405), scope == 1);
  EnableWindow(GetDlgItem(dialog, 10402), scope == 1 && groups);
  EnableWindow(GetDlgItem(dialog, 10207), scope == 2);
  EnableWindow(GetDlgItem(dialog, 10201), scope == 2 && common::PlanData().placeCount > 0);
}

// The groups of the index, the last whose code is the remembered one selected (else the first).
void FillGroups(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  HWND list = InitListControlColumns(dialog, Resources(), &GroupDesc(), kUserList);
  const common::DeviceModelState& m = common::Devices();
  // Selects the first group unless a code matches, and -1 when the index is empty. The scope below
  // is set from the same choice, so the list and the filter agree from the start.
  int select = m.codeCount > 0 ? 0 : -1;
  for (int i = 0; i < m.codeCount; ++i)
    if (strncmp(m.codes[i].code, s.scope.groupCode, 3) == 0) select = i;
  if (list) ListControlResetItems(list, &GroupDesc(), m.codeCount, select);
  s.scope.groupRow = select;
  s.scope.groupElement = select >= 0 ? m.codes[select].groupElement : 0;
  if (select >= 0) Copy(s.scope.groupCode, sizeof s.scope.groupCode, m.codes[select].code, 4);
}

// Gives the positions in the place table whose place number is set. Filling, drawing and choosing
// all rebuild this list, so a row number means the same place in each as long as the table does
// not change.
std::vector<int> PlaceIds() {
  std::vector<int> ids;
  const common::PlanDataState& p = common::PlanData();
  for (int i = 0; i < p.placeCount; ++i)
    if (p.places[i].place_number > 0) ids.push_back(i);
  return ids;
}

void FillPlaces(HWND dialog) {
  HWND list = InitListControlColumns(dialog, Resources(), &PlaceDesc(), kUserList);
  const std::vector<int> ids = PlaceIds();
  int select = -1;
  // The selection is passed on as a position in the place table, not as a row of the list; it
  // stays -1 if the remembered place is not in the table.
  for (int id : ids)
    if (common::PlanData().places[id].place_number == DeviceCostDialog().scope.placeA) select = id;
  if (list) ListControlResetItemsSelectId(list, &PlaceDesc(), ids.data(), static_cast<int>(ids.size()), select);
}

void Apply(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  // Counted immediately before the question so that the box describes the pending states as they
  // are now. Nothing is written unless the user confirms.
  s.counters = CountDeviceCostStates();
  if (!ConfirmCostApply(dialog, s.counters, 638, 212)) return;
  ApplyDeviceCostCodes(dialog);
  // A redraw is enough here, because the rows themselves were updated by the apply and the list
  // items only refer to them.
  if (DeviceCostWindow().list) InvalidateRect(DeviceCostWindow().list, nullptr, FALSE);
  UpdateButtons(dialog);
}

void Close(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  // The group code and the place outlive the dialog: InitDialog reads both back the next time.
  Copy(RememberedDeviceCostCode(), 4, s.scope.groupCode, 4);
  if (PlanStateRecord* plan = PlanState()) plan->place_number = static_cast<int16_t>(s.scope.placeA);
  SaveCostCodeSettings();
  EndDialog(dialog, 1);
}

// The row painter: background and text colours by the row's kind, then the columns in their
// current widths.
void DrawRow(const DRAWITEMSTRUCT* item) {
  DeviceCostDialogState& s = DeviceCostDialog();
  ListControlDesc& d = MainDesc();
  // The user can change the column widths, so they are fetched on each draw before the cells are
  // worked out from them.
  ReadListColumnWidths(item, &d);
  HDC dc = item->hDC;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const RowTexts& t = Texts();
  // Item data outside the table, or an empty list, gives no row; the item is then drawn with the
  // "no data" text.
  const DeviceCostItem* r = static_cast<int>(item->itemData) >= 0 && item->itemData < s.rows.size() && d.item_count > 0
                                ? &s.rows[item->itemData]
                                : nullptr;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = 0x000000;
  if (!r || r->status != kCostLoaded) back = 0xC0C0C0, text = 0x0000FF;
  else back = CostRowBackground(CostCodes().now, r->current);
  // Selection wins over focus, and focus over the colours chosen above, so a row both selected and
  // focused appears white on dark blue.
  if (selected) back = 0x7F0000, text = 0xFFFFFF;
  else if (focused) back = 0x7F7F7F, text = 0x000000;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  RECT row = item->rcItem;
  auto across = [&](const std::string& what) {
    // DrawTextEllipsis is given a buffer and its size, so the text is first copied into a local
    // one; longer texts are cut to 255 characters.
    char buffer[256];
    snprintf(buffer, sizeof buffer, "%s", what.c_str());
    RECT cell = row;
    cell.left += 2;
    DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  if (!r) return across(t.empty);
  if (r->status == kCostNotLoaded) return across(t.notLoaded);
  RECT cells[17];
  int x = row.left;
  for (int i = 0; i < 17; ++i) {
    // Each cell starts where the last one ended: widths 66, 78 and 48 give left edges 0, 66 and
    // 144 from the row's left.
    cells[i] = {x, row.top, x + d.current_widths[i], row.bottom};
    x += d.current_widths[i];
  }
  // An erroneous row gets no state cells, as its states were never read, but its placeholder texts
  // are still drawn below.
  if (r->status == kCostLoaded)
    DrawCostStateCells(dc, DeviceCostWindow().icons, DeviceCostWindow().iconHeight, cells[0], cells[1], r->current, r->pending, selected, true, text);
  auto cell = [&](int column, const char* what) {
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%s", what);
    RECT c = cells[column];
    c.left += 2;
    // The margin of 2 uses up very narrow columns: a width of 2 or less draws nothing, a width of
    // 3 leaves one pixel.
    if (c.right > c.left)
      DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &c, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  cell(2, r->fieldText);
  cell(3, r->placeText);
  cell(4, r->designation);
  cell(5, r->masterType);
  cell(6, r->typeText);
  cell(7, r->status == kCostErroneous ? t.erroneous.c_str() : r->deviceText);
  if (r->status == kCostLoaded) {
    ManufacturerRef maker{};
    memcpy(&maker, r->maker, sizeof r->maker);
    maker.reserved_32 = r->makerKind;
    char name[64] = {0};
    GetManufacturerNameText(maker, r->typeElement, name, sizeof name);
    cell(8, name);
  }
  for (int i = 0; i < 3; ++i) {
    // Pair i fills columns 9 + 2i and 10 + 2i, so pair 1 goes to 11 and 12. A value is drawn only
    // beside a shown name; with no name the whole pair is left blank.
    if (!Shown(r->attributeNames[i])) continue;
    cell(9 + 2 * i, r->attributeNames[i]);
    if (Shown(r->nominalValues[i])) cell(10 + 2 * i, (std::string("=") + r->nominalValues[i]).c_str());
  }
  if (r->cableable) cell(15, t.cableable.c_str());
  if (r->terminalType) cell(16, t.terminal.c_str());
}

BOOL InitDialog(HWND dialog) {
  // The settings come first, since the layout, the scope and the state switches below are all set
  // from them.
  LoadCostCodeSettings();
  DeviceCostDialogState& s = DeviceCostDialog();
  // The order matches the one OpenDeviceCostCodeDialog uses for the descriptors: main list,
  // groups, places.
  const int32_t* const widths[3] = {MainDesc().saved_widths, GroupDesc().saved_widths, PlaceDesc().saved_widths};
  TakeCostDialogDefaults(dialog, DeviceCostWindow().defaults, widths);
  InsertCostDefaultSizeItem(dialog);
  LayoutCostCodeDialog(dialog, CostCodes().now.places[kCostDevices]);
  // The group index must be read before FillGroups and ShowScopeControls, which both take the
  // number of codes from the model.
  ReadGroupIndexTable(Unit());
  BuildSzerhelyIndex();
  const PlanStateRecord* plan = PlanState();
  // Falls back to place 1 when there is no plan state or it holds no place.
  s.scope.placeA = plan && plan->place_number > 0 ? plan->place_number : 1;
  Copy(s.scope.groupCode, sizeof s.scope.groupCode, RememberedDeviceCostCode(), 4);
  FillPlaces(dialog);
  FillGroups(dialog);
  ShowScopeControls(dialog);
  ShowCostStateSwitches(dialog, CostCodes().now);
  FillCostStateChoice(dialog, CostCodes().now.chosen);
  DeviceCostWindow().list = InitListControlColumns(dialog, Resources(), &MainDesc(), kUserList);
  // The list starts empty on purpose of the load order: the devices are read at the first draw
  // request for control 1651, not here.
  MainDesc().item_count = 0;
  MainDesc().current_item = -1;
  if (DeviceCostWindow().list) ListControlShowSelected(DeviceCostWindow().list, &MainDesc());
  InitCostTooltips(dialog, DeviceCostWindow());
  UpdateButtons(dialog);
  DeviceCostWindow().placed = true;
  return TRUE;
}

BOOL Command(HWND dialog, int id, int code) {
  switch (id) {
    case 1: Apply(dialog); return TRUE;
    case 2: Close(dialog); return TRUE;
    case 32104:
    case 32105:
    case 32106:
      CostCodes().now.deviceScope = id - 32104;
      ShowScopeControls(dialog);
      FillRows(dialog);
      return TRUE;
    default: return CostCommonCommand(dialog, id, code, DeviceCostWindow(), kView, FillRows);
  }
}

// A choice in a scope list: a group (scope 1) or a place (scope 2); the same choice again changes
// nothing, a row outside the table beeps.
void ScopeChoice(HWND dialog, int control, int item) {
  DeviceCostDialogState& s = DeviceCostDialog();
  const int scope = CostCodes().now.deviceScope;
  if (control == 10402 && scope == 1) {
    const common::DeviceModelState& m = common::Devices();
    if (item < 0 || item >= m.codeCount) return (void)MessageBeep(MB_OK);
    // Choosing the same group again returns early and spares a refill, which would throw the
    // selection in the main list back to the first row.
    if (item == s.scope.groupRow) return;
    s.scope.groupRow = item;
    s.scope.groupElement = m.codes[item].groupElement;
    Copy(s.scope.groupCode, sizeof s.scope.groupCode, m.codes[item].code, 4);
    FillRows(dialog);
  } else if (control == 10201 && scope == 2) {
    // The item data is a position in the list from PlaceIds, which in turn gives the table index:
    // with ids 0, 2 and 5, row 1 stands for places[2].
    const LPARAM row = CostListItemData(GetDlgItem(dialog, 10201), item);
    const std::vector<int> ids = PlaceIds();
    if (row < 0 || row >= static_cast<LPARAM>(ids.size())) return (void)MessageBeep(MB_OK);
    const int place = common::PlanData().places[ids[row]].place_number;
    if (place == s.scope.placeA) return;
    s.scope.placeA = place;
    FillRows(dialog);
  }
}

BOOL Notify(HWND dialog, const NMHDR* h) {
  // The shared handler goes first; what follows concerns the two scope lists, which it leaves
  // alone.
  if (CostListNotify(dialog, h, DeviceCostWindow(), kView)) return TRUE;
  if (h->idFrom == 10402 && h->code == LVN_GETDISPINFOA) {
    // The group list's rows show the group codes of the index.
    NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(h));
    const common::DeviceModelState& m = common::Devices();
    const int row = static_cast<int>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0) {
      info->item.pszText[0] = 0;
      if (row >= 0 && row < m.codeCount) Copy(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), m.codes[row].code, 4);
    }
    return TRUE;
  }
  if ((h->idFrom == 10402 || h->idFrom == 10201) && h->code == LVN_ITEMCHANGED) {
    const NMLISTVIEW* v = reinterpret_cast<const NMLISTVIEW*>(h);
    // Reacts only when an item turns from unselected to selected. Moving the selection also
    // reports the item that lost it, which must not count as a choice.
    if ((v->uChanged & LVIF_STATE) && (v->uNewState & LVIS_SELECTED) && !(v->uOldState & LVIS_SELECTED))
      ScopeChoice(dialog, static_cast<int>(h->idFrom), v->iItem);
    return TRUE;
  }
  return FALSE;
}

BOOL DrawItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  DeviceCostDialogState& s = DeviceCostDialog();
  if (item->CtlID == 1651) {
    if (!s.loaded) {
      // Set before the load, not after, so that a draw request arriving while the devices are
      // being read goes to DrawRow and cannot start a second load.
      s.loaded = true;
      if (LoadDeviceCostItems(dialog) != 0) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      // This request itself draws nothing from the rows; refilling the list replaces its items,
      // and those are then drawn by requests of their own.
      FillRows(dialog);
      return TRUE;
    }
    DrawRow(item);
    return TRUE;
  }
  if (item->CtlID == 10402) {
    DrawListControlItem(item, GetDlgItem(dialog, 10402), &GroupDesc(), CostCodes().now.deviceScope == 1);
    return TRUE;
  }
  if (item->CtlID == 10201) {
    const std::vector<int> ids = PlaceIds();
    const common::PlanDataState& p = common::PlanData();
    DrawPlaceFieldListItem(item, &PlaceDesc(), p.places, ids.data(), static_cast<int>(ids.size()), nullptr,
                           CostCodes().now.deviceScope == 2 ? kPlaceListColoured : kPlaceListPlain);
    return TRUE;
  }
  // A negative result means the control is not one of the colour buttons, and the message is left
  // unhandled.
  const int state = CostSwitchState(static_cast<int>(item->CtlID), 32300);
  if (state >= 0) {
    DrawCostColourButton(item, static_cast<COLORREF>(CostCodes().now.colour[state]), DeviceCostWindow().colourOpen);
    return TRUE;
  }
  return FALSE;
}

void Destroy(HWND dialog) {
  DeviceCostDialogState& s = DeviceCostDialog();
  CloseCostDialogWindow(dialog, DeviceCostWindow());
  s.rows.clear();
  // clear alone would keep the memory reserved, and the static state lives on after the dialog is
  // gone.
  s.rows.shrink_to_fit();
  s.loaded = false;
}

}  // namespace

INT_PTR CALLBACK DeviceCostCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return InitDialog(dialog);
    case WM_COMMAND: return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY: return Notify(dialog, reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM: return DrawItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_DESTROY: Destroy(dialog); return FALSE;
    default: return CostCommonMessage(dialog, message, wParam, lParam, DeviceCostWindow());
  }
}

void OpenDeviceCostCodeDialog() {
  // Starts from a blank state, so rows, counters and scope from the last run cannot show through;
  // InitDialog fills in the remembered scope afterwards.
  DeviceCostDialog() = DeviceCostDialogState();
  CostDialogWindow& w = DeviceCostWindow();
  w.helpTopic = 211;
  w.descs[0] = &MainDesc();
  w.descs[1] = &GroupDesc();
  w.descs[2] = &PlaceDesc();
  w.kind = kCostDevices;
  RunCostDialog(13763, "AparatKoltsegKodDlgBox", DeviceCostCodeDlgProc, w);
}

}  // namespace schemora
