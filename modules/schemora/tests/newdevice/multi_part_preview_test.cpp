// The picture of the chosen parts in the multi-part placing box: the bounds when nothing is shown
// and for a small picture, the current part shown alone, the row with its frame and link line
// composed without touching the sheet or the device's parts, and a part's symbol data for a turn.
#include <string.h>

#include <vector>

#include <drawcore.h>

#include "../devices/device_store_fixture.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_work_state.h"
#include "newdevice/multi_part_group.h"
#include "newdevice/multi_part_preview.h"
#include "newdevice/multi_part_selection.h"
#include "newdevice/multi_part_settings.h"

namespace schemoratest {
namespace {

using namespace schemora;

class PlacingPreviewTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    StoreDevice(1, "M", "M1", 3);
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    for (int i = 0; i < 3; ++i) common::CurrentParts().parts[i].state = 0;
    keep = MultiPartSetup();
    MultiPartSettings& s = MultiPartSetup();
    s.placeMode = 1;
    s.raster = 2;
    s.set = 3;
    s.leftSide = s.rightSide = s.upSide = s.downSide = 1;
    s.leftLine = 2;
    s.rightLine = 3;
    s.layer = 0;
    s.layerName[0] = 0;
    ClearPartSelection();
    DeviceDialog().partIndex = -1;
  }
  void TearDown() override {
    FreePlacingPreview();
    ClearPartSelection();
    MultiPartSetup() = keep;
    DeviceStoreFixture::TearDown();
  }
  // The line records of a store (0 paste, 1 sheet) and all its records.
  static int Records(int store, bool linesOnly) {
    const int kept = DrawingDataAdress(store);
    int n = 0;
    rewind_record();
    for (int t = next_record(DC_WALK_ALL, 1); t != DC_REC_END; t = next_record(DC_WALK_ALL, 1))
      n += !linesOnly || t == DC_REC_LINE;
    DrawingDataAdress(kept);
    return n;
  }
  MultiPartSettings keep;
};

TEST_F(PlacingPreviewTest, NothingToShowGivesTheTenUnitBounds) {
  DrawPlacingPreview(0, 1);
  const PlacingPreviewResult& r = PlacingPreview();
  EXPECT_EQ(r.parts, 0);
  EXPECT_EQ(std::vector<double>(r.bounds, r.bounds + 4), (std::vector<double>{-10, -10, 10, 10}));
  EXPECT_EQ(GetSelectedPartCount(), 0);
}

TEST_F(PlacingPreviewTest, TheCurrentUnplacedPartIsShownAloneInAtLeastTheSmallestView) {
  DeviceDialog().partIndex = 1;
  DrawPlacingPreview(0, 1);
  const PlacingPreviewResult& r = PlacingPreview();
  EXPECT_EQ(r.parts, 1);
  EXPECT_EQ(GetSelectedPartCount(), 1);
  EXPECT_EQ(FindPartBySelectionOrder(1), 1) << "the current part becomes the chosen one";
  EXPECT_LE(r.bounds[0], -15);
  EXPECT_LE(r.bounds[1], -15);
  EXPECT_GE(r.bounds[2], 15);
  EXPECT_GE(r.bounds[3], 15);

  // A placed current part is not taken.
  ClearPartSelection();
  common::CurrentParts().parts[1].state = 2;
  DrawPlacingPreview(0, 1);
  EXPECT_EQ(PlacingPreview().parts, 0);
}

TEST_F(PlacingPreviewTest, TheRowIsComposedWithItsLinesAndTheSheetAndThePartsStayAsTheyWere) {
  for (int part : {0, 1, 2}) SelectPartsWithKeys(false, part > 0, part);
  DevicePartTable parts = common::CurrentParts();
  DrawingDataAdress(1);
  const int sheetRecords = Records(1, false);
  DrawPlacingPreview(0, 1);
  const PlacingPreviewResult& r = PlacingPreview();
  EXPECT_EQ(r.parts, 3);
  EXPECT_EQ(Records(1, false), sheetRecords) << "nothing is written on the sheet";
  EXPECT_EQ(memcmp(&parts, &common::CurrentParts(), sizeof parts), 0) << "the device's parts are drawn from copies";

  // The frame and the link line as the placed row would have them.
  const std::vector<GroupSlot> slots = CurrentGroupLayout(0, 0, 0);
  double frame[4];
  GroupFrameRectangle(0, slots, frame);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r.frame[i], frame[i]) << i;
  EXPECT_DOUBLE_EQ(r.linkLength, slots.back().x - slots.front().x + 2 + 3);
  EXPECT_GE(r.bounds[2] - r.bounds[0], frame[2]) << "the view holds the frame";

  // The picture is also the paste store's content: the parts and both lines.
  const int withLines = Records(0, true);
  MultiPartSetup().set = 0;
  DrawPlacingPreview(0, 1);
  EXPECT_EQ(Records(0, true), withLines - 2) << "frame and link line";
  EXPECT_EQ(Records(1, false), sheetRecords);

  // One by one the parts stand side by side without the lines.
  MultiPartSetup().placeMode = 0;
  MultiPartSetup().set = 3;
  DrawPlacingPreview(0, 1);
  EXPECT_EQ(Records(0, true), withLines - 2);
  EXPECT_DOUBLE_EQ(PlacingPreview().linkLength, 0);
}

TEST_F(PlacingPreviewTest, APartsSymbolDataFollowTheTurnAndTheDefaultLabel) {
  DevicePartRecord part = common::CurrentParts().parts[0];
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  const common::DeviceOptionSwitches kept = o;
  o.drawSign = true;  // the default designation switch, packed into option byte A
  strcpy(DeviceDialog().nameBlock.text, "label");
  StorePartSymbolData(part, 1);
  LoadSymbolFrame(common::kCircuitSymbolUnit, part.symbolNumber);
  const FrameCoordinates& f = common::FrameWorkRecord().frame;
  EXPECT_EQ(part.rotation, 1);
  EXPECT_EQ(part.rect[0], f.left[1]);
  EXPECT_EQ(part.rect[1], f.lower[1]);
  EXPECT_EQ(part.rect[2], f.right[1]);
  EXPECT_EQ(part.rect[3], f.upper[1]);
  EXPECT_EQ(part.terminalCount, common::FrameWorkRecord().connectPointCount);
  EXPECT_EQ(part.optionA & 1, 1);
  EXPECT_EQ(part.optionA, o.optionA);
  EXPECT_STREQ(part.textBlock.text, "label");
  o = kept;
}

}  // namespace
}  // namespace schemoratest
