// The element tool window: which elements it opens for, its title and secondary list, its
// default widths, and what its closing leaves.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "elementtool/element_tool_window.h"
#include "elementtool/request_callback.h"
#include "element_tool_fixture.h"
#include "common/base/small_routines.h"
#include "libs/elementtool/element_tool_frame.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Each test opens the tool through the module's request callback, as the host would, and then
// works on the window whose handle the host record holds. The kind and value passed in, or the
// cell under the pointer for request 11, decide whether a window appears; its title and second
// list are read from the recorded string requests and from the shared tool state. Window, tool
// state and frame are shared between tests, so the frame is reset on both sides, and at the end
// only after the base fixture has destroyed a window that is still open.
class ElementToolWindow : public ElementToolFixture {
 public:
  void SetUp() override {
    ElementToolFixture::SetUp();
    elementtool::ResetElemToolFrame();
  }
  void TearDown() override {
    ElementToolFixture::TearDown();
    elementtool::ResetElemToolFrame();
  }
  HWND Tool() const { return host->element_tool_window; }
  const char* SecondSection() const {
    const int list = ElementTool().secondList;
    // A negative index means that there is no second list, and it must not reach the descriptor
    // lookup.
    return list < 0 ? "" : elementtool::ToolListDescriptor(list).section;
  }
  bool TitleAsked(int id) const {
    // The search covers the calls since the double was last reset, so a title asked for by an
    // earlier window would count as well.
    for (const auto& c : hubrix_double::CallsOf("VrSysString"))
      if (c.numbers[0] == id) return true;
    return false;
  }
  int Open(int request, int kind, int32_t value) {
    // The callback receives addresses: the kind as a single byte and the value as 32 bits. Both
    // are locals, valid only during the call.
    uint8_t k = static_cast<uint8_t>(kind);
    return ModuleRequestCallback(request, reinterpret_cast<intptr_t>(&k), reinterpret_cast<intptr_t>(&value), 0);
  }
};

TEST_F(ElementToolWindow, DrawingRecordsOpenByTheirGraphicType) {
  struct Case {
    const char* what;
    int kind, graphicType;
    bool opens;
    int title;
    const char* list;
  } cases[] = {
      {"a text record of 10010", kKindText, 10010, true, 338, "GeometriaTools"},
      {"a polyline of 800127", kKindPolyline, 800127, true, 339, "PointsTools"},
      {"a polyline of 800128", kKindPolyline, 800128, false, 0, ""},
      {"a plain ellipse record", kKindFilledEllipse, 10000, true, 337, "GeometriaTools"},
      {"a text of 20004", kKindText, 20004, true, 344, "GeometriaTools"},
      {"an arc of another type", kKindArc, 800000, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resetting for each case keeps the title of an earlier case from satisfying this one. The
    // host record has to be given to the double again afterwards.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    // The kind alone does not decide: a polyline opens with type 800127 and not with 800128, and
    // the two text types get different titles.
    host->drawing_settings->elementGraphicType = c.graphicType;
    EXPECT_EQ(Open(9, c.kind, 0), c.opens ? 1 : 0);
    EXPECT_EQ(Tool() != nullptr, c.opens);
    if (!c.opens) continue;
    EXPECT_TRUE(TitleAsked(c.title));
    EXPECT_STREQ(SecondSection(), c.list);
    DestroyWindow(Tool());
    EXPECT_EQ(Tool(), nullptr) << "the slot is cleared when the tool closes";
  }
}

TEST_F(ElementToolWindow, ThePointerOverAnEmptyPlaceCellOpensItsPointList) {
  GivePlaces(2);
  ShowSheetOnView();
  SetCursorPos(300, 200);
  // The cell is worked out from the real position of the main window, from screen to client to
  // drawing units to grid, because a fixed cell would depend on where the window stands.
  POINT at{300, 200};
  ScreenToClient(host->main_window, &at);
  double x = 0, y = 0;
  PointFromSreenToUser(&at, &x, &y);
  int c = 0, r = 0;
  PointToPageGridCell(x, y, &c, &r);
  // The margin of two cells keeps the area laid below, c - 2 to c + 2 and r - 2 to r + 2, within
  // columns 0 to 79 and rows 0 to 49.
  ASSERT_TRUE(c >= 2 && c <= 77 && r >= 2 && r <= 47) << x << "," << y;
  EXPECT_EQ(Open(11, 0, 0), 0) << "nothing under the pointer " << x << "," << y << " " << c << "," << r;
  PlaceArea(c - 2, r - 2, c + 2, r + 2, 1);
  EXPECT_EQ(Open(11, 0, 0), 1) << x << "," << y << " " << c << "," << r;
  EXPECT_EQ(ElementTool().kind, kKindPlaceAreaCell);
  EXPECT_STREQ(SecondSection(), "LogPointsTools");
  EXPECT_EQ(ElementTool().cell, PackCellPosition(c, r));
  const int before = DrawcoreDesignationPointCount();
  DestroyWindow(Tool());
  EXPECT_EQ(DrawcoreDesignationPointCount(), before) << "a tool of request 11 only redraws";
}

TEST_F(ElementToolWindow, TheDefaultWidthsComeBackAfterOtherWidthsWereStored) {
  // The stored widths must be in place before the tool opens, since the list is expected to come
  // up with them.
  root->WriteFile("ZarvoWin32/UserSettings/UserList.ini", "[AttributsTools]\r\nButton0=100\r\nButton1=150\r\n");
  ASSERT_EQ(Open(10, kKindPlaceMark, PackCellPosition(5, 5)), 1);
  HWND list = GetDlgItem(Tool(), elementtool::kMainListId);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 100);
  EXPECT_EQ(ListView_GetColumnWidth(list, 1), 150);
  SendMessageA(Tool(), WM_SYSCOMMAND, elementtool::kDefaultWidthsItem, 0);
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), 80);
  EXPECT_EQ(ListView_GetColumnWidth(list, 1), 174);
  // The file is read only after the window has closed, so the check covers what is stored once the
  // tool is gone.
  SendMessageA(Tool(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(Tool(), nullptr);
  const std::string ini = root->ReadFile("ZarvoWin32/UserSettings/UserList.ini");
  EXPECT_NE(ini.find("Button0=80"), std::string::npos) << ini;
}

TEST_F(ElementToolWindow, AToolOfRequestTenEmptiesTheDesignationWhenTheKindSlotHeldThree) {
  DesignationElemListaAdd(kKindPlaceMark, PackCellPosition(5, 5), 0);
  host->element_tool_kind = 3;
  ASSERT_EQ(Open(10, kKindPlaceMark, PackCellPosition(5, 5)), 1);
  // Opening uses up the 3 in the slot, yet the close further down still acts on it, so the tool
  // has to remember it from the time of opening.
  EXPECT_EQ(host->element_tool_kind, 0);
  SendMessageA(Tool(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Tool(), nullptr);
  EXPECT_EQ(GetDesignationElemNumber(), 0);

  DesignationElemListaAdd(kKindPlaceMark, PackCellPosition(5, 5), 0);
  // The same element and request as before, with the slot now at 0; that difference alone keeps
  // the entry in the list.
  ASSERT_EQ(Open(10, kKindPlaceMark, PackCellPosition(5, 5)), 1);
  SendMessageA(Tool(), WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(GetDesignationElemNumber(), 1) << "the kind slot held 0 this time";
}

TEST_F(ElementToolWindow, SampleRowsArePaintedWithTheirStyles) {
  ASSERT_EQ(Open(10, kKindConnectPoint, PackCellPosition(5, 5)), 1);
  ElementTool().samples[0].symbol_number = 11;
  ElementTool().samples[1].symbol_number = 22;
  HWND list = GetDlgItem(Tool(), elementtool::kMainListId);
  // Bit 0x1000000 selects sample 1 and bit 0x2000000 sample 0, which also wins when both are set.
  // With neither of them, the style in the drawing settings stays as it was.
  struct Case {
    ULONG_PTR flags;
    int symbol;
  } cases[] = {{0x1000000, 22}, {0x2000000, 11}, {0x3000000, 11}, {0x10000, 5}};
  for (const Case& c : cases) {
    // Painting leaves the chosen style in the drawing settings, so the starting value 5 is
    // restored for each case.
    host->drawing_settings->elementSymbolStyle.symbol_number = 5;
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = elementtool::kMainListId;
    item.itemID = 0;
    item.itemData = c.flags;
    item.hwndItem = list;
    item.hDC = GetDC(list);
    SendMessageA(Tool(), WM_DRAWITEM, elementtool::kMainListId, reinterpret_cast<LPARAM>(&item));
    ReleaseDC(list, item.hDC);
    EXPECT_EQ(host->drawing_settings->elementSymbolStyle.symbol_number, c.symbol) << std::hex << c.flags;
  }
}

TEST_F(ElementToolWindow, OpeningASecondToolClosesTheFirst) {
  ASSERT_EQ(Open(10, kKindPlaceMark, PackCellPosition(5, 5)), 1);
  HWND first = Tool();
  ASSERT_EQ(Open(10, kKindCableMark, PackCellPosition(6, 5)), 1);
  HWND second = Tool();
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindow(second));
  // The first window's destruction must not take away what the second one uses, neither the brush
  // nor the slot in the host record.
  EXPECT_NE(elementtool::ToolBrush(), nullptr) << "the first tool's close left the second's brush";
  DestroyWindow(second);
  EXPECT_EQ(Tool(), nullptr);
}

}  // namespace
}  // namespace schemoratest
