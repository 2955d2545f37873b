// The page workers of the strip-wide edits: each walks the pages of the field that hold affected
// terminals (only those), rewrites their grid cells through its cell callback, stores the changed
// strips with their state flag, loads the page that was current again and shows its progress and
// its result in the dialog's control 12023. Nothing happens while the table has no changes.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kStripPageMarks = 512;  // pages 1..512 can be marked
constexpr int kWorkerProgress = 12023;

// Every progress and result text goes to control 12023 of the dialog and, when given, to the sink.
typedef void (*WorkerProgressSink)(const char* text);

void ApplyStripChangeToPages(HWND dialog, WorkerProgressSink sink = nullptr);
void ApplyRenumberToPages(HWND dialog, WorkerProgressSink sink = nullptr);
void ApplyTypeChangeToPages(HWND dialog, WorkerProgressSink sink = nullptr);

// The cell callbacks (column, row, row * 80): 1 when the cell was rewritten.
int StripChangeCellCallback(int column, int row, int rowTimes80);
int RenumberCellCallback(int column, int row, int rowTimes80);
int TypeChangeCellCallback(int column, int row, int rowTimes80);

}  // namespace schemora
