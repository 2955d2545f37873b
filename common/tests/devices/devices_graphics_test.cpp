// The stored drawings of device parts: box parts with their points and outline, symbol parts with
// the sign and page reference, terminal description texts, optical marks, the text block places
// and the balanced split of a text.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/base/drawing_records.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "devices_fixture.h"

namespace {

using devicetest::DeviceFixture;
using devicetest::Drawn;

void Near(const DrawPoint& p, double x, double y, const std::string& why) {
  EXPECT_NEAR(p.x, x, 1e-4) << why;
  EXPECT_NEAR(p.y, y, 1e-4) << why;
}

class DeviceGraphicsTest : public DeviceFixture {
 protected:
  // The text heights set here feed the positions the tests expect: a description height of 2
  // contributes its half, 1, to the offsets. Whoever changes one must recompute those numbers.
  void SetUp() override {
    DeviceFixture::SetUp();
    common::DataSystemState() = DataSystemStateRecord();
    memset(&common::DataSystemState(), 0, sizeof(DataSystemStateRecord));
    common::DataSystemState().deviceSignStyle.TextHeigth = 2.5;
    common::DataSystemState().pageReferenceStyle.TextHeigth = 2;
    common::Pages() = common::PageNumbering();
    settings.connection_mark_radius = 0.75;
    settings.terminal_description_text_style.TextHeigth = 2;
    settings.box_point_text_style.TextHeigth = 2;
    settings.text_block_main_style.TextHeigth = 3;
    settings.attribute_line_width = 0.75;
    settings.attribute_line_height = 2;
    strcpy(common::CurrentDevice().designation, "K1");
  }
  // Draws into the emptied paste store and returns its records.
  template <class F>
  std::vector<Drawn> DrawnBy(F draw) {
    // The walk runs before the store is switched back. A callable that wants the raw bytes has to
    // copy them itself while the paste store is still current.
    DrawingDataAdress(0);
    grafik_layers_clear();
    draw();
    std::vector<Drawn> out = Walk();
    DrawingDataAdress(1);
    return out;
  }
};

// Box part index 0 is stored in segment 252. Point 2 sits at 10, level with the top of a box 10
// high; the height is raised to 15, and the outline and the sign are expected to use the raised
// value.
TEST_F(DeviceGraphicsTest, ABoxPartIsStoredWithItsPointsAndARaisedHeight) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.terminalPointCount = 3;
  DeviceBoxPart& box = common::CurrentBoxes().boxes[0];
  box.width = 20;
  box.height = 10;
  box.optionA = 1;
  DeviceTerminalPoint* p = common::CurrentBoxes().points;
  p[0] = {};
  p[0].ownerBox = 1;
  p[0].side = -1;
  p[0].position = 5;
  strcpy(p[0].name, "1");
  p[1].ownerBox = 1;
  // A side value far beyond the width of 20 puts the point on the right edge: its name is expected
  // at x 17.5, which is 20 - 2.5, mirroring the 2.5 of the left name.
  p[1].side = 32000;
  p[1].position = 10;
  strcpy(p[1].name, "2");
  p[2].ownerBox = 2;  // another box part's point
  strcpy(p[2].name, "3");
  settings.terminal_sign = ':';

  StoreBoxPartGraphic(3, 0);
  EXPECT_EQ(+box.height, 15);
  const std::vector<Drawn> records = Records(Segment(DEVICE_LEVEL, 3, 252));
  ASSERT_FALSE(records.empty());
  const Drawn* one = FindText(records, ":1");
  ASSERT_NE(one, nullptr);
  Near(one->points[0], 2.5, 5, "left point name");
  EXPECT_EQ(one->angle, 90);
  EXPECT_EQ(one->layer, 6);
  const Drawn* two = FindText(records, ":2");
  ASSERT_NE(two, nullptr);
  Near(two->points[0], 17.5, 10, "right point name");
  EXPECT_EQ(FindText(records, ":3"), nullptr);
  const Drawn* sign = FindText(records, "K1");
  ASSERT_NE(sign, nullptr);
  Near(sign->points[0], 10, 7.5, "the sign in the centre");
  EXPECT_EQ(sign->layer, 7);
  // Two of the three points belong to this box, so two marks are expected. The third names owner 2
  // and is left out together with its text.
  EXPECT_EQ(CountOf(records, DC_REC_FILLED_ARC, 4), 2) << "one connection mark per point";
  bool outline = false;
  // The outline is recognised as the five-point line on layer 1. Its second and third points are
  // the upper corners, so they show the raised height.
  for (const Drawn& d : records)
    if (d.type == DC_REC_LINE && d.layer == 1 && d.points.size() == 5) {
      Near(d.points[1], 0, 15, "outline");
      Near(d.points[2], 20, 15, "outline");
      outline = true;
    }
  EXPECT_TRUE(outline);

  // Three records, 248 symbol drawings in segments 4 to 251 and 248 box drawings in 252 to 499
  // make up the 499 segments. Part index 248 would need segment 500, so the call must neither add
  // a segment nor change the size of the drawing already stored.
  const size_t before = Segment(DEVICE_LEVEL, 3, 252).size();
  StoreBoxPartGraphic(3, 248);
  EXPECT_EQ(Segments(3), 499);
  EXPECT_EQ(Segment(DEVICE_LEVEL, 3, 252).size(), before);
}

TEST_F(DeviceGraphicsTest, PointDescriptionsFollowTheirSwitches) {
  common::CurrentDevice().terminalPointCount = 2;
  DeviceBoxPart& box = common::CurrentBoxes().boxes[0];
  box.width = 20;
  box.height = 30;
  DeviceTerminalPoint* p = common::CurrentBoxes().points;
  p[0].ownerBox = 1;
  p[0].side = -1;  // left side at y 5
  p[0].position = 5;
  strcpy(p[0].description, "Desc");
  p[1].ownerBox = 1;
  p[1].side = 10;  // top side at x 10
  p[1].position = 30;
  strcpy(p[1].description, "Top");
  struct Case {
    int optionC;
    double leftX, leftY, leftAngle;
    int leftJustification;
    double topX, topY, topAngle;
    const char* why;
  };
  // Half the description height (2) is 1.
  const Case cases[] = {
      {1, -0.5, 6.5, 0, 5, 8.5, 30.5, 90, "outside the box, above the point"},
      {1 | 8, -0.5, 3.5, 0, 5, 11.5, 30.5, 90, "outside, a single line below the point"},
      {1 | 2 | 4, 5.5, 5, 0, 3, 10, 24.5, 90, "inside, across the side"},
      {1 | 2, 6, 5, 90, 4, 10, 23.5, 0, "inside, along the side"},
  };
  // Worked for the first two rows: the 0.5 gap plus half the text height gives 1.5, so the text of
  // the left point at y 5 lies at 6.5 above it or, with bit 3 set, at 3.5 below it. The top point
  // at x 10 gives 8.5 and 11.5 in the same way.
  for (const Case& c : cases) {
    std::vector<Drawn> records = DrawnBy([&] { BuildBoxPartGraphic(0, 0, 1, c.optionC, 0, nullptr); });
    const Drawn* left = FindText(records, "Desc");
    const Drawn* top = FindText(records, "Top");
    ASSERT_TRUE(left && top) << c.why;
    Near(left->points[0], c.leftX, c.leftY, c.why);
    EXPECT_EQ(left->angle, c.leftAngle) << c.why;
    EXPECT_EQ(left->justification, c.leftJustification) << c.why;
    Near(top->points[0], c.topX, c.topY, c.why);
    EXPECT_EQ(top->angle, c.topAngle) << c.why;
  }
  std::vector<Drawn> none = DrawnBy([&] { BuildBoxPartGraphic(0, 0, 1, 2, 0, nullptr); });
  EXPECT_EQ(FindText(none, "Desc"), nullptr) << "bit 0 of C shows the descriptions";

  // A second text takes the point's other side: the description moves below the point.
  strcpy(p[0].secondText, "Second");
  // With the same option C the description lay at 6.5 in the first row above. Now the second text
  // holds that place and the description goes to 3.5.
  std::vector<Drawn> both = DrawnBy([&] { BuildBoxPartGraphic(0, 0, 1, 1, 1, nullptr); });
  Near(FindText(both, "Desc")->points[0], -0.5, 3.5, "the description below");
  Near(FindText(both, "Second")->points[0], -0.5, 6.5, "the second text above");
}

TEST_F(DeviceGraphicsTest, SignAndPageReferenceOfASymbolPart) {
  struct Case {
    int optionA;
    char signPrefix;
    int optionB, projectSwitch, reference;
    const char* sign;  // null: none
    bool pageReference;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 5, "K1", true},
      {0, '-', 0, 1, 5, nullptr, true},
      {1, '-', 1, 1, 5, "-K1", false},
      {1, ' ', 0, 0, 5, "K1", false},
      {1, '-', 0, 1, 0, "-K1", false},
  };
  // The expected reference /10 is the prefix followed by 2 + 3 + 5, the two page counts plus the
  // reference number of the rows that show it.
  common::Pages().counts[0] = 2;
  common::Pages().counts[1] = 3;
  strcpy(common::DataSystemState().pageReferencePrefix, "/");
  // The rows vary what decides on the two texts. Option A shows the sign, and a blank or zero
  // prefix character adds nothing to it. The page reference needs option B clear, the project
  // switch on and a nonzero reference number.
  for (const Case& c : cases) {
    DevicePartRecord& p = common::CurrentParts().parts[1];
    p = {};
    p.optionA = static_cast<uint8_t>(c.optionA);
    p.optionB = static_cast<uint8_t>(c.optionB);
    // A rotation of 1 turns the sign's place (2, 0) to (0, -2), a quarter turn clockwise, and
    // takes its angle from 90 to 0.
    p.rotation = 1;
    p.signX = 2;
    p.signAngle = 90;
    settings.device_sign = c.signPrefix;
    settings.draw_page_references = c.projectSwitch;
    common::CurrentDevice().pageReferenceNumber = static_cast<int16_t>(c.reference);
    StoreSymbolPartGraphic(4, 1);
    const std::vector<Drawn> records = Records(Segment(DEVICE_LEVEL, 4, 5));
    const Drawn* sign = nullptr;
    // The search accepts a text that merely contains K1, so a sign with a wrong prefix is found
    // and fails the comparison below instead of passing for a missing one.
    for (const Drawn& d : records)
      if (d.type == DC_REC_TEXT && d.text.find("K1") != std::string::npos) sign = &d;
    if (c.sign) {
      ASSERT_NE(sign, nullptr) << c.optionA << c.signPrefix;
      EXPECT_EQ(sign->text, c.sign);
      Near(sign->points[0], 0, -2, "turned by 90 degrees");
      EXPECT_EQ(sign->angle, 0);
    } else {
      EXPECT_EQ(sign, nullptr);
    }
    EXPECT_EQ(FindText(records, "/10") != nullptr, c.pageReference) << c.optionB << c.projectSwitch << c.reference;
  }
}

TEST_F(DeviceGraphicsTest, TheSymbolDrawingComesFirst) {
  // A symbol of the circuit symbol store (unit 4, level 1) whose drawing holds one text.
  std::vector<uint8_t> image;
  DrawnBy([&] {
    TextStyleData style = {};
    style.TextHeigth = 2;
    WriteTextRecord(style, 1, 2, 0, 0, "SYM");
    // The bytes have to be taken inside the lambda, while the paste store is still selected.
    // usedLength does not count the prefix, so both are added for the whole image.
    const char* data = GetPasteDataAdress();
    DrawStoreHeader h;
    memcpy(&h, data, sizeof h);
    image.assign(data, data + DC_STORE_PREFIX_BYTES + h.usedLength);
  });
  const short levels[] = {16, 2048, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Radadevo.Msf", levels), 0);
  // Element 12 is the number the part below gives as its symbolNumber; the drawing is found
  // through it.
  ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 1, 12, 1, image.data(), static_cast<int>(image.size())), 0);
  DevicePartRecord& p = common::CurrentParts().parts[0];
  p.symbolNumber = 12;
  p.optionA = 1;
  StoreSymbolPartGraphic(5, 0);
  const std::vector<Drawn> records = Records(Segment(DEVICE_LEVEL, 5, 4));
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0].text, "SYM");
  EXPECT_NE(FindText(records, "K1"), nullptr);

  // A part without a symbol is drawn without one, and nothing of the earlier drawing stays.
  p.symbolNumber = 0;
  StoreSymbolPartGraphic(5, 0);
  const std::vector<Drawn> again = Records(Segment(DEVICE_LEVEL, 5, 4));
  EXPECT_EQ(FindText(again, "SYM"), nullptr);
  EXPECT_NE(FindText(again, "K1"), nullptr);
  DataBaseUnitClose(common::kCircuitSymbolUnit);
}

// The rectangle runs from -5 to 5 both ways, and the edge a terminal lies on decides where its
// text goes: out to the left at the left edge, turned by 90 degrees and downwards at the bottom
// edge.
TEST_F(DeviceGraphicsTest, TerminalDescriptionsAndOpticalMarks) {
  DevicePartRecord p = {};
  p.rect[0] = -5;
  p.rect[1] = -5;
  p.rect[2] = 5;
  p.rect[3] = 5;
  p.terminalCount = 2;
  p.terminals[0].x = -5;  // left edge
  p.terminals[0].y = 0;
  strcpy(p.descriptions[0].text, "Supply");
  p.terminals[1].x = 0;  // bottom edge
  p.terminals[1].y = -5;
  strcpy(p.descriptions[1].text, "Out");
  p.descriptions[1].jack.jackCode = 0x10001;

  std::vector<Drawn> records = DrawnBy([&] { DrawPartTerminalTexts(&p, 0); });
  EXPECT_TRUE(records.empty()) << "option byte E switches the texts off";

  p.optionE = 1;
  records = DrawnBy([&] { DrawPartTerminalTexts(&p, 0); });
  const Drawn* supply = FindText(records, "Supply");
  ASSERT_NE(supply, nullptr);
  // x is -5 - 0.5, and y is 0 plus the 0.5 gap plus half the text height of 2.
  Near(supply->points[0], -5.5, 1.5, "above the point, left of it");
  EXPECT_EQ(supply->justification, 5);
  const Drawn* out = FindText(records, "Out");
  ASSERT_NE(out, nullptr);
  Near(out->points[0], -1.5, -5.5, "vertical below the bottom edge");
  EXPECT_EQ(out->angle, 90);

  p.optionE = 1 | 2;
  records = DrawnBy([&] { DrawPartTerminalTexts(&p, 0); });
  Near(FindText(records, "Supply")->points[0], -5.5, -1.5, "a single line below the point");

  // Terminal 0 has no jack code of its own here, so the mark hangs on this forced answer.
  hubrix_double::SetResult("IsOpticalJack", 1);
  records = DrawnBy([&] { DrawOpticalTerminalMark(&p, 0, 0); });
  ASSERT_EQ(CountOf(records, DC_REC_LINE, 5), 2);
  for (const Drawn& d : records) {
    EXPECT_NEAR(d.points[0].x, -5, 1e-6);
    EXPECT_NEAR(d.points[1].x, -6.5, 1e-6) << "1.5 long, away from the left edge";
    EXPECT_NEAR(fabs(d.points[0].y), 0.5, 1e-6) << "0.5 to each side of the point";
  }
}

TEST_F(DeviceGraphicsTest, TextBlockPlaces) {
  DeviceTextBlock block = {};
  strcpy(block.text, "Block");
  block.flags = DEVICE_TEXT_BLOCK_DRAW;
  struct Case {
    int code, rotation;
    double x, y;
    int justification;
  };
  const Case cases[] = {
      {7, 0, 10.5, 0, 1},    // W/2 + 0.5, not W/2
      {1, 2, -9.5, -10, 1},  // the turned rectangle: W/2 + 0.5 from its lower left corner
      {4, 0, 10, 5, 4},
      {21, 1, -4.5, 0, 8},  // beside the part, on the rectangle turned by 90 degrees
      {30, 0, 0, 0, 0},
  };
  // With a 20 by 10 rectangle at the origin, code 7 gives 20 / 2 + 0.5 = 10.5. Rotation 2 lays the
  // rectangle over -20 to 0 and -10 to 0, so code 1 gives -20 + 10 + 0.5 = -9.5 at y -10.
  for (const Case& c : cases) {
    block.positionCode = static_cast<int16_t>(c.code);
    std::vector<Drawn> records = DrawnBy([&] { DrawDeviceFromMasterData(&block, 0, 0, 20, 10, c.rotation); });
    ASSERT_EQ(records.size(), 1u) << c.code;
    Near(records[0].points[0], c.x, c.y, "code " + std::to_string(c.code));
    EXPECT_EQ(records[0].justification, c.justification) << c.code;
  }
  block.text[0] = 0;
  EXPECT_TRUE(DrawnBy([&] { DrawDeviceFromMasterData(&block, 0, 0, 20, 10, 0); }).empty()) << "nothing to write";
}

TEST_F(DeviceGraphicsTest, AttributeLinesOfATypelessDevice) {
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = -1;
  strcpy(w.typeName, "Own type");
  strcpy(w.nominalText, "24V\t5A");
  strcpy(w.attributeTexts[0], "U");
  strcpy(w.attributeTexts[1], "I");
  DeviceTextBlock block = {};
  block.flags = DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES;
  block.positionCode = 0;
  settings.attribute_line_height = 0.2;  // no usable size: the defaults come back
  // Zeroed so that the 1 expected afterwards shows that drawing itself marks the settings as
  // changed when it puts the defaults back.
  settings.change_marker = 0;
  std::vector<Drawn> records = DrawnBy([&] { DrawDeviceFromMasterData(&block, 0, 0, 20, 10, 0); });
  EXPECT_EQ(+settings.attribute_line_height, 3.0);
  EXPECT_EQ(+settings.attribute_line_width, 0.75);
  EXPECT_EQ(+settings.attribute_line_kind, 1);
  EXPECT_EQ(+settings.change_marker, 1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].text, "Own type");
  Near(records[0].points[0], 0.5, 10, "code 0: top left");
  EXPECT_EQ(records[1].text, "U=24V");
  // The first step is the restored height 3 plus 0.1, so y is 6.9. The next takes 0.8 x 3 = 2.4
  // more and ends at 4.5.
  Near(records[1].points[0], 0.5, 10 - 3.1, "a step of h + 0.1 down");
  EXPECT_EQ(records[2].text, "I=5A");
  Near(records[2].points[0], 0.5, 10 - 3.1 - 2.4, "a further 0.8 a");
}

TEST_F(DeviceGraphicsTest, AttributeNamesComeFromTheDeviceMasterData) {
  // The device master data: type 17 belongs to attribute group 5, whose names are U and I.
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const short levels[] = {16, 16, 64, 64, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(30, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", levels), 0);
  DataBaseNameWrite(30, 0, 1, common::kDeviceSignature);
  const int16_t group = 5;
  // The lookup has two steps: type 17 at level 3 gives the group number 5, and that number is the
  // element at level 2 that holds the names.
  DataBaseSegmensWrite(30, 3, 17, 2, &group, sizeof group);
  // A 16-byte tag is followed by names 21 bytes apart, at 16 and 37. Room for three of them gives
  // 16 + 3 x 21 = 79.
  char attributes[79] = "Attribute_V10.0";
  strcpy(attributes + 16, "U");
  strcpy(attributes + 37, "I");
  DataBaseSegmensWrite(30, 2, 5, 3, attributes, sizeof attributes);
  // Closed again, so the drawing call has to open the master data itself.
  DataBaseUnitClose(30);

  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = 17;
  w.nominalReference = 2;
  strcpy(w.typeName, "RT-100");
  strcpy(w.nominalText, "24V\t5A");
  DeviceTextBlock block = {};
  block.flags = DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES;
  std::vector<Drawn> records = DrawnBy([&] { DrawDeviceFromMasterData(&block, 0, 0, 20, 10, 0); });
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].text, "U=24V");
  EXPECT_EQ(records[2].text, "I=5A");
  EXPECT_STREQ(w.attributeTexts[0], "U") << "kept in the device record";

  // A certified database that is not open gives no attribute lines.
  memset(w.attributeTexts, 0, sizeof w.attributeTexts);
  strcpy(w.typeSource, "Maker");
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", -1);
  records = DrawnBy([&] { DrawDeviceFromMasterData(&block, 0, 0, 20, 10, 0); });
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, "RT-100");
}

TEST_F(DeviceGraphicsTest, BalancedSplit) {
  TextStyleData style = {};
  style.TextHeigth = 2;
  char one[73], two[73];
  SplitTextAtBalancedBlank(1, "Motorsupply", one, two, &style);
  EXPECT_STREQ(one, "Motorsupply");
  EXPECT_STREQ(two, "") << "no blank: one line";
  // The cut after A leaves 1 and 10 characters, the cut before CC leaves 9 and 2, so the second
  // blank divides the text more evenly. The blank itself goes to neither part.
  SplitTextAtBalancedBlank(1, "A BBBBBBB CC", one, two, &style);
  EXPECT_STREQ(one, "A BBBBBBB");
  EXPECT_STREQ(two, "CC");
  // A first argument of 0 switches splitting off: the text stays whole and the second part is
  // emptied.
  SplitTextAtBalancedBlank(0, "A BBBBBBB CC", one, two, &style);
  EXPECT_STREQ(one, "A BBBBBBB CC");
  EXPECT_STREQ(two, "");
}

}  // namespace
