// The group name of the main apparatus tables (see aparat_dialog.h).
#include "libs/singleline/aparattable/aparat_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <htmlhelp.h>

#include <drawcore.h>

#include "libs/singleline/aparattable/aparat_module.h"
#include "libs/singleline/aparattable/aparat_placement.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/base/combo_history.h"
#include "common/lists/list_control.h"
#include "libs/drawmodule/module_texts.h"

namespace linova {
namespace {

// Draws the items of the two group combos and runs the modal box in which a table group's name is
// edited. EditGroupName fills a shared edit record with the starting text and the button's
// rectangle, the dialog procedure reads and rewrites that record, and an OK result is copied into
// the group's name and the working title. Combo items take counts, pages and names from the shared
// table state and their pictures from one bitmap strip, which has to be loaded before any icon
// shows.
constexpr int kGroupNameCombo = 1617, kGroupNameAdd = 32102, kGroupNameDelete = 32101;
constexpr int kGroupNameHelpTopic = 221;
constexpr int kAparatComboAssign = 1611, kAparatComboFilter = 1612;
constexpr int kAparatEveryGroupText = 362;

// Carries the text and the button's screen rectangle between EditGroupName and the dialog
// procedure; the dialog is started with parameter 0, so this record is their only link.
struct GroupNameEdit {
  char text[kAparatTitleBytes] = {0};
  RECT button{0, 0, 0, 0};
};
GroupNameEdit& NameEdit() {
  static GroupNameEdit edit;
  return edit;
}

// Next to the button: its left edge, centred on it vertically, kept within the largest window.
void PlaceGroupNameBox(HWND dialog) {
  const RECT& b = NameEdit().button;
  RECT own;
  GetWindowRect(dialog, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  // A box larger than the tracking size would give a negative limit; the floor of 0 keeps its top
  // left corner reachable.
  const int maxX = std::max(0, GetSystemMetrics(SM_CXMAXTRACK) - width);
  const int maxY = std::max(0, GetSystemMetrics(SM_CYMAXTRACK) - height);
  const int x = std::min(std::max(0, static_cast<int>(b.left)), maxX);
  // A button from 100 to 120 and a box 80 high give 110 - 40 = 70. With the zero rectangle of a
  // missing button the box lands at 0, 0.
  const int y = std::min(std::max(0, static_cast<int>((b.top + b.bottom) / 2 - height / 2)), maxY);
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// A module string, or the built-in text when the library has none.
std::string AparatDialogString(int id, const char* builtIn) {
  char text[128] = {0};
  if (LoadStringA(AparatResources(), static_cast<UINT>(id), text, sizeof text) > 0) return text;
  return builtIn;
}

// Takes the cell by value, so whatever the drawing call does to the rectangle stays out of the
// caller's column arithmetic. At most 159 bytes are copied, which leaves the buffer's last zero as
// terminator.
void DrawGroupComboText(HDC dc, const std::string& text, RECT cell, UINT format) {
  char buffer[160] = {0};
  const int length = static_cast<int>(std::min(text.size(), sizeof buffer - 1));
  memcpy(buffer, text.data(), static_cast<size_t>(length));
  DrawTextEllipsis(dc, buffer, length, sizeof buffer, &cell, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

const char* AparatCentralText(int id) {
  static const drawmodule::TextSlot kAparatCentralSlots[] = {
      {kAparatPageWordText, drawmodule::TextSource::Central, 6, "lap.."},
      {kAparatNotPlacedText, drawmodule::TextSource::Central, 21, "Nincs elhelyezve!..."},
  };
  static drawmodule::TextSlotTable texts(kAparatCentralSlots);
  texts.Load();
  return texts.Text(id);
}

AparatStateIcons& AparatIcons() {
  static AparatStateIcons icons;
  return icons;
}

// Frees a strip loaded earlier first, so repeated loads don't leak a bitmap. If the bitmap can't
// be loaded or queried, size stays 0 and DrawTableStateIcon draws nothing.
void LoadAparatStateIcons() {
  AparatStateIcons& i = AparatIcons();
  FreeAparatStateIcons();
  i.strip = LoadBitmapA(AparatResources(), "TableState");
  BITMAP b{};
  if (i.strip && GetObjectA(i.strip, sizeof b, &b) > 0) i.size = b.bmHeight;
}

void FreeAparatStateIcons() {
  AparatStateIcons& i = AparatIcons();
  if (i.strip) DeleteObject(i.strip);
  // Clearing the handle along with the size makes a second call harmless.
  i = AparatStateIcons();
}

void DrawTableStateIcon(HDC dc, int cell, int x, int y) {
  const AparatStateIcons& i = AparatIcons();
  if (!i.strip || i.size <= 0 || cell < 0) return;
  BITMAP b{};
  // The cell must lie wholly inside the strip: 16 high and 160 wide holds cells 0 to 9, and cell
  // 10 would end at 176.
  if (GetObjectA(i.strip, sizeof b, &b) <= 0 || (cell + 1) * i.size > b.bmWidth) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, i.strip);
  BitBlt(dc, x, y, i.size, i.size, memory, cell * i.size, 0, SRCCOPY);
  // The strip has to be deselected before the memory DC goes, because a bitmap still selected into
  // a DC can't be deleted or used in another one.
  SelectObject(memory, old);
  DeleteDC(memory);
}

// The result goes straight to DrawTableStateIcon, which skips negative cells, so -1 needs no test
// there.
int GroupPlacementIcon(int group) {
  if (group < 0 || group >= kAparatTableGroups) return -1;
  const TableGroupRecord& g = AparatTables().groups[group];
  const bool placed = g.page > 0, own = g.ownSettings != 0;
  if (g.deviceCount > 0) return placed ? (own ? 6 : 5) : (own ? 7 : 3);
  return placed ? (own ? 9 : 2) : (own ? 8 : -1);
}

bool DrawGroupComboItem(const DRAWITEMSTRUCT* item) {
  const int id = item ? static_cast<int>(item->CtlID) : 0;
  if (id != kAparatComboAssign && id != kAparatComboFilter) return false;
  // Windows sends item -1 for an empty combo; it counts as handled with nothing to paint.
  if (static_cast<int>(item->itemID) < 0) return true;
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool grey = (item->itemState & (ODS_DISABLED | ODS_FOCUS)) != 0;
  const COLORREF back = selected ? RGB(0, 0, 127) : grey ? RGB(192, 192, 192) : GetSysColor(COLOR_WINDOW);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const int index = static_cast<int>(item->itemID);
  if (id == kAparatComboFilter && index == 0) {
    DrawGroupComboText(dc, AparatDialogString(kAparatEveryGroupText, "Minden k\xE9" "sz\xFC" "l\xE9" "k csoport megjelen\xED" "t\xE9" "se...."), row, DT_LEFT);
    return true;
  }
  // The filter combo is shifted by its leading "every group" item: item 3 is group 2 (C) there,
  // but group 3 (D) in the assignment combo.
  const int group = id == kAparatComboFilter ? index - 1 : index;
  if (group < 0 || group >= kAparatTableGroups) return true;
  // The counts are refreshed before the record is read, since both icons and the bracketed number
  // depend on deviceCount.
  RecountTableGroups();
  const TableGroupRecord& g = AparatTables().groups[group];
  // Without a strip a width of 14 is assumed, so the text columns keep their places. The letter
  // then starts at 16, the count at 30, the placement icon at 64, the page at 78 and the name at
  // 122 from the left edge.
  const int icon = AparatIcons().size > 0 ? AparatIcons().size : 14;
  const int top = row.top + std::max(0, static_cast<int>(row.bottom - row.top) - icon) / 2;
  int x = row.left;
  DrawTableStateIcon(dc, g.deviceCount > 0 ? 1 : 0, x, top);
  x += icon + 2;
  const char letter[2] = {static_cast<char>('A' + group), 0};
  DrawGroupComboText(dc, letter, RECT{x, row.top, x + 14, row.bottom}, DT_LEFT);
  x += 14;
  char count[16] = "-";
  if (g.deviceCount > 0) snprintf(count, sizeof count, "[%i]", g.deviceCount);
  DrawGroupComboText(dc, count, RECT{x, row.top, x + 34, row.bottom}, DT_LEFT);
  x += 34;
  DrawTableStateIcon(dc, GroupPlacementIcon(group), x, top);
  x += 14;
  // A group with devices but no page shows "?"; one with neither leaves the page column blank.
  if (g.deviceCount > 0 || g.page > 0) {
    char page[48] = "?";
    if (g.page > 0) snprintf(page, sizeof page, "%i.%s", g.page, AparatCentralText(kAparatPageWordText));
    DrawGroupComboText(dc, page, RECT{x, row.top, x + 44, row.bottom}, DT_LEFT);
  }
  x += 44;
  DrawGroupComboText(dc, AparatGroupShownName(group), RECT{x, row.top, row.right, row.bottom}, DT_LEFT);
  return true;
}

std::string AparatGroupShownName(int group) {
  if (group < 0 || group >= kAparatTableGroups) return "-";
  const char* name = AparatTables().names[group];
  // The length is bounded because a name filling its whole buffer would have no terminator.
  const std::string text(name, strnlen(name, kAparatTitleBytes));
  return text.empty() ? "-" : text;
}

// The shared text is changed only on OK, so closing with Cancel leaves nothing for the caller to
// undo.
INT_PTR CALLBACK GroupNameBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  GroupNameEdit& e = NameEdit();
  switch (message) {
    case WM_INITDIALOG:
      PlaceGroupNameBox(dialog);
      LoadComboHistory(dialog, kGroupNameCombo, kGroupNameSection, kGroupNameFile);
      // One byte less than the buffer, leaving room for the terminator when OK reads the text
      // back.
      SendDlgItemMessageA(dialog, kGroupNameCombo, CB_LIMITTEXT, kAparatTitleBytes - 1, 0);
      SetDlgItemTextA(dialog, kGroupNameCombo, e.text);
      return TRUE;
    case WM_HELP: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kGroupNameHelpTopic));
      return TRUE;
    }
    case WM_COMMAND: {
      int changed = 0;
      switch (LOWORD(wParam)) {
        case IDOK:
          memset(e.text, 0, sizeof e.text);
          GetDlgItemTextA(dialog, kGroupNameCombo, e.text, sizeof e.text);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kGroupNameAdd:
          AddComboTextToHistory(dialog, kGroupNameCombo, kGroupNameSection, kGroupNameFile, kAparatTitleBytes, &changed);
          return TRUE;
        case kGroupNameDelete:
          DeleteComboTextFromHistory(dialog, kGroupNameCombo, kGroupNameSection, kGroupNameFile, kAparatTitleBytes,
                                     &changed);
          return TRUE;
        default:
          return FALSE;
      }
    }
    default:
      return FALSE;
  }
}

int EditGroupName(HWND window, int button, int group) {
  if (group < 0 || group >= kAparatTableGroups) return 0;
  AparatTablesState& t = AparatTables();
  GroupNameEdit& e = NameEdit();
  memset(e.text, 0, sizeof e.text);
  // An unnamed group starts from the working title, so OK without typing gives the group that
  // title.
  const char* source = t.names[group][0] ? t.names[group] : t.working.title;
  memcpy(e.text, source, strnlen(source, sizeof e.text - 1));
  e.button = RECT{0, 0, 0, 0};
  if (HWND b = window ? GetDlgItem(window, button) : nullptr) GetWindowRect(b, &e.button);
  // Any result but 1 ends here with the name and title untouched, including the -1 of a dialog
  // that could not be created.
  if (DialogBoxParamA(AparatResources(), "GroupNameBox", window ? window : AparatMainWindow(), GroupNameBoxProc, 0) != 1) return 0;
  // Cleared first, because the next copy takes the whole buffer by the title's size, bytes after
  // the text included; the name buffer must be at least as long as the title.
  memset(t.names[group], 0, sizeof t.names[group]);
  memcpy(t.names[group], e.text, strnlen(e.text, sizeof t.names[group] - 1));
  memcpy(t.working.title, t.names[group], sizeof t.working.title);
  return 1;
}

}  // namespace linova
