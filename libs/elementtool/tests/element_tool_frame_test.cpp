// The element tool's frame: the window in the host record's slot (an older tool closed first),
// the built-in widths kept aside once, the background brush and the close keys.
#include <vector>

#include <gtest/gtest.h>

#include "libs/elementtool/element_tool_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "tool_window_fixture.h"

namespace {

using namespace elementtool;

// Counts destroyed tool windows for the dialog procedure below, which has no object to keep the
// count in. The tests open real dialogs through the frame and compare the returned handles with
// the host's slot. They also check the list descriptors, the saved copy of their widths, the brush
// and the close keys. The fixture resets the frame around each test, so changed descriptors and
// slots do not pass on.
int g_destroyed = 0;

INT_PTR CALLBACK CountingProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_DESTROY) ++g_destroyed;
  // TRUE for WM_INITDIALOG lets the dialog manager set the focus; FALSE leaves each other message
  // to its default handling.
  return message == WM_INITDIALOG;
}

class ElementToolFrame : public elementtooltest::ToolWindowFixture {
 protected:
  void SetUp() override {
    elementtooltest::ToolWindowFixture::SetUp();
    // The count is global to the program, so it would otherwise include windows of an earlier
    // test.
    g_destroyed = 0;
  }
};

TEST_F(ElementToolFrame, ASecondToolClosesTheFirstAndAnOldWindowLeavesTheSlot) {
  HWND first = CreateElemToolWindow(CountingProc, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(host->element_tool_window, first);
  // Opening the second tool must destroy the first, hence one WM_DESTROY and a dead first handle.
  HWND second = CreateElemToolWindow(CountingProc, 0);
  EXPECT_EQ(g_destroyed, 1);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(ElemToolWindow(), second);
  ClearElemToolWindowSlot(first);
  EXPECT_EQ(ElemToolWindow(), second) << "another window's close leaves the slot";
  ClearElemToolWindowSlot(second);
  EXPECT_EQ(ElemToolWindow(), nullptr);
  // The slot is already empty, so the fixture's TearDown would not find this window; the test
  // destroys it itself.
  DestroyWindow(second);
}

TEST_F(ElementToolFrame, TheBuiltInWidthsAreKeptAsideOnce) {
  struct Case {
    int list;
    const char* section;
    int columns;
    int firstTitle;
    std::vector<int> widths;
  } cases[] = {
      {kAttributsTools, "AttributsTools", 2, 14001, {80, 174}},
      {kPointsTools, "PointsTools", 7, 14011, {22, 44, 44, 50, 38, 38, 40}},
      {kGeometriaTools, "GeometriaTools", 2, 14021, {94, 160}},
      {kLogGeometriaTools, "LogGeometriaTools", 3, 14021, {94, 100, 60}},
      {kLogPointsTools, "LogPointsTools", 5, 14031, {38, 47, 47, 61, 61}},
      {kAttributsToolsT, "AttributsToolsT", 2, 14001, {80, 174}},
      {kGeometriaToolsT, "GeometriaToolsT", 2, 14021, {94, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const ListControlDesc& d = ToolListDescriptor(c.list);
    EXPECT_STREQ(d.section, c.section);
    EXPECT_EQ(d.column_count, c.columns);
    EXPECT_EQ(d.first_title_id, c.firstTitle);
    // The loop runs over the expected widths, so the column count is checked separately above.
    for (size_t i = 0; i < c.widths.size(); ++i) EXPECT_EQ(d.saved_widths[i], c.widths[i]);
  }
  EXPECT_EQ(ToolListDescriptor(kLogGeometriaTools).alignments[2], 1);
  EXPECT_EQ(ToolListDescriptor(kAttributsTools).control_id, kMainListId);
  EXPECT_EQ(ToolListDescriptor(kLogPointsTools).control_id, kSecondListId);
  SaveBuiltInWidthsOnce();
  // The first save has kept 80. If the second call saved again, it would take over this 120 and
  // the built-in width would be lost.
  ToolListDescriptor(kAttributsTools).saved_widths[0] = 120;  // what the stored widths bring
  SaveBuiltInWidthsOnce();
  EXPECT_EQ(BuiltInWidths(kAttributsTools)[0], 80);
}

TEST_F(ElementToolFrame, TheBackgroundIsTheHostsListColourAndTheCloseKeys) {
  host->list_background_colour = RGB(10, 20, 30);
  EXPECT_EQ(ToolBackgroundColour(), RGB(10, 20, 30));
  // Only creation and the null handle after deletion are checked; the colour is compared through
  // ToolBackgroundColour.
  EXPECT_NE(CreateToolBrush(), nullptr);
  DeleteToolBrush();
  EXPECT_EQ(ToolBrush(), nullptr);
  for (WPARAM key : {VK_ESCAPE, VK_F1, VK_F2, VK_END}) EXPECT_TRUE(IsCloseKey(key));
  EXPECT_FALSE(IsCloseKey(VK_RETURN));
}

}  // namespace
