// Elements created as the editors create them, and a symbol's drawing read from its element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "datora_fixture.h"
#include "shell/store_elements.h"

namespace datoratest {
namespace {

constexpr int kStoreElementsUnit = 20;

class StoreElementsTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    const short levels[] = {1, 4, 8, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kStoreElementsUnit, "C:\\ZarvoWin32\\Data\\Anyagok.Msf", levels), 0);
  }
  void TearDown() override {
    DataBaseUnitClose(kStoreElementsUnit);
    DatoraFixture::TearDown();
  }
};

TEST_F(StoreElementsTest, ElementsTakeTheFirstFreeNumberTheirSegmentsParentAndName) {
  ASSERT_GE(DataBaseNameWrite(kStoreElementsUnit, 1, 1, "Taken"), 0);
  const int group = datora::CreateMasterElement(kStoreElementsUnit, 1, 3, 0, "Kabelcsatorna");
  EXPECT_EQ(group, 2) << "the first free number";
  const std::string longName(45, 'n');
  const int article = datora::CreateMasterElement(kStoreElementsUnit, 2, 5, group, longName.c_str());
  EXPECT_EQ(article, 1);
  int segments = 0;
  DataBaseGetSegmens(kStoreElementsUnit, 2, article, &segments, nullptr, 0);
  EXPECT_EQ(segments, 5);
  int16_t parent = 0;
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kStoreElementsUnit, 2, article, 2, &parent, sizeof parent, &length), 0);
  EXPECT_EQ(length, 2);
  EXPECT_EQ(parent, group);
  char name[64] = {0};
  DataBaseNameRead(kStoreElementsUnit, 2, article, name, sizeof name);
  EXPECT_EQ(std::string(name), longName.substr(0, 40)) << "names are cut at 40 characters";
  DataBaseGetSegmens(kStoreElementsUnit, 1, group, &segments, nullptr, 0);
  EXPECT_EQ(segments, 3);
  ASSERT_GE(DataBaseSegmensRead(kStoreElementsUnit, 1, group, 2, &parent, sizeof parent, &length), 0);
  EXPECT_EQ(length, 0) << "no parent: segment 2 stays empty";

  for (int i = 0; i < 3; ++i) datora::CreateMasterElement(kStoreElementsUnit, 1, 1, 0, "More");
  EXPECT_LT(datora::CreateMasterElement(kStoreElementsUnit, 1, 1, 0, "Full"), 0) << "a full level gives the error";
}

TEST_F(StoreElementsTest, EachPresentCabinetViewIsReadIntoItsPage) {
  ASSERT_GE(DataBaseSetSegmens(kStoreElementsUnit, 1, 2, 22), 0);
  const std::string front(13 + 40, 'f'), side(13 + 7, 's'), absent(60, 'a');
  ASSERT_GE(DataBaseSegmensWrite(kStoreElementsUnit, 1, 2, 11, front.data(), static_cast<int>(front.size())), 0);
  ASSERT_GE(DataBaseSegmensWrite(kStoreElementsUnit, 1, 2, 13, side.data(), static_cast<int>(side.size())), 0);
  ASSERT_GE(DataBaseSegmensWrite(kStoreElementsUnit, 1, 2, 12, absent.data(), static_cast<int>(absent.size())), 0);
  std::vector<std::vector<char>> buffers(datora::kCabinetViews, std::vector<char>(1024, 'x'));
  std::vector<DrawingStoreDescriptor> pages(datora::kCabinetViews);
  datora::CabinetViewPage views[datora::kCabinetViews];
  for (int i = 0; i < datora::kCabinetViews; ++i) {
    memset(&pages[i], 0, sizeof pages[i]);
    pages[i].data = buffers[i].data();
    pages[i].bufferSize = 1024;
    views[i].page = &pages[i];
  }
  views[0].present = views[2].present = true;
  EXPECT_EQ(datora::ReadCabinetViews(kStoreElementsUnit, 1, 0, 1, views), 1);
  EXPECT_EQ(buffers[0][0], 'x') << "no element: nothing read";
  EXPECT_EQ(datora::ReadCabinetViews(kStoreElementsUnit, 1, 2, 1, views), 0);
  DrawingDataAdress(1);
  EXPECT_EQ(std::string(buffers[0].data(), front.size()), front);
  EXPECT_EQ(views[0].dataLength, 40);
  EXPECT_EQ(views[2].dataLength, 7);
  EXPECT_EQ(buffers[1][0], 'x') << "a view that is not there is not read";
  EXPECT_EQ(views[1].dataLength, 0);
}

}  // namespace
}  // namespace datoratest
