// The steps of the terminal editor whose parts come later: each reports "not built yet".
#include "libs/masterdialogs/dialog_host.h"
#include "shell/datora_state.h"
#include "terminals/terminal_steps.h"

namespace datora {

void ChangeTerminalDataBase(HWND) {
  if (Scope() == 3) ReportNotBuilt(1111, "terminal database change");
}

}  // namespace datora
