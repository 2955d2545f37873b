// The project manager's later parts while they are missing (see later_parts.h).
#include "core/later_parts.h"

#include "core/projexa_state.h"

namespace projexa {

namespace {

struct LaterCommand {
  int id;
  const char* subject;
};

const LaterCommand kLaterCommands[] = {
    {2014, "master-data pruning"},
};

}  // namespace

bool RunLaterCommand(HWND, int id) {
  for (const LaterCommand& c : kLaterCommands)
    if (c.id == id) {
      ReportNotBuilt(c.id, c.subject);
      return true;
    }
  return false;
}

}  // namespace projexa
