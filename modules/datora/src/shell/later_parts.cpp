// The main dialog's archive and refresh commands and the kind editors (see later_parts.h).
#include "shell/later_parts.h"

#include "common/masterdata/masterdata_files.h"
#include "libs/archives/data_archives.h"
#include "libs/datascope/data_scope.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/editor_steps.h"

namespace datora {

bool RunLaterCommand(HWND dialog, int id) {
  // The archives of the scope (libs/archives), the load only where the scope may be edited.
  if (id == 1113 || id == 1114) {
    archives::DataArchiveScope scope;
    scope.scope = Scope();
    scope.editable = datascope::Scope().current != 0;
    scope.packerIndex = &State().block.packer;
    scope.changed = &State().block.changed;
    scope.scopeFolder = FieldText(State().scopeFolder, sizeof State().scopeFolder);
    scope.archiveFormat = System() ? System()->archiver_choice : 0;
    scope.helpPath = dialogmodule::Shell().helpPath;
    archives::RunDataArchive(dialog, id == 1113 ? archives::kArchiveSaveTemplate : archives::kArchiveLoadTemplate,
                             id == 1113 ? "DataSaveMod" : "DataLoadMod", scope);
    return true;
  }
  // The data refresh (refresh/data_refresh).
  if (id == 1110) {
    RunDataRefresh(dialog);
    return true;
  }
  return false;
}

void RunKindEditor(HWND owner, int kind) {
  if (kind < 6 || kind > 10) return;
  if (kind == 9) {
    OpenMaterialEditor(owner);
    return;
  }
  if (kind == 6) {
    OpenDeviceEditor(owner);
    return;
  }
  if (kind == 7) {
    OpenCableEditor(owner);
    return;
  }
  if (kind == 8) {
    OpenTerminalEditor(owner);
    return;
  }
  if (kind == 10) EditBoxDesignationList(owner, common::MasterData().currentUnit);
}

}  // namespace datora
