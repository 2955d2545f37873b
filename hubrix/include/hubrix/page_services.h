// Page tool, project page tree and plan markers.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Updates the page tool; -3 only redraws; a negative count clears the page list and titles.
WIN32_API void ApplPageToolSet(int pageCount, int currentPage, int pageOffset);
// Stores the pages-prohibited flag; the page tool's tree button is disabled while it is non-zero.
// Returns EnableWindow's result.
WIN32_API int SetProjectPagesProhibid(int flag);
// Clears the filled flag of a field's branch (1..255) of the page tree; other numbers clear all.
WIN32_API void ClearProjectTreePagesState(int field);
WIN32_API void LoadFieldMarkeredPlanState(int planUnit);
WIN32_API void SaveFieldMarkeredPlanState(int planUnit);
typedef void (*MarkeredResultCallback)(int flags);
WIN32_API void ExecuteMarkeredCommand(int command, MarkeredResultCallback callback);
WIN32_API void MarkeredDisabledSTROVANToolBar(int flag, int pageMarkWord);
// Deletes (or, without the delete flag, shows) the counted marks of the sheet; with the area flag
// only those wholly inside the rectangle of the two corners. 1 when something was deleted.
WIN32_API int MarkeredDeleteAreaSelect(int deleteFlag, int areaFlag, double x1, double y1, double x2, double y2);
WIN32_API int Order_Markered_Elems(void);
WIN32_API int RewindMarkeredList(int changeFlags);
WIN32_API int NextMarkeredList(int* markerIndex);
WIN32_API void GetContextListFromOnePage(char* buffer, int size);
WIN32_API int RefreshContextListOnePage(void);
WIN32_API void GetUserMarkered_PageExecute(int* x, int* y, int* showPages);
WIN32_API void SaveUserMarkered_PageExecute(int x, int y, int showPages);

// Mirrors of the record in the host's element buffer (mirror flags: 1 in X, 2 in Y; no flag
// leaves it alone): a symbol's factors and angle; the points of a line or figure (an ellipse's
// centre and angle with them); an arc's points, start and end swapped unless both axes; a text's
// angle (180 - a for X, 360 - a for Y) and alignment. Insertion points are the caller's.
WIN32_API void MirrorPasteArcRecord(int mirror);
WIN32_API void MirrorPastePointListRecord(int mirror);
WIN32_API void MirrorPasteSymbolRecord(int mirror);
WIN32_API void MirrorPasteTextRecord(int mirror);

WIN32_END_DECLS
