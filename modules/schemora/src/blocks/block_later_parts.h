// What the block commands call of the block data a file or the clipboard brings (answered by the
// block data set, block_data.cpp, and the block files, block_files.cpp), and of parts that are not
// built yet: the part positions of moved device parts and the cross references of an area, which
// do nothing until their parts land; the place writer and borders of the places (places/).
#pragma once

#include <windows.h>

namespace schemora {

// What a block read from a file or the clipboard carries besides its cells; a block taken from
// the selection carries none of it. The block data set (block_data.cpp) answers these.
struct BlockCarriedData {
  bool symbols = false, devices = false, places = false, strips = false, busWires = false, wireTypes = false,
       layers = false;
};
BlockCarriedData CarriedBlockData();
const char* BlockName();
int BlockDeviceRecordCount();
// Frees the redirection state and the block data set of the block before.
void DropBlockData();
// The host layer of a name (0 without one; block_files.cpp).
int FindHostLayerIndex(const char* name);

// Block files (25003 open, 25004 save, and the save of a selection; block_files.cpp).
void OpenBlockFile(int save);

// Device placement and devices.
void UpdateSymbolPartPosition(int column, int row, int page, int flag);
// The cell's place and panel; mode 1 sets the outline flag when the key differs from defaultKey,
// 0 clears it, below 0 leaves the cell (places/place_cells.cpp).
void SetCellPlaceNumber(int defaultKey, int place, int panel, int column, int row, int mode);
// The area outlines of the loaded sheet refreshed; with `edges` the sheet's border cells outside the
// default area are outlined too.
void RefreshPlaceBorders(int edges);
// Wire cross references of an area and along a placed block's edges.
void UpdateAreaCrossReferences(int firstColumn, int bottomRow, int lastColumn, int topRow);
void RefreshBorderReferences(int firstColumn, int bottomRow, int lastColumn, int topRow);

// The four rotation icon buttons of the position box (20010-20013) are the placement's
// (newdevice/part_placement.h).

}  // namespace schemora
