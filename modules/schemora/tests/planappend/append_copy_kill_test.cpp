// An insert-mode copy killed (SIGKILL) in the middle: a child copies pages 1-3 of the open field
// before its page 4, round after round, each round moving the later pages up first. Wherever the
// kill lands, the field read again (as its next opening reads it) is the field before the round
// or after it: its page count and every page whole, the drawing and the logical page of the same
// source page, none lost and none twice.
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "append_pages_fixture.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kKillPages = 10;

class AppendCopyKillTest : public AppendPagesFixture {
 protected:
  void SetUp() override {
    AppendPagesFixture::SetUp();
    MakePages(kKillPages);
    ASSERT_EQ(common::Pages().pageCount, kKillPages);
    ASSERT_EQ(DataBaseUnitCloseOpen(common::kFieldStoreUnit), 0);
  }
  // One round in the child: pages 1-3 copied before page 4.
  static bool CopyRound(int) {
    Select({1, 2, 3});
    AppendSettings().values.insertMode = 1;
    PlanState()->current_page = 4;
    LoadPlanPage(4);
    TheOnd()->OperationRunFlag = 1;
    const int before = common::Pages().pageCount;
    AppendCopyWorker(nullptr);
    return common::Pages().pageCount == before + 3;
  }
  // The source page numbers of the field after `rounds` rounds.
  static std::vector<int> Expected(int rounds) {
    std::vector<int> pages;
    for (int p = 1; p <= kKillPages; ++p) pages.push_back(p);
    for (int r = 0; r < rounds; ++r) pages.insert(pages.begin() + 3, pages.begin(), pages.begin() + 3);
    return pages;
  }
  // The field as its next opening reads it: the store opened again, the page counts read (which
  // finishes or drops what a stopped copy left beside the drawings), every page's source number
  // from its drawing's text and from its logical page (-1 for a page whose two differ).
  std::vector<int> Stored() {
    DataBaseUnitClose(common::kFieldStoreUnit);
    const std::string store = FieldFolder(1) + "\\Mezo.Dat";
    EXPECT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, store.c_str(), 1), 0);
    LoadPlanPageCounts();
    std::vector<int> pages;
    for (int page = 1; page <= common::Pages().pageCount; ++page) {
      const std::string text = PageText(page);
      const int mark = PageMark(page);
      pages.push_back(text == "page " + std::to_string(mark) ? mark : -1);
    }
    return pages;
  }
};

TEST_F(AppendCopyKillTest, AKilledInsertLeavesTheFieldAsBeforeOrAsAfterTheRound) {
  ASSERT_TRUE(CopyRound(1));
  ASSERT_EQ(Stored(), Expected(1)) << "a round that is not killed";
  for (int i = 0; i < 8; ++i) {
    MakePages(kKillPages);
    common::Pages().pageCount = kKillPages;
    SavePlanPageCounts();
    ASSERT_EQ(DataBaseUnitCloseOpen(common::kFieldStoreUnit), 0);
    const int after = 1 + i % 2;
    const useconds_t pause = static_cast<useconds_t>((i * 37013) % 150000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after the start of round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(CopyRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::vector<int> pages = Stored();
    EXPECT_TRUE(pages == Expected(started - 1) || pages == Expected(started))
        << pages.size() << " pages after " << started << " rounds started";
    for (int p : pages) ASSERT_GE(p, 1) << "a page whose drawing and logical page differ";
  }
}

}  // namespace
}  // namespace schemoratest
