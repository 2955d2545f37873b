// The terminal search (see terminal_search.h).
#include "terminals/terminal_search.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/user_ini.h"
#include "common/fieldfiles/list_files.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "terminals/junction_search.h"
#include "terminals/strip_edit_dialogs.h"
#include "terminals/strip_lists.h"
#include "terminals/strip_work.h"
#include "terminals/terminal_data_search.h"
#include "terminals/terminal_row_painting.h"

namespace schemora {

namespace {

// Runs the modal terminal search: TerminalSearchCommand opens the connection files, shows the
// dialog and, once it has closed with OK, marks the chosen connection or cells. The dialog keeps
// its choice (place, strip, row, level, connection) in TerminalSearch() and its windows, bitmap
// and position in Memory(). The owner-drawn lists hold no data of their own; their rows are
// painted from the one shared strip buffer. That buffer must therefore hold the chosen strip
// whenever a list is filled or painted, so a change of strip goes through LoadSearchStrip before
// FillTerminalList. Each later step depends on the earlier one: strip, then row, then connection.
constexpr int kTerminalList = 1652, kStripList = 10207, kConnections = 1828, kShow = 10414, kClearMarkers = 26018;
constexpr int kOtherPlace = 1616, kDataSearch = 26019, kHelpButton = 2082, kResetItem = 1006;
constexpr int kNoticeText = 10214, kNoticeIcon = 10304, kHelpTopic = 128;
constexpr int kConectionUnit = 13, kWireUnit = 10;
constexpr char kSection[] = "Dialog-Positions";

// Lives for the whole run, so a second opening finds the position and default widths of the first.
// readX and readY hold the last stored position, x and y the current one. The bitmap belongs to
// TerminalSearchCommand, which loads and deletes it around the dialog.
struct SearchMemory {
  HWND dialog = nullptr, terminals = nullptr, strips = nullptr;
  HBITMAP pictures = nullptr;
  bool measured = false;
  int32_t readX = 0, readY = 0, x = 0, y = 0;
  RECT first{};
  int32_t defaults[2][kListMaxColumns] = {};
};
SearchMemory& Memory() {
  static SearchMemory memory;
  return memory;
}

ListControlDesc& TerminalDesc() {
  // The first column's 82 pixels just hold the row picture, whose rightmost range slice starts at
  // 77 and is 5 wide.
  static const int32_t widths[] = {82, 90, 12, 250, 100, 100, 70, 54, 86, 22};
  static ListControlDesc d = common::fieldgroups::MakeFieldListDescriptor("SetTermSearch", 10, 20421, kTerminalList, widths);
  return d;
}
ListControlDesc& StripDesc() {
  static const int32_t widths[] = {36, 78, 54, 30};
  static ListControlDesc d = common::fieldgroups::MakeFieldListDescriptor("TerminalBar", 4, 22541, kStripList, widths);
  return d;
}

const TerminalStripBuffer& Strip() { return common::StripBuffer(); }
// Clamped, so a count outside the buffer's range cannot lead the row loops past the terminals
// array.
int StripCount() { return std::clamp<int>(Strip().header.count, 0, kStripPositions); }
bool PlacedRow(int row) { return row >= 0 && row < StripCount() && termrec::Placed(Strip().terminals[row]); }
int Levels(int row) { return PlacedRow(row) ? termrec::LevelCount(Strip().terminals[row]) : 0; }
// Bad indices and unplaced rows answer 0 like a connection without a page, so callers need just
// one test, above 0.
int PageOf(int row, int level, int connection) {
  if (!PlacedRow(row) || level < 0 || level >= kTerminalConnections || connection < 0 || connection > 3) return 0;
  return termrec::EndPage(Strip().terminals[row], level, connection);
}

void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}

void FillStripBar() {
  SearchMemory& m = Memory();
  if (!m.strips) return;
  TerminalSearchState& s = TerminalSearch();
  // The bar shows all strips of the place, the empty ones too; an empty current strip is left
  // unselected.
  ListControlResetItems(m.strips, &StripDesc(), kPlaceStrips, s.counts[s.strip] > 0 ? s.strip : -1);
}

void FillTerminalList() {
  SearchMemory& m = Memory();
  if (m.terminals) {
    ListControlResetItems(m.terminals, &TerminalDesc(), StripCount(), StripCount() ? TerminalSearch().row : -1);
    ListControlShowSelected(m.terminals, &TerminalDesc());
  }
}

// Rebuilds the connection box for the current row and switches the buttons to match. Lines are
// added in the order of SearchConnections(), which ChooseListedConnection relies on when it turns
// an index back into a level and connection.
void FillConnectionList(HWND dialog) {
  TerminalSearchState& s = TerminalSearch();
  SendDlgItemMessageA(dialog, kConnections, LB_RESETCONTENT, 0, 0);
  Enable(dialog, IDOK, false);
  Enable(dialog, kShow, false);
  if (!PlacedRow(s.row)) {
    Enable(dialog, kConnections, false);
    s.level = s.connection = 0;
    return;
  }
  Enable(dialog, kConnections, true);
  const int levels = Levels(s.row);
  // The level and connection may be left over from another row; if they have no page here, the
  // choice falls back to 0/0.
  if (PageOf(s.row, s.level, s.connection) <= 0) s.level = s.connection = 0;
  const TerminalConnectRecord& r = Strip().terminals[s.row];
  const ProjectSettingsRecord* settings = Settings();
  // Codes below 33 are blanks or control characters, which would not show as a level letter.
  const char first = settings && settings->level_first_letter >= 33 ? settings->level_first_letter : 'a';
  int index = 0, chosen = -1;
  for (const SearchConnection& c : SearchConnections()) {
    char text[96] = {0};
    FormatGridPositionText(termrec::EndPage(r, c.level, c.connection) + common::Pages().pageOffset,
                           termrec::EndColumn(r, c.level, c.connection), termrec::EndRow(r, c.level, c.connection), text);
    if (levels >= 2) {
      std::string mark = "\t[";
      // Only the line's own level gets its letter: level 2 of three with first letter 'a' reads
      // "[--c]". The tab before it lines up with the stop set in InitSearch.
      for (int l = 0; l < levels && l < kTerminalConnections; ++l) mark += l == c.level ? static_cast<char>(first + l) : '-';
      mark += "]";
      // The limit leaves room for the terminator strncat adds after the copied characters.
      strncat(text, mark.c_str(), sizeof text - strlen(text) - 1);
    }
    SendDlgItemMessageA(dialog, kConnections, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (c.level == s.level && c.connection == s.connection) chosen = index;
    ++index;
  }
  if (chosen >= 0) SendDlgItemMessageA(dialog, kConnections, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  Enable(dialog, IDOK, true);
  Enable(dialog, kShow, true);
}

void ShowNotice(HWND dialog) {
  TerminalSearchState& s = TerminalSearch();
  uint8_t flags[4];
  // Each mask holds one bit per strip: for strip index 5, mask 0x20 gives flag 1. The & 31 keeps
  // the shift within the 32-bit width.
  for (int i = 0; i < 4; ++i) flags[i] = (s.masks[i] >> (static_cast<unsigned>(s.strip) & 31u)) & 1u;
  const std::string notice = StripChangeNoticeText(flags, false);
  SetDlgItemTextA(dialog, kNoticeText, notice.c_str());
  for (int id : {kNoticeText, kNoticeIcon})
    if (HWND c = GetDlgItem(dialog, id)) ShowWindow(c, notice.empty() ? SW_HIDE : SW_SHOW);
}

void ReloadAll(HWND dialog) {
  // Must come first, since it may move the current strip and leaves the last strip counted in the
  // buffer; LoadSearchStrip then brings the chosen one back before the lists are filled.
  LoadSearchStrips();
  FillStripBar();
  LoadSearchStrip();
  FillTerminalList();
  ShowNotice(dialog);
  ShowPlaceCaption(dialog, TerminalSearch().place);
  FillConnectionList(dialog);
}

void OnStripSelect(HWND dialog, LPARAM item) {
  TerminalSearchState& s = TerminalSearch();
  if (item < 0 || item >= kPlaceStrips) {
    MessageBeep(0);
    return;
  }
  // Selecting the current strip again would only reload it and lose the chosen row.
  if (item == s.strip) return;
  s.strip = static_cast<int>(item);
  // A starting point only; LoadSearchStrip moves on to the first placed row if row 0 is not
  // placed.
  s.row = 0;
  LoadSearchStrip();
  FillTerminalList();
  ShowNotice(dialog);
  FillConnectionList(dialog);
}

void OnTerminalSelect(HWND dialog, LPARAM item) {
  TerminalSearchState& s = TerminalSearch();
  if (item < 0 || item >= StripCount() || item == s.row) return;
  s.row = static_cast<int>(item);
  s.level = s.connection = 0;
  const std::vector<SearchConnection> list = SearchConnections();
  // With several levels, level 0 may have no wire ends, so the first connection that has a page is
  // taken instead of 0/0.
  if (Levels(s.row) >= 2 && !list.empty()) {
    s.level = list.front().level;
    s.connection = list.front().connection;
  }
  FillConnectionList(dialog);
}

// Posted rather than called, so the dialog ends through the IDOK branch after the list's
// notification has returned.
void OnTerminalDoubleClick(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); }

// Moves the selected line into the search state. Without a usable selection (LB_ERR is -1) it
// beeps, answers false and leaves the earlier choice in place.
bool ChooseListedConnection(HWND dialog) {
  TerminalSearchState& s = TerminalSearch();
  const int index = static_cast<int>(SendDlgItemMessageA(dialog, kConnections, LB_GETCURSEL, 0, 0));
  const std::vector<SearchConnection> list = SearchConnections();
  if (Levels(s.row) >= 2) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
      MessageBeep(0);
      return false;
    }
    // The list was built afresh from the same row, so its order matches the lines in the box.
    s.level = list[static_cast<size_t>(index)].level;
    s.connection = list[static_cast<size_t>(index)].connection;
    return true;
  }
  if (index < 0 || index > 3) {
    MessageBeep(0);
    return false;
  }
  s.level = 0;
  s.connection = index;
  return true;
}

// FillConnectionList enables OK for any placed row, so the page is tested here before the dialog
// may end with a result.
bool ConnectionChosen() {
  const TerminalSearchState& s = TerminalSearch();
  return PlacedRow(s.row) && PageOf(s.row, s.level, s.connection) > 0;
}

void DrawTerminalRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc& d = TerminalDesc();
  ReadListColumnWidths(item, &d);
  // The placeholder item stands for no terminal, so it is handed on before itemID is used as a
  // row.
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) {
    DrawListControlItem(item, Memory().terminals, &d, 1);
    return;
  }
  const int row = static_cast<int>(item->itemID);
  if (row < 0 || row >= StripCount()) return;
  const TerminalConnectRecord& r = Strip().terminals[row];
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const COLORREF back = selected ? RGB(0, 0, 0x7F) : GetSysColor(COLOR_WINDOW);
  // Unplaced terminals are grey, except on the selected row, where white is needed against the
  // dark blue.
  const COLORREF text = selected ? RGB(255, 255, 255) : termrec::Placed(r) ? RGB(0, 0, 0) : RGB(0x7F, 0x7F, 0x7F);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  RECT cell = item->rcItem;
  cell.right = cell.left + d.current_widths[0];
  DrawTerminalPictureCell(item->hDC, cell, Memory().pictures, Strip(), row, false);
  cell = item->rcItem;
  cell.left += d.current_widths[0];
  cell.right = cell.left + d.current_widths[1];
  const TerminalSearchState& s = TerminalSearch();
  DrawCellText(item->hDC, cell, TerminalDesignationText(s.place, s.strip, row, r).c_str(), text);
  // An unplaced terminal shows only its picture and designation; the columns below describe a
  // placed one.
  if (!termrec::Placed(r)) return;
  // A column's left edge is the sum of the widths before it, read anew for this row, so the cells
  // follow a column the user has resized.
  const auto column = [&](int c) {
    RECT at = item->rcItem;
    for (int i = 0; i < c; ++i) at.left += d.current_widths[i];
    at.right = at.left + d.current_widths[c];
    return at;
  };
  // The wire mark is a 10-pixel slice at 220 of the same bitmap; a column shrunk to 1 pixel or
  // less is skipped.
  if (termrec::WireByte(r) > 0 && d.current_widths[2] > 1 && Memory().pictures) {
    const RECT at = column(2);
    HDC bitmapDc = CreateCompatibleDC(item->hDC);
    HGDIOBJ kept = SelectObject(bitmapDc, Memory().pictures);
    BitBlt(item->hDC, at.left, at.top, std::min<int>(10, at.right - at.left), at.bottom - at.top, bitmapDc, 220, 0, SRCCOPY);
    SelectObject(bitmapDc, kept);
    DeleteDC(bitmapDc);
  }
  char targets[256] = {0};
  COLORREF colour = text;
  // The colour chosen for the targets counts only on unselected rows; a selected row keeps its
  // white text.
  if (BuildTerminalTargetText(s.strip, row, targets, RGB(255, 0, 0), 0xFF8000, &colour, 0, 0) && targets[0])
    DrawCellText(item->hDC, column(3), targets, selected ? text : colour);
  const int entry = termrec::TypeCode(r) - 2;
  char cellText[96] = {0};
  // Type codes 0 and 1 give a negative entry and leave columns 4 to 6 empty; code 5 reads entry 3.
  if (entry >= 0 && entry < kStripTypeEntries)
    for (int c = 1; c <= 3; ++c) {
      StripListColumnText(entry, c, 0, cellText, sizeof cellText);
      DrawCellText(item->hDC, column(3 + c), cellText, text);
    }
  bool red = false;
  const std::string state = TerminalConstructionText(r, &red);
  DrawCellText(item->hDC, column(7), state.c_str(), red && !selected ? RGB(255, 0, 0) : text);
  const ProjectSettingsRecord* settings = Settings();
  const char first = settings && settings->level_first_letter >= 33 ? settings->level_first_letter : 'a';
  DrawCellText(item->hDC, column(8), TerminalLevelPositionText(r, common::Pages().pageOffset, first).c_str(), text);
  // The number of connections as marks at the right end of the last column, 2 pixels in.
  int right = item->rcItem.left;
  for (int c = 0; c < 10; ++c) right += d.current_widths[c];
  // With the starting widths the columns end at 866, so three marks would begin at 866 - 2 - 15 =
  // 849 from the row's left edge.
  DrawConnectionMarks(item->hDC, right - 2, item->rcItem, Memory().pictures, r);
}

void DrawStripRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc& d = StripDesc();
  ReadListColumnWidths(item, &d);
  const int strip = static_cast<int>(item->itemID);
  if (strip < 0 || strip >= kPlaceStrips) return;
  const TerminalSearchState& s = TerminalSearch();
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  HBRUSH brush = CreateSolidBrush(selected ? RGB(0, 0, 0x7F) : GetSysColor(COLOR_WINDOW));
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  const COLORREF colour = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
  const MountingPlaceRecord* place = sheet::PlaceRecordOfNumber(s.place);
  const std::string marks = StripStateMarks(strip);
  char texts[4][64] = {};
  // The literal is split because "c" is a hex digit and would otherwise be read as part of the
  // \xe9 escape.
  snprintf(texts[0], sizeof texts[0], "%-2i.%s", strip + 1, SearchText(180, true, "l\xe9" "c.......").c_str());
  // The precision stops after 16 characters, so a sign that fills 16 bytes without a terminator is
  // not read further.
  snprintf(texts[1], sizeof texts[1], "-%.16s", place ? place->rail_signs[strip] : "");
  // The terminal count goes first; the dash is for a strip without terminals that still has state
  // marks, and a strip with neither stays blank.
  if (s.counts[strip] > 0) snprintf(texts[2], sizeof texts[2], " (%i %s.)", s.counts[strip], SearchText(195, true, "db......").c_str());
  else if (!marks.empty()) snprintf(texts[2], sizeof texts[2], "-");
  snprintf(texts[3], sizeof texts[3], "%s", marks.c_str());
  RECT cell = item->rcItem;
  for (int c = 0; c < 4; ++c) {
    cell.right = cell.left + d.current_widths[c];
    DrawCellText(item->hDC, cell, texts[c], colour);
    cell.left = cell.right;
  }
}

void InitSearch(HWND dialog) {
  SearchMemory& m = Memory();
  m.dialog = dialog;
  // Done at the first opening only. Later openings take the position from memory, which WM_DESTROY
  // has kept up to date.
  if (!m.measured) {
    m.measured = true;
    int32_t unset = kUnsetWindowPosition;
    ReadUserIniInt(kSection, "TerminalSearch.Point.X", &m.readX, &unset, GetSystemMetrics(SM_XVIRTUALSCREEN),
                   GetSystemMetrics(SM_CXMAXTRACK));
    ReadUserIniInt(kSection, "TerminalSearch.Point.Y", &m.readY, &unset, GetSystemMetrics(SM_YVIRTUALSCREEN),
                   GetSystemMetrics(SM_CYMAXTRACK));
    m.x = m.readX;
    m.y = m.readY;
    // Read before the dialog is moved to its saved point, so the reset command can go back to
    // where the dialog first appeared.
    GetWindowRect(dialog, &m.first);
    // Copied before the InitListControlColumns calls below, and used by the reset command as the
    // widths to return to.
    memcpy(m.defaults[0], TerminalDesc().saved_widths, sizeof m.defaults[0]);
    memcpy(m.defaults[1], StripDesc().saved_widths, sizeof m.defaults[1]);
  }
  SetDlgSysMenu(dialog);
  MoveDialogToSavedPoint(dialog, m.x, m.y);
  m.strips = InitListControlColumns(dialog, Resources(), &StripDesc(), kUserListIni);
  m.terminals = InitListControlColumns(dialog, Resources(), &TerminalDesc(), kUserListIni);
  // In dialog units, as LB_SETTABSTOPS expects; it places the level mark of FillConnectionList in
  // a column of its own.
  const int tab = 78;
  SendDlgItemMessageA(dialog, kConnections, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tab));
  ReloadAll(dialog);
}

}  // namespace

TerminalSearchState& TerminalSearch() {
  static TerminalSearchState state;
  return state;
}

// Counts the terminals by loading every strip of the place in turn into the shared buffer.
// Afterwards the buffer holds the last strip, so LoadSearchStrip has to follow before any row is
// read.
void LoadSearchStrips() {
  TerminalSearchState& s = TerminalSearch();
  for (int i = 0; i < kPlaceStrips; ++i) {
    LoadTerminalStrip(kConectionUnit, s.place, i + 1);
    s.counts[i] = static_cast<int16_t>(StripCount());
  }
  ReadTerminalStripFlagWords(s.place, s.masks);
  // A strip that still has terminals stays chosen. Otherwise the first one with terminals is
  // taken, or strip 0 when the whole place is empty.
  if (s.strip < 0 || s.strip >= kPlaceStrips || s.counts[s.strip] <= 0) {
    s.strip = 0;
    s.row = 0;
    for (int i = 0; i < kPlaceStrips; ++i)
      if (s.counts[i] > 0) {
        s.strip = i;
        break;
      }
  }
}

// One character per mask, in mask order: with masks 0 and 2 set for the strip the result is
// "!.!.". With none set it is an empty string rather than four dots, which DrawStripRow uses to
// leave the cell blank.
std::string StripStateMarks(int strip) {
  const TerminalSearchState& s = TerminalSearch();
  std::string marks = "....";
  bool any = false;
  for (int k = 0; k < 4; ++k)
    if ((s.masks[k] >> (static_cast<unsigned>(strip) & 31u)) & 1u) {
      marks[static_cast<size_t>(k)] = '!';
      any = true;
    }
  return any ? marks : std::string();
}

void LoadSearchStrip() {
  TerminalSearchState& s = TerminalSearch();
  LoadTerminalStrip(kConectionUnit, s.place, s.strip + 1);
  // An empty strip has nothing to link, so its settings and wires are not read.
  if (StripCount() > 0) {
    LoadPlaceTerminalStripSettings(s.place);
    LoadTerminalStripWires(kWireUnit, s.place, s.strip + 1, 1);
    MarkTerminalLinkFlags();
  }
  // A row that is still placed is kept. If the strip has no placed row at all, row stays 0 and
  // PlacedRow turns it down wherever it is used.
  if (!PlacedRow(s.row)) {
    s.row = 0;
    for (int p = 0; p < StripCount(); ++p)
      if (PlacedRow(p)) {
        s.row = p;
        break;
      }
  }
}

// Works from the current row on each call, so the result cannot lag behind a change of strip or
// row. With page 4 on level 0 connection 0 and pages 4 and 7 on level 1 it gives 0/0, 1/0 and 1/1,
// level by level.
std::vector<SearchConnection> SearchConnections() {
  const TerminalSearchState& s = TerminalSearch();
  std::vector<SearchConnection> out;
  if (!PlacedRow(s.row)) return out;
  const int levels = std::max(1, std::min(Levels(s.row), kTerminalConnections));
  // A single-level terminal is read on level 0 only.
  for (int l = 0; l < (Levels(s.row) >= 2 ? levels : 1); ++l)
    for (int c = 0; c < 4; ++c)
      if (PageOf(s.row, l, c) > 0) out.push_back({l, c});
  return out;
}

// The connection comes before the level here, the reverse of PageOf. Rows that are not placed and
// connections without a page are ignored silently.
void ShowTerminalConnection(int row, int connection, int level) {
  if (StripCount() < 1 || row < 0 || connection < 0 || level < 0 || !PlacedRow(row)) return;
  const int page = PageOf(row, level, connection);
  if (page <= 0) return;
  const TerminalConnectRecord& r = Strip().terminals[row];
  // Becomes true when another connection of the same terminal lies on the same page. With pages 4
  // and 7 on level 0 and 4 on level 1, showing 0/0 sets it, while showing 0/1 does not.
  bool same = false;
  for (int c = 0; c < 4; ++c)
    if (c != connection && PageOf(row, level, c) == page) same = true;
  if (Levels(row) >= 2)
    for (int l = 0; l < std::min(Levels(row), kTerminalConnections); ++l)
      for (int c = 0; c < 4 && l != level; ++c)
        if (PageOf(row, l, c) == page) same = true;
  ShowConnectCell(page, termrec::EndColumn(r, level, connection), termrec::EndRow(r, level, connection), same ? 1 : 0);
}

INT_PTR CALLBACK TerminalSearchDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SearchMemory& m = Memory();
  TerminalSearchState& s = TerminalSearch();
  switch (message) {
    case WM_INITDIALOG: InitSearch(dialog); return TRUE;
    // Can arrive before WM_INITDIALOG, so the height must not depend on anything InitSearch sets.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (mi) mi->itemHeight = static_cast<UINT>(StripRowHeight());
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlID == static_cast<UINT>(kTerminalList)) DrawTerminalRow(item);
      else if (item && item->CtlID == static_cast<UINT>(kStripList)) DrawStripRow(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      if (static_cast<int>(n->idFrom) == kStripList)
        ListControlNotify(dialog, kStripList, n, &StripDesc(), OnStripSelect, nullptr, nullptr, nullptr, nullptr, 0);
      else if (static_cast<int>(n->idFrom) == kTerminalList)
        ListControlNotify(dialog, kTerminalList, n, &TerminalDesc(), OnTerminalSelect, nullptr, nullptr, OnTerminalDoubleClick,
                          nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kConnections:
          if (HIWORD(wParam) == LBN_SELCHANGE) ChooseListedConnection(dialog);
          else if (HIWORD(wParam) == LBN_DBLCLK && ChooseListedConnection(dialog) && ConnectionChosen()) {
            // Kind 1 tells TerminalSearchCommand to show the single connection held in the search
            // state.
            s.resultKind = 1;
            EndDialog(dialog, IDOK);
          }
          return TRUE;
        case IDOK:
          if (!ConnectionChosen()) {
            MessageBeep(0);
            return TRUE;
          }
          s.resultKind = 1;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        // Marks the connection while the dialog stays open; resultKind is not touched.
        case kShow: ShowTerminalConnection(s.row, s.connection, s.level); return TRUE;
        case kClearMarkers: ClearHighlightMarkers(1); return TRUE;
        case kOtherPlace:
          // Another mounting place: everything is loaded again as at the opening.
          if (ChooseMountingPlace(dialog) == 1) {
            const PlanStateRecord* plan = PlanState();
            // A plan without a positive place number falls back to place 1, as at the opening.
            TerminalSearch().place = plan && plan->place_number > 0 ? plan->place_number : 1;
            ReloadAll(dialog);
          }
          return TRUE;
        case kDataSearch:
          // The data search ends this dialog too, but only when it was confirmed and left a result
          // kind; otherwise the user stays here.
          if (OpenTerminalDataSearch(dialog) == 1 && SheetScan().resultKind >= 0) {
            s.resultKind = SheetScan().resultKind;
            EndDialog(dialog, IDOK);
          }
          return TRUE;
        case kHelpButton: OpenLogicalHelp(dialog, kHelpTopic); return TRUE;
        default: return FALSE;
      }
    case WM_HELP: OpenLogicalHelp(dialog, kHelpTopic); return TRUE;
    // Followed on every move, so the position to be stored is known by the time the window is
    // destroyed.
    case WM_MOVE: GetWindowTopLeft(dialog, &m.x, &m.y); return FALSE;
    case WM_SYSCOMMAND:
      if (wParam != kResetItem) return FALSE;
      MoveWindow(dialog, m.first.left, m.first.top, m.first.right - m.first.left, m.first.bottom - m.first.top, TRUE);
      // Only the widths on screen are set; WM_DESTROY later closes the lists with whatever widths
      // they then have.
      if (m.terminals) SetListControlColumnWidths(m.terminals, TerminalDesc(), m.defaults[0]);
      if (m.strips) SetListControlColumnWidths(m.strips, StripDesc(), m.defaults[1]);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&m.terminals, &TerminalDesc(), kUserListIni);
      CloseListControl(&m.strips, &StripDesc(), kUserListIni);
      WriteUserIniInt(kSection, "TerminalSearch.Point.X", m.readX, m.x);
      WriteUserIniInt(kSection, "TerminalSearch.Point.Y", m.readY, m.y);
      // The ini is not read again in this run, so the written position becomes the one the next
      // closing is compared with.
      m.readX = m.x;
      m.readY = m.y;
      m.dialog = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// Every way out switches the toolbar on again and closes the units opened so far. The place is
// taken from the plan each time, while strip and row carry over from the last search.
void TerminalSearchCommand() {
  PressedToolBar(13041);
  ClearHighlightMarkers(0);
  // -1 is the answer to go on with; any other value ends the command.
  if (OpenConectionFile(0, 1) != -1) {
    EnabledToolBarAll();
    return;
  }
  if (OpenConectPointFile() != -1) {
    // The connection file was already opened above, so it has to be closed on this early exit.
    DataBaseUnitClose(kConectionUnit);
    EnabledToolBarAll();
    return;
  }
  TerminalSearchState& s = TerminalSearch();
  const PlanStateRecord* plan = PlanState();
  s.place = plan && plan->place_number > 0 ? plan->place_number : 1;
  // Only a negative strip is replaced. The plan counts panels from 1, so panel 3 becomes strip 2,
  // and a panel outside the range gives strip 0.
  if (s.strip < 0) s.strip = plan && plan->place_panel > 0 && plan->place_panel <= kPlaceStrips ? plan->place_panel - 1 : 0;
  // Cleared so that a kind from an earlier search cannot be acted on after this dialog.
  s.resultKind = -1;
  SearchMemory& m = Memory();
  // Loaded before the dialog because the row painters need it from the first paint. If it is null,
  // they leave out the picture parts and still draw the texts.
  m.pictures = LoadBitmapA(Resources(), "SorLec");
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsKeresBox", MainWindow(), TerminalSearchDlg, 0);
  if (m.pictures) DeleteObject(m.pictures);
  // Memory outlives the dialog, so the deleted handle must not stay in it.
  m.pictures = nullptr;
  if (answer == IDOK) {
    // Runs before the units are closed and reads the row from the strip buffer the dialog left
    // loaded.
    if (s.resultKind == 1) ShowTerminalConnection(s.row, s.connection, s.level);
    else if (s.resultKind >= 2) HighlightTerminalCells(s.resultKind, SheetScan().chosenType, SheetScan().chosenStrip);
  }
  DataBaseUnitClose(kWireUnit);
  DataBaseUnitClose(kConectionUnit);
  EnabledToolBarAll();
}

}  // namespace schemora
