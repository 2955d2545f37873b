// The element tool's lists as the host fills and paints them: the current drawing record's points,
// text reference, circle, ellipse and symbol geometry as rows of a list view (one text per column,
// the item data the row's index), the row painter of the attribute lists, and the fit of the tool
// window to its lists.
#pragma once

#include "drawcore/types.h"
#include "records/style_records.h"

WIN32_BEGIN_DECLS

// Each empties the list and inserts the rows of the element buffer's record; the number of rows.
WIN32_API int SetLinePointsListItems(HWND list);        // per point: number, x, y
WIN32_API int SetTextReferenciaListItems(HWND list);    // the insertion point, height, angle
WIN32_API int SetCircGeometriaListItems(HWND list);     // centre, radius, start and end angle
WIN32_API int SetEllipseGeometriaListItems(HWND list);  // centre, radii, angle
WIN32_API int SetSymbolReferenciaListItems(HWND list);  // insertion point, factors, angle
// The group head's insertion point and angle; with flag 1 also the width and height of its box.
WIN32_API int SetGroupReferenciaListItems(HWND list, int flag);
// Each appends the rows of one style after the list's rows (item data 0), one attribute a row;
// the number of rows appended. The text rows begin with the text when one is given.
WIN32_API int SetLineAtribbListItems(HWND list, const LineStyleData* style);      // kind, colour, width
WIN32_API int SetTextAtribbListItems(HWND list, const TextStyleData* style, const char* text);
WIN32_API int SetFillAtribbListItems(HWND list, const FillStyleData* style);      // brush, colour, pie
WIN32_API int SetSymbolAtribbListItems(HWND list, const SymbolStyleData* style);  // set, number, size
// Paints one row of an owner-drawn list (the draw-item record) by the low flag bits of its item
// data: 1 a line above the row, 2 a line below it, 0x1000 the label in bold, 0x2000 a title row.
WIN32_API void DrawAttribEntireItem(const DRAWITEMSTRUCT* item, HWND list, int columns, const int* widths);
// The button at the right end of a row with the sub-dialog bit (0x10000): shown pressed on the
// list's selected row while push is 1, released with 0 (desc: the list's descriptor, only passed on).
struct ListControlDesc;
WIN32_API void SetLineButtonPush(HWND list, struct ListControlDesc* desc, int push);
// Sizes the tool window so that both lists show their columns and rows (a list may be null).
WIN32_API void ToolDialogBoxMeretreIgazit(HWND dialog, HWND first, int firstWidth, HWND second, int secondWidth);

WIN32_END_DECLS
