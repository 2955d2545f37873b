// The single-line pages' part of the page output: the type labels of their line elements, drawn
// through the module's text output, and their enlarged page format.
#pragma once

namespace pageoutput {

// Draws the labels of the page's bus-wire lines (graphic types 14001-14255) through the text output
// the caller has selected (the sheet drawing's text callback).
void DrawLineElementLabels();

}  // namespace pageoutput

namespace pageoutput {

// The host's single-line page-format record: an enlarged format and its scale. Not enlarged until
// the single-line module keeps that record.
struct SingleLineFormat {
  bool enlarged = false;
  double scale = 1.0;
};
SingleLineFormat SingleLinePageFormat();

}  // namespace pageoutput
