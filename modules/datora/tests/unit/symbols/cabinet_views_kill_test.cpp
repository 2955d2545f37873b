// The save of a cabinet's views killed (SIGKILL) in the middle: a child gives one cabinet another
// number of named views each round, each with a drawing, and saves it. Whenever the kill lands the
// element's list is whole or missing, names no view whose segment is missing, and every name in it
// is terminated.
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "symbols/cabinet_views.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr char kCabinetViewsKillStore[] = "C:\\ZarvoWin32\\Data\\Szekreny.Msf";
constexpr int kCabinetViewsKillUnit = 4, kCabinetViewsKillReadUnit = 30;

class CabinetViewsKillTest : public DatoraFixture {
 protected:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    common::MasterData().currentKind = 5;
    const short levels[] = {1, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(kCabinetViewsKillUnit, "C:\\ZarvoWin32\\Data\\", "Szekreny", levels, common::kCabinetSymbolSignature), 0);
    ASSERT_GE(DataBaseNameWrite(kCabinetViewsKillUnit, 1, 1, "Sz"), 0);
    DataBaseUnitClose(kCabinetViewsKillUnit);
  }

  // The editor's state as an open cabinet store has it, without its window, on element 1.
  static bool OpenEditor() {
    datora::SymbolEditorState& e = datora::Editor();
    e = datora::SymbolEditorState();
    e.kind = 5;
    e.entry = datora::FindSymbolKind(5);
    e.unit = kCabinetViewsKillUnit;
    e.level = 1;
    strcpy(e.titleText, "%s (%i)");
    if (DataBaseUnitOpen(kCabinetViewsKillUnit, kCabinetViewsKillStore, 1) < 0) return false;
    datora::SetSymbolEditPermission(1);
    if (datora::CreateSymbolDrawBuffers() != 1) return false;
    e.choice.number = 1;
    datora::LoadCurrentSymbol(0);
    return true;
  }

  // 1 to 5 named views this round, each with a line of its own.
  static bool Round(int round) {
    const int wanted = 1 + round % 5;
    datora::CabinetViews& v = datora::Views();
    while (v.list.viewCount > wanted)
      if (!datora::DeleteViewAt(v.list.viewCount + 1)) return false;
    while (v.list.viewCount < wanted)
      if (!datora::ChooseViewTab(datora::ViewTabCount(v))) return false;
    for (int tab = 2; tab <= wanted + 1; ++tab) {
      if (v.current != tab && !datora::ChooseViewTab(tab)) return false;
      char name[32];
      snprintf(name, sizeof name, "R%i-%i", round, tab);
      if (!datora::RenameView(tab, name)) return false;
      DrawPoint points[2] = {{0, 0}, {static_cast<double>(round), static_cast<double>(tab)}};
      LineStyleData style = {};
      DrawingDataAdress(1);
      SetLine(&style, 2, points);
      if (record_write(DC_REC_LINE) != 1) return false;
    }
    datora::SaveCurrentSymbol();
    return true;
  }

  // The list as stored, checked against the element's segments: its view count, -1 without one.
  static int CheckStore() {
    if (DataBaseUnitOpen(kCabinetViewsKillReadUnit, kCabinetViewsKillStore, 0) < 0) return -2;
    static datora::CabinetViewList list;
    memset(&list, 0, sizeof list);
    int length = 0, segments = 0;
    DataBaseSegmensRead(kCabinetViewsKillReadUnit, 1, 1, datora::kViewListSegment, &list, sizeof list, &length);
    DataBaseGetSegmens(kCabinetViewsKillReadUnit, 1, 1, &segments, nullptr, 0);
    int views = -1;
    if (length != 0) {
      EXPECT_EQ(length, static_cast<int>(sizeof list)) << "a list is written whole";
      EXPECT_STREQ(list.tag, "V10.0");
      views = list.viewCount;
      EXPECT_GE(views, 1);
      EXPECT_LE(views, 5);
      EXPECT_GE(segments, views + datora::kViewListSegment) << "the list names only views the element has";
      for (int i = 0; i < views; ++i) {
        EXPECT_LT(strnlen(list.views[i].name, sizeof list.views[i].name), sizeof list.views[i].name);
        EXPECT_EQ(list.views[i].name[0], 'R') << i;
      }
    }
    DataBaseUnitClose(kCabinetViewsKillReadUnit);
    return views;
  }
};

TEST_F(CabinetViewsKillTest, AKilledSaveLeavesAWholeListThatNamesOnlyStoredViews) {
  int done = 0;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 13007) % 50000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(RoundsOnceOpened(OpenEditor, Round), 1 + i % 3, pause, done + 1);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    EXPECT_NE(CheckStore(), -2) << "the store opens";
    done += started;
  }
  EXPECT_GE(CheckStore(), 1) << "a list is in the store after the rounds that finished";
}

}  // namespace
}  // namespace datoratest
