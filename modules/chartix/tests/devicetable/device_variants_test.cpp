// The chart module's variants of the shared device routines: the duplicate terminal-name check
// asks the device's answer byte first, and the attribute names of a type of the project's own data
// come from the device master held open as unit 2 (the installation's "Keszulek" is never opened as
// unit 12 for them).
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "chart_fixture.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "devicetable/device_variants.h"

namespace chartixtest {
namespace {

std::vector<std::string>& ReportedLines() {
  static std::vector<std::string> lines;
  return lines;
}
void CollectReportedLine(int, const char* text) { ReportedLines().push_back(text); }

// The current device: two symbol parts with one terminal "1" each, no sub-devices.
void TwoPartsWithTerminalOne(uint8_t answer) {
  common::Devices().work = DeviceWorkRecord();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = 4;
  w.symbolPartCount = 2;
  w.value_14268 = answer;
  w.terminalPointCount = 0;  // no box points
  for (int g = 0; g < 2; ++g) {
    DevicePartRecord& p = common::CurrentParts().parts[g];
    p.symbolNumber = 1;
    p.state = 2;
    p.terminalCount = 1;
    snprintf(p.terminals[0].name, sizeof p.terminals[0].name, "1");
  }
}

class ChartDeviceVariants : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    chartix::SetChartDeviceVariants(true);
    ReportedLines().clear();
  }
};

TEST_F(ChartDeviceVariants, TheDuplicateCheckRunsOnlyWhenTheAnswerByteAsksForIt) {
  struct Case {
    uint8_t answer;
    int result;
    size_t lines;
  };
  for (const Case& c : {Case{1, 1, 2}, Case{3, 0, 0}, Case{2, 0, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    TwoPartsWithTerminalOne(c.answer);
    ReportedLines().clear();
    EXPECT_EQ(chartix::FindDuplicateTerminalNames(0, CollectReportedLine), c.result);
    EXPECT_EQ(ReportedLines().size(), c.lines);
    EXPECT_EQ(chartix::FindDuplicateTerminalNames(1, CollectReportedLine), c.result) << "stop at the first pair";
  }
  TwoPartsWithTerminalOne(1);
  ReportedLines().clear();
  chartix::FindDuplicateTerminalNames(0, CollectReportedLine);
  EXPECT_EQ(ReportedLines(), (std::vector<std::string>{"[1][1] :1 <---> :1 [2][1]", "[2][1] :1 <---> :1 [1][1]"}))
      << "each pair from both sides";
  chartix::SetChartDeviceVariants(false);
  TwoPartsWithTerminalOne(3);
  EXPECT_EQ(chartix::FindDuplicateTerminalNames(1, nullptr), 1) << "without the variant the answer is not asked";
}

TEST_F(ChartDeviceVariants, AttributeNamesOfTheProjectsOwnTypesComeFromTheOpenDeviceMaster) {
  // The project's device master as unit 2: type 4 of group 2, whose attribute names are "In", "Un".
  ASSERT_GE(DataBaseUnitOpen(2, kDeviceMaster, 1), 0);
  const int16_t group = 2;
  char attributes[79] = "Attribute_V10.0";
  strcpy(attributes + 16, "In");
  strcpy(attributes + 37, "Un");
  ASSERT_GE(DataBaseSegmensWrite(2, 3, 4, 2, &group, sizeof group), 0);
  ASSERT_GE(DataBaseSegmensWrite(2, 2, 2, 3, attributes, sizeof attributes), 0);
  common::Devices().work = DeviceWorkRecord();
  DeviceWorkRecord& w = common::CurrentDevice();
  w.typeReference = 4;
  w.nominalReference = 3;
  snprintf(w.typeName, sizeof w.typeName, "C16");
  snprintf(w.nominalText, sizeof w.nominalText, "16A\t230V");
  DeviceTextBlock block;
  memset(&block, 0, sizeof block);
  block.flags = DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS | DEVICE_TEXT_BLOCK_ATTRIBUTES;
  tabulon::testing::SetCallLogging(true);
  tabulon::testing::ClearCallLog();
  DrawDeviceFromMasterData(&block, 0, 0, 10, 10, 0);
  tabulon::testing::SetCallLogging(false);
  EXPECT_STREQ(w.attributeTexts[0], "In");
  EXPECT_STREQ(w.attributeTexts[1], "Un");
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseUnitOpen", 12), 0) << "no unit 12 opened";
  EXPECT_GT(tabulon::testing::CountCalls("DataBaseSegmensRead", 2), 0);
  DataBaseUnitClose(2);
}

}  // namespace
}  // namespace chartixtest
