// The settings of section "CableWireSort" (how sign changes spread, whether a page walk shows the
// pages, where its progress dialog opens), the sign settings dialog "KabelSignSetBox" and the sign
// direction dialog "KabelSignDirBox" of the cable mark modify dialog.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

struct CableWireSortSettings {
  int32_t Graphics = 1;  // show the pages while a page walk works
  int32_t PointX = -16384, PointY = -16384;  // the progress dialog; left of the screen: centred
  int32_t storedGraphics = 1, storedPointX = -16384, storedPointY = -16384;
  bool read = false;
};
CableWireSortSettings& CableWireSort();

// Reads "Graphics", "Point_X" and "Point_Y" at the first call of the module run.
void LoadCableWireSortSettings();
// Writes the three (each only when it differs from the stored copy) and keeps them as stored.
void SaveCableWireSortSettings();

// The radio buttons of the sign direction (32104 along the row, 32105 along the column, 32103 by
// the wire) and of the core sign mode (32101, 32102, 32103; 32104 and 1810 enabled in mode 2).
void ShowSignDirectionRadios(HWND dialog);
void ShowCoreSignModeRadios(HWND dialog, int mode);

INT_PTR CALLBACK SignSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SignDirectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Run the two dialogs over the owner: the dialog result.
int ShowSignSettingsDialog(HWND owner);
int ShowSignDirectionDialog(HWND owner);

}  // namespace schemora
