// The cable parts not built yet (see cable_later_parts.h).
#include "cables/cable_later_parts.h"

#include "frame/command_table.h"

namespace schemora {

void CoreOrderNotBuilt(int id) {
  ReportNotBuilt(id, "core order \"KabelErRendezeseBox\"");
}

void AllCableTypeChangeNotBuilt() { ReportNotBuilt(1640, "cable type change in the whole project"); }

void CoreSortNotBuilt() { ReportNotBuilt(1656, "core sort by sheet position"); }

void CableRenameNotBuilt() { ReportNotBuilt(1212, "cable designation renumbering"); }



void CoreOrderSummaryNotBuilt() { ReportNotBuilt(32120, "cable data panel of the core order question"); }

void CableSummaryNotBuilt() { ReportNotBuilt(22027, "change summary of the cable edit"); }

}  // namespace schemora
