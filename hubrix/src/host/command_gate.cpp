// The command gate: the host asks about every command before it executes it. 1 refuses or
// consumes the command, 0 lets the host run it; the first rule that applies decides.
#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <windows.h>

#include "core/core.h"
#include "launcher.h"
#include "pages/navigator_link.h"
#include "pages/page_tree.h"
#include "sign_in.h"

namespace {

constexpr int kMasterDataModule = 32117;
constexpr int kNoModuleFunctionMessage = 1004;

bool In(int id, int first, int last) { return id >= first && id <= last; }

// Commands that pass once the sign-in is over, whatever module runs.
bool AlwaysPassesAfterSignIn(int id) {
  static const int kSingles[] = {103,  306,  311,  312,  361,  395,   397,   399,   400,   621,   622,
                                 650,  651,  654,  1008, 1011, 1016,  1017,  8001,  8004,  8009,  8020,
                                 8022, 8062, 8072, 8082, 8204, 8206,  8217,  8218,  21002, 21004, 29201,
                                 29216, 29219, 31999, 32110, 32135, 32145, 32146};
  for (int s : kSingles)
    if (id == s) return true;
  return In(id, 300, 302) || In(id, 363, 366) || In(id, 509, 511) || In(id, 32000, 32007) ||
         In(id, 32100, 32107) || In(id, 32115, 32117);
}

// Commands refused silently while the master-database module is the last module chosen.
bool RefusedInMasterData(int id) {
  return id == 610 || In(id, 612, 615) || id == 1001 || id == 1003 || id == 1007 || id == 11010 || id == 32032;
}

bool PassesWithoutModuleFunction(int id) {
  return In(id, 29001, 29022) || In(id, 29246, 29257) || id == 1015 || id == 31007;
}

int Refuse() {
  MessageBeep(MB_OK);
  return 1;
}

}  // namespace

int SubsSystemOk(int command, LPARAM text) {
  int id = command & 0xFFFF;
  // The page tree sees every command first: it hides, or holds the command back while it fills.
  if (HideProjectTreePages(id) != 0) return 1;
  if (id == 101 || id == 103 || id == 32121) return 0;
  // The page-tree commands are handled here and consumed.
  if (In(id, 8802, 8804)) {
    hubrix::RunProjectTreeCommand(id);
    return 1;
  }
  if (!hubrix::SignInFinished()) return Refuse();
  if (AlwaysPassesAfterSignIn(id)) return 0;
  if (id == 1002 || id == 1004) return Refuse();
  if (hubrix::LastModuleCommand() == kMasterDataModule && RefusedInMasterData(id)) return 1;
  if (PassesWithoutModuleFunction(id)) return 0;
  // A navigator text goes to the navigator link, which sends it on as 2049 once navigation may go
  // on; the text itself is consumed, so that the circuit module gets it once and a refused text not
  // at all. The 2049 the link posted is passed on to the module.
  if (id == 2048 || id == 2049) {
    if (hubrix::TakeForwardedNavigatorText(text)) return 0;
    hubrix::NavigatorCommand(reinterpret_cast<const char*>(text));
    return 1;
  }
  if (hubrix::HasMainGraphicsFunction()) return 0;
  MessageBeep(MB_OK);
  MessageLine(kNoModuleFunctionMessage, hubrix::Resources());
  return 1;
}
