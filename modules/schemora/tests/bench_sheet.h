// The setting of the circuit module's benchmarks: a test host record of the graphics stand-in,
// project settings and plan state as the module's records, and the five planes of an empty sheet
// as the grid library's current planes (given back when the sheet goes).
#pragma once

#include <vector>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemorabench {

struct BenchSheet {
  ProjectSettingsRecord settings{};
  PlanStateRecord plan{};
  std::vector<uint32_t> planes[5];
  ApplDllVezMu* host = nullptr;

  BenchSheet() {
    common::ModuleState& m = common::Module();
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.host = host;
    m.settings = &settings;
    m.planState = &plan;
    for (auto& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }
  ~BenchSheet() { sheet::Planes() = LogicalGridPlanes(); }
  BenchSheet(const BenchSheet&) = delete;
  BenchSheet& operator=(const BenchSheet&) = delete;

  uint32_t& Halo(int c, int r) { return planes[0][sheet::CellIndex(c, r)]; }
  uint32_t& Leir(int c, int r) { return planes[1][sheet::CellIndex(c, r)]; }
  uint32_t& Kieg(int c, int r) { return planes[3][sheet::CellIndex(c, r)]; }
};

}  // namespace schemorabench
