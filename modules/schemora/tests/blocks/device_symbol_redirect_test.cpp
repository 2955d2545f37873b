// The user's targets of a block's devices and symbols: switched on without a picker, switched off
// before removed, nothing done to what keeps itself, everything put back on a cancel, the
// remembered targets of the stored type, data and symbol taken on OK, and the insert box's symbol
// status following the symbol targets.
#include <string.h>

#include <gtest/gtest.h>

#include "block_fixture.h"
#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_files.h"
#include "blocks/device_symbol_redirect.h"
#include "blocks/redirect_catalog.h"

namespace schemoratest {
namespace {

using schemora::BlockDeviceRow;
using schemora::Catalog;

class DeviceSymbolRedirect : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    Catalog() = schemora::RedirectCatalog();
    ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
    schemora::BlockData().devices->count = 1;
    Catalog().types.assign(10, schemora::RedirectTypeEntry{});
    Catalog().datas.assign(10, schemora::RedirectDataEntry{});
    Catalog().symbols.assign(4096, schemora::RedirectSymbolEntry{});
    for (auto& s : Catalog().symbols) s.frame = -1;
  }
  void TearDown() override {
    Catalog() = schemora::RedirectCatalog();
    BlockFixture::TearDown();
  }
  static BlockDeviceRow& AddRow(int manualType, int manualState, int manualFlags, int kind = 0) {
    BlockDeviceRow r;
    r.manualType = static_cast<int16_t>(manualType);
    r.manualState = static_cast<uint8_t>(manualState);
    r.manualFlags = static_cast<uint8_t>(manualFlags);
    r.kind = static_cast<uint8_t>(kind);
    Catalog().rows.push_back(r);
    return Catalog().rows.back();
  }
  static schemora::BlockSymbolEntry& Symbol(int k) {
    schemora::BlockData().symbols->used = 1;
    schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[k];
    e.inUse = 1;
    return e;
  }
};

TEST(DeviceRedirectNoBlock, OpeningWithoutABlockOfDevicesShowsNothing) {
  schemora::FreeBlockDataRecords();
  EXPECT_FALSE(schemora::BeginDeviceRedirection());
  EXPECT_FALSE(schemora::BeginSymbolRedirection());
}

TEST_F(DeviceSymbolRedirect, ASwitchedOffTargetIsSwitchedOnAndAUsableOneSwitchedOffBeforeItGoes) {
  AddRow(5, 1, 1);  // usable, switched off
  AddRow(6, 3, 8);  // usable, on
  AddRow(7, 5, 1);  // does not fit
  ASSERT_TRUE(schemora::BeginDeviceRedirection());
  EXPECT_EQ(schemora::NewDeviceRowRedirection(0), 1) << "no picker";
  EXPECT_EQ(Catalog().rows[0].manualFlags & 1, 0);
  EXPECT_EQ(Catalog().rows[0].manualType, 5);
  EXPECT_EQ(schemora::NewDeviceRowRedirection(2), 2) << "an unusable target is picked again";

  EXPECT_EQ(schemora::UndoDeviceRowRedirection(1), 1);
  EXPECT_EQ(Catalog().rows[1].manualType, 6) << "first switched off";
  EXPECT_EQ(Catalog().rows[1].manualFlags & 1, 1);
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(1), 1);
  EXPECT_EQ(Catalog().rows[1].manualType, 0) << "then removed";
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(1), 0) << "nothing left";
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(2), 1);
  EXPECT_EQ(Catalog().rows[2].manualType, 0) << "an unusable target goes at once";
  EXPECT_TRUE(schemora::DeviceRedirectionChanged());
}

TEST_F(DeviceSymbolRedirect, ARowThatKeepsItsOwnTypeBeepsAtEveryCommand) {
  AddRow(4, 3, 8, 0x80);
  standin::ClearCallLog();
  EXPECT_EQ(schemora::NewDeviceRowRedirection(0), 0);
  EXPECT_EQ(schemora::UndoDeviceRowRedirection(0), 0);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, true), 0);
  EXPECT_EQ(Beeps(), 3);
  EXPECT_EQ(Catalog().rows[0].manualType, 4);
  EXPECT_EQ(Catalog().rows[0].manualFlags, 8);
}

TEST_F(DeviceSymbolRedirect, ADoubleClickTogglesInTheRedirectionColumnAndRemovesElsewhere) {
  AddRow(5, 3, 8);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, true), 1);
  EXPECT_EQ(Catalog().rows[0].manualFlags & 1, 1);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, true), 1);
  EXPECT_EQ(Catalog().rows[0].manualFlags & 1, 0);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, false), 1);
  EXPECT_EQ(Catalog().rows[0].manualType, 0);
  EXPECT_EQ(schemora::DeviceRowDoubleClick(0, false), 2) << "without a target it picks";
}

TEST_F(DeviceSymbolRedirect, CancelAfterUndoAllGivesEveryRowItsTargetBack) {
  AddRow(5, 3, 8).manualData = 2;
  AddRow(6, 1, 1);
  ASSERT_TRUE(schemora::BeginDeviceRedirection());
  EXPECT_FALSE(schemora::DeviceRedirectionChanged());
  schemora::UndoAllDeviceRedirections();
  EXPECT_EQ(Catalog().rows[0].manualType, 0);
  EXPECT_TRUE(schemora::RestoreDeviceRedirections());
  EXPECT_EQ(Catalog().rows[0].manualType, 5);
  EXPECT_EQ(Catalog().rows[0].manualData, 2);
  EXPECT_EQ(Catalog().rows[0].manualFlags, 8);
  EXPECT_EQ(Catalog().rows[1].manualType, 6);
  EXPECT_EQ(Catalog().rows[1].manualFlags, 1);
  EXPECT_FALSE(schemora::RestoreDeviceRedirections()) << "nothing changed any more";
}

TEST_F(DeviceSymbolRedirect, OkRemembersTheChangedTypeAndDataOfTheStoredOnes) {
  BlockDeviceRow& changed = AddRow(0, 0, 0);
  changed.storedType = 3;
  changed.storedData = 4;
  BlockDeviceRow& same = AddRow(9, 3, 8);
  same.storedType = 2;
  Catalog().types[1].target = 9;
  ASSERT_TRUE(schemora::BeginDeviceRedirection());
  standin::ClearCallLog();
  ASSERT_EQ(schemora::SetDeviceRowTarget(0, 7, 2), 1);
  EXPECT_EQ(schemora::SetDeviceRowTarget(0, 7, 2), 0) << "the same choice again";
  EXPECT_EQ(Beeps(), 1);
  schemora::TakeDeviceRedirections();
  EXPECT_EQ(Catalog().types[2].target, 7);
  EXPECT_EQ(Catalog().datas[3].target, 2);
  EXPECT_EQ(Catalog().types[1].target, 9) << "an unchanged row keeps its type's target";
}

TEST_F(DeviceSymbolRedirect, ACertifiedSymbolCannotBeRedirected) {
  schemora::BlockSymbolEntry& e = Symbol(2100);
  e.automaticFlags = schemora::kCertifiedKept;
  standin::ClearCallLog();
  EXPECT_EQ(schemora::NewSymbolRedirection(2100), 0);
  EXPECT_EQ(schemora::SymbolEntryDoubleClick(2100, true), 0);
  EXPECT_EQ(schemora::UndoSymbolRedirection(2100), 0);
  EXPECT_EQ(Beeps(), 3);
  EXPECT_TRUE(schemora::SymbolEntryKeepsItself(2100));
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 0) << "only certified symbols: all fit";
}

TEST_F(DeviceSymbolRedirect, SymbolTargetsSwitchOffBeforeTheyGoAndOkRemembersThem) {
  schemora::BlockSymbolEntry& e = Symbol(3);
  ASSERT_TRUE(schemora::BeginSymbolRedirection());
  EXPECT_EQ(schemora::NewSymbolRedirection(3), 2) << "no target yet: pick";
  ASSERT_EQ(schemora::SetSymbolTarget(3, 12), 1);
  EXPECT_EQ(e.manualTarget, 12);
  EXPECT_EQ(e.manualFlags, 0) << "a symbol without a used frame has no fit";
  EXPECT_EQ(schemora::UndoSymbolRedirection(3), 1);
  EXPECT_EQ(e.manualTarget, 0) << "an unusable target goes at once";
  e.manualTarget = 12;
  e.manualFlags = schemora::kFitFull;
  EXPECT_EQ(schemora::UndoSymbolRedirection(3), 1);
  EXPECT_EQ(e.manualTarget, 12);
  EXPECT_EQ(e.manualFlags & 1, 1) << "switched off";
  EXPECT_EQ(schemora::NewSymbolRedirection(3), 1) << "switched on without a picker";
  EXPECT_EQ(e.manualFlags & 1, 0);
  EXPECT_TRUE(schemora::SymbolRedirectionChanged());
  schemora::TakeSymbolRedirections();
  EXPECT_EQ(Catalog().symbols[3].target, 12);
  schemora::RestoreSymbolRedirections();
  EXPECT_EQ(e.manualTarget, 0);
}

TEST_F(DeviceSymbolRedirect, TheSymbolStatusFollowsTheTargetsOfTheOwnSymbols) {
  schemora::BlockSymbolEntry& e = Symbol(3);
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 1) << "no target";
  e.manualTarget = 12;
  e.manualFlags = schemora::kFitBoxes;
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 1) << "equal boxes only";
  e.manualFlags = schemora::kFitFull;
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 0);
  Symbol(4);
  EXPECT_EQ(schemora::ShowBlockSymbolStatus(nullptr), 1) << "every own symbol must fit";
}

}  // namespace
}  // namespace schemoratest
