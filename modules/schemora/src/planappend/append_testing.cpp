// The plan append's control call for the tests and the stand-in host (schemora/testing.h).
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_page_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_set_dialog.h"
#include "schemora/testing.h"

int SchemoraAppendCopyPage(int field, int page, const char* facility) {
  return schemora::AppendCopyOnePage(schemora::MainWindow(), facility, field, page);
}

int SchemoraAppendCableSet(void) {
  schemora::PlanAppendState& s = schemora::PlanAppend();
  if (!s.cableCopies.entries || s.cableCopies.count < 1) return 0;
  schemora::ReadPlanAppendSettings();
  if (!s.targetCables.entries) schemora::BuildTargetCableList();
  schemora::RebuildAppendCableSet();
  const bool ok = schemora::ShowCableCopySetBox(schemora::MainWindow()) == IDOK;
  schemora::WritePlanAppendSettings();
  if (ok) schemora::SavePlanAppendState();
  return ok ? 1 : 0;
}
