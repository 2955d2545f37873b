// The picture grid: 16 owner-drawn buttons in rows of 4 over the caller's entry list. The grid
// scrolls by rows of 4; the first visible entry is always a multiple of 4 and, where the list
// allows, a full page of 16 cells is shown.
#include "common/pages/picture_grid.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace common {
namespace {

// Shows 16 entries of a caller's list at a time in owner-drawn buttons and keeps track of the
// current entry. All functions share one static SymbolGridState, so a module has one grid at a
// time. InitSymbolGrid takes over the list and must run before CreateSymbolGridButtons, which
// fills the list control from that state. Draw requests, scroll codes and hover ids then go to
// HandleSymbolGridButton, OnSymbolGridScroll and ShowSymbolGridHoverName. FillCells has to follow
// each change of the first entry, because drawing takes its entry ids from the cells.
constexpr int kColumns = 4;
constexpr int kColourEntry = 32000;
constexpr int kGridWidth = kColumns * kGridCellWidth;   // 440
constexpr int kGridHeight = kColumns * kGridCellHeight;  // 400

// Rounds up: 17 entries give (17 + 3) / 4 = 5 rows.
int Rows() { return (SymbolGrid().count + kColumns - 1) / kColumns; }

// Of duplicate ids the first entry is taken; -1 means that the id is not in the list.
int IndexOfId(int id) {
  const SymbolGridState& g = SymbolGrid();
  for (int i = 0; i < g.count; ++i)
    if (g.entries[i].id == id) return i;
  return -1;
}

// The cells show the entries from the first one on.
void FillCells() {
  SymbolGridState& g = SymbolGrid();
  const ApplDllVezMu* host = Module().host;
  for (int n = 0; n < kGridCellCount; ++n) {
    SymbolGridCell& c = g.cells[n];
    const int index = g.first + n;
    // Cells past the end of the list get -1, which is drawn as an empty cell and cannot be picked.
    c.entryId = index < g.count ? g.entries[index].id : -1;
    c.colour = 2;
    c.drawn = false;
    // A colour entry shows colour number id - 32000 of the drawing's colour table.
    const int colour = c.entryId - kColourEntry;
    // Id 32005 reads colour 5 of the table. Ids from 32032 on lie past the 32 colours used and
    // keep the preset value.
    if (c.entryId >= kColourEntry && host && host->drawing_settings && colour < 32)
      c.colour = static_cast<COLORREF>(host->drawing_settings->colourTable[colour]);
  }
  // One past the last visible entry: with first 16 and 30 entries this is 30, not 32.
  g.last = g.first + kGridCellCount < g.count ? g.first + kGridCellCount : g.count;
}

// Turns the list index of the current entry into a cell number: index 25 with first 16 is cell 9.
// The result is -1 when the entry is scrolled out of view or there is no current entry.
int CurrentCell() {
  const SymbolGridState& g = SymbolGrid();
  if (g.currentIndex < g.first || g.currentIndex >= g.first + kGridCellCount || g.currentIndex >= g.count) return -1;
  return g.currentIndex - g.first;
}

HWND Button(HWND dialog, int cell) { return GetDlgItem(dialog, kGridFirstButton + cell); }

// Draws one cell into its button (and presses it when it shows the current entry).
void PaintCell(HWND dialog, int cell) {
  HWND button = Button(dialog, cell);
  if (!button) return;
  // This paints outside a draw request, so it needs the button's own device context, which must be
  // released again.
  HDC dc = GetDC(button);
  RECT r;
  GetClientRect(button, &r);
  // Drawing comes before pressing, since pressing shifts the pixels that are already there.
  DrawSymbolGridCell(dialog, cell, dc, &r);
  if (cell == CurrentCell()) {
    PressSymbolGridCell(dc, &r);
    SymbolGrid().pressedCell = cell;
  }
  ReleaseDC(button, dc);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Bands of `width` pixels along two edges of the rectangle in one colour.
void Edge(HDC dc, const RECT& r, int width, COLORREF colour, bool leftTop) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  for (int i = 0; i < width; ++i) {
    if (leftTop) {
      // LineTo leaves out its end point, and each pass lies one pixel further in, so the light and
      // dark bands meet at a slant in the corners.
      Line(dc, r.left + i, r.top + i, r.left + i, r.bottom - i);
      Line(dc, r.left + i, r.top + i, r.right - i, r.top + i);
    } else {
      Line(dc, r.right - 1 - i, r.top + i, r.right - 1 - i, r.bottom - i);
      Line(dc, r.left + i, r.bottom - 1 - i, r.right - i, r.bottom - 1 - i);
    }
  }
  // The pen has to be deselected before it can be deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

SymbolGridHooks& SymbolGridModuleHooks() {
  static SymbolGridHooks hooks;
  return hooks;
}

SymbolGridState& SymbolGrid() {
  static SymbolGridState grid;
  return grid;
}

int SymbolGridLastFirst() {
  // With 17 entries this is 5 * 4 - 16 = 4. Up to 16 entries fit without scrolling, and the result
  // is held at 0.
  const int last = Rows() * kColumns - kGridCellCount;
  return last > 0 ? last : 0;
}

// A result of -1 means the grid is already at that end, and OnSymbolGridScroll beeps. A result
// equal to the present first entry means there is nothing to move.
int SymbolGridScrollTarget(int code, int thumbPosition) {
  const int first = SymbolGrid().first;
  const int lastFirst = SymbolGridLastFirst();
  switch (code) {
    case SB_LINEUP:
      return first > 0 ? first - kColumns : -1;
    case SB_LINEDOWN:
      return first < lastFirst ? first + kColumns : -1;
    case SB_PAGEUP:
      if (first <= 0) return -1;
      // From first 12 a full page up would be -4 and becomes 0.
      return first - kGridCellCount > 0 ? first - kGridCellCount : 0;
    case SB_PAGEDOWN:
      if (first >= lastFirst) return -1;
      return first + kGridCellCount < lastFirst ? first + kGridCellCount : lastFirst;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The thumb position is rounded down to the start of a row: 7 gives 4.
      int row = thumbPosition < 0 ? 0 : thumbPosition / kColumns * kColumns;
      if (row > lastFirst) row = lastFirst;
      return row;
    }
    default:
      return first;
  }
}

}  // namespace common

using common::SymbolGrid;

void CreateSymbolGridCellsAt(HWND dialog, POINT corner, RECT* rects) {
  if (!dialog) return;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(dialog, GWL_HINSTANCE));
  for (int n = 0; n < common::kGridCellCount; ++n) {
    // Cell 6 is column 2 of row 1, so with cells of 110 by 100 it lies 220 to the right of the
    // corner and 100 below it.
    const int x = corner.x + (n % common::kColumns) * common::kGridCellWidth;
    const int y = corner.y + (n / common::kColumns) * common::kGridCellHeight;
    // The ids run on from kGridFirstButton in cell order, and the drawing and hover code finds the
    // cell by subtracting that base. The buttons are child windows and are destroyed with the
    // dialog.
    CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, y, common::kGridCellWidth,
                    common::kGridCellHeight, dialog,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(common::kGridFirstButton + n)), instance, nullptr);
    // The caller's array needs room for 16 rectangles; they are in client coordinates of the
    // dialog.
    if (rects) rects[n] = RECT{x, y, x + common::kGridCellWidth, y + common::kGridCellHeight};
  }
}

namespace {

struct ControlPlace {
  HWND window = nullptr;
  int width = 0, height = 0;
};
// A control the dialog does not have gives a null window and size 0. The layout sums still work
// and Put skips it, so one layout serves dialogs with different sets of controls.
ControlPlace PlaceOf(HWND dialog, int id) {
  ControlPlace c;
  c.window = GetDlgItem(dialog, id);
  if (!c.window) return c;
  RECT r;
  GetWindowRect(c.window, &r);
  c.width = r.right - r.left;
  c.height = r.bottom - r.top;
  return c;
}
void Put(const ControlPlace& c, int x, int y, int width, int height) {
  if (c.window) MoveWindow(c.window, x, y, width, height, TRUE);
}

// The list control's rows: the names of the grid's entries, the current one selected.
void FillSymbolGridList(HWND list, bool combo) {
  if (!list) return;
  const common::SymbolGridState& g = SymbolGrid();
  // List boxes and combo boxes use different message numbers for the same step, so the flag must
  // match the real control.
  SendMessageA(list, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  int selected = -1;
  for (int i = 0; i < g.count; ++i) {
    // One byte longer than the field, because a name that fills the field has no terminator.
    char name[sizeof g.entries[i].name + 1] = {0};
    memcpy(name, g.entries[i].name, sizeof g.entries[i].name);
    SendMessageA(list, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The entry index doubles as the row number, so the control must keep the rows in the order
    // they are added.
    if (g.entries[i].id == g.currentId) selected = i;
  }
  if (selected >= 0) SendMessageA(list, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

}  // namespace

// The grid at (left, top); the scroll bar right of it; the name line under it; then by the mode
// the list beside the grid (0, the dialog as it is) or under the name line with the buttons (the
// dialog sized around its controls and kept on the screen).
void CreateSymbolGridButtons(HWND dialog, int mode, int left, int top) {
  if (!dialog) return;
  RECT rects[common::kGridCellCount];
  CreateSymbolGridCellsAt(dialog, POINT{left, top}, rects);
  // ScrollSymbolGridTo works out the area it shifts from these rectangles.
  for (int n = 0; n < common::kGridCellCount; ++n) SymbolGrid().cells[n].rect = rects[n];
  constexpr int kGap = 4;
  const ControlPlace scroll = PlaceOf(dialog, common::kGridPlaceholder);
  const int scrollWidth = scroll.window ? scroll.width : 0;
  Put(scroll, left + common::kGridWidth, top, scrollWidth, common::kGridHeight);
  // With left 10 and a scroll bar 16 wide this is 10 + 440 + 16 = 466.
  const int gridRight = left + common::kGridWidth + scrollWidth;
  const ControlPlace name = PlaceOf(dialog, common::kGridNameText);
  const ControlPlace list = PlaceOf(dialog, common::kGridCombo);
  const ControlPlace ok = PlaceOf(dialog, IDOK), cancel = PlaceOf(dialog, IDCANCEL);
  const ControlPlace extra = PlaceOf(dialog, common::kGridExtraButton);
  const int nameY = top + common::kGridHeight + kGap;
  if (mode <= 0) {
    Put(name, left, nameY, gridRight - left, name.height);
    Put(list, gridRight + kGap, top, list.width, list.height);
    // In this mode the control is filled as a list box, in the others as a combo box.
    FillSymbolGridList(list.window, false);
    return;
  }
  int bottom = 0;
  if (mode == 2) {
    // Cancel beside the name line, OK beside the list.
    const int buttonX = gridRight - (ok.width > cancel.width ? ok.width : cancel.width);
    Put(name, left, nameY, buttonX - kGap - left, name.height);
    Put(cancel, buttonX, nameY, cancel.width, cancel.height);
    const int listY = nameY + (name.height > cancel.height ? name.height : cancel.height) + kGap;
    Put(list, left, listY, buttonX - kGap - left, list.height);
    Put(ok, buttonX, listY, ok.width, ok.height);
    bottom = listY + (list.height > ok.height ? list.height : ok.height);
    if (extra.window) ShowWindow(extra.window, SW_HIDE);
  } else {
    // A row of three equal cells under the list: 1690 (mode 1 only), Cancel and OK.
    Put(name, left, nameY, gridRight - left, name.height);
    const int listY = nameY + name.height + kGap;
    Put(list, left, listY, gridRight - left, list.height);
    const int rowY = listY + list.height + kGap;
    const int cell = (gridRight - left) / 3;
    const ControlPlace row[3] = {extra, cancel, ok};
    int rowHeight = 0;
    for (int k = 0; k < 3; ++k) {
      if (!row[k].window) continue;
      // Outside mode 1 the first cell of the row stays empty, so Cancel and OK keep their places.
      if (k == 0 && mode != 1) {
        ShowWindow(row[k].window, SW_HIDE);
        continue;
      }
      ShowWindow(row[k].window, SW_SHOW);
      // With left 10 and gridRight 466 a cell is 152 wide, and a Cancel button of width 80 starts
      // at 10 + 152 + 36 = 198.
      Put(row[k], left + k * cell + (cell - row[k].width) / 2, rowY, row[k].width, row[k].height);
      if (row[k].height > rowHeight) rowHeight = row[k].height;
    }
    bottom = rowY + rowHeight;
  }
  // The dialog around its controls, kept on the screen.
  RECT window, client;
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  // The frame is what the window measures beyond its client area. It is added back below because
  // MoveWindow takes the outer size, and the left and top margins are repeated on the right and at
  // the bottom.
  const int frameX = (window.right - window.left) - client.right;
  const int frameY = (window.bottom - window.top) - client.bottom;
  SIZE size = {gridRight + left + frameX, bottom + top + frameY};
  POINT at = {window.left, window.top};
  // The position is passed by address and used right after, so this call has to come before
  // MoveWindow.
  MoveDialogBoxToPoint(&at, &size);
  MoveWindow(dialog, at.x, at.y, size.cx, size.cy, TRUE);
  FillSymbolGridList(list.window, true);
}

void InitSymbolGrid(HWND dialog, const SymbolGridEntry* entries, int count, int currentId, int kind,
                    SymbolGridPrepare prepare, SymbolGridDraw draw) {
  common::SymbolGridState& g = SymbolGrid();
  // Only the pointer is kept, so the caller's array must stay valid as long as the grid is in use.
  g.entries = entries;
  // A null list or a negative count makes an empty grid.
  g.count = entries && count > 0 ? count : 0;
  g.kind = kind;
  g.prepare = prepare;
  g.draw = draw;
  g.drawing = false;
  g.pressedCell = -1;
  g.lastShownId = -1;
  g.currentId = currentId;
  // An id that is not in the list gives -1; the grid then starts at the top with no cell pressed.
  g.currentIndex = common::IndexOfId(currentId);
  // The row of the current entry, moved up so that a full page shows where the list allows.
  int first = g.currentIndex > 0 ? g.currentIndex / common::kColumns * common::kColumns : 0;
  // With 30 entries and current index 25 the row starts at 24, but the last allowed first entry is
  // 16, so the current entry appears in cell 9.
  if (first > common::SymbolGridLastFirst()) first = common::SymbolGridLastFirst();
  g.first = first;
  common::FillCells();
  if (dialog) {
    SCROLLINFO info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // For 30 entries this is 31. Windows limits the position to nMax - nPage + 1 = 16, the same
    // value SymbolGridLastFirst gives.
    info.nMax = common::Rows() * common::kColumns - 1;
    if (info.nMax < 0) info.nMax = 0;
    info.nPage = common::kGridCellCount;
    SetScrollInfo(dialog, SB_VERT, &info, TRUE);
    UpdateSymbolGridScrollPos(dialog);
  }
}

void DrawSymbolGridCell(HWND dialog, int cell, HDC dc, const RECT* rect) {
  (void)dialog;
  common::SymbolGridState& g = SymbolGrid();
  if (cell < 0 || cell >= common::kGridCellCount || !dc || !rect) return;
  common::SymbolGridCell& c = g.cells[cell];
  if (c.entryId < 1) {
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(dc, rect, grey);
    DeleteObject(grey);
  } else if (c.entryId >= common::kColourEntry) {
    HBRUSH brush = CreateSolidBrush(c.colour);
    FillRect(dc, rect, brush);
    DeleteObject(brush);
  } else {
    // A symbol passes through the shared drawing store and scale, so a draw that starts inside
    // another one returns at once and leaves its cell unpainted.
    if (g.drawing) return;
    g.drawing = true;
    ApplDllVezMu* host = common::Module().host;
    DrawingSizeBlock* z = host ? host->drawing_size : nullptr;
    const double keptScale = z ? z->drawingScale : 1.0;
    // The symbol is prepared in the paste store, without a transform, at the grid kind's scale.
    DrawingDataAdress(0);
    SetTranszform(0, nullptr, nullptr, nullptr);
    if (z) z->drawingScale = g.kind == 4 || g.kind == 5 ? 0.1 : 1.0;
    const common::SymbolGridHooks& hooks = common::SymbolGridModuleHooks();
    if (hooks.beforeCellLoad) hooks.beforeCellLoad(g.kind);
    if (g.prepare) g.prepare(c.entryId);
    if (g.draw) g.draw(dc, rect, c.entryId);
    if (hooks.afterCellDraw) hooks.afterCellDraw(g.kind);
    // Store 1 becomes current whichever store was current before, so a caller cannot keep store 0
    // selected across a draw. The scale is put back before ViewSet runs.
    DrawingDataAdress(1);
    if (z) z->drawingScale = keptScale;
    ViewSet();
    g.drawing = false;
  }
  c.drawn = true;
  DrawSymbolGridCellFrame(dc, rect, 0);
}

void DrawSymbolGridCellFrame(HDC dc, const RECT* rect, int marked) {
  if (!dc || !rect) return;
  const RECT& r = *rect;
  common::Edge(dc, r, 3, marked ? RGB(255, 0, 0) : RGB(255, 255, 255), true);
  common::Edge(dc, r, 3, marked ? RGB(168, 0, 0) : RGB(168, 168, 168), false);
  // The white ring lies inside the red edge, so a marked frame covers 3 + 4 = 7 pixels on each
  // side.
  if (marked) {
    const RECT inner = {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    common::Edge(dc, inner, 4, RGB(255, 255, 255), true);
    common::Edge(dc, inner, 4, RGB(255, 255, 255), false);
  }
  HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(dc, black);
  // The black outline lies on the outermost pixels of the bands and therefore has to be drawn
  // after them.
  common::Line(dc, r.left, r.top, r.right - 1, r.top);
  common::Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1);
  common::Line(dc, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
  common::Line(dc, r.left, r.bottom - 1, r.left, r.top);
  HPEN bevel = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  SelectObject(dc, bevel);
  // The bevel corners where the light and the dark edges meet.
  common::Line(dc, r.right - 3, r.top, r.right, r.top + 3);
  common::Line(dc, r.left, r.bottom - 3, r.left + 3, r.bottom);
  SelectObject(dc, old);
  DeleteObject(black);
  DeleteObject(bevel);
}

void PressSymbolGridCell(HDC dc, const RECT* rect) {
  if (!dc || !rect) return;
  // Moves the picture 3 pixels right and down; the marked frame then covers the strip left behind.
  // The cell must have been freshly drawn, because a second call would shift it again.
  ScrollDC(dc, 3, 3, rect, rect, nullptr, nullptr);
  DrawSymbolGridCellFrame(dc, rect, 1);
}

void RepaintSymbolGrid(HWND dialog) {
  // PaintCell sets this again when it reaches the current entry. If that entry is out of view, it
  // stays at -1.
  SymbolGrid().pressedCell = -1;
  for (int n = 0; n < common::kGridCellCount; ++n) common::PaintCell(dialog, n);
}

// Returns the id of a picked entry. A plain repaint returns 0 just as a foreign id or a null item
// does, so 0 does not tell whether a cell was drawn.
int HandleSymbolGridButton(HWND dialog, int id, const DRAWITEMSTRUCT* item, UINT comboMessage) {
  common::SymbolGridState& g = SymbolGrid();
  const int cell = id - common::kGridFirstButton;
  if (!item || cell < 0 || cell >= common::kGridCellCount) return 0;
  common::SymbolGridCell& c = g.cells[cell];
  RECT r = item->rcItem;
  // An owner-drawn button reports a press as a draw request with ODS_SELECTED, so the choice is
  // made here. Empty cells fall through to plain drawing.
  if ((item->itemState & ODS_SELECTED) && c.entryId > 0) {
    DrawSymbolGridCell(dialog, cell, item->hDC, &r);
    PressSymbolGridCell(item->hDC, &r);
    // Must be read before pressedCell is overwritten below.
    const int previous = g.pressedCell;
    g.currentId = c.entryId;
    g.currentIndex = g.first + cell;
    g.pressedCell = cell;
    // The cell pressed before comes up again.
    if (previous >= 0 && previous != cell && previous < common::kGridCellCount) {
      // The earlier cell is a window of its own, so it is drawn through its own device context and
      // not through the one of the request.
      if (HWND b = common::Button(dialog, previous)) {
        HDC dc = GetDC(b);
        RECT pr;
        GetClientRect(b, &pr);
        DrawSymbolGridCell(dialog, previous, dc, &pr);
        ReleaseDC(b, dc);
      }
    }
    const int index = g.currentIndex;
    if (index >= 0 && index < g.count) {
      char name[37];
      memcpy(name, g.entries[index].name, 36);
      name[36] = 0;
      // The caller supplies the message because the control may be a list box or a combo box. For
      // the select-string messages, -1 starts the search at the top.
      SendDlgItemMessageA(dialog, common::kGridCombo, comboMessage, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>(name));
    }
    return c.entryId;
  }
  DrawSymbolGridCell(dialog, cell, item->hDC, &r);
  // Both id and position must match, so an id that is listed twice shows only the chosen cell as
  // pressed.
  if (c.entryId > 0 && c.entryId == g.currentId && g.first + cell == g.currentIndex) {
    PressSymbolGridCell(item->hDC, &r);
    g.pressedCell = cell;
  }
  return 0;
}

void ShowSymbolGridHoverName(int id, HWND dialog) {
  common::SymbolGridState& g = SymbolGrid();
  const common::SymbolGridHooks& hooks = common::SymbolGridModuleHooks();
  const int cell = id - common::kGridFirstButton;
  const bool inGrid = cell >= 0 && cell < common::kGridCellCount;
  if (!inGrid && !hooks.clearOnLeave) return;
  const int entry = inGrid ? g.cells[cell].entryId : -1;
  // Repeated calls for the same entry end here without rewriting the text. Empty cells and places
  // outside the grid both count as -1, so the name is cleared once.
  if (entry == g.lastShownId) return;
  g.lastShownId = entry;
  // Outside the grid this index has no meaning, but entry is then -1, so it is not used.
  const int index = g.first + cell;
  char name[37] = {0};
  const bool shown = entry > 0 && index < g.count;
  if (shown) memcpy(name, g.entries[index].name, 36);
  SetDlgItemTextA(dialog, common::kGridNameText, name);
  if (hooks.nameShown) hooks.nameShown(dialog, shown ? index : -1, shown ? entry : -1);
}

int SelectSymbolGridEntryByName(const char* name, HWND dialog) {
  common::SymbolGridState& g = SymbolGrid();
  if (!name) return 0;
  for (int i = 0; i < g.count; ++i) {
    // Compares at most 36 characters, the part of the name used throughout the grid. Of equal
    // names the first wins, and without a match the selection stays as it was.
    if (strncmp(g.entries[i].name, name, 36) != 0) continue;
    g.currentId = g.entries[i].id;
    g.currentIndex = i;
    int first = g.first;
    // An entry already in view leaves the grid where it is; otherwise its row becomes the top one,
    // as far as the list allows.
    if (i < first || i >= first + common::kGridCellCount) {
      first = i / common::kColumns * common::kColumns;
      if (first > common::SymbolGridLastFirst()) first = common::SymbolGridLastFirst();
    }
    // Called even when first has not changed: a step of 0 repaints the whole grid, which moves the
    // pressed look to the new entry.
    ScrollSymbolGridTo(dialog, first);
    return 1;
  }
  return 0;
}

void OnSymbolGridScroll(int code, HWND dialog) {
  // Line, page and thumb codes pass. Jumps to the top or bottom and the end-of-scroll notice are
  // ignored.
  if (code < SB_LINEUP || code > SB_THUMBTRACK) return;
  int thumb = 0;
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    SCROLLINFO info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_TRACKPOS;
    GetScrollInfo(dialog, SB_VERT, &info);
    // While the thumb is being dragged nPos still holds the old position, and nTrackPos follows
    // the mouse.
    thumb = code == SB_THUMBTRACK ? info.nTrackPos : info.nPos;
  }
  const int target = common::SymbolGridScrollTarget(code, thumb);
  if (target < 0) {
    MessageBeep(0);
    return;
  }
  const int first = SymbolGrid().first;
  // Thumb movements within one row are rounded to the same target and end here without a repaint.
  if (target - first >= common::kColumns || first - target >= common::kColumns) ScrollSymbolGridTo(dialog, target);
}

void ScrollSymbolGridTo(HWND dialog, int first) {
  common::SymbolGridState& g = SymbolGrid();
  // The lower end and the start of a row are enforced here. The callers in this file limit the
  // upper end through SymbolGridLastFirst.
  if (first < 0) first = 0;
  first = first / common::kColumns * common::kColumns;
  const int step = first - g.first;
  g.first = first;
  common::FillCells();
  // The old cell number belongs to the position before the scroll; painting the current entry sets
  // it anew.
  g.pressedCell = -1;
  if (step == common::kColumns || step == -common::kColumns) {
    // One row: the picture moves by a cell height and only the new row is drawn.
    HDC dc = GetDC(dialog);
    RECT grid = g.cells[0].rect;
    grid.right = g.cells[common::kGridCellCount - 1].rect.right;
    grid.bottom = g.cells[common::kGridCellCount - 1].rect.bottom;
    // Going from first 0 to 4, rows 1 to 3 move up into rows 0 to 2, and cells 12 to 15 remain to
    // be painted. The copy goes through the dialog's device context, which would leave out the
    // buttons if the dialog had WS_CLIPCHILDREN.
    ScrollDC(dc, 0, step > 0 ? -common::kGridCellHeight : common::kGridCellHeight, &grid, &grid, nullptr, nullptr);
    ReleaseDC(dialog, dc);
    const int row = step > 0 ? common::kGridCellCount - common::kColumns : 0;
    for (int n = 0; n < common::kGridCellCount; ++n) {
      if (n >= row && n < row + common::kColumns) {
        common::PaintCell(dialog, n);
      } else {
        // FillCells has cleared this flag, but the shifted picture already shows the right entry.
        g.cells[n].drawn = true;
        // The current cell is painted again although its picture has moved along, because
        // PaintCell records it as the pressed cell.
        if (n == common::CurrentCell()) common::PaintCell(dialog, n);
      }
    }
  } else {
    RepaintSymbolGrid(dialog);
  }
  UpdateSymbolGridScrollPos(dialog);
}

void UpdateSymbolGridScrollPos(HWND dialog) {
  const common::SymbolGridState& g = SymbolGrid();
  // Normally the position is the first entry: with 30 entries and first 16, 16 + 12 = 28 is still
  // below 30. A first entry past the last full page, such as 20, gives 32 and asks for the end of
  // the range, 31.
  int position = g.first;
  if (g.first <= 0) position = 0;
  else if (g.first + 12 >= g.count) position = common::Rows() * common::kColumns - 1;
  SCROLLINFO info;
  memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  // Only the position is passed, so the range and page size set by InitSymbolGrid stay in force.
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(dialog, SB_VERT, &info, TRUE);
}
