// Sorting and row drawing of the report-style list views of every library: the columns of a
// ListControlDesc list with a sort arrow in the header, the sort column and direction of each list
// kept in an INI file, sorting the rows on a header click, and owner-drawn rows.
//
// Two families: lists sorted on their first column only (ListSortState, the direction written as
// "1" or "2") and lists sorted on any of a chosen set of columns (ListColumnSortState, the
// direction written as "+", "-" or "?" beside "SortColumn").
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>
#include <commctrl.h>

struct ListControlDesc;

// Images of the sort image list.
#define LIST_SORT_IMAGE_NONE 0
#define LIST_SORT_IMAGE_UP 1
#define LIST_SORT_IMAGE_DOWN 2
// Directions of the sort states.
#define LIST_SORT_NONE 0
#define LIST_SORT_ASCENDING 1
#define LIST_SORT_DESCENDING 2
#define LIST_SORT_MAX_COLUMNS 18

#pragma pack(push, 1)
// First-column lists; owned by the caller, zeroed before first use.
struct ListSortState {
  int32_t loaded;          // the INI value has been read
  int32_t direction;       // LIST_SORT_*
  int32_t lastDirection;   // as last read or written, so that only changes are written
};
// Any-column lists; owned by the caller, zeroed before first use.
struct ListColumnSortState {
  int32_t loaded;
  uint8_t sortable[LIST_SORT_MAX_COLUMNS];  // 1: the column can be sorted
  uint8_t column;                           // sort column
  uint8_t lastColumn;                       // as last read or written
  uint8_t direction;                        // LIST_SORT_*
  uint8_t lastDirection;                    // as last read or written
};
#pragma pack(pop)

static_assert(sizeof(ListSortState) == 12, "ListSortState is 12 bytes");
static_assert(offsetof(ListSortState, lastDirection) == 8, "ListSortState last direction at 8");
static_assert(sizeof(ListColumnSortState) == 26, "ListColumnSortState is 26 bytes");
static_assert(offsetof(ListColumnSortState, sortable) == 4, "ListColumnSortState columns at 4");
static_assert(offsetof(ListColumnSortState, column) == 22, "ListColumnSortState sort column at 22");
static_assert(offsetof(ListColumnSortState, direction) == 24, "ListColumnSortState direction at 24");

WIN32_BEGIN_DECLS

// Creates the process's sort image list (three 10 x 10 masked icons) once.
WIN32_API void LoadListContrlImageList(void);
// Creates the columns of a first-column list (the dialog's control of the descriptor's id), reading
// the sort direction and the column widths from the INI file (installation root + iniName) the
// first time; column 0 carries the sort image. The list, or null.
WIN32_API HWND ListViewSetColumnWidhtIcon(HWND dialog, HINSTANCE resources, ListControlDesc* desc,
                                          ListSortState* state, const char* iniName);
// The same for an any-column list: every sortable column carries an image.
WIN32_API HWND ListViewSetColumnWidhtIconColumn(HWND dialog, HINSTANCE resources, ListControlDesc* desc,
                                                ListColumnSortState* state, const char* iniName);
// Read "Sorting" (and "SortColumn") of the section once per state record; the direction.
WIN32_API int LoadListControlSortSet(const char* section, ListSortState* state, const char* iniName);
WIN32_API void LoadListControlSortSetColumn(const ListControlDesc* desc, ListColumnSortState* state,
                                            const char* iniName);
// Write what changed since last read or written; the direction.
WIN32_API int SaveListControlSortSet(const char* section, ListSortState* state, const char* iniName);
WIN32_API void SaveListControlSortSetColumn(const char* section, ListColumnSortState* state, const char* iniName);
// A header click of a first-column list: only column 0 sorts; the new image (0 for other columns).
WIN32_API int OnColumnClick(const NMLISTVIEW* click, ListSortState* state);
// A header click of an any-column list; click 1 for a user's click (the same column again
// reverses), 0 to apply the stored direction.
WIN32_API void OnColumnClickColumn(const NMLISTVIEW* click, const ListControlDesc* desc, ListColumnSortState* state,
                                   int userClick);
// Apply the stored sort to a freshly filled list (nothing with no direction or with skip set).
WIN32_API int SetOnColumnClick(HWND list, int skip, ListSortState* state);
WIN32_API void SetOnColumnClickColumn(HWND list, const ListControlDesc* desc, ListColumnSortState* state);
// Chooses the list whose texts the sort compares; the same window. Call before any sort.
WIN32_API HWND SetCompareListItemsHwnd(HWND list);
// With skip 0: sets the sort image list and shows the image on the right side of column 0.
WIN32_API void ListDrawSetColumnIcon(HWND list, int skip, int image);
// Owner-draws one row of a descriptor list (WM_DRAWITEM).
WIN32_API void DrawListItemByItemId(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int enabled);

WIN32_END_DECLS
