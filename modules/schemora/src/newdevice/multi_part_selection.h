// The parts of the new-device dialog's device chosen to be placed in one go: a plain click chooses
// one part, Control adds a part, Shift adds every free part between the selected part and the
// clicked one. Each chosen part has its order (1..n without gaps, the order of choosing); the
// orders are kept in the part list marks, the count in the dialog state.
#pragma once

namespace schemora {

// Only parts that are not placed and have a symbol are chosen by Shift and Control.
void SelectPartsWithKeys(bool shift, bool control, int part);
void ClearPartSelection();
// The highest order (recounted from the marks).
int GetSelectedPartCount();
// The part's order, 0 when it is not chosen (or the index is outside the table).
int GetSelectionOrder(int part);
// The part of that order, -1 when none.
int FindPartBySelectionOrder(int order);
// The part taken out of the choice, the others' orders closed up.
void RemovePartFromSelection(int part);

}  // namespace schemora
