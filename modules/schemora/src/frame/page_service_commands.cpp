// The rows of the command table whose work the module framework carries: the page text commands
// and the search result, the stamp, text, context-text and contents dialogs, the field dialog and
// the plan-marker commands, each handed on as the table's pre-steps leave it.
#include <drawcore.h>
#include <hubrix/launcher.h>

#include "circuit_state.h"
#include "common/lists/field_groups.h"
#include "common/pages/plan_marker_runs.h"
#include "common/pages/text_search.h"
#include "common/pagetexts/contents_table.h"
#include "common/pagetexts/context_texts.h"
#include "common/titleblock/stamp_dialogs.h"
#include "frame_commands.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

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
  if (Host()) Host()->status_word |= 2;
  StartContextTextSelect();
  return Consumed();
}

CommandResult ContentsTableCommand(const Command&) {
  ShowTartalomBox();
  return Consumed();
}

CommandResult FieldDialogCommand(const Command&) {
  const int field = Settings() ? Settings()->current_field : 0;
  SelectFieldDialog(MainWindow(), 1, 0, 0);
  ReloadWireTypesIfFieldChanged(field);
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

}  // namespace schemora
