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

}  // namespace projexa
