// The drawing defaults of a device type's arrangement-picture window: the scale text "M=1:10  ",
// 0.1 grid spacings, the sheet from the drawing scale before the call and the numbered layers.
#pragma once

namespace datora {

// The host's drawing-size block set up for the window ("SetSymbolDrawingDefaults" to the device
// editor's callers); nothing without a host block.
void SetTypeWindowDrawingDefaults();

}  // namespace datora
