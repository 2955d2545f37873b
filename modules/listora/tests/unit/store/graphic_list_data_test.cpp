// The page data a graphic list keeps in its list kind's element: the plan stamp record in segment 1,
// the page titles in segments 3 and 4, and the print selection in segment 5 that neither the titles
// nor the page marks reach.
#include <listora/testing.h>

#include "common/pages/page_titles.h"
#include "common/titleblock/stamp_data.h"
#include "listora_fixture.h"

namespace listoratest {
namespace {

class GraphicListData : public ListoraFixture {
 protected:
  const std::string kStore = "C:\\ZarvoWin32\\Data\\List\\DataList.Dat";

  // A segment of a list kind's element, read from the closed store.
  std::string Segment(int kind, int segment) {
    const int unit = GetFirstFreeUnit();
    if (DataBaseUnitOpen(unit, kStore.c_str(), 0) < 0) return "<no store>";
    std::string bytes(20000, '\0');
    int length = 0;
    const int result = DataBaseSegmensRead(unit, 1, kind, segment, &bytes[0], static_cast<int>(bytes.size()), &length);
    DataBaseUnitClose(unit);
    if (result < 0) return "<unread>";
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  void WriteSegment(int kind, int segment, const std::string& bytes) {
    const int unit = GetFirstFreeUnit();
    ASSERT_GE(DataBaseUnitOpen(unit, kStore.c_str(), 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(unit, 1, kind, segment, bytes.data(), static_cast<int>(bytes.size())), 0);
    DataBaseUnitClose(unit);
  }
  std::string PrintSelection() {
    std::string selection(270, '\0');
    for (size_t i = 0; i < selection.size(); ++i) selection[i] = static_cast<char>(i % 5 + 1);
    return selection;
  }
};

TEST_F(GraphicListData, TheTitleBlockRecordIsTheListKindsOwn) {
  WriteListState(4, 1);
  WriteScopeChoice(0);
  Enter();
  PlanStampData* record = LoadListTitleBlock();
  ASSERT_NE(record, nullptr);
  EXPECT_STREQ(record->drawing_number, "?") << "a list kind without a record starts from the empty one";
  strcpy(record->drawing_number, "R-000004");
  EXPECT_EQ(SaveListTitleBlock(), 1);
  Command(21002);

  const std::string stored = Segment(4, 1);
  ASSERT_EQ(stored.size(), 10865u);
  EXPECT_EQ(stored.compare(0, 5, "V8.10"), 0);
  EXPECT_EQ(stored.compare(10, 9, std::string("R-000004\0", 9)), 0);
  EXPECT_EQ(Segment(1, 1), "") << "another kind's record is untouched";

  // Opening the kind again loads its record with the page view.
  Enter();
  EXPECT_STREQ(common::PlanStamp().drawing_number, "R-000004");
  ASSERT_NE(LoadListTitleBlock(), nullptr);
  EXPECT_STREQ(common::PlanStamp().drawing_number, "R-000004");
}

TEST_F(GraphicListData, AReadOnlyStoreKeepsItsTitleBlock) {
  MakeStore(listora::kListStoreSignature);
  HostIni("DataHandle", "Work", "0");
  WriteScopeChoice(0);
  Enter();
  ASSERT_TRUE(listora::Store().usable);
  ASSERT_FALSE(listora::Store().writable);
  ASSERT_NE(LoadListTitleBlock(), nullptr);
  EXPECT_EQ(SaveListTitleBlock(), 0);
}

TEST_F(GraphicListData, FinishedListTitlesGoToTheirSegmentsAndNotTheSelection) {
  MakeStore(listora::kListStoreSignature);
  WriteSegment(2, 5, PrintSelection());
  host->page_state_flags |= 0x10000;  // the difference display keeps page marks for plans
  WriteListState(2, 1);
  WriteScopeChoice(0);
  Enter();
  ClearPageTitleTexts();
  strcpy(ond->page_titles, "first page\nsecond page\n");
  ond->page_marks[0] = 7;
  FinishGraphicList();
  EXPECT_EQ(ond->page_marks[0], 0) << "list pages keep no marks";
  EXPECT_EQ(ond->page_title_line_starts[1], 11);
  Command(21002);

  const std::string length = Segment(2, 3);
  ASSERT_EQ(length.size(), 4u);
  int32_t stored = 0;
  memcpy(&stored, length.data(), sizeof stored);
  EXPECT_EQ(stored, 23);
  EXPECT_EQ(Segment(2, 4), "first page\nsecond page\n");
  EXPECT_EQ(Segment(2, 5), PrintSelection());

  // The titles read back for their kind and for no other.
  Enter();
  EXPECT_EQ(LoadGraphicListPageTitles(2), 23);
  EXPECT_EQ(std::string(ond->page_titles, 23), "first page\nsecond page\n");
  EXPECT_EQ(LoadGraphicListPageTitles(3), 0);
  EXPECT_EQ(LoadGraphicListPageTitles(0), -1);
  EXPECT_EQ(LoadGraphicListPageTitles(7), -1);
}

TEST_F(GraphicListData, ThePageChoiceKeepsThePrintSelection) {
  MakeStore(listora::kListStoreSignature);
  WriteSegment(1, 5, PrintSelection());
  WriteScopeChoice(0);
  Enter();
  PutText("first", 5, 5);
  EXPECT_EQ(Command(1003), 0);
  // The page list of the page choice and its page edits gather the titles of all pages.
  CollectAllPageTitles(mainWindow, 0);
  Command(21002);
  EXPECT_EQ(Segment(1, 5), PrintSelection());
  EXPECT_EQ(Segment(1, 3).size(), 4u) << "the titles' length is the list kind's segment 3";
}

TEST_F(GraphicListData, APageStateIsLoadedPerListKind) {
  MakeStore(listora::kListStoreSignature);
  const int16_t counts[5] = {9, 0, 0, 0, 0};
  WriteSegment(5, 2, std::string(reinterpret_cast<const char*>(counts), sizeof counts));
  WriteScopeChoice(0);
  Enter();
  EXPECT_EQ(LoadGraphicListPageState(5), 9);
  EXPECT_EQ(plan.technical_plan_number, 5);
  EXPECT_EQ(listora::State().listKind, 5);
  EXPECT_EQ(listora::State().marker, listora::kStateChanged);
  EXPECT_EQ(LoadGraphicListPageState(6), 0);
  for (int kind : {0, 7}) EXPECT_EQ(LoadGraphicListPageState(kind), -1) << kind;
  EXPECT_EQ(listora::State().listKind, 6) << "a kind out of range changes nothing";
}

}  // namespace
}  // namespace listoratest
