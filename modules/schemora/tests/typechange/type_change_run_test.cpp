// The change run's device steps on the field store: a device rewritten to the target type with its
// parts given to their matched target parts, its cells renumbered on the page, a device listed
// twice read and written once, the part-count and capacity refusals, and a device whose cells are
// not found left wholly unchanged.
#include <gtest/gtest.h>

#include <string.h>

#include "devices/device_store_fixture.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "typechange/type_change_images.h"
#include "typechange/type_change_run.h"

namespace schemoratest {
namespace {

using namespace schemora;

class TypeChangeRunTest : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ClearTypeChangeSession();
    ClearTypeChangeRun();
  }
  void TearDown() override {
    ClearTypeChangeSession();
    ClearTypeChangeRun();
    TypeChangeRunState().symbols.reset();
    TypeChangeRunState().box.reset();
    DeviceStoreFixture::TearDown();
  }
  static int PartAt(int column, int row) {
    int oc = 0, orow = 0, box = 0, device = 0, part = 0;
    if (FindSymbolCellArea(column, row, &oc, &orow, &box, &device, &part, 0) != 0) return -1;
    return part;
  }
  // Device 1 of type 12 with parts of symbols 3 and 4 at (10, 5) and (20, 5) of page 1, in cells.
  void StoreMarkedDevice() {
    StoreDevice(1, "K", "K1", 2);
    for (int i = 0; i < 2; ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      MarkSymbolCell(1, i + 1, 1, 0, 0, 0, p.column, p.row);
    }
    ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
  }
  // The target type 13 with the symbols given, and the list matched against it.
  void Target(std::vector<int> symbols) {
    TypeChangeSession& s = TypeChange();
    ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
    FillSourceImageFromDevice(s.source, -1);
    memset(&s.target, 0, sizeof s.target);
    s.target.typeNumber = 13;
    s.target.nominalNumber = 1;
    strcpy(s.target.typeName, "T13");
    s.target.symbolPartCount = static_cast<int16_t>(symbols.size());
    TypeChangeRun& run = TypeChangeRunState();
    run.symbols.reset(new ::DeviceConnectPointList());
    run.box.reset(new BoxConnectPointList());
    memset(run.symbols.get(), 0, sizeof *run.symbols);
    memset(run.box.get(), 0, sizeof *run.box);
    run.symbols->count = static_cast<int16_t>(symbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) {
      s.target.symbols[i] = static_cast<int16_t>(symbols[i]);
      run.symbols->items[i].symbol_number = static_cast<int16_t>(symbols[i]);
      snprintf(run.symbols->items[i].name, sizeof run.symbols->items[i].name, "new %i", static_cast<int>(i));
    }
    s.partNumber = 2;
    s.symbolSequence = 1;  // the settings outlive the session
    s.mode = 15;
    ASSERT_TRUE(CollectTypeChangeDevices(s, Unit()));
    MatchTypeChangeEntries(s, false);
  }
};

TEST_F(TypeChangeRunTest, ADeviceTakesTheTargetTypeWithItsPartsAndCellsSwappedAsMatched) {
  StoreMarkedDevice();
  Target({4, 3});
  TypeChangeSession& s = TypeChange();
  ASSERT_EQ(s.list.size(), 1u);
  ASSERT_EQ(s.list[0].state & kEntryChangeable, kEntryChangeable);
  EXPECT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultDone);
  EXPECT_EQ(WriteChangedDevices(Unit()), 1);
  EXPECT_TRUE(TypeChangeRunState().leftUnchanged.empty());

  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_EQ(w.typeReference, 13);
  EXPECT_STREQ(w.typeName, "T13");
  const DevicePartRecord* parts = common::CurrentParts().parts;
  EXPECT_EQ(parts[0].symbolNumber, 4);
  EXPECT_EQ(parts[0].column, 20);  // the old part 1, symbol 4, with its placement
  EXPECT_EQ(parts[1].column, 10);
  EXPECT_STREQ(parts[0].connectionList, "new 0");
  // The page shown is rewritten in memory (the host saves it).
  EXPECT_EQ(PartAt(20, 5), 1);
  EXPECT_EQ(PartAt(10, 5), 2);
}

TEST_F(TypeChangeRunTest, ADeviceWhoseOldCellsAreNotFoundIsLeftWhollyUnchanged) {
  StoreMarkedDevice();
  // Part 1's cells are gone from the page.
  sheet::SetCellWord(sheet::Plane::Halo, 20, 5, 0);
  ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
  Target({4, 3});
  ASSERT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultDone);
  EXPECT_EQ(WriteChangedDevices(Unit()), 0);
  EXPECT_EQ(TypeChangeRunState().leftUnchanged, (std::vector<std::string>{"K1"}));
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  EXPECT_EQ(common::CurrentDevice().typeReference, 12);
  EXPECT_EQ(common::CurrentParts().parts[0].symbolNumber, 3);
  sheet::LoadLogicalPage(1);
  EXPECT_EQ(PartAt(10, 5), 1);  // part 0's cells not renumbered
}

// A device with a part on another page than the one shown: the check loads that page, finds the
// old cells there and the device is changed on both pages.
TEST_F(TypeChangeRunTest, APartOnAnotherPageIsFoundAndRenumberedThere) {
  StoreDevice(1, "K", "K1", 2);
  MarkSymbolCell(1, 1, 1, 0, 0, 0, 10, 5);
  ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
  sheet::ClearLogicalPlanes();
  MarkSymbolCell(1, 2, 1, 0, 0, 0, 20, 5);
  ASSERT_EQ(sheet::SaveLogicalPage(2), sheet::kStoreDone);
  ASSERT_EQ(sheet::LoadLogicalPage(1), sheet::kStoreDone);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  common::CurrentParts().parts[1].pageNumber = 2;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  Target({4, 3});
  ASSERT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultDone);
  EXPECT_EQ(WriteChangedDevices(Unit()), 1);
  EXPECT_TRUE(TypeChangeRunState().leftUnchanged.empty());
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  EXPECT_EQ(common::CurrentDevice().typeReference, 13);
  EXPECT_EQ(common::CurrentParts().parts[0].pageNumber, 2);  // the old part 1, symbol 4
  EXPECT_EQ(PartAt(10, 5), 2) << "the page shown";
  ASSERT_EQ(sheet::LoadLogicalPage(2), sheet::kStoreDone);
  EXPECT_EQ(PartAt(20, 5), 1) << "the other page";
}

TEST_F(TypeChangeRunTest, APartWithoutTargetAndTooManyPartsLeaveTheDeviceAlone) {
  StoreMarkedDevice();
  Target({3});
  TypeChangeSession& s = TypeChange();
  // The matching found no target for part 1; forced through, the run refuses it.
  s.list[0].state |= kEntryChangeable;
  EXPECT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultUnmatched);
  EXPECT_TRUE(TypeChangeRunState().cache.empty());

  // Sub-devices holding 240 parts beside the main device's own 2: a target of 10 parts cannot fit.
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 99;
  w.subFirstPart = 2;
  w.subPartCounts[0] = 240;
  w.symbolPartCount = 242;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  Target({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(s.list[0].usedSymbolParts, 2);
  EXPECT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultTooMany);
  EXPECT_TRUE(TypeChangeRunState().cache.empty());
}

TEST_F(TypeChangeRunTest, ADeviceListedAsMainDeviceAndSubDeviceIsReadAndWrittenOnce) {
  StoreDevice(1, "K", "K1", 1);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  DeviceWorkRecord& w = common::CurrentDevice();
  w.subTypeReferences[0] = 12;
  w.subFirstPart = 1;
  w.subPartCounts[0] = 1;
  w.symbolPartCount = 2;
  common::CurrentParts().parts[1] = common::CurrentParts().parts[0];
  common::CurrentParts().parts[1].column = 40;
  common::CurrentParts().parts[1].placedIndex = 2;
  ASSERT_GE(WriteDeviceWorkRecord(Unit(), 1, 1, 1, 1), 0);
  MarkSymbolCell(1, 1, 1, 0, 0, 0, 10, 5);
  MarkSymbolCell(1, 2, 1, 0, 0, 0, 40, 5);
  ASSERT_EQ(sheet::SaveLogicalPage(1), sheet::kStoreDone);
  Target({3, 30});
  TypeChangeSession& s = TypeChange();
  ASSERT_EQ(s.list.size(), 2u);
  EXPECT_EQ(ApplyTypeChangeToDevice(0, Unit()), kResultDone);
  EXPECT_EQ(ApplyTypeChangeToDevice(1, Unit()), kResultDone);
  ASSERT_EQ(TypeChangeRunState().cache.size(), 1u);
  EXPECT_EQ(WriteChangedDevices(Unit()), 1);
  ASSERT_GE(ReadDeviceWorkRecord(Unit(), 1, 1, 1), 0);
  EXPECT_EQ(common::CurrentDevice().typeReference, 13);
  EXPECT_EQ(common::CurrentDevice().subTypeReferences[0], 13);
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 4);
  EXPECT_EQ(common::CurrentDevice().subFirstPart, 2);
  EXPECT_EQ(common::CurrentParts().parts[2].column, 40);  // the sub-device's part after the main's two
  EXPECT_EQ(PartAt(40, 5), 3);
}

}  // namespace
}  // namespace schemoratest
