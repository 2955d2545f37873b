// The symbol selection dialog "SzimbolSelectBox": the symbols of one symbol store in a grid of 16
// cells, shown by list, by groups, by a name search or by number, one or more picked. The dialog
// works only on the selection state below, which its caller prepares, so that the selection
// library can compile the same source.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/masterdialogs/symbol_choice.h"

namespace datora {

constexpr int kMostPicks = 248;

struct SymbolSelection {
  int kind = 2;
  int unit = 4;
  SymbolChoiceState* choice = nullptr;  // the caller's record (its state file's)
  std::string caption;
  int wanted = 1;
  int picks[kMostPicks] = {};
  int pickCount = 0;
  int result = -1;
  int scopeMask = 0;      // the databases the combo offers (datascope's flags); 0: the store's own only
  int currentScope = 1;   // 0 project, 1 workspace, 2 central, 3 certified, 4 manufacturer
  bool opensStores = false;   // the dialog opens the store of a scope switched to (and closes it)
  std::string statePath;      // the current-symbol record's state file, written before a switch
  int comboIndex = 0;         // the combo row of the current scope, 255 after a failed switch
  int matchFlag[6] = {};  // per kind: 1 = the name search tells upper from lower case
  int viewFlag[6] = {};   // per kind: 1 = the page view instead of the grid
  // 1 while a symbol picker of the selection library runs a choice: the dialogs keep their
  // settings under names of their own ("Matrix-X" for "Matrix.X"); cleared when the choice ends.
  int selectionMode = 0;
  bool viewChoice = false;  // cabinets: the choice of a symbol asks for one of its views too
  // The selection library's additions to the page view of cabinet symbols (unset in the
  // master-database module): its settings box "SymbolSelectSet_Szekreny_Box" with the switch that
  // stops the question about outdated symbols (the kind's flag it toggles), and that question
  // before a symbol is taken (1 take it, 7 keep the dialog open, 2 end it without a choice).
  int* cabinetLifeWay = nullptr;
  int (*confirmCabinet)(HWND dialog, int number) = nullptr;
  // While the dialog runs.
  std::vector<SymbolListItem> full;
  std::vector<SymbolListItem> shown;
  std::vector<uint64_t> links;  // group mask per full-list item
  char groupNames[64][36] = {};
  bool groupsRead = false;
  bool groupModeEntered = false;
  int lockGroup = -1;     // the only group shown and not to be changed, -1 none
  char search[36] = {0};
  int firstRow = 0;       // grid row shown at the top
  int hovered = -1;
  HBITMAP icons = nullptr;  // the "Select" strip of square icons
  int iconSize = 0;         // its height, the width of one icon
};
SymbolSelection& Selection();

// Picks preset -1, none made, one wanted; the current symbol is the state's.
void ResetSymbolListColours();

// The shown list of a mode from the full list, in its order: list and number mode every symbol,
// group mode the members of the shown groups (and those without group with kModeUngroupedShown;
// every symbol while the store has no groups), search mode the names the search finds; with a
// locked group only its members. `finds` tells whether a name holds the search text.
using NameSearch = bool (*)(const char* name, const char* text, int matchFlag);
std::vector<SymbolListItem> BuildShownList(const std::vector<SymbolListItem>& full, const std::vector<uint64_t>& links,
                                           bool storeHasGroups, int32_t mode, uint64_t shownGroups, int lockGroup,
                                           const char* search, int matchFlag, NameSearch finds);

// The choice state's mask of the groups shown (bits 0..31 in its first word).
uint64_t ShownGroups(const SymbolChoiceState& state);
void SetShownGroups(SymbolChoiceState& state, uint64_t groups);
// The group rows the lists show: up to the last group with a name or members.
int GroupRows(const SymbolSelection& s);
// The lists a selection dialog shares with the other face of the selection (the grid's and the
// page view's controls 32102 and 32104): the group rows, each group with its name (or "(n.) ???")
// and member count, the symbols without group last, item data the group index (64 for the last
// row, -1 for the one row of a store without groups), the current group selected; the search
// list's names of the shown list, item data the symbol number, the current one selected. Both are
// owner-drawn by DrawSymbolListRow in their state colours, a group row with its "Select" icon.
void FillSymbolGroupRows(HWND dialog);
void FillSymbolSearchRows(HWND dialog);
void DrawSymbolListRow(HWND dialog, const DRAWITEMSTRUCT* item);

// The icon of the "Select" strip a group row shows: 2 shown, 3 not shown; 4 and 5 instead while
// the groups are locked.
int GroupRowIcon(bool shown, bool locked);

// The colours (background, text; as 0xBBGGRR) of a row of the group list: a selected row dark
// blue when it has the focus, grey when it is the current group (its text light red), else blue;
// a focused row grey; the row of symbols without group and the row of a store without groups grey
// with red text; a group with members light green; others the window colour.
struct ListRowColours {
  COLORREF back;
  COLORREF text;
};
ListRowColours GroupRowColours(bool selected, bool focused, bool currentGroup, bool lastRow, bool hasMembers, COLORREF window);
// A row of the search list: selected blue with white text, focused grey, the empty list's row
// grey with red text, others the window colour.
ListRowColours SearchRowColours(bool selected, bool focused, bool placeholder, COLORREF window);

// The scope switch of the database combo (item data = combo index; nothing for the current one):
// the record saved, the store of the chosen scope opened when the dialog opens stores, its state
// and list loaded; a store that does not open ends the dialog with 0 (combo index 255). With the
// refresh flag the grid is laid out again.
void SwitchSymbolDatabase(HWND dialog, int comboIndex, int refresh);

// Runs the selection on the loaded symbol list (common's): the chosen number or -1. A group
// number of 1..64 shows only that group and locks the choice of groups.
int SelectSymbolDlg(HWND owner, int groupNumber);
// The page view of the selection sets (the other face of the dialog): its result, 0 when it ended
// without one; it clears the kind's view flag to hand over to the grid.
int RunSymbolPageView(HWND owner);
// The shown list rebuilt for the selection's mode (the groups read when the mode needs them).
void RebuildShownSymbols();
// The database combo of a selection dialog for its scope (one entry: disabled).
void FillSelectionScopeCombo(HWND dialog);
INT_PTR CALLBACK SzimbDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
