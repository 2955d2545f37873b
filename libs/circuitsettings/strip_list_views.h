// The plan's terminal strip list as the terminal dialogs show it: the order index (list position
// to entry), the current entry, moving an entry in the order, the list view with its texts and
// owner-drawn symbols, the info texts of the current entry beside the list, the designation
// position radios, and the double click of the editing list by column. These files stand only on
// the module framework and the plan data, so that the settings module can carry them too.
#pragma once

#include <windows.h>

#include <string>

#include <hubrix/tooltips.h>

#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "records/style_records.h"

namespace circuitsettings {

constexpr int kStripListControl = 1652;
constexpr int kStripListColumns = 8;
constexpr int kStripListFirstTitle = 20451;
constexpr int kNoCurrentStripEntry = 30;

// The terminal dialogs' shared state.
struct TerminalListState {
  int orderChanged = 0;
  int chosenFunction = 0;   // 0..4
  int listChanged = 0;
  int entryCount = 0;
  int currentEntry = 0;
  int kind = 0;             // 0 junction point, 1 screw connection point, n + 2 terminal of entry n
  int stripNumber = 0;      // 0..61
  int designationShown = 0;
  int twoCellFlags = 0;     // option word bits 0x200, 0x400, 0x40000, 0x80000
  int designationSide = 0;  // 0 above or below, 2 beside
  int designationDirection = 0;
  int constructionState = 0;
};
TerminalListState& TerminalList();

// The list descriptors: "TerminalList" (choice), "TerminalListSet" (editing), "TerminalListSort"
// (order dialog), "TerminalListSearch" (terminal data search), "TermModList" (terminal
// modification), "AreaModList" (terminal area modification).
enum StripListView { kStripListChoice, kStripListEdit, kStripListSort, kStripListSearch, kStripListModify, kStripListArea };
ListControlDesc* StripListDesc(StripListView view);
extern const int kStripListWidths[kStripListColumns];

// The entry at a list position (-1 for an empty one) through the shared order index, and the
// index rebuilt with its count kept in the state.
int& StripEntryAt(int position);
int RebuildTerminalStripOrder();
int PickCurrentTerminalStripEntry(int order);
int MoveTerminalStripEntry(int newPosition);
// Modes: 0 selection, 1 editing, 2 order dialog.
void FillTerminalStripListView(HWND list, ListControlDesc* desc, int mode);
void DrawTerminalStripListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int normalLook);
void SelectTerminalStripListRow(HWND list, ListControlDesc* desc, int mode, int kindRadio);
void FillTerminalStripInfoText(HWND dialog, HWND list, int mode, int place, ListControlDesc* desc);
void SetTerminalSignPositionRadios(HWND dialog);
// A click on a designation position radio: 32101 (above or below) or 32102 (beside) sets *side to
// 0 or 2, 32103 to 32106 set *direction to 0..3; false for any other id, nothing set.
bool TerminalSignPositionClick(int id, int* side, int* direction);
void TerminalStripListColumnCommand(HWND dialog);
// The column that a double click at x (list client coordinates) hits posts: 10316, 10318,
// 10320, 10321, or 0.
int StripListColumnCommandAt(const ListControlDesc& desc, int x);

// The current entry's first (second) symbol in the dialog's sample control while the kind is a
// terminal and the symbol valid, else the control cleared (enabledLook: with the window colour).
void DrawStripSymbolControl(HWND dialog, int id, int which, int enabledLook);
// The five construction states ("Új........" .. "Cserélendő........") into the combo, emptied first.
void FillConstructionStateCombo(HWND dialog, int id);
// The dialog moved beside the mouse cursor.
void PlaceDialogBesideCursor(HWND dialog);
// The module help "Logical" at the topic.
void OpenLogicalHelp(HWND dialog, int topic);

// The word shown after a level count (the central library's shared texts) and an entry's level
// count (0 for an entry off the list).
std::string StripLevelsWord();
int StripLevelCount(int entry);

// The messages the terminal dialogs over the strip list (the choice, the terminal modification,
// the area modification) answer alike: the list's rows drawn, and the current entry's symbol
// samples 10320 and 10321 where the dialog has them; the list's notifications with `select` for a
// row made current, where the dialog leaves them to the frame; the help topic of "Logical"; the
// tool tips' timer and cursor; on WM_DESTROY the tips destroyed and the list closed. True when
// the message is one of them, with the dialog procedure's answer in *answer.
struct StripListDialog {
  StripListView view;
  HWND* list;
  ToolTipSet* tips;
  bool symbolSamples;
  int helpTopic;
  ListSelectCallback select;  // null: the dialog answers WM_NOTIFY itself
};
bool StripListDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const StripListDialog& parts,
                            INT_PTR* answer);

// The entry's first (second) symbol as a valid style: false when it gives none.
bool StripSymbolStyle(int entry, int which, SymbolStyleData* style);
// The texts of a row's columns 0-3, 6 and 7 (mode 1: the editing view).
void StripListColumnText(int entry, int column, int mode, char* text, int size);

}  // namespace circuitsettings
