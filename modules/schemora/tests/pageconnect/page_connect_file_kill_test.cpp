// The page connection file's writer killed (SIGKILL) in the middle of its writes: whenever the kill
// lands, the file is the one of a finished write: the current header and whole records, the
// element's record with the target of one round.
#include <unistd.h>

#include <string.h>

#include <string>

#include <testsupport/kill_rounds.h>
#include <testsupport/sheet_fixture.h>

#include "page_connect_fixture.h"
#include "pageconnect/page_connect_file.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kKillAfter = 6;

class PageConnectFileKill : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    MakeProject(nullptr, 0);
    settings.current_field = 1;
    CreateDirectoryA(FieldFolder(1).c_str(), nullptr);
  }
  std::string Read() { return ReadPageWireFile(FieldFolder(1)); }
  // One round: the first element's target page becomes the round, and an element of the round
  // is appended (or, from the 60th round on, updated).
  static bool Round(int round) {
    char designation[72], place[64];
    int field = 0;
    if (!WritePageConnectRecord(nullptr, 1, 0, 1, designation, place, &field, 1, 1, 1, 2, round, 3, 4, 5, "A", 6))
      return false;
    return WritePageConnectRecord(nullptr, 1, 0, 1, designation, place, &field, 2, round % 60, 1, 2, round, 3, 4, 5,
                                  "B", 6) != 0;
  }
};

TEST_F(PageConnectFileKill, AKilledWriterLeavesAWholeFile) {
  ASSERT_TRUE(Round(0));
  const int finished = testsupport::KillWhileWriting([this](int r) { return Round(r); }, kKillAfter,
                                                     static_cast<useconds_t>(1000 * (kKillAfter % 5)), 1,
                                                     testsupport::RoundReport::Finished);
  ASSERT_GE(finished, 0) << "the writer stopped on its own";
  ASSERT_GE(finished, kKillAfter);

  const std::string file = Read();
  ASSERT_GE(file.size(), 53u + 240u);
  EXPECT_STREQ(file.c_str(), kPageConnectHeader);
  EXPECT_EQ((file.size() - 53) % 240, 0u) << "whole records only";
  PageConnectRecord first;
  memcpy(&first, file.data() + 53, sizeof first);
  EXPECT_EQ(first.page, 1);
  EXPECT_GE(first.target_page, finished) << "at least the rounds reported";
  EXPECT_LE(first.target_page, finished + 2);
  // What is there can be written again.
  EXPECT_TRUE(Round(1000));
}

}  // namespace
}  // namespace schemoratest
