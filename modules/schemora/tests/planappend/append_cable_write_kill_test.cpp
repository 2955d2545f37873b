// The cores of copied cables written into the open field's cable file, killed (SIGKILL) in the
// middle of it: a child registers the cores of 30 copied cables round after round, each round on
// another page. Wherever the kill lands, the file loads, every cable reads with its cores, and all
// cores carry one round's page: the file is the last batch's, whole.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "append_fixture.h"
#include "common/fieldfiles/cable_file.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kKilledCables = 30;
constexpr int kKilledCores = 3;
constexpr int kKilledSourceField = kAppendSourceField;

class AppendCableWriteKillTest : public AppendFixture {
 protected:
  void SetUp() override {
    AppendFixture::SetUp();
    GivePlaces({1, 1});
    ASSERT_NE(AllocCableSetList(), nullptr);
    ASSERT_TRUE(ResizeAppendCableList(&PlanAppendState::cableSets, kKilledCables + 2));
    AppendCableList& set = PlanAppend().cableSets;
    for (int i = 0; i < kKilledCables; ++i) {
      AppendCableEntry& e = set.entries[set.count++];
      memset(&e, 0, sizeof e);
      e.kind = kAppendCable;
      e.flags = kCableCopied;
      e.number = static_cast<int16_t>(i + 1);
      e.newField = kKilledSourceField - 1;
      e.newNumber = static_cast<int16_t>(100 + i);
      e.startPlace = 1;
      e.endPlace = 2;
      e.breakLetter = 1;
      auto* record = reinterpret_cast<CableRecordBuffer*>(e.cableRecord);
      record->record.core_count = kKilledCores;
      for (int k = 0; k < kKilledCores; ++k) snprintf(record->cores[k].name, sizeof record->cores[k].name, "N%i", k + 1);
      for (int k = 1; k <= kKilledCores; ++k) Mark(2 + i, 4 + 2 * k, kKilledSourceField, 100 + i, k);
    }
  }
  // One round: every core of every cable registered on page round + 1.
  static bool WriteRound(int round) {
    int field = 0, number = 0, letter = 0, fixed = 0, tableLetter = 0;
    for (int i = 0; i < kKilledCables; ++i)
      for (int k = 1; k <= kKilledCores; ++k)
        WriteAppendCableCore(kKilledSourceField, 100 + i, 2 + i, 4 + 2 * k, 1, &field, &number, &letter, round, &fixed,
                             &tableLetter);
    return FlushAppendCableCore() && field == 1 && number == kKilledCables;
  }
  // The pages the stored cores carry (-1 for a cable that does not read whole or a core that is
  // not registered).
  std::set<int> StoredPages() {
    std::set<int> pages;
    common::CableFile() = common::CableFileState();
    EXPECT_EQ(LoadPlaceCableTable(1), 2);
    for (int i = 0; i < kKilledCables; ++i) {
      if (ReadCableRecord(i, 2) != 2 || common::CableFile().record.record.core_count != kKilledCores) {
        pages.insert(-1);
        continue;
      }
      for (int k = 0; k < kKilledCores; ++k) {
        const CableCoreRecord& core = common::CableFile().record.cores[k];
        pages.insert(core.used == 2 && strcmp(core.name, ("N" + std::to_string(k + 1)).c_str()) == 0 ? core.mark_page
                                                                                                       : -1);
      }
    }
    common::CableFile() = common::CableFileState();
    return pages;
  }
};

TEST_F(AppendCableWriteKillTest, AKilledCopyLeavesTheCableFileOfTheLastBatchWhole) {
  ASSERT_TRUE(WriteRound(1));
  EXPECT_EQ(StoredPages(), std::set<int>{2});
  for (int i = 0; i < 10; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 15013) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::set<int> pages = StoredPages();
    ASSERT_EQ(pages.size(), 1u) << "one round's page over all cores";
    const int page = *pages.begin();
    EXPECT_TRUE(page == started || page == started + 1) << "page " << page << " after " << started << " rounds";
    ASSERT_TRUE(WriteRound(1));
    EXPECT_EQ(StoredPages(), std::set<int>{2});
  }
}

}  // namespace
}  // namespace schemoratest
