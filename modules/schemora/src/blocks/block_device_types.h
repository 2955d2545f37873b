// The devices of a loaded block made valid in this plan: the library-symbol cells that stand for
// device parts tied back to their parts, and every device's type and nominal data resolved
// against this installation's master data through the block's symbol and device redirections.
#pragma once

namespace schemora {

// After a block's data are read: nothing without raster points and devices; 0, or 1 when the types
// cannot be resolved (the load then fails).
int ResolveBlockDevices();
// The library-symbol cells of the block planes (the current ones) that a raster point names get
// recorded as their device's part; a cell without a raster point stays a library symbol.
void AttachBlockSymbolCells();
void AttachBlockSymbolCell(int column, int row);
// Every block device from its data as read: the parts' symbols redirected, the type and nominal
// data resolved, the names of this installation's master data, the raster points following the
// parts that moved. 0, or 1 when a resolution fails.
int ResolveBlockDeviceTypes();
// Fills the current device's symbol parts and terminal points from a maker's certified device
// database (kind 5): the type's symbol and box connection points, the device's only-flags and the
// type's options deciding which of the two it keeps. 0 done (or no maker), 1 when the database
// cannot be opened, the device then unchanged.
int LoadDeviceTypePointsFromMaker(const char* maker, int deviceType);

}  // namespace schemora
