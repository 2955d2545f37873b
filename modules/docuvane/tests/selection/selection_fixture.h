// The setting of the page selection and batch walk tests: the documentation fixture's facility
// with field 1's store open as unit 1 and writable, its page counts set by the test, and the
// module's page selections cleared; the page selection library takes the module's services as the
// module's start gives them.
#pragma once

#include <string.h>

#include <initializer_list>
#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "docuvane_fixture.h"
#include "libs/pageselection/page_selections.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "selection/selection_binding.h"

namespace docuvanetest {

using pageselection::Selections;
using pageselection::SelectionOf;

constexpr char kField1Folder[] = "C:\\Projects\\Doc.All\\MEZO_1";
constexpr char kSelectedInf[] = "C:\\Projects\\Doc.All\\MEZO_1\\Selected.Inf";

class SelectionFixture : public DocuvaneFixture {
 protected:
  void SetUp() override {
    DocuvaneFixture::SetUp();
    MakeFacility();
    ASSERT_GE(DataBaseUnitOpen(1, "C:\\Projects\\Doc.All\\MEZO_1\\Mezo.Dat", 1), 0);
    common::Stores().fieldUnit = 1;
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    SetCounts(0, 3, 0, 0);
    pageselection::Selections() = pageselection::PageSelections();
    docuvane::BindPageSelectionEditors();
  }
  void TearDown() override {
    DataBaseUnitClose(1);
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    DocuvaneFixture::TearDown();
  }

  // The counts of kinds 1..4 (element 5) and of kind 6 (element 6).
  static void SetCounts(int16_t k1, int16_t k2, int16_t k3, int16_t k4, int16_t k6 = 0) {
    const int16_t counts[5] = {k1, k2, k3, k4, 0};
    ASSERT_EQ(DataBaseSegmensWrite(1, 0, 5, 2, counts, sizeof counts), 0);
    const int16_t single[5] = {k6, 0, 0, 0, 0};
    ASSERT_EQ(DataBaseSegmensWrite(1, 0, 6, 2, single, sizeof single), 0);
  }
  static pageoutput::PageSelectionRecord& Circuit() { return *SelectionOf(2, 0); }
  static void Select(std::initializer_list<int> pages) {
    for (int p : pages) pageoutput::SetPageSelected(p - 1, true, Circuit());
  }
  static bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
};

}  // namespace docuvanetest
