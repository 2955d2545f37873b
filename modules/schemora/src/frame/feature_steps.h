// What the frame calls of the feature folders during the module's init and exit. The frame is the
// floor the features stand on (module state, texts, command dispatch): it declares these steps
// here, each feature folder defines its own, so that no include runs from the frame to a feature.
#pragma once

namespace schemora {

// grid/: 1 while the host shows the cursor position (its display word is set and bit 0 of its
// flags is set): the echo then stays hooked for the module's lifetime.
int HostPositionDisplayOn();
// grid/: empties the list of highlight markers without drawing.
void ResetHighlightMarkerList();
// grid/: the sheet redraw as the host's redraw hook (1), or the hook cleared (0).
void HookSheetRedraw(int on);

}  // namespace schemora
