// The interactive command chain of Drawcore and the toolbar button state.
//
// A command's handler builds a chain (ProcessClear, ProcessItem ..., PressedToolBar) and calls
// CommandProcessing, which returns at once. Every input (a click, a key) is taken by the current
// item: a step callback is called and reads it with GetPoint; the host's Point item only keeps the
// point. Then the next item becomes current; the last item stays current and takes every further
// input. While an item waits, pointer moves call its rubber-band callback (DC_RUBBER_ERASE for what
// was drawn last, then DC_RUBBER_DRAW) and the host record's echo slot. A step that builds a new
// chain (ProcessClear, ProcessItem ..., CommandProcessing) replaces the running one when it
// returns; nothing recurses. The command ends when the chain is cleared (ProcessClear without new
// items, EnabledToolBarAll, DestroyRunningCommand) or on Escape; the host record's re-point slot is
// called then. Escape goes to the current step first (GetPoint code 27) unless the chain holds the
// host's EscapeCommandProcessing item; a right click gives code 2.
//
// Clicks are snapped as the drawing settings say: point mode 1 keeps the pointer position, every
// other mode snaps to the grid steps (130, 138; a step of 0 leaves that axis free). Each accepted
// point becomes the current point (454) and is appended to the point-input buffer (5294).
#pragma once

#include "drawcore/types.h"

WIN32_BEGIN_DECLS

WIN32_API void ProcessClear(void);
// step: the module's step callback, Point or EscapeCommandProcessing; rubber may be null; a prompt
// id above 0 is shown on the message line (from `instance`, or the host's when null) when the item
// becomes current.
WIN32_API void ProcessItem(DrawStepProc step, DrawRubberProc rubber, int promptId, HINSTANCE instance, int mode);
WIN32_API void ProcessParam(int value);
WIN32_API void CommandProcessing(void);
WIN32_API void EscapeCommandProcessing(void);  // host item: Escape ends the command
WIN32_API void Point(void);                    // host item: takes one point
// The input being handed to the step: 1 with the point, or a key code; the point is the last
// accepted point (inside a rubber-band callback: the point the rubber band starts from).
WIN32_API int GetPoint(DrawPoint* point);
WIN32_API void GetRubPoint(DrawPoint* point);  // the (snapped) pointer position
WIN32_API void rubber_no(int flags);
// Host rubber-band callbacks: the element's text at the pointer, the rectangle from the last point
// to the pointer (two spellings), the paste store at the pointer.
WIN32_API void rubber_text(int flags);
WIN32_API void rubber_rect(int flags);
WIN32_API void RubberRectangle(int flags);
WIN32_API void rubber_paste(int flags);
// A rubber-band callback called in a mode it does not handle reports its code text here (logged,
// and kept as the current rubber cursor code).
WIN32_API void GumiModHiba(const char* code);
WIN32_API void DestroyRunningCommand(void);
// 1 before a transparent command: the running point input is put aside; 0 after: it comes back.
WIN32_API void PointInputEndStart(int before);
WIN32_API int IsPointInputFlag(void);
WIN32_API void PointInputModEcho(int mode);
WIN32_API void OrigoPointPaint(double y, double x);
WIN32_API void SetPointInputFirstCurPos(void);
WIN32_API void SetPointInputCursor(HCURSOR cursor);
WIN32_API void DrawPreviousCursor(void);
WIN32_API void SetPointRubberToolText(const char* text);
WIN32_API void SetPointRubberToolTextPont(const char* text, const DrawPoint* point);
WIN32_API void SetPointDeltaRubberToolText(const DrawPoint* p1, const DrawPoint* p2);
// Host distance measurement: nothing measured headless (0, value unchanged).
WIN32_API int MeresBufferLekerdezes(HWND window, int flag, double* value, int id);
WIN32_API void DistanceMeasurement(int returnCommand);
// The host's drawing settings dialog (kind 4 a field's page, 8 the facility's base sheet):
// headless it answers as DrawcoreSetDrawingAnswer says (accepted, 1, by default), an accepted one
// leaves the sheet size set there in the drawing-size block and redraws the sheet; 0 cancelled.
WIN32_API int SetDrawing(HWND window, int kind);
// The view made to show the whole sheet; headless the sheet is redrawn.
WIN32_API void SetWindowTotal(void);

// Toolbar state (kept for the tests and the host).
WIN32_API void PressedToolBar(int commandId);   // the running command's button, pressed
WIN32_API void EnabledToolBarAll(void);         // ends the command: every button released and enabled
WIN32_API void EnabledToolBarExact(int commandId);
WIN32_API void DisabledToolBar(int button, int disabled);  // button -1: all
WIN32_API void SetEnabledToolBar(int flag);
WIN32_API void EnableIcon(int flag);

// A module window's keys and mouse messages handed to the host's drawing engine (the target is the
// host's main window): a key goes to the running command as a script key does (Escape as Escape),
// a right button press is the right click. Pointer positions come from the script headless, so the
// other mouse messages are taken without effect. Returns 0.
WIN32_API LRESULT MenuWndProc(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
// The repeat item of an edit menu: item 1015 is put back at its place, enabled when the host's last
// command (ApplDllVezMu +8578) can be repeated (above 0, not 105 = module start, not 1015). The
// flag is kept for the host's own menus (0 from the modules). 1 when the menu held the item.
WIN32_API int CheckCommandRepeat(HMENU menu, int flag);

WIN32_END_DECLS
