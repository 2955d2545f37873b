// The facility upgrade of command 2007: the ladder of older store versions, the question of each,
// the terminal accessory conversion and the new signature.
#pragma once

#include <windows.h>

namespace projexa {

// One rung of the upgrade ladder: the facility's version code and the message that asks before
// the upgrade (0: none, the interrupted conversion goes on at once).
struct UpgradeStep {
  int code;
  int question;
};

// The rung of a version code, or nullptr for a code the ladder does not upgrade.
const UpgradeStep* UpgradeStepOf(int code);
// The store's field level is widened and the common plans moved to field 255.
bool UpgradeWidensStore(const UpgradeStep& step);
// Every field's data is converted in the worker thread.
bool UpgradeConvertsFields(const UpgradeStep& step);

constexpr char kInterruptedSignature[] = "ProjectDataBase for Brinvexo STROVAN V?.0";

// Command 2007 on the open, writable facility.
void UpgradeProjectData(HWND dialog);

}  // namespace projexa
