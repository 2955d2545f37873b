// The question before a device is stored whose terminal names are faulty: names cut when composed
// with their sub-device prefix (only with sub-devices) and names that occur twice, listed in
// "QuestionForDeviceErrorBox" with the choice how the device treats its names.
#pragma once

#include <windows.h>

namespace schemora {

// 1 without a fault (nothing shown); else the answer: 2 back to the dialog, 1 go on, 7 drop.
int AskDeviceTerminalNameErrors(HWND parent);
INT_PTR CALLBACK DeviceErrorQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The lines of the list as drawn: 16 reports one per line, then one line of "..." and ", ..." per
// further report up to 32.
struct ErrorLines {
  int reports = 0;
  char lines[17][260] = {};
  int count = 0;  // lines in use
};
void AddTerminalNameErrorLine(ErrorLines& lines, const char* text);

}  // namespace schemora
