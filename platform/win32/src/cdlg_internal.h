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
// The font dialog with a template of the caller's or a hook runs as a window (cdlg_font.cpp): the
// step is taken and played on it; on OK the step's text is the font the dialog answers with.
bool FontDialogNeedsWindow(const CHOOSEFONTA& cf);
BOOL RunFontDialog(LPCHOOSEFONTA cf, ui::Step* step, bool* scripted);

}  // namespace standin::cdlg
