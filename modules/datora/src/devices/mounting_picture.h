// The mounting picture of a device type (segment 7 of its level-3 element): its circuit symbols
// side by side with their point names (plain, or wired with strokes and lines), the table of its
// box points, or its single-line symbols when it has neither. The same build gives every point of
// the circuit structure its horizontal position on the picture and stores the picture's width in
// 5 mm cells in the structure (-1 above 72 cells), which other modules use when they place the
// device. The layouts work on the table of parts alone, so that they can be tested without a
// drawing; the build reads the frames and drawings and writes the records.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_records.h"

namespace datora {

constexpr int kMountingCellsMax = 72;
constexpr double kTopEdgeMarker = 72.8;
constexpr double kBottomEdgeMarker = 2.8;

// One part of the picture: a structure item with what its symbol's frame says (view 0).
struct MountingPoint {
  float x = 0, y = 0;          // the point
  TextPlacement caption = {};  // its number caption
  char name[9] = {};           // from the structure item
};
struct MountingPart {
  int16_t symbol = 0;
  int16_t pointCount = 0;      // the frame's
  float left = 0, bottom = 0, right = 0, top = 0;
  TextPlacement caption1 = {};
  MountingPoint points[16];
  TextPlacement caption3 = {};
  char text[32] = {};
};

// The work table of one build.
struct MountingWork {
  std::vector<MountingPart> parts;
  std::vector<double> minX, maxX;   // the x extents of each part's picture
  std::vector<double> shift, rightEdge;
  std::vector<double> marker;       // 16 per part: top, bottom or -1
  std::vector<int> topCount, bottomCount;
  bool wired = false;
  void Resize(size_t n);
};

// The parts from the structure items and their frames (`frameOf` reads a symbol's frame over the
// default frame; negative stops the preparing, the parts so far kept); the frame's point count is
// also written into the item.
void PrepareMountingParts(DeviceConnectPointList& list, MountingWork& work,
                          int (*frameOf)(int symbol, SymbolFrameRecord* frame));

// The plain row (the extents filled first): each point's position written into the item, the
// picture width (cells + 2) into the list; the cells.
int LayoutMountingRow(MountingWork& work, DeviceConnectPointList& list);
// The wired row: the simple layout while every part has at most two points on different edges,
// else the points placed 10 mm apart on their edge; the picture width = the cells; the cells.
int LayoutMountingRowWithWires(MountingWork& work, DeviceConnectPointList& list);

// The symbol stores a picture's symbols come from: the certified circuit and single-line stores
// and, outside the certified scope, the scope's own circuit store (unit 4) and its single-line
// store (unit 5) when the scope has one. 0, or negative when a certified store or unit 4 did not
// open (nothing is left open then). `drawable` is false when the scope's single-line store is
// there but did not open.
struct MountingStores {
  bool own = false;         // unit 4 opened here
  bool singleOpen = false;  // unit 5 opened here
  bool singleLine = false;  // single-line symbols can be drawn
  bool drawable = true;
};
int OpenMountingSymbolStores(HWND window, MountingStores* stores);
void CloseMountingSymbolStores(MountingStores* stores);

// What the symbol row of a picture left for the rest of it.
struct MountingRow {
  bool hasSymbols = false;
  int cells = 0;
  double boxStart = 0;  // where the box table begins
};
// The sheet store selected and emptied, then the type's circuit structure (into the shared
// buffer) laid out, plain or wired, and drawn: its parts with their texts, and with the wired
// layout the strokes and lines. The positions and the width go into the structure in memory, the
// width -1 above 72 cells, set before the row is drawn. The callers of the check runs know these
// steps as "BuildDevicePartTable", the layouts and the placing of the part symbols.
MountingRow DrawMountingSymbolRow(int unit, int deviceType, bool wired);
// The box point table after the row (the frame and connection marks, "DrawDeviceTypeFrame") and,
// for a type with neither circuit symbols nor box points, its single-line symbols when they can
// be drawn ("DrawDeviceTypeSingleLineSymbols").
void DrawMountingBoxAndSingleLine(int unit, int deviceType, const MountingRow& row, bool singleLine);

// The build for the device editor's current device type (the device store unit and type of the
// editor; the wiring option as given): the stores opened, the row drawn, the structure written
// back with its positions and width, the rest drawn and the picture stored. Negative when a
// symbol store did not open.
int BuildDeviceMountingPicture(HWND window, bool wired);
// The drawing of symbol `number` of the store on `unit` (segment 1, at most 128000 bytes) into the
// paste store; an empty drawing for a unit below 0 or a drawing that cannot be read.
void LoadSymbolDrawingToPaste(int unit, int number);
// Segment 7 of the type written from the sheet store (its records and the 13-byte prefix);
// nothing for a type below 1. The write's result, 0 for nothing written. Also known to the
// device editor's callers as "WriteDeviceTypeGraphics".
int StoreDeviceMountingPicture(int unit, int deviceType);

}  // namespace datora
