// The recording double of the exports of <hubrix/launcher.h>.
#include <hubrix/launcher.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

void LastCommand(int command) {
  Record("LastCommand", {command});
  if (hubrix_double::S().host) hubrix_double::S().host->last_command = command;
}

void* SetMainGrafikFunkction(void* function) {
  Record("SetMainGrafikFunkction", {Ptr(function)});
  return function;
}

// Every slot filled unless a test sets the result ("IsModuleSlotFilled" 0).
int IsModuleSlotFilled(int command) {
  Record("IsModuleSlotFilled", {command});
  return static_cast<int>(Result("IsModuleSlotFilled", 1));
}
