// The data folders of the data scopes.
#include "libs/listmakers/scope_folders.h"

#include <string.h>

#include "common/base/module_state.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace listmakers {
namespace {

// Reads at most width bytes, since a field that is filled completely has no terminator.
std::string ScopeFolderField(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

}  // namespace

// The parts are joined without adding separators, so the stored folders must end in a backslash
// themselves: "P\" and "House" give "P\House.All\". A scope without a case of its own gets the
// workspace's data folder.
std::string ScopeDataFolder(int scope) {
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  if (!system) return "ZarvoWin32\\Data\\";
  switch (scope) {
    case datascope::kScopeCentral: {
      const std::string own = ScopeFolderField(ond->single_line_centre_folder, sizeof ond->single_line_centre_folder);
      // Both conditions are needed; a project kind without a folder falls back to the general
      // centre folder.
      if (ond->single_line_project_kind >= 1 && !own.empty()) return own;
      return ScopeFolderField(system->centre_folder, sizeof system->centre_folder);
    }
    case datascope::kScopeProject:
      return ScopeFolderField(system->projects_folder, sizeof system->projects_folder) +
             ScopeFolderField(system->project_name, sizeof system->project_name) + ".All\\";
    case datascope::kScopeQualified: {
      // Reads the live selection, so the result changes as soon as another maker is picked in the
      // list.
      const ManufacturerRef& maker = DataListMakers().maker;
      const std::string name = ScopeFolderField(maker.name, sizeof maker.name);
      return ScopeFolderField(system->manufacturers_folder, sizeof system->manufacturers_folder) +
             (name.empty() ? std::string("Symbols") : name) + "\\";
    }
    default:
      return ScopeFolderField(system->data_folder, sizeof system->data_folder);
  }
}

}  // namespace listmakers
