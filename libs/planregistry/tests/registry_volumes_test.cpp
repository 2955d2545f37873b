// The volume breaks of [RegistryVolume]: reading (stops, drops, older kind numbers), saving sorted
// by field in one write (killed writers leave the old or the new list), the search for the break of
// an entry, and the volume titles.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <testsupport/dialog_module_fixture.h>
#include <testsupport/kill_rounds.h>

#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_volumes.h"

namespace planregistry {
namespace {

constexpr char kIni[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

// Put and Get go to the settings file directly, past the functions under test, so that reading and
// saving are each checked against the stored keys and not just against each other.
class RegistryVolumesTest : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    MakeProject(nullptr, 0);
    PlansLists() = DefaultPlansListsSettings();
    VolumeBreaks().clear();
    // The last test switches this off and changes the title texts. Both are shared, so SetUp
    // restores them each time.
    VolumeCountShown() = true;
  }
  void TearDown() override {
    VolumeBreaks().clear();
    DialogModuleFixture::TearDown();
  }
  static void Put(const char* key, const char* value) {
    // A failed ASSERT leaves Put alone and not the test that called it; the test goes on and is
    // still reported as failed.
    ASSERT_TRUE(WritePrivateProfileStringA(kRegistryVolumeSection, key, value, kIni));
  }
  static std::string Get(const char* key) {
    char text[64] = {0};
    GetPrivateProfileStringA(kRegistryVolumeSection, key, "<none>", text, sizeof text, kIni);
    return text;
  }
  static std::vector<std::vector<int>> Loaded() {
    std::vector<std::vector<int>> out;
    for (const VolumeBreak& b : VolumeBreaks()) out.push_back({b.field, b.planType, b.sequence});
    return out;
  }
};

TEST_F(RegistryVolumesTest, ReadingStopsAtTheFirstMissingFieldAndDropsBadValues) {
  Put("Field0", "1");
  Put("PlanType0", "3");
  Put("Sequence0", "7");
  Put("Field1", "2");
  Put("PlanType1", "1");
  Put("Sequence1", "255");  // out of range: a break on the kind
  Put("Field3", "4");       // lost: "Field2" is missing
  EXPECT_EQ(LoadVolumeBreaks(kIni), 0);
  EXPECT_EQ(Loaded(), (std::vector<std::vector<int>>{{1, 3, 7}, {2, 1, -1}}));

  // With "Field2" present the reader gets as far as "Field3", which was out of reach before. The
  // value 300 itself gives no break, so the list has three entries and not four.
  Put("Field2", "300");  // dropped, and reading goes on
  Put("Field4", ".");
  Put("PlanType3", "148");  // beyond the kinds: a field break
  // Loading again without clearing gives no doubles: a load replaces the list. The missing file
  // below shows the same, as it leaves the list empty.
  EXPECT_EQ(LoadVolumeBreaks(kIni), 0);
  EXPECT_EQ(Loaded(), (std::vector<std::vector<int>>{{1, 3, 7}, {2, 1, -1}, {4, -1, -1}}));

  EXPECT_EQ(LoadVolumeBreaks("C:\\Projects\\Proj.All\\Missing.ini"), 0);
  EXPECT_TRUE(VolumeBreaks().empty());
}

// A file of before the document groups moved: 10 and 13..137 were groups, 11 and 12 the GOST charts.
TEST_F(RegistryVolumesTest, OlderGroupKindsAreReadInTheNewRangeAndSavedFilesReadBackAsTheyAre) {
  // The old groups move up by 10: 10 becomes 20, 13 becomes 23 and 137 becomes 147. Kinds 9, 11
  // and 12 stay, and 138 lies beyond the old range and turns into -1, a break on the field.
  const int stored[] = {10, 11, 12, 13, 137, 9, 138};
  const int read[] = {20, 11, 12, 23, 147, 9, -1};
  for (int i = 0; i < 7; ++i) {
    Put(("Field" + std::to_string(i)).c_str(), "1");
    Put(("PlanType" + std::to_string(i)).c_str(), std::to_string(stored[i]).c_str());
  }
  LoadVolumeBreaks(kIni);
  ASSERT_EQ(VolumeBreaks().size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(VolumeBreaks()[i].planType, read[i]) << stored[i];
  // Copied before the save, which empties the list. The second load must not move the kinds again:
  // 20 lies within 13..137 and would otherwise come back as 30.
  const std::vector<VolumeBreak> kept = VolumeBreaks();
  ASSERT_TRUE(SaveVolumeBreaks(kIni));
  EXPECT_TRUE(VolumeBreaks().empty()) << "the save empties the list";
  LoadVolumeBreaks(kIni);
  ASSERT_EQ(VolumeBreaks().size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(VolumeBreaks()[i].planType, kept[i].planType) << "round trip " << i;
}

TEST_F(RegistryVolumesTest, SavingSortsByFieldAndRenumbersTheKeys) {
  Put("Field9", "9");  // an older longer list: nothing of it stays
  // The sort keeps the order within a field: {1, 4, -1} stays before {1, -1, -1}, and {3, -1, -1}
  // before {3, 2, 5}. Parts of -1 get no key, so "PlanType1" and "Sequence0" are missing after the
  // save.
  VolumeBreaks() = {{3, -1, -1}, {3, 2, 5}, {1, 4, -1}, {1, -1, -1}};
  ASSERT_TRUE(SaveVolumeBreaks(kIni));
  EXPECT_EQ(Get("Field0"), "1");
  EXPECT_EQ(Get("PlanType0"), "4");
  EXPECT_EQ(Get("Sequence0"), "<none>");
  EXPECT_EQ(Get("Field1"), "1");
  EXPECT_EQ(Get("PlanType1"), "<none>");
  EXPECT_EQ(Get("Field2"), "3");
  EXPECT_EQ(Get("Field3"), "3");
  EXPECT_EQ(Get("PlanType3"), "2");
  EXPECT_EQ(Get("Sequence3"), "5");
  EXPECT_EQ(Get("Field9"), "<none>");
  LoadVolumeBreaks(kIni);
  EXPECT_EQ(Loaded(), (std::vector<std::vector<int>>{{1, 4, -1}, {1, -1, -1}, {3, -1, -1}, {3, 2, 5}}));
}

TEST_F(RegistryVolumesTest, AKilledSaveLeavesTheOldOrTheNewList) {
  const std::string oldText = VolumeBreakSectionText({{1, -1, -1}});
  VolumeBreaks() = {{1, -1, -1}};
  ASSERT_TRUE(SaveVolumeBreaks(kIni));
  std::vector<VolumeBreak> big;
  // The remainders keep the kinds within 0..146 and the sequences within 0..199, so no value is
  // dropped on reading. The fields already rise from 1 to 255, so sorting changes nothing and the
  // reloaded list can equal newText.
  for (int f = 1; f <= 255; ++f) big.push_back({f, f % 147, f % 200});
  const std::string newText = VolumeBreakSectionText(big);
  const int rounds = testsupport::KillWhileWriting(
      [&](int) {
        // Filled anew for each run, because a save empties the list and the next one would
        // otherwise write no breaks.
        VolumeBreaks() = big;
        return SaveVolumeBreaks(kIni);
      },
      3);
  ASSERT_GE(rounds, 3);
  LoadVolumeBreaks(kIni);
  // Both lists are compared as section text. A list with part of the 255 breaks would match
  // neither.
  const std::string now = VolumeBreakSectionText(VolumeBreaks());
  EXPECT_TRUE(now == oldText || now == newText) << VolumeBreaks().size() << " breaks";
}

TEST_F(RegistryVolumesTest, TheFirstBreakThatAppliesIsFound) {
  VolumeBreaks() = {{2, 5, 3}, {2, -1, -1}, {2, 1, -1}, {4, 1, -1}};
  // The calls below depend on their order: lastField and lastType carry the last field and kind
  // from one call to the next, so that a break on them is found once and then passed.
  int lastField = -1, lastType = -1, index = -1;
  EXPECT_EQ(FindVolumeBreak(&index, 1, &lastField, 1, &lastType, 0), 0) << "no break of field 1";
  // Break 0 comes first in the list but needs kind 5 and sequence 3, so the search goes on to
  // break 1, which needs just the field.
  EXPECT_EQ(FindVolumeBreak(&index, 2, &lastField, 0, &lastType, 0), 1);
  EXPECT_EQ(index, 1) << "the field break";
  EXPECT_EQ(lastField, 2);
  EXPECT_EQ(FindVolumeBreak(&index, 2, &lastField, 0, &lastType, 1), 0) << "same field: passed";
  EXPECT_EQ(FindVolumeBreak(&index, 2, &lastField, 1, &lastType, 0), 1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(FindVolumeBreak(&index, 2, &lastField, 1, &lastType, 1), 0) << "same kind: passed";
  EXPECT_EQ(FindVolumeBreak(&index, 2, &lastField, 5, &lastType, 2), 0);
  // A break on a single plan needs an exact sequence: 2 finds nothing and 3 finds break 0,
  // although the field was passed long before.
  EXPECT_EQ(FindVolumeBreak(&index, 2, &lastField, 5, &lastType, 3), 1);
  EXPECT_EQ(index, 0) << "the plan's own break";
}

TEST_F(RegistryVolumesTest, TheVolumeTitleFollowsTheTexts) {
  char title[64];
  MakeVolumeTitle(2, 3, title, sizeof title);
  EXPECT_STREQ(title, "- 2./3 -");
  VolumeCountShown() = false;
  MakeVolumeTitle(2, 3, title, sizeof title);
  EXPECT_STREQ(title, "- 2 -");
  strcpy(PlansLists().BreakPreText, "Volume ");
  strcpy(PlansLists().BreakPostText, "");
  // "Volume 12" has nine characters, but a buffer of 9 holds eight and the end mark, so the last
  // digit is lost. The count stays hidden from the step above.
  MakeVolumeTitle(12, 3, title, 9);
  EXPECT_STREQ(title, "Volume 1") << "cut to the buffer";
}

}  // namespace
}  // namespace planregistry
