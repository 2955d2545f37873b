// Drawn wire lines: line records of the host drawing whose graphic type is 800000 + the position
// of their wire type in the plan wire table (0..127). A line is written in pieces: where it passes
// over a connection point of the grid (junction, screw point, terminal, device terminal) it is
// interrupted with a gap, so that the point stays visible; between two connection points of one
// element it runs on. The operations here write such lines, and cut, join and move them when
// connection points appear, vanish or move under them. Every walk over the page's records stops
// at the record count the host reported when it began, so the records it writes are not visited
// again; each walks the records once.
//
// The wire layer: the host layer the lines go on, kept by name in the setting "LogicalPlan" /
// "WireLayer" of User.ini and of the project's "UserSettings.ini" (the project file wins).
#pragma once

#include <functional>
#include <vector>

#include <drawcore/types.h>

#include "records/style_records.h"
#include "wires/wire_connection.h"

namespace schemora {

constexpr int kWireLineGraphicBase = 800000;
constexpr int kWireLineGraphicLast = 800127;
constexpr int kWireLayerNameBytes = 33;

struct WireLineState {
  // The points of the line being written or rewritten. The drawn-line operations keep their own
  // buffer, so that a recut during a wire command's commit leaves the command's points alone.
  WirePolyline line;
  LineStyleData style{0, 7, 0};  // the current wire line style
  int currentLayer = 0;          // CurrentWireLayer (1..255)
  char layerName[kWireLayerNameBytes] = {};  // WireLayerName
  // The values read from the two files, so that only a changed value is written back.
  bool layerSettingRead = false;
  char userValue[kWireLayerNameBytes] = {};
  char projectValue[kWireLayerNameBytes] = {};
};
WireLineState& WireLines();

// What ExamineWireLinePoint finds at a point of a line being written. pairNumber runs from one
// examined point to the next (the two cells of a two-cell terminal share it).
struct WireLinePointExam {
  double gap = 0;
  int kind = 0;      // 0 none; junction 1, screw point 1, terminal 2.., device terminal 100, none -1
  int linked = 0;    // the point belongs to an element whose points the line runs on between
  int device = 0;
  int part = 0;
  int pairNumber = 0;
  bool onConnectPoint = false;
};
// 0 when the point is not within 0.5 of its cell point, else 1 with the exam filled.
int ExamineWireLinePoint(double x, double y, WireLinePointExam* exam);
// Moves the point by the distance toward the target (nothing when they coincide).
void AdvancePointToward(DrawPoint* point, const DrawPoint& target, double distance);
// 1 when the point lies farther than 0.5 from its cell point in x or y.
int IsAwayFromCellPoint(double x, double y);

// Writes the line's points as wire line records with the current wire line style (the caller has
// set the graphic type and the write layer); drawn with the draw flag.
void WriteWireLineRecords(int drawFlag);
// Writes the line as a wire line of the type position on the layer (nothing with fewer than two
// points).
void RewriteWireLine(int layer, int typePosition, int drawFlag);
// Writes the line as a new wire line of the current wire type on the wire layer and places the
// chosen connection points at its ends.
void WriteNewWireLine(int startColumn, int startRow, int endColumn, int endRow);
// The host's current line record into the line (at most 64 points).
void CopyLineRecordToPolyline();
// The points into the line (at most 64).
void SetWireLinePoints(const std::vector<DrawPoint>& points);

int CountWireLineEndsAtCell(int column, int row);
void DeleteWireLinesBetweenCells(int column1, int row1, int column2, int row2);
// Every wire line passing through a cell point of the rectangle is written again, so that its
// gaps follow the connection points there now.
void CutWireLinesInCellRect(int column1, int row1, int column2, int row2);
void RecutWireLinesInArea(double x1, double y1, double x2, double y2);
void RecutWireLinesAtCell(int column, int row);
// Joins the two lines that meet at the neighbouring cells (kind 1 one above the other, 2 side by
// side) into one.
void JoinWireLinesAtCells(int column1, int column2, int row1, int row2, int kind);
// Joins the first two lines ending at the cell into one (the second's layer and type).
void JoinWireLinesAtCell(int column, int row);
// Moves the ends of the lines that end at a cell point of the area by (dx, dy).
void MoveWireLineEndsInArea(int firstColumn, int lastColumn, int topRow, int bottomRow, double dx, double dy);
// The potential signs of the cells along the current line record: drawn, and with the flag the
// cells' potentials deleted.
void DrawPotencialSignsAlongLine(int drawMode, int deleteFlag);
// 0 when every point of the current line record lies inside the window (bounds included), else 1.
int IsLineOutsideWindow(double x1, double y1, double x2, double y2);

// One walk over the page's wire line records that existed when it began: the visitor gets each
// record, current and read into the element buffer, and answers true to stop; it may delete the
// record (DeleteWireLineRecord, after CommandTypeChange once per walk) and write new ones.
void ForEachWireLineOnce(const std::function<bool(char* record)>& visit);
// Erases and deletes the current wire line record.
void DeleteWireLineRecord(char* record);
// The current wire line record written again as a line of the type position on the layer (the
// walk's CommandTypeChange before the first one); drawn with the draw flag.
void RetypeWireLineRecord(char* record, int layer, int typePosition, int drawFlag);
// The current record's layer and wire type position.
int CurrentWireLineLayer();
int CurrentWireLineType();

// The wire layer setting.
void ReadWireLayerSetting();
void WriteWireLayerSetting();
void ResolveWireLayer(int takeName);
// A host layer 1..255 is in use when it carries a name.
bool IsHostLayerUsed(int layer);
int HostCurrentLayer();

}  // namespace schemora
