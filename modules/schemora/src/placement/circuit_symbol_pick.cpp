/*
 * Binds the selection library's symbol picker and keeps its last answer in one static that lasts
 * for the module run. A cancelled or failed pick leaves the number and the flag as they were, and
 * nothing here sets the flag back.
 */
#include "placement/circuit_symbol_pick.h"

#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/pickora_exports.h"

namespace schemora {
namespace {

// SetAramSzimbol(owner, symbol number out): 1 for a choice.
using SetAramSzimbolProc = pickora_exports::SetAramSzimbolProc;

}  // namespace

PickedCircuitSymbol& CurrentCircuitSymbol() {
  static PickedCircuitSymbol symbol;
  return symbol;
}

int CallPickoraSetAramSzimbol(HWND owner) {
  PickedCircuitSymbol& current = CurrentCircuitSymbol();
  const int chosen = common::CallPickora<SetAramSzimbolProc>(owner, "SetAramSzimbol", [&](SetAramSzimbolProc pick) {
    // The picker writes to a copy, so a refused pick cannot alter the current number.
    int number = current.number;
    if (!pick(owner, &number)) return 0;
    current.number = number;
    return 1;
  });
  if (chosen) current.picked = true;
  return chosen;
}

}  // namespace schemora

namespace schemora {

int PickedCircuitSymbolNumber() { return CurrentCircuitSymbol().number; }

}  // namespace schemora
