// The arrangement tools of the symbol editor and of the device arrangement picture editor: the
// outline of the mounting surface entered as a free polygon in the host's point-input buffer or as
// a rectangle, the mounting points placed and removed by clicks, and the host's view window stored
// with the picture; all of them write the arrangement work record (common::CurrentArrangement()).
#pragma once

#include <stdint.h>

#include <windows.h>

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

// The editor a tool works for: its window (redrawn after a change, owner of the messages), its
// symbol kind (4 arrangement, 5 cabinet) and what it notes when the record changed (may be empty;
// the host's drawing-changed mark is set in any case).
struct ArrangementToolOwner {
  HWND window = nullptr;
  int kind = 0;
  void (*recordChanged)() = nullptr;
};

// The tools on the host's command chain: 20121 the outline polygon (the caller empties the
// buffer first), 20211 the rectangle outline and 20119 the mounting points of arrangement
// symbols, 20212 the view window of arrangement and cabinet symbols. A tool of another kind does
// nothing.
void StartOutlinePolygonTool(const ArrangementToolOwner& owner);
void StartOutlineRectangleTool(const ArrangementToolOwner& owner);
void StartMountingPointTool(const ArrangementToolOwner& owner);
void StoreArrangementView(const ArrangementToolOwner& owner);
// True when `id` is one of those four tools and serves the owner's kind.
bool IsArrangementTool(int id, int kind);
// The command of a tool as the editors run it: the designation window cleared, the running host
// command ended, then the tool started (20121 on an emptied buffer). False, doing nothing, for
// another command or kind.
bool RunArrangementTool(int id, const ArrangementToolOwner& owner);

}  // namespace datora
