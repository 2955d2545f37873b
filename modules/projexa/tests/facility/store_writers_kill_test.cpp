// The project manager's store writers killed (SIGKILL) in the middle of their work: a child opens
// the facility round after round, writes the facility header, field 1's header into the project
// store and into its field store, marks the field table and the field descriptions changed and
// closes the facility with saving, which writes those two as well. Whenever the kill lands, both
// stores open, each record is whole and of one finished round, and the project store's records
// are all of the same round (they are committed together when the facility closes); the field
// store, closed first, is that round or the next.
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon_testing.h>

#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "projexa_fixture.h"
#include "testsupport/kill_rounds.h"

namespace projexatest {
namespace {

const char kProjectStore[] = "C:\\Projects\\Abc.All\\Abc.Let";
const char kFieldStore[] = "C:\\Projects\\Abc.All\\MEZO_1\\Mezo.Dat";

std::string StoreWritersKillRoundText(int round) {
  char text[32];
  snprintf(text, sizeof text, "Round %06d", round);
  return text;
}

// The round a text names, or -1 when it is not a round's text.
int RoundOf(const char* text, size_t width) {
  const std::string s(text, strnlen(text, width));
  if (s.size() != 12 || s.compare(0, 6, "Round ") != 0) return -1;
  return std::stoi(s.substr(6));
}

class StoreWritersKillTest : public ProjexaFixture {
 protected:
  // One round of the writers: the facility opened, every record of this module changed to the
  // round's text and written, the facility closed with saving. False when the facility did not
  // open for writing.
  bool WriteRound(int round) {
    strcpy(system.project_name, "Abc");
    if (projexa::OpenCurrentProject(nullptr, 1) != 0 || !ond->project_writable) return false;
    common::ProjectStoreState& s = common::Stores();
    const std::string text = StoreWritersKillRoundText(round);
    ProjectHeaderRecord& h = s.header;
    projexa::SetText(h.name, text.c_str());
    projexa::SetText(h.second_name, text.c_str());
    memset(h.text_84, 0, sizeof h.text_84);
    memcpy(h.text_84, text.c_str(), text.size());
    projexa::WriteProjectHeader(s.projectUnit);
    FieldHeaderRecord& f = s.fieldHeader;
    projexa::SetText(f.name, text.c_str());
    projexa::SetText(f.second_name, text.c_str());
    projexa::WriteFieldHeaderToProject(s.projectUnit);
    projexa::WriteFieldHeaderToFieldStore(s.fieldUnit);
    // The register holds what the header holds (the opening's register walk makes the header
    // agree with the register).
    projexa::SetText(s.descriptions.names[0], text.c_str());
    projexa::SetText(s.descriptions.descriptions[0], text.c_str());
    projexa::SetText(s.descriptions.texts[0], text.c_str());
    s.descriptions.field_state[0] = 2;
    projexa::SetText(s.fieldTable.field_ids[0], text.substr(6).c_str());
    projexa::State().facility.descriptionsChange = projexa::kTableChanged;
    projexa::State().facility.fieldTableChanged = true;
    projexa::CloseCurrentProject(nullptr, 1);
    return true;
  }

  // Runs the rounds in a child, kills it `pause` microseconds after round `killAfter` started, and
  // gives back the number of rounds the child started (-1 when it was not the kill that ended it).
  int KillWhileWriting(int killAfter, useconds_t pause) {
    return testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, killAfter, pause);
  }

  // The round that every project store record holds (they must agree), and the field store's.
  void CheckStores(int& projectRound, int& fieldRound) {
    projectRound = fieldRound = -2;
    ASSERT_GE(DataBaseUnitOpen(9, kProjectStore, 0), 0);
    char signature[64] = {0};
    EXPECT_GE(DataBaseNameRead(9, 0, 1, signature, sizeof signature), 0);
    EXPECT_STREQ(signature, kCurrentSignature);
    ProjectHeaderRecord h;
    ProjectFieldTable table;
    ProjectFieldDescriptions d;
    FieldHeaderRecord f;
    int hl = 0, tl = 0, dl = 0, fl = 0;
    EXPECT_GE(DataBaseSegmensRead(9, 1, 1, 1, &h, sizeof h, &hl), 0);
    EXPECT_GE(DataBaseSegmensRead(9, 1, 1, 3, &table, sizeof table, &tl), 0);
    EXPECT_GE(DataBaseSegmensRead(9, 1, 1, 4, &d, sizeof d, &dl), 0);
    EXPECT_GE(DataBaseSegmensRead(9, 2, 1, 1, &f, sizeof f, &fl), 0);
    DataBaseUnitClose(9);
    EXPECT_EQ(hl, 436);
    EXPECT_EQ(tl, 12337);
    EXPECT_EQ(dl, 27036);
    EXPECT_EQ(fl, 454);
    EXPECT_STREQ(h.version, "V7.00");
    EXPECT_STREQ(d.version, "V8.40");
    EXPECT_STREQ(f.version, "V7.00");
    const int round = RoundOf(h.name, sizeof h.name);
    EXPECT_GE(round, 0) << h.name;
    EXPECT_EQ(RoundOf(h.second_name, sizeof h.second_name), round);
    EXPECT_EQ(RoundOf(h.text_84, 31), round);
    EXPECT_EQ(RoundOf(f.name, sizeof f.name), round);
    EXPECT_EQ(RoundOf(f.second_name, sizeof f.second_name), round);
    EXPECT_EQ(RoundOf(d.names[0], sizeof d.names[0]), round);
    EXPECT_EQ(RoundOf(d.texts[0], sizeof d.texts[0]), round);
    EXPECT_EQ(std::string(table.field_ids[0]), StoreWritersKillRoundText(round).substr(6));
    projectRound = round;

    ASSERT_GE(DataBaseUnitOpen(9, kFieldStore, 0), 0);
    memset(signature, 0, sizeof signature);
    EXPECT_GE(DataBaseNameRead(9, 0, 1, signature, sizeof signature), 0);
    EXPECT_STREQ(signature, kFieldSignature);
    FieldHeaderRecord stored;
    int sl = 0;
    EXPECT_GE(DataBaseSegmensRead(9, 0, 1, 1, &stored, sizeof stored, &sl), 0);
    DataBaseUnitClose(9);
    EXPECT_EQ(sl, 454);
    EXPECT_EQ(stored.state, 2);
    fieldRound = RoundOf(stored.name, sizeof stored.name);
    EXPECT_EQ(RoundOf(stored.second_name, sizeof stored.second_name), fieldRound);
  }
};

TEST_F(StoreWritersKillTest, AKilledWriterLeavesWholeRecordsOfOneRound) {
  MakeFacility("Abc", "Abc", kCurrentSignature);
  // The module started as the host starts it (its field descriptions block is there); the rounds
  // run without its dialog.
  Enter();
  ASSERT_TRUE(WriteRound(0));
  struct Kill {
    int after;
    useconds_t pause;
  };
  // Kills at spread moments of a round (a round takes a quarter of a second under emulation).
  std::vector<Kill> kills;
  for (int i = 0; i < 16; ++i) kills.push_back({1 + i % 3, static_cast<useconds_t>((i * 15013) % 240000)});
  for (const Kill& k : kills) {
    SCOPED_TRACE("killed " + std::to_string(k.pause) + " us after round " + std::to_string(k.after));
    const int started = KillWhileWriting(k.after, k.pause);
    ASSERT_GE(started, k.after) << "the child ended before the kill";
    int projectRound = -2, fieldRound = -2;
    CheckStores(projectRound, fieldRound);
    EXPECT_TRUE(fieldRound == projectRound || fieldRound == projectRound + 1)
        << "project store round " << projectRound << ", field store round " << fieldRound;
    // The module opens what the kill left, for writing, and the next round goes through.
    ASSERT_TRUE(WriteRound(0));
  }
  PostedCommands();
  Command(21004);
}

// What the kill test finds only when the kill lands in the gap: no record of the project store is
// written after the store was flushed, so that the close commits them all at once.
TEST_F(StoreWritersKillTest, ClosingCommitsTheProjectStoresRecordsTogether) {
  MakeFacility("Abc", "Abc", kCurrentSignature);
  Enter();
  tabulon::testing::SetCallLogging(true);
  ASSERT_TRUE(WriteRound(1));
  const std::vector<tabulon::testing::CallRecord> log = tabulon::testing::CallLog();
  tabulon::testing::SetCallLogging(false);
  const int unit = common::Stores().projectUnit;
  int writes = 0;
  bool flushed = false;
  for (const tabulon::testing::CallRecord& c : log) {
    if (c.unit != unit) continue;
    if (c.call == "DataBaseUnitCloseOpen") flushed = true;
    if (c.call == "DataBaseSegmensWrite") {
      ++writes;
      EXPECT_FALSE(flushed) << "segment (" << c.level << ", " << c.element << ", " << c.segment
                            << ") written after the store was flushed";
    }
  }
  EXPECT_EQ(writes, 4) << "header, field header, field descriptions, field table";
  PostedCommands();
  Command(21004);
}

}  // namespace
}  // namespace projexatest
