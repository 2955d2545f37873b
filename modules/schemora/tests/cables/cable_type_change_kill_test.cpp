// The mapping file's save killed (SIGKILL) in the middle of its work: a child writes a mapping of
// 120 source types round after round, every target naming the round in its core count. Whenever
// the kill lands, the file reads whole, with the targets of one round.
#include <stdio.h>
#include <unistd.h>

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/scratch.h>

#include "cables/cable_type_change.h"

namespace {

using namespace schemora;

const char kPath[] = "C:\\Kill.Csv";
constexpr int kLines = 120;

bool WriteRound(int round) {
  CableMapping mapping;
  for (int i = 0; i < kLines; ++i) {
    CableTypeChangeRecord from, to;
    from.typeId = static_cast<int16_t>(1 + i % 128);
    from.constructionId = static_cast<int16_t>(1 + i);
    from.cores = 3;
    snprintf(from.typeName, sizeof from.typeName, "Source %i", i);
    to.typeId = 18;
    to.constructionId = 1;
    to.cores = 1 + round % 126;
    snprintf(to.typeName, sizeof to.typeName, "Target of round %i", round);
    SetCableMappingTarget(mapping, from, to);
  }
  return WriteCableTypeChangeFile(kPath, mapping);
}

TEST(CableTypeChangeKill, AKilledSaveLeavesAWholeMappingOfOneRound) {
  testsupport::ScratchRoot root;
  ASSERT_TRUE(WriteRound(0));
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    CableMapping mapping;
    ASSERT_EQ(ReadCableTypeChangeFile(kPath, mapping), 0);
    ASSERT_EQ(mapping.lines.size(), static_cast<size_t>(kLines)) << "every line is there";
    std::set<int> rounds;
    for (const CableMappingLine& line : mapping.lines) {
      ASSERT_TRUE(line.parsed);
      rounds.insert(line.to.cores);
    }
    ASSERT_EQ(rounds.size(), 1u) << "the targets of one round";
    const int cores = *rounds.begin();
    EXPECT_TRUE(cores == 1 + started % 126 || cores == 1 + (started - 1) % 126) << cores;
    ASSERT_TRUE(WriteRound(0));
  }
}

}  // namespace
