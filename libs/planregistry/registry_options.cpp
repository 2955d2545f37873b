// The plan registry's options and its file name.
#include "registry_options.h"

#include <string.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace planregistry {

RegistryOptions LoadRegistryOptions(const ProjectSettingsRecord& s) {
  RegistryOptions o;
  // A stored scope outside 0..2 falls back to the current field.
  o.scope = s.registry_field_scope >= 0 && s.registry_field_scope <= 2 ? s.registry_field_scope : 0;
  o.newPagePerField = s.registry_new_page_per_field ? 1 : 0;
  o.outputKind = s.registry_output_kind >= kRegistryText && s.registry_output_kind <= kRegistryHtml
                     ? s.registry_output_kind
                     : kRegistryText;
  // Copies at most 20 characters; fileName starts zeroed, so the terminator is already there.
  memcpy(o.fileName, s.registry_file_name, strnlen(s.registry_file_name, sizeof o.fileName - 1));
  o.inFieldFolder = s.registry_file_in_field_folder ? 1 : 0;
  // A stored 0 becomes 10 and 300 becomes 256.
  o.linesPerPage = s.registry_lines_per_page < 10 ? 10 : (s.registry_lines_per_page > 256 ? 256 : s.registry_lines_per_page);
  o.formFeed = s.registry_form_feed ? 1 : 0;
  o.flags = s.registry_flags;
  return o;
}

// Values go in as they are, without range checks; LoadRegistryOptions limits them when they are
// read back.
void StoreRegistryOptions(const RegistryOptions& o, ProjectSettingsRecord& s) {
  s.registry_field_scope = o.scope;
  s.registry_new_page_per_field = o.newPagePerField;
  s.registry_output_kind = o.outputKind;
  // Clearing first ends the name with a zero and leaves nothing of a longer older name behind it.
  memset(s.registry_file_name, 0, sizeof s.registry_file_name);
  memcpy(s.registry_file_name, o.fileName, strnlen(o.fileName, sizeof s.registry_file_name - 1));
  s.registry_file_in_field_folder = o.inFieldFolder;
  s.registry_lines_per_page = o.linesPerPage;
  s.registry_form_feed = o.formFeed;
  s.registry_flags = o.flags;
}

const char* RegistryExtension(int outputKind) {
  switch (outputKind) {
    case kRegistryDbase: return ".Dbf";
    case kRegistryHtml: return ".Html";
    // Any other value is treated as text.
    default: return ".Txt";
  }
}

std::string MakeRegistryFileName(const RegistryOptions& o) {
  const std::string name(o.fileName, strnlen(o.fileName, sizeof o.fileName));
  if (o.inFieldFolder) {
    char path[MAX_PATH] = {0};
    MakeFieldFilePath(name.c_str(), RegistryExtension(o.outputKind), path);
    return path;
  }
  const Ond* ond = common::Module().ond;
  // Without the system state there is no project folder to name, and the caller gets an empty
  // string.
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& sys = *ond->system_state;
  // No separator is put between folder and project, so projects_folder must bring its own:
  // "C:\Proj\", "Haz" and "Lista" as text give "C:\Proj\Haz.All\Lista.Txt".
  return std::string(sys.projects_folder, strnlen(sys.projects_folder, sizeof sys.projects_folder)) +
         std::string(sys.project_name, strnlen(sys.project_name, sizeof sys.project_name)) + ".All\\" + name +
         RegistryExtension(o.outputKind);
}

}  // namespace planregistry
