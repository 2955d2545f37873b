// All-page text search: the texts of every page handed to Drawcore's lists, replacements and
// translations written back page by page, and the page of a picked result loaded.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <drawcore/testing.h>
#include <standin/path_map.h>
#include <standin/threads.h>
#include <standin/ui_script.h>

#include "common/pages/page_runs.h"
#include "common/pages/text_search.h"
#include "page_dialogs_fixture.h"

namespace {

// Builds page drawings with plain texts and text blocks, runs the search, replace and translate
// commands over all pages, and checks Drawcore's lists or the stored pages afterwards. Element is
// a small copy of one list entry. A run works in a worker thread behind the AllPageTextResearch
// dialog, so its answers are queued before the command starts. Where a click must come before the
// first page, a ThreadStartHold keeps the worker waiting until the dialog script releases it.
struct Element {
  int kind, page, length;
  std::string text;
};

class TextSearchTest : public commontest::PageDialogsFixture {
 protected:
  // A text block on the loaded sheet: its three attributes with the stored length, and one line.
  void PutTextBlock(const std::string& text, int32_t storedLength, double x, double y, bool withAttribute = true) {
    // The group head is filled in place in Drawcore's settings block and then written as a record,
    // with the block's line and the group tail after it.
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(1);
    uint8_t* head = s->groupHead;
    memset(head, 0, DC_GROUP_HEAD_BYTES);
    GroupHeadRecord* g = reinterpret_cast<GroupHeadRecord*>(head);
    g->insertion = DrawPoint{x, y};
    int at = DC_GROUP_HEAD_BYTES;
    // Appends one named item: 2 bytes of total size, the name in a zeroed field of 50 bytes, then
    // the data from byte 52. The 48 data bytes of the point item thus make an item of 100 bytes,
    // and the next one starts 100 bytes further on.
    auto item = [&](const char* name, const std::string& data) {
      const int16_t size = static_cast<int16_t>(52 + data.size());
      memcpy(head + at, &size, 2);
      memset(head + at + 2, 0, 50);
      strcpy(reinterpret_cast<char*>(head + at + 2), name);
      memcpy(head + at + 52, data.data(), data.size());
      at += size;
      ++g->itemCount;
    };
    if (withAttribute) item("TextBlokkAttributumV8.20", std::string(346, '\0'));
    std::string point(48, '\0');
    // The stored length sits in the last 4 of the 48 bytes and is set apart from the real text, so
    // a test can store a length that is too large.
    memcpy(&point[44], &storedLength, 4);
    item("TextBlokkPointV8.20", point);
    // A text shorter than 4096 gets its end mark; a longer one is cut to 4096 bytes and has none,
    // so a reader must limit the length itself.
    item("TextBlokkTextV8.20", text.size() < 4096 ? text + '\0' : text.substr(0, 4096));
    // Known only after the last item. It counts the items without the head: a full text gives 398
    // + 100 + 4148 = 4646 bytes, which still fits the 16-bit field.
    g->itemBytes = static_cast<int16_t>(at - DC_GROUP_HEAD_BYTES);
    SetWriteGrafikType(512);
    ASSERT_EQ(record_write(DC_REC_GROUP_HEAD), 1);
    // The visible line carries the block's type 512, by which the collection can tell it from a
    // text of its own.
    PutText(text.substr(0, 40), x, y, 512);
    SetWriteGrafikType(512);
    ASSERT_EQ(record_write(DC_REC_GROUP_TAIL), 1);
    // Back to 0, so that what is drawn next does not take the block's type.
    SetWriteGrafikType(0);
  }

  std::vector<Element> Texts() {
    std::vector<Element> out;
    std::unique_ptr<DrawTextsElement> e(new DrawTextsElement);
    // Goes back to the first entry, so that each call returns the whole list.
    SetNextTextsElem(0);
    while (GetNextTextsElem(e.get())) out.push_back({e->kind, e->page, e->length, std::string(e->text)});
    return out;
  }

  std::string FileBytes(int page) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    // The page path is a Windows path; MapPath turns it into the one the C++ stream can open.
    std::ifstream in(standin::MapPath(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The text records of a stored page, with their graphic types.
  std::vector<std::pair<std::string, int>> StoredTexts(int page) {
    // Loads the page and so changes the current page: checks of plan.current_page have to come
    // before a call.
    LoadPlanPage(page);
    std::vector<std::pair<std::string, int>> out;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT))
        out.emplace_back(host->drawing_settings->elementText, GetGrafikType());
    return out;
  }

  // One answer is used up for each dialog. A search opens one; replace and translate need two, the
  // collection and the writing back.
  void AnswerSearchDialogs(int count) {
    for (int i = 0; i < count; ++i) standin::ui::AnswerNextDialog("AllPageTextResearch", 0);
  }
};

TEST_F(TextSearchTest, CollectingHandsEveryTextOverAndRestoresThePageAndTheView) {
  StoreCounts({0, 12});
  MakePages(12);
  LoadPlanPage(2);
  PutText(std::string(200, 'L'), 0, 0);
  SaveCurrentPlanPage(2);
  LoadPlanPage(3);
  PutTextBlock(std::string(4096, 'B'), 5000, 5, 5);
  SaveCurrentPlanPage(3);
  LoadPlanPage(7);
  DrawingSettingsBlock* s = host->drawing_settings;
  // The run loads other pages, so the view gets values of its own to show that it is put back
  // along with page 7.
  s->viewWindowMin = DrawPoint{1, 2};
  s->viewWindowMax = DrawPoint{30, 40};
  AnswerSearchDialogs(1);
  EXPECT_EQ(OpenAllPageTextSearch(nullptr, 0), 1);
  const std::vector<Element> texts = Texts();
  // Twelve page texts, the long text and the block make 14. The block's own line would be a
  // fifteenth if it were collected separately.
  ASSERT_EQ(texts.size(), 14u) << "a text per page, the long text and the block (its line is the block's)";
  int blocks = 0;
  for (const Element& e : texts) {
    if (e.kind == 2) {
      ++blocks;
      EXPECT_EQ(e.page, 3);
      EXPECT_EQ(e.length, 4095) << "a stored length of 5000 is cut to 4095";
    } else if (e.text[0] == 'L') {
      EXPECT_EQ(e.page, 2);
      // The 200 characters of a plain text are cut to 127, a much lower limit than the 4095 for
      // blocks.
      EXPECT_EQ(e.length, 127);
      EXPECT_EQ(e.text, std::string(127, 'L'));
    }
  }
  EXPECT_EQ(blocks, 1);
  EXPECT_EQ(plan.current_page, 7);
  EXPECT_DOUBLE_EQ(s->viewWindowMin.x, 1);
  EXPECT_DOUBLE_EQ(s->viewWindowMax.y, 40);
  EXPECT_EQ(host->system_flags & 0x10, 0) << "the page-run flag is cleared";
  EXPECT_FALSE(common::PageRunBusy());
}

TEST_F(TextSearchTest, TranslationCollectsTextRecordsOnlyAndBlocksWithoutAttributesAreSkipped) {
  StoreCounts({0, 2});
  MakePages(2);
  LoadPlanPage(2);
  PutTextBlock("block text", 10, 5, 5);
  PutTextBlock("no attribute", 12, 5, 20, false);
  SaveCurrentPlanPage(2);
  AnswerSearchDialogs(2);
  // Mode 3 fills the translation list and leaves the texts list empty; mode 0 below does the
  // opposite.
  EXPECT_EQ(OpenAllPageTextSearch(nullptr, 3), 1);
  EXPECT_EQ(GetTranslateElemNumber(), 2) << "the two page texts, no block and no block line";
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(OpenAllPageTextSearch(nullptr, 0), 1);
  // Two page texts and one block. The block without the attribute item gives neither itself nor
  // its line.
  ASSERT_EQ(Texts().size(), 3u) << "the block with its attributes; the other is skipped whole";
  EXPECT_EQ(Texts()[2].text, "block text");
}

TEST_F(TextSearchTest, ReplaceWritesTheMarkedTextsAndLeavesUnchangedPagesAlone) {
  StoreCounts({0, 3});
  MakePages(3);
  LoadPlanPage(1);
  PutTextBlock("alpha page", 10, 5, 5);
  SaveCurrentPlanPage(1);
  LoadPlanPage(3);
  // Taken before the run, so that any write to page 3, even of equal texts, could show as a
  // difference in the bytes.
  const std::string untouched = FileBytes(3);
  DrawcoreSetTextSearch("page 2", "side 2");
  AnswerSearchDialogs(2);
  RunPageTextCommand(nullptr, common::kTextReplaceCommand);
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(FileBytes(3), untouched) << "a page without a replacement is not written";
  auto page2 = StoredTexts(2);
  ASSERT_EQ(page2.size(), 1u);
  EXPECT_EQ(page2[0].first, "side 2");
  EXPECT_EQ(page2[0].second, common::kContextTextType) << "the rewritten text keeps its graphic type";

  // The word occurs only in the block on page 1, so this replacement goes through the rebuilding
  // of a block and not of a text record.
  DrawcoreSetTextSearch("alpha", "omega");
  AnswerSearchDialogs(2);
  RunPageTextCommand(nullptr, common::kTextReplaceCommand);
  LoadPlanPage(1);
  DrawingDataAdress(1);
  rewind_record();
  int heads = 0;
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_GROUP_HEAD) continue;
    ++heads;
    EXPECT_EQ(GetGrafikType(), 512);
    // Loads the items of this head; JellOlvAdat_Nev then looks up the text item by name. The
    // buffer holds the longest text of 4096 bytes and its end mark.
    record_data_read(DC_REC_GROUP_HEAD);
    char text[4097];
    JellOlvAdat_Nev("TextBlokkTextV8.20", text, sizeof text);
    EXPECT_STREQ(text, "omega page");
  }
  EXPECT_EQ(heads, 1) << "the old block went, the rebuilt one took its place";
}

TEST_F(TextSearchTest, TranslationsAreWrittenBackIntoTheirRecords) {
  StoreCounts({0, 2});
  MakePages(2);
  // Only the found part changes, so "page 1" becomes "Seite 1" and keeps its number.
  DrawcoreSetTextSearch("page", "Seite");
  AnswerSearchDialogs(2);
  RunPageTextCommand(nullptr, common::kTextTranslateCommand);
  EXPECT_EQ(StoredTexts(1)[0].first, "Seite 1");
  EXPECT_EQ(StoredTexts(2)[0].first, "Seite 2");
}

TEST_F(TextSearchTest, SearchShowsTheFirstHitOnItsPage) {
  StoreCounts({0, 3});
  MakePages(3);
  DrawcoreSetTextSearch("page 3", "");
  AnswerSearchDialogs(1);
  RunPageTextCommand(nullptr, common::kTextSearchCommand);
  EXPECT_EQ(plan.current_page, 3) << "the page of the hit is loaded";
  EXPECT_EQ(common::TextSearch().foundAddress != nullptr, true);
  EXPECT_EQ(ShowSearchResult(nullptr), 1) << "command 658 shows it again";
}

TEST_F(TextSearchTest, AFullTextsListShowsTheLimitMessageAndStopsTheCollection) {
  StoreCounts({0, 3});
  MakePages(3);
  LoadPlanPage(2);
  // Drawcore's list is one short of its limit: the first page's text fills it.
  for (int i = 1; i < common::kTextElementLimit; ++i)
    ASSERT_GE(TextsElemListaAdd(1, 0, nullptr, "x", 1, nullptr, nullptr, 9, 2, 1), 0);
  AnswerSearchDialogs(1);
  OpenAllPageTextSearch(nullptr, 0);
  int boxes = 0;
  for (const auto& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Box && e.caption == "Brinvexo STROVAN V10.1") ++boxes;
  EXPECT_EQ(boxes, 1);
  std::unique_ptr<DrawTextsElement> e(new DrawTextsElement);
  // Entries count from 0, so this is the last place the list has. It must hold page 1's text, with
  // no entry for the later pages.
  SetNextTextsElem(common::kTextElementLimit - 1);
  ASSERT_EQ(GetNextTextsElem(e.get()), 1);
  EXPECT_STREQ(e->text, "page 1");
  EXPECT_EQ(GetNextTextsElem(e.get()), 0) << "nothing after the limit";
  EXPECT_EQ(plan.current_page, 2) << "the starting page is current again";
}

TEST_F(TextSearchTest, AStoppedRunGivesNoResultAndRestoresTheStartingPage) {
  StoreCounts({0, 3});
  MakePages(3);
  LoadPlanPage(3);
  // The worker waits until the click is in, so that it finds the run stopped before its first page.
  standin::ThreadStartHold hold;
  // The order of the steps matters: Cancel is clicked first and only then is the worker let go.
  standin::ui::AnswerNextDialog("AllPageTextResearch", 0,
                                {standin::ui::ClickOn(IDCANCEL), standin::ui::RunCode([&](HWND) { hold.Release(); })});
  EXPECT_EQ(OpenAllPageTextSearch(nullptr, 0), 0);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(common::TextSearch().running, 0);
}

TEST_F(TextSearchTest, ACallbackDuringARunBeepsAndReturnsNothing) {
  // The search's own running flag and the general page-run flag each block a new run. They are set
  // one after the other, so that each is tested alone.
  common::TextSearch().running = 1;
  const int before = Beeps();
  EXPECT_EQ(OpenAllPageTextSearch(nullptr, 0), 0);
  EXPECT_EQ(Beeps(), before + 1);
  common::TextSearch().running = 0;
  common::SetPageRunBusy(true);
  EXPECT_EQ(OpenAllPageTextSearch(nullptr, 0), 0);
  common::SetPageRunBusy(false);
  // A refused call must not even open the dialog, for which no answer is queued here.
  for (const auto& e : standin::ui::Events()) EXPECT_NE(e.name, "AllPageTextResearch");
}

TEST_F(TextSearchTest, ChangedDialogSwitchesGoBackIntoTheProjectSettings) {
  StoreCounts({0, 1});
  MakePages(1);
  // Both switches start opposite to what the script sets, and the change marker starts at 255, so
  // each of the three checks needs a real change.
  settings.run_show_progress_texts = 1;
  settings.run_message_line_echo = 0;
  settings.change_marker = 255;
  // Both switches flipped before the worker starts: a quick worker would otherwise end the run first.
  standin::ThreadStartHold hold;
  standin::ui::AnswerNextDialog("AllPageTextResearch", 0,
                                {standin::ui::RunCode([&](HWND d) {
                                  // CheckDlgButton changes the box without telling the dialog, so
                                  // the click message is sent by hand. A WM_COMMAND with a zero
                                  // high word is a button click.
                                  CheckDlgButton(d, 1811, BST_UNCHECKED);
                                  SendMessageA(d, WM_COMMAND, 1811, 0);
                                  CheckDlgButton(d, 1812, BST_CHECKED);
                                  SendMessageA(d, WM_COMMAND, 1812, 0);
                                  hold.Release();
                                })});
  OpenAllPageTextSearch(nullptr, 0);
  EXPECT_EQ(settings.run_show_progress_texts, 0);
  EXPECT_EQ(settings.run_message_line_echo, 1);
  EXPECT_EQ(settings.change_marker, 0) << "marked changed";
}

}  // namespace
