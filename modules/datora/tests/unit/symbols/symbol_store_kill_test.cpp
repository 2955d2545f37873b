// The symbol editor's writes killed (SIGKILL) in the middle: a child adds a named symbol, draws
// into it, saves it and writes the current-symbol record, round after round. Whenever the kill
// lands the store opens, its list names only symbols whose elements carry those names, every round
// that finished is in it, and the state file is whole or missing.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string.h>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "symbols/current_symbol.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_list_ops.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr char kSymbolStoreKillStore[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";
constexpr char kState[] = "C:\\ZarvoWin32\\Data\\Radadevo.Sta";
constexpr int kSymbolStoreKillReadUnit = 30;

class SymbolStoreKillTest : public DatoraFixture {
 protected:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    common::MasterData().currentKind = 2;
    const short levels[] = {2, 2048, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", "Radadevo", levels, common::kCircuitSymbolSignature), 0);
    DataBaseUnitClose(4);
  }

  // The editor's state as an open circuit store has it, without its window.
  static bool OpenEditor() {
    datora::SymbolEditorState& e = datora::Editor();
    e = datora::SymbolEditorState();
    e.kind = 2;
    e.entry = datora::FindSymbolKind(2);
    e.unit = 4;
    e.level = 1;
    e.statePath = kState;
    strcpy(e.titleText, "%s (%i)");
    if (DataBaseUnitOpen(4, kSymbolStoreKillStore, 1) < 0) return false;
    datora::SetSymbolEditPermission(1);
    return datora::CreateSymbolDrawBuffers() == 1;
  }

  static bool Round(int round) {
    datora::SymbolEditorState& e = datora::Editor();
    char name[16];
    snprintf(name, sizeof name, "S%i", round);
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {standin::ui::TypeText(20108, name)});
    if (!datora::NewSymbol(nullptr, 0)) return false;
    DrawPoint points[2] = {{0, 0}, {static_cast<double>(round), 5}};
    LineStyleData style = {};
    DrawingDataAdress(1);
    SetLine(&style, 2, points);
    if (record_write(DC_REC_LINE) != 1) return false;
    e.SymbolGraphicsChanged = true;
    datora::SaveCurrentSymbol();
    e.choice.changed = datora::kChoiceChanged;
    datora::SaveChoiceState(kState, e.choice);
    return true;
  }

  // The symbols of the list, each one's element named as its entry; their count.
  int CheckStore() {
    if (DataBaseUnitOpen(kSymbolStoreKillReadUnit, kSymbolStoreKillStore, 0) < 0) return -1;
    int16_t count = 0;
    DataBaseJellemzoRead(kSymbolStoreKillReadUnit, 0, 1, &count, 1);
    std::vector<SymbolListItem> list(static_cast<size_t>(count > 0 ? count : 0));
    int length = 0;
    if (count > 0)
      DataBaseSegmensRead(kSymbolStoreKillReadUnit, 0, 1, 1, list.data(), count * static_cast<int>(sizeof(SymbolListItem)), &length);
    EXPECT_EQ(length, count * static_cast<int>(sizeof(SymbolListItem)));
    for (const SymbolListItem& item : list) {
      char name[36] = {0};
      EXPECT_GE(DataBaseNameRead(kSymbolStoreKillReadUnit, 1, item.number, name, sizeof name), 0);
      EXPECT_STREQ(name, item.name);
    }
    DataBaseUnitClose(kSymbolStoreKillReadUnit);
    const std::string state = root->Exists("ZarvoWin32/Data/Radadevo.Sta") ? root->ReadFile("ZarvoWin32/Data/Radadevo.Sta") : std::string(96, 0);
    EXPECT_EQ(state.size(), 96u);
    return count;
  }
};

TEST_F(SymbolStoreKillTest, AKilledSaveLeavesAWholeStoreAndList) {
  int done = 0;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 60000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(RoundsOnceOpened(OpenEditor, Round), 1 + i % 3, pause, done + 1);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    const int count = CheckStore();
    ASSERT_GE(count, done + started - 1) << "every finished round is in the list";
    EXPECT_LE(count, done + started);
    done = count;
  }
}

}  // namespace
}  // namespace datoratest
