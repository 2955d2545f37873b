// The redirection lists' services as they are while the lists are missing (see
// append_later_parts.h).
#include "planappend/append_later_parts.h"

namespace schemora {

void RefreshBusWireRedirectList(HWND) {}

}  // namespace schemora
