// The page workers of the strip-wide edits: each walks the pages of the field that hold affected
// terminals (only those), rewrites their grid cells through its cell callback, stores the changed
// strips with their state flag, loads the page that was current again and shows its progress and
// its result in the dialog's control 12023. Nothing happens while the table has no changes.
#pragma once

#include <windows.h>

#include "common/fieldfiles/list_file_records.h"
#include "terminals/connect_points.h"

namespace schemora {

constexpr int kStripPageMarks = 512;  // pages 1..512 can be marked
constexpr int kWorkerProgress = 12023;

// Every progress and result text goes to control 12023 of the dialog and, when given, to the sink.
typedef void (*WorkerProgressSink)(const char* text);

// The walk of the marked pages (marks[1..512]): the current page stored first; each marked page of
// the plan loaded, its terminal cells visited and stored again, with "%i. " and text 1203 as its
// progress. With a stop poll, it is asked before each page (with the dialog) and a non-zero answer
// stops the walk there (the page number not reached goes to *stoppedAt). The sum of the visitor's
// answers. The caller loads the current page again.
typedef int (*WalkStopPoll)(HWND dialog);
int WalkPageMarks(const bool* marks, HWND dialog, WorkerProgressSink sink, TerminalCellVisitor callback,
                  WalkStopPoll stop, int* stoppedAt);
// Stores `count` records as strip index `strip` (0..61) of the place number with the header, through
// the module's shared strip buffer, in the exact length.
void StoreStripRecords(int place, int strip, const TerminalStripHeader& header, const TerminalConnectRecord* records,
                       int count);

void ApplyStripChangeToPages(HWND dialog, WorkerProgressSink sink = nullptr);
void ApplyRenumberToPages(HWND dialog, WorkerProgressSink sink = nullptr);
void ApplyTypeChangeToPages(HWND dialog, WorkerProgressSink sink = nullptr);

// The cell callbacks (column, row, row * 80): 1 when the cell was rewritten.
int StripChangeCellCallback(int column, int row, int rowTimes80);
int RenumberCellCallback(int column, int row, int rowTimes80);
int TypeChangeCellCallback(int column, int row, int rowTimes80);

}  // namespace schemora
