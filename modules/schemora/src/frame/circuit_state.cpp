/*
 * Keeps the module's shared state in one object, built on first use.
 */
#include "circuit_state.h"

namespace schemora {

CircuitState& Circuit() {
  static CircuitState state;
  return state;
}

}  // namespace schemora
