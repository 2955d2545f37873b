// The frame of the element tool, the floating window a drawing module opens next to the pointer
// to show one element's attributes and geometry: the window in the host record's element-tool
// slot, the descriptors of its two lists with their built-in widths, its background brush and its
// closing. The module's own window procedure fills the lists; there is one tool at a time.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace elementtool {

enum ToolList {
  kAttributsTools, kPointsTools, kGeometriaTools, kLogGeometriaTools, kLogPointsTools,
  // The two lists of an attribute row's sub-window (a text style and its offsets).
  kAttributsToolsT, kGeometriaToolsT,
  kToolListCount
};

constexpr int kMainListId = 14001;
constexpr int kSecondListId = 14011;
constexpr int kRowHeight = 18;
constexpr int kDefaultWidthsItem = 1006;
constexpr const char* kUserListIni = "ZarvoWin32\\UserSettings\\UserList.ini";
constexpr const char* kTemplate = "ElemToolDlg";

// The descriptor of a list (the list layer keeps the stored widths in it).
ListControlDesc& ToolListDescriptor(int which);
// The built-in widths, copied aside at the first opening after the library was loaded.
const int32_t* BuiltInWidths(int which);
void SaveBuiltInWidthsOnce();

// Creates the modeless tool "ElemToolDlg" of the host's resources over the host's view window
// with the procedure, and puts it into the host record's slot. A tool window still open is closed
// first, so that its WM_DESTROY does not clear the new window's slot and brush.
HWND CreateElemToolWindow(DLGPROC procedure, LPARAM parameter);
// Makes control `id` of the dialog an owner-drawn report list view (single selection, shown
// always) at the top and height given, unless it is one already: the host's template holds a
// placeholder there.
void EnsureToolListControl(HWND dialog, int id, int top, int height);
// Places the window beside the mouse cursor (4 pixels right and down, kept inside the host's
// area) and shows it.
void ShowToolWindowAtCursor(HWND window);
// The window in the host record's slot, or null.
HWND ElemToolWindow();
// WM_DESTROY: the slot is cleared while it holds this window.
void ClearElemToolWindowSlot(HWND window);

// The sub-window an attribute row opened over the tool (one at a time): its slot, set by the
// module that opens it and cleared by its WM_DESTROY; CloseElemToolSubDialog destroys it if open.
void SetElemToolSubDialog(HWND window);
HWND ElemToolSubDialog();
void CloseElemToolSubDialog();

// The background: a solid brush in the host's list background colour.
HBRUSH CreateToolBrush();
HBRUSH ToolBrush();
void DeleteToolBrush();
COLORREF ToolBackgroundColour();

// Back to the state of a fresh load of the carrying library: built-in descriptors, no widths
// saved aside, no brush.
void ResetElemToolFrame();

// Esc, F1, F2 and End close the tool.
bool IsCloseKey(WPARAM key);
// The dialog background message (WM_CTLCOLORDLG): the brush, the colour set into the dc.
INT_PTR ToolBackground(HDC dc);
// The messages every tool window handles alike: WM_MEASUREITEM (the row height), WM_CTLCOLORDLG,
// the close keys and IDCANCEL (the window destroyed). True with *result set when it was one.
bool ToolWindowFrameMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);
// WM_DRAWITEM of the two lists by the painter of the attribute rows: the main list (control
// 14001) with `mainList`'s descriptor, the second with `secondList`'s (nothing drawn while it is -1).
void DrawToolListItem(const DRAWITEMSTRUCT* item, HWND main, int mainList, HWND second, int secondList);

}  // namespace elementtool
