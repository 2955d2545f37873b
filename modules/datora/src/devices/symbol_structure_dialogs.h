// The structure editors of a device type: the circuit symbol structure "SzimbolFelepitBox" (button
// 1662 of the device editor) with its sort dialog "SzimbolSortBox" and the connection point names
// dialogs "SzimbolCsatlakozBox" / "SzimbolCsatlakozBox16", and the single-line structure
// "EgyvonalFelepitBox" (button 1103). Both edit the device editor's connection point buffer in
// place and write it, with the rebuilt mounting picture, only on OK with changes.
#pragma once

#include <windows.h>

namespace datora {

// The editors' run state.
struct StructureEditorRun {
  bool listChanged = false;
  bool opticalChanged = false;
  bool singleLine = false;
  int ownUnit = 4;          // the local symbol store of the kind
  int certifiedUnit = -1;   // the certified store of the kind, when open
  bool wired = false;       // the device editor's wiring option
};
StructureEditorRun& StructureRun();

// The circuit symbol structure of the current device type edited and, on OK with changes, saved.
void EditDeviceSymbolList(HWND owner);
// The single-line structure of the current device type.
void SingleLineStructureDlg(HWND owner);

// The commands of the structure dialogs (also the test's doors).
int AddDeviceSymbols(HWND dialog, int mode);
int AddOrReplaceStructureSymbols(HWND dialog, int mode);
void DeleteDeviceSymbol(HWND dialog, int resetFlag);
void SortDeviceSymbols(HWND dialog);
void EditConnectPointNames(HWND dialog);
void UpdateDeviceSymbolButtons(HWND dialog);

INT_PTR CALLBACK DeviceSymbolListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SingleLineStructureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ConnectPointNamesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
