// The labels and numbers of an arranged strip: label modes, the running number with its reports,
// equal labels, the further levels' labels, the bridge neighbours and the bridged groups drawn in
// both directions.
#include <string.h>

#include <string>
#include <vector>

#include "strip_fixture.h"
#include "terminals/terminal_labels.h"

namespace analyratest {
namespace {

using namespace analyra;

// Adds nothing of its own to StripFixture. Tests append slots with Add, run the check on the
// fixture's strip, then read the result through the slots or the report lines.
class TerminalLabels : public StripFixture {};

// The search skips leading characters that are not digits, so "X12" gives 12, and the hyphen in
// "AB-7" is no minus sign. The result 0 covers an empty label, one without digits and "0" itself.
TEST_F(TerminalLabels, TheLabelsNumberIsTheFirstPositiveNumberInIt) {
  struct Case {
    const char* label;
    int number;
  } cases[] = {{"3", 3}, {"X12", 12}, {"A", 0}, {"1A", 1}, {"AB-7", 7}, {"", 0}, {"0", 0}, {"9999", 9999}};
  for (const Case& c : cases) EXPECT_EQ(TerminalLabelNumber(c.label), c.number) << c.label;
}

// The three vectors run in parallel, one entry per slot. The loop indexes modes and shown by the
// position in labels, so a shorter vector would be read past its end.
struct NumberingCase {
  std::vector<const char*> labels;
  std::vector<int> modes;
  std::vector<int> shown;  // for mode 16
  int notAscending;        // messages 728
};

TEST_F(TerminalLabels, TheRunningNumberFollowsTheLabels) {
  // In the first row the labels raise the running number to 5, so the two empty slots show 6 and
  // 7. In the fifth, label "1" makes the next numbers 2 and 3, which are already the slot numbers,
  // so the mode stays 0. The last starts from "2" and is one ahead, so 3 and 4 must be stored.
  const NumberingCase cases[] = {
      {{"3", "5", "", ""}, {1, 1, 16, 16}, {0, 0, 6, 7}, 0},
      {{"5", "3"}, {1, 1}, {0, 0}, 1},
      {{"5", "3", ""}, {1, 1, 16}, {0, 0, 6}, 1},  // n stayed 5
      {{"4", "A", ""}, {1, 1, 16}, {0, 0, 5}, 0},  // "A" neither raises nor lowers n
      {{"1", "", ""}, {1, 0, 0}, {0, 0, 0}, 0},      // the running number is the slot number
      {{"2", "", ""}, {1, 16, 16}, {0, 3, 4}, 0},
  };
  for (const NumberingCase& c : cases) {
    // The first case uses the strip that SetUp made. The address comparison works only because c
    // is a reference into the array; a copy would never match.
    if (&c != cases) NewStrip();
    for (const char* label : c.labels) Add(label);
    CheckTerminalLabels(*strip, at, true, 0);
    const std::vector<std::string> lines = Report();
    for (size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(Slot(static_cast<int>(i)).LabelMode(), c.modes[i]) << c.labels[0] << " slot " << i;
      // Entries of shown for slots in another mode are fillers and are not compared.
      if (c.modes[i] == kLabelNumber) {
        EXPECT_EQ(Slot(static_cast<int>(i)).ShownNumber(), c.shown[i]) << i;
      }
    }
    EXPECT_EQ(Messages(lines, kMessageLabelsNotAscending), c.notAscending) << c.labels[0];
  }
}

TEST_F(TerminalLabels, ANumberOfFiveDigitsIsShownFromTheNumberFieldAndLeavesTheTargetText) {
  Add("9999");
  TerminalSlot next = Add("");
  // Set before the check, so that a five-digit number written over the text would be noticed.
  Target(next, "to the motor");
  Add("");
  CheckTerminalLabels(*strip, at, true, 0);
  EXPECT_EQ(next.LabelMode(), kLabelNumber);
  EXPECT_EQ(next.ShownNumber(), 10000);
  EXPECT_STREQ(next.Label(0), "");
  EXPECT_STREQ(next.TargetText(0), "to the motor");
  // The count goes on from 10000 although the label of the slot before is empty, so it does not
  // depend on the label text.
  EXPECT_EQ(Slot(2).ShownNumber(), 10001);
}

TEST_F(TerminalLabels, AGeneratedNumberThatFitsIsAlsoTheLabelOfEveryLevel) {
  Add("7");
  TerminalSlot multi = Add("");
  Levels(multi, 3);
  CheckTerminalLabels(*strip, at, true, 0);
  EXPECT_EQ(multi.ShownNumber(), 8);
  for (int e = 0; e < 3; ++e) EXPECT_STREQ(multi.Label(e), "8") << e;
  // Index 3 lies past the terminal's three levels and must stay untouched.
  EXPECT_STREQ(multi.Label(3), "");
}

TEST_F(TerminalLabels, NumberingOffOrNoLabelAnywhereSetsNoNumbers) {
  Add("3");
  Add("");
  // The first strip has a label to count from but numbering is switched off; the second has
  // numbering on but no label to start the count.
  CheckTerminalLabels(*strip, at, false, 0);
  EXPECT_EQ(Slot(1).LabelMode(), kLabelNone);
  NewStrip();
  Add("");
  Add("");
  CheckTerminalLabels(*strip, at, true, 0);
  EXPECT_EQ(Slot(0).LabelMode(), kLabelNone);
  EXPECT_EQ(Slot(1).LabelMode(), kLabelNone);
}

TEST_F(TerminalLabels, AGeneratedNumberMeetingAFixedTerminalIsReported) {
  Add("3");
  Add("");
  Add("");
  // The count from 3 gives 4 and 5 to the two empty slots, while this terminal's slot number is 4,
  // a value already used.
  Fix(Add(""));
  CheckTerminalLabels(*strip, at, true, 0);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageNumberMeetsFixed), 1);
  EXPECT_EQ(Slot(1).ShownNumber(), 4);
  EXPECT_EQ(Slot(2).ShownNumber(), 5);
  EXPECT_EQ(Slot(3).LabelMode(), kLabelNone) << "the fixed terminal keeps its slot number";
}

TEST_F(TerminalLabels, TheBridgePartnerBeforeAFixedTerminalKeepsItsSlotNumber) {
  Add("5");
  TerminalSlot partner = Add("", 1, 11, 5);
  Bridge(partner, 1, 7, 1);
  TerminalSlot fixed = Add("", 1, 12, 5);
  Bridge(fixed, 1, 7, 1);
  Fix(fixed);
  TerminalSlot unbridged = Add("", 1, 13, 5);
  CheckTerminalLabels(*strip, at, true, 0);
  EXPECT_EQ(partner.LabelMode(), kLabelNone);
  EXPECT_EQ(fixed.LabelMode(), kLabelNone);
  EXPECT_EQ(unbridged.LabelMode(), kLabelNone) << "numbered on from the fixed terminal: 4 is its slot number";
  NewStrip();
  Add("5");
  Add("", 1, 11, 5);
  // The same arrangement without the bridge: the slot before the fixed terminal now takes 6, the
  // number after label "5".
  Fix(Add("", 1, 12, 5));
  CheckTerminalLabels(*strip, at, true, 0);
  EXPECT_EQ(Slot(1).LabelMode(), kLabelNumber) << "no bridge: not a partner";
  EXPECT_EQ(Slot(1).ShownNumber(), 6);
}

TEST_F(TerminalLabels, FixedTerminalsAreNumberedWithTheOthersWhenAllIsSet) {
  Add("3");
  Fix(Add(""));
  // The last argument is the switch: with 1 the fixed terminal takes 4, although its slot number
  // is 2.
  CheckTerminalLabels(*strip, at, true, 1);
  EXPECT_EQ(Slot(1).LabelMode(), kLabelNumber);
  EXPECT_EQ(Slot(1).ShownNumber(), 4);
}

TEST_F(TerminalLabels, EqualLabelsOnDifferentLevelsOfOnePageGiveOneMessageListingBoth) {
  Add("12", 1, 10, 5);
  TerminalSlot multi = Add("X", 1, 20, 5);
  Levels(multi, 2);
  multi.SetLabel(1, "12");
  Appear(multi, 1, 0, 1, 20, 6);
  Add("Y", 1, 30, 5);
  // Numbering is off, so only the labels set here are compared: "12" on level 0 of slot 0 and on
  // level 1 of slot 1.
  CheckTerminalLabels(*strip, at, false, 0);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageEqualLabels), 1);
  EXPECT_EQ(Containing(lines, "   1. Sorkapocs"), 1);
  EXPECT_EQ(Containing(lines, "   2. Sorkapocs"), 1);
  EXPECT_EQ(Containing(lines, "felirat:..... 12"), 1);
}

TEST_F(TerminalLabels, ThreeEqualLabelsAreOneGroupAndOtherLabelsNone) {
  Add("A");
  Add("B");
  Add("A");
  // This "A" is on another page and still joins the group, which makes it the only group with a
  // third entry.
  Add("A", 2, 3, 4);
  Add("B");
  Add("C");
  CheckTerminalLabels(*strip, at, false, 0);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageEqualLabels), 2) << "one for A, one for B";
  EXPECT_EQ(Containing(lines, "   3. Sorkapocs"), 1);
}

TEST_F(TerminalLabels, FurtherLevelsTakeTheSlotNumberOrTheFirstLevelsLabel) {
  TerminalSlot own = Add("K");
  Levels(own, 3);
  Appear(own, 1, 0, 1, 11, 5);
  Appear(own, 2, 0, 1, 12, 5);
  TerminalSlot numbered = Add("");
  Levels(numbered, 2);
  Appear(numbered, 1, 0, 1, 13, 5);
  // The modes are set by hand because FillLevelLabels runs here without the label check before it.
  numbered.SetLabelMode(kLabelNumber);
  numbered.SetLabel(0, "42");
  own.SetLabelMode(kLabelOwn);
  // The offset 100 plus slot number 1 gives "101" for the terminal with its own label. The one in
  // number mode copies "42" from its first level instead.
  FillLevelLabels(*strip, 100);
  EXPECT_STREQ(own.Label(1), "101");
  EXPECT_STREQ(own.Label(2), "101");
  EXPECT_STREQ(numbered.Label(1), "42");
}

TEST_F(TerminalLabels, BridgeNeighboursByNumberPageMarkAndSideCodes) {
  struct Case {
    const char* what;
    int side;
    int firstBridge, firstPage, secondBridge, secondPage;
    int next, previous;
  } cases[] = {
      {"side 1, same page", 1, 5, 2, 5, 2, 1, 1},
      {"side 1, other page", 1, 5, 2, 5, 3, 0, 0},
      {"side 2, same page", 2, 7, 1, 7, 1, 1, 1},
      {"side 1, other number", 1, 5, 2, 6, 2, 0, 0},
  };
  // Both the bridge number and its page must agree: 5 on page 2 does not join 5 on page 3.
  for (const Case& c : cases) {
    NewStrip();
    Bridge(Add(""), c.side, c.firstBridge, c.firstPage);
    Bridge(Add(""), c.side, c.secondBridge, c.secondPage);
    EXPECT_EQ(IsBridgedToNext(*strip, 0, 0), c.next) << c.what;
    EXPECT_EQ(IsBridgedToPrevious(*strip, 1, 0), c.previous) << c.what;
    EXPECT_EQ(IsBridgedToNext(*strip, 1, 0), 0) << "the last slot";
    EXPECT_EQ(IsBridgedToPrevious(*strip, 0, 0), 0) << "slot 0";
    Report();
  }
  // Three slots without bridge numbers, so the marked one in the middle has a neighbour on both
  // sides and only its marks can join it.
  NewStrip();
  Add("");
  TerminalSlot marked = Add("");
  Add("");
  marked.Bytes()[14 + 6] = 2;  // inner chain member
  EXPECT_EQ(IsBridgedToPrevious(*strip, 1, 1), 1);
  EXPECT_EQ(IsBridgedToPrevious(*strip, 1, 0), 0) << "marks not used";
  marked.Bytes()[14 + 7] = 10;  // side-3 start drawn without its end mark
  // The side code counts even with the last argument 0, unlike the chain mark above.
  EXPECT_EQ(IsBridgedToNext(*strip, 1, 0), 1);
}

TEST_F(TerminalLabels, ABridgedGroupDrawnBothWaysListsEveryTwoCellMember) {
  for (int i = 0; i < 3; ++i) {
    TerminalSlot slot = Add("", 2, 10 + 2 * i, 5);
    Bridge(slot, 1, 5, 2);
    // The first member is drawn straight and the other two turned, which gives the one "Alap" line
    // and the two for the turned direction.
    TwoCell(slot, i > 0);
  }
  Add("", 2, 30, 5);  // not bridged: ends the group
  CheckBridgedGroupDirections(*strip, at, kMessageMixedDirections, 0);
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(Messages(lines, kMessageMixedDirections), 1);
  EXPECT_EQ(Containing(lines, "Ford\xedtott........"), 2);
  EXPECT_EQ(Containing(lines, "Alap........"), 1);
}

TEST_F(TerminalLabels, ABridgedGroupDrawnOneWayIsNotReported) {
  for (int i = 0; i < 3; ++i) {
    TerminalSlot slot = Add("", 2, 10 + 2 * i, 5);
    Bridge(slot, 1, 5, 2);
    // All members are turned alike. The group also runs to the end of the strip, with no unbridged
    // slot to close it.
    TwoCell(slot, true);
  }
  CheckBridgedGroupDirections(*strip, at, kMessageMixedDirections, 0);
  EXPECT_EQ(Messages(Report(), kMessageMixedDirections), 0);
}

}  // namespace
}  // namespace analyratest
