// The page and field connection element: a one-cell symbol (cell code 506) at which a conductor
// leaves the page, linked to a partner element on another page of the field or, as a field
// connection, to another field. Its link lives in the cell:
//   LOG_Wire bits 0-6 target field (bit 7 in LOG_Kieg bit 31), 7-15 target page (0 not linked),
//   16-23 target column (0 no target), 24-31 target row;
//   LOG_Kieg bit 29 field connection, bit 30 connection texts beside it, bits 0-16 kept;
//   LOG_Leir bits 9-20 its connection number; LOG_Halo bits 18-19 its rotation.
// The element dialog "LapKapcsolatBox" (command 10111) links, unlinks, renames and follows it.
#pragma once

#include "grid/connect_targets.h"

#include <windows.h>

#include "pageconnect/connect_texts.h"

namespace schemora {

constexpr int kPageConnectCode = 506;
constexpr int kPickPageConnectCommand = 10111;
constexpr int kHighestTargetPage = 511;  // what the 9 bits of the cell can hold

// The module-wide state of the element dialog and the linking flows.
struct PageConnectElement {
  int page = 0, column = 0, row = 0;
  int number = 0;                     // ConnectionNumber
  char name[kConnectNameBytes] = {};  // connection name
};
struct PartnerElementState : PageConnectElement {
  int targetField = 0;
  int savedPage = 0, savedColumn = 0, savedRow = 0;
};
struct JumpTargetState {
  int field = -1, page = -1;
  double x = 0, y = 0;            // the target cell point
  double pickedX = 0, pickedY = 0;
};
struct PageConnectState {
  PageConnectElement source;      // SourceElement
  PartnerElementState partner;    // PartnerElement
  JumpTargetState jump;           // JumpTarget
  int outcome = -1;               // ElementDialogOutcome: 1 point, 2 field, 4 disconnect, 5 again, 6 go, 7 names
  int resume = 2;                 // ResumeSelector: 0 10101, 1 10111, 2 none, else the running 27102/27103
  int runningCommand = 0;
  int connected = 0;              // the dialog's element is connected
  POINT anchors[2] = {};          // client points the dialog is placed at
  int dialogColumn = 0, dialogRow = 0;
};
PageConnectState& PageConnect();

// The current page and field of the plan state and the project settings (0 without them).
int PageConnectCurrentPage();
int PageConnectCurrentField();
// The element of the cell drawn (erase 0) or drawn out (erase 1); with its connection texts,
// read into the two 128-byte buffers and drawn highlighted with the flag.
void DrawPageConnectCell(int column, int row, int erase);
void DrawPageConnectWithTexts(int column, int row, char* text1, char* text2, int highlight);
// The element's connection name (64 bytes), empty without one.
void ReadPageConnectName(int column, int row, char* name);

// A page connection element: LOG_Halo bits 0 and 17, cell code 506.
bool IsPageConnectElement(int column, int row);
// The 8-bit target field of the cell.
int CellTargetField(int column, int row);

// The link under the pointer as the jump target (field, page and target cell point, with the
// point picked): the host's point input set to follow it and the target's status bit set. Without
// a link the point input gets its plain option back and the jump target is left cleared.
void TakeLinkAsJumpTarget(const CellLinkTarget& target, const DrawPoint& pointer);

// Reads the cell's target into JumpTarget when the element has one (see the layout above).
int GetCellPageConnectTarget(int column, int row);
// Writes the target into the cell (its connection texts deleted first). A target page above 511
// does not fit the cell: a beep, the cell unchanged, 0; else 1.
int SetCellPageConnectTarget(int column, int row, int field, int page, int targetColumn, int targetRow);
// The element of the cell drawn at another drawing point.
void DrawPageConnectElementAt(int column, int row, double x, double y);
// The two client points beside the element's cell that its dialogs are placed at, and a dialog
// placed there: at the first when it fits the main window's client area, else at the second less
// its size, inside the virtual screen.
void ComputeDialogAnchors(int column, int row);
void PlaceDialogBesideElement(HWND dialog);
// The element dialog: 1 when the calling pick asks for the next element, 0 when it ends.
int EditPageConnectElement(int column, int row, int resume, int highlight);
INT_PTR CALLBACK PageConnectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Command 10111: pick an element and open its dialog.
void StartPickPageConnectElement();
// Resumes the pick command recorded in ResumeSelector.
void RestartConnectCommand();

}  // namespace schemora
