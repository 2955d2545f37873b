// The page redraw of the single-line module: the bus-wire labels over the repainted sheet.
#include "line_labels.h"

#include <drawcore.h>

#include "libs/singleline/line_labels.h"

namespace linova {

void SingleLineRedrawHook(HDC) {
  DrawingDataAdress(1);
  singleline::DrawLineElementLabels(TextDraw);
}

}  // namespace linova
