// The services of the single-line module's later parts, as they are while those parts are missing
// (see later_parts.h).
#include "later_parts.h"

namespace linova {

HostElementCommandHook ElementCommandHook() { return nullptr; }
HostElementCallback ElementEventCallback() { return nullptr; }
HostFloatMenuBuilder ContextMenuBuilder() { return nullptr; }

}  // namespace linova
