// The single-line labels in the page and print outputs: the bus-wire labels of the single-line
// pages' drawing, through the text output the caller has selected.
#include "libs/pageoutput/line_labels.h"

#include "libs/sheet/sheet_drawing.h"
#include "libs/linelabels/line_labels.h"

namespace pageoutput {

void DrawLineElementLabels() { singleline::DrawLineElementLabels(schemora::Callbacks().textDraw); }

}  // namespace pageoutput

namespace pageoutput {

SingleLineFormat SingleLinePageFormat() { return SingleLineFormat(); }

}  // namespace pageoutput
