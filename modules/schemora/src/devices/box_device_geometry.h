// Box devices on the logical grid: the rectangle a box part takes (two cell reference points,
// at least three columns and four rows), the one command state all box commands share, the
// placing command 13020 with its rubber band and fixing step, the box device dialog's inputs,
// the untyped box turned into a box device and its terminal points rebuilt from the grid.
#pragma once

#include <stdint.h>

#include <drawcore.h>

#include "common/devices/device_records.h"

WIN32_BEGIN_DECLS

// The host chain's rubber band of the second corner (flags 4 erase, 2 draw) and the step that
// fixes the rectangle (exported under these names).
WIN32_API void DobozRubber(int flags);
WIN32_API void DobozKeszulekRogzit(void);

WIN32_END_DECLS

namespace schemora {

constexpr int kBoxPlaceCommand = 13020;
constexpr int kBoxMinimumWidth = 10;   // three columns
constexpr int kBoxMinimumRows = 3;     // four rows
constexpr int kBoxMinimumHeight = 15;

// What the terminal sequence finishes.
enum BoxSequenceMode { kBoxNew = 0, kBoxAddTerminals = 1, kBoxFromUntyped = 2 };
// The dialog outcomes.
enum BoxDialogOutcome { kBoxOutcomeNone = -1, kBoxOutcomeUntyped = 2, kBoxOutcomeConfirmed = 3 };

// The one state of the box commands, kept for the module's life; each command overwrites what
// it needs.
struct BoxCommandState {
  int commandId = 0;   // the toolbar button kept pressed between steps
  int mode = kBoxNew;
  int resize = 0;      // 1 while a side is dragged
  int device = 0;      // 0 for an untyped box
  int part = 0;        // 1..248
  int originColumn = 0, originRow = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double startX = 0, startY = 0;  // the start corner, a copy of (x1, y1)
  int width = 0, rows = 0;
  int currentTerminal = 0;
  int outcome = kBoxOutcomeNone;
  int draggedSide = 255;  // 1 left, 2 right, 3 top, 4 bottom, 0 inside, 255 none
  int place = 0, panel = 0;
  // The designation codes offered for box devices (an int16 count and codes of 4 bytes).
  uint8_t designationCodes[50] = {};
  // The terminal sequence: per point whether it is placed in this run, whether its wire stub is
  // drawn and where the stub starts; and whether a stub is pending for the current point.
  uint8_t toPlace[DEVICE_TERMINAL_POINTS] = {};
  uint8_t stubDrawn[DEVICE_TERMINAL_POINTS] = {};
  DrawPoint stubStart[DEVICE_TERMINAL_POINTS] = {};
  int stubPending = 0;
  int sequenceActive = 0;
};
BoxCommandState& BoxCommand();

// A box rectangle in cells: left and right column, top and bottom row (top < bottom).
struct BoxCells {
  int left = 0, right = 0, top = 0, bottom = 0;
};
// The rectangle from the first corner's cell and the cursor's (or second corner's) cell: a
// cursor row less than three rows away is moved three rows away (upwards when the cursor is
// above the first corner, else downwards); a box that would leave the grid is kept in rows 0..3
// or 46..49; columns and rows ordered.
BoxCells BoxCellsFromCorners(int firstColumn, int firstRow, int column, int row);
// The height of a box part as the commands read it: at least 15.
int BoxPartHeight(const DeviceBoxPart& box);

// Command 13020: the first corner, the second with the rubber band, then the fixing step.
void StartPlaceBoxCommand();

// Prepares the box device dialog's inputs and runs it: its result, 0 cancelled.
int OpenBoxDeviceDialog();
// The untyped box whose origin is the cell becomes a box device: 0 when the cell is no such
// origin, the dialog was cancelled or the terminal sequence started; else the dialog's result.
int OpenBoxDeviceDialogForUntypedBox(int column, int row, int highlight);
// The same for the origin of any box without device; a box whose cells still carry a part number
// is entered as the first box part (its terminal points those of its flagged cells).
int OpenBoxDeviceDialogForBoxWithoutDevice(int column, int row, int highlight);
// Resets the current device's records and rebuilds the terminal points of the box from its
// flagged border cells: the bottom and top edges column by column, then the left and right
// sides row by row.
void BuildUntypedBoxTerminals(int device, int part, int left, int bottom, int right, int top);
// 0 no box cell, 1 a box cell without the terminal flag, 2 one with it.
int GetBoxTerminalCellState(int column, int row);
// The point input's cursor of the box commands: one of the module's cursors ("OkCursor",
// "BadCursor", "Question"), or the system cursor given, set only while the cursors are animated
// ("AnimateCursor"/"IsAnimate").
void ShowBoxCursor(const char* name);
void ShowBoxSystemCursor(const char* systemCursor);
// 1 when a cell of the rectangle starts a bus wire, else 0.
int AreaHasBusWire(int left, int bottom, int right, int top);

// The box device dialog (its result, 0 cancelled) and
// the start of the terminal placing sequence in the mode with the marked points; tests point them
// at doubles.
struct BoxDeviceServices {
  int (*runDeviceDialog)();
  void (*startTerminalSequence)(int mode);
};
BoxDeviceServices& BoxServices();
void ResetBoxServices();

}  // namespace schemora
