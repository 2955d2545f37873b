// The structure editors of a device type: the circuit symbol structure "SzimbolFelepitBox" (button
// 1662 of the device editor) with its sort dialog "SzimbolSortBox" and the connection point names
// dialogs "SzimbolCsatlakozBox" / "SzimbolCsatlakozBox16", and the single-line structure
// "EgyvonalFelepitBox" (button 1103). Both edit the device editor's connection point buffer in
// place and write it, with the rebuilt mounting picture, only on OK with changes.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"

namespace datora {

// The editors' run state.
struct StructureEditorRun {
  bool listChanged = false;
  bool opticalChanged = false;
  bool singleLine = false;
  int ownUnit = 4;          // the local symbol store of the kind
  int certifiedUnit = -1;   // the certified store of the kind, when open
  bool wired = false;       // the device editor's wiring option
  int pickState = 0;        // what the symbol choice offers (0 workspace, 1 central, 2 project, 3 certified)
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

// The read-only list dialog "SzimbolListaBox" of the device editor's current structure
// ("ShowSymbolProblemList" to the device editor's callers): each item coloured, and its name
// prefixed, by the status the editor found for its symbol (1..2048 a local symbol, 2049..4096 a
// certified one, 0, -1 and other values the problems of strings 146, 147 and 148).
struct DeviceItemLook {
  COLORREF colour;
  int prefixString;  // 0 none
};
DeviceItemLook DeviceItemStatusLook(int status, bool lowColour, COLORREF listColour, COLORREF certifiedColour);
void ShowDeviceSymbolListBox(HWND owner, const std::vector<int>& status);

INT_PTR CALLBACK DeviceSymbolListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SingleLineStructureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ConnectPointNamesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// What an item's symbol is called: its name, its frame's number and name (0 and empty when the
// symbol or its frame cannot be read) and whether it comes from the certified store.
struct DeviceItemSymbolNames {
  std::string symbolName;
  int frameNumber = 0;
  std::string frameName;
  bool certified = false;
};
DeviceItemSymbolNames ReadDeviceItemSymbolNames(int symbol);
// The item's symbol drawn into the cell, fitted to the drawing's extent (at least -15..15 mm):
// its drawing with the item's point names and text, or with the draw option its frame as the
// frame draws itself.
void DrawDeviceItemPicture(HDC dc, const RECT& cell, COLORREF background, const DeviceConnectPoint& item,
                           bool drawOption);

// The stores a structure's symbol choice offers (the selection's scope flags: 0x10 the certified
// store, with 0x08 central, 0x04 workspace or 0x02 project for the editor's own) and the one it
// opens on (datascope's scope numbers): by the state, the certified one when its use is recorded.
struct StructureScopeChoice {
  int mask;
  int firstScope;
};
StructureScopeChoice ChooseStructureScopes(int state, bool certifiedInUse);

}  // namespace datora
