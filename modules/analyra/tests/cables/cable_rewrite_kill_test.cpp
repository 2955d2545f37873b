// The analysis module's rewrite of an old-layout cable file killed (SIGKILL) in the middle of its
// work: a child puts an old file of 200 cables in place round after round, every core named after
// the round, and rewrites it in the current layout through "Kabelok.0". Whenever the kill lands the
// field's file loads and every cable reads whole, of one round: the one killed or the last one
// finished.
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "../connect/connect_fixture.h"
#include "cable_run_setting.h"
#include "cables/cable_steps.h"
#include "common/fieldfiles/cable_file.h"
#include "testsupport/kill_rounds.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr int kRewriteField = 7;
constexpr int kRewriteCables = 200;

class CableRewriteKill : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    GivePlaces(2);
    for (auto& p : placeBlock) p.field_number = kRewriteField;
    GiveCableRunSetting(host, ond, settings, kRewriteField);
    settings.cable_type_check_state = 1;
    UseAnalysisCableRewrite();
  }
  void TearDown() override {
    common::CableFile().defaultCheck = common::DefaultCableCheckHooks();
    common::CableFile().rewriteOptions = common::CableRewriteOptions();
    ConnectFixture::TearDown();
  }

  // An old-layout file: the old header, 510 entries, 200 "##V9.0$$" records of two cores whose
  // names carry the round.
  static std::string OldFile(int round) {
    const size_t table = 41 + 12750, record = 700 + 200;
    std::string f(table + kRewriteCables * record, '\0');
    memcpy(&f[0], common::kOldCableFileHeader, strlen(common::kOldCableFileHeader));
    char name[16];
    snprintf(name, sizeof name, "R%05d", round);
    for (int j = 0; j < kRewriteCables; ++j) {
      const int32_t offset = static_cast<int32_t>(table + j * record);
      const int16_t start = 1, end = 2;
      memcpy(&f[41 + 25 * j], &offset, 4);
      memcpy(&f[41 + 25 * j + 4], &start, 2);
      memcpy(&f[41 + 25 * j + 8], &end, 2);
      memcpy(&f[static_cast<size_t>(offset)], "##V9.0$$", 8);
      f[static_cast<size_t>(offset) + 76] = 2;
      for (int k = 0; k < 2; ++k) memcpy(&f[static_cast<size_t>(offset) + 700 + 100 * k + 32], name, strlen(name));
    }
    return f;
  }
  // One round: the round's old file put in place whole, then rewritten by the next table save.
  bool Round(int round) {
    root->WriteFile("Projects/Proj.All/MEZO_7/Kabelok.new", OldFile(round));
    if (std::rename(root->Host("Projects/Proj.All/MEZO_7/Kabelok.new").c_str(),
                    root->Host("Projects/Proj.All/MEZO_7/Kabelok.7").c_str()) != 0)
      return false;
    if (LoadPlaceCableTable(kRewriteField) != 2) return false;
    return SavePlaceCableTable() == 2;
  }
  // The round every cable of the file carries; -1 when a cable does not read or the rounds differ.
  int StoredRound() {
    common::CableFile() = common::CableFileState();
    UseAnalysisCableRewrite();
    if (LoadPlaceCableTable(kRewriteField) != 2) return -1;
    int round = -1;
    for (int j = 0; j < kRewriteCables; ++j) {
      if (ReadCableRecord(j, 2) != 2) return -1;
      for (int k = 0; k < 2; ++k) {
        int r = -1;
        if (sscanf(common::CableFile().record.cores[k].name, "R%d", &r) != 1) return -1;
        if (round == -1) round = r;
        if (r != round) return -1;
      }
    }
    return round;
  }
};

TEST_F(CableRewriteKill, AKilledRewriteLeavesTheOldFileOrTheNewWhole) {
  ASSERT_TRUE(Round(1));
  int kept = 1;  // the round whose cables the file holds
  int next = 2;
  for (int i = 0; i < 8; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 15013) % 80000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int first = next;
    const int started = testsupport::KillWhileWriting([this](int round) { return Round(round); }, 1 + i % 3, pause,
                                                      first);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    // Every round the child began before the killed one finished; killed in its first round, it
    // finished none, and the file was the one the kill before left.
    const int killed = first + started - 1;
    const int finished = started > 1 ? killed - 1 : kept;
    const int stored = StoredRound();
    ASSERT_TRUE(stored == finished || stored == killed)
        << "every cable whole, of round " << stored << ": neither the last finished one (" << finished
        << ") nor the killed one (" << killed << ")";
    kept = stored;
    next = killed + 1;
    std::remove(root->Host("Projects/Proj.All/MEZO_7/Kabelok.0").c_str());
  }
}

}  // namespace
}  // namespace analyratest
