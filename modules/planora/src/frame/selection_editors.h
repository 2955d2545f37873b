// The page selection editors of libs/pageselection/ in the plan registry module: 32103 of the plan
// registry dialog and of the registry scope dialog, and the page choice the registry walk reads.
#pragma once

#include <windows.h>

namespace planora {

// Hands the editors the module's services (at every module start).
void BindPageSelectionEditors();
// 32103 of "RajzjegyzekBox" (its scope already in the project settings' page scope): the page
// differences of the registry dialog's field.
void ChooseRegistryPages(HWND dialog);
// 32103 of "RajzTerjedelemBox": the page differences of the scope mode (0 the current field, else
// every field), with the field store closed around them and the registry page put back; the
// project settings' page scope is restored afterwards.
void ShowRegistryScopeDifferences(HWND dialog, int scopeMode);

}  // namespace planora
