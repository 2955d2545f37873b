// The preview pages of the terminal template dialogs (see template_pages.h).
#include "template_pages.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/lists/tab_tree_tools.h"
#include "common/pages/page_manager.h"
#include "devices/device_symbol_grid.h"
#include "devices/part_list_rows.h"
#include "devices/part_picture.h"
#include "devices/templates/template_library.h"
#include "devices/templates/terminal_templates.h"
#include "frame/circuit_state.h"
#include "grid/grid_point_input.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

// Builds the tab pages that show a template beside the device's terminals, as owner-drawn list
// views. The create functions pick a dialog and its procedure, and the procedures choose the list
// by load or save mode and pass on to PageProc. When an item is painted, DrawPageItem gets its
// texts and colours from TemplatePageRow, while symbol parts are painted by DrawSymbolPartRow.
// Rows are computed from the shared sets, match tables and device tables at each paint, so a page
// must be made anew when their number changes. One PageRun serves the open page, so two pages
// cannot be open together.
constexpr int kList = 1828, kLineHeight = 14;
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(127, 127, 127), kDarkBlue = RGB(0, 0, 127), kUnassigned = RGB(228, 252, 228);
constexpr COLORREF kPlacedPart = RGB(244, 244, 196), kPlaceholder = RGB(192, 192, 192), kRule = RGB(164, 164, 164);

const char kPlaced[] = "Elhelyezve:";
const char kNone[] = "Nincs";
const char kNotPlaced[] = "elhelyezve";
const char kNotGiven[] = "Nincs megadva!";
const char kNoSymbolParts[] = "A k\xe9sz\xfcl\xe9knek nincs szimb\xf3lum fel\xe9p\xedt\xe9s r\xe9sze!";
const char kNoBoxPoints[] = "A k\xe9sz\xfcl\xe9knek nincs doboz fel\xe9p\xedt\xe9s r\xe9sze!";
const char kSymbolKind[] = "Szimb\xf3l";
const char kBoxKind[] = "Doboz";

bool Saving() { return TemplateLibrary().save != 0; }
// For fixed-size fields: reads at most size characters, so a field filled to its end without a NUL
// is read correctly.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

TemplateCell Cell(const std::string& text, COLORREF colour = kBlack) {
  TemplateCell c;
  c.text = text;
  c.colour = colour;
  return c;
}
// The flag is needed beside the colour, because every colour value, black (0) included, is a
// possible background.
TemplateCell Filled(TemplateCell c, COLORREF back) {
  c.back = back;
  c.filled = true;
  return c;
}

// The number of widths sets the column count. Alignments left out stay 0, which DrawPageItem draws
// as left.
ListControlDesc MakeDesc(const char* section, int firstTitle, std::initializer_list<int> widths,
                         std::initializer_list<int> alignments = {}) {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "%s", section);
  d.column_count = static_cast<int32_t>(widths.size());
  d.first_title_id = firstTitle;
  d.control_id = kList;
  int c = 0;
  for (int w : widths) d.saved_widths[c++] = w;
  c = 0;
  for (int a : alignments) d.alignments[c++] = a;
  return d;
}

// The page and its list while it is open.
struct PageRun {
  HWND list = nullptr;
  TemplateList kind = TemplateList::kBoxRows;
};
// A single instance: an old page has to be destroyed before the next one is made, or its late
// WM_DESTROY would close and clear the list of the new page.
PageRun& Page() {
  static PageRun run;
  return run;
}

// Null for the lists of template rows, which then get no text of their own when they are empty.
const char* EmptyText(TemplateList list) {
  switch (list) {
    case TemplateList::kSymbolPartsLoad:
    case TemplateList::kSymbolPartsSave: return kNoSymbolParts;
    case TemplateList::kBoxPointsLoad:
    case TemplateList::kBoxPointsSave:
    case TemplateList::kBoxFunctionsLoad:
    case TemplateList::kBoxFunctionsSave: return kNoBoxPoints;
    default: return nullptr;
  }
}

// A device without a type drops the parts at the end that have no symbol; gaps in between stay, so
// a row number remains the part number. Symbol numbers 5, 0, 7, 0, 0 give 3 rows.
int SymbolRows() {
  int rows = TemplateSymbolParts();
  if (common::CurrentDevice().typeReference <= 0)
    while (rows > 0 && TemplateParts()[rows - 1].symbolNumber <= 0) --rows;
  return rows;
}

// Matches count from 1: 3 gives rows[2], while 0 or a number past the end gives null. The pointer
// holds until the rows change.
const TerminalTemplateRow* FunctionRowOf(int matched) {
  const auto& rows = FunctionTemplate().rows;
  return matched > 0 && matched <= static_cast<int>(rows.size()) ? &rows[matched - 1] : nullptr;
}
int SymbolMatch(int part, int terminal) {
  const auto& t = FunctionMatches().symbol;
  // The table is flat, with DEVICE_PART_TERMINALS entries per part. Before it is filled, and after
  // RunLibrary has emptied it, each lookup gives 0, unmatched.
  const size_t at = static_cast<size_t>(part) * DEVICE_PART_TERMINALS + terminal;
  return at < t.size() ? t[at] : 0;
}
int BoxMatch(int point) {
  const auto& t = FunctionMatches().box;
  return point >= 0 && static_cast<size_t>(point) < t.size() ? t[point] : 0;
}

// The device's description of a matched terminal: green when the row's text is the same, red when
// it differs, red on yellow when the row would erase it.
TemplateCell DescriptionCell(const std::string& mine, const TerminalTemplateRow* row) {
  TemplateCell c = Cell(mine);
  if (!row) return c;
  const std::string theirs = Bounded(row->text, kTemplateTextChars);
  // Equality is tested first, so two empty texts count as the same and turn green. An empty
  // template text against a filled one stays black unless the switch for reading empty texts is
  // on.
  if (theirs == mine) c.colour = RGB(0, 232, 0);
  else if (!theirs.empty()) c.colour = RGB(232, 0, 0);
  else if (FunctionSwitches().emptyRead) c = Filled(Cell(mine, RGB(232, 0, 0)), RGB(255, 255, 0));
  return c;
}

TemplateRowView BoxPointRow(int i, bool load) {
  TemplateRowView view;
  const DeviceTerminalPoint& p = TemplatePoints()[i];
  const std::string name = DisplayedPointName(i), text = Bounded(p.description, kTemplateTextChars);
  const auto& rows = BoxTemplate().rows;
  // Points and template rows are paired by position. With 10 points and 6 rows, points 6 to 9 get
  // no row and their template columns stay empty; in save mode no point has one.
  const TerminalTemplateRow* row = load && i < static_cast<int>(rows.size()) ? &rows[i] : nullptr;
  const COLORREF pink = RGB(255, 220, 220);
  TemplateCell nameCell = Cell(name), textCell = Cell(text);
  if (row && (row->flags & kTemplateNameDiffers)) nameCell = Filled(nameCell, pink);
  if (row && (row->flags & kTemplateTextDiffers)) textCell = Filled(textCell, pink);
  // The cells follow the columns of TemplateListDesc in order: four for a save and seven for a
  // load.
  view.cells.push_back(nameCell);
  view.cells.push_back(textCell);
  const TerminalPlaceTexts place = TerminalPointPlaceTexts(common::CurrentBoxes(), p, common::Pages().pageOffset);
  view.cells.push_back(Cell(place.owner));
  view.cells.push_back(Cell(place.place));
  if (load) {
    view.cells.push_back(Cell(row ? "<---" : ""));
    const COLORREF agree = RGB(0, 255, 0);
    view.cells.push_back(row ? Cell(Bounded(row->name, kTemplateNameChars), (row->flags & kTemplateNameDiffers) ? kRed : agree) : Cell(""));
    view.cells.push_back(row ? Cell(Bounded(row->text, kTemplateTextChars), (row->flags & kTemplateTextDiffers) ? kRed : agree) : Cell(""));
  }
  // A point without an owner box colours the whole row; cells with a fill of their own are painted
  // over it.
  if (p.ownerBox <= 0) view.back = kUnassigned, view.filled = true;
  return view;
}

TemplateRowView FunctionRow(int i, bool load) {
  TemplateRowView view;
  const TerminalTemplateRow& row = FunctionTemplate().rows[i];
  // A template row counts as matched when a symbol terminal or a box point took it.
  const bool matched = (row.flags & (kTemplateSymbolRow | kTemplateBoxRow)) != 0;
  COLORREF colour = kBlack;
  if (load && matched) {
    // The same-text mark wins when both marks are set on a row.
    if (row.flags & kTemplateSameText) colour = RGB(0, 192, 0);
    else if (row.flags & kTemplateOtherText) colour = RGB(192, 0, 0);
  }
  view.cells.push_back(Cell(Bounded(row.name, kTemplateNameChars), colour));
  view.cells.push_back(Cell(Bounded(row.text, kTemplateTextChars), colour));
  view.cells.push_back(Cell(!load ? "<---" : matched ? "--->" : "-", colour));
  view.cells.push_back(Cell((row.flags & kTemplateSymbolRow) ? kSymbolKind : (row.flags & kTemplateBoxRow) ? kBoxKind : "-", colour));
  if (load && !matched) view.back = RGB(224, 224, 224), view.filled = true;
  return view;
}

TemplateRowView BoxFunctionRow(int i, bool load) {
  TemplateRowView view;
  const DeviceTerminalPoint& p = TemplatePoints()[i];
  view.cells.push_back(Cell(DisplayedPointName(i)));
  view.cells.push_back(Cell(Bounded(p.description, kTemplateTextChars)));
  const TerminalTemplateRow* row = load ? FunctionRowOf(BoxMatch(i)) : nullptr;
  // The second text is what the template is compared with; the description in the column before it
  // is shown for orientation.
  view.cells.push_back(DescriptionCell(Bounded(p.secondText, kTemplateTextChars), row));
  if (load) {
    view.cells.push_back(Cell(row ? Bounded(row->text, kTemplateTextChars) : ""));
  } else {
    const TerminalPlaceTexts place = TerminalPointPlaceTexts(common::CurrentBoxes(), p, common::Pages().pageOffset);
    // An empty cell for the narrow fourth column, so that the place lands in the fifth.
    view.cells.push_back(Cell(""));
    view.cells.push_back(Cell(place.owner + place.place));
  }
  if (p.ownerBox <= 0) view.back = kUnassigned, view.filled = true;
  return view;
}

void FillRect(HDC dc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  ::FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Works on a copy of at most 263 characters, because the drawing routine gets a writable buffer
// with its size. The rectangle is passed by value, so the 2 pixel margin does not reach the
// caller.
void CellText(HDC dc, RECT cell, const std::string& text, COLORREF colour, UINT align = DT_LEFT) {
  char buffer[264];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  cell.left += 2;
  SetTextColor(dc, colour);
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell, DT_SINGLELINE | DT_TOP | align | DT_NOPREFIX);
}

COLORREF SelectionColour(TemplateList list, int row) {
  switch (list) {
    case TemplateList::kBoxRows:
    case TemplateList::kBoxPointsLoad:
    case TemplateList::kBoxPointsSave: return kGrey;
    case TemplateList::kFunctionRowsLoad: {
      const auto& rows = FunctionTemplate().rows;
      // The row is checked against the rows as they are now. An unmatched row is selected in grey
      // and a matched one in dark blue, so the state can still be told on the selected row.
      const bool matched = row < static_cast<int>(rows.size()) && (rows[row].flags & (kTemplateSymbolRow | kTemplateBoxRow));
      return matched ? kDarkBlue : RGB(128, 128, 128);
    }
    default: return kDarkBlue;
  }
}

// The picture's background: the sheet's colour, the light working colour on the selected row (the
// dark one while the host works in a low colour mode).
COLORREF SymbolPictureBack(bool selected) {
  if (selected) return IsWorkColorLow() ? RGB(0, 0, 40) : RGB(255, 255, 216);
  const ApplDllVezMu* host = common::Module().host;
  // A COLORREF uses the low 24 bits, so the mask drops the top byte: 0xFF0000FF becomes 0x0000FF,
  // red. Without a host or its settings the picture is on white.
  return host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->backgroundColour) & 0xFFFFFF
                                        : RGB(255, 255, 255);
}

void PenLine(HDC dc, UINT style, int x1, int y1, int x2, int y2) {
  HPEN pen = CreatePen(static_cast<int>(style), 1, kRule);
  HGDIOBJ kept = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // A pen must not be deleted while it is selected, so the former one goes back first.
  SelectObject(dc, kept);
  DeleteObject(pen);
}

// One line per terminal of a symbol part: name, description, and in load mode the matched text;
// a thin grey frame round the row and dotted lines between the terminal lines.
void DrawSymbolPartRow(HDC dc, const DRAWITEMSTRUCT* item, const ListControlDesc& desc, bool selected) {
  const int part = static_cast<int>(item->itemID);
  const bool load = !Saving();
  RECT row = item->rcItem;
  DevicePartRecord& record = TemplateParts()[part];
  // Running column edges. With the row starting at 0 and widths 167, 70, 192 and 192 they are 0,
  // 167, 237, 429 and 621, and column c reaches from left[c] to left[c + 1].
  int left[6] = {row.left};
  for (int c = 0; c < 5; ++c) left[c + 1] = left[c] + desc.current_widths[c];
  auto column = [&](int c, int top, int bottom) { return RECT{left[c], top, left[c + 1], bottom}; };
  // A part with neither a symbol nor a state gets one red text instead of a picture and terminal
  // lines.
  if (record.symbolNumber <= 0 && record.state <= 0) {
    FillRect(dc, row, kUnassigned);
    CellText(dc, column(0, row.top + 2, row.bottom), kNotGiven, kRed);
    return;
  }
  // State 2 and above means placed, the same limit as in SymbolPartPlacementLines.
  const bool placed = record.state >= 2;
  const COLORREF text = selected ? kWhite : kBlack;
  FillRect(dc, row, selected ? kDarkBlue : placed ? kPlacedPart : kUnassigned);
  if (record.symbolNumber > 0) {
    if (record.state < 2) ApplySymbolRotationToSlot(part, 0);
    // The calls with 0 and 1 bracket the preview; an early return put between them would skip the
    // second one.
    DrawingDataAdress(0);
    DrawSymbolPartPreview(dc, SymbolPictureBack(selected), column(0, row.top + 1, row.bottom - 1), record, part);
    DrawingDataAdress(1);
  }
  // A save has the placement in column 1, so name and description move to columns 2 and 3. A load
  // has them in columns 1 and 2, with the matched template text in 3.
  int textColumn = 1;
  if (!load) {
    const std::vector<std::string> lines = SymbolPartPlacementLines(part);
    for (size_t l = 0; l < lines.size(); ++l)
      CellText(dc, column(1, row.top + 1 + kLineHeight * static_cast<int>(l), row.bottom), lines[l], text);
    textColumn = 2;
  }
  const int terminals = TemplatePartTerminals(part);
  for (int t = 0; t < terminals; ++t) {
    // Line t starts 1 + 14 * t pixels below the row's top. In a row of 8 lines, 114 pixels high,
    // the last line runs from 99 to 113.
    const int top = row.top + 1 + kLineHeight * t;
    const TerminalTemplateRow* matched = load ? FunctionRowOf(SymbolMatch(part, t)) : nullptr;
    CellText(dc, column(load ? 1 : textColumn, top, top + kLineHeight), DisplayedTerminalName(part, t), text);
    const TemplateCell d = DescriptionCell(Bounded(record.descriptions[t].text, kTemplateTextChars), matched);
    RECT cell = column(load ? 2 : textColumn + 1, top, top + kLineHeight);
    if (d.filled) FillRect(dc, cell, d.back);
    // Plain black text turns white on the selected row, while the green and red marks keep their
    // colour there.
    CellText(dc, cell, d.text, d.colour == kBlack ? text : d.colour);
    if (load && matched) CellText(dc, column(3, top, top + kLineHeight), Bounded(matched->text, kTemplateTextChars), text);
  }
  const int firstTerminalColumn = load ? 1 : textColumn;
  // Starts at 1 because the lines go between terminals: 3 terminals get two, at 14 and 28 pixels.
  for (int t = 1; t < terminals; ++t) {
    const int y = row.top + kLineHeight * t;
    PenLine(dc, PS_DOT, left[firstTerminalColumn], y, row.right, y);
  }
  // The right and bottom edges of a RECT lie just outside it, so the frame is drawn one pixel
  // further in.
  PenLine(dc, PS_SOLID, row.left, row.top, row.right - 1, row.top);
  PenLine(dc, PS_SOLID, row.right - 1, row.top, row.right - 1, row.bottom - 1);
  PenLine(dc, PS_SOLID, row.right - 1, row.bottom - 1, row.left, row.bottom - 1);
  PenLine(dc, PS_SOLID, row.left, row.bottom - 1, row.left, row.top);
}

void DrawPageItem(const DRAWITEMSTRUCT* item) {
  PageRun& run = Page();
  if (!item || static_cast<int>(item->CtlID) != kList) return;
  ListControlDesc& desc = TemplateListDesc(run.kind);
  // The user can drag the columns, so the widths are taken from the list again before the cells
  // are laid out.
  ReadListColumnWidths(item, &desc);
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  SetBkMode(dc, TRANSPARENT);
  // An empty list shows one placeholder item. Its text is kept in the control, set by PageProc,
  // because TemplatePageRow has no row to give.
  if (desc.item_count == 0) {
    FillRect(dc, row, kPlaceholder);
    char text[160] = "";
    ListView_GetItemText(item->hwndItem, item->itemID, 0, text, sizeof text);
    CellText(dc, row, text, kRed);
    return;
  }
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  if (run.kind == TemplateList::kSymbolPartsLoad || run.kind == TemplateList::kSymbolPartsSave) {
    DrawSymbolPartRow(dc, item, desc, selected);
    return;
  }
  const TemplateRowView view = TemplatePageRow(run.kind, static_cast<int>(item->itemID));
  const COLORREF selection = SelectionColour(run.kind, static_cast<int>(item->itemID));
  // Selection comes before focus, focus before the row's own colour, and the window colour is the
  // last choice.
  FillRect(dc, row, selected ? selection : focused ? kGrey : view.filled ? view.back : GetSysColor(COLOR_WINDOW));
  int left = row.left;
  // Stops at the shorter of cells and columns, so a row with fewer cells just shows its background
  // in the rest.
  for (size_t c = 0; c < view.cells.size() && c < static_cast<size_t>(desc.column_count); ++c) {
    RECT cell{left, row.top, left + desc.current_widths[c], row.bottom};
    left = cell.right;
    const TemplateCell& v = view.cells[c];
    if (v.filled && !selected) FillRect(dc, cell, v.back);
    else if (v.filled && selected) FillRect(dc, cell, ListView_GetNextItem(item->hwndItem, -1, LVNI_FOCUSED) == static_cast<int>(item->itemID) ? RGB(202, 36, 36) : RGB(202, 72, 72));
    const int a = desc.alignments[c];
    CellText(dc, cell, v.text, selected || focused ? kWhite : v.colour, a == 0 ? DT_LEFT : a == 1 ? DT_CENTER : DT_RIGHT);
  }
}

INT_PTR PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam, TemplateList kind) {
  PageRun& run = Page();
  switch (message) {
    case WM_INITDIALOG: {
      // Stored first, because drawing takes the list from the run and not from the parameter.
      run.kind = kind;
      ListControlDesc& desc = TemplateListDesc(kind);
      run.list = InitListControlColumns(page, Resources(), &desc, kUserListIni);
      const int rows = TemplatePageRowCount(kind);
      ListControlResetItems(run.list, &desc, rows, 0);
      ListControlShowSelected(run.list, &desc);
      // Item 0 is the placeholder here. The cast is needed because the list view structure takes a
      // non-const text; the control keeps its own copy.
      if (rows == 0 && EmptyText(kind) && run.list) ListView_SetItemText(run.list, 0, 0, const_cast<char*>(EmptyText(kind)));
      return TRUE;
    }
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!m || static_cast<int>(m->CtlID) != kList) return FALSE;
      // The list asks for its row height while it is created, before WM_INITDIALOG, so the kind
      // must come from the parameter: the run may still hold the previous page's. 8 lines give 14
      // * 8 + 2 = 114 pixels, 12 lines give 170.
      const bool tall = kind == TemplateList::kSymbolPartsLoad || kind == TemplateList::kSymbolPartsSave;
      m->itemHeight = static_cast<UINT>(tall ? kLineHeight * TemplateLibrary().symbolLines + 2 : 16);
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawPageItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kList) return FALSE;
      ListControlNotify(page, kList, n, &TemplateListDesc(kind), nullptr, nullptr, nullptr, nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_DESTROY:
      if (run.list) CloseListControl(&run.list, &TemplateListDesc(kind), kUserListIni);
      // The run outlives the page, so it must not keep the handle of a destroyed list.
      run.list = nullptr;
      return FALSE;
    default:
      (void)wParam;
      return FALSE;
  }
}

}  // namespace

ListControlDesc& TemplateListDesc(TemplateList list) {
  // Indexed by the enum value, so the entries must stay in the order of TemplateList. Being
  // static, they keep their column widths and counts from one page to the next.
  static ListControlDesc descs[] = {
      MakeDesc("SblConnectsList", 21061, {70, 341}),
      MakeDesc("SblFromSablonList", 21061, {70, 187, 31, 82, 24, 70, 187}),
      MakeDesc("SblConnectedList", 21061, {70, 228, 31, 82}),
      MakeDesc("BoxFunctionsList", 20911, {90, 411, 40, 80}, {0, 0, 2, 2}),
      MakeDesc("BoxFunctionsList", 20901, {90, 411, 40, 80}, {0, 0, 2, 2}),
      MakeDesc("SymbolSablonFromLst", 20931, {167, 70, 192, 192}),
      MakeDesc("SymbolSablonToLst", 20921, {81, 168, 70, 302}),
      MakeDesc("BoxSablonFromLst", 21031, {70, 167, 192, 192}),
      MakeDesc("BoxSablonToLst", 21021, {70, 224, 224, 22, 81}),
  };
  return descs[static_cast<int>(list)];
}

// Used both to fill the list and to check row numbers in TemplatePageRow, so the two cannot
// disagree on what is a valid row.
int TemplatePageRowCount(TemplateList list) {
  switch (list) {
    case TemplateList::kBoxRows: return static_cast<int>(BoxTemplate().rows.size());
    case TemplateList::kBoxPointsLoad:
    case TemplateList::kBoxPointsSave:
    case TemplateList::kBoxFunctionsLoad:
    case TemplateList::kBoxFunctionsSave: return OfferedBoxPoints();
    case TemplateList::kFunctionRowsLoad:
    case TemplateList::kFunctionRowsSave: return static_cast<int>(FunctionTemplate().rows.size());
    case TemplateList::kSymbolPartsLoad:
    case TemplateList::kSymbolPartsSave: return SymbolRows();
  }
  return 0;
}

TemplateRowView TemplatePageRow(TemplateList list, int row) {
  // The list may ask for a row that is gone after a reload; it gets an empty view instead of
  // reading past the tables.
  if (row < 0 || row >= TemplatePageRowCount(list)) return TemplateRowView();
  switch (list) {
    case TemplateList::kBoxRows: {
      const TerminalTemplateRow& r = BoxTemplate().rows[row];
      TemplateRowView view;
      view.cells = {Cell(Bounded(r.name, kTemplateNameChars)), Cell(Bounded(r.text, kTemplateTextChars))};
      return view;
    }
    case TemplateList::kBoxPointsLoad: return BoxPointRow(row, true);
    case TemplateList::kBoxPointsSave: return BoxPointRow(row, false);
    case TemplateList::kFunctionRowsLoad: return FunctionRow(row, true);
    case TemplateList::kFunctionRowsSave: return FunctionRow(row, false);
    case TemplateList::kBoxFunctionsLoad: return BoxFunctionRow(row, true);
    case TemplateList::kBoxFunctionsSave: return BoxFunctionRow(row, false);
    // The symbol part lists end up here with an empty view, as DrawSymbolPartRow paints them.
    default: return TemplateRowView();
  }
}

std::vector<std::string> SymbolPartPlacementLines(int part) {
  if (part < 0 || part >= TemplateSymbolParts()) return {};
  return SymbolPartPlacementLines(TemplateParts()[part]);
}

std::vector<std::string> SymbolPartPlacementLines(const DevicePartRecord& p) {
  // Two lines that read together as "Nincs elhelyezve", not placed. A placed part gives four
  // lines, which fit because a symbol row has room for at least 8.
  if (p.state < 2) return {kNone, kNotPlaced};
  char page[32], column[16] = "", row[16] = "", columnLine[48], rowLine[48];
  // The stored page number is shifted by the page offset: page 3 with offset 10 shows "13. lap".
  snprintf(page, sizeof page, "%i. lap", p.pageNumber + common::Pages().pageOffset);
  // One size is passed for both buffers, so column and row must stay equally long.
  FormatSheetGridPosition(p.column, p.row, sizeof column, column, row);
  double x = 0, y = 0;
  PageGridCellToPoint(p.column, p.row, &x, &y);
  // The cast cuts the fraction off instead of rounding: 52.9 shows as 52mm.
  snprintf(columnLine, sizeof columnLine, "%s (%imm)", column, static_cast<int>(x));
  snprintf(rowLine, sizeof rowLine, "%s (%imm)", row, static_cast<int>(y));
  return {kPlaced, page, columnLine, rowLine};
}

HWND CreateBoxTemplatePage(HWND tabs, int index) {
  // Tab 0 shows the template rows and tab 1 the device's points. Any other index gives null, which
  // callers keep as "no page".
  if (index != 0 && index != 1) return nullptr;
  const char* name = Saving() ? "BoxDeviceListBox" : "BoxDeviceListFromBox";
  return CreateTabPageDialog(tabs, Resources(), name, index == 0 ? BoxTemplateRowsPage : BoxTerminalsPage);
}

HWND CreateFunctionTemplatePage(HWND tabs, int index) {
  // The order is the order of the tabs. All three pages use the same dialog in both modes; the
  // procedure alone decides which list it shows.
  static const DLGPROC kProcs[3] = {FunctionTemplateRowsPage, SymbolPartsFunctionPage, BoxTerminalsFunctionPage};
  if (index < 0 || index > 2) return nullptr;
  return CreateTabPageDialog(tabs, Resources(), "DeviceFunctionsListBox", kProcs[index]);
}

// The one page whose list is the same for load and save.
INT_PTR CALLBACK BoxTemplateRowsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return PageProc(page, message, wParam, lParam, TemplateList::kBoxRows);
}
// The mode is read at every message and not stored in the page, so it must not change while a page
// is open; RunLibrary sets it before the dialog starts.
INT_PTR CALLBACK BoxTerminalsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return PageProc(page, message, wParam, lParam, Saving() ? TemplateList::kBoxPointsSave : TemplateList::kBoxPointsLoad);
}
INT_PTR CALLBACK FunctionTemplateRowsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return PageProc(page, message, wParam, lParam, Saving() ? TemplateList::kFunctionRowsSave : TemplateList::kFunctionRowsLoad);
}
INT_PTR CALLBACK SymbolPartsFunctionPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return PageProc(page, message, wParam, lParam, Saving() ? TemplateList::kSymbolPartsSave : TemplateList::kSymbolPartsLoad);
}
INT_PTR CALLBACK BoxTerminalsFunctionPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return PageProc(page, message, wParam, lParam, Saving() ? TemplateList::kBoxFunctionsSave : TemplateList::kBoxFunctionsLoad);
}

}  // namespace schemora
