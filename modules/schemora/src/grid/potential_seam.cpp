// The potential model's services as they are while the model is not there.
#include "potential_seam.h"

#include "common/project/designation_tools.h"

namespace schemora {
namespace {

void NoSign(int, int, int) {}
void NoCellPotencial(int, int) {}
void NoRecordPotencials() {}

}  // namespace

PotentialServices& Potentials() {
  static PotentialServices services = {NoSign, NoCellPotencial, NoRecordPotencials};
  return services;
}

bool PotentialModelActive() { return TestProjectModeFlags(0) != 0; }

}  // namespace schemora
