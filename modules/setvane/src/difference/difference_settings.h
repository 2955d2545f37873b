// Hub button 15008: the difference display ("SetElteresBox"): whether the drawing modules show a
// plan against its comparison copy, where that copy lies, the two colours and three display
// switches. The switches are bits of the host's page-state word, the path and colours the central
// library's difference block in the Ond record, the path also section "Diffrent" of the host
// settings INI.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace setvane {

// Bits of the host's page-state word that the dialog edits.
constexpr int32_t kComparisonPathSet = 0x02;
constexpr int32_t kDifferenceDisplayOn = 0x04;
constexpr int32_t kDifferenceSwitchOne = 0x08;
constexpr int32_t kDifferenceSwitchTwo = 0x10;
constexpr int32_t kDifferenceVariant = 0x20;

// The hub's entry: runs "SetElteresBox"; what was accepted reaches the host.
void OpenDifferenceSettings(HWND owner);
// Paints colour button 32106 or 32108 (any other id is ignored).
void DrawColourButton(HWND dialog, int control, const DRAWITEMSTRUCT* item);
// The Windows colour dialog on one colour, the other offered as a custom colour: 0 when a colour
// was chosen (and stored), 1 when cancelled.
int SetColor_Setvane(HWND owner, int32_t* colour, int32_t other);
// 32101 checked by the display bit of the working copy, and the controls that depend on it
// enabled exactly while it is set.
void EnableDifferenceControls(HWND dialog);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK SetElteresDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
