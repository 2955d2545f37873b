#include "libs/masterdialogs/dialog_host.h"

#include <stdio.h>

#include <drawcore.h>

#include "common/base/module_state.h"

namespace datora {

ApplDllVezMu* Host() { return common::Module().host; }
HINSTANCE Resources() { return common::Module().resources; }

void ReportNotBuilt(int id, const char* subject) {
  char text[160];
  snprintf(text, sizeof text, "%i: %s - not built yet", id, subject ? subject : "");
  SetMessageText(text);
  MessageLine(32000, Resources());
}

}  // namespace datora
