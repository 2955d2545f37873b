// The log viewer's services inside the central library: the page tool asks whether a page holds a
// marked line, the shut-down closes the viewer.
#pragma once

namespace hubrix {

// Destroys the viewer window and the tip window of the marks.
void CloseLogViewer();
// 1 when an element with a position lies on that page of the active page module's kind and the
// current field (and sub-index); kind receives the active module's plan kind (0 when no page
// module is active).
int HasLogElementOnPage(int page, int* kind);

}  // namespace hubrix
