// The setting of the search tests: a sheet of the fixture's planes, the field store of field 7
// open as the field unit (level 1 the places' elements), places of field 7 with the given serial
// numbers, the report open and a run that may go on.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <testsupport/sheet_fixture.h>

#include "../potentials/analysis_report.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {

class SearchFixture : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    MakeProject(nullptr, 0);
    const std::string folder = FieldFolder(7);
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(common::Stores().fieldUnit, (folder + "\\Mezo.Dat").c_str(), levels), 0);
    DataBaseNameWrite(common::Stores().fieldUnit, 0, 1, "FieldData for Brinvexo STROVAN V100L");
    common::Stores().fieldOpen = true;
    strcpy(common::Stores().fieldTable.field_ids[6], "ME007");
    ond->OperationRunFlag = 1;
    ond->field_store_writable = 1;
    analyra::ResetSearchTables();
    analyra::OpenTestReport(settings);
  }
  void TearDown() override {
    CloseErrorReport();
    DataBaseUnitClose(common::Stores().fieldUnit);
    common::Stores().fieldOpen = false;
    SheetFixture::TearDown();
  }
  // Places of field 7 with these serial numbers, place i owning element i + 1 (created), planned.
  void Places(const std::vector<int>& serials) {
    GivePlaces(static_cast<int>(serials.size()));
    for (size_t i = 0; i < serials.size(); ++i) {
      MountingPlaceRecord& p = placeBlock[i];
      p.place_number = serials[i];
      p.field_number = 7;
      p.planned_flag = 1;
      p.list_element = static_cast<int>(i) + 1;
      snprintf(p.designation, sizeof p.designation, "P%i", static_cast<int>(i) + 1);
      for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(p.panel_names[k], sizeof p.panel_names[k], "./x");
      DataBaseSetSegmens(common::Stores().fieldUnit, 1, p.list_element, 16);
    }
  }
  MountingPlaceRecord& Place(int p) { return placeBlock[static_cast<size_t>(p - 1)]; }
  std::string PanelName(int p, int j) { return Place(p).panel_names[j - 1]; }
  std::vector<int> Serials() {
    std::vector<int> out;
    for (int i = 0; i < common::PlanData().placeCount; ++i) out.push_back(placeBlock[static_cast<size_t>(i)].place_number);
    return out;
  }
  std::vector<std::string> Report() { return analyra::CloseTestReport(*root); }
  bool ElementExists(int element) { return DataBaseCheck(common::Stores().fieldUnit, 1, element) == 0; }
};

}  // namespace analyratest
