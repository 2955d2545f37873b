// "DeviceFunctionTableSet", the settings of the device tables' function column: on or off, a width
// that follows the longest function text or a fixed one of 20..80 mm, texts broken into two
// lines, and their text style, all in the project settings record. The dialog opens beside the
// button that called it and works on a copy that OK writes back.
#pragma once

#include <stdint.h>
#include <windows.h>

#include "records/style_records.h"

namespace chartsettings {

constexpr int32_t kFunctionTableOn = 0x1;
constexpr int32_t kFunctionTableFixedWidth = 0x2;
constexpr int32_t kFunctionTableTwoLines = 0x4;
constexpr int kFunctionTableMinWidth = 20;
constexpr int kFunctionTableMaxWidth = 80;

// The dialog's copy of the three fields.
struct FunctionTableCopy {
  TextStyleData style = {};
  int32_t flags = 0;
  int32_t width = 40;
};
FunctionTableCopy& FunctionTableSettingsCopy();

// Runs the dialog beside the button (its window the placement anchor): 1 after OK, 0 after Cancel.
int OpenDeviceFunctionTableSettings(HWND parent, int button);
INT_PTR CALLBACK DeviceFunctionTableDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RefreshDeviceFunctionTableControls(HWND dialog);

}  // namespace chartsettings
