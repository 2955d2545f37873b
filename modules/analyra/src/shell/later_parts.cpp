#include "shell/later_parts.h"

#include <stdio.h>

#include "libs/dialogmodule/dialog_module.h"

namespace analyra {

void LaterDialogCommand(HWND, int id) {
  const char* subject = nullptr;
  switch (id) {
    case 1512: subject = "field cable identifiers"; break;
    case 502: case 503: case 504: case 505: subject = "default terminal position"; break;
    case 4103: subject = "maker data"; break;
    default: return;
  }
  dialogmodule::ReportNotBuilt(id, subject);
}

}  // namespace analyra
