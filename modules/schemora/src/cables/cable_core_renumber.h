// The core renumbering after the cable edit dialog closed with a new core order: the marks of the
// reordered cores on their pages get their new core numbers, then the edited cables are saved.
// Every other change of the dialog is written before the walk, and the walk, once it renumbered a
// mark, finishes and writes the reordered cables, so that marks and cable files always agree.
#pragma once

#include <windows.h>

namespace schemora {

// Opens the progress dialog "KabelErGeneralasBox" with the worker; a beep while a page run is
// busy. Without a host window the walk runs in the caller.
void StartEditedCoreRenumbering();
// The walk (the worker's body): the pages visited.
int RenumberEditedCoreMarks();
// One loaded page: the marks renumbered (counted into *renumbered).
int RenumberPageCoreMarks(int* renumbered);
// 1 while the walk runs.
int EditedCoreRenumberRunning();
// The last walk was stopped before it renumbered a mark: the reordered cables were not written.
bool EditedCoreRenumberStopped();
// The message after such a stop.
void ReportStoppedCoreRenumbering();

}  // namespace schemora
