// The second phase of the master-data pruning: with the usage marks complete, a master database of
// the facility's ".All" folder loses the items no field uses, from the leaves of its name tree
// upwards; its changed name lists are written back, its current-choice state file is reset to its
// first remaining entry and the database is compressed in place.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "pruning/pruning_options.h"
#include "pruning/usage_marks.h"

namespace projexa {

// One pruning run: the folder (ending in a backslash), the marks, the stop test and the progress
// item text (null: none shown). The first phase names in `failure` what it could not read; a run
// with a failure prunes nothing.
struct PruneRun {
  std::string folder;
  UsageMarks* marks = nullptr;
  AmputationOptions options;
  std::string failure;
  std::function<void()> advance;  // one step of the progress bar
  std::function<bool()> stopped;
  std::function<void(const char*)> showItem;
  bool messages = false;
  const char* deletedSuffix = " ---> Törölve!...";
  HWND progress = nullptr;
  std::function<void(int text)> showStep;  // the module text of a database's step
  bool Stopped() const { return stopped && stopped(); }
  void Advance() const {
    if (advance) advance();
  }
  void Show(const std::string& text) const {
    if (messages && showItem) showItem(text.c_str());
  }
};

// The cable database "Kabelek": a construct stays when its number is 1..8192 and marked as a cable
// type; a group stays while it lists constructs. 1 when the database was pruned and compressed,
// 0 when it was skipped (it does not open) or its compression failed (the pruned store stays).
int PruneCableDataBase(PruneRun& run);

// The device database "Keszulek": a nominal stays when 1..16000 and marked; a type when 1..8192
// and it still lists nominals or is marked as a device type; sub-groups, groups and main groups
// while they list something. Results as for the cable database.
int PruneDeviceDataBase(PruneRun& run);

// The terminal database "Sorkapoc": a type stays when 1..8192 and marked; a group when 1..4096 and
// it still lists types or is marked as a terminal group; a main group while it lists groups.
// A manufacturer database (the central library counts makers in it) also loses the elements of
// its levels that no list names and no mark keeps, and its levels are cut to 1, 256, 4096 and 8192
// elements; segments 2 and above of its signature element are emptied.
int PruneTerminalDataBase(PruneRun& run);
void PruneTerminalManufacturerData(PruneRun& run, int unit);

// One pass over a symbol database: a symbol stays when its number is 1..highest and marked (a kept
// circuit symbol marks its frame); the others are deleted from their level and the list. A changed
// list is written back with the state file (stateName, else the base name, + ".Sta").
struct SymbolPass {
  int kind;
  const char* baseName;
  const char* stateName;
  const char* signature;
  int unit;
  int level;
  MarkTable* marks;
  int highest;
  MarkTable* frames;  // the circuit symbols' frames, else null
  bool compress;      // the circuit symbol pass only closes the database, its frame pass compresses
};
int PruneSymbolDataBase(PruneRun& run, const SymbolPass& pass);
void PruneCircuitSymbols(PruneRun& run);
void PruneSingleLineSymbols(PruneRun& run);
void PrunePlaceSymbols(PruneRun& run);
void PruneCabinetSymbols(PruneRun& run);

// The material database "Anyagok": the collected material codes become marks through the
// database's code index; a material stays when 1..8192 and marked, groups and main groups while
// they list something. Skipped (0) when the database or its index cannot be read.
int PruneMaterialDataBase(PruneRun& run);

// The phase driver: the chosen databases in their order (devices first), each after a stop test;
// a stop ends the phase.
void PruneMasterDatabases(PruneRun& run, const AmputationOptions& options);

// Compresses the open unit's database (folder + base name + ".Msf") through its ".Tmp" work file
// and puts the copy over the database in one rename; the unit is closed afterwards either way.
// True when the compressed copy is in place.
bool CompressMasterDataFile(const PruneRun& run, int unit, const char* baseName);

}  // namespace projexa
