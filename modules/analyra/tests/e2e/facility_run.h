// The start of an analysis run in the stand-in host on a facility of the facility library: the
// demo facility made, the named facility made on it, and the host stopped or started again on it.
#pragma once

#include <string>

namespace analyratest {

// The named facility made on the demo facility, and the host stopped.
inline std::string FacilityMade(const char* facility) {
  return std::string("clock 2024-02-12 10:00:00\n"
                     "strict on\n"
                     "start\n"
                     "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                     "call SchemoraFacility.Dll ") +
         facility + " = 0\nstop\n";
}

// The same, and the host started again on it.
inline std::string FacilityRunStart(const char* facility) { return FacilityMade(facility) + "start\n"; }

}  // namespace analyratest
