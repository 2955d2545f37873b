// The opening of the analysis module against a failing work block: the opening stops there and the
// closing gives back only the blocks it had; and the module's redraw of the sheet, which draws the
// sheet's parts in their order and gives way to the user between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/fault.h>
#include <testsupport/module_fixture.h>

#include "host/sheet_redraw.h"
#include <drawcore/host_blocks.h>

#include "records/appl_dll_vez_mu.h"
#include "shell/analysis_module.h"

namespace analyra {
namespace {

class AnalysisOpeningTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root->CopyInstallation();
    Module() = AnalysisModule();
  }
  void TearDown() override {
    standin::ResetAllocationFaults();
    Module() = AnalysisModule();
    ModuleFixture::TearDown();
  }
};

TEST_F(AnalysisOpeningTest, AFailingFourthBlockStopsTheOpeningAndTheClosingFreesTheThreeBefore) {
  // The allocations before the blocks are the database's and the texts': the failure is moved
  // forward until it is the fourth block's.
  bool found = false;
  for (unsigned n = 1; n < 2000 && !found; ++n) {
    Module() = AnalysisModule();
    standin::FailNthAllocation(n);
    const int opened = OpenAnalysisModule();
    standin::FailNthAllocation(0);
    AnalysisModule& m = Module();
    if (m.workBlocks[2] && !m.workBlocks[3]) {
      found = true;
      EXPECT_EQ(opened, 1);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(GlobalSize(m.workBlocks[i]), kWorkBlockBytes[i]) << i;
      for (int i = 3; i < kWorkBlockCount; ++i) EXPECT_EQ(m.workBlocks[i], nullptr) << i;
      EXPECT_FALSE(m.fieldDataOpen) << "the opening stopped at the block";
      EXPECT_EQ(host->redraw_hook, nullptr);
    }
    CloseAnalysisModule();
    for (void* block : Module().workBlocks) EXPECT_EQ(block, nullptr);
    EXPECT_FALSE(Module().databaseStarted);
  }
  EXPECT_TRUE(found) << "no allocation was the fourth block's";
}

std::vector<std::string>& Drawn() {
  static std::vector<std::string> drawn;
  return drawn;
}

TEST_F(AnalysisOpeningTest, TheSheetRedrawDrawsItsPartsInOrderAndGivesWayToTheUser) {
  SheetRedrawParts& parts = SheetRedraw();
  const SheetRedrawParts kept = parts;
  parts.rasterMarks = [] { Drawn().push_back("raster"); };
  parts.wires = [] { Drawn().push_back("wires"); };
  parts.elements = [] { Drawn().push_back("elements"); };
  const struct {
    const char* name;
    bool page;
    bool userBreak;
    std::vector<std::string> drawn;
  } cases[] = {
      {"no page", false, false, {}},
      {"whole sheet", true, false, {"raster", "borders", "wires", "elements"}},
      {"user break", true, true, {"raster", "borders"}},
  };
  DrawingSettingsBlock own = {};
  DrawingSettingsBlock* settings = host->drawing_settings ? host->drawing_settings : &own;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Drawn().clear();
    DrawcoreSetUserBreak(0);
    // With a break the user moves on while the borders are drawn.
    if (!c.userBreak) parts.placeBorders = [] { Drawn().push_back("borders"); };
    else parts.placeBorders = [] { Drawn().push_back("borders"), DrawcoreSetUserBreak(1); };
    host->drawing_settings = c.page ? settings : nullptr;
    RedrawLogicalSheet_Analyra(nullptr);
    EXPECT_EQ(Drawn(), c.drawn);
  }
  host->drawing_settings = settings == &own ? nullptr : settings;
  DrawcoreSetUserBreak(0);
  parts = kept;
}

}  // namespace
}  // namespace analyra
