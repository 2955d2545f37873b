// The potential sign settings "SetPotencialSignBox" (button 32110 of the circuit plan settings):
// the 160-byte sign settings block of the project settings record edited on a working copy, with
// a live sample "A421" and the block written back on OK.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "records/project_settings_record.h"

namespace circuitsettings {

// The seven sizes of the block: their edits, spins, ranges and steps, and when each is in use.
struct SignSize {
  int edit, up, down;
  size_t offset;  // in the block
  double min, max, step;
};
constexpr int kSignSizeCount = 7;
const SignSize& PotencialSignSize(int index);
// Whether size index (0..6) is in use with these switch bits.
bool PotencialSignSizeActive(int index, int32_t flags);
// The edit's text for a size: "%.2f [mm]", or a blank while the size is not in use.
std::string PotencialSignSizeText(const PotencialSignSettings& s, int index);
// The placement word at +156 (bits 16-19 where the sign stands, 0-3 the sides).
int32_t PotencialSignPlacement(const PotencialSignSettings& s);
void SetPotencialSignPlacement(PotencialSignSettings& s, int32_t placement);
// The placement word after radio button 32501..32510 was chosen, and whether a button may be used.
int32_t ChoosePotencialSignPlacement(int32_t placement, int button);
bool PotencialSignPlacementEnabled(int32_t placement, int button);
// The sign kind and angle of the sample for a placement word.
void PotencialSignSampleForm(int32_t placement, int* kind, double* angle);

// Runs the dialog on the project's block: 1 after OK (the block written, the record marked).
int ShowPotencialSignSettings(HWND owner);
INT_PTR CALLBACK PotencialSignSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void RefreshPotencialSignControls(HWND dialog);
void RefreshPotencialSignPlacement(HWND dialog);
void UpdatePotencialSignOkButton(HWND dialog);
void DrawPotencialSignSample(HWND dialog);

}  // namespace circuitsettings
