// Several chosen parts placed together: the row laid out in each direction with the gap, the
// places first, middle and last, the label positions turned, and the group stored through the
// new-device command (each part's cells and placement, the tagged frame and link line records),
// a layout reaching outside the device storing nothing.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>

#include "new_device_fixture.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/sheet/logical_page.h"
#include "newdevice/multi_part_group.h"
#include "newdevice/multi_part_selection.h"
#include "newdevice/multi_part_settings.h"
#include "newdevice/new_device_dialog.h"
#include "newdevice/symbol_part_grid.h"
#include "placement/circuit_symbol_pick.h"
#include "records/appl_dll_vez_mu.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::PickRow;
using standin::ui::PickRowText;
using standin::ui::RunCode;

// Along a growing axis the next origin is the previous end plus the gap minus the part's lower
// bound; along a falling one it is the end minus the gap minus its upper bound. Up and left begin
// with the last chosen part, so on the sheet the first chosen one is always leftmost or topmost.
TEST(GroupRow, EachFurtherPartStartsAGapBeyondTheEndOfThePreviousOne) {
  // Part 0 spans x -5..10, y -5..0; part 1 x 0..5, y 0..15; part 2 x -10..0, y -10..5.
  const PartExtent extents[3] = {{-5, -5, 10, 0}, {0, 0, 5, 15}, {-10, -10, 0, 5}};
  auto extent = [&](int part) { return extents[part]; };
  // The positions are 1 for first, 2 for middle and 3 for last. They follow the order of choice
  // and not the order of layout, so a row laid out from its last part begins with 3.
  struct Case {
    int rotation;
    std::vector<int> parts;     // in the order laid out
    std::vector<double> along;  // the origins along the row
    std::vector<int> positions;
  };
  const Case cases[] = {
      // right: 100 + 10 (end of 0) + 5 - 0 = 115; end 120; + 5 + 10 = 135
      {0, {0, 1, 2}, {100, 115, 135}, {1, 2, 3}},
      // up, taken from the last chosen: part 2 at 50 (end 55), part 1 at 55 + 5 - 0 = 60 (end 75),
      // part 0 at 75 + 5 + 5 = 85
      {1, {2, 1, 0}, {50, 60, 85}, {3, 2, 1}},
      // left, taken from the last chosen: part 2 at 100 (end 90), part 1 at 90 - 5 - 5 = 80 (end 80),
      // part 0 at 80 - 5 - 10 = 65
      {2, {2, 1, 0}, {100, 80, 65}, {3, 2, 1}},
      // down: part 0 at 50 (end 45), part 1 at 45 - 5 - 15 = 25 (end 25), part 2 at 25 - 5 - 5 = 15
      {3, {0, 1, 2}, {50, 25, 15}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    const std::vector<GroupSlot> slots = LayOutGroupRow({0, 1, 2}, c.rotation, 100, 50, 5, extent);
    ASSERT_EQ(slots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(slots[i].part, c.parts[i]) << "rotation " << c.rotation;
      EXPECT_DOUBLE_EQ(c.rotation == 0 || c.rotation == 2 ? slots[i].x : slots[i].y, c.along[i]) << "rotation " << c.rotation;
      // Across the row the origins do not move: every part keeps y 50 in a horizontal row and x
      // 100 in a vertical one.
      EXPECT_DOUBLE_EQ(c.rotation == 0 || c.rotation == 2 ? slots[i].y : slots[i].x, c.rotation == 0 || c.rotation == 2 ? 50 : 100);
      EXPECT_EQ(slots[i].position, c.positions[i]) << "rotation " << c.rotation;
    }
  }
  const std::vector<GroupSlot> touching = LayOutGroupRow({0, 1}, 0, 0, 0, 0, extent);
  EXPECT_DOUBLE_EQ(touching[1].x, 10) << "without a gap the parts touch";
  // Direction 2 starts with the last chosen part, but a part that is alone must still count as
  // first and not as last.
  const std::vector<GroupSlot> single = LayOutGroupRow({1}, 2, 0, 0, 5, extent);
  EXPECT_EQ(single[0].position, 1) << "a single part is a first one";
}

TEST(GroupRow, LabelPositionsTurnWithTheDirection) {
  // Each entry holds the direction, the label position and the expected result. Direction 0
  // changes nothing. Direction 1 exchanges 3 and 5, and some positions, such as 1, 4 and 21 here,
  // stay as they are in a turned row.
  const int cases[][3] = {{0, 3, 3}, {1, 3, 5}, {1, 5, 3}, {1, 1, 1}, {1, 20, 18}, {2, 9, 18}, {2, 4, 4}, {3, 14, 15}, {3, 21, 21}};
  for (const auto& c : cases) EXPECT_EQ(MirrorLabelPosition(c[0], c[1]), c[2]) << c[0] << ": " << c[1];
}

class GroupPlacement : public NewDeviceFixture {
 protected:
  void SetUp() override {
    NewDeviceFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(StoreFreeM1(3, 3));
    KeepMultiPartSettings();
    MultiPartSettings& s = MultiPartSetup();
    // Row mode with a gap of two cells, and a set value of 3 that asks for both the frame and the
    // link line. The tests rely on these values when they work out columns and expect line
    // records.
    s.placeMode = 1;
    s.multiMode = 1;
    s.raster = 2;
    s.set = 3;
    s.partFlags[0] = 3;  // first: option and label
    s.partFlags[1] = 0;
    s.partFlags[2] = 2;  // last: label only
    strcpy(s.partName[1], "middle");
    s.layer = 0;
    s.layerName[0] = 0;
  }
  // Collects the graphic types of the sheet's line records in stored order. Lines with type 0 are
  // left out, so just the tagged ones remain. The record position is shared, hence the rewind
  // before the walk.
  static std::vector<int> SheetLineTypes() {
    std::vector<int> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int t = next_record(DC_REC_LINE, 1); t; t = next_record(DC_REC_LINE, 1))
      if (t == DC_REC_LINE && GetGrafikType() != 0) out.push_back(GetGrafikType());
    return out;
  }
  // The width of symbol 3's frame in cells, turned right.
  int WidthInCells() {
    // The frame is loaded into a shared work record. Its corners may come in either order, so the
    // larger and smaller are taken first. A cell is 5 units, and adding 0.5 before the cut rounds:
    // a width of 15 gives 3.5 and so 3.
    LoadSymbolFrame(common::kCircuitSymbolUnit, 3);
    const FrameCoordinates& f = common::FrameWorkRecord().frame;
    return static_cast<int>((std::max(f.left[0], f.right[0]) - std::min(f.left[0], f.right[0])) / 5 + 0.5);
  }
};

TEST_F(GroupPlacement, TheChosenPartsAreStoredInOneRowWithTheirFrameAndLinkLine) {
  Choose({0, 1, 2});
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  Click(100, 125);
  // Equal symbols placed side by side start one symbol width plus the gap of two cells apart.
  const int step = WidthInCells() + 2;
  EXPECT_EQ(PartAt(20, 24), 1);
  EXPECT_EQ(PartAt(20 + step, 24), 2);
  EXPECT_EQ(PartAt(20 + 2 * step, 24), 3);
  EXPECT_EQ(SheetLineTypes(), (std::vector<int>{kGroupFrameTag, kGroupLinkTag}));
  // The frame and link line records carry tags of their own, but the host's drawing setting must
  // read 0 once the group is stored.
  EXPECT_EQ(common::Module().host->drawing_settings->elementGraphicType, 0);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 0), 0);
  const DevicePartTable& t = common::CurrentParts();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.parts[i].state, 2) << i;
    EXPECT_EQ(t.parts[i].column, 20 + i * step) << i;
  }
  // In the part flags, bit 0 sets optionA and bit 1 shows the label. optionB works the other way
  // round and hides it, so flags 3 give 1 and 0, and flags 0 give 0 and 1.
  EXPECT_EQ(t.parts[0].optionA, 1);
  EXPECT_EQ(t.parts[0].optionB, 0) << "the first part's label shown";
  EXPECT_EQ(t.parts[1].optionA, 0);
  EXPECT_EQ(t.parts[1].optionB, 1) << "the middle part's label hidden";
  EXPECT_STREQ(t.parts[1].textBlock.text, "middle");
  EXPECT_EQ(t.parts[2].optionB, 0);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

// The rubber shows the whole row, turned for the placing direction, with its frame.
TEST_F(GroupPlacement, TheRubberImageIsTheWholeRowInTheTurn) {
  for (int part : {0, 1, 2}) SelectPartsWithKeys(false, part > 0, part);
  struct Case {
    int turn;
    bool alongX;
  } const kCases[] = {{0, true}, {1, false}};
  for (const Case& c : kCases) {
    DeviceDialog().turn = c.turn;
    PrepareGroupRubberImage();
    // Switches to the drawing data that holds the rubber image to measure its bounds. Data 1, the
    // sheet, is selected again afterwards, because the layout and the other helpers work on it.
    DrawingDataAdress(0);
    // The bounds start inverted, low above high, so they do not describe a valid area until the
    // search has filled them.
    DrawPoint low = {1, 1}, high = {-1, -1};
    ASSERT_TRUE(RajzHatarKeres(&low, &high, 0, 0)) << c.turn;
    DrawingDataAdress(1);
    double frame[4];
    GroupFrameRectangle(c.turn, CurrentGroupLayout(c.turn, 0, 0), frame);
    // The image must be at least as long as the frame in the direction of the row. The small
    // addition absorbs rounding in the subtraction.
    EXPECT_GE(high.x - low.x + 1e-9, c.alongX ? frame[2] : 0) << c.turn;
    EXPECT_GE(high.y - low.y + 1e-9, c.alongX ? 0 : frame[3]) << c.turn;
    EXPECT_GT(c.alongX ? high.x - low.x : high.y - low.y, 2 * WidthInCells() * 5) << "more than two parts long";
  }
  // The turn is shared dialog state, so it goes back to 0 for the tests that follow.
  DeviceDialog().turn = 0;
}

TEST_F(GroupPlacement, ASecondDeviceOfTheDesignationIsAskedAboutAndNoOpensTheDialogAgain) {
  FileDevice(7, "M", "M1", 1, 0);
  Choose({0, 1});
  // Answers the question about the second M1 with No. No answer for the position box is queued,
  // because placing must stop before it.
  hubrix_double::SetResult("StrovanBoxQuestion", IDNO);
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  Click(100, 125);
  bool asked = false;
  for (const auto& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
    asked = asked || (call.numbers.size() > 2 && call.numbers[2] == 141);
  EXPECT_TRUE(asked);
  EXPECT_EQ(PartAt(20, 24), 0) << "nothing placed";
  EXPECT_EQ(SheetLineTypes(), std::vector<int>{});
  EXPECT_FALSE(DrawcoreIsCommandRunning()) << "the dialog opened again and was cancelled";
}

TEST_F(GroupPlacement, OnePartChosenIsPlacedAsASinglePart) {
  // Part indexes count from 0, while PartAt gives part numbers from 1 and 0 for an empty place, so
  // index 1 is found as 2. The settings still ask for a frame and a link line, which a single part
  // must ignore.
  Choose({1});
  AnswerNextDialog("SzimbolPozicioBox", IDOK);
  AnswerNextDialog("NewKeszulekMegadBox", IDCANCEL);
  Click(100, 125);
  EXPECT_EQ(PartAt(20, 24), 2);
  EXPECT_EQ(SheetLineTypes(), std::vector<int>{}) << "no frame nor link line for a single part";
}

TEST_F(GroupPlacement, ALayoutWithAPartOutsideTheDeviceWritesNothing) {
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  // No dialog runs in this test, so the state it would have filled in is set by hand.
  DeviceDialog().device = 1;
  DeviceDialog().gridEntries = 3;
  SelectPartsWithKeys(false, false, 0);
  // Part 4 of a three-part device.
  common::CurrentParts().parts[3].symbolNumber = 3;
  SelectPartsWithKeys(false, true, 3);
  // Makes sure the fourth part really was chosen, so that the 0 returned below comes from the
  // storing step and not from a choice that was too small.
  ASSERT_EQ(GetSelectedPartCount(), 2);
  // The group is stored whole or not at all: part 0 is valid, but it must not be written either.
  EXPECT_EQ(StoreGroupParts(0, 20, 24), 0);
  EXPECT_EQ(PartAt(20, 24), 0);
  EXPECT_EQ(SheetLineTypes(), std::vector<int>{});
  // Reading again replaces the changed work record with the stored device.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  EXPECT_EQ(common::CurrentParts().parts[0].state, 0) << "the device is as it was";
}

TEST_F(GroupPlacement, TheLayerFollowsItsNameOrFallsBackToTheWriteLayer) {
  DrawingSizeBlock* size = common::Module().host->drawing_size;
  ASSERT_NE(size, nullptr);
  // The size block belongs to the host and is shared, so it is copied here and put back at the
  // end. The checks in between do not end the test early, so the restoring line is always reached.
  const DrawingSizeBlock kept = *size;
  memset(size->layerNames, 0, sizeof size->layerNames);
  strcpy(size->layerNames[4], "Links");
  strcpy(size->layerNames[8], "Links");
  strcpy(size->layerNames[2], "Other");
  size->currentLayer = 7;
  MultiPartSettings& s = MultiPartSetup();
  strcpy(s.layerName, "Links");
  s.layer = 0;
  // Layer numbers count from 1 and the name table from 0. "Links" stands at indexes 4 and 8, which
  // are layers 5 and 9, and the last one wins.
  EXPECT_EQ(ResolveMultiLayer(1), 9) << "the last defined layer of the name";
  s.layerName[0] = 0;
  // Layer 12 has an empty entry in the cleared table and so counts as undefined, which leads to
  // the current layer 7. Layer 3 is index 2, "Other", and its name is written back to the
  // settings.
  s.layer = 12;
  EXPECT_EQ(ResolveMultiLayer(0), 7) << "an undefined layer: the host's write layer";
  s.layer = 3;
  EXPECT_EQ(ResolveMultiLayer(0), 3);
  EXPECT_STREQ(s.layerName, "Other") << "a defined number gives its name";
  *size = kept;
}

TEST_F(GroupPlacement, TheRubberReportsAModeItDoesNotHandle) {
  GroupRubber(0);
  // Stops the test when nothing was reported, because taking the last element of an empty list is
  // undefined.
  ASSERT_FALSE(drawcore::RubberErrors().empty());
  EXPECT_EQ(drawcore::RubberErrors().back(), "030.038");
}

}  // namespace
}  // namespace schemoratest
