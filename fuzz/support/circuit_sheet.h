// What the targets of the circuit sheet set up alike: the drive root, a field store made anew on
// the unit ("C:\Mezo.Dat"), an application record ("V10.0", field store writable) with the plan
// state (plan kind 2, page 1) and the project settings (field 1), Drawcore's host record, and the
// five planes as the grid library's current planes. Made once per process; a target sets what it
// needs besides on the records it is given.
#pragma once

#include <string.h>

#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "fuzz_support.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace fuzz {

struct CircuitSheetRecords {
  Ond* ond = nullptr;
  PlanStateRecord* plan = nullptr;
  ProjectSettingsRecord* settings = nullptr;
  ApplDllVezMu* host = nullptr;
};

inline CircuitSheetRecords& CircuitSheet(int unit) {
  static CircuitSheetRecords records = [unit] {
    MakeFolder("ZarvoWin32");  // the drive root is made before the store opens on it
    static std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
    static PlanStateRecord plan{};
    static ProjectSettingsRecord settings{};
    static std::vector<uint32_t> planes[5];
    const short levels[] = {256, 255, 255, 255, 1024, 0};
    DataBaseUnitNewOpen(unit, "C:\\Mezo.Dat", levels);
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    memcpy(ond->version, "V10.0", 6);
    ond->field_store_writable = 1;
    ond->project_settings = &settings;
    ond->plan_state = &plan;
    plan.plan_kind = 2;
    plan.current_page = 1;
    settings.current_field = 1;
    CircuitSheetRecords r;
    r.ond = ond;
    r.plan = &plan;
    r.settings = &settings;
    r.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    common::ModuleState& m = common::Module();
    m.host = r.host;
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    common::Stores().fieldUnit = unit;
    for (std::vector<uint32_t>& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
    return r;
  }();
  return records;
}

}  // namespace fuzz
