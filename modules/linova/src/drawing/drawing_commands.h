// The single-line module's interactive drawing commands on the host's command chain. Each start
// builds the chain (a point item with its rubber band and prompt, then the module's step) and
// returns; the step reads the input with GetPoint, writes the drawing records and starts the
// command again for the next element, until the user cancels.
#pragma once

namespace linova {

// 13605: a connection line of up to 255 points, graphic type 0 on the current layer. A repeated
// point (a double click) or the finish ends the line; Back removes the last point.
void StartConnectionLineCommand();
void ConnectionLineRubber(int flags);
void ConnectionLineStep();

}  // namespace linova
