// What the circuit module's cable file targets share: a project "Proj" in "C:\Projects\" with
// field 1 current and its folder, two mounting places of field 1, every field of the table counted as
// field 1, and the module state pointed at them.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "field_project.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace fuzzcables {

struct Project {
  Ond* ond;
  ProjectSettingsRecord* settings;
  MountingPlaceRecord* places;  // the two places of field 1 (room for three)
};

// Made once per process; the caller adds what its reader needs.
inline Project& CableProject() {
  static Project project = [] {
    static MountingPlaceRecord places[3] = {};
    common::ModuleState& m = fuzz::FieldOneProject();
    m.host->main_window = nullptr;
    m.ond->OperationRunFlag = 1;
    for (int p = 0; p < 2; ++p) {
      places[p].place_number = p + 1;
      places[p].field_number = 1;
    }
    common::PlanData().places = places;
    common::PlanData().placeCount = 2;
    for (int f = 0; f < 255; ++f) common::Stores().fieldTable.field_numbers[f] = 1;
    return Project{m.ond, m.settings, places};
  }();
  return project;
}

}  // namespace fuzzcables
