// Hub button 15007: the designation signs of the open project ("SetAlfaBox"): the field, place,
// device and terminal signs with their separators and suffixes, the grid mode of cross references
// and the offset line with its sample, all fields of the project settings record.
#pragma once

#include <windows.h>

namespace setvane {

// The hub's entry: "SetAlfaBox" with the project and its field open; the record is saved to the
// project when the dialog was accepted.
void OpenDesignationSignsSettings(HWND owner);
// The sample of the offset line between two terminals in control 32109.
void DrawOffsetLineSample(HWND dialog, int control);
// A distance as the dialog stores it: limited to 0..1. beyond is set when the value lay outside.
double LimitOffsetDistance(double value, bool* beyond);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK SetAlfaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
