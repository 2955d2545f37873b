// The symbol placement's control calls for the tests and the stand-in host (see schemora/testing.h).
#include <schemora/testing.h>

#include "common/base/module_state.h"
#include "placement/circuit_symbol_pick.h"
#include "records/appl_dll_vez_mu.h"

int SchemoraPickCircuitSymbol(void) {
  const ApplDllVezMu* host = common::Module().host;
  if (!schemora::CallPickoraSetAramSzimbol(host ? host->main_window : nullptr)) return -1;
  return schemora::CurrentCircuitSymbol().number;
}
