// The junction list's compaction killed (SIGKILL) in the middle of its work: a child stores a full
// list of place 1 round after round, every point marked with the round, and compacts the unit
// through "JunctionList.Tmp" after each. Whenever the kill lands, "JunctionList.Inf" is a whole
// unit with the list of one round: the one killed or the last one finished.
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "../terminals/strip_fixture.h"
#include "common/fieldfiles/junction_list.h"
#include "common/fieldfiles/list_unit_support.h"
#include "junctions/junction_points.h"
#include "testsupport/kill_rounds.h"

namespace analyratest {
namespace {

using common::fieldfiles::kJunctionUnit;

class JunctionCompactionKill : public StripFixture {
 protected:
  void SetUp() override {
    StripFixture::SetUp();
    UsePlaces();  // place 1 at list element 4: its list is element 5
  }
  void TearDown() override {
    DataBaseUnitClose(kJunctionUnit);
    StripFixture::TearDown();
  }

  // A full list whose points all carry the round as their page.
  static std::vector<uint8_t> List(int round) {
    std::vector<uint8_t> bytes(8 + 2048 * 169, 0);
    const int16_t count = 2048;
    memcpy(bytes.data(), &count, 2);
    memcpy(bytes.data() + 2, "V8.10", 6);
    const int16_t page = static_cast<int16_t>(round);
    for (int i = 0; i < 2048; ++i) memcpy(bytes.data() + 8 + 169 * i + 5, &page, 2);
    return bytes;
  }
  // One round: the list of the round stored over the one before (which leaves lost space behind),
  // then the unit compacted and opened again.
  static bool Round(int round) {
    if (OpenJunctionListFile(1, 0) != -1) return false;
    const std::vector<uint8_t> list = List(round);
    if (DataBaseSegmensWrite(kJunctionUnit, 0, 5, 1, list.data(), static_cast<int>(list.size())) < 0) return false;
    if (DataBaseSegmensWrite(kJunctionUnit, 0, 7, 1, list.data(), static_cast<int>(list.size())) < 0) return false;
    if (DataBaseDeleteElem(kJunctionUnit, 0, 7) < 0) return false;
    CompactJunctionList(0);
    return true;
  }
  // The round whose list the unit holds; -1 when the unit or its list is not whole.
  int StoredRound() {
    DataBaseUnitClose(kJunctionUnit);
    if (OpenJunctionListFile(0, 0) != -1) return -1;
    LoadPlaceJunctionList(1);
    const JunctionList& list = *common::JunctionLists().junctions;
    DataBaseUnitClose(kJunctionUnit);
    if (list.header.count != 2048) return -1;
    for (int i = 1; i < 2048; ++i)
      if (list.records[i].page != list.records[0].page) return -1;
    return list.records[0].page;
  }
};

TEST_F(JunctionCompactionKill, AKilledCompactionLeavesAWholeList) {
  ASSERT_TRUE(Round(1));
  int kept = 1;  // the round whose list the unit holds
  int next = 2;
  for (int i = 0; i < 8; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 90000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int first = next;
    const int started = testsupport::KillWhileWriting([](int round) { return Round(round); }, 1 + i % 3, pause, first);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    // The child began rounds first .. killed and finished every one before the killed one; killed in
    // its first round, it finished none, and the unit had the list of the round kept by the kill
    // before (which may have taken its own round with it).
    const int killed = first + started - 1;
    const int finished = started > 1 ? killed - 1 : kept;
    const int stored = StoredRound();
    ASSERT_TRUE(stored == finished || stored == killed)
        << "the unit holds round " << stored << ", neither the last finished one (" << finished
        << ") nor the killed one (" << killed << ")";
    kept = stored;
    next = killed + 1;
    DeleteFileA((FieldFolder(7) + "\\JunctionList.Tmp").c_str());
  }
}

}  // namespace
}  // namespace analyratest
