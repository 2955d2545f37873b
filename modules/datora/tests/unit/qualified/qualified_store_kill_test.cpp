// The writers of qualified and manufacturer stores killed (SIGKILL) in the middle of their work:
// a child creates a new maker's database round after round and saves the identity of an open one
// with a version more each round. Whenever the kill lands, every store of the folder is a whole
// certified store (a creation cut short leaves none under its name), and the saved identity is of
// one round with as many version entries as it counts.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <tabulon.h>

#include "datora_fixture.h"
#include "shell/qualified_identity.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr char kBase[] = "C:\\ZarvoWin32\\Gyarto\\Base-Kabelek.Msf";
constexpr int kBaseUnit = 20;

std::string RoundText(int round) { return "Round " + std::to_string(round); }

class QualifiedStoreKillTest : public DatoraFixture {
 protected:
  static void Fill(int round) {
    datora::IdentityState& s = datora::Identity();
    s = datora::IdentityState();
    datora::FillDefaultIdentity(7, &s.record);
    snprintf(s.makerName, sizeof s.makerName, "K%05d", round);
    strcpy(s.ownerCode, "ZRV911");
    snprintf(s.record.city, sizeof s.record.city, "%s", RoundText(round).c_str());
    snprintf(s.record.description, sizeof s.record.description, "%s", RoundText(round).c_str());
  }

  // One round: a new database, then the identity of the base database saved with round + 1
  // versions. False when a writer failed.
  static bool WriteRound(int round) {
    Fill(round);
    const std::string file = "C:\\ZarvoWin32\\Gyarto\\K" + std::to_string(round) + "-Kabelek.Msf";
    if (!datora::WriteQualifiedStore(nullptr, 7, file)) return false;
    datora::IdentityState& s = datora::Identity();
    s.rights = datora::kOwner;
    s.versions.assign(static_cast<size_t>(round % 5 + 1), datora::VersionEntry());
    s.record.versionCount = static_cast<int32_t>(s.versions.size());
    s.versionAdded = true;
    if (DataBaseUnitOpen(kBaseUnit, kBase, 1) < 0) return false;
    const int saved = datora::SaveQualifiedIdentity(kBaseUnit);
    return DataBaseUnitClose(kBaseUnit) >= 0 && saved == 1;
  }

  int KillWhileWriting(int killAfter, useconds_t pause) {
    const int started =
        testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, killAfter, pause, next_);
    next_ += 1000;  // the next child's makers have names of their own
    return started;
  }

  static std::string Segment(int unit, int segment, int* length) {
    std::vector<char> buffer(16 * 1024);
    *length = -1;
    if (DataBaseSegmensRead(unit, 0, 1, segment, buffer.data(), static_cast<int>(buffer.size()), length) < 0) return "";
    return std::string(buffer.data(), static_cast<size_t>(*length > 0 ? *length : 0));
  }

  // Every store of the folder opens as a whole certified store.
  void CheckFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(root->Host("ZarvoWin32/Gyarto"))) {
      const std::string name = entry.path().filename().string();
      if (name.size() < 4 || name.compare(name.size() - 4, 4, ".Msf") != 0) continue;
      SCOPED_TRACE(name);
      const std::string path = "C:\\ZarvoWin32\\Gyarto\\" + name;
      ASSERT_GE(DataBaseUnitOpen(21, path.c_str(), 0), 0);
      int segments = 0, length = 0;
      DataBaseGetSegmens(21, 0, 1, &segments, nullptr, 0);
      EXPECT_EQ(segments, datora::kQualifiedHeaderSegments);
      EXPECT_EQ(Segment(21, datora::kMarkerSegment, &length).substr(0, 35), "Brinvexo STROVAN Qualified DataBase");
      EXPECT_EQ(Segment(21, datora::kOwnerCodeSegment, &length).size(), 7u);
      const std::string identity = Segment(21, datora::kIdentitySegment, &length);
      ASSERT_EQ(identity.size(), sizeof(datora::IdentityRecord));
      EXPECT_STREQ(identity.c_str(), "V10.0");
      DataBaseUnitClose(21);
    }
  }

  // The base database's identity: one round's, with its versions.
  void CheckBase() {
    ASSERT_GE(DataBaseUnitOpen(21, kBase, 0), 0);
    int length = 0;
    const std::string identity = Segment(21, datora::kIdentitySegment, &length);
    ASSERT_EQ(identity.size(), sizeof(datora::IdentityRecord));
    datora::IdentityRecord record;
    memcpy(&record, identity.data(), sizeof record);
    EXPECT_EQ(std::string(record.city).rfind("Round ", 0), 0u) << record.city;
    EXPECT_STREQ(record.city, record.description) << "both of one round";
    EXPECT_EQ(Segment(21, datora::kVersionSegment, &length).size(), static_cast<size_t>(record.versionCount) * 252);
    DataBaseUnitClose(21);
  }

  int next_ = 1;
};

TEST_F(QualifiedStoreKillTest, AKilledWriterLeavesWholeStoresAndOneRoundsIdentity) {
  Fill(0);
  ASSERT_EQ(datora::WriteQualifiedStore(nullptr, 7, kBase), 1);
  ASSERT_TRUE(WriteRound(0));
  for (int i = 0; i < 12; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 150000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(KillWhileWriting(1 + i % 3, pause), 1 + i % 3) << "the child ended before the kill";
    CheckFolder();
    CheckBase();
    ASSERT_TRUE(WriteRound(next_ + 500)) << "the next round goes through";
  }
}

TEST_F(QualifiedStoreKillTest, AStoreOfThatNameIsNeverReplaced) {
  Fill(1);
  ASSERT_EQ(datora::WriteQualifiedStore(nullptr, 7, kBase), 1);
  Fill(2);
  EXPECT_EQ(datora::WriteQualifiedStore(nullptr, 7, kBase), 0);
  CheckBase();
  ASSERT_GE(DataBaseUnitOpen(21, kBase, 0), 0);
  int length = 0;
  datora::IdentityRecord record;
  memcpy(&record, Segment(21, datora::kIdentitySegment, &length).data(), sizeof record);
  DataBaseUnitClose(21);
  EXPECT_STREQ(record.city, "Round 1");
  EXPECT_FALSE(std::filesystem::exists(root->Host("ZarvoWin32/Gyarto/Base-Kabelek.Msf.New")));
}

}  // namespace
}  // namespace datoratest
