// The panel change over the pages killed (SIGKILL) in the middle of its work: a child moves the
// named panel of a paneled place between panels 1 and 3 round after round, over 12 pages whose
// every cell lies in it. Whenever the kill lands, the place table and every page load whole; each
// page carries one panel throughout, and the pages written so far come first: a leading run of
// pages carries the panel the stored table names, the rest the other one.
#include <string>
#include <vector>

#include "../devices/device_store_fixture.h"
#include "panel_pages.h"
#include "libs/sheet/logical_page_store.h"
#include "places/panel_change_dialog.h"
#include "tabulon_testing.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kPages = 12;

class PanelChangeKill : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    field.Open(kPages);
    SaveSzerhelyRecords(-1);
    plan.current_page = 0;
    hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  }
  void TearDown() override {
    field.Close();
    DeviceStoreFixture::TearDown();
  }
  // One round: the named panel moved onto the other one over every page.
  static bool WriteRound(int) {
    PanelPages::PlanMove();
    return ApplyPanelChanges(nullptr) == 1;
  }
  // The one panel of every cell of the page, -1 when the cells differ or the page does not load.
  int PagePanel(int page) {
    if (sheet::LoadLogicalPage(page) == sheet::kStoreFailed) return -1;
    const std::vector<uint32_t>& halo = field.planes[0];
    const int panel = static_cast<int>((halo[0] >> 10) & 0x3Fu);
    for (uint32_t h : halo)
      if (static_cast<int>((h >> 10) & 0x3Fu) != panel) return -1;
    return panel;
  }
  PanelPages field;
};

TEST_F(PanelChangeKill, AKilledChangeLeavesWholePagesTheFirstOnesInTheStoredTablesPanel) {
  ASSERT_TRUE(WriteRound(0));
  ASSERT_EQ(PagePanel(kPages), 3) << "one whole round moves every page";
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 40000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    // The child writes the field's store: this process holds no read lock on it meanwhile.
    tabulon::testing::EndReads();
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    ASSERT_EQ(LoadSzerhelyRecords(), 2) << "the place table loads";
    const int named = PanelPages::NamedPanel(), other = named == 1 ? 3 : 1;
    bool leading = true;
    for (int page = 1; page <= kPages; ++page) {
      const int panel = PagePanel(page);
      ASSERT_TRUE(panel == named || panel == other) << "page " << page << " is whole: " << panel;
      if (panel == other) leading = false;
      EXPECT_TRUE(panel == other || leading) << "page " << page << " was written after a page left unwritten";
    }
    // The next child starts on pages that all carry the named panel.
    field.AllIn(named);
  }
}

}  // namespace
}  // namespace schemoratest
