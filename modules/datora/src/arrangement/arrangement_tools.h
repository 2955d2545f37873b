// The arrangement tools of the symbol editor: the outline of the mounting surface entered as a
// free polygon in the host's point-input buffer or as a rectangle, the mounting points placed and
// removed by clicks, and the host's view window stored with the symbol; all of them write the
// editor's arrangement record (common::CurrentArrangement()).
#pragma once

#include <stdint.h>

#include "common/masterdata/symbol_records.h"

struct DrawPoint;

namespace datora {

constexpr int kMostMountingPoints = ARRANGEMENT_SYMBOLS;
constexpr int kMostOutlinePoints = ARRANGEMENT_OUTLINE_POINTS;

// What one input of the polygon tool leads to.
enum class PolygonInput {
  kGoOn,      // the tool starts again for the next point
  kEnd,       // the input ends: the buffer becomes the outline
  kRefused,   // a finish with too few points: a beep, the tool goes on
  kAbort,     // an input the tool does not know: the buffer is emptied, the tool ends
};

// One input of the polygon tool on the point-input buffer. For code 1 the host has already
// appended the clicked point. The input ends when the buffer holds 255 points, when the new point
// equals the one before it, or when at least five points came before it and it equals the first
// one; code 2 ends it with more than 2 points; 101 drops the last point, 105 and 106 empty the
// buffer (both go on); any other code empties it and aborts.
PolygonInput OutlinePolygonInput(int code, DrawPoint* points, int32_t& count);
// The end of the input: the buffer, closed with its first point when it holds 3 to 254 points
// whose first and last differ, becomes the record's whole outline; the buffer is emptied.
void EndOutlineInput(ArrangementRecord& record, DrawPoint* points, int32_t& count);
// The rectangle of two corners as the record's outline of exactly 5 points.
void SetOutlineRectangle(ArrangementRecord& record, double x1, double y1, double x2, double y2);

enum class MountingEdit { kAdded, kRemoved, kFull };
// A click of the mounting-point tool at (x, y): the first mounting point within 5 units on both
// axes is removed (the later ones move down; its index in *removed), else the point is appended
// while fewer than 8 exist.
MountingEdit EditMountingPoint(ArrangementRecord& record, float x, float y, int* removed = nullptr);
// The host's view window into the record's stored window (kinds 4 and 5).
void StoreViewWindow(ArrangementRecord& record, const DrawPoint& lowest, const DrawPoint& highest);

// The tools on the host's command chain: 20121 the outline polygon (the editor empties the
// buffer first), 20211 the rectangle outline and 20119 the mounting points of arrangement
// symbols, 20212 the view window of arrangement and cabinet symbols.
void StartOutlinePolygonTool();
void StartOutlineRectangleTool();
void StartMountingPointTool();
void StoreArrangementView();

}  // namespace datora
