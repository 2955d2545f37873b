// Services of later parts that the single-line module's frame already calls. Until a part lands its
// service has nothing to do (nothing of it was allocated, read or changed), or, for a command, it
// says "not built yet" on the message line. The part that lands replaces its entry in
// later_parts.cpp.
#pragma once

#include "records/appl_dll_vez_mu.h"

namespace linova {

// The element callbacks of the element events and the attribute tool window: the element command
// hook, the element event callback and the context-menu builder the start puts into the host's
// slots; null while that part is missing (the slots stay empty).
HostElementCommandHook ElementCommandHook();
HostElementCallback ElementEventCallback();
HostFloatMenuBuilder ContextMenuBuilder();

}  // namespace linova
