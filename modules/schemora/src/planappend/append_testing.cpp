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

int SchemoraAppendCableSet(int clearFixing, int clearBreak) {
  schemora::PlanAppendState& s = schemora::PlanAppend();
  if (!s.cableCopies.entries || s.cableCopies.count < 1) return 0;
  schemora::ReadPlanAppendSettings();
  schemora::AppendSettings().values.cableClearFixing = clearFixing ? 1 : 0;
  schemora::AppendSettings().values.cableClearBreak = clearBreak ? 1 : 0;
  if (!s.targetCables.entries) schemora::BuildTargetCableList();
  schemora::RebuildAppendCableSet();
  const bool ok = schemora::ShowCableCopySetBox(schemora::MainWindow()) == IDOK;
  schemora::WritePlanAppendSettings();
  if (ok) schemora::SavePlanAppendState();
  return ok ? 1 : 0;
}

int SchemoraAppendCableChoice(int copy, int what) {
  const schemora::PlanAppendState& s = schemora::SavedPlanAppend();
  if (!s.cableCopies.entries || copy < 0 || copy >= s.cableCopies.count) return -1;
  const schemora::AppendCableEntry& e = s.cableCopies.entries[copy];
  if (what == 0) return e.newNumber;
  if (what == 1) return e.newBreakLetter;
  if (what == 2) return e.newField;
  for (int i = 0; s.cableSets.entries && i < s.cableSets.count; ++i) {
    const schemora::AppendCableEntry& row = s.cableSets.entries[i];
    if (schemora::AppendCableCopied(row) && row.copyIndex == copy) return what == 3 ? row.flags : row.number;
  }
  return -1;
}
