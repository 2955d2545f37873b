// The type labels of a single-line page's line elements, drawn through the module's text output.
#pragma once

namespace pageoutput {

// Draws the labels of the page's line elements (graphic types 14001-14255) through the text output
// the caller has selected. Does nothing until the single-line module's label drawing is carried.
void DrawLineElementLabels();

}  // namespace pageoutput
