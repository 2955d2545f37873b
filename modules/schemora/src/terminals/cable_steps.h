// What the terminal strips call of the cables (cables/), which stand on this folder: the cables
// define these, so that no include runs from terminals/ to cables/.
#pragma once

namespace schemora {

// libs/sheet/cable_sign_texts.h: the first cable number of a field (the project field table; 1
// for an unknown field).
int FirstCableNumber(int field);
// cables/: frames every cable mark of (cable field, cable number) on the page (made current first
// when it is another one; 0 keeps the current page), the marks of the core emphasised.
void HighlightCableMarks(int page, int cableField, int cableNumber, int core);

}  // namespace schemora
