// The drawn wire lines of a page: the lookup at a cell and its page flag, the wire end behind a
// line, and the check for lines lying on each other.
#include <ostream>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>

#include "connect/wire_lines.h"
#include "libs/sheet/wire_line_records.h"
#include "libs/sheet/plan_wire_table.h"
#include "connect_fixture.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;

class WireLines : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    settings.connection_mark_radius = 1.5;
    ond->OperationRunFlag = 1;
    DrawingDataAdress(1);
    ResetPageWireLineFlag();
  }
  // A line record of the graphic type through the points (sheet units).
  static void Line(int graphicType, std::vector<DrawPoint> points) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    SetWriteGrafikType(0);
  }
  static DrawPoint At(int column, int row) { return {column * 5.0, (49 - row) * 5.0}; }
};

TEST_F(WireLines, APageWithoutWireLinesIsWalkedOnceAndThenNoMore) {
  for (int i = 0; i < 5; ++i) Line(30000, {At(i, 1), At(i, 2)});
  WireLineScan scan;
  int c, r, type;
  const int before = DrawcoreRecordsWalked();
  EXPECT_EQ(FindNextWireLineAtCell(&scan, 1, 1, &c, &r, &type), 0);
  EXPECT_EQ(DrawcoreRecordsWalked() - before, 5) << "the first lookup walks the records once";
  EXPECT_EQ(PageWireLineFlag(), 0);
  WireLineScan again;
  EXPECT_EQ(FindNextWireLineAtCell(&again, 2, 1, &c, &r, &type), 0);
  EXPECT_EQ(DrawcoreRecordsWalked() - before, 5) << "later lookups read none";
  ResetPageWireLineFlag();
  EXPECT_EQ(PageWireLineFlag(), 1);
}

TEST_F(WireLines, EachLineAtTheCellGivesItsFarEndAndTypeInTurn) {
  Line(800003, {At(10, 10), At(20, 10)});
  Line(800000, {At(30, 30), At(40, 30)});
  Line(800005, {At(10, 25), At(12, 10)});  // ends at the cell
  WireLineScan scan;
  int c, r, type;
  ASSERT_EQ(FindNextWireLineAtCell(&scan, 10, 10, &c, &r, &type), 1);
  EXPECT_EQ(c, 20);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(type, 3);
  ASSERT_EQ(FindNextWireLineAtCell(&scan, 10, 10, &c, &r, &type), 0) << "the scan goes on after the first line";
  WireLineScan other;
  ASSERT_EQ(FindNextWireLineAtCell(&other, 12, 10, &c, &r, &type), 1);
  EXPECT_EQ(c, 10);
  EXPECT_EQ(r, 25) << "the first point is the far end";
  EXPECT_EQ(type, 5);
  EXPECT_EQ(PageWireLineFlag(), 1);
}

TEST_F(WireLines, TheCallersWalkIsWhereItWas) {
  Line(800001, {At(1, 1), At(2, 2)});
  Line(30000, {At(3, 3), At(4, 4)});
  rewind_record();
  ASSERT_NE(next_record(252, 1), 0);
  char* at = get_record_adress(DC_ADDRESS_CURRENT);
  WireLineScan scan;
  int c, r, type;
  FindNextWireLineAtCell(&scan, 1, 1, &c, &r, &type);
  EXPECT_EQ(get_record_adress(DC_ADDRESS_CURRENT), at);
}

TEST_F(WireLines, AFollowedLineEndsAtWhatItsFarCellIs) {
  Halo(20, 10) |= kConnectPoint;
  Leir(20, 10) = (2u << 3) | (9u << 8);
  Line(800002, {At(10, 10), At(20, 10)});
  Line(800002, {At(10, 10), At(30, 10)});
  PageConnection(30, 10, 0, 0, 0, 0);
  WireLineScan scan;
  int a, b, c, type;
  char name[17], text[9];
  EXPECT_EQ(FollowNextWireLineAtCell(&scan, 10, 10, &a, &b, name, text, 1, &c, &type), kWireEndTerminal);
  EXPECT_EQ(b, 9);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(FollowNextWireLineAtCell(&scan, 10, 10, &a, &b, name, text, 1, &c, &type), kWireEndNoPartner);
  EXPECT_EQ(FollowNextWireLineAtCell(&scan, 10, 10, &a, &b, name, text, 1, &c, &type), -1);
}

// What a lookup answers and leaves: its result, far cell and type, the page flag, the line in the
// element buffer and the caller's walk position.
struct LookupOutcome {
  int found, column, row, type, flag, graphic;
  std::vector<double> points;
  char* walk;
  bool operator==(const LookupOutcome& o) const {
    return found == o.found && column == o.column && row == o.row && type == o.type && flag == o.flag &&
           graphic == o.graphic && points == o.points && walk == o.walk;
  }
};

std::ostream& operator<<(std::ostream& out, const LookupOutcome& o) {
  return out << "found " << o.found << " at " << o.column << "/" << o.row << " type " << o.type << " flag " << o.flag
             << " buffer line " << o.graphic << " of " << o.points.size() / 2 << " points";
}

// Every lookup of every scan at the cells until it answers 0, twice for a cell.
std::vector<LookupOutcome> LookUpInTurn(const std::vector<std::pair<int, int>>& cells) {
  std::vector<LookupOutcome> out;
  const DrawingSettingsBlock* buffer = sheet::RecordElementBuffer();
  for (const auto& cell : cells) {
    WireLineScan scan;
    for (int k = 0; k < 6; ++k) {
      LookupOutcome o{};
      o.found = FindNextWireLineAtCell(&scan, cell.first, cell.second, &o.column, &o.row, &o.type);
      o.flag = PageWireLineFlag();
      o.graphic = buffer->elementGraphicType;
      for (int i = 0; i < sheet::RecordPointCount(buffer); ++i) {
        o.points.push_back(buffer->elementPoints[i].x);
        o.points.push_back(buffer->elementPoints[i].y);
      }
      o.walk = get_record_adress(DC_ADDRESS_CURRENT);
      out.push_back(o);
      if (!o.found) break;
    }
  }
  return out;
}

TEST_F(WireLines, LookupsThroughTheIndexAnswerAndLeaveWhatTheWalkDoes) {
  Line(800003, {At(10, 10), At(20, 10)});
  Line(30000, {At(10, 10), At(15, 15)});  // not a wire line
  Line(800000, {At(10, 10)});             // a single point: read, never a wire end
  Line(800001, {At(5, 10), At(10, 10)});  // ends at the cell
  Line(800002, {At(10, 10), At(10, 20), At(30, 20)});
  Line(800004, {At(40, 40), At(45, 40)});
  const std::vector<std::pair<int, int>> cells = {{10, 10}, {30, 20}, {5, 10}, {60, 5}, {45, 40}, {60, 5}};
  rewind_record();
  ASSERT_NE(next_record(252, 1), 0);
  ASSERT_NE(next_record(252, 1), 0);  // the caller's walk stands on the second record
  const std::vector<LookupOutcome> walked = LookUpInTurn(cells);
  ResetPageWireLineFlag();
  std::vector<LookupOutcome> indexed;
  {
    const WireLineIndexScope scope;
    const int before = DrawcoreRecordsWalked();
    indexed = LookUpInTurn(cells);
    EXPECT_EQ(DrawcoreRecordsWalked() - before, 6) << "the records walked once, for the index";
  }
  ASSERT_EQ(indexed.size(), walked.size());
  for (size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(indexed[i], walked[i]) << "lookup " << i;
  EXPECT_EQ(walked[0].type, 3);
  EXPECT_EQ(walked.back().found, 0);
}

TEST_F(WireLines, TheIndexFollowsTheStoreItWasMadeOf) {
  const WireLineIndexScope outer;
  int c = 0, r = 0, type = 0;
  {
    const WireLineIndexScope page;
    Line(800001, {At(10, 10), At(20, 10)});
    WireLineScan first;
    ASSERT_EQ(FindNextWireLineAtCell(&first, 10, 10, &c, &r, &type), 1);
    Line(800002, {At(10, 10), At(30, 10)});  // written after the index was made
    WireLineScan second;
    ASSERT_EQ(FindNextWireLineAtCell(&second, 10, 10, &c, &r, &type), 1);
    ASSERT_EQ(FindNextWireLineAtCell(&second, 10, 10, &c, &r, &type), 1);
    EXPECT_EQ(c, 30) << "the line added is found";
    EXPECT_EQ(type, 2);
  }
  // Another page loaded into the store, as long as the one before (the driver resets the page flag
  // after every load): the index is made anew.
  grafik_layers_clear();
  ResetPageWireLineFlag();
  Line(800004, {At(50, 30), At(60, 30)});
  Line(800005, {At(50, 30), At(50, 40)});
  WireLineScan scan;
  ASSERT_EQ(FindNextWireLineAtCell(&scan, 50, 30, &c, &r, &type), 1);
  EXPECT_EQ(c, 60);
  EXPECT_EQ(type, 4);
  WireLineScan old;
  EXPECT_EQ(FindNextWireLineAtCell(&old, 10, 10, &c, &r, &type), 0) << "nothing of the page before";
}

TEST_F(WireLines, OverlappingLinesAreReportedAndTouchingEndsAreNot) {
  Line(800001, {At(1, 1), At(5, 1)});
  Line(800001, {At(5, 1), At(1, 1)});              // the same two ends the other way: once
  Line(800001, {At(5, 1), At(9, 1)});              // touches an end: no overlap
  Line(800001, {At(25, 5), At(25, 9)});            // its first point lies on ...
  Line(800002, {At(20, 5), At(25, 5), At(30, 5)});  // ... this line's middle point: 788
  Line(800003, {At(25, 2), At(25, 5)});            // a later line's end on it: no inner point of its own
  CheckOverlappingWireLines(1);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 788), 2);
  EXPECT_TRUE(analyra::HasLine(lines, "           1: X=")) << "the duplicate's first point";
  EXPECT_TRUE(analyra::HasLine(lines, "           2: X="));
  EXPECT_TRUE(analyra::HasLine(lines, "           1: X=    125.00 - Y=    220.00"));
}

}  // namespace
}  // namespace analyratest

namespace analyratest {
namespace {

class WireLineLinks : public WireLines {
 protected:
  void TearDown() override {
    memset(sheet::PlanWireTableBuffer(), 0, sheet::kPlanWireTableBytes);
    WireLines::TearDown();
  }
};

TEST_F(WireLineLinks, ALineOfAnotherTypeThanThePartnersIsReportedWithBothNames) {
  // The plan's wire types: position 0 "Cu 1.5mm2" (the base type), position 3 "H07V-K".
  sheet::ResetPlanWireTable();
  sheet::InitWireTypeRecord(3);
  strcpy(sheet::WireTypeAt(3)->name, "H07V-K");
  sheet::SetWireTableCount(4);
  Line(800003, {At(10, 10), At(30, 10)});
  PageConnection(30, 10, 7, 2, 40, 30);
  pageconnect::PageConnectRecord partner = Element(2, 40, 30, 7, 1, 30, 10);
  partner.kind = kWireEndJunction;
  PageWire(7, {partner});
  WireLineScan scan;
  int a, b, c, type;
  char name[17], text[9];
  EXPECT_EQ(FollowNextWireLineAtCell(&scan, 10, 10, &a, &b, name, text, 1, &c, &type), kWireEndJunction);
  EXPECT_EQ(type, 3);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 680), 1);
  EXPECT_TRUE(analyra::HasLine(lines, "[H07V-K] ---> (")) << "the caller's type";
  EXPECT_TRUE(analyra::HasLine(lines, ") [Cu 1.5mm2]")) << "the partner's type 0";
}

}  // namespace
}  // namespace analyratest

namespace analyratest {
namespace {

TEST_F(WireLines, AFieldExitTakesItsTwoConnectionTextsAsNameAndText) {
  Across(1, 5, 1);
  PageConnection(5, 1, 3, 4, 5, 6);
  Kieg(5, 1) |= (1u << 29) | (1u << 30);
  // Rotation 0: the first text 3 units left of the cell's point, the second 3 units right.
  auto text = [](const char* t, double x, double y, int graphic) {
    TextStyleData style{};
    style.TextHeigth = style.TextWidht = 2.5;
    const DrawPoint at{x, y};
    SetText(&style, static_cast<int>(strlen(t)), &at, t);
    SetWriteGrafikType(graphic);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
    SetWriteGrafikType(0);
  };
  text("Motor supply M1", 25 - 3, 240, 20002);
  text("Cabinet 7 east", 25 + 3.5, 240, 20003);
  const End e = Resolve(1, 1, 2);
  EXPECT_EQ(e.code, kWireEndFieldExit);
  EXPECT_STREQ(e.name, "Motor supply M1");
  EXPECT_STREQ(e.text, "Cabinet ") << "eight characters";
}

}  // namespace
}  // namespace analyratest
