// The right part of a device-table entry: a header block of 50 mm (a 35-mm drawing band above a
// 15-mm band of connection names) over the device's symbol parts in cells of 5 mm, or over its
// terminal points (10 mm each), and under it one line per device of the run with the designation
// in the designation column and, under every part and point, the sheet and column where it is
// placed. A device wider than one block (44 cells, 22 points) gets further blocks, each with its
// own header and lines; the last symbol block and the first terminal block share a header.
#pragma once

#include <stdint.h>

#include "common/devices/device_records.h"

#include "devicetable/device_table_rows.h"

namespace chartix {

constexpr double kDesignationX = 146.5;
constexpr double kDrawingX = 180.0;
constexpr double kCellWidth = 5.0;
constexpr int kBlockCells = 44;
constexpr int kBlockPoints = 22;
constexpr int kHeaderHeight = 50;
constexpr int kDrawingBand = 35;
constexpr int kNameBand = 15;
constexpr int kDeviceLineHeight = 10;
constexpr int kDesignationGraphicType = 2100000;  // + the device's element

// The cells of the symbol parts of the range laid out last, relative to x 180.
struct EntryPartLayout {
  int partCount = 0;
  int cells = 0;                                     // of all parts, at least 2
  double left[DEVICE_SYMBOL_PARTS] = {};             // the part's first cell edge
  double origin[DEVICE_SYMBOL_PARTS] = {};           // where its symbol's origin stands
  double centre[DEVICE_SYMBOL_PARTS] = {};
  double connection[DEVICE_SYMBOL_PARTS][DEVICE_PART_TERMINALS] = {};
};
EntryPartLayout& EntryLayout();

// The symbol parts and terminal points the entry shows of the current device: all of a typed
// device; of a device without type up to the last part with a symbol and the last point in use.
int EntrySymbolPartCount();
int EntryTerminalPointCount();
// The frames of the current device's symbol parts from the circuit symbol store (unit 4): the
// frame corners, the connection count and the connection points into the part records; then the
// frames' left and right x fitted to the parts' drawings (FitSymbolPartFrames) with the
// device-table switch "SymbolSize" on, else only a part of fewer than two connections takes its
// drawing's left and right bound as its frame.
void PrepareEntryPartGeometry();

// The bounds of a part's drawing about its symbol's origin as the header draws it: the symbol's
// graphic, the device sign at the frame's sign place, the connection names and a circle of
// 0.75 mm radius at every connection, drawn into the paste store as a scratch drawing and
// measured there, rounded to 0.01 mm. found is false for a drawing without records.
struct SymbolPartDrawingBounds {
  bool found = false;
  double left = 0, bottom = 0, right = 0, top = 0;
};
SymbolPartDrawingBounds MeasureSymbolPartDrawing(const DevicePartRecord& part, int index, const char* sign);

// One drawn part of the frame fitting: its connections, its symbol number, its drawing's left
// and right bound (L, R) and its frame's left and right x (F1, F2, fitted in place).
struct FittedSymbolPart {
  int connections = 0;
  int symbol = 0;
  double left = 0, right = 0;
  double frameLeft = 0, frameRight = 0;
};
// The frames follow the drawings, part by part: the first part's frame reaches left over its
// drawing (1-mm steps); a part after the first takes into its left margin what the previous
// drawing sticks out beyond its frame; the last part's frame reaches right over its drawing. A
// part without connections of a certified symbol (2048 and above) before a part with connections
// ends on the 5-mm grid at its drawing's right bound and moves the two parts together by 5 mm
// where the next one's drawing and frame both start left of its origin.
void FitSymbolPartFrames(FittedSymbolPart* parts, int count);
// The cells of parts from..to (1-based): each part max(5 mm a connection, its frame's width), its
// connections in cells at 5, 10, ... mm from its start. The width in cells: 2 for none, else
// ceil(width / 5) + 1.
int LayoutSymbolPartCells(int from, int to);
// All parts laid out: their width in cells, at least 2.
int LayoutEntryParts();
// The last part of the block that starts at from: the widest run of parts within 44 cells; a part
// wider than 44 cells alone.
int SymbolBlockEnd(int from, int count);

// The lines of the run rows[first] .. rows[first + count - 1] (the first device's work record
// current). A device without symbol parts and terminal points has none; a device that cannot be
// read ends the entry, and so does a device of the run whose structure differs (reported, 159).
void WriteDeviceRunEntry(const DeviceTableRows& table, int first, int count);
// The designation of the current device at (146.5, the middle of the line) with the project's
// device sign, on layer 3 with graphic type 2100000 + device; the write graphic type is 0 after.
void WriteEntryDeviceLine(int device, int h);
// The sheet-and-column texts of a placed part or point at (x, y): the sheet above, the column's
// zone below ("%-2i" without a trailing blank).
void WritePlacementTexts(int page, int column, double x, double y);
// The order of a part's up to 16 connection names (the empty slots last, digit runs compared as
// numbers): "10", "2", "1" give the indexes of "1", "2", "10", then the 13 empty slots.
void SortSymbolTerminalOrder(const DevicePartRecord& part, int order[DEVICE_PART_TERMINALS]);
// The device function table: 1 when the range (parts from..to, mode 0; points from..to-1, mode 1)
// has a function text; the widest of them (its measured width rounded, + 1 mm; two-line texts by
// their wider line), at least width; the height of a device line over the range: 10 mm, plus the
// fixed width when the range has a text or the widest text, while the function table is on.
int HasFunctionTexts(int from, int to, int mode);
int SumFunctionTextWidths(int from, int to, int mode, int width);
int EntryLineHeight(int from, int to, int mode);
// The zone of a column: per 10 mm with bit 1 of the project's byte 12, else per 5 mm; 1-based.
int ColumnZone(int column);

}  // namespace chartix
