// The terminal placing sequence of a box part: the points marked -2 by a box dialog are clicked
// onto the box border one at a time (each click lands on the nearest side or edge), with back,
// leave-unplaced and stop as context commands; when no marked point is left the box is marked on
// the grid, stored and drawn, and the command of the mode starts again.
#pragma once

#include <drawcore.h>

#include <string>

WIN32_BEGIN_DECLS

// The step of one terminal point and its rubber band (exported under these names).
WIN32_API void DobozKeszulekKapocs(void);
WIN32_API void BoxTerminalPlaceRubber(int flags);

WIN32_END_DECLS

namespace schemora {

constexpr int kMarkedForPlacing = -2;

// -1 starts a run with every marked point, 0 asks again for the current point, 1 goes on with
// the next marked point (the box is finished when there is none).
void RunBoxTerminalSequence(int how);
// Puts terminal point index on the border nearest to (x, y): 0 placed, 1 refused (messages 377
// and 378 when reporting). A refused try leaves the point as it was.
int AssignBoxTerminalPosition(double x, double y, int report, int index);
// The same test on a copy: 0 when the point could be placed there; the records are not changed.
int TryBoxTerminalPosition(double x, double y, int index);
// The point's bracket and name at the box's lower-left corner (x1, y1) in the host draw mode.
void DrawBoxTerminalMark(double x1, double y1, int index, int mode);
// A point that is not in the device's table tried at (x, y) on the current box: when it could be
// placed there its mark and a line from the cursor's cell to it are drawn highlighted and 0 is
// returned; else 1. No record changes.
int PreviewScratchBoxTerminal(double cursorX, double cursorY);
// The rubber line of the current point from the cursor to its tentative place (the point already
// tried there). With box connection on and the cursor on a connection-point cell, the wire stub
// from that cell to the place is tested: when a wire can run there it is shown and becomes the
// point's pending stub, with the cell's point as its start; otherwise no stub is pending.
void DrawBoxTerminalRubberLine(double cursorX, double cursorY, int index);
// The rubber of a point being placed (the sequence's) or moved: the current point tried at the
// cursor on copies of its record and its box part, which are put back after; where it fits its
// rubber line is drawn highlighted with "OkCursor", else "BadCursor" and no stub is pending.
// errorCode is reported for a call that neither draws nor erases. keepHighlight (the move's
// rubber): the highlight is set before the try, for the whole of it, and left on for the caller's
// marks. False when there was nothing to try (the caller draws nothing more either).
bool TryBoxTerminalRubber(int flags, const char* errorCode, bool keepHighlight);
// The point's wire stub from its noted start to its place at the box's lower-left corner
// (x1, y1): flag 0 drawn only (with the current mask), 1 drawn and entered into the grid as
// wire. 1 when a stub was drawn, 0 when the point has none or no wire runs there.
int DrawBoxTerminalWireStub(double x1, double y1, int index, int flag);

// The wire work of the stubs, defined by the wire engine (wires/box_wire_lines.cpp) so that no
// include runs from devices/ to wires/.
// 1 when a straight wire run between the two points can be entered.
int TestBoxWireStubRun(double x1, double y1, double x2, double y2);
// Draws the run (sheet draw modes) and with enter 1 enters it into the grid; the two points stay
// in the wire engine's point buffer. 1 when it was drawn, 0 when the engine refused it.
int DrawBoxWireStubRun(int mode, double x1, double y1, double x2, double y2, int enter);
// The cable mode pass over the run left in the point buffer: 1 with the cell when a cable mark
// cell came of it, else 0.
int EnterWireStub(int* markColumn, int* markRow);
// 1 while the drawn stubs are entered as wires ("LogicalWireCable"/"CableMode").
int BoxStubCableMode();

// The message line's text while a point is asked for: string 300 with the point's shown name
// (with its sub-device prefix) and its description.
std::string BoxTerminalPromptText(int index);

// Erases the rectangle and the marks of the running sequence; draws them again highlighted.
void EraseBoxSequenceDrawing();
void RedrawBoxSequenceMarks();
// The context commands: 0 back (31737), 1 leave unplaced (31738), 2 stop (31739), -1 nothing
// (31740).
void BoxTerminalSequenceCommand(int kind);

// The store of the current device with its box part placed at the origin cell (column, row),
// the device dialogs' store registered at module start: 1 stored, 0 refused or failed; none
// registered stores nothing. Tests point it at a double.
struct BoxStoreServices {
  int (*saveDeviceRecordAndParts)(int column, int row, int symbolFlag, int boxFlag, int fullFlag) = nullptr;
};
BoxStoreServices& BoxStore();
void ResetBoxStore();

}  // namespace schemora
