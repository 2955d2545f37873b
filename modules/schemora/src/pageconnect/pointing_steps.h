// What the page connection element dialog calls of the pointing commands (pointing/), which stand
// on this folder: the pointing commands define these, so that no include runs from pageconnect/ to
// pointing/.
#pragma once

namespace schemora {

// pointing/: the connection name of the element at the cell ("ConnectNameBox"); 0 when cancelled.
int EditConnectNameOfElement(int column, int row, int beside);
// pointing/: the jump to the target of the element the dialog was opened on (1 when its page was
// made current).
int GoToPageConnectTarget();
// pointing/: the modify-by-pointing command, started again from the element dialog.
void StartModifyByPointing();

}  // namespace schemora
