// The control calls of include/setvane/testing.h.
#include <setvane/testing.h>

#include "core/setvane_state.h"

// These calls only read the state. Open stores come back as bits: 3 means project and field both
// open.
int SetvaneHubReady(void) { return setvane::State().hubReady; }

int SetvaneOpenStores(void) { return (setvane::State().projectOpen ? 1 : 0) | (setvane::State().fieldOpen ? 2 : 0); }

const char* SetvaneProjectFolder(void) { return setvane::State().projectFolder; }
