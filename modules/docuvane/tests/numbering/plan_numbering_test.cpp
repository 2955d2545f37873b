// Plan numbering: the numbers formed from the common and the unique parts, the stamp data a plan
// gets, the change entries deleted, a field's run over its plans (kinds without pages, the facility
// field, a stop between plans) and the [PlanNumbering] keys written.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "common/titleblock/stamp_data.h"
#include "libs/plannumbering/plan_numbering.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "selection/selection_fixture.h"

namespace docuvanetest {
namespace {

using plannumbering::Numbering;
using plannumbering::PlanNumberingSettings;

// Drives the numbering code through its shared state, Numbering(): a test fills the live settings,
// saves a starting stamp through common::PlanStamp() and SavePlanStampData(), numbers one plan or
// runs a whole field, and reads the result back from the stored segment. Reading the store rather
// than PlanStamp() shows what was really saved. The state outlives a test, so it is put back to
// the defaults before and after. Kind indexes count from 0; index 1 ends up in element 6 (the
// single-line list) and index 2 in element 5 (the circuit plans).
class PlanNumberingTest : public SelectionFixture {
 protected:
  void SetUp() override {
    SelectionFixture::SetUp();
    ResetNumbering();
  }
  void TearDown() override {
    ResetNumbering();
    SelectionFixture::TearDown();
  }
  // The live, edited and stored copies start out equal, and a cleared loaded flag lets the next
  // load read the settings again. The stop flag has to go too: one test sets it from its callback,
  // and a later test would otherwise start with it set.
  static void ResetNumbering() {
    plannumbering::NumberingState& n = Numbering();
    n.live = n.edit = n.stored = plannumbering::DefaultPlanNumberingSettings();
    n.loaded = false;
    n.PlanNumberingOpenField = 0;
    n.RegistryStop = 0;
    n.RegistryWorkerBusy = 0;
    n.ListProgressWindow = nullptr;
    n.numberedPlans = 0;
  }
  // The stored stamp segment of the circuit plans (element 5) or another element of level 0.
  static std::string StoredStamp(int element) {
    // The buffer has the full segment size for the read and is then cut to the reported length, so
    // comparing two results compares just the stored bytes. A failed read gives an empty string.
    std::string bytes(kPlanStampBytes, '\0');
    int length = 0;
    if (DataBaseSegmensRead(1, 0, element, 1, &bytes[0], kPlanStampBytes, &length) < 0) return std::string();
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  static PlanStampData StampOf(int element) {
    PlanStampData stamp;
    // Zeroed first, because a missing or short segment does not fill the struct. A missing one
    // reads as empty texts and a change count of 0, so tests that expect zeros also check
    // drawing_number to prove that a record was read.
    memset(&stamp, 0, sizeof stamp);
    const std::string bytes = StoredStamp(element);
    memcpy(&stamp, bytes.data(), bytes.size() < sizeof stamp ? bytes.size() : sizeof stamp);
    return stamp;
  }
  // Keeps the default texts and switches on just the given kinds. The indexes are used unchecked
  // and must lie in 0 to 9.
  static PlanNumberingSettings Only(std::initializer_list<int> kinds) {
    PlanNumberingSettings s = plannumbering::DefaultPlanNumberingSettings();
    for (int& on : s.IsPlansUnique) on = 0;
    for (int k : kinds) s.IsPlansUnique[k] = 1;
    return s;
  }
};

// Sequence n adds n - 1 to the digits: "E 007" with 5 gives 7 + 4 = 11, written 011 in the three
// places the run had. "T 000" with 4 stays as it is and does not become 003.
TEST_F(PlanNumberingTest, TheUniquePartIsCountedOnFromItsLastDigitRun) {
  struct Case {
    const char* unique;
    int n;
    const char* expected;
    const char* why;
  };
  const Case kCases[] = {
      {"E 101", 1, "MINTA S E 101", "the first plan keeps the part"},
      {"E 101", 2, "MINTA S E 102", "counted on"},
      {"E 101", 3, "MINTA S E 103", "counted on"},
      {"E 007", 5, "MINTA S E 011", "leading zeros kept for the digits the value does not fill"},
      {"A12B", 3, "MINTA S A14B", "the text after the digits stays"},
      {"T 000", 4, "MINTA S T 000", "a zero value is not counted"},
      {"ABC", 7, "MINTA S ABC", "no digits: not counted"},
      {"7", 3, "MINTA S 9", "a digit at the start"},
      {"E 101", 0, "MINTA S E 101", "sequence 0 is the pattern"},
      {"E 99", 2, "MINTA S E 100", "the run grows a digit"},
  };
  PlanNumberingSettings s = plannumbering::DefaultPlanNumberingSettings();
  for (const Case& c : kCases) {
    strcpy(s.PlansUnique[1], c.unique);
    char out[plannumbering::kPlanNumberBytes];
    EXPECT_EQ(plannumbering::FormPlanNumber(out, s, 1, c.n), 1) << c.why;
    EXPECT_STREQ(out, c.expected) << c.why;
  }
  // A kind switched off returns 0 but still gets a text in the buffer. Indexes run from 0 to 9, so
  // 10 is the first one refused.
  s.IsPlansUnique[1] = 0;
  char out[plannumbering::kPlanNumberBytes];
  EXPECT_EQ(plannumbering::FormPlanNumber(out, s, 1, 1), 0);
  EXPECT_STREQ(out, " -") << "a kind not numbered";
  EXPECT_EQ(plannumbering::FormPlanNumber(out, s, 10, 1), 0) << "no such kind index";
}

TEST_F(PlanNumberingTest, ANumberOverTwentyFourCharactersEndsInAStar) {
  PlanNumberingSettings s = plannumbering::DefaultPlanNumberingSettings();
  strcpy(s.CommonNumber, "ABCDEFGHIJKLMNO");  // 15 characters, the most the setting holds
  // With sequence 2 this becomes 99999999 + 1 = 100000000, nine digits, and 15 + 9 is exactly the
  // limit of 24.
  strcpy(s.PlansUnique[1], "99999999");
  char out[plannumbering::kPlanNumberBytes];
  plannumbering::FormPlanNumber(out, s, 1, 2);
  EXPECT_STREQ(out, "ABCDEFGHIJKLMNO100000000") << "24 characters stay whole";
  // 99999999 + 900000001 = 1000000000 has ten digits, which makes 25 characters: the first 23 are
  // kept and the star takes the 24th place.
  plannumbering::FormPlanNumber(out, s, 1, 900000002);
  EXPECT_EQ(strlen(out), 24u);
  EXPECT_STREQ(out, "ABCDEFGHIJKLMNO10000000*") << "25 characters: cut with a star last";
}

// The stamp is seeded with the texts the numbering would form anyway, so a difference in the texts
// cannot be what causes the save. The true result and the stored count of 0 show that the deletion
// is enough by itself.
TEST_F(PlanNumberingTest, DeletingAllChangesSavesThePlanEvenWhenNothingElseChanged) {
  SetPageListKind1To4(2);
  LoadPlanStampData();
  PlanStampData& stamp = common::PlanStamp();
  const PlanNumberingSettings s = plannumbering::DefaultPlanNumberingSettings();
  // The texts numbering would write are there already.
  strcpy(stamp.drawing_number, "MINTA S L 102");
  strcpy(stamp.drawing_code, s.CommonKod);
  strcpy(stamp.date, s.CommonDate);
  strcpy(stamp.plan_kind, s.CommonKind);
  strcpy(stamp.plan_name, s.CommonType);
  stamp.change_count = 5;
  for (int i = 0; i < 5; ++i) strcpy(stamp.changes[i].mark, "a");
  ASSERT_EQ(SavePlanStampData(), 1);
  PlanNumberingSettings deleting = s;
  deleting.DeleteAllChange = 1;
  // The caller owns the count: it goes in at 0 and comes back as 1. As the first plan of its kind
  // this one gets the default unique part, L 102, without any counting on.
  int counter = 0;
  EXPECT_TRUE(plannumbering::NumberPlan(deleting, 2, counter, nullptr));
  EXPECT_EQ(counter, 1);
  const PlanStampData stored = StampOf(5);
  EXPECT_EQ(stored.change_count, 0);
  EXPECT_EQ(stored.changes[0].mark[0], 0);
  EXPECT_STREQ(stored.drawing_number, "MINTA S L 102");
}

TEST_F(PlanNumberingTest, DeletingTheLastChangeTakesOneEntry) {
  SetPageListKind1To4(2);
  LoadPlanStampData();
  PlanStampData& stamp = common::PlanStamp();
  stamp.change_count = 3;
  // The last entry gets a mark of its own, so the checks can tell taking off entry 2 from taking
  // off the first and moving the rest down, which would leave "c" in entry 1.
  for (int i = 0; i < 3; ++i) strcpy(stamp.changes[i].mark, i == 2 ? "c" : "a");
  ASSERT_EQ(SavePlanStampData(), 1);
  PlanNumberingSettings s = plannumbering::DefaultPlanNumberingSettings();
  s.DeleteLastChange = 1;
  int counter = 0;
  plannumbering::NumberPlan(s, 2, counter, nullptr);
  const PlanStampData stored = StampOf(5);
  EXPECT_EQ(stored.change_count, 2);
  EXPECT_EQ(stored.changes[2].mark[0], 0);
  EXPECT_STREQ(stored.changes[1].mark, "a");
  EXPECT_STREQ(stored.drawing_number, "MINTA S L 102") << "numbered in the same save";
}

TEST_F(PlanNumberingTest, ARunNumbersTheFieldsPlansAndResetsAListWithoutPages) {
  SetCounts(0, 3, 0, 0, 0);
  Numbering().live = Only({1, 2});
  // Replaces the kind's default part, L 102, so that the number found in element 5 must come from
  // this setting.
  strcpy(Numbering().live.PlansUnique[2], "E 101");
  // The single-line list has no pages but carries an old number.
  SetPageListKind6();
  LoadPlanStampData();
  strcpy(common::PlanStamp().drawing_number, "OLD 1");
  ASSERT_EQ(SavePlanStampData(), 1);
  // The result counts numbered plans; resetting the stamp of the empty single-line list does not
  // add to it.
  EXPECT_EQ(plannumbering::RunPlanNumbering(nullptr), 1);
  const PlanStampData circuit = StampOf(5);
  EXPECT_STREQ(circuit.drawing_number, "MINTA S E 101");
  EXPECT_STREQ(circuit.drawing_code, "MINTA");
  EXPECT_STREQ(circuit.date, "2006.11.04.");
  // The escape is a single byte of an ANSI code page, independent of the source file's encoding.
  // It ends before the p, which is not a hex digit.
  EXPECT_STREQ(circuit.plan_kind, "T\xedpus terv");
  EXPECT_STREQ(circuit.plan_name, "Minta terv");
  const PlanStampData single = StampOf(6);
  EXPECT_STREQ(single.drawing_number, "?") << "an empty list's stamp data is reset";
  EXPECT_STREQ(single.plan_name, "?");
}

TEST_F(PlanNumberingTest, TheFacilityFieldNumbersNoCircuitLayoutOrMountingPlans) {
  SetCounts(0, 3, 0, 0, 2);
  settings.current_field = 255;
  // Kinds 2, 6 and 7 are switched on as well, so the run itself has to pass over them in the
  // facility field.
  Numbering().live = Only({1, 2, 6, 7});
  // The whole segment is kept for the comparison, so a change to any stamp field would show, not
  // just a new number.
  const std::string circuit = StoredStamp(5);
  EXPECT_EQ(plannumbering::RunPlanNumbering(nullptr), 1) << "only the single-line plan";
  EXPECT_EQ(StoredStamp(5), circuit);
  EXPECT_STREQ(StampOf(6).drawing_number, "MINTA S E 101");
  EXPECT_EQ(Numbering().live.IsPlansUnique[2], 1) << "the switches keep their values";
  settings.current_field = 1;
}

TEST_F(PlanNumberingTest, AStopAfterThePlanLeavesTheNextOneAsItWas) {
  SetCounts(0, 3, 0, 0, 2);
  Numbering().live = Only({1, 2});
  SetPageListKind1To4(2);
  LoadPlanStampData();
  strcpy(common::PlanStamp().drawing_number, "KEPT");
  ASSERT_EQ(SavePlanStampData(), 1);
  const std::string before = StoredStamp(5);
  // The callback runs once a plan is done. Kind 1 goes first and is numbered, then the flag ends
  // the run before kind 2, whose stored "KEPT" would otherwise give way to L 102.
  const int numbered = plannumbering::RunPlanNumbering(nullptr, [](int) { Numbering().RegistryStop = 1; });
  EXPECT_EQ(numbered, 1);
  EXPECT_STREQ(StampOf(6).drawing_number, "MINTA S E 101");
  EXPECT_EQ(StoredStamp(5), before) << "plan 2 of 2 untouched";
}

// The registry's numbering opens the field itself (and its technical plans) and closes it again.
TEST_F(PlanNumberingTest, ARunThatOpensTheFieldItselfClosesItAgain) {
  SetCounts(0, 3, 0, 0, 0);
  // The field is closed here and just the project, unit 0, is opened again, which leaves the field
  // for the run to open.
  docuvane::CloseFieldStore();
  ASSERT_GE(DataBaseUnitOpen(0, "C:\\Projects\\Doc.All\\Doc.Let", 1), 0);
  common::Stores().projectOpen = true;
  ond->project_version_code = 39;
  Numbering().live = Only({2, 3});
  Numbering().PlanNumberingOpenField = 1;
  EXPECT_EQ(plannumbering::RunPlanNumbering(nullptr), 1);
  EXPECT_FALSE(common::Stores().fieldOpen) << "the run closed what it opened";
  EXPECT_FALSE(common::TechnicalPlans().open);
  DataBaseUnitClose(0);
  common::Stores().projectOpen = false;
  // StoredStamp reads unit 1, which the run has closed, so the field is opened once more for the
  // last check.
  ASSERT_GE(DataBaseUnitOpen(1, "C:\\Projects\\Doc.All\\MEZO_1\\Mezo.Dat", 1), 0);
  common::Stores().fieldOpen = true;
  EXPECT_STREQ(StampOf(5).drawing_number, "MINTA S L 102");
}

TEST_F(PlanNumberingTest, TheSettingsWriteAllTenIndexesAndReadTheirOwnBack) {
  plannumbering::LoadPlanNumberingSettings();
  PlanNumberingSettings& live = Numbering().live;
  for (int i = 0; i < plannumbering::kNumberingKinds; ++i) live.IsPlansUnique[i] = i < 8 ? 0 : 1;  // each differs
  strcpy(live.CommonKod, "KOD-1");
  live.DeleteAllChange = 1;
  live.DeleteLastChange = 1;
  plannumbering::SavePlanNumberingSettings();
  EXPECT_EQ(live.DeleteLastChange, 0) << "delete all clears delete last";
  const char* file = common::UserIniPath();
  char key[32], value[32];
  for (int i = 1; i <= plannumbering::kNumberingKinds; ++i) {
    // Keys count from 1 and the array from 0, so IsPlansUnique-10 holds index 9. The default
    // "missing" tells an unwritten key from a stored 0.
    snprintf(key, sizeof key, "IsPlansUnique-%i", i);
    GetPrivateProfileStringA("PlanNumbering", key, "missing", value, sizeof value, file);
    EXPECT_STREQ(value, i <= 8 ? "0" : "1") << key;
  }
  GetPrivateProfileStringA("PlanNumbering", "CommonKod", "", value, sizeof value, file);
  EXPECT_STREQ(value, "KOD-1");
  // Cleared so that the settings are read again. The live copy still has index 9 at 1 from the
  // save, so the 0 found below is the work of the load.
  Numbering().loaded = false;
  plannumbering::LoadPlanNumberingSettings();
  EXPECT_STREQ(Numbering().live.CommonKod, "KOD-1");
  EXPECT_EQ(Numbering().live.IsPlansUnique[9], 0) << "outside GOST the indexes 8 and 9 are not read";
  EXPECT_EQ(Numbering().live.IsPlansUnique[2], 0);
  Numbering().loaded = false;
  // The same file now gives 1 for index 9, which shows that the key was there before and was
  // passed over. The flag is taken back at the end.
  host->system_flags |= 0x10000;
  plannumbering::LoadPlanNumberingSettings();
  EXPECT_EQ(Numbering().live.IsPlansUnique[9], 1) << "GOST reads all ten";
  host->system_flags &= ~0x10000;
}

}  // namespace
}  // namespace docuvanetest
