// A field of full pages for the panel change's benchmark and kill test: the sheet planes hooked
// to the test's own buffers, one paneled place "P1" whose panel 1 is named "A", and every cell of
// every page in that panel. The fixture that opens the field store is the caller's.
#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "places/panel_change.h"
#include "places/panel_change_dialog.h"
#include "libs/places/place_template_file.h"

namespace schemoratest {

struct PanelPages {
  static constexpr int kCells = 80 * 50;

  void Open(int count) {
    for (auto& p : planes) p.assign(kCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    kept = g;
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
    common::PlanDataState& p = common::PlanData();
    schemora::FillNewPlace(p.places[0], 1, 1, "Nincs elnevezve...");
    strcpy(p.places[0].designation, "P1");
    p.places[0].list_element = 100;
    p.places[0].panel_kind = 2;
    strcpy(p.places[0].panel_names[0], "A");
    p.placeCount = 1;
    BuildSzerhelyIndex();
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = count;
    pages = count;
    AllIn(1);
  }
  void Close() {
    common::Pages().pageCount = keptPages;
    sheet::Planes() = kept;
  }
  // Every cell of every page in the panel, each page saved.
  void AllIn(int panel) {
    for (int page = 1; page <= pages; ++page) {
      for (uint32_t& h : planes[0]) h = (1u << 2) | (static_cast<uint32_t>(panel) << 10);
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
  }
  // The panel the place table names: 1 while panel 1 is "A", else 3.
  static int NamedPanel() { return common::PlanData().places[0].panel_names[0][0] == '.' ? 3 : 1; }
  // The named panel planned to move onto the other one.
  static void PlanMove() {
    const int from = NamedPanel(), to = from == 1 ? 3 : 1;
    std::vector<schemora::PanelChangeRow>& rows = schemora::PanelChangeRows();
    rows = schemora::BuildPanelChangeRows(common::PlanData().places, common::PlanData().placeCount);
    rows[0].target[from - 1] = static_cast<uint8_t>(to);
  }

  std::vector<uint32_t> planes[5];
  LogicalGridPlanes kept{};
  int keptPages = 0, pages = 0;
};

}  // namespace schemoratest
