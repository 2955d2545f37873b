// What the device dialogs do with the parts after a change was accepted: the parts flagged
// (stored again; redrawn when on the current page), the old picture erased, the grid cells of
// renumbered parts rewritten on every page, the parts' drawings stored and drawn again.
#pragma once

namespace schemora {

// The part state of a device dialog: the symbol grid's entry count (248), the option switches of a
// new part, and the grid's 9462-byte entry table. 0, or 1 when the table cannot be allocated.
int InitDevicePartState();
// The entry table given back (harmless without one).
void FreeDevicePartState();

// With the structure-changed mark: an unplaced symbol part's drawing cleared, a placed part (and,
// with terminal points, a placed box part) marked 1, or 2 on the current page; 0. Without it 1.
int FlagDevicePartsForRedraw();
// The drawing of every part marked 1 or 2 stored again.
void SaveFlaggedDeviceParts();
// Every part marked 2 redrawn at its anchor cell with the draw mask (0 erase, 1 draw).
void RedrawFlaggedDeviceParts(int mask);
// The grid cells of every placed part whose stored ordinal is not its index + 1 rewritten with the
// new ordinal, on the current page and on the other pages (each saved, and the current page loaded
// again at the end). 0 done; 1 without the structure-changed mark or when a part's cells are not
// found.
int RewriteDevicePartCellsOnPages();
// The whole sequence in its order (for an accepted change of the device's structure).
void RedrawChangedDeviceParts();

}  // namespace schemora
