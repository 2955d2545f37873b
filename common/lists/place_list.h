// Small pieces that many module dialogs share around the mounting places: the owner-drawn row of
// a mounting-place list, the read-only place fields of a dialog, the "SorLec" picture strip and a
// list refill that keeps one item selected.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "common/project/plan_data_records.h"

// Called after a place row is drawn, with the row rectangle and the place's record index.
typedef void (*PlaceRowCallback)(HDC dc, const RECT* row, int placeIndex);

// How DrawPlaceFieldListItem colours its rows.
enum PlaceListMode {
  kPlaceListPlain = 0,
  kPlaceListColoured = 1,
  kPlaceListColouredWithCurrent = 2,  // the module's current place stands out
};

// The dialog items that ShowPlaceDataFields fills.
enum {
  kPlaceFieldDesignationItem = 13101,
  kPlaceDesignationItem = 13102,
  kPlaceNameItem = 13103,
  kPlaceKindItem = 13104,
  kPlacePanelItem = 13105,
  kPlaceProtectionItem = 13106,
};

WIN32_BEGIN_DECLS

// WM_DRAWITEM of a mounting-place list (only list-view items of the descriptor's control). A row's
// item data indexes placeIndexes, which gives the record of `places` the row shows. Six columns,
// each in its width: the field sign and the field's id (red for a field that does not exist), the
// place sign and the designation, the name, "Tervezett......." or "Megjelenített", the panel kind,
// the protection class of a planned place. The placeholder row, or a place count below 1, draws
// one grey row with the module's string 14903. rowCallback, when given, draws over the row.
void DrawPlaceFieldListItem(const DRAWITEMSTRUCT* item, ListControlDesc* desc, const MountingPlaceRecord* places,
                            const int* placeIndexes, int placeCount, PlaceRowCallback rowCallback, int mode);
// Fills the place items 13101 .. 13106 of the dialog from the module's current place.
void ShowPlaceDataFields(HWND dialog);
// Copies cell n (1..4; any other value cell 0) of the "SorLec" picture strip to (x, top + 1), one
// cell wide and bottom - top high. The fourth argument is not read.
void DrawSorLecBitmap(HDC dc, int x, int top, int unused, int bottom, int cell);
// Refills the list with count rows (text by callback, item data = index); the row whose id is
// `selectId` is selected and focused and becomes the current item (-1 when none).
void ListControlResetItemsSelectId(HWND list, ListControlDesc* desc, const int* ids, int count, int selectId);

WIN32_END_DECLS
