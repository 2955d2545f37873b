// The compression of a master store killed (SIGKILL) in the middle of its work: a child adds a
// material and compresses the store round after round. Whenever the kill lands, the ".Msf" is a
// whole store, the old one or the new, with every material of the rounds it counts.
#include <unistd.h>

#include <gtest/gtest.h>

#include "shell/store_data.h"
#include "editors_fixture.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

class StoreCompressKillTest : public EditorsFixture {
 protected:
  // One round: material `round` added (and one deleted, so that there is space to give back),
  // then the store compressed. False when a step failed.
  static bool Round(int round) {
    char name[16];
    snprintf(name, sizeof name, "R%i", round);
    if (DataBaseNameWrite(kMaterialUnit, 3, round, name) < 0) return false;
    if (DataBaseSegmensWrite(kMaterialUnit, 3, round, 3, std::string(2116, 'c').data(), 2116) < 0) return false;
    if (DataBaseNameWrite(kMaterialUnit, 3, 5000 + round, "doomed") < 0) return false;
    if (DataBaseDeleteElem(kMaterialUnit, 3, 5000 + round) < 0) return false;
    if (DataBaseUnitCloseOpen(kMaterialUnit) < 0) return false;
    return MainDataBaseCompress(nullptr, 9, kMaterialUnit, kDataFolder, "Anyagok", 20209) == 1;
  }

  // The store opens, carries its signature and the materials of rounds first..last without a gap.
  static int CheckStore(int first) {
    if (DataBaseUnitOpen(kReadUnit, kMaterialStore, 0) < 0) return -1;
    char signature[64] = {0};
    DataBaseNameRead(kReadUnit, 0, 1, signature, sizeof signature);
    EXPECT_STREQ(signature, common::kMaterialSignature);
    int last = first - 1;
    char name[16];
    while (DataBaseNameRead(kReadUnit, 3, last + 1, name, sizeof name) >= 0) ++last;
    for (int element = last + 1; element < last + 50; ++element)
      EXPECT_LT(DataBaseNameRead(kReadUnit, 3, element, name, sizeof name), 0) << "a gap before " << element;
    DataBaseUnitClose(kReadUnit);
    return last;
  }
};

TEST_F(StoreCompressKillTest, AKilledCompressionLeavesAWholeStore) {
  int next = 1;
  for (int i = 0; i < 10; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 23017) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int first = next;
    const int started = testsupport::KillWhileWriting(
        [](int round) {
          if (round == 0) return true;
          static bool open = false;
          if (!open && DataBaseUnitOpen(kMaterialUnit, kMaterialStore, 1) < 0) return false;
          open = true;
          return Round(round);
        },
        1 + i % 3, pause, first);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    const int last = CheckStore(1);
    ASSERT_GE(last, first - 1 + started - 1) << "every finished round is in the store";
    EXPECT_LE(last, first - 1 + started);
    next = last + 1;
    std::remove(root->Host("ZarvoWin32/Data/Anyagok.Tmp").c_str());
    std::remove(root->Host("ZarvoWin32/Data/Anyagok.Old").c_str());
  }
}

}  // namespace
}  // namespace datoratest
