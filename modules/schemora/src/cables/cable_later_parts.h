// What the cable dialogs call of cable parts that are not built yet: each says "not built yet" on
// the message line and does nothing (the caller goes on as if the user had cancelled it).
#pragma once

#include <windows.h>

namespace schemora {

// The core order dialog of the cable edit dialog (10215).
void CoreOrderNotBuilt(int id);
// The project-wide cable type change (1640 of the cable edit dialog).
void AllCableTypeChangeNotBuilt();
// The core sort by sheet position (1656), which stays disabled until it lands.
void CoreSortNotBuilt();
// The designation renumbering options (1212 of the cable edit dialog).
void CableRenameNotBuilt();
// The change summary panel of the cable edit dialog's closing question.
void CableSummaryNotBuilt();
// The cable data panel of the core order question.
void CoreOrderSummaryNotBuilt();

}  // namespace schemora
