// The content of a circuit sheet on the screen.
#include "libs/sheet/sheet_content_redraw.h"

#include <drawcore.h>
#include <hubrix/host_entry.h>

#include "libs/sheet/cell_elements.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"

namespace schemora {

namespace {

constexpr int kRedrawMode = 0;
constexpr int kScreenCallbacks = 7;  // line, text, arc, fill, filled arc, paste, symbol

}  // namespace

void RedrawCircuitSheetContent() {
  ResetDrawingCallbacks(kScreenCallbacks);
  SetBaseCheckMouseSkip(1);
  const int previous = DrawingDataAdress(0);
  DrawAllCellSymbols(kRedrawMode);
  DrawingDataAdress(1);
  ClearPlaceSignsDrawn();  // no border pass before this one: the wires draw the signs
  if (CheckMouseState() == 0) DrawSheetWires(kRedrawMode);
  DrawingDataAdress(previous);
}

}  // namespace schemora
