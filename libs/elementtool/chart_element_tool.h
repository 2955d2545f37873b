// The read-only element tool of the table sheets (chart tables, plan registry, database lists):
// the host's element events of those modules, the guard that keeps the host's edit commands off
// the generated table elements, and the window that shows a text or a symbol group's attributes.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

namespace elementtool {

constexpr int kProtectedTableType = 642000;  // graphic type of the generated table elements
constexpr const char* kTerminalRowName = "TerminalRowDraw";

// Byte positions in a group head (DrawingSettingsBlock::groupHead). A symbol group carries the
// symbol overlay: mirror flags (value 1 mirrored in X, 2 in Y), name, number (2049 and above: a
// symbol of a certified database), kind (4 circuit, 5 single-line, 6, 7 other kinds), view count,
// an int flag, and for single-line symbols the placed flag with the page index. A terminal-row
// group carries its name and the row and column index as two decimal texts.
constexpr int kHeadMirror = 136;
constexpr int kHeadSymbolName = 142;
constexpr int kHeadSymbolNameBytes = 36;
constexpr int kHeadSymbolNumber = 178;
constexpr int kHeadSymbolKind = 187;
constexpr int kHeadViewCount = 188;
constexpr int kHeadIntFlag = 189;
constexpr int kHeadPlaced = 193;
constexpr int kHeadPageIndex = 194;
constexpr int kHeadGroupName = 128;
constexpr int kHeadRowIndex = 178;
constexpr int kHeadColumnIndex = 187;
constexpr int kHeadIndexBytes = 9;

// The host's element event slot of the table modules: 7 a command about to run (refused with 1),
// 9 and 10 the tool for the current element, 11 the log tip under the cursor; else 0.
int32_t ChartElementEventCallback(int32_t event, intptr_t recordType, intptr_t parameters, intptr_t argument);
// 1101 and 8008 with argument 1 on a designated group of graphic type 642000: a warning beep and
// 1; any other command or element 0.
int RefuseProtectedTableCommand(int command, int argument);
// The tool for the current element of that record type: 1 when a window was opened.
int ShowChartElementTool(int recordType, int openedByEvent9);
INT_PTR CALLBACK ChartElemToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The attribute rows of the current element (label, value; the item data the painter's flags).
void FillChartElementAttributes(HWND list, ListControlDesc& desc);
// The symbol number and name rows with their item data.
void AddSymbolNumberAndNameRows(HWND list, ListControlDesc& desc, int numberParameter, int nameParameter);
// The mirror row of the flags (value 1 X, value 2 Y).
void FillAttributsToolsList(HWND list, ListControlDesc& desc, int mirrorFlags);

// The window mode of the last opening (5 text, 248 symbol group, 199 terminal row; 0 none).
int ChartElementToolMode();

}  // namespace elementtool
