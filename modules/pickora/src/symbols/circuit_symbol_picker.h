// The circuit symbol picker SetAramSzimbol: a circuit symbol chosen in the module's own store
// (unit 4) or in the certified standard one, the choice remembered per store in its ".Sta" file.
#pragma once

#include <string>

#include <windows.h>

#include "common/masterdata/data_system_state.h"
#include "libs/masterdialogs/symbol_choice.h"

namespace pickora {

// The state file of a symbol store: the project folder + base + ".Sta", or for the certified
// standard store the manufacturers folder + "Zarvo-Standard-" + base + ".Sta"; at most 256
// characters (empty when longer).
std::string SymbolStateFile(bool certified, const char* baseName);
// The folder whose data-system state the picker reads: the project folder, or the manufacturers
// folder + "Zarvo-Standard-".
std::string SymbolDataFolder(bool certified);

// The selection over the loaded symbol list of a store: the remembered symbol defaults to the
// first entry, the dialog runs with the library's title, and a choice becomes the remembered one
// (marked changed). The kind's "Select" flag of the certified-database table picks the page view
// or the grid, its "ABCabc" the name search's case; both go back to the table as the user leaves
// them. The chosen number, or -1; the list is freed.
struct SymbolSelectionRun {
  int kind;
  int unit;
  bool certified;
  int groupPreset;
  int selectionMode = 1;  // the dialogs' settings under the pickers' own names
  bool viewChoice = false;  // cabinets: a view is asked for before the symbol is taken
};
// The certified-database kind index of a symbol kind (2 to 5), -1 for any other.
int SymbolQualifiedKind(int kind);
int RunSymbolSelection(HWND owner, const SymbolSelectionRun& run, datora::SymbolChoiceState& state);

// The data-system state the symbol pickers read per store.
DataSystemStateRecord& SymbolDataSystem();

// 1 with the chosen number in *number (+ 2048 from the certified store), 0 with -1.
int PickCircuitSymbol(HWND owner, int* number);

}  // namespace pickora
