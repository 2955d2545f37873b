// The technical plan store: creation, the older layout's upgrade (and what a failed rename leaves),
// a store of another kind, the plan list with a damaged count, and the page sources of the kinds.
#include <string.h>

#include <string>
#include <vector>

#include <hubrix_double.h>
#include <standin/fault.h>
#include <tabulon.h>

#include <testsupport/module_fixture.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "records/plan_state_record.h"

#include "technical_plan_fixture.h"

namespace commontest {
namespace {

// Checks OpenTechnicalPlanDataBase, the plan list and the page list selectors against real store
// files. Its second argument allows a missing store to be created and its third asks for write
// access; opening also points the current page source at the store. Stores of other layouts are
// first written through unit 9 and closed, then opened on the technical plan unit. Results are
// read from shared state (TechnicalPlans, CurrentPageSource, plan and ond), so a test that opens
// twice closes the unit in between.
class TechnicalPlanStoreTest : public TechnicalPlanFixture {
 protected:
  // A store of the older layout with two plans in its list.
  void MakeOldStore() {
    // Level 1 gets 16 elements here, against the 256 found after the upgrade, so the capacity
    // tells the two layouts apart.
    const short levels[] = {1, 16, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, StorePath().c_str(), levels), 0);
    DataBaseNameWrite(9, 0, 1, common::kOldTechnicalPlanSignature);
    int16_t count = 2, plans[2] = {3, 7};
    // The count is kept apart from the numbers: the count as a value of its own, the two plans as
    // 4 bytes in segment 1. LoadTechnicalPlanList has to bring both together.
    DataBaseJellemzoWrite(9, 0, 1, &count, 1);
    DataBaseSegmensWrite(9, 0, 1, 1, plans, sizeof plans);
    DataBaseUnitClose(9);
  }
  // Counts matching texts, not calls, so one log call with two matching texts would count twice.
  int Logged(const char* text) {
    int n = 0;
    for (const auto& c : hubrix_double::CallsOf("SystemLogMap"))
      for (const std::string& t : c.texts)
        if (t.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(TechnicalPlanStoreTest, AMissingStoreIsMadeOnlyWhenAskedAndThePlanStartsAtOne) {
  // Values other than 1, so that the later checks for 1 prove that opening the new store set them.
  plan.technical_plan_number = 4;
  plan.page_of_kind_12 = 3;
  // A missing store without the create flag is no error: the result is 0 as on success, and only
  // the open flag tells that nothing is open.
  EXPECT_EQ(OpenTechnicalPlanDataBase(mainWindow, 0, 1), 0);
  EXPECT_FALSE(common::TechnicalPlans().open);
  EXPECT_EQ(GetFileAttributesA(StorePath().c_str()), INVALID_FILE_ATTRIBUTES) << "left missing";
  EXPECT_EQ(common::CurrentPageSource().unit, common::kTechnicalPlanUnit) << "the source still points there";

  EXPECT_EQ(OpenTechnicalPlanDataBase(mainWindow, 1, 1), 0);
  EXPECT_TRUE(common::TechnicalPlans().open);
  EXPECT_EQ(Signature(), "PlanDataBase for Brinvexo STROVAN V8.4");
  EXPECT_EQ(plan.technical_plan_number, 1);
  EXPECT_EQ(plan.page_of_kind_12, 1);
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_EQ(plan.plan_kind, 12);
  EXPECT_EQ(ond->edit_permission, 1) << "created in a current project";
  EXPECT_EQ(host->plan_writable, 1);
  const common::PageSource& s = common::CurrentPageSource();
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.element, 1);
  EXPECT_EQ(s.countsSegment, 2);
  EXPECT_EQ(s.stampSegment, 1);

  // The empty list: with the create flag one plan numbered 1, its stamp data written.
  LoadTechnicalPlanList(0);
  EXPECT_EQ(common::TechnicalPlans().count, 0);
  // The create flag turns an empty list into a list of plan 1 and marks it changed; the change is
  // only in memory until SaveTechnicalPlanList.
  LoadTechnicalPlanList(1);
  EXPECT_EQ(common::TechnicalPlans().count, 1);
  EXPECT_EQ(common::TechnicalPlans().plans[0], 1);
  EXPECT_TRUE(common::TechnicalPlans().listChanged);
  int length = 0;
  char stamp[16] = {0};
  // Level 1, element 1, segment 1 is the place the page source named above for the stamp. Only the
  // length matters, so a short buffer will do.
  EXPECT_GE(DataBaseSegmensRead(common::kTechnicalPlanUnit, 1, 1, 1, stamp, sizeof stamp, &length), 0);
  EXPECT_GT(length, 0) << "plan 1's stamp data";
  SaveTechnicalPlanList();
  // Loaded without the create flag, so the one plan can come only from the saved store and not
  // from a fresh start.
  LoadTechnicalPlanList(0);
  EXPECT_EQ(common::TechnicalPlans().count, 1) << "read back";
  EXPECT_FALSE(common::TechnicalPlans().listChanged);
}

TEST_F(TechnicalPlanStoreTest, AStoreOfAnotherKindIsRefusedAndItsUnitGivenBack) {
  const short levels[] = {1, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, StorePath().c_str(), levels), 0);
  DataBaseNameWrite(9, 0, 1, "Something else");
  DataBaseUnitClose(9);
  strcpy(system.project_name, "Proj");
  // The create flag is set, yet a file with a foreign signature is refused with 1 instead of being
  // replaced by a new store.
  EXPECT_EQ(OpenTechnicalPlanDataBase(mainWindow, 1, 1), 1);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 93);
  ASSERT_FALSE(boxes[0].texts.empty());
  // rfind with position 0 can match only at the start, so this tests that the message begins with
  // the project name.
  EXPECT_EQ(boxes[0].texts[0].rfind("Proj - :", 0), 0u) << boxes[0].texts[0];
  EXPECT_EQ(ond->edit_permission, 0);
  EXPECT_GE(DataBaseUnitOpen(common::kTechnicalPlanUnit, StorePath().c_str(), 0), 0) << "the unit is free";
}

TEST_F(TechnicalPlanStoreTest, TheOlderLayoutIsUsedReadOnlyAndReplacedByItsCopyWhenWritable) {
  MakeOldStore();
  // Opened for reading first: the upgrade would change the file, so it has to wait for an opening
  // with write access.
  EXPECT_EQ(OpenTechnicalPlanDataBase(mainWindow, 0, 0), 0);
  EXPECT_EQ(Signature(), "PlanDataBase for Brinvexo STROVAN V6.0") << "read-only: used as it is";
  LoadTechnicalPlanList(0);
  EXPECT_EQ(common::TechnicalPlans().count, 2);
  DataBaseUnitClose(common::kTechnicalPlanUnit);

  EXPECT_EQ(OpenTechnicalPlanDataBase(mainWindow, 0, 1), 0);
  EXPECT_EQ(Signature(), "PlanDataBase for Brinvexo STROVAN V8.4");
  // The copy is built under the .Tmp name and takes the store's name by a rename, so nothing may
  // remain there after success.
  EXPECT_EQ(GetFileAttributesA(StorePath(".Tmp").c_str()), INVALID_FILE_ATTRIBUTES);
  LoadTechnicalPlanList(0);
  ASSERT_EQ(common::TechnicalPlans().count, 2) << "the copy keeps the plans";
  EXPECT_EQ(common::TechnicalPlans().plans[1], 7);
  int capacity = 0;
  GetHiearcElems(common::kTechnicalPlanUnit, 1, &capacity);
  EXPECT_EQ(capacity, 256);
}

// The copy's flush or its rename failed: the old store stays open and in use, the failure is
// logged, and no copy is left beside it.
TEST_F(TechnicalPlanStoreTest, AFailedFlushOrRenameLeavesTheOldStoreOpenAndInUseAndLogsIt) {
  for (standin::FileCall call : {standin::FileCall::Flush, standin::FileCall::Move}) {
    // The previous round leaves the store open on this unit; it is closed before its file is
    // deleted and made anew.
    DataBaseUnitClose(common::kTechnicalPlanUnit);
    DeleteFileA(StorePath().c_str());
    hubrix_double::Reset();
    MakeOldStore();
    // Set only after MakeOldStore, so that the first flush or move to fail belongs to the upgrade
    // and not to the making of the old store.
    standin::FailNthFileCall(call, 1);
    EXPECT_EQ(OpenTechnicalPlanDataBase(mainWindow, 0, 1), 0);
    // Faults are switched off before the checks, which read the store again.
    standin::ResetFileFaults();
    EXPECT_TRUE(common::TechnicalPlans().open);
    EXPECT_EQ(Signature(), "PlanDataBase for Brinvexo STROVAN V6.0") << "the old store, open " << static_cast<int>(call);
    // Write access was asked for and is kept, although the layout stayed the old one.
    EXPECT_GT(IsDataBaseWrite(common::kTechnicalPlanUnit), 0);
    LoadTechnicalPlanList(0);
    EXPECT_EQ(common::TechnicalPlans().count, 2) << "whole and in use";
    EXPECT_EQ(Logged("replace"), 1) << static_cast<int>(call);
    EXPECT_EQ(GetFileAttributesA(StorePath(".Tmp").c_str()), INVALID_FILE_ATTRIBUTES) << "no copy left behind";
  }
}

TEST_F(TechnicalPlanStoreTest, TheListCountIsCutToTheListAndToTheSegment) {
  ASSERT_EQ(OpenTechnicalPlanDataBase(mainWindow, 1, 1), 0);
  struct Case {
    int16_t count;
    int stored;  // numbers in segment 1
    int expected;
    const char* why;
  };
  // The smallest of three limits wins. A count of 30000 with 300 stored numbers is cut to the
  // list's 256; a count of 10 over a segment of 4 numbers (8 bytes) gives 4; and -5 gives 0 rather
  // than a negative loop bound.
  const Case cases[] = {{3, 3, 3, "a whole list"},
                        {30000, 300, 256, "never more than the list holds"},
                        {10, 4, 4, "never more than the segment has"},
                        {-5, 2, 0, "a negative count is none"}};
  for (const Case& c : cases) {
    std::vector<int16_t> numbers(c.stored);
    for (int i = 0; i < c.stored; ++i) numbers[i] = static_cast<int16_t>(i + 1);
    int16_t count = c.count;
    DataBaseJellemzoWrite(common::kTechnicalPlanUnit, 0, 1, &count, 1);
    // The length is in bytes, two for each number, so the loader has to halve it to know how many
    // plans the segment holds.
    DataBaseSegmensWrite(common::kTechnicalPlanUnit, 0, 1, 1, numbers.data(), c.stored * 2);
    LoadTechnicalPlanList(0);
    EXPECT_EQ(common::TechnicalPlans().count, c.expected) << c.why;
  }
}

TEST_F(TechnicalPlanStoreTest, EachSelectorPointsCountsTitlesAndStampAtItsKind) {
  // The rows below expect unit 2 for the field's own kinds, so the selectors must read the unit
  // from Stores; kind 12 goes to unit 14 regardless.
  common::Stores().fieldUnit = 2;
  struct Case {
    // A plain function pointer takes both the selectors without arguments and the lambdas, which
    // convert because they capture nothing.
    void (*select)();
    int kind, unit, level, element, counts, length, marks, stamp, slot;
  };
  static auto kind3 = [] { SetPageListKind1To4(3); };
  static auto kind1 = [] { SetPageListKind1To4(1); };
  static auto plan5 = [] { SetPageListKind12(5); };
  // Kinds 1 and 3 share the counts segment 5 and differ by slot, 0 and 2, and by title and marks
  // segments: kind 1 has titles in 2 and 3 and marks in 13, kind 3 has 7, 8 and 15. For kind 12
  // the plan number is the element, so plan 5 gives level 1, element 5.
  const Case cases[] = {
      {kind1, 1, 2, 0, 5, 2, 3, 13, 1, 0},   {kind3, 3, 2, 0, 5, 2, 7, 15, 1, 2},
      {SetPageListKind6, 6, 2, 0, 6, 2, 3, 5, 1, 0}, {SetPageListKind16, 16, 2, 0, 7, 2, 3, 5, 1, 0},
      {SetPageListKind20, 20, 2, 0, 9, 2, 3, 5, 1, 0}, {plan5, 12, 14, 1, 5, 2, 3, 5, 1, 0},
  };
  for (const Case& c : cases) {
    c.select();
    const common::PageSource& s = common::CurrentPageSource();
    EXPECT_EQ(plan.plan_kind, c.kind);
    EXPECT_EQ(s.unit, c.unit) << c.kind;
    EXPECT_EQ(s.level, c.level) << c.kind;
    EXPECT_EQ(s.element, c.element) << c.kind;
    EXPECT_EQ(s.countsSegment, c.counts) << c.kind;
    EXPECT_EQ(s.titleLengthSegment, c.length) << c.kind;
    EXPECT_EQ(s.titleTextSegment, c.length + 1) << c.kind;
    EXPECT_EQ(s.marksSegment, c.marks) << c.kind;
    EXPECT_EQ(s.stampSegment, c.stamp) << c.kind;
    EXPECT_EQ(common::Pages().slot, c.slot) << c.kind;
    // Page counts and stamp data keep locations of their own, which one selector call has to move
    // together with the source.
    EXPECT_EQ(common::Pages().location.unit, c.unit) << "the page counts follow";
    EXPECT_EQ(common::PlanStampLocation().element, c.element) << "the stamp data follows";
  }
  // The flag moves the stamp of kind 4 only; kind 2, selected under the same flag, keeps segment
  // 1.
  host->system_flags |= 0x10000;
  SetPageListKind1To4(4);
  EXPECT_EQ(common::CurrentPageSource().stampSegment, 12) << "GOST keeps kind 4's stamp in segment 12";
  SetPageListKind1To4(2);
  EXPECT_EQ(common::CurrentPageSource().stampSegment, 1);
  // Stores is shared with the tests that follow, so the field unit is put back.
  common::Stores().fieldUnit = common::kFieldStoreUnit;
}

}  // namespace
}  // namespace commontest
