// The potential search of command 14658: the dialog "PotencialSignSearchDlg" with one pane per
// kind of potential on its tab control (AC, DC, bus wire, unique), the result list of the
// matching potentials, the prefix choice of the list, and the settings of the dialog kept in the
// user's "User.ini" (section "PotencialSearch": read once per module run, written where changed).
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"
#include "potentials/potential_model.h"
#include "potential_signs.h"

namespace schemora {

// What the search keeps for the module's run: the filter record, the flag word, the lists and
// current entities of the panes, and the settings as read.
struct PotencialSearchState {
  PotencialSignRecord filter{};
  int32_t flags = 1096;
  std::vector<Potencial_Group> groups;
  std::vector<Potencial_SubGroup> subGroups;
  std::vector<Potencial_Alphabetic> series;
  std::vector<Potencial> seriesPotencials;
  Potencial_SubGroup currentSubGroup;
  Potencial_Alphabetic currentSeries;
  Potencial_Group groupEntity;
  bool settingsRead = false;
  // The position and size of the dialog (-16384: the template's), and the values as read.
  int32_t pointX = -16384, pointY = -16384, sizeX = -16384, sizeY = -16384;
  struct Stored {
    int32_t pointX, pointY, sizeX, sizeY, mainGroup, groupA, groupB, subGroupA, subGroupB, numberA, numberB, alfaA;
    char busWire[32], unique[32];
    int32_t flags;
  } stored{};
  HWND dialog = nullptr;
  HWND pane = nullptr;
  HWND list = nullptr;
  int tab = 0;
  RECT templateRect{};
  bool defaultWidthsKept = false;
  int32_t defaultWidths[kListMaxColumns] = {};
};
PotencialSearchState& PotencialSearch();
ListControlDesc& PotencialSearchListDesc();  // "PotencialS2"

// Command 14658's dialog over the owner: IDOK when a potential was chosen.
int RunPotencialSearchDialog(HWND owner);
INT_PTR CALLBACK PotencialSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void ReadPotencialSearchSettings();
void WritePotencialSearchSettings();
void LayoutPotencialSearchDialog(HWND dialog, int x, int y, int width, int height);
HWND CreatePotencialSearchPane(HWND tabControl, int index);
// The prefix controls of a dialog (the search dialog's and the sign dialog's) from the record.
void SetPotencialPrefixControls(HWND dialog, PotencialSignRecord record, bool enable);
void ResetChosenPotencial(HWND dialog);
void OnPotencialListSelect(HWND dialog, LPARAM index);
void OnPotencialListDoubleClick(HWND dialog);
void ShowPotencialListMenu(HWND dialog);

// The panes' procedures and the number box.
INT_PTR CALLBACK PotencialSearchPaneAC(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PotencialSearchPaneDC(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PotencialSearchPaneBusWire(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PotencialSearchPaneUnique(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
void FillPotencialNumberCombo(HWND pane, PotencialSignRecord record);
// The enabling of the AC and DC panes' controls by the flag word.
void EnableAcPaneControls(HWND pane, int32_t flags);
void EnableDcPaneControls(HWND pane, int32_t flags);

}  // namespace schemora
