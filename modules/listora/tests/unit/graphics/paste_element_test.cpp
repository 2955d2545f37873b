// A symbol's drawing made one element in the paste store: the head with the box of the lines (texts
// leave it), its corners, no symbol of a database and the element's size, the records behind it
// and the end record last; the records of layer 2 left out when asked; the sheet store selected
// after.
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <gtest/gtest.h>

#include "graphics/paste_element.h"
#include "libs/recordgroups/record_groups.h"
#include "listora_fixture.h"

namespace listoratest {
namespace {

// Fixture for the element builder. Line and Text fill the host's settings block and write one
// record into store 0, BuildPasteElement then turns what lies there into one element, and
// PasteTypes and ReadHead read it back. Each of these helpers selects store 0 first, because the
// builder leaves the other store selected and a helper called after it would otherwise work on
// that one.
class PasteElement : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    WriteScopeChoice(0);
    Enter();
    DrawingDataAdress(0);
    grafik_layers_clear();
  }
  void Line(double x1, double y1, double x2, double y2, int layer) {
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(0);
    SetWriteLayer(layer);
    s->elementPointCount = 2;
    s->elementPoints[0] = {x1, y1};
    s->elementPoints[1] = {x2, y2};
    // A failed ASSERT in a helper returns from the helper only, so the test itself runs on.
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    // Text does not set a layer, so the layer goes back to 0 here; otherwise a text written after
    // a line of layer 2 would land on layer 2 as well.
    SetWriteLayer(0);
  }
  void Text(const char* text, double x, double y) {
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(0);
    memset(s->elementText, 0, sizeof s->elementText);
    strncpy(s->elementText, text, sizeof s->elementText - 1);
    // The length comes from the whole argument while the copy stops one byte before the field's
    // end, so texts passed here have to fit the field.
    s->elementTextLength = static_cast<int32_t>(strlen(text));
    s->elementTextPoint = {x, y};
    s->elementTextStyle.TextHeigth = 3.0;
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  }
  // The paste store's records in order, and the bytes of those that are no brackets.
  std::vector<int> PasteTypes(int* memberBytes = nullptr) {
    std::vector<int> types;
    DrawingDataAdress(0);
    rewind_record();
    int bytes = 0;
    // The walk starts from the rewound store and ends at type 0. A record counts towards the bytes
    // only when its data could be read.
    for (int t = next_record(DC_WALK_ALL, 1); t != 0; t = next_record(DC_WALK_ALL, 1)) {
      types.push_back(t);
      if (t != DC_REC_GROUP_HEAD && t != DC_REC_GROUP_TAIL && record_data_read(t)) bytes += get_record_bytes(t);
    }
    if (memberBytes) *memberBytes = bytes;
    return types;
  }
  GroupHeadRecord ReadHead() {
    DrawingDataAdress(0);
    rewind_record();
    EXPECT_EQ(next_record(DC_WALK_ALL, 1), DC_REC_GROUP_HEAD);
    record_data_read(DC_REC_GROUP_HEAD);
    GroupHeadRecord head;
    memcpy(&head, recordgroups::GroupHead(), sizeof head);
    return head;
  }
  static int32_t CallerInt(const GroupHeadRecord& head, int offset) {
    int32_t v;
    // Copied with memcpy since offsets such as 178 and 187 are not aligned for an int32.
    memcpy(&v, reinterpret_cast<const uint8_t*>(&head) + offset, sizeof v);
    return v;
  }
};

TEST_F(PasteElement, ALineAndATextBecomeOneElementWithTheLinesBox) {
  Line(0, 0, 10, 5, 0);
  Text("K1", 40, 40);
  int bytes = 0;
  // The bytes are measured before the build, so the length expected below does not rest on what
  // the builder wrote.
  PasteTypes(&bytes);
  EXPECT_EQ(listora::BuildPasteElement(0, false), 1);
  int current = DrawingDataAdress(1);
  EXPECT_EQ(current, 1) << "the sheet store is selected after";
  const std::vector<int> types = PasteTypes();
  ASSERT_EQ(types.size(), 4u);
  EXPECT_EQ(types.front(), DC_REC_GROUP_HEAD);
  EXPECT_EQ(types.back(), DC_REC_GROUP_TAIL);
  const GroupHeadRecord head = ReadHead();
  EXPECT_EQ(head.boxMin.x, 0);
  EXPECT_EQ(head.boxMin.y, 0);
  EXPECT_EQ(head.boxMax.x, 10) << "the text leaves the box";
  EXPECT_EQ(head.boxMax.y, 5);
  // x and y pairs running round the box from its minimum: (0,0), (10,0), (10,5), (0,5). Corner i
  // takes entries 2*i and 2*i+1, so corner 2 is entries 4 and 5.
  const double corners[8] = {0, 0, 10, 0, 10, 5, 0, 5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(head.corners[i].x, corners[2 * i]) << "corner " << i;
    EXPECT_EQ(head.corners[i].y, corners[2 * i + 1]) << "corner " << i;
  }
  EXPECT_EQ(CallerInt(head, 128), 0);
  EXPECT_EQ(CallerInt(head, 132), 0);
  EXPECT_EQ(CallerInt(head, 178), -1) << "no symbol of a database";
  EXPECT_EQ(CallerInt(head, 187), -1);
  EXPECT_EQ(head.length, bytes + 13 * 2 + get_record_bytes(DC_REC_GROUP_HEAD) + 30);
}

TEST_F(PasteElement, TheRecordsOfLayerTwoAreLeftOutWhenAsked) {
  Line(0, 0, 10, 5, 0);
  // This line reaches past the other on every side, so counting it would move the minimum to -50
  // and the maximum to 80.
  Line(-50, -50, 80, 80, 2);
  EXPECT_EQ(listora::BuildPasteElement(0, true), 1);
  const std::vector<int> types = PasteTypes();
  ASSERT_EQ(types.size(), 3u) << "head, the line of layer 0, end";
  const GroupHeadRecord head = ReadHead();
  // The int at 132 follows the second argument of the build: 1 here, 0 in the test that passes
  // false.
  EXPECT_EQ(CallerInt(head, 132), 1);
  EXPECT_EQ(head.boxMin.x, 0) << "the dropped line does not widen the box";
  EXPECT_EQ(head.boxMax.y, 5);
}

TEST_F(PasteElement, AnArcWidensTheBoxByItsPoints) {
  DrawingSettingsBlock* s = host->drawing_settings;
  DrawingDataAdress(0);
  // A full circle about (20, 20) of radius 5 beside a short line.
  s->elementArc[0] = {15, 15};
  s->elementArc[1] = {25, 25};
  // Start and end are the same point, which makes the arc a full circle; the two points before are
  // the corners of its square, 20 - 5 and 20 + 5.
  s->elementArc[2] = {25, 20};
  s->elementArc[3] = {25, 20};
  ASSERT_EQ(record_write(DC_REC_ARC), 1);
  Line(0, 0, 1, 1, 0);
  listora::BuildPasteElement(0, false);
  const GroupHeadRecord head = ReadHead();
  EXPECT_NEAR(head.boxMin.x, 0, 1e-9);
  // The line ends at 1, so a maximum of 25 can only come from the circle, while the minimum of 0
  // comes from the line.
  EXPECT_NEAR(head.boxMax.x, 25, 0.01);
  EXPECT_NEAR(head.boxMax.y, 25, 0.01);
  EXPECT_NEAR(head.boxMin.y, 0, 1e-9);
}

TEST_F(PasteElement, TextsAloneKeepTheEmptyBox) {
  Text("A", 1, 1);
  Text("B", 2, 2);
  listora::BuildPasteElement(0, false);
  const GroupHeadRecord head = ReadHead();
  // With no line or arc the box stays inside out, its minimum above its maximum. Code that reads
  // the head must not take it for a real extent.
  EXPECT_EQ(head.boxMin.x, 1e10);
  EXPECT_EQ(head.boxMin.y, 1e10);
  EXPECT_EQ(head.boxMax.x, -1e10);
  EXPECT_EQ(head.boxMax.y, -1e10);
  EXPECT_EQ(PasteTypes().size(), 4u);
}

}  // namespace
}  // namespace listoratest
