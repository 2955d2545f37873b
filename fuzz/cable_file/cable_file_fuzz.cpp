// Cable files: the input is a field's cable file "Kabelok.1", opened as a module opens one; every
// cable of its table is read with its cores, its end places put in order and its target texts
// built; then the table is written back (a file whose table was not read whole stays as it is), an
// old file rewritten as the circuit module and as the analysis module rewrite it.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "field_project.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

const char kRelative[] = "Projects/Proj.All/MEZO_1/Kabelok.1";
constexpr int kTableEntries = 510;

// The module state of a circuit module with project "Proj" and its field 1 current.
void Field() {
  static bool ready = [] {
    common::ModuleState& m = fuzz::FieldOneProject();
    m.host->main_window = nullptr;
    m.ond->field_store_writable = 1;
    m.settings->cable_type_check_state = 1;  // the default cable is checked: no master data needed
    return true;
  }();
  (void)ready;
}

}  // namespace

namespace {

// The input opened and saved again, with the circuit module's rewrite of an old file or with the
// analysis module's (optical flags refreshed, an unreadable record left out with position 0 and
// reported).
void OpenAndSave(const uint8_t* data, size_t size, bool analysis) {
  if (!fuzz::WriteFile(kRelative, data, size)) return;
  common::CableFile() = common::CableFileState();
  if (analysis) {
    common::CableFile().rewriteOptions.refreshOpticalFlags = true;
    common::CableFile().rewriteOptions.unreadableRecordMessage = 2090;
  }
  if (LoadPlaceCableTable(1) == 2) {
    char text[128];
    for (int i = 0; i < kTableEntries; ++i) {
      if (ReadCableRecord(i, 2) != 2) continue;
      WasCableRecordConverted();
      int startPlace = 0, startPosition = 0, endPlace = 0, endPosition = 0;
      GetCableEndPlaces(i, &startPlace, &startPosition, &endPlace, &endPosition);
      CollectCableStartTarget();
      CollectCableEndTarget();
      const CableRecord* record = &common::CableFile().record.record;
      BuildCableStartTargetText(record, 1, 1, startPlace, 0, endPlace, text);
      BuildCableEndTargetText(record, 1, 1, endPlace, 0, startPlace, text);
    }
    SavePlaceCableTable();
  }
  // Error boxes took their default answers; their log would grow with every input.
  standin::ui::ClearEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Field();
  OpenAndSave(data, size, false);
  OpenAndSave(data, size, true);
  return 0;
}

// Files as the module writes them: an empty table, and cables with cores in the current layout.
void WriteSeeds(fuzz::Seeds& seeds) {
  Field();
  fuzz::RemoveFile(kRelative);
  common::CableFile() = common::CableFileState();
  LoadPlaceCableTable(1);  // a missing file is created with an empty table
  seeds.push_back({"empty_table.kbl", fuzz::ReadFile(kRelative)});

  common::CableFileState& state = common::CableFile();
  for (int i = 0; i < 2; ++i) {
    CableTableEntry& entry = state.table.entries[i];
    entry.start_place = static_cast<int16_t>(1 + i);
    entry.end_place = 3;
    common::FillCableRecordFromDefaults();
    CableRecordBuffer& b = state.record;
    b.record.core_count = static_cast<uint8_t>(2 + i);
    strcpy(b.record.type_name, i ? "NYM" : "NYY");
    strcpy(b.record.start_target, "-X1");
    for (int c = 0; c < b.record.core_count; ++c) {
      snprintf(b.cores[c].name, sizeof b.cores[c].name, "%i", c + 1);
      strcpy(b.cores[c].start_target, "-X1:1");
      strcpy(b.cores[c].end_target, "-K1:A1");
      b.cores[c].start_mark = -3;
    }
    WriteCableRecord(i, 2);
  }
  SavePlaceCableTable();
  seeds.push_back({"two_cables.kbl", fuzz::ReadFile(kRelative)});
}
