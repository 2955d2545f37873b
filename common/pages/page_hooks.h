// What the page manager needs of the module that carries it, as function pointers that the
// module's start installs: the logical page of the circuit modules (its grid planes, load and
// save), the device placement calls made when pages move, and the circuit overlay drawn over a
// page. A module without logical pages installs nothing; the defaults then say "no logical page"
// and do nothing. The page dialogs (page choice, insert count, move target) are reached the same
// way, so that the page operations run with or without their dialogs.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/logical_grid.h"

namespace common {

struct ModulePageHooks {
  // Reads page n's logical page into the sheet grid; 0 or below means read.
  int (*loadLogicalPage)(int page) = nullptr;
  // Writes the sheet grid as page n's logical page; -1 means written.
  int (*saveLogicalPage)(int page) = nullptr;
  // The planes of the loaded sheet (all null: the module has no logical page).
  LogicalGridPlanes (*sheetPlanes)() = nullptr;
  // Frees the logical-block work buffers and the undo buffers of the block commands.
  void (*releaseLogicalBlockBuffers)() = nullptr;
  // Removes the placement of every device part placed on the loaded sheet from its device record.
  void (*releaseSheetDeviceParts)() = nullptr;
  // Stores page (and with the flag column and row) in the record of the device part whose origin
  // lies in that cell of the loaded sheet.
  void (*setDevicePartPage)(int column, int row, int page, int withPosition) = nullptr;
  // Stores page in the record of every device the loaded sheet shows by an element group of its
  // own (the single-line equipment, which has no logical page).
  void (*setSheetEquipmentPage)(int page) = nullptr;
  // Draws the circuit module's marks that belong to the current page over it.
  void (*drawCircuitPageHighlights)() = nullptr;
};

// The page dialogs: each returns 1 with the value set when the user confirmed, 0 when cancelled.
struct PageDialogHooks {
  int (*choosePage)(HWND owner, int currentPage, int* chosen) = nullptr;  // page selection
  int (*askInsertCount)(HWND owner, int* count) = nullptr;                // pages to insert
  int (*askMoveTarget)(HWND owner, int currentPage, int* target) = nullptr;  // page to swap with
};

// The library's hooks (one set per library, like all module state).
ModulePageHooks& PageHooks();
PageDialogHooks& PageDialogs();

// The hooks with their defaults filled in.
int CallLoadLogicalPage(int page);        // default 1: nothing read, no logical page (-1)
int CallSaveLogicalPage(int page);        // default 0: nothing written
LogicalGridPlanes CallSheetPlanes();      // default: no planes
void CallReleaseLogicalBlockBuffers();
void CallReleaseSheetDeviceParts();
void CallSetDevicePartPage(int column, int row, int page, int withPosition);
void CallSetSheetEquipmentPage(int page);
void CallDrawCircuitPageHighlights();

}  // namespace common
