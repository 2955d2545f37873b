// Step 9, the device reference list: what a device part's connections reach, stored per device,
// the faults of a connection, the end step's terminal-name checks and the list closed after a stop.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "../connect/connect_fixture.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/project_store.h"
#include "connect/wire_lines.h"
#include "devices/device_references.h"
#include "devices/terminal_name_check.h"
#include "records/ond.h"

namespace analyratest {
namespace {

using namespace analyra;
using common::fieldfiles::kAparatUnit;

// Draws small grid pages by hand, runs the page pass over them and reads back what it stored for
// each device. PlainDevice writes a device record to the field store, Part and the wire helpers
// mark cells of the page, and AnalysePageDeviceReferences turns both into 72-byte entries in the
// list unit. Segment and Entry decode those raw bytes, while Report and Messages count the faults
// reported. SetUp must open the store and reset the list before a page is analysed. The list then
// collects page after page until FinishDeviceReferences or TearDown closes it.
constexpr int kReferenceTestUnit = common::kFieldStoreUnit;

// x and y are drawing units from the part's origin, five to a grid cell with y pointing up, so
// {10, 0} lies two columns to the right and {0, 10} two rows higher on the page.
struct ReferenceConnection {
  float x = 0, y = 0;
  const char* name = "";
};

// Adds a writable field store and an open device list to the wire-drawing fixture. The current
// device, its parts and its boxes are shared records that outlive a test, so each device is built
// from zeroed ones.
class DeviceReferences : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    MakeFieldStore(7, "FieldData for Brinvexo STROVAN V100L");
    ASSERT_GE(DataBaseUnitOpen(kReferenceTestUnit, (FieldFolder(7) + "\\Mezo.Dat").c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    ond->field_store_writable = 1;
    host->plan_writable = 1;
    ond->OperationRunFlag = 1;
    settings.connection_mark_radius = 1.5;
    DrawingDataAdress(1);
    ResetPageWireLineFlag();
    ResetDeviceReferences();
    // ResetDeviceReferences has to leave the list unit open for writing, because the tests go
    // straight on to the page pass without opening it themselves.
    ASSERT_NE(IsDataBaseWrite(kAparatUnit), 0);
  }
  void TearDown() override {
    // A test that ran FinishDeviceReferences arrives here with the list unit already closed, so
    // this close has to cope with both states.
    common::fieldfiles::CloseListUnit(kAparatUnit);
    DataBaseUnitClose(kReferenceTestUnit);
    ClearDevice();
    ConnectFixture::TearDown();
  }
  static void ClearDevice() {
    memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
    memset(&common::CurrentBoxes(), 0, sizeof(DeviceBoxTable));
  }
  // A device of symbol parts, each with the connections given (offsets from the part's origin).
  static void PlainDevice(int device, const char* designation, const std::vector<std::vector<ReferenceConnection>>& parts,
                          int cablable = 1, int check = 0) {
    ClearDevice();
    DeviceWorkRecord& d = common::CurrentDevice();
    strcpy(d.designation, designation);
    d.symbolPartCount = static_cast<int16_t>(parts.size());
    // flags[0] decides about cables: with 1 a cable at a connection is stored, with 0 it gives
    // message 636 and the slot stays empty.
    d.flags[0] = static_cast<uint8_t>(cablable);
    d.terminalNameCheck = static_cast<uint8_t>(check);
    for (size_t p = 0; p < parts.size(); ++p) {
      DevicePartRecord& part = common::CurrentParts().parts[p];
      part.symbolNumber = 1;
      part.state = 2;
      part.terminalCount = static_cast<int16_t>(parts[p].size());
      for (size_t i = 0; i < parts[p].size(); ++i) {
        part.terminals[i].x = parts[p][i].x;
        part.terminals[i].y = parts[p][i].y;
        strcpy(part.terminals[i].name, parts[p][i].name);
      }
    }
    // The device number given here must match the one Part packs into the cell, as it is the link
    // between page and record. A failing ASSERT leaves only this helper; the test body runs on.
    ASSERT_GE(WriteDeviceWorkRecord(kReferenceTestUnit, device, 1, 1, 1), 0);
  }
  // The origin cell of symbol part `part` of the device; with a connection at offset (0, 0) it
  // is a connection point too.
  void Part(int column, int row, int device, int part, bool connectionHere = true, bool box = false) {
    Halo(column, row) |= kSymbol | kOrigin | (connectionHere ? kConnectPoint : 0);
    // The part number starts at bit 1, the device number at bit 9, and bit 22 marks a box. Part 1
    // of device 5 gives 2 + 2560 = 2562; a part number above 255 would spill into the device bits.
    Leir(column, row) = (static_cast<uint32_t>(part) << 1) | (static_cast<uint32_t>(device) << 9) | (box ? 1u << 22 : 0);
  }
  // Needed between two pages of one test: the planes are reused, so the first page's parts and
  // wires would otherwise be analysed again under the second page's number. The stored list is not
  // touched.
  void ClearPage() {
    for (auto& p : planes) p.assign(kGridCells, 0);
  }
  // Segment n of the device's element in the list, as stored.
  static std::string Segment(int device, int segment) {
    std::string bytes(300000, '\0');
    int length = 0;
    // An unreadable segment comes back as an empty string, which lets a test check for "nothing
    // written" by size alone.
    if (DataBaseSegmensRead(kAparatUnit, 3, device, segment, bytes.data(), static_cast<int>(bytes.size()), &length) < 0)
      return std::string();
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  static DeviceConnectionEntry Entry(const std::string& segment, int index) {
    DeviceConnectionEntry e;
    memset(&e, 0, sizeof e);
    // Entries follow the 6-byte version tag without gaps. A segment too short for the index yields
    // a zeroed entry, whose code 0 differs from the 255 of an empty slot, so a missing segment
    // cannot pass for an empty connection.
    if (segment.size() >= 6 + (index + 1) * sizeof e) memcpy(&e, segment.data() + 6 + index * sizeof e, sizeof e);
    return e;
  }
  static void Line(int graphicType, int c1, int r1, int c2, int r2) {
    // Converts cells to drawing coordinates: five units per cell, with rows counted from the top
    // and y from the bottom. Cell (10, 10) becomes (50, 195) and cell (30, 30) becomes (150, 95).
    DrawPoint points[2] = {{c1 * 5.0, (49 - r1) * 5.0}, {c2 * 5.0, (49 - r2) * 5.0}};
    LineStyleData style{0, 1, 0};
    SetLine(&style, 2, points);
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    // The type set for the line is put back to 0 so that it does not carry over to later drawing
    // records.
    SetWriteGrafikType(0);
  }
};

TEST_F(DeviceReferences, ADeviceWithPartsOnTwoPagesHoldsTheResultsOfBothParts) {
  PlainDevice(5, "-K1", {{{0, 0, "1"}}, {{0, 0, "2"}}});
  Part(10, 10, 5, 1);
  Across(10, 15, 10);
  Terminal(15, 10, 3);
  AnalysePageDeviceReferences(3);
  ClearPage();
  Part(20, 20, 5, 2);
  Down(20, 20, 25);
  Terminal(20, 25, 4);
  AnalysePageDeviceReferences(7);

  const std::string s = Segment(5, 1);
  ASSERT_EQ(s.size(), 6u + 2 * 16 * 72) << "the tag and 16 entries for each of the two parts";
  EXPECT_STREQ(s.c_str(), "V8.50");
  // Each part takes 16 entries whether it uses them or not, so the second part's first connection
  // is entry 16, at byte 6 + 16 * 72 = 1158.
  const DeviceConnectionEntry first = Entry(s, 0), second = Entry(s, 16);
  EXPECT_EQ(first.code[0], kWireEndTerminal);
  EXPECT_EQ(first.a[0], 3) << "the page of the first part";
  EXPECT_EQ(first.b[0], 3) << "terminal 3";
  EXPECT_EQ(first.code[1], 255);
  EXPECT_EQ(first.a[1], -1);
  EXPECT_EQ(second.code[0], kWireEndTerminal);
  EXPECT_EQ(second.a[0], 7);
  EXPECT_EQ(second.b[0], 4);
  EXPECT_EQ(Entry(s, 1).code[0], 255) << "a connection the part does not have stays empty";
  EXPECT_EQ(Messages(Report(), 637), 0);
}

TEST_F(DeviceReferences, AThirdWireAtAConnectionIsReportedAndNotStored) {
  PlainDevice(6, "-K2", {{{0, 0, "A1"}}});
  Part(10, 10, 6, 1);
  Across(10, 15, 10);
  Terminal(15, 10, 1);
  Down(10, 10, 15);
  Terminal(10, 15, 2);
  Terminal(30, 30, 9);
  // The third wire is a drawn line rather than grid cells. The two grid wires fill both slots
  // first, so the line finds none left and leads to message 637; wireLineType[0] stays 0 because
  // slot 0 holds a grid wire.
  Line(800004, 10, 10, 30, 30);
  AnalysePageDeviceReferences(1);

  const DeviceConnectionEntry e = Entry(Segment(6, 1), 0);
  EXPECT_EQ(e.code[0], kWireEndTerminal);
  EXPECT_EQ(e.b[0], 2) << "down comes first";
  EXPECT_EQ(e.b[1], 1);
  EXPECT_EQ(e.wireLineType[0], 0);
  EXPECT_EQ(Messages(Report(), 637), 1);
}

TEST_F(DeviceReferences, AWireLineIsStoredWithItsType) {
  PlainDevice(6, "-K2", {{{0, 0, "A1"}}});
  Part(10, 10, 6, 1);
  Terminal(30, 30, 9);
  Line(800004, 10, 10, 30, 30);
  AnalysePageDeviceReferences(1);
  const DeviceConnectionEntry e = Entry(Segment(6, 1), 0);
  EXPECT_EQ(e.code[0], kWireEndTerminal);
  EXPECT_EQ(e.b[0], 9);
  // The stored type is the graphic type's offset from 800000, here 800004 giving 4.
  EXPECT_EQ(e.wireLineType[0], 4);
  EXPECT_EQ(e.code[1], 255);
}

TEST_F(DeviceReferences, AJunctionPointOnlyLeavesBothSlotsEmptyWithoutAMessage) {
  PlainDevice(7, "-K3", {{{0, 0, "1"}}});
  Part(10, 10, 7, 1);
  Across(10, 15, 10);
  // The wire ends on a bare connection point with no symbol or terminal, so there is no target to
  // store, yet this does not count as a fault.
  Halo(15, 10) |= kConnectPoint;
  AnalysePageDeviceReferences(1);
  const DeviceConnectionEntry e = Entry(Segment(7, 1), 0);
  EXPECT_EQ(e.code[0], 255);
  EXPECT_EQ(e.code[1], 255);
  EXPECT_EQ(e.connectionIndex[0], -1);
  const auto lines = Report();
  for (int id : {635, 636, 637, 650}) EXPECT_EQ(Messages(lines, id), 0) << id;
}

TEST_F(DeviceReferences, ACableAtADeviceThatTakesNoneIsReportedAndNothingStored) {
  // Same page as in the next test; only the cable flag differs, so the flag alone decides between
  // message and entry.
  PlainDevice(8, "-K4", {{{0, 0, "1"}}}, /*cablable=*/0);
  Part(10, 10, 8, 1);
  Across(10, 20, 10);
  CableMark(14, 10, 3, 1, 1);
  Terminal(20, 10, 1);
  AnalysePageDeviceReferences(1);
  EXPECT_EQ(Entry(Segment(8, 1), 0).code[0], 255);
  EXPECT_EQ(Messages(Report(), 636), 1);
}

TEST_F(DeviceReferences, ACableAtACablableDeviceIsStored) {
  PlainDevice(8, "-K4", {{{0, 0, "1"}}}, /*cablable=*/1);
  Part(10, 10, 8, 1);
  Across(10, 20, 10);
  CableMark(14, 10, 3, 1, 1);
  Terminal(20, 10, 1);
  AnalysePageDeviceReferences(1);
  EXPECT_EQ(Entry(Segment(8, 1), 0).code[0], kWireEndCable);
  EXPECT_EQ(Messages(Report(), 636), 0);
}

TEST_F(DeviceReferences, AConnectionOffAConnectionPointGives650WithTheDesignation) {
  // The offset of 10 units puts the connection two columns right of the origin, at (12, 10), a
  // cell that was never marked as a connection point.
  PlainDevice(9, "-K5", {{{10, 0, "1"}}});
  Part(10, 10, 9, 1, /*connectionHere=*/false);
  AnalysePageDeviceReferences(1);
  EXPECT_EQ(Entry(Segment(9, 1), 0).code[0], 255);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 650), 1);
  EXPECT_EQ(CountLines(lines, "-K5"), 1);
}

TEST_F(DeviceReferences, ABoxTerminalPointAt32000LiesOnTheRightEdgeOfItsBox) {
  ClearDevice();
  DeviceWorkRecord& d = common::CurrentDevice();
  strcpy(d.designation, "-A1");
  d.terminalPointCount = 2;
  DeviceBoxPart& box = common::CurrentBoxes().boxes[0];
  box.width = 40;
  box.height = 20;
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  points[0].ownerBox = 1;
  points[0].side = -1;
  points[0].position = 10;
  points[1].ownerBox = 1;
  // The two sides differ only in this value: -1 puts a point on the left edge, 32000 on the right
  // one. With width 40 the right edge is 40 / 5 = 8 columns from the origin, column 18; position
  // 10 is two rows up, row 28.
  points[1].side = 32000;
  points[1].position = 10;
  ASSERT_GE(WriteDeviceWorkRecord(kReferenceTestUnit, 11, 1, 1, 1), 0);
  // The box's lower-left origin at (10, 30): the points two rows up, at columns 10 and 18.
  Part(10, 30, 11, 1, false, /*box=*/true);
  Halo(18, 28) |= kSymbol | kConnectPoint;
  Across(18, 25, 28);
  Terminal(25, 28, 6);
  AnalysePageDeviceReferences(1);

  EXPECT_EQ(Segment(11, 1).size(), 0u) << "a box device writes no symbol-part segment";
  const std::string s = Segment(11, 2);
  ASSERT_EQ(s.size(), 6u + 2 * 72);
  EXPECT_STREQ(s.c_str(), "V8.00");
  EXPECT_EQ(Entry(s, 1).code[0], kWireEndTerminal);
  EXPECT_EQ(Entry(s, 1).b[0], 6);
  EXPECT_EQ(Messages(Report(), 650), 1) << "the left point (10, 28) is no connection point";
}

TEST_F(DeviceReferences, ADeviceNumberBeyondTheListIsReportedOnceAndNotStored) {
  // No record is written for this device. The number still fits the cell's device bits (4093 * 512
  // = 2095616, below bit 22), so it reaches the page pass intact and is turned down there.
  Part(10, 10, 4093, 1);
  Across(10, 15, 10);
  Terminal(15, 10, 1);
  AnalysePageDeviceReferences(1);
  EXPECT_EQ(Segment(4093, 1).size(), 0u);
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 635), 1);
  EXPECT_EQ(CountLines(lines, "4093"), 1);
}

TEST_F(DeviceReferences, AStopDuringThePagePassStillClosesTheList) {
  PlainDevice(5, "-K1", {{{0, 0, "1"}}});
  Part(10, 10, 5, 1);
  Across(10, 15, 10);
  Terminal(15, 10, 3);
  // The run flag is cleared before the page pass, which stands for a stop by the user. It is set
  // again before the list is reopened to check that its signature was written.
  ond->OperationRunFlag = 0;
  AnalysePageDeviceReferences(1);
  FinishDeviceReferences();
  EXPECT_EQ(IsDataBaseWrite(kAparatUnit), 0) << "closed";
  ond->OperationRunFlag = 1;
  EXPECT_EQ(OpenAparatFile(0), -1) << "the list opens with its signature";
  common::fieldfiles::CloseListUnit(kAparatUnit);
}

// The analysis' duplicate-name check on two terminals "X1" of one part, by the check mode and
// by which of the two is connected.
struct NameCheckCase {
  int mode;
  bool firstConnected, secondConnected;
  int check;   // the check mode's answer
  int lines;   // the report mode's lines
};

class DuplicateNames : public DeviceReferences, public ::testing::WithParamInterface<NameCheckCase> {};

TEST_P(DuplicateNames, CountOnlyAsTheCheckModeSays) {
  const NameCheckCase& k = GetParam();
  PlainDevice(12, "-X9", {{{0, 0, "X1"}, {0, 10, "X1"}}}, 1, k.mode);
  Part(10, 20, 12, 1);
  // The second terminal's offset of 10 units puts it two rows above the origin at row 20, so its
  // connection point is at row 18.
  Halo(10, 18) |= kSymbol | kConnectPoint;
  if (k.firstConnected) {
    Across(10, 15, 20);
    Terminal(15, 20, 1);
  }
  if (k.secondConnected) {
    Across(10, 15, 18);
    Terminal(15, 18, 2);
  }
  AnalysePageDeviceReferences(1);
  ASSERT_GE(ReadDeviceWorkRecord(kReferenceTestUnit, 12, 1, 1), 0);
  EXPECT_EQ(ReportDuplicateTerminalNames_Analyra(1, nullptr, 12), k.check);
  // The callback is a plain function pointer, so the lambda cannot capture; a static vector takes
  // the lines instead and has to be emptied for each case.
  static std::vector<std::string> got;
  got.clear();
  EXPECT_EQ(ReportDuplicateTerminalNames_Analyra(0, [](int, const char* line) { got.push_back(line); }, 12), 0)
      << "report mode answers 0";
  EXPECT_EQ(static_cast<int>(got.size()), k.lines);
  // A line starts with the connected terminal as [part][connection] and ends with its namesake, so
  // the order shows which of the two set off the report.
  if (k.lines == 1) { EXPECT_EQ(got[0], k.firstConnected ? "[1][1] :X1 <---> :X1 [1][2]" : "[1][2] :X1 <---> :X1 [1][1]"); }
}

INSTANTIATE_TEST_SUITE_P(Modes, DuplicateNames,
                         ::testing::Values(NameCheckCase{0, false, false, 0, 0},  // unconnected: no report
                                           NameCheckCase{1, false, false, 1, 2},  // bit 0: each direction
                                           NameCheckCase{2, true, true, 0, 0},    // bit 1: never
                                           NameCheckCase{0, true, false, 1, 1},   // only the connected one
                                           NameCheckCase{0, false, true, 1, 1}));

TEST_F(DeviceReferences, TheEndStepReportsDuplicateNamesOfTheFieldsDevices) {
  PlainDevice(12, "-X9", {{{0, 0, "X1"}, {0, 10, "X1"}}}, 1, 1);
  common::DeviceModelState& m = common::Devices();
  m.codeCount = 1;
  m.codes[0].groupElement = 3;
  strcpy(m.codes[0].code, "X");
  ASSERT_GE(WriteGroupIndexTable(kReferenceTestUnit), 0);
  m.groupCount = 1;
  memset(m.group, 0, sizeof m.group);
  m.group[0].device = 12;
  strcpy(m.group[0].designation, "-X9");
  ASSERT_GE(WriteDeviceGroupItems(kReferenceTestUnit, 3), 0);
  // With the counts at zero the group is left only in the store, so the end step has to load it
  // from there to find device 12. Check mode 1 then gives one line per direction, two under a
  // single 811 heading.
  m.codeCount = m.groupCount = 0;
  FinishDeviceReferences();
  const auto lines = Report();
  EXPECT_EQ(Messages(lines, 811), 1);
  EXPECT_EQ(CountLines(lines, "<--->"), 2);
  EXPECT_EQ(IsDataBaseWrite(kAparatUnit), 0);
}

}  // namespace
}  // namespace analyratest
