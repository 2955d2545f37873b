// The type change memory killed (SIGKILL) while it is written: a child saves a new pair round after
// round into a file of 300 pairs, each round's target naming the round. Wherever the kill lands,
// the file reads whole with every pair, the changed one from one round.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "typechange/type_change_mapping.h"

namespace schemora {
namespace {

constexpr int kPairs = 300;

DeviceTypeImage& Image(bool target) {
  static DeviceTypeImage images[2];
  return images[target ? 1 : 0];
}

bool SaveRound(int round) {
  DeviceTypeImage& from = Image(false);
  DeviceTypeImage& to = Image(true);
  memset(&from, 0, sizeof from);
  memset(&to, 0, sizeof to);
  from.typeNumber = 1;
  from.nominalNumber = 1;
  to.typeNumber = static_cast<int16_t>(1 + round % 8000);
  to.nominalNumber = 1;
  snprintf(to.typeName, sizeof to.typeName, "round %i", round);
  return SaveTypeChangePair(from, to);
}

class TypeChangeMappingKill : public testsupport::ModuleFixture {};

TEST_F(TypeChangeMappingKill, AKilledSaveLeavesTheWholeFile) {
  MakeProject(nullptr, 0);
  std::vector<TypeChangeMappingLine> lines(kPairs);
  for (int i = 0; i < kPairs; ++i) {
    lines[i].pair = true;
    lines[i].from.typeNumber = static_cast<int16_t>(i + 1);
    lines[i].from.nominalNumber = 1;
    lines[i].to.typeNumber = static_cast<int16_t>(i + 2);
    lines[i].to.nominalNumber = 1;
    snprintf(lines[i].to.typeName, sizeof lines[i].to.typeName, "pair %i", i);
  }
  ASSERT_TRUE(WriteTypeChangeMapping(TypeChangeMappingPath(), lines));
  int next = 1;
  for (int i = 0; i < 8; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 30000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(testsupport::KillWhileWriting(SaveRound, 1 + i % 3, pause, next), 1 + i % 3);
    next += 1000;
    std::vector<TypeChangeMappingLine> back;
    ASSERT_TRUE(ReadTypeChangeMapping(TypeChangeMappingPath(), &back));
    ASSERT_EQ(back.size(), static_cast<size_t>(kPairs));
    for (const TypeChangeMappingLine& line : back) ASSERT_TRUE(line.pair) << line.raw;
    int round = -1;
    EXPECT_TRUE(strcmp(back[0].to.typeName, "pair 0") == 0 || sscanf(back[0].to.typeName, "round %i", &round) == 1)
        << back[0].to.typeName;
    EXPECT_STREQ(back[kPairs - 1].to.typeName, "pair 299");
  }
}

}  // namespace
}  // namespace schemora
