// The control calls of include/covira/testing.h.
#include <covira/testing.h>

#include <string.h>

#include <string>
#include <vector>

#include <hubrix/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/whole_file.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "libs/recordgroups/page_records.h"
#include "records/ond.h"
#include "records/system_state_block.h"

// Answers calls from the tests: a field's page-number offset, and the current page's records as a
// text file. The offset call goes by m.ond. If it is set, the module is running and the table in
// memory answers; if it is null, the project store is opened, read and closed for this call alone,
// with m.ond filled in meanwhile. Field 1 is entry 0 of the table.
WIN32_API int CoviraFieldPageOffset(int field) {
  if (field < 1 || field > 255) return -1;
  common::ModuleState& m = common::Module();
  common::ProjectStoreState& stores = common::Stores();
  if (m.ond) return stores.pageOffsets.first_page[field - 1];
  // Not running: the project named by the central library's application record, read as a start
  // reads it, and the library's state put back.
  m.ond = HubrixApplicationRecord();
  char path[MAX_PATH] = {0};
  const SystemStateBlock* state = m.ond ? m.ond->system_state : nullptr;
  const std::string project =
      state ? std::string(state->project_name, strnlen(state->project_name, sizeof state->project_name)) : std::string();
  if (!project.empty()) MakeProjectAllFilePath(project.c_str(), ".Let", path);
  int offset = -1;
  if (path[0] && DataBaseUnitOpen(stores.projectUnit, path, 0) >= 0) {
    stores.projectOpen = true;
    ReadFieldPageNumberOffsets(stores.projectUnit);
    offset = stores.pageOffsets.first_page[field - 1];
    DataBaseUnitClose(stores.projectUnit);
    stores.projectOpen = false;
  }
  m.ond = nullptr;
  return offset;
}

// A page without records gives 0, not -1, as long as the file is written; -1 stands for a failed
// write alone.
WIN32_API int CoviraPageRecords(const char* path) {
  const std::vector<recordgroups::PageRecord> records = recordgroups::ReadPageRecords();
  const std::string text = recordgroups::FormatPageRecords(records);
  return common::WriteFileWhole(path, text.data(), text.size()) ? static_cast<int>(records.size()) : -1;
}
