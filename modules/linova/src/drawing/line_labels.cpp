// The page redraw of the single-line module.
#include "line_labels.h"

namespace linova {

// The bus-wire labels are drawn here once their drawing is carried; until then the host's own
// repaint is the whole page.
void SingleLineRedrawHook(HDC) {}

}  // namespace linova
