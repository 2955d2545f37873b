// The elements of a circuit sheet drawn from their origin cells: library symbols with their
// connection points, device parts and box parts from their stored graphics, box-device frames
// with their notches, cable marks and page or field connections.
#pragma once

#include <drawcore.h>

namespace schemora {

// The shared 128000-byte symbol buffer an element's graphic is read into: a store image (13-byte
// prefix, then the records) whose state is `header`. Null data: the host's paste store.
struct SymbolBufferState {
  char* data = nullptr;
  DrawStoreHeader* header = nullptr;
};
SymbolBufferState& SymbolBuffer();
constexpr int kSymbolBufferBytes = 128000;

// Every element of the sheet.
void DrawAllCellSymbols(int mode);
// One element, with the drawing data address switched to the paste store and back to the sheet.
void RedrawCellSymbol(int mode, int column, int row);
// The element whose origin is the cell (nothing off the grid or without the origin flag).
void DrawCellElement(int mode, int rowTimes80, int column, int row);
// Reads an element's graphic into the symbol buffer: a device part n > 0 is segment n + 3 of the
// device's element on level 3 of the field store (a box part + 248, + 48 while an older page is
// converted); a library symbol segment 1 of its element in the symbol store. The store's result
// (negative on failure); 1 for a library symbol numbered below 1 (nothing read).
int ReadCellSymbolGraphic(int deviceOrSymbol, int part, int box);
// The connection points of a library symbol at a rotation, while connection points are shown.
void DrawSymbolConnectPoints(int mode, int symbol, int rotation, double x, double y);
// The frame of the box device whose lower left corner is the cell (rows 3 and below only).
void DrawBoxDeviceFrame(int mode, int column, int row);

// The block preview's hook for part-0 cells while block planes are drawn: 1 when it drew the cell
// itself; else the drawer draws the cell with the symbol number the hook may have replaced.
struct BlockPreviewHook {
  int running = 0;
  int (*drawCell)(int mode, int column, int row, int* symbol) = nullptr;
};
BlockPreviewHook& BlockPreview();

}  // namespace schemora
