// The chaining page of the junction search (see junction_search.h): a potential of the place and
// one of its links chosen, where the links' ends lie on the sheets, and a link's end shown.
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "terminals/cable_steps.h"
#include "terminals/junction_search.h"
#include "terminals/search_steps.h"

namespace schemora {

namespace {

// Drives a dialog page that leads from a potential to its links, and from a link to the sheet cell
// of either end. Choosing a potential loads its link and end lists and builds a table of sheet
// positions, which the link rows, the end-B list and the show step then read. The choices live in
// the shared JunctionSearch() state, where -1 means none, while window handles and the strip cache
// live in Page(). The potential has to be set before the lists are loaded, and the lists before
// the table is built.
constexpr int kPotentialList = 18001, kLinkList = 18002, kEndLabel = 1849, kEndList = 1828;
constexpr int kNoPotentials[2] = {10501, 10502};
constexpr int kShow = 10414;
constexpr int kCableEnd = 1, kDeviceEnd = 2, kTerminalEnd = 3;

// One static copy serves every opening of the page, so its contents outlive the window: InitPage
// sets the list handles again, ListEndPositions refills endSlots, and the strip pair is true only
// as long as the strip buffer still holds what LoadStrip put there.
struct PageMemory {
  HWND potentials = nullptr, links = nullptr;
  int endSlots[4] = {-1, -1, -1, -1};  // the end-B position behind each line of 1828
  int stripPlace = -1, strip = -1;     // the strip the positions table loaded last
};
PageMemory& Page() {
  static PageMemory memory;
  return memory;
}

const JunctionPointList* Potentials() { return common::JunctionLists().points; }
// The header's count is cut to the size of the record array, so a row index below this result can
// be used on the records directly. Without a list the count is 0.
int PotentialCount() {
  const JunctionPointList* p = Potentials();
  return p ? std::min<int>(p->header.count, kJunctionPoints) : 0;
}

// The status of a link's end B in the end-status list (1000: the link has no end B).
int EndBStatus(const JunctionChainLink& link) {
  // 1000 lies outside the range of the signed status byte read below, so a missing end B can't be
  // mistaken for a real status. StatusColours gives it the plain window colour.
  if (!link.end_b_name[0]) return 1000;
  const JunctionChainPointList* ends = common::JunctionLists().chainPoints;
  if (!ends || link.end_b_status >= std::min<int>(ends->header.count, kJunctionChains)) return 0;
  // The byte is read as signed, so a stored 255 comes back as -1, the status that
  // ChainLinkColumnText prints as a dash.
  return static_cast<int8_t>(ends->records[link.end_b_status].head[0]);
}

// The page, column and row of connection k of a terminal's level in the loaded strip: the four
// int16 pages at +23 of the level's 287 bytes, the columns at +31 and the rows at +35.
bool TerminalConnectionAt(int number, int levelByte, int k, int16_t out[3]) {
  const TerminalStripBuffer& strip = common::StripBuffer();
  if (number < 1 || number > std::min<int>(strip.header.count, kStripTerminals)) return false;
  const TerminalConnectRecord& rec = strip.terminals[number - 1];
  // A level byte of 0, or a terminal with at most one connection, uses level 0; otherwise the byte
  // counts from 1 and is capped at level 3. With levelByte 3 the level is 2 and its bytes start at
  // 574, so the page of k = 1 is read at 574 + 23 + 2 = 599.
  const int level = rec.connections > 1 && levelByte != 0 ? std::min(levelByte - 1, 3) : 0;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&rec) + 287 * level;
  int16_t page = 0;
  memcpy(&page, bytes + 23 + 2 * k, sizeof page);
  // Nothing is written to out before this test. A caller that tries k = 0 to 3 with the same array
  // therefore keeps the last position found, and an array of zeros stays zero when there is none.
  if (page <= 0) return false;
  out[0] = page;
  out[1] = bytes[31 + k];
  out[2] = bytes[35 + k];
  return true;
}

// Remembers the last place and strip, so neighbouring links on the same strip don't read it again.
// The pair has to be reset whenever the strip buffer is exchanged, or this returns early over a
// buffer that was never filled.
void LoadStrip(int place, int strip) {
  PageMemory& m = Page();
  if (m.stripPlace == place && m.strip == strip) return;
  LoadTerminalStrip(common::fieldfiles::kConectionUnit, place, strip);
  m.stripPlace = place;
  m.strip = strip;
}

// Cable and core numbers count from 1, and smaller values are raised to 1: number 5 with core 0
// reads record 4 and its cores[0]. A letter outside 1 to 254 is read as 1. The place's table is
// loaded only when another one, or none, is in memory. A core without a mark page returns false
// although out has been filled.
bool CablePosition(int letter, int number, int core, int16_t out[3]) {
  if (letter < 1 || letter > 254) letter = 1;
  if (common::CableFile().current != letter || !common::CableFile().tableLoaded) LoadPlaceCableTable(letter);
  if (ReadCableRecord(number < 1 ? 0 : number - 1, 2) < 0) return false;
  const int c = (core < 1 ? 1 : core) - 1;
  if (c >= kCableCores) return false;
  const CableCoreRecord& k = common::CableFile().record.cores[c];
  out[0] = k.mark_page;
  out[1] = k.mark_column;
  out[2] = k.mark_row;
  return k.mark_page > 0;
}

// The symbol goes first and the box element is used only when the symbol is out of range; an
// element past the box array falls back to box 0. True means that a record was read, not that its
// page is above 0, so readers of the position still test the page.
bool DevicePosition(int device, int symbol, int element, int16_t out[3]) {
  if (device <= 0 || ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 1) < 0) return false;
  const common::DeviceModelState& d = common::Devices();
  if (symbol >= 0 && symbol < DEVICE_SYMBOL_PARTS) {
    const DevicePartRecord& p = d.parts.parts[symbol];
    out[0] = p.pageNumber, out[1] = p.column, out[2] = p.row;
    return true;
  }
  if (element >= 0) {
    const DeviceBoxPart& b = d.boxes.boxes[element < DEVICE_BOX_PARTS ? element : 0];
    out[0] = b.pageNumber, out[1] = b.column, out[2] = b.row;
    return true;
  }
  return false;
}

// These four controls serve end B only, the page's own IDOK button among them, so they appear and
// vanish together.
void ShowEndControls(HWND page, bool shown) {
  for (int id : {kEndLabel, kEndList, static_cast<int>(IDOK), kShow})
    if (HWND c = GetDlgItem(page, id)) ShowWindow(c, shown ? SW_SHOW : SW_HIDE);
}

// The end-B positions of the chosen link into 1828, the first chosen; hidden without any.
void ListEndPositions(HWND page) {
  JunctionSearchState& s = JunctionSearch();
  PageMemory& m = Page();
  HWND list = GetDlgItem(page, kEndList);
  if (list) SendMessageA(list, LB_RESETCONTENT, 0, 0);
  s.endPosition = -1;
  for (int& slot : m.endSlots) slot = -1;
  JunctionChainLink link;
  const ChainEndPositions* table = ChainPositions();
  int listed = 0;
  if (table && ChainLinkAt(s.link, &link) && link.status != -1 && link.end_b_name[0]) {
    const ChainEndPosition& row = table->rows[s.link];
    for (int k = 0; k < 4; ++k) {
      // Connections without a page get no line, so list lines and connection numbers can differ
      // and endSlots keeps the link between them. With pages 0, 12, 0, 15 the list has two lines,
      // endSlots starts 1, 3, and endPosition becomes 1.
      if (row.endB[k][0] <= 0) continue;
      char text[32] = {};
      // The page offset is added for display alone; the table keeps the plain page number, which
      // ShowConnectCell needs.
      FormatGridPositionText(row.endB[k][0] + common::Pages().pageOffset, row.endB[k][1], row.endB[k][2], text);
      if (list) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      m.endSlots[listed++] = k;
    }
  }
  if (listed) {
    s.endPosition = m.endSlots[0];
    if (list) SendMessageA(list, LB_SETCURSEL, 0, 0);
  }
  ShowEndControls(page, listed > 0);
}

void OnPotentialSelect(HWND page, LPARAM item) {
  // A notification for the row already chosen is dropped, because ChoosePotential would load the
  // lists again and throw away the chosen link and end.
  if (item < 0 || item >= PotentialCount() || item == JunctionSearch().potential) return;
  ChoosePotential(static_cast<int>(item));
  ShowEndControls(page, false);
  // The count is asked for after ChoosePotential, since it comes from the list just loaded.
  ListControlResetItems(Page().links, &ChainLinkDesc(), ChainLinkCount(), -1);
  ListControlShowSelected(Page().links, &ChainLinkDesc());
}

void OnLinkSelect(HWND page, LPARAM item) {
  JunctionSearchState& s = JunctionSearch();
  if (item < 0 || item >= ChainLinkCount() || item == s.link) return;
  // The link is stored before ListEndPositions runs, because that reads s.link to find the row.
  s.link = static_cast<int>(item);
  EnableJunctionSearchOk(true);
  ListEndPositions(page);
}

// The message is posted, not sent, so the page's own handler returns before the outer dialog
// handles IDOK and starts to close.
void PostSearchOk() {
  if (HWND dialog = JunctionSearch().dialog) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// OK towards end B: only with a chosen end-B position.
void EndBOk() {
  JunctionSearchState& s = JunctionSearch();
  if (s.endPosition < 0) {
    MessageBeep(0);
    return;
  }
  // 2 makes ShowChainLink go to end B, at the connection held in endPosition. It is set before the
  // message is posted, because the show step runs after the dialog has closed.
  s.endFlag = 2;
  PostSearchOk();
}

struct RowColours {
  COLORREF text, back;
};
// The colours of a potential or link row part by its status (a link status of -1 as 255).
RowColours StatusColours(int status, bool selected, bool disabled) {
  // Potentials pass their status as an unsigned byte and links as a signed one, so -1 and 255 are
  // brought together here. Disabled is tested before selected and hides the status; any status
  // other than 255, 1 and 2 gets the neutral back colour.
  if (status == -1) status = 255;
  if (disabled) return {RGB(0, 0, 0), RGB(127, 127, 127)};
  if (selected) {
    const COLORREF back = status == 255 ? RGB(96, 0, 190) : status == 1 ? RGB(0, 96, 190) : status == 2 ? RGB(96, 96, 190) : RGB(0, 0, 127);
    return {RGB(255, 255, 255), back};
  }
  const COLORREF back = status == 255 ? RGB(255, 214, 214)
                        : status == 1 ? RGB(214, 255, 214)
                        : status == 2 ? RGB(255, 255, 214)
                                      : GetSysColor(COLOR_WINDOW);
  return {RGB(0, 0, 0), back};
}

// The text background is set to the same colour as the fill, so text drawn next in opaque mode
// leaves no box of another colour behind it.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
  SetBkColor(dc, colour);
}

// Has to be asked before itemData is used as a row index, because the placeholder's value is a
// marker and not a position in the list.
bool DrawPlaceholder(const DRAWITEMSTRUCT* item) {
  if (item->itemData != static_cast<ULONG_PTR>(kListPlaceholderItem)) return false;
  Fill(item->hDC, item->rcItem, RGB(192, 192, 192));
  DrawCellText(item->hDC, item->rcItem, SearchText(142, true, "Nincsenek lista elemek!.....").c_str(), RGB(255, 0, 0));
  return true;
}

void DrawPotentialRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc* desc = &PotentialDesc();
  ReadListColumnWidths(item, desc);
  if (DrawPlaceholder(item)) return;
  const int index = static_cast<int>(item->itemData);
  if (index < 0 || index >= PotentialCount()) return;
  const JunctionPointRecord& p = Potentials()->records[index];
  const RowColours c = StatusColours(static_cast<uint8_t>(p.short_0), (item->itemState & ODS_SELECTED) != 0,
                                     (item->itemState & ODS_DISABLED) != 0);
  Fill(item->hDC, item->rcItem, c.back);
  RECT cell = item->rcItem;
  char name[20] = {};
  // The name field may fill its whole width without a closing zero, so it is copied into a larger
  // zeroed buffer before it is drawn as a string.
  memcpy(name, p.name, sizeof p.name);
  cell.right = cell.left + desc->current_widths[0];
  DrawCellText(item->hDC, cell, name, c.text);
  if (p.second_name[0]) {
    char second[64] = {};
    AppendTerminalSign(second);
    const size_t used = strlen(second);
    memcpy(second + used, p.second_name, std::min(sizeof p.second_name, sizeof second - used - 1));
    cell.left = cell.right;
    cell.right = cell.left + desc->current_widths[1];
    DrawCellText(item->hDC, cell, second, c.text);
  }
}

// Turns a link's picture code into the left edge of its picture in the atkotes bitmap, where the
// edges lie 20 pixels apart. The codes don't follow that order: 40 starts at 20, 10 at 40 and 30
// at 60. An unlisted code takes the picture at 0.
int PictureX(int picture) {
  switch (picture) {
    case 1: return 80;
    case 3: return 100;
    case 10: return 40;
    case 30: return 60;
    case 40: return 20;
    case 2: return 120;
    default: return 0;
  }
}

void DrawLinkRow(const DRAWITEMSTRUCT* item) {
  ListControlDesc* desc = &ChainLinkDesc();
  ReadListColumnWidths(item, desc);
  if (DrawPlaceholder(item)) return;
  const int index = static_cast<int>(item->itemData);
  JunctionChainLink link;
  if (!ChainLinkAt(index, &link)) return;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, disabled = (item->itemState & ODS_DISABLED) != 0;
  const int endB = EndBStatus(link);
  const RowColours a = StatusColours(link.status, selected, disabled);
  RowColours b = StatusColours(endB, selected, disabled);
  // The disabled grey is returned before the status is looked at, so a link without an end B needs
  // this step to keep its right half in the window colour.
  if (disabled && endB == 1000) b.back = GetSysColor(COLOR_WINDOW);
  RECT cell = item->rcItem;
  BITMAP size{};
  const int sliceWidth = JunctionSearch().sorLec && GetObjectA(JunctionSearch().sorLec, sizeof size, &size) ? size.bmHeight : 16;
  for (int column = 0; column < 7 && column < desc->column_count; ++column) {
    cell.right = cell.left + desc->current_widths[column];
    // Columns 0 to 3 belong to end A and take the link's status; columns 4 to 6 belong to end B
    // and take the status of that end. One row can therefore show two colours.
    const RowColours& c = column < 4 ? a : b;
    Fill(item->hDC, cell, c.back);
    if (column == 3) {
      DrawBitmapSlice(item->hDC, cell, JunctionSearch().atkotes, PictureX(link.picture), sliceWidth);
    } else if (column < 4 || link.end_b_name[0]) {
      char text[128] = {};
      ChainLinkColumnText(index, column, text, sizeof text);
      // The dash stands for a status of -1 and is drawn red even in a selected row, where other
      // text is white.
      const bool dash = strcmp(text, "-") == 0;
      DrawCellText(item->hDC, cell, text, dash ? RGB(255, 0, 0) : c.text);
    }
    cell.left = cell.right;
  }
}

void InitPage(HWND page) {
  JunctionSearchState& s = JunctionSearch();
  PageMemory& m = Page();
  // A newly created page starts without any choice. With the potential at -1 ChainLinkCount is 0,
  // which is why the link list is filled with no items below.
  ResetJunctionSearchChoices();
  for (int id : kNoPotentials)
    if (HWND c = GetDlgItem(page, id)) ShowWindow(c, s.potentialMarker != 2 ? SW_SHOW : SW_HIDE);
  EnableJunctionSearchOk(false);
  ShowEndControls(page, false);
  m.potentials = InitListControlColumns(page, Resources(), &PotentialDesc(), kUserListIni);
  m.links = InitListControlColumns(page, Resources(), &ChainLinkDesc(), kUserListIni);
  ListControlResetItems(m.potentials, &PotentialDesc(), PotentialCount(), -1);
  ListControlShowSelected(m.potentials, &PotentialDesc());
  ListControlResetItems(m.links, &ChainLinkDesc(), 0, -1);
  ListControlShowSelected(m.links, &ChainLinkDesc());
}

}  // namespace

// To be called after new strip memory has been lent to the loaders; otherwise LoadStrip could take
// the strip of an earlier run for loaded.
void ResetChainStripCache() {
  Page().stripPlace = Page().strip = -1;
}

// Gives 0 until a potential is chosen, even if a list is in memory, so links of an earlier choice
// can't be listed or reached through ChainLinkAt.
int ChainLinkCount() {
  const JunctionChainList* chains = common::JunctionLists().chains;
  if (!chains || JunctionSearch().potential < 0) return 0;
  return std::min<int>(chains->header.count, kJunctionChains);
}

// Copies the record into the caller's field layout and leaves out untouched when the index is
// refused, so the result has to be tested before out is read.
bool ChainLinkAt(int index, JunctionChainLink* out) {
  if (index < 0 || index >= ChainLinkCount()) return false;
  memcpy(out, &common::JunctionLists().chains->records[index], sizeof *out);
  return true;
}

// The potential is set first, since ChainLinkCount depends on it; the two loads follow and the
// table is built last from what they brought. Link, end position and end flag are cleared because
// they refer to the old list.
void ChoosePotential(int potential) {
  JunctionSearchState& s = JunctionSearch();
  s.potential = potential;
  s.link = s.endPosition = s.endFlag = -1;
  EnableJunctionSearchOk(false);
  LoadJunctionChainList(potential, 1);
  LoadJunctionChainPointList(potential, 1);
  BuildChainEndPositions();
}

void BuildChainEndPositions() {
  ChainEndPositions* table = ChainPositions();
  if (!table) return;
  // Zero is the "not found" value of the table: page 0 and kind 0 stay wherever a look-up fails or
  // a link is skipped, and ChainLinkColumnText then prints an exclamation mark.
  memset(table, 0, sizeof *table);
  const int count = ChainLinkCount();
  for (int i = 0; i < count; ++i) {
    JunctionChainLink link;
    if (!ChainLinkAt(i, &link) || link.status == -1) continue;
    ChainEndPosition& row = table->rows[i];
    switch (link.end_a_kind) {
      case kCableEnd:
        if (CablePosition(link.end_a_place, link.end_a_number, link.end_a_core, row.endA)) row.endAKind = kCableEnd;
        break;
      case kDeviceEnd:
        if (DevicePosition(link.end_a_device, link.end_a_symbol, link.end_a_element, row.endA)) row.endAKind = kDeviceEnd;
        break;
      case kTerminalEnd:
        LoadStrip(link.end_a_place, link.end_a_strip);
        // End A has room for one position, so each connection found overwrites the one before it
        // and the highest k with a page remains. End B keeps all four in rows of their own.
        for (int k = 0; k < 4; ++k)
          if (TerminalConnectionAt(link.end_a_number, link.end_a_level, k, row.endA)) row.endAKind = kTerminalEnd;
        break;
      default: break;
    }
    if (!link.end_b_name[0]) continue;
    if (link.end_b_kind == kDeviceEnd) {
      if (DevicePosition(link.end_b_device, link.end_b_symbol, link.end_b_element, row.endB[0])) row.endBKind = kDeviceEnd;
    } else if (link.end_b_kind == kTerminalEnd) {
      LoadStrip(link.end_b_place, link.end_b_strip);
      for (int k = 0; k < 4; ++k)
        if (TerminalConnectionAt(link.end_b_number, link.end_b_level, k, row.endB[k])) row.endBKind = kTerminalEnd;
    }
  }
}

void ChainLinkColumnText(int index, int column, char* out, int size) {
  if (size < 1) return;
  out[0] = 0;
  JunctionChainLink link;
  if (!ChainLinkAt(index, &link)) return;
  char text[64] = {};
  // The name fields may lack a closing zero, so strncat is held to the field's width. The sign
  // goes in first, and the field is joined to it.
  const auto named = [&](bool device, const char* field, size_t width) {
    if (device) AppendDeviceSign(text);
    else AppendTerminalSign(text);
    strncat(text, field, width);
  };
  const ChainEndPositions* table = ChainPositions();
  const ChainEndPosition* row = table ? &table->rows[index] : nullptr;
  // Three outcomes: a dash for status -1, an exclamation mark when no position was found, else the
  // formatted position. The page is tested as well as the kind, because DevicePosition can succeed
  // with page 0.
  const auto position = [&](int status, int kind, const int16_t* at) {
    if (status == -1) snprintf(text, sizeof text, "-");
    else if (!kind || !at || at[0] <= 0) snprintf(text, sizeof text, " !");
    else FormatGridPositionText(at[0] + common::Pages().pageOffset, at[1], at[2], text);
  };
  switch (column) {
    case 0: named(true, link.end_a_name, sizeof link.end_a_name); break;
    case 1: named(false, link.end_a_point, sizeof link.end_a_point); break;
    case 2: position(link.status, row ? row->endAKind : 0, row ? row->endA : nullptr); break;
    case 4:
      if (link.end_b_name[0]) named(true, link.end_b_name, sizeof link.end_b_name);
      break;
    case 5:
      if (link.end_b_name[0]) named(false, link.end_b_point, sizeof link.end_b_point);
      break;
    case 6:
      if (link.end_b_name[0]) {
        const int16_t* first = nullptr;
        // The column has room for one position, so the first connection with a page stands for end
        // B. The page's end list offers the others.
        for (int k = 0; row && k < 4 && !first; ++k)
          if (row->endB[k][0] > 0) first = row->endB[k];
        position(EndBStatus(link), row ? row->endBKind : 0, first);
      }
      break;
    default: break;
  }
  snprintf(out, static_cast<size_t>(size), "%s", text);
}

namespace {

// A device end: its symbol when it names one, else its box element.
void ShowDeviceEnd(int device, int symbol, int element) {
  if (symbol >= 0) ShowDeviceElementOfDevice(device, 2, 0, symbol, 0);
  else if (element >= 0) ShowDeviceElementOfDevice(device, 1, element, 0, 0);
}

}  // namespace

void ShowChainLink(int index) {
  JunctionSearchState& s = JunctionSearch();
  JunctionChainLink link;
  // The link is checked against the potential's own links: a place without junction points can
  // still have potentials whose links lie on the sheets.
  if (!ChainLinkAt(index, &link) || link.status == -1) return;
  const ChainEndPositions* table = ChainPositions();
  if (!table) return;
  const ChainEndPosition& row = table->rows[index];
  // Flag 2 with a valid position means end B and returns before end A is looked at. In any other
  // case end A is shown.
  if (s.endFlag == 2 && s.endPosition >= 0 && s.endPosition < 4) {
    if (link.end_b_kind == kDeviceEnd && link.end_b_device > 0) ShowDeviceEnd(link.end_b_device, link.end_b_symbol, link.end_b_element);
    else if (link.end_b_kind == kTerminalEnd) {
      const int16_t* at = row.endB[s.endPosition];
      ShowConnectCell(at[0], at[1], at[2], 0);
    }
    return;
  }
  switch (link.end_a_kind) {
    case kDeviceEnd:
      if (link.end_a_device > 0) ShowDeviceEnd(link.end_a_device, link.end_a_symbol, link.end_a_element);
      break;
    case kCableEnd: {
      int16_t at[3] = {};
      // The letter is brought into 1 to 254 by the same rule as in CablePosition, so the mark that
      // is highlighted belongs to the cable that was read. Nothing is highlighted when the core
      // has no mark page.
      const int letter = link.end_a_place >= 1 && link.end_a_place <= 254 ? link.end_a_place : 1;
      if (CablePosition(letter, link.end_a_number, link.end_a_core, at))
        HighlightCableMarks(at[0], letter, link.end_a_number, link.end_a_core < 1 ? 1 : link.end_a_core);
      break;
    }
    case kTerminalEnd: ShowConnectCell(row.endA[0], row.endA[1], row.endA[2], 0); break;
    default: break;
  }
}

INT_PTR CALLBACK ChainingPageDlg(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  JunctionSearchState& s = JunctionSearch();
  PageMemory& m = Page();
  switch (message) {
    case WM_INITDIALOG: InitPage(page); return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return FALSE;
      // A double click on the link list is dealt with here because the column decides the end: 4
      // and above are end B, which needs a chosen position. It returns before the general list
      // handling below.
      if (static_cast<int>(n->idFrom) == kLinkList && n->code == NM_DBLCLK) {
        const NMITEMACTIVATE* a = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        if (s.link < 0) return TRUE;
        if (a->iSubItem >= 4) EndBOk();
        else PostSearchOk();
        return TRUE;
      }
      ListControlNotify(page, kPotentialList, n, &PotentialDesc(), OnPotentialSelect, nullptr, nullptr, nullptr, nullptr, 0);
      ListControlNotify(page, kLinkList, n, &ChainLinkDesc(), OnLinkSelect, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kPotentialList) DrawPotentialRow(item);
      else if (item && static_cast<int>(item->CtlID) == kLinkList) DrawLinkRow(item);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (id == kEndList && code == LBN_SELCHANGE) {
        const int line = static_cast<int>(SendDlgItemMessageA(page, kEndList, LB_GETCURSEL, 0, 0));
        // The list line is turned back into a connection number through endSlots, since
        // connections without a page have no line.
        if (line >= 0 && line < 4 && m.endSlots[line] >= 0) s.endPosition = m.endSlots[line];
        else MessageBeep(0);
        return TRUE;
      }
      if ((id == kEndList && code == LBN_DBLCLK) || id == IDOK) {
        EndBOk();
        return TRUE;
      }
      if (id == kShow) {
        if (s.endPosition >= 0) {
          // Shows end B while the dialog stays open; nothing is posted to the outer dialog here.
          s.endFlag = 2;
          ShowChainLink(s.link);
        } else {
          MessageBeep(0);
        }
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      CloseListControl(&m.potentials, &PotentialDesc(), kUserListIni);
      CloseListControl(&m.links, &ChainLinkDesc(), kUserListIni);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace schemora
