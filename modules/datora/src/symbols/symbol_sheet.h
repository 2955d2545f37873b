// The symbol editor's sheet and window furniture: the sheet set-up of the kind on the host's
// drawing-size block, the layer states of arrangement work, the view fit, the editor's own set of
// the nine drawing colours and the child controls above the drawing area.
#pragma once

#include <windows.h>

namespace datora {

// Control ids of the editor window's own children.
enum SymbolEditorControl {
  kViewButtonFirst = 1130,  // the four view buttons of frames and circuit symbols: 1130..1133
  kLayerCombo = 1511,
  kQualifyButton = 3205,
  kSizeButton = 20120,
  kCostButton = 1220,
  kMakerFrame = 1110,
  kMakerLabel = 4004,
  kMakerList = 1111,
};

// WM_PAINT of the editor's and the device-type window's drawing area: the paint begun and ended
// (the host draws the content).
void ValidateWindowPaint(HWND window);

// Sheet size, origin, scale and layer names of the kind (1..5) on the host's drawing-size block.
void SetUpSymbolSheet(int kind);
// Layer states of layers 1 and 2 for arrangement work, from the host's setting at 12088.
void SetArrangementLayers();
// The host's view window: the drawing's extent widened by a and b, kept centred at the aspect
// ratio of the view's screen rectangle. False when the sheet store holds no records.
bool FitViewToDrawing(double a, double b);
// The editor's set of the nine drawing colours, taken from and written to the host.
void SaveEditorDrawingColours();
void RestoreEditorDrawingColours();

// The children of the kind and scope (the qualified and manufacturer scopes: maker true; the
// database band of kinds 4 and 5 then).
void CreateEditorControls(HWND window, int kind, bool maker);
// Moves the four view buttons to the row above the client area; `current` (0..3) is selected.
void PlaceViewButtons(HWND window, int current);
// Paints one view button (WM_DRAWITEM of an owner-drawn button).
void DrawViewButton(const DRAWITEMSTRUCT& item, bool selected);

}  // namespace datora
