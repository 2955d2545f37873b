/*
 * Names the part behind a main dialog command and reports it as not built; other ids do nothing.
 */
#include "shell/later_parts.h"

#include <stdio.h>

#include "libs/dialogmodule/dialog_module.h"

namespace analyra {

void LaterDialogCommand(HWND, int id) {
  const char* subject = nullptr;
  switch (id) {
    case 4103: subject = "maker data"; break;
    default: return;
  }
  dialogmodule::ReportNotBuilt(id, subject);
}

}  // namespace analyra
