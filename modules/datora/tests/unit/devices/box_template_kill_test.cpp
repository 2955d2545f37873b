// The template store killed (SIGKILL) while it writes: a child stores a template of 510 points
// round after round, each round's explanations naming the round. Wherever the kill lands, the file
// reads back as one round's whole template.
#include <stdio.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/scratch.h>

#include "devices/box_templates.h"

namespace {

const char kPath[] = "C:\\Box.Csv";

bool StoreRound(int round) {
  static datora::BoxTemplate rows;
  memset(&rows, 0, sizeof rows);
  rows.count = datora::kTemplateRows;
  for (int i = 0; i < rows.count; ++i) {
    snprintf(rows.rows[i].name, sizeof rows.rows[i].name, "X%hu", static_cast<unsigned short>(i + 1));
    snprintf(rows.rows[i].text, sizeof rows.rows[i].text, "round %i; point %i", round, i + 1);
  }
  return datora::WriteBoxTemplateFile(kPath, rows, "kill");
}

TEST(BoxTemplateKill, AKilledStoreLeavesOneRoundsWholeTemplate) {
  testsupport::ScratchRoot root;
  ASSERT_TRUE(StoreRound(0));
  int next = 1;
  for (int i = 0; i < 8; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(testsupport::KillWhileWriting(StoreRound, 1 + i % 3, pause, next), 1 + i % 3);
    next += 1000;
    static datora::BoxTemplate back;
    char description[datora::kTemplateDescriptionBytes];
    ASSERT_EQ(datora::ReadBoxTemplateFile(kPath, back, description), datora::TemplateRead::kRead);
    ASSERT_EQ(back.count, datora::kTemplateRows);
    int round = -1;
    sscanf(back.rows[0].text, "round %i", &round);
    char expected[80];
    snprintf(expected, sizeof expected, "round %i; point %i", round, datora::kTemplateRows);
    EXPECT_STREQ(back.rows[datora::kTemplateRows - 1].text, expected);
  }
}

}  // namespace
