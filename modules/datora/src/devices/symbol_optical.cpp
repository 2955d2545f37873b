/*
 * Edits the fibre, connector and Rx/Tx marks of the structure editor's items, through rules that
 * need no window and a modal list dialog built on them. EditDeviceOpticalData copies the shared
 * item list, publishes its OpticalRun through Run() and opens the dialog; the handlers then reach
 * the live list through that pointer. Each edit goes straight into the live list, usually for the
 * rows Selected() returns, and Refresh redraws and sets the buttons. The copy serves the change
 * highlight, the OK button and the restore after Cancel. Settings() outlives a run and holds the
 * draw option and window place between runs.
 */
#include "devices/symbol_optical.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/masterdata/element_records.h"
#include "common/project/designation_tools.h"
#include "devices/box_optical.h"
#include "devices/device_lists.h"
#include "devices/symbol_structure_dialogs.h"
#include "editors/editor_pattern.h"
#include "editors/optical_pickers.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kListControl = 1650;
constexpr int kFibreButton = 2101, kConnectorButton = 2102, kMarkButton = 1516, kClearButton = 1513;
constexpr int kHelpButton = 2082;
constexpr int kHelpTopic = 135;
constexpr int kColumns = 8;
constexpr int kMarkColumn = 4, kPictureColumn = 7;
// A row holds eight text lines: 8 * 14 = 112 pixels, plus the 2 pixels of the grey line under it,
// gives 114. A change of one value needs the others to follow, as well as the line limit in
// ToggleMarkAtLine and the division in DoubleClicked.
constexpr int kRowHeight = 114, kLineHeight = 14, kMarkLines = 8;
constexpr char kPlaceSection[] = "OpticalSymbol";
constexpr char kDrawSection[] = "SymbolPart";
const char* const kPlaceKeys[4] = {"Point.X", "Point.Y", "Size.X", "Size.Y"};

// The stored count is clamped before it bounds a loop or an index, so a value out of range cannot
// lead past the items array; Points does the same for the 16 points of an item.
int Count(const DeviceConnectPointList& list) { return std::clamp<int>(list.count, 0, DEVICE_CONNECT_POINTS_MAX); }
int Points(const DeviceConnectPoint& item) { return std::clamp<int>(item.pointCount, 0, 16); }

// The item keeps the fibre as raw bytes, so they are copied into the typed description instead of
// being read through a cast pointer. The result is a copy: changing it does not change the item.
OpticalFiberDescription FibreOf(const DeviceConnectPoint& item) {
  OpticalFiberDescription fibre;
  memcpy(&fibre, item.optical.fibre, sizeof fibre);
  return fibre;
}

OpticalJackDescription ConnectorOf(const DeviceConnectPoint& item) {
  OpticalJackDescription jack;
  memcpy(&jack, item.optical.connector, sizeof jack);
  return jack;
}

// Calls f for each row number that lies inside the list and skips the others without a message. A
// row given twice is visited twice, which would turn its marks back and forth, so callers that
// toggle must pass distinct rows.
template <typename F>
void ForRows(DeviceConnectPointList& list, const std::vector<int>& rows, F f) {
  for (int r : rows)
    if (r >= 0 && r < Count(list)) f(list.items[r]);
}

// Turns a stored mark: 0 becomes 1 (Rx), 1 becomes 2 (Tx) and 2 becomes 1. Once a mark is set,
// turning never brings it back to 0; only clearing does.
int Turned(int mark) { return mark == 1 ? 2 : 1; }

}  // namespace

// Decided from the fibre code and the low 16 bits of the wave value together, by the optical
// library. The other rules ask this before they use the marks, since marks have a meaning only on
// a fibre item.
bool ItemIsFibre(const DeviceConnectPoint& item) {
  const OpticalFiberDescription fibre = FibreOf(item);
  return IsOpticalFiber(fibre.fibre_code, fibre.wave & 0xffff) != 0;
}

bool ItemHasConnector(const DeviceConnectPoint& item) { return IsOpticalJack(ConnectorOf(item).jack_code) != 0; }

int PointNameMark(const DeviceConnectPoint& item, int point) {
  if (point < 0 || point >= 16) return 0;
  char name[10] = {0}, code[3] = {0};
  // The stored name may fill all 8 bytes without a terminator; the zeroed 10-byte buffer supplies
  // one for the classification.
  memcpy(name, item.points[point].name, 8);
  return ClassifyRxTxPort(0, name, code);
}

std::string PointMarkText(const DeviceConnectPoint& item, int point) {
  if (!ItemIsFibre(item)) return "-";
  const int byName = PointNameMark(item, point);
  const int mark = byName ? byName : point >= 0 && point < 16 ? item.optical.marks[point] : 0;
  return mark == 1 ? "Rx" : mark == 2 ? "Tx" : "??";
}

void SetItemsFibreData(DeviceConnectPointList& list, const std::vector<int>& rows, const uint8_t* fibre14) {
  ForRows(list, rows, [&](DeviceConnectPoint& item) {
    memcpy(item.optical.fibre, fibre14, sizeof item.optical.fibre);
    // Tested after the copy, so it is the new fibre that decides. Picking another real fibre keeps
    // the marks already set; only a value that is no fibre drops them.
    if (!ItemIsFibre(item)) memset(item.optical.marks, 0, sizeof item.optical.marks);
  });
}

void SetItemsConnectorData(DeviceConnectPointList& list, const std::vector<int>& rows, const uint8_t* connector12) {
  ForRows(list, rows, [&](DeviceConnectPoint& item) {
    memcpy(item.optical.connector, connector12, sizeof item.optical.connector);
  });
}

// For a fibre row with the stored marks 0, 1, 2 and no point marked by its name, the marks become
// 1, 2, 1 and the row adds 3 to the result. Points are turned one by one, so a mixed row stays
// mixed and is not brought to one common value.
int ToggleItemsRxTx(DeviceConnectPointList& list, const std::vector<int>& rows) {
  int turned = 0;
  ForRows(list, rows, [&](DeviceConnectPoint& item) {
    if (!ItemIsFibre(item)) {
      memset(item.optical.marks, 0, sizeof item.optical.marks);
      return;
    }
    for (int k = 0; k < Points(item); ++k) {
      // A point marked by its name is passed over and not counted; its stored mark would not be
      // shown anyway.
      if (PointNameMark(item, k)) continue;
      item.optical.marks[k] = Turned(item.optical.marks[k]);
      ++turned;
    }
  });
  return turned;
}

void ClearItemsOpticalData(DeviceConnectPointList& list, const std::vector<int>& rows) {
  ForRows(list, rows, [&](DeviceConnectPoint& item) {
    // The test has to come before the fibre is zeroed, as it reads those same bytes. Fibre and
    // marks go together, so no marks remain behind on an item that has just lost its fibre.
    if (ItemIsFibre(item)) {
      memset(item.optical.fibre, 0, sizeof item.optical.fibre);
      memset(item.optical.marks, 0, sizeof item.optical.marks);
    }
    if (ItemHasConnector(item)) memset(item.optical.connector, 0, sizeof item.optical.connector);
  });
}

int ToggleMarkAtLine(DeviceConnectPoint& item, int line) {
  // An item that is no fibre shows a single "-" and has no point lines, so the clicked line is
  // ignored here and whatever marks are left are wiped.
  if (!ItemIsFibre(item)) {
    bool had = false;
    for (int32_t m : item.optical.marks) had = had || m != 0;
    memset(item.optical.marks, 0, sizeof item.optical.marks);
    return had ? 1 : 0;
  }
  // Only lines that are drawn can be hit: the row shows at most eight points. The further points
  // of a larger item can be turned through ToggleItemsRxTx, which has no such limit.
  if (line < 0 || line >= 8 || line >= Points(item)) return 0;
  if (PointNameMark(item, line)) return -1;
  item.optical.marks[line] = Turned(item.optical.marks[line]);
  return 1;
}

// ---- The dialog ----

namespace {

// The state of one dialog run. It lives on the stack of EditDeviceOpticalData, while the full copy
// of the list is held on the heap because of its size. Index i means the same item in list, copy
// and names, which holds as long as nothing here adds, removes or reorders items.
struct OpticalRun {
  DeviceConnectPointList* list = nullptr;
  std::unique_ptr<DeviceConnectPointList> copy{new DeviceConnectPointList()};
  int current = 0;
  HWND view = nullptr;
  // Set while a picker dialog is open, so that PickSource refuses to start a second one on top of
  // it.
  bool picking = false;
  std::vector<DeviceItemSymbolNames> names;  // per item
  RECT created = {0, 0, 0, 0};               // the window's place before the saved one was applied
  bool placing = false;                      // moves of the set-up are not the user's
};

// The settings of the module run: the draw option ([SymbolPart] "Draw") and the window's place
// ([OpticalSymbol]), each read once and written back when changed.
struct OpticalSettings {
  bool drawRead = false;
  int32_t draw = 0, drawStored = 0;
  bool placeRead = false;
  int32_t place[4] = {kUnsetWindowPosition, kUnsetWindowPosition, kUnsetWindowPosition, kUnsetWindowPosition};
  // The values as User.ini is known to hold them. They are passed to the writer together with the
  // current ones and brought level after each write.
  int32_t stored[4] = {kUnsetWindowPosition, kUnsetWindowPosition, kUnsetWindowPosition, kUnsetWindowPosition};
};
OpticalSettings& Settings() {
  static OpticalSettings settings;
  return settings;
}
// Null except while the dialog of EditDeviceOpticalData runs. Most helpers dereference it
// unchecked, so they may be called only from within the dialog procedure, which returns early on
// null.
OpticalRun*& Run() {
  static OpticalRun* run = nullptr;
  return run;
}

// One description shared by all runs, and not constant: the list helpers write the current column
// widths into it, and ColumnCell takes the drawing positions from there.
ListControlDesc& Desc() {
  static ListControlDesc desc = {"SymbolOpticalList", 0, kColumns, 0, -1, 20714, kListControl,
                                 {0, 0, 0, 0, 0, 0, 0, 0},
                                 {90, 200, 90, 90, 40, 90, 90, 130},
                                 {90, 200, 90, 90, 40, 90, 90, 130}};
  return desc;
}

std::string CellText(int row, int column) {
  OpticalRun* r = Run();
  if (!r || row < 0 || row >= Count(*r->list)) return "";
  const DeviceConnectPoint& item = r->list->items[row];
  char nature[80] = {0}, size[80] = {0}, wave[80] = {0}, type[80] = {0}, jackNature[80] = {0};
  const bool fibre = GetOpticalFiberText(FibreOf(item), nature, sizeof nature, size, sizeof size, wave, sizeof wave) != 0;
  GetOpticalJackTypeText(ConnectorOf(item), type, sizeof type, jackNature, sizeof jackNature);
  std::string marks;
  switch (column) {
    case 0: return std::string(item.name, strnlen(item.name, 35));
    case 1: return std::string(item.text, strnlen(item.text, 31));
    case 2: return fibre ? std::string(nature) + " " + size + " \xb5m" : std::string();
    case 3: return fibre ? std::string(wave) + " nm" : std::string();
    case 4:
      if (!ItemIsFibre(item)) return "-";
      for (int k = 0; k < Points(item); ++k) marks += (k ? "," : "") + PointMarkText(item, k);
      return marks;
    case 5: return type;
    case 6: return jackNature;
    default: return "";
  }
}

// Starting the search at -1 makes the list view return the first selected row, and each answer is
// the start of the next search, so the rows come in ascending order without duplicates. With
// nothing selected the current row stands in; if that is invalid too, the result is empty and the
// edits do nothing.
std::vector<int> Selected() {
  std::vector<int> rows;
  OpticalRun* r = Run();
  if (!r) return rows;
  if (r->view)
    for (int row = -1;
         (row = static_cast<int>(SendMessageA(r->view, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED))) >= 0;)
      if (row < Count(*r->list)) rows.push_back(row);
  if (rows.empty() && r->current >= 0 && r->current < Count(*r->list)) rows.push_back(r->current);
  return rows;
}

bool Differs() {
  const OpticalRun& r = *Run();
  // Compares the whole records of the items in use, so the answer follows the content and not the
  // number of edits. A mark turned from 1 to 2 and back to 1 counts as unchanged; one that began
  // at 0 can only become equal again by clearing.
  return memcmp(r.copy->items, r.list->items, sizeof(DeviceConnectPoint) * static_cast<size_t>(Count(*r.list))) != 0;
}

// To be called after every edit and every change of the current row: it brings the buttons in line
// with the permission, the current row and Differs(), and repaints the visible rows so that
// highlights appear or vanish.
void Refresh(HWND dialog) {
  const OpticalRun& r = *Run();
  const bool edit = DeviceEditPermission();
  const bool valid = r.current >= 0 && r.current < Count(*r.list);
  Enable(dialog, kFibreButton, edit && Count(*r.list) > 0 && valid);
  Enable(dialog, kConnectorButton, edit && Count(*r.list) > 0 && valid);
  Enable(dialog, kMarkButton, edit && Count(*r.list) > 0);
  Enable(dialog, kClearButton, edit && Count(*r.list) > 0);
  Enable(dialog, IDOK, edit && Count(*r.list) > 0 && Differs());
  if (r.view) RedrawListVisibleItems(r.view);
}

// The item a picker is preset from (the current row, else the first): -1 with a beep without the
// edit permission or while a picker runs, -1 for an empty list.
int PickSource() {
  OpticalRun& r = *Run();
  // Checked here although the buttons are disabled without the permission, because double clicks
  // and menu commands reach the pickers without passing through a button.
  if (!DeviceEditPermission() || r.picking) {
    MessageBeep(0);
    return -1;
  }
  if (Count(*r.list) == 0) return -1;
  return r.current >= 0 && r.current < Count(*r.list) ? r.current : 0;
}

void PickFibre(HWND dialog) {
  OpticalRun& r = *Run();
  const int from = PickSource();
  if (from < 0) return;
  // The picker works on a local copy preset from one row, so cancelling it leaves the list
  // untouched. On success the complete 14 bytes go to every selected row, replacing fibres that
  // differed from the preset.
  uint8_t fibre[14];
  memcpy(fibre, r.list->items[from].optical.fibre, sizeof fibre);
  r.picking = true;
  // Keeps the button drawn as pressed while its picker is open, also when the picker was started
  // from the menu or by a double click.
  SendDlgItemMessageA(dialog, kFibreButton, BM_SETSTATE, TRUE, 0);
  const int changed = PickOpticalFiber(dialog, reinterpret_cast<int16_t*>(fibre));
  SendDlgItemMessageA(dialog, kFibreButton, BM_SETSTATE, FALSE, 0);
  r.picking = false;
  if (changed) SetItemsFibreData(*r.list, Selected(), fibre);
  Refresh(dialog);
}

// Follows the same course as PickFibre with the 12 connector bytes; the marks are not touched,
// since they belong to the fibre.
void PickConnector(HWND dialog) {
  OpticalRun& r = *Run();
  const int from = PickSource();
  if (from < 0) return;
  uint8_t connector[12];
  memcpy(connector, r.list->items[from].optical.connector, sizeof connector);
  r.picking = true;
  SendDlgItemMessageA(dialog, kConnectorButton, BM_SETSTATE, TRUE, 0);
  const bool changed =
      SetTerminalOpticalNature(dialog, GetDlgItem(dialog, kConnectorButton), reinterpret_cast<int16_t*>(connector)) != 0;
  SendDlgItemMessageA(dialog, kConnectorButton, BM_SETSTATE, FALSE, 0);
  r.picking = false;
  if (changed) SetItemsConnectorData(*r.list, Selected(), connector);
  Refresh(dialog);
}

// Handed to ListControlNotify as the selection callback. The row is stored as it comes; Refresh
// and the users of current check its range themselves.
void RowSelected(HWND dialog, LPARAM row) {
  Run()->current = static_cast<int>(row);
  Refresh(dialog);
}

// Reached from the clear button, from the menu and as a callback of the list control. The last way
// does not depend on the button being enabled, so the permission is tested here.
void ClearSelected(HWND dialog) {
  if (!DeviceEditPermission()) {
    MessageBeep(0);
    return;
  }
  ClearItemsOpticalData(*Run()->list, Selected());
  Refresh(dialog);
}

// The right button's menu at the cursor: the fibre and connector pickers (the double click their
// hint), the Rx/Tx marks while a selected fibre row has a point not marked by its name, and the
// clear (Delete) while a selected row has optical data; all greyed without the edit permission.
void ContextMenu(HWND dialog) {
  const OpticalRun& r = *Run();
  const bool edit = DeviceEditPermission();
  bool markable = false, clearable = false;
  // One suitable row in the selection is enough to enable an entry; the commands themselves pass
  // over the rows and points they do not apply to.
  for (int row : Selected()) {
    const DeviceConnectPoint& item = r.list->items[row];
    clearable = clearable || ItemIsFibre(item) || ItemHasConnector(item);
    if (ItemIsFibre(item))
      for (int k = 0; k < Points(item); ++k) markable = markable || !PointNameMark(item, k);
  }
  const std::string twice = HostDoubleClickHint("Dupla...");
  const std::string fibre = "Sz\xe1loptika tulajdons\xe1gok megad\xe1sa...\t" + twice;
  const std::string connector = "Optikai csatlakoz\xf3 tulajdons\xe1gok megad\xe1sa...\t" + twice;
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | (edit ? 0 : MF_GRAYED), kFibreButton, fibre.c_str());
  AppendMenuA(menu, MF_STRING | (edit ? 0 : MF_GRAYED), kConnectorButton, connector.c_str());
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (edit && markable ? 0 : MF_GRAYED), kMarkButton,
              "Ad\xf3/vev\xf5 tulajdons\xe1g (Rx/Tx) megad\xe1sa");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (edit && clearable ? 0 : MF_GRAYED), kClearButton,
              "Opikai tulajdons\xe1gok t\xf6rl\xe9se\t/Delete");
  POINT at = {0, 0};
  GetCursorPos(&at);
  // TPM_RETURNCMD makes the call return the chosen identifier, or 0 when the menu is dismissed.
  // The entries use the button identifiers, so the choice is sent on as WM_COMMAND and takes the
  // same path as a button press.
  const int command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
  if (command) SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

// A double click acts on the column under the cursor (with the edit permission only): the fibre
// columns pick the fibre, the connector columns the connector, the mark column turns the mark of
// the point on the clicked line of a fibre row (lines of 14 pixels from 1 below the row's top) or
// clears the marks of a row that is no fibre item.
void DoubleClicked(HWND dialog) {
  OpticalRun& r = *Run();
  if (!r.view || !DeviceEditPermission()) return;
  POINT at;
  const LVHITTESTINFO hit = ListHitAtCursor(r.view, &at);
  if (hit.iItem < 0 || hit.iItem >= Count(*r.list)) return;
  switch (hit.iSubItem) {
    case 2: case 3: PickFibre(dialog); return;
    case 5: case 6: PickConnector(dialog); return;
    case 4: {
      // LVM_GETITEMRECT expects the wanted kind of rectangle in the left field on entry and
      // overwrites the structure with the result.
      RECT row = {LVIR_BOUNDS, 0, 0, 0};
      SendMessageA(r.view, LVM_GETITEMRECT, static_cast<WPARAM>(hit.iItem), reinterpret_cast<LPARAM>(&row));
      const int offset = at.y - row.top - 1;
      const int line = offset < 0 ? -1 : offset / 14;
      if (ToggleMarkAtLine(r.list->items[hit.iItem], line) < 0) MessageBeep(0);
      Refresh(dialog);
      return;
    }
    default: return;
  }
}

// ---- The rows ----

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Adds up the current widths of the columns to the left. With widths 90, 200 and 90, column 2 runs
// from 290 to 380 pixels after the row's left edge. Negative widths count as 0, and the 2 pixels
// at the bottom stay free for the grey line.
RECT ColumnCell(const DRAWITEMSTRUCT* d, int column) {
  const ListControlDesc& desc = Desc();
  RECT cell = d->rcItem;
  cell.bottom -= 2;
  for (int c = 0; c < column; ++c) cell.left += desc.current_widths[c] > 0 ? desc.current_widths[c] : 0;
  const int width = desc.current_widths[column] > 0 ? desc.current_widths[column] : 0;
  cell.right = cell.left + width;
  return cell;
}

RECT LineRect(const RECT& cell, int line) {
  RECT r = {cell.left + 2, cell.top + 1 + line * kLineHeight, cell.right - 2, cell.top + 1 + (line + 1) * kLineHeight};
  return r;
}

void DrawLines(HDC dc, const RECT& cell, const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k) {
    RECT line = LineRect(cell, static_cast<int>(k));
    if (line.top >= cell.bottom) break;
    line.bottom = std::min(line.bottom, cell.bottom);
    DrawTextA(dc, lines[k].c_str(), -1, &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

std::vector<std::string> PointNameLines(const DeviceConnectPoint& item) {
  std::vector<std::string> lines;
  for (int k = 0; k < Points(item); ++k) {
    char text[40] = {0};
    AppendTerminalSign(text);
    // Appends at most 8 characters and then a terminator, so a name that fills its field is still
    // read correctly.
    strncat(text, item.points[k].name, 8);
    lines.push_back(text);
  }
  return lines;
}

std::vector<std::string> SymbolLines(const DeviceConnectPoint& item, const DeviceItemSymbolNames& names) {
  char number[24], frame[24];
  snprintf(number, sizeof number, "%i.", item.symbol_number);
  snprintf(frame, sizeof frame, "%i.", names.frameNumber);
  return {"Sz\xf6veg: " + std::string(item.text, strnlen(item.text, 31)),
          std::string("Szimb\xf3lum:") + (names.certified ? " [M]" : "") + " " + names.symbolName,
          std::string("Sz\xe1m: ") + number, "Keret: " + names.frameName, std::string("Keret sz\xe1m: ") + frame};
}

// The mark column of a fibre row: one line per point (as many as the row holds), a point marked
// by its name on the plain background, the others green when marked, red when not.
void DrawMarkLines(HDC dc, const RECT& cell, const DeviceConnectPoint& item, bool plain) {
  if (!ItemIsFibre(item)) {
    DrawLines(dc, cell, {"-"});
    return;
  }
  for (int k = 0; k < std::min(Points(item), kMarkLines); ++k) {
    RECT line = LineRect(cell, k);
    // With plain set no line gets its own colour, so the selection colour or the change highlight
    // of the cell stays visible behind the marks.
    if (!plain && !PointNameMark(item, k)) Fill(dc, line, item.optical.marks[k] ? RGB(200, 255, 200) : RGB(255, 210, 210));
    const std::string mark = PointMarkText(item, k);
    DrawTextA(dc, mark.c_str(), -1, &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  }
}

// One row of an item: dark blue with white text when selected, grey when focused, else white; a
// grey line under it; the optical values that differ from the dialog's start on a highlight.
void DrawOpticalListRow(const DRAWITEMSTRUCT* d) {
  OpticalRun& r = *Run();
  const int row = static_cast<int>(d->itemID);
  if (row < 0 || row >= Count(*r.list)) return;
  // The user may have dragged a column border since the last paint, so the widths are read before
  // the first ColumnCell of the row.
  ReadListColumnWidths(d, &Desc());
  const DeviceConnectPoint& item = r.list->items[row];
  const DeviceConnectPoint& was = r.copy->items[row];
  const bool selected = (d->itemState & ODS_SELECTED) != 0;
  const COLORREF back = selected ? RGB(0, 0, 127) : (d->itemState & ODS_FOCUS) ? RGB(167, 167, 167) : RGB(255, 255, 255);
  HDC dc = d->hDC;
  RECT body = d->rcItem;
  body.bottom -= 2;
  Fill(dc, body, back);
  RECT under = {d->rcItem.left, d->rcItem.bottom - 2, d->rcItem.right, d->rcItem.bottom};
  Fill(dc, under, RGB(164, 164, 164));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const bool fibreChanged = memcmp(item.optical.fibre, was.optical.fibre, sizeof item.optical.fibre) != 0;
  const bool connectorChanged = memcmp(item.optical.connector, was.optical.connector, sizeof item.optical.connector) != 0;
  const bool marksChanged = memcmp(item.optical.marks, was.optical.marks, sizeof item.optical.marks) != 0;
  const COLORREF highlight = RGB(255, 255, 160);
  // Returns the cell and paints its highlight on the way. A selected row gets none, since its
  // white text would be unreadable on the light yellow.
  auto cellOf = [&](int column, bool changed) {
    const RECT cell = ColumnCell(d, column);
    if (changed && !selected) Fill(dc, cell, highlight);
    return cell;
  };
  DrawLines(dc, cellOf(0, false), PointNameLines(item));
  const RECT symbol = cellOf(1, false);
  const DeviceItemSymbolNames names =
      row < static_cast<int>(r.names.size()) ? r.names[static_cast<size_t>(row)] : DeviceItemSymbolNames();
  if (item.symbol_number < 1) {
    SetTextColor(dc, RGB(255, 0, 0));
    DrawLines(dc, symbol, {"Nincs szimb\xf3lum megadva!"});
    SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  } else {
    DrawLines(dc, symbol, SymbolLines(item, names));
  }
  char nature[80] = {0}, size[80] = {0}, wave[80] = {0}, type[80] = {0}, jackNature[80] = {0};
  if (GetOpticalFiberText(FibreOf(item), nature, sizeof nature, size, sizeof size, wave, sizeof wave) != 0) {
    DrawLines(dc, cellOf(2, fibreChanged), {nature, std::string(size) + " \xb5m"});
    DrawLines(dc, cellOf(3, fibreChanged), {std::string(wave) + " nm"});
  } else {
    // Called only for the background: a fibre that was cleared has no text left, but the two cells
    // must still show that they changed.
    cellOf(2, fibreChanged);
    cellOf(3, fibreChanged);
  }
  DrawMarkLines(dc, cellOf(kMarkColumn, marksChanged), item, selected || marksChanged);
  GetOpticalJackTypeText(ConnectorOf(item), type, sizeof type, jackNature, sizeof jackNature);
  DrawLines(dc, cellOf(5, connectorChanged), {type});
  DrawLines(dc, cellOf(6, connectorChanged), {jackNature});
  RECT picture = ColumnCell(d, kPictureColumn);
  InflateRect(&picture, -2, -2);
  // After the border of 2 pixels is taken off, a column dragged very narrow leaves an empty or
  // inverted rectangle, and the picture is skipped.
  if (item.symbol_number > 0 && picture.right > picture.left && picture.bottom > picture.top)
    DrawDeviceItemPicture(dc, picture, RGB(255, 255, 255), item, Settings().draw != 0);
}

// ---- The window's place ----

void ReadPlaceOnce() {
  OpticalSettings& s = Settings();
  if (s.placeRead) return;
  // Set before reading, so later dialogs take the place remembered in memory;
  // ForgetOpticalDialogSettings resets it together with the values.
  s.placeRead = true;
  const int32_t limits[4] = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK),
                             GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  for (int i = 0; i < 4; ++i) {
    int32_t unset = kUnsetWindowPosition;
    ReadUserIniInt(kPlaceSection, kPlaceKeys[i], &s.place[i], &unset, kUnsetWindowPosition, limits[i]);
    s.stored[i] = s.place[i];
  }
}

// Keeps position and size, not the corners: a window from (100, 50) to (900, 650) is stored as
// 100, 50, 800, 600. Only memory is changed here; the file is written once, when the dialog is
// destroyed.
void RememberPlace(HWND dialog) {
  if (Run()->placing) return;
  RECT w{};
  if (!GetWindowRect(dialog, &w)) return;
  OpticalSettings& s = Settings();
  s.place[0] = w.left;
  s.place[1] = w.top;
  s.place[2] = w.right - w.left;
  s.place[3] = w.bottom - w.top;
}

void WritePlace() {
  OpticalSettings& s = Settings();
  for (int i = 0; i < 4; ++i) {
    WriteUserIniInt(kPlaceSection, kPlaceKeys[i], s.stored[i], s.place[i]);
    s.stored[i] = s.place[i];
  }
}

// The list over the client area; under it the two command buttons (at most 200 pixels each),
// Rx/Tx and the clear; at the bottom Help at the left, OK and Cancel at the right.
void Layout(HWND dialog) {
  const int commands[4] = {kFibreButton, kConnectorButton, kMarkButton, kClearButton};
  LayOutOpticalDialog(dialog, commands);
}

// The window back at its place of creation; the saved place forgotten.
void PutBackToDefaultPlace(HWND dialog) {
  OpticalRun& r = *Run();
  // The flag keeps the move from being remembered as the user's choice, but it also suppresses the
  // layout in WM_SIZE, hence the explicit Layout afterwards. The place stays unset unless the user
  // moves or sizes the window again before closing.
  r.placing = true;
  MoveWindow(dialog, r.created.left, r.created.top, r.created.right - r.created.left, r.created.bottom - r.created.top, TRUE);
  r.placing = false;
  Layout(dialog);
  OpticalSettings& s = Settings();
  for (int32_t& v : s.place) v = kUnsetWindowPosition;
}

// End, Home, numeric 0, F8 and F10 switch the draw option on; Insert, F2 and F5 turn it. True
// when the key was one of them (every row then redrawn).
bool DrawOptionKey(WORD key) {
  int32_t& draw = Settings().draw;
  switch (key) {
    case VK_END: case VK_HOME: case VK_NUMPAD0: case VK_F8: case VK_F10: draw = 1; break;
    case VK_INSERT: case VK_F2: case VK_F5: draw = draw ? 0 : 1; break;
    default: return false;
  }
  if (Run()->view) InvalidateRect(Run()->view, nullptr, TRUE);
  return true;
}

}  // namespace

INT_PTR CALLBACK SymbolOpticalDataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  OpticalRun* r = Run();
  if (!r) return 0;
  switch (message) {
    case WM_INITDIALOG: {
      r->placing = true;
      // Must be taken before the remembered place is applied, as this rectangle is what the
      // default-place command returns to.
      GetWindowRect(dialog, &r->created);
      ReadPlaceOnce();
      const OpticalSettings& s = Settings();
      PlaceDialogAtRememberedRect(dialog, s.place[0], s.place[1], s.place[2], s.place[3]);
      AddDefaultPlaceMenuItem(dialog);
      r->view = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
      // WM_SIZE did no layout while placing was set, so the controls are arranged once here, after
      // the list control has been set up.
      Layout(dialog);
      r->placing = false;
      if (r->view) {
        ListControlResetItems(r->view, &Desc(), Count(*r->list), r->current);
        ListControlShowSelected(r->view, &Desc());
      }
      Refresh(dialog);
      return 1;
    }
    // The owner-drawn list asks for its row height while it is being created, before
    // WM_INITDIALOG, so this answer must not depend on r->view. It is also why Run() has to be set
    // before the dialog is opened.
    case WM_MEASUREITEM:
      if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) m->itemHeight = kRowHeight;
      return 1;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!d || static_cast<int>(d->CtlID) != kListControl) return 0;
      DrawOpticalListRow(d);
      return 1;
    }
    case WM_MOVE:
      RememberPlace(dialog);
      return 0;
    case WM_SIZE:
      if (!r->placing) Layout(dialog);
      RememberPlace(dialog);
      return 0;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) != kDefaultPlaceCommand) return 0;
      PutBackToDefaultPlace(dialog);
      return 1;
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kHelpTopic);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm || static_cast<int>(nm->idFrom) != kListControl) return 0;
      // Display requests are answered first, then the drawing keys are taken out; only what
      // remains goes to the common list handling with its callbacks.
      if (AnswerListDisplayInfo(nm, CellText)) return 1;
      if (nm->code == LVN_KEYDOWN && DrawOptionKey(reinterpret_cast<const NMLVKEYDOWN*>(nm)->wVKey)) return 1;
      ListControlNotify(dialog, kListControl, nm, &Desc(), RowSelected, ClearSelected, nullptr, DoubleClicked, ContextMenu,
                        0);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kFibreButton: PickFibre(dialog); return 1;
        case kConnectorButton: PickConnector(dialog); return 1;
        case kMarkButton:
          if (!DeviceEditPermission()) MessageBeep(0);
          else ToggleItemsRxTx(*r->list, Selected());
          Refresh(dialog);
          return 1;
        case kClearButton: ClearSelected(dialog); return 1;
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kHelpTopic); return 1;
        // Nothing is stored here, because the edits are already in the live list. The result alone
        // tells EditDeviceOpticalData whether to keep them or put the copy back.
        case IDOK: EndDialog(dialog, IDOK); return 1;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return 1;
        default: return 0;
      }
    case WM_DESTROY:
      WritePlace();
      if (r->view) CloseListControl(&r->view, &Desc(), kUserListIni);
      // Cleared so that a late call during the teardown finds no list window to send messages to.
      r->view = nullptr;
      return 0;
    default:
      return 0;
  }
}

void ForgetOpticalDialogSettings() { Settings() = OpticalSettings(); }

int EditDeviceOpticalData(HWND editor, int current) {
  // Without the optical lists the function leaves before the list is copied or anything is
  // changed.
  if (!LoadOpticalDataBase(editor)) return 0;
  OpticalRun run;
  run.list = &common::DeviceConnectPoints();
  *run.copy = *run.list;
  run.current = current >= 0 && current < Count(*run.list) ? current : -1;
  // Read once for the whole run and kept by index, so painting a row needs no master-data access
  // for its symbol and frame names.
  for (int i = 0; i < Count(*run.list); ++i) run.names.push_back(ReadDeviceItemSymbolNames(run.list->items[i].symbol_number));
  OpticalSettings& s = Settings();
  if (!s.drawRead) {
    s.drawRead = true;
    int32_t off = 0;
    ReadUserIniInt(kDrawSection, "Draw", &s.draw, &off, 0, 1);
    s.drawStored = s.draw;
  }
  Run() = &run;
  const INT_PTR answer = DialogBoxParamA(Resources(), "SymbolOpticalDataSetBox", editor, SymbolOpticalDataDlgProc, 0);
  // The run object is about to go out of scope; the pointer must not outlive it.
  Run() = nullptr;
  // Written after Cancel as well: the draw option is a view setting and does not belong to the
  // edited data.
  WriteUserIniInt(kDrawSection, "Draw", s.drawStored, s.draw);
  s.drawStored = s.draw;
  // Any answer other than IDOK, including a dialog that could not be created, restores the
  // complete list from the copy.
  if (answer != IDOK) {
    *run.list = *run.copy;
    return 0;
  }
  return 1;
}

}  // namespace datora
