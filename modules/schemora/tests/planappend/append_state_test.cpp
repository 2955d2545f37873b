// The plan append's state: the working and saved copies over one set of blocks, the lifetimes of
// a run (restore, save, cancel), the cable copy list's growth and trim, the blocks the state only
// shares, and the options of "CopyPages" in "User.ini".
#include <string.h>

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "common/base/memory_blocks.h"
#include "common/base/user_ini.h"
#include "frame/frame_fixture.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"

namespace schemoratest {
namespace {

using namespace schemora;

void ClearAppendState() {
  FreeSourceTables();
  FreeFacilityTables();
  PlanAppend() = PlanAppendState();
  SavedPlanAppend() = PlanAppendState();
}

class PlanAppendStateTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    ClearAppendState();
  }
  void TearDown() override {
    ClearAppendState();
    FrameFixture::TearDown();
  }
};

TEST_F(PlanAppendStateTest, AStateThatNeverRanFreesNothingAndStaysEmpty) {
  FreeSourceTables();
  FreeFacilityTables();
  FreeCableCopyList();
  for (const PlanAppendState* s : {&PlanAppend(), &SavedPlanAppend()}) {
    EXPECT_EQ(s->owned, 0u);
    for (const void* block : {static_cast<const void*>(s->openFieldTable), static_cast<const void*>(s->sourcePlaces),
                              static_cast<const void*>(s->sourceBusWires), static_cast<const void*>(s->sourceStrips),
                              static_cast<const void*>(s->sourceWireTypes), static_cast<const void*>(s->mergedPlaces),
                              static_cast<const void*>(s->cableCopies.entries)})
      EXPECT_EQ(block, nullptr);
    EXPECT_EQ(s->cableCopies.capacity, 0);
    EXPECT_EQ(s->sourceField, 0);
  }
}

TEST_F(PlanAppendStateTest, BothCopiesShareTheBlocksAndARestoreGivesTheSavedValues) {
  auto* places = static_cast<MountingPlaceRecord*>(AllocAppendBlock(kSourcePlacesBlock, 3 * sizeof(MountingPlaceRecord)));
  ASSERT_NE(places, nullptr);
  PlanAppend().sourceField = 2;
  PlanAppend().pageSelected[4] = 1;
  PlanAppend().placeRedirect[0] = 7;
  SavePlanAppendState();
  ASSERT_EQ(SavedPlanAppend().sourcePlaces, places);
  PlanAppend().sourcePlaces[1].field_number = 9;
  EXPECT_EQ(SavedPlanAppend().sourcePlaces[1].field_number, 9) << "a change through one copy is seen through the other";

  // A run that changes its mind and is cancelled.
  PlanAppend().sourceField = 3;
  PlanAppend().pageSelected[4] = 0;
  PlanAppend().placeRedirect[0] = 0;
  CancelPlanAppendState();
  RestorePlanAppendState();
  EXPECT_EQ(PlanAppend().sourceField, 2);
  EXPECT_EQ(PlanAppend().pageSelected[4], 1);
  EXPECT_EQ(PlanAppend().placeRedirect[0], 7);
  EXPECT_EQ(PlanAppend().sourcePlaces, places);

  // Freeing through the state clears the reference in both copies, and only once.
  FreeSourceTables();
  EXPECT_EQ(PlanAppend().sourcePlaces, nullptr);
  EXPECT_EQ(SavedPlanAppend().sourcePlaces, nullptr);
  FreeSourceTables();
}

TEST_F(PlanAppendStateTest, ACancelledRunThatLoadedSourceTablesFreesThemAndLosesNoBlock) {
  SavePlanAppendState();
  RestorePlanAppendState();
  ASSERT_NE(AllocAppendBlock(kSourceStripsBlock, sizeof(TerminalStripList)), nullptr);
  PlanAppend().tablesLoaded = 1;
  ASSERT_TRUE(AllocCableCopyList());
  CancelPlanAppendState();
  EXPECT_EQ(PlanAppend().sourceStrips, nullptr);
  EXPECT_EQ(PlanAppend().cableCopies.entries, nullptr);
  // A run cancelled without a load: the copy list it made goes at the next start, not with it.
  ASSERT_TRUE(AllocCableCopyList());
  CancelPlanAppendState();
  RestorePlanAppendState();
  EXPECT_EQ(PlanAppend().cableCopies.entries, nullptr);
  EXPECT_EQ(PlanAppend().cableCopies.capacity, 0);
}

TEST_F(PlanAppendStateTest, TheCopyListGrowsBy1024AndIsTrimmedToItsCount) {
  ASSERT_TRUE(AllocCableCopyList());
  EXPECT_EQ(PlanAppend().cableCopies.capacity, kCableCopyListStep);
  for (int i = 0; i < kCableCopyListStep + 3; ++i) {
    AppendCableEntry* e = AddCableCopyEntry();
    ASSERT_NE(e, nullptr);
    e->kind = kAppendCable;
    e->number = static_cast<int16_t>(i + 1);
  }
  SavePlanAppendState();
  const AppendCableList& list = PlanAppend().cableCopies;
  EXPECT_EQ(list.count, kCableCopyListStep + 3);
  EXPECT_EQ(list.capacity, 2 * kCableCopyListStep);
  TrimCableCopyList();
  EXPECT_EQ(list.capacity, kCableCopyListStep + 3);
  EXPECT_EQ(list.entries[kCableCopyListStep + 2].number, kCableCopyListStep + 3);
  EXPECT_EQ(list.entries[0].number, 1);
  EXPECT_EQ(SavedPlanAppend().cableCopies.entries, list.entries) << "the saved copy follows the moved block";
  FreeCableCopyList();
  EXPECT_EQ(SavedPlanAppend().cableCopies.entries, nullptr);
  EXPECT_EQ(SavedPlanAppend().cableCopies.count, 0);
}

// The open field as the source: its tables are the open field's own and only shared. Another
// source, then the exit, must leave them to their owner (the sanitizer build catches a free).
TEST_F(PlanAppendStateTest, TheOpenFieldsOwnTablesAreSharedAndNeverFreedThroughTheState) {
  TerminalStripList* openStrips = nullptr;
  uint8_t* openWireTypes = nullptr;
  ASSERT_NE(common::MemLock(&openStrips, sizeof(TerminalStripList)), nullptr);
  ASSERT_NE(common::MemLock(&openWireTypes, kAppendWireTypeTableBytes), nullptr);
  ShareAppendBlock(kSourceStripsBlock, openStrips);
  ShareAppendBlock(kSourceWireTypesBlock, openWireTypes);
  SavePlanAppendState();
  FreeSourceTables();  // the next source is loaded
  EXPECT_EQ(PlanAppend().sourceStrips, nullptr);
  ASSERT_NE(AllocAppendBlock(kSourceStripsBlock, sizeof(TerminalStripList)), nullptr);
  ASSERT_NE(AllocAppendBlock(kSourceWireTypesBlock, kAppendWireTypeTableBytes), nullptr);
  SavePlanAppendState();
  FreeSourceTables();  // the exit
  FreeFacilityTables();
  openStrips->order[2] = 3;  // still the open field's
  openWireTypes[kAppendWireTypeTableBytes - 1] = 1;
  EXPECT_EQ(common::MemFree(&openStrips), nullptr) << "the owner frees its block (null: freed)";
  EXPECT_EQ(common::MemFree(&openWireTypes), nullptr);
}

TEST_F(PlanAppendStateTest, OnlyTheOpenFieldWithItsCurrentPageAloneSelectedUsesThePageInMemory) {
  settings.current_field = 1;
  plan.current_page = 3;
  struct Row {
    int other, field;
    std::initializer_list<int> pages;
    int expected;
  } kRows[] = {{0, 1, {3}, 1}, {0, 1, {3, 4}, 0}, {0, 1, {4}, 0}, {0, 2, {3}, 0}, {1, 1, {3}, 0}, {0, 0, {3}, 0}};
  for (const Row& r : kRows) {
    PlanAppendState& s = PlanAppend();
    s = PlanAppendState();
    s.otherFacility = r.other;
    s.sourceField = static_cast<uint8_t>(r.field);
    for (int p : r.pages) s.pageSelected[p - 1] = 1;
    UpdateCurrentPageOnly();
    EXPECT_EQ(s.currentPageOnly, r.expected) << "field " << r.field << " other " << r.other;
  }
}

class PlanAppendSettingsTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    common::EnsureUserSettingsFolder();
    DeleteFileA(common::UserIniPath());
    AppendSettings() = PlanAppendSettingsState();
  }
  void TearDown() override {
    AppendSettings() = PlanAppendSettingsState();
    FrameFixture::TearDown();
  }
  static void Store(const char* key, const char* value) {
    WritePrivateProfileStringA("CopyPages", key, value, common::UserIniPath());
  }
  static std::string Stored(const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA("CopyPages", key, "<none>", text, sizeof text, common::UserIniPath());
    return text;
  }
  // A new module load and all three reads.
  static const PlanAppendSettings& Reload() {
    AppendSettings() = PlanAppendSettingsState();
    ReadPlanAppendSettings();
    ReadPlanAppendGraphicsSetting();
    ReadPlanAppendProgressSettings();
    return AppendSettings().values;
  }
};

TEST_F(PlanAppendSettingsTest, MissingOrStarredKeysKeepTheirDefaultsAndValuesAreClamped) {
  const PlanAppendSettings& d = Reload();
  const PlanAppendSettings defaults;
  EXPECT_EQ(memcmp(&d, &defaults, sizeof d), 0);
  EXPECT_EQ(d.cableDialogW, kAppendNotPlaced) << "a missing size keeps -16384";
  EXPECT_EQ(d.progressX, 180);
  EXPECT_EQ(d.progressY, 40);

  Store("AppendMod", "1");
  Store("Kab-Size.X", "50");
  Store("Kab-Size.Y", "*");
  Store("TervjelMarad", "7");
  Store("SorRogzites", "-2");
  Store("DlgPoint-X", "999999");
  Store("Uzenet", "0");
  const PlanAppendSettings& s = Reload();
  EXPECT_EQ(s.insertMode, 1) << "AppendMod 1: the pages are inserted";
  EXPECT_EQ(s.cableDialogW, 100) << "a size below 100 reads as 100";
  EXPECT_EQ(s.cableDialogH, kAppendNotPlaced) << "a starred key keeps the default";
  EXPECT_EQ(s.keepDesignation, 1);
  EXPECT_EQ(s.clearFixing, 0);
  EXPECT_EQ(s.dialogX, GetSystemMetrics(SM_CXMAXTRACK));
  EXPECT_EQ(s.progressMessages, 0);
}

TEST_F(PlanAppendSettingsTest, TheKeysAreReadOnceAndASaveWritesOnlyTheChangedOnes) {
  Store("KabelTores", "1");
  ReadPlanAppendSettings();
  Store("KabelTores", "0");
  ReadPlanAppendSettings();
  EXPECT_EQ(AppendSettings().values.cableClearBreak, 1) << "read once per module load";
  WritePlanAppendSettings();
  EXPECT_EQ(Stored("KabelTores"), "0") << "an unchanged value is not written over the file";
  EXPECT_EQ(Stored("TervjelMarad"), "<none>");
  AppendSettings().values.numberPerPlace = 0;
  AppendSettings().values.cableDialogW = 640;
  AppendSettings().values.progressX = 300;  // its key was never read: not written
  WritePlanAppendSettings();
  EXPECT_EQ(Stored("TervjelHelyek"), "0");
  EXPECT_EQ(Stored("Kab-Size.X"), "640");
  EXPECT_EQ(Stored("Kab-Size.Y"), "<none>");
  EXPECT_EQ(Stored("MadePoint-X"), "<none>");
  EXPECT_EQ(Stored("AppendMod"), "<none>");
  const PlanAppendSettings& again = Reload();
  EXPECT_EQ(again.numberPerPlace, 0);
  EXPECT_EQ(again.cableDialogW, 640);
}

}  // namespace
}  // namespace schemoratest
