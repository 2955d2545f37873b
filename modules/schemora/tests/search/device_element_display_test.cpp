// A device element shown on its page: the symbol part and box terminal point hits with their
// frames, markers and cursor, the checks of the indexes and positions, and the other symbols of
// the device marked too.
#include <string>
#include <vector>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_work_state.h"
#include "search/device_element_display.h"
#include "search_fixture.h"

namespace schemoratest {
namespace {

constexpr int kDevice = 7;

struct DeviceElementDisplayMarker {
  int kind, page, column, row;
  bool operator==(const DeviceElementDisplayMarker& o) const {
    return kind == o.kind && page == o.page && column == o.column && row == o.row;
  }
};

class DeviceElementDisplay : public SearchFixture {
 protected:
  void SetUp() override {
    SearchFixture::SetUp();
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceDialog().device = kDevice;
  }
  void TearDown() override {
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceDialog().device = kNoDevice;
    SearchFixture::TearDown();
  }
  // Symbol part `index` of a device over the cells, its origin at (oc, or), placed on page 3.
  void Part(int index, int device, int c1, int r1, int c2, int r2, int oc, int orow, bool record = true) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) {
        Halo(c, r) = 1u | (c == oc && r == orow ? 1u << 17 : 0);
        Leir(c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(index + 1) << 1);
      }
    if (!record) return;
    DevicePartRecord& p = common::CurrentParts().parts[index];
    p.state = 2;
    p.pageNumber = 3;
    p.column = static_cast<int16_t>(oc);
    p.row = static_cast<int16_t>(orow);
  }
  std::vector<DeviceElementDisplayMarker> Markers() {
    std::vector<DeviceElementDisplayMarker> out;
    CountHighlightMarkers();
    DeviceElementDisplayMarker m{};
    while (NextHighlightMarker(&m.kind, &m.page, &m.column, &m.row, nullptr)) out.push_back(m);
    return out;
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) out.push_back(c.texts[0]);
    return out;
  }
  POINT CursorOfCell(int c, int r) {
    double x = 0, y = 0;
    PageGridCellToPoint(c, r, &x, &y);
    POINT p{0, 0};
    PointFromUserToSreen(x, y, &p);
    ClientToScreen(mainWindow, &p);
    return p;
  }
};

TEST_F(DeviceElementDisplay, ASymbolPartIsFramedMarkedAndTheOtherSymbolsOfTheDeviceToo) {
  Part(0, kDevice, 19, 23, 21, 25, 20, 24);
  Part(1, kDevice, 40, 10, 40, 10, 40, 10, false);  // a second symbol of the device on the page
  Part(5, kDevice + 1, 50, 10, 50, 10, 50, 10, false);  // another device's
  EXPECT_EQ(ShowDeviceElementOnSheet(kShowSymbolPart, 0, 0, 1), 1);
  EXPECT_EQ(Markers(), (std::vector<DeviceElementDisplayMarker>{{1, 3, 19, 25}, {2, 3, 20, 24}, {1, 3, 40, 10}, {2, 3, 40, 10}}));
  CountHighlightMarkers();
  HighlightFrame first{}, second{};
  NextHighlightMarker(nullptr, nullptr, nullptr, nullptr, &first);
  NextHighlightMarker(nullptr, nullptr, nullptr, nullptr, nullptr);
  NextHighlightMarker(nullptr, nullptr, nullptr, nullptr, &second);
  EXPECT_EQ(first.style, 1);
  EXPECT_EQ(second.style, 0) << "the device's other symbols in the second style";
  POINT at{0, 0};
  GetCursorPos(&at);
  const POINT want = CursorOfCell(20, 24);
  EXPECT_EQ(at.x, want.x);
  EXPECT_EQ(at.y, want.y);
  // Without the mark-all flag only the part.
  ResetHighlightMarkerList();
  EXPECT_EQ(ShowDeviceElementOnSheet(kShowSymbolPart, 0, 0, 0), 1);
  EXPECT_EQ(Markers().size(), 2u);
}

TEST_F(DeviceElementDisplay, BadIndexesArePassedBackOrToldAndTheBottomRowIsShown) {
  Part(2, kDevice, 60, 49, 60, 49, 60, 49);  // on the bottom row, which placement allows
  EXPECT_EQ(ShowDeviceElementOnSheet(kShowSymbolPart, 0, 2, 0), 1);
  EXPECT_EQ(Markers().back(), (DeviceElementDisplayMarker{2, 3, 60, 49}));
  ResetHighlightMarkerList();
  struct Case { int kind, terminal, part, result; const char* error; const char* why; };
  const Case kCases[] = {
      {3, 0, 0, 3, nullptr, "another kind"},
      {kShowSymbolPart, 0, -1, -1, nullptr, "a negative part"},
      {kShowSymbolPart, 0, 4, 4, nullptr, "an unplaced part"},
      {kShowSymbolPart, 0, 248, 1, " Err= 817. (pikt.number)", "a part beyond the table"},
      {kShowBoxTerminal, -2, 0, -2, nullptr, "a negative terminal"},
      {kShowBoxTerminal, 509, 0, 1, " Err= 817. (box.number)", "the last terminal, but of no box part"},
      {kShowBoxTerminal, 510, 0, 1, " Err= 817. (box.part.mun)", "a terminal beyond the table"},
  };
  for (const Case& c : kCases) {
    hubrix_double::Reset();
    EXPECT_EQ(ShowDeviceElementOnSheet(c.kind, c.terminal, c.part, 0), c.result) << c.why;
    EXPECT_EQ(Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.why;
  }
  common::CurrentParts().parts[3].state = 2;
  common::CurrentParts().parts[3].pageNumber = 513;
  hubrix_double::Reset();
  ShowDeviceElementOnSheet(kShowSymbolPart, 0, 3, 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{" Err= 817. (pikt.poz)"});
  EXPECT_TRUE(Markers().empty());
  for (int device : {0, 4091}) {
    DeviceDialog().device = device;
    EXPECT_EQ(ShowDeviceElementOnSheet(kShowSymbolPart, 0, 2, 0), 0) << device;
  }
}

TEST_F(DeviceElementDisplay, ABoxTerminalIsFramedBesideItsBoxOnThePageOfTheBox) {
  // Box part 1 over columns 10..14 and rows 20..25, its origin at (10, 20), on the current page.
  for (int r = 20; r <= 25; ++r)
    for (int c = 10; c <= 14; ++c) {
      Halo(c, r) = 1u | (c == 10 && r == 20 ? 1u << 17 : 0);
      Leir(c, r) = (static_cast<uint32_t>(kDevice) << 9) | (1u << 1) | (1u << 22);
    }
  DeviceBoxTable& boxes = common::CurrentBoxes();
  boxes.boxes[0].state = 2;
  boxes.boxes[0].pageNumber = 3;
  boxes.boxes[0].column = 10;
  boxes.boxes[0].row = 20;
  boxes.boxes[0].width = 20;
  boxes.points[3].ownerBox = 1;
  boxes.points[3].side = 32000;  // the right side: the box's width
  boxes.points[3].position = 10;
  EXPECT_EQ(ShowDeviceElementOnSheet(kShowBoxTerminal, 3, 0, 0), 1);
  // The terminal's column is 10 + 20 / 5, its row 20 - 10 / 5.
  const std::vector<DeviceElementDisplayMarker> m = Markers();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (DeviceElementDisplayMarker{1, 3, 10, 25})) << "the box's frame";
  EXPECT_EQ(m[1], (DeviceElementDisplayMarker{1, 3, 13, 17})) << "the terminal's frame";
  EXPECT_EQ(m[2], (DeviceElementDisplayMarker{2, 3, 10, 20}));
  POINT at{0, 0};
  GetCursorPos(&at);
  EXPECT_EQ(at.x, CursorOfCell(14, 18).x);
  EXPECT_EQ(at.y, CursorOfCell(14, 18).y);

  // A box on another page: that page is made current first; its grid does not hold the box
  // here, so the extent search's answer comes back and nothing is framed.
  ResetHighlightMarkerList();
  boxes.boxes[0].pageNumber = 5;
  EXPECT_EQ(ShowDeviceElementOnSheet(kShowBoxTerminal, 3, 0, 0), 1);
  EXPECT_EQ(plan.current_page, 5);
  EXPECT_TRUE(Markers().empty());
}

}  // namespace
}  // namespace schemoratest
