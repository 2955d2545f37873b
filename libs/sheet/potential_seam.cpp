// The potential model's use test of the sheet drawing; the services table is the carrying
// module's (each defines Potentials()).
#include "libs/sheet/potential_seam.h"

#include "common/project/designation_tools.h"

namespace schemora {

namespace {

void NoSign(int, int, int) {}
void NoDelete(int, int) {}
int NoSignAt(int, int) { return 0; }
int NoSetSign(int, int, int, int) { return 1; }

}  // namespace

bool PotentialModelActive() { return TestProjectModeFlags(0) != 0; }

PotentialServices NoPotentialServices() { return {NoSign, NoDelete, NoSignAt, NoSetSign}; }

}  // namespace schemora
