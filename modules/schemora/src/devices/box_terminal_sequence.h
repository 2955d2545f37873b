// The terminal placing sequence of a box part: the points marked -2 by a box dialog are clicked
// onto the box border one at a time (each click lands on the nearest side or edge), with back,
// leave-unplaced and stop as context commands; when no marked point is left the box is marked on
// the grid, stored and drawn, and the command of the mode starts again.
#pragma once

#include <drawcore.h>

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
// Erases the rectangle and the marks of the running sequence; draws them again highlighted.
void EraseBoxSequenceDrawing();
void RedrawBoxSequenceMarks();
// The context commands: 0 back (31737), 1 leave unplaced (31738), 2 stop (31739), -1 nothing
// (31740).
void BoxTerminalSequenceCommand(int kind);

// The store of the current device with its box part placed at the origin cell (column, row),
// the device dialogs' store registered at module start: 1 stored, 0 refused or failed. Until it
// is registered it says "not built yet" and refuses; tests point it at a double.
struct BoxStoreServices {
  int (*saveDeviceRecordAndParts)(int column, int row, int symbolFlag, int boxFlag, int fullFlag);
};
BoxStoreServices& BoxStore();
void ResetBoxStore();

}  // namespace schemora
