// What the common dialogs share: the extended error of the calling thread and the script step.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "standin/ui_script.h"

namespace standin::cdlg {

void SetError(DWORD code);
// The front CommonDialog step for this dialog; false (recorded as unexpected) when none fits.
bool TakeStep(const std::string& name, ui::Step* step);
void Log(const std::string& name, const std::string& caption, UINT flags, BOOL answer, bool scripted);

}  // namespace standin::cdlg
