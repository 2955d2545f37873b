// The plan stamp record: its stored layouts and their conversion, save and reset, and the next
// change mark.
#include "common/titleblock/stamp_data.h"

#include "common/titleblock/title_block_texts.h"
#include "page_fixture.h"

namespace {

using commontest::PageFixture;

// Checks how the plan stamp record gets from the field store into memory and back. The fixture
// points the stamp location at the field store unit; a test then stores a hand-built byte image
// and loads it, or edits the record in memory and saves it. Old layouts are written at raw
// offsets, so the conversion is tested against bytes and not against the present struct. The next
// change mark is tested without the store, on records built on the stack.
class StampDataTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    // Just the unit is set. The other members keep their defaults, which must lead to the place
    // Store() writes to, or the loads below would find no record.
    common::StampLocation at;
    at.unit = common::kFieldStoreUnit;
    common::SetPlanStampLocation(at);
  }
  // Goes around SavePlanStampData(), so a test can put in a layout or length that a save would not
  // write.
  void Store(const void* bytes, int length) {
    ASSERT_GE(DataBaseSegmensWrite(common::kFieldStoreUnit, 0, 5, 1, bytes, length), 0);
  }
  PlanStampData& R() { return common::PlanStamp(); }
};

// The record is zeroed first, so marks past the count are empty. strcpy checks nothing: a mark
// must fit its field together with its terminator.
PlanStampData WithMarks(const std::vector<const char*>& marks) {
  PlanStampData r;
  memset(&r, 0, sizeof r);
  r.change_count = static_cast<int16_t>(marks.size());
  for (size_t i = 0; i < marks.size(); ++i) strcpy(r.changes[i].mark, marks[i]);
  return r;
}

// The count gives the candidate and the marks in use can push it on. For {"C"} the count 1 gives
// "B", which is free; for {"B"} the same candidate is taken and "C" comes out. In {"a", "1"} one
// letter stands against one digit, lower case wins, and the count 2 gives "c".
TEST(ChangeMarks, TheNextMarkFollowsTheStyleOfTheMarksInUse) {
  struct Case {
    std::vector<const char*> marks;
    const char* next;
    int result;
    const char* why;
  };
  const Case cases[] = {
      {{}, "A", 0, "the first mark is an upper-case letter"},
      {{"a", "b"}, "c", 0, "lower case goes on"},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "10", 0, "digits go on past 9"},
      {{"A", "B"}, "C", 0, "upper case goes on"},
      {{"C"}, "B", 0, "the count decides the candidate"},
      {{"B"}, "C", 0, "a candidate in use is skipped"},
      {{"a", "1"}, "c", 0, "a tie goes to lower case"},
  };
  for (const Case& c : cases) {
    PlanStampData r = WithMarks(c.marks);
    // Filled without a terminator, so the string comparison relies on the call writing one.
    char mark[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(MakeNextChangeMark(&r, mark), c.result) << c.why;
    EXPECT_STREQ(mark, c.next) << c.why;
  }
  // Letters after "x" go on with two letters.
  std::vector<std::string> letters;
  for (char ch = 'a'; ch <= 'x'; ++ch) letters.push_back(std::string(1, ch));
  // The pointers are taken once letters is complete; a later push_back could move the strings and
  // leave them dangling.
  std::vector<const char*> marks;
  for (const std::string& l : letters) marks.push_back(l.c_str());
  PlanStampData r = WithMarks(marks);
  char mark[4];
  EXPECT_EQ(MakeNextChangeMark(&r, mark), 0);
  EXPECT_EQ(strlen(mark), 2u);
  EXPECT_EQ(mark[0], 'a');
}

TEST_F(StampDataTest, ACurrentRecordIsUsedAsReadWithItsCountLimited) {
  PlanStampData r;
  memset(&r, 0, sizeof r);
  strcpy(r.version, "V8.10");
  r.record_size = 10865;
  strcpy(r.plan_name, "Substation");
  r.change_count = 40;
  Store(&r, sizeof r);
  LoadPlanStampData();
  EXPECT_STREQ(R().plan_name, "Substation");
  EXPECT_EQ(R().change_count, 32) << "no count past the 32 entries";
}

TEST_F(StampDataTest, The1065ByteLayoutIsConvertedWithEightEntriesAtMost) {
  uint8_t old[1065];
  memset(old, 0, sizeof old);
  strcpy(reinterpret_cast<char*>(old), "DN-1");
  strcpy(reinterpret_cast<char*>(old + 66), "Old plan");
  int16_t count = 12;
  memcpy(old + 159, &count, 2);
  // Entries start at 161 and take 113 bytes, so eight end at 161 + 8 * 113 = 1065, the very end of
  // the layout. The bound stops the loop there although the count says 12.
  for (int i = 0; i < 12 && 161 + (i + 1) * 113 <= 1065; ++i) {
    uint8_t* e = old + 161 + i * 113;
    e[0] = static_cast<uint8_t>('A' + i);
    strcpy(reinterpret_cast<char*>(e + 18), "changed");
    strcpy(reinterpret_cast<char*>(e + 82), "Kis");
  }
  Store(old, sizeof old);
  LoadPlanStampData();
  // The old bytes hold neither a version nor a record size, so both values come from the
  // conversion.
  EXPECT_STREQ(R().version, "V8.10");
  EXPECT_EQ(R().record_size, 10865);
  EXPECT_STREQ(R().drawing_number, "DN-1");
  EXPECT_STREQ(R().plan_name, "Old plan");
  EXPECT_EQ(R().change_count, 8);
  EXPECT_STREQ(R().changes[7].mark, "H");
  EXPECT_STREQ(R().changes[7].content, "changed");
  EXPECT_STREQ(R().changes[7].designer, "Kis");
  EXPECT_EQ(R().changes[8].mark[0], 0);
}

TEST_F(StampDataTest, TheV700LayoutKeepsWholeChangeTextsAndCutsLongHeaderTexts) {
  uint8_t old[3053];
  memset(old, 0, sizeof old);
  strcpy(reinterpret_cast<char*>(old), "V7.00");
  const std::string name(40, 'n');
  strcpy(reinterpret_cast<char*>(old + 76), name.c_str());
  int16_t count = 2;
  memcpy(old + 587, &count, 2);
  const std::string content(72, 'c');
  // This is the second entry, at 589 + 308 = 897. The first stays zero, so a conversion with a
  // wrong step would not find these texts at index 1.
  uint8_t* e = old + 589 + 308;
  e[0] = '2';
  strcpy(reinterpret_cast<char*>(e + 2), "2024.01.02.");
  strcpy(reinterpret_cast<char*>(e + 18), content.c_str());
  strcpy(reinterpret_cast<char*>(e + 122), "Boss");
  strcpy(reinterpret_cast<char*>(e + 153), "Checker");
  Store(old, sizeof old);
  LoadPlanStampData();
  EXPECT_EQ(std::string(R().plan_name), name.substr(0, 31));
  ASSERT_EQ(R().change_count, 2);
  EXPECT_STREQ(R().changes[1].mark, "2");
  EXPECT_STREQ(R().changes[1].date, "2024.01.02.");
  EXPECT_EQ(std::string(R().changes[1].content), content) << "all 72 characters of the change text";
  EXPECT_STREQ(R().changes[1].boss, "Boss");
  EXPECT_STREQ(R().changes[1].controller, "Checker");
}

TEST_F(StampDataTest, UnreadableOrUnknownRecordsGiveTheResetRecord) {
  LoadPlanStampData();
  EXPECT_STREQ(R().drawing_number, "?") << "no record";
  EXPECT_EQ(R().version[0], 0);
  uint8_t odd[500];
  memset(odd, 'q', sizeof odd);
  Store(odd, sizeof odd);
  LoadPlanStampData();
  EXPECT_STREQ(R().plan_type, "?");
  EXPECT_EQ(R().change_count, 0);
}

TEST_F(StampDataTest, ARecordOfANewerProgramLeavesTheStoreAlone) {
  PlanStampData r;
  memset(&r, 0, sizeof r);
  strcpy(r.version, "V9.01");
  strcpy(r.plan_name, "newer");
  r.change_count = 3;
  Store(&r, sizeof r);
  LoadPlanStampData();
  // The newer record is still shown, but loading it withdraws writing in three places: the field
  // store flag, the plan flag and the unit itself.
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_STREQ(R().plan_name, "newer");
  EXPECT_EQ(ond->field_store_writable, 0);
  EXPECT_EQ(host->plan_writable, 0);
  EXPECT_EQ(IsDataBaseWrite(common::kFieldStoreUnit), 0);
}

TEST_F(StampDataTest, SaveWritesTheCurrentLayoutAndUnderGostTwelveSegments) {
  // Starts from six segments, so the 12 counted later come from the save.
  ASSERT_GE(DataBaseSetSegmens(common::kFieldStoreUnit, 0, 5, 6), 0);
  host->system_flags |= 0x10000;
  ResetPlanStampData();
  strcpy(R().plan_name, "Saved");
  EXPECT_EQ(SavePlanStampData(), 1);
  int segments = 0;
  DataBaseGetSegmens(common::kFieldStoreUnit, 0, 5, &segments, nullptr, 0);
  EXPECT_EQ(segments, 12);
  EXPECT_EQ(ond->plan_changed, 1);
  EXPECT_EQ(hubrix_double::CountOf("ClearProjectTreePagesState"), 1);
  // Wipes the copy in memory, so the name checked below has to come from the store.
  ResetPlanStampData();
  LoadPlanStampData();
  EXPECT_STREQ(R().version, "V8.10");
  EXPECT_STREQ(R().plan_name, "Saved");
}

// A save that fails keeps what the user entered and says so.
TEST_F(StampDataTest, AFailedSaveKeepsTheRecordAndReportsIt) {
  ResetPlanStampData();
  strcpy(R().plan_name, "Entered");
  R().change_count = 1;
  strcpy(R().changes[0].mark, "A");
  SetDataBaseOnlyReadAble(common::kFieldStoreUnit);
  // Set for this one save and taken out right after it, so the handler does not outlast the test.
  DataBaseSetErrorMapping([](int, const char*) {});
  EXPECT_EQ(SavePlanStampData(), 0);
  DataBaseSetErrorMapping(nullptr);
  EXPECT_STREQ(R().plan_name, "Entered");
  EXPECT_STREQ(R().changes[0].mark, "A");
  EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 1);
  EXPECT_EQ(ond->plan_changed, 0);
}

TEST_F(StampDataTest, WithoutALocationNothingIsReadOrWritten) {
  common::SetPlanStampLocation(common::StampLocation());
  // A text that a reset does not give: the "?" below shows that loading without a location resets
  // the record and does not leave it as it was.
  strcpy(R().plan_name, "kept?");
  LoadPlanStampData();
  EXPECT_STREQ(R().plan_name, "?");
  EXPECT_EQ(SavePlanStampData(), 0);
}

}  // namespace
