// The analysis module in the host window: the start whose opening fails without a project closes
// what it opened and gives the host its procedure back; the commands and messages the shell keeps
// from the host while the module is active; the state block "ElemzesSys.Sta" as the opening reads
// it and the closing writes it, also when the writer is killed.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <testsupport/dialog_module_fixture.h>

#include "common/entry/analysis_state_block.h"
#include "records/appl_dll_vez_mu.h"
#include "potentials/connection_walk.h"
#include "shell/analysis_module.h"
#include "testsupport/state_record_kills.h"

namespace analyra {
namespace {

class AnalysisShellTest : public testsupport::DialogModuleFixture {
 protected:
  void SetUp() override {
    DialogModuleFixture::SetUp();
    root->CopyInstallation();
    SetUpDialogModule(kAnalysisModuleCommand);
    RecordMainWindowCommands();
  }
  std::string StateFile() { return root->Host("ZarvoWin32/Strovan/ElemzesSys.Sta"); }
  std::string ReadState() {
    std::ifstream in(StateFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteState(const std::string& bytes) {
    std::ofstream out(StateFile(), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string Block(uint8_t marker, std::vector<int32_t> values) {
    std::string out(1, static_cast<char>(marker));
    for (int32_t v : values) out.append(reinterpret_cast<const char*>(&v), sizeof v);
    return out;
  }
};

TEST_F(AnalysisShellTest, AFailedOpeningClosesWhatItOpenedAndTheHostGetsItsProcedureBack) {
  const WNDPROC hostProc = host->window_proc_slot;
  Enter();
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004}) << "no project: the opening fails";
  // While the module is hooked: its own command does nothing, the lockable ones stay with it, the
  // wheel is swallowed, other commands reach the host.
  EXPECT_EQ(Command(kAnalysisModuleCommand), 0);
  EXPECT_NE(host->window_proc_slot, hostProc) << "32103 leaves the module active";
  for (int id : {301, 302, 306, 311, 312, 397, 621, 1011, 32135, 300}) {
    Command(static_cast<WPARAM>(id));
    EXPECT_FALSE(HostGot(id)) << id;
  }
  Command(104);
  EXPECT_TRUE(HostGot(104));
  standin::ClearCallLog();
  EXPECT_EQ(Send(WM_MOUSEWHEEL, 0), 0);
  EXPECT_EQ(Send(WM_VSCROLL, 0), 0);
  for (const std::string& e : standin::CallLog()) EXPECT_EQ(e.rfind("host ", 0), std::string::npos) << e;

  Command(21004);
  EXPECT_EQ(host->window_proc_slot, hostProc);
  std::vector<std::pair<long long, long long>> toolbar;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("CheckSTROVANToolBar"))
    toolbar.push_back({c.numbers.at(0), c.numbers.at(1)});
  EXPECT_EQ(toolbar, (std::vector<std::pair<long long, long long>>{{32103, 0}, {32103, 1}}));
  std::vector<long long> prohibit;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetProjectPagesProhibid"))
    prohibit.push_back(c.numbers.at(0));
  EXPECT_EQ(prohibit, (std::vector<long long>{1, 0}));
  for (void* block : Module().workBlocks) EXPECT_EQ(block, nullptr) << "every block given back";
  EXPECT_FALSE(Module().databaseStarted);
}

// The start gives every drawing hook of the passes the module's drawing: with the display switch
// on, the passes show what they take.
TEST_F(AnalysisShellTest, TheStartGivesThePassesTheirDrawings) {
  analyra::Drawings() = analyra::PassDrawings();
  Enter();
  const analyra::PassDrawings& d = analyra::Drawings();
  EXPECT_NE(d.connectElement, nullptr);
  EXPECT_NE(d.connectPoint, nullptr);
  EXPECT_NE(d.cellSymbol, nullptr);
  EXPECT_NE(d.signAtCell, nullptr);
  EXPECT_NE(d.cableMark, nullptr);
  EXPECT_NE(d.cellAndPartner, nullptr);
  EXPECT_NE(d.wireRun, nullptr);
  analyra::Drawings() = analyra::PassDrawings();
}

TEST_F(AnalysisShellTest, AnotherModuleCommandClosesTheModule) {
  const WNDPROC hostProc = host->window_proc_slot;
  Enter();
  PostedCommands();
  Command(32106);
  EXPECT_EQ(host->window_proc_slot, hostProc);
}

TEST_F(AnalysisShellTest, TheStateBlockKeepsWhatTheFileLacksAndIsWrittenOnlyWhenMoved) {
  struct Case {
    const char* name;
    bool file;
    std::string bytes;
    bool move;
    std::string expected;  // the file after the close; empty: no file
  } cases[] = {
      {"no file, not moved", false, "", false, ""},
      {"no file, moved", false, "", true, Block(255, {300, 200, 100, 50})},
      {"five bytes", true, Block(255, {40}), true, Block(255, {300, 200, 100, 50})},
      {"chart values kept", true, Block(255, {1, 2, 7, 8}), true, Block(255, {300, 200, 7, 8})},
      {"longer file", true, Block(3, {1, 2, 7, 8, 9}), true, Block(255, {300, 200, 7, 8})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(StateFile().c_str());
    if (c.file) WriteState(c.bytes);
    common::AnalysisStateBlock block;
    common::LoadAnalysisStateBlock(block);
    EXPECT_EQ(block.change_marker, 255);
    if (c.bytes.size() == 5) {
      EXPECT_EQ(block.progress_x, 40);
      EXPECT_EQ(block.progress_y, 50) << "what the file lacks keeps its default";
    }
    if (c.move) {
      block.progress_x = 300;
      block.progress_y = 200;
      block.change_marker = common::kStateBlockChanged;
    }
    common::SaveAnalysisStateBlock(block);
    if (c.expected.empty()) {
      std::ifstream in(StateFile());
      EXPECT_FALSE(in.good()) << "an unmoved window writes no file";
    } else {
      EXPECT_EQ(ReadState(), c.expected);
    }
  }
}

bool WriteRound(int round) {
  common::AnalysisStateBlock block;
  block.progress_x = block.progress_y = block.chart_x = block.chart_y = round;
  block.change_marker = common::kStateBlockChanged;
  return common::SaveAnalysisStateBlock(block) == 1;
}

TEST_F(AnalysisShellTest, AKilledWriteLeavesOneWholeStateBlock) {
  testsupport::ExpectOneWholeRoundAfterEachKill(WriteRound, [this] { return ReadState(); }, 17);
}

}  // namespace
}  // namespace analyra
