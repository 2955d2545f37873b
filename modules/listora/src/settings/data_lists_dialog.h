// "DataListsGeneral", the hub of the database lists: the data scope, the switch of each list kind as
// the scope offers it, the cell settings of the graphic lists and the line settings of the text
// lists, the error report, the run display options, the end sound and the dBase code-page
// conversion; the run buttons start a list run. The settings are edited in place (OK and Cancel
// keep them alike).
#pragma once

#include <stdint.h>

#include <windows.h>

#include <hubrix/tooltips.h>

namespace listora {

constexpr int kScopeComboId = 1111;
constexpr int kRunAllButton = 1623;
constexpr int kReportNameEdit = 1707;
constexpr int kSoundsBox = 32120;
constexpr int kLogoButton = 4104;

// The hub's state of one module load: whether the Sounds option of User.ini (kept with the run)
// was read at the first opening and its value as last read or written, the dialog that owns list
// runs.
struct DataListHub {
  bool soundsRead = false;
  int32_t soundsStored = 1;
  bool filling = false;  // the dialog sets its own controls: their notifications change nothing
  HWND owner = nullptr;
};
DataListHub& Hub();

// True when the user may edit in the scope (the application record's edit permission).
bool MayEditScope();

// The scope texts that combo 1111 offers, in order, with the scope of each (a utility single-line
// project: one entry, the combo disabled, the scope 1). The caller fills the combo with them.
struct ScopeEntry {
  char text[40];
  int scope;
};
int ScopeComboEntries(ScopeEntry entries[4], bool* single);
// Fills combo 1111 and selects the current scope (the scope forced to 1 in a utility single-line
// project).
void FillDataListScopeCombo(HWND dialog);
// The scope change of combo 1111's selection (the list database closed and the new scope's opened,
// the block of the new scope loaded), then the data-handling box, the symbol table and the
// manufacturer panel; refresh is called after a change (the dialogs' own check refresh), and
// beforeChange, when given, before the old scope's list state is saved.
void ChangeDataListScope(HWND dialog, void (*refresh)(HWND), void (*beforeChange)() = nullptr);
// The manufacturer choice (4105): when one was chosen the scope's list database is opened anew.
// True when chosen.
bool ChooseDataListManufacturer(HWND dialog);

// The messages the dialogs with a scope panel share: the manufacturer logo 4104 drawn, the
// tooltips driven and destroyed with the dialog. -1 when the message is none of them.
INT_PTR ScopePanelMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, ToolTipSet& tips);

}  // namespace listora

// Command 13751: the page frame computed, the Sounds option read (first time), the hub run, the
// Sounds option written. The dialog's result.
int DataListDlg(HWND owner);
INT_PTR CALLBACK DataListsGeneralDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Every check box and enabled state of the hub from the settings.
void RefreshDataListChecks(HWND dialog);
