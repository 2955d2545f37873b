// The registry layout pass.
#include "registry_layout.h"

#include "common/base/module_state.h"
#include "plans_lists_settings.h"
#include "records/ond.h"
#include "registry_volumes.h"

namespace planregistry {

namespace {

// Without an Ond record nothing can stop the run, so the answer is true.
bool RegistryRunGoesOn() {
  const Ond* ond = common::Module().ond;
  return !ond || ond->OperationRunFlag;
}

}  // namespace

bool IsPerPageRegistryKind(int kind, int field) { return kind == 2 || kind == 5 || (kind == 4 && field == 255); }

int LayOutRegistry(int volumeCount, RegistryRowSink* sink, const RegistryLayoutOptions& options) {
  const PlansListsSettings& s = PlansLists();
  int pages = 0, volume = 0;
  int lastField = -1, lastPlanType = -1, lastHeaderKind = -1, lastRowField = -1;
  // Starts true so that the first listed entry cannot open a volume, which would leave volume 1
  // empty.
  bool titleJustWritten = true;
  char title[200];
  RewindRegistryEntries();
  if (sink) {
    sink->TitleRow();
    if (volumeCount > 0) {
      MakeVolumeTitle(1, volumeCount, title, sizeof title);
      sink->VolumeTitleRow(kFirstVolumeRow, title);
    }
  }
  const bool fittingTogether = s.ElrendezSzerel && s.planTypes[2].PlanTypeIs && s.planTypes[3].PlanTypeIs;
  int index = 0;
  while (const RegistryEntry* next = NextRegistryEntryInPlace(&index)) {
    const RegistryEntry& e = *next;
    if (!RegistryRunGoesOn()) return 0;
    const bool perPage = IsPerPageRegistryKind(e.kind, e.field);
    const bool middleChange = e.changeRow == 1 || e.changeRow == 2;
    // Entries dropped by this test and the next two never reach the break search, so they neither
    // open a volume nor add pages.
    if (options.selectionMode && !e.selected) continue;
    if (!s.MindenValtozas && middleChange) continue;
    if (!s.LeptekLapMeret && e.pageNumber > 1 && perPage) continue;
    // Later change rows and later pages cannot open a volume by the break list, but the page limit
    // below can still do so.
    const bool laterChange = s.MindenValtozas && (e.changeRow == 2 || e.changeRow == 3);
    const bool laterPage = perPage && e.pageNumber > 1;
    int breakIndex = -1;
    // FindVolumeBreak stands before the titleJustWritten test so that it also runs for the first
    // entry; nothing else in this pass updates lastField and lastPlanType.
    if (!laterChange && !laterPage &&
        FindVolumeBreak(&breakIndex, e.field, &lastField, e.kind, &lastPlanType, e.sortKey) && !titleJustWritten) {
      // Volume 1 opens without a break, so the first break gives 2: two breaks return 3, none
      // returns 0.
      volume = volume == 0 ? 2 : volume + 1;
      if (sink) {
        MakeVolumeTitle(volume, volumeCount, title, sizeof title);
        sink->VolumeTitleRow(kBreakVolumeRow - breakIndex, title);
      }
      pages = 0;
      titleJustWritten = true;
    }
    // With a limit of 100 and 90 pages so far, an entry of 20 opens a volume, since 110 > 100. An
    // entry larger than the limit still gets listed, in a volume it starts.
    if (s.AutomatikBreak && !titleJustWritten && pages + e.pageCount > s.MaxVolumePages) {
      volume = volume == 0 ? 2 : volume + 1;
      if (sink) {
        MakeVolumeTitle(volume, volumeCount, title, sizeof title);
        sink->VolumeTitleRow(kPageLimitVolumeRow, title);
      }
      pages = 0;
    }
    titleJustWritten = false;
    if (e.field != lastRowField) {
      lastRowField = e.field;
      // Forgetting the header kind makes each field start with its own section header.
      lastHeaderKind = -1;
      if (sink) sink->FieldRow(e.field);
    }
    if (s.TervtipusKulon && e.kind != lastHeaderKind) {
      const bool fitting = e.kind == 2 || e.kind == 3;
      if (s.ElrendezSzerel && fitting && lastHeaderKind == kFittingPlansMarker) {
        // under the common header already
      } else if (fittingTogether && fitting) {
        lastHeaderKind = kFittingPlansMarker;
        if (sink) sink->SectionHeaderRow(s.FittingPlans, kFittingPlansMarker);
      } else {
        lastHeaderKind = e.kind;
        if (sink) sink->SectionHeaderRow(e.title, e.kind);
      }
    }
    if (s.MindenValtozas && middleChange) {
      // the change rows before the last add no pages
    } else if (s.LeptekLapMeret && perPage && e.pageCount >= 2) {
      // Each page has its own entry here, so a 3-page drawing adds 3 in all, not 9.
      pages += 1;
    } else {
      pages += e.pageCount;
    }
    if (sink) sink->EntryRow(index, e, pages);
  }
  return volume;
}

int LayOutRegistryTo(RegistryRowSink& sink, const RegistryLayoutOptions& options) {
  const int volumes = LayOutRegistry(0, nullptr, options);
  // A count of 0 can mean no breaks or a stopped run, so the flag is asked again before any row
  // goes out.
  if (!RegistryRunGoesOn()) return 0;
  LayOutRegistry(volumes, &sink, options);
  return volumes;
}

}  // namespace planregistry
