// Placing a symbol on a single-line sheet: the symbol chosen in the selection library, its group
// following the pointer as a rubber block, a click fixing the point, and the position box
// "SzimbolPozicioBox" beside the point, where the user turns it (four rotation buttons, a typed or
// listed angle, half-degree spins, an angle measured on the sheet), mirrors it and chooses the
// single-line colour; OK places it as one group of graphic type 200000 and the command goes on with
// the same symbol until Cancel.
//
// Angles: the user sees the shown angle; the placement keeps its negative brought into 0..360
// (the stored angle), which is what the transform and the group head get.
#pragma once

#include <windows.h>

#include <drawcore.h>

namespace linova {

constexpr int kPlainSymbolGraphicType = 200000;

struct SymbolPlacementState {
  int buttonId = 13014;          // 13013..13016 by kind, 13601 for the equipment command
  double angle = 0;              // the stored angle
  bool equipmentContext = false; // button 1106 shown, help "CoverPage"
  int result = -1;               // -1 while the box runs; 1 back to point, 2 place, 3 make equipment
  DrawPoint point{0, 0};         // the clicked point
  POINT rightAbove{0, 0};        // the point + 15 units, in client pixels of the host window
  POINT leftBelow{0, 0};         // the point - 15 units
  DrawPoint box[2] = {{0, 0}, {0, 0}};  // the group's box, for the rubber block
};
SymbolPlacementState& SymbolPlacement();

// The stored angle of a shown one, and back; both in 0..360 (360 itself is 0).
double StoredAngleOfShown(double shown);
double ShownAngleOfStored(double stored);
// The angle combo 10324 of the position dialogs: its rows 180 .. -180 by 15 with the unit text;
// the shown angle of its edit (or its chosen row), false for a text that is no number.
void FillAngleCombo(HWND dialog);
bool ShownAngleOfCombo(HWND dialog, bool chosenRow, double* shown);
// The stored angle as the transform takes it: less the host's angle offset when its switch is on.
double TransformAngle();

// The box's corner in client pixels: right of and below the point when the box fits the client
// area that way, else left of and above it, never past the client area's left or top edge.
POINT PositionBoxCorner(const POINT& rightAbove, const POINT& leftBelow, int width, int height, const RECT& client);

// The plain symbol command of a kind (4..7); 13014 runs it with kind 5.
void PlaceSymbolCommand(int kind);
// The equipment command 13601: a single-line symbol chosen and placed in the equipment context,
// where the position box's 1106 opens the equipment entry.
void PlaceEquipmentSymbolCommand();
// Binds the selection library and lets the user choose a symbol of the current kind; 1 when one
// was chosen (its drawing then in the paste store, built into the symbol group). `first` is 1 for
// the first choice of a command, `last` 1 for the plain command and the box's "choose again".
int ChooseSymbolWithPicker(HWND owner, int first, int options, int last);
// The single-line colour of the symbol (line button 10330): the working style through the host's
// line dialog, its colour taken with style 0 and width 4, the line set switched on and check 10329
// checked. True when the user accepted; the host's own line style is left as it was.
bool ChooseSymbolLine(HWND dialog);
// The line sample (10328): the working colour while the line set is on, else grey.
void PaintSymbolLinePreview(const DRAWITEMSTRUCT* item);
// The rubber-band point input for the current symbol group; `repeat` after a placed symbol.
void StartSymbolPlacement(int repeat);
void SymbolPointStep();
INT_PTR CALLBACK SymbolPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The symbol group pasted at the point with the angle, as a plain symbol element (200000).
void PlaceSymbolPasteBlock();
// The paste store's group placed at a point with a (transform) angle as an element of the graphic
// type, on the screen and the sheet, with the host's scale factors 1.0 meanwhile, on the layer
// (below 0: the current one).
void PlaceSymbolGroup(int graphicType, const DrawPoint& at, double angle, int layer);
// The equipment entry at a point (the box's 1106 in the equipment context), the single-line
// equipment's (equipment/): non-zero ends the placement command.
int CreateEquipmentAtPoint(int symbolNumber, double angle, const DrawPoint& point);

}  // namespace linova
