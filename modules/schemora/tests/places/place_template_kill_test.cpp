// The template saves killed (SIGKILL) in the middle of their work: a child writes a place template
// file of 120 places (or a strip function template file of 26 full templates) round after round,
// every text naming the round. Whenever the kill lands, the file loads whole, with the texts of one
// round: the last one started or the one before.
#include <string.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/scratch.h>

#include "libs/places/place_template_file.h"
#include "libs/places/strip_function_templates.h"

namespace {

using namespace schemora;

const char kPlaceTemplateKillPath[] = "C:\\Kill.Pls";
// Has to stay below 127, the count at which the reader takes no new places; otherwise a whole file
// would not load with every place.
constexpr int kPlaces = 120;

// Writer and reader share these settings. No field ids are set; the places are all of field 1, the
// current field.
PlaceTemplateProject Project() {
  PlaceTemplateProject project;
  project.currentField = 1;
  return project;
}

// Each call refills every record before writing, so no text of an earlier round is left in the
// static table. The name carries the round that Rounds reads back; the rail texts carry it too and
// make the file long.
bool PlaceTemplateKillWriteRound(int round) {
  static std::vector<MountingPlaceRecord> table(kPlaces);
  std::vector<int> order;
  for (int i = 0; i < kPlaces; ++i) {
    FillNewPlace(table[i], 1, i + 1, "Nincs elnevezve...");
    snprintf(table[i].designation, sizeof table[i].designation, "P%i", i);
    snprintf(table[i].name, sizeof table[i].name, "Round %i", round);
    table[i].panel_kind = 2;
    for (int k = 0; k < kMountingPlaceRails; ++k)
      snprintf(table[i].rail_descriptions[k], 33, "Function %i of round %i", k, round);
    order.push_back(i);
  }
  return WritePlaceTemplateFile(kPlaceTemplateKillPath, table.data(), kPlaces, order.data(), kPlaces, Project());
}

// The rounds the loaded places name, and how many places were loaded.
std::set<int> Rounds(int* loaded) {
  std::vector<MountingPlaceRecord> table(256);
  int count = 0;
  // A file that is not read gives -1 and not 0, so a refused file can be told from one without
  // places.
  const PlaceTemplateLoad load = ReadPlaceTemplateFile(kPlaceTemplateKillPath, table.data(), &count, 256, Project());
  *loaded = load.result == PlaceTemplateRead::Read ? count : -1;
  std::set<int> rounds;
  // Skips the six characters of "Round ": "Round 12" gives 12.
  for (int i = 0; i < count; ++i) rounds.insert(atoi(table[i].name + 6));
  return rounds;
}

TEST(PlaceTemplateKill, AKilledSaveLeavesAWholeFileOfOneRound) {
  testsupport::ScratchRoot root;
  // A whole file of round 0 must exist before the first kill, as a kill during round 1 may leave
  // just that one.
  ASSERT_TRUE(PlaceTemplateKillWriteRound(0));
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    // The pauses are spread below 40 ms: 0, 7919, 15838 and so on up to 39595, then 47514 wraps to
    // 7514.
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(PlaceTemplateKillWriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    int loaded = 0;
    const std::set<int> rounds = Rounds(&loaded);
    // Checked before the rounds: a file cut short could still name a single round.
    ASSERT_EQ(loaded, kPlaces) << "the file loads with every place";
    ASSERT_EQ(rounds.size(), 1u) << "the places of one round";
    const int round = *rounds.begin();
    // The last round started may or may not have replaced the file when the kill came; anything
    // older means a finished save was lost.
    EXPECT_TRUE(round == started || round == started - 1) << round;
    // Back to round 0 for the next kill. This also shows that what a killed save leaves behind
    // doesn't block the next one.
    ASSERT_TRUE(PlaceTemplateKillWriteRound(0));
  }
}

const char kStripPath[] = "C:\\Kill.Sta";

// All templates are filled, and the round stands before the text number so that atoi after "Round
// " reads the round.
bool WriteStripRound(int round) {
  static StripFunctionTemplates table;
  table.count = kStripTemplates;
  for (int t = 0; t < kStripTemplates; ++t)
    for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(table.texts[t][k], 33, "Round %i text %i", round, k);
  return WriteStripFunctionTemplateFile(kStripPath, table);
}

TEST(StripTemplateKill, AKilledSaveLeavesAWholeFileOfOneRound) {
  testsupport::ScratchRoot root;
  ASSERT_TRUE(WriteStripRound(0));
  // Not the table WriteStripRound fills, so the checks see what the reader delivered and not what
  // the writer left in memory.
  static StripFunctionTemplates table;
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteStripRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    ReadStripFunctionTemplateFile(kStripPath, table);
    ASSERT_EQ(table.count, kStripTemplates);
    std::set<int> rounds;
    for (int t = 0; t < kStripTemplates; ++t)
      for (int k = 0; k < kMountingPlaceRails; ++k) {
        // The prefix is tested first because atoi gives 0 for a text without a number, and 0 is a
        // valid round here.
        ASSERT_EQ(strncmp(table.texts[t][k], "Round ", 6), 0) << t << " " << k;
        rounds.insert(atoi(table.texts[t][k] + 6));
      }
    ASSERT_EQ(rounds.size(), 1u) << "the texts of one round";
    const int round = *rounds.begin();
    EXPECT_TRUE(round == started || round == started - 1) << round;
    ASSERT_TRUE(WriteStripRound(0));
  }
}

}  // namespace
