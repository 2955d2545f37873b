// The chart module's seams of later parts.
#include "later_parts.h"

namespace chartix {

HostElementCallback ChartElementEventCallback() { return nullptr; }

}  // namespace chartix
