// The setting of the grid and store tests: the module's records (the graphics stand-in's host
// record, an application record, settings and plan state), the five planes of a sheet, and the
// central library as its recording double.
#pragma once

#include <string.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <tabulon_testing.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "hubrix_double.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemoratest {

class GridFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_unique<testsupport::ScratchRoot>();
    hubrix_double::Reset();
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    hubrix_double::SetHostRecord(host);
    host->logical_page_state = -1;
    ondBytes.assign(sizeof(Ond), 0);
    ond = reinterpret_cast<Ond*>(ondBytes.data());
    memcpy(ond->version, "V10.0", 6);
    ond->record_size = sizeof(Ond);
    memset(&settings, 0, sizeof settings);
    memset(&plan, 0, sizeof plan);
    settings.current_field = 7;
    plan.plan_kind = 2;
    plan.current_page = 1;
    ond->project_settings = &settings;
    ond->plan_state = &plan;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    for (auto& p : planes) p.assign(schemora::kGridCells, 0);
    schemora::GridPlanes& g = schemora::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }

  void TearDown() override {
    schemora::Planes() = schemora::GridPlanes();
    common::Module() = common::ModuleState();
    tabulon::testing::Reset();
    root.reset();
  }

  uint32_t& Halo(int c, int r) { return planes[0][schemora::CellIndex(c, r)]; }
  uint32_t& Leir(int c, int r) { return planes[1][schemora::CellIndex(c, r)]; }
  uint32_t& Wire(int c, int r) { return planes[2][schemora::CellIndex(c, r)]; }
  uint32_t& Kieg(int c, int r) { return planes[3][schemora::CellIndex(c, r)]; }
  uint32_t& Term(int c, int r) { return planes[4][schemora::CellIndex(c, r)]; }

  // The plan's mounting places: count places, place n belonging to field n + 10.
  void GivePlaces(int count) {
    common::PlanDataState& s = common::PlanData();
    placeBlock.assign(static_cast<size_t>(count + 1), MountingPlaceRecord{});
    for (int i = 0; i < count; ++i) {
      placeBlock[static_cast<size_t>(i)].place_number = i + 1;
      placeBlock[static_cast<size_t>(i)].field_number = static_cast<uint8_t>(i + 11);
    }
    s.places = placeBlock.data();
    s.placeCount = count;
  }

  std::unique_ptr<testsupport::ScratchRoot> root;
  ApplDllVezMu* host = nullptr;
  std::vector<uint8_t> ondBytes;
  Ond* ond = nullptr;
  ProjectSettingsRecord settings;
  PlanStateRecord plan;
  std::vector<uint32_t> planes[5];
  std::vector<MountingPlaceRecord> placeBlock;
};

}  // namespace schemoratest
