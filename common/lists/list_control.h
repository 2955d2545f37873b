// Report lists: every table a dialog shows is an owner-drawn list view in report view, driven by
// one static descriptor per list (ListControlDesc). The descriptor names the list's section in the
// per-user dialog-state file "ZarvoWin32\UserSettings\UserList.ini", its columns, titles,
// alignments and widths. Rows hold no texts: each row is inserted with the text-by-callback marker
// and the owning dialog answers the display-info requests from its own data; a row's item data is
// its index (or a value of the caller's), and 32000 marks the placeholder row of an empty list.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include <hubrix/qualified.h>

constexpr int kListMaxColumns = 18;
// Item data of the row that stands for an empty list.
constexpr LPARAM kListPlaceholderItem = 32000;
// The relative path every list of the system keeps its column widths in.
constexpr char kUserListIni[] = "ZarvoWin32\\UserSettings\\UserList.ini";

#pragma pack(push, 1)

// One static record per list, defined and initialised by the dialog that owns the list. The
// central library's sortable lists take the same record, so the layout is fixed.
struct ListControlDesc {
  char section[20];         // section in "UserList.ini", at most 19 characters
  int32_t widths_loaded;    // 0 until the first column set-up of the process read the INI file
  int32_t column_count;     // 1 to 18; a larger value is cut to 18 by the column set-up
  int32_t item_count;       // rows in the list (the placeholder row not counted)
  int32_t current_item;     // index of the current row, -1 none
  int32_t first_title_id;   // string id of column 0's title; column i uses this id + i
  int32_t control_id;       // dialog control id of the list view (WM_NOTIFY, WM_DRAWITEM)
  int32_t alignments[kListMaxColumns];      // 0 left, 1 centred, any other value right
  int32_t saved_widths[kListMaxColumns];    // defaults, then the INI values, then what close wrote
  int32_t current_widths[kListMaxColumns];  // as last read from the list view
};

#pragma pack(pop)

static_assert(sizeof(ListControlDesc) == 260);
static_assert(offsetof(ListControlDesc, widths_loaded) == 20);
static_assert(offsetof(ListControlDesc, column_count) == 24);
static_assert(offsetof(ListControlDesc, item_count) == 28);
static_assert(offsetof(ListControlDesc, current_item) == 32);
static_assert(offsetof(ListControlDesc, first_title_id) == 36);
static_assert(offsetof(ListControlDesc, control_id) == 40);
static_assert(offsetof(ListControlDesc, alignments) == 44);
static_assert(offsetof(ListControlDesc, saved_widths) == 116);
static_assert(offsetof(ListControlDesc, current_widths) == 188);

// Callbacks of the notification handlers; each may be absent (null).
typedef void (*ListSelectCallback)(HWND dialog, LPARAM itemData);
typedef void (*ListDialogCallback)(HWND dialog);

WIN32_BEGIN_DECLS

// ---- Column set-up and persistence ----

// Finds the list by the descriptor's control id (0 when there is none), cuts the column count to
// 18 and, while the widths are not loaded yet in this process, reads the key "Button%i" of every
// column from the descriptor's section of the INI file (installation root + iniRelativePath): a
// decimal width below the system's maximum tracking width replaces the saved width. Then inserts
// the columns with their titles (string first_title_id + i of `resources`), saved widths and
// alignments, and sets the loaded flag. The list handle, or 0 when a column cannot be inserted.
HWND InitListControlColumns(HWND dialog, HINSTANCE resources, ListControlDesc* desc, const char* iniRelativePath);
// Nothing for a handle of 0. Otherwise, when at least one column is wider than 0, writes every
// width that differs from the saved one (and is below the maximum tracking width) to its
// "Button%i" key and keeps it as the saved width; then destroys the list, clears the handle and
// sets bit 0x200 of the host flags word.
void CloseListControl(HWND* list, ListControlDesc* desc, const char* iniRelativePath);
// Sets each column's width to the low 16 bits of the corresponding entry (the dialogs' "default
// widths" system-menu item 1006 passes the widths they copied aside before the first set-up).
void SetListControlColumnWidths(HWND list, ListControlDesc desc, const int32_t* widths);
// Reads every column's width of the list named in the draw-item record into current_widths.
void ReadListColumnWidths(const DRAWITEMSTRUCT* item, ListControlDesc* desc);

// ---- Rows, selection and scrolling ----

// Deletes all rows, sets the item count and the current item, inserts rows 0 .. count - 1 (text
// by callback, item data = row index), the current one selected and focused, and shows it.
void ListControlResetItems(HWND list, ListControlDesc* desc, int count, int current);
// Appends a row whose index and item data are the old item count; with the flag it is selected
// and focused and becomes the current item. Nothing for list 0.
void ListControlAddItem(HWND list, ListControlDesc* desc, int select);
// Appends an unselected row with the given item data. Nothing for list 0.
void ListControlAppendItem(HWND list, ListControlDesc* desc, LPARAM itemData);
// Scrolls the current row into view (two rows below the top when it lies above, its bottom one
// row above the client bottom when it lies below). An empty list gets the placeholder row with
// the central library's string 142 and is disabled; otherwise the list is enabled.
void ListControlShowSelected(HWND list, ListControlDesc* desc);
void ListControlSelectCurrent(HWND list, ListControlDesc* desc);
// Clears selected and focused on every row except `item`, which gets both when flag is set.
void ListControlSetSingleSelection(HWND list, ListControlDesc* desc, int item, int flag);
void ListControlSelectAll(HWND list, ListControlDesc* desc);
// 1 when more than one of the descriptor's rows is selected.
int ListControlIsMultiSelect(HWND list, ListControlDesc* desc);
// VK_DOWN scrolls down a row while the item's bottom is below the client area, VK_UP scrolls up
// a row while its top is above the first visible row; other keys nothing.
void ListControlKeyScroll(HWND list, int item, int key);
// Redraws the rows of the list view from its top row over one page (every module's list dialogs
// share it).
void RedrawListVisibleItems(HWND list);

// ---- Drawing ----

// WM_DRAWITEM of a descriptor list (other controls are ignored): state colours, the placeholder
// row in red over the whole row, each column's text fitted into its current width.
void DrawListControlItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int active);
// The same with the owner's colours: the background of a selected row, and of a plain row that
// the owner marks (markPlain).
struct ListRowColours {
  COLORREF selected;
  COLORREF marked;
  int markPlain;
};
void DrawListControlItemColoured(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int active,
                                 const ListRowColours* colours);
// Owner drawing of a combobox item or an owner-drawn static control with that id.
void DrawOwnerDrawComboItem(const DRAWITEMSTRUCT* item, int controlId, HFONT font);
// Draws a text shortened in place to fit the rectangle's width ("..." at its end).
void DrawTextEllipsis(HDC dc, char* text, int length, int bufferSize, RECT* rect, UINT format);
// The display text of a maker reference, left-aligned and fitted into the rectangle.
void DrawManufacturerNameCell(HDC dc, RECT rect, ManufacturerRef maker);
// The raised face of a row's drop-down button with a small down arrow at its centre. A rectangle
// wider than 48 pixels is first narrowed by 4 pixels on each side, one wider than 24 by 2; the
// rectangle is left as drawn.
void DrawRaisedPanelRect(HDC dc, RECT* rect);

// ---- Notifications (the dialog forwards its WM_NOTIFY) ----

// For the descriptor's control only: a row that becomes exactly selected and focused becomes
// current and goes to onSelect; the Delete and Insert keys of the editing block go to onDelete
// and onInsert; a begin-drag starts a row drag when dragAllowed (result 1); a right click goes to
// onRightClick; a double click sets bit 0x200 of the host flags word, goes to onDoubleClick and
// redraws the current row. 1 when a drag was started, else 0.
int ListControlNotify(HWND dialog, int controlId, const NMHDR* notification, ListControlDesc* desc,
                      ListSelectCallback onSelect, ListDialogCallback onDelete, ListDialogCallback onInsert,
                      ListDialogCallback onDoubleClick, ListDialogCallback onRightClick, int dragAllowed);
// A row that becomes selected (or stays selected and focused) in an item-changing notification
// goes to onSelect; with okOnDoubleClick a double click posts IDOK to the dialog. Returns 0.
int ListControlNotifySimple(HWND dialog, int controlId, const NMHDR* notification, ListControlDesc* desc,
                            ListSelectCallback onSelect, int okOnDoubleClick);
// Posts WM_COMMAND IDOK to the dialog (the usual double-click callback).
void PostDialogOk(HWND dialog);
// The row and column of a list view under the mouse cursor, in `at` the cursor in the list's
// client coordinates; iItem -1 when no row is there.
LVHITTESTINFO ListHitAtCursor(HWND list, POINT* at = nullptr);
// 1 for the descriptor's control, Ctrl held and a key down of "A" (virtual key 65, key data 30).
int IsListControlCtrlA(int controlId, const NMHDR* notification, const ListControlDesc* desc);
// The same test; when it holds and selectFlag is set, every row is selected. 1 when it held.
int ListControlCtrlA(int controlId, const NMHDR* notification, HWND list, ListControlDesc* desc, int selectFlag);
// While Ctrl is held, for the descriptor's control: Ctrl+A selects all rows (result 1); an
// item-changing notification with a callback moves the current item to a row that becomes
// selected alone (redrawing the previous current row), redraws the notified row and goes to
// onSelect. 0 otherwise.
int ListControlCtrlASelect(HWND dialog, int controlId, const NMHDR* notification, HWND list, ListControlDesc* desc,
                           ListSelectCallback onSelect);

WIN32_END_DECLS

namespace common {

// The shortening of DrawTextEllipsis on its own, with the measure given: the text (of `length`
// characters, shortened in place) is cut until its extent is less than `width`. On the first cut
// the last three characters become "..." (".." for two characters); every later cut moves the
// dots one place left and drops one character. Returns the remaining length.
int FitTextToWidth(char* text, int length, int width, const std::function<int(const char*, int)>& measure);

// Installation root (from the host record) + a relative path.
void InstallRootPath(const char* relative, char* out, int size);

// A list's descriptor: its section, column count, first title string and control, the default
// widths of its columns (saved and current), no current item.
ListControlDesc MakeListControlDesc(const char* section, int columns, int firstTitleId, int controlId,
                                    const int32_t* widths);

}  // namespace common
