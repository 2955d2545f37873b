// The drawing tools of the editor windows on the host's command chain: the frame rectangle and the
// connection points of a frame, entered in the editor's current view and kept consistent in all
// four views of the frame work record; the captions of a frame; and the name caption of an
// arrangement graphic (the arrangement work record of the symbol editor or of the device
// arrangement picture editor). Every caption is turned and anchored in "FeliratForgatBox".
#pragma once

#include <windows.h>

#include "arrangement/arrangement_tools.h"
#include "common/masterdata/symbol_records.h"
#include "devices/symbol_tool_steps.h"

namespace datora {

constexpr int kMostFramePoints = FRAME_CONNECT_POINTS;

// The connection point whose position in the view lies strictly within 0.5 of (x, y) on both axes;
// of several the highest index; -1 when none.
int FindFrameConnectionPoint(const SymbolFrameRecord& frame, int view, double x, double y);
// The rectangle of two corners entered in the view: turned back to view 0 and from there into each
// view, the smaller x and y of each view its left and bottom edge.
void SetFrameRectangle(SymbolFrameRecord& frame, int view, double x1, double y1, double x2, double y2);

enum PointEdit { kPointAdded, kPointDeleted, kPointsFull };
// A click of the connection-point tool in the view: an existing point there is removed (the later
// ones move down by one), else a new one is appended in every view with its number captions
// beside it (text position given) while fewer than 16 exist.
PointEdit EditFrameConnectionPoint(SymbolFrameRecord& frame, int view, double x, double y, int16_t textPosition);

// The tools (commands 20117 and 20115 of frames); each ends with CommandProcessing.
void StartFrameRectangleTool();
void StartConnectionPointTool();

// The captions of a frame: -1, -2, -3 the frame's captions 1 to 3, 0..15 the number caption of a
// connection point.
enum FrameCaption { kCaption1 = -1, kCaption2 = -2, kCaption3 = -3 };
// The placement of a caption in a view of the frame, null for a connection point not in use.
TextPlacement* FrameCaptionPlacement(SymbolFrameRecord& frame, int caption, int view);
// The caption tools: pick a connection point's number and place it (20116), place caption 1
// (20114), 2 (20113) or 3 (20118). Placing ends in "FeliratForgatBox", where the caption is turned
// and anchored; an escape or Cancel gives the frame back as it was when the tool started.
void StartConnectionCaptionTool();
void StartFrameCaptionTool(int caption);

// Command 20210 of arrangement and cabinet symbols and of the device arrangement picture: the name
// caption of the arrangement work record (common::CurrentArrangement()) placed at a click, turned
// and anchored; an escape or Cancel gives the record back as it was when the tool started, OK
// tells the owner of the change. Another kind does nothing.
void StartArrangementNameCaptionTool(const ArrangementToolOwner& owner);
// The command as the editors run it (kArrangementNameCaptionCommand of devices/symbol_tool_steps,
// where the device editors find it): the designation window cleared, the running host command
// ended, then the tool started. False, doing nothing, for a kind other than 4 and 5.
// The dialog procedure of "FeliratForgatBox".
INT_PTR CALLBACK CaptionTurnDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
