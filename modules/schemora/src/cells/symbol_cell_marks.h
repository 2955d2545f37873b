// Elements written into the logical grid: symbols, box devices and connection points marked in the
// planes, their device and part rewritten or cleared, and the checks that decide whether the
// loaded symbol (or a box rectangle) may be placed at a cell. A refused placement shows one
// numbered message of the module's message table (libs/sheet/symbol_cells.h) and answers 1;
// nothing is written then.
//
// Rectangles are in cells: left column, bottom row (the larger row number), right column, top row.
// The symbol frame used is the module's frame work record (common::FrameWorkRecord), the one
// LoadSymbolFrame fills; box devices use the current device's box table.
#pragma once

namespace schemora {

// Writes one element cell: LOG_Halo bit 0, rotation in bits 18-19, bit 17 with the origin flag
// (bits 16-20 cleared first; place data kept); LOG_Leir := device << 9 | part << 1, bit 22 with
// the box flag, bit 23 with the edge flag.
void MarkSymbolCell(int device, int part, int origin, int edge, int box, int rotation, int column, int row);
// Marks the loaded symbol frame's rectangle at the rotation around the cell's point and the
// frame's connection points. With the clear flag the wire segments inside the rectangle are
// taken out first and the host's wire records of the area deleted. The number of connection
// points marked.
int MarkSymbolCells(int device, int part, int rotation, int column, int row, int clear);
// Marks a box device's rectangle (sheet units, corners in either order) with the box flag and
// the current device's terminal points of the box part as connection points.
void MarkBoxDeviceCells(int device, int part, int column, int row, double x1, double y1, double x2, double y2);
void SetConnectPointFlag(int column, int row);
// Rewrites device and part (and the box flag) of every cell of the element whose origin is the
// cell, keeping each cell's edge flag: 1 when the cell is not that element's origin, else 0.
int SetSymbolCellsDevice(int column, int row, int oldDevice, int oldPart, int newDevice, int newPart, int box);
// The same over a given rectangle, without the box flag; 0.
int SetRectCellsDevice(int device, int part, int left, int bottom, int right, int top);
// Clears LOG_Halo bits 0 and 16-20 and the LOG_Leir word of every cell of the rectangle.
void ClearSymbolCells(int left, int bottom, int right, int top);

// 0 when the loaded symbol may be placed at the cell with the rotation, else 1.
int CheckSymbolPlacementFree(int rotation, int column, int row);
// 0 when the rectangle (sheet units, corners in either order) lies on free cells of one place.
int CheckBoxAreaFree(double x1, double y1, double x2, double y2);
// 0 when no wire enters the rectangle's border other than at a connection point of the element
// (-1 the loaded library symbol, else a box part of the current device) and no bus wire touches it.
int CheckSymbolBorderWires(int element, int rotation, double placeX, double placeY, double x1, double y1, double x2,
                           double y2);
// 2 when the point is a connection point of the element placed at the placing point, else 1.
int IsSymbolConnectPointAt(int element, int rotation, double placeX, double placeY, double x, double y);

}  // namespace schemora
