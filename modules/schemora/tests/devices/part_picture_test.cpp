// The small picture of a symbol part: the preview box of a turned part, the texts written at it
// and the side shift of a symbol frame.
#include <string.h>

#include <gtest/gtest.h>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/lists/example_window.h"
#include "common/masterdata/data_system_state.h"
#include "device_store_fixture.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_picture.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;

TEST(PartPicture, PreviewBoxIsTurnedOrderedAndNeverSmallerThanTheSmallestBox) {
  // Every box in the table contains the origin, so a label box of four zeros cannot widen it and
  // the rows show only the turn and the smallest box.
  const float noLabel[4] = {0, 0, 0, 0};
  struct Case {
    int turn;
    double in[4];
    double out[4];
    double angle;
    const char* why;
  };
  // In the quarter turn, corner (-20, -5) goes to (5, -20) and (40, 8) to (-8, 40); ordering them
  // gives -8..5 by -20..40. The smallest box, -15..15 both ways, replaces a box only if all four
  // sides lie strictly inside it, so the narrow width of -8..5 is kept because the height reaches
  // 40. In the last row the left side sits on -15 exactly, and the box stays as it is.
  const Case kCases[] = {
      {0, {-20, -5, 40, 8}, {-20, -5, 40, 8}, 0, "unturned, wider than the smallest box"},
      {1, {-20, -5, 40, 8}, {-8, -20, 5, 40}, -90, "a quarter turn: (x, y) to (-y, x), ordered"},
      {2, {-20, -5, 40, 8}, {-40, -8, 20, 5}, -180, "half a turn"},
      {3, {-20, -5, 40, 8}, {-5, -40, 8, 20}, -270, "three quarters"},
      {7, {-20, -5, 40, 8}, {-20, -5, 40, 8}, 0, "any other turn index: box and angle unturned alike"},
      {1, {-3, -2, 4, 6}, {-15, -15, 15, 15}, -90, "a tiny symbol is shown in the smallest box"},
      {0, {-15, -3, 4, 6}, {-15, -3, 4, 6}, 0, "touching the smallest box is not strictly inside"},
  };
  for (const Case& c : kCases) {
    // The call overwrites the four coordinates through its pointers, so each case works on copies.
    double x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
    EXPECT_EQ(FitSymbolPartPreviewBox(c.turn, noLabel, &x1, &y1, &x2, &y2), c.angle) << c.why;
    EXPECT_EQ(x1, c.out[0]) << c.why;
    EXPECT_EQ(y1, c.out[1]) << c.why;
    EXPECT_EQ(x2, c.out[2]) << c.why;
    EXPECT_EQ(y2, c.out[3]) << c.why;
  }
  // The label box widens the box after the smallest box is applied.
  const float label[4] = {-2, -30, 22, 4};
  // The part lies inside the smallest box and becomes -15..15 both ways; the label then moves only
  // the lower side to -30 and the right side to 22. Were the label merged first, the box would be
  // -3..22 by -30..6, no longer inside the smallest one, so x1 and y2 are the values that prove
  // the order.
  double x1 = -3, y1 = -2, x2 = 4, y2 = 6;
  FitSymbolPartPreviewBox(0, label, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, -15);
  EXPECT_EQ(y1, -30);
  EXPECT_EQ(x2, 22);
  EXPECT_EQ(y2, 15);
}

// A blank or a zero sign adds nothing and leaves the limit at the base; another sign adds one
// character and raises the limit by one, so the sign does not use up room meant for the text.
TEST(PartPicture, SignCharacterStandsInFrontAndRaisesTheLimit) {
  struct Case {
    char sign;
    const char* text;
    int base;
    const char* expected;
    int limit;
  };
  const Case kCases[] = {
      {'-', "K12", 17, "-K12", 18},
      {' ', "K12", 17, "K12", 17},
      {0, "K12", 17, "K12", 17},
      {':', "A1", 9, ":A1", 10},
  };
  for (const Case& c : kCases) {
    const SignedPartText t = SignedSymbolPartText(c.sign, c.text, c.base);
    EXPECT_EQ(t.text, c.expected);
    EXPECT_EQ(t.limit, c.limit);
  }
  // 18 designation characters with a sign are 19: beyond the limit of 18, so not written.
  const SignedPartText t = SignedSymbolPartText('-', "ABCDEFGHIJKLMNOPQR", 17);
  // The text comes back whole, not cut to the limit, so comparing its size with the limit is how a
  // text that is too long is noticed.
  EXPECT_GT(static_cast<int>(t.text.size()), t.limit);
}

TEST(PartPicture, TableMarkCarriesPrefixPageAndSuffix) {
  EXPECT_EQ(SymbolPartTableMarkText("/", 17, "."), "/17.");
  EXPECT_EQ(SymbolPartTableMarkText("", 3, ""), "3");
  // A null prefix or suffix counts as an empty one.
  EXPECT_EQ(SymbolPartTableMarkText(nullptr, 3, nullptr), "3");
}

TEST(PartPicture, FrameSidesMoveOneGridStepByTheTurnFlags) {
  struct Case {
    int flags;
    float offsets[4][2];  // per side: dx, dy
    const char* why;
  };
  // All rows hold the same cycle of four steps and differ in where it starts. Measured against the
  // 0x10 row, side i takes entry i + 1 without a flag, i + 2 with 0x20 and i + 3 with 0x40, modulo
  // 4. The flags are tested in the order 0x10, 0x40, 0x20.
  const Case kCases[] = {
      {0x10, {{-5, 0}, {0, -5}, {5, 0}, {0, 5}}, "0x10: left, down, right, up"},
      {0x10 | 0x40, {{-5, 0}, {0, -5}, {5, 0}, {0, 5}}, "0x10 wins over 0x40"},
      {0x40, {{0, 5}, {-5, 0}, {0, -5}, {5, 0}}, "0x40"},
      {0x40 | 0x20, {{0, 5}, {-5, 0}, {0, -5}, {5, 0}}, "0x40 wins over 0x20"},
      {0x20, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}, "0x20"},
      {0, {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}, "none: rotated by one place"},
  };
  for (const Case& c : kCases) {
    SymbolFrameRecord frame;
    // Zeroing puts connection 0 at (0, 0) on every side, so after the shift it holds the bare
    // offset.
    memset(&frame, 0, sizeof frame);
    frame.connectPointCount = 2;
    for (int i = 0; i < 4; ++i) {
      frame.frame.left[i] = 10;
      frame.frame.lower[i] = 20;
      frame.frame.right[i] = 30;
      frame.frame.upper[i] = 40;
      // Connection 2 is the first one beyond the count of 2; its sevens must survive the shift.
      for (int k = 0; k < 4; ++k) frame.connectPoints[2].position[i][k % 2] = 7;
    }
    // A start value other than 0 shows that the offset is added and not assigned: without flags,
    // side 3 moves by -5 and the 1 becomes -4.
    frame.connectPoints[1].position[3][0] = 1;
    ShiftSymbolFrameSides(&frame, c.flags);
    for (int i = 0; i < 4; ++i) {
      // Left and right take the same dx, lower and upper the same dy, so a side is moved without
      // changing its size.
      EXPECT_EQ(frame.frame.left[i], 10 + c.offsets[i][0]) << c.why << " side " << i;
      EXPECT_EQ(frame.frame.right[i], 30 + c.offsets[i][0]) << c.why << " side " << i;
      EXPECT_EQ(frame.frame.lower[i], 20 + c.offsets[i][1]) << c.why << " side " << i;
      EXPECT_EQ(frame.frame.upper[i], 40 + c.offsets[i][1]) << c.why << " side " << i;
      EXPECT_EQ(frame.connectPoints[0].position[i][0], c.offsets[i][0]) << c.why;
      EXPECT_EQ(frame.connectPoints[0].position[i][1], c.offsets[i][1]) << c.why;
      // Connections beyond the count stay.
      EXPECT_EQ(frame.connectPoints[2].position[i][0], 7) << c.why;
      EXPECT_EQ(frame.connectPoints[2].position[i][1], 7) << c.why;
    }
    EXPECT_EQ(frame.connectPoints[1].position[3][0], 1 + c.offsets[3][0]) << c.why;
  }
}

// The picture drawn into a window rectangle: the connection markers of a part whose symbol cannot
// be read are still drawn, a part without symbol draws nothing on its background.
class PartPreview : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    settings.connection_mark_radius = 0.75;
    memset(&part, 0, sizeof part);
    part.symbolNumber = 1;
    // State 2 marks a placed part, whose own option bytes decide which example texts are shown; in
    // state 1 the working switches decide.
    part.state = 2;
    part.optionA = 0;
    part.terminalCount = 2;
    part.terminals[0].x = 2;
    part.terminals[1].x = 4;
    part.terminals[1].y = 1;
  }
  // Counts the matching items in the whole display list, so a test clears the list before the
  // drawing it wants to count.
  int Drawn(drawcore::DisplayOp op) {
    int n = 0;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList()) n += d.op == op;
    return n;
  }
  DevicePartRecord part;
};

TEST_F(PartPreview, TinyTurnedPartIsBuiltInTheSmallestBoxWithItsAngle) {
  part.rotation = 1;
  DrawingDataAdress(0);
  // The connections at (2, 0) and (4, 1) stay far inside this box in any quarter turn, so the box
  // must come back unchanged and only the angle tells of the rotation.
  double x1 = -15, y1 = -15, x2 = 15, y2 = 15;
  EXPECT_EQ(GetSymbolPartPreviewExtent(part, 0, &x1, &y1, &x2, &y2), -90);
  DrawingDataAdress(1);
  EXPECT_EQ(x1, -15);
  EXPECT_EQ(y1, -15);
  EXPECT_EQ(x2, 15);
  EXPECT_EQ(y2, 15);
}

TEST_F(PartPreview, MarkersAreDrawnAndAPartWithoutSymbolDrawsNothing) {
  const RECT rect = {0, 0, 120, 80};
  HDC dc = GetDC(nullptr);
  drawcore::ClearDisplayList();
  DrawingDataAdress(0);
  DrawSymbolPartPreview(dc, RGB(255, 255, 216), rect, part, 0);
  DrawingDataAdress(1);
  EXPECT_EQ(Drawn(drawcore::DisplayOp::FilledArc), 2) << "one filled marker per connection";

  // Without a symbol the part is not built: its markers stay out of an emptied store.
  part.symbolNumber = 0;
  drawcore::ClearDisplayList();
  DrawingDataAdress(0);
  grafik_layers_clear();
  DrawSymbolPartPreview(dc, RGB(255, 255, 216), rect, part, 0);
  DrawingDataAdress(1);
  EXPECT_EQ(Drawn(drawcore::DisplayOp::FilledArc), 0);
  EXPECT_EQ(Drawn(drawcore::DisplayOp::Text), 0);
  ReleaseDC(nullptr, dc);
}

TEST_F(PartPreview, ExamplePopupTextsFollowThePlacedPartOrTheWorkingSwitches) {
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  // The options are shared state reached by reference. The copy is put back on the last line,
  // which is always reached because the checks here are EXPECTs and do not leave the test early.
  const common::DeviceOptionSwitches kept = o;
  // The working switches are set opposite to the part's bytes, so each result shows which of the
  // two sources was read: the part has byte A 1 and byte B 3, the working side false and 0.
  o.drawSign = false;
  o.optionB = 0;
  part.state = 2;
  part.optionA = 1;
  part.optionB = 3;
  ExampleTextSwitches shown = SymbolPartExampleSwitches(part);
  EXPECT_TRUE(shown.designation);
  EXPECT_FALSE(shown.tableMark) << "placed: option byte B non-zero hides the table mark";
  // Only the state changes, the part's bytes stay, and yet both answers flip.
  part.state = 1;
  shown = SymbolPartExampleSwitches(part);
  EXPECT_FALSE(shown.designation) << "not placed: the working designation switch";
  EXPECT_TRUE(shown.tableMark) << "not placed: the packed working byte B of 0";
  o.drawSign = true;
  o.optionB = 5;
  shown = SymbolPartExampleSwitches(part);
  EXPECT_TRUE(shown.designation);
  EXPECT_FALSE(shown.tableMark);

  strcpy(common::CurrentDevice().designation, "K2");
  strcpy(DeviceDialog().designation, "K77");
  // With a device number other than kDeviceBeingEntered the designation comes from the current
  // device, not from the dialog.
  DeviceDialog().device = 4;
  EXPECT_EQ(SymbolPartExampleDesignation('-'), "-K2");
  DeviceDialog().device = kDeviceBeingEntered;
  EXPECT_EQ(SymbolPartExampleDesignation(' '), "K77") << "a device being entered shows the dialog's designation";
  o = kept;
}

TEST_F(PartPreview, ExampleOfTheCurrentPartFitsTheHostViewOnlyWhenAskedTo) {
  part.terminals[1].x = 40;  // a marker beyond the start box widens it
  // The build call gets no part; it finds this one in the work list through the dialog's part
  // index.
  WorkPartList()[1] = part;
  DeviceDialog().partIndex = 1;
  common::example::HostView view;
  // Must succeed before going on: the view holds pointers to the host's own corners, and the next
  // lines write through them.
  ASSERT_TRUE(common::example::GetHostView(&view));
  *view.worldMin = {1, 2};
  *view.worldMax = {3, 4};
  // The argument 1 leaves the host's corners alone, 0 overwrites them with the example's box. The
  // corners set above match no side of that box, so an unwanted fit would show.
  BuildSymbolPartExample(1);
  EXPECT_EQ(view.worldMin->x, 1) << "the draw callback keeps the window's view";
  BuildSymbolPartExample(0);
  DrawingDataAdress(1);
  const double* box = SymbolPartExampleBox();
  EXPECT_EQ(view.worldMin->x, box[0]);
  EXPECT_EQ(view.worldMin->y, box[1]);
  EXPECT_EQ(view.worldMax->x, box[2]);
  EXPECT_EQ(view.worldMax->y, box[3]);
  // Nothing of the part lies left of the start box, so its left side stays at -30; on the right
  // the marker around x = 40 pushes the side past its own centre.
  EXPECT_EQ(box[0], -30);
  EXPECT_GT(box[2], 40) << "the part's extent";
}

// The texts of an example popup drawn at the frame's own anchors: part 2 of the device's parts
// (grid entry 1 below the first shown entry 1) around a frame with two connections.
class ExamplePopupTexts : public PartPreview {
 protected:
  void SetUp() override {
    PartPreview::SetUp();
    Arrange();
  }
  // The frame, the part, the device and the switches as every case starts from.
  void Arrange() {
    // This is the shared work record, so it is cleared and filled anew for every case. Each text
    // gets an anchor of its own, while the part's anchors stay 0, which lets a position tell where
    // it was read from.
    SymbolFrameRecord& f = common::FrameWorkRecord();
    memset(&f, 0, sizeof f);
    f.connectPointCount = 2;
    f.deviceSign[0] = {10, 20, 90, 3};
    f.pageReference[0] = {11, 21, 0, 4};
    f.freeText[0] = {12, 22, 0, 5};
    f.connectPoints[0].position[0][0] = 2;
    f.connectPoints[0].name[0] = {2, 3, 0, 6};
    f.connectPoints[1].position[0][0] = 4;
    f.connectPoints[1].position[0][1] = 1;
    f.connectPoints[1].name[0] = {4, 4, 0, 6};
    part.optionA = 1;
    part.optionB = 0;
    strcpy(part.terminals[0].name, "A1");
    strcpy(part.terminals[1].name, "A2");
    // The table receives a copy; a case that wants to change the drawn part must change parts[2],
    // since later changes to the fixture's part have no effect on it.
    common::CurrentParts().parts[2] = part;
    DevicePartGrid().first = 1;
    strcpy(common::CurrentDevice().designation, "K2");
    common::CurrentDevice().pageReferenceNumber = 4;
    common::Module().settings->draw_page_references = 1;
    common::Module().settings->device_sign = '-';
    common::Module().settings->terminal_sign = ':';
    DeviceDialog().device = 4;
    host->drawing_size->connectionCircles = 1;
  }
  // The grid start is shared and would move the part index of later tests. The backups are freed
  // after every case, though only the sub-device case makes them.
  void TearDown() override {
    DevicePartGrid().first = 0;
    FreeDevicePartBackups();
    PartPreview::TearDown();
  }
  static std::vector<drawcore::DisplayItem> Items(drawcore::DisplayOp op) {
    std::vector<drawcore::DisplayItem> out;
    for (const drawcore::DisplayItem& d : drawcore::DisplayList())
      if (d.op == op) out.push_back(d);
    return out;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const drawcore::DisplayItem& d : Items(drawcore::DisplayOp::Text)) out.push_back(d.text);
    return out;
  }
  // Draws grid entry 1 and returns its texts in drawing order. The name hides the counting Drawn
  // of PartPreview within this class, so circles are looked up through Items instead.
  static std::vector<std::string> Drawn(void (*draw)(int)) {
    drawcore::ClearDisplayList();
    draw(1);
    return Texts();
  }
};

TEST_F(ExamplePopupTexts, TheTextsStandAtTheFrameAnchorsWithTheirSigns) {
  strcpy(common::CurrentParts().parts[2].freeText, "Main");
  drawcore::ClearDisplayList();
  DrawSymbolPartExampleTexts(1);
  const auto texts = Items(drawcore::DisplayOp::Text);
  // The order is designation, table mark, caption, then one name per connection; the size must be
  // right before the entries are indexed.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "-K2");
  EXPECT_EQ(texts[0].points[0].x, 10) << "the frame's designation anchor, not the part's";
  EXPECT_EQ(texts[0].points[0].y, 20);
  EXPECT_EQ(texts[2].text, "Main");
  EXPECT_EQ(texts[3].text, ":A1");
  EXPECT_EQ(texts[4].text, ":A2");
  EXPECT_EQ(texts[4].points[0].x, 4);
  const auto circles = Items(drawcore::DisplayOp::Arc);
  ASSERT_EQ(circles.size(), 2u);
  // An arc is recorded by the corners of its bounding box: the second connection at (4, 1) with
  // radius 0.75 starts at x 3.25 and ends at y 1.75.
  EXPECT_DOUBLE_EQ(circles[1].points[0].x, 4 - 0.75);
  EXPECT_DOUBLE_EQ(circles[1].points[1].y, 1 + 0.75);
}

TEST_F(ExamplePopupTexts, SwitchesLeaveOutTheTableMarkDesignationAndCircles) {
  const std::vector<std::string> all = Drawn(DrawSymbolPartExampleTexts);
  ASSERT_EQ(all.size(), 4u) << "no caption";
  // The mark is taken from a real drawing, so the cases do not depend on the prefix and suffix in
  // force.
  const std::string mark = all[1];
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; they work on the
    // shared state.
    void (*change)(ExamplePopupTexts*);
    std::vector<std::string> texts;
    const char* why;
  };
  const Case kCases[] = {
      {[](ExamplePopupTexts*) { common::CurrentParts().parts[2].optionB = 2; }, {"-K2", ":A1", ":A2"},
       "placed with option byte B non-zero"},
      {[](ExamplePopupTexts*) { common::Module().settings->draw_page_references = 0; }, {"-K2", ":A1", ":A2"},
       "the project's table-mark switch off"},
      {[](ExamplePopupTexts*) { common::CurrentDevice().pageReferenceNumber = 0; }, {"-K2", ":A1", ":A2"},
       "table page 0"},
      {[](ExamplePopupTexts*) { common::CurrentParts().parts[2].optionA = 0; }, {mark, ":A1", ":A2"},
       "placed with option byte A 0"},
      {[](ExamplePopupTexts*) {
         strcpy(DeviceDialog().designation, "K77");
         DeviceDialog().device = kDeviceBeingEntered;
       },
       {"-K77", mark, ":A1", ":A2"}, "a device being entered shows the dialog's designation"},
  };
  for (const Case& c : kCases) {
    // Undoes the change of the case before, so that each row differs from the full set of texts by
    // one cause only.
    Arrange();
    c.change(this);
    EXPECT_EQ(Drawn(DrawSymbolPartExampleTexts), c.texts) << c.why;
  }
  host->drawing_size->connectionCircles = 0;
  drawcore::ClearDisplayList();
  DrawSymbolPartExampleTexts(1);
  EXPECT_TRUE(Items(drawcore::DisplayOp::Arc).empty()) << "the host's circle switch off";
}

TEST_F(ExamplePopupTexts, ASubDevicePartShowsItsConnectionNamesWithThePrefix) {
  // The backup must exist before PartBackup() is followed to its images; 0 is the result for
  // success.
  ASSERT_EQ(BackupDevicePartRecords(), 0);
  // The same index 3 picks the part image and the prefix, so both are filled at 3.
  DeviceDialog().selectedSubDevice = 3;
  PartBackup()->images[3].parts[2] = part;
  strcpy(common::CurrentDevice().subPrefixes[3], "S1");
  char expected[9] = "";
  char name[9] = "A1";
  ComposeTerminalName(expected, "S1", name);
  // The expected name comes from the composing function itself, so this check makes sure the
  // prefix really alters it; otherwise a drawing that ignored the prefix would pass too.
  ASSERT_STRNE(expected, "A1");
  const auto texts = Drawn(DrawSubDevicePartExampleTexts);
  ASSERT_EQ(texts.size(), 4u);
  // Without a caption the first connection name is the third text, after the designation and the
  // table mark.
  EXPECT_EQ(texts[2], std::string(":") + expected);
  common::CurrentDevice().subPrefixes[3][0] = 0;
  EXPECT_EQ(Drawn(DrawSubDevicePartExampleTexts)[2], ":A1") << "an empty prefix";
}

}  // namespace
}  // namespace schemoratest
