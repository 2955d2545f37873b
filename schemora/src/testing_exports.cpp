// The module's control calls for the tests and the stand-in host (schemora/testing.h).
#include "schemora/testing.h"

#include "circuit_state.h"
#include "logical_page.h"
#include "records/plan_state_record.h"

namespace {

// Numbers 0 to 4 pick Halo, Leir, Wire, Kieg and Term. For others the output stays unset, so
// callers must test the result first.
bool ToPlane(int number, schemora::Plane* plane) {
  static const schemora::Plane kPlanes[] = {schemora::Plane::Halo, schemora::Plane::Leir, schemora::Plane::Wire,
                                            schemora::Plane::Kieg, schemora::Plane::Term};
  if (number < 0 || number > 4) return false;
  *plane = kPlanes[number];
  return true;
}

}  // namespace

int SchemoraCellWord(int plane, int column, int row) {
  schemora::Plane p;
  return ToPlane(plane, &p) ? static_cast<int>(schemora::CellWord(p, column, row)) : 0;
}

// The result 1 says only that the plane number was accepted. The cast keeps the bit pattern, so -1
// stores 0xFFFFFFFF.
int SchemoraSetCellWord(int plane, int column, int row, int value) {
  schemora::Plane p;
  if (!ToPlane(plane, &p)) return 0;
  schemora::SetCellWord(p, column, row, static_cast<uint32_t>(value));
  return 1;
}

int SchemoraModuleReady(void) { return schemora::Circuit().moduleReady; }

// Gives 0 without a plan state or when its kind is not 2.
int SchemoraCurrentPage(void) {
  const PlanStateRecord* plan = schemora::PlanState();
  return plan && plan->plan_kind == 2 ? plan->current_page : 0;
}
