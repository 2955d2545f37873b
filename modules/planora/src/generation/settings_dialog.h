// The registry layout settings dialog "GeneralasBeallitBox" (32101 of "RajzGeneralBox"): a tab
// control with eight pages over the live registry layout settings, which OK keeps and Cancel puts
// back as the dialog found them.
#pragma once

#include <string>

#include <windows.h>

namespace planora {

constexpr int kRegistrySettingsPages = 8;

// The volume number sample of the volume page: the pre text, "x", with the separator shown the
// separator and "y", the post text.
std::string BreakTextSample(const char* pre, const char* separator, const char* post, bool separatorOn);
// "+" (step 1) or "-" (step -1) on the increment of the decimal fields: ValueDelta moved by 0.5
// within 0.05..100.
double StepValueDelta(double value, int step);

// The dialog; IDOK or IDCANCEL.
INT_PTR RunRegistrySettingsDialog(HWND owner);
INT_PTR CALLBACK GeneralasBeallitDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planora
