// The device modify dialog "KeszulekModositBox" over a placed part of a device: its state, name,
// switches and the part's options changed and written back (only what changed), or the part taken
// off the plan.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

// Column and row are the part's anchor cell, part is 1-based, box 1 for a box part. The dialog's
// result (0 cancelled), or 0 when the part state could not be prepared.
int ModifyDeviceAtCell(int column, int row, int number, int part, int box, int highlight);
INT_PTR CALLBACK KeszulekModositBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The working values from the record (and the current part's options), the controls set.
void ReadModifyDialogFields(HWND dialog);
// A terminal-type device without a panel position takes the cell's panel (or the first) and the
// first position.
void TakeCellPanelAsDeviceDefault();
void EnableDeviceOptionButtons(HWND dialog, int enable, int optionBits);
void EnablePartMoveButton(HWND dialog);
// What the dialog's OK leads to after it closed: the working values written into the record and
// the part, the record written with the tables that changed.
void ApplyModifyDialog();

// The device dialogs' help topic.
void OpenDeviceHelp(HWND dialog, int topic);

// The reopen switches of the two list windows, kept between openings.
struct ModifyDialogMemory {
  int reopenSymbolList = 0;
  int reopenBoxList = 0;
  RECT window = {};
  int height = 0;
  uint8_t flagsAtOpen = 0;
  int forceC = 0;  // the part's option byte C, D/E and name block are written even when equal
  int forceD = 0;
  int projectWideChange = 0;  // the project-wide type change was asked for in the dialog
};
ModifyDialogMemory& ModifyMemory();

}  // namespace schemora
