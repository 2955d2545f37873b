/*
 * Opens the database help and serves the dialogs' two owner-drawn spin buttons: drawing one also
 * hands its state to the drawing core, and the timer message lets a held one step again.
 */
#include "libs/masterdialogs/dialog_host.h"

#include <stdio.h>

#include <drawcore.h>
#include <htmlhelp.h>


namespace datora {

void OpenDatabaseHelp(HWND dialog, int topic) {
  char file[MAX_PATH] = {0};
  SetSystemHelpName("Database", file, sizeof file);
  HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
}

void DrawRepeatingSpinButton(HWND dialog, const DRAWITEMSTRUCT* item, int upId) {
  if (!item) return;
  RECT place = item->rcItem;
  const bool up = static_cast<int>(item->CtlID) == upId;
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item->hDC, &place, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0u));
  DrawTextA(item->hDC, up ? "+" : "-", 1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The direction goes on as 1 for "+" and 2 for the other, on every draw request, since pressing
  // and releasing a button each cause one.
  CheckIncrementButton(item, up ? 1 : 2, dialog);
}

bool RepeatingSpinMessage(HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_DESTROY) KillTimer(dialog, kSpinRepeatTimer);
  if (message != WM_TIMER || wParam != kSpinRepeatTimer) return false;
  IncrementButtonTimer(1, dialog);
  return true;
}

}  // namespace datora
