// The print settings dialog "PrintDialogBox": copies, paper offsets, paper rates (equal, fit,
// one to one) and black printing of the printer chosen, written per printer to User.ini on OK.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

#include "libs/pageoutput/print_settings.h"

namespace pageoutput {

// What the dialog works on while it is open.
struct PrintDialogState {
  PrintSettingValues stored;   // the values as read (the drawing settings' and the file's)
  PrintSettingValues work;     // the dialog's working copy
  int backgroundFlag = 1;      // background layers printed in their own colour (the module's)
  int previewPainted = 0;
  char helpPath[MAX_PATH] = {0};  // the module's help file, topic 202
  ToolTipSet tips{};              // the fit and one-to-one buttons' tips
};
PrintDialogState& PrintDialog();

// Paints the paper preview into control 1673 (nothing for another control): the paper, the
// drawing on it at the paper offset and rates, its frame area and its title block area, through the
// host's example painting of the paste store, whose content is put back after.
void DrawPaperPreview(HWND dialog, int control);

// The increment buttons of the print settings dialogs (copies, offsets, rates): 1 up, 2 down, 0
// for any other control, as Drawcore paints them.
int IncrementButtonDirection(int control);

// Reads the seven keys of the chosen printer's section into the drawing settings and the working
// copies (BeginPrinterOutput has run); then shows the dialog. IDOK or IDCANCEL.
INT_PTR RunPrintDialog(HWND owner, HINSTANCE resources);

}  // namespace pageoutput

WIN32_API INT_PTR CALLBACK PrintDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
