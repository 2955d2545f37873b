// Terminal name checks of the current device, the option bytes of the device dialogs and the
// place and field parts of designation texts.
#include <string.h>

#include <string>
#include <vector>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "devices_fixture.h"

namespace {

using devicetest::CollectLine;
using devicetest::DeviceFixture;
using devicetest::ReportedLines;

class DeviceChecksTest : public DeviceFixture {
 protected:
  // A device of two symbol parts with terminals "11", "12" and "13", "14".
  void TwoParts() {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.symbolPartCount = 2;
    for (int g = 0; g < 2; ++g) {
      DevicePartRecord& p = common::CurrentParts().parts[g];
      p.terminalCount = 2;
      p.state = 2;
      p.symbolNumber = 1;
      // Part index 0 gets 11 and 12, part index 1 gets 13 and 14. The limit 9 leaves room for 8
      // characters and the terminator.
      for (int l = 0; l < 2; ++l) snprintf(p.terminals[l].name, 9, "%i", 11 + 2 * g + l);
    }
  }
};

TEST_F(DeviceChecksTest, ClashingPartTerminalsAreReportedFromBothSides) {
  TwoParts();
  strcpy(common::CurrentParts().parts[1].terminals[0].name, "11");
  // With the flag at 1 the function gives its answer without calling the line routine. With 0 it
  // gives the same answer and also reports the lines.
  EXPECT_EQ(ReportDuplicateTerminalNames(1, CollectLine), 1);
  EXPECT_TRUE(ReportedLines().empty()) << "the check flag reports nothing";
  EXPECT_EQ(ReportDuplicateTerminalNames(0, CollectLine), 1);
  // Numbers in brackets are the part and the terminal, both counted from 1, so
  // parts[1].terminals[0] shows as [2][1]. One clash gives two lines, one from each side.
  const std::vector<std::string> expected = {"0|[1][1] :11 <---> :11 [2][1]", "0|[2][1] :11 <---> :11 [1][1]"};
  EXPECT_EQ(ReportedLines(), expected);

  strcpy(common::CurrentParts().parts[1].terminals[0].name, "13");
  // The collected lines are shared between calls, so they have to be cleared before the next
  // report is checked.
  ReportedLines().clear();
  EXPECT_EQ(ReportDuplicateTerminalNames(0, CollectLine), 0);
  EXPECT_TRUE(ReportedLines().empty());
}

TEST_F(DeviceChecksTest, PointsTakePartByTheDeviceKind) {
  TwoParts();
  DeviceWorkRecord& w = common::CurrentDevice();
  w.terminalPointCount = 3;
  strcpy(common::CurrentBoxes().points[2].name, "12");

  // A typeless device whose points have no owning box part compares no points.
  w.typeReference = -1;
  EXPECT_EQ(ReportDuplicateTerminalNames(0, CollectLine), 0);
  // An owning box part makes the point count even without a device type. The clash is then listed
  // once, from the part's side, as the points do not report their own clashes here.
  common::CurrentBoxes().points[2].ownerBox = 1;
  EXPECT_EQ(ReportDuplicateTerminalNames(0, CollectLine), 1);
  EXPECT_EQ(ReportedLines(), std::vector<std::string>{"0|[1][2] :12 <---> :12 [3]"});

  // A typed device compares all its points, also among themselves and from their side.
  ReportedLines().clear();
  w.typeReference = 4;
  // The owner is taken away again to show that a typed device does not need it for its points to
  // be compared.
  common::CurrentBoxes().points[2].ownerBox = 0;
  strcpy(common::CurrentBoxes().points[0].name, "P");
  strcpy(common::CurrentBoxes().points[1].name, "P");
  EXPECT_EQ(ReportDuplicateTerminalNames(0, CollectLine), 1);
  // Part terminals come first, then the points in order. A point has a single number in brackets,
  // a part terminal has two.
  const std::vector<std::string> expected = {"0|[1][2] :12 <---> :12 [3]", "0|[1] :P <---> :P [2]",
                                             "0|[2] :P <---> :P [1]", "0|[3] :12 <---> :12 [1][2]"};
  EXPECT_EQ(ReportedLines(), expected);
}

TEST_F(DeviceChecksTest, NamesCutByTheirSubDevicePrefixAreReported) {
  TwoParts();
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 3;
  // This index counts from 0, so the sub-device owns parts[1], shown as [2] in the report. The
  // prefix "-K1" and the '/' use 4 of the 8 characters of a name, which leaves "ABCD" of
  // "ABCDEFGH".
  w.subFirstPart = 1;
  w.subPartCounts[0] = 1;
  strcpy(w.subPrefixes[0], "-K1");
  strcpy(common::CurrentParts().parts[1].terminals[1].name, "ABCDEFGH");
  EXPECT_EQ(ReportTruncatedTerminalNames(1, CollectLine), 1);
  EXPECT_TRUE(ReportedLines().empty());
  EXPECT_EQ(ReportTruncatedTerminalNames(0, CollectLine), 1);
  EXPECT_EQ(ReportedLines(), std::vector<std::string>{"0|[2][2] :-K1/ABCD ---> :-K1/ABCDEFGH"});

  // A part not in use takes its terminal count from its symbol's frame (here the default frame of
  // two connection points).
  const short levels[] = {16, 2048, 64, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Radadevo.Msf", levels), 0);
  DevicePartRecord& unused = common::CurrentParts().parts[0];
  unused.state = 0;
  unused.symbolNumber = 3;
  unused.terminalCount = 9;
  // With the check flag set, no line routine is needed, so null may be passed. The call still has
  // a side effect: it replaces the count 9 of the unused part by 2.
  ReportTruncatedTerminalNames(1, nullptr);
  EXPECT_EQ(+unused.terminalCount, 2);
  // The part is marked as used again before the unit is closed, so that the checks below take its
  // own terminal count and do not need its symbol.
  unused.state = 2;
  DataBaseUnitClose(common::kCircuitSymbolUnit);

  // Parts of the same composed name then clash as they are shown.
  strcpy(common::CurrentParts().parts[1].terminals[0].name, "ABCDXY");
  ReportedLines().clear();
  EXPECT_EQ(ReportDuplicateTerminalNames(0, CollectLine), 1);
  EXPECT_EQ(ReportedLines().front(), "0|[2][1] :-K1/ABCD <---> :-K1/ABCD [2][2]");
}

TEST_F(DeviceChecksTest, OptionSwitchesAndBytes) {
  common::DeviceOptionSwitches& s = common::DeviceOptions();
  EXPECT_EQ(+s.optionA, 1) << "a new device draws its sign";
  EXPECT_EQ(+s.optionB, 0) << "and its page reference where the project allows";
  s.signPlaced = true;
  s.signVertical = true;
  s.signPosition = 7;
  s.drawPageReference = false;
  s.referencePosition = 3;
  s.referencePlaced = true;
  s.pointDescription[0] = s.pointDescription[4] = true;
  s.pointSecondText[1] = true;
  s.terminalTexts[3] = true;
  PackBoxDeviceOptionFlags();
  // The position starts at bit 3, above the three switches: 7 << 3 is 56, and with 1, 2 and 4 the
  // byte is 63. Bit 0 is still set from the default of a new device.
  EXPECT_EQ(+s.optionA, 1 | 2 | 4 | (7 << 3));
  // Bit 0 works the other way round from the sign byte: it is set because the page reference is
  // not drawn, which is why a new device has 0 here.
  EXPECT_EQ(+s.optionB, 1 | 2 | (3 << 3));
  // The point and terminal switches take one bit per index, so indexes 0 and 4 give 1 + 16 = 0x11.
  EXPECT_EQ(+s.optionC, 0x11);
  EXPECT_EQ(+s.optionD, 0x02);
  EXPECT_EQ(+s.optionE, 0x08);
  // Resets the switches as well as the bytes, so that what is checked after unpacking can come
  // just from the bytes set below.
  common::DeviceOptions() = common::DeviceOptionSwitches();
  common::DeviceOptions().optionA = 1 | 2 | 4 | (7 << 3);
  common::DeviceOptions().optionB = 1 | 2 | (3 << 3);
  common::DeviceOptions().optionC = 0x11;
  UnpackBoxDeviceOptionFlags();
  const common::DeviceOptionSwitches& u = common::DeviceOptions();
  EXPECT_TRUE(u.signPlaced && u.signVertical && u.referencePlaced && u.pointDescription[4]);
  EXPECT_EQ(u.signPosition, 7);
  EXPECT_EQ(u.referencePosition, 3);
  EXPECT_FALSE(u.drawPageReference);
}

TEST_F(DeviceChecksTest, PlaceAndFieldDesignations) {
  common::PlanDataState& plan = common::PlanData();
  std::vector<MountingPlaceRecord> places(2);
  memset(places.data(), 0, places.size() * sizeof(MountingPlaceRecord));
  strcpy(places[0].designation, "P1");
  strcpy(places[0].rail_signs[1], "X 2");
  // The field number counts from 1, so 3 refers to field_ids[2]. The second place keeps 0, which
  // stands for no field.
  places[0].field_number = 3;
  strcpy(places[1].designation, "P2");
  // The plan data holds a bare pointer into the local vector and does not own it. It must be
  // cleared before the test ends, or it would point to freed memory.
  plan.places = places.data();
  plan.placeCount = 2;
  settings.place_sign = '+';
  settings.field_sign = '=';
  settings.separator_sign = 0;
  strcpy(common::Stores().fieldTable.field_ids[2], "ME003");

  struct Case {
    int place, rail, sign;
    const char* expected;
  };
  // The place counts from 0 but the rail from 1, so rail 2 reads rail_signs[1]. Rails 0 and 63 add
  // nothing, whereas rail 1 of the second place, whose sign is blank, still adds the '/'. Places 2
  // and -1 lie outside the two stored ones and give "****", after the place sign if that was asked
  // for.
  const Case cases[] = {{0, 2, 1, "+P1/X 2"}, {0, 0, 1, "+P1"}, {0, 63, 0, "P1"}, {1, 1, 0, "P2/"},
                        {2, 1, 1, "+****"},   {-1, 0, 0, "****"}};
  for (const Case& c : cases) {
    char text[64] = "";
    AppendPlaceDesignation(text, c.place, c.rail, c.sign);
    EXPECT_STREQ(text, c.expected) << c.place << " " << c.rail;
  }
  char text[64] = "x";
  // The text is appended, so the buffer must hold a terminated string beforehand; the "x" stays in
  // front.
  AppendFieldDesignation(text, 0, 1);
  EXPECT_STREQ(text, "x=ME003");
  text[0] = 0;
  AppendFieldDesignation(text, 1, 0);
  EXPECT_STREQ(text, "****") << "a place without a field";
  plan.places = nullptr;
  plan.placeCount = 0;
}

}  // namespace
