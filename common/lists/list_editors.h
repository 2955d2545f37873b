// The interactive extras of the report lists: editing one cell of the current row in place (a
// drop-down or a text box that pops up over the cell and tells which key left it, so that Enter,
// Down and Up walk a column row by row), dragging rows inside a list, and a row of push buttons
// that stand above a list as its column headers and follow its scrolling and column widths.
// One editor and one drag exist at a time in a library; the editors run their own message loop
// and return only after their popup is gone.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

#pragma pack(push, 1)

// A row of push buttons above a list as its column headers (one per column, consecutive ids).
struct ListHeaderButtons {
  int32_t height;       // pixels
  int32_t x_offset;     // first button from the dialog's window origin
  int32_t y_offset;
  int32_t total_width;  // first button's left edge to the last button's right edge
  // left edge of the current row's label rectangle when the buttons were last placed; it moves
  // when the list scrolls sideways
  int32_t origin;
  HWND buttons[kListMaxColumns];
  int32_t widths[kListMaxColumns];
};

#pragma pack(pop)

static_assert(sizeof(ListHeaderButtons) == 164);
static_assert(offsetof(ListHeaderButtons, origin) == 16);
static_assert(offsetof(ListHeaderButtons, buttons) == 20);
static_assert(offsetof(ListHeaderButtons, widths) == 92);

// The control id of the drop-down inside the drop-down editor's popup.
constexpr int kListComboEditId = 999;

WIN32_BEGIN_DECLS

// ---- Row drag ----

// The cursors of a drag: the drag cursor and the two no-drop cursors (variant 0 and 1), set by
// the owning dialog before it forwards its mouse moves.
void SetListDragCursors(HCURSOR dragCursor, HCURSOR noDropCursor0, HCURSOR noDropCursor1);
// Starts a drag of rows of `list`; `owner` receives the mouse messages.
void ListControlBeginDrag(HWND owner, HWND list);
// WM_MOUSEMOVE while a drag is active: the message's key state and packed client position.
void ListControlDragMove(WPARAM keyState, LPARAM position, int variant);
// Ends the drag (WM_LBUTTONUP, WM_RBUTTONUP): the drop target row, -1 none.
int ListControlDragEnd(void);
// Inverts the highlighted row back when one is shown.
void EraseListDragRect(void);
// 1 while a drag runs.
int IsListControlDragActive(void);

// ---- In-place editors ----

// The continuation key is 0, VK_DOWN (40) when the editor was left downwards and the current
// row is not the last, VK_UP (38) when it was left upwards and the current row is not the first.

// A drop-down of texts 1 to 3 (4 and 5 when given) over the cell of the current row; the chosen
// index in the low byte of the result (255 = nothing chosen).
int ListControlComboEdit(HWND dialog, HWND list, ListControlDesc* desc, int column, int currentChoice,
                         const char* text1, const char* text2, const char* text3, const char* text4,
                         const char* text5, int* continuationKey);
// An editable drop-down over a cell the caller gives (list client position, width, bottom),
// filled from the INI list of the section (keys prefix + 0, 1, ...); 1 when the buffer was
// replaced by a different choice, else 0. The open list reaches dropHeight pixels below the cell.
int ListControlComboEditIni(HWND dialog, HWND list, int x, int y, int width, int bottom, char* buffer,
                            int bufferSize, const char* section, const char* keyPrefix, const char* iniPath,
                            int rowIndex, int rowCount, int* continuationKey, int dropHeight = 150);
// The same over cell (row, column) of a list view, its texts from a section of a file of the
// user settings folder; 0 as well when the row has no rectangle.
int ListControlComboEditCell(HWND dialog, HWND list, int row, int column, char* buffer, int bufferSize,
                             const char* section, const char* userSettingsFile, int rowCount, int* continuationKey,
                             int dropHeight = 150);
// A one-line text box over the cell of the current row. Every change goes into the buffer (which
// holds maxLength + 1 bytes) and, for a mirror id above 0, into that dialog control; Escape puts
// the initial text back into both.
void ListControlTextEdit(HWND dialog, HWND list, ListControlDesc* desc, int column, char* buffer, int maxLength,
                         int mirrorId, int* continuationKey, int selectAll, HFONT font);
// The same on one text line of a multi-line cell (top = row top + 14 x line, 15 pixels high);
// Enter, Down and Up only take the text.
void ListControlLineEdit(HWND dialog, HWND list, ListControlDesc* desc, int column, char* buffer, int maxLength,
                         int mirrorId, int lineIndex, int selectAll, HFONT font);

// ---- Header buttons ----

// Clears the layout, takes the buttons firstButtonId .. firstButtonId + column count - 1 and
// measures them; with the frame flag the offsets get the dialog frame less the host's frame
// correction.
void MeasureListHeaderButtons(HWND dialog, ListControlDesc* desc, ListHeaderButtons* layout, int firstButtonId,
                              int frameFlag);
// Places the buttons over the columns as the list is scrolled and sized; 1 when they moved, 0
// when nothing changed.
int MoveListHeaderButtons(HWND list, ListControlDesc* desc, ListHeaderButtons* layout);
// The same for the buttons from firstColumn on (their ids start at firstButtonId); the caller's
// handle table receives them, each button's own width is recorded, and the buttons before that
// column stay as they are.
void MeasureListHeaderButtonsFrom(HWND dialog, ListControlDesc* desc, HWND* handles, int firstButtonId,
                                  ListHeaderButtons* layout, int firstColumn);
int MoveListHeaderButtonsFrom(HWND list, ListControlDesc* desc, ListHeaderButtons* layout, HWND* handles,
                              int firstColumn);

WIN32_END_DECLS
