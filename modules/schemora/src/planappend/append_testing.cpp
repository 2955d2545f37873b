// The plan append's control call for the tests and the stand-in host (schemora/testing.h).
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_page_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/append_redirect_boxes.h"
#include "planappend/cable_set_dialog.h"
#include "planappend/facility_choice.h"
#include "planappend/page_scan.h"
#include "planappend/page_selection.h"
#include "planappend/source_choice.h"
#include "schemora/testing.h"

int SchemoraAppendCopyPage(int field, int page, const char* facility) {
  return schemora::AppendCopyOnePage(schemora::MainWindow(), facility, field, page);
}

int SchemoraAppendCableSet(int clearFixing, int clearBreak) {
  schemora::PlanAppendState& s = schemora::PlanAppend();
  if (!s.cableCopies.entries || s.cableCopies.count < 1) return 0;
  schemora::ReadPlanAppendSettings();
  // Set after the read, because a first read would replace both switches with the values from the
  // ini.
  schemora::AppendSettings().values.cableClearFixing = clearFixing ? 1 : 0;
  schemora::AppendSettings().values.cableClearBreak = clearBreak ? 1 : 0;
  // An existing target list is reused, while the set is rebuilt on each call, with the switches
  // just stored.
  if (!s.targetCables.entries) schemora::BuildTargetCableList();
  schemora::RebuildAppendCableSet();
  const bool ok = schemora::ShowCableCopySetBox(schemora::MainWindow()) == IDOK;
  // The options are written after a cancelled box too; the state is saved only after OK.
  schemora::WritePlanAppendSettings();
  if (ok) schemora::SavePlanAppendState();
  return ok ? 1 : 0;
}

// Reads the saved copy, so choices made in the box show up only once it was closed with OK. For
// what, 0 to 2 give the new number, break letter and field from the copy list; 3 gives the flags
// and any other value the number from the copied set row that points back to this entry. The
// result is -1 when there is no such row.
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

int SchemoraAppendChooseSource(void) {
  schemora::PlanAppendState& s = schemora::PlanAppend();
  HWND owner = schemora::MainWindow();
  // 0 stands for no earlier field: a number from another facility says nothing about the open one.
  const int before = s.otherFacility ? 0 : s.sourceField;
  if (!schemora::ChooseSourceFacility(owner)) return 0;
  const int chosen = s.sourceField;
  // The field the source was before: choosing it again in the open facility loads nothing.
  s.sourceField = static_cast<uint8_t>(before);
  // A nonzero result alone does not end the run; it goes on if sourceField is the chosen field all
  // the same.
  if (schemora::LoadSourceField(owner, chosen) != 0 && s.sourceField != chosen) return 0;
  if (schemora::ShowSourcePageSelection(owner) != 0) return 0;
  schemora::ScanSelectedPages(nullptr);
  if (schemora::ShowAppendBusWireRedirectBox(owner) != IDOK) return 0;
  // The returns above skip this, so after a cancelled step SchemoraAppendSourceState still reports
  // the earlier source.
  schemora::SavePlanAppendState();
  return 1;
}

// item is a 0-based index used only by 3 and 4; an index out of range or an unknown what gives -1.
int SchemoraAppendSourceState(int what, int item) {
  const schemora::PlanAppendState& s = schemora::SavedPlanAppend();
  switch (what) {
    case 0: return s.sourceField;
    case 1: return s.otherFacility;
    case 2: {
      int count = 0;
      for (int16_t selected : s.pageSelected) count += selected ? 1 : 0;
      return count;
    }
    case 3: return item >= 0 && item < schemora::kAppendBusWires ? s.busWireAutoTarget[item] : -1;
    case 4: return item >= 0 && item < schemora::kAppendBusWireGroups ? s.busWireGroupAutoTarget[item] : -1;
    default: return -1;
  }
}
