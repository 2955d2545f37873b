// The cable signs of a mark laid out again after the mark changed in the circuit module: its own
// texts, or those of every mark of its cable that the change touches.
#pragma once

namespace schemora {

// After the mark at the cell changed: deletes and lays out again the signs the change touches.
void RedrawCableSigns(int column, int row, int field, int cable, int core, int newDirection, int oldDirection,
                      int oldCable, int signMode);

}  // namespace schemora
