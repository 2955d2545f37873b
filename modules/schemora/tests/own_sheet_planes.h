// A circuit page's five planes owned by a test and made the grid library's current planes, with
// the cell accessors the fixtures write the sheet through; the planes there before come back.
#pragma once

#include <stdint.h>

#include <vector>

#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"

namespace schemoratest {

struct OwnSheetPlanes {
  void AttachPlanes() {
    for (auto& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    kept = g;
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }
  void DetachPlanes() { sheet::Planes() = kept; }

  uint32_t& Halo(int c, int r) { return planes[0][sheet::CellIndex(c, r)]; }
  uint32_t& Leir(int c, int r) { return planes[1][sheet::CellIndex(c, r)]; }
  uint32_t& Wire(int c, int r) { return planes[2][sheet::CellIndex(c, r)]; }
  uint32_t& Kieg(int c, int r) { return planes[3][sheet::CellIndex(c, r)]; }
  uint32_t& Term(int c, int r) { return planes[4][sheet::CellIndex(c, r)]; }

  std::vector<uint32_t> planes[5];
  LogicalGridPlanes kept{};
};

}  // namespace schemoratest
