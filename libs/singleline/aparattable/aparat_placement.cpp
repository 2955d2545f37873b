// The placement of the main apparatus tables (see aparat_placement.h).
#include "libs/singleline/aparattable/aparat_placement.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "libs/singleline/aparattable/aparat_drawing.h"
#include "libs/singleline/aparattable/aparat_module.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "libs/recordgroups/record_groups.h"

namespace linova {
namespace {

constexpr int kPlacementPrompt = 32000, kPlacementMessage = 371, kPlacementEnded = 114;

struct TablePlacementRun {
  int mode = 0;
  int group = -1;            // the group being placed
  bool undoPending = false;  // its old table was deleted on this page for the move
  int deletePage = 0;        // its old table lies on this other page, to be deleted once placed
  bool done[kAparatTableGroups] = {};
};
TablePlacementRun& PlacementRun() {
  static TablePlacementRun run;
  return run;
}

bool TableGroupPlaced(int g) { return AparatTables().groups[g].page > 0; }
bool TableGroupHasDevices(int g) { return AparatTables().groups[g].deviceCount > 0; }

// The group's table drawn and wrapped in the paste store with its settings.
void BuildTableOfGroup(int g) {
  SelectTableGroup(g);
  DrawingDataAdress(0);
  grafik_layers_clear();
  const AparatTableLayout l = DrawMainAparatTableOf(g);
  WrapTableGroup(l.width, l.height, g);
}

// A placed table of the group on the loaded page deleted and, while the group has devices, drawn
// anew where it stood.
void RebuildTableHere(int g, bool visible) {
  TableGroupRecord& r = AparatTables().groups[g];
  const double x = r.position[0], y = r.position[1];
  const int layer = r.layer;
  const int page = common::CurrentPlanPage();
  DeleteTableGroup(DC_WALK_ALL, visible, g);
  if (!TableGroupHasDevices(g)) return;
  BuildTableOfGroup(g);
  PasteTableGroupAt(x, y, visible, layer);
  r.page = static_cast<int16_t>(page);
}

}  // namespace

void RecountTableGroups() {
  AparatTablesState& t = AparatTables();
  for (TableGroupRecord& g : t.groups) g.deviceCount = 0;
  for (const MainAparatRow& row : AparatRows().rows)
    if (row.tableGroup >= 1 && row.tableGroup <= kAparatTableGroups) ++t.groups[row.tableGroup - 1].deviceCount;
}

bool TablePlacementPossible(int mode, int current) {
  bool anyPlaced = false, anyToPlace = false;
  for (int g = 0; g < kAparatTableGroups; ++g) {
    anyPlaced |= TableGroupPlaced(g);
    anyToPlace |= !TableGroupPlaced(g) && TableGroupHasDevices(g);
  }
  const bool okCurrent = current >= 0 && current < kAparatTableGroups;
  switch (mode) {
    case 0:
    case 1:
      return anyPlaced || anyToPlace;
    case 2:
      return anyPlaced;
    case 3:
      return anyToPlace;
    case 4:
      return okCurrent && TableGroupPlaced(current) && TableGroupHasDevices(current);
    case 5:
      return okCurrent && TableGroupPlaced(current);
    case 6:
      return okCurrent && !TableGroupPlaced(current) && TableGroupHasDevices(current);
    default:
      return false;
  }
}

// Each record-database call and each page save is its own step: an interrupted rebuild leaves the
// pages saved so far rebuilt and the others as they were, each page whole; the next run rebuilds
// them all again, so that is accepted.
void RefreshPlacedTables(int mode) {
  if (mode != 0 && mode != 2 && mode != 5) return;
  AparatTablesState& t = AparatTables();
  const int current = common::CurrentPlanPage();
  auto chosen = [&](int g) { return TableGroupPlaced(g) && (mode != 5 || g == t.shownGroup); };
  BeginWaitCursor();
  bool changed = false;
  for (int g = 0; g < kAparatTableGroups; ++g) {
    if (!chosen(g) || t.groups[g].page != current) continue;
    if (!changed) CommandTypeChange();
    changed = true;
    RebuildTableHere(g, true);
  }
  // The other pages, each loaded, rebuilt without screen output and saved.
  int loaded = current;
  const int pages = common::Pages().pageCount;
  for (int page = 1; page <= pages; ++page) {
    if (page == current) continue;
    bool holds = false;
    for (int g = 0; g < kAparatTableGroups; ++g) holds |= chosen(g) && t.groups[g].page == page;
    if (!holds) continue;
    SaveCurrentPlanPage(loaded);
    LoadPlanPage(page);
    loaded = page;
    for (int g = 0; g < kAparatTableGroups; ++g)
      if (chosen(g) && t.groups[g].page == page) RebuildTableHere(g, false);
  }
  if (loaded != current) {
    SaveCurrentPlanPage(loaded);
    LoadPlanPage(current);
    UpdatePageNavigationButtons();
  }
  EndWaitCursor();
}

void RunTablePlacement(int mode) {
  TablePlacementRun& run = PlacementRun();
  AparatTablesState& t = AparatTables();
  if (run.mode != mode || run.group < 0) {
    // A new run.
    run = TablePlacementRun();
    run.mode = mode;
  }
  run.group = -1;
  run.undoPending = false;
  run.deletePage = 0;
  int g = -1;
  if (mode == 0 || mode == 3) {
    for (int k = 0; k < kAparatTableGroups && g < 0; ++k)
      if (!run.done[k] && TableGroupHasDevices(k) && !TableGroupPlaced(k)) g = k;
  } else if (mode == 1) {
    for (int k = 0; k < kAparatTableGroups && g < 0; ++k)
      if (!run.done[k] && TableGroupPlaced(k)) g = k;
  } else if (mode == 4) {
    if (!run.done[t.shownGroup] && TableGroupPlaced(t.shownGroup)) g = t.shownGroup;
  } else if (mode == 6) {
    if (!run.done[t.shownGroup] && TableGroupHasDevices(t.shownGroup)) g = t.shownGroup;
  }
  if (g < 0) {
    EndTablePlacement(false);
    return;
  }
  run.group = g;
  if (mode == 1 || mode == 4) {
    if (t.groups[g].page == common::CurrentPlanPage()) {
      CommandTypeChange();
      const DrawPoint old{t.groups[g].position[0], t.groups[g].position[1]};
      DeleteTableGroup(DC_WALK_ALL, true, g);
      run.undoPending = true;
      // The moved table's rubber starts where the table stood.
      if (ApplDllVezMu* host = AparatHost())
        if (host->drawing_settings) {
          host->drawing_settings->currentPoint = old;
          SetPointInputFirstCurPos();
        }
    } else {
      run.deletePage = t.groups[g].page;
    }
  }
  BuildTableOfGroup(g);
  DrawingDataAdress(1);
  ProcessClear();
  PressedToolBar(kAparatTableCommand);
  char format[128] = "%c: %s";
  LoadStringA(AparatResources(), kPlacementMessage, format, sizeof format);
  char line[256];
  snprintf(line, sizeof line, format, static_cast<char>('A' + g), t.working.title);
  SetMessageText(line);
  ProcessItem(PlaceTableStep, rubber_paste, kPlacementPrompt, nullptr, 0);
  CommandProcessing();
}

void PlaceTableStep() {
  TablePlacementRun& run = PlacementRun();
  AparatTablesState& t = AparatTables();
  DrawPoint at{0, 0};
  if (GetPoint(&at) != 1 || run.group < 0) {
    EndTablePlacement(true);
    return;
  }
  const int g = run.group;
  const int current = common::CurrentPlanPage();
  if (run.deletePage > 0) {
    // The moved table's old drawing goes from its own page.
    SaveCurrentPlanPage(current);
    LoadPlanPage(run.deletePage);
    DeleteTableGroup(DC_WALK_ALL, false, g);
    SaveCurrentPlanPage(run.deletePage);
    LoadPlanPage(current);
    UpdatePageNavigationButtons();
    BuildTableOfGroup(g);
    run.deletePage = 0;
  }
  if (!run.undoPending) CommandTypeChange();
  PasteTableGroupAt(at.x, at.y, true, recordgroups::GetRememberedWriteLayer());
  TableGroupRecord& r = t.groups[g];
  r.page = static_cast<int16_t>(current);
  r.head = nullptr;
  r.position[0] = at.x;
  r.position[1] = at.y;
  run.done[g] = true;
  // The table stands: the deletion made for its move is no longer to be given back.
  run.undoPending = false;
  if (run.mode == 0 || run.mode == 1 || run.mode == 3) {
    RunTablePlacement(run.mode);
    return;
  }
  EndTablePlacement(false);
}

void EndTablePlacement(bool cancelled) {
  TablePlacementRun& run = PlacementRun();
  const bool undo = cancelled && run.undoPending;
  run = TablePlacementRun();
  ProcessClear();
  MessageLine(kPlacementEnded, nullptr);
  if (undo) CommandUndo(1);
  AparatRows().rows.clear();
  ResetTableGroups();
  EnabledToolBarAll();
}

}  // namespace linova
