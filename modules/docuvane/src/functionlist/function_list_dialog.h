// The function list's dialogs: the export dialog "Function_List_Export_Box" (output folder and name,
// the error report options, content, format, what is listed, the run, the result and the report)
// and the CSV delimiter dialog "SetCSVDelemiterBox". The export dialog edits the working copy of
// the settings; OK saves it, Cancel puts back what it held when the dialog opened.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "functionlist/function_list_settings.h"

namespace docuvane {

// Button 32108 of the main dialog: the export dialog; only a beep while a long run owns the worker.
void ShowFunctionListExportDlg(HWND owner);
INT_PTR CALLBACK FunctionListExportDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The rules of the export dialog.
// The run needs devices or terminals to list.
bool FunctionListRunEnabled(const FunctionListSettings& s);
// The layout button (and the controls) of format i: only for the chosen format and a project that
// may be written.
bool FunctionListFormatControlsEnabled(const FunctionListSettings& s, int format, bool writable);

// The delimiter dialog placed right of the button; both values normalised first, the dialog's
// choice stored into them on OK. 1 on OK.
int ChooseCsvDelimiters(HWND owner, int buttonId, uint8_t& field, uint8_t& text);
INT_PTR CALLBACK CsvDelimiterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace docuvane
