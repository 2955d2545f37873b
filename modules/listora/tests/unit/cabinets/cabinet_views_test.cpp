// The cabinet list: the sample layout of the plate plan and the view that holds the plate, and the
// cells of the cabinet database: the front view and the further views of a cabinet, the plate view
// with its plan and margins, and the front view alone for a cabinet whose view record has another
// tag.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cabinet_stores.h"
#include "cabinets/cabinet_views.h"
#include "common/pages/page_manager.h"
#include "graphic_list_fixture.h"
#include "hubrix_double.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

TEST(CabinetPlatePlan, TheSampleLayoutAndThePlateView) {
  PlateCutOutLayout layout;
  listora::FillSamplePlateLayout(&layout, 0.5);
  ASSERT_EQ(layout.count, 3);
  struct Item { int id, number; double hole, outer; };
  const Item kItems[] = {{0, 11, 20, 33}, {1, 22, 15, 22}, {2, 33, 8, 11}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layout.items[i].id, kItems[i].id);
    EXPECT_EQ(layout.items[i].number, kItems[i].number);
    EXPECT_DOUBLE_EQ(layout.items[i].holeDiameter, kItems[i].hole);
    EXPECT_DOUBLE_EQ(layout.items[i].outerDiameter, kItems[i].outer);
  }
  EXPECT_TRUE(listora::IsPlateView(1, 3)) << "further view 1 is view number 3";
  EXPECT_FALSE(listora::IsPlateView(0, 3));
  EXPECT_FALSE(listora::IsPlateView(0, 1)) << "view number 1 is the front view: no plan";
  EXPECT_FALSE(listora::IsPlateView(0, 0));
}

class CabinetViews : public GraphicListFixture {
 protected:
  void SetUp() override {
    GraphicListFixture::SetUp();
    ASSERT_TRUE(MakeListCabinetStore(GetFirstFreeUnit(), "C:\\ZarvoWin32\\Data\\"));
    listora::State().szekrenyCells.nameLength = 20;
  }
};

TEST_F(CabinetViews, EveryViewIsACellAndThePlateViewShowsItsPlan) {
  listora::State().szekrenyCells.picture.scale = 0.5;
  hubrix_double::Reset();
  MakeCabinetList();
  ASSERT_GE(common::Pages().pageCount, 1);
  const std::vector<hubrix_double::Call> plans = hubrix_double::CallsOf("LemezKivagasGraphfic");
  ASSERT_EQ(plans.size(), 1u) << "one plate view";
  EXPECT_EQ(plans[0].numbers[2], 0) << "no beep";
  EXPECT_EQ(plans[0].numbers[3], 2000) << "the values printed at 1 / s";
  const ListPageRecords r = AllPageRecords();
  std::vector<std::string> views;
  for (const std::string& t : r.texts)
    if (t.rfind("N\xe9zet: [", 0) == 0) views.push_back(t);
  EXPECT_EQ(views, (std::vector<std::string>{"N\xe9zet: [1./3.]:", "N\xe9zet: [2./3.]:", "N\xe9zet: [3./3.]:",
                                             "N\xe9zet: [1./1.]:"}))
      << "three cells for A, the front view alone for B";
  for (const char* text : {"[El\xf5l n\xe9zet]", "[Oldal]", "[Szerelolap]", "Lemez kiv\xe1g\xe1sterv:", "Bal oldal:",
                           "El\xf5l:", "Allo szekrenyek"})
    EXPECT_TRUE(r.Has(text)) << text;
  int tens = 0, twenties = 0;
  for (const std::string& t : r.texts) {
    tens += t == "10.0 [mm]";
    twenties += t == "20.0 [mm]";
  }
  EXPECT_EQ(tens, 2);
  EXPECT_EQ(twenties, 2);
}

}  // namespace
}  // namespace listoratest
