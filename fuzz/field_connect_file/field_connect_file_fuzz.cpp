// The field connect cables file "Kabelok.000" of field 1: the input is the file, loaded into the
// list as the cable search dialog loads it (with the places of the two mounting places of field 1
// resolved), the list's cable fields marked, then the list registered into a table, written
// through the module's writer and loaded again; and, as the element tool reads it, the cores of
// the cable its first index record names (and of cable 1 of the first fields) into the module's
// cable record.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <windows.h>

#include "cables/field_connect_file.h"
#include "elementtool/field_connect_cores.h"
#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "cable_project.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

const char kRelative[] = "Projects/Proj.All/MEZO_1/Kabelok.000";

void Project() {
  static bool ready = [] {
    fuzzcables::Project& project = fuzzcables::CableProject();
    for (int p = 0; p < 2; ++p)
      snprintf(project.places[p].designation, sizeof project.places[p].designation, "P%i", p + 1);
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace schemora;
  Project();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  // The element tool's reader: the keys and cable number of the first index record when there is
  // one, and a cable of the first fields whatever the file holds.
  if (size >= 55) {
    int16_t number = 0;
    memcpy(&number, data + 53, sizeof number);
    ReadFieldConnectCableCores(data[51], data[52], number);
  }
  ReadFieldConnectCableCores(0, 0, 1);
  common::Module().ond->OperationRunFlag = 1;
  FieldConnectFieldFilter() = 0;
  if (LoadFieldConnectCables(nullptr) == 0) {
    MarkListedCableFields(true);
    for (const FieldConnectCable& e : FieldConnectListState().entries) {
      if (e.Kind != kFieldConnectCableEntry) continue;
      for (int k = 0; k < kFieldConnectCores && k < e.CableData.CoreCount; ++k)
        RegisterFieldConnectCore(e.SourceField + 1, e.CableFieldIndex + 1, e.CableNumber, k + 1, e.Cores[k].Page,
                                 e.Cores[k].Column, e.Cores[k].Row);
    }
    SaveFieldConnectCables(nullptr);
    FreeFieldConnectTable();
    LoadFieldConnectCables(nullptr);
  }
  FreeFieldConnectList();
  standin::ui::ClearEvents();
  return 0;
}

// Files as the module writes them: no cable; two cables of one field and one of another with
// their cores, one of them at a mounting place of field 1.
void WriteSeeds(fuzz::Seeds& seeds) {
  using namespace schemora;
  Project();
  for (int round = 0; round < 2; ++round) {
    common::Module().ond->OperationRunFlag = 1;
    if (round == 1) {
      const int cables[3][3] = {{2, 1, 5}, {2, 3, 1}, {4, 1, 17}};
      for (const auto& c : cables) {
        for (int k = 1; k <= 3; ++k) RegisterFieldConnectCore(c[0], c[1], c[2], k, 2 + k, 10 * k, k);
        FieldConnectCable& cable = FieldConnectTableState().sourceFields[c[0] - 1]->cableFields[c[1] - 1]->cables[c[2] - 1];
        cable.CableData.CoreCount = 4;
        cable.CableData.StartEnd.PlaceField = 1;
        strcpy(cable.CableData.StartEnd.Place, "P1");
        snprintf(cable.CableData.Designation, 17, "-W%i", c[2]);
        for (int k = 0; k < 4; ++k) snprintf(cable.Cores[k].CoreName, 16, "%i", k + 1);
      }
    }
    SaveFieldConnectCables(nullptr);
    FreeFieldConnectTable();
    seeds.push_back({round == 0 ? "no_cable.000" : "three_cables.000", fuzz::ReadFile(kRelative)});
  }
}
