// The single-line labels' seam: the page and print outputs call it where the labels belong, and it
// draws nothing while the single-line module's label drawing is not there.
#include "libs/pageoutput/line_labels.h"

namespace pageoutput {

void DrawLineElementLabels() {}

}  // namespace pageoutput

namespace pageoutput {

SingleLineFormat SingleLinePageFormat() { return SingleLineFormat(); }

}  // namespace pageoutput
