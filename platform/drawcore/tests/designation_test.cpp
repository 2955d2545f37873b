// The designation as the host keeps it (elements, handle points, reference point) and the element
// tool's list fillers.
#include <commctrl.h>

#include "fixture.h"

namespace dctest {
namespace {

TEST_F(DrawcoreTest, HandlesAndTheReferenceGoWithTheElementList) {
  // Two handles and a reference are stored along with the element, so the single reset further
  // down has something to clear in each of the three stores.
  DesignationElemListaAdd(104, 0x0A14, 0);
  DesignationPointListaAdd(100, 145, 0);
  DesignationPointListaAdd(105, 145, 10);
  SetDesignationReference(100, 145, -1);
  ASSERT_EQ(DrawcoreDesignationPointCount(), 2);
  double x = 0, y = 0;
  int index = -1, flag = 0;
  // Handle positions count from 0: with two handles, 1 is the last and 2 is refused with a return
  // of 0. The third value stored, 10, comes back as the index.
  ASSERT_EQ(DrawcoreDesignationPoint(1, &x, &y, &index), 1);
  EXPECT_EQ(x, 105.0);
  EXPECT_EQ(index, 10);
  EXPECT_EQ(DrawcoreDesignationPoint(2, &x, &y, &index), 0);
  ASSERT_EQ(DrawcoreDesignationReference(&x, &y, &flag), 1);
  EXPECT_EQ(flag, -1);
  int kind = 0, value = 0;
  ASSERT_EQ(DrawcoreDesignationElement(0, &kind, &value), 1);
  EXPECT_EQ(kind, 104);
  EXPECT_EQ(value, 0x0A14);

  // Only the element list is reset here. The handles and the reference must disappear through this
  // one call, since a handle left behind would belong to an element that is no longer designated.
  DesignationElemListaReset();
  EXPECT_EQ(DrawcoreDesignationPointCount(), 0);
  EXPECT_EQ(DrawcoreDesignationReference(&x, &y, &flag), 0);
  EXPECT_EQ(DrawcoreDesignationElement(0, &kind, &value), 0);
}

TEST_F(DrawcoreTest, HandlePointsAreDrawnAsCrossesAndTheWindowRedrawsAreCounted) {
  ScreenON();
  drawcore::ClearDisplayList();
  DrawDesignationPoint(10, 20, 0, 0);
  DrawDesignationPoint(15, 20, 1, 0);
  const auto& items = drawcore::DisplayList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].op, drawcore::DisplayOp::Cross);
  EXPECT_GT(items[0].height, items[1].height) << "the first handle is drawn larger";
  // The counter is compared with its value just before the call, so the check doesn't depend on
  // how many redraws came earlier.
  const int before = DrawcoreDesignationWindowRedraws();
  DesignationWindowRedraw();
  EXPECT_EQ(DrawcoreDesignationWindowRedraws(), before + 1);
  DesignationMenu(nullptr, 66);
  EXPECT_EQ(DrawcoreDesignationMenuMode(), 66);
}

TEST_F(DrawcoreTest, TheListFillersWriteTheCurrentRecordsGeometry) {
  // A real list view is needed because the fillers are checked through its messages; it has no
  // parent and is never shown.
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  column.cx = 40;
  for (int i = 0; i < 3; ++i) SendMessageA(list, LVM_INSERTCOLUMNA, i, (LPARAM)&column);
  settings().elementPointCount = 3;
  settings().elementPoints[0] = DrawPoint{1, 2};
  settings().elementPoints[1] = DrawPoint{3.5, 4};
  settings().elementPoints[2] = DrawPoint{5, 6};
  EXPECT_EQ(SetLinePointsListItems(list), 3);
  EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 3);
  char text[32] = {};
  LVITEMA item{};
  item.iSubItem = 1;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  // The row travels in wParam and the column in iSubItem, so this reads row 1, column 1: the x of
  // elementPoints[1], 3.5, written with two decimals.
  SendMessageA(list, LVM_GETITEMTEXTA, 1, (LPARAM)&item);
  EXPECT_STREQ(text, "3.50");
  settings().elementPointCount = 100000;  // a damaged count is cut to the buffer
  EXPECT_EQ(SetLinePointsListItems(list), DC_MAX_LINE_POINTS);
  // The list still holds DC_MAX_LINE_POINTS rows from the previous filler, so a count of exactly 5
  // can't come from appending.
  EXPECT_EQ(SetEllipseGeometriaListItems(list), 5);
  EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 5) << "the list is emptied first";
  DestroyWindow(list);
}

}  // namespace
}  // namespace dctest
