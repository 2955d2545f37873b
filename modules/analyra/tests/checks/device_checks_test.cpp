// The device checks of the check run over the plan's designation groups: the devices without a
// device type with the positions of their used parts.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "checks/check_run.h"
#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "connect/link_texts.h"
#include "database_check_fixture.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyratest {
namespace {

class DeviceChecksTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1});
    common::Devices() = common::DeviceModelState();
    common::PageRun().counter = 0;
    common::Stores().pageOffsets.first_page[6] = 1;  // field 7's pages count from 1
  }
  void TearDown() override {
    common::Devices() = common::DeviceModelState();
    DatabaseCheckFixture::TearDown();
  }
  // Device `device` "-K<device>" with its type (below 1: none), `parts` symbol parts of which
  // the first `used` are used, on page 1 in row 5 at columns 10, 20, ..., and box parts used.
  void StoreDevice(int device, int type, int parts, int used, int boxes) {
    DeviceWorkRecord& w = NewDevice(device);
    common::DeviceModelState& s = common::Devices();
    w.typeReference = static_cast<int16_t>(type);
    w.symbolPartCount = static_cast<int16_t>(parts);
    w.terminalPointCount = static_cast<int16_t>(boxes ? 2 * boxes : 0);
    for (int i = 0; i < parts; ++i) {
      DevicePartRecord& p = s.parts.parts[i];
      p.symbolNumber = static_cast<int16_t>(3 + i);
      p.state = i < used ? 2 : 0;
      p.pageNumber = 1;
      p.column = static_cast<int16_t>(10 + 10 * i);
      p.row = 5;
    }
    for (int q = 0; q < boxes; ++q) {
      DeviceBoxPart& b = s.boxes.boxes[q];
      b.state = 2;
      b.pageNumber = 2;
      b.column = static_cast<int16_t>(30 + 10 * q);
      b.row = 8;
    }
    StoreCurrentDevice(device);
  }
  std::vector<std::string> Run() {
    ReadGroupIndexTable(common::Stores().fieldUnit);
    analyra::CheckDevicesWithoutType();
    return Report();
  }
};

TEST_F(DeviceChecksTest, ADeviceWithoutTypeIsListedWithEachUsedPartAndBoxPart) {
  StoreDevice(1, -1, 4, 3, 2);
  StoreDevice(2, 7, 2, 2, 0);
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(ond->error_count, 1);
  EXPECT_EQ(CountLines(lines, ":[ 750]:"), 1);
  EXPECT_EQ(CountLines(lines, " - -K1"), 1) << "the device line";
  EXPECT_EQ(CountLines(lines, "-K2"), 0) << "a typed device";
  EXPECT_EQ(CountLines(lines, "   -Szimb\xf3lum: '"), 3) << "the used parts only";
  for (int g = 1; g <= 3; ++g) {
    std::string position = analyra::LinkPosition(7, 1, 10 * g, 5);
    position.erase(position.find_last_not_of(' ') + 1);  // the report keeps no trailing blanks
    char part[40];
    snprintf(part, sizeof part, "(%i.) [%i.] ", g + 2, g);
    EXPECT_EQ(CountLines(lines, std::string(part) + "R\xe9sz. Poz\xed" "ci\xf3 " + position), 1) << part;
  }
  EXPECT_EQ(CountLines(lines, analyra::SearchCentralText(233, "Doboz") + " ["), 2) << "the box parts";
  EXPECT_EQ(common::PageRun().counter, 1) << "one step for the one group";
}

TEST_F(DeviceChecksTest, ACertifiedSymbolIsNamedAsSuchWithItsOwnNumber) {
  StoreDevice(1, 0, 1, 1, 0);
  common::Devices().parts.parts[0].symbolNumber = 2048 + 9;
  StoreCurrentDevice(1);
  const std::vector<std::string> lines = Run();
  EXPECT_EQ(CountLines(lines, "[Min\xf5s\xedtett szimb\xf3lum] '"), 1);
  EXPECT_EQ(CountLines(lines, "(9.) [1.]"), 1);
}

TEST_F(DeviceChecksTest, AStopEndsTheListBeforeTheNextGroup) {
  StoreDevice(1, -1, 1, 1, 0);
  ond->OperationRunFlag = 0;
  EXPECT_EQ(CountLines(Run(), ":[ 750]:"), 0);
}

}  // namespace
}  // namespace analyratest
