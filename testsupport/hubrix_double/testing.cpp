// hubrix/testing.h: the records the central library hands to its modules; the double has none of
// its own (the tests give the module state its records themselves).
#include <hubrix/testing.h>

#include "double_internal.h"

using hubrix_double::Record;

Ond* HubrixApplicationRecord(void) {
  Record("HubrixApplicationRecord", {});
  return nullptr;
}

ApplDllVezMu* HubrixHostRecord(void) {
  Record("HubrixHostRecord", {});
  return nullptr;
}
