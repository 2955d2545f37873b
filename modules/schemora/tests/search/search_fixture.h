// The setting of the search tests: the connection command fixture (module entered, field 1, a
// circuit page's planes) with mounting places of the tests' choosing and the analysis list files
// written into field 1's folder.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include <testsupport/analysis_lists.h>

#include "../connect_command_fixture.h"
#include "common/project/plan_data_segments.h"
#include "grid/highlight_markers.h"
#include "search/search_list_files.h"

namespace schemoratest {

using namespace schemora;

class SearchFixture : public ConnectCommandFixture {
 protected:
  void SetUp() override {
    ConnectCommandFixture::SetUp();
    // Markers an earlier case left (a potential's go-to frames its cell) are not this case's hits.
    ResetHighlightMarkerList();
    GivePlaces(3);
  }
  void TearDown() override {
    FreeSearchBuffers();
    SearchLists() = SearchListState();
    ResetHighlightMarkerList();
    common::PlanData().places = keptPlaces;
    common::PlanData().placeCount = keptCount;
    ConnectCommandFixture::TearDown();
  }
  // Places 1..n of field 1, "P1" .. "Pn", the first of panel kind 2.
  void GivePlaces(int n) {
    if (!placesGiven) {
      keptPlaces = common::PlanData().places;
      keptCount = common::PlanData().placeCount;
      placesGiven = true;
    }
    placeBlock.assign(n + 4, MountingPlaceRecord{});
    for (int i = 0; i < n; ++i) {
      placeBlock[i].place_number = i + 1;
      placeBlock[i].field_number = 1;
      snprintf(placeBlock[i].designation, sizeof placeBlock[i].designation, "P%i", i + 1);
    }
    placeBlock[0].panel_kind = 2;
    common::PlanData().places = placeBlock.data();
    common::PlanData().placeCount = n;
  }
  void WriteList(const char* name, const std::string& bytes) {
    const std::string path = FieldFolder(1) + "\\" + name;
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(f);
  }
  void RemoveList(const char* name) { DeleteFileA((FieldFolder(1) + "\\" + name).c_str()); }

  std::vector<MountingPlaceRecord> placeBlock;
  MountingPlaceRecord* keptPlaces = nullptr;
  int keptCount = 0;
  bool placesGiven = false;
};

}  // namespace schemoratest
