// The library-wide kept pointers. The common code is linked into every library with hidden
// visibility, so each library has its own instance of this state.
#include "common/base/module_state.h"

namespace common {

ModuleState& Module() {
  static ModuleState state;
  return state;
}

}  // namespace common
