// The mounting picture's layouts: the positions they give the structure's points and the picture
// width they store, plain and wired.
#include <string.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "devices/mounting_picture.h"

namespace {

using datora::MountingPart;
using datora::MountingWork;

struct PartShape {
  float left, bottom, right, top;
  std::vector<std::pair<float, float>> points;
  double minX, maxX;  // the picture's extents
  int16_t symbol = 1;
};

std::unique_ptr<DeviceConnectPointList> ListOf(size_t n) {
  auto list = std::make_unique<DeviceConnectPointList>();
  memset(list.get(), 0, sizeof *list);
  list->count = static_cast<int16_t>(n);
  return list;
}

MountingWork WorkOf(const std::vector<PartShape>& shapes) {
  MountingWork w;
  w.Resize(shapes.size());
  for (size_t j = 0; j < shapes.size(); ++j) {
    const PartShape& s = shapes[j];
    MountingPart& p = w.parts[j];
    p.symbol = s.symbol;
    p.left = s.left;
    p.bottom = s.bottom;
    p.right = s.right;
    p.top = s.top;
    p.pointCount = static_cast<int16_t>(s.points.size());
    for (size_t k = 0; k < s.points.size(); ++k) {
      p.points[k].x = s.points[k].first;
      p.points[k].y = s.points[k].second;
    }
    w.minX[j] = s.minX;
    w.maxX[j] = s.maxX;
  }
  return w;
}

std::vector<int> Positions(const DeviceConnectPointList& list, int item, int n) {
  std::vector<int> out;
  for (int k = 0; k < n; ++k) out.push_back(list.items[item].points[k].position);
  return out;
}

TEST(MountingPictureTest, TheWiredLayoutOfASingleThroughPartPutsBothPointsAtItsCentre) {
  auto list = ListOf(1);
  MountingWork w = WorkOf({{-2.5f, -10, 2.5f, 10, {{0, 10}, {0, -10}}, -2.5, 2.5}});
  EXPECT_EQ(datora::LayoutMountingRowWithWires(w, *list), 3);
  EXPECT_EQ(Positions(*list, 0, 2), (std::vector<int>{7, 7})) << "the centre of a part laid out 15 mm wide";
  EXPECT_EQ(list->second, 3);
  EXPECT_FALSE(w.wired);
  // A wider lone part keeps its width, so the cells cover its picture.
  auto wide = ListOf(1);
  MountingWork w2 = WorkOf({{-15, -10, 15, 10, {{0, 10}, {0, -10}}, -15, 15}});
  EXPECT_EQ(datora::LayoutMountingRowWithWires(w2, *wide), 6);
  EXPECT_EQ(Positions(*wide, 0, 2), (std::vector<int>{15, 15}));
}

TEST(MountingPictureTest, TheWiredLayoutSpacesPointsOnOneEdgeTenMillimetresApart) {
  auto list = ListOf(2);
  MountingWork w = WorkOf({{-5, -10, 5, 10, {{0, 10}, {0, -10}}, -5, 5},
                           {-15, -10, 15, 10, {{-15, 10}, {-5, 10}, {5, 10}, {15, 10}}, -15, 15}});
  const int cells = datora::LayoutMountingRowWithWires(w, *list);
  EXPECT_TRUE(w.wired) << "the second part has four points on its top edge";
  // The first part: 10 mm wide, its top and bottom point each the first of their edge.
  EXPECT_EQ(Positions(*list, 0, 2), (std::vector<int>{5, 5}));
  EXPECT_EQ(Positions(*list, 1, 4), (std::vector<int>{15, 25, 35, 45})) << "5, 15, 25, 35 after its start at 10";
  EXPECT_DOUBLE_EQ(w.shift[1], 10 + 15);
  EXPECT_GE(w.rightEdge[1] - 10, 40) << "at least 40 mm for four points";
  EXPECT_EQ(cells, 10);
  EXPECT_EQ(list->second, 10);
}

TEST(MountingPictureTest, ThePlainRowGivesEachPointItsFiveMillimetreStep) {
  auto list = ListOf(2);
  MountingWork w = WorkOf({{-10, -10, 10, 10, {{-5, 10}, {5, 10}}, -12, 10},
                           {-2.5f, -10, 2.5f, 10, {{0, 10}, {0, -10}, {0, 0}}, -2.5, 2.5}});
  const int cells = datora::LayoutMountingRow(w, *list);
  // The first frame's left edge moves out to the picture (-15); the part is 25 wide.
  EXPECT_FLOAT_EQ(w.parts[0].left, -15);
  EXPECT_EQ(Positions(*list, 0, 2), (std::vector<int>{5, 10}));
  EXPECT_EQ(Positions(*list, 1, 3), (std::vector<int>{30, 35, 40})) << "three points widen the 5 mm part to 15";
  EXPECT_DOUBLE_EQ(w.shift[1], 25 + 2.5);
  EXPECT_EQ(cells, 9) << "40 mm: 8 cells and one more";
  EXPECT_EQ(list->second, 11) << "the width stored is the cells + 2";
}

TEST(MountingPictureTest, ManyPartsGiveMoreThan72Cells) {
  auto list = ListOf(60);
  std::vector<PartShape> shapes(60, PartShape{-5, -10, 5, 10, {{0, 10}, {0, -10}}, -5, 5});
  MountingWork w = WorkOf(shapes);
  EXPECT_GT(datora::LayoutMountingRow(w, *list), datora::kMountingCellsMax);
  EXPECT_EQ(list->items[59].points[1].position, 59 * 10 + 10);
}

TEST(MountingPictureTest, AFrameFarFromItsPictureDoesNotHangTheLayout) {
  auto list = ListOf(1);
  MountingWork w = WorkOf({{1e30f, -10, -1e30f, 10, {}, -5, 5}});
  const int cells = datora::LayoutMountingRow(w, *list);
  EXPECT_GT(cells, 0);
  EXPECT_EQ(list->second, cells + 2) << "the width stays what the int16 field holds";
}

}  // namespace
