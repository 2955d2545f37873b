// The label plate drawn as host records and painted into the plate dialog's preview: the view
// around the plate, the plate, the frame bands, the lines about the centre, small sizes, and the
// host state the preview gives back.
#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "device_store_fixture.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_drawing.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Each test starts from a 100 x 20 plate with one free text and neither frame nor second line, and
// adds what it needs. Draw puts the records into paste store 0, PasteTypes reads them back from
// there, and Painted looks at what reached the display list. Drawing store 1 holds the sheet and
// is the one selected between these steps.
class LabelPlateDrawing : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    memset(&plate, 0, sizeof plate);
    plate.plateFlags = 1;
    plate.options = kLabelFreeText;
    strcpy(plate.freeText, "PLATE");
    plate.width = 100;
    plate.height = 20;
    plate.textHeight1 = 13;
    plate.charWidth1 = 2;
    plate.plateColour = RGB(1, 2, 3);
    plate.frameColour = RGB(4, 5, 6);
    plate.textColour1 = RGB(7, 8, 9);
    plate.textColour2 = RGB(10, 11, 12);
    settings = host->drawing_settings;
  }
  // The records of the paste store by type.
  static std::vector<int> PasteTypes() {
    // DrawingDataAdress selects a store and returns the one selected before, so the walk can put
    // the caller's store back. next_record moves on from the last position, hence the rewind
    // first.
    const int kept = DrawingDataAdress(0);
    std::vector<int> types;
    rewind_record();
    for (int t = next_record(DC_WALK_ALL, 1); t != DC_REC_END; t = next_record(DC_WALK_ALL, 1))
      if (t != DC_REC_LAYER_ORDER) types.push_back(t);
    DrawingDataAdress(kept);
    return types;
  }
  static void Draw(const LabelPlateRecord& r) {
    // Store 0 has to be selected before the layers are cleared, otherwise the sheet would be
    // emptied. The clearing also lets a second Draw in one test start without the first one's
    // records.
    DrawingDataAdress(0);
    grafik_layers_clear();
    DrawLabelPlate(r);
    DrawingDataAdress(1);
  }
  static std::vector<drawcore::DisplayItem> Painted(drawcore::DisplayOp op) {
    std::vector<drawcore::DisplayItem> out;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == op && d.control == 1673) out.push_back(d);
    return out;
  }
  LabelPlateRecord plate;
  DrawingSettingsBlock* settings = nullptr;
};

TEST_F(LabelPlateDrawing, ThePlateItsFrameAndOneLineAreCentredInAViewWithATenthAround) {
  plate.options |= kLabelFrame;
  plate.frameDistance = 2;
  plate.frameWidth = 1.5;
  Draw(plate);
  // Half the width is 50 and a tenth more gives 55; half the height is 10 and gives 11. The centre
  // of the plate is the origin, so both ends differ only in sign.
  EXPECT_DOUBLE_EQ(settings->viewWindowMin.x, -55);
  EXPECT_DOUBLE_EQ(settings->viewWindowMax.x, 55);
  EXPECT_DOUBLE_EQ(settings->viewWindowMin.y, -11);
  EXPECT_DOUBLE_EQ(settings->viewWindowMax.y, 11);
  const std::vector<int> plateAndFrame = {DC_REC_LINE, DC_REC_FILLED, DC_REC_LINE, DC_REC_FILLED, DC_REC_LINE,
                                          DC_REC_FILLED, DC_REC_LINE, DC_REC_FILLED, DC_REC_LINE, DC_REC_FILLED,
                                          DC_REC_TEXT};
  EXPECT_EQ(PasteTypes(), plateAndFrame) << "the plate, four bands as outline and fill, the line";
  EXPECT_EQ(settings->colourTable[31], static_cast<int32_t>(RGB(1, 2, 3)));
  EXPECT_EQ(settings->colourTable[30], static_cast<int32_t>(RGB(4, 5, 6)));

  // The bands lie 2 to 3.5 mm inside every edge.
  drawcore::ClearDisplayList();
  // The records lie in store 0, so it stays selected for the redraw and the sheet store follows at
  // once.
  DrawingDataAdress(0);
  PasteRedraw(1, 0, 252);
  DrawingDataAdress(1);
  double left = 1e9, right = -1e9;
  // Points at -50 are the plate's own edge and are left out, as is the right half. What remains
  // runs from -50 + 2 = -48 to -50 + 2 + 1.5 = -46.5.
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::FilledPolygon)
      for (const DrawPoint& p : d.points)
        if (p.x < 0 && p.x > -50) left = std::min(left, p.x), right = std::max(right, p.x);
  EXPECT_DOUBLE_EQ(left, -48);
  EXPECT_DOUBLE_EQ(right, -46.5) << "the left band's inner edge 3.5 mm inside";

  // Without the plate flag only the view is set.
  plate.plateFlags = 0;
  // Half of 5 would be 2.5 and half of 4 would be 2; both are raised to 5, and the tenth around
  // makes 5.5 each way.
  plate.width = 5;
  plate.height = 4;
  Draw(plate);
  EXPECT_TRUE(PasteTypes().empty());
  EXPECT_DOUBLE_EQ(settings->viewWindowMax.x, 5.5) << "a size of 5 or less is drawn with the half size 5";
  EXPECT_DOUBLE_EQ(settings->viewWindowMin.y, -5.5);
}

TEST_F(LabelPlateDrawing, ThePreviewPaintsTheLinesAboutTheCentreAndGivesTheHostStateBack) {
  strcpy(plate.secondText, "second");
  plate.textHeight2 = 7;
  // Odd values are planted in the colour table and the view, so a paint that fails to restore them
  // shows up below.
  settings->colourTable[29] = 1234;
  settings->viewWindowMin = DrawPoint{1, 2};
  settings->viewWindowMax = DrawPoint{3, 4};
  DrawingStoreDescriptor table{};
  ASSERT_EQ(LockPageMemoryAll(&table, "ApparatTable", 0, 128000, 0), 0);
  // The preview draws its records into this table, which has to be locked before it is handed over
  // and stay so while painting.
  LabelPlateTableStore() = &table;
  drawcore::ClearDisplayList();
  // Painting twice shows that no records pile up: two texts per paint make four, while leftovers
  // from the first paint would give more.
  PaintLabelPlatePreview(nullptr, 1673, plate);
  PaintLabelPlatePreview(nullptr, 1673, plate);
  const std::vector<drawcore::DisplayItem> texts = Painted(drawcore::DisplayOp::Text);
  ASSERT_EQ(texts.size(), 4u) << "each paint draws the plate once";
  EXPECT_EQ(texts[0].text, "PLATE");
  // Both lines together are 13 + 7 = 20 high about the origin. The first fills 10 down to -3 with
  // its middle at 3.5, the second -3 down to -10 with its middle at -6.5.
  EXPECT_DOUBLE_EQ(texts[0].points[0].y, 3.5) << "the first line half the second's height above";
  EXPECT_EQ(texts[1].text, "second");
  EXPECT_DOUBLE_EQ(texts[1].points[0].y, -6.5) << "the second half the first's height below";
  EXPECT_EQ(settings->colourTable[29], 1234);
  EXPECT_DOUBLE_EQ(settings->viewWindowMin.x, 1);
  EXPECT_DOUBLE_EQ(settings->viewWindowMax.y, 4);
  EXPECT_EQ(DrawingDataAdress(1), 1) << "the sheet store is selected again";
  EXPECT_TRUE(PasteTypes().empty()) << "the host's own paste store was not written";

  drawcore::ClearDisplayList();
  PaintLabelPlatePreview(nullptr, 1674, plate);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "another control";
  // The table is a local variable, so the global pointer to it is cleared before it is unlocked
  // and goes out of scope.
  LabelPlateTableStore() = nullptr;
  UnLockPageMemoryAll(&table);
}

}  // namespace
}  // namespace schemoratest
