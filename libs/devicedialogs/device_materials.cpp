/*
 * Keeps a device's material rows as a working copy in one shared state and edits them through a
 * list and a row dialog. LoadMaterialRows copies the saved table in, and a command, key, menu
 * choice or drop then changes that copy. An edit runs through the shared row buffer:
 * EditMaterialRow fills it, the dialog procedure changes it, and the table takes it back only
 * after OK and a check. A row counts only while its quantity is above zero, so the table must stay
 * without gaps. FillMaterialRowList recounts the rows and redraws the list after a change.
 */
#include "libs/devicedialogs/device_materials.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>

#include "common/masterdata/masterdata_files.h"
#include "common/titleblock/material_picker.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

constexpr int kCodeEdit = 1221, kNameEdit = 1315, kQuantityEdit = 1907, kUp = 1908, kDown = 1909;
constexpr int kMakerText = 1819, kChoose = 1316, kMakerProperties = 4103;
// These ids belong to the dialog with the list. 1315 and 1316 also name the name edit and the
// chooser button of the row dialog, so the window handle decides which control is meant.
constexpr int kNew = 1315, kModify = 1316, kDelete = 1318, kInsert = 1319;
constexpr int kRepeatTimer = 32000;

MaterialRowsState& R() { return MaterialRows(); }

// The zero quantity is what ends the list, so clearing a row in the middle hides the rows behind
// it until they are moved up.
void ClearRow(DeviceMaterialTable& t, int i) {
  t.quantities[i] = 0;
  t.numbers[i] = 0;
  memset(t.codes[i], 0, sizeof t.codes[i]);
  memset(t.names[i], 0, sizeof t.names[i]);
  memset(t.makers[i], 0, sizeof t.makers[i]);
}
void CopyRowOf(DeviceMaterialTable& t, int to, const DeviceMaterialTable& f, int from) {
  t.quantities[to] = f.quantities[from];
  t.numbers[to] = f.numbers[from];
  memcpy(t.codes[to], f.codes[from], sizeof t.codes[to]);
  memcpy(t.names[to], f.names[from], sizeof t.names[to]);
  memcpy(t.makers[to], f.makers[from], sizeof t.makers[to]);
}
void CopyRow(DeviceMaterialTable& t, int to, int from) { CopyRowOf(t, to, t, from); }
void BufferToRow(DeviceMaterialTable& t, int i, const MaterialRowBuffer& b) {
  // Clearing first keeps the last byte of code and name zero, because the copies below leave that
  // byte out.
  ClearRow(t, i);
  t.quantities[i] = b.quantity;
  t.numbers[i] = b.number;
  memcpy(t.codes[i], b.code, sizeof t.codes[i] - 1);
  memcpy(t.names[i], b.name, sizeof t.names[i] - 1);
  memcpy(t.makers[i], &b.maker, sizeof t.makers[i]);
}
void RowToBuffer(const DeviceMaterialTable& t, int i, MaterialRowBuffer& b) {
  b.quantity = t.quantities[i];
  b.number = t.numbers[i];
  memcpy(b.code, t.codes[i], sizeof b.code);
  // The table field may be full, so the terminator is forced before the text goes to an edit
  // control.
  b.code[sizeof b.code - 1] = 0;
  memcpy(b.name, t.names[i], sizeof b.name);
  b.name[sizeof b.name - 1] = 0;
  memcpy(&b.maker, t.makers[i], sizeof b.maker);
}
// Code and name are compared as strings, so leftover bytes behind a terminator do not count as a
// change. The maker is compared byte by byte.
bool SameRow(const DeviceMaterialTable& t, int i, const MaterialRowBuffer& b) {
  return t.quantities[i] == b.quantity && t.numbers[i] == b.number &&
         strncmp(t.codes[i], b.code, sizeof t.codes[i]) == 0 && strncmp(t.names[i], b.name, sizeof t.names[i]) == 0 &&
         memcmp(t.makers[i], &b.maker, sizeof t.makers[i]) == 0;
}

// " ---" without a maker, else the maker's display text.
void MakerText(const ManufacturerRef& maker, char* out, int size) {
  if (!maker.name[0]) {
    snprintf(out, size, " ---");
    return;
  }
  GetManufacturerNameText(maker, 2, out, size);
}

void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

double ReadQuantity(HWND dialog) {
  char text[10] = {};
  GetDlgItemTextA(dialog, kQuantityEdit, text, sizeof text);
  // Text that does not start with a number gives 0, and EditMaterialRow then drops the entry. At
  // most 9 characters are read.
  return atof(text);
}
void ShowQuantity(HWND dialog, double value) {
  char text[32];
  // ReadQuantity takes the value back from this text, so a quantity of 1.257 that is shown and
  // confirmed comes back as 1.26.
  snprintf(text, sizeof text, "%.2f", value);
  SetDlgItemTextA(dialog, kQuantityEdit, text);
}

void ShowMakerState(HWND dialog) {
  const MaterialRowBuffer& b = R().buffer;
  char text[256] = {};
  MakerText(b.maker, text, sizeof text);
  SetDlgItemTextA(dialog, kMakerText, text);
  // A row with a maker has its code and name from the chooser, so both edits are locked and only
  // the maker's properties can be opened.
  const bool maker = b.maker.name[0] != 0;
  Enable(dialog, kCodeEdit, !maker);
  Enable(dialog, kNameEdit, !maker);
  Enable(dialog, kMakerProperties, maker);
}

// The material chooser of the row dialog: the chosen material's name, code, number and maker.
void PickMaterialForEntry(HWND dialog) {
  MaterialRowBuffer& b = R().buffer;
  char maker[33] = {};
  GetDlgItemTextA(dialog, kMakerText, maker, 24);
  int group = 0, material = b.number;
  char groupName[48] = {}, name[48] = {}, code[48] = {};
  // Leaving the chooser without a choice changes neither the buffer nor the controls.
  if (!SelectMaterialFromMasterData(dialog, &group, &material, groupName, name, nullptr, code, 0, maker, 34, 0)) return;
  if (material <= 0) return;
  // Number and maker go straight into the buffer, while name and code go only into the edits and
  // are read back on OK. On Cancel the whole buffer is ignored.
  b.number = material;
  // Cut to the edit limits of 40 and 14 characters by hand, because EM_LIMITTEXT restrains typing
  // but not text set by a program.
  name[40] = 0;
  code[14] = 0;
  SetDlgItemTextA(dialog, kNameEdit, name);
  SetDlgItemTextA(dialog, kCodeEdit, code);
  memcpy(&b.maker, maker, sizeof b.maker);
  ShowMakerState(dialog);
}

}  // namespace

MaterialRowsState& MaterialRows() {
  static MaterialRowsState s;
  return s;
}

ListControlDesc& MaterialListDescriptor() {
  // The initializer runs on the first call alone. Later calls get the same object, so the item
  // count and current item set by FillMaterialRowList last between calls.
  static ListControlDesc d = [] {
    ListControlDesc x{};
    snprintf(x.section, sizeof x.section, "ApparetMaterialTab");
    x.column_count = 4;
    x.first_title_id = 24001;
    x.control_id = kMaterialListControl;
    const int32_t align[4] = {0, 0, 2, 0}, widths[4] = {96, 86, 168, 64};
    for (int i = 0; i < 4; ++i) x.alignments[i] = align[i], x.saved_widths[i] = widths[i];
    x.current_item = -1;
    return x;
  }();
  return d;
}

// Counting stops at the first quantity that is not above zero: quantities 2, 1, 0, 5 give 2 rows,
// and the last one is not seen.
int CountMaterialRows(const DeviceMaterialTable& table) {
  int n = 0;
  while (n < kMaterialRows && table.quantities[n] > 0) ++n;
  return n;
}

void LoadMaterialRows(const DeviceMaterialTable& saved) {
  // The table is copied whole, so edits do not touch the saved one. The current row is 0 even for
  // an empty table, so its users must also check the count.
  R().table = saved;
  R().count = CountMaterialRows(saved);
  R().current = 0;
}

void MaterialRowText(int row, int column, char* out, int size) {
  if (size <= 0) return;
  out[0] = 0;
  if (row < 0 || row >= kMaterialRows) return;
  const DeviceMaterialTable& t = R().table;
  switch (column) {
    case 0: {
      ManufacturerRef maker;
      memcpy(&maker, t.makers[row], sizeof maker);
      MakerText(maker, out, size);
      break;
    }
    case 1:
      // The precision stops the read at the field's width, so a full field without a terminator is
      // not overrun.
      snprintf(out, size, "%.*s", 14, t.codes[row]);
      break;
    case 2:
      snprintf(out, size, "%.*s", 40, t.names[row]);
      break;
    case 3:
      // The star marks a row that has a material number: quantity 2.5 with number 7 shows "2.50
      // *".
      snprintf(out, size, "%.2f%s", t.quantities[row], t.numbers[row] > 0 ? " *" : "  ");
      break;
  }
}

void FillMaterialRowList(HWND dialog, int select) {
  MaterialRowsState& s = R();
  s.current = select;
  s.count = CountMaterialRows(s.table);
  ListControlDesc& d = MaterialListDescriptor();
  if (HWND list = GetDlgItem(dialog, kMaterialListControl)) {
    // The rows must exist before LVM_SETITEMTEXTA can fill their cells, so the reset comes first.
    ListControlResetItems(list, &d, s.count, s.current);
    for (int i = 0; i < s.count; ++i)
      for (int c = 0; c < 4; ++c) {
        char text[256];
        MaterialRowText(i, c, text, sizeof text);
        LVITEMA item{};
        item.iSubItem = c;
        item.pszText = text;
        SendMessageA(list, LVM_SETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
      }
    d.item_count = s.count;
    d.current_item = s.current;
    ListControlShowSelected(list, &d);
  }
  // The buttons are set even when the dialog has no list control, so they follow the row count
  // either way.
  Enable(dialog, kNew, s.count < kMaterialRows);
  Enable(dialog, kModify, s.count > 0);
  Enable(dialog, kDelete, s.count > 0);
}

// Mode -1 appends, -2 inserts before the current row, and 0 or more edits that row. The result is
// 0 when the table changed and 1 when it did not, whether by cancel, a refused entry or an
// unchanged row.
int EditMaterialRow(HWND dialog, int mode) {
  MaterialRowsState& s = R();
  MaterialRowBuffer& b = s.buffer;
  // Starts empty, so the maker or number of an earlier edit cannot slip into a new row.
  b = MaterialRowBuffer();
  if (mode < 0) {
    // The new row is written at index count, so this check also keeps that write inside the table.
    if (s.count >= kMaterialRows) return 1;
    snprintf(b.code, sizeof b.code, "?");
    memset(s.table.codes[s.count], 0, sizeof s.table.codes[s.count]);
    memset(s.table.makers[s.count], 0, sizeof s.table.makers[s.count]);
  } else if (mode >= kMaterialRows) {
    MessageBeep(0);
    return 1;
  } else {
    RowToBuffer(s.table, mode, b);
  }
  if (DialogBoxParamA(DialogResources(), "KapcsoltMegadasBox", dialog, MaterialRowDlgProc, 0) == 0) return 1;
  // A code still beginning with "?" means that none was entered. The quantity must be above zero,
  // or the row would end the list for CountMaterialRows.
  if (!b.code[0] || b.code[0] == '?' || !(b.quantity > 0)) return 1;
  if (mode == -1) {
    BufferToRow(s.table, s.count, b);
    s.current = s.count++;
    return 0;
  }
  if (mode == -2) {
    if (s.current < 0 || s.current > s.count) s.current = s.count;
    // Runs from the end so that no row is overwritten before it is copied. With 3 rows and row 1
    // current, 2 goes to 3 and 1 to 2, and the new row takes 1.
    for (int i = s.count; i > s.current; --i) CopyRow(s.table, i, i - 1);
    BufferToRow(s.table, s.current, b);
    ++s.count;
    return 0;
  }
  // Any of the five fields counts: a maker or material number picked alone is kept too.
  if (SameRow(s.table, mode, b)) return 1;
  BufferToRow(s.table, mode, b);
  return 0;
}

void MoveMaterialRow(HWND dialog, int target) {
  MaterialRowsState& s = R();
  if (target < 0 || target >= s.count) {
    MessageBeep(0);
    return;
  }
  if (target == s.current || s.current < 0 || s.current >= s.count) return;
  DeviceMaterialTable& t = s.table;
  // The first shift overwrites the row being moved, so it is taken from this copy at the end.
  const DeviceMaterialTable before = t;
  if (target < s.current) {
    // Moving row 3 to place 1 copies 2 to 3 and 1 to 2, then puts the old row 3 into 1. The rows
    // outside that span stay put.
    for (int i = s.current; i > target; --i) CopyRow(t, i, i - 1);
  } else {
    for (int i = s.current; i < target; ++i) CopyRow(t, i, i + 1);
  }
  CopyRowOf(t, target, before, s.current);
  FillMaterialRowList(dialog, s.current);
}

// Moves the rows behind the current one up and clears the rest. The count is left as it was, so
// FillMaterialRowList must follow to recount.
void DeleteMaterialRow() {
  MaterialRowsState& s = R();
  const int n = s.count, c = s.current;
  if (c < 0 || c >= n || c >= kMaterialRows) return;
  for (int i = c + 1; i < n; ++i) CopyRow(s.table, i - 1, i);
  for (int i = n - 1; i < kMaterialRows; ++i) ClearRow(s.table, i);
  // After the last row goes, the selection steps back to the new last one. Otherwise the index
  // stays and names the row that moved up; an emptied table keeps 0.
  if (c == n - 1 && c > 0) s.current = c - 1;
}

ToolTipSet& RowTips() {
  static ToolTipSet tips;
  return tips;
}

INT_PTR CALLBACK MaterialRowDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MaterialRowBuffer& b = R().buffer;
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kCodeEdit, EM_LIMITTEXT, 14, 0);
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, 40, 0);
      SetDlgItemTextA(dialog, kCodeEdit, b.code);
      SetDlgItemTextA(dialog, kNameEdit, b.name);
      ShowQuantity(dialog, b.quantity);
      {
        char text[256] = {};
        MakerText(b.maker, text, sizeof text);
        SetDlgItemTextA(dialog, kMakerText, text);
      }
      if (b.maker.name[0]) {
        Enable(dialog, kCodeEdit, false);
        Enable(dialog, kNameEdit, false);
        Enable(dialog, kMakerProperties, true);
      } else {
        Enable(dialog, kMakerProperties, false);
      }
      // The set outlives the dialog, so what the previous opening left in it is cleared before new
      // tips are registered.
      memset(&RowTips(), 0, sizeof RowTips());
      SetModulRc(DialogResources());
      SetToolTipWindow(&RowTips(), dialog, kChoose, 15010, TOOLTIP_SOURCE_MODULE);
      if (b.maker.name[0]) SetToolTipWindow(&RowTips(), dialog, kMakerProperties, 1673, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == kUp) CheckIncrementButton(item, 1, dialog);
      if (item && item->CtlID == kDown) CheckIncrementButton(item, 2, dialog);
      return TRUE;
    }
    case WM_TIMER:
      // Two timers arrive here and are told apart by their id: the repeat of the arrow buttons and
      // the tooltip delay.
      if (wParam == kRepeatTimer) IncrementButtonTimer(1, dialog);
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&RowTips(), dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&RowTips(), dialog, wParam, lParam);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&RowTips(), dialog);
      // A click ends a running repeat as well as the tip; the timer is stopped again when the
      // dialog is destroyed.
      KillTimer(dialog, kRepeatTimer);
      return FALSE;
    case WM_DESTROY:
      DestroyToolTipWindow(&RowTips(), dialog);
      KillTimer(dialog, kRepeatTimer);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          char code[15] = {};
          GetDlgItemTextA(dialog, kCodeEdit, code, sizeof code);
          memcpy(b.code, code, sizeof b.code);
          // A typed code must resolve to a material number. With a maker the chooser has already
          // supplied the number, so the lookup is skipped. When the lookup fails, answer 1 closes
          // the dialog as cancelled and another answer leaves it open for correction.
          if (!b.maker.name[0] && ResolveMaterialNumber(b.code, &b.number) != 0) {
            if (StrovanBoxQuestion(dialog, DialogResources(), 386, b.code, 16, 1) == 1) EndDialog(dialog, 0);
            return TRUE;
          }
          GetDlgItemTextA(dialog, kNameEdit, b.name, sizeof b.name);
          b.quantity = ReadQuantity(dialog);
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kChoose:
          PickMaterialForEntry(dialog);
          return TRUE;
        case kUp: {
          const double v = ReadQuantity(dialog);
          // Below 1 the value goes to 1 instead of gaining 1: 0.4 becomes 1.00, while 2.5 becomes
          // 3.50.
          ShowQuantity(dialog, v < 1 ? 1.0 : v + 1);
          return TRUE;
        }
        case kDown: {
          const double v = ReadQuantity(dialog);
          // Exactly 1 stays and beeps, and a value below 1 is set back to 1.00 with a beep. A
          // larger one drops by 1, so 3 becomes 2.00.
          if (v == 1.0) {
            MessageBeep(0);
          } else if (v < 1) {
            MessageBeep(0);
            ShowQuantity(dialog, 1.0);
          } else {
            ShowQuantity(dialog, v - 1);
          }
          return TRUE;
        }
        case kMakerProperties:
          // Uses the maker in the buffer, so one just picked in the chooser is shown before OK.
          GetQualifiedDataBase_Property(dialog, b.maker, 8, kMakerProperties);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Returns 1 after the list was filled anew, and 0 for an edit that changed nothing or an id it
// does not handle. EditMaterialRow has already set the current row, which is why the refill can
// simply select it.
int MaterialRowCommand(HWND dialog, int id) {
  MaterialRowsState& s = R();
  switch (id) {
    case kNew:
    case kInsert:
    case kModify:
      if (EditMaterialRow(dialog, id == kNew ? -1 : id == kInsert ? -2 : s.current) != 0) return 0;
      FillMaterialRowList(dialog, s.current);
      return 1;
    case kDelete:
      DeleteMaterialRow();
      FillMaterialRowList(dialog, s.current);
      return 1;
  }
  return 0;
}

// Item -1 deletes the current row. Other values go to MoveMaterialRow, which beeps when the target
// lies outside the rows.
void MaterialRowDropped(HWND dialog, int item) {
  if (item == -1) {
    DeleteMaterialRow();
    FillMaterialRowList(dialog, R().current);
  } else {
    MoveMaterialRow(dialog, item);
  }
}

void MaterialListSelect(HWND, LPARAM item) {
  // An item outside the rows leaves the current row unchanged.
  if (item >= 0 && item < R().count) {
    R().current = static_cast<int>(item);
  } else {
    MessageBeep(0);
  }
}
// The key and double-click handlers post the button's command instead of acting at once, so the
// list finishes its own notification before its rows are changed.
void MaterialListDeleteKey(HWND dialog) { PostMessageA(dialog, WM_COMMAND, kDelete, 0); }
void MaterialListInsertKey(HWND dialog) { PostMessageA(dialog, WM_COMMAND, kInsert, 0); }
void MaterialListDoubleClick(HWND dialog) { PostMessageA(dialog, WM_COMMAND, kModify, 0); }

void MaterialMenuCaptions(char captions[4][64]) {
  // The third word uses an octal escape because \xf3 followed by "d" would be read as one longer
  // hex escape. The words are loaded once and kept, and a string that does not load leaves its
  // default here.
  static char words[4][14] = {"\xdaj....", "Besz\xfar\xe1s....", "M\363dos\xedt\xe1s....", "T\xf6rl\xe9s...."};
  static char twice[9] = "Dupla...";
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    const int ids[4] = {254, 1555, 1554, 30}, sizes[4] = {7, 13, 14, 11};
    for (int i = 0; i < 4; ++i) {
      char buffer[64] = {};
      if (VrSysString(ids[i], buffer, sizes[i]) > 0) snprintf(words[i], sizes[i], "%s", buffer);
    }
    char buffer[64] = {};
    if (VrSysString(208, buffer, sizeof twice) > 0) snprintf(twice, sizeof twice, "%s", buffer);
  }
  snprintf(captions[0], 64, "%s", words[0]);
  // The tab puts the key name into the menu's right-hand column.
  snprintf(captions[1], 64, "%s\t /Insert", words[1]);
  snprintf(captions[2], 64, "%s\t /%s", words[2], twice);
  snprintf(captions[3], 64, "%s\t /Delete", words[3]);
}

// The four commands must come in the order of the captions: new, insert, modify, delete. A full
// list greys both adding items.
void ShowListEditMenu(HWND dialog, const int commands[4], int full, int canDelete) {
  char captions[4][64];
  MaterialMenuCaptions(captions);
  const UINT adding = full ? MF_GRAYED : MF_ENABLED;
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | adding, commands[0], captions[0]);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | adding, commands[1], captions[1]);
  AppendMenuA(menu, MF_STRING, commands[2], captions[2]);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING | (canDelete ? MF_ENABLED : MF_GRAYED), commands[3], captions[3]);
  POINT at;
  GetCursorPos(&at);
  // Without TPM_RETURNCMD the choice reaches the dialog as WM_COMMAND, just like a button press.
  // The call returns once the menu is closed, so it can be destroyed right after.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

void MaterialListContextMenu(HWND dialog) {
  // The same ids as the buttons, so MaterialRowCommand serves both.
  const int commands[4] = {kNew, kInsert, kModify, kDelete};
  ShowListEditMenu(dialog, commands, R().count >= kMaterialRows, R().count >= 1);
}

}  // namespace schemora
