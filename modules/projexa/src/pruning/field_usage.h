// The first phase of the master-data pruning: every field of the open facility that has its store
// (state 2) and every list file of the facility's ".All" folder is walked, and each master-data
// item they refer to is marked as used. Whatever cannot be read is named in the run's failure:
// a run that could not see all the facility's usage prunes nothing, since every item only that
// field or file used would be deleted.
#pragma once

#include "pruning/master_pruning.h"

namespace projexa {

// The fields with a store (state 2) of the open facility's register.
int CountPlannedFields();

// The walk over the fields and the list files. False when the walk was stopped or a field store,
// a field's cable file, a cable list or a device list file could not be read (run.failure names
// it).
bool CollectFieldUsage(PruneRun& run);

// The markers of the field whose store is open (its mounting places loaded) and of the data
// folder's list files. Each advances the step counter once at its end; the list file markers
// give false when a file could not be read.
void MarkFieldDeviceUsage(PruneRun& run);
// The library symbols placed on the field's circuit pages; false (run.failure names the page) when
// a page could not be read.
bool MarkCircuitPageSymbols(PruneRun& run);
// The single-line symbols the symbol groups of the field's single-line pages name (placed symbols
// and equipment); false (run.failure names the page's file) when a page's file is there but does
// not load.
bool MarkSingleLinePageSymbols(PruneRun& run);
// The cabinet symbols (each list's first item) and place symbols (its other items) of the field's
// placed-device lists; false (run.failure names the file) when the file is there but cannot be
// opened.
bool MarkPlacedDeviceSymbols(PruneRun& run);
void MarkPlaceCableTypes(PruneRun& run);
void MarkTerminalStripUsage(PruneRun& run);
void MarkPlaceListUsage(PruneRun& run);
bool MarkCableFileUsage(PruneRun& run);
bool MarkListFileUsage(PruneRun& run);

}  // namespace projexa
