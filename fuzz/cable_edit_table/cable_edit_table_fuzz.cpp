// The cable edit table over a field's cable file: the input is "Kabelok.1" of a project whose two
// mounting places belong to field 1. The table is loaded as the cable edit dialog loads it (every
// cable with its cores, twice), compared, one cable renamed, compared again, the changed cables
// saved through the cable file's writer, and the table loaded again from what was written.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <windows.h>

#include "cables/cable_edit_table.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "cable_project.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

const char kRelative[] = "Projects/Proj.All/MEZO_1/Kabelok.1";

void Project() {
  static bool ready = [] {
    fuzzcables::Project& project = fuzzcables::CableProject();
    project.ond->field_store_writable = 1;
    project.settings->cable_type_check_state = 1;  // the default cable is checked: no master data needed
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Project();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  common::CableFile() = common::CableFileState();
  schemora::EditOptions() = schemora::CableEditOptions();
  if (schemora::LoadCableEditTable(nullptr) == 0) {
    schemora::CompareCableEdits(nullptr);
    schemora::CableEditTable& t = schemora::EditTable();
    for (int i = 0; i < t.count; ++i)
      if (t.Row(i).RowKind == schemora::kRowCable) {
        strcpy(t.Row(i).WorkImage.record.field_id, "FUZZ");
        break;
      }
    if (schemora::CompareCableEdits(nullptr)) schemora::SaveEditedCables(nullptr);
    schemora::LoadCableEditTable(nullptr);
    schemora::CompareCableEdits(nullptr);
  }
  schemora::FreeCableEditTable();
  standin::ui::ClearEvents();
  return 0;
}

// Files as the module writes them: one cable of four cores, two cables one of which runs the
// other way between the places.
void WriteSeeds(fuzz::Seeds& seeds) {
  Project();
  for (int cables = 1; cables <= 2; ++cables) {
    fuzz::RemoveFile(kRelative);
    common::CableFile() = common::CableFileState();
    LoadPlaceCableTable(1);
    common::CableFileState& state = common::CableFile();
    for (int i = 0; i < cables; ++i) {
      CableTableEntry& entry = state.table.entries[i * 3];
      entry.start_place = static_cast<int16_t>(1 + i);
      entry.end_place = static_cast<int16_t>(2 - i);
      entry.sequence = 1;
      common::FillCableRecordFromDefaults();
      CableRecordBuffer& b = state.record;
      b.record.core_count = 4;
      snprintf(b.record.field_id, sizeof b.record.field_id, "W-%03i", i + 1);
      for (int c = 0; c < 4; ++c) {
        snprintf(b.cores[c].name, sizeof b.cores[c].name, "%i", c + 1);
        b.cores[c].used = 1;
      }
      WriteCableRecord(i * 3, 2);
    }
    SavePlaceCableTable();
    seeds.push_back({cables == 1 ? "one_cable.kbl" : "two_cables.kbl", fuzz::ReadFile(kRelative)});
  }
}
