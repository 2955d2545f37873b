// The entries' header blocks and device lines on written fields: the blocks of symbol parts and of
// terminal points and where they break, the shared header of the last symbol block and the first
// terminal block, the sheet and column under a placed part, and the report of a run whose devices
// differ in structure.
#include <string.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <drawcore/records.h>

#include <tabulon.h>
#include <testsupport/single_line_symbols.h>
#include <testsupport/symbol_frames.h>

#include "chart_fixture.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/report/error_report.h"
#include "devicetable/device_table_entries.h"
#include "devicetable/device_table_sheets.h"
#include "common/masterdata/project_folder.h"
#include "libs/recordgroups/page_records.h"
#include "records/ond.h"

namespace chartixtest {
namespace {

using testsupport::ChartDevice;

struct EntryText { double x, y; std::string text; };

ChartDevice Device(const char* designation, int parts, int points) {
  ChartDevice d;
  d.designation = designation;
  d.type = 4;
  d.nominal = 3;
  d.parts = parts;
  d.points = points;
  return d;
}

class DeviceTableEntriesTest : public ChartFixture {
 protected:
  // The devices written as field 1 and laid down as one entry (or one entry each) on the sheets;
  // the records of sheet 1.
  std::vector<recordgroups::PageRecord> Write(const std::vector<ChartDevice>& devices, int pageOffset = 0) {
    WriteField(devices);
    if (withSymbol) WriteBreakerSymbol(symbolConnections);
    EnterForCommands();
    settings.cross_reference_mode = static_cast<uint8_t>(crossReferenceMode);
    settings.device_state_marking = stateMarking;
    settings.ShowPointDescriptions = showPointDescriptions;
    settings.ListSubDevices = subDeviceSeparators;
    settings.SubDeviceSeparators = subDeviceSeparators;
    settings.device_function_table_flags = functionTableFlags;
    settings.device_function_table_width = 30;
    settings.device_function_table_text_style.TextHeigth = 2.5;
    settings.device_function_table_text_style.TextWidht = 2;
    settings.device_table_text_styles[6].TextHeigth = 2.5;
    settings.device_table_text_styles[6].TextWidht = 2;
    settings.device_state_mark_flags = stateMarkFlags;
    strcpy(settings.device_existing_mark_text, "Megl\xe9v\xf5");
    strcpy(settings.device_demolish_mark_text, "Bont\xe1s");
    settings.run_write_report = 0;
    ond->OperationRunFlag = 1;
    rows.assign(devices.size() + 1, chartix::DeviceTableRow());
    for (size_t i = 0; i < devices.size(); ++i) {
      chartix::DeviceTableRow& r = rows[i];
      r.field = 1;
      r.place = 1;
      r.device = static_cast<int16_t>(i + 1);
      r.type = 4;
      r.nominal = 3;
      strcpy(r.designation, devices[i].designation.c_str());
    }
    chartix::DeviceTableRows table;
    table.rows = rows.data();
    table.count = static_cast<int>(devices.size());
    table.room = static_cast<int>(rows.size());
    common::Pages().counts[0] = static_cast<int16_t>(pageOffset);
    chartix::WriteDeviceTableSheets(table);
    LoadPlanPage(1);
    const std::vector<recordgroups::PageRecord> sheet = recordgroups::ReadPageRecords();
    Close();
    return sheet;
  }
  // The texts in the designation column (the drawing band holds the device's sign as well).
  static int CountDesignations(const std::vector<recordgroups::PageRecord>& sheet, const std::string& text) {
    int n = 0;
    for (const recordgroups::PageRecord& r : sheet)
      n += r.type == 5 && r.text == text && std::fabs(r.points[0].x - chartix::kDesignationX) < 1e-6;
    return n;
  }
  static const recordgroups::PageRecord* TextAt(const std::vector<recordgroups::PageRecord>& sheet, double x, double y) {
    for (const recordgroups::PageRecord& r : sheet)
      if (r.type == 5 && std::fabs(r.points[0].x - x) < 1e-6 && std::fabs(r.points[0].y - y) < 1e-6) return &r;
    return nullptr;
  }
  std::string Designation(const char* name) const {
    return (settings.device_sign > ' ' ? std::string(1, settings.device_sign) : std::string()) + name;
  }
  std::vector<chartix::DeviceTableRow> rows;
  // Symbol 1 of the circuit symbol store: the breaker's drawing with a frame of 10 by 20 mm and its
  // connections at the top and the bottom (frame 1), or only the top one.
  static void WriteBreakerSymbol(int connections) {
    ASSERT_GE(DataBaseUnitOpen(9, kSymbolStore, 1), 0);
    const std::string image = testsupport::BreakerSymbolImage();
    DataBaseSetSegmens(9, 1, 1, 4);
    DataBaseNameWrite(9, 1, 1, "QF");
    EXPECT_GE(DataBaseSegmensWrite(9, 1, 1, 1, image.data(), static_cast<int>(image.size())), 0);
    const int16_t frameNumber = 1;
    EXPECT_GE(DataBaseJellemzoWrite(9, 1, 1, &frameNumber, 1), 0);
    SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(5, 10);
    frame.connectPointCount = static_cast<int16_t>(connections);
    DataBaseSetSegmens(9, 2, 1, 4);
    DataBaseNameWrite(9, 2, 1, "Frame");
    EXPECT_GE(DataBaseSegmensWrite(9, 2, 1, 1, &frame, sizeof frame), 0);
    DataBaseUnitClose(9);
  }
  bool withSymbol = false;
  int symbolConnections = 2;
  int crossReferenceMode = 0;
  int stateMarking = 0;
  int showPointDescriptions = 0;
  int subDeviceSeparators = 0;
  int32_t functionTableFlags = 0;
  int32_t stateMarkFlags = 0;
};

// The parts' cells without symbol frames: a part of n connections takes 5n mm (at least one cell).
TEST_F(DeviceTableEntriesTest, ABlockHoldsFortyFourCellsAndAWiderPartStandsAlone) {
  struct Case { std::vector<int> connections; std::vector<int> spans; int end; int cells; const char* why; };
  const Case kCases[] = {
      {std::vector<int>(21, 2), {}, 21, 43, "21 parts of 10 mm: 43 cells"},
      {[] { std::vector<int> v(21, 2); v.push_back(1); return v; }(), {}, 22, 44, "... and one of 5 mm: 44 cells, one block"},
      {[] { std::vector<int> v(21, 2); v.push_back(1); v.push_back(1); return v; }(), {}, 22, 45, "a 23rd part: 45 cells, it starts the next block"},
      {{2, 2}, {0, 300}, 1, 63, "a part wider than 44 cells after another: the first block ends before it"},
      {{2, 2}, {300, 0}, 1, 63, "a part wider than 44 cells first: a block of its own"},
  };
  for (const Case& c : kCases) {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = 4;
    w.symbolPartCount = static_cast<int16_t>(c.connections.size());
    DevicePartTable& parts = common::CurrentParts();
    for (size_t g = 0; g < c.connections.size(); ++g) {
      DevicePartRecord& p = parts.parts[g];
      p.symbolNumber = 1;
      p.terminalCount = static_cast<int16_t>(c.connections[g]);
      p.rect[0] = 0;
      p.rect[2] = g < c.spans.size() ? static_cast<float>(c.spans[g]) : 0.0f;
    }
    const int count = static_cast<int>(c.connections.size());
    EXPECT_EQ(chartix::LayoutSymbolPartCells(1, count), c.cells) << c.why;
    EXPECT_EQ(chartix::SymbolBlockEnd(1, count), c.end) << c.why;
  }
}

// The name band lists a part's connections in the order of their names, digit runs as numbers,
// the empty slots after them.
TEST_F(DeviceTableEntriesTest, ConnectionNamesAreOrderedAsNumbers) {
  struct Case { std::vector<const char*> names; std::vector<int> first; };
  const Case kCases[] = {
      {{"10", "2", "1"}, {2, 1, 0, 3, 4}},
      {{"A10", "A2", "B1"}, {1, 0, 2, 3}},
      {{"13", "14", "11", "12"}, {2, 3, 0, 1, 4}},
  };
  for (const Case& c : kCases) {
    DevicePartRecord part = {};
    part.terminalCount = static_cast<int16_t>(c.names.size());
    for (size_t j = 0; j < c.names.size(); ++j) strcpy(part.terminals[j].name, c.names[j]);
    int order[DEVICE_PART_TERMINALS];
    chartix::SortSymbolTerminalOrder(part, order);
    EXPECT_EQ(std::vector<int>(order, order + c.first.size()), c.first) << c.names[0];
    EXPECT_EQ(order[DEVICE_PART_TERMINALS - 1], DEVICE_PART_TERMINALS - 1) << "the empty slots keep their order";
  }
}

// Blocks on the sheet, counted by the device's lines (one under each header). The circuit symbol
// store has no frames, so that each part has the default frame (-5 .. 5) fitted to its drawing
// (see APartsDrawingIsMeasuredWithItsSignNamesAndConnectionCircles): the sign reaches -10, so the
// first part is 15 mm wide; part k's names "k0" and "k1" reach 3.5 (4.75 from part 10 on, three
// digits), so a later part's frame reaches left until its margin takes that overhang beyond 5:
// to -9 (14 mm), after part 10 to -10 (15 mm).
TEST_F(DeviceTableEntriesTest, WideDevicesGetFurtherBlocksEachWithItsHeader) {
  struct Case { int parts, points, blocks; const char* why; };
  const Case kCases[] = {
      {14, 0, 1, "14 parts: 15 + 9 x 14 + 4 x 15 = 201 mm, ceil(40.2) + 1 = 42 cells"},
      {15, 0, 2, "15 parts: 216 mm, 45 cells, a second block"},
      {0, 22, 1, "22 terminal points"},
      {0, 23, 2, "23 terminal points"},
      {1, 19, 1, "one part and 19 points share a line (21 - 4 / 2 = 19 beside four cells)"},
      {1, 20, 2, "... 20 points do not"},
      {14, 5, 2, "42 cells leave no room for points: they start on a header of their own"},
  };
  for (const Case& c : kCases) {
    const std::vector<recordgroups::PageRecord> sheet = Write({Device("F1", c.parts, c.points)});
    EXPECT_EQ(CountDesignations(sheet, Designation("F1")), c.blocks) << c.why;
    // The second block's header follows the first one's line: its device line 50 mm further down.
    if (c.blocks == 2) { EXPECT_NE(TextAt(sheet, chartix::kDesignationX, 245 - 60 - 50 - 5), nullptr) << c.why; }
  }
}

// The terminal names of a shared header stand right of the symbol cells (one part of 15 mm: four
// cells, 20 mm): the first point at 180 + 20 + 5, the next 10 mm on; the names are upright.
TEST_F(DeviceTableEntriesTest, TerminalPointsBesideTheSymbolCellsOnASharedHeader) {
  const std::vector<recordgroups::PageRecord> sheet = Write({Device("F1", 1, 3)});
  const double namesY = 245 - 35 - 15 + 1.5;
  struct Case { double x; const char* name; };
  const Case kCases[] = {{205, "1"}, {215, "2"}, {225, "3"}};
  for (const Case& c : kCases) {
    const recordgroups::PageRecord* r = TextAt(sheet, c.x, namesY);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->text, c.name);
  }
  // Under them, the box part's sheet and column (page 3, column 23 of the device).
  EXPECT_NE(TextAt(sheet, 205, 245 - 50 - 5 + 2.5), nullptr) << "the sheet above the first point's cell";
}

// A placed part on page 3, column 23: its sheet is the page + the first series' count, its column
// the zone of 5 mm (or of 10 mm with bit 1 of byte 12); a part that carries data but is not placed
// (state 1) shows no numbers. The
// part's cell centre: 180 + 15 / 2 + 2.5 (its fitted frame); the device line from 195 to 185.
TEST_F(DeviceTableEntriesTest, APlacedPartShowsItsSheetAboveAndItsColumnBelow) {
  struct Case { int offset; bool tens; bool placed; const char* sheet; const char* column; };
  const Case kCases[] = {
      {10, false, true, "13", "5"},
      {10, true, true, "13", "3"},
      {0, false, true, "3", "5"},
      {0, false, false, nullptr, nullptr},
  };
  for (const Case& c : kCases) {
    ChartDevice d = Device("F1", 1, 0);
    d.placed = c.placed;
    crossReferenceMode = c.tens ? 0x02 : 0;
    const std::vector<recordgroups::PageRecord> sheet = Write({d}, c.offset);
    const recordgroups::PageRecord* above = TextAt(sheet, 190, 190 + 2.5);
    const recordgroups::PageRecord* below = TextAt(sheet, 190, 190 - 2.5);
    if (!c.sheet) {
      EXPECT_EQ(above, nullptr);
      EXPECT_EQ(below, nullptr);
      continue;
    }
    ASSERT_NE(above, nullptr) << c.sheet;
    ASSERT_NE(below, nullptr) << c.sheet;
    EXPECT_EQ(above->text, c.sheet);
    EXPECT_EQ(below->text, c.column) << (c.tens ? "10-mm zones" : "5-mm zones");
  }
}

// The construction-state mark of a device line (one part of 15 mm: cells to 200; the line from 195
// to 185): the state's fill from the data column to the end of the cells and its text at 143.5,
// each by its flag bit, only while the tables mark states.
TEST_F(DeviceTableEntriesTest, TheConstructionStateMarksTheDeviceLine) {
  struct Case { int marking; int32_t flags; int state; const char* text; bool fill; const char* why; };
  const Case kCases[] = {
      {1, 0x0c, 1, "Megl\xe9v\xf5", true, "existing: text bit 2, fill bit 3"},
      {0, 0x0c, 1, nullptr, false, "marking off"},
      {1, 0x40, 3, "Bont\xe1s", false, "to be demolished: its text only (bit 6)"},
      {1, 0x0c, 0, nullptr, false, "new, whose bits are off"},
  };
  for (const Case& c : kCases) {
    stateMarking = c.marking;
    stateMarkFlags = c.flags;
    ChartDevice d = Device("F1", 1, 0);
    d.state = c.state;
    const std::vector<recordgroups::PageRecord> sheet = Write({d});
    const recordgroups::PageRecord* text = TextAt(sheet, 143.5, 190);
    EXPECT_EQ(text != nullptr, c.text != nullptr) << c.why;
    if (c.text) {
      ASSERT_NE(text, nullptr) << c.why;
      EXPECT_EQ(text->text, c.text) << c.why;
    }
    const recordgroups::PageRecord* fill = nullptr;
    for (const recordgroups::PageRecord& r : sheet)
      if (r.type == DC_REC_FILLED) fill = &r;
    EXPECT_EQ(fill != nullptr, c.fill) << c.why;
  }
}

// The header's drawing band: the breaker's symbol pasted with its origin at 180 + 5 + 2.5 (the frame
// from -5) and 17 mm above the band's foot (y 210), on the tables' layer: its lower lead from
// (0, -10) to (0, -3) of the symbol.
TEST_F(DeviceTableEntriesTest, TheSymbolPartsAreDrawnInTheHeader) {
  withSymbol = true;
  const std::vector<recordgroups::PageRecord> sheet = Write({Device("F1", 1, 0)});
  bool lead = false;
  for (const recordgroups::PageRecord& r : sheet)
    if (r.type == DC_REC_LINE && r.points.size() == 2 && std::fabs(r.points[0].x - 187.5) < 1e-6 &&
        std::fabs(r.points[0].y - 217) < 1e-6 && std::fabs(r.points[1].y - 224) < 1e-6) {
      lead = true;
      EXPECT_EQ(r.layer, 3);
    }
  EXPECT_TRUE(lead) << recordgroups::FormatPageRecords(sheet);
}

// The breaker (lines at x 0, an arc to x 3, "QF" at (4, 0) 3 mm wide) in a frame from -5 to 5 whose
// sign "-F1" (5.25 mm) and connection names stand at its origin: the drawing runs from -0.75 (the
// circle at a connection) to 7 (the end of "QF"). With "SymbolSize" on the frame grows right to 7
// and keeps its left edge (origin 180 + 5 + 2.5, 12 mm: four cells); off, the frame stays as
// stored (10 mm, three cells) unless the part has fewer than two connections: then it is the
// drawing's -0.75 .. 7 (origin 180 + 0.75 + 2.5; 7.75 mm in three cells).
TEST_F(DeviceTableEntriesTest, TheSymbolSizeSwitchFitsTheFrameToTheDrawing) {
  struct Case { int symbolSize, connections; double leadX, headerEnd; const char* why; };
  // The switch on last: the run leaves the module's copy as it read it.
  const Case kCases[] = {
      {0, 2, 187.5, 195, "off: the frame as stored"},
      {0, 1, 183.25, 195, "off, one connection: the drawing's bounds are the frame"},
      {1, 2, 187.5, 200, "on: the frame reaches right over \"QF\""},
      {1, 1, 187.5, 200, "on, one connection: the same"},
  };
  for (const Case& c : kCases) {
    withSymbol = true;
    symbolConnections = c.connections;
    WritePrivateProfileStringA("DeviceTable", "SymbolSize", c.symbolSize ? "1" : "0",
                               common::GetProjectUserSettingsIni().c_str());
    const std::vector<recordgroups::PageRecord> sheet = Write({Device("F1", 1, 0)});
    bool lead = false, header = false;
    for (const recordgroups::PageRecord& r : sheet) {
      if (r.type != DC_REC_LINE || r.points.size() != 2) continue;
      lead = lead || (std::fabs(r.points[0].x - c.leadX) < 1e-6 && std::fabs(r.points[1].x - c.leadX) < 1e-6 &&
                      std::fabs(r.points[0].y - 217) < 1e-6 && std::fabs(r.points[1].y - 224) < 1e-6);
      header = header || (std::fabs(r.points[0].x - 180) < 1e-6 && std::fabs(r.points[1].x - c.headerEnd) < 1e-6 &&
                          std::fabs(r.points[0].y - 245) < 1e-6 && std::fabs(r.points[1].y - 245) < 1e-6);
    }
    EXPECT_TRUE(lead) << c.why << "\n" << recordgroups::FormatPageRecords(sheet);
    EXPECT_TRUE(header) << c.why;
  }
}

// The devices of one entry are fitted with the sign its header shows, the first device's: the
// breaker's frame grows right to 7 for "-F1" and "QF" (12 mm, its cell's centre at 180 + 6 + 2.5)
// and keeps that under "-F1000" too, whose own sign (10.5 mm) would have widened it to 11 and
// moved the centre to 190.5, off the header's cell.
TEST_F(DeviceTableEntriesTest, TheDevicesOfAnEntryKeepTheCellsOfItsHeader) {
  withSymbol = true;
  const std::vector<recordgroups::PageRecord> sheet = Write({Device("F1", 1, 0), Device("F1000", 1, 0)});
  ASSERT_NE(TextAt(sheet, chartix::kDesignationX, 180), nullptr) << "the second device's line under the first's";
  struct Case { double y; const char* why; };
  const Case kCases[] = {{192.5, "the first device's sheet"}, {182.5, "the second device's sheet"}};
  for (const Case& c : kCases) {
    const recordgroups::PageRecord* r = TextAt(sheet, 188.5, c.y);
    ASSERT_NE(r, nullptr) << c.why << "\n" << recordgroups::FormatPageRecords(sheet);
    EXPECT_EQ(r->text, "3") << c.why;
  }
}

// The default frame's drawing without a symbol graphic: the sign "-F1" (1.75 mm a character, 3 mm
// high) upright at (-7, 0) covers x -10 .. -7 and y 0 .. 5.25; the names "10" and "11" (1.25 mm a
// character) at (1, 5) and (1, -5) reach x 3.5 and y 8; the circles of 0.75 mm at (0, 5) and
// (0, -5) reach y -5.75.
TEST_F(DeviceTableEntriesTest, APartsDrawingIsMeasuredWithItsSignNamesAndConnectionCircles) {
  WriteField({Device("F1", 1, 0)});
  EnterForCommands();
  DevicePartRecord part = {};
  part.terminalCount = 2;
  const double kConnections[2][4] = {{0, 5, 1, 5}, {0, -5, 1, -5}};
  for (int j = 0; j < 2; ++j) {
    part.terminals[j].x = static_cast<float>(kConnections[j][0]);
    part.terminals[j].y = static_cast<float>(kConnections[j][1]);
    part.terminals[j].nameX = static_cast<float>(kConnections[j][2]);
    part.terminals[j].nameY = static_cast<float>(kConnections[j][3]);
    strcpy(part.terminals[j].name, j == 0 ? "10" : "11");
  }
  part.signX = -7;
  part.signAngle = 90;
  const chartix::SymbolPartDrawingBounds b = chartix::MeasureSymbolPartDrawing(part, 0, "-F1");
  ASSERT_TRUE(b.found);
  EXPECT_DOUBLE_EQ(b.left, -10);
  EXPECT_DOUBLE_EQ(b.right, 3.5);
  EXPECT_DOUBLE_EQ(b.bottom, -5.75);
  EXPECT_DOUBLE_EQ(b.top, 8);
  Close();
}

// The frames fitted part by part (L, R the drawing's bounds, F1, F2 the frame's x), by hand:
// - first part: F1 steps down by 1 mm while above L; the last part: F2 steps up while below R;
// - a later part: F1 steps down while the previous part's overhang (R - F2) exceeds its own left
//   margin (L - F1) by more than 0.01;
// - a part without connections of a certified symbol (2048 and above) before one with connections:
//   R and F2 become R cut to 5 mm, L 0; the next part's L and F1 below 0 grow by 5 (at most to 0)
//   and, when both did, the two parts move 5 mm left together (the first part keeps F1, its L is
//   -5).
TEST(DeviceTableFrameFitting, FramesFollowTheDrawingsPartByPart) {
  using Part = chartix::FittedSymbolPart;
  struct Case { std::vector<Part> parts; std::vector<std::pair<double, double>> frames; const char* why; };
  const Case kCases[] = {
      {{{2, 1, -7.3, 7, -5, 5}, {2, 1, -4, 8.2, -5, 5}}, {{-8, 5}, {-6, 9}},
       "first F1 to -8 (past -7.3); second: overhang 2 - margin (-4 - F1) > 0.01 until F1 -6; last F2 to 9"},
      {{{2, 1, -5, 5, -5, 5}, {0, 2100, -2, 13.7, -5, 5}, {2, 1, -3, 4, -5, 5}}, {{-5, 5}, {-10, 5}, {-5, 5}},
       "certified part in the middle: R 13.7 -> 10, next L -3 -> 0 and F1 -5 -> 0, then both parts 5 mm left"},
      {{{0, 3000, -4, 7, -5, 5}, {2, 1, -2, 3, -5, 5}}, {{-5, 0}, {-5, 5}},
       "certified first part: F1 kept, R 7 -> 5 -> 0; the next part's F1 back to -5"},
      {{{0, 2048, 0, 9.99, 0, 5}, {1, 1, 1, 3, -5, 5}}, {{0, 5}, {0, 5}},
       "symbol 2048: R 9.99 -> 5; only the next F1 was below 0: it grows to 0, nothing moves"},
      {{{0, 2047, 0, 9.99, 0, 5}, {1, 1, 1, 3, -5, 5}}, {{0, 5}, {-5, 5}},
       "symbol 2047 is no certified one: the next margin 6 covers the overhang 4.99"},
      {{{2, 1, -5, 5, -5, 5}, {0, 2100, -1, 12, -5, 5}}, {{-5, 5}, {-5, 12}},
       "a certified part that is the last: only its F2 follows R"},
  };
  for (const Case& c : kCases) {
    std::vector<Part> parts = c.parts;
    chartix::FitSymbolPartFrames(parts.data(), static_cast<int>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_DOUBLE_EQ(parts[i].frameLeft, c.frames[i].first) << c.why << " (part " << i + 1 << ")";
      EXPECT_DOUBLE_EQ(parts[i].frameRight, c.frames[i].second) << c.why << " (part " << i + 1 << ")";
    }
  }
}

// Terminal point descriptions (with the switch on) stand upright in the drawing band from its foot
// + 1.5 (y 211.5), at most 32 mm a column: a longer one is cut at its last blank before 32 mm and
// goes on 2.5 mm to the right; one beginning with "?" is none. Point 1 of a device without parts
// stands at x 185; the description style is 2 mm a character.
TEST_F(DeviceTableEntriesTest, PointDescriptionsStandUprightInTwoColumnsAtMost) {
  struct Case { const char* description; const char* first; const char* second; const char* why; };
  const Case kCases[] = {
      {"Supply 24V", "Supply 24V", nullptr, "short: one column"},
      {"Motor protection relay input", "Motor protection", "relay input", "28 characters: cut at the blank before 32 mm"},
      {"?unused", nullptr, nullptr, "a description beginning with \"?\" writes nothing"},
  };
  for (const Case& c : kCases) {
    ChartDevice d = Device("F1", 0, 1);
    d.pointDescription = c.description;
    showPointDescriptions = 1;
    const std::vector<recordgroups::PageRecord> sheet = Write({d});
    const recordgroups::PageRecord* first = TextAt(sheet, 185, 211.5);
    const recordgroups::PageRecord* second = TextAt(sheet, 187.5, 211.5);
    EXPECT_EQ(first ? first->text : std::string("<none>"), c.first ? c.first : "<none>") << c.why;
    EXPECT_EQ(second ? second->text : std::string("<none>"), c.second ? c.second : "<none>") << c.why;
  }
}

// The device function table: the line grows by the widest function text (its width rounded + 1 mm)
// or by the fixed width; the texts stand upright at the connection's cell (x 185) from 10 mm above
// the line's foot; a two-line text wider than the room is split in two beside its cell. The line
// under the header starts at y 195; the default frame's first connection is "10" (2 mm a
// character: "Motor" 10 mm, so 11 mm more).
TEST_F(DeviceTableEntriesTest, FunctionTextsMakeTheDeviceLineTaller) {
  struct Case { int32_t flags; const char* text; double designationY; std::vector<EntryText> texts; const char* why; };
  const Case kCases[] = {
      {0x0, "Motor", 190, {}, "the table off: 10 mm"},
      {0x1, "Motor", 184.5, {{185, 184, "Motor"}}, "automatic width: 10 + 11"},
      {0x3, "Motor", 175, {{185, 165, "Motor"}}, "fixed width 30: 10 + 30"},
      {0x1, "", 190, {}, "no text: 10 mm"},
      {0x5, "Motor drive", 184.5, {{184.05, 184, "Motor"}, {185.95, 184, "drive"}}, "two lines of 10 mm: split"},
  };
  for (const Case& c : kCases) {
    functionTableFlags = c.flags;
    ChartDevice d = Device("F1", 1, 0);
    d.functionText = c.text;
    const std::vector<recordgroups::PageRecord> sheet = Write({d});
    EXPECT_NE(TextAt(sheet, chartix::kDesignationX, c.designationY), nullptr) << c.why;
    for (const EntryText& t : c.texts) {
      const recordgroups::PageRecord* r = TextAt(sheet, t.x, t.y);
      EXPECT_EQ(r ? r->text : std::string("<none>"), t.text) << c.why;
    }
  }
}

// A sub-device owning parts 2 and 3 of three (15, 14 and 14 mm): with the separators on, its first
// part is set off at its left edge (180 + 15 + 2.5) through the name band and the drawing band (y
// 195 to 245); without them only the name separators stand there.
TEST_F(DeviceTableEntriesTest, TheFirstPartOfASubDeviceIsSetOffInTheHeader) {
  for (int on : {1, 0}) {
    subDeviceSeparators = on;
    ChartDevice d = Device("F1", 3, 0);
    d.subDeviceParts = {2};
    const std::vector<recordgroups::PageRecord> sheet = Write({d});
    bool separator = false;
    for (const recordgroups::PageRecord& r : sheet)
      if (r.type == DC_REC_LINE && r.points.size() == 2 && std::fabs(r.points[0].x - 197.5) < 1e-6 &&
          std::fabs(r.points[1].x - 197.5) < 1e-6 && std::fabs(r.points[0].y - 195) < 1e-6 &&
          std::fabs(r.points[1].y - 245) < 1e-6)
        separator = true;
    EXPECT_EQ(separator, on == 1) << (on ? "separators on" : "separators off");
  }
}

// Two devices of one entry whose parts differ: the entry stops after its header and the report
// names each device with its counts.
TEST_F(DeviceTableEntriesTest, ARunOfDifferentStructuresIsReported) {
  WriteField({Device("F1", 1, 0), Device("F2", 2, 0)});
  EnterForCommands();
  ReportsOn();
  ASSERT_EQ(OpenErrorReport(nullptr, 1, "Tables", "Tables"), 0);
  rows.assign(3, chartix::DeviceTableRow());
  for (int i = 0; i < 2; ++i) {
    rows[i].field = 1;
    rows[i].place = 1;
    rows[i].device = static_cast<int16_t>(i + 1);
    rows[i].type = 4;
    rows[i].nominal = 3;
  }
  strcpy(rows[0].designation, "F1");
  strcpy(rows[1].designation, "F2");
  chartix::DeviceTableRows table;
  table.rows = rows.data();
  table.count = 2;
  table.room = 3;
  chartix::WriteDeviceTableSheets(table);
  CloseErrorReport();
  const std::string report = Report();
  EXPECT_EQ(ReportCount(report, 159), 1) << report;
  const char* const kLines[] = {
      "Azonos t\xedpus\xfa k\xe9sz\xfcl\xe9kek szimb\xf3lum/doboz fel\xe9p\xedt\xe9se elt\xe9r\xf5 a tervben!",
      "   Hib\xe1s k\xe9sz\xfcl\xe9k: ",
      "      Szimb\xf3l r\xe9szek sz\xe1ma: 1. Doboz r\xe9szek sz\xe1ma= 0.",
      "      Szimb\xf3l r\xe9szek sz\xe1ma: 2. Doboz r\xe9szek sz\xe1ma= 0.",
  };
  for (const char* line : kLines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  EXPECT_NE(report.find("-F2"), std::string::npos) << report;
}

}  // namespace
}  // namespace chartixtest
