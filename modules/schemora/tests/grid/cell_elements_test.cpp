// Elements drawn from their origin cells: the segment a part's graphic is read from, the library
// symbol without a number, and the box-device frame with its notches.
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/sheet/cell_elements.h"
#include "sheet_fixture_drawing.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

constexpr int kUnit = 1;

class CellElements : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    const short levels[] = {256, 255, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kUnit, "C:\\Mezo.Dat", levels), 0);
    common::Stores().fieldUnit = kUnit;
    common::Stores().fieldOpen = true;
  }
  void TearDown() override {
    DataBaseUnitClose(kUnit);
    sheet::Loaded() = sheet::LoadedPage();
    DrawingFixture::TearDown();
  }
  // A stored graphic: one line from (0, 0) to (length, 0), as the paste store holds it.
  std::string Graphic(double length) {
    const int previous = DrawingDataAdress(0);
    grafik_layers_clear();
    const LineStyleData style = {0, 1, 1};
    const DrawPoint points[2] = {{0, 0}, {length, 0}};
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
    const char* data = GetPasteDataAdress();
    DrawStoreHeader header;
    memcpy(&header, data, sizeof header);
    std::string image(data, DC_STORE_PREFIX_BYTES + header.usedLength);
    grafik_layers_clear();
    DrawingDataAdress(previous);
    return image;
  }
};

TEST_F(CellElements, APartsGraphicComesFromItsSegmentOfTheDeviceElement) {
  const int device = 9;
  for (const auto& [segment, length] : {std::pair<int, double>{5, 1}, {253, 2}, {53, 3}})
    ASSERT_GE(common::WriteDeviceSegment(kUnit, device, segment, Graphic(length).data(),
                                         static_cast<int>(Graphic(length).size())),
              0);
  struct Case {
    bool box;
    int oldFormat;
    double length;
    const char* why;
  };
  const Case kCases[] = {
      {false, 0, 1, "part 2 of the device: segment 2 + 3"},
      {true, 0, 2, "box part 2: segment 2 + 251"},
      {true, 1, 3, "box part 2 while an older page is converted: segment 2 + 51"},
  };
  for (const Case& c : kCases) {
    drawcore::ClearDisplayList();
    sheet::Loaded().oldFormatPage = c.oldFormat;
    Element(20, 10, 2, device);
    if (c.box) Leir(20, 10) |= 1u << 22;
    DrawCellElement(3, 800, 20, 10);
    EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{100, 195, 100 + c.length, 195}})) << c.why;
  }
  // Turned with the element: rotation 1 is a quarter turn counter-clockwise (-90 degrees in the
  // host's clockwise angles), so the line from the point now runs up.
  drawcore::ClearDisplayList();
  sheet::Loaded().oldFormatPage = 0;
  Element(20, 10, 2, device, 1);
  DrawCellElement(3, 800, 20, 10);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0][2], 100, 1e-9);
  EXPECT_NEAR(lines[0][3], 196, 1e-9);
}

TEST_F(CellElements, ALibrarySymbolNumberedBelowOneReadsNothing) {
  EXPECT_EQ(ReadCellSymbolGraphic(0, 0, 0), 1);
  EXPECT_EQ(ReadCellSymbolGraphic(-3, 0, 0), 1);
}

TEST_F(CellElements, ABoxDeviceIsOneClosedFrameWithNotchesAtItsConnectionPoints) {
  // Columns 10..13, rows 8..10: three columns and two rows of the frame, the origin in row 10.
  auto box = [&](int originRow) {
    for (int c = 10; c <= 13; ++c)
      for (int r = originRow - 2; r <= originRow; ++r) {
        Halo(c, r) = 1u;
        const bool edge = c == 10 || c == 13 || r == originRow - 2 || r == originRow;
        Leir(c, r) = (1u << 22) | (edge ? 1u << 23 : 0u);
      }
    Halo(10, originRow) |= 1u << 17;
  };
  box(10);
  settings.box_frame_line_style = {0, 3, 2};
  DrawCellElement(3, 800, 10, 10);
  const double x = 50, y = 195;
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{x, y, x, y + 10, x + 15, y + 10, x + 15, y, x, y}}));

  // A connection point on the bottom row: a notch from x - 5 to x + 5 reaching 5 units in.
  drawcore::ClearDisplayList();
  Halo(12, 10) |= 1u << 16;
  DrawCellElement(3, 800, 10, 10);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], (std::vector<double>{55, y, 55, y + 5, 65, y + 5, 65, y}));

  // An origin in rows 0..2 draws no frame.
  for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
  drawcore::ClearDisplayList();
  box(2);
  DrawCellElement(3, 160, 10, 2);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace schemoratest
