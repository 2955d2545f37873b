// The connection walk of one loaded circuit page: the passes read the page's logical grid and the
// host's drawing records of its sheet and record every electrical link they find as two points
// and one connection of the run's lists (potential_lists.h). Nets are not formed here.
//
// The passes run on the analysis worker thread in the order of AnalyzePagePotentials; every scan
// stops as soon as the run flag of the application record is cleared or a list could not grow.
#pragma once

#include <vector>

#include "common/devices/device_records.h"
#include "records/logical_grid.h"
#include "potentials/potential_lists.h"

namespace analyra {

// Sides of a part's connection point.
enum PartSide { kSideNone = 0, kSideTop = 512, kSideBottom = 1024, kSideLeft = 2048, kSideRight = 4096 };

struct SidePoint {
  int column;
  int row;
  int side;
};

// What the passes draw highlighted while the analysis display switch is on and that the module's
// sheet drawing gives them: each does nothing until the analysis' drawing builds are there.
struct PassDrawings {
  void (*connectElement)(int mode, int column, int row) = nullptr;  // DrawCellConnectElement
  void (*connectPoint)(int mode, int column, int row) = nullptr;    // DrawCellConnectPoint
  void (*cellSymbol)(int column, int row) = nullptr;                // RedrawCellSymbol
  // DrawPotencialSignRecordAtCell
  void (*signAtCell)(int mode, int column, int row, const potentials::PotencialSignRecord& record) = nullptr;
  void (*cableMark)(int mode, int column, int row) = nullptr;       // DrawCellCableMark
  void (*cellAndPartner)(int mode, int column, int row) = nullptr;  // RedrawCellAndPartner
  void (*wireRun)(int column, int row, int direction) = nullptr;    // DrawWireRun, highlighted
};
PassDrawings& Drawings();
// The analysis display switch: the passes draw what they take.
bool& AnalysisDisplaySwitch();

// True while the run may go on: the run flag is set and no list failed to grow.
bool WalkGoesOn();

// Visits, row by row, every cell of the page that `wanted` picks, while the walk goes on. Whether
// it goes on changes only in a visit (a list that could not grow) or by a stop of the run: asked
// before each visit rather than at every cell, it lets the same visits happen, and none after the
// walk stopped.
template <class Wanted, class Visit>
void VisitPageCells(Wanted wanted, Visit visit) {
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column)
      if (wanted(column, row)) {
        if (!WalkGoesOn()) return;
        visit(column, row);
      }
}

// The point of a cell of the current page (net -1, the current field and page, the cell point),
// with the bus-wire name of the cell when asked.
PotentialPoint CellPotentialPoint(int column, int row, bool withBusWireName);
// Whether the cell of the point carries the bus-wire flag; the bus wire's 11-byte name into name
// (12 bytes) for an index 0..254, else an empty name.
bool GetCellBusWireName(double x, double y, char* name);

// WIRE: the host's wire lines with both ends at a connection point or a page connection
// (elsewhere AddDrawnWires).
void CollectWireConnections();
// CORE/BASE: the grid runs leaving a connection point in the eight directions (elsewhere
// AddWireRunsAtConnectPoint).
void CollectRunConnections(int column, int row);
// ARROW: a page or field connection element to its target point (elsewhere AddPageConnectWire).
void CollectArrowConnection(int column, int row);
// TERMINAL: the two cells of a through terminal (elsewhere AddTerminalWire).
void CollectTerminalConnection(int column, int row);
// RAIL: the host's rail lines (graphic types 30000-30064) over terminal ends of their rail number
// (elsewhere AddRailWires).
void CollectRailConnections();
void CollectRailLineConnections(int rail);
// OPTICAL: the opposite connection points of an optical jack part without fibre
// (elsewhere AddDeviceOpticalWires).
void CollectOpticalPartConnections(int part, int rowTimes80, int column, int row);
// The side points of the part of the current device (part table or box table) placed at the cell.
std::vector<SidePoint> GatherPartSidePoints(int part, int column, int row);
std::vector<SidePoint> GatherBoxPartSidePoints(int part, int column, int row);
void LinkOppositeSidePoints(const std::vector<SidePoint>& points);
// The side of terminal `terminal` (0-based) of a symbol part and its offset from the part's origin.
int PartTerminalSide(const DevicePartRecord& r, int terminal, double* x, double* y);
// The terminals of a symbol part that its record counts (0..16).
int PartTerminalCount(const DevicePartRecord& r);
// The side of a box terminal point and its offset from the box origin: a horizontal offset of
// 32000 is the right edge (the box's width), -1 the left edge; on the horizontal sides the
// vertical offset tells top (above 0) from bottom.
int BoxTerminalPointSide(const DeviceTerminalPoint& p, int width, double* x, double* y);

// The passes over the loaded page in their order: the wire lines, the runs from every connection
// point, the page and field connections, the through terminals, the rails, the optical parts;
// then the potential signs (a page whose sign pass cleared a potential id is saved), and
// PointPositionIndex is emptied.
void AnalyzePagePotentials();

// Whether the passes that only read devices (this walk, the wire ends, the device references, the
// optical pass, the devices per place) let each device read clear only what the read before it
// left written and take a device read again from that read (common::DeviceTableReadScope), the
// analysis run keeping those reads from pass to pass (common::DeviceSegmentMemo), or every read
// clears the whole tables and reads the store (false: the literal form, for the comparison of
// both).
bool& DeviceReadsNarrowed();

}  // namespace analyra
