// Linking two page connection elements of one field: in "MezoLapKijelolBox" the user chooses a
// page (or a row of the connection list) and points at the partner there, or takes the partner
// straight from the connection list. Both cells then target each other and both records of the
// field's page connection file are written; the flow ends on the source page with the temporary
// page display closed and hands back to the pick command of ResumeSelector.
#pragma once

#include <drawcore.h>
#include <windows.h>

namespace schemora {

constexpr int kHighlightElementMarker = 10;

// 1 when the pointing was started (the caller must not restart its command), 0 when the flow
// ended without it. The restart flag skips the list dialog.
int ConnectPageByPointing(int restart);
void ConnectPageByPointingStep();
// Links the source with the partner chosen in the connection list.
void LinkSelectedPageConnect(HWND owner);
INT_PTR CALLBACK PageLinkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The page list's selection: the chosen page becomes row + 1 (a row past the pages beeps).
void SelectPageRow(HWND dialog, LPARAM row);
// Commands 27102 (link within the field) and 27103 (field connection): pick the source element.
void StartConnectPageConnect(int command);

// The least of the page list the linking dialogs need: the field's pages, the current one
// preselected, buttons 13004/13005 and 12001-12004 enabled by the page count.
void FillPageListControl(HWND list, HWND dialog);
// The highlight markers of kind 10 on the current page drawn highlighted; flag 0 clears them all.
void DrawHighlightMarkers(int flag);

// The pieces the linking flows share (also the field connections and the assignment commands).
// The point input of a linking flow (prompt 408, no echo) with its step, the running command's
// button pressed.
void StartLinkStepInput(DrawStepProc step);
// The answer of that point input: false for anything but a point, else its cell, and the point
// becomes the host's current point.
bool ReadLinkPoint(int* column, int* row);
// Question 409 for a point on a cell without an element: IDYES (back to the list), IDNO (point
// again) or IDCANCEL.
int AskAboutEmptyCell();
// The host's temporary page display, opened once and closed once.
void OpenTemporaryDisplay();
void CloseTemporaryDisplay();
bool TemporaryDisplayOpen();
// Makes the page current (its graphics and grid loaded, the page buttons and the view updated).
void ShowLinkPage(int page);
// Saves the current page.
void SaveLinkPage();
// A link of a pair whose end lies on page 512 cannot be kept by the cell: a beep, true.
bool RefuseUnstorablePair(int sourcePage, int partnerPage);
// Writes the element's link into its cell (drawn out and in again with the draw flag) and into
// its record of the current field's file (messages with the flag): the record's result.
int LinkElementCell(int column, int row, int field, int page, int targetColumn, int targetRow, int ownNumber,
                    const char* name, int partnerNumber, int messages, int draw);
// The list mode and the two list options of the system state block (the mode clamped to 0..2),
// and their storing back (the block's changed flag set when one changes).
void ReadLinkListSettings();
void StoreLinkListSettings();

}  // namespace schemora
