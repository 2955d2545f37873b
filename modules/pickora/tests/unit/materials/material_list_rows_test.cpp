// The material list face's rows read from a store, the filters that pick the shown ones, and the
// worker that fills the list: its run word set before it starts and waited for when stopped.
#include <gtest/gtest.h>

#include <string.h>

#include <atomic>
#include <string>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "frame/list_fill.h"
#include "hubrix_double.h"
#include "material_store_fixture.h"
#include "materials/material_list_rows.h"
#include "pickora_fixture.h"
#include "records/ond.h"

namespace pickoratest {
namespace {

constexpr int kMaterialListRowsUnit = 12;
const char kMaterialListRowsFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\";

class MaterialListRowsTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Projects\\Demo.All", nullptr);
    BuildMaterialStore(kMaterialListRowsUnit, kMaterialListRowsFolder);
    ASSERT_GE(OpenMasterDataFile(kMaterialListRowsUnit, kMaterialListRowsFolder, 9, "Anyagok", common::kMaterialSignature, 0), 0);
    pickora::ClearMaterialSlots();
    for (auto& list : lists) memset(&list, 0, sizeof list);
    ond->OperationRunFlag = 1;
  }
  void TearDown() override {
    pickora::ClearMaterialSlots();
    DataBaseUnitClose(kMaterialListRowsUnit);
    PickoraFixture::TearDown();
  }
  bool Build(int slot = 3) {
    datora::MaterialList* buffers[3] = {&lists[0], &lists[1], &lists[2]};
    return pickora::BuildScopeMaterialRows(kMaterialListRowsUnit, slot, 0, buffers);
  }
  datora::MaterialList lists[3];
};

TEST_F(MaterialListRowsTest, ARowPerMaterialAndOneForEachEmptyGroupOrSubGroup) {
  ASSERT_TRUE(Build());
  const pickora::MaterialScopeSlot& s = pickora::MaterialSlots()[3];
  EXPECT_TRUE(s.loaded);
  EXPECT_EQ(s.unit, kMaterialListRowsUnit);
  struct Want {
    int group, subGroup, material;
    const char *groupName, *subGroupName, *materialName, *code;
    int kind, materialStatus;
  } want[] = {
      {1, 1, 1, "Saruk", "Csosaru", "KS 10", "CODE-10", 2, 0},
      {1, 1, 2, "Saruk", "Csosaru", "KS 16", "CODE-16", 0, 4},
      {1, 2, -1, "Saruk", "Ures", "", "", 0, 0},
      {2, -1, -1, "Magany", "", "", "", 0, 0},
  };
  ASSERT_EQ(s.rows.size(), sizeof want / sizeof want[0]);
  for (size_t i = 0; i < s.rows.size(); ++i) {
    SCOPED_TRACE(i);
    const pickora::MaterialListRow& r = s.rows[i];
    EXPECT_EQ(r.group, want[i].group);
    EXPECT_EQ(r.subGroup, want[i].subGroup);
    EXPECT_EQ(r.material, want[i].material);
    EXPECT_STREQ(r.groupName, want[i].groupName);
    EXPECT_STREQ(r.subGroupName, want[i].subGroupName);
    EXPECT_STREQ(r.materialName, want[i].materialName);
    EXPECT_EQ(std::string(r.code, strnlen(r.code, sizeof r.code)), want[i].code);
    EXPECT_EQ(r.propertyKind, want[i].kind);
    EXPECT_EQ(r.materialStatus, want[i].materialStatus);
  }
}

TEST_F(MaterialListRowsTest, AClearedRunWordStopsTheBuildAndLeavesTheSlotUnloaded) {
  ond->OperationRunFlag = 0;
  EXPECT_FALSE(Build());
  EXPECT_FALSE(pickora::MaterialSlots()[3].loaded);
  EXPECT_TRUE(pickora::MaterialSlots()[3].rows.empty());
}

pickora::MaterialListRow Row(const char* subGroup, const char* material, const char* code, int kind) {
  pickora::MaterialListRow r;
  memset(&r, 0, sizeof r);
  strcpy(r.subGroupName, subGroup);
  strcpy(r.materialName, material);
  strcpy(r.code, code);
  r.propertyKind = kind;
  return r;
}

TEST_F(MaterialListRowsTest, TheFiltersPassOnlyTheRowsTheyAskFor) {
  // The central library's text search answers "found" (0) or "not found" (1).
  struct Case {
    const char* what;
    int property, subOn, materialOn, numberOn;
    const char* text;
    pickora::MaterialListRow row;
    int found;
    bool passes;
  } cases[] = {
      {"no filter", 0, 0, 0, 0, "", Row("S", "", "", 0), 1, true},
      {"any property hides none", 1, 0, 0, 0, "", Row("S", "M", "C", 0), 1, false},
      {"any property passes a kind", 1, 0, 0, 0, "", Row("S", "M", "C", 3), 1, true},
      {"kind 2 by filter 3", 3, 0, 0, 0, "", Row("S", "M", "C", 2), 1, true},
      {"kind 1 fails filter 3", 3, 0, 0, 0, "", Row("S", "M", "C", 1), 1, false},
      {"switched-off text ignored", 0, 0, 0, 0, "X", Row("S", "M", "C", 0), 1, true},
      {"empty text filters nothing", 0, 1, 1, 1, "", Row("", "", "", 0), 1, true},
      {"material text found", 0, 0, 1, 0, "M", Row("S", "M", "C", 0), 0, true},
      {"material text not found", 0, 0, 1, 0, "X", Row("S", "M", "C", 0), 1, false},
      {"row without material fails the material text", 0, 0, 1, 0, "M", Row("S", "", "", 0), 0, false},
      {"number text on a row without code", 0, 0, 0, 1, "C", Row("S", "M", "", 0), 0, false},
      {"sub-group text found", 0, 1, 0, 0, "S", Row("S", "M", "C", 0), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hubrix_double::SetResult("IsTextInText", c.found);
    pickora::MaterialListFilters f;
    f.property = c.property;
    f.subGroupOn = c.subOn;
    f.materialOn = c.materialOn;
    f.numberOn = c.numberOn;
    strcpy(f.subGroup, c.text);
    strcpy(f.material, c.text);
    strcpy(f.number, c.text);
    EXPECT_EQ(pickora::MaterialRowPasses(c.row, f, 0), c.passes);
  }
}

struct WorkerRecord {
  HANDLE go = nullptr;
  std::atomic<int> sawRunning{-1};
  std::atomic<bool> ended{false};
  pickora::ListFill* fill = nullptr;
};

DWORD WINAPI WaitingWorker(void* argument) {
  auto* r = static_cast<WorkerRecord*>(argument);
  WaitForSingleObject(r->go, INFINITE);
  r->sawRunning = pickora::ListFillRuns() ? 1 : 0;
  while (pickora::ListFillRuns()) Sleep(1);
  Sleep(20);
  r->ended = true;
  return 0;
}

TEST_F(MaterialListRowsTest, AStopBeforeTheWorkerRunsHoldsAndTheStopWaitsForTheWorker) {
  for (bool stopFirst : {true, false}) {
    SCOPED_TRACE(stopFirst);
    pickora::ListFill fill;
    WorkerRecord record;
    record.fill = &fill;
    record.go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ond->OperationRunFlag = 0;
    ASSERT_TRUE(pickora::StartListFill(fill, WaitingWorker, &record));
    EXPECT_EQ(ond->OperationRunFlag, 1);  // set before the worker runs
    EXPECT_EQ(fill.busy, 1);
    if (stopFirst) ond->OperationRunFlag = 0;  // the stop's first step, before the worker looks
    SetEvent(record.go);
    if (!stopFirst)
      while (record.sawRunning < 0) Sleep(1);
    pickora::StopListFill(fill);
    EXPECT_TRUE(record.ended);  // the stop came back only after the worker's end
    EXPECT_EQ(record.sawRunning, stopFirst ? 0 : 1);
    EXPECT_EQ(fill.thread, nullptr);
    EXPECT_EQ(fill.busy, 0);
    EXPECT_EQ(ond->OperationRunFlag, 0);
    CloseHandle(record.go);
  }
}

}  // namespace
}  // namespace pickoratest
