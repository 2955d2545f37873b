// The contact mirror's passes on the current sheet: the mirror column at a coil, the references
// at contacts, the type and data texts, the delete pass on the whole page and in a rectangle, and
// a run repeated (nothing piles up).
#include <gtest/gtest.h>

#include "libs/sheet/logical_page.h"
#include "mirror_fixture.h"
#include "cells/symbol_cell_marks.h"

namespace schemoratest {
namespace {

using namespace schemora;
using ContactMirror = MirrorFixture;

bool Near(const DrawPoint& p, double x, double y) { return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6; }

TEST_F(ContactMirror, AThreePartDeviceGetsItsTwoContactsTurnedAndStackedFromRefPoz) {
  PutRelay();
  RunContactMirrorOnPage();
  std::vector<SheetRecord> lines;
  for (const SheetRecord& r : OfType(kMirrorGraphicType)) {
    EXPECT_EQ(r.layer, kMirrorLayer) << r.text;
    if (r.type == DC_REC_LINE) lines.push_back(r);
  }
  // The contact's vertical line, drawn upwards, turned a quarter clockwise as the frame's turned
  // view has it (its first connection point, on top, comes to the right): the third part lowest
  // (its lowest point on RefPoz 0, so its line at y 5), the second above it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Near(lines[0].points[0], 45, 5) && Near(lines[0].points[1], 55, 5));
  EXPECT_TRUE(Near(lines[1].points[0], 45, 15) && Near(lines[1].points[1], 55, 15));

  struct Expected {
    const char* text;
    double x, y;
    int alignment;
  };
  const Expected kTexts[] = {
      // The left name, which the frame starts at its point (6), ends there instead (8): it reads
      // away from the contact instead of over it.
      {":23", 55, 5, 4},  {":24", 45, 5, 8},  {"1/5", 59, 5, 3},   // part 3: page 1, column 40
      {":13", 55, 15, 4}, {":14", 45, 15, 8}, {"3/3", 59, 15, 3},  // part 2: page 3, column 25
      {"-K1", 50, 21, 1},                                          // the designation on top
  };
  for (const Expected& e : kTexts) {
    const SheetRecord* r = TextNamed(e.text);
    ASSERT_NE(r, nullptr) << e.text;
    EXPECT_EQ(r->graphicType, kMirrorGraphicType) << e.text;
    EXPECT_TRUE(Near(r->points[0], e.x, e.y)) << e.text << " at " << r->points[0].x << ", " << r->points[0].y;
    EXPECT_EQ(r->alignment, e.alignment) << e.text;
  }
  // The contact on this page names its coil's page and zone.
  const SheetRecord* atContact = TextNamed("1/2");
  ASSERT_NE(atContact, nullptr);
  EXPECT_TRUE(Near(atContact->points[0], 200 + 2 + 2, 95));
  EXPECT_EQ(atContact->graphicType, kMirrorGraphicType);

  // The column starts at RefPoz whatever the coil's height, with RefDelta between the contacts.
  Set().refPoz = 100;
  Set().refDelta = 3;
  RunContactMirrorOnPage();
  std::vector<double> heights;
  for (const SheetRecord& r : OfType(kMirrorGraphicType))
    if (r.type == DC_REC_LINE) heights.push_back(r.points[0].y);
  EXPECT_EQ(heights, (std::vector<double>{105, 118}));
}

// Names that the frame starts at their points on both sides of the turned contact: the left one
// ends at its point, and the reference beside the contact keeps its distance from the symbol or,
// behind a longer right-hand name, one reference character from the name's end.
TEST_F(ContactMirror, TheTurnedContactsNamesReadAwayFromItAndTheReferenceStaysClearOfThem) {
  SymbolFrameRecord frame;
  int length = 0;
  ASSERT_EQ(DataBaseSegmensRead(common::kCircuitSymbolUnit, 2, 2, 1, &frame, sizeof frame, &length), 0);
  frame.connectPoints[0].name[3].sizeCode = 3;
  frame.connectPoints[1].name[3].sizeCode = 3;
  ASSERT_EQ(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, 2, 1, &frame, sizeof frame), 0);
  common::DataSystemState().terminalNameStyle.TextWidht = 1.5;
  Set().referenceStyle.TextWidht = 1.75;
  const struct {
    const char* right;
    double referenceX;
  } kCases[] = {
      {"", 59},         // no right-hand name: the reference's own distance, 4 beside the symbol
      {"1", 59.75},     // ":1", 3 wide from 55, and 1.75 to the reference
      {"113", 62.75},   // ":113", 6 wide
  };
  for (const auto& c : kCases) {
    DrawingDataAdress(1);
    grafik_layers_clear();
    PutDevice(1, {{kCoilSymbol, 1, 10, 20, {"A1", "A2"}}, {kContactSymbol, 1, 40, 30, {c.right, "114"}}});
    RunContactMirrorOnPage();
    const SheetRecord* left = TextNamed(":114");
    ASSERT_NE(left, nullptr) << c.right;
    EXPECT_TRUE(Near(left->points[0], 45, 5)) << c.right;
    EXPECT_EQ(left->alignment, 5) << c.right;
    if (c.right[0]) {
      const SheetRecord* right = TextNamed(std::string(":") + c.right);
      ASSERT_NE(right, nullptr) << c.right;
      EXPECT_EQ(right->alignment, 3) << c.right;
    }
    const SheetRecord* reference = TextNamed("1/5");
    ASSERT_NE(reference, nullptr) << c.right;
    EXPECT_NEAR(reference->points[0].x, c.referenceX, 1e-6) << c.right;
  }
}

TEST_F(ContactMirror, MirrorReferencesFollowTheZoneWidthThePageOffsetAndThePlacement) {
  struct Case {
    uint8_t zoneMode;
    int pageOffset;
    int contactPage;  // 0: not placed
    const char* expected;
  };
  const Case kCases[] = {
      {2, 0, 3, "3/3"},  // ten-column zones: column 25 is zone 3
      {1, 0, 3, "3/6"},  // five-column zones: zone 6
      {2, 10, 3, "13/3"},
      {2, 0, 0, " -"},   // a contact not placed
  };
  for (const Case& c : kCases) {
    DrawingDataAdress(1);
    grafik_layers_clear();
    settings.cross_reference_mode = c.zoneMode;
    common::Pages().pageOffset = c.pageOffset;
    PutDevice(1, {{kCoilSymbol, 1, 10, 20, {"A1", "A2"}}, {kContactSymbol, c.contactPage, 25, 10, {"13", "14"}}});
    RunContactMirrorOnPage();
    EXPECT_NE(TextNamed(c.expected), nullptr) << c.expected;
  }
}

TEST_F(ContactMirror, AOnePartDeviceAnUnreadableDeviceAndABoxCellGetNoMirror) {
  PutDevice(1, {{kCoilSymbol, 1, 10, 20, {"A1", "A2"}}});
  MarkSymbolCell(9, 1, 1, 0, 0, 0, 30, 20);  // no record for device 9
  PutDevice(2, {{kCoilSymbol, 1, 50, 20, {"A1", "A2"}}, {kContactSymbol, 1, 60, 20, {"13", "14"}}});
  MarkSymbolCell(2, 1, 1, 0, 1, 0, 50, 20);  // the coil cell as a box part
  RunContactMirrorOnPage();
  EXPECT_TRUE(OfType(kMirrorGraphicType).size() == 1 && TextNamed(" -") == nullptr);
  EXPECT_NE(TextNamed("1/6"), nullptr) << "the contact of device 2 still names its coil";
  EXPECT_EQ(Texts(kMirrorTextGraphicType), (std::vector<std::string>{"RT-24", "24V", "10A"}))
      << "the one-part device has its type and data texts, the box cell none";
}

TEST_F(ContactMirror, TypeAndDataTextsBesideTheCoilWithAnUnknownValueLeftOut) {
  PutRelay();
  Set().tukorMade = 0;
  Set().adatYM = 1.0;
  RunContactMirrorOnPage();
  EXPECT_TRUE(OfType(kMirrorGraphicType).empty());
  const std::vector<SheetRecord> texts = OfType(kMirrorTextGraphicType);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "RT-24");
  EXPECT_TRUE(Near(texts[0].points[0], 50 + 2 + 2, 145 + 6.5));
  EXPECT_EQ(texts[1].text, "24V");
  EXPECT_TRUE(Near(texts[1].points[0], 54, 145 + 1 + 3));
  EXPECT_EQ(texts[2].text, "10A") << "the middle value \"?\" is not written";
  EXPECT_TRUE(Near(texts[2].points[0], 54, 145 + 1 - 3));
  for (const SheetRecord& r : texts) EXPECT_EQ(r.alignment, 3);
}

TEST_F(ContactMirror, RunningTwiceLeavesOneMirrorAndDeleteOnlyLeavesNone) {
  PutRelay();
  PutLine(5, {0, 0}, {10, 10});  // somebody else's record
  RunContactMirrorOnPage();
  const size_t mirror = OfType(kMirrorGraphicType).size();
  const size_t texts = OfType(kMirrorTextGraphicType).size();
  ASSERT_GT(mirror, 0u);
  RunContactMirrorOnPage();
  EXPECT_EQ(OfType(kMirrorGraphicType).size(), mirror);
  EXPECT_EQ(OfType(kMirrorTextGraphicType).size(), texts);

  drawcore::ClearDisplayList();
  Set().vegrehajtas = 1;
  RunContactMirrorOnPage();
  EXPECT_TRUE(OfType(kMirrorGraphicType).empty());
  EXPECT_TRUE(OfType(kMirrorTextGraphicType).empty());
  EXPECT_EQ(OfType(5).size(), 1u) << "other records stay";
  size_t erased = 0;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList()) {
    EXPECT_EQ(d.mask, 0) << "delete-only draws nothing new";
    ++erased;
  }
  EXPECT_EQ(erased, mirror + texts) << "each record taken is erased from the screen";
}

TEST_F(ContactMirror, TypeTextsAloneAreReplacedByTheNextRun) {
  PutRelay();
  Set().tukorMade = 0;
  Set().adatMade = 0;
  RunContactMirrorOnPage();
  RunContactMirrorOnPage();
  EXPECT_EQ(Texts(kMirrorTextGraphicType), std::vector<std::string>{"RT-24"});
  // A run with data texts alone takes the type texts out too: they share their code.
  Set().tipusMade = 0;
  Set().adatMade = 1;
  RunContactMirrorOnPage();
  EXPECT_EQ(Texts(kMirrorTextGraphicType), (std::vector<std::string>{"24V", "10A"}));
}

TEST_F(ContactMirror, InARectangleARecordWithOnePointInsideIsTakenAndOnlyItsCellsAreWorked) {
  PutRelay();
  PutLine(kMirrorGraphicType, {30, 140}, {60, 140});   // one point inside
  PutLine(kMirrorGraphicType, {300, 10}, {310, 10});   // outside
  PutLine(kMirrorTextGraphicType, {20, 20}, {21, 21}); // outside
  ContactMirrorState& m = Mirror();
  m.lowX = 40;
  m.highX = 60;
  m.lowY = 130;
  m.highY = 150;
  m.area = true;
  DeleteContactMirrorRecords(1);
  GenerateContactMirrorPass(1, 0);
  GenerateContactMirrorPass(1, 1);
  EXPECT_EQ(TextNamed("1/2"), nullptr) << "the contact at (40, 30) lies outside";
  EXPECT_NE(TextNamed("-K1"), nullptr) << "the coil at (10, 20) lies inside";
  EXPECT_NE(TextNamed("RT-24"), nullptr);
  int kept = 0;
  for (const SheetRecord& r : Sheet()) {
    if (r.type != DC_REC_LINE) continue;
    if (Near(r.points[0], 300, 10) || Near(r.points[0], 20, 20)) ++kept;
    EXPECT_FALSE(Near(r.points[0], 30, 140)) << "the line reaching in was taken";
  }
  EXPECT_EQ(kept, 2);
}

}  // namespace
}  // namespace schemoratest

namespace schemoratest {
namespace {

using namespace schemora;

// The sample's texts with their colours, drawn into the paste store.
std::vector<std::pair<std::string, int>> SampleTexts(DrawingSettingsBlock* d, const ContactMirrorSettings& s,
                                                     int* crossings) {
  DrawingDataAdress(0);
  grafik_layers_clear();
  DrawContactMirrorSample(s);
  std::vector<std::pair<std::string, int>> out;
  *crossings = 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (!record_data_read(type)) continue;
    if (type == DC_REC_TEXT) out.push_back({d->elementText, d->elementTextStyle.TextColor});
    // A crossing runs across a text: one of the two diagonal strokes.
    if (type == DC_REC_LINE && d->elementPointCount == 2 && d->elementLineStyle.LineColor == 7 &&
        d->elementPoints[0].x != d->elementPoints[1].x && d->elementPoints[0].y != d->elementPoints[1].y)
      ++*crossings;
  }
  DrawingDataAdress(1);
  return out;
}

int ColourOf(const std::vector<std::pair<std::string, int>>& texts, const std::string& text) {
  for (const auto& t : texts)
    if (t.first == text) return t.second;
  return -1;
}

TEST_F(ContactMirror, ThePreviewShowsTheSampleGreysWhatIsOffAndCrossesOutWhatDeleteOnlyTakes) {
  ContactMirrorSettings s;
  SetContactMirrorDefaults(&s);
  int crossings = 0;
  std::vector<std::pair<std::string, int>> texts = SampleTexts(host->drawing_settings, s, &crossings);
  for (const char* t : {"-KS1", "M+", "M-", ":1", ":8", "1/4", "3/4", " -", "1/1", "Adat... 1", "Adat... 3", "1", "3"})
    EXPECT_NE(ColourOf(texts, t), -1) << t;
  EXPECT_EQ(ColourOf(texts, "1/1"), 5) << "the contact reference in its own style";
  EXPECT_EQ(crossings, 0);

  s.tukorMade = 0;
  texts = SampleTexts(host->drawing_settings, s, &crossings);
  EXPECT_EQ(ColourOf(texts, "1/1"), 7);
  EXPECT_EQ(ColourOf(texts, "1/4"), 7);
  EXPECT_EQ(ColourOf(texts, "Adat... 1"), 5);

  s.tukorMade = 1;
  s.vegrehajtas = 1;
  texts = SampleTexts(host->drawing_settings, s, &crossings);
  EXPECT_EQ(ColourOf(texts, "Adat... 2"), 7);
  EXPECT_GT(crossings, 0) << "delete-only crosses out what the run would take";
}

}  // namespace
}  // namespace schemoratest
