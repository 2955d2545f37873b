// The page-service rows of the drawing modules.
#include "page_rows.h"

#include <drawcore.h>
#include <hubrix/launcher.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/page_printing.h"
#include "common/pages/page_manager.h"
#include "common/pages/plan_marker_runs.h"
#include "common/pages/text_search.h"
#include "common/pagetexts/contents_table.h"
#include "common/pagetexts/context_texts.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_dialogs.h"
#include "libs/drawmodule/module_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace drawmodule {
CommandResult NewPageCommand(const Command&) {
  GoToNewPlanPage();
  return Consumed();
}

CommandResult SavePageCommand(const Command&) {
  SaveCurrentPlanPage(common::CurrentPlanPage());
  return Consumed();
}

CommandResult PrintPagesCmd(const Command&) {
  PrintPagesCommand();
  return Consumed();
}

CommandResult ExportDxfCommand(const Command&) {
  ExportPagesDxfCommand();
  return Consumed();
}

CommandResult GoToPageCommand(const Command& c) {
  DesignationWindowClear(c.id);
  PointInputEndStart(1);
  GoToPlanPage(static_cast<int>(c.lParam));
  PointInputEndStart(0);
  return Consumed();
}

CommandResult TreePageCommand(const Command& c) {
  PlanStateRecord* plan = common::Module().planState;
  const int target = HIWORD(c.lParam);
  DesignationWindowClear(c.id);
  if (IsPointInputFlag() == 0) LastCommand(c.id);
  PointInputEndStart(1);
  if (plan) {
    const int current = plan->current_page;
    const int kind = plan->plan_kind;
    SaveCurrentPlanPage(current);
    SaveEmblemPage(kind, current, 1);
    // Page 1 has a title block of its own: crossing it loads the other one.
    if ((current == 1 && target > 1) || (current > 1 && target == 1)) LoadEmblemPage(kind, target, 1);
    LoadPlanPage(target);
    plan->change_marker = 1;
  }
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  UpdatePageNavigationButtons();
  PointInputEndStart(0);
  return Consumed();
}

CommandResult PageSelectCommand(const Command&) {
  RunLapKijelolBox(common::CurrentPlanPage());
  return Consumed();
}

CommandResult AdjacentPageCommand(const Command& c) {
  GoToAdjacentPlanPage(c.id == 13005 ? 1 : 0);
  return Consumed();
}

CommandResult PageTextCommand(const Command& c) {
  RunPageTextCommand(MainWindow(), c.id);
  return Consumed();
}

CommandResult SearchResultCommand(const Command& c) {
  ShowSearchResult(reinterpret_cast<char*>(c.lParam));
  return Consumed();
}

CommandResult StampDialogCommand(const Command&) {
  ShowPecsetDialogBox(MainWindow(), 1);
  return Consumed();
}

CommandResult TextStringCommand(const Command&) {
  StartTextStringCommand();
  return Consumed();
}

CommandResult ContextTextSelectCommand(const Command& c) {
  DesignationWindowClear(c.id);
  LastCommand(c.id);
  DestroyRunningCommand();
  HighlightContextTexts(1);
  if (common::Module().host) common::Module().host->status_word |= 2;
  StartContextTextSelect();
  return Consumed();
}

CommandResult ContentsTableCommand(const Command&) {
  ShowTartalomBox();
  return Consumed();
}

CommandResult PlanMarkerCommand(const Command& c) {
  RunPlanMarkerCommand(c.id);
  return Consumed();
}

CommandResult MarkerRefreshCommand(const Command& c) {
  DesignationWindowClear(c.id);
  DestroyRunningCommand();
  ShowMarkerGeneralRefreshBox();
  return Consumed();
}

}  // namespace drawmodule
