// Two helpers for dialogs that show drawings. A preview: Drawcore's drawing is pointed at a
// rectangle of a dialog's device context and given back to the window afterwards. A picture grid:
// 4 x 4 owner-drawn buttons (ids 31000 to 31015) over a scrollable list of symbols or colours, of
// which the user picks one; the drawing of a symbol is the calling dialog's (two callbacks).
#pragma once

#include <stdint.h>

#include <windows.h>

#pragma pack(push, 1)
// One entry of the caller's list (38 bytes): 1..31999 a symbol, 32000 and more a colour entry.
struct SymbolGridEntry {
  int16_t id;
  char name[36];
};
#pragma pack(pop)
static_assert(sizeof(SymbolGridEntry) == 38, "grid entry");

// The caller's part: the first prepares the symbol of an id (with the paste store selected), the
// second draws it into a button's rectangle.
typedef void (*SymbolGridPrepare)(int id);
typedef void (*SymbolGridDraw)(HDC dc, const RECT* rect, int id);

WIN32_BEGIN_DECLS

// Saves the view (screen rectangle, world window x1 y1 x2 y2, mode word) and points the drawing at
// the rectangle of dc, filled with the colour. Without a scale the world window is fitted to the
// rectangle keeping its aspect ratio; with one the caller's scale is swapped with the drawing's.
void SetPreviewViewOnDc(HDC dc, COLORREF colour, const RECT* rect, double x1, double y1, double x2, double y2,
                        int32_t* savedRect, double* savedWindow, double* scale, int32_t* mode);
// Gives the view back to the window (the scale only when above 0).
void RestorePreviewView(const int32_t* savedRect, const double* savedWindow, double scale, int32_t mode);

// Lays out the grid from (left, top) in client coordinates: the 16 buttons, the scroll bar 31100
// right of them (x + 440, 400 high) and the name line 31101 under them. Layout mode 0 puts the list
// 31102 beside the grid and leaves the dialog's size; modes above 0 put it under the name line:
// mode 2 with Cancel beside the name line and OK beside the list, the others with a row of three
// equal cells under the list (1690 in mode 1 only, Cancel, OK); the dialog is then sized around
// its controls and kept on the screen. The list (a list box in mode 0, a combo box otherwise) gets
// the names of the grid's entries with the current one selected.
void CreateSymbolGridButtons(HWND dialog, int mode, int left, int top);
// The 16 owner-drawn buttons of 110 x 100 pixels in 4 rows of 4 from the corner (client
// coordinates of the dialog), each button's rectangle into rects (16) when given.
void CreateSymbolGridCellsAt(HWND dialog, POINT corner, RECT* rects);
// Resets the grid for the entry list with the current entry's id (kind 4 and 5 draw symbols at
// scale 0.1) and fills the cells from the row of the current entry.
void InitSymbolGrid(HWND dialog, const SymbolGridEntry* entries, int count, int currentId, int kind,
                    SymbolGridPrepare prepare, SymbolGridDraw draw);
void DrawSymbolGridCell(HWND dialog, int cell, HDC dc, const RECT* rect);
void DrawSymbolGridCellFrame(HDC dc, const RECT* rect, int marked);
void PressSymbolGridCell(HDC dc, const RECT* rect);
void RepaintSymbolGrid(HWND dialog);
// WM_DRAWITEM of a grid button: drawn, and when selected it becomes the current entry whose name
// goes to combo 31102 with comboMessage. The id of the entry chosen, else 0.
int HandleSymbolGridButton(HWND dialog, int id, const DRAWITEMSTRUCT* item, UINT comboMessage);
// The name of the entry under the cursor (button id) in item 31101.
void ShowSymbolGridHoverName(int id, HWND dialog);
// Makes the named entry current and visible: 1 when found.
int SelectSymbolGridEntryByName(const char* name, HWND dialog);
// WM_VSCROLL codes 0..5 (line, page, thumb); others are ignored.
void OnSymbolGridScroll(int code, HWND dialog);
void ScrollSymbolGridTo(HWND dialog, int first);
void UpdateSymbolGridScrollPos(HWND dialog);

WIN32_END_DECLS

namespace common {

constexpr int kGridFirstButton = 31000;
constexpr int kGridCellCount = 16;
constexpr int kGridPlaceholder = 31100;
constexpr int kGridNameText = 31101;
constexpr int kGridCombo = 31102;
constexpr int kGridCellWidth = 110;
constexpr int kGridCellHeight = 100;
constexpr int kGridExtraButton = 1690;  // the third button of layout mode 1

struct SymbolGridCell {
  int entryId = -1;     // -1 none
  COLORREF colour = 2;  // a colour entry's colour
  bool drawn = false;
  RECT rect = {0, 0, 0, 0};
};

// The grid of the library (one at a time).
struct SymbolGridState {
  const SymbolGridEntry* entries = nullptr;
  int count = 0;
  SymbolGridCell cells[kGridCellCount];
  int first = 0;          // index of the entry in the top-left cell, a multiple of 4
  int last = 0;           // index after the last visible entry
  int currentId = -1;
  int currentIndex = -1;
  int pressedCell = -1;   // the cell shown pressed, -1 none
  int lastShownId = -1;   // the last id whose name went to item 31101
  int kind = 0;
  SymbolGridPrepare prepare = nullptr;
  SymbolGridDraw draw = nullptr;
  bool drawing = false;   // a cell is being drawn: re-entry is refused
};
SymbolGridState& SymbolGrid();

// A module's additions to the grid (each null: the framework's own behaviour).
struct SymbolGridHooks {
  // Around a symbol cell: before its symbol is loaded and right after it was drawn.
  void (*beforeCellLoad)(int kind) = nullptr;
  void (*afterCellDraw)(int kind) = nullptr;
  // The name line changed: the entry index and id shown, or -1 and -1 when it was cleared.
  void (*nameShown)(HWND dialog, int index, int entryId) = nullptr;
  // A window outside the grid clears the name line as an empty cell does.
  bool clearOnLeave = false;
};
SymbolGridHooks& SymbolGridModuleHooks();

// The entry index of the top-left cell after a scroll of the given code from the current one,
// or -1 when the move is refused at an end (beep). Other codes give the current first entry.
int SymbolGridScrollTarget(int code, int thumbPosition);
// The highest first entry: the last full page.
int SymbolGridLastFirst();

}  // namespace common
