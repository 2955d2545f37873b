// The setting of the attribute-list tests: the module entered over the frame's facility with its
// device store, a circuit sheet's planes as the current ones, two mounting places, the central
// library's shared texts and the host's text table answering "T<n>" and "H<n>", and a report list
// whose rows (label, value, flag word) the tests read back.
#pragma once

#include <commctrl.h>
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "../devices/device_store_fixture.h"
#include "../own_sheet_planes.h"
#include "list_rows.h"
#include "numbered_texts.h"
#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/logical_page.h"
#include "libs/places/place_template_file.h"
#include "records/logical_grid.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {

class AttributeListFixture : public DeviceStoreFixture, protected OwnSheetPlanes {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    plan.current_page = 1;
    AttachPlanes();
    // Place "P1" of the current field 1 with strips "X1" and "X2"; place "Q2" of field 3.
    common::PlanDataState& p = common::PlanData();
    schemora::FillNewPlace(p.places[0], 1, 1, "Place one");
    schemora::FillNewPlace(p.places[1], 3, 2, "Place two");
    snprintf(p.places[0].designation, sizeof p.places[0].designation, "P1");
    snprintf(p.places[1].designation, sizeof p.places[1].designation, "Q2");
    p.placeCount = 2;
    BuildSzerhelyIndex();
    NumberedTexts::SetShared(100, 520);
    NumberedTexts::SetShared(1590, 1610);
    host->text_table = texts.HostTable();
    list = MakeTwoColumnList();
  }
  void TearDown() override {
    DestroyWindow(list);
    host->text_table = nullptr;
    DetachPlanes();
    DeviceStoreFixture::TearDown();
  }

  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }

  // The rows of the list as they stand, checked against the descriptor's count.
  std::vector<ListRow> Rows(const ListControlDesc& desc) const {
    std::vector<ListRow> rows = ReadListRows(list);
    EXPECT_EQ(desc.item_count, static_cast<int>(rows.size()));
    return rows;
  }

  NumberedTexts texts;
  HWND list = nullptr;
};

}  // namespace schemoratest
