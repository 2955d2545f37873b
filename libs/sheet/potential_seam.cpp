// The potential model's use test of the sheet drawing; the services table is the carrying
// module's (each defines Potentials()).
#include "libs/sheet/potential_seam.h"

#include "common/project/designation_tools.h"

namespace schemora {

bool PotentialModelActive() { return TestProjectModeFlags(0) != 0; }

}  // namespace schemora
