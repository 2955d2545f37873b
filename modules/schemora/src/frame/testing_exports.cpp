// The module's control calls for the tests and the stand-in host (schemora/testing.h).
#include "schemora/testing.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "circuit_state.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace {

// Numbers 0 to 4 follow the order of the plane blocks in `ModuleBlock`, so 2 is the wire plane. On
// false `*plane` is left unset, and callers must not use it.
bool ToPlane(int number, sheet::Plane* plane) {
  static const sheet::Plane kPlanes[] = {sheet::Plane::Halo, sheet::Plane::Leir, sheet::Plane::Wire,
                                            sheet::Plane::Kieg, sheet::Plane::Term};
  if (number < 0 || number > 4) return false;
  *plane = kPlanes[number];
  return true;
}

}  // namespace

int SchemoraElementToolOpen(void) {
  const ApplDllVezMu* host = schemora::Host();
  return host && host->element_tool_window ? 1 : 0;
}

// 0 can mean no host record as well as a stored command of 0.
int SchemoraLastCommand(void) {
  const ApplDllVezMu* host = schemora::Host();
  return host ? host->last_command : 0;
}

// An unknown plane gives 0, the same as a cell whose word is 0. A word with its top bit set comes
// back negative.
int SchemoraCellWord(int plane, int column, int row) {
  sheet::Plane p;
  return ToPlane(plane, &p) ? static_cast<int>(sheet::CellWord(p, column, row)) : 0;
}

// 1 says that the plane number was valid; the result of the write itself is not reported.
int SchemoraSetCellWord(int plane, int column, int row, int value) {
  sheet::Plane p;
  if (!ToPlane(plane, &p)) return 0;
  sheet::SetCellWord(p, column, row, static_cast<uint32_t>(value));
  return 1;
}

int SchemoraModuleReady(void) { return schemora::Circuit().moduleReady; }

// Gives 0 for a plan of any kind other than 2, even while a page is current.
int SchemoraCurrentPage(void) {
  const PlanStateRecord* plan = schemora::PlanState();
  return plan && plan->plan_kind == 2 ? plan->current_page : 0;
}

// Groups are logged but not counted: the result is the number of wires in use. Groups are logged
// from 1, wires by their slot from 0.
int SchemoraLogBusWires(void) {
  const BusWireTable& t = common::PlanData().busWires;
  char line[80];
  for (int g = 0; g < kBusWireGroups; ++g)
    if (t.group_order[g] != 0) {
      // The precision caps the read at 32 characters, so a name filling its field needs no
      // terminating zero.
      snprintf(line, sizeof line, "Bus-wire group %i: %.32s", g + 1, t.group_names[g]);
      SystemLogMap(line, "");
    }
  int used = 0;
  for (int slot = 0; slot < kBusWires; ++slot)
    if (t.wire_order[slot] != 0) {
      snprintf(line, sizeof line, "Bus wire %i: %.10s", slot, t.wire_names[slot]);
      SystemLogMap(line, "");
      ++used;
    }
  return used;
}

int SchemoraLogPlanTables(void) {
  const common::PlanDataState& plan = common::PlanData();
  char line[120];
  for (int i = 0; i < plan.placeCount && plan.places; ++i) {
    snprintf(line, sizeof line, "Place %i: %.16s", i + 1, plan.places[i].designation);
    SystemLogMap(line, "");
  }
  int strips = 0;
  for (int s = 0; s < kTerminalStrips; ++s)
    if (plan.strips.order[s] > 0) {
      snprintf(line, sizeof line, "Strip %i: order %i function %i maker %.32s", s, plan.strips.order[s],
               plan.strips.function[s], plan.strips.maker_references[s].name);
      SystemLogMap(line, "");
      ++strips;
    }
  // Two counts in one number: 3 places and 7 strips give 307. From 100 strips on they can no
  // longer be told apart.
  return plan.placeCount * 100 + strips;
}
