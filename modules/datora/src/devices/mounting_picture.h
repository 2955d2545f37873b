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

// The build for the device editor's current device type (the device store unit and type of the
// editor; the wiring option as given). Negative when a symbol store did not open. Also known to
// the device editor's callers as "WriteDeviceTypeGraphics" for its store step.
int BuildDeviceMountingPicture(HWND window, bool wired);
// The drawing of symbol `number` of the store on `unit` (segment 1, at most 128000 bytes) into the
// paste store; an empty drawing for a unit below 0 or a drawing that cannot be read.
void LoadSymbolDrawingToPaste(int unit, int number);
// Segment 7 of the type written from the sheet store (its records and the 13-byte prefix);
// nothing for a type below 1. The write's result, 0 for nothing written.
int StoreDeviceMountingPicture(int unit, int deviceType);

}  // namespace datora
