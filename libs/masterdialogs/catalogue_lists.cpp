// The lists of the manufacturer terminal catalogue's pages (see catalogue_lists.h).
#include "libs/masterdialogs/catalogue_lists.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <hubrix/optical_terminals.h>

#include "common/masterdata/masterdata_files.h"

namespace datora {

namespace {

// A field that fills its whole width carries no terminator, so the length is bounded by the width:
// 24 used bytes of 24 give 24 characters.
std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The table is built on the first call and then handed out by reference, so widths changed through
// a descriptor stay until ResetCatalogueListDescs or another write.
ListControlDesc (&Descs())[kCataloguePageKinds][3] {
  // The rows must stay in the order of CataloguePageKind, because the page kind is the first
  // index. Lists of different kinds may name the same section, yet each position has its own
  // descriptor in memory.
  static ListControlDesc descs[kCataloguePageKinds][3] = {
      {MakeCatalogueListDesc("WeidTypeList", 1, 10301, kCatalogueFirstList),
       MakeCatalogueListDesc("WeidTermList", 9, 10311, kCatalogueSecondList),
       MakeCatalogueListDesc("WeidKodList", 4, 10321, kCatalogueThirdList)},
      {MakeCatalogueListDesc("WeidMiscList", 1, 10331, kCatalogueFirstList),
       MakeCatalogueListDesc("WeidTartList", 1, 10341, kCatalogueSecondList),
       MakeCatalogueListDesc("WeidCikkList", 4, 10351, kCatalogueThirdList)},
      {MakeCatalogueListDesc("WeidErrList", 1, 10301, kCatalogueFirstList),
       MakeCatalogueListDesc("WeidErrList", 1, 10301, kCatalogueSecondList),
       MakeCatalogueListDesc("WeidErrList", 1, 10301, kCatalogueThirdList)},
      {MakeCatalogueListDesc("WeidModList", 1, 10361, kCatalogueFirstList),
       MakeCatalogueListDesc("WeidFunctLis1", 1, 10371, kCatalogueSecondList),
       MakeCatalogueListDesc("WeidKodList1", 6, 10381, kCatalogueThirdList)},
      {MakeCatalogueListDesc("WeidModList", 1, 10361, kCatalogueFirstList),
       MakeCatalogueListDesc("WeidFunctLis2", 1, 10371, kCatalogueSecondList),
       MakeCatalogueListDesc("WeidKodList2", 5, 10391, kCatalogueThirdList)},
  };
  return descs;
}

// Keeps the table index in range: a kind of 7 or -1 shows the error page's lists instead of
// reading outside the table.
int ValidKind(int kind) { return kind >= 0 && kind < kCataloguePageKinds ? kind : kCatalogueErrorPage; }

std::string SizeText(const uint8_t* type, int offset) {
  float value = 0;
  memcpy(&value, type + offset, sizeof value);
  char text[32];
  snprintf(text, sizeof text, "%6.2f", static_cast<double>(value));
  return text;
}

// On these two kinds the cells and flags come from the store's records; on the others they come
// from the source's callbacks.
bool StoreListsPage(int kind) { return kind == kCatalogueTerminalPage || kind == kCatalogueAccessoryPage; }

// The one bounds check for store rows: a wrong position, a row outside the count or a list that
// was not supplied gives null, which callers turn into empty text or no flag.
const TerminalListItem* ItemAt(const CatalogueRowSource& s, int position, int row) {
  if (position < 0 || position > 2 || row < 0 || row >= s.counts[position] || !s.items[position]) return nullptr;
  return &s.items[position][row];
}

constexpr COLORREF kSelectedBack = RGB(0, 120, 215);
constexpr COLORREF kFlaggedColour = RGB(255, 212, 168);
constexpr COLORREF kDisabledSelectedText = RGB(0, 0, 127);
constexpr COLORREF kDisabledSelectedBack = RGB(128, 128, 128);
constexpr COLORREF kFocusBack = RGB(127, 127, 127);
constexpr COLORREF kDisabledBack = RGB(192, 192, 192);

}  // namespace

// Saved and current widths start equal, which lets ResetCatalogueListWidths take the saved widths
// of a fresh descriptor as the defaults. The count of columns must fit the descriptor's arrays;
// the table's largest is 9.
ListControlDesc MakeCatalogueListDesc(const char* section, int columns, int firstTitle, int control) {
  ListControlDesc d = {};
  snprintf(d.section, sizeof d.section, "%s", section);
  d.column_count = columns;
  d.current_item = -1;
  d.first_title_id = firstTitle;
  d.control_id = control;
  for (int i = 0; i < columns; ++i) d.saved_widths[i] = d.current_widths[i] = i == 0 ? 110 : 60;
  // The alignment hangs on the section name, so renaming that section in the table would lose it.
  // Column 1 and columns 5 to 7 match the cases of CatalogueCellText.
  if (strcmp(section, "WeidTermList") == 0) {  // the rail centred, the three sizes to the right
    d.alignments[1] = 1;
    for (int i = 5; i <= 7 && i < columns; ++i) d.alignments[i] = 2;
  }
  return d;
}

ListControlDesc& CatalogueListDesc(int kind, int position) {
  // Positions are clamped, not refused: -1 yields the first list and 5 the third, so a reference
  // can be returned in every case.
  return Descs()[ValidKind(kind)][position < 0 ? 0 : position > 2 ? 2 : position];
}

void ResetCatalogueListDescs() {
  // The new descriptor is complete before it is assigned, so reading the section name out of the
  // one being replaced works. This changes descriptors only; open list windows are not touched
  // here.
  for (auto& kind : Descs())
    for (ListControlDesc& d : kind) d = MakeCatalogueListDesc(d.section, d.column_count, d.first_title_id, d.control_id);
}

int CatalogueListPosition(int control) {
  return control == kCatalogueFirstList ? 0 : control == kCatalogueSecondList ? 1 : control == kCatalogueThirdList ? 2 : -1;
}

void OpenCatalogueLists(CatalogueLists& lists, HWND page, HINSTANCE resources, int kind) {
  // The checked kind is kept because closing, filling and moving look up their descriptors by it;
  // it must not change while the lists are open.
  lists.kind = ValidKind(kind);
  for (int position = 0; position < 3; ++position)
    lists.lists[position] = InitListControlColumns(page, resources, &CatalogueListDesc(lists.kind, position), kCatalogueListIni);
}

void CloseCatalogueLists(CatalogueLists& lists) {
  for (int position = 0; position < 3; ++position)
    if (lists.lists[position]) CloseListControl(&lists.lists[position], &CatalogueListDesc(lists.kind, position), kCatalogueListIni);
}

void ResetCatalogueListWidths(const CatalogueLists& lists) {
  for (int position = 0; position < 3; ++position) {
    if (!lists.lists[position]) continue;
    const ListControlDesc& desc = CatalogueListDesc(lists.kind, position);
    // A temporary descriptor supplies the starting widths, 110 and then 60 pixels, so the kept one
    // need not be rebuilt.
    const ListControlDesc defaults = MakeCatalogueListDesc(desc.section, desc.column_count, desc.first_title_id, desc.control_id);
    SetListControlColumnWidths(lists.lists[position], desc, defaults.saved_widths);
  }
}

void FillCatalogueList(CatalogueLists& lists, int position, int count, int current) {
  if (position < 0 || position > 2 || !lists.lists[position]) return;
  // The earlier value is put back rather than false, so a fill started inside another fill does
  // not end the outer one's protection early.
  const bool was = lists.filling;
  lists.filling = true;
  ListControlResetItems(lists.lists[position], &CatalogueListDesc(lists.kind, position), count, current);
  ListControlShowSelected(lists.lists[position], &CatalogueListDesc(lists.kind, position));
  lists.filling = was;
}

int CatalogueFieldRowStart(int kind, int position) {
  // On a terminal function page the third list starts at 10412, one past the type's name field.
  // The error page has no row, and 0 also serves callers as "nothing to move".
  if (position == 2)
    return kind == kCatalogueTerminalFunctionPage ? kCatalogueTypeFields + 1 : kind == kCatalogueErrorPage ? 0 : kCatalogueCodeFields;
  if (position == 1 && kind == kCatalogueTerminalPage) return kCatalogueTypeFields;
  return 0;
}

void MeasureCatalogueFieldRows(CatalogueLists& lists, HWND page) {
  // Position 0 is left out because the first list has no field row on any page kind.
  for (int position = 1; position <= 2; ++position) {
    // Cleared before the test, so a kind without a row does not keep measurements from a page
    // shown earlier.
    memset(&lists.fieldRows[position], 0, sizeof lists.fieldRows[position]);
    if (const int first = CatalogueFieldRowStart(lists.kind, position)) {
      ListControlDesc* desc = &CatalogueListDesc(lists.kind, position);
      MeasureListHeaderButtons(page, desc, &lists.fieldRows[position], first, 0);
      if (lists.lists[position]) MoveListHeaderButtons(lists.lists[position], desc, &lists.fieldRows[position]);
    }
  }
}

// The call in the condition does the moving itself, so the loop goes on after a first success;
// stopping there would leave the third list's row behind.
bool MoveCatalogueFieldRows(CatalogueLists& lists) {
  bool moved = false;
  for (int position = 1; position <= 2; ++position)
    if (CatalogueFieldRowStart(lists.kind, position) && lists.lists[position] &&
        MoveListHeaderButtons(lists.lists[position], &CatalogueListDesc(lists.kind, position), &lists.fieldRows[position]))
      moved = true;
  return moved;
}

// With elements 5, 9 and 12, looking for 9 gives row 1 and looking for 40 gives row 0. The first
// match wins if an element is listed twice.
int CatalogueRowOf(const TerminalListItem* items, int count, int element) {
  for (int row = 0; items && row < count; ++row)
    if (items[row].element == element) return row;
  return count > 0 ? 0 : -1;
}

// For maker 1, rail 2 with property bit 2 set gives "TS 35-"; for maker 3, rail 1 gives "_", since
// that maker has text for value 2 only.
std::string CatalogueRailText(const uint8_t* type, int makerIndex) {
  std::string rail = "_";
  if (makerIndex == 3) {
    if (type[kTypeRail] == 2) rail = "NS 35";
  } else if (type[kTypeRail] == 1) {
    rail = "TS 32";
  } else if (type[kTypeRail] == 2) {
    rail = "TS 35";
  }
  if (type[kTypeProperties] & 2) rail += "-";
  return rail;
}

std::string CatalogueCellText(const CatalogueRowSource& s, int position, int row, int column) {
  // An empty std::function throws when called, so a page without its own texts is answered with an
  // empty string.
  if (!StoreListsPage(s.kind)) return s.otherCell ? s.otherCell(position, row, column) : std::string();
  const TerminalListItem* item = ItemAt(s, position, row);
  if (!item) return std::string();
  if (column == 0) return Field(item->name, kTerminalNameSize);
  if (s.kind == kCatalogueTerminalPage && position == 1) {
    uint8_t type[TERMINAL_TYPE_DATA_BYTES];
    // The record is read anew for each cell, so nothing is cached and a changed record shows at
    // the next drawing.
    if (ReadTerminalMakerTypeData(s.unit, item->element, type) != 0) return "?";
    switch (column) {
      case 1: return CatalogueRailText(type, s.makerIndex);
      case 2: return Field(reinterpret_cast<const char*>(type + kTypeCurrentText), kTypeTextBytes);
      case 3: return Field(reinterpret_cast<const char*>(type + kTypeVoltageText), kTypeTextBytes);
      case 4: return Field(reinterpret_cast<const char*>(type + kTypeConductorText), kTypeTextBytes);
      case 5: return SizeText(type, kTypeSizeX);
      case 6: return SizeText(type, kTypeSizeX + 4);
      case 7: return SizeText(type, kTypeSizeX + 8);
      default: return std::string();
    }
  }
  // The name in column 0 is already answered, so what remains is the third list's columns 1 to 3;
  // other cells stay blank.
  if (position != 2 || column > 3) return std::string();
  uint8_t data[kCatalogueCodeBytes];
  if (ReadTerminalMakerTerminalData(s.unit, item->element, data) != 0) return "?";
  // The texts lie one after another in 24-byte fields: column 1 at offset 0, column 2 at 24,
  // column 3 at 48.
  return Field(reinterpret_cast<const char*>(data + 24 * (column - 1)), 24);
}

// A record that cannot be read counts as not flagged. The group reader reports success as true,
// the other readers as 0, hence the two forms of test.
bool CatalogueRowFlagged(const CatalogueRowSource& s, int position, int row) {
  if (!StoreListsPage(s.kind)) return s.otherFlagged && s.otherFlagged(position, row);
  const TerminalListItem* item = ItemAt(s, position, row);
  if (!item) return false;
  uint8_t record[kCatalogueCodeBytes];
  if (s.kind == kCatalogueTerminalPage) {
    // Terminal rows test the whole byte, accessory rows bit 0 only: a value of 2 flags a terminal
    // name but not an accessory name.
    if (position == 0) return ReadCatalogueGroupRecord(s.unit, 1, item->element, record) && record[1] != 0;
    if (position == 1) return ReadTerminalMakerTypeData(s.unit, item->element, record) == 0 && record[kTypeLifecycle] != 0;
    return ReadTerminalMakerTerminalData(s.unit, item->element, record) == 0 && record[kItemLifecycle] != 0;
  }
  if (position < 2) return ReadCatalogueGroupRecord(s.unit, position + 1, item->element, record) && (record[1] & 1) != 0;
  return ReadTerminalMakerAccessoryData(s.unit, item->element, record) == 0 && (record[105] & 1) != 0;
}

// Selection is decided first. Otherwise focus outranks disabled, and disabled outranks flagged, so
// a flagged row with the focus is drawn grey and its flag does not show.
void CatalogueRowColours(bool selected, bool enabled, bool focused, bool flagged, COLORREF* text, COLORREF* back) {
  if (selected) {
    *text = enabled ? (flagged ? kFlaggedColour : RGB(255, 255, 255)) : kDisabledSelectedText;
    *back = enabled ? kSelectedBack : kDisabledSelectedBack;
    return;
  }
  *text = RGB(0, 0, 0);
  *back = focused ? kFocusBack : !enabled ? kDisabledBack : flagged ? kFlaggedColour : GetSysColor(COLOR_WINDOW);
}

void DrawCatalogueListRow(const DRAWITEMSTRUCT* item, const CatalogueRowSource& source) {
  const int position = item ? CatalogueListPosition(static_cast<int>(item->CtlID)) : -1;
  // An item number of -1 is what Windows sends for an empty control; there is no row to draw.
  if (position < 0 || static_cast<int>(item->itemID) < 0) return;
  // Item data holds the source's row number, which is used instead of the item's place in the
  // list.
  const int row = static_cast<int>(item->itemData);
  // The placeholder or a row beyond the count gets its background only, and no record is read for
  // it.
  const bool valid = row != kListPlaceholderItem && row >= 0 && row < source.counts[position];
  COLORREF text = 0, back = 0;
  CatalogueRowColours((item->itemState & ODS_SELECTED) != 0, IsWindowEnabled(item->hwndItem) != 0,
                      (item->itemState & ODS_FOCUS) != 0, valid && CatalogueRowFlagged(source, position, row), &text, &back);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  if (!valid) return;
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, text);
  int left = item->rcItem.left;
  for (int column = 0; column < CatalogueListDesc(source.kind, position).column_count; ++column) {
    LVCOLUMNA format = {};
    format.mask = LVCF_FMT | LVCF_WIDTH;
    if (!SendMessageA(item->hwndItem, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&format))) break;
    // Each cell is inset 2 pixels on both sides: with widths 110 and 60 the texts span 2 to 108
    // and 112 to 168 from the row's left edge.
    RECT cell = {left + 2, item->rcItem.top, left + format.cx - 2, item->rcItem.bottom};
    const UINT align = (format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT    ? DT_RIGHT
                       : (format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER
                                                                            : DT_LEFT;
    // DT_NOPREFIX below keeps an ampersand in a name visible instead of turning it into an
    // underline.
    const std::string cellText = CatalogueCellText(source, position, row, column);
    DrawTextA(item->hDC, cellText.c_str(), static_cast<int>(cellText.size()), &cell,
              align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    left += format.cx;
  }
}

bool CatalogueListDispInfo(const NMHDR* nm, const CatalogueRowSource& source) {
  if (!nm || nm->code != LVN_GETDISPINFOA) return false;
  const int position = CatalogueListPosition(static_cast<int>(nm->idFrom));
  if (position < 0) return false;
  NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(nm));
  // Text is copied only when asked for and a buffer is given, at most one character less than its
  // size to leave room for the terminator.
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
    common::CopyFieldText(info->item.pszText, static_cast<size_t>(info->item.cchTextMax),
                          CatalogueCellText(source, position, static_cast<int>(info->item.lParam), info->item.iSubItem).c_str(),
                          static_cast<size_t>(info->item.cchTextMax) - 1);
  return true;
}

}  // namespace datora
