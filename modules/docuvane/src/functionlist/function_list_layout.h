// The function list's layout dialogs, opened from the export dialog: "SetTextListTableHTMBox" (the
// page's font, grid, project data and merged cells, headline, colours, the device and terminal
// columns' names and widths 20..600) and "SetTextListTableXLSBox" (the workbook's font, grid,
// colours of the 56-colour palette and its six columns' names and widths 10..200), both with the
// place name and card switches. Each edits a working copy; OK puts it into the settings' working
// copy, Cancel drops it. Also the font dialog they share and the workbook's colour chooser
// "GetExcelColorBox".
#pragma once

#include <stdint.h>

#include <windows.h>

#include "functionlist/function_list_settings.h"

namespace docuvane {

// The default palette of the workbook, colour indices 8..63 (position 0..55), as red | green << 8
// | blue << 16.
extern const uint32_t kExcelListPalette[56];

// The layout dialog of the format (kFormatHtml or kFormatXls) placed right of the button; 1 on OK.
int ShowListLayoutDialog(HWND owner, int buttonId, int format);
INT_PTR CALLBACK HtmlLayoutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK XlsLayoutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A width typed into a column's edit as it stands when the edit loses the focus: held to the range
// (with a beep when it was outside).
int ClampListColumnWidth(int width, int lowest, int highest, bool* beep);

// The font dialog (template 1543, screen fonts, the hook) from the face and the size; on OK both
// replaced. 1 when chosen.
int ChooseListFont(HWND owner, char* face32, uint8_t* size);
UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// "GetExcelColorBox" with the colour (palette position, -1 none) as the choice; on OK stored. 1
// when chosen.
int ChooseExcelColor(HWND owner, HINSTANCE instance, int32_t* colour);
// The chooser's controls laid out from the no-colour button's height: that button at the top left,
// as wide as eight of its heights; the 56 squares of that side in 7 rows of 8 below it inside frame
// 2000; OK and Cancel under the frame, right-aligned; the dialog sized to hold them.
void LayoutExcelColorButtons(HWND dialog);
INT_PTR CALLBACK ExcelColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace docuvane
