// "PlaningTimeBox": the planning time recorded in the current field's store.
#include <string.h>

#include <hubrix/messages.h>

#include "common/lists/list_control.h"
#include "panel/planning_time.h"
#include "shell/module_shell.h"
#include "core/projexa_state.h"

namespace projexa {

void ShowPlaningTimeBox(HWND dialog) { DialogBoxParamA(Resources(), "PlaningTimeBox", dialog, PlaningTimeDlg, 0); }

}  // namespace projexa

INT_PTR CALLBACK PlaningTimeDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace projexa;
  ProjexaState& s = State();
  switch (message) {
    case WM_INITDIALOG: {
      if (!s.timeWidthsCopied) {
        memcpy(s.timeDefaultWidths, s.timeList.saved_widths, sizeof s.timeDefaultWidths);
        s.timeWidthsCopied = true;
      }
      SetDlgSysMenu(dialog);
      HWND list = InitListControlColumns(dialog, Resources(), &s.timeList, kUserListIni);
      FillPlaningTimeList(list, 0, &s.timeList);
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item) DrawListControlItem(item, GetDlgItem(dialog, static_cast<int>(item->CtlID)), &s.timeList, 1);
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return 0;
    case WM_SYSCOMMAND:
      if (wParam == 1006) {
        SetListControlColumnWidths(GetDlgItem(dialog, s.timeList.control_id), s.timeList, s.timeDefaultWidths);
        return 1;
      }
      return 0;
    case WM_DESTROY: {
      HWND list = GetDlgItem(dialog, s.timeList.control_id);
      CloseListControl(&list, &s.timeList, kUserListIni);
      return 0;
    }
    default:
      (void)lParam;
      return 0;
  }
}
