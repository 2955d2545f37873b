// A mounting place's gland and material lists written while the writer is killed (SIGKILL): a
// child writes both lists of one place round after round on a field database it keeps open, each
// list carrying its round, as step 22 writes them (the unit flushed only when the writer does not
// know its batch: here every third round). Whenever the kill lands, the two lists that read back are of the same
// round: never a gland list without the material rows made from it.
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>
#include <tabulon.h>

#include <testsupport/sheet_fixture.h>

#include "glands/place_materials.h"
#include "testsupport/kill_rounds.h"

namespace analyratest {
namespace {

using namespace analyra;

constexpr int kPlaceListsKillUnit = 40;
constexpr int kPlaceListsKillElement = 3;

class PlaceListsKill : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    MakeProject(nullptr, 0);
    MakeFieldStore(7, "FieldData for Brinvexo STROVAN V100L");
    path = FieldFolder(7) + "\\Mezo.Dat";
  }

  // One round: 40 gland entries and 40 material rows that carry the round.
  bool Round(int round) {
    if (!IsDataBaseWrite(kPlaceListsKillUnit) && DataBaseUnitOpen(kPlaceListsKillUnit, path.c_str(), 1) < 0) return false;
    PlaceGlandList glands;
    PlaceMaterialList materials;
    for (int i = 0; i < 40; ++i) {
      PlaceGlandEntry e = {};
      e.cableIndex = round;
      e.cableTable = i;
      glands.entries.push_back(e);
      PlaceMaterialRow r = {};
      r.kind = 4;
      r.material = round;
      materials.rows.push_back(r);
    }
    glands.changed = materials.changed = true;
    return SavePlaceLists(kPlaceListsKillUnit, kPlaceListsKillElement, &glands, &materials, round % 3 == 0 ? nullptr : &batch) == 0;
  }

  // The round both lists carry; -1 when they differ or a list is torn.
  int StoredRound() {
    if (DataBaseUnitOpen(kPlaceListsKillUnit, path.c_str(), 0) < 0) return -1;
    const PlaceGlandList glands = LoadPlaceGlandList(kPlaceListsKillUnit, kPlaceListsKillElement);
    const PlaceMaterialList materials = LoadPlaceMaterialList(kPlaceListsKillUnit, kPlaceListsKillElement);
    DataBaseUnitClose(kPlaceListsKillUnit);
    if (glands.entries.size() != 40 || materials.rows.size() != 40) return -1;
    const int round = glands.entries[0].cableIndex;
    for (size_t i = 0; i < 40; ++i)
      if (glands.entries[i].cableIndex != round || materials.rows[i].material != round) return -1;
    return round;
  }

  std::string path;
  PlaceListBatch batch;
};

// A round written in a batch is committed only by a later flush, so a kill may take the last
// rounds of a child with it: what reads back is never older than what read back before the child.
TEST_F(PlaceListsKill, AKilledWriteLeavesBothListsOfOneRound) {
  ASSERT_TRUE(Round(1));
  DataBaseUnitClose(kPlaceListsKillUnit);
  int next = 2;
  int before = StoredRound();
  ASSERT_EQ(before, 1);
  for (int i = 0; i < 8; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 30000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int first = next;
    const int started =
        testsupport::KillWhileWriting([this](int round) { return Round(round); }, 1 + i % 3, pause, first);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    const int stored = StoredRound();
    ASSERT_GE(stored, before) << "both lists of one round, nothing older than what was stored before the child";
    ASSERT_LE(stored, first - 1 + started);
    before = stored;
    next = first + started;
  }
}

}  // namespace
}  // namespace analyratest
