// The facility panel of the main dialog, the reaction to a facility chosen in the list, the
// list's refresh, the take-over by the signed-in user and the title-block persons command.
#pragma once

#include <windows.h>

namespace projexa {

void ShowProjectPanel(HWND dialog, int active, int enable);
// The list's selection callback: the row's facility is opened (item data: the row's index).
void OnProjectListSelect(HWND dialog, LPARAM itemData);
void RefreshProjectList(HWND dialog);
void TakeOverFacility(HWND dialog);
void ShowPecsetDialog(HWND dialog);
// No facility is worked on any more: field 0 current, the field table and descriptions reset and
// the facility and field headers cleared.
void ClearFacilityRecords();
// After the data paths changed: the records cleared and the list refreshed.
void ForgetFacilityAndRefresh(HWND dialog);

}  // namespace projexa
