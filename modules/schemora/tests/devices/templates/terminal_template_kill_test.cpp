// The template save killed (SIGKILL) in the middle of its work: a child writes a function template
// of 500 rows round after round, every text naming the round. Whenever the kill lands, the file
// reads whole, with the texts of one round: the last one started or the one before.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/scratch.h>

#include "devices/templates/terminal_templates.h"

namespace {

using namespace schemora;

const char kTerminalTemplateKillPath[] = "C:\\Kill.Csv";
constexpr int kRows = 500;

bool TerminalTemplateKillWriteRound(int round) {
  static TerminalTemplateSet set;
  set.rows.assign(kRows, TerminalTemplateRow());
  set.content = "Round " + std::to_string(round);
  for (int i = 0; i < kRows; ++i) {
    snprintf(set.rows[i].name, sizeof set.rows[i].name, "T%i", i);
    snprintf(set.rows[i].text, sizeof set.rows[i].text, "%i;function of the terminal in this round", round);
  }
  return WriteTemplateFile(TemplateKind::kFunctions, kTerminalTemplateKillPath, set);
}

TEST(TerminalTemplateKill, AKilledSaveLeavesAWholeTemplateOfOneRound) {
  testsupport::ScratchRoot root;
  ASSERT_TRUE(TerminalTemplateKillWriteRound(0));
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(TerminalTemplateKillWriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    TerminalTemplateSet set;
    ASSERT_EQ(ReadTemplateFile(TemplateKind::kFunctions, kTerminalTemplateKillPath, set), 0);
    ASSERT_EQ(set.rows.size(), static_cast<size_t>(kRows)) << "every row is there";
    std::set<int> rounds;
    for (const TerminalTemplateRow& row : set.rows) rounds.insert(atoi(row.text));
    ASSERT_EQ(rounds.size(), 1u) << "the rows of one round";
    const int round = *rounds.begin();
    EXPECT_EQ(set.content, "Round " + std::to_string(round));
    EXPECT_TRUE(round == started || round == started - 1) << round;
    ASSERT_TRUE(TerminalTemplateKillWriteRound(0));
  }
}

}  // namespace
