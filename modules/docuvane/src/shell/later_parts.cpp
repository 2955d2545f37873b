// The main dialog's later parts while they are missing (see later_parts.h).
#include "shell/later_parts.h"

#include "libs/dialogmodule/dialog_module.h"

namespace docuvane {

namespace {

struct LaterCommand {
  int id;
  const char* subject;
};
const LaterCommand kLater[] = {
    {32108, "function list export"},
};

}  // namespace

bool RunLaterCommand(HWND, int id) {
  for (const LaterCommand& c : kLater)
    if (c.id == id) {
      dialogmodule::ReportNotBuilt(id, c.subject);
      return true;
    }
  return false;
}

}  // namespace docuvane
