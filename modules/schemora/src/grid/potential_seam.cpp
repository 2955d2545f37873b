// The potential model's services as they are while the model is not there.
#include "potential_seam.h"

#include "common/project/designation_tools.h"

namespace schemora {
namespace {

void NoSign(int, int, int) {}
void NoCellPotencial(int, int) {}
int NoHasSign(int, int) { return 0; }
int NoSetSign(int, int, int, int) { return 0; }

}  // namespace

PotentialServices& Potentials() {
  static PotentialServices services = {NoSign, NoCellPotencial, NoHasSign, NoSetSign};
  return services;
}

bool PotentialModelActive() { return TestProjectModeFlags(0) != 0; }

}  // namespace schemora
