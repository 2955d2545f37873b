// The wire connection command (13022, menu 10030): a polyline of grid points from a connection
// point or a wire to another connection point, a wire or an open end, written into the sheet's
// grid as wire directions with connection points at its ends; an open end becomes a page
// connection element, and in cable mode the wire gets its cable mark where it leaves a mounting
// place. The host calls the step VezetekKapcsolat for every input and the rubber band
// VezetekRubber while the pointer moves.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

#include "records/appl_dll_vez_mu.h"
#include "records/style_records.h"

WIN32_BEGIN_DECLS
WIN32_API void VezetekKapcsolat(void);
WIN32_API void VezetekRubber(int flags);
WIN32_END_DECLS

namespace schemora {

constexpr int kWireCommand = 13022;
constexpr int kWirePolylineRoom = 64;
constexpr int kWirePolylineMost = 63;

// The points of the wire being drawn (page units, cell points).
struct WirePolyline {
  int32_t count = 0;
  double x[kWirePolylineRoom] = {0};
  double y[kWirePolylineRoom] = {0};
};

// The connection point a wire end gets: type -1 none; 0 junction, 1 screw point, 2.. terminal.
struct WireEndKind {
  int type = -1;
  int strip = 0;
  uint32_t options = 0;
};

struct WireConnectionState {
  WirePolyline line;
  DrawPoint current{};  // the point the host reported last
  DrawPoint rubber{};   // the pointer while the rubber band draws
  int startColumn = 0, startRow = 0, endColumn = 0, endRow = 0;
  WireEndKind start, end;
  int finished = 0;
  int cableMode = -1;   // "LogicalWireCable"/"CableMode", read once per module run
  int cableSignWithinPlace = -1;  // "LogicalWireCable"/"CableSignWithinPlace", the same
  // The rubber segment on the screen, drawn again (masked) to take it off.
  bool rubberShown = false;
  DrawPoint rubberFrom{}, rubberTo{};
  bool rubberAsWire = false;
};
WireConnectionState& WireConnection();

// Start and restart of the command.
void StartWireConnection();
// The first point's cell of a wire (logical or drawn) becomes the start and end cell: a symbol or
// an empty cell is refused with its message (Restart), a wire cell asks for the connection point
// kind of the start and marks it (End when none was chosen), a connection point goes on (Go).
enum class WireStart { Go, Restart, End };
// The marker of a chosen end connection point at the cell (nothing for the kind none).
void DrawWireEndMarker(const WireEndKind& kind, int column, int row);
WireStart TakeWireStartCell(const DrawPoint& point);
// The host's rubber redraw slot while points exist: the pending wire.
void RedrawWirePolyline();
// A point appended to the command's polyline (none past its room).
void AppendWirePoint(const DrawPoint& p);
// The host's state of a wire command waiting for its next point: the running bit, the point bits
// as the polyline has points, the command and the redraw of its pending line.
void MarkWireInputRunning(int commandId, HostHookCallback redraw);
// The end of a wire command: the sheet refreshed, the toolbar enabled.
void EndWireCommand();
// The new point after (x0, y0): one diagonal cell, or straight along the longer offset.
void SnapWirePoint(double x0, double y0, double* x, double* y);
// 1 after message 288 when a wire may not end in the open at the cell (a bus wire, a connection
// point or a symbol), else 0.
int CheckWireEndCell(int column, int row);
// Writes the wire into the grid with its end connection points and runs the cable mode pass.
void CommitWirePolyline(int startColumn, int startRow, int endColumn, int endRow);
// The page connection element at an open end (only after the wire was finished in the open).
void PlaceOpenWireEnd(int column, int row);
// Previews: the segment from the last point to the current one; the whole pending wire.
void DrawLastWireSegment(const LineStyleData* style, int asWire);
void DrawWirePolyline(int startColumn, int startRow, int endColumn, int endRow, int asWire, int mode);
// 1 while cable mode is on (read from User.ini the first time).
int CableModeOn();

}  // namespace schemora
