// The element tool's attribute list, element by element: the rows (label, value, flag word) of
// drawing records, wire-template lines, polylines, mounting-place marks, box and plain symbols,
// device symbols with their nominal values, wires and potential signs, and what the filling
// leaves for the sub-dialogs.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>

#include "attribute_list_fixture.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "elementtool/attribute_list.h"
#include "elementtool/designation_walkers.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "libs/sheet/plan_wire_table.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Each test lays an element into the sheet planes, the device store or the host's element points,
// runs the list filling on it through Fill and compares the rows read back from the list window.
// The element is named to the filling by ElementTool(), state shared by the whole module that the
// filling may also rewrite, so SetUp and TearDown both reset it. Cells, points and records must
// therefore stand before Fill, and what it leaves in ElementTool(), AttributeList() and View()
// must be read before the next Fill. Expected texts such as "T375" or "H1652" carry the number of
// the text asked for.
class AttributeListTest : public AttributeListFixture {
 protected:
  // The base SetUp must run first: it makes the host, the planes and the list window used here.
  // The unit "mm" is the one the size rows print in brackets.
  void SetUp() override {
    AttributeListFixture::SetUp();
    snprintf(host->drawing_size->unitText, sizeof host->drawing_size->unitText, "mm");
    ElementTool() = ElementToolState();
  }
  // Clears the tool state again so that a kind, cell or graphic type left by the last fill cannot
  // reach a later test.
  void TearDown() override {
    ElementTool() = ElementToolState();
    AttributeListFixture::TearDown();
  }
  // Runs one filling and returns its rows. The descriptor is made anew each time, so no item count
  // survives from an earlier Fill. The current item starts at 5, a value the filling has to
  // overwrite, so the check for -1 proves that it drops the selection and does not merely find it
  // empty. Rows then compares the descriptor's count with the list window.
  std::vector<ListRow> Fill(int kind, int c, int r, int graphicType = 0) {
    ElementTool().kind = kind;
    ElementTool().cell = PackCellPosition(c, r);
    ElementTool().graphicType = graphicType;
    desc = ListControlDesc{};
    desc.current_item = 5;
    FillElemAttributeList(list, desc);
    EXPECT_EQ(desc.current_item, -1);
    return Rows(desc);
  }
  // The cells of one element over the rectangle, its origin at the lower left.
  void Element(int left, int top, int right, int bottom, uint32_t leir) {
    // Rows count downwards, since Y is (49 - r) * 5, so the lower left cell has the smallest
    // column and the largest row. Bit 17 of Halo marks that one cell as the origin.
    for (int c = left; c <= right; ++c)
      for (int r = top; r <= bottom; ++r) {
        // Both planes are assigned, not or-ed: earlier bits in these cells are lost, so extra bits
        // for single cells must be set after this call.
        Halo(c, r) = 1u | (c == left && r == bottom ? 1u << 17 : 0);
        Leir(c, r) = leir;
      }
  }
  static std::vector<std::string> Labels(const std::vector<ListRow>& rows) {
    std::vector<std::string> out;
    for (const ListRow& r : rows) out.push_back(r.label);
    return out;
  }
  // A reference to the host's own block: the tests put points in through it and see there what the
  // filling changed.
  DrawingSettingsBlock& View() { return *host->drawing_settings; }

  ListControlDesc desc{};
};

// The kind goes in as a plain symbol; the filling recognises the box from the cells and changes
// ElementTool().kind itself.
TEST_F(AttributeListTest, ABoxSymbolShowsItsSizeOnlyAndBecomesABoxSymbol) {
  // A plain box over columns 10-14 and rows 27-30, the top row its border.
  Element(10, 27, 14, 30, 1u << 22);
  // Added after Element, which would otherwise overwrite the border bit.
  for (int c = 10; c <= 14; ++c) Leir(c, 27) |= 1u << 23;
  const std::vector<ListRow> rows = Fill(kKindSymbol, 10, 30);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].label, "X H3755:");
  // The size counts steps between cells, not cells: columns 10 to 14 are 4 steps of 5 mm, so
  // 20.00, and rows 27 to 30 are 3 steps, so 15.00.
  EXPECT_EQ(rows[0].value, " 20.00 [mm]  4 [H1652]");
  EXPECT_EQ(rows[1].label, "Y H3755:");
  EXPECT_EQ(rows[1].value, " 15.00 [mm]  3 [H1652]");
  EXPECT_EQ(rows[0].flags, 0x2000u);
  EXPECT_EQ(ElementTool().kind, kKindBoxSymbol);
}

TEST_F(AttributeListTest, APlainSymbolNamesItsDatabaseByNumber) {
  struct Case {
    uint32_t symbol;
    const char* database;
  } cases[] = {{2048, "<L\xe9tes\xedtm\xe9ny>"}, {2049, "Min\xf5s\xedtett szimb\xf3lum adatb\xe1zis"}};
  // The accented letters in the expected texts are written as hex escapes, so the compared bytes
  // do not depend on the encoding of the source. A hex escape takes in every hex digit after it,
  // so a text where one of 0-9 or a-f follows directly would have to be split into two literals.
  for (const Case& k : cases) {
    // The symbol number sits in Leir from bit 9 up. 2048 << 9 is bit 20, which stays below bits 22
    // and 23 that the box test uses.
    Element(20, 20, 20, 20, k.symbol << 9);
    const std::vector<ListRow> rows = Fill(kKindSymbol, 20, 20);
    ASSERT_EQ(rows.size(), 6u) << k.symbol;
    EXPECT_EQ(rows[0].label, "Adatb\xe1zis:");
    EXPECT_EQ(rows[0].value, k.database);
    EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Adatb\xe1zis:", "T375:", "H3194", "T383", "T384", "T385"}));
    std::vector<uint32_t> flags;
    for (const ListRow& r : rows) flags.push_back(r.flags);
    EXPECT_EQ(flags, (std::vector<uint32_t>{0x2000, 0x2000, 2, 0x2001, 0, 0}));
    EXPECT_EQ(ElementTool().kind, kKindSymbol);
  }
  // A symbol whose area is not found lists nothing.
  EXPECT_TRUE(Fill(kKindSymbol, 40, 40).empty());
}

// Values without names get numbered labels, named attributes show "name =", and a name without a
// value gets no row: in the last case "?" has no second value, so only "U =" is listed.
TEST_F(AttributeListTest, ADevicesNominalRowsFollowItsAttributeNames) {
  struct Case {
    const char* what;
    const char* names[3];
    const char* nominal;
    std::vector<std::string> labels;
  } cases[] = {
      {"no names", {"", "", ""}, "10A\t20V\t30W", {"T329 1:", "T329 2:", "T329 3:"}},
      {"two names, no third value", {"U", "I", ""}, "10A\t20V", {"U =", "I ="}},
      {"one name, no second value", {"U", "?", ""}, "10A", {"U ="}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    StoreDevice(12, "K", "K1", 1);
    DeviceWorkRecord& w = common::CurrentDevice();
    for (int i = 0; i < 3; ++i) snprintf(w.attributeTexts[i], sizeof w.attributeTexts[i], "%s", k.names[i]);
    // The nominal values are one string with a tab between them; the number of tabs decides how
    // many values there are.
    snprintf(w.nominalText, sizeof w.nominalText, "%s", k.nominal);
    w.flags[3] = 3;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 12, 1, 1, 1), 0);
    // The device model is reset after the write so that the filling does not start from the state
    // the setup left in memory. The record has to be stored before this line.
    common::Devices() = common::DeviceModelState();
    // Number 12 from bit 9 up is the device stored above; the origin is cell (20, 11), the one
    // Fill is given.
    Element(20, 10, 22, 11, (12u << 9) | (1u << 1));
    const std::vector<ListRow> rows = Fill(kKindDeviceSymbol, 20, 11);
    ASSERT_GE(rows.size(), 5u + k.labels.size());
    EXPECT_EQ(rows[0].label, "T326");
    EXPECT_NE(rows[0].value.find("K1"), std::string::npos);
    // Designation, place, database and type come first, then the nominal rows, the last flagged 2.
    for (size_t i = 0; i < k.labels.size(); ++i) {
      EXPECT_EQ(rows[4 + i].label, k.labels[i]);
      EXPECT_EQ(rows[4 + i].flags, i + 1 == k.labels.size() ? 2u : 0u);
    }
    EXPECT_EQ(rows[4].value, "10A");
    // One row stands between the last nominal row and the state row. With three nominal rows these
    // are 4 to 6, so the state row is 8; with one it is 6.
    const size_t state = 4 + k.labels.size() + 1;
    EXPECT_EQ(rows[state].label, "T388:");
    EXPECT_EQ(rows[state].value, "Bontand\xf3........");
    EXPECT_EQ(rows.back().label, "T367");
    EXPECT_EQ(rows.back().flags, 0x40010001u) << "the part the tool was opened on";
    EXPECT_EQ(AttributeList().currentPart, 0);
  }
  // A device symbol of no stored device.
  Element(40, 10, 40, 10, (0u << 9) | (1u << 1));
  const std::vector<ListRow> none = Fill(kKindDeviceSymbol, 40, 10);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].label, "T158:");
  EXPECT_EQ(none[0].value, "T386");
  EXPECT_EQ(none[0].flags, 0x1000u);
}

// The maker's text alone decides the label and the 0x2000 flag; a device without a type keeps the
// database label and passes -1 as the type's number.
TEST_F(AttributeListTest, ADevicesTypeRowNamesItsMakerOrTheProjectsDatabase) {
  struct Case {
    const char* maker;
    bool typed;
    const char* label;
    uint32_t flags;
    long long number;
  } cases[] = {
      {"", true, "Adatb\xe1zis:", 1, 12},
      {"", false, "Adatb\xe1zis:", 1, -1},
      {"Acme", true, "Gy\xe1rt\xf3:", 0x2001, 12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.maker);
    StoreDevice(12, "K", "K1", 1, k.typed);
    DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(w.typeSource, sizeof w.typeSource, "%s", k.maker);
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 12, 1, 1, 1), 0);
    common::Devices() = common::DeviceModelState();
    Element(20, 10, 22, 11, (12u << 9) | (1u << 1));
    // The double's call log keeps the calls of the earlier cases, so the test counts from here and
    // expects exactly one more.
    const size_t before = hubrix_double::CallsOf("GetManufacturerNameText").size();
    const std::vector<ListRow> rows = Fill(kKindDeviceSymbol, 20, 11);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2].label, k.label);
    EXPECT_EQ(rows[2].flags, k.flags);
    // The text is the central library's display of the reference with the type's number.
    const std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("GetManufacturerNameText");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().numbers[0], k.number);
    EXPECT_EQ(calls.back().texts[0], k.maker);
  }
}

TEST_F(AttributeListTest, ADeviceWithOpticalTerminalsShowsItsOpticalHeading) {
  struct Case {
    int fibre, jack;
    const char* heading;  // nullptr: no heading row
  } cases[] = {{0, 0, nullptr}, {1, 0, "T1597:"}, {0, 1, "T1598:"}, {1, 1, "T1597:"}};
  // Fibre takes precedence: with both kinds present only the fibre heading T1597 appears, while
  // both counts are still kept.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "fibre " << k.fibre << " jack " << k.jack);
    StoreDevice(12, "K", "K1", 1);
    // Set before the write, so the stored part has two terminals. The double gives the same answer
    // for each, hence counts of 2 or 0 below.
    common::CurrentParts().parts[0].terminalCount = 2;
    ASSERT_GE(WriteDeviceWorkRecord(Unit(), 12, 1, 1, 1), 0);
    common::Devices() = common::DeviceModelState();
    hubrix_double::SetResult("IsOpticalFiber", k.fibre);
    hubrix_double::SetResult("IsOpticalJack", k.jack);
    Element(20, 10, 22, 11, (12u << 9) | (1u << 1));
    const std::vector<ListRow> rows = Fill(kKindDeviceSymbol, 20, 11);
    // Put back right after the fill and before the first ASSERT, which could leave the test with
    // the optical answers still set for later ones.
    hubrix_double::SetResult("IsOpticalFiber", 0);
    hubrix_double::SetResult("IsOpticalJack", 0);
    ASSERT_GE(rows.size(), 2u);
    // The heading stands just before the part count, which closes the list.
    ASSERT_EQ(rows.back().label, "T367");
    const ListRow& before = rows[rows.size() - 2];
    if (!k.heading) {
      EXPECT_EQ(before.label, "T392:");
    } else {
      EXPECT_EQ(before.label, k.heading);
      EXPECT_EQ(before.value, "");
      EXPECT_EQ(before.flags, 0xC003u);
    }
    // The counts the optical sub-dialogs read: one per terminal of the part.
    EXPECT_EQ(AttributeList().partFibres, 2 * k.fibre);
    EXPECT_EQ(AttributeList().partJacks, 2 * k.jack);
  }
}

TEST_F(AttributeListTest, DrawingRecordsWireTemplatesAndPolylines) {
  // The first two points coincide on purpose, to be merged by the rail fill further down: 3 points
  // become 2. The points are not laid again between the fills, so the order of the fills matters.
  View().elementPointCount = 3;
  View().elementPoints[0] = DrawPoint{10, 10};
  View().elementPoints[1] = DrawPoint{10, 10};
  View().elementPoints[2] = DrawPoint{50, 10};
  // A plain drawing record: its kind row, then the layer row and the host's line rows.
  std::vector<ListRow> rows = Fill(kKindPolyline, 0, 0, 10000);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].label, "H2444");
  EXPECT_EQ(rows[0].value, "T337");
  EXPECT_EQ(rows[0].flags, 0x2002u);
  EXPECT_EQ(rows[1].label, "H2141");
  EXPECT_EQ(rows[1].flags, 1u);
  EXPECT_EQ(rows.size(), 2u + 3u) << "the host's three line rows";

  // A rail polyline loses its coincident point before its rows are made: first and last point.
  rows = Fill(kKindPolyline, 0, 0, 30000);
  EXPECT_EQ(View().elementPointCount, 2);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].flags, 0x1000u);
  EXPECT_EQ(rows[1].flags, 0x1002u);
  EXPECT_EQ(rows[2].label, "H2141");

  // A wire-template line whose template has no mark.
  sheet::WireTypeRecord* t = sheet::WireTypeAt(0);
  ASSERT_NE(t, nullptr);
  t->mark_kind = 0;
  rows = Fill(kKindPolyline, 0, 0, 800000);
  ASSERT_GE(rows.size(), 7u);
  EXPECT_EQ(Labels(rows)[0], "T370");
  EXPECT_EQ(rows[6].label, "T374:");
  EXPECT_EQ(rows[6].value, "T376!");
  EXPECT_EQ(rows[6].flags, 0x2002u);
  EXPECT_EQ(rows[4].flags, 0x10401u);
  EXPECT_EQ(rows[5].flags, 0x10040u);
  t->mark_kind = 1;
  // Only the template's mark kind has changed since the last fill, so the different text in row 6
  // comes from it alone.
  EXPECT_EQ(Fill(kKindPolyline, 0, 0, 800000)[6].value, "T375");
}

TEST_F(AttributeListTest, APlaceMarkShowsWhetherItIsTurned) {
  // Bit 17 makes the cell the mark's origin, and the 1 at bit 2 refers to the first place, "P1",
  // which the list reports as placeIndex 0.
  Halo(5, 5) = 1u | (1u << 17) | (1u << 2);
  Leir(5, 5) = 254u << 1;
  common::PlanData().places[0].planned_flag = 0;
  std::vector<ListRow> rows = Fill(kKindPlaceMark, 5, 5);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].label, "T380");
  EXPECT_NE(rows[0].value.find("P1"), std::string::npos) << rows[0].value;
  EXPECT_EQ(rows[2].value, "Megjelen\xedtett");
  EXPECT_EQ(rows[3].flags, 0x80010002u);
  EXPECT_EQ(rows[4].value, " -");
  EXPECT_EQ(rows[4].flags, 0x4001u);
  EXPECT_EQ(AttributeList().placeIndex, 0);

  // Bit 18 is the turned state, which the last row shows as " +" instead of " -". The planned flag
  // and the panel kind change in the same step and alter rows 2 and 3.
  Halo(5, 5) |= 1u << 18;
  common::PlanData().places[0].planned_flag = 1;
  common::PlanData().places[0].panel_kind = 4;
  rows = Fill(kKindPlaceMark, 5, 5);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2].flags, 0xC001u);
  EXPECT_EQ(rows[3].value, "Kispaneles........");
  EXPECT_EQ(rows[3].flags, 0x8001C002u);
  EXPECT_EQ(rows[4].value, " + H2938");
  EXPECT_EQ(rows[4].flags, 0xC001u);
  // An empty place-area cell of the same place: no rotation row, its own panel flags.
  Halo(6, 6) = (1u << 1) | (1u << 2);
  rows = Fill(kKindPlaceAreaCell, 6, 6);
  ASSERT_EQ(rows.size(), 4u);
  // Compared with the turned mark's 0x8001C002 only the value 2 is gone, as no rotation row
  // follows here.
  EXPECT_EQ(rows[3].flags, 0x8001C000u);
}

TEST_F(AttributeListTest, WiresPotentialSignsAndTheHeadingsOfTheLineKinds) {
  ClearLogicalPolyline();
  AppendLogicalPoint(10, 100);
  AppendLogicalPoint(30, 100);
  AppendLogicalPoint(30, 80);
  // The last mark met is shared state too; left over from elsewhere it would add a fourth row.
  LastCableMark() = LastCableMarkMet();
  // Cell (2, 29) is the point (10, 100), the wire's first end: 2 * 5 and (49 - 29) * 5.
  std::vector<ListRow> rows = Fill(kKindWire, 2, 29);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].value, "T398");
  EXPECT_EQ(rows[1].flags & 3u, 1u);
  EXPECT_EQ(rows[2].flags & 3u, 0u);
  ASSERT_EQ(View().elementPointCount, 3) << "the wire became the host's polyline";
  EXPECT_EQ(View().elementPoints[0].x, 10);
  ASSERT_EQ(LogicalPointCount(), 3);
  // The two copies now run in opposite directions: the host's starts at (10, 100), the module's at
  // (30, 80). Code that uses both after a fill must not match them by index.
  EXPECT_EQ(LogicalPoint(0).y, 80) << "and the module's own was reversed";
  EXPECT_EQ(LogicalPoint(2).x, 10);
  // A cable mark met on the wire: its summary between the two ends.
  ClearLogicalPolyline();
  AppendLogicalPoint(10, 100);
  AppendLogicalPoint(30, 100);
  // Cell (4, 29) is the point (20, 100), halfway between the wire's ends at x 10 and x 30.
  LastCableMark() = LastCableMarkMet{1, 4, 29};
  rows = Fill(kKindWire, 2, 29);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].value, "T397");
  EXPECT_EQ(rows[2].label, "T347:");
  LastCableMark() = LastCableMarkMet();

  Kieg(7, 7) = 1u << 5;
  rows = Fill(kKindPotentialSign, 7, 7);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].value, "???");
  EXPECT_EQ(rows[0].flags, 0xC12002u);
  EXPECT_EQ(rows[2].flags, 0xC10000u);

  // The marks' own rows (a mark without cable here).
  rows = Fill(kKindCableMark, 9, 9);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].label, "T423");
  rows = Fill(kKindFieldCableMark, 9, 9);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].label, "T433");
  rows = Fill(kKindConnectPoint, 9, 9);
  ASSERT_EQ(rows.size(), 1u) << "an empty cell reads as a junction";
  EXPECT_EQ(rows[0].flags, 0x2000u);
}

}  // namespace
}  // namespace schemoratest
