// The setting of the tests that work on the cells of a circuit sheet: the module fixture's records
// and windows, a circuit page current (plan kind 2, page 1, field 7) with nothing unsaved, and the
// five planes of a sheet as the grid library's current planes.
#pragma once

#include <vector>

#include <testsupport/module_fixture.h>
#include <testsupport/sheet_settings.h>

#include "common/project/plan_data_segments.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"

namespace testsupport {

class SheetFixture : public ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    host->logical_page_state = -1;
    settings.current_field = 7;
    plan.plan_kind = 2;
    plan.current_page = 1;
    for (auto& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }

  void TearDown() override {
    sheet::Planes() = LogicalGridPlanes();
    if (!placeBlock.empty()) {
      // The plan's places pointed into this fixture's block.
      common::PlanData().places = nullptr;
      common::PlanData().placeCount = 0;
    }
    ModuleFixture::TearDown();
  }

  uint32_t& Halo(int c, int r) { return planes[0][sheet::CellIndex(c, r)]; }
  uint32_t& Leir(int c, int r) { return planes[1][sheet::CellIndex(c, r)]; }
  uint32_t& Wire(int c, int r) { return planes[2][sheet::CellIndex(c, r)]; }
  uint32_t& Kieg(int c, int r) { return planes[3][sheet::CellIndex(c, r)]; }
  uint32_t& Term(int c, int r) { return planes[4][sheet::CellIndex(c, r)]; }

  // The plan's mounting places: count places, place n belonging to field n + 10.
  void GivePlaces(int count) { testsupport::GivePlaces(placeBlock, count); }

  std::vector<uint32_t> planes[5];
  std::vector<MountingPlaceRecord> placeBlock;
};

}  // namespace testsupport
